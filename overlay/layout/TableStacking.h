// Where the overlay's lower damage table goes, free of any window API. The
// action table stands on the left; the upper and lower damage tables are
// stacked on the right with their touching borders overlapping by a pixel.
#pragma once

struct TableStacking {
    int lowerTop;      // new top of the lower damage table
    int actionHeight;  // new height of the action table
};

// Heights h0 (action), h1 (upper), h2 (lower) and the current tops of the
// action and upper tables. A tall action table keeps its height and the
// lower table ends with it; otherwise the lower table sits under the upper
// one and the action table grows to the stack's height.
TableStacking StackTables(int h0, int h1, int h2, int actionTop, int upperTop);
