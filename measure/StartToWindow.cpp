// Start to window: from CreateProcess of a program until it has a visible
// top-level window, polled every 10 ms. For the baseline program this is what
// one process start costs, the floor of the overlay's start to bound panel.
#include "Commands.h"
#include "Samples.h"
#include "Stopwatch.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {
struct Search {
    DWORD processId;
    bool found;
};

BOOL CALLBACK IsVisibleWindowOf(HWND hWnd, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<Search*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(hWnd, &processId);
    pSearch->found = processId == pSearch->processId && IsWindowVisible(hWnd);
    return !pSearch->found;
}

double OneStart(wchar_t* szCommandLine)
{
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    const double start = NowMicroseconds();
    if (!CreateProcessW(nullptr, szCommandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return -1;
    Search search{pi.dwProcessId, false};
    double seenUs = -1;
    while (NowMicroseconds() - start < 10e6) {
        EnumWindows(IsVisibleWindowOf, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            seenUs = NowMicroseconds() - start;
            break;
        }
        Sleep(10);
    }
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return seenUs;
}
}  // namespace

int StartToWindow(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    const long runs = std::wcstol(argv[1], nullptr, 10);
    if (runs <= 0)
        return 2;
    std::vector<double> samples;
    for (long i = 0; i < runs; ++i) {
        std::wstring strCommand = L"\"" + std::wstring(argv[0]) + L"\" 5";
        const double us = OneStart(strCommand.data());
        if (us < 0) {
            std::printf("start-to-window failed\n");
            return 1;
        }
        samples.push_back(us);
        Sleep(500);  // let Wine settle after the program ended
    }
    PrintDistribution("start-to-window-ms", samples, 1000);
    return 0;
}
