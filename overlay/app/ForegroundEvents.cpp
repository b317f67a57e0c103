#include "ForegroundEvents.h"

namespace {
HWINEVENTHOOK s_hHook = nullptr;
ForegroundListener s_Listener = nullptr;
void* s_pContext = nullptr;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD dwEvent, HWND hWnd, LONG idObject, LONG, DWORD, DWORD dwEventTime)
{
    if (dwEvent == EVENT_SYSTEM_FOREGROUND && idObject == OBJID_WINDOW && s_Listener)
        s_Listener(s_pContext, hWnd, dwEventTime);
}
}  // namespace

bool StartForegroundEvents(ForegroundListener listener, void* pContext)
{
    StopForegroundEvents();
    s_Listener = listener;
    s_pContext = pContext;
    s_hHook = ::SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, OnWinEvent, 0, 0,
                                WINEVENT_OUTOFCONTEXT);
    return s_hHook != nullptr;
}

void StopForegroundEvents()
{
    if (s_hHook)
        ::UnhookWinEvent(s_hHook);
    s_hHook = nullptr;
    s_Listener = nullptr;
}
