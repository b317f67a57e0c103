/*
 * Runs the timer's sleep rule over a table of shown, right-button and attack-side states. The
 * pinned cases need users with a known number of techniques, so these are looked up in the game
 * tables first.
 */
#include "ActionList.h"
#include "GameTables.h"
#include "TimerSleepRule.h"
#include "UsersWithChoices.h"

#include <gtest/gtest.h>

namespace {
SideState Side(std::int32_t kind, int index, bool pinned)
{
    SideState side;
    side.kind = kind;
    side.index = index;
    side.rank = 1;
    side.pinned = pinned;
    return side;
}
}  // namespace

TEST(TimerSleepRule, SleepsOnlyWhileNoTickCouldChangeAnything)
{
    // Two choices give TAB something to switch between; the user with one is the counterpart that
    // lets the timer sleep.
    const int nTwo = UserWithSelectableCount(2);
    const int nOne = UserWithSelectableCount(1);
    // The lookup gives -1 when no user fits, and the assertion ends the test before that index
    // gets into a case.
    ASSERT_GE(nTwo, 0);
    ASSERT_GE(nOne, 0);
    const struct Case {
        const char* what;
        // Either flag alone keeps the timer awake, even with an empty attack side.
        bool bShown, bRightHeld;
        SideState attack;
        bool bMaySleep;
    } cases[] = {
        {"hidden, nothing pinned", false, false, SideState{}, true},
        {"shown: follows the cursor", true, false, SideState{}, false},
        {"right button held: the hold is timed", false, true, SideState{}, false},
        {"pinned red genma-user with two choices: TAB", false, false, Side(UnitKindRedUser, nTwo, true), false},
        {"pinned blue genma-user with two choices: TAB", false, false, Side(UnitKindBlueUser, nTwo, true), false},
        {"the same genma-user following, not pinned", false, false, Side(UnitKindRedUser, nTwo, false), true},
        {"pinned genma-user with a single choice", false, false, Side(UnitKindRedUser, nOne, true), true},
        {"pinned genma", false, false, Side(UnitKindGenma, 0, true), true},
        {"pinned genma-user outside the table", false, false, Side(UnitKindRedUser, GenmaUserCount, true), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MayTimerSleep(c.bShown, c.bRightHeld, c.attack), c.bMaySleep) << c.what;
}
