#pragma once

#include <windows.h>

// A low-level mouse hook of the probe's on a thread that does nothing but
// take messages, as the hook library's. The hook is set when Start returns
// true, and removed before the thread ends: Wine may leave a dead thread's
// low-level hook in the chain, and the desktop's clicks then go astray.
class CHookThread
{
public:
    explicit CHookThread(HOOKPROC pfnHook) : m_pfnHook(pfnHook) {}
    ~CHookThread() { Stop(); }
    CHookThread(const CHookThread&) = delete;
    CHookThread& operator=(const CHookThread&) = delete;

    bool Start();
    void Stop();

private:
    static DWORD WINAPI Run(LPVOID pThis);

    HOOKPROC m_pfnHook;
    HANDLE m_hReady = nullptr;
    HANDLE m_hThread = nullptr;
    DWORD m_dwThreadId = 0;
};
