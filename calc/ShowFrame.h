#pragma once

#include "CommandOutcome.h"
#include "OverlayFrame.h"

#include "TextOut.h"

#include <string>
#include <vector>

// What a show command line comes to: the frame of the overlay's full
// redisplay and its printed text, the usage text asked for, or the reason it
// could not be made.
struct ShowOutcome : CommandOutcome {
    static constexpr Kind Shown = Done;
    bool bJson = false;  // --json was given
    OverlayFrame frame;  // Shown
};

ShowOutcome RunShow(const std::vector<std::string>& args);

// The frame as show prints it: one JSON object, or readable text.
void PrintFrame(CTextOut& out, const OverlayFrame& frame, bool bJson);
