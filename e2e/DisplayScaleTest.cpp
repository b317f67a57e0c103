// The pair at the common display scales. The prefix's DPI is set before the
// programs start and put back after them; this process reads their windows
// in physical pixels. In the overlay, the panel and the map dialog every
// title, cell, label and box text fits, the tables keep their stacking and
// the overlay sits beside the cursor at the scaled offsets; at 96 DPI every
// figure is what it always was.
//
// Which DPIs: ORVASK_TEST_DPIS (e.g. "96,120,144,192"), else 96 and 144.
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

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The DPI that programs started from now on see: the prefix's LogPixels.
class CPrefixDpi {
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
class CPhysicalPixels {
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

int SystemMetricAt(int nIndex, int dpi)
{
    using Fn = int(WINAPI*)(int, UINT);
    static const Fn pFn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    return pFn ? pFn(nIndex, static_cast<UINT>(dpi)) : ScalePixels(GetSystemMetrics(nIndex), dpi);
}

int WidthOf(const RECT& rc) { return rc.right - rc.left; }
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
            return ::testing::AssertionFailure() << check.pszWhat << ": " << check.nShown << ", expected "
                                                 << check.nExpected;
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
    return ::testing::AssertionFailure() << "window " << rc.left << "," << rc.top << "-" << rc.right << ","
                                         << rc.bottom << " outside the work area " << rcWork.right << "x"
                                         << rcWork.bottom;
}

class DisplayScale : public ::testing::TestWithParam<int> {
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

TEST_P(DisplayScale, AChangeOfScaleLaysTheOverlayOutAgain)
{
    const HWND hOverlay = m_Pair.OverlayWindow();
    const HWND hAction = m_Pair.OverlayItem(IdActionTable);
    const HWND hUpper = m_Pair.OverlayItem(IdUpperTable);
    const RECT rcBefore = ScreenRectOf(hOverlay);
    const int other = Dpi() == 96 ? 144 : 96;
    auto changeTo = [&](int dpi) { return ChangeScale(hOverlay, dpi); };

    ASSERT_TRUE(changeTo(other));
    const ScaledLayout layout = ScaledLayoutFor(other);
    EXPECT_EQ(ColumnWidths(hAction, 4), std::vector<int>(layout.actionColumnWidths, layout.actionColumnWidths + 4));
    EXPECT_EQ(ColumnWidths(hUpper, 5), std::vector<int>(layout.damageColumnWidths, layout.damageColumnWidths + 5));
    EXPECT_TRUE(StackingHolds(hOverlay));
    EXPECT_NE(WidthOf(ScreenRectOf(hOverlay)), WidthOf(rcBefore));

    // Back at its own scale, exactly as it was laid out at start.
    ASSERT_TRUE(changeTo(Dpi()));
    const ScaledLayout own = Layout();
    EXPECT_EQ(ColumnWidths(hAction, 4), std::vector<int>(own.actionColumnWidths, own.actionColumnWidths + 4));
    const RECT rcAfter = ScreenRectOf(hOverlay);
    EXPECT_EQ(WidthOf(rcAfter), WidthOf(rcBefore));
    EXPECT_EQ(rcAfter.bottom - rcAfter.top, rcBefore.bottom - rcBefore.top);
    EXPECT_TRUE(StackingHolds(hOverlay));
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

    const LOGFONTW lfDialog = DialogFontAt(L"MS UI Gothic", 9, Dpi());
    const int nEdge = SystemMetricAt(SM_CXEDGE, Dpi());
    for (int nBox = IDC_BRIGHTNESS; nBox <= IDC_GUARD_MODIFIER; ++nBox) {
        const HWND hBox = m_Pair.PanelItem(nBox);
        const int nRoom = ClientWidthOf(hBox) - SystemMetricAt(SM_CXVSCROLL, Dpi()) - 2 * nEdge;
        for (int nItem = 0; nItem < RemoteComboCount(hBox); ++nItem)
            EXPECT_LE(TextWidth(RemoteComboItemText(hBox, nItem), lfDialog), nRoom) << "box " << nBox << " item " << nItem;
    }
    for (int nButton : {IDC_SWAP_SIDES, IDC_CHANGE_MAGIC, IDC_EXIT}) {
        const HWND hButton = m_Pair.PanelItem(nButton);
        EXPECT_LE(TextWidth(RemoteWindowText(hButton), lfDialog), ClientWidthOf(hButton) - 4 * nEdge)
            << "button " << nButton;
    }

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
    static const UINT s_uShowMap = RegisterWindowMessageW(MsgNameShowMapDialog);
    // Its handler returns when the dialog closes: post, do not send.
    PostMessageW(m_Pair.OverlayWindow(), s_uShowMap, 0, 0);
    HWND hDialog = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (hDialog = DialogWithCaption(m_Pair.OverlayId(), MapDialogCaption)) != nullptr; }));
    EXPECT_TRUE(WithinWorkArea(hDialog));

    const LOGFONTW lfDialog = DialogFontAt(L"MS Shell Dlg", 8, Dpi());
    const int nEdge = SystemMetricAt(SM_CXEDGE, Dpi());
    for (int nBox : {IDC_MAP_START_HOUR, IDC_MAP_BRIGHTNESS, IDC_MAP_RED_USER, IDC_MAP_BLUE_USER, IDC_MAP_RED_RANK,
                     IDC_MAP_BLUE_RANK}) {
        const HWND hBox = GetDlgItem(hDialog, nBox);
        const std::wstring strText = RemoteComboSelectedText(hBox);
        const int nRoom = ClientWidthOf(hBox) - SystemMetricAt(SM_CXVSCROLL, Dpi()) - 2 * nEdge;
        EXPECT_LE(TextWidth(strText, lfDialog), nRoom) << "box " << nBox << " " << Narrow(strText);
    }
    for (int nButton : {IDOK, IDCANCEL}) {
        const HWND hButton = GetDlgItem(hDialog, nButton);
        EXPECT_LE(TextWidth(RemoteWindowText(hButton), lfDialog), ClientWidthOf(hButton) - 4 * nEdge)
            << "button " << nButton;
    }
    PostMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hDialog); }));
}

INSTANTIATE_TEST_SUITE_P(Dpi, DisplayScale, ::testing::ValuesIn(DpisToCheck()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });
