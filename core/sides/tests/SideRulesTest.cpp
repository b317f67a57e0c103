/*
 * Checks the side rules with one genma target: which differences make a target count as another
 * one, what a store copies, and what a reset leaves behind.
 */
#include "SideRules.h"

#include <gtest/gtest.h>

namespace {
// Everything but the index is fixed, so two calls with the same index give equal targets, which
// the comparison test builds on.
TargetInfo Genma(int index)
{
    TargetInfo t;
    t.kind = UnitKindGenma;
    t.index = index;
    t.rank = 3;
    t.lightRevision = 2;
    t.abilityRevision = -4;
    t.speedRevision = -4;
    t.reductionRow = 1;
    t.time = 100;
    return t;
}
}  // namespace

TEST(SideRules, SameTargetComparesDecodedFieldsButNotTimeChoiceOrPin)
{
    SideState side;
    StoreTarget(side, Genma(4), 0, true);
    side.techniqueChoice = 2;
    TargetInfo later = Genma(4);
    later.time = 999;
    EXPECT_TRUE(SameTarget(side, later));

    // Each round changes one field of a fresh target, so a comparison missing from SameTarget
    // fails here by itself.
    for (int TargetInfo::*field :
         {&TargetInfo::kind, &TargetInfo::index, &TargetInfo::rank, &TargetInfo::lightRevision,
          &TargetInfo::abilityRevision, &TargetInfo::speedRevision, &TargetInfo::reductionRow}) {
        TargetInfo other = Genma(4);
        other.*field += 1;
        EXPECT_FALSE(SameTarget(side, other));
    }
}

TEST(SideRules, EmptyTargetMatchesOnlyAnEmptySide)
{
    TargetInfo nothing;
    SideState side;
    // The side holds a unit first, so the reset leaves rank 3 and the revisions behind for the
    // last check to ignore.
    StoreTarget(side, Genma(1), 0, false);
    EXPECT_FALSE(SameTarget(side, nothing));
    ResetSide(side);
    EXPECT_TRUE(SameTarget(side, nothing));  // other fields left over don't matter
}

TEST(SideRules, StoreCopiesTheTargetAndResetKeepsTheRest)
{
    SideState side;
    // 5 differs from the 0 given to the store, so the check below proves that the choice is
    // overwritten.
    side.techniqueChoice = 5;
    StoreTarget(side, Genma(7), 0, true);
    EXPECT_EQ(side.kind, UnitKindGenma);
    EXPECT_EQ(side.index, 7);
    EXPECT_EQ(side.rank, 3);
    EXPECT_EQ(side.lightRevision, 2);
    EXPECT_EQ(side.abilityRevision, -4);
    EXPECT_EQ(side.speedRevision, -4);
    EXPECT_EQ(side.reductionRow, 1);
    EXPECT_EQ(side.time, 100);
    EXPECT_EQ(side.techniqueChoice, 0);
    EXPECT_TRUE(side.pinned);

    ResetSide(side);
    EXPECT_EQ(side.kind, UnitKindNone);
    EXPECT_EQ(side.index, -1);
    EXPECT_FALSE(side.pinned);
    // Rank and time are still those of the stored genma.
    EXPECT_EQ(side.rank, 3);
    EXPECT_EQ(side.time, 100);
}
