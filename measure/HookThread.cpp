#include "HookThread.h"

bool CHookThread::Start()
{
    m_hReady = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!m_hReady)
        return false;
    m_hThread = CreateThread(nullptr, 0, Run, this, 0, &m_dwThreadId);
    return m_hThread && WaitForSingleObject(m_hReady, 5000) == WAIT_OBJECT_0;
}

void CHookThread::Stop()
{
    if (m_hThread) {
        PostThreadMessageW(m_dwThreadId, WM_QUIT, 0, 0);
        WaitForSingleObject(m_hThread, 5000);
        CloseHandle(m_hThread);
    }
    if (m_hReady)
        CloseHandle(m_hReady);
    m_hThread = m_hReady = nullptr;
    m_dwThreadId = 0;
}

DWORD WINAPI CHookThread::Run(LPVOID pParam)
{
    auto* pThis = static_cast<CHookThread*>(pParam);
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue WM_QUIT goes to
    const HHOOK hHook = SetWindowsHookExW(WH_MOUSE_LL, pThis->m_pfnHook, GetModuleHandleW(nullptr), 0);
    SetEvent(pThis->m_hReady);
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    if (hHook)
        UnhookWindowsHookEx(hHook);
    return 0;
}
