#include "SnapshotImage.h"

#include "LocalTime.h"
#include "TextOut.h"
#include "TextWords.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const HeaderMark = "#@ ";
const char* const VersionKey = "version";
const char* const SavedKey = "saved";

void WriteValues(CTextOut& out, const CMemoryImage& image)
{
    char szLine[32];
    for (const auto& [dwAddress, nValue] : image.Values()) {
        std::snprintf(szLine, sizeof szLine, "0x%08x 0x%08x\n", static_cast<unsigned>(dwAddress),
                      static_cast<unsigned>(static_cast<std::uint32_t>(nValue)));
        out << szLine;
    }
}

}  // namespace

std::string FormatSnapshotImage(const SnapshotHeader& header, const CMemoryImage& blocks, const CMemoryImage& read)
{
    CTextOut out;
    out << "# ORVASK snapshot: what one decode of the running game read from its memory.\n"
           "# Replay it with: orvask-calc decode FILE, orvask-calc show --image FILE, gamesim --image FILE\n"
        << HeaderMark << VersionKey << " " << header.strVersion << "\n"
        << HeaderMark << SavedKey << " " << header.strSavedAt << "\n"
        << "# The blocks of game memory the decode copied (" << blocks.Size() << " values):\n";
    WriteValues(out, blocks);
    out << "# The values the decode read, in address order (" << read.Size() << " values):\n";
    WriteValues(out, read);
    return out.TakeText();
}

SnapshotHeader ParseSnapshotHeader(const std::string& strText)
{
    SnapshotHeader header;
    const std::size_t nMark = std::strlen(HeaderMark);
    for (const std::string& strLine : TextLines(strText)) {
        if (strLine.compare(0, nMark, HeaderMark) != 0) {
            continue;
        }
        std::vector<std::string> fields = LineWords(strLine.substr(nMark), 2);
        fields.resize(2);
        const std::string& strKey = fields[0];
        const std::string& strValue = fields[1];
        if (strKey == VersionKey) {
            header.strVersion = strValue;
        } else if (strKey == SavedKey) {
            header.strSavedAt = strValue;
        }
    }
    return header;
}

void AddBlockToImage(std::uint32_t dwBase, const unsigned char* pBytes, std::size_t nSize, CMemoryImage& image)
{
    for (std::size_t nOffset = 0; nOffset + 4 <= nSize; nOffset += 4) {
        std::uint32_t dwValue = 0;
        std::memcpy(&dwValue, pBytes + nOffset, sizeof dwValue);  // little-endian, as the game's
        image.SetDword(dwBase + static_cast<std::uint32_t>(nOffset), static_cast<std::int32_t>(dwValue));
    }
}

std::string UtcTimeText(std::time_t t)
{
    std::tm tmUtc{};
#ifdef _WIN32
    const bool bConverted = gmtime_s(&tmUtc, &t) == 0;
#else
    const bool bConverted = gmtime_r(&t, &tmUtc) != nullptr;
#endif
    char szText[32];
    if (!bConverted || std::strftime(szText, sizeof szText, "%Y-%m-%dT%H:%M:%SZ", &tmUtc) == 0) {
        return "";
    }
    return szText;
}

std::string SnapshotFileName(std::time_t t)
{
    char szLocal[32];  // "YYYY-MM-DD hh:mm:ss"
    if (!LocalDateTimeText(static_cast<std::int64_t>(t), szLocal)) {
        return "";
    }
    std::string strDigits;
    for (const char* p = szLocal; *p; ++p) {
        if (*p == ' ') {
            strDigits += '-';
        } else if (*p >= '0' && *p <= '9') {
            strDigits += *p;
        }
    }
    return "snapshot-" + strDigits + ".image";
}
