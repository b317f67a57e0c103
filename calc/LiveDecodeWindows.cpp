// decode --live on Windows: the overlay's own reader, one snapshot.
#include "LiveDecode.h"

#include "Commands.h"
#include "DecodeOutput.h"
#include "GameReadReport.h"
#include "GameReader.h"
#include "NewFile.h"
#include "OrvaskVersion.h"
#include "RecordingSource.h"
#include "SnapshotImage.h"
#include "Utf8.h"

#include <ctime>
#include <ostream>

namespace {

const char* const Who = "orvask-calc decode --live: ";

std::wstring FromUtf8(const std::string& strText)
{
    const int nLength = MultiByteToWideChar(CP_UTF8, 0, strText.data(), static_cast<int>(strText.size()), nullptr, 0);
    std::wstring strWide(static_cast<std::size_t>(nLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, strText.data(), static_cast<int>(strText.size()), &strWide[0], nLength);
    return strWide;
}

// The snapshot file's text: the blocks the reader copied and the values the
// decode read.
std::string SnapshotText(const GameReader& reader, const CRecordingSource& recording)
{
    CMemoryImage blocks;
    reader.VisitBlocks([&](std::uint32_t dwBase, const unsigned char* pBytes, std::size_t nSize) {
        AddBlockToImage(dwBase, pBytes, nSize, blocks);
    });
    return FormatSnapshotImage({ORVASK_VERSION_TEXT, UtcTimeText(std::time(nullptr))}, blocks, recording.Read());
}

}  // namespace

int RunLiveDecode(const LiveDecodeRequest& request, std::ostream& out, std::ostream& err)
{
    const std::wstring strGameCaption = request.caption ? FromUtf8(*request.caption) : std::wstring(GameWindowCaption);
    GameReader reader(strGameCaption);
    if (!reader.Attach()) {
        err << Who << DescribeGameReadFailure(reader.LastFailure(), strGameCaption) << "\n";
        return ExitGameNotRead;
    }
    const DWORD dwProcessId = reader.LastFailure().processId;

    std::string strError;
    CNewFile file;
    if (request.savePath && !file.Create(*request.savePath, strError)) {
        err << Who << "cannot save the snapshot: " << strError << "\n";
        return ExitBadInput;
    }

    // As one refresh of the overlay reads; each address once, so that the
    // saved file decodes to exactly what is printed here.
    reader.BeginRefresh();
    CRecordingSource recording(reader);
    DecodedSnapshot snapshot;
    const bool bDecoded = DecodeSnapshot(recording, snapshot, strError);
    if (request.savePath) {
        std::string strWriteError;
        if (!file.Write(SnapshotText(reader, recording), strWriteError)) {
            err << Who << "cannot save the snapshot: " << strWriteError << "\n";
            return ExitBadInput;
        }
        err << Who << "snapshot saved to " << *request.savePath << "\n";
    }
    if (!bDecoded) {
        err << Who << strError << "\n";
        return ExitFailure;
    }
    // A decode that failed on the game's values is a result; one that failed
    // because memory could not be read is not.
    if (reader.LastFailure().step != GameReadFailure::None) {
        err << Who << DescribeGameReadFailure(reader.LastFailure(), strGameCaption) << "\n";
        return ExitGameNotRead;
    }
    if (request.form == DecodeForm::Text) {
        out << "Game: process " << dwProcessId << ", window caption beginning with \"" << ToUtf8(strGameCaption)
            << "\"\n";
    } else if (request.form == DecodeForm::Japanese) {
        out << "ゲーム: プロセス " << dwProcessId << "、ウィンドウ名「" << ToUtf8(strGameCaption) << "」\n";
    }
    PrintSnapshot(out, snapshot, request.form);
    return ExitOk;
}
