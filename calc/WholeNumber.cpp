// Whole numbers of the command lines, as the options and sides give them.
#include "WholeNumber.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

bool ParseInt64(const std::string& strText, std::int64_t& nValue)
{
    if (strText.empty() || strText.size() > 20)
        return false;
    errno = 0;
    char* pEnd = nullptr;
    const long long n = std::strtoll(strText.c_str(), &pEnd, 10);
    if (errno != 0 || *pEnd != '\0' || !(std::isdigit(static_cast<unsigned char>(strText.back()))) ||
        std::isspace(static_cast<unsigned char>(strText.front())))
        return false;
    nValue = static_cast<std::int64_t>(n);
    return true;
}

bool ParseInt(const std::string& strText, std::int32_t& nValue)
{
    std::int64_t n = 0;
    if (!ParseInt64(strText, n) || n < INT32_MIN || n > INT32_MAX)
        return false;
    nValue = static_cast<std::int32_t>(n);
    return true;
}
