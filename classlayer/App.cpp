#include "App.h"

#include <commctrl.h>
#include <cwchar>

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp::CWinApp()
{
    g_pApp = this;
    m_hInstance = ::GetModuleHandleW(nullptr);
    wchar_t path[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return;
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p)
        if (*p == L'\\' || *p == L'/')
            name = p + 1;
    wcsncpy(m_szAppName, name, MAX_PATH - 1);
    if (wchar_t* dot = wcsrchr(m_szAppName, L'.'))
        *dot = L'\0';
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

CWinApp* CWinApp::GetApp()
{
    return g_pApp;
}

int CWinApp::Run()
{
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return ExitInstance();
}

CMutex::CMutex(bool bInitiallyOwn, const wchar_t* pszName)
{
    m_hObject = ::CreateMutexW(nullptr, bInitiallyOwn ? TRUE : FALSE, pszName);
    m_bAlreadyExisted = m_hObject && ::GetLastError() == ERROR_ALREADY_EXISTS;
}

CMutex::~CMutex()
{
    if (m_hObject)
        ::CloseHandle(m_hObject);
}

bool CMutex::Lock(DWORD dwTimeout)
{
    if (!m_hObject)
        return false;
    DWORD r = ::WaitForSingleObject(m_hObject, dwTimeout);
    return r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
}

bool CMutex::Unlock()
{
    return m_hObject && ::ReleaseMutex(m_hObject);
}

// The programs' entry point: the application object does all the work.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    CWinApp* pApp = CWinApp::GetApp();
    if (!pApp)
        return 1;
    pApp->m_hInstance = hInstance;
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&icc);
    try {
        if (!pApp->InitInstance())
            return pApp->ExitInstance();
        return pApp->Run();
    } catch (...) {
        return 1;
    }
}
