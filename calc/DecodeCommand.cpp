// decode IMAGE [--json]: reads a memory image the way one refresh reads the
// game (map settings, then the pointed unit) and prints what it decoded.
// decode --live [--json] [--save FILE]: the same from the running game, and
// what it read saved as a snapshot image (LiveDecode.h).
#include "Commands.h"

#include "DecodeOutput.h"
#include "LiveDecode.h"
#include "MemoryImage.h"
#include "SnapshotImage.h"

#include <optional>

namespace {

struct DecodeArgs {
    std::string image;
    bool live = false;
    LiveDecodeRequest request;  // form and, for --live, caption and savePath
};

// --json or --japanese, once.
bool TakeForm(DecodeForm form, DecodeArgs& parsed, std::string& strError)
{
    if (parsed.request.form != DecodeForm::Text) {
        strError = "give at most one of --json and --japanese";
        return false;
    }
    parsed.request.form = form;
    return true;
}

// The value of an option that takes one, or false with a message.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const char* pszWhat,
               std::optional<std::string>& value, std::string& strError)
{
    if (i + 1 == args.size() || args[i + 1].empty()) {
        strError = args[i] + " needs a " + pszWhat;
        return false;
    }
    value = args[++i];
    return true;
}

// False with a message when the arguments do not make one decode.
bool ParseDecodeArgs(const std::vector<std::string>& args, DecodeArgs& parsed, std::string& strError)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& strArg = args[i];
        if (strArg == "--json" || strArg == "--japanese") {
            if (!TakeForm(strArg == "--json" ? DecodeForm::Json : DecodeForm::Japanese, parsed, strError)) {
                return false;
            }
        } else if (strArg == "--live") {
            parsed.live = true;
        } else if (strArg == "--caption") {
            if (!TakeValue(args, i, "TEXT", parsed.request.caption, strError)) {
                return false;
            }
        } else if (strArg == "--save") {
            if (!TakeValue(args, i, "FILE", parsed.request.savePath, strError)) {
                return false;
            }
        } else if (!strArg.empty() && strArg[0] == '-' && strArg != "-") {
            strError = "unknown option '" + strArg + "'";
            return false;
        } else if (parsed.image.empty()) {
            parsed.image = strArg;
        } else {
            strError = "only one IMAGE may be given";
            return false;
        }
    }
    if (parsed.live && !parsed.image.empty()) {
        strError = "give either IMAGE or --live, not both";
    } else if (parsed.request.caption && !parsed.live) {
        strError = "--caption only goes with --live";
    } else if (parsed.request.savePath && !parsed.live) {
        strError = "--save only goes with --live";
    } else if (!parsed.live && parsed.image.empty()) {
        strError = "missing IMAGE";
    }
    return strError.empty();
}

}  // namespace

CommandOutcome DecodeCommand(const std::vector<std::string>& args)
{
    DecodeArgs parsed;
    std::string strError;
    if (!ParseDecodeArgs(args, parsed, strError)) {
        return Failed(CommandOutcome::BadInput, strError);
    }
    if (parsed.live) {
        return RunLiveDecode(parsed.request);
    }

    std::string strText;
    CMemoryImage image;
    if (!ReadMemoryImageFile(parsed.image, strText, strError) ||
        !ParseMemoryImage(strText, parsed.image, image, strError)) {
        return Failed(CommandOutcome::BadInput, strError, true);
    }
    DecodedSnapshot snapshot;
    if (!DecodeSnapshot(image, snapshot, strError)) {
        return Failed(CommandOutcome::Failure, strError);
    }
    // A saved snapshot names what saved it, as the live decode names the game.
    CTextOut out;
    const SnapshotHeader header = ParseSnapshotHeader(strText);
    if (!header.strVersion.empty()) {
        if (parsed.request.form == DecodeForm::Text) {
            out << "Snapshot: saved by orvask-calc " << header.strVersion << " at " << header.strSavedAt << "\n";
        } else if (parsed.request.form == DecodeForm::Japanese) {
            out << "スナップショット: orvask-calc " << header.strVersion << " が " << header.strSavedAt << " に保存\n";
        }
    }
    PrintSnapshot(out, snapshot, parsed.request.form);
    return Printed(out.TakeText());
}
