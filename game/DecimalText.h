#pragma once

#include <cstdint>
#include <string>

// Decimal text of a figure, written into an existing string so that reused
// result records keep their storage.
void AssignDecimal(std::wstring& strText, std::int64_t nValue);
std::wstring DecimalText(std::int64_t nValue);
