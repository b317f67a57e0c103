// The overlay program: ORVASK_U.exe.
#include "ORVASK_UDlg.h"
#include "PanelLaunch.h"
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
    void OnSingleInstance() override { LaunchPanelEarly(); }
    void OnMainDialogEnded() override { EndUntakenPanelLaunch(); }
};

CORVASK_UApp theApp;
