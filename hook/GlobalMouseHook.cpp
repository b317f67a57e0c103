// A low-level mouse hook: it runs in the installing process, so nothing is
// injected into other processes and the game's bitness does not matter.
//
// The system calls a low-level hook on the thread that set it and holds every
// mouse event of the desktop until the callback returns; past its time-out it
// skips the hook, and after repeated time-outs it removes it without a word.
// So the hook lives on a thread of its own, at a high priority, that does
// nothing but take messages: however long the overlay's window thread is
// busy, the desktop's mouse never waits for it. The callback only notes that
// it ran and posts (never sends), allocates nothing and always passes the
// event on. A posted message carries the time it was posted, which is the
// event's own time, so the receiver can time presses by GetMessageTime()
// however late it handles them.
//
// Should the system drop the hook all the same (the thread starved by a game,
// paged out, held up by security software), the thread notices: the cursor
// moved while the hook saw nothing. It then sets the hook again.
//
// Built with GLOBALMOUSEHOOK_TEST_SEAM the hidden window also takes the test
// message that drops the hook (see the header); only tests stage that build.
//
// Built with GLOBALMOUSEHOOK_ON_CALLING_THREAD the hook is set on the
// caller's thread instead; that variant exists only to show what the own
// thread is for.
#define GLOBALMOUSEHOOK_BUILD
#include "GlobalMouseHook.h"

#include "Handle.h"
#include "MessageNames.h"

#include "HookWatch.h"
#include "SessionNotifications.h"

#include <wtsapi32.h>

#include <atomic>

namespace {
std::atomic<HWND> g_hTarget;
UINT g_uHookMessage;
HHOOK g_hHook;         // owned by the thread that set it
bool g_bHookReported;  // the callback ran; read and cleared by the same thread

LRESULT CALLBACK LowLevelMouseProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    g_bHookReported = true;
    const HWND hTarget = g_hTarget.load(std::memory_order_relaxed);
    if (nCode == HC_ACTION && hTarget) {
        const auto* pInfo = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        switch (wParam) {
        case HookLeftButtonDown:
        case HookRightButtonDown:
        case HookRightButtonUp:
            PostMessageW(hTarget, g_uHookMessage, wParam, 0);
            break;
        case HookMouseWheel:
            // The delta is the signed high word: positive away from the user.
            PostMessageW(hTarget, g_uHookMessage, wParam, static_cast<short>(HIWORD(pInfo->mouseData)));
            break;
        default:
            break;
        }
    }
    return CallNextHookEx(g_hHook, nCode, wParam, lParam);
}

HMODULE ThisModule()
{
    HMODULE hModule = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&LowLevelMouseProc), &hModule);
    return hModule;
}

bool SetHook()
{
    g_hHook = SetWindowsHookExW(WH_MOUSE_LL, LowLevelMouseProc, ThisModule(), 0);
    return g_hHook != nullptr;
}

void RemoveHook()
{
    if (g_hHook)
        UnhookWindowsHookEx(g_hHook);
    g_hHook = nullptr;
}

#ifndef GLOBALMOUSEHOOK_ON_CALLING_THREAD
// Sets a new hook before removing the old one, which may be gone already: no
// event slips through between them, and none reaches both, because neither
// callback runs before this thread takes messages again.
void SetHookAgain()
{
    const HHOOK hOld = g_hHook;
    if (!SetHook()) {
        g_hHook = hOld;
        return;
    }
    if (hOld)
        UnhookWindowsHookEx(hOld);
}

CHandle g_Thread;
DWORD g_dwThreadId;

constexpr wchar_t kEventWindowClass[] = L"GlobalMouseHookEvents";
constexpr UINT_PTR kWatchTimerId = 1;
constexpr UINT kWatchPeriodMs = 1000;
#ifdef GLOBALMOUSEHOOK_TEST_SEAM
UINT g_uDropHookMessage;
#endif
CHookWatch g_Watch;

// Read on the hook's own thread at each check: it fails on the secure
// desktop and in a locked session, which the watch takes as no movement.
CursorSample CursorNow()
{
    POINT pt{};
    CursorSample cursor;
    if (GetCursorPos(&pt)) {
        cursor.read = true;
        cursor.x = pt.x;
        cursor.y = pt.y;
    }
    return cursor;
}

// The system may drop the hook while the session is locked or the machine
// sleeps; it is set again when the session is unlocked and on resume.
bool IsBackFromLockOrSleep(UINT message, WPARAM wParam)
{
    if (message == WM_WTSSESSION_CHANGE)
        return wParam == WTS_SESSION_UNLOCK;
    if (message == WM_POWERBROADCAST)
        return wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND;
    return false;
}

LRESULT CALLBACK EventWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsBackFromLockOrSleep(message, wParam)) {
        SetHookAgain();
        return message == WM_POWERBROADCAST ? TRUE : 0;
    }
    if (message == WM_TIMER && wParam == kWatchTimerId) {
        const bool bReported = g_bHookReported;
        g_bHookReported = false;
        if (g_Watch.Check(GetTickCount(), CursorNow(), bReported))
            SetHookAgain();
        return 0;
    }
#ifdef GLOBALMOUSEHOOK_TEST_SEAM
    if (message == g_uDropHookMessage && g_uDropHookMessage) {
        // Removes the hook the way the system does: behind the library's back.
        UnhookWindowsHookEx(g_hHook);
        return 1;
    }
#endif
    return DefWindowProcW(hWnd, message, wParam, lParam);
}

// A hidden top-level window of the hook's thread: power broadcasts reach
// top-level windows only, and session changes need a window to go to.
HWND CreateEventWindow()
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = EventWindowProc;
    wc.hInstance = ThisModule();
    wc.lpszClassName = kEventWindowClass;
    RegisterClassW(&wc);  // fails harmlessly when already registered
    const HWND hWnd = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kEventWindowClass, L"", WS_POPUP, 0, 0, 0, 0,
                                      nullptr, nullptr, wc.hInstance, nullptr);
    if (hWnd) {
        RegisterSessionNotifications(hWnd);
#ifdef GLOBALMOUSEHOOK_TEST_SEAM
        g_uDropHookMessage = RegisterWindowMessageW(GLOBALMOUSEHOOK_DROP_HOOK_MESSAGE);
#endif
        g_Watch = CHookWatch(CursorNow());
        g_bHookReported = false;
        SetTimer(hWnd, kWatchTimerId, kWatchPeriodMs, nullptr);
    }
    return hWnd;
}

struct ThreadStart {
    HANDLE hReady;
    bool bHooked;
};

DWORD WINAPI HookThread(LPVOID pParam)
{
    auto* pStart = static_cast<ThreadStart*>(pParam);
    // The system's own advice keeps threads of a normal process at or below
    // base priority 11; the highest relative level gives 10, above every
    // normal thread of the game, and this thread hardly ever runs.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue WM_QUIT is posted to
    const HWND hEvents = CreateEventWindow();
    pStart->bHooked = SetHook();
    SetEvent(pStart->hReady);  // pStart is the installer's; not touched after this
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    RemoveHook();
    if (hEvents) {
        KillTimer(hEvents, kWatchTimerId);
        UnRegisterSessionNotifications(hEvents);
        DestroyWindow(hEvents);
    }
    return 0;
}

// Starts the hook's thread and waits until it has set the hook (or ended).
bool StartHookThread()
{
    const CHandle ready(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!ready)
        return false;
    ThreadStart start{ready.Get(), false};
    g_Thread.Reset(CreateThread(nullptr, 0, HookThread, &start, 0, &g_dwThreadId));
    if (g_Thread) {
        const HANDLE handles[] = {ready.Get(), g_Thread.Get()};
        WaitForMultipleObjects(2, handles, FALSE, INFINITE);
    }
    return g_Thread && start.bHooked;
}

void StopHookThread()
{
    if (!g_Thread)
        return;
    PostThreadMessageW(g_dwThreadId, WM_QUIT, 0, 0);
    WaitForSingleObject(g_Thread.Get(), INFINITE);
    g_Thread.Reset();
    g_dwThreadId = 0;
}
#else
bool StartHookThread()
{
    return SetHook();
}

void StopHookThread()
{
    RemoveHook();
}
#endif
}  // namespace

BOOL InstallGlobalMouseHook(HWND hWnd)
{
    UnInstallGlobalMouseHook();
    g_uHookMessage = RegisterWindowMessageW(MsgNameGlobalMouseHook);
    if (!g_uHookMessage || !hWnd)
        return FALSE;
    g_hTarget = hWnd;
    if (StartHookThread())
        return TRUE;
    UnInstallGlobalMouseHook();
    return FALSE;
}

void UnInstallGlobalMouseHook()
{
    StopHookThread();
    g_hTarget = nullptr;
}
