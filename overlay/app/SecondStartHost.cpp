#include "SecondStartHost.h"

#include "Handle.h"
#include "PanelPath.h"
#include "RegisteredMessages.h"
#include "SingleInstanceApp.h"
#include "WindowFinder.h"

#include <cwchar>
#include <string>

namespace {
// The running overlay answers the request at once; a busy machine may hold
// the answer back a while. One that the platform counts as hung fails at once.
constexpr UINT kAskMs = 5000;

Elevation ElevationOf(HANDLE hProcess)
{
    HANDLE hToken = nullptr;
    if (!::OpenProcessToken(hProcess, TOKEN_QUERY, &hToken))
        return Elevation::Unknown;
    const CHandle token(hToken);
    TOKEN_ELEVATION elevation{};
    DWORD cbReturned = 0;
    if (!::GetTokenInformation(token.Get(), TokenElevation, &elevation, sizeof elevation, &cbReturned))
        return Elevation::Unknown;
    return elevation.TokenIsElevated ? Elevation::Elevated : Elevation::Normal;
}

#ifdef ORVASK_ELEVATION_TEST_SEAM
// Wine reports every process as elevated. This build, made only for the
// tests, takes the answers from variables the test sets ("elevated" or
// "normal"); without them it keeps the platform's.
Elevation AsTestSays(const wchar_t* pszVariable, Elevation platform)
{
    wchar_t szValue[16] = L"";
    const DWORD n = ::GetEnvironmentVariableW(pszVariable, szValue, 16);
    if (n == 0 || n >= 16)
        return platform;
    if (wcscmp(szValue, L"elevated") == 0)
        return Elevation::Elevated;
    if (wcscmp(szValue, L"normal") == 0)
        return Elevation::Normal;
    return platform;
}
#else
Elevation AsTestSays(const wchar_t*, Elevation platform)
{
    return platform;
}
#endif

// A file's identity on its volume: the same program file under any spelling
// of its path (short names, another case, a mapped drive of the same volume).
bool FileIdentity(const std::wstring& strPath, BY_HANDLE_FILE_INFORMATION& info)
{
    const CHandle file(::CreateFileW(strPath.c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                                     nullptr));
    return file && ::GetFileInformationByHandle(file.Get(), &info);
}

std::wstring ProgramFileOf(HANDLE hProcess)
{
    std::wstring strPath(32768, L'\0');  // the platform's longest path
    DWORD cch = static_cast<DWORD>(strPath.size());
    if (!::QueryFullProcessImageNameW(hProcess, 0, &strPath[0], &cch))
        return std::wstring();
    strPath.resize(cch);
    return strPath;
}

bool IsSameProgramFile(HANDLE hProcess)
{
    BY_HANDLE_FILE_INFORMATION own{}, other{};
    const std::wstring strOther = ProgramFileOf(hProcess);
    return !strOther.empty() && FileIdentity(OwnModulePath(), own) && FileIdentity(strOther, other) &&
           own.dwVolumeSerialNumber == other.dwVolumeSerialNumber && own.nFileIndexHigh == other.nFileIndexHigh &&
           own.nFileIndexLow == other.nFileIndexLow;
}

// The overlay's main window: a dialog that no other window owns (its map
// dialog and message boxes are owned by it), of another process of this
// same program file. Its elevation is that process's.
struct OwnerSearch {
    HWND hWnd = nullptr;
    Elevation elevation = Elevation::Unknown;
};

BOOL CALLBACK FindRunningOverlay(HWND hWnd, LPARAM lParam)
{
    wchar_t szClass[16] = L"";
    DWORD dwProcessId = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId == ::GetCurrentProcessId() || ::GetWindow(hWnd, GW_OWNER) || !::GetClassNameW(hWnd, szClass, 16) ||
        wcscmp(szClass, DialogClassName) != 0)
        return TRUE;
    const CHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwProcessId));
    if (!process || !IsSameProgramFile(process.Get()))
        return TRUE;
    auto& search = *reinterpret_cast<OwnerSearch*>(lParam);
    search.hWnd = hWnd;
    search.elevation = ElevationOf(process.Get());
    return FALSE;
}
}  // namespace

Elevation CSystemSecondStart::OwnElevation()
{
    return AsTestSays(L"ORVASK_TEST_OWN_ELEVATION", ElevationOf(::GetCurrentProcess()));
}

Elevation CSystemSecondStart::LockOwnerElevation()
{
    OwnerSearch search;
    ::EnumWindows(FindRunningOverlay, reinterpret_cast<LPARAM>(&search));
    m_hOwnerWnd = search.hWnd;
    if (!m_hOwnerWnd)
        return Elevation::Unknown;
    return AsTestSays(L"ORVASK_TEST_OWNER_ELEVATION", search.elevation);
}

bool CSystemSecondStart::AskLockOwnerToEnd()
{
    // Sent to a program with fewer rights, which the platform lets through;
    // every handler of the pair's messages answers 1.
    DWORD_PTR dwAnswer = 0;
    return m_hOwnerWnd &&
           ::SendMessageTimeoutW(m_hOwnerWnd, WM_REG_EXIT, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT,
                                 kAskMs, &dwAnswer) != 0 &&
           dwAnswer == 1;
}

bool CSystemSecondStart::TakeLocks(std::uint32_t dwTimeoutMs)
{
    const DWORD dwStart = ::GetTickCount();
    if (!TakeSingleInstanceWithin(m_Lock, m_pszAppName, dwTimeoutMs))
        return false;
    const DWORD dwElapsed = ::GetTickCount() - dwStart;
    return WaitUntilSingleInstanceFree(PanelAppName, dwElapsed < dwTimeoutMs ? dwTimeoutMs - dwElapsed : 0);
}
