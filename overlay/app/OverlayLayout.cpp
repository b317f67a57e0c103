// The overlay's one-time layout: window styles, tray icon, translucency, the
// three tables sized to their contents and stacked, the labels as wide as the
// tables below them, and the window ending at the lower damage table.
#include "OverlayDialog.h"

#include "ActionResult.h"
#include "FlatBorder.h"
#include "TableStacking.h"

#include <cwchar>
#include <iterator>

namespace {
constexpr BYTE kAlpha = 225;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 0x0000FF;

struct ColumnSpec {
    const wchar_t* pszTitle;
    int nWidth;
};
constexpr ColumnSpec kActionColumns[] = {{L"", 48}, {L"留", 34}, {L"移", 34}, {L"効", 34}};
constexpr ColumnSpec kDamageColumns[] = {{L"", 38}, {L"前", 26}, {L"斜", 26}, {L"斜", 26}, {L"後", 26}};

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

// Rows of the action table: the genma-user's own actions in black, then
// blue and red rows.
COLORREF ActionRowColor(int nRow)
{
    return nRow < 3 ? kBlack : nRow < 8 ? kBlue : kRed;
}
}  // namespace

void CORVASK_UDlg::LayoutOverlay()
{
    // A tool window has no taskbar button.
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (GetExStyle() & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
    SetRegionVisible(false);  // until the player double-clicks
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    m_nid.hWnd = m_hWnd;
    wcsncpy(m_nid.szTip, L"ORVASK_U", std::size(m_nid.szTip) - 1);
    ::Shell_NotifyIconW(NIM_ADD, &m_nid);

    // It shows figures only: clicks pass through the translucent window to
    // the one beneath it (the hook still sees them), and it never takes the
    // keyboard.
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, GetExStyle() | WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE);
    ::SetLayeredWindowAttributes(m_hWnd, 0, kAlpha, LWA_ALPHA);
    SetBackColor(0xFFFFFF);

    LayoutActionTable();
    LayoutDamageTables();
    StackTables();
    LayoutLabel(m_AttackLabel, m_ActionTable);
    LayoutLabel(m_GuardLabel, m_UpperTable);
    FitToControls(m_LowerTable, m_LowerTable);
}

void CORVASK_UDlg::LayoutActionTable()
{
    m_ActionTable.InitGrid(0, 0);
    SetFlatBorder(m_ActionTable);
    for (int nColumn = 0; nColumn < static_cast<int>(std::size(kActionColumns)); ++nColumn)
        m_ActionTable.InsertGridColumn(kActionColumns[nColumn].nWidth, nColumn, kActionColumns[nColumn].pszTitle, true);
    for (int nRow = 0; nRow < ActionTableRows; ++nRow) {
        m_ActionView.InsertRow(nRow);
        m_ActionView.SetCellTextColor(nRow, 0, ActionRowColor(nRow));
        m_ActionView.SetCellText(nRow, 0, L"");
    }
    m_ActionView.Flush();
    m_ActionTable.FitToContents();
}

void CORVASK_UDlg::LayoutDamageTables()
{
    for (CGrid* pTable : {&m_UpperTable, &m_LowerTable}) {
        pTable->InitGrid(0, 0);
        SetFlatBorder(*pTable);
    }
    for (int nColumn = 0; nColumn < static_cast<int>(std::size(kDamageColumns)); ++nColumn)
        for (CGrid* pTable : {&m_UpperTable, &m_LowerTable})
            pTable->InsertGridColumn(kDamageColumns[nColumn].nWidth, nColumn, kDamageColumns[nColumn].pszTitle, true);
    for (CBufferedGrid* pView : {&m_UpperView, &m_LowerView}) {
        for (int nRow = 0; nRow < DamageTableRows; ++nRow) {
            pView->InsertRow(nRow);
            pView->SetCellText(nRow, 0, ReductionRowLabels[nRow]);
        }
        pView->Flush();
    }
    m_UpperTable.FitToContents();
    m_LowerTable.FitToContents();
}

void CORVASK_UDlg::StackTables()
{
    const RECT action = ChildRect(m_hWnd, m_ActionTable);
    const RECT upper = ChildRect(m_hWnd, m_UpperTable);
    const TableStacking stacking = ::StackTables(HeightOf(m_ActionTable), HeightOf(m_UpperTable),
                                                 HeightOf(m_LowerTable), action.top, upper.top);
    MoveTo(m_LowerTable, upper.left, stacking.lowerTop);
    ResizeTo(m_ActionTable, WidthOf(m_ActionTable), stacking.actionHeight);
}

void CORVASK_UDlg::LayoutLabel(CLabelBox& label, const CGrid& table)
{
    SetFlatBorder(label);
    label.SetBackColor(0xFFFFFF);
    ResizeTo(label, WidthOf(table), HeightOf(label));
    label.CreateLabelFont(14, true, false, false, false);
}
