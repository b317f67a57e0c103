// Real pointer moves over a window of another program (this probe's own,
// topmost, on the probe's thread): the time from the move entering the
// probe's own low-level hook until the window's WM_MOUSEMOVE at the new
// point. The probe's hook is installed last, so it runs first; every hook
// installed before it (the overlay's) sits between the two, and a hook whose
// thread is slow to take messages shows here. The time from starting the
// input tool is printed too; it adds the tool's start, which varies with the
// machine's load. Moves run along one line: an overlay shown beside the
// cursor lies below it and never under the pointer.
#include "Commands.h"
#include "HookThread.h"
#include "Samples.h"
#include "Stopwatch.h"
#include "XdotoolInput.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {
constexpr RECT kArea = {100, 120, 700, 200};
constexpr int kLineY = 160;
constexpr double kGiveUpUs = 10e6;

POINT g_want;
double g_arrivedUs;
std::atomic<double> g_hookedUs{0};

LRESULT CALLBACK NoteMove(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && wParam == WM_MOUSEMOVE) {
        const POINT pt = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam)->pt;
        if (pt.x == g_want.x && pt.y == g_want.y && g_hookedUs == 0)
            g_hookedUs = NowMicroseconds();
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT CALLBACK TargetProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEMOVE) {
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(hWnd, &pt);
        if (pt.x == g_want.x && pt.y == g_want.y && g_arrivedUs == 0)
            g_arrivedUs = NowMicroseconds();
    }
    return DefWindowProcW(hWnd, message, wParam, lParam);
}

HWND CreateTarget()
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = TargetProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = L"orvask-pointer-target";
    RegisterClassW(&wc);
    const HWND hWnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE,
                                      kArea.left, kArea.top, kArea.right - kArea.left, kArea.bottom - kArea.top,
                                      nullptr, nullptr, wc.hInstance, nullptr);
    if (hWnd)
        SetForegroundWindow(hWnd);
    return hWnd;
}

// Pumps this thread until done() or the time is up.
template <class TDone>
void PumpUntil(TDone done, double untilUs)
{
    MSG msg;
    while (!done() && NowMicroseconds() < untilUs) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
}
}  // namespace

int PointerDelay(int argc, wchar_t** argv)
{
    if (argc != 1)
        return 2;
    const long events = std::wcstol(argv[0], nullptr, 10);
    if (events <= 0)
        return 2;
    CHookThread hook(NoteMove);
    if (!hook.Start() || !CreateTarget())
        return 1;

    PumpUntil([] { return false; }, NowMicroseconds() + 500e3);

    std::vector<double> delays, fromStart;
    long missed = 0;
    for (long i = 0; i < events; ++i) {
        g_want = {kArea.left + 50 + static_cast<LONG>((i * 97) % 500), kLineY};
        g_arrivedUs = 0;
        g_hookedUs = 0;
        const std::wstring args = L"mousemove " + std::to_wstring(g_want.x) + L" " + std::to_wstring(g_want.y);
        const double start = NowMicroseconds();
        const HANDLE hInput = StartXdotool(args.c_str());
        if (hInput)
            CloseHandle(hInput);
        PumpUntil([] { return g_arrivedUs != 0; }, start + kGiveUpUs);
        if (g_arrivedUs == 0 || g_hookedUs == 0) {
            ++missed;
        } else {
            delays.push_back(g_arrivedUs - g_hookedUs);
            fromStart.push_back(g_arrivedUs - start);
        }
        // A pause between moves, as a player's hand makes, not a steady beat.
        PumpUntil([] { return false; }, NowMicroseconds() + 120e3 + (i % 5) * 20e3);
    }
    hook.Stop();
    PrintDistribution("pointer-delay-ms", delays, 1000);
    PrintDistribution("pointer-delay-from-input-start-ms", fromStart, 1000);
    std::printf("pointer-delay-missed %ld of %ld\n", missed, events);
    return delays.empty() ? 1 : 0;
}
