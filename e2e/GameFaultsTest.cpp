// Faults on the game's side while the overlay is shown: the game closed and
// started again, a stand-in for a game that does not answer, and its memory
// holding values the game never writes.
#include "LivePairTest.h"
#include "OverlayReadback.h"
#include "RemoteRead.h"
#include "SnapshotDecoder.h"
#include "WaitFor.h"
#include "WindowFinder.h"
#include "XdoTool.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <string>
#include <thread>

namespace {

class OverlayThroughGameFaults : public LivePairTest
{
protected:
    // The overlay keeps running and showing these figures for long enough
    // that about ten refreshes (100 ms apart) meet the fault.
    static ::testing::AssertionResult KeepsShowing(const OverlayFigures& figures)
    {
        OverlayFigures shown = figures;
        if (HoldsFor(
                [&] {
                    return Pair().IsOverlayRunning() && (shown = ReadOverlayFigures(Pair().OverlayWindow())) == figures;
                },
                SeveralRefreshesMs))
            return ::testing::AssertionSuccess();
        if (!Pair().IsOverlayRunning())
            return ::testing::AssertionFailure() << "the overlay has ended";
        return ::testing::AssertionFailure() << "the overlay changed to" << ::testing::PrintToString(shown);
    }

    // The simulator starts zeroed where the example image lists nothing.
    static std::int32_t GameValue(std::uint32_t dwAddress)
    {
        const auto& values = Game().Image().Values();
        const auto it = values.find(dwAddress);
        return it == values.end() ? 0 : it->second;
    }

    static constexpr DWORD SeveralRefreshesMs = 1000;
};

// A visible top-level window of this process whose thread never takes a
// message until the object ends: every program that asks it for its text
// waits out its own time-out.
class CWindowThatNeverAnswers
{
public:
    CWindowThatNeverAnswers()
        : m_hReady(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          m_hRelease(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        m_Thread = std::thread([this] {
            HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"never answers", WS_POPUP, 0, 0, 4, 4, nullptr, nullptr,
                                          nullptr, nullptr);
            // The style alone: visible to a window search, kept off the display.
            ::SetWindowLongW(hWnd, GWL_STYLE, ::GetWindowLongW(hWnd, GWL_STYLE) | WS_VISIBLE);
            ::SetEvent(m_hReady);
            ::WaitForSingleObject(m_hRelease, INFINITE);
            ::DestroyWindow(hWnd);
        });
        ::WaitForSingleObject(m_hReady, 10000);
    }
    ~CWindowThatNeverAnswers()
    {
        ::SetEvent(m_hRelease);
        m_Thread.join();
        ::CloseHandle(m_hReady);
        ::CloseHandle(m_hRelease);
    }

private:
    HANDLE m_hReady;
    HANDLE m_hRelease;
    std::thread m_Thread;
};

// A top-level window of this thread that counts the requests for its text
// it gets: a window search that asked each window for its text would ask a
// visible one once per search.
class CCaptionRequestCounter
{
public:
    explicit CCaptionRequestCounter(bool bVisible)
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = CountingProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OrvaskCaptionRequestCounter";
        ::RegisterClassW(&wc);
        m_hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"counter", WS_POPUP, 0, 0, 4, 4, nullptr, nullptr,
                                   wc.hInstance, nullptr);
        if (bVisible)
            ::SetWindowLongW(m_hWnd, GWL_STYLE, ::GetWindowLongW(m_hWnd, GWL_STYLE) | WS_VISIBLE);
        ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_nRequests));
    }
    ~CCaptionRequestCounter() { ::DestroyWindow(m_hWnd); }
    CCaptionRequestCounter(const CCaptionRequestCounter&) = delete;
    CCaptionRequestCounter& operator=(const CCaptionRequestCounter&) = delete;
    int Requests() const { return m_nRequests; }

private:
    static LRESULT CALLBACK CountingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
    {
        auto* pRequests = reinterpret_cast<int*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (uMsg == WM_GETTEXT && pRequests)
            ++*pRequests;
        return ::DefWindowProcW(hWnd, uMsg, wParam, lParam);
    }
    int m_nRequests = 0;
    HWND m_hWnd = nullptr;
};

constexpr int FollowedGenma = 1;
constexpr int OtherGenma = 5;
constexpr int PinnedGenma = 27;
constexpr int StandInGenma = 9;

enum class Pointed { Genma, RedUser, BlueUser };

}  // namespace

TEST_F(OverlayThroughGameFaults, FollowsTheGameAgainOnceItIsClosedAndStartedAgain)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FollowedGenma));
    const OverlayFigures before = ReadOverlayFigures(Pair().OverlayWindow());
    Game().Stop();
    EXPECT_TRUE(KeepsShowing(before)) << "while no game runs";

    // The new game points at the example's genma first: only a re-attached
    // overlay sees it point elsewhere.
    ASSERT_TRUE(Game().Start());
    ASSERT_TRUE(Game().PointAtGenma(OtherGenma));
    EXPECT_TRUE(OverlayShows(Following())) << "the overlay does not follow the new game";
}

TEST_F(OverlayThroughGameFaults, FindsTheGameStartedAgainPastAWindowThatNeverAnswers)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FollowedGenma));
    CWindowThatNeverAnswers hung;
    CCaptionRequestCounter visible(true);
    CCaptionRequestCounter hidden(false);
    Game().Stop();
    // While the game is absent the overlay searches for it about once a
    // second, reading the captions the system keeps: it asks no window for
    // its text, so the silent one never holds it up.
    EXPECT_TRUE(HoldsFor([] { return Pair().IsOverlayRunning(); }, 3000));
    EXPECT_EQ(visible.Requests(), 0) << "the overlay asked a window for its text";
    EXPECT_EQ(hidden.Requests(), 0) << "the overlay asked a hidden window for its text";
    // The game started again is found past the silent window.
    ASSERT_TRUE(Game().Start());
    ASSERT_TRUE(Game().PointAtGenma(OtherGenma));
    EXPECT_TRUE(OverlayShows(Following())) << "the overlay does not follow the new game";
    EXPECT_TRUE(Pair().IsOverlayRunning());
}

TEST_F(OverlayThroughGameFaults, AnswersAtOnceBesideAProgramThatAnswersLateAndFindsTheGameWhenItAppears)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FollowedGenma));
    // Another program, busy but not hung: its window answers every message
    // 90 ms late.
    CSimProcess busy;
    ASSERT_TRUE(busy.Start(L"a busy program", L"--answer-late 90"));
    Game().Stop();

    // While the game is absent the overlay searches for it about once a
    // second. A search that asked each window for its text held the
    // overlay's thread some 90 ms for the busy one every time; now a message
    // sent to the overlay is answered within a few ms throughout. The bound
    // leaves room for a loaded machine.
    constexpr double kAtOnceMs = 50;
    const HWND hOverlay = Pair().OverlayWindow();
    double dLongestMs = 0;
    int nAnswered = 0;
    const DWORD dwStart = GetTickCount();
    while (GetTickCount() - dwStart < 3500) {
        LARGE_INTEGER freq, before, after;
        QueryPerformanceFrequency(&freq);
        QueryPerformanceCounter(&before);
        DWORD_PTR dwResult = 0;
        const bool bAnswered = SendMessageTimeoutW(hOverlay, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &dwResult) != 0;
        QueryPerformanceCounter(&after);
        ASSERT_TRUE(bAnswered) << "the overlay did not answer";
        ++nAnswered;
        dLongestMs = std::max(dLongestMs, 1000.0 * (after.QuadPart - before.QuadPart) / freq.QuadPart);
        Sleep(5);  // spaces the samples; waits for no state
    }
    RecordProperty("longest_answer_ms", std::to_string(dLongestMs));
    EXPECT_LT(dLongestMs, kAtOnceMs) << "over " << nAnswered << " messages";

    // The game started meanwhile is found past the busy program.
    ASSERT_TRUE(Game().Start());
    ASSERT_TRUE(Game().PointAtGenma(OtherGenma));
    EXPECT_TRUE(OverlayShows(Following())) << "the overlay does not follow the new game";
}

// When a window stops answering, Windows hides it and shows a stand-in of
// class "Ghost" in its place, captioned as the window with " (Not
// Responding)" appended and owned by another process. Here a simulator with
// that class and caption plays it, holding another battle: unlike the
// desktop window manager's, its memory can be read, so an overlay that took
// it would show its genma and, reading it without fault, stay with it.
TEST_F(OverlayThroughGameFaults, ReadsNothingFromAStandInForAGameThatDoesNotAnswerAndFollowsTheGameThatStarts)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FollowedGenma));
    const OverlayFigures before = ReadOverlayFigures(Pair().OverlayWindow());
    Game().Stop();

    const std::string strImage = HostPathOnWine(EXAMPLE_IMAGE);
    wchar_t szPointed[48] = {};
    std::swprintf(szPointed, 48, L" --set 0x%x=%d", static_cast<unsigned>(AddrPointedUnit),
                  static_cast<int>(GenmaIdentifierTable[StandInGenma]));
    CSimProcess standIn;
    ASSERT_TRUE(
        standIn.StartWithClass(StandInWindowClass, UniqueGameCaption() + L" (Not Responding)",
                               L"--image \"" + std::wstring(strImage.begin(), strImage.end()) + L"\"" + szPointed));
    ::SetWindowPos(standIn.Window(), HWND_TOP, 0, 300, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    RECT rcStandIn = {};
    ::GetWindowRect(standIn.Window(), &rcStandIn);
    // The overlay shown over the stand-in, through several of the searches it
    // makes about once a second while no game is found.
    MoveMouse(CenterOf(rcStandIn));
    OverlayFigures shown = before;
    EXPECT_TRUE(HoldsFor(
        [&] { return Pair().IsOverlayRunning() && (shown = ReadOverlayFigures(Pair().OverlayWindow())) == before; },
        3 * SeveralRefreshesMs))
        << "over the stand-in the overlay changed to" << ::testing::PrintToString(shown);
    RECT rcOverlay = {}, rcBoth = {};
    EXPECT_TRUE(WaitFor([&] {
        return IsRegionShown(Pair().OverlayWindow()) && ::GetWindowRect(Pair().OverlayWindow(), &rcOverlay) &&
               ::IntersectRect(&rcBoth, &rcOverlay, &rcStandIn);
    })) << "the overlay is not shown over the stand-in";

    // The game starts beside the stand-in and is followed.
    ASSERT_TRUE(Game().Start());
    ASSERT_TRUE(Game().PointAtGenma(OtherGenma));
    EXPECT_TRUE(OverlayShows(Following())) << "the overlay does not follow the game started beside the stand-in";
    MoveMouse(BareDesktop);
}

TEST_F(OverlayThroughGameFaults, KeepsItsLastFiguresWhileTheGameMemoryHoldsImpossibleValues)
{
    // The attack side pinned and the guard side following the game: the
    // pointed unit's values reach the titles and all three tables.
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(PinnedGenma));
    WheelTowardUser();
    const SideState attack = GenmaSide(PinnedGenma, true);
    const std::int32_t nBrightness = GameValue(AddrBrightnessWord);
    const auto withUpperHalf = [&](std::uint32_t dwUpper) {
        return static_cast<std::int32_t>((dwUpper << 16) | (static_cast<std::uint32_t>(nBrightness) & 0xFFFFu));
    };
    // Each value is read while the unit it concerns is pointed at, so that
    // taking it would change (or break) what the overlay shows.
    const struct {
        const char* pszFault;
        Pointed pointed;
        std::uint32_t dwAddress;
        std::int32_t nValue;
    } faults[] = {
        {"red genma-user code 26", Pointed::RedUser, AddrRedUserCode, 26},
        {"red genma-user code -1", Pointed::RedUser, AddrRedUserCode, -1},
        {"blue genma-user code INT_MAX", Pointed::BlueUser, AddrBlueUserCode, INT_MAX},
        {"genma level 5", Pointed::Genma, AddrGenmaLevel, 5},
        {"genma level -1", Pointed::Genma, AddrGenmaLevel, -1},
        {"brightness upper half 0x0300", Pointed::Genma, AddrBrightnessWord, withUpperHalf(0x0300)},
        {"brightness upper half 0xFFFF", Pointed::Genma, AddrBrightnessWord, withUpperHalf(0xFFFF)},
        {"damage percentage 85", Pointed::Genma, AddrDamagePercent, 85},
        {"damage percentage 0", Pointed::Genma, AddrDamagePercent, 0},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.pszFault);
        const bool bPointed = fault.pointed == Pointed::RedUser    ? Game().PointAtRedUser()
                              : fault.pointed == Pointed::BlueUser ? Game().PointAtBlueUser()
                                                                   : Game().PointAtGenma(FollowedGenma);
        ASSERT_TRUE(bPointed);
        ASSERT_TRUE(OverlayShows({attack, StoredSide(Game().Target(), false), {}}));
        const OverlayFigures before = ReadOverlayFigures(Pair().OverlayWindow());

        const std::int32_t nGood = GameValue(fault.dwAddress);
        ASSERT_TRUE(Game().Set(fault.dwAddress, fault.nValue));
        EXPECT_TRUE(KeepsShowing(before));
        ASSERT_TRUE(Game().Set(fault.dwAddress, nGood));
        ASSERT_TRUE(Pair().IsOverlayRunning());
    }
    ASSERT_TRUE(Game().PointAtGenma(OtherGenma));
    EXPECT_TRUE(OverlayShows({attack, GenmaSide(OtherGenma, false), {}})) << "the overlay no longer follows the game";
}

TEST_F(OverlayThroughGameFaults, AnUnknownPointedIdentifierCountsAsPointingAtNothing)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FollowedGenma));
    for (const std::int32_t nIdentifier : {0x12345678, -1, GenmaIdentifierTable[0] + 1}) {
        SCOPED_TRACE(nIdentifier);
        ASSERT_TRUE(Game().Set(AddrPointedUnit, nIdentifier));
        EXPECT_TRUE(OverlayShows(Following()));  // empty titles and tables
        EXPECT_TRUE(KeepsShowing(ReadOverlayFigures(Pair().OverlayWindow())));
        ASSERT_TRUE(Game().PointAtGenma(FollowedGenma));
        EXPECT_TRUE(OverlayShows(Following())) << "the overlay no longer follows the game";
    }
}
