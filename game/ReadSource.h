#pragma once

#include <cstdint>

// Where game values come from: the running game (GameReader on Windows) or a
// memory image. Every read is one 4-byte little-endian signed value.
class CReadSource
{
public:
    virtual ~CReadSource() = default;
    virtual bool ReadDword(std::uint32_t dwAddress, std::int32_t& nValue) = 0;
};
