// The game pointing at another unit at a steady pace, as in play: what the
// overlay follows while its CPU share is measured. Sends what
// `gamesim.exe --to-running --set` sends, without a Wine start per change.
#include "Commands.h"
#include "GameSimProtocol.h"

#include <windows.h>

#include <cwchar>

bool PointAt(unsigned identifier)
{
    static const UINT s_uSetDword = RegisterWindowMessageW(GameSimSetDwordMessage);
    const HWND hSim = FindWindowW(GameSimWindowClass, nullptr);
    DWORD_PTR dwResult = 0;
    return hSim &&
           SendMessageTimeoutW(hSim, s_uSetDword, kPointedUnitAddress, identifier, SMTO_BLOCK, 1000, &dwResult) &&
           dwResult == 1;
}

int PointAtCommand(int argc, wchar_t** argv)
{
    if (argc != 1)
        return 2;
    if (std::wcscmp(argv[0], L"genma-a") == 0)
        return PointAt(kGenmaA) ? 0 : 1;
    if (std::wcscmp(argv[0], L"red-user") == 0)
        return PointAt(kRedUser) ? 0 : 1;
    return 2;
}

int PointCycle(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    const long seconds = std::wcstol(argv[0], nullptr, 10);
    const long intervalMs = std::wcstol(argv[1], nullptr, 10);
    if (seconds <= 0 || intervalMs <= 0)
        return 2;
    const ULONGLONG end = GetTickCount64() + seconds * 1000ULL;
    for (bool bA = true; GetTickCount64() < end; bA = !bA) {
        if (!PointAt(bA ? kGenmaA : kGenmaB))
            return 1;
        Sleep(static_cast<DWORD>(intervalMs));
    }
    return 0;
}
