// Window wrapper: an HWND plus message dispatch through one virtual
// WindowProc. A wrapper either subclasses an existing window (controls from a
// dialog template, the dialog itself) by replacing its window procedure, or
// just names a window it does not own. The process keeps which wrapper has
// which window, so a message costs no call into the window system to find it.
//
// Reflection: a parent passes WM_NOTIFY and WM_CTLCOLOR* about a direct child
// back to that child's own object (OnChildNotify), so a control class can
// answer its own custom draw or colour request without the dialog knowing.
#pragma once

#include <windows.h>
#include <commctrl.h>

class CWnd
{
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The wrapper that has subclassed hWnd, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // Routes hWnd's messages through this object until the window is destroyed
    // or UnsubclassWindow is called. False when hWnd is null or already ours.
    bool SubclassWindow(HWND hWnd);
    HWND UnsubclassWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    HWND GetDlgItem(int nID) const { return ::GetDlgItem(m_hWnd, nID); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }

    // Override to handle messages; call the base class for everything else.
    // CWnd's own handling reflects child notifications, then falls back to Default.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Override to answer a notification reflected by the parent. Return true
    // with *pResult set when handled; false lets the parent handle it.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

protected:
    // The window's previous procedure (the platform's control or dialog code).
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    // Offers WM_NOTIFY / WM_CTLCOLOR* to the child the message is about.
    bool ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Called after the last message (WM_NCDESTROY); the wrapper is detached.
    virtual void PostNcDestroy() {}

private:
    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool m_bSubclassed = false;
};

inline bool IsCtlColorMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// Numbers the platform hands out for registered window messages.
inline bool IsRegisteredMessage(UINT message)
{
    return message >= 0xC000 && message <= 0xFFFF;
}
