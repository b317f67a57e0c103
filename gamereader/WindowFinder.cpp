#include "WindowFinder.h"

#include <cwchar>
#include <string>

namespace {

constexpr int TextBufferLength = 1024;

enum class Verdict { NoMatch, Match, StandIn };

bool IsStandIn(HWND hWnd)
{
    // Room past the name's end, so that a longer class name is not cut
    // down to it.
    wchar_t szClass[8] = {};
    GetClassNameW(hWnd, szClass, 8);
    return std::wcscmp(szClass, StandInWindowClass) == 0;
}

Verdict Judge(const WindowQuery& query, HWND hWnd)
{
    if (query.processId != 0) {
        DWORD dwProcessId = 0;
        GetWindowThreadProcessId(hWnd, &dwProcessId);
        return dwProcessId == query.processId ? Verdict::Match : Verdict::NoMatch;
    }

    // A hidden window never matches; its text is not read.
    if (query.visibleOnly && !(GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE))
        return Verdict::NoMatch;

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
            return Verdict::NoMatch;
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

    // The class is asked only of a window whose caption matched: one call
    // for the few such windows, none for the rest of the desktop.
    if (bMatch && query.caption && !query.className && IsStandIn(hWnd))
        return Verdict::StandIn;
    return bMatch ? Verdict::Match : Verdict::NoMatch;
}

struct Search {
    WindowQuery& query;
    const std::function<bool(HWND)>* pTake;  // null: the first match is taken
};

BOOL CALLBACK OfferOneWindow(HWND hWnd, LPARAM lParam)
{
    Search& search = *reinterpret_cast<Search*>(lParam);
    const Verdict verdict = Judge(search.query, hWnd);
    if (verdict == Verdict::StandIn)
        ++search.query.standIns;
    if (verdict != Verdict::Match)
        return TRUE;
    if (search.pTake && !(*search.pTake)(hWnd))
        return TRUE;
    search.query.result = hWnd;
    return FALSE;
}

bool RunSearch(WindowQuery& query, const std::function<bool(HWND)>* pTake)
{
    query.result = nullptr;
    query.standIns = 0;
    Search search{query, pTake};
    EnumWindows(OfferOneWindow, reinterpret_cast<LPARAM>(&search));
    return query.result != nullptr;
}

}  // namespace

bool WindowMatches(const WindowQuery& query, HWND hWnd)
{
    return Judge(query, hWnd) == Verdict::Match;
}

bool FindTopLevelWindow(WindowQuery& query)
{
    return RunSearch(query, nullptr);
}

bool FindTopLevelWindow(WindowQuery& query, const std::function<bool(HWND hWnd)>& take)
{
    return RunSearch(query, &take);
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
