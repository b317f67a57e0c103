#include "ProgramPair.h"

#include "ProcessWindows.h"
#include "SimProcess.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <utility>
#include <vector>

const wchar_t* const OverlayExeName = L"ORVASK_U.exe";
const wchar_t* const PanelExeName = L"ORVASK_UM.exe";
const wchar_t* const HookDllName = L"GlobalMouseHook.dll";

namespace {

constexpr DWORD StartupDeadlineMs = 30000;  // Wine's first start of a program is slow

std::wstring Widen(const std::string& str)
{
    return std::wstring(str.begin(), str.end());
}

std::wstring BuiltFile(const wchar_t* pszName, const char* pszFolder = PROGRAMS_DIR)
{
    return Widen(HostPathOnWine(pszFolder)) + L"\\" + pszName;
}

std::wstring NewTemporaryFolder()
{
    static int s_nCount = 0;
    wchar_t szTemp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, szTemp);
    const std::wstring strFolder = std::wstring(szTemp) + L"orvask-e2e-" + std::to_wstring(GetCurrentProcessId()) +
                                   L"-" + std::to_wstring(++s_nCount) + L"-" + std::to_wstring(GetTickCount());
    CreateDirectoryW(strFolder.c_str(), nullptr);
    return strFolder;
}

void RemoveFolder(const std::wstring& strFolder)
{
    WIN32_FIND_DATAW data;
    HANDLE hFind = FindFirstFileW((strFolder + L"\\*").c_str(), &data);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring strName = data.cFileName;
            if (strName == L"." || strName == L"..")
                continue;
            const std::wstring strPath = strFolder + L"\\" + strName;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveFolder(strPath);
            else
                DeleteFileW(strPath.c_str());
        } while (FindNextFileW(hFind, &data));
        FindClose(hFind);
    }
    RemoveDirectoryW(strFolder.c_str());
}

void EndProcess(HANDLE& hProcess)
{
    if (!hProcess)
        return;
    TerminateProcess(hProcess, 1);
    WaitForSingleObject(hProcess, 10000);
    CloseHandle(hProcess);
    hProcess = nullptr;
}

}  // namespace

bool HasEnded(HANDLE hProcess)
{
    return !hProcess || WaitForSingleObject(hProcess, 0) == WAIT_OBJECT_0;
}

CProgramPair::CProgramPair() = default;

CProgramPair::~CProgramPair()
{
    Stop();
}

bool CProgramPair::Start(const Options& options)
{
    Stop();
    m_strRoot = NewTemporaryFolder();
    m_strProgramFolder = m_strRoot + L"\\programs";
    m_strCurrentFolder = m_strRoot + L"\\elsewhere";
    CreateDirectoryW(m_strProgramFolder.c_str(), nullptr);
    CreateDirectoryW(m_strCurrentFolder.c_str(), nullptr);

    std::vector<std::pair<const wchar_t*, const char*>> files = {
        {OverlayExeName, options.pszOverlayFolder ? options.pszOverlayFolder : PROGRAMS_DIR}};
    if (options.bHookBesideOverlay)
        files.push_back({HookDllName, options.pszHookFolder ? options.pszHookFolder : PROGRAMS_DIR});
    if (options.bPanelBesideOverlay)
        files.push_back({PanelExeName, PROGRAMS_DIR});
    for (const auto& [pszName, pszFolder] : files)
        if (!CopyFileW(BuiltFile(pszName, pszFolder).c_str(), (m_strProgramFolder + L"\\" + pszName).c_str(), FALSE)) {
            m_strProblem = "cannot copy a built program file";
            return false;
        }
    if (options.bPanelInCurrentFolder)
        CopyFileW(BuiltFile(PanelExeName).c_str(), (m_strCurrentFolder + L"\\" + PanelExeName).c_str(), FALSE);
    for (const auto& extra : options.extraFiles) {
        const std::wstring& strFolder = extra.bInCurrentFolder ? m_strCurrentFolder : m_strProgramFolder;
        if (!CopyFileW(extra.strSource.c_str(), (strFolder + L"\\" + extra.strName).c_str(), FALSE)) {
            m_strProblem = "cannot copy a staged file";
            return false;
        }
    }

    m_hOverlay = LaunchOverlay();
    if (!m_hOverlay) {
        m_strProblem = "the overlay did not start";
        return false;
    }
    m_dwOverlayId = GetProcessId(m_hOverlay);
    if (options.onPanelStarted)
        AwaitPanelStart(options.onPanelStarted);
    // Under Wine a program counts as idle at its first look at an empty
    // queue, well before its dialog is ready: FindWindows waits for that.
    const DWORD dwIdle = WaitForInputIdle(m_hOverlay, StartupDeadlineMs);
    return dwIdle == 0 || HasEnded(m_hOverlay);
}

HANDLE CProgramPair::LaunchOverlay()
{
    const std::wstring strExe = m_strProgramFolder + L"\\" + OverlayExeName;
    std::wstring strCmd = L"\"" + strExe + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(strExe.c_str(), &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr, m_strCurrentFolder.c_str(),
                        &si, &pi))
        return nullptr;
    CloseHandle(pi.hThread);
    return pi.hProcess;
}

void CProgramPair::AwaitPanelStart(const std::function<void(DWORD)>& onPanelStarted)
{
    // Polled often: the caller acts on the panel's start-up itself.
    const DWORD dwStart = GetTickCount();
    while (GetTickCount() - dwStart < StartupDeadlineMs && !HasEnded(m_hOverlay)) {
        const std::vector<DWORD> panels = ChildProcesses(m_dwOverlayId, PanelExeName);
        if (!panels.empty()) {
            onPanelStarted(panels.front());
            return;
        }
        Sleep(5);
    }
}

bool CProgramPair::FindWindows()
{
    m_strProblem.clear();
    WaitFor(
        [&] {
            if (!m_dwPanelId) {
                const std::vector<DWORD> panels = ChildProcesses(m_dwOverlayId, PanelExeName);
                if (!panels.empty()) {
                    m_dwPanelId = panels.front();
                    m_hPanel =
                        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, FALSE, m_dwPanelId);
                }
            }
            m_hOverlayWnd = DialogOf(m_dwOverlayId);
            m_hPanelWnd = m_dwPanelId ? DialogOf(m_dwPanelId) : nullptr;
            // A dialog turns visible once its initialisation is over: the
            // overlay's ends with the binding and the hook's installation.
            return (IsWindowVisible(m_hOverlayWnd) && IsWindowVisible(m_hPanelWnd)) || HasEnded(m_hOverlay);
        },
        StartupDeadlineMs);
    if (HasEnded(m_hOverlay))
        m_strProblem = "the overlay has ended";
    else if (!m_dwPanelId)
        m_strProblem = "the overlay started no panel program";
    else if (!IsWindowVisible(m_hPanelWnd))
        m_strProblem = "the panel program has no finished dialog";
    else if (!IsWindowVisible(m_hOverlayWnd))
        m_strProblem = "the overlay has no finished dialog";
    // A press within the double-click time of the overlay's construction
    // already counts as the second of a double click.
    DelayNextLeftPress();
    return m_strProblem.empty();
}

HANDLE CProgramPair::StartAnotherOverlay()
{
    return LaunchOverlay();
}

bool CProgramPair::IsOverlayRunning() const
{
    return m_hOverlay && !HasEnded(m_hOverlay);
}

bool CProgramPair::IsPanelRunning() const
{
    return m_hPanel && !HasEnded(m_hPanel);
}

void CProgramPair::EndPanelsStartedBy(DWORD dwOverlayId)
{
    for (DWORD dwId : ChildProcesses(dwOverlayId, PanelExeName)) {
        HANDLE hPanel = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, dwId);
        EndProcess(hPanel);
    }
}

void CProgramPair::Stop()
{
    if (m_dwOverlayId)
        EndPanelsStartedBy(m_dwOverlayId);
    EndProcess(m_hPanel);
    EndProcess(m_hOverlay);
    m_dwOverlayId = m_dwPanelId = 0;
    m_hOverlayWnd = m_hPanelWnd = nullptr;
    if (!m_strRoot.empty())
        RemoveFolder(m_strRoot);
    m_strRoot.clear();
}
