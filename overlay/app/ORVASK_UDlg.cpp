#include "ORVASK_UDlg.h"

#include "ForegroundEvents.h"
#include "MapDialog.h"
#include "MessageFilter.h"
#include "MessageMap.h"
#include "MouseHookLibrary.h"
#include "OverlayIds.h"
#include "PeerSend.h"
#include "RegisteredMessages.h"
#include "TableError.h"
#include "TableErrorBox.h"
#include "TabKeyEvents.h"
#include "TrayNotices.h"
#include "WindowsAbove.h"

#include <windowsx.h>

#include <climits>

namespace {
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshMs = 100;
constexpr UINT_PTR kNoticeTimer = 2;

// Without the hook the overlay hears none of the mouse operations that work it.
constexpr wchar_t kMouseHookMissingMessage[] =
    L"マウスの操作を受け取れません（マウスフックを設定できませんでした）。"
    L"ダブルクリック、ホイール、右ボタンの長押しは働きません。\n"
    L"タスクトレイのアイコンをクリックしてパネルを開き、「終了」で終えてから、もう一度起動してください。";
// While TAB is held: often enough for its 200 ms repeat to keep its pace; the
// platform rounds it up to its timer granularity (about 15.6 ms).
constexpr UINT_PTR kTabPollTimer = 3;
constexpr UINT kTabPollMs = 15;

// A panel answer that does not fit an int is no entry code.
int AnswerOf(LRESULT result)
{
    return result >= INT_MIN && result <= INT_MAX ? static_cast<int>(result) : -1;
}
}  // namespace

CORVASK_UDlg::CORVASK_UDlg() : CDialogBase(IDD_ORVASK_U_DIALOG), m_Cycle(*this, *this, m_Reader) {}

CORVASK_UDlg::~CORVASK_UDlg() = default;

void CORVASK_UDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ACTION_TABLE, m_ActionTable);
    DDX_Control(pDX, IDC_ATTACK_LABEL, m_AttackLabel);
    DDX_Control(pDX, IDC_GUARD_LABEL, m_GuardLabel);
    DDX_Control(pDX, IDC_UPPER_DAMAGE_TABLE, m_UpperTable);
    DDX_Control(pDX, IDC_LOWER_DAMAGE_TABLE, m_LowerTable);
}

BOOL CORVASK_UDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    LayoutOverlay();
    SetTableErrorOwner(m_hWnd);
    if (!StartPanel()) {
        // Without its panel the overlay cannot work: close at once.
        m_bClosing = true;
        SendMessage(WM_CLOSE);
        return TRUE;
    }
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Run elevated, the overlay still takes the map request any program may
    // send.
    AllowMessageFromLowerIntegrity(m_hWnd, WM_REG_SWHO_MAP_DIALOG);
    const bool bHooked = InstallMouseHookBesideOverlay(m_hWnd);
    m_bForegroundEvents = StartForegroundEvents(&CORVASK_UDlg::OnForegroundEvent, this);
    StartTimer();
    ShowWithoutActivating();  // the game keeps the keyboard
    if (!bHooked) {
        // Rather than an overlay that silently never answers the mouse.
        ::MessageBoxW(m_hWnd, kMouseHookMissingMessage, L"ORVASK_U", MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
    }
    return FALSE;
}

void CORVASK_UDlg::OnCancel()
{
    // Escape and the close command leave the overlay open.
    if (m_bClosing)
        CDialogBase::OnCancel();
}

template <class TStep>
LRESULT CORVASK_UDlg::RunDisplayPass(TStep step)
{
    m_Reader.BeginRefresh();
    try {
        step();
    } catch (const CTableError&) {
        m_PendingFrame = ClearedFrame();
    }
    if (m_PendingFrame) {
        m_FrameWriter.Write(*m_PendingFrame);
        m_PendingFrame.reset();
    }
    return 1;
}

POINT CORVASK_UDlg::CursorPos()
{
    // Where the cursor was when the message being handled was retrieved: the
    // tick's own moment, or a hook event's. Asking for the cursor's current
    // position instead is a round trip to the display server on some
    // platforms, on every tick.
    const DWORD dwPos = ::GetMessagePos();
    return POINT{GET_X_LPARAM(dwPos), GET_Y_LPARAM(dwPos)};
}

bool CORVASK_UDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kNoticeTimer) {
        NoticeUnreadableGame();
        return true;
    }
    if (nIDEvent == kTabPollTimer) {
        RunDisplayPass([this] { m_Cycle.OnTabPollTick(); });
        return true;
    }
    if (nIDEvent != kRefreshTimer)
        return false;
    RunDisplayPass([this] { m_Cycle.OnTimerTick(); });
    NoticeUnreadableGame();
    return true;
}

void CORVASK_UDlg::NoticeUnreadableGame()
{
    const bool bUnreadable = AdministratorMayHelp(m_Reader.LastFailure());
    const bool bOwed = m_UnreadableGameNotice.Update(m_TrayIcon.Record(), bUnreadable, ::GetTickCount());
    // The refresh timer may sleep while the overlay is hidden; a balloon
    // still owed keeps a slow timer of its own.
    if (bOwed != m_bNoticeTimer) {
        if (bOwed)
            ::SetTimer(m_hWnd, kNoticeTimer, CUnreadableGameNotice::RetryMs, nullptr);
        else
            ::KillTimer(m_hWnd, kNoticeTimer);
        m_bNoticeTimer = bOwed;
    }
}

bool CORVASK_UDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    using Map = CRegisteredMessageMap<CORVASK_UDlg>;
    static const Map::Entry entries[] = {
        {WM_REG_GLOBAL_MOUSE_HOOK, &CORVASK_UDlg::OnHookEvent},
        {WM_REG_REVISION_CHANGE, &CORVASK_UDlg::OnRevisionChange},
        {WM_REG_SWHO_MAP_DIALOG, &CORVASK_UDlg::OnShowMapDialog},
        {WM_REG_EXIT, &CORVASK_UDlg::OnExit},
        {WM_REG_SWAP_ATTACK_GUARD, &CORVASK_UDlg::OnSwapAttackGuard},
        {WM_REG_CHANGE_MAGIC, &CORVASK_UDlg::OnChangeMagic},
    };
    return Map::Dispatch(this, entries, message, wParam, lParam, pResult);
}

LRESULT CORVASK_UDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CTrayIcon::IsLeftPress(message, lParam))
        TogglePanel();
    // Also when start-up failed and the hook was never installed; the tray
    // icon goes with the window, after the hook.
    if (message == WM_DESTROY) {
        UnInstallMouseHookBesideOverlay();
        SetTabKeyEvents(false);
        StopForegroundEvents();
    }
    // A key event, timed by its message: queued at the moment of the key.
    // Every WM_INPUT then goes on to the default handling, which frees its
    // data.
    TabKeyEvent keyEvent;
    if (message == WM_INPUT && ReadTabKeyEvent(lParam, keyEvent)) {
        const std::uint32_t dwEventTime = ::GetMessageTime();
        // Without the platform's word of each change, the window in front
        // now stands for the one at the key's moment.
        if (!m_bForegroundEvents)
            m_Cycle.OnForeground(IsGameOrPairInFront(), dwEventTime);
        RunDisplayPass([&] { m_Cycle.OnTabKey(keyEvent, dwEventTime); });
    }
    m_TrayIcon.OnWindowMessage(message, wParam);
    return CDialogBase::WindowProc(message, wParam, lParam);
}

LRESULT CORVASK_UDlg::OnHookEvent(WPARAM wParam, LPARAM lParam)
{
    // The hook posts at the moment of the event, so a posted report's time
    // is the event's; one sent by another program is timed on arrival.
    const std::uint32_t dwEventTime =
        ::InSendMessageEx(nullptr) == ISMEX_NOSEND ? ::GetMessageTime() : ::GetTickCount();
    return RunDisplayPass([&] { m_Cycle.OnHookEvent(wParam, lParam, dwEventTime); });
}

LRESULT CORVASK_UDlg::OnRevisionChange(WPARAM wParam, LPARAM lParam)
{
    // The value is signed on the wire (-1: no selection); the range check
    // sees it at full width.
    return RunDisplayPass([&] { m_Cycle.ApplyRevision(wParam, static_cast<std::uint64_t>(lParam)); });
}

LRESULT CORVASK_UDlg::OnShowMapDialog(WPARAM, LPARAM)
{
    // Another request while the dialog is open would stack a second one.
    if (m_bMapDialogOpen)
        return 1;
    m_bMapDialogOpen = true;
    RunDisplayPass([this] { m_Cycle.OpenMapDialog(); });
    m_bMapDialogOpen = false;
    return 1;
}

LRESULT CORVASK_UDlg::OnExit(WPARAM, LPARAM)
{
    m_bClosing = true;
    SendMessage(WM_CLOSE);
    return 1;
}

LRESULT CORVASK_UDlg::OnSwapAttackGuard(WPARAM, LPARAM)
{
    return RunDisplayPass([this] { m_Cycle.SwapSides(); });
}

LRESULT CORVASK_UDlg::OnChangeMagic(WPARAM, LPARAM)
{
    return RunDisplayPass([this] { m_Cycle.NextTechnique(); });
}

std::uint32_t CORVASK_UDlg::TickCount()
{
    return ::GetTickCount();
}

std::uint32_t CORVASK_UDlg::DoubleClickTime()
{
    return ::GetDoubleClickTime();
}

bool CORVASK_UDlg::IsTabDown()
{
    // The high bit only; the low one (pressed since the previous call) is
    // the session's, and another program reading TAB may take it first.
    return ::GetAsyncKeyState(VK_TAB) < 0;
}

bool CORVASK_UDlg::IsAltOrWinDown()
{
    return ::GetAsyncKeyState(VK_MENU) < 0 || ::GetAsyncKeyState(VK_LWIN) < 0 || ::GetAsyncKeyState(VK_RWIN) < 0;
}

bool CORVASK_UDlg::IsGameOrPairInFront()
{
    return IsForegroundInProcessOf({m_Reader.GameWindow(), m_hWnd, m_hPanelWnd});
}

void CORVASK_UDlg::OnForegroundEvent(void* pContext, HWND hForeground, DWORD dwEventTime)
{
    auto* pThis = static_cast<CORVASK_UDlg*>(pContext);
    const bool bInFront =
        IsWindowInProcessOf(hForeground, {pThis->m_Reader.GameWindow(), pThis->m_hWnd, pThis->m_hPanelWnd});
    pThis->m_Cycle.OnForeground(bInFront, dwEventTime);
}

void CORVASK_UDlg::SetShown(bool bShown)
{
    SetRegionVisible(bShown);
    if (bShown)
        RaiseToTop();
}

void CORVASK_UDlg::RaiseToTop()
{
    m_hLastForeground = ::GetForegroundWindow();
    RaiseToTopmostTop();
}

void CORVASK_UDlg::PlaceNearCursor()
{
    // Centred below the cursor; near the bottom of the display, above it.
    // A move onto a display of another scale lays the overlay out again on
    // the way (OnDpiChanged): then it is placed again at its new size.
    FollowCursor(CursorPos(), OverlayBelowCursorAt);
    // Topmost again, without taking the keyboard from the game; nothing to
    // do while no other window came to the front and none above it covers
    // it, wherever the move took it.
    if (::GetForegroundWindow() != m_hLastForeground)
        RaiseToTop();
    else if (IsCoveredFromAbove(m_hWnd))
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int CORVASK_UDlg::PanelCursorInside()
{
    // The panel answers 1 only for a cursor inside its window rectangle, so
    // outside it the answer is known without waking the panel's process. A
    // panel that is gone has no rectangle and answers 0 too.
    RECT rc{};
    if (!::GetWindowRect(m_hPanelWnd, &rc) || !::PtInRect(&rc, CursorPos()))
        return 0;
    // A panel that does not answer counts as gone: the cursor is not in it.
    LRESULT result = 0;
    return SendToPeer(m_hPanelWnd, WM_REG_IS_INSIDE_CURSOR, 0, 0, &result) ? AnswerOf(result) : 0;
}

int CORVASK_UDlg::PanelGenmaIndex()
{
    // Nor has it a name cell marked; its silence is never genma 0.
    LRESULT result = 0;
    return SendToPeer(m_hPanelWnd, WM_REG_GET_GENMA_INDEX, 0, 0, &result) ? AnswerOf(result) : GenmaEntryNone;
}

void CORVASK_UDlg::TogglePanel()
{
    SendToPeer(m_hPanelWnd, WM_REG_CHANGE_VISIBLE);
}

void CORVASK_UDlg::StopTimer()
{
    ::KillTimer(m_hWnd, kRefreshTimer);
}

void CORVASK_UDlg::StartTimer()
{
    ::SetTimer(m_hWnd, kRefreshTimer, kRefreshMs, nullptr);
}

void CORVASK_UDlg::SetTabKeyEvents(bool bOn)
{
    if (!bOn) {
        if (m_bTabKeyEvents)
            UnregisterTabKeys();
        m_bTabKeyEvents = false;
        return;
    }
    m_bTabKeyEvents = RegisterForTabKeys(m_hWnd);
    // Refused, TAB is read on the ticks and while held only: the player is
    // told that a quick tap may be missed (the tip, from the next tick on).
    m_UnreadableGameNotice.SetUsualTip(m_bTabKeyEvents ? OverlayTrayTip : TabTapsMissedTip);
}

void CORVASK_UDlg::SetTabPoll(bool bOn)
{
    if (bOn)
        ::SetTimer(m_hWnd, kTabPollTimer, kTabPollMs, nullptr);
    else
        ::KillTimer(m_hWnd, kTabPollTimer);
}

bool CORVASK_UDlg::RunMapDialog(MapInfo& map, bool bFirstOpening)
{
    CMapDialog dlg(m_hWnd, map, bFirstOpening);
    if (dlg.DoModal() != IDOK)
        return false;
    map = dlg.m_Map;
    return true;
}
