#pragma once

#include "DecimalText.h"

#include <cstddef>
#include <cstdint>

// A fixed-size wide text that titles are formatted into: pieces that do not
// fit are cut off, and the text stays terminated.
template <std::size_t Capacity>
class CTitleBuffer
{
    static_assert(Capacity >= 1, "room for the terminator");

public:
    CTitleBuffer& Append(const wchar_t* pszText)
    {
        for (; pszText && *pszText && m_nLength + 1 < Capacity; ++pszText)
            m_szText[m_nLength++] = *pszText;
        m_szText[m_nLength] = L'\0';
        return *this;
    }

    // Decimal, with a minus sign for negative values.
    CTitleBuffer& AppendNumber(std::int32_t nValue) { return Append(DecimalText(nValue).c_str()); }

    const wchar_t* GetText() const { return m_szText; }
    std::size_t GetLength() const { return m_nLength; }

private:
    wchar_t m_szText[Capacity] = {};
    std::size_t m_nLength = 0;
};
