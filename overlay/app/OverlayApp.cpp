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
    // Started as administrator beside a pair that is not, this start takes
    // the pair's place; every other second start ends silently.
    bool TakeOverHeldLock(std::unique_ptr<CMutex>& lock) override
    {
        CSystemSecondStart host(lock, m_pszAppName);
        switch (ResolveSecondStart(host)) {
        case SecondStartOutcome::Run:
            return true;
        case SecondStartOutcome::TellAndEnd:
            // The player asked for this start and would otherwise see nothing happen.
            ReleaseSingleInstance(lock);
            ::MessageBoxW(nullptr, AdministratorStartNoticeText, AdministratorStartNoticeCaption,
                          MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
            return false;
        case SecondStartOutcome::EndSilently:
            break;
        }
        return false;
    }
    void OnSingleInstance() override { LaunchPanelEarly(); }
    void OnMainDialogEnded() override { EndUntakenPanelLaunch(); }
};

CORVASK_UApp theApp;
