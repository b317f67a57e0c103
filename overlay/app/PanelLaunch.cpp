#include "PanelLaunch.h"

#include "PanelPath.h"

#include <string>
#include <utility>

namespace {
PanelProcess g_early;
bool g_bEarly = false;
}  // namespace

bool LaunchPanel(PanelProcess& panel)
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
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(strPanel.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    CHandle thread(pi.hThread);  // not needed: closed at once
    panel.process.Reset(pi.hProcess);
    panel.dwProcessId = pi.dwProcessId;
    return true;
}

void LaunchPanelEarly()
{
    if (!g_bEarly)
        g_bEarly = LaunchPanel(g_early);
}

bool TakeEarlyPanelLaunch(PanelProcess& panel)
{
    if (!g_bEarly)
        return false;
    panel = std::move(g_early);
    g_early = PanelProcess{};
    g_bEarly = false;
    return true;
}

void EndUntakenPanelLaunch()
{
    PanelProcess panel;
    if (TakeEarlyPanelLaunch(panel))
        ::TerminateProcess(panel.process.Get(), 1);
}
