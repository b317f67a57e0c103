// Mouse event to updated overlay. The overlay is shown with its attack side
// pinned; before each event the game points at the other of two genma, and
// the event is a wheel turn toward the player, which pins the pointed unit
// as attack side: the attack label changes from "【A…】" to "【B…】" on every
// event. Timed from the wheel event reaching this probe's low-level hook
// (installed after the overlay's, so it runs first) and from starting the
// input tool, until the label's text differs (read every millisecond).
#include "Commands.h"
#include "HookThread.h"
#include "MessageNames.h"
#include "Processes.h"
#include "Samples.h"
#include "Stopwatch.h"
#include "WindowFinder.h"
#include "XdotoolInput.h"

#include <atomic>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {
constexpr int kAttackLabelId = 1003;  // the overlay's IDC_ATTACK_LABEL
constexpr double kGiveUpUs = 2e6;

std::atomic<double> g_wheelSeenUs{0};

LRESULT CALLBACK NoteWheel(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && wParam == WM_MOUSEWHEEL)
        g_wheelSeenUs = NowMicroseconds();
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

std::wstring TextOf(HWND hWnd)
{
    wchar_t szText[256] = {};
    DWORD_PTR dwCopied = 0;
    SendMessageTimeoutW(hWnd, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(szText), SMTO_BLOCK, 500, &dwCopied);
    return szText;
}

HWND FindAttackLabel()
{
    const DWORD overlayId = FindProcessByExe(L"ORVASK_U.exe");
    HWND hDialog = nullptr;
    if (!overlayId || !FindDialogByProcessId(overlayId, hDialog))
        return nullptr;
    return GetDlgItem(hDialog, kAttackLabelId);
}

// Where the time goes: the overlay's own work for one full redisplay,
// without the input path. A swap of the sides redisplays everything; the
// sent message returns when the overlay has done it.
std::vector<double> SwapRoundTrips(HWND hDialog)
{
    const UINT uSwap = RegisterWindowMessageW(MsgNameSwapAttackGuard);
    std::vector<double> samples;
    for (int i = 0; i < 50; ++i) {
        DWORD_PTR dwResult = 0;
        const double start = NowMicroseconds();
        if (SendMessageTimeoutW(hDialog, uSwap, 0, 0, SMTO_BLOCK, 2000, &dwResult))
            samples.push_back(NowMicroseconds() - start);
        Sleep(20);
    }
    return samples;
}

// Pins the unit the game points at as attack side.
void WheelToward()
{
    RunXdotool(L"click 5");
}
}  // namespace

int EventLatency(int argc, wchar_t** argv)
{
    if (argc != 1)
        return 2;
    const long events = std::wcstol(argv[0], nullptr, 10);
    const HWND hLabel = FindAttackLabel();
    if (events <= 0 || !hLabel || !PointAt(kGenmaA))
        return 1;
    CHookThread hook(NoteWheel);
    if (!hook.Start())
        return 1;
    Sleep(300);
    WheelToward();
    Sleep(300);

    std::vector<double> fromHook, fromStart;
    for (long i = 0; i < events; ++i) {
        PointAt(i % 2 == 0 ? kGenmaB : kGenmaA);
        Sleep(300);  // the overlay's refresh shows it as guard side; the attack label stays
        const std::wstring before = TextOf(hLabel);
        g_wheelSeenUs = 0;
        const double start = NowMicroseconds();
        const HANDLE hInput = StartXdotool(L"click 5");
        double changed = 0;
        while (NowMicroseconds() - start < kGiveUpUs) {
            if (TextOf(hLabel) != before) {
                changed = NowMicroseconds();
                break;
            }
            Sleep(1);
        }
        if (hInput) {
            WaitForSingleObject(hInput, 5000);
            CloseHandle(hInput);
        }
        if (changed == 0 || g_wheelSeenUs == 0) {
            std::printf("event-latency-missed %ld\n", i);
            continue;
        }
        fromHook.push_back(changed - g_wheelSeenUs);
        fromStart.push_back(changed - start);
    }
    PrintDistribution("event-latency-from-hook-ms", fromHook, 1000);
    PrintDistribution("event-latency-from-input-start-ms", fromStart, 1000);
    PrintDistribution("redisplay-by-message-ms", SwapRoundTrips(GetParent(hLabel)), 1000);
    return fromHook.empty() ? 1 : 0;
}
