/*
 * Runs the simulator as a child process, either kept running behind a window or run to its exit
 * code. A start launches it with a class and caption, then polls for a window carrying exactly
 * both. The handle, process id and window it stores serve the later calls until Kill clears them,
 * so values can be sent only after a successful start.
 */
#include "SimProcess.h"

#include "GameCaption.h"
#include "GameSimProtocol.h"
#include "WindowFinder.h"

namespace {

// On success the caller owns pi.hProcess and must close it.
bool Launch(const std::wstring& strArgs, PROCESS_INFORMATION& pi)
{
    const std::string strPath = HostPathOnWine(GAMESIM_EXE);
    // CreateProcessW may write into the command line, so it needs a buffer of its own.
    std::wstring strCmd = L"\"" + std::wstring(strPath.begin(), strPath.end()) + L"\" " + strArgs;
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    if (!CreateProcessW(nullptr, &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    CloseHandle(pi.hThread);
    return true;
}

}  // namespace

std::string HostPathOnWine(const char* pszHost)
{
    // "/a/b.txt" becomes "Z:\a\b.txt"; a path without a leading slash gets no drive.
    std::string strPath = pszHost[0] == '/' ? "Z:" : "";
    for (const char* p = pszHost; *p; ++p)
        strPath += *p == '/' ? '\\' : *p;
    return strPath;
}

std::wstring UniqueGameCaption()
{
    static int s_nCount = 0;
    // The process id separates test programs running at once, the counter the captions within one.
    return std::wstring(GameWindowCaption) + L" [test " + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(++s_nCount) + L"]";
}

bool CSimProcess::Start(const std::wstring& strCaption, const std::wstring& strArgs)
{
    return StartWithClass(GameSimWindowClass, strCaption, strArgs);
}

bool CSimProcess::StartWithClass(const std::wstring& strClass, const std::wstring& strCaption,
                                 const std::wstring& strArgs)
{
    Kill();
    PROCESS_INFORMATION pi = {};
    if (!Launch(L"--class \"" + strClass + L"\" --caption \"" + strCaption + L"\" " + strArgs, pi))
        return false;
    // Stored before the window is looked for, so Kill also ends a child whose start failed.
    m_hProcess = pi.hProcess;
    m_dwProcessId = pi.dwProcessId;
    // Idle for input means its window is made and shown (unless --hidden).
    WaitForInputIdle(m_hProcess, 10000);

    // By class too: a caption search alone passes over a stand-in's class.
    WindowQuery query;
    query.caption = strCaption.c_str();
    query.className = strClass.c_str();
    query.mode = MATCH_EXACT;
    for (int i = 0; i < 200; ++i) {
        if (FindTopLevelWindow(query)) {
            m_hWnd = query.result;
            return true;
        }
        // The wait doubles as the polling pause: 200 rounds of 50 ms give about 10 seconds.
        if (WaitForSingleObject(m_hProcess, 50) == WAIT_OBJECT_0)
            break;  // it ended (bad arguments?)
    }
    return false;
}

DWORD CSimProcess::RunToExit(const std::wstring& strArgs)
{
    PROCESS_INFORMATION pi = {};
    if (!Launch(strArgs, pi))
        return ~0u;
    DWORD dwExit = ~0u;
    if (WaitForSingleObject(pi.hProcess, 20000) == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &dwExit);
    else
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hProcess);
    return dwExit;
}

void CSimProcess::Kill()
{
    if (m_hProcess) {
        TerminateProcess(m_hProcess, 1);
        // Termination is asynchronous; without this wait a restart under the same caption could
        // find the old window.
        WaitForSingleObject(m_hProcess, 10000);
        CloseHandle(m_hProcess);
    }
    m_hProcess = nullptr;
    m_dwProcessId = 0;
    m_hWnd = nullptr;
}

LRESULT CSimProcess::SetDword(WPARAM wAddress, LPARAM lValue) const
{
    static const UINT s_uMsg = RegisterWindowMessageW(GameSimSetDwordMessage);
    return SendMessageW(m_hWnd, s_uMsg, wAddress, lValue);
}
