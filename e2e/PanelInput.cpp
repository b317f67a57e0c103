#include "PanelInput.h"

#include "ProcessWindows.h"
#include "RemoteRead.h"
#include "WaitFor.h"
#include "XdoTool.h"

namespace {

HWND OpenDropDownOf(HWND hCombo)
{
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hCombo, &dwProcessId);
    for (HWND hList : TopLevelWindowsOf(dwProcessId, L"ComboLBox"))
        if (IsWindowVisible(hList))
            return hList;
    return nullptr;
}

bool IsInside(const RECT& rcInner, const RECT& rcOuter)
{
    return rcInner.top >= rcOuter.top && rcInner.bottom <= rcOuter.bottom && rcInner.bottom > rcInner.top;
}

}  // namespace

bool ChooseComboItem(HWND hCombo, int nItem)
{
    ClickAt(CenterOf(ScreenRectOf(hCombo)));
    HWND hList = nullptr;
    if (!WaitFor([&] { return (hList = OpenDropDownOf(hCombo)) != nullptr; }))
        return false;
    RECT rcClient = {};
    GetClientRect(hList, &rcClient);
    MapWindowPoints(hList, HWND_DESKTOP, reinterpret_cast<POINT*>(&rcClient), 2);
    RECT rcItem = RemoteListBoxItemScreenRect(hList, nItem);
    if (!IsInside(rcItem, rcClient)) {
        // A short list scrolls; bring the item into view before clicking it.
        DWORD_PTR dwIgnored = 0;
        SendMessageTimeoutW(hList, LB_SETTOPINDEX, nItem, 0, SMTO_ABORTIFHUNG, 5000, &dwIgnored);
        rcItem = RemoteListBoxItemScreenRect(hList, nItem);
    }
    ClickAt(CenterOf(rcItem));
    return WaitFor([&] { return RemoteComboSelection(hCombo) == nItem && !OpenDropDownOf(hCombo); });
}

POINT NameGridCellCenter(HWND hGrid, int nRow, int nColumn)
{
    return CenterOf(RemoteListCellScreenRect(hGrid, nRow, nColumn + 1));
}
