#pragma once

#include <cstddef>
#include <cstdint>

// A fixed-size wide text that titles are formatted into: pieces that do not
// fit are cut off, and the text stays terminated.
template <std::size_t Capacity>
class CTitleBuffer {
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
    CTitleBuffer& AppendNumber(std::int32_t nValue)
    {
        wchar_t szDigits[12];
        std::size_t nDigits = 0;
        std::int64_t nRest = nValue;  // widened: the lowest int32 has no positive twin
        const bool bNegative = nRest < 0;
        if (bNegative)
            nRest = -nRest;
        do {
            szDigits[nDigits++] = static_cast<wchar_t>(L'0' + nRest % 10);
            nRest /= 10;
        } while (nRest > 0);
        wchar_t szText[13];
        std::size_t n = 0;
        if (bNegative)
            szText[n++] = L'-';
        while (nDigits > 0)
            szText[n++] = szDigits[--nDigits];
        szText[n] = L'\0';
        return Append(szText);
    }

    const wchar_t* GetText() const { return m_szText; }
    std::size_t GetLength() const { return m_nLength; }

private:
    wchar_t m_szText[Capacity] = {};
    std::size_t m_nLength = 0;
};
