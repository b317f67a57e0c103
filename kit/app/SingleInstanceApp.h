// The application object of both programs: a single-instance lock named
// after the executable ("NAME.exe"), then the main dialog run modally. A
// second instance ends at once, silently, without activating the first,
// unless the program takes the lock over (TakeOverHeldLock).
#pragma once

#include "App.h"
#include "CommonControls.h"

#include <memory>

// Creates the lock in owner (replacing any it held) and tries to take it
// without waiting. True when another instance holds it.
bool AcquireSingleInstance(std::unique_ptr<CMutex>& owner, const wchar_t* pszAppName);

// Waits up to dwTimeoutMs for the lock another instance holds and takes it
// (owner may hold the opened lock already, or nothing). True once taken.
bool TakeSingleInstanceWithin(std::unique_ptr<CMutex>& owner, const wchar_t* pszAppName, DWORD dwTimeoutMs);

// Waits up to dwTimeoutMs until no instance of the program pszAppName holds
// its lock (taking and at once releasing it). True when it came free.
bool WaitUntilSingleInstanceFree(const wchar_t* pszAppName, DWORD dwTimeoutMs);

// True when the program pszAppName's lock exists but this process may not
// open it (ERROR_ACCESS_DENIED): the account of the instance that made it,
// or that instance's higher integrity, does not grant it.
bool IsSingleInstanceDenied(const wchar_t* pszAppName);

// Releases a lock this instance took, and deletes it.
void ReleaseSingleInstance(std::unique_ptr<CMutex>& owner);

template <class TMainDialog>
class CSingleInstanceApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        std::unique_ptr<CMutex> lock;
        if (AcquireSingleInstance(lock, m_pszAppName) && !TakeOverHeldLock(lock)) {
            lock.reset();
            return FALSE;
        }
        OnSingleInstance();
        InitCommonControlClasses(ICC_WIN95_CLASSES);
        struct Release {
            std::unique_ptr<CMutex>& lock;
            ~Release() { ReleaseSingleInstance(lock); }
        } release{lock};
        TMainDialog dlg;
        dlg.DoModal();
        OnMainDialogEnded();
        return FALSE;  // no message loop after the dialog
    }

protected:
    // Override to take the lock another instance holds (lock holds it
    // opened, or nothing); true once this instance holds it. By default the
    // running instance keeps it.
    virtual bool TakeOverHeldLock(std::unique_ptr<CMutex>& /*lock*/) { return false; }
    // Once this instance holds the lock, before the main dialog is made: work
    // that may overlap the dialog's creation.
    virtual void OnSingleInstance() {}
    virtual void OnMainDialogEnded() {}
};
