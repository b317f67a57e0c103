// decode --live on Windows: the overlay's own reader, one snapshot.
#include "LiveDecode.h"

#include "DecodeOutput.h"
#include "GameReadReport.h"
#include "GameReader.h"
#include "NewFile.h"
#include "OrvaskVersion.h"
#include "RecordingSource.h"
#include "SnapshotImage.h"
#include "Utf8.h"

#include <ctime>
#include <sstream>

namespace {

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

CommandOutcome RunLiveDecode(const LiveDecodeRequest& request)
{
    CommandOutcome outcome;
    outcome.strWho = "decode --live";
    auto fail = [&outcome](CommandOutcome::Kind kind, const std::string& strWhy, bool bFileError = false) {
        outcome.kind = kind;
        outcome.strError = strWhy;
        outcome.bImageError = bFileError;
        return outcome;
    };
    const std::wstring strGameCaption = request.caption ? FromUtf8(*request.caption) : std::wstring(GameWindowCaption);
    GameReader reader(strGameCaption);
    if (!reader.Attach()) {
        return fail(CommandOutcome::GameNotRead, DescribeGameReadFailure(reader.LastFailure(), strGameCaption));
    }
    const DWORD dwProcessId = reader.LastFailure().processId;

    std::string strError;
    CNewFile file;
    if (request.savePath && !file.Create(*request.savePath, strError)) {
        return fail(CommandOutcome::BadInput, "cannot save the snapshot: " + strError, true);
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
            return fail(CommandOutcome::BadInput, "cannot save the snapshot: " + strWriteError, true);
        }
        outcome.notes.push_back("snapshot saved to " + *request.savePath);
    }
    if (!bDecoded) {
        return fail(CommandOutcome::Failure, strError);
    }
    // A decode that failed on the game's values is a result; one that failed
    // because memory could not be read is not.
    if (reader.LastFailure().step != GameReadFailure::None) {
        return fail(CommandOutcome::GameNotRead, DescribeGameReadFailure(reader.LastFailure(), strGameCaption));
    }
    CTextOut out;
    if (request.form == DecodeForm::Text) {
        out << "Game: process " << dwProcessId << ", window caption beginning with \"" << ToUtf8(strGameCaption)
            << "\"\n";
    } else if (request.form == DecodeForm::Japanese) {
        out << "ゲーム: プロセス " << dwProcessId << "、ウィンドウ名「" << ToUtf8(strGameCaption) << "」\n";
    }
    PrintSnapshot(out, snapshot, request.form);
    outcome.strOut = out.TakeText();
    return outcome;
}
