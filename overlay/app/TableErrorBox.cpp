#include "TableErrorBox.h"

namespace {
HWND g_hOwner = nullptr;
}

void SetTableErrorOwner(HWND hOwner)
{
    g_hOwner = hOwner;
}

void ShowTableErrorBox(const wchar_t* pszMessage)
{
    static bool s_bShowing = false;
    if (s_bShowing)
        return;
    s_bShowing = true;
    const HWND hOwner = ::IsWindow(g_hOwner) ? g_hOwner : nullptr;
    ::MessageBoxW(hOwner, pszMessage, L"", MB_OK | MB_SETFOREGROUND | MB_TOPMOST);
    s_bShowing = false;
}
