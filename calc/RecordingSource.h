#pragma once

#include "MemoryImage.h"

#include <cstdint>
#include <set>

// Passes reads on to another source and keeps what they answered: the values
// read, and the addresses that could not be read. Each address is asked of
// the source once; a second read of it gets the first answer again, so a
// decode of Read() (where a failed address is missing) repeats this decode.
class CRecordingSource : public CReadSource
{
public:
    explicit CRecordingSource(CReadSource& source) : m_Source(source) {}

    bool ReadDword(std::uint32_t dwAddress, std::int32_t& nValue) override;

    const CMemoryImage& Read() const { return m_Read; }

private:
    CReadSource& m_Source;
    CMemoryImage m_Read;
    std::set<std::uint32_t> m_setFailed;
};
