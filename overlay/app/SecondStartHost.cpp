#include "SecondStartHost.h"

#include "AdministratorStartNotice.h"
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

// The account and elevation that the process's access token names. Empty
// when the token cannot be opened for querying (another account's, without
// the debug privilege) or read.
std::optional<ProcessRights> RightsOf(HANDLE hProcess)
{
    HANDLE hToken = nullptr;
    if (!::OpenProcessToken(hProcess, TOKEN_QUERY, &hToken))
        return std::nullopt;
    const CHandle token(hToken);
    TOKEN_ELEVATION elevation{};
    DWORD cbReturned = 0;
    if (!::GetTokenInformation(token.Get(), TokenElevation, &elevation, sizeof elevation, &cbReturned))
        return std::nullopt;
    // A token's user with room for the longest SID there can be.
    union {
        TOKEN_USER user;
        BYTE bytes[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    } tokenUser{};
    if (!::GetTokenInformation(token.Get(), TokenUser, &tokenUser, sizeof tokenUser, &cbReturned) ||
        !::IsValidSid(tokenUser.user.User.Sid))
        return std::nullopt;
    const auto* pSid = static_cast<const char*>(tokenUser.user.User.Sid);
    ProcessRights rights;
    rights.strAccount.assign(pSid, ::GetLengthSid(tokenUser.user.User.Sid));
    rights.bElevated = elevation.TokenIsElevated != 0;
    return rights;
}

#ifdef ORVASK_ELEVATION_TEST_SEAM
// Wine reports every process as elevated and runs all as one user. This
// build, made only for the tests, takes the answers from variables the test
// sets; without them it keeps the platform's.
std::wstring TestVariable(const wchar_t* pszVariable)
{
    wchar_t szValue[16] = L"";
    const DWORD n = ::GetEnvironmentVariableW(pszVariable, szValue, 16);
    return n == 0 || n >= 16 ? std::wstring() : std::wstring(szValue);
}

// pszElevation: "elevated" or "normal", or for the running overlay
// "unreadable"; pszAccount (the running overlay's only): "other", an account
// that is not this start's.
std::optional<ProcessRights> AsTestSays(const wchar_t* pszElevation, const wchar_t* pszAccount,
                                        std::optional<ProcessRights> platform)
{
    const std::wstring strElevation = TestVariable(pszElevation);
    if (strElevation == L"unreadable")
        return std::nullopt;
    if (platform && strElevation == L"elevated")
        platform->bElevated = true;
    if (platform && strElevation == L"normal")
        platform->bElevated = false;
    if (platform && pszAccount && TestVariable(pszAccount) == L"other")
        platform->strAccount += "-other";
    return platform;
}
#else
std::optional<ProcessRights> AsTestSays(const wchar_t*, const wchar_t*, std::optional<ProcessRights> platform)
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
    std::optional<ProcessRights> rights;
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
    search.rights = RightsOf(process.Get());
    return FALSE;
}
}  // namespace

std::optional<ProcessRights> CSystemSecondStart::OwnRights()
{
    return AsTestSays(L"ORVASK_TEST_OWN_ELEVATION", nullptr, RightsOf(::GetCurrentProcess()));
}

std::optional<ProcessRights> CSystemSecondStart::LockOwnerRights()
{
    OwnerSearch search;
    ::EnumWindows(FindRunningOverlay, reinterpret_cast<LPARAM>(&search));
    m_hOwnerWnd = search.hWnd;
    if (!m_hOwnerWnd)
        return std::nullopt;
    return AsTestSays(L"ORVASK_TEST_OWNER_ELEVATION", L"ORVASK_TEST_OWNER_ACCOUNT", search.rights);
}

bool CSystemSecondStart::LockDenied()
{
    return IsSingleInstanceDenied(m_pszAppName);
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

const wchar_t* AdministratorStartNoticeFor(SecondStartOutcome outcome)
{
    switch (outcome) {
    case SecondStartOutcome::TellPairDidNotEnd:
        return AdministratorStartNoticeText;
    case SecondStartOutcome::TellPairAlreadyElevated:
        return AdministratorStartAlreadyElevatedText;
    case SecondStartOutcome::TellPairOfAnotherAccount:
        return AdministratorStartOtherAccountText;
    case SecondStartOutcome::TellPairUnknown:
        return AdministratorStartUnknownPairText;
    case SecondStartOutcome::EndSilently:
    case SecondStartOutcome::Run:
        break;
    }
    return nullptr;
}
