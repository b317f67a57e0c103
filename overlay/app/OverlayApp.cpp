// The overlay program: ORVASK_U.exe.
#include "AdministratorStartNotice.h"
#include "ORVASK_UDlg.h"
#include "PanelLaunch.h"
#include "SecondStartHost.h"
#include "SingleInstanceApp.h"
#include "TableError.h"
#include "TableErrorBox.h"

class CORVASK_UApp : public CSingleInstanceApp<CORVASK_UDlg>
{
public:
    BOOL InitInstance() override
    {
        // Invalid technique data: the player sees the message, then the
        // running display pass is abandoned.
        SetTableErrorHandler(ShowTableErrorBox);
        return CSingleInstanceApp<CORVASK_UDlg>::InitInstance();
    }

protected:
    // Started as administrator beside its account's pair that is not, this
    // start takes the pair's place; any other start as administrator says why
    // it does not run; every other second start ends silently.
    bool TakeOverHeldLock(std::unique_ptr<CMutex>& lock) override
    {
        CSystemSecondStart host(lock, m_pszAppName);
        const SecondStartOutcome outcome = ResolveSecondStart(host);
        if (outcome == SecondStartOutcome::Run)
            return true;
        if (const wchar_t* pszNotice = AdministratorStartNoticeFor(outcome)) {
            // The player asked for this start and would otherwise see nothing happen.
            ReleaseSingleInstance(lock);
            const UINT uIcon =
                outcome == SecondStartOutcome::TellPairAlreadyElevated ? MB_ICONINFORMATION : MB_ICONWARNING;
            ::MessageBoxW(nullptr, pszNotice, AdministratorStartNoticeCaption,
                          MB_OK | uIcon | MB_SETFOREGROUND | MB_TOPMOST);
        }
        return false;
    }
    void OnSingleInstance() override { LaunchPanelEarly(); }
    void OnMainDialogEnded() override { EndUntakenPanelLaunch(); }
};

CORVASK_UApp theApp;
