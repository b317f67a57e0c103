#include "App.h"

#include "CommonControls.h"
#include "SystemLibrary.h"

#include <cwchar>
#include <string>

namespace {
CWinApp* g_pApp = nullptr;
}  // namespace

std::wstring ModuleFileName(HMODULE hModule)
{
    constexpr std::size_t kLongestPath = 32768;  // the platform's limit, in characters
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(hModule, &path[0], static_cast<DWORD>(path.size()));
        if (n == 0)
            return std::wstring();
        if (n < path.size()) {  // otherwise the name was cut to fit
            path.resize(n);
            return path;
        }
        if (path.size() >= kLongestPath)
            return std::wstring();
        path.resize(path.size() * 2);
    }
}

CWinApp::CWinApp()
{
    g_pApp = this;
    m_hInstance = ::GetModuleHandleW(nullptr);
    const std::wstring path = ModuleFileName(nullptr);
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    wcsncpy(m_szAppName, name.c_str(), MAX_PATH - 1);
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
    // Before anything else can load a DLL by name.
    RestrictDllSearchToSystemFolder();
    pApp->m_hInstance = hInstance;
    // Without the common controls library no dialog of the programs can be
    // made (as when the system refused to start a program importing it).
    if (!InitCommonControlClasses(ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES))
        return 1;
    try {
        if (!pApp->InitInstance())
            return pApp->ExitInstance();
        return pApp->Run();
    } catch (...) {
        return 1;
    }
}
