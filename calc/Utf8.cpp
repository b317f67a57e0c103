#include "Utf8.h"

#include <cstdint>

std::string ToUtf8(const std::wstring& strText)
{
    std::string strOut;
    strOut.reserve(strText.size() * 3);
    for (std::size_t i = 0; i < strText.size(); ++i) {
        std::uint32_t c = static_cast<std::uint32_t>(strText[i]);
        if (sizeof(wchar_t) == 2) {
            c &= 0xffff;
            // Join a surrogate pair; a lone surrogate becomes U+FFFD.
            if (c >= 0xd800 && c <= 0xdbff && i + 1 < strText.size()) {
                const std::uint32_t low = static_cast<std::uint32_t>(strText[i + 1]) & 0xffff;
                if (low >= 0xdc00 && low <= 0xdfff) {
                    c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00);
                    ++i;
                }
            }
        }
        if ((c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) {
            c = 0xfffd;
        }
        if (c < 0x80) {
            strOut += static_cast<char>(c);
        } else if (c < 0x800) {
            strOut += static_cast<char>(0xc0 | (c >> 6));
            strOut += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            strOut += static_cast<char>(0xe0 | (c >> 12));
            strOut += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            strOut += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            strOut += static_cast<char>(0xf0 | (c >> 18));
            strOut += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            strOut += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            strOut += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return strOut;
}
