#include "GameReader.h"
#include "SimProcess.h"
#include "WindowFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr DWORD AddrElapsed = 0x92f4b0;

// A clock the test moves by hand, for the reader's search pacing.
struct CTestClock {
    std::uint32_t dwNow = 0;
    GameReader::Clock Source()
    {
        return [this] { return dwNow; };
    }
};

}  // namespace

TEST(GameReader, ReadsTheValuesTheSimulatorHolds)
{
    wchar_t szTemp[MAX_PATH];
    GetTempPathW(MAX_PATH, szTemp);
    const std::wstring strImage = std::wstring(szTemp) + L"orvask-ゲーム-" +  // a name beyond ASCII
                                  std::to_wstring(GetCurrentProcessId()) + L".txt";
    FILE* pFile = _wfopen(strImage.c_str(), L"w");
    ASSERT_NE(pFile, nullptr);
    std::fputs("# clock and a genma\n0xa0e514 600\n0xa0eb40 0x903cbe  # pointed unit\n0xa0eb2c 80\n", pFile);
    std::fclose(pFile);

    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption, L"--image \"" + strImage +
                                          L"\" --set 0x92f4b0=90 --set 0x907130=-7 "
                                          L"--set 0xa0eb2c=0xffffffff --set 0x9071b8=0x7fffffff"));
    DeleteFileW(strImage.c_str());

    GameReader reader(strCaption);
    const struct {
        DWORD dwAddress;
        std::int32_t nValue;
    } cases[] = {
        {0xa0e514, 600},                         // from the image
        {0xa0eb40, 0x903cbe},   {0x92f4b0, 90},  // --set
        {0x907130, -7},         {0xa0eb2c, -1},  // --set after the image wins
        {0x9071b8, 0x7fffffff}, {0xa0eb88, 0},   // never set: zero
    };
    for (const auto& c : cases) {
        std::int32_t nValue = 12345;
        EXPECT_TRUE(reader.ReadDword(c.dwAddress, nValue)) << std::hex << c.dwAddress;
        EXPECT_EQ(nValue, c.nValue) << std::hex << c.dwAddress;
    }
    EXPECT_TRUE(reader.IsAttached());

    // Values changed while attached are seen by the next read; parameters
    // that do not fit the game's 32 bits store nothing anywhere.
    const struct {
        WPARAM wAddress;
        LPARAM lValue;
        LRESULT lResult;
        std::int32_t nRead;
    } sends[] = {
        {0xa0eb88, 4, 1, 4},
        {0x100, 5, 0, 4},                         // outside the simulated memory
        {(WPARAM{1} << 32) | 0xa0eb88, 6, 0, 4},  // address beyond 32 bits
        {0xa0eb88, (LPARAM{1} << 32) | 7, 0, 4},  // value beyond 32 bits
        {0xa0eb88, LPARAM{0xFFFFFFFF}, 1, -1},    // a zero-extended 32-bit value
        {0xa0eb88, -2, 1, -2},
    };
    for (const auto& c : sends) {
        EXPECT_EQ(sim.SetDword(c.wAddress, c.lValue), c.lResult) << std::hex << c.wAddress << " " << c.lValue;
        std::int32_t nValue = 0;
        EXPECT_TRUE(reader.ReadDword(0xa0eb88, nValue));
        EXPECT_EQ(nValue, c.nRead) << std::hex << c.wAddress << " " << c.lValue;
    }
}

TEST(GameReader, UnreadableAddressFailsButTheReaderStaysAttached)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=5"));
    GameReader reader(strCaption);
    std::int32_t nValue = 0;
    EXPECT_FALSE(reader.ReadDword(0x10, nValue));
    EXPECT_EQ(reader.Searches(), 2);  // the first attach, then one re-attach
    EXPECT_TRUE(reader.IsAttached());
    // The failed step is kept for a report: the read, where, and why.
    EXPECT_EQ(reader.LastFailure().step, GameReadFailure::ReadMemory);
    EXPECT_EQ(reader.LastFailure().address, 0x10u);
    EXPECT_EQ(reader.LastFailure().processId, sim.ProcessId());
    EXPECT_NE(reader.LastFailure().error, 0u);
    EXPECT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 5);
    EXPECT_EQ(reader.Searches(), 2);
}

TEST(GameReader, HiddenGameWindowDoesNotMatchTheNextVisibleOneDoes)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess hidden;
    ASSERT_TRUE(hidden.Start(strCaption, L"--hidden --set 0x92f4b0=1"));
    CTestClock clock;
    GameReader reader(strCaption, {}, clock.Source());
    std::int32_t nValue = 0;
    EXPECT_FALSE(reader.Attach());
    EXPECT_EQ(reader.LastFailure().step, GameReadFailure::FindWindow);
    EXPECT_FALSE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_FALSE(reader.IsAttached());
    EXPECT_EQ(reader.GameWindow(), nullptr);

    CSimProcess visible;
    ASSERT_TRUE(visible.Start(strCaption, L"--set 0x92f4b0=2"));
    clock.dwNow += CSearchPacer::kDefaultIntervalMs;
    reader.BeginRefresh();
    EXPECT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 2);
    EXPECT_EQ(reader.LastFailure().step, GameReadFailure::None);
    EXPECT_EQ(reader.LastFailure().processId, visible.ProcessId());
    // The window found is the one the overlay takes TAB for.
    DWORD dwWindowPid = 0;
    GetWindowThreadProcessId(reader.GameWindow(), &dwWindowPid);
    EXPECT_EQ(dwWindowPid, visible.ProcessId());
}

TEST(GameReader, GameRestartedWhileAttachedIsFoundAgainByTheNextRead)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=1"));
    GameReader reader(strCaption);
    std::int32_t nValue = 0;
    ASSERT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 1);

    sim.Kill();
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=2"));
    const int nSearchesBefore = reader.Searches();
    EXPECT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 2);
    EXPECT_EQ(reader.Searches(), nSearchesBefore + 1);

    // Game gone for good: the read fails and no handle is kept.
    sim.Kill();
    EXPECT_FALSE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_FALSE(reader.IsAttached());
}

TEST(GameReader, OneRefreshReadsOneCopyOfEachBlock)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    // 0x900ffe straddles two pages.
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=1 --set 0x92f4b4=5 --set 0x900ffe=0x12345678"));
    GameReader reader(strCaption);
    std::int32_t nValue = 0;
    reader.BeginRefresh();
    ASSERT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 1);
    ASSERT_EQ(sim.SetDword(AddrElapsed, 2), 1);
    ASSERT_EQ(sim.SetDword(0x92f4b4, 6), 1);
    // The same refresh: values of one moment, from the copy.
    ASSERT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 1);
    ASSERT_TRUE(reader.ReadDword(0x92f4b4, nValue));
    EXPECT_EQ(nValue, 5);
    ASSERT_TRUE(reader.ReadDword(0x900ffe, nValue));
    EXPECT_EQ(nValue, 0x12345678);
    // The next refresh sees the game as it is now.
    reader.BeginRefresh();
    ASSERT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 2);

    // A game started again between refreshes is found, its values fresh.
    sim.Kill();
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=3"));
    reader.BeginRefresh();
    ASSERT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 3);
    // An address the game does not have still fails.
    EXPECT_FALSE(reader.ReadDword(0x10, nValue));
}

TEST(GameReader, WithoutTheGameReadsSearchOncePerRefreshAndSecondAndFail)
{
    const std::wstring strCaption = UniqueGameCaption();
    CTestClock clock;
    GameReader reader(strCaption, {}, clock.Source());
    std::int32_t nValue = 0;
    // Refreshes 100 ms apart, three reads each: searches at 0 and 1000 ms.
    for (int nRefresh = 0; nRefresh <= 10; ++nRefresh, clock.dwNow += 100) {
        reader.BeginRefresh();
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(reader.ReadDword(AddrElapsed, nValue));
            EXPECT_FALSE(reader.IsAttached());
            EXPECT_EQ(reader.LastFailure().step, GameReadFailure::FindWindow);
        }
        EXPECT_EQ(reader.Searches(), nRefresh < 10 ? 1 : 2) << nRefresh;
    }

    // A game started now is found by the first read the pacer allows.
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=4"));
    reader.BeginRefresh();
    EXPECT_FALSE(reader.ReadDword(AddrElapsed, nValue));
    clock.dwNow += CSearchPacer::kDefaultIntervalMs;
    reader.BeginRefresh();
    EXPECT_TRUE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nValue, 4);
}

TEST(GameReader, GameThatCannotBeOpenedIsReportedWithItsProcessAndError)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption, L"--set 0x92f4b0=6"));
    // As when the game runs elevated or under an anti-cheat.
    int nOpens = 0;
    GameReader::ProcessOpener denied = [&nOpens](DWORD) -> HANDLE {
        ++nOpens;
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    };
    CTestClock clock;
    GameReader reader(strCaption, denied, clock.Source());
    std::int32_t nValue = 0;
    reader.BeginRefresh();
    EXPECT_FALSE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_FALSE(reader.IsAttached());
    EXPECT_EQ(reader.LastFailure().step, GameReadFailure::OpenProcess);
    EXPECT_EQ(reader.LastFailure().error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(reader.LastFailure().processId, sim.ProcessId());
    // Paced like an absent game, and the failure stays for the report.
    EXPECT_FALSE(reader.ReadDword(AddrElapsed, nValue));
    EXPECT_EQ(nOpens, 1);
    EXPECT_EQ(reader.LastFailure().step, GameReadFailure::OpenProcess);
}

// Which window of the game's caption the reader takes, and what it reports
// when it takes none. When a window stops answering, Windows shows a stand-in
// of class "Ghost" with the same caption and " (Not Responding)" appended,
// owned by the desktop window manager, whose process a player's program may
// not open; a simulator with that class plays it here. Wine lets a program
// open any process of its user, so the refusals Windows gives (OpenProcess
// fails with ERROR_ACCESS_DENIED for a process of higher integrity or a
// protected one, with ERROR_INVALID_PARAMETER for one that has ended) come
// from the opener, by window; the reader's own search and choice run as they
// are.
TEST(GameReader, TakesTheFirstWindowOfTheCaptionWhoseProcessOpensAndAdvisesAdministratorOnlyWhenNoneDoes)
{
    enum Kind { Game, StandIn };
    struct Window {
        Kind kind;
        DWORD dwRefusal;  // 0: opens
    };
    constexpr DWORD Denied = ERROR_ACCESS_DENIED;
    constexpr DWORD Ended = ERROR_INVALID_PARAMETER;
    const struct {
        const char* pszCase;
        std::vector<Window> windows;  // in enumeration order; window i holds the value i + 1
        int nTaken;                   // the window read, or -1
        GameReadFailure::Step step;
        int nReported;  // the window whose process the failure names, or -1
        bool bAdministrator;
    } cases[] = {
        {"a stand-in first, then the game", {{StandIn, 0}, {Game, 0}}, 1, GameReadFailure::None, 1, false},
        {"a refused stand-in first, then the game", {{StandIn, Denied}, {Game, 0}}, 1, GameReadFailure::None, 1, false},
        {"a refused window first, then one that opens",
         {{Game, Denied}, {Game, 0}},
         1,
         GameReadFailure::None,
         1,
         false},
        {"two that open: the first", {{Game, 0}, {Game, 0}}, 0, GameReadFailure::None, 0, false},
        {"only a stand-in", {{StandIn, 0}}, -1, GameReadFailure::FindWindow, -1, false},
        {"only a refused stand-in", {{StandIn, Denied}}, -1, GameReadFailure::FindWindow, -1, false},
        {"a refused stand-in and a refused game",
         {{StandIn, Denied}, {Game, Denied}},
         -1,
         GameReadFailure::OpenProcess,
         1,
         true},
        {"only refused windows", {{Game, Denied}, {Game, Denied}}, -1, GameReadFailure::OpenProcess, 0, true},
        {"one that has ended, then a refused one",
         {{Game, Ended}, {Game, Denied}},
         -1,
         GameReadFailure::OpenProcess,
         1,
         true},
        {"only one that has ended", {{Game, Ended}}, -1, GameReadFailure::OpenProcess, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        const std::wstring strCaption = UniqueGameCaption();
        std::vector<std::unique_ptr<CSimProcess>> sims;
        for (std::size_t i = 0; i < c.windows.size(); ++i) {
            sims.push_back(std::make_unique<CSimProcess>());
            const std::wstring strArgs = L"--set 0x92f4b0=" + std::to_wstring(i + 1);
            ASSERT_TRUE(c.windows[i].kind == StandIn
                            ? sims[i]->StartWithClass(StandInWindowClass, strCaption + L" (Not Responding)", strArgs)
                            : sims[i]->Start(strCaption, strArgs));
            if (i > 0) {
                ASSERT_TRUE(SetWindowPos(sims[i]->Window(), sims[i - 1]->Window(), 0, 0, 0, 0,
                                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
            }
        }
        GameReader::ProcessOpener opener = [&](DWORD dwProcessId) -> HANDLE {
            for (std::size_t i = 0; i < sims.size(); ++i) {
                if (sims[i]->ProcessId() == dwProcessId && c.windows[i].dwRefusal != 0) {
                    SetLastError(c.windows[i].dwRefusal);
                    return nullptr;
                }
            }
            return OpenProcess(PROCESS_VM_READ, FALSE, dwProcessId);
        };
        GameReader reader(strCaption, opener);
        std::int32_t nValue = 0;
        EXPECT_EQ(reader.ReadDword(AddrElapsed, nValue), c.nTaken >= 0);
        if (c.nTaken >= 0) {
            EXPECT_EQ(nValue, c.nTaken + 1);
            EXPECT_EQ(reader.GameWindow(), sims[static_cast<std::size_t>(c.nTaken)]->Window());
        }
        const GameReadFailure& failure = reader.LastFailure();
        EXPECT_EQ(failure.step, c.step);
        if (c.nReported >= 0) {
            const std::size_t nReported = static_cast<std::size_t>(c.nReported);
            EXPECT_EQ(failure.processId, sims[nReported]->ProcessId());
        }
        if (c.step == GameReadFailure::OpenProcess) {
            EXPECT_EQ(failure.error, c.windows[static_cast<std::size_t>(c.nReported)].dwRefusal);
            // Every window of the game's caption was tried; the stand-in is none.
            const auto nGames = std::count_if(c.windows.begin(), c.windows.end(),
                                              [](const Window& window) { return window.kind == Game; });
            EXPECT_EQ(failure.windows, nGames);
            EXPECT_EQ(reader.GameWindow(), sims[c.windows[0].kind == Game ? 0 : 1]->Window());
        }
        if (c.step == GameReadFailure::FindWindow) {
            EXPECT_EQ(failure.standIns, 1);
            EXPECT_EQ(reader.GameWindow(), nullptr);
        }
        EXPECT_EQ(AdministratorMayHelp(failure), c.bAdministrator);
    }
}
