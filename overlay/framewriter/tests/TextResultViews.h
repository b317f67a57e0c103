#pragma once

#include "FrameWriter.h"
#include "ResultDisplay.h"
#include "TextGrid.h"
#include "TextLabel.h"

// The overlay's five result controls as text-backed views, for tests that
// write frames and read back what a player would see. Label and Grid may be
// recording kinds of the text views.
template <class Label = CTextLabel, class Grid = CTextGrid>
struct TextResultViews {
    Label attackLabel, guardLabel;
    Grid actionTable{ActionTableRows, ActionTableColumns};
    Grid upperTable{DamageTableRows, DamageTableColumns};
    Grid lowerTable{DamageTableRows, DamageTableColumns};

    ResultViews Views() { return {attackLabel, guardLabel, actionTable, upperTable, lowerTable}; }
};
