#include "DecimalText.h"

void AssignDecimal(std::wstring& strText, std::int64_t nValue)
{
    wchar_t buffer[24];
    wchar_t* pEnd = buffer + 24;
    wchar_t* p = pEnd;
    // Work on the magnitude as unsigned so the most negative value is fine.
    std::uint64_t magnitude = nValue < 0 ? 0 - static_cast<std::uint64_t>(nValue) : static_cast<std::uint64_t>(nValue);
    do {
        *--p = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (nValue < 0) {
        *--p = L'-';
    }
    strText.assign(p, pEnd);
}

std::wstring DecimalText(std::int64_t nValue)
{
    std::wstring strText;
    AssignDecimal(strText, nValue);
    return strText;
}
