// The overlay's layout: once, the window styles, tray icon, translucency and
// the tables' columns and rows; at start and again on a display of another
// scale, the columns and the labels' font scaled to the display, the three
// tables sized to their contents and stacked, the labels as wide as the
// tables below them, and the window ending at the lower damage table.
#include "ORVASK_UDlg.h"

#include "ActionResult.h"
#include "OverlayFrame.h"
#include "FlatBorder.h"
#include "TableStacking.h"
#include "TrayNotices.h"
#include "WindowDpi.h"

#include <iterator>

namespace {
constexpr BYTE kAlpha = 225;

// Titles; the widths come from the scaled layout.
constexpr const wchar_t* kActionTitles[] = {L"", L"留", L"移", L"効"};
constexpr const wchar_t* kDamageTitles[] = {L"", L"前", L"斜", L"斜", L"後"};
static_assert(std::size(kActionTitles) == std::size(ScaledLayout{}.actionColumnWidths));
static_assert(std::size(kDamageTitles) == std::size(ScaledLayout{}.damageColumnWidths));

// Window rectangle in the dialog's client coordinates.
RECT ChildRect(HWND hDialog, HWND hChild)
{
    RECT rc{};
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

int HeightOf(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return rc.bottom - rc.top;
}

int WidthOf(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return rc.right - rc.left;
}

void MoveTo(HWND hWnd, int x, int y)
{
    ::SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ResizeTo(HWND hWnd, int cx, int cy)
{
    ::SetWindowPos(hWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace

void CORVASK_UDlg::LayoutOverlay()
{
    // A tool window has no taskbar button.
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (GetExStyle() & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
    SetRegionVisible(false);  // until the player double-clicks
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    m_TrayIcon.Add(m_hWnd, OverlayTrayTip);

    // It shows figures only: clicks pass through the translucent window to
    // the one beneath it (the hook still sees them), and it never takes the
    // keyboard.
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, GetExStyle() | WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE);
    ::SetLayeredWindowAttributes(m_hWnd, 0, kAlpha, LWA_ALPHA);
    SetBackColor(0xFFFFFF);

    m_Layout = ScaledLayoutFor(DpiOfWindow(m_hWnd));
    LayoutActionTable();
    LayoutDamageTables();
    SetUpLabel(m_AttackLabel);
    SetUpLabel(m_GuardLabel);
    ScaleTablesAndLabels();
}

void CORVASK_UDlg::ScaleTablesAndLabels()
{
    for (int nColumn = 0; nColumn < static_cast<int>(std::size(kActionTitles)); ++nColumn)
        m_ActionTable.SetColumnWidth(nColumn + 1, m_Layout.actionColumnWidths[nColumn]);
    for (int nColumn = 0; nColumn < static_cast<int>(std::size(kDamageTitles)); ++nColumn)
        for (CGrid* pTable : {&m_UpperTable, &m_LowerTable})
            pTable->SetColumnWidth(nColumn + 1, m_Layout.damageColumnWidths[nColumn]);
    m_ActionTable.FitToContents();
    m_UpperTable.FitToContents();
    m_LowerTable.FitToContents();
    StackTables();
    ScaleLabel(m_AttackLabel, m_ActionTable);
    ScaleLabel(m_GuardLabel, m_UpperTable);
    FitToControls(m_LowerTable, m_LowerTable);
}

void CORVASK_UDlg::OnDpiChanged(int dpi)
{
    m_Layout = ScaledLayoutFor(dpi);
    ScaleTablesAndLabels();
}

void CORVASK_UDlg::LayoutActionTable()
{
    m_ActionTable.InitGrid(0, 0);
    SetFlatBorder(m_ActionTable);
    for (int nColumn = 0; nColumn < static_cast<int>(std::size(kActionTitles)); ++nColumn)
        m_ActionTable.InsertGridColumn(m_Layout.actionColumnWidths[nColumn], nColumn, kActionTitles[nColumn], true);
    for (int nRow = 0; nRow < ActionTableRows; ++nRow) {
        m_ActionTable.InsertRow(nRow);
        m_ActionTable.SetCellTextColor(nRow, 0, ActionNameColors[nRow]);
        m_ActionTable.SetCellText(nRow, 0, L"");
    }
}

void CORVASK_UDlg::LayoutDamageTables()
{
    for (CGrid* pTable : {&m_UpperTable, &m_LowerTable}) {
        pTable->InitGrid(0, 0);
        SetFlatBorder(*pTable);
    }
    for (int nColumn = 0; nColumn < static_cast<int>(std::size(kDamageTitles)); ++nColumn)
        for (CGrid* pTable : {&m_UpperTable, &m_LowerTable})
            pTable->InsertGridColumn(m_Layout.damageColumnWidths[nColumn], nColumn, kDamageTitles[nColumn], true);
    for (CGrid* pTable : {&m_UpperTable, &m_LowerTable})
        for (int nRow = 0; nRow < DamageTableRows; ++nRow) {
            pTable->InsertRow(nRow);
            pTable->SetCellText(nRow, 0, ReductionRowLabels[nRow]);
        }
}

void CORVASK_UDlg::StackTables()
{
    const RECT action = ChildRect(m_hWnd, m_ActionTable);
    const RECT upper = ChildRect(m_hWnd, m_UpperTable);
    const TableStacking stacking = ::StackTables(HeightOf(m_ActionTable), HeightOf(m_UpperTable),
                                                 HeightOf(m_LowerTable), action.top, upper.top, action.right);
    MoveTo(m_UpperTable, stacking.damageLeft, upper.top);
    MoveTo(m_LowerTable, stacking.damageLeft, stacking.lowerTop);
    MoveTo(m_GuardLabel, stacking.damageLeft, ChildRect(m_hWnd, m_GuardLabel).top);
    ResizeTo(m_ActionTable, WidthOf(m_ActionTable), stacking.actionHeight);
}

void CORVASK_UDlg::SetUpLabel(CLabelBox& label)
{
    SetFlatBorder(label);
    label.SetBackColor(0xFFFFFF);
}

void CORVASK_UDlg::ScaleLabel(CLabelBox& label, const CGrid& table)
{
    ResizeTo(label, WidthOf(table), HeightOf(label));
    label.CreateLabelFont(m_Layout.labelFontHeight, true, false, false, false);
}
