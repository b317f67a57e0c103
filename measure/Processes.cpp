#include "Processes.h"

#include <tlhelp32.h>

namespace {
// Walks a snapshot of all processes until pick says yes.
template <class TPick>
DWORD FindProcess(TPick pick)
{
    const HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (hSnapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    DWORD dwFound = 0;
    for (BOOL bMore = Process32FirstW(hSnapshot, &entry); bMore && !dwFound;
         bMore = Process32NextW(hSnapshot, &entry)) {
        if (pick(entry))
            dwFound = entry.th32ProcessID;
    }
    CloseHandle(hSnapshot);
    return dwFound;
}
}  // namespace

DWORD FindProcessByExe(const wchar_t* szExe)
{
    return FindProcess([szExe](const PROCESSENTRY32W& e) { return lstrcmpiW(e.szExeFile, szExe) == 0; });
}

DWORD FindChildProcess(DWORD dwParent)
{
    return FindProcess([dwParent](const PROCESSENTRY32W& e) { return e.th32ParentProcessID == dwParent; });
}
