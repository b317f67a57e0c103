#include "MessageNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(MessageNames, SharedNamesAreTheNineDistinctProgramMessages)
{
    std::set<std::wstring> names(std::begin(SharedMessageNames), std::end(SharedMessageNames));
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(names.count(MsgNameGlobalMouseHook), 0u);
    EXPECT_EQ(names.count(L"WM_REG_SWHO_MAP_DIALOG"), 1u);
}

TEST(MessageNames, RevisionValueFromComboSelection)
{
    const struct {
        int nIndex, nValue;
    } cases[] = {
        {-1, -1},  // nothing selected
        {0, 0},    // header entry
        {1, 0},    // first real entry: follow the game
        {4, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RevisionValueFromSelection(c.nIndex), c.nValue) << "index " << c.nIndex;
}
