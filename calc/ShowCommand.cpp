// show [options] [--json]: one full redisplay of the overlay, for stored sides,
// map ranks and panel settings given on the command line, printed from its
// frame.
#include "ShowFrame.h"

#include "Commands.h"
#include "JsonText.h"
#include "MemoryImage.h"
#include "ResultDisplay.h"
#include "RevisionSettings.h"
#include "ShowOptions.h"
#include "SnapshotDecoder.h"
#include "Utf8.h"

#include <cstdint>
#include <cstdio>
#include <exception>

namespace {

void PrintJsonTitle(CTextOut& out, const char* pszName, const FrameTitle& title)
{
    out << "\"" << pszName << "\": {\"text\": " << JsonText(title.text) << ", \"text_color\": " << title.crText
        << ", \"back_color\": " << title.crBack << "}";
}

// TTexts: a table's FrameTexts.
template <class TTexts>
void PrintJsonTexts(CTextOut& out, const char* pszName, const TTexts& texts)
{
    out << "\"" << pszName << "\": [";
    for (std::size_t r = 0; r < texts.size(); ++r) {
        out << (r ? ", [" : "[");
        for (std::size_t c = 0; c < texts[r].size(); ++c)
            out << (c ? ", " : "") << JsonText(texts[r][c]);
        out << "]";
    }
    out << "]";
}

void PrintJsonBacks(CTextOut& out, const char* pszName, const FrameDamageTable& table)
{
    out << "\"" << pszName << "\": [";
    for (int r = 0; r < DamageTableRows; ++r) {
        out << (r ? ", [" : "[");
        for (int c = 0; c < DamageTableColumns; ++c)
            out << (c ? ", " : "") << table.BackColor(r);
        out << "]";
    }
    out << "]";
}

// "0x" and the colour's upper-case hex digits, at least six.
std::string ColorText(std::uint32_t cr)
{
    std::string strDigits;
    do {
        strDigits.insert(strDigits.begin(), "0123456789ABCDEF"[cr % 16]);
        cr /= 16;
    } while (cr != 0);
    if (strDigits.size() < 6)
        strDigits.insert(0, 6 - strDigits.size(), '0');
    return "0x" + strDigits;
}

void PrintTextTitle(CTextOut& out, const char* pszName, const FrameTitle& title)
{
    out << pszName << ": " << (title.text.empty() ? "(empty)" : ToUtf8(title.text)) << "  [text "
        << ColorText(title.crText) << " on " << ColorText(title.crBack) << "]\n";
}

// One line per row with any text; cells separated by " | ". An empty cell
// stays empty: "-" is a figure of its own (a recovery that does not exist).
// pHighlight: a damage table, whose highlighted row is marked.
template <class TTexts>
void PrintTextTable(CTextOut& out, const char* pszTitle, const char* pszHeader, const TTexts& texts,
                    const FrameDamageTable* pHighlight)
{
    out << pszTitle << "  (" << pszHeader << ")\n";
    for (std::size_t r = 0; r < texts.size(); ++r) {
        std::string strLine;
        bool bAny = false;
        for (std::size_t c = 0; c < texts[r].size(); ++c) {
            const std::wstring& strCell = texts[r][c];
            bAny = bAny || !strCell.empty();
            strLine += (c ? " | " : "") + ToUtf8(strCell);
        }
        if (!bAny)
            continue;
        strLine.erase(strLine.find_last_not_of(' ') + 1);
        const bool bMarked = pHighlight && pHighlight->BackColor(static_cast<int>(r)) != DisplayWhite;
        out << (bMarked ? "* " : "  ") << strLine << "\n";
    }
}

}  // namespace

ShowOutcome RunShow(const std::vector<std::string>& args)
{
    ShowOutcome outcome;
    ShowOptions options;
    auto fail = [&outcome](ShowOutcome::Kind kind, const std::string& strWhy) {
        outcome.kind = kind;
        outcome.strError = strWhy;
        return outcome;
    };
    std::string strError;
    const bool bParsed = ParseShowOptions(args, options, strError);
    outcome.bJson = options.bJson;
    if (!bParsed)
        return fail(ShowOutcome::BadInput, strError);
    if (options.bHelp) {
        outcome.kind = ShowOutcome::Help;
        return outcome;
    }
    CMemoryImage image;  // empty: every game read fails
    if (!options.strImage.empty() && !LoadMemoryImage(options.strImage, image, strError)) {
        outcome.bImageError = true;  // no usage text: the command line was right
        return fail(ShowOutcome::BadInput, strError);
    }

    // The game is read once before the pass, as the overlay reads it.
    const RevisionSettings revision = RevisionOf(options);
    MapInfo map = MapOf(options);
    const DisplayParts parts = AllPartsOf(options.attack, options.guard);
    try {
        if (parts.Any())
            ReadMapInfo(image, map);
        outcome.frame = ComposeFrame({options.attack, options.guard, map, revision}, parts);
    } catch (const std::exception& e) {
        return fail(ShowOutcome::Failure, e.what());
    }
    CTextOut out;
    PrintFrame(out, outcome.frame, outcome.bJson);
    outcome.strOut = out.TakeText();
    return outcome;
}

void PrintFrame(CTextOut& out, const OverlayFrame& frame, bool bJson)
{
    if (bJson) {
        out << "{";
        PrintJsonTitle(out, "attack_label", frame.attackTitle);
        out << ", ";
        PrintJsonTitle(out, "guard_label", frame.guardTitle);
        out << ", ";
        PrintJsonTexts(out, "actions", frame.actions);
        out << ", ";
        PrintJsonTexts(out, "upper", frame.upper.texts);
        out << ", ";
        PrintJsonBacks(out, "upper_back", frame.upper);
        out << ", ";
        PrintJsonTexts(out, "lower", frame.lower.texts);
        out << ", ";
        PrintJsonBacks(out, "lower_back", frame.lower);
        out << ", \"action_name_colors\": [";
        for (std::size_t r = 0; r < frame.actionNameColors.size(); ++r)
            out << (r ? ", " : "") << frame.actionNameColors[r];
        out << "]}\n";
        return;
    }
    PrintTextTitle(out, "attack", frame.attackTitle);
    PrintTextTitle(out, "guard ", frame.guardTitle);
    PrintTextTable(out, "actions", "name | 留 | 移 | 効", frame.actions, nullptr);
    PrintTextTable(out, "physical damage", "row | 前 | 斜 | 斜 | 後; * guard's row", frame.upper.texts, &frame.upper);
    PrintTextTable(out, "magic damage", "row | 前 | 斜 | 斜 | 後; * guard's row", frame.lower.texts, &frame.lower);
}

CommandOutcome ShowCommand(const std::vector<std::string>& args)
{
    return RunShow(args);
}
