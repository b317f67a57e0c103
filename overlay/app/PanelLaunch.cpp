#include "PanelLaunch.h"

#include "PanelPath.h"

#include <string>

namespace {
PROCESS_INFORMATION g_early{};
bool g_bEarly = false;
}  // namespace

bool LaunchPanel(PROCESS_INFORMATION& pi)
{
    // Taken from the overlay's own folder, never from the current directory:
    // whoever starts the overlay chooses that one.
    const std::wstring strPanel = PanelPathBeside(OwnModulePath());
    if (strPanel.empty())
        return false;
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNOACTIVATE;  // the game keeps the keyboard
    pi = PROCESS_INFORMATION{};
    return ::CreateProcessW(strPanel.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != FALSE;
}

void LaunchPanelEarly()
{
    if (!g_bEarly)
        g_bEarly = LaunchPanel(g_early);
}

bool TakeEarlyPanelLaunch(PROCESS_INFORMATION& pi)
{
    if (!g_bEarly)
        return false;
    pi = g_early;
    g_early = PROCESS_INFORMATION{};
    g_bEarly = false;
    return true;
}

void EndUntakenPanelLaunch()
{
    PROCESS_INFORMATION pi{};
    if (!TakeEarlyPanelLaunch(pi))
        return;
    ::TerminateProcess(pi.hProcess, 1);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
}
