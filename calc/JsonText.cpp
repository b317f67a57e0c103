#include "JsonText.h"

#include "Utf8.h"

std::string JsonText(const std::string& strUtf8)
{
    std::string strOut = "\"";
    for (char c : strUtf8) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            strOut += '\\';
            strOut += c;
        } else if (u < 0x20) {
            strOut += "\\u00";
            strOut += "0123456789abcdef"[u >> 4];
            strOut += "0123456789abcdef"[u & 15];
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
