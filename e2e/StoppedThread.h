#pragma once

#include <windows.h>

// Stands in for a program that hangs: the thread that owns a window is
// suspended, so the window takes no more messages, until this ends.
class CStoppedThread
{
public:
    explicit CStoppedThread(HWND hWnd);
    CStoppedThread(const CStoppedThread&) = delete;
    CStoppedThread& operator=(const CStoppedThread&) = delete;
    ~CStoppedThread() { Resume(); }

    bool IsStopped() const { return m_hThread != nullptr; }
    void Resume();

private:
    HANDLE m_hThread = nullptr;
};
