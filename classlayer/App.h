// Application object and the named mutex of the single-instance lock.
#pragma once

#include <windows.h>

#include <string>

// The full path of a module (null: the executable), however long: a folder
// may nest beyond MAX_PATH. Empty when the name cannot be had.
std::wstring ModuleFileName(HMODULE hModule);

// One global instance per program; the program's WinMain (in this library)
// calls InitInstance and, if it returns TRUE, runs a message loop.
class CWinApp
{
public:
    CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    static CWinApp* GetApp();

    // Override to run the program; return FALSE to end it without a message loop.
    virtual BOOL InitInstance() { return TRUE; }
    // Override to clean up after the message loop; the result is the exit code.
    virtual int ExitInstance() { return 0; }
    int Run();

    HINSTANCE m_hInstance = nullptr;
    // The executable's file name without folder and extension.
    const wchar_t* m_pszAppName = m_szAppName;

private:
    wchar_t m_szAppName[MAX_PATH] = {};
};

// A named or anonymous mutex. Owns its handle; Lock/Unlock are for waiting
// callers, a single-instance check only needs the name to exist.
class CMutex
{
public:
    explicit CMutex(bool bInitiallyOwn = false, const wchar_t* pszName = nullptr);
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;
    ~CMutex();

    HANDLE m_hObject = nullptr;
    // True when the named mutex existed before this object opened it.
    bool m_bAlreadyExisted = false;

    bool Lock(DWORD dwTimeout = INFINITE);
    bool Unlock();
};
