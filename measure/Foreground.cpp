// foreground [game]: prints the executable whose window is in front, after
// bringing the game's window there when asked: whether the overlay takes TAB
// (and polls it fast) depends on it.
#include "Commands.h"
#include "GameReader.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace {
std::wstring ForegroundExe()
{
    DWORD dwPid = 0;
    const HWND hForeground = GetForegroundWindow();
    if (!hForeground || !GetWindowThreadProcessId(hForeground, &dwPid))
        return L"none";
    const HANDLE hProcess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwPid);
    wchar_t szPath[MAX_PATH] = {};
    DWORD dwSize = MAX_PATH;
    const bool bNamed = hProcess && QueryFullProcessImageNameW(hProcess, 0, szPath, &dwSize);
    if (hProcess)
        CloseHandle(hProcess);
    if (!bNamed)
        return L"unknown";
    const wchar_t* pszName = std::wcsrchr(szPath, L'\\');
    return pszName ? pszName + 1 : szPath;
}
}  // namespace

int Foreground(int argc, wchar_t** argv)
{
    if (argc > 1 || (argc == 1 && std::wcscmp(argv[0], L"game") != 0))
        return 2;
    if (argc == 1) {
        GameReader reader;
        if (!reader.Attach() && !reader.GameWindow())
            return 1;
        SetForegroundWindow(reader.GameWindow());
        const DWORD dwStart = GetTickCount();
        while (GetForegroundWindow() != reader.GameWindow() && GetTickCount() - dwStart < 3000)
            Sleep(20);
    }
    std::printf("foreground %ls\n", ForegroundExe().c_str());
    return 0;
}
