#include "PanelOverlayCheck.h"

#include <tlhelp32.h>

namespace {
DWORD ParentProcessId()
{
    const DWORD dwSelf = ::GetCurrentProcessId();
    HANDLE hSnapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (hSnapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    DWORD dwParent = 0;
    for (BOOL bMore = ::Process32FirstW(hSnapshot, &entry); bMore; bMore = ::Process32NextW(hSnapshot, &entry)) {
        if (entry.th32ProcessID == dwSelf) {
            dwParent = entry.th32ParentProcessID;
            break;
        }
    }
    ::CloseHandle(hSnapshot);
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

HANDLE OpenParentProcess()
{
    const DWORD dwParent = ParentProcessId();
    if (dwParent == 0)
        return nullptr;
    HANDLE hProcess = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwParent);
    if (hProcess && !StartedBeforeThisProcess(hProcess)) {
        ::CloseHandle(hProcess);
        hProcess = nullptr;
    }
    return hProcess;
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
