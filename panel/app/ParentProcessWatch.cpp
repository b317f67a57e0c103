#include "ParentProcessWatch.h"

#include "PanelOverlayCheck.h"

CParentProcessWatch::~CParentProcessWatch()
{
    Stop();
}

bool CParentProcessWatch::Start(HWND hWnd, UINT message)
{
    Stop();
    m_Process = OpenParentProcess();
    if (!m_Process)
        return false;
    m_hWnd = hWnd;
    m_uMessage = message;
    // A wait of the platform's thread pool: no thread of our own, no timer.
    if (!::RegisterWaitForSingleObject(&m_hWait, m_Process.Get(), OnEnded, this, INFINITE, WT_EXECUTEONLYONCE)) {
        m_hWait = nullptr;
        Stop();
        return false;
    }
    return true;
}

void CParentProcessWatch::Stop()
{
    // Waits for a running callback, which reads the members below; only then
    // may the process handle the wait uses be closed.
    if (m_hWait)
        ::UnregisterWaitEx(m_hWait, INVALID_HANDLE_VALUE);
    m_hWait = nullptr;
    m_Process.Reset();
}

bool CParentProcessWatch::HasEnded() const
{
    return m_Process && ::WaitForSingleObject(m_Process.Get(), 0) == WAIT_OBJECT_0;
}

void CALLBACK CParentProcessWatch::OnEnded(PVOID pContext, BOOLEAN)
{
    const auto* pWatch = static_cast<const CParentProcessWatch*>(pContext);
    ::PostMessageW(pWatch->m_hWnd, pWatch->m_uMessage, 0, 0);
}
