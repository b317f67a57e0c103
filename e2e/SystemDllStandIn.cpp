// A DLL staged under the name of a system DLL (or of our hook library) where
// the programs must not load it from: loaded, it leaves a marker file beside
// itself, named after its own file with ".loaded" appended, and ends the
// process at once with StandInExitCode. It exports nothing: a program that
// imports the real one would call into it and stop in Wine's debugger.
#include "SystemDllStandIn.h"

#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        wchar_t szPath[MAX_PATH + 8] = L"";
        const DWORD n = GetModuleFileNameW(hInstance, szPath, MAX_PATH);
        if (n > 0 && n < MAX_PATH) {
            lstrcatW(szPath, L".loaded");
            const HANDLE hFile =
                CreateFileW(szPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (hFile != INVALID_HANDLE_VALUE)
                CloseHandle(hFile);
        }
        TerminateProcess(GetCurrentProcess(), StandInExitCode);
    }
    return TRUE;
}
