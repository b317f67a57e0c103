// snapshot-name: a new snapshot's file name for this moment, so that the
// players' batch file names its snapshots without the console's date format.
#include "Commands.h"

#include "SnapshotImage.h"

#include <ctime>
#include <ostream>

int RunSnapshotNameCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (!args.empty()) {
        err << "orvask-calc snapshot-name: takes no arguments\n";
        return ExitBadInput;
    }
    const std::string strName = SnapshotFileName(std::time(nullptr));
    if (strName.empty()) {
        err << "orvask-calc snapshot-name: the local time is not known\n";
        return ExitFailure;
    }
    out << strName << "\n";
    return ExitOk;
}
