/*
 * Runs pairs of setting and value through ApplyRevisionSetting, each on fresh settings, and checks
 * the answer together with all five fields, so that a store into the wrong field fails too.
 */
#include "RevisionSettings.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(RevisionSettings, AcceptsOnlyValuesInEachSettingsRange)
{
    // The pairs with 0x100000001 would turn into an acceptable 1 if cut to 32 bits; they hold the
    // range check to the full 64-bit numbers.
    struct Case {
        std::uint64_t setting, value;
        bool accepted;
    } cases[] = {
        {0, 3, true},
        {0, 4, false},
        {1, 5, true},
        {1, 6, false},
        {2, 0, true},
        {3, 3, true},
        {4, 4, false},
        {5, 0, false},
        {0, static_cast<std::uint64_t>(-1), false},
        {static_cast<std::uint64_t>(-1), 1, false},
        {0x100000001ull, 1, false},
        {1, 0x100000001ull, false},
    };
    for (const Case& c : cases) {
        RevisionSettings revision;
        // No accepted case stores a 1, so starting every field at 1 makes both a missing and a
        // stray write visible.
        revision.brightness = revision.attackRank = revision.guardRank = 1;
        revision.attackModifier = revision.guardModifier = 1;
        const RevisionSettings before = revision;
        EXPECT_EQ(ApplyRevisionSetting(revision, c.setting, c.value), c.accepted) << c.setting << "," << c.value;
        const std::int32_t* fields[] = {&revision.brightness, &revision.attackRank, &revision.guardRank,
                                        &revision.attackModifier, &revision.guardModifier};
        const std::int32_t* old[] = {&before.brightness, &before.attackRank, &before.guardRank, &before.attackModifier,
                                     &before.guardModifier};
        // Both arrays list the fields in the order of the setting numbers, so f can be compared
        // with the setting.
        for (std::uint64_t f = 0; f < 5; ++f) {
            const bool changed = c.accepted && f == c.setting;
            EXPECT_EQ(*fields[f], changed ? static_cast<std::int32_t>(c.value) : *old[f]) << f;
        }
    }
}
