#include "TableStacking.h"

#include <gtest/gtest.h>

TEST(TableStacking, TallActionTableOrStackedDamageTables)
{
    struct Case {
        int h0, h1, h2;
        int lowerTop, actionHeight;
    };
    // Action table top 17, upper table top 17.
    const Case cases[] = {
        {200, 90, 90, 17 + 110, 200},  // the lower table ends with the action table
        {150, 90, 90, 17 + 89, 179},   // the action table grows to the stack
        {179, 90, 90, 17 + 89, 179},   // exactly the stack's height: stacked
        {180, 90, 90, 17 + 90, 180},   // one pixel more: bottoms meet
    };
    for (const Case& c : cases) {
        const TableStacking s = StackTables(c.h0, c.h1, c.h2, 17, 17, 153);
        EXPECT_EQ(s.lowerTop, c.lowerTop) << c.h0;
        EXPECT_EQ(s.actionHeight, c.actionHeight) << c.h0;
        EXPECT_EQ(s.damageLeft, 152) << "borders overlap by a pixel";
    }
}
