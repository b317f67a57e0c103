#include "SingleInstanceApp.h"

#include <cwchar>

namespace {
// How often a lock that may not be opened yet is tried again.
constexpr DWORD kReopenMs = 50;

void FormatLockName(const wchar_t* pszAppName, wchar_t (&szName)[MAX_PATH])
{
    swprintf(szName, MAX_PATH, L"%ls.exe", pszAppName ? pszAppName : L"");
}

std::unique_ptr<CMutex> OpenLock(const wchar_t* pszAppName)
{
    wchar_t szName[MAX_PATH] = {};
    FormatLockName(pszAppName, szName);
    return std::make_unique<CMutex>(false, szName);
}
}  // namespace

bool AcquireSingleInstance(std::unique_ptr<CMutex>& owner, const wchar_t* pszAppName)
{
    ReleaseSingleInstance(owner);
    owner = OpenLock(pszAppName);
    // A lock that cannot even be opened is held by someone: the mutex of an
    // instance run as administrator (or by another account) is denied to
    // one that is not (ERROR_ACCESS_DENIED). A lock whose last owner ended
    // without releasing it is taken over (the wait reports it abandoned).
    return !owner->Lock(0);
}

bool TakeSingleInstanceWithin(std::unique_ptr<CMutex>& owner, const wchar_t* pszAppName, DWORD dwTimeoutMs)
{
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
        if (!owner || !owner->m_hObject)
            owner = OpenLock(pszAppName);
        const DWORD dwElapsed = ::GetTickCount() - dwStart;
        const DWORD dwLeft = dwElapsed < dwTimeoutMs ? dwTimeoutMs - dwElapsed : 0;
        if (owner->m_hObject)
            return owner->Lock(dwLeft);
        // Denied while its holder's object exists: once that one has gone,
        // the name makes a new object this instance may open.
        if (dwLeft == 0)
            return false;
        ::Sleep(dwLeft < kReopenMs ? dwLeft : kReopenMs);
    }
}

bool WaitUntilSingleInstanceFree(const wchar_t* pszAppName, DWORD dwTimeoutMs)
{
    std::unique_ptr<CMutex> lock;
    if (!TakeSingleInstanceWithin(lock, pszAppName, dwTimeoutMs))
        return false;
    ReleaseSingleInstance(lock);
    return true;
}

bool IsSingleInstanceDenied(const wchar_t* pszAppName)
{
    wchar_t szName[MAX_PATH] = {};
    FormatLockName(pszAppName, szName);
    // The rights CreateMutexW asks for an existing mutex, so that the answer
    // is the one the lock's own opening got.
    const HANDLE hLock = ::OpenMutexW(MUTEX_ALL_ACCESS, FALSE, szName);
    if (hLock) {
        ::CloseHandle(hLock);
        return false;
    }
    return ::GetLastError() == ERROR_ACCESS_DENIED;
}

void ReleaseSingleInstance(std::unique_ptr<CMutex>& owner)
{
    if (owner)
        owner->Unlock();
    owner.reset();
}
