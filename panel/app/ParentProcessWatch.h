#pragma once

#include "Handle.h"

#include <windows.h>

// Tells the panel's window when the overlay that started it has ended. A
// panel left behind would keep its single-instance lock, and every later
// start of the pair would end silently.
class CParentProcessWatch
{
public:
    CParentProcessWatch() = default;
    CParentProcessWatch(const CParentProcessWatch&) = delete;
    CParentProcessWatch& operator=(const CParentProcessWatch&) = delete;
    ~CParentProcessWatch();

    // Posts message to hWnd once the process that started this one has
    // ended. False when there is nothing to watch: no such process can be
    // told apart (started by hand, or not ours to open).
    bool Start(HWND hWnd, UINT message);
    void Stop();
    // True once the watched process has ended; a stray message proves nothing.
    bool HasEnded() const;

private:
    static void CALLBACK OnEnded(PVOID pContext, BOOLEAN bTimedOut);

    CHandle m_Process;
    HANDLE m_hWait = nullptr;  // the thread pool's, ended by UnregisterWaitEx
    HWND m_hWnd = nullptr;
    UINT m_uMessage = 0;
};
