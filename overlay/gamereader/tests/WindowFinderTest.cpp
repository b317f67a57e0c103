#include "GameCaption.h"
#include "SimProcess.h"
#include "WindowFinder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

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

TEST(WindowFinder, GameCaptionMayBeFollowedButNotPreceded)
{
    const std::wstring strGame = UniqueGameCaption();  // the game's caption plus a tag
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
        CTestWindow window(c.strCaption, true);
        WindowQuery query = GameQuery(strGame);
        EXPECT_EQ(FindTopLevelWindow(query), c.bFound) << c.strCaption.size();
        EXPECT_EQ(query.result, c.bFound ? window.m_hWnd : nullptr);
    }
}

TEST(WindowFinder, HiddenWindowIsSkippedForTheNextVisibleOne)
{
    const std::wstring strGame = UniqueGameCaption();
    CTestWindow visible(strGame, true);
    CTestWindow hidden(strGame, false);  // created last: first in enumeration order
    WindowQuery query = GameQuery(strGame);
    ASSERT_TRUE(FindTopLevelWindow(query));
    EXPECT_EQ(query.result, visible.m_hWnd);

    query.visibleOnly = false;
    ASSERT_TRUE(FindTopLevelWindow(query));
    EXPECT_EQ(query.result, hidden.m_hWnd);
}

TEST(WindowFinder, ClassNamePatternAndQueriesWithoutPatterns)
{
    const std::wstring strTag = UniqueGameCaption();
    CTestWindow window(strTag, false);
    const struct {
        const wchar_t* pszCaption;
        const wchar_t* pszClass;
        int nMode;
        bool bMatch;
    } cases[] = {
        {nullptr, TestClass, MATCH_EXACT, true},
        {nullptr, L"FinderTest", MATCH_CONTAINS, true},
        {nullptr, L"FinderTest", MATCH_EXACT, false},
        {strTag.c_str(), TestClass, MATCH_PREFIX, true},
        {strTag.c_str(), L"Other", MATCH_PREFIX, false},  // both patterns must match
        {L"Other", TestClass, MATCH_PREFIX, false},
        {nullptr, nullptr, MATCH_CONTAINS, false},  // nothing to match by
        {L"", nullptr, MATCH_CONTAINS, true},       // an empty pattern is in every text
    };
    for (const auto& c : cases) {
        WindowQuery query;
        query.caption = c.pszCaption;
        query.className = c.pszClass;
        query.mode = c.nMode;
        EXPECT_EQ(WindowMatches(query, window.m_hWnd), c.bMatch)
            << (c.pszCaption ? "caption " : "") << (c.pszClass ? "class " : "") << "mode " << c.nMode;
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

// A window whose thread does not answer is passed over after 100 ms.
TEST(WindowFinder, HungWindowDoesNotMatchAndIsSkippedAtOnceOnceCountedHung)
{
    const std::wstring strGame = UniqueGameCaption();
    HANDLE hReady = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE hRelease = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread hung([&] {
        CTestWindow window(strGame, true);
        SetEvent(hReady);
        WaitForSingleObject(hRelease, 20000);  // no message loop meanwhile
    });
    WaitForSingleObject(hReady, 20000);

    WindowQuery query = GameQuery(strGame);
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(FindTopLevelWindow(query));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));

    // Once the system counts the window as hung (some seconds without taking
    // a message), searches skip it without waiting out the time-out.
    HWND hHung = FindWindowW(TestClass, strGame.c_str());
    ASSERT_NE(hHung, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!IsHungAppWindow(hHung) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(IsHungAppWindow(hHung));
    for (int i = 0; i < 3; ++i) {
        start = std::chrono::steady_clock::now();
        EXPECT_FALSE(FindTopLevelWindow(query));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    }

    SetEvent(hRelease);
    hung.join();
    CloseHandle(hReady);
    CloseHandle(hRelease);
}
