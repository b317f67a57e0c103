// Imports the common controls, as the programs once did: beside a stand-in of
// comctl32.dll it must load the stand-in, which shows that the staging of
// SystemDllStandInTest gives Windows' search order. Ends at once.
#include <windows.h>

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES};
    return InitCommonControlsEx(&icc) ? 0 : 1;
}
