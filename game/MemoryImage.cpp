#include "MemoryImage.h"

#include "TextWords.h"

#include <cctype>
#include <cstdint>

bool CMemoryImage::ReadDword(std::uint32_t dwAddress, std::int32_t& nValue)
{
    const auto it = m_mapValues.find(dwAddress);
    if (it == m_mapValues.end()) {
        return false;
    }
    nValue = it->second;
    return true;
}

namespace {

bool IsHexPrefixed(const std::string& strToken)
{
    return strToken.size() > 2 && strToken[0] == '0' && (strToken[1] == 'x' || strToken[1] == 'X');
}

// Hex digits after "0x", at most 32 bits.
bool ParseHex32(const std::string& strToken, std::uint32_t& dwValue)
{
    if (!IsHexPrefixed(strToken) || strToken.size() > 10) {
        return false;
    }
    std::uint32_t dw = 0;
    for (std::size_t i = 2; i < strToken.size(); ++i) {
        const char c = strToken[i];
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
        const int nDigit = std::isdigit(static_cast<unsigned char>(c))
                               ? c - '0'
                               : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        dw = dw * 16 + static_cast<std::uint32_t>(nDigit);
    }
    dwValue = dw;
    return true;
}

// Optional minus sign and decimal digits, within the int32 range.
bool ParseDecimal32(const std::string& strToken, std::int32_t& nValue)
{
    std::size_t i = 0;
    const bool bSigned = !strToken.empty() && (strToken[0] == '-' || strToken[0] == '+');
    const bool bMinus = bSigned && strToken[0] == '-';
    if (bSigned) {
        i = 1;
    }
    if (i >= strToken.size() || strToken.size() - i > 11) {
        return false;
    }
    std::int64_t n = 0;
    for (; i < strToken.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(strToken[i]))) {
            return false;
        }
        n = n * 10 + (strToken[i] - '0');
    }
    if (bMinus) {
        n = -n;
    }
    if (n < INT32_MIN || n > INT32_MAX) {
        return false;
    }
    nValue = static_cast<std::int32_t>(n);
    return true;
}

}  // namespace

bool ParseMemoryImage(const std::string& strText, const std::string& strFileName, CMemoryImage& image,
                      std::string& strError)
{
    int nLine = 0;
    for (std::string& strLine : TextLines(strText)) {
        ++nLine;
        const std::size_t nHash = strLine.find('#');
        if (nHash != std::string::npos) {
            strLine.erase(nHash);
        }
        std::vector<std::string> fields = LineWords(strLine, 3);
        if (fields.empty()) {
            continue;  // blank or comment-only line
        }
        fields.resize(3);
        const std::string& strAddress = fields[0];
        const std::string& strValue = fields[1];
        const std::string& strExtra = fields[2];
        const std::string strWhere = strFileName + ":" + std::to_string(nLine) + ": ";
        if (strValue.empty() || !strExtra.empty()) {
            strError = strWhere + "expected 'ADDRESS VALUE'";
            return false;
        }
        std::uint32_t dwAddress = 0;
        if (!ParseHex32(strAddress, dwAddress)) {
            strError = strWhere + "address '" + strAddress + "' is not a 32-bit hex number with 0x";
            return false;
        }
        std::int32_t nValue = 0;
        std::uint32_t dwValue = 0;
        if (IsHexPrefixed(strValue)) {
            if (!ParseHex32(strValue, dwValue)) {
                strError = strWhere + "value '" + strValue + "' is not a 32-bit hex number";
                return false;
            }
            nValue = static_cast<std::int32_t>(dwValue);  // two's complement
        } else if (!ParseDecimal32(strValue, nValue)) {
            strError = strWhere + "value '" + strValue + "' is not a 32-bit decimal or 0x hex number";
            return false;
        }
        image.SetDword(dwAddress, nValue);
    }
    return true;
}

bool LoadMemoryImage(const std::string& strPath, CMemoryImage& image, std::string& strError)
{
    std::string strText;
    return ReadMemoryImageFile(strPath, strText, strError) && ParseMemoryImage(strText, strPath, image, strError);
}
