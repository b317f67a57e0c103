// decode --live on Windows: the overlay's own reader, one snapshot.
#include "LiveDecode.h"

#include "Commands.h"
#include "DecodeOutput.h"
#include "GameReadReport.h"
#include "GameReader.h"
#include "Utf8.h"

#include <ostream>

namespace {

std::wstring FromUtf8(const std::string& strText)
{
    const int nLength = MultiByteToWideChar(CP_UTF8, 0, strText.data(), static_cast<int>(strText.size()), nullptr, 0);
    std::wstring strWide(static_cast<std::size_t>(nLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, strText.data(), static_cast<int>(strText.size()), &strWide[0], nLength);
    return strWide;
}

} // namespace

int RunLiveDecode(const std::optional<std::string>& strCaption, bool bJson, std::ostream& out, std::ostream& err)
{
    const std::wstring strGameCaption = strCaption ? FromUtf8(*strCaption) : std::wstring(GameWindowCaption);
    GameReader reader(strGameCaption);
    if (!reader.Attach()) {
        err << "orvask-calc decode --live: " << DescribeGameReadFailure(reader.LastFailure(), strGameCaption) << "\n";
        return ExitGameNotRead;
    }
    const DWORD dwProcessId = reader.LastFailure().processId;

    DecodedSnapshot snapshot;
    std::string strError;
    if (!DecodeSnapshot(reader, snapshot, strError)) {
        err << "orvask-calc decode --live: " << strError << "\n";
        return ExitFailure;
    }
    // A decode that failed on the game's values is a result; one that failed
    // because memory could not be read is not.
    if (reader.LastFailure().step != GameReadFailure::None) {
        err << "orvask-calc decode --live: " << DescribeGameReadFailure(reader.LastFailure(), strGameCaption) << "\n";
        return ExitGameNotRead;
    }
    if (!bJson) {
        out << "Game: process " << dwProcessId << ", window caption beginning with \"" << ToUtf8(strGameCaption)
            << "\"\n";
    }
    PrintSnapshot(out, snapshot, bJson);
    return ExitOk;
}
