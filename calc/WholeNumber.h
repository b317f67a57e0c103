#pragma once

#include <cstdint>
#include <string>

// A whole decimal number (optional sign) that fits in int64.
bool ParseInt64(const std::string& strText, std::int64_t& nValue);

// A whole decimal number (optional sign) that fits in int32.
bool ParseInt(const std::string& strText, std::int32_t& nValue);
