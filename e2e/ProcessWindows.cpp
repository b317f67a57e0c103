#include "ProcessWindows.h"

#include <tlhelp32.h>

namespace {

struct WindowSearch {
    DWORD dwProcessId;
    const wchar_t* pszClass;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam)
{
    auto& search = *reinterpret_cast<WindowSearch*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId == search.dwProcessId && (!search.pszClass || ClassNameOf(hWnd) == search.pszClass))
        search.found.push_back(hWnd);
    return TRUE;
}

}  // namespace

std::wstring ClassNameOf(HWND hWnd)
{
    wchar_t szClass[64] = L"";
    GetClassNameW(hWnd, szClass, 64);
    return szClass;
}

std::vector<HWND> TopLevelWindowsOf(DWORD dwProcessId, const wchar_t* pszClass)
{
    WindowSearch search{dwProcessId, pszClass, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND DialogOf(DWORD dwProcessId)
{
    const std::vector<HWND> dialogs = TopLevelWindowsOf(dwProcessId, L"#32770");
    return dialogs.empty() ? nullptr : dialogs.front();
}

HWND DialogWithCaption(DWORD dwProcessId, const std::wstring& strCaption)
{
    for (HWND hWnd : TopLevelWindowsOf(dwProcessId, L"#32770")) {
        wchar_t szText[256] = L"";
        GetWindowTextW(hWnd, szText, 256);
        if (strCaption == szText)
            return hWnd;
    }
    return nullptr;
}

std::vector<DWORD> ChildProcesses(DWORD dwParentId, const std::wstring& strExeName)
{
    std::vector<DWORD> children;
    HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (hSnapshot == INVALID_HANDLE_VALUE)
        return children;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL b = Process32FirstW(hSnapshot, &entry); b; b = Process32NextW(hSnapshot, &entry))
        if (entry.th32ParentProcessID == dwParentId && _wcsicmp(entry.szExeFile, strExeName.c_str()) == 0)
            children.push_back(entry.th32ProcessID);
    CloseHandle(hSnapshot);
    return children;
}
