#include "TabKeyEvents.h"

namespace {
constexpr USHORT kGenericDesktopPage = 0x01;
constexpr USHORT kKeyboardUsage = 0x06;
}  // namespace

bool RegisterForTabKeys(HWND hWnd)
{
    // Without RIDEV_NOLEGACY: the keys' ordinary messages still reach the
    // window they are meant for.
    const RAWINPUTDEVICE device{kGenericDesktopPage, kKeyboardUsage, RIDEV_INPUTSINK, hWnd};
    return ::RegisterRawInputDevices(&device, 1, sizeof(device)) != FALSE;
}

void UnregisterTabKeys()
{
    // A removal names no window.
    const RAWINPUTDEVICE device{kGenericDesktopPage, kKeyboardUsage, RIDEV_REMOVE, nullptr};
    ::RegisterRawInputDevices(&device, 1, sizeof(device));
}

bool ReadTabKeyEvent(LPARAM lParam, bool& bDown)
{
    RAWINPUT input{};
    UINT cbSize = sizeof(input);
    const UINT cbRead =
        ::GetRawInputData(reinterpret_cast<HRAWINPUT>(lParam), RID_INPUT, &input, &cbSize, sizeof(RAWINPUTHEADER));
    if (cbRead == static_cast<UINT>(-1) || input.header.dwType != RIM_TYPEKEYBOARD ||
        cbRead < sizeof(RAWINPUTHEADER) + sizeof(RAWKEYBOARD))
        return false;
    if (input.data.keyboard.VKey != VK_TAB)
        return false;
    bDown = (input.data.keyboard.Flags & RI_KEY_BREAK) == 0;
    return true;
}
