#include "TableStacking.h"

TableStacking StackTables(int h0, int h1, int h2, int actionTop, int upperTop, int actionRight)
{
    // The template's own place for the damage tables comes from the dialog
    // font, which does not grow in step with the pixel columns: placed by the
    // action table instead, no gap opens and none closes at any scale.
    const int damageLeft = actionRight - 1;
    if (h0 > h1 + h2 - 1)
        return TableStacking{actionTop + h0 - h2, h0, damageLeft};
    return TableStacking{upperTop + h1 - 1, h1 + h2 - 1, damageLeft};
}
