#include "XdoTool.h"

namespace {

DWORD g_dwLastLeftPress = 0;
bool g_bAnyLeftPress = false;

std::wstring PointArgs(POINT pt)
{
    return std::to_wstring(pt.x) + L" " + std::to_wstring(pt.y);
}

// Two presses closer than this would toggle the overlay.
void LetDoubleClickTimePass()
{
    if (!g_bAnyLeftPress)
        return;
    const DWORD dwGap = GetDoubleClickTime() + 150;
    const DWORD dwSince = GetTickCount() - g_dwLastLeftPress;
    if (dwSince < dwGap)
        Sleep(dwGap - dwSince);
}

void NoteLeftPress()
{
    g_dwLastLeftPress = GetTickCount();
    g_bAnyLeftPress = true;
}

}  // namespace

bool RunXdotool(const std::wstring& strArgs)
{
    std::wstring strCmd = L"/usr/bin/xdotool " + strArgs;
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    const bool bEnded = WaitForSingleObject(pi.hProcess, 15000) == WAIT_OBJECT_0;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return bEnded;
}

void MoveMouse(POINT pt)
{
    RunXdotool(L"mousemove " + PointArgs(pt));
}

void ClickAt(POINT pt)
{
    LetDoubleClickTimePass();
    RunXdotool(L"mousemove " + PointArgs(pt) + L" click 1");
    NoteLeftPress();
}

void DoubleClickAt(POINT pt)
{
    LetDoubleClickTimePass();
    RunXdotool(L"mousemove " + PointArgs(pt) + L" click --repeat 2 --delay 100 1");
    NoteLeftPress();
}

void WheelTowardUser()
{
    RunXdotool(L"click 5");
}

void WheelAwayFromUser()
{
    RunXdotool(L"click 4");
}

void HoldRightButton(DWORD dwMilliseconds)
{
    wchar_t szSeconds[32];
    swprintf(szSeconds, 32, L"%.3f", dwMilliseconds / 1000.0);
    RunXdotool(std::wstring(L"mousedown 3 sleep ") + szSeconds + L" mouseup 3");
}

void KeyDown(const std::wstring& strKey)
{
    RunXdotool(L"keydown " + strKey);
}

void KeyUp(const std::wstring& strKey)
{
    RunXdotool(L"keyup " + strKey);
}

void PressKey(const std::wstring& strKey)
{
    RunXdotool(L"key " + strKey);
}

POINT CenterOf(const RECT& rc)
{
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}
