// How long the overlay's window thread stays away from its messages: a
// message sent to it at an arbitrary moment waits until the running handler
// (a timer tick, mostly) has returned. Sent every 37 ms, out of step with the
// 100 ms timer, so the waits sample the ticks' lengths.
#include "Commands.h"
#include "Processes.h"
#include "Samples.h"
#include "Stopwatch.h"
#include "WindowFinder.h"

#include <cstdio>
#include <cwchar>
#include <vector>

int OverlayAnswer(int argc, wchar_t** argv)
{
    if (argc != 1)
        return 2;
    const long seconds = std::wcstol(argv[0], nullptr, 10);
    const DWORD overlayId = FindProcessByExe(L"ORVASK_U.exe");
    HWND hDialog = nullptr;
    if (seconds <= 0 || !overlayId || !FindDialogByProcessId(overlayId, hDialog))
        return 1;
    std::vector<double> waits;
    long timedOut = 0;
    const ULONGLONG end = GetTickCount64() + seconds * 1000ULL;
    while (GetTickCount64() < end) {
        DWORD_PTR dwResult = 0;
        const double start = NowMicroseconds();
        if (SendMessageTimeoutW(hDialog, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &dwResult))
            waits.push_back(NowMicroseconds() - start);
        else
            ++timedOut;
        Sleep(37);
    }
    PrintDistribution("overlay-answer-ms", waits, 1000);
    std::printf("overlay-answer-timed-out %ld\n", timedOut);
    return waits.empty() ? 1 : 0;
}
