// The hook library's callback time per event. This probe installs a
// low-level mouse hook, then the library's hook for a window of its own, then
// a second hook of its own; the last installed runs first, so the time from
// the outer hook's entry to the inner hook's entry is the library's callback
// plus the chaining. The library runs its hook on a thread of its own, so the
// chain without it holds, in its place, a hook that does nothing on a thread
// of its own: the hand-over to such a thread and back is in both figures, and
// their difference is the library's own share.
#include "Commands.h"
#include "HookThread.h"
#include "Samples.h"
#include "Stopwatch.h"
#include "XdotoolInput.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {
double g_outerEntryUs;
std::vector<double>* g_pSamples;
long g_outerWheels;

// GetProcAddress's type fits no function: go through a plain pointer.
template <class TFunction>
TFunction ExportOf(HMODULE hModule, const char* szName)
{
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(hModule, szName)));
}

LRESULT CALLBACK InnerHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && wParam == WM_MOUSEWHEEL && g_outerEntryUs > 0 && g_pSamples)
        g_pSamples->push_back(NowMicroseconds() - g_outerEntryUs);
    g_outerEntryUs = 0;
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT CALLBACK OuterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    g_outerEntryUs = NowMicroseconds();
    if (nCode == HC_ACTION && wParam == WM_MOUSEWHEEL)
        ++g_outerWheels;
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT CALLBACK PassOn(int nCode, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// Wheel turns from the input tool, one every 20 ms. The hooks run on this
// thread, so it pumps messages until all turns were seen or none came for
// 3 s (the tool's process handle under Wine may signal before it is done).
void DriveWheel(long events, std::vector<double>& samples)
{
    g_pSamples = &samples;
    const long target = g_outerWheels + events;
    const std::wstring strArgs = L"click --repeat " + std::to_wstring(events) + L" --delay 20 5";
    const HANDLE hInput = StartXdotool(strArgs.c_str());
    if (hInput)
        CloseHandle(hInput);
    const ULONGLONG giveUp = GetTickCount64() + 60000;
    ULONGLONG quietUntil = GetTickCount64() + 3000;
    for (long seen = g_outerWheels; seen < target && GetTickCount64() < std::min(giveUp, quietUntil);) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        PumpMessages();
        if (g_outerWheels != seen) {
            seen = g_outerWheels;
            quietUntil = GetTickCount64() + 3000;
        }
    }
    g_pSamples = nullptr;
}
// What the library's one system call per reported event costs here.
std::vector<double> PostMessageTimes(HWND hTarget)
{
    std::vector<double> samples;
    for (int i = 0; i < 200; ++i) {
        const double start = NowMicroseconds();
        PostMessageW(hTarget, WM_NULL, 0, 0);
        samples.push_back(NowMicroseconds() - start);
        PumpMessages();
    }
    return samples;
}
}  // namespace

int HookCallbackTime(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    const long events = std::wcstol(argv[1], nullptr, 10);
    const HMODULE hLibrary = LoadLibraryW(argv[0]);
    using InstallFn = BOOL (*)(HWND);
    using UninstallFn = void (*)();
    const auto install = ExportOf<InstallFn>(hLibrary, "InstallGlobalMouseHook");
    const auto uninstall = ExportOf<UninstallFn>(hLibrary, "UnInstallGlobalMouseHook");
    // The library posts every reported event to this window; a message-only one is enough.
    const HWND hTarget = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (events <= 0 || !install || !uninstall || !hTarget)
        return 1;

    const HINSTANCE hSelf = GetModuleHandleW(nullptr);
    const HHOOK hInner = SetWindowsHookExW(WH_MOUSE_LL, InnerHook, hSelf, 0);
    const bool bInstalled = install(hTarget) != FALSE;
    HHOOK hOuter = SetWindowsHookExW(WH_MOUSE_LL, OuterHook, hSelf, 0);
    if (!hInner || !bInstalled || !hOuter)
        return 1;
    std::vector<double> withLibrary, chainOnly;
    DriveWheel(events, withLibrary);
    uninstall();

    // The same places in the chain: inner, the pass-on thread's hook, outer.
    UnhookWindowsHookEx(hOuter);
    // A hook that only passes events on, on a thread of its own.
    CHookThread passOn(PassOn);
    if (!passOn.Start())
        return 1;
    hOuter = SetWindowsHookExW(WH_MOUSE_LL, OuterHook, hSelf, 0);
    DriveWheel(events, chainOnly);
    UnhookWindowsHookEx(hOuter);
    UnhookWindowsHookEx(hInner);
    passOn.Stop();

    std::printf("hook-wheel-events-seen %ld of %ld\n", g_outerWheels, 2 * events);
    PrintDistribution("hook-chain-with-library-us", withLibrary, 1);
    PrintDistribution("post-message-us", PostMessageTimes(hTarget), 1);
    PrintDistribution("hook-chain-without-library-us", chainOnly, 1);
    std::printf("hook-library-share-us median %.3f p95 %.3f\n", Percentile(withLibrary, 50) - Percentile(chainOnly, 50),
                Percentile(withLibrary, 95) - Percentile(chainOnly, 95));
    return withLibrary.empty() ? 1 : 0;
}
