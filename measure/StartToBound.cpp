// Start to bound panel: from CreateProcess of the overlay until
//  - the panel (the overlay's child process) has its dialog,
//  - the overlay's dialog is topmost, which the overlay makes it right after
//    handing its window to the panel, and
//  - the overlay's dialog answers a message (its start-up has returned).
// Each run ends the pair with "WM_REG_EXIT" and waits for both to end.
#include "Commands.h"
#include "MessageNames.h"
#include "Processes.h"
#include "Samples.h"
#include "Stopwatch.h"
#include "WindowFinder.h"

#include <cstdio>
#include <cwchar>
#include <vector>

namespace {
constexpr double kGiveUpUs = 10e6;

struct PairState {
    DWORD panelId = 0;
    HWND hOverlay = nullptr;
    HWND hPanel = nullptr;
    double overlaySeenUs = -1;  // when each dialog was first seen, from the start
    double panelSeenUs = -1;
};

bool Answers(HWND hWnd)
{
    DWORD_PTR dwResult = 0;
    return SendMessageTimeoutW(hWnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 100, &dwResult) != 0;
}

bool IsBound(DWORD overlayId, double start, PairState& state)
{
    if (!state.panelId)
        state.panelId = FindChildProcess(overlayId);
    if (!state.hPanel && state.panelId && FindDialogByProcessId(state.panelId, state.hPanel))
        state.panelSeenUs = NowMicroseconds() - start;
    if (!state.hOverlay && FindDialogByProcessId(overlayId, state.hOverlay))
        state.overlaySeenUs = NowMicroseconds() - start;
    return state.hPanel && state.hOverlay && (GetWindowLongW(state.hOverlay, GWL_EXSTYLE) & WS_EX_TOPMOST) &&
           Answers(state.hOverlay);
}

void EndPair(const PROCESS_INFORMATION& pi, const PairState& state)
{
    const UINT uExit = RegisterWindowMessageW(MsgNameExit);
    const HANDLE hPanel = state.panelId ? OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, state.panelId) : nullptr;
    for (HWND hWnd : {state.hOverlay, state.hPanel}) {
        if (hWnd)
            PostMessageW(hWnd, uExit, 0, 0);
    }
    for (HANDLE hProcess : {pi.hProcess, hPanel}) {
        if (hProcess && WaitForSingleObject(hProcess, 10000) != WAIT_OBJECT_0)
            TerminateProcess(hProcess, 1);  // we started it: never leave one behind
    }
    if (hPanel)
        CloseHandle(hPanel);
}

struct RunTimes {
    double boundUs = -1;  // negative: never bound
    double overlaySeenUs = -1;
    double panelSeenUs = -1;
};

RunTimes OneRun(const wchar_t* szOverlay)
{
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    const double start = NowMicroseconds();
    if (!CreateProcessW(szOverlay, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return {};
    PairState state;
    RunTimes times;
    while (NowMicroseconds() - start < kGiveUpUs) {
        if (IsBound(pi.dwProcessId, start, state)) {
            times.boundUs = NowMicroseconds() - start;
            break;
        }
        Sleep(10);
    }
    times.overlaySeenUs = state.overlaySeenUs;
    times.panelSeenUs = state.panelSeenUs;
    EndPair(pi, state);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return times;
}
}  // namespace

int StartToBound(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    const long runs = std::wcstol(argv[1], nullptr, 10);
    if (runs <= 0)
        return 2;
    std::vector<double> bound, overlaySeen, panelSeen;
    std::printf("start-to-bound-runs-ms");
    for (long i = 0; i < runs; ++i) {
        const RunTimes times = OneRun(argv[0]);
        if (times.boundUs < 0) {
            std::printf(" failed\n");
            return 1;
        }
        bound.push_back(times.boundUs);
        overlaySeen.push_back(times.overlaySeenUs);
        panelSeen.push_back(times.panelSeenUs);
        std::printf(" %.1f", times.boundUs / 1000);
        std::fflush(stdout);
        Sleep(500);  // let Wine settle after the pair ended
    }
    std::printf("\n");
    PrintDistribution("start-to-bound-ms", bound, 1000);
    // Where the time goes: the overlay's dialog first seen, then the panel's.
    PrintDistribution("start-to-overlay-dialog-ms", overlaySeen, 1000);
    PrintDistribution("start-to-panel-dialog-ms", panelSeen, 1000);
    return 0;
}
