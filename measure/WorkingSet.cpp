// Working set of each named program as the system reports it to a Windows
// program (GetProcessMemoryInfo), in MB.
#include "Commands.h"
#include "Processes.h"

#include <psapi.h>

#include <cstdio>

int WorkingSet(int argc, wchar_t** argv)
{
    int code = 0;
    for (int i = 0; i < argc; ++i) {
        const DWORD id = FindProcessByExe(argv[i]);
        const HANDLE hProcess = id ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id) : nullptr;
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof(counters);
        if (!hProcess || !GetProcessMemoryInfo(hProcess, &counters, sizeof(counters))) {
            std::printf("working-set-mb %ls unknown\n", argv[i]);
            code = 1;
        } else {
            std::printf("working-set-mb %ls %.1f peak %.1f private %.1f\n", argv[i],
                        counters.WorkingSetSize / 1048576.0, counters.PeakWorkingSetSize / 1048576.0,
                        counters.PagefileUsage / 1048576.0);
        }
        if (hProcess)
            CloseHandle(hProcess);
    }
    return code;
}
