// Where the overlay's damage tables go, free of any window API. The action
// table stands on the left; the upper and lower damage tables are stacked on
// the right with their touching borders overlapping by a pixel, and their
// left borders lie on the action table's right border at every display scale.
#pragma once

struct TableStacking {
    int lowerTop;      // new top of the lower damage table
    int actionHeight;  // new height of the action table
    int damageLeft;    // new left of both damage tables (and the guard label above them)
};

// Heights h0 (action), h1 (upper), h2 (lower), the current tops of the
// action and upper tables and the action table's right edge (exclusive). A tall action table keeps its height and the
// lower table ends with it; otherwise the lower table sits under the upper
// one and the action table grows to the stack's height.
TableStacking StackTables(int h0, int h1, int h2, int actionTop, int upperTop, int actionRight);
