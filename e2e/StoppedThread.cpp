#include "StoppedThread.h"

CStoppedThread::CStoppedThread(HWND hWnd)
{
    const DWORD dwThreadId = GetWindowThreadProcessId(hWnd, nullptr);
    if (!dwThreadId)
        return;
    m_hThread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, dwThreadId);
    if (m_hThread && SuspendThread(m_hThread) == static_cast<DWORD>(-1)) {
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
}

void CStoppedThread::Resume()
{
    if (!m_hThread)
        return;
    ResumeThread(m_hThread);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
}
