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

bool ReadTabKeyEvent(LPARAM lParam, TabKeyEvent& event)
{
    RAWINPUT input{};
    UINT cbSize = sizeof(input);
    const UINT cbRead =
        ::GetRawInputData(reinterpret_cast<HRAWINPUT>(lParam), RID_INPUT, &input, &cbSize, sizeof(RAWINPUTHEADER));
    if (cbRead == static_cast<UINT>(-1) || input.header.dwType != RIM_TYPEKEYBOARD ||
        cbRead < sizeof(RAWINPUTHEADER) + sizeof(RAWKEYBOARD))
        return false;
    const RAWKEYBOARD& keyboard = input.data.keyboard;
    // Raw input names both Alt keys VK_MENU, the right one with the E0
    // prefix; the left and right Windows keys have codes of their own.
    const bool bRightHand = (keyboard.Flags & RI_KEY_E0) != 0;
    switch (keyboard.VKey) {
    case VK_TAB:
        event.key = TabKey::Tab;
        break;
    case VK_MENU:
        event.key = bRightHand ? TabKey::RightAlt : TabKey::LeftAlt;
        break;
    case VK_LMENU:
        event.key = TabKey::LeftAlt;
        break;
    case VK_RMENU:
        event.key = TabKey::RightAlt;
        break;
    case VK_LWIN:
        event.key = TabKey::LeftWin;
        break;
    case VK_RWIN:
        event.key = TabKey::RightWin;
        break;
    default:
        return false;
    }
    event.down = (keyboard.Flags & RI_KEY_BREAK) == 0;
    event.systemKey = keyboard.Message == WM_SYSKEYDOWN || keyboard.Message == WM_SYSKEYUP;
    return true;
}
