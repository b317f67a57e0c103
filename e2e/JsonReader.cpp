#include "JsonReader.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

class CJsonParser
{
public:
    explicit CJsonParser(const std::string& strText) : m_strText(strText) {}

    bool ParseWhole(JsonValue& value) { return ParseValue(value) && (SkipSpace(), m_nPos == m_strText.size()); }

private:
    void SkipSpace()
    {
        while (m_nPos < m_strText.size() && std::isspace(static_cast<unsigned char>(m_strText[m_nPos])))
            ++m_nPos;
    }

    bool Take(char c)
    {
        SkipSpace();
        if (m_nPos < m_strText.size() && m_strText[m_nPos] == c) {
            ++m_nPos;
            return true;
        }
        return false;
    }

    bool ParseValue(JsonValue& value)
    {
        SkipSpace();
        if (m_nPos >= m_strText.size())
            return false;
        const char c = m_strText[m_nPos];
        if (c == '"') {
            value.kind = JsonValue::Text;
            return ParseString(value.text);
        }
        if (c == '[')
            return ParseArray(value);
        if (c == '{')
            return ParseObject(value);
        value.kind = JsonValue::Number;
        const std::size_t nStart = m_nPos;
        while (m_nPos < m_strText.size() && std::strchr("+-0123456789.eE", m_strText[m_nPos]))
            ++m_nPos;
        value.text = m_strText.substr(nStart, m_nPos - nStart);
        return !value.text.empty();
    }

    bool ParseArray(JsonValue& value)
    {
        value.kind = JsonValue::Array;
        Take('[');
        if (Take(']'))
            return true;
        do {
            value.items.emplace_back();
            if (!ParseValue(value.items.back()))
                return false;
        } while (Take(','));
        return Take(']');
    }

    bool ParseObject(JsonValue& value)
    {
        value.kind = JsonValue::Object;
        Take('{');
        if (Take('}'))
            return true;
        do {
            std::string strKey;
            SkipSpace();
            if (!ParseString(strKey) || !Take(':') || !ParseValue(value.members[strKey]))
                return false;
        } while (Take(','));
        return Take('}');
    }

    bool ParseString(std::string& strOut)
    {
        if (!Take('"'))
            return false;
        while (m_nPos < m_strText.size()) {
            const char c = m_strText[m_nPos++];
            if (c == '"')
                return true;
            if (c != '\\') {
                strOut += c;
                continue;
            }
            if (m_nPos >= m_strText.size())
                return false;
            const char cEscaped = m_strText[m_nPos++];
            if (cEscaped == 'u') {
                // The calculator escapes only control characters this way.
                if (m_nPos + 4 > m_strText.size())
                    return false;
                strOut += static_cast<char>(std::strtol(m_strText.substr(m_nPos, 4).c_str(), nullptr, 16));
                m_nPos += 4;
            } else {
                strOut += cEscaped == 'n' ? '\n' : cEscaped == 't' ? '\t' : cEscaped;
            }
        }
        return false;
    }

    const std::string& m_strText;
    std::size_t m_nPos = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& strKey) const
{
    static const JsonValue s_null;
    const auto it = members.find(strKey);
    return it == members.end() ? s_null : it->second;
}

bool ParseJson(const std::string& strJson, JsonValue& value)
{
    value = JsonValue{};
    return CJsonParser(strJson).ParseWhole(value);
}
