#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Reads of another process's controls, as a second program sees them.
// The system carries texts of window, combo and list box messages between
// processes; list view messages pass their pointers as they are, so those go
// through memory allocated in the target process.

std::wstring RemoteWindowText(HWND hWnd);
// Whether a child window of hWnd (a message box's text, a button) reads strText.
bool HasControlReading(HWND hWnd, const std::wstring& strText);
int RemoteListRowCount(HWND hList);
// Text of a row and list column (column 0 is the list's own first column).
std::wstring RemoteListCellText(HWND hList, int nRow, int nListColumn);
// Texts of every row, list columns nFirstColumn .. nFirstColumn + nColumns - 1.
std::vector<std::vector<std::wstring>> RemoteListTexts(HWND hList, int nFirstColumn, int nColumns);
// Screen rectangle of a cell; empty when the list does not answer.
RECT RemoteListCellScreenRect(HWND hList, int nRow, int nListColumn);
// Screen rectangle of a list box item (a combo's drop-down list).
RECT RemoteListBoxItemScreenRect(HWND hListBox, int nItem);

int RemoteComboSelection(HWND hCombo);
int RemoteComboCount(HWND hCombo);
std::wstring RemoteComboItemText(HWND hCombo, int nItem);
std::wstring RemoteComboSelectedText(HWND hCombo);

// Our dialogs hide by an empty window region: shown means a non-empty one.
bool IsRegionShown(HWND hWnd);

RECT ScreenRectOf(HWND hWnd);

// A list view's column, read as its own process sees it.
int RemoteListColumnWidth(HWND hList, int nListColumn);
std::wstring RemoteListColumnTitle(HWND hList, int nListColumn);
// Width of strText in the list view's own font (LVM_GETSTRINGWIDTH); -1 when
// the list does not answer.
int RemoteListStringWidth(HWND hList, const std::wstring& strText);
