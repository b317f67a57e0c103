// The platform's side of an overlay start that finds the pair running: the
// account and rights of this process and of the running overlay, whether the
// lock is denied to this start, the request to end, and the wait for both
// programs' locks. The rule is ResolveSecondStart's.
#pragma once

#include "App.h"
#include "SecondStart.h"

#include <windows.h>

#include <memory>

class CSystemSecondStart : public CSecondStartHost
{
public:
    // lock: the overlay's lock as this start opened it, taken over once the
    // running overlay has let it go.
    CSystemSecondStart(std::unique_ptr<CMutex>& lock, const wchar_t* pszAppName)
        : m_Lock(lock), m_pszAppName(pszAppName)
    {}

    std::optional<ProcessRights> OwnRights() override;
    std::optional<ProcessRights> LockOwnerRights() override;
    bool LockDenied() override;
    bool AskLockOwnerToEnd() override;
    bool TakeLocks(std::uint32_t dwTimeoutMs) override;

private:
    std::unique_ptr<CMutex>& m_Lock;
    const wchar_t* m_pszAppName;
    HWND m_hOwnerWnd = nullptr;  // the running overlay's main window, once found
};

// What the player reads when this start does not run and tells why; null
// for an outcome that says nothing.
const wchar_t* AdministratorStartNoticeFor(SecondStartOutcome outcome);
