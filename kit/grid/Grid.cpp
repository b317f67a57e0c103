#include "Grid.h"

#include "WindowDpi.h"

#include <algorithm>
#include <string>

namespace {
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kScrollToEnd = 65535;
}  // namespace

HDC CRowPicture::GetDC()
{
    if (!m_hDC) {
        m_hDC = ::CreateCompatibleDC(nullptr);
        if (m_hDC)
            m_hOldBitmap = ::SelectObject(m_hDC, m_hBitmap);
    }
    return m_hDC;
}

void CRowPicture::ReleaseDC()
{
    if (!m_hDC)
        return;
    ::SelectObject(m_hDC, m_hOldBitmap);
    ::DeleteDC(m_hDC);
    m_hDC = nullptr;
}

CGrid::CGrid() = default;

CGrid::~CGrid()
{
    m_ImageList.DeleteImageList();
    m_Pictures.reset();
    m_BackColors.Release();
    m_TextColors.Release();
}

void CGrid::InitGrid(int cx, int cy)
{
    if (m_Pictures)
        return;  // set up once
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);

    m_Pictures = std::make_unique<CRowPicture*[]>(kMaxRows);

    if (cx > 0 && cy > 0) {
        m_rcPicture = RECT{0, 0, cx, cy};
        // The grid owns the image list; the list must not destroy it as well.
        ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, GetStyle() | LVS_SHAREIMAGELISTS);
        m_ImageList.Create(cx, cy, ILC_COLOR, 0, 0);
        SetImageList(m_ImageList, LVSIL_STATE);
        InsertGridColumn(cx, -1, L"", true);
    } else {
        m_rcPicture = RECT{0, 0, 0, 0};
        InsertGridColumn(0, -1, L"", true);
        ::EnableWindow(GetHeaderCtrl(), FALSE);
    }
    m_TextColors.Reset(::GetSysColor(COLOR_WINDOWTEXT));
    m_BackColors.Reset(kWhite);
    std::fill_n(m_Pictures.get(), kMaxRows, nullptr);
    m_crBack = kWhite;
    SetBkColor(kWhite);
}

void CGrid::InsertGridColumn(int nWidth, int nColumn, const wchar_t* pszTitle, bool bCentered)
{
    std::wstring title = pszTitle ? pszTitle : L"";
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = bCentered ? LVCFMT_CENTER : LVCFMT_LEFT;
    column.cx = nWidth;
    column.pszText = title.data();
    column.iSubItem = nColumn + 1;
    InsertColumn(nColumn + 1, column);
}

void CGrid::InitCellColors()
{
    if (!m_TextColors.IsSetUp())
        return;
    m_TextColors.Reset(::GetSysColor(COLOR_WINDOWTEXT));
    m_BackColors.Reset(kWhite);
}

void CGrid::FitToContents()
{
    // One item less than the list holds: the list's estimate for n items
    // leaves a spare row below the last one.
    DWORD size = ApproximateViewRect(GetItemCount() - 1, -1, -1);
    int cx = static_cast<short>(LOWORD(size));
    int cy = static_cast<short>(HIWORD(size));
    if (GetExStyle() & WS_EX_CLIENTEDGE) {
        const int dpi = DpiOfWindow(m_hWnd);
        cx += 2 * SystemMetricForDpi(SM_CXEDGE, dpi);
        cy += 2 * SystemMetricForDpi(SM_CYEDGE, dpi);
    }
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, cx + 1, cy + 1, SWP_NOMOVE | SWP_NOZORDER);
    GrowToShowEverything();
}

void CGrid::GrowToShowEverything()
{
    // Some list views estimate without the spare row; a list one row short
    // shows scroll bars instead of its last row. Size the client area to the
    // contents wherever it is smaller; the scroll bars then go.
    int nContentWidth = 0;
    for (int nColumn = 0; nColumn < GetHeaderItemCount(); ++nColumn)
        nContentWidth += GetColumnWidth(nColumn);
    int nContentBottom = 0;
    RECT rcLast{};
    if (GetItemCount() > 0 && GetItemRect(GetItemCount() - 1, &rcLast, LVIR_BOUNDS))
        nContentBottom = rcLast.bottom + GetTopIndex() * (rcLast.bottom - rcLast.top);

    RECT rcWindow{}, rcClient{};
    ::GetWindowRect(m_hWnd, &rcWindow);
    ::GetClientRect(m_hWnd, &rcClient);
    const LONG_PTR style = ::GetWindowLongPtrW(m_hWnd, GWL_STYLE);
    const int dpi = DpiOfWindow(m_hWnd);
    const int nScrollX = (style & WS_VSCROLL) ? SystemMetricForDpi(SM_CXVSCROLL, dpi) : 0;
    const int nScrollY = (style & WS_HSCROLL) ? SystemMetricForDpi(SM_CYHSCROLL, dpi) : 0;
    const int nWidth = rcWindow.right - rcWindow.left;
    const int nHeight = rcWindow.bottom - rcWindow.top;
    // The frame around the client area, scroll bars not counted.
    const int nFrameX = nWidth - rcClient.right - nScrollX;
    const int nFrameY = nHeight - rcClient.bottom - nScrollY;
    const bool bFits = nContentWidth <= rcClient.right && nContentBottom <= rcClient.bottom;
    if (bFits)
        return;
    const int cx = std::max(nWidth - nScrollX, nContentWidth + nFrameX);
    const int cy = std::max(nHeight - nScrollY, nContentBottom + nFrameY);
    // Each scroll bar takes room that makes the other one necessary; the
    // list decides afresh at the new size only with both gone.
    ::ShowScrollBar(m_hWnd, SB_BOTH, FALSE);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
}

void CGrid::OnHotTrackCell(int, int) {}

int CGrid::GetHeaderItemCount() const
{
    HWND hHeader = GetHeaderCtrl();
    return hHeader ? static_cast<int>(::SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

bool CGrid::HasCell(int nRow, int nListColumn) const
{
    return m_TextColors.Contains(nRow, nListColumn);
}

int CGrid::GetRowCount() const
{
    return GetItemCount();
}

int CGrid::GetColumnCount() const
{
    return std::max(0, GetHeaderItemCount() - 1);
}

void CGrid::InsertRow(int nRow)
{
    int row = InsertItem(nRow, L"");
    if (!HasCell(row, 0))
        return;
    // Rows below move down with their colours; the new row gets the defaults,
    // the window-text colour as the system gives it now.
    m_TextColors.InsertRowAt(row);
    m_BackColors.InsertRowAt(row);
    const COLORREF crText = ::GetSysColor(COLOR_WINDOWTEXT);
    for (int column = 0; column < kMaxColumns; ++column)
        m_TextColors.Set(row, column, crText);
}

void CGrid::DeleteAllRows()
{
    DeleteAllItems();
    InitCellColors();
}

// The list repaints a cell when its text changes, not when only its colours
// do: a colour change invalidates the row itself.
void CGrid::RepaintRow(int nRow)
{
    if (m_hWnd && nRow >= 0 && nRow < GetItemCount())
        ::SendMessageW(m_hWnd, LVM_REDRAWITEMS, static_cast<WPARAM>(nRow), static_cast<LPARAM>(nRow));
}

void CGrid::SetCellTextColor(int nRow, int nColumn, uint32_t crText)
{
    if (HasCell(nRow, nColumn + 1) && m_TextColors.Get(nRow, nColumn + 1) != crText) {
        m_TextColors.Set(nRow, nColumn + 1, crText);
        RepaintRow(nRow);
    }
}

void CGrid::SetCellBackColor(int nRow, int nColumn, uint32_t crBack)
{
    if (HasCell(nRow, nColumn + 1) && m_BackColors.Get(nRow, nColumn + 1) != crBack) {
        m_BackColors.Set(nRow, nColumn + 1, crBack);
        RepaintRow(nRow);
    }
}

void CGrid::SetCellText(int nRow, int nColumn, const wchar_t* pszText)
{
    SetItemText(nRow, nColumn + 1, pszText ? pszText : L"");
}

void CGrid::ClearCellTexts()
{
    for (int row = 0; row < GetItemCount(); ++row) {
        const int columns = GetHeaderItemCount();
        for (int column = 1; column < columns; ++column)
            SetItemText(row, column, L"");
    }
}

void CGrid::SetCellsBackColor(uint32_t crBack)
{
    const int rows = std::min(GetItemCount(), kMaxRows);
    const int columns = std::min(GetHeaderItemCount(), kMaxColumns);
    if (!m_BackColors.IsSetUp())
        return;
    for (int row = 0; row < rows; ++row)
        for (int column = 1; column < columns; ++column)
            SetCellBackColor(row, column - 1, crBack);
}

void CGrid::SetLineBackColor(bool bByRow, int nIndex, uint32_t crBack)
{
    if (bByRow) {
        const int columns = std::min(GetHeaderItemCount(), kMaxColumns);
        for (int column = 1; column < columns; ++column)
            SetCellBackColor(nIndex, column - 1, crBack);
        return;
    }
    const int rows = std::min(GetItemCount(), kMaxRows);
    for (int row = 0; row < rows; ++row)
        SetCellBackColor(row, nIndex, crBack);
}

void CGrid::WriteRow(int nRow, const std::wstring* pTexts, int nTexts, const uint32_t* pcrBack)
{
    if (nRow < 0 || nRow >= GetItemCount())
        return;
    // The colours change in the tables without a repaint of their own, and
    // only texts that differ go to the list, which invalidates just their
    // cells: the row is painted once, at the next WM_PAINT.
    bool bColors = false;
    const int columns = std::min(GetHeaderItemCount(), kMaxColumns);
    if (pcrBack && HasCell(nRow, 0)) {
        for (int column = 1; column < columns; ++column) {
            bColors = bColors || m_BackColors.Get(nRow, column) != *pcrBack;
            m_BackColors.Set(nRow, column, *pcrBack);
        }
    }
    for (int nColumn = 0; nColumn < nTexts && nColumn + 1 < columns; ++nColumn)
        if (GetItemText(nRow, nColumn + 1) != pTexts[nColumn])
            SetItemText(nRow, nColumn + 1, pTexts[nColumn].c_str());
    if (bColors)
        RepaintRow(nRow);
}

void CGrid::DrawRowPicture(HDC hDC, const RECT& rcItem, int nRow)
{
    CRowPicture* pPicture = m_Pictures[nRow];
    HDC hPictureDC = pPicture->GetDC();
    if (!hPictureDC)
        return;
    ::SetStretchBltMode(hDC, COLORONCOLOR);
    ::StretchBlt(hDC, rcItem.left, rcItem.top, m_rcPicture.right, m_rcPicture.bottom, hPictureDC, 0, 0,
                 pPicture->GetWidth(), pPicture->GetHeight(), SRCCOPY);
    pPicture->ReleaseDC();
}

LRESULT CGrid::OnCustomDraw(NMLVCUSTOMDRAW* pDraw)
{
    const int row = static_cast<int>(pDraw->nmcd.dwItemSpec);
    switch (pDraw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
        const RECT& rc = pDraw->nmcd.rc;
        const bool hasRect = rc.left || rc.top || rc.right || rc.bottom;
        if (hasRect && HasCell(row, 0) && m_Pictures[row])
            DrawRowPicture(pDraw->nmcd.hdc, rc, row);
        return CDRF_NOTIFYSUBITEMDRAW;
    }
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // Cells outside the tables keep whatever the list chose.
        if (HasCell(row, pDraw->iSubItem)) {
            pDraw->clrText = m_TextColors.Get(row, pDraw->iSubItem);
            pDraw->clrTextBk = m_BackColors.Get(row, pDraw->iSubItem);
        }
        return CDRF_NEWFONT;
    default:
        return CDRF_DODEFAULT;
    }
}

bool CGrid::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_NOTIFY)
        return CListCtrl::OnChildNotify(message, wParam, lParam, pResult);
    NMHDR* pHeader = reinterpret_cast<NMHDR*>(lParam);
    switch (pHeader->code) {
    case NM_CUSTOMDRAW:
        *pResult = OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
        return true;
    case LVN_ITEMCHANGING: {
        NMLISTVIEW* pChange = reinterpret_cast<NMLISTVIEW*>(lParam);
        if (m_bSelectable) {
            *pResult = 0;
        } else {
            pChange->uNewState &= ~static_cast<UINT>(LVIS_SELECTED);
            *pResult = 1;
        }
        return true;
    }
    case LVN_HOTTRACK: {
        const NMLISTVIEW* pTrack = reinterpret_cast<const NMLISTVIEW*>(lParam);
        OnHotTrackCell(pTrack->iItem, pTrack->iSubItem == -1 ? -1 : pTrack->iSubItem - 1);
        *pResult = 0;  // the list's own hot tracking goes on
        return true;
    }
    default:
        return false;
    }
}

LRESULT CGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        // Scroll first; the key then has its usual effect as well.
        if ((wParam == VK_END || wParam == VK_HOME) && (::GetAsyncKeyState(VK_CONTROL) & 0x8000))
            Scroll(0, wParam == VK_END ? kScrollToEnd : -kScrollToEnd);
        break;
    case WM_MOUSEWHEEL:
        if (m_nWheelStep != -1) {
            const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
            if (delta > 0)
                Scroll(0, -m_nWheelStep);
            else if (delta < 0)
                Scroll(0, m_nWheelStep);
            return 1;
        }
        break;
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}
