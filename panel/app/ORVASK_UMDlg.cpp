#include "ORVASK_UMDlg.h"

#include "MessageMap.h"
#include "PanelIds.h"
#include "PanelOverlayCheck.h"
#include "PeerSend.h"
#include "RegisteredMessages.h"
#include "ScaledLayout.h"
#include "WindowDpi.h"

#include <iterator>

namespace {
// Item 0 of each box names the setting; "連動" (follow the game) comes next.
const wchar_t* const kBrightnessItems[] = {L"-明るさ-", L"連動", L"明るい", L"薄明", L"暗い"};
const wchar_t* const kAttackRankItems[] = {L"-攻撃側段-", L"連動", L"1", L"2", L"3", L"4", L"5"};
const wchar_t* const kGuardRankItems[] = {L"-防御側段-", L"連動", L"1", L"2", L"3", L"4", L"5"};
const wchar_t* const kModifierItems[] = {L"-能力補正-", L"連動", L"強化", L"通常", L"弱化"};

template <std::size_t N>
void Fill(CComboBoxBase& box, const wchar_t* const (&items)[N])
{
    for (const wchar_t* pszItem : items)
        box.AddString(pszItem);
    box.SetCurSel(0);
}

// Posted by the watch on the overlay's process when it has ended.
constexpr UINT WM_OVERLAY_ENDED = WM_APP + 1;
// A setting's box sends its own id less IDC_BRIGHTNESS as the setting's
// number in "WM_REG_REVISION_CHANGE".
static_assert(IDC_BRIGHTNESS - IDC_BRIGHTNESS == RevisionBrightness);
static_assert(IDC_ATTACK_RANK - IDC_BRIGHTNESS == RevisionAttackRank);
static_assert(IDC_GUARD_RANK - IDC_BRIGHTNESS == RevisionGuardRank);
static_assert(IDC_ATTACK_MODIFIER - IDC_BRIGHTNESS == RevisionAttackModifier);
static_assert(IDC_GUARD_MODIFIER - IDC_BRIGHTNESS == RevisionGuardModifier);

}  // namespace

CORVASK_UMDlg::CORVASK_UMDlg() : CDialogBase(IDD_ORVASK_UM_DIALOG) {}

void CORVASK_UMDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BRIGHTNESS, m_cbBrightness);
    DDX_Control(pDX, IDC_ATTACK_RANK, m_cbAttackRank);
    DDX_Control(pDX, IDC_GUARD_RANK, m_cbGuardRank);
    DDX_Control(pDX, IDC_ATTACK_MODIFIER, m_cbAttackModifier);
    DDX_Control(pDX, IDC_GUARD_MODIFIER, m_cbGuardModifier);
    DDX_Control(pDX, IDC_GENMA_NAMES, m_GenmaGrid);
}

BOOL CORVASK_UMDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (GetExStyle() & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
    m_GenmaGrid.SetUpNames(DpiOfWindow(m_hWnd));
    FillSettingBoxes();
    FitToControls(m_GenmaGrid, m_GenmaGrid);
    PlaceAtLowerRight();
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetDragByClient(true);
    StayWithinWorkArea();
    SetRegionVisible(false);  // until the overlay shows it
    m_OverlayWatch.Start(m_hWnd, WM_OVERLAY_ENDED);
    ShowWithoutActivating();  // only the player's click activates the panel
    return FALSE;
}

void CORVASK_UMDlg::FillSettingBoxes()
{
    Fill(m_cbBrightness, kBrightnessItems);
    Fill(m_cbAttackRank, kAttackRankItems);
    Fill(m_cbGuardRank, kGuardRankItems);
    Fill(m_cbAttackModifier, kModifierItems);
    Fill(m_cbGuardModifier, kModifierItems);
}

void CORVASK_UMDlg::PlaceAtLowerRight()
{
    // From the lower right corner of the display's work area, so that the
    // panel is never under the taskbar, and wholly within it.
    const ScaledLayout layout = ScaledLayoutFor(DpiOfWindow(m_hWnd));
    const PixelRect work = WorkAreaOf(m_hWnd);
    RECT rc{};
    ::GetWindowRect(m_hWnd, &rc);
    const PixelPoint pos = KeepWithinWorkArea(
        PixelRect{rc.left, rc.top, rc.right, rc.bottom},
        PixelPoint{work.right - layout.panelOffsetFromRight, work.bottom - layout.panelOffsetFromBottom}, work);
    ::SetWindowPos(m_hWnd, nullptr, pos.x, pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CORVASK_UMDlg::OnDpiChanged(int dpi)
{
    m_GenmaGrid.ScaleColumns(dpi);
    FitToControls(m_GenmaGrid, m_GenmaGrid);
}

void CORVASK_UMDlg::OnCancel()
{
    // Escape and the close command leave the panel open.
    if (m_bClosing)
        CDialogBase::OnCancel();
}

void CORVASK_UMDlg::SendToOverlay(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Bounded: an overlay that does not answer leaves the panel's boxes and
    // buttons working, and "終了" still closes the panel.
    if (m_hOverlayWnd)
        SendToPeer(m_hOverlayWnd, message, wParam, lParam);
}

void CORVASK_UMDlg::CloseSelf()
{
    m_bClosing = true;
    SendMessage(WM_CLOSE);
}

bool CORVASK_UMDlg::OnCommand(UINT nCode, UINT nID, HWND)
{
    if (nCode == BN_CLICKED) {
        switch (nID) {
        case IDC_EXIT:
            // The overlay closes first; the panel follows once it has.
            SendToOverlay(WM_REG_EXIT);
            CloseSelf();
            return true;
        case IDC_CHANGE_MAGIC:
            SendToOverlay(WM_REG_CHANGE_MAGIC);
            return true;
        case IDC_SWAP_SIDES:
            SendToOverlay(WM_REG_SWAP_ATTACK_GUARD);
            return true;
        }
    }
    if (nCode == CBN_SELCHANGE && nID >= IDC_BRIGHTNESS && nID <= IDC_GUARD_MODIFIER) {
        const int nSelection = static_cast<int>(::SendMessageW(GetDlgItem(static_cast<int>(nID)), CB_GETCURSEL, 0, 0));
        SendToOverlay(WM_REG_REVISION_CHANGE, nID - IDC_BRIGHTNESS, RevisionValueFromSelection(nSelection));
        return true;
    }
    return false;
}

bool CORVASK_UMDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    using Map = CRegisteredMessageMap<CORVASK_UMDlg>;
    static const Map::Entry entries[] = {
        {WM_REG_IS_INSIDE_CURSOR, &CORVASK_UMDlg::OnIsInsideCursor},
        {WM_REG_SET_WINDOW_HANDLE, &CORVASK_UMDlg::OnSetWindowHandle},
        {WM_REG_GET_GENMA_INDEX, &CORVASK_UMDlg::OnGetGenmaIndex},
        {WM_REG_CHANGE_VISIBLE, &CORVASK_UMDlg::OnChangeVisible},
        {WM_REG_EXIT, &CORVASK_UMDlg::OnExit},
    };
    return Map::Dispatch(this, entries, message, wParam, lParam, pResult);
}

LRESULT CORVASK_UMDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_OVERLAY_ENDED) {
        if (m_OverlayWatch.HasEnded())
            CloseSelf();
        return 0;
    }
    return CDialogBase::WindowProc(message, wParam, lParam);
}

LRESULT CORVASK_UMDlg::OnIsInsideCursor(WPARAM, LPARAM)
{
    if (!IsRegionVisible())
        return 0;
    POINT pt{};
    RECT rc{};
    ::GetCursorPos(&pt);
    ::GetWindowRect(m_hWnd, &rc);
    return ::PtInRect(&rc, pt) ? 1 : 0;
}

LRESULT CORVASK_UMDlg::OnSetWindowHandle(WPARAM wParam, LPARAM)
{
    // Bound once, and only to a window of the overlay that started us.
    const HWND hOverlay = reinterpret_cast<HWND>(wParam);
    if (!m_hOverlayWnd && IsWindowOfParentProcess(hOverlay))
        m_hOverlayWnd = hOverlay;
    return 1;
}

LRESULT CORVASK_UMDlg::OnGetGenmaIndex(WPARAM, LPARAM)
{
    return m_GenmaGrid.GenmaIndexAnswer();
}

LRESULT CORVASK_UMDlg::OnChangeVisible(WPARAM, LPARAM)
{
    SetRegionVisible(!IsRegionVisible());
    // Shown over the game, even when the game's window was raised since.
    if (IsRegionVisible())
        RaiseToTopmostTop();
    return 1;
}

LRESULT CORVASK_UMDlg::OnExit(WPARAM, LPARAM)
{
    CloseSelf();
    return 1;
}
