#pragma once

#include "OverlayFrame.h"

#include <iosfwd>
#include <string>
#include <vector>

// What a show command line comes to: the frame of the overlay's full
// redisplay, the usage text asked for, or the reason it could not be made.
struct ShowOutcome {
    enum Kind { Shown, Help, BadInput, Failure };
    Kind kind = Shown;
    std::string strError;      // BadInput, Failure: why, one line
    bool bImageError = false;  // BadInput: the image file, not the command line
    bool bJson = false;        // --json was given
    OverlayFrame frame;        // Shown
};

ShowOutcome RunShow(const std::vector<std::string>& args);
const char* ShowUsageText();

// The frame as show prints it: one JSON object, or readable text.
void PrintFrame(std::ostream& out, const OverlayFrame& frame, bool bJson);
