#pragma once

#include "MemoryImage.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

// A snapshot is a memory image of what one decode of the running game read,
// saved for a report: the blocks of game memory the decode copied, then the
// values it read, behind a header naming the program's version and the time.
// The header lines are comments of the image format ("#@ KEY VALUE"), so a
// snapshot is an image to every reader, and an image without them is simply
// not a snapshot.
struct SnapshotHeader {
    std::string strVersion;  // of the program that saved it; empty: no header
    std::string strSavedAt;  // UTC, "YYYY-MM-DDThh:mm:ssZ"
};

// The file's text. The values the decode read come last, so that where a value
// was read apart from its block (a block that could not be copied whole, or a
// value across two blocks) the image holds what the decode saw.
std::string FormatSnapshotImage(const SnapshotHeader& header, const CMemoryImage& blocks, const CMemoryImage& read);

// The header of an image's text; empty fields when it has none.
SnapshotHeader ParseSnapshotHeader(const std::string& strText);

// Every 4-byte-aligned value of a copied block of game memory at dwBase
// (a trailing part shorter than 4 bytes is left out).
void AddBlockToImage(std::uint32_t dwBase, const unsigned char* pBytes, std::size_t nSize, CMemoryImage& image);

// "YYYY-MM-DDThh:mm:ssZ"; empty when the platform cannot convert.
std::string UtcTimeText(std::time_t t);
// "snapshot-YYYYMMDD-HHMMSS.image" in local time; empty when the platform
// cannot convert.
std::string SnapshotFileName(std::time_t t);
