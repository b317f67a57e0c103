#include "KitTestDialog.h"

#include <string>

namespace {

class GridTest : public KitDialogTest
{
protected:
    // An initialised grid with caller columns of 60 pixels and rows "r<row>c<column>".
    void Fill(CGrid& grid, int nColumns, int nRows)
    {
        grid.InitGrid(0, 0);
        for (int k = 0; k < nColumns; ++k)
            grid.InsertGridColumn(60, k, L"t", false);
        for (int row = 0; row < nRows; ++row) {
            grid.InsertItem(row, L"lead");
            for (int k = 0; k < nColumns; ++k)
                grid.SetCellText(row, k, (L"r" + std::to_wstring(row) + L"c" + std::to_wstring(k)).c_str());
        }
    }

    static RECT CellRect(CGrid& grid, int nRow, int nListColumn)
    {
        RECT rc{};
        grid.GetSubItemRect(nRow, nListColumn, LVIR_BOUNDS, &rc);
        return rc;
    }

    static LRESULT SendHotTrack(CKitTestDialog& dlg, int nItem, int nSubItem)
    {
        NMLISTVIEW nm{};
        nm.hdr.hwndFrom = dlg.m_grid;
        nm.hdr.idFrom = IDC_GRID;
        nm.hdr.code = LVN_HOTTRACK;
        nm.iItem = nItem;
        nm.iSubItem = nSubItem;
        return dlg.SendMessage(WM_NOTIFY, IDC_GRID, reinterpret_cast<LPARAM>(&nm));
    }
};

}  // namespace

TEST_F(GridTest, InitGridHidesTheLeadingColumnUnlessPicturesAreWanted)
{
    struct Case {
        int cx, cy;
        bool bHeaderEnabled;
        int nLeadingWidth;
    };
    for (Case c : {Case{0, 0, false, 0}, Case{16, 16, true, 16}, Case{16, 0, false, 0}}) {
        CKitTestDialog dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.m_grid.InitGrid(c.cx, c.cy);
        EXPECT_EQ(::IsWindowEnabled(dlg.m_grid.GetHeaderCtrl()) != FALSE, c.bHeaderEnabled) << c.cx << "x" << c.cy;
        EXPECT_EQ(dlg.m_grid.GetColumnWidth(0), c.nLeadingWidth) << c.cx << "x" << c.cy;
        EXPECT_EQ(dlg.m_grid.GetColumnCount(), 0);
        EXPECT_EQ(dlg.m_grid.SendMessage(LVM_GETIMAGELIST, LVSIL_STATE) != 0, c.bHeaderEnabled);
        const DWORD ex = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
        EXPECT_EQ(dlg.m_grid.GetExtendedStyle() & ex, ex);
        EXPECT_EQ(dlg.m_grid.SendMessage(LVM_GETBKCOLOR), 0xFFFFFF);
        ::DestroyWindow(dlg);
    }
}

TEST_F(GridTest, PaintsEveryCellInItsOwnColours)
{
    CGrid& grid = m_dlg.m_grid;
    Fill(grid, 2, 3);
    struct Cell {
        int row, column;  // caller column
        COLORREF crText, crBack;
    };
    const Cell colored[] = {{0, 0, 0x0000FF, 0x00FFFF}, {1, 1, 0xFF0000, 0x00FF00}, {2, 0, 0xFFFFFF, 0x800080}};
    for (const Cell& c : colored) {
        grid.m_TextColors[c.row][c.column + 1] = c.crText;
        grid.SetCellBackColor(c.row, c.column, c.crBack);
    }
    ::InvalidateRect(grid, nullptr, TRUE);
    const Cell expected[] = {colored[0], colored[1], colored[2], {0, 1, ::GetSysColor(COLOR_WINDOWTEXT), 0xFFFFFF}};
    for (const Cell& c : expected) {
        RECT rc = CellRect(grid, c.row, c.column + 1);
        ASSERT_GT(rc.right - rc.left, 20);
        // The text is short and left-aligned: the right end of the cell is background.
        EXPECT_EQ(PaintedPixel(grid, rc.right - 4, (rc.top + rc.bottom) / 2), c.crBack) << c.row << "," << c.column;
        EXPECT_TRUE(RectHasColor(grid, rc, c.crText)) << c.row << "," << c.column;
    }
}

TEST_F(GridTest, PaintsARowPictureIntoTheLeadingColumn)
{
    CGrid& grid = m_dlg.m_grid;
    grid.InitGrid(16, 16);
    grid.InsertGridColumn(60, 0, L"t", false);
    grid.InsertItem(0, L"");
    grid.InsertItem(1, L"");
    // A 2 x 2 red bitmap, stretched to the 16 x 16 picture size.
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 2, 2);
    ::ReleaseDC(nullptr, hScreen);
    CRowPicture picture(hBitmap, 2, 2);
    HDC hDC = picture.GetDC();
    RECT all{0, 0, 2, 2};
    CBrush red(0x0000FF);
    ::FillRect(hDC, &all, red);
    picture.ReleaseDC();
    grid.m_Pictures[1] = &picture;
    ::InvalidateRect(grid, nullptr, TRUE);

    for (int row : {0, 1}) {
        RECT rc{};
        grid.GetItemRect(row, &rc, LVIR_BOUNDS);
        EXPECT_EQ(PaintedPixel(grid, rc.left + 8, rc.top + 8) == 0x0000FF, row == 1) << row;
    }
    grid.m_Pictures[1] = nullptr;
    ::DeleteObject(hBitmap);
}

TEST_F(GridTest, RefusesEverySelectionWhenNotSelectable)
{
    for (bool bSelectable : {true, false}) {
        CKitTestDialog dlg;
        ASSERT_TRUE(dlg.Create());
        Fill(dlg.m_grid, 1, 3);
        dlg.m_grid.m_bSelectable = bSelectable;
        const int none = -1;
        auto selected = [&] {
            return static_cast<int>(dlg.m_grid.SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
        };
        // Set by the program.
        dlg.m_grid.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EXPECT_EQ(selected(), bSelectable ? 1 : none);
        // A click on another row.
        RECT rc{};
        dlg.m_grid.GetItemRect(2, &rc, LVIR_BOUNDS);
        const LPARAM at = MAKELPARAM(rc.left + 30, (rc.top + rc.bottom) / 2);
        ::PostMessageW(dlg.m_grid, WM_LBUTTONUP, 0, at);
        dlg.m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        PumpMessages();
        EXPECT_EQ(selected(), bSelectable ? 2 : none);
        // The arrow keys.
        ::SetFocus(dlg.m_grid);
        dlg.m_grid.SendMessage(WM_KEYDOWN, VK_UP, 0);
        EXPECT_EQ(selected(), bSelectable ? 1 : none);
        EXPECT_EQ(dlg.m_grid.GetSelectedCount(), bSelectable ? 1 : 0);
        ::DestroyWindow(dlg);
    }
}

TEST_F(GridTest, ForwardsHotTrackingWithCallerColumns)
{
    Fill(m_dlg.m_grid, 3, 3);
    struct Case {
        int nSubItem, nExpectedColumn;
    };
    for (Case c : {Case{-1, -1}, Case{0, -1}, Case{1, 0}, Case{3, 2}}) {
        m_dlg.m_grid.m_hotCells.clear();
        EXPECT_EQ(SendHotTrack(m_dlg, 2, c.nSubItem), 0);
        ASSERT_EQ(m_dlg.m_grid.m_hotCells.size(), 1u);
        EXPECT_EQ(m_dlg.m_grid.m_hotCells[0], std::make_pair(2, c.nExpectedColumn)) << c.nSubItem;
    }
}

TEST_F(GridTest, CtrlEndAndCtrlHomeScrollToTheEnds)
{
    CProbeGrid& grid = m_dlg.m_grid;
    Fill(grid, 1, 40);
    ::SetFocus(grid);
    struct Case {
        bool bCtrl;
        WORD vk;
        std::vector<int> scrolls;
        bool bAtTop;
    };
    const Case cases[] = {
        {true, VK_END, {65535}, false},
        {true, VK_HOME, {-65535}, true},
        {false, VK_END, {}, false},  // only the list's own End
        {false, VK_HOME, {}, true},
    };
    for (const Case& c : cases) {
        grid.m_scrollsY.clear();
        if (c.bCtrl)
            SendKey(VK_CONTROL, true);
        grid.SendMessage(WM_KEYDOWN, c.vk, 0);
        if (c.bCtrl)
            SendKey(VK_CONTROL, false);
        PumpMessages();
        EXPECT_EQ(grid.m_scrollsY, c.scrolls) << c.bCtrl << " " << c.vk;
        EXPECT_EQ(grid.GetTopIndex() == 0, c.bAtTop) << c.bCtrl << " " << c.vk;
    }
}

TEST_F(GridTest, WheelScrollsOneStepPerMessageWhenAStepIsSet)
{
    CProbeGrid& grid = m_dlg.m_grid;
    Fill(grid, 1, 40);
    struct Case {
        int nStep, nDelta;
        std::vector<int> scrolls;
    };
    const Case cases[] = {{20, 240, {-20}}, {20, -120, {20}}, {20, 0, {}}, {-1, -120, {}}};
    for (const Case& c : cases) {
        grid.m_nWheelStep = c.nStep;
        grid.m_scrollsY.clear();
        LRESULT result = grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, c.nDelta), 0);
        EXPECT_EQ(grid.m_scrollsY, c.scrolls) << c.nStep << " " << c.nDelta;
        if (c.nStep != -1) {
            EXPECT_EQ(result, 1);
        }
    }
}

TEST_F(GridTest, FitToContentsShowsEveryCellWithoutScrollBars)
{
    for (bool bClientEdge : {false, true}) {
        CProbeGrid& grid = bClientEdge ? m_dlg.m_gridEdge : m_dlg.m_grid;
        ASSERT_EQ((grid.GetExStyle() & WS_EX_CLIENTEDGE) != 0, bClientEdge);
        Fill(grid, 2, 11);
        grid.m_viewRectCounts.clear();
        grid.FitToContents();
        // The list's own estimate for one item less comes first, then
        // whatever it leaves hidden is added: no scroll bars, the last row
        // inside the client area.
        ASSERT_EQ(grid.m_viewRectCounts, std::vector<int>{10});
        EXPECT_EQ(grid.GetStyle() & (WS_VSCROLL | WS_HSCROLL), 0u);
        RECT rcClient{}, rcLast{};
        ::GetClientRect(grid, &rcClient);
        ASSERT_TRUE(grid.GetItemRect(10, &rcLast, LVIR_BOUNDS));
        EXPECT_LE(rcLast.bottom, rcClient.bottom);
        EXPECT_GE(rcClient.right, 120);  // both 60-pixel columns
    }
}

TEST_F(GridTest, ColourOperationsSpareTheLeadingColumn)
{
    CGrid& grid = m_dlg.m_grid;
    Fill(grid, 3, 4);
    const COLORREF white = 0xFFFFFF, red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;
    grid.SetLineBackColor(false, 0, red);   // caller column 0 = list column 1, every row
    grid.SetLineBackColor(true, 2, green);  // row 2, every caller column
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(grid.m_BackColors[row][0], white);
        EXPECT_EQ(grid.m_BackColors[row][1], row == 2 ? green : red);
        EXPECT_EQ(grid.m_BackColors[row][2], row == 2 ? green : white);
        EXPECT_EQ(grid.m_BackColors[row][3], row == 2 ? green : white);
    }
    grid.m_TextColors[1][2] = blue;
    grid.SetCellsBackColor(blue);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(grid.m_BackColors[row][column], column == 0 ? white : blue);
    EXPECT_EQ(grid.m_TextColors[1][2], blue);
    EXPECT_EQ(grid.m_TextColors[1][1], ::GetSysColor(COLOR_WINDOWTEXT));

    // A row inserted through the view interface takes default colours; the rows below keep theirs.
    grid.InsertRow(1);
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.m_BackColors[1][1], white);
    EXPECT_EQ(grid.m_TextColors[2][2], blue);
    EXPECT_EQ(grid.m_BackColors[2][1], blue);
}

TEST_F(GridTest, ClearCellTextsEmptiesCallerColumnsOnly)
{
    for (int nColumns : {0, 2}) {
        CKitTestDialog dlg;
        ASSERT_TRUE(dlg.Create());
        Fill(dlg.m_grid, nColumns, 3);
        dlg.m_grid.ClearCellTexts();
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(dlg.m_grid.GetItemText(row, 0), L"lead");
            for (int column = 1; column <= nColumns; ++column)
                EXPECT_EQ(dlg.m_grid.GetItemText(row, column), L"");
        }
        ::DestroyWindow(dlg);
    }
}

TEST_F(GridTest, IgnoresCellsBeyondTheTables)
{
    CGrid& grid = m_dlg.m_grid;
    Fill(grid, 1, 2);
    grid.SetCellBackColor(999, 0, 0);
    grid.SetCellTextColor(0, 98, 0);
    grid.SetCellTextColor(-1, 0, 0);
    grid.SetLineBackColor(true, 5000, 0);
    grid.SetLineBackColor(false, -3, 0);
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr = NMHDR{grid, IDC_GRID, static_cast<UINT>(NM_CUSTOMDRAW)};
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    draw.nmcd.dwItemSpec = 999;
    draw.clrText = 0x123456;
    EXPECT_EQ(m_dlg.SendMessage(WM_NOTIFY, IDC_GRID, reinterpret_cast<LPARAM>(&draw)), CDRF_NEWFONT);
    EXPECT_EQ(draw.clrText, 0x123456u);
}

// The list repaints a cell when its text changes; a change of colours alone,
// with the texts as they were, must reach the screen too (a highlight moved
// to a row of equal figures).
TEST_F(GridTest, ColourChangeAloneIsRepainted)
{
    const COLORREF red = 0x0000FF, green = 0x00FF00;
    struct Case {
        const char* name;
        void (*recolour)(CGrid&, COLORREF);
        bool bTextColour;
    };
    const Case cases[] = {
        {"cell back", [](CGrid& g, COLORREF cr) { g.SetCellBackColor(1, 1, cr); }, false},
        {"cell text", [](CGrid& g, COLORREF cr) { g.SetCellTextColor(1, 1, cr); }, true},
        {"row", [](CGrid& g, COLORREF cr) { g.SetLineBackColor(true, 1, cr); }, false},
        {"column", [](CGrid& g, COLORREF cr) { g.SetLineBackColor(false, 1, cr); }, false},
        {"all", [](CGrid& g, COLORREF cr) { g.SetCellsBackColor(cr); }, false},
    };
    CGrid& grid = m_dlg.m_grid;
    Fill(grid, 2, 3);
    const RECT rc = CellRect(grid, 1, 2);
    const POINT back{rc.right - 4, (rc.top + rc.bottom) / 2};
    for (const Case& c : cases) {
        grid.SetCellsBackColor(0xFFFFFF);
        grid.SetCellTextColor(1, 1, 0x000000);
        ::InvalidateRect(grid, nullptr, TRUE);
        ASSERT_EQ(PaintedPixel(grid, back.x, back.y), 0xFFFFFFu) << c.name;
        for (COLORREF cr : {red, green}) {
            c.recolour(grid, cr);
            if (c.bTextColour)
                EXPECT_TRUE(RectHasColor(grid, rc, cr)) << c.name;
            else
                EXPECT_EQ(PaintedPixel(grid, back.x, back.y), cr) << c.name;
        }
    }
}

// A row written at once reaches the screen with its texts and background; it
// invalidates that row only, and the same row written again nothing.
TEST_F(GridTest, WriteRowRepaintsItsRowOnlyAndOnlyOnAChange)
{
    CGrid& grid = m_dlg.m_grid;
    Fill(grid, 2, 3);
    ::UpdateWindow(grid);
    const std::wstring texts[] = {L"x", L"y"};
    const uint32_t green = 0x00FF00;
    grid.WriteRow(1, texts, 2, &green);
    RECT rcUpdate{};
    ASSERT_TRUE(::GetUpdateRect(grid, &rcUpdate, FALSE));
    RECT rcRow{};
    grid.GetItemRect(1, &rcRow, LVIR_BOUNDS);
    EXPECT_GE(rcUpdate.top, rcRow.top);
    EXPECT_LE(rcUpdate.bottom, rcRow.bottom);
    EXPECT_EQ(grid.GetItemText(1, 1), L"x");
    EXPECT_EQ(grid.GetItemText(1, 2), L"y");
    EXPECT_EQ(grid.GetItemText(1, 0), L"lead");
    ::UpdateWindow(grid);
    const RECT rc = CellRect(grid, 1, 2);
    EXPECT_EQ(PaintedPixel(grid, rc.right - 4, (rc.top + rc.bottom) / 2), green);

    ::UpdateWindow(grid);
    grid.WriteRow(1, texts, 2, &green);
    EXPECT_FALSE(::GetUpdateRect(grid, nullptr, FALSE));
}
