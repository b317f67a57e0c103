// The application object of both programs: a single-instance lock named
// after the executable ("NAME.exe"), then the main dialog run modally. A
// second instance ends at once, silently, without activating the first.
#pragma once

#include "App.h"

#include <commctrl.h>

#include <memory>

// Creates the lock in owner (replacing any it held) and tries to take it
// without waiting. True when another instance holds it.
bool AcquireSingleInstance(std::unique_ptr<CMutex>& owner, const wchar_t* pszAppName);

// Releases a lock this instance took, and deletes it.
void ReleaseSingleInstance(std::unique_ptr<CMutex>& owner);

template <class TMainDialog>
class CSingleInstanceApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        std::unique_ptr<CMutex> lock;
        if (AcquireSingleInstance(lock, m_pszAppName)) {
            lock.reset();
            return FALSE;
        }
        OnSingleInstance();
        INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&icc);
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
    // Once this instance holds the lock, before the main dialog is made: work
    // that may overlap the dialog's creation.
    virtual void OnSingleInstance() {}
    virtual void OnMainDialogEnded() {}
};
