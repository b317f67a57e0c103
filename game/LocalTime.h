#pragma once

#include <cstdint>

// Local-time conversions of the C library, behind one portable face.

// Calendar seconds of a local date and time (month 1..12); the platform
// decides about daylight saving. False when the platform cannot convert.
bool LocalToCalendar(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond, std::int64_t& nTime);

// Local hour 0..23 of calendar seconds; false when the conversion fails.
bool LocalHourOf(std::int64_t nTime, int& nHour);

// Local broken-down date and time of calendar seconds ("YYYY-MM-DD hh:mm:ss");
// false when the conversion fails.
bool LocalDateTimeText(std::int64_t nTime, char (&szText)[32]);
