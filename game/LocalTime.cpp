#include "LocalTime.h"

#include <ctime>

bool LocalToCalendar(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond, std::int64_t& nTime)
{
    std::tm tmLocal{};
    tmLocal.tm_year = nYear - 1900;
    tmLocal.tm_mon = nMonth - 1;
    tmLocal.tm_mday = nDay;
    tmLocal.tm_hour = nHour;
    tmLocal.tm_min = nMinute;
    tmLocal.tm_sec = nSecond;
    tmLocal.tm_isdst = -1;  // let the platform decide about daylight saving
    const std::time_t t = std::mktime(&tmLocal);
    if (t == static_cast<std::time_t>(-1)) {
        return false;
    }
    nTime = static_cast<std::int64_t>(t);
    return true;
}

namespace {

bool ToLocal(std::int64_t nTime, std::tm& tmLocal)
{
    const std::time_t t = static_cast<std::time_t>(nTime);
    if (static_cast<std::int64_t>(t) != nTime) {
        return false;  // does not fit the platform's time_t
    }
#ifdef _WIN32
    return localtime_s(&tmLocal, &t) == 0;
#else
    return localtime_r(&t, &tmLocal) != nullptr;
#endif
}

}  // namespace

bool LocalHourOf(std::int64_t nTime, int& nHour)
{
    std::tm tmLocal{};
    if (!ToLocal(nTime, tmLocal)) {
        return false;
    }
    nHour = tmLocal.tm_hour;
    return true;
}

bool LocalDateTimeText(std::int64_t nTime, char (&szText)[32])
{
    std::tm tmLocal{};
    if (!ToLocal(nTime, tmLocal)) {
        return false;
    }
    return std::strftime(szText, sizeof szText, "%Y-%m-%d %H:%M:%S", &tmLocal) != 0;
}
