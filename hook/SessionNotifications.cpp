#include "SessionNotifications.h"

#include "SystemLibrary.h"

#include <wtsapi32.h>

namespace {
HMODULE SessionLibrary()
{
    static const HMODULE s_hModule = LoadSystemLibrary(L"wtsapi32.dll");
    return s_hModule;
}
}  // namespace

bool RegisterSessionNotifications(HWND hWnd)
{
    const auto pFn = LibraryFunction<decltype(&::WTSRegisterSessionNotification)>(SessionLibrary(),
                                                                                  "WTSRegisterSessionNotification");
    return pFn && pFn(hWnd, NOTIFY_FOR_THIS_SESSION) != FALSE;
}

void UnRegisterSessionNotifications(HWND hWnd)
{
    const auto pFn = LibraryFunction<decltype(&::WTSUnRegisterSessionNotification)>(SessionLibrary(),
                                                                                    "WTSUnRegisterSessionNotification");
    if (pFn)
        pFn(hWnd);
}
