#pragma once

#include "ReadSource.h"

#include <cstdint>
#include <map>
#include <string>

// A stand-in for the game's memory: a set of addresses with their 4-byte
// values. An address that is not listed fails to read.
class CMemoryImage : public CReadSource
{
public:
    bool ReadDword(std::uint32_t dwAddress, std::int32_t& nValue) override;

    void SetDword(std::uint32_t dwAddress, std::int32_t nValue) { m_mapValues[dwAddress] = nValue; }
    void EraseDword(std::uint32_t dwAddress) { m_mapValues.erase(dwAddress); }
    void Clear() { m_mapValues.clear(); }
    std::size_t Size() const { return m_mapValues.size(); }
    const std::map<std::uint32_t, std::int32_t>& Values() const { return m_mapValues; }

private:
    std::map<std::uint32_t, std::int32_t> m_mapValues;
};

// Image text: one "ADDRESS VALUE" per line; '#' starts a comment, blank lines
// are ignored. ADDRESS is hex with 0x; VALUE is decimal (may be negative) or
// 0x hex taken as 32-bit two's complement. A later line for the same address
// replaces the earlier value. A saved snapshot of the game adds header lines
// "#@ KEY VALUE" (the calculator's SnapshotImage.h): comments to everything
// that reads values, so old readers take new files and new readers old ones.
//
// On failure returns false and sets strError to "FILE:LINE: what is wrong"
// (or "FILE: what is wrong" when the file cannot be read); the image then
// holds what was parsed before the bad line.
bool ParseMemoryImage(const std::string& strText, const std::string& strFileName, CMemoryImage& image,
                      std::string& strError);
bool LoadMemoryImage(const std::string& strPath, CMemoryImage& image, std::string& strError);
// The text of an image file, for a reader that also wants its comments.
bool ReadMemoryImageFile(const std::string& strPath, std::string& strText, std::string& strError);
