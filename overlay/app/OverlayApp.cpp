// The overlay program: ORVASK_U.exe.
#include "OverlayDialog.h"
#include "PanelLaunch.h"
#include "SingleInstanceApp.h"
#include "TableError.h"

namespace {
// Invalid technique data: the player sees the message, then the running
// display pass is abandoned. While the box is open the timer keeps firing;
// one box at a time is enough.
void ShowTableError(const wchar_t* pszMessage)
{
    static bool s_bShowing = false;
    if (s_bShowing)
        return;
    s_bShowing = true;
    ::MessageBoxW(nullptr, pszMessage, L"", MB_OK);
    s_bShowing = false;
}
}  // namespace

class CORVASK_UApp : public CSingleInstanceApp<CORVASK_UDlg>
{
public:
    BOOL InitInstance() override
    {
        SetTableErrorHandler(ShowTableError);
        return CSingleInstanceApp<CORVASK_UDlg>::InitInstance();
    }

protected:
    void OnSingleInstance() override { LaunchPanelEarly(); }
    void OnMainDialogEnded() override { EndUntakenPanelLaunch(); }
};

CORVASK_UApp theApp;
