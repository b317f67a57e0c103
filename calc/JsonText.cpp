#include "JsonText.h"

#include "Utf8.h"

#include <cstdio>

std::string JsonText(const std::string& strUtf8)
{
    std::string strOut = "\"";
    for (char c : strUtf8) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            strOut += '\\';
            strOut += c;
        } else if (u < 0x20) {
            char szEscape[8];
            std::snprintf(szEscape, sizeof szEscape, "\\u%04x", u);
            strOut += szEscape;
        } else {
            strOut += c;
        }
    }
    return strOut + "\"";
}

std::string JsonText(const std::wstring& strText)
{
    return JsonText(ToUtf8(strText));
}
