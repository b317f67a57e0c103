// The panel program: ORVASK_UM.exe, started by the overlay.
#include "ORVASK_UMDlg.h"
#include "SingleInstanceApp.h"

class CORVASK_UMApp : public CSingleInstanceApp<CORVASK_UMDlg>
{};

CORVASK_UMApp theApp;
