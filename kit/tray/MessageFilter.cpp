#include "MessageFilter.h"

bool AllowMessageFromLowerIntegrity(HWND hWnd, UINT message)
{
    CHANGEFILTERSTRUCT filter{};
    filter.cbSize = sizeof filter;
    return ::ChangeWindowMessageFilterEx(hWnd, message, MSGFLT_ALLOW, &filter) != FALSE;
}
