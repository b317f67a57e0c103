// A stand-in for the game: a window captioned like the game's main window
// whose process holds the game's memory layout at the game's addresses.
// A person sets the values in the window; tests and scripts use the command
// line (see SimOptions.h) and the registered message of GameSimProtocol.h.
#include "GameMemory.h"
#include "GameSimProtocol.h"
#include "SimOptions.h"
#include "SimWindow.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

// Errors go to the standard error stream: the simulator is started by tests
// and scripts, where a message box would wait for nobody.
int Fail(const std::wstring& strMessage, int nExitCode)
{
    std::fwprintf(stderr, L"gamesim: %ls\n", strMessage.c_str());
    return nExitCode;
}

// Hands the values to the simulator already running under the caption, one
// registered message each, as the game changes its memory during play.
int SendToRunning(const SimOptions& options)
{
    HWND hSim = FindWindowW(options.strClass.c_str(), options.strCaption.c_str());
    if (!hSim)
        return Fail(L"no running simulator with this caption", GameSimExitBadArguments);
    const UINT uMessage = RegisterWindowMessageW(GameSimSetDwordMessage);
    for (const auto& value : options.values) {
        DWORD_PTR dwResult = 0;
        if (!SendMessageTimeoutW(hSim, uMessage, value.first, static_cast<LPARAM>(value.second), SMTO_BLOCK, 5000,
                                 &dwResult) ||
            dwResult != 1) {
            wchar_t szAddress[16] = {};
            std::swprintf(szAddress, 16, L"0x%x", static_cast<unsigned>(value.first));
            return Fail(std::wstring(L"the running simulator refused the value at ") + szAddress,
                        GameSimExitBadArguments);
        }
    }
    return GameSimExitOk;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int)
{
    int nArgs = 0;
    wchar_t** ppszArgs = CommandLineToArgvW(GetCommandLineW(), &nArgs);
    std::vector<std::wstring> args;
    for (int i = 1; ppszArgs && i < nArgs; ++i)
        args.emplace_back(ppszArgs[i]);
    LocalFree(ppszArgs);

    SimOptions options;
    std::wstring strError;
    if (!ParseSimOptions(args, options, strError))
        return Fail(strError, GameSimExitBadArguments);
    if (options.bToRunning)
        return SendToRunning(options);
    if (!GameMemoryCoversLayout())
        return Fail(L"the memory block does not cover the game's addresses (check the link options)",
                    GameSimExitNoMemory);
    for (const auto& value : options.values) {
        if (!SetGameDword(value.first, value.second)) {
            wchar_t szAddress[16] = {};
            std::swprintf(szAddress, 16, L"0x%x", static_cast<unsigned>(value.first));
            return Fail(std::wstring(L"address outside the simulated memory: ") + szAddress, GameSimExitBadArguments);
        }
    }

    CSimWindow window;
    window.SetAnswerLate(options.dwAnswerLateMs);
    if (!window.Create(hInstance, options.strClass, options.strCaption, options.bHidden, options.bMaximized))
        return Fail(L"cannot create the window", GameSimExitNoMemory);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window.GetSafeHwnd(), &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return GameSimExitOk;
}
