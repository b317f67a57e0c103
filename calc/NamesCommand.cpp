// names [--json]: the unit names a side's INDEX picks and each genma-user's
// selectable techniques in the order a side's choice counts them.
#include "Commands.h"

#include "ActionList.h"
#include "GameTables.h"
#include "JsonText.h"
#include "TextOut.h"
#include "Utf8.h"

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> TechniqueNames(std::int32_t nUser)
{
    SideState side;
    side.kind = UnitKindRedUser;
    side.index = nUser;
    std::int32_t nCount = 0;
    CountSelectableTechniques(side, nCount);
    std::vector<std::wstring> names;
    for (side.techniqueChoice = 0; side.techniqueChoice < nCount; ++side.techniqueChoice) {
        std::wstring strName;
        SelectableTechniqueName(side, strName);
        names.push_back(strName);
    }
    return names;
}

void PrintNames(CTextOut& out, bool bJson)
{
    if (bJson) {
        out << "{\"genma\": [";
        for (int i = 0; i < GenmaCount; ++i)
            out << (i ? ", " : "") << JsonText(GenmaName(i));
        out << "], \"users\": [";
        for (int i = 0; i < GenmaUserCount; ++i) {
            out << (i ? ", " : "") << "{\"name\": " << JsonText(GenmaUserName(i)) << ", \"techniques\": [";
            const std::vector<std::wstring> techniques = TechniqueNames(i);
            for (std::size_t t = 0; t < techniques.size(); ++t)
                out << (t ? ", " : "") << JsonText(techniques[t]);
            out << "]}";
        }
        out << "]}\n";
        return;
    }
    for (int i = 0; i < GenmaCount; ++i)
        out << "genma:" << i << "  " << ToUtf8(GenmaName(i)) << "\n";
    for (int i = 0; i < GenmaUserCount; ++i) {
        out << "red:" << i << " blue:" << i << "  " << ToUtf8(GenmaUserName(i));
        const std::vector<std::wstring> techniques = TechniqueNames(i);
        for (std::size_t t = 0; t < techniques.size(); ++t)
            out << (t ? ", " : "  choice ") << t << "=" << ToUtf8(techniques[t]);
        out << "\n";
    }
}

}  // namespace

CommandOutcome NamesCommand(const std::vector<std::string>& args)
{
    const bool bJson = args.size() == 1 && args[0] == "--json";
    if (!args.empty() && !bJson)
        return Failed(CommandOutcome::BadInput, "unexpected '" + args[0] + "'");
    CTextOut out;
    PrintNames(out, bJson);
    return Printed(out.TakeText());
}
