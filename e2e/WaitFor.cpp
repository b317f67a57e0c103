#include "WaitFor.h"

void PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool WaitFor(const std::function<bool()>& done, DWORD dwDeadlineMs)
{
    const DWORD dwStart = GetTickCount();
    for (;;) {
        PumpMessages();
        if (done())
            return true;
        if (GetTickCount() - dwStart > dwDeadlineMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_ALLINPUT);
    }
}

bool HoldsFor(const std::function<bool()>& holds, DWORD dwDurationMs)
{
    const DWORD dwStart = GetTickCount();
    for (;;) {
        PumpMessages();
        if (!holds())
            return false;
        if (GetTickCount() - dwStart > dwDurationMs)
            return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_ALLINPUT);
    }
}
