#pragma once

#include <windows.h>

// Stands in for a machine too busy to run a program (security software
// scanning a new program, a game loading): every thread of the process is
// held at once while it is suspended. It runs again at the latest when this
// ends.
class CSuspendedProcess
{
public:
    explicit CSuspendedProcess(DWORD dwProcessId);
    CSuspendedProcess(const CSuspendedProcess&) = delete;
    CSuspendedProcess& operator=(const CSuspendedProcess&) = delete;
    ~CSuspendedProcess();

    bool IsOpen() const { return m_hProcess != nullptr; }
    HANDLE Process() const { return m_hProcess; }
    bool Suspend();
    void Resume();

private:
    HANDLE m_hProcess = nullptr;
    bool m_bSuspended = false;
};
