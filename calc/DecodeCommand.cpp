// decode IMAGE [--json]: reads a memory image the way one refresh reads the
// game (map settings, then the pointed unit) and prints what it decoded.
// decode --live [--json]: the same from the running game (LiveDecode.h).
#include "Commands.h"

#include "DecodeOutput.h"
#include "LiveDecode.h"
#include "MemoryImage.h"

#include <optional>
#include <ostream>

namespace {

const char* const DecodeUsage = "usage: orvask-calc decode IMAGE [--json]\n"
                                "       orvask-calc decode --live [--json]";

struct DecodeArgs {
    std::string image;
    bool json = false;
    bool live = false;
    std::optional<std::string> caption; // --caption TEXT: another caption for --live (tests)
};

// False with a message when the arguments do not make one decode.
bool ParseDecodeArgs(const std::vector<std::string>& args, DecodeArgs& parsed, std::string& strError)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& strArg = args[i];
        if (strArg == "--json") {
            parsed.json = true;
        } else if (strArg == "--live") {
            parsed.live = true;
        } else if (strArg == "--caption") {
            if (i + 1 == args.size() || args[i + 1].empty()) {
                strError = "--caption needs a TEXT";
                return false;
            }
            parsed.caption = args[++i];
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
    } else if (parsed.caption && !parsed.live) {
        strError = "--caption only goes with --live";
    } else if (!parsed.live && parsed.image.empty()) {
        strError = "missing IMAGE";
    }
    return strError.empty();
}

} // namespace

int RunDecodeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    DecodeArgs parsed;
    std::string strError;
    if (!ParseDecodeArgs(args, parsed, strError)) {
        err << "orvask-calc decode: " << strError << "\n" << DecodeUsage << "\n";
        return ExitBadInput;
    }
    if (parsed.live) {
        return RunLiveDecode(parsed.caption, parsed.json, out, err);
    }

    CMemoryImage image;
    if (!LoadMemoryImage(parsed.image, image, strError)) {
        err << "orvask-calc decode: " << strError << "\n";
        return ExitBadInput;
    }
    DecodedSnapshot snapshot;
    if (!DecodeSnapshot(image, snapshot, strError)) {
        err << "orvask-calc decode: " << strError << "\n";
        return ExitFailure;
    }
    PrintSnapshot(out, snapshot, parsed.json);
    return ExitOk;
}
