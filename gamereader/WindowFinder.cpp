#include "WindowFinder.h"

#include <cwchar>
#include <string>

namespace {

constexpr int TextBufferLength = 1024;

BOOL CALLBACK MatchOneWindow(HWND hWnd, LPARAM lParam)
{
    WindowQuery& query = *reinterpret_cast<WindowQuery*>(lParam);
    if (!WindowMatches(query, hWnd))
        return TRUE;
    query.result = hWnd;
    return FALSE;
}

}  // namespace

bool WindowMatches(const WindowQuery& query, HWND hWnd)
{
    if (query.processId != 0) {
        DWORD dwProcessId = 0;
        GetWindowThreadProcessId(hWnd, &dwProcessId);
        return dwProcessId == query.processId;
    }

    // A hidden window never matches; its text is not read.
    if (query.visibleOnly && !(GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE))
        return false;

    wchar_t szText[TextBufferLength] = {};
    wchar_t szClass[TextBufferLength] = {};
    if (query.caption) {
        // For a window of another process GetWindowTextW returns the caption
        // the system keeps and sends no message, so no program, however slow
        // or hung, holds up the search. For a window of this process it would
        // send WM_GETTEXT, maybe to a busy thread of ours; and ours are never
        // what a caption search looks for, so they do not match.
        DWORD dwProcessId = 0;
        GetWindowThreadProcessId(hWnd, &dwProcessId);
        if (dwProcessId == GetCurrentProcessId())
            return false;
        GetWindowTextW(hWnd, szText, TextBufferLength);
        szText[TextBufferLength - 1] = L'\0';
    }
    if (query.className) {
        GetClassNameW(hWnd, szClass, TextBufferLength);
        szClass[TextBufferLength - 1] = L'\0';
    }

    bool bMatch = false;
    if (query.caption && query.className)
        bMatch = MatchText(szText, query.caption, query.mode) && MatchText(szClass, query.className, query.mode);
    else if (query.caption)
        bMatch = MatchText(szText, query.caption, query.mode);
    else if (query.className)
        bMatch = MatchText(szClass, query.className, query.mode);

    return bMatch;
}

bool FindTopLevelWindow(WindowQuery& query)
{
    query.result = nullptr;
    EnumWindows(MatchOneWindow, reinterpret_cast<LPARAM>(&query));
    return query.result != nullptr;
}

bool FindWindowByProcessId(DWORD dwProcessId, HWND& hWnd)
{
    hWnd = nullptr;
    WindowQuery query;
    query.processId = dwProcessId;
    query.visibleOnly = true;  // ignored under the process-id rule
    if (!FindTopLevelWindow(query))
        return false;
    hWnd = query.result;
    return true;
}

namespace {
struct ProcessDialogSearch {
    DWORD processId;
    HWND result;
};

BOOL CALLBACK MatchProcessDialog(HWND hWnd, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<ProcessDialogSearch*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId != pSearch->processId)
        return TRUE;
    wchar_t szClass[16] = {};
    GetClassNameW(hWnd, szClass, 16);
    if (wcscmp(szClass, DialogClassName) != 0)
        return TRUE;
    pSearch->result = hWnd;
    return FALSE;
}
}  // namespace

bool FindDialogByProcessId(DWORD dwProcessId, HWND& hWnd)
{
    ProcessDialogSearch search{dwProcessId, nullptr};
    if (dwProcessId != 0)
        EnumWindows(MatchProcessDialog, reinterpret_cast<LPARAM>(&search));
    hWnd = search.result;
    return hWnd != nullptr;
}
