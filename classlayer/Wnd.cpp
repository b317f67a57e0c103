#include "Wnd.h"

namespace {
// The object pointer is also kept as a window property: mingw's comctl32
// import library lacks GetWindowSubclass, and a parent needs to find a child's
// object for reflection.
const wchar_t kObjectProp[] = L"orvask.CWnd";
const UINT_PTR kSubclassId = 1;
}

CWnd::~CWnd()
{
    UnsubclassWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    return static_cast<CWnd*>(::GetPropW(hWnd, kObjectProp));
}

bool CWnd::SubclassWindow(HWND hWnd)
{
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return false;
    if (!::SetPropW(hWnd, kObjectProp, this))
        return false;
    if (!::SetWindowSubclass(hWnd, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        ::RemovePropW(hWnd, kObjectProp);
        return false;
    }
    m_hWnd = hWnd;
    m_bSubclassed = true;
    return true;
}

HWND CWnd::UnsubclassWindow()
{
    HWND hWnd = m_hWnd;
    if (hWnd && m_bSubclassed) {
        ::RemoveWindowSubclass(hWnd, SubclassProc, kSubclassId);
        ::RemovePropW(hWnd, kObjectProp);
    }
    m_bSubclassed = false;
    m_hWnd = nullptr;
    return hWnd;
}

LRESULT CWnd::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_bSubclassed)
        return ::DefSubclassProc(m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (ReflectChildNotify(message, wParam, lParam, &result))
        return result;
    return Default(message, wParam, lParam);
}

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return false;
}

bool CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    HWND hChild = nullptr;
    if (message == WM_NOTIFY && lParam)
        hChild = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    else if (IsCtlColorMessage(message))
        hChild = reinterpret_cast<HWND>(lParam);
    else
        return false;
    // Only direct children: a grandchild's request belongs to its own parent.
    if (!hChild || hChild == m_hWnd || ::GetAncestor(hChild, GA_PARENT) != m_hWnd)
        return false;
    CWnd* pChild = FromHandlePermanent(hChild);
    return pChild && pChild->OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CALLBACK CWnd::SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR dwRefData)
{
    CWnd* pWnd = reinterpret_cast<CWnd*>(dwRefData);
    if (message == WM_NCDESTROY) {
        LRESULT result = ::DefSubclassProc(hWnd, message, wParam, lParam);
        pWnd->UnsubclassWindow();
        // No C++ exception may unwind through the platform's callback frames.
        try {
            pWnd->PostNcDestroy();
        } catch (...) {
        }
        return result;
    }
    try {
        return pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        return ::DefSubclassProc(hWnd, message, wParam, lParam);
    }
}
