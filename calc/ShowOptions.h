#pragma once

#include "MapInfo.h"
#include "RevisionSettings.h"
#include "SideState.h"
#include "WholeNumber.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// show's options, shared with the commands that take the same sides,
// settings, map ranks and image.
struct ShowOptions {
    SideState attack, guard;
    bool bAttackGiven = false, bGuardGiven = false;
    std::int32_t redRank = 1, blueRank = 1;
    // brightness, ranks, modifiers: any number, range-checked by the overlay
    std::int64_t settings[5] = {0, 0, 0, 0, 0};
    std::string strImage;
    bool bJson = false;
    bool bHelp = false;
};

// Value options a command takes besides show's: their names, and a function
// that takes one (false with the reason on a bad value).
struct ExtraOptions {
    std::vector<std::string> names;
    std::function<bool(const std::string& strOption, const std::string& strValue, std::string& strError)> take;
};

// Reads the words of a command line; false with the reason on bad ones. An
// option given twice: the last one stands.
bool ParseShowOptions(const std::vector<std::string>& args, ShowOptions& options, std::string& strError,
                      const ExtraOptions* pExtra = nullptr);

// The panel's settings as the overlay receives them: through the range
// check; the last one stands.
RevisionSettings RevisionOf(const ShowOptions& options);

// The map as the options give it, before the game (the image) is read.
MapInfo MapOf(const ShowOptions& options);
