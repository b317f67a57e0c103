// A snapshot saved beside a running game and replayed by the simulator: the
// overlay over the replay shows the figures the player saw over the game.
#include "Commands.h"
#include "LivePairTest.h"
#include "OverlayReadback.h"
#include "SnapshotDecoder.h"
#include "Utf8.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <filesystem>
#include <sstream>

namespace {

class SnapshotReplay : public LivePairTest
{};

constexpr int GuardGenma = 5;
constexpr int AttackGenma = 27;
constexpr int LaterGenma = 12;
constexpr DWORD ReattachDeadlineMs = 20000;  // the overlay searches for a lost game once a second

std::wstring WindowCaption(HWND hWnd)
{
    wchar_t szText[256] = {};
    GetWindowTextW(hWnd, szText, 256);
    return szText;
}

}  // namespace

TEST_F(SnapshotReplay, TheOverlayOverTheReplayingSimulatorShowsWhatThePlayerSaw)
{
    // A state the example image alone does not hold: weakened, 75% damage.
    ASSERT_TRUE(Game().Set(AddrWeakened, 1));
    ASSERT_TRUE(Game().Set(AddrDamagePercent, 75));
    // The guard side pinned with the wheel, the attack side following the
    // genma the game points at: figures in every table.
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(GuardGenma));
    WheelAwayFromUser();
    ASSERT_TRUE(OverlayShows({GenmaSide(GuardGenma, false), GenmaSide(GuardGenma, true), {}}));
    ASSERT_TRUE(Game().PointAtGenma(AttackGenma));
    const ShowRequest seen = {Following().attack, GenmaSide(GuardGenma, true), {}};
    ASSERT_TRUE(OverlayShows(seen));
    const OverlayFigures figuresSeen = ReadOverlayFigures(Pair().OverlayWindow());
    ASSERT_TRUE(figuresSeen.HasDamageFigures()) << "a fight that deals no damage proves little";

    // The player saves a snapshot; then the game moves on.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvask-e2e-replay.image";
    std::filesystem::remove(path);
    std::ostringstream out, err;
    ASSERT_EQ(RunDecodeCommand({"--live", "--caption", ToUtf8(WindowCaption(Game().Window())), "--save", path.string()},
                               out, err),
              ExitOk)
        << err.str();
    ASSERT_TRUE(Game().PointAtGenma(LaterGenma));
    ASSERT_TRUE(OverlayShows({Following().attack, GenmaSide(GuardGenma, true), {}}));
    ASSERT_FALSE(ReadOverlayFigures(Pair().OverlayWindow()) == figuresSeen);

    // The game ends; the simulator replays the file in its place.
    Game().Stop();
    CSimProcess replay;
    ASSERT_TRUE(replay.Start(UniqueGameCaption(), L"--image \"" + path.wstring() + L"\""));
    OverlayFigures shown;
    EXPECT_TRUE(WaitFor([&] { return (shown = ReadOverlayFigures(Pair().OverlayWindow())) == figuresSeen; },
                        ReattachDeadlineMs))
        << "the overlay shows" << ::testing::PrintToString(shown) << "\nbut showed"
        << ::testing::PrintToString(figuresSeen);
    replay.Kill();
    std::filesystem::remove(path);
}
