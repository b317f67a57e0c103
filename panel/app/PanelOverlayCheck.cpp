#include "PanelOverlayCheck.h"

#include <tlhelp32.h>

namespace {
DWORD ParentProcessId()
{
    const DWORD dwSelf = ::GetCurrentProcessId();
    const CHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    DWORD dwParent = 0;
    for (BOOL bMore = ::Process32FirstW(snapshot.Get(), &entry); bMore;
         bMore = ::Process32NextW(snapshot.Get(), &entry)) {
        if (entry.th32ProcessID == dwSelf) {
            dwParent = entry.th32ParentProcessID;
            break;
        }
    }
    return dwParent;
}

// A process id is reused once its process has ended; a parent is never
// younger than its child.
bool StartedBeforeThisProcess(HANDLE hProcess)
{
    FILETIME ftCreated{}, ftExit{}, ftKernel{}, ftUser{};
    FILETIME ftOwnCreated{};
    if (!::GetProcessTimes(hProcess, &ftCreated, &ftExit, &ftKernel, &ftUser) ||
        !::GetProcessTimes(::GetCurrentProcess(), &ftOwnCreated, &ftExit, &ftKernel, &ftUser))
        return false;
    return ::CompareFileTime(&ftCreated, &ftOwnCreated) <= 0;
}
}  // namespace

CHandle OpenParentProcess()
{
    const DWORD dwParent = ParentProcessId();
    if (dwParent == 0)
        return CHandle();
    CHandle process(::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwParent));
    if (process && !StartedBeforeThisProcess(process.Get()))
        process.Reset();
    return process;
}

bool IsWindowOfParentProcess(HWND hWnd)
{
    if (!hWnd || !::IsWindow(hWnd))
        return false;
    DWORD dwOwner = 0;
    ::GetWindowThreadProcessId(hWnd, &dwOwner);
    const DWORD dwParent = ParentProcessId();
    return dwParent != 0 && dwOwner == dwParent;
}
