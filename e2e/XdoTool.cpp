#include "XdoTool.h"

#include "DesktopBackdrop.h"
#include "WaitFor.h"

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
    // Pumping meanwhile: the previous press, if it hit this program's
    // backdrop, reaches the hook only when this thread reads its input.
    WaitFor([&] { return GetTickCount() - g_dwLastLeftPress >= dwGap; }, dwGap);
}

void NoteLeftPress()
{
    g_dwLastLeftPress = GetTickCount();
    g_bAnyLeftPress = true;
}

}  // namespace

bool RunXdotool(const std::wstring& strArgs)
{
    // Wine starts a host program without a process handle to wait on, so a
    // shell runs xdotool and then leaves a marker file that this side polls.
    static int s_nCount = 0;
    const std::wstring strMarker =
        L"/tmp/orvask-e2e-xdotool-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++s_nCount);
    std::wstring strMarkerOnWine = L"Z:" + strMarker;
    for (wchar_t& ch : strMarkerOnWine)
        ch = ch == L'/' ? L'\\' : ch;
    std::wstring strCmd = L"/bin/sh -c \"/usr/bin/xdotool " + strArgs + L"; : > " + strMarker + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    if (pi.hThread)
        CloseHandle(pi.hThread);
    if (pi.hProcess)
        CloseHandle(pi.hProcess);
    // Pumping meanwhile: this program's own backdrop takes part in the input.
    const bool bEnded =
        WaitFor([&] { return GetFileAttributesW(strMarkerOnWine.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000);
    DeleteFileW(strMarkerOnWine.c_str());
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

void DelayNextLeftPress()
{
    NoteLeftPress();
}

void WheelTowardUser()
{
    CDesktopBackdrop::Activate();
    RunXdotool(L"click 5");
}

void WheelAwayFromUser()
{
    CDesktopBackdrop::Activate();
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
