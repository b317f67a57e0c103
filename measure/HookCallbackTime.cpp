// The hook library's callback time per event. This probe installs a
// low-level mouse hook, then the library's hook for a window of its own, then
// a second hook of its own; the last installed runs first, so the time from
// the outer hook's entry to the inner hook's entry is the library's callback
// plus one chaining call. The same chain without the library (outer, inner)
// gives that chaining call alone; the difference is the library's own share.
#include "Commands.h"
#include "Samples.h"
#include "Stopwatch.h"
#include "XdotoolInput.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {
double g_outerEntryUs;

// GetProcAddress's type fits no function: go through a plain pointer.
template <class TFunction>
TFunction ExportOf(HMODULE hModule, const char* szName)
{
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(hModule, szName)));
}
std::vector<double>* g_pSamples;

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
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// Wheel turns from the input tool, one every 10 ms; the hooks run on this
// thread, so it pumps messages until the tool ends.
void DriveWheel(long events, std::vector<double>& samples)
{
    g_pSamples = &samples;
    const std::wstring strArgs = L"click --repeat " + std::to_wstring(events) + L" --delay 10 5";
    const HANDLE hInput = StartXdotool(strArgs.c_str());
    const ULONGLONG end = GetTickCount64() + 60000;
    bool bRunning = hInput != nullptr;
    while (bRunning && GetTickCount64() < end) {
        if (MsgWaitForMultipleObjects(1, &hInput, FALSE, 100, QS_ALLINPUT) == WAIT_OBJECT_0)
            bRunning = false;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    // The last events may still be on their way through the hooks.
    for (ULONGLONG settle = GetTickCount64() + 300; GetTickCount64() < settle; Sleep(10)) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    if (hInput)
        CloseHandle(hInput);
    g_pSamples = nullptr;
}
}  // namespace

int HookCallbackTime(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    const long events = std::wcstol(argv[1], nullptr, 10);
    const HMODULE hLibrary = LoadLibraryW(argv[0]);
    using InstallFn = void (*)(HWND);
    using UninstallFn = void (*)();
    const auto install = ExportOf<InstallFn>(hLibrary, "InstallGlobalMouseHook");
    const auto uninstall = ExportOf<UninstallFn>(hLibrary, "UnInstallGlobalMouseHook");
    // The library posts every reported event to this window; a message-only one is enough.
    const HWND hTarget = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (events <= 0 || !install || !uninstall || !hTarget)
        return 1;

    const HINSTANCE hSelf = GetModuleHandleW(nullptr);
    const HHOOK hInner = SetWindowsHookExW(WH_MOUSE_LL, InnerHook, hSelf, 0);
    install(hTarget);
    const HHOOK hOuter = SetWindowsHookExW(WH_MOUSE_LL, OuterHook, hSelf, 0);
    if (!hInner || !hOuter)
        return 1;
    std::vector<double> withLibrary, chainOnly;
    DriveWheel(events, withLibrary);
    uninstall();
    DriveWheel(events, chainOnly);
    UnhookWindowsHookEx(hOuter);
    UnhookWindowsHookEx(hInner);

    PrintDistribution("hook-chain-with-library-us", withLibrary, 1);
    PrintDistribution("hook-chain-without-library-us", chainOnly, 1);
    std::printf("hook-library-share-us median %.3f p95 %.3f\n",
                Percentile(withLibrary, 50) - Percentile(chainOnly, 50),
                Percentile(withLibrary, 95) - Percentile(chainOnly, 95));
    return withLibrary.empty() ? 1 : 0;
}
