#include "RevisionSettings.h"

bool ApplyRevisionSetting(RevisionSettings& revision, std::uint64_t setting, std::uint64_t value)
{
    struct Field {
        std::int32_t RevisionSettings::*member;
        std::uint64_t maxValue;
    };
    static const Field kFields[] = {
        {&RevisionSettings::brightness, 3},    {&RevisionSettings::attackRank, 5},
        {&RevisionSettings::guardRank, 5},     {&RevisionSettings::attackModifier, 3},
        {&RevisionSettings::guardModifier, 3},
    };
    if (setting >= sizeof(kFields) / sizeof(kFields[0]) || value > kFields[setting].maxValue)
        return false;
    revision.*kFields[setting].member = static_cast<std::int32_t>(value);
    return true;
}
