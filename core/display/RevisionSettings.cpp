/*
 * Applies one numbered change to the panel's overrides by looking up the target field and its
 * upper limit in a table, so all settings share one range check and one store.
 */
#include "RevisionSettings.h"

#include "MessageNames.h"

#include <iterator>

bool ApplyRevisionSetting(RevisionSettings& revision, std::uint64_t setting, std::uint64_t value)
{
    struct Field {
        std::int32_t RevisionSettings::*member;
        std::uint64_t maxValue;
    };
    // In the order of the setting numbers of "WM_REG_REVISION_CHANGE".
    static constexpr Field kFields[] = {
        {&RevisionSettings::brightness, 3},    {&RevisionSettings::attackRank, 5},
        {&RevisionSettings::guardRank, 5},     {&RevisionSettings::attackModifier, 3},
        {&RevisionSettings::guardModifier, 3},
    };
    // The setting number is the index into the table, so these checks stop the build when an entry
    // is moved, added or removed.
    static_assert(std::size(kFields) == RevisionGuardModifier + 1);
    static_assert(kFields[RevisionBrightness].member == &RevisionSettings::brightness);
    static_assert(kFields[RevisionAttackRank].member == &RevisionSettings::attackRank);
    static_assert(kFields[RevisionGuardRank].member == &RevisionSettings::guardRank);
    static_assert(kFields[RevisionAttackModifier].member == &RevisionSettings::attackModifier);
    static_assert(kFields[RevisionGuardModifier].member == &RevisionSettings::guardModifier);
    // The number is tested first because the second test already indexes the table with it.
    if (setting >= std::size(kFields) || value > kFields[setting].maxValue)
        return false;
    // The value is at most 5 here, so narrowing it to 32 bits loses nothing.
    revision.*kFields[setting].member = static_cast<std::int32_t>(value);
    return true;
}
