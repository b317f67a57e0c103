#include "Wnd.h"

#include <unordered_map>

namespace {
// Which wrapper has each subclassed window, and the procedure it replaced.
// Kept in the process, not as a window property: a property is a call into
// the window system, and this lookup runs for every message.
struct Subclass {
    CWnd* pWnd = nullptr;  // null once the wrapper let go out of order
    WNDPROC pfnSuper = nullptr;
};

SRWLOCK g_lock = SRWLOCK_INIT;

std::unordered_map<HWND, Subclass>& Subclasses()
{
    // Never destroyed: wrappers may still let go during the program's exit.
    static auto* pMap = new std::unordered_map<HWND, Subclass>;
    return *pMap;
}

Subclass Find(HWND hWnd)
{
    AcquireSRWLockShared(&g_lock);
    const auto it = Subclasses().find(hWnd);
    const Subclass found = it == Subclasses().end() ? Subclass{} : it->second;
    ReleaseSRWLockShared(&g_lock);
    return found;
}

void Store(HWND hWnd, const Subclass& subclass)
{
    AcquireSRWLockExclusive(&g_lock);
    Subclasses()[hWnd] = subclass;
    ReleaseSRWLockExclusive(&g_lock);
}

void Forget(HWND hWnd)
{
    AcquireSRWLockExclusive(&g_lock);
    Subclasses().erase(hWnd);
    ReleaseSRWLockExclusive(&g_lock);
}

LRESULT CallSuper(WNDPROC pfnSuper, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return pfnSuper ? ::CallWindowProcW(pfnSuper, hWnd, message, wParam, lParam)
                    : ::DefWindowProcW(hWnd, message, wParam, lParam);
}
}  // namespace

CWnd::~CWnd()
{
    UnsubclassWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return hWnd ? Find(hWnd).pWnd : nullptr;
}

bool CWnd::SubclassWindow(HWND hWnd)
{
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return false;
    const Subclass previous = Find(hWnd);
    if (previous.pfnSuper) {
        // Subclassed before by a wrapper that let go while another procedure
        // sat on top: ours is still in the chain, so take it up again.
        Store(hWnd, Subclass{this, previous.pfnSuper});
    } else {
        ::SetLastError(0);
        const auto pfnSuper = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc)));
        if (!pfnSuper && ::GetLastError() != 0)
            return false;  // not a window of this process
        Store(hWnd, Subclass{this, pfnSuper});
    }
    m_hWnd = hWnd;
    m_bSubclassed = true;
    return true;
}

HWND CWnd::UnsubclassWindow()
{
    HWND hWnd = m_hWnd;
    if (hWnd && m_bSubclassed) {
        const Subclass subclass = Find(hWnd);
        const auto pfnCurrent = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
        if (pfnCurrent == &CWnd::SubclassProc) {
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass.pfnSuper));
            Forget(hWnd);
        } else {
            // Another procedure was put on top of ours: ours stays in the
            // chain and passes every message on until the window is gone.
            Store(hWnd, Subclass{nullptr, subclass.pfnSuper});
        }
    }
    m_bSubclassed = false;
    m_hWnd = nullptr;
    return hWnd;
}

LRESULT CWnd::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_bSubclassed)
        return CallSuper(Find(m_hWnd).pfnSuper, m_hWnd, message, wParam, lParam);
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

LRESULT CALLBACK CWnd::SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Subclass subclass = Find(hWnd);
    CWnd* pWnd = subclass.pWnd;
    if (message == WM_NCDESTROY) {
        LRESULT result = CallSuper(subclass.pfnSuper, hWnd, message, wParam, lParam);
        if (pWnd)
            pWnd->UnsubclassWindow();
        Forget(hWnd);
        // No C++ exception may unwind through the platform's callback frames.
        try {
            if (pWnd)
                pWnd->PostNcDestroy();
        } catch (...) {
        }
        return result;
    }
    if (!pWnd)
        return CallSuper(subclass.pfnSuper, hWnd, message, wParam, lParam);
    try {
        return pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        return CallSuper(subclass.pfnSuper, hWnd, message, wParam, lParam);
    }
}
