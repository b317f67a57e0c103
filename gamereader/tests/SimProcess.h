#pragma once

#include <windows.h>

#include <string>

// The game simulator as a child process of a test. The destructor ends it.
class CSimProcess
{
public:
    CSimProcess() = default;
    CSimProcess(const CSimProcess&) = delete;
    CSimProcess& operator=(const CSimProcess&) = delete;
    ~CSimProcess() { Kill(); }

    // Starts the simulator with this caption and further arguments and waits
    // until its window exists (visible or not). False when it did not come up.
    bool Start(const std::wstring& strCaption, const std::wstring& strArgs = L"");
    // The same with a window class of its own (--class), e.g. the one of the
    // stand-in the system shows for a window that does not answer.
    bool StartWithClass(const std::wstring& strClass, const std::wstring& strCaption,
                        const std::wstring& strArgs = L"");
    // Runs it with these arguments until it ends; its exit code, or ~0u.
    static DWORD RunToExit(const std::wstring& strArgs);
    void Kill();

    DWORD ProcessId() const { return m_dwProcessId; }
    HWND Window() const { return m_hWnd; }
    // Stores a value through the simulator's registered message; its result.
    LRESULT SetDword(WPARAM wAddress, LPARAM lValue) const;

private:
    HANDLE m_hProcess = nullptr;
    DWORD m_dwProcessId = 0;
    HWND m_hWnd = nullptr;
};

// A caption of the game's form that no other test's window carries.
std::wstring UniqueGameCaption();

// The build names files by host paths; Wine shows the host's root as drive Z:.
std::string HostPathOnWine(const char* pszHost);
