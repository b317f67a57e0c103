#include "ExpectedFigures.h"

#include "SideRules.h"

#include "Commands.h"
#include "JsonReader.h"

#include <windows.h>

#include <cstdio>
#include <sstream>

namespace {

std::string WriteImageFile(const CMemoryImage& image)
{
    char szFolder[MAX_PATH] = "";
    char szPath[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, szFolder);
    GetTempFileNameA(szFolder, "img", 0, szPath);
    if (FILE* pFile = std::fopen(szPath, "w")) {
        for (const auto& entry : image.Values())
            std::fprintf(pFile, "0x%x %d\n", static_cast<unsigned>(entry.first), static_cast<int>(entry.second));
        std::fclose(pFile);
    }
    return szPath;
}

bool TableOf(const JsonValue& json, OverlayFigures::Table& table)
{
    if (json.kind != JsonValue::Array)
        return false;
    for (const JsonValue& row : json.items) {
        table.emplace_back();
        for (const JsonValue& cell : row.items)
            table.back().push_back(WideOfUtf8(cell.text));
    }
    return true;
}

}  // namespace

SideState StoredSide(const TargetInfo& target, bool bPinned, int nTechniqueChoice)
{
    SideState side;
    StoreTarget(side, target, nTechniqueChoice, bPinned);  // as the overlay stores it
    return side;
}

std::string SideArgument(const SideState& side)
{
    std::ostringstream os;
    if (side.kind == UnitKindGenma)
        os << "genma:" << side.index << ":" << side.rank;
    else
        os << (side.kind == UnitKindRedUser ? "red:" : "blue:") << side.index;
    os << ":light=" << side.lightRevision << ":ability=" << side.abilityRevision << ":speed=" << side.speedRevision
       << ":row=" << side.reductionRow << ":choice=" << side.techniqueChoice << ":pinned=" << (side.pinned ? 1 : 0);
    return os.str();
}

bool ExpectedFigures(const CMemoryImage& image, const ShowRequest& request, OverlayFigures& figures,
                     std::string& strError)
{
    const std::string strImage = WriteImageFile(image);
    std::vector<std::string> args = {"--image", strImage, "--json"};
    if (request.attack.kind != UnitKindNone)
        args.insert(args.end(), {"--attack", SideArgument(request.attack)});
    if (request.guard.kind != UnitKindNone)
        args.insert(args.end(), {"--guard", SideArgument(request.guard)});
    args.insert(args.end(), request.panelOptions.begin(), request.panelOptions.end());

    std::ostringstream out, err;
    const int nExit = RunShowCommand(args, out, err);
    DeleteFileA(strImage.c_str());
    JsonValue json;
    if (nExit != ExitOk || !ParseJson(out.str(), json)) {
        strError = "show failed (exit " + std::to_string(nExit) + "): " + err.str();
        return false;
    }
    figures = OverlayFigures{};
    figures.attackLabel = WideOfUtf8(json["attack_label"]["text"].text);
    figures.guardLabel = WideOfUtf8(json["guard_label"]["text"].text);
    if (!TableOf(json["actions"], figures.actions) || !TableOf(json["upper"], figures.upper) ||
        !TableOf(json["lower"], figures.lower)) {
        strError = "show printed tables of another shape";
        return false;
    }
    return true;
}
