#include "GameCaption.h"
#include "GameSimProtocol.h"
#include "SimProcess.h"
#include "WindowFinder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* TestClass = L"OrvaskFinderTestWindow";

// A top-level window of this process, destroyed with the object.
class CTestWindow
{
public:
    CTestWindow(const std::wstring& strCaption, bool bVisible)
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = TestClass;
        RegisterClassW(&wc);
        m_hWnd = CreateWindowExW(0, TestClass, strCaption.c_str(), WS_POPUP, 0, 0, 4, 4, nullptr, nullptr, wc.hInstance,
                                 nullptr);
        // The finder looks only at the WS_VISIBLE style. Setting the style
        // directly keeps the window off the display, which spares each test
        // window a two-second unmapping wait under a bare X server.
        if (bVisible)
            SetWindowLongW(m_hWnd, GWL_STYLE, GetWindowLongW(m_hWnd, GWL_STYLE) | WS_VISIBLE);
    }
    ~CTestWindow() { DestroyWindow(m_hWnd); }
    HWND m_hWnd = nullptr;
};

WindowQuery GameQuery(const std::wstring& strCaption)
{
    WindowQuery query;
    query.caption = strCaption.c_str();
    query.mode = MATCH_PREFIX;
    query.visibleOnly = true;
    return query;
}

}  // namespace

// The caption is read as the system keeps it, from a window of another
// process: the simulator's, its caption changed for each case.
TEST(WindowFinder, GameCaptionMayBeFollowedButNotPreceded)
{
    const std::wstring strGame = UniqueGameCaption();  // the game's caption plus a tag
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(L"not the game yet"));
    const struct {
        std::wstring strCaption;
        bool bFound;
    } cases[] = {
        {strGame, true},
        {strGame + L" Ver1.01", true},
        {L" " + strGame, false},
        {L"x" + strGame, false},
        {strGame.substr(0, strGame.size() - 1), false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetWindowTextW(sim.Window(), c.strCaption.c_str()));
        WindowQuery query = GameQuery(strGame);
        EXPECT_EQ(FindTopLevelWindow(query), c.bFound) << c.strCaption.size();
        EXPECT_EQ(query.result, c.bFound ? sim.Window() : nullptr);
    }
}

TEST(WindowFinder, HiddenWindowIsSkippedForTheNextVisibleOne)
{
    const std::wstring strGame = UniqueGameCaption();
    CSimProcess visible, hidden;
    ASSERT_TRUE(visible.Start(strGame));
    ASSERT_TRUE(hidden.Start(strGame, L"--hidden"));
    // The hidden one first in enumeration order.
    ASSERT_TRUE(SetWindowPos(visible.Window(), hidden.Window(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    WindowQuery query = GameQuery(strGame);
    ASSERT_TRUE(FindTopLevelWindow(query));
    EXPECT_EQ(query.result, visible.Window());

    query.visibleOnly = false;
    ASSERT_TRUE(FindTopLevelWindow(query));
    EXPECT_EQ(query.result, hidden.Window());
}

TEST(WindowFinder, ClassNamePatternAndQueriesWithoutPatterns)
{
    const std::wstring strTag = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strTag, L"--hidden"));
    CTestWindow own(strTag, false);  // a window of this process
    const struct {
        const wchar_t* pszCaption;
        const wchar_t* pszClass;
        int nMode;
        bool bSimMatches, bOwnMatches;
    } cases[] = {
        {nullptr, GameSimWindowClass, MATCH_EXACT, true, false},
        {nullptr, TestClass, MATCH_EXACT, false, true},  // the class alone finds a window of this process
        {nullptr, L"GameSim", MATCH_CONTAINS, true, false},
        {nullptr, L"GameSim", MATCH_EXACT, false, false},
        {strTag.c_str(), GameSimWindowClass, MATCH_PREFIX, true, false},
        {strTag.c_str(), TestClass, MATCH_PREFIX, false, false},  // a caption never matches one of this process
        {strTag.c_str(), L"Other", MATCH_PREFIX, false, false},   // both patterns must match
        {L"Other", GameSimWindowClass, MATCH_PREFIX, false, false},
        {nullptr, nullptr, MATCH_CONTAINS, false, false},  // nothing to match by
        {L"", nullptr, MATCH_CONTAINS, true, false},       // an empty pattern is in every text
    };
    for (const auto& c : cases) {
        WindowQuery query;
        query.caption = c.pszCaption;
        query.className = c.pszClass;
        query.mode = c.nMode;
        const std::string strWhat = std::string(c.pszCaption ? "caption " : "") + (c.pszClass ? "class " : "") +
                                    "mode " + std::to_string(c.nMode);
        EXPECT_EQ(WindowMatches(query, sim.Window()), c.bSimMatches) << strWhat << ", another process's window";
        EXPECT_EQ(WindowMatches(query, own.m_hWnd), c.bOwnMatches) << strWhat << ", this process's window";
    }
}

TEST(WindowFinder, ProcessIdAloneDecidesAndHiddenWindowsCount)
{
    CTestWindow window(L"no game here", false);
    WindowQuery query;
    query.processId = GetCurrentProcessId();
    query.caption = L"does not match";  // ignored under the process-id rule
    query.visibleOnly = true;           // likewise
    EXPECT_TRUE(WindowMatches(query, window.m_hWnd));
    query.processId = GetCurrentProcessId() + 1;
    EXPECT_FALSE(WindowMatches(query, window.m_hWnd));

    // A simulator started hidden is found by its process id. Its first
    // top-level window need not be its main window: a combo box's drop-down
    // list is a top-level window too, and it may come first.
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(UniqueGameCaption(), L"--hidden"));
    HWND hFound = reinterpret_cast<HWND>(1);
    ASSERT_TRUE(FindWindowByProcessId(sim.ProcessId(), hFound));
    DWORD dwOwner = 0;
    GetWindowThreadProcessId(hFound, &dwOwner);
    EXPECT_EQ(dwOwner, sim.ProcessId());

    sim.Kill();
    EXPECT_FALSE(FindWindowByProcessId(0, hFound));
    EXPECT_EQ(hFound, nullptr);
}

TEST(WindowFinder, DialogOfAProcessIsFoundBehindItsOtherWindows)
{
    HWND hDialog = CreateWindowExW(0, DialogClassName, L"", WS_POPUP, 0, 0, 4, 4, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(hDialog, nullptr);
    CTestWindow listLike(L"drop-down list", false);  // newer, so enumerated first

    HWND hFirst = nullptr;
    ASSERT_TRUE(FindWindowByProcessId(GetCurrentProcessId(), hFirst));
    EXPECT_NE(hFirst, hDialog);
    HWND hFound = nullptr;
    EXPECT_TRUE(FindDialogByProcessId(GetCurrentProcessId(), hFound));
    EXPECT_EQ(hFound, hDialog);
    DestroyWindow(hDialog);
    EXPECT_FALSE(FindDialogByProcessId(0, hFound));
    EXPECT_EQ(hFound, nullptr);
}

namespace {
using Clock = std::chrono::steady_clock;

// A whole search, timed.
bool TimedSearch(WindowQuery& query, Clock::duration& elapsed)
{
    const auto start = Clock::now();
    const bool bFound = FindTopLevelWindow(query);
    elapsed = Clock::now() - start;
    return bFound;
}
}  // namespace

// Another program that answers messages late (loading, busy) or not at all
// costs the search nothing: its caption is read without a message. A search
// that asked each window for its text, as one did before, waited for such a
// window on every search. The bounds leave room for a loaded machine.
TEST(WindowFinder, WindowOfAProgramThatAnswersLateOrNotAtAllIsReadAtOnce)
{
    constexpr auto kLate = std::chrono::milliseconds(90);
    constexpr auto kAtOnce = std::chrono::milliseconds(50);
    const std::wstring strGame = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strGame, L"--answer-late 90"));

    // What asking it for its text costs.
    wchar_t szText[64] = {};
    DWORD_PTR dwCopied = 0;
    auto start = Clock::now();
    ASSERT_TRUE(SendMessageTimeoutW(sim.Window(), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(szText),
                                    SMTO_BLOCK | SMTO_ABORTIFHUNG, 1000, &dwCopied));
    EXPECT_GE(Clock::now() - start, kLate - std::chrono::milliseconds(10)) << "the stand-in does not answer late";

    Clock::duration elapsed{};
    WindowQuery game = GameQuery(strGame);
    EXPECT_TRUE(TimedSearch(game, elapsed));
    EXPECT_EQ(game.result, sim.Window());
    EXPECT_LT(elapsed, kAtOnce) << "the search waited for the late window";
    const std::wstring strAbsent = UniqueGameCaption();
    WindowQuery absent = GameQuery(strAbsent);  // the whole desktop walked
    EXPECT_FALSE(TimedSearch(absent, elapsed));
    EXPECT_LT(elapsed, kAtOnce) << "the search waited for the late window";

    // Its thread stopped, the window takes no message at all: still read at
    // once, and still found (its memory can be read all the same).
    const HANDLE hThread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(sim.Window(), nullptr));
    ASSERT_NE(hThread, nullptr);
    ASSERT_NE(SuspendThread(hThread), static_cast<DWORD>(-1));
    EXPECT_TRUE(TimedSearch(game, elapsed));
    EXPECT_EQ(game.result, sim.Window());
    EXPECT_LT(elapsed, kAtOnce) << "the search waited for the stopped window";
    EXPECT_FALSE(TimedSearch(absent, elapsed));
    EXPECT_LT(elapsed, kAtOnce) << "the search waited for the stopped window";
    ResumeThread(hThread);
    CloseHandle(hThread);
}

// When a window stops answering, the system hides it and shows a stand-in of
// class "Ghost" in its place: the same caption with " (Not Responding)" (in
// Japanese " (応答なし)") appended, owned by another process. A simulator
// with that class plays it here. Only the class makes a stand-in.
TEST(WindowFinder, StandInForAWindowThatDoesNotAnswerIsPassedOverForTheNextMatch)
{
    const struct {
        const wchar_t* pszClass;
        const wchar_t* pszSuffix;
        bool bStandIn;
    } cases[] = {
        {StandInWindowClass, L" (Not Responding)", true},
        {StandInWindowClass, L" (応答なし)", true},
        {StandInWindowClass, L"", true},
        {L"GhostWindow", L" (Not Responding)", false},  // a class that only begins like it
        {L"ghost", L"", false},                         // class names are compared as written
    };
    for (const auto& c : cases) {
        const std::string strWhat = std::string(c.pszClass, c.pszClass + std::wcslen(c.pszClass)) + ", suffix of " +
                                    std::to_string(std::wcslen(c.pszSuffix));
        const std::wstring strGame = UniqueGameCaption();
        CSimProcess other;
        ASSERT_TRUE(other.StartWithClass(c.pszClass, strGame + c.pszSuffix)) << strWhat;

        // Alone, a stand-in is no match, unless its class is asked for.
        WindowQuery query = GameQuery(strGame);
        EXPECT_EQ(FindTopLevelWindow(query), !c.bStandIn) << strWhat;
        EXPECT_EQ(query.standIns, c.bStandIn ? 1 : 0) << strWhat;
        query.className = c.pszClass;
        EXPECT_TRUE(FindTopLevelWindow(query)) << strWhat;
        EXPECT_EQ(query.result, other.Window()) << strWhat;
        EXPECT_EQ(query.standIns, 0) << strWhat;

        // The game started beside it, after it in enumeration order.
        CSimProcess game;
        ASSERT_TRUE(game.Start(strGame)) << strWhat;
        ASSERT_TRUE(SetWindowPos(game.Window(), other.Window(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
        std::vector<HWND> offered;
        query = GameQuery(strGame);
        EXPECT_TRUE(FindTopLevelWindow(query, [&](HWND hWnd) {
            offered.push_back(hWnd);
            return hWnd == game.Window();
        })) << strWhat;
        EXPECT_EQ(query.result, game.Window()) << strWhat;
        // A stand-in is never offered; another window of the caption is, first.
        const std::vector<HWND> expected =
            c.bStandIn ? std::vector<HWND>{game.Window()} : std::vector<HWND>{other.Window(), game.Window()};
        EXPECT_EQ(offered, expected) << strWhat;
        query = GameQuery(strGame);
        ASSERT_TRUE(FindTopLevelWindow(query)) << strWhat;
        EXPECT_EQ(query.result, c.bStandIn ? game.Window() : other.Window()) << strWhat;

        // Refusing every window offered finds nothing.
        query = GameQuery(strGame);
        EXPECT_FALSE(FindTopLevelWindow(query, [](HWND) { return false; })) << strWhat;
        EXPECT_EQ(query.result, nullptr) << strWhat;
    }
}
