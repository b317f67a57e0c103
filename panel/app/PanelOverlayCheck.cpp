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
}  // namespace

bool IsWindowOfParentProcess(HWND hWnd)
{
    if (!hWnd || !::IsWindow(hWnd))
        return false;
    DWORD dwOwner = 0;
    ::GetWindowThreadProcessId(hWnd, &dwOwner);
    const DWORD dwParent = ParentProcessId();
    return dwParent != 0 && dwOwner == dwParent;
}
