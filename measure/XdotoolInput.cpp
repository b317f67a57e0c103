/*
 * Launches xdotool with the caller's arguments; the waiting variant builds on the plain start and
 * closes the handle itself.
 */
#include "XdotoolInput.h"

#include <string>

HANDLE StartXdotool(const wchar_t* szArguments)
{
    // Wine starts a Unix program given by its Unix path.
    std::wstring strCommand = L"/usr/bin/xdotool ";
    strCommand += szArguments;
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    // CreateProcessW may modify the command line, so it gets the string's writable buffer.
    if (!CreateProcessW(nullptr, &strCommand[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return nullptr;
    CloseHandle(pi.hThread);
    return pi.hProcess;
}

bool RunXdotool(const wchar_t* szArguments)
{
    const HANDLE hProcess = StartXdotool(szArguments);
    if (!hProcess)
        return false;
    // Waits at most 10 seconds; a timeout still returns true.
    WaitForSingleObject(hProcess, 10000);
    CloseHandle(hProcess);
    return true;
}
