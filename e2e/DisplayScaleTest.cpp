// The pair at the common display scales. The prefix's DPI is set before the
// programs start and put back after them; this process reads their windows
// in physical pixels. In the overlay, the panel and the map dialog every
// title, cell, label and box text fits, the tables keep their stacking and
// the overlay sits beside the cursor at the scaled offsets; at 96 DPI every
// figure is what it always was. A change of scale while they run lays every
// window out as a fresh start at the new scale does.
//
// Which DPIs: ORVASK_TEST_DPIS (e.g. "96,120,144,192"), else 96 and 144.
// Which changes: ORVASK_TEST_DPI_CHANGES, chains of DPIs such as
// "96>144>96,120>192" (start at the first, then change to each next one),
// else 96>144>96.
#include "DesktopBackdrop.h"
#include "GameSession.h"
#include "MapDialogIds.h"
#include "MapDialogItems.h"
#include "MessageNames.h"
#include "OverlayReadback.h"
#include "PanelIds.h"
#include "ProcessWindows.h"
#include "ProgramPair.h"
#include "RemoteRead.h"
#include "ScaledLayout.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The DPI that programs started from now on see: the prefix's LogPixels.
class CPrefixDpi
{
public:
    explicit CPrefixDpi(int dpi)
    {
        DWORD dwSize = sizeof m_dwOld;
        m_bHadOld = RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_DWORD, nullptr, &m_dwOld, &dwSize) ==
                    ERROR_SUCCESS;
        const DWORD dwDpi = static_cast<DWORD>(dpi);
        m_bSet = RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &dwDpi, sizeof dwDpi) == ERROR_SUCCESS;
    }
    CPrefixDpi(const CPrefixDpi&) = delete;
    CPrefixDpi& operator=(const CPrefixDpi&) = delete;
    ~CPrefixDpi()
    {
        if (m_bHadOld)
            RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &m_dwOld, sizeof m_dwOld);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);
    }
    bool IsSet() const { return m_bSet; }

private:
    static constexpr const wchar_t* kKey = L"Control Panel\\Desktop";
    static constexpr const wchar_t* kValue = L"LogPixels";
    DWORD m_dwOld = 0;
    bool m_bHadOld = false;
    bool m_bSet = false;
};

// This thread sees every window in physical pixels, whatever its DPI.
class CPhysicalPixels
{
public:
    CPhysicalPixels()
    {
        using Fn = HANDLE(WINAPI*)(HANDLE);
        m_pSet = reinterpret_cast<Fn>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
        if (m_pSet)
            m_hOld = m_pSet(reinterpret_cast<HANDLE>(-4));  // per-monitor aware, version 2
    }
    CPhysicalPixels(const CPhysicalPixels&) = delete;
    CPhysicalPixels& operator=(const CPhysicalPixels&) = delete;
    ~CPhysicalPixels()
    {
        if (m_pSet && m_hOld)
            m_pSet(m_hOld);
    }

private:
    HANDLE(WINAPI* m_pSet)(HANDLE) = nullptr;
    HANDLE m_hOld = nullptr;
};

std::vector<int> DpisToCheck()
{
    std::vector<int> dpis;
    if (const char* pszList = std::getenv("ORVASK_TEST_DPIS")) {
        std::stringstream list(pszList);
        for (std::string item; std::getline(list, item, ',');)
            if (const int dpi = std::atoi(item.c_str()); dpi > 0)
                dpis.push_back(dpi);
    }
    if (dpis.empty())
        dpis = {96, 144};
    return dpis;
}

std::vector<std::vector<int>> DpiChangesToCheck()
{
    std::vector<std::vector<int>> chains;
    if (const char* pszList = std::getenv("ORVASK_TEST_DPI_CHANGES")) {
        std::stringstream list(pszList);
        for (std::string strChain; std::getline(list, strChain, ',');) {
            std::vector<int> chain;
            std::stringstream steps(strChain);
            for (std::string item; std::getline(steps, item, '>');)
                if (const int dpi = std::atoi(item.c_str()); dpi > 0)
                    chain.push_back(dpi);
            if (chain.size() >= 2)
                chains.push_back(chain);
        }
    }
    if (chains.empty())
        chains = {{96, 144, 96}};
    return chains;
}

int SystemMetricAt(int nIndex, int dpi)
{
    using Fn = int(WINAPI*)(int, UINT);
    static const Fn pFn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    return pFn ? pFn(nIndex, static_cast<UINT>(dpi)) : ScalePixels(GetSystemMetrics(nIndex), dpi);
}

int WidthOf(const RECT& rc)
{
    return rc.right - rc.left;
}
int ClientWidthOf(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    return rc.right;
}

// Width of a text in a font made like the control's own.
int TextWidth(const std::wstring& strText, const LOGFONTW& lf)
{
    const HDC hDC = CreateCompatibleDC(nullptr);
    const HFONT hFont = CreateFontIndirectW(&lf);
    const HGDIOBJ hOld = SelectObject(hDC, hFont);
    SIZE size = {};
    GetTextExtentPoint32W(hDC, strText.c_str(), static_cast<int>(strText.size()), &size);
    SelectObject(hDC, hOld);
    DeleteObject(hFont);
    DeleteDC(hDC);
    return size.cx;
}

LOGFONTW FontOf(const wchar_t* pszFace, int nHeight, bool bBold)
{
    LOGFONTW lf = {};
    lf.lfHeight = nHeight;
    lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    wcsncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    return lf;
}

// A dialog template's font at dpi: its point size in pixels.
LOGFONTW DialogFontAt(const wchar_t* pszFace, int nPoints, int dpi)
{
    return FontOf(pszFace, -MulDiv(nPoints, dpi, 72), false);
}

std::string Narrow(const std::wstring& str)
{
    std::string out;
    for (wchar_t ch : str)
        out += ch < 0x80 ? static_cast<char>(ch) : '?';
    return out;
}

// Every title and cell of a list view fits its column with the list's own
// margins: the header keeps three edge widths on either side of a title, a
// cell five pixels at 96 DPI, growing with the edge width.
::testing::AssertionResult ListTextsFit(HWND hList, int nFirstColumn, int nColumns, int dpi)
{
    const int nTitleMargin = 2 * 3 * SystemMetricAt(SM_CXEDGE, dpi);
    const int nCellMargin = 2 * (2 * SystemMetricAt(SM_CXEDGE, dpi) + 1);
    const auto rows = RemoteListTexts(hList, nFirstColumn, nColumns);
    if (rows.empty())
        return ::testing::AssertionFailure() << "no rows read";
    for (int c = 0; c < nColumns; ++c) {
        const int nListColumn = nFirstColumn + c;
        const int nWidth = RemoteListColumnWidth(hList, nListColumn);
        std::vector<std::wstring> texts = {RemoteListColumnTitle(hList, nListColumn)};
        for (const auto& row : rows)
            texts.push_back(row[c]);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::wstring& strText = texts[i];
            if (strText.empty())
                continue;
            const int nMargin = i == 0 ? nTitleMargin : nCellMargin;
            const int nText = RemoteListStringWidth(hList, strText);
            if (nText < 0 || nText + nMargin > nWidth)
                return ::testing::AssertionFailure() << "column " << nListColumn << " (" << nWidth << " px): text of "
                                                     << nText << " px + " << nMargin << " margin";
        }
    }
    return ::testing::AssertionSuccess();
}

// The overlay's stacking: the damage tables on the right, the lower one
// under the upper one, touching borders overlapping by a pixel, the action
// table as tall as the stack, each label as wide as its table and above it,
// the window ending with the lower table.
::testing::AssertionResult StackingHolds(HWND hOverlay)
{
    const RECT rcAction = ScreenRectOf(GetDlgItem(hOverlay, IdActionTable));
    const RECT rcUpper = ScreenRectOf(GetDlgItem(hOverlay, IdUpperTable));
    const RECT rcLower = ScreenRectOf(GetDlgItem(hOverlay, IdLowerTable));
    const RECT rcAttack = ScreenRectOf(GetDlgItem(hOverlay, IdAttackLabel));
    const RECT rcGuard = ScreenRectOf(GetDlgItem(hOverlay, IdGuardLabel));
    const RECT rcWindow = ScreenRectOf(hOverlay);
    const struct {
        const char* pszWhat;
        int nShown, nExpected;
    } checks[] = {
        {"action and upper table tops", rcAction.top, rcUpper.top},
        {"upper table left on the action table's right border", rcUpper.left, rcAction.right - 1},
        {"lower table left", rcLower.left, rcUpper.left},
        {"lower table top on the upper table's bottom border", rcLower.top, rcUpper.bottom - 1},
        {"action and lower table bottoms", rcAction.bottom, rcLower.bottom},
        {"attack label width", WidthOf(rcAttack), WidthOf(rcAction)},
        {"guard label left", rcGuard.left, rcUpper.left},
        {"guard label width", WidthOf(rcGuard), WidthOf(rcUpper)},
        {"window right", rcWindow.right, rcLower.right},
        {"window bottom", rcWindow.bottom, rcLower.bottom},
    };
    for (const auto& check : checks)
        if (check.nShown != check.nExpected)
            return ::testing::AssertionFailure()
                   << check.pszWhat << ": " << check.nShown << ", expected " << check.nExpected;
    if (rcAttack.bottom < rcAction.top || rcAttack.top >= rcAction.top)
        return ::testing::AssertionFailure() << "the attack label is not on the action table";
    return ::testing::AssertionSuccess();
}

std::vector<int> ColumnWidths(HWND hList, int nColumns)
{
    std::vector<int> widths;
    for (int c = 1; c <= nColumns; ++c)
        widths.push_back(RemoteListColumnWidth(hList, c));
    return widths;
}

::testing::AssertionResult WithinWorkArea(HWND hWnd)
{
    RECT rcWork = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    const RECT rc = ScreenRectOf(hWnd);
    if (rc.left >= rcWork.left && rc.top >= rcWork.top && rc.right <= rcWork.right && rc.bottom <= rcWork.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "window " << rc.left << "," << rc.top << "-" << rc.right << "," << rc.bottom
                                         << " outside the work area " << rcWork.right << "x" << rcWork.bottom;
}

// Every item of the panel's boxes and every button title fits at dpi, in the
// dialog's font made at that scale.
::testing::AssertionResult PanelTextsFit(HWND hPanel, int dpi)
{
    const LOGFONTW lfDialog = DialogFontAt(L"MS UI Gothic", 9, dpi);
    const int nEdge = SystemMetricAt(SM_CXEDGE, dpi);
    for (int nBox = IDC_BRIGHTNESS; nBox <= IDC_GUARD_MODIFIER; ++nBox) {
        const HWND hBox = GetDlgItem(hPanel, nBox);
        const int nRoom = ClientWidthOf(hBox) - SystemMetricAt(SM_CXVSCROLL, dpi) - 2 * nEdge;
        for (int nItem = 0; nItem < RemoteComboCount(hBox); ++nItem)
            if (TextWidth(RemoteComboItemText(hBox, nItem), lfDialog) > nRoom)
                return ::testing::AssertionFailure() << "box " << nBox << " item " << nItem << " wider than " << nRoom;
    }
    for (int nButton : {IDC_SWAP_SIDES, IDC_CHANGE_MAGIC, IDC_EXIT}) {
        const HWND hButton = GetDlgItem(hPanel, nButton);
        if (TextWidth(RemoteWindowText(hButton), lfDialog) > ClientWidthOf(hButton) - 4 * nEdge)
            return ::testing::AssertionFailure() << "button " << nButton;
    }
    return ::testing::AssertionSuccess();
}

// The map dialog's chosen items and its buttons' titles fit at dpi.
::testing::AssertionResult MapDialogTextsFit(HWND hDialog, int dpi)
{
    const LOGFONTW lfDialog = DialogFontAt(L"MS Shell Dlg", 8, dpi);
    const int nEdge = SystemMetricAt(SM_CXEDGE, dpi);
    for (int nBox : {IDC_MAP_START_HOUR, IDC_MAP_BRIGHTNESS, IDC_MAP_RED_USER, IDC_MAP_BLUE_USER, IDC_MAP_RED_RANK,
                     IDC_MAP_BLUE_RANK}) {
        const HWND hBox = GetDlgItem(hDialog, nBox);
        const std::wstring strText = RemoteComboSelectedText(hBox);
        const int nRoom = ClientWidthOf(hBox) - SystemMetricAt(SM_CXVSCROLL, dpi) - 2 * nEdge;
        if (TextWidth(strText, lfDialog) > nRoom)
            return ::testing::AssertionFailure() << "box " << nBox << " " << Narrow(strText);
    }
    for (int nButton : {IDOK, IDCANCEL}) {
        const HWND hButton = GetDlgItem(hDialog, nButton);
        if (TextWidth(RemoteWindowText(hButton), lfDialog) > ClientWidthOf(hButton) - 4 * nEdge)
            return ::testing::AssertionFailure() << "button " << nButton;
    }
    return ::testing::AssertionSuccess();
}

// The overlay's tables' titles and row names fit their columns, and its
// labels are tall enough for their bold font at dpi.
::testing::AssertionResult OverlayTextsFit(HWND hOverlay, int dpi)
{
    const struct {
        int nId, nColumns;
    } tables[] = {{IdActionTable, 4}, {IdUpperTable, 5}, {IdLowerTable, 5}};
    for (const auto& table : tables)
        if (auto fits = ListTextsFit(GetDlgItem(hOverlay, table.nId), 1, table.nColumns, dpi); !fits)
            return fits << " (table " << table.nId << ")";
    for (int nLabel : {IdAttackLabel, IdGuardLabel}) {
        RECT rc = {};
        GetClientRect(GetDlgItem(hOverlay, nLabel), &rc);
        if (rc.bottom < ScaledLayoutFor(dpi).labelFontHeight)
            return ::testing::AssertionFailure() << "label " << nLabel << " " << rc.bottom << " px high for a font of "
                                                 << ScaledLayoutFor(dpi).labelFontHeight;
    }
    return ::testing::AssertionSuccess();
}

// Opens the map dialog the way another program may, and waits for it.
HWND OpenMapDialog(const CProgramPair& pair)
{
    static const UINT s_uShowMap = RegisterWindowMessageW(MsgNameShowMapDialog);
    // Its handler returns when the dialog closes: post, do not send.
    PostMessageW(pair.OverlayWindow(), s_uShowMap, 0, 0);
    HWND hDialog = nullptr;
    WaitFor([&] { return (hDialog = DialogWithCaption(pair.OverlayId(), MapDialogCaption)) != nullptr; });
    return hDialog;
}

bool CloseMapDialog(HWND hDialog)
{
    PostMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
    return WaitFor([&] { return !IsWindow(hDialog); });
}

// What a window's layout comes to: its size, each control's place in its
// client area and size, and each list's column widths and row height.
struct WindowShape {
    SIZE window{};
    std::map<int, RECT> controls;
    std::map<int, std::vector<int>> columnWidths;
    std::map<int, int> rowHeights;
};

WindowShape ShapeOf(HWND hWnd)
{
    WindowShape shape;
    const RECT rcWindow = ScreenRectOf(hWnd);
    shape.window = SIZE{rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top};
    POINT ptOrigin = {0, 0};
    ClientToScreen(hWnd, &ptOrigin);
    for (HWND hChild = GetWindow(hWnd, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        const int nId = GetDlgCtrlID(hChild);
        RECT rc = ScreenRectOf(hChild);
        OffsetRect(&rc, -ptOrigin.x, -ptOrigin.y);
        shape.controls[nId] = rc;
        if (ClassNameOf(hChild) != L"SysListView32")
            continue;
        const HWND hHeader = reinterpret_cast<HWND>(SendMessageW(hChild, LVM_GETHEADER, 0, 0));
        const int nColumns = hHeader ? static_cast<int>(SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0)) : 0;
        for (int c = 0; c < nColumns; ++c)
            shape.columnWidths[nId].push_back(RemoteListColumnWidth(hChild, c));
        const RECT rcRow = RemoteListCellScreenRect(hChild, 0, 1);
        shape.rowHeights[nId] = rcRow.bottom - rcRow.top;
    }
    return shape;
}

// The shape after a change against a fresh start's: every figure within a
// few pixels of rounding, each difference named.
::testing::AssertionResult SameShape(const WindowShape& changed, const WindowShape& fresh)
{
    constexpr int kRounding = 2;
    std::ostringstream differences;
    const auto compare = [&](const std::string& strWhat, long nChanged, long nFresh) {
        if (std::abs(nChanged - nFresh) > kRounding)
            differences << "\n  " << strWhat << ": " << nChanged << ", a fresh start " << nFresh;
    };
    compare("window width", changed.window.cx, fresh.window.cx);
    compare("window height", changed.window.cy, fresh.window.cy);
    for (const auto& [nId, rcFresh] : fresh.controls) {
        const auto found = changed.controls.find(nId);
        if (found == changed.controls.end()) {
            differences << "\n  control " << nId << " missing";
            continue;
        }
        const RECT& rc = found->second;
        const std::string strControl = "control " + std::to_string(nId);
        compare(strControl + " left", rc.left, rcFresh.left);
        compare(strControl + " top", rc.top, rcFresh.top);
        compare(strControl + " width", rc.right - rc.left, rcFresh.right - rcFresh.left);
        compare(strControl + " height", rc.bottom - rc.top, rcFresh.bottom - rcFresh.top);
    }
    for (const auto& [nId, widths] : fresh.columnWidths) {
        const std::vector<int>& changedWidths =
            changed.columnWidths.count(nId) ? changed.columnWidths.at(nId) : std::vector<int>{};
        for (std::size_t c = 0; c < widths.size(); ++c)
            compare("list " + std::to_string(nId) + " column " + std::to_string(c),
                    c < changedWidths.size() ? changedWidths[c] : -1, widths[c]);
        compare("list " + std::to_string(nId) + " row height",
                changed.rowHeights.count(nId) ? changed.rowHeights.at(nId) : -1, fresh.rowHeights.at(nId));
    }
    if (differences.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences.str();
}

struct PairShape {
    WindowShape overlay, panel, mapDialog;
};

class DisplayScale : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dpi.IsSet());
        ASSERT_TRUE(m_Game.Start()) << "the game simulator did not start";
        ASSERT_TRUE(m_Pair.Start() && m_Pair.FindWindows()) << m_Pair.Problem();
    }

    int Dpi() const { return GetParam(); }
    ScaledLayout Layout() const { return ScaledLayoutFor(GetParam()); }

    // Members end in reverse: the programs first, the prefix's DPI last.
    CPhysicalPixels m_Pixels;
    CPrefixDpi m_Dpi{GetParam()};
    CGameSession m_Game;
    CProgramPair m_Pair;
};

}  // namespace

TEST_P(DisplayScale, OverlayTextsFitTablesStackAndItSitsBesideTheCursor)
{
    const ScaledLayout layout = Layout();
    const HWND hAction = m_Pair.OverlayItem(IdActionTable);
    const HWND hUpper = m_Pair.OverlayItem(IdUpperTable);
    const HWND hLower = m_Pair.OverlayItem(IdLowerTable);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(RemoteListColumnWidth(hAction, c + 1), layout.actionColumnWidths[c]) << "action column " << c;
    for (HWND hTable : {hUpper, hLower})
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(RemoteListColumnWidth(hTable, c + 1), layout.damageColumnWidths[c]) << "damage column " << c;

    // The red genma-user on the attack side, pinned; a genma on the guard side:
    // every table filled.
    ASSERT_TRUE(m_Game.PointAtRedUser());
    // Bare desktop, far enough from the left edge for the widest overlay.
    const POINT pt = {400, BareDesktop.y};
    DelayNextLeftPress();
    DoubleClickAt(pt);
    ASSERT_TRUE(WaitFor([&] { return IsRegionShown(m_Pair.OverlayWindow()); }));
    const RECT rcShown = ScreenRectOf(m_Pair.OverlayWindow());
    EXPECT_NEAR((rcShown.left + rcShown.right) / 2, pt.x, 1);
    EXPECT_EQ(rcShown.top, pt.y + layout.cursorOffsetY);

    ASSERT_TRUE(WaitFor([&] { return !RemoteListCellText(hAction, 0, 1).empty(); })) << "no actions shown";
    WheelTowardUser();
    ASSERT_TRUE(m_Game.PointAtGenma(5));
    WheelAwayFromUser();
    ASSERT_TRUE(WaitFor([&] { return !RemoteWindowText(m_Pair.OverlayItem(IdGuardLabel)).empty(); }))
        << "no guard side";
    ASSERT_TRUE(WaitFor([&] { return !RemoteListCellText(hUpper, 0, 2).empty(); })) << "damage tables stay empty";

    EXPECT_TRUE(ListTextsFit(hAction, 1, 4, Dpi())) << "action table";
    EXPECT_TRUE(ListTextsFit(hUpper, 1, 5, Dpi())) << "upper damage table";
    EXPECT_TRUE(ListTextsFit(hLower, 1, 5, Dpi())) << "lower damage table";
    const LOGFONTW lfLabel = FontOf(L"ＭＳ Ｐ明朝", layout.labelFontHeight, true);
    for (int nLabel : {IdAttackLabel, IdGuardLabel}) {
        const std::wstring strText = RemoteWindowText(m_Pair.OverlayItem(nLabel));
        EXPECT_FALSE(strText.empty()) << "label " << nLabel;
        EXPECT_LE(TextWidth(strText, lfLabel), ClientWidthOf(m_Pair.OverlayItem(nLabel))) << "label " << nLabel;
    }

    EXPECT_TRUE(StackingHolds(m_Pair.OverlayWindow()));

    // It follows the cursor at the same offset. (Above the cursor near the
    // bottom of the screen is left to the placement's own tests: there the
    // pointer would be over no window of this display, where Wine does not
    // see it move.)
    const POINT ptMoved = {pt.x + 30, pt.y + 60};
    MoveMouse(ptMoved);
    EXPECT_TRUE(WaitFor([&] { return ScreenRectOf(m_Pair.OverlayWindow()).top == ptMoved.y + layout.cursorOffsetY; }));
}

// What the platform sends when a window reaches a display of another scale.
// Wine gives every display one scale, so the test sends it, with no
// suggested rectangle.
bool ChangeScale(HWND hWnd, int dpi)
{
    DWORD_PTR dwResult = 0;
    return SendMessageTimeoutW(hWnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0, SMTO_ABORTIFHUNG, 5000, &dwResult) != 0;
}

TEST_P(DisplayScale, AChangeOfScaleLaysThePanelOutAgainWithinTheWorkArea)
{
    const HWND hPanel = m_Pair.PanelWindow();
    const HWND hNames = m_Pair.PanelItem(IDC_GENMA_NAMES);
    // The panel ends where its name table does, at any scale.
    const auto margins = [&] {
        const RECT rcNames = ScreenRectOf(hNames), rcPanel = ScreenRectOf(hPanel);
        return std::vector<int>{rcPanel.right - rcNames.right, rcPanel.bottom - rcNames.bottom};
    };
    const std::vector<int> marginsBefore = margins();
    // Twice as wide cells: the panel no longer fits where it stood.
    const int other = Dpi() == 192 ? 96 : 192;
    ASSERT_TRUE(ChangeScale(hPanel, other));
    EXPECT_EQ(ColumnWidths(hNames, 4), std::vector<int>(4, ScaledLayoutFor(other).nameColumnWidth));
    EXPECT_EQ(margins(), marginsBefore);
    EXPECT_TRUE(WithinWorkArea(hPanel));
}

TEST_P(DisplayScale, PanelNamesAndBoxesFitAndItLiesWithinTheWorkArea)
{
    const ScaledLayout layout = Layout();
    const HWND hNames = m_Pair.PanelItem(IDC_GENMA_NAMES);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(RemoteListColumnWidth(hNames, c + 1), layout.nameColumnWidth) << "name column " << c;
    EXPECT_TRUE(ListTextsFit(hNames, 1, 4, Dpi())) << "genma-name table";

    EXPECT_TRUE(PanelTextsFit(m_Pair.PanelWindow(), Dpi()));

    // From the lower right corner of the work area, and wholly within it.
    RECT rcWork = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    const RECT rcPanel = ScreenRectOf(m_Pair.PanelWindow());
    const PixelPoint expected = KeepWithinWorkArea(
        PixelRect{rcPanel.left, rcPanel.top, rcPanel.right, rcPanel.bottom},
        PixelPoint{rcWork.right - layout.panelOffsetFromRight, rcWork.bottom - layout.panelOffsetFromBottom},
        PixelRect{rcWork.left, rcWork.top, rcWork.right, rcWork.bottom});
    EXPECT_EQ(rcPanel.left, expected.x);
    EXPECT_EQ(rcPanel.top, expected.y);
    EXPECT_TRUE(WithinWorkArea(m_Pair.PanelWindow()));
}

TEST_P(DisplayScale, MapDialogTextsFitAndItLiesWithinTheWorkArea)
{
    const HWND hDialog = OpenMapDialog(m_Pair);
    ASSERT_TRUE(hDialog);
    EXPECT_TRUE(WithinWorkArea(hDialog));
    EXPECT_TRUE(MapDialogTextsFit(hDialog, Dpi()));
    EXPECT_TRUE(CloseMapDialog(hDialog));
}

INSTANTIATE_TEST_SUITE_P(Dpi, DisplayScale, ::testing::ValuesIn(DpisToCheck()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

namespace {

// A chain of scales: the pair (with the map dialog open) started at the
// first, then told of each next one in turn; after each change every window
// is shaped as a fresh start at that scale shapes it, and its texts fit.
class ScaleChange : public ::testing::TestWithParam<std::vector<int>>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Game.Start()) << "the game simulator did not start"; }

    // The shapes of a fresh start at dpi.
    ::testing::AssertionResult FreshStartShape(int dpi, PairShape& shape)
    {
        CPrefixDpi prefixDpi(dpi);
        CProgramPair pair;
        if (!prefixDpi.IsSet() || !pair.Start() || !pair.FindWindows())
            return ::testing::AssertionFailure() << "no fresh start at " << dpi << ": " << pair.Problem();
        const HWND hMap = OpenMapDialog(pair);
        if (!hMap)
            return ::testing::AssertionFailure() << "no map dialog at " << dpi;
        shape = PairShape{ShapeOf(pair.OverlayWindow()), ShapeOf(pair.PanelWindow()), ShapeOf(hMap)};
        CloseMapDialog(hMap);
        return ::testing::AssertionSuccess();
    }

    CPhysicalPixels m_Pixels;
    CGameSession m_Game;
};

std::string ChainName(const std::vector<int>& chain)
{
    std::string strName;
    for (int dpi : chain)
        strName += (strName.empty() ? "" : "_to_") + std::to_string(dpi);
    return strName;
}

}  // namespace

TEST_P(ScaleChange, EachChangeLaysTheWindowsOutAsAFreshStartAtThatScale)
{
    const std::vector<int>& chain = GetParam();
    std::map<int, PairShape> fresh;
    for (int dpi : chain) {
        if (!fresh.count(dpi)) {
            ASSERT_TRUE(FreshStartShape(dpi, fresh[dpi]));
        }
    }

    CPrefixDpi prefixDpi(chain.front());
    CProgramPair pair;
    ASSERT_TRUE(prefixDpi.IsSet() && pair.Start() && pair.FindWindows()) << pair.Problem();
    const HWND hMap = OpenMapDialog(pair);
    ASSERT_TRUE(hMap);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const int dpi = chain[i];
        SCOPED_TRACE("from " + std::to_string(chain[i - 1]) + " to " + std::to_string(dpi) + " DPI");
        for (HWND hWnd : {pair.OverlayWindow(), pair.PanelWindow(), hMap})
            ASSERT_TRUE(ChangeScale(hWnd, dpi));
        EXPECT_TRUE(SameShape(ShapeOf(pair.OverlayWindow()), fresh[dpi].overlay)) << "overlay";
        EXPECT_TRUE(SameShape(ShapeOf(pair.PanelWindow()), fresh[dpi].panel)) << "panel";
        EXPECT_TRUE(SameShape(ShapeOf(hMap), fresh[dpi].mapDialog)) << "map dialog";
        EXPECT_TRUE(StackingHolds(pair.OverlayWindow()));
        EXPECT_TRUE(OverlayTextsFit(pair.OverlayWindow(), dpi));
        EXPECT_TRUE(ListTextsFit(pair.PanelItem(IDC_GENMA_NAMES), 1, 4, dpi)) << "genma-name table";
        EXPECT_TRUE(PanelTextsFit(pair.PanelWindow(), dpi));
        EXPECT_TRUE(MapDialogTextsFit(hMap, dpi));
    }
    EXPECT_TRUE(CloseMapDialog(hMap));
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScaleChange, ::testing::ValuesIn(DpiChangesToCheck()),
                         [](const ::testing::TestParamInfo<std::vector<int>>& info) { return ChainName(info.param); });
