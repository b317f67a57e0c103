// The overlay's mouse hook under real input. The overlay's window thread may
// be busy (a slow send, a window that does not answer a search): the
// desktop's mouse must not wait for it, and presses it handles late still
// count by when they happened. The tests keep that thread busy by suspending
// it, which stops it harder than any slow handler. A hook the system dropped
// comes back.
#include "DesktopBackdrop.h"
#include "GlobalMouseHook.h"
#include "ProcessWindows.h"
#include "ProgramPair.h"
#include "RemoteRead.h"
#include "SimProcess.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The window of "another program" the pointer moves over: this test
// program's own, on its own thread's queue, which WaitFor pumps.
class CPointerTarget
{
public:
    static constexpr RECT Area = {300, 260, 580, 480};  // within the backdrop, away from BareDesktop

    CPointerTarget()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        wc.lpszClassName = L"OrvaskE2EPointerTarget";
        RegisterClassW(&wc);
        m_hWnd = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE,
                                 Area.left, Area.top, Area.right - Area.left, Area.bottom - Area.top, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        SetForegroundWindow(m_hWnd);
        PumpMessages();
    }
    ~CPointerTarget() { DestroyWindow(m_hWnd); }

    // Moves the real pointer to pt (screen) and answers how long, from
    // starting the input tool, until the window was told of it; -1 when it
    // never was within the deadline.
    long MoveDelay(POINT pt) { return Delay(L"mousemove " + Args(pt), WM_MOUSEMOVE, pt); }
    long ClickDelay(POINT pt) { return Delay(L"mousemove " + Args(pt) + L" click 1", WM_LBUTTONDOWN, pt); }

private:
    struct Arrival {
        UINT message;
        POINT pt;  // screen
        DWORD dwTick;
    };

    static LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
    {
        if (uMsg == WM_MOUSEMOVE || uMsg == WM_LBUTTONDOWN) {
            POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ClientToScreen(hWnd, &pt);
            s_arrivals.push_back({uMsg, pt, GetTickCount()});
        }
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    }

    static std::wstring Args(POINT pt) { return std::to_wstring(pt.x) + L" " + std::to_wstring(pt.y); }

    long Delay(const std::wstring& strInput, UINT message, POINT pt)
    {
        s_arrivals.clear();
        const DWORD dwStart = GetTickCount();
        RunXdotool(strInput);
        DWORD dwArrived = 0;
        WaitFor([&] {
            for (const Arrival& a : s_arrivals) {
                if (a.message == message && a.pt.x == pt.x && a.pt.y == pt.y) {
                    dwArrived = a.dwTick;
                    return true;
                }
            }
            return false;
        });
        return dwArrived ? static_cast<long>(dwArrived - dwStart) : -1;
    }

    static std::vector<Arrival> s_arrivals;
    HWND m_hWnd = nullptr;
};
std::vector<CPointerTarget::Arrival> CPointerTarget::s_arrivals;

// Keeps the overlay's window thread from running until destroyed.
class CSuspendedThread
{
public:
    explicit CSuspendedThread(HWND hWnd)
        : m_hThread(OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(hWnd, nullptr)))
    {
        m_bSuspended = m_hThread && SuspendThread(m_hThread) != static_cast<DWORD>(-1);
    }
    ~CSuspendedThread() { Resume(); }
    void Resume()
    {
        if (m_bSuspended)
            ResumeThread(m_hThread);
        m_bSuspended = false;
        if (m_hThread)
            CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    bool IsSuspended() const { return m_bSuspended; }

private:
    HANDLE m_hThread;
    bool m_bSuspended = false;
};

class MouseHook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Pair.Start(PairOptions()));
        ASSERT_TRUE(m_Pair.FindWindows()) << m_Pair.Problem();
    }

    // The library's hidden window on the hook's thread: it takes the session
    // and power notices and watches the hook.
    HWND HookEventWindow() const
    {
        const std::vector<HWND> events = TopLevelWindowsOf(m_Pair.OverlayId(), L"GlobalMouseHookEvents");
        return events.size() == 1 ? events[0] : nullptr;
    }

    virtual CProgramPair::Options PairOptions() const { return {}; }

    CProgramPair m_Pair;
};

// The pair with the test build of the hook library, which can be told to
// lose its hook the way the system drops one.
class MouseHookWithDropSeam : public MouseHook
{
protected:
    CProgramPair::Options PairOptions() const override
    {
        CProgramPair::Options options;
        options.pszHookFolder = SEAM_HOOK_DIR;
        return options;
    }
};

}  // namespace

TEST_F(MouseHook, PointerMovesAndClicksReachAnotherProgramWhileTheOverlayIsBusy)
{
    CPointerTarget target;
    // Without a hold-up a move arrives as soon as the input tool has run;
    // the bound leaves room for a loaded machine. A hook on the overlay's
    // window thread holds every event up to the system's hook time-out
    // (seconds) while that thread is stopped.
    constexpr long kBoundMs = 1000;
    const POINT points[] = {{340, 300}, {520, 300}, {520, 440}, {340, 440}};
    ASSERT_GE(target.MoveDelay(points[3]), 0) << "the pointer does not reach the test's window at all";

    CSuspendedThread busy(m_Pair.OverlayWindow());
    ASSERT_TRUE(busy.IsSuspended());
    std::vector<long> delays;
    for (const POINT& pt : points)
        delays.push_back(target.MoveDelay(pt));
    delays.push_back(target.ClickDelay(points[0]));
    busy.Resume();

    std::string strDelays;
    for (long nDelay : delays)
        strDelays += std::to_string(nDelay) + " ";
    RecordProperty("delays_ms", strDelays);  // in the test report
    for (size_t i = 0; i < delays.size(); ++i) {
        EXPECT_GE(delays[i], 0) << "event " << i << " never arrived";
        EXPECT_LT(delays[i], kBoundMs) << "event " << i << " was held up";
    }
    // The hook is still set: a long right hold on the desktop shows the panel.
    MoveMouse(BareDesktop);
    HoldRightButton(800);
    EXPECT_TRUE(WaitFor([&] { return IsRegionShown(m_Pair.PanelWindow()); }));
}

TEST_F(MouseHook, PressesHandledLateCountByWhenTheyHappened)
{
    // Two single clicks well apart, both handled when the thread runs again:
    // no double click.
    {
        CSuspendedThread busy(m_Pair.OverlayWindow());
        ASSERT_TRUE(busy.IsSuspended());
        ClickAt(BareDesktop);
        ClickAt(BareDesktop);  // waits out the double-click time first
    }
    EXPECT_TRUE(HoldsFor([&] { return !IsRegionShown(m_Pair.OverlayWindow()); }, 1500))
        << "two single clicks handled late made a double click";

    // A real double click while the thread is stopped is not lost.
    {
        CSuspendedThread busy(m_Pair.OverlayWindow());
        ASSERT_TRUE(busy.IsSuspended());
        DoubleClickAt(BareDesktop);
        HoldsFor([] { return true; }, 1000);  // the thread stays stopped a second longer
    }
    EXPECT_TRUE(WaitFor([&] { return IsRegionShown(m_Pair.OverlayWindow()); }))
        << "a double click handled late was lost";
}

TEST_F(MouseHook, HookIsSetAgainAfterUnlockAndResume)
{
    const HWND hEvents = HookEventWindow();
    ASSERT_TRUE(hEvents);
    DWORD_PTR dwResult = 0;
    const struct {
        UINT message;
        WPARAM wParam;
    } notices[] = {
        {WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK},
        {WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK},
        {WM_POWERBROADCAST, PBT_APMSUSPEND},
        {WM_POWERBROADCAST, PBT_APMRESUMESUSPEND},
        {WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC},
        // The players' library ignores the test build's message that drops
        // the hook: no other program can silence it.
        {RegisterWindowMessageW(GLOBALMOUSEHOOK_DROP_HOOK_MESSAGE), 0},
    };
    for (const auto& notice : notices)
        ASSERT_TRUE(SendMessageTimeoutW(hEvents, notice.message, notice.wParam, 0, SMTO_NORMAL, 5000, &dwResult));

    // Still reporting: one long right hold on the desktop shows the panel (a
    // dropped hook would come back only after later input).
    MoveMouse(BareDesktop);
    HoldRightButton(800);
    EXPECT_TRUE(WaitFor([&] { return IsRegionShown(m_Pair.PanelWindow()); }));
}

TEST_F(MouseHookWithDropSeam, HookDroppedBehindTheLibrarysBackComesBackWithinSecondsOfTheMouseMovingAfterTyping)
{
    const HWND hEvents = HookEventWindow();
    ASSERT_TRUE(hEvents);
    // The hook's thread runs above the normal threads of the game.
    const HANDLE hThread =
        OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, GetWindowThreadProcessId(hEvents, nullptr));
    ASSERT_TRUE(hThread);
    EXPECT_EQ(GetThreadPriority(hThread), THREAD_PRIORITY_HIGHEST);
    CloseHandle(hThread);

    // Keys move no cursor, so typing with the mouse still never counts as
    // input the hook missed, and it leaves the watch as quick as before.
    MoveMouse(BareDesktop);
    const DWORD dwTypingStart = GetTickCount();
    while (GetTickCount() - dwTypingStart < 6000)
        PressKey(L"shift");

    // The system drops a hook that missed its time-out without telling
    // anyone; the library's test message does the same.
    static const UINT s_uDropHook = RegisterWindowMessageW(GLOBALMOUSEHOOK_DROP_HOOK_MESSAGE);
    DWORD_PTR dwResult = 0;
    ASSERT_TRUE(SendMessageTimeoutW(hEvents, s_uDropHook, 0, 0, SMTO_NORMAL, 5000, &dwResult));
    const HWND hPanel = m_Pair.PanelWindow();
    MoveMouse({BareDesktop.x + 10, BareDesktop.y});  // a press without a move would go unnoticed
    const DWORD dwFirstMove = GetTickCount();
    HoldRightButton(800);
    ASSERT_TRUE(HoldsFor([&] { return !IsRegionShown(hPanel); }, 1000)) << "the hook was not dropped";

    // The player goes on using the mouse: the hook is set again about four
    // seconds after the cursor first moved unseen, and the next long right
    // hold works. The deadline adds a hold and room for a loaded machine.
    constexpr DWORD kDeadlineMs = 9000;
    bool bShown = false;
    for (int nMove = 0; !bShown && GetTickCount() - dwFirstMove < kDeadlineMs; ++nMove) {
        MoveMouse({BareDesktop.x + 10 * (nMove % 2), BareDesktop.y});
        HoldRightButton(800);
        bShown = WaitFor([&] { return IsRegionShown(hPanel); }, 500);
    }
    RecordProperty("back_after_ms", std::to_string(GetTickCount() - dwFirstMove));
    EXPECT_TRUE(bShown) << "the dropped hook never came back";
}

namespace {
// The texts of a window's children, each read as another program reads them.
std::wstring ChildTexts(HWND hWnd)
{
    std::vector<HWND> children;
    EnumChildWindows(
        hWnd,
        [](HWND hChild, LPARAM lParam) {
            reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hChild);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    std::wstring strTexts;
    for (HWND hChild : children) {
        wchar_t szText[512] = L"";
        DWORD_PTR dwLength = 0;
        SendMessageTimeoutW(hChild, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(szText), SMTO_NORMAL, 5000, &dwLength);
        strTexts += szText;
        strTexts += L"\n";
    }
    return strTexts;
}
}  // namespace

TEST(MouseHookMissing, OverlayTellsThePlayerInABoxOfItsOwnAndRunsOn)
{
    struct Case {
        const char* pszWhat;
        bool bDeafBeside;  // a library beside the overlay that cannot set its hook; else none there
    };
    const Case cases[] = {
        {"a library that cannot set its hook", true},
        // The overlay loads the library from its own folder only: one of that
        // name in its current directory (which the search order would take
        // when its folder has none) is never loaded.
        {"no library beside the overlay, one in its current directory", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CProgramPair pair;
        CProgramPair::Options options;
        options.pszHookFolder = DEAF_HOOK_DIR;
        options.bHookBesideOverlay = c.bDeafBeside;
        if (!c.bDeafBeside) {
            const std::string strStandIn = HostPathOnWine(STAND_IN_DLL);
            options.extraFiles.push_back({std::wstring(strStandIn.begin(), strStandIn.end()), HookDllName, true});
        }
        ASSERT_TRUE(pair.Start(options)) << pair.Problem();
        HWND hBox = nullptr;
        ASSERT_TRUE(WaitFor(
            [&] {
                hBox = DialogWithCaption(pair.OverlayId(), L"ORVASK_U");
                return hBox != nullptr;
            },
            30000))
            << "the overlay said nothing";
        const HWND hOwner = GetWindow(hBox, GW_OWNER);
        DWORD dwOwnerProcess = 0;
        GetWindowThreadProcessId(hOwner, &dwOwnerProcess);
        wchar_t szOwnerClass[32] = L"";
        GetClassNameW(hOwner, szOwnerClass, 32);
        EXPECT_EQ(dwOwnerProcess, pair.OverlayId());
        EXPECT_STREQ(szOwnerClass, L"#32770") << "the box is not the overlay dialog's";
        EXPECT_NE(ChildTexts(hBox).find(L"マウスフックを設定できませんでした"), std::wstring::npos) << "another box";

        // Once the player has read it, the pair runs on: the panel is still
        // reached through the tray icon and ends both.
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
        EXPECT_TRUE(pair.FindWindows()) << pair.Problem();
        const std::wstring strMarker = pair.CurrentFolder() + L"\\" + HookDllName + L".loaded";
        EXPECT_EQ(GetFileAttributesW(strMarker.c_str()), INVALID_FILE_ATTRIBUTES)
            << "the current directory's was loaded";
    }
}
