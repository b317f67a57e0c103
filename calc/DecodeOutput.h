#pragma once

#include "ReadSource.h"
#include "SnapshotDecoder.h"

#include "TextOut.h"

#include <string>

// One refresh's decode: the map settings, then the pointed unit.
struct DecodedSnapshot {
    bool mapOk = false;
    MapInfo map;
    bool targetOk = false;
    TargetInfo target;
};

// Decodes from the overlay's initial map settings, exactly as one refresh
// does. A failed decode is part of the snapshot; false only when the
// calculation itself threw (strError says why).
bool DecodeSnapshot(CReadSource& source, DecodedSnapshot& snapshot, std::string& strError);

// Readable text with unit names (in English, or in Japanese for players), or
// one JSON object.
enum class DecodeForm { Text, Japanese, Json };
void PrintSnapshot(CTextOut& out, const DecodedSnapshot& snapshot, DecodeForm form);
