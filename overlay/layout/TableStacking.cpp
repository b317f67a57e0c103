#include "TableStacking.h"

TableStacking StackTables(int h0, int h1, int h2, int actionTop, int upperTop)
{
    if (h0 > h1 + h2 - 1)
        return TableStacking{actionTop + h0 - h2, h0};
    return TableStacking{upperTop + h1 - 1, h1 + h2 - 1};
}
