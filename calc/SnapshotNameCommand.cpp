// snapshot-name: a new snapshot's file name for this moment, so that the
// players' batch file names its snapshots without the console's date format.
#include "Commands.h"

#include "SnapshotImage.h"

#include <ctime>

CommandOutcome SnapshotNameCommand(const std::vector<std::string>& args)
{
    if (!args.empty())
        return Failed(CommandOutcome::BadInput, "takes no arguments");
    const std::string strName = SnapshotFileName(std::time(nullptr));
    if (strName.empty())
        return Failed(CommandOutcome::Failure, "the local time is not known");
    return Printed(strName + "\n");
}
