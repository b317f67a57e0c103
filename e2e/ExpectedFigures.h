#pragma once

#include "MemoryImage.h"
#include "OverlayFigures.h"
#include "SideState.h"
#include "TargetInfo.h"

#include <string>
#include <vector>

// The figures the calculator's `show` prints for stored sides over a memory
// image: what the overlay must show for the same sides and game.
struct ShowRequest {
    SideState attack;  // kind 0: no side
    SideState guard;
    std::vector<std::string> panelOptions;  // e.g. {"--brightness", "3"}
};

// A side stored from a target, as the overlay stores it.
SideState StoredSide(const TargetInfo& target, bool bPinned, int nTechniqueChoice = 0);

// The calculator's SIDE argument for a stored side.
std::string SideArgument(const SideState& side);

// Runs `show --json` on the image; false with the reason in strError.
bool ExpectedFigures(const CMemoryImage& image, const ShowRequest& request, OverlayFigures& figures,
                     std::string& strError);
