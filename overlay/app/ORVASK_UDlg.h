// The overlay window: a borderless, translucent, topmost tool window beside
// the cursor that shows the attack and guard side with their figures. It is
// wiring only: its timer, the hook's reports and the panel's requests go to
// the refresh cycle, which decides and makes the frames it writes.
// Its members live in ORVASK_UDlg.cpp (handlers and host calls),
// ORVASK_UDlgLayout.cpp (layout and scaling) and ORVASK_UDlgStartPanel.cpp
// (binding the panel at start-up).
#pragma once

#include "DialogBase.h"
#include "FrameWriter.h"
#include "GameReader.h"
#include "Grid.h"
#include "LabelBox.h"
#include "OverlayHost.h"
#include "RefreshCycle.h"
#include "ResultDisplay.h"
#include "ScaledLayout.h"
#include "TabSwitchHost.h"
#include "TrayIcon.h"
#include "UnreadableGameNotice.h"

#include <optional>

class CORVASK_UDlg : public CDialogBase, public COverlayHost, public CTabSwitchHost
{
public:
    CORVASK_UDlg();
    ~CORVASK_UDlg() override;

    HICON m_hIcon = nullptr;     // the programs have no icon resource
    HWND m_hPanelWnd = nullptr;  // the panel's dialog, bound at start-up
    bool m_bClosing = false;     // only then does a cancel request end the dialog

    // COverlayHost
    std::uint32_t TickCount() override;
    std::uint32_t DoubleClickTime() override;
    bool IsShown() override { return IsRegionVisible(); }
    void SetShown(bool bShown) override;
    void PlaceNearCursor() override;
    int PanelCursorInside() override;
    int PanelGenmaIndex() override;
    void TogglePanel() override;
    void StopTimer() override;
    void StartTimer() override;
    bool RunMapDialog(MapInfo& map, bool bFirstOpening) override;
    void ShowFrame(const OverlayFrame& frame) override { m_PendingFrame = frame; }

    // CTabSwitchHost
    bool IsTabDown() override;
    bool IsAltOrWinDown() override;
    bool IsGameOrPairInFront() override;
    void SetTabKeyEvents(bool bOn) override;
    void SetTabPoll(bool bOn) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}  // Enter does not close the overlay
    void OnCancel() override;
    bool OnTimer(UINT_PTR nIDEvent) override;
    bool OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDpiChanged(int dpi) override;

private:
    void LayoutOverlay();
    void LayoutActionTable();
    void LayoutDamageTables();
    void SetUpLabel(CLabelBox& label);
    // Everything that depends on the display's scale; again after a change.
    void ScaleTablesAndLabels();
    void StackTables();
    void ScaleLabel(CLabelBox& label, const CGrid& table);
    bool StartPanel();

    LRESULT OnHookEvent(WPARAM wParam, LPARAM lParam);
    LRESULT OnRevisionChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowMapDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnExit(WPARAM wParam, LPARAM lParam);
    LRESULT OnSwapAttackGuard(WPARAM wParam, LPARAM lParam);
    LRESULT OnChangeMagic(WPARAM wParam, LPARAM lParam);

    // Runs one entry into the refresh cycle. A table error (its message box
    // already shown) ends the display pass; the display is then cleared
    // rather than left half written. The pass's last frame reaches the
    // controls at its end, only what it changed.
    template <class TStep>
    LRESULT RunDisplayPass(TStep step);
    // The tray icon's notice when the game was found but cannot be read.
    void NoticeUnreadableGame();
    // The platform's word that hForeground came to the front at dwEventTime.
    static void OnForegroundEvent(void* pContext, HWND hForeground, DWORD dwEventTime);
    // The cursor position of the message being handled.
    POINT CursorPos();
    // To the top of the topmost windows, noting the foreground window: another
    // window brought to the front may cover the overlay on the screen.
    void RaiseToTop();

    CLabelBox m_AttackLabel;
    CLabelBox m_GuardLabel;
    CGrid m_UpperTable;
    CGrid m_LowerTable;
    CGrid m_ActionTable;
    CFrameWriter m_FrameWriter{{m_AttackLabel, m_GuardLabel, m_ActionTable, m_UpperTable, m_LowerTable}};
    std::optional<OverlayFrame> m_PendingFrame;  // shown in the running pass, not yet written
    GameReader m_Reader;
    CRefreshCycle m_Cycle;
    ScaledLayout m_Layout = ScaledLayoutFor(kDefaultDpi);  // at the DPI of the overlay's display
    bool m_bMapDialogOpen = false;
    HWND m_hLastForeground = nullptr;  // the foreground window when last raised
    CTrayIcon m_TrayIcon;              // added at start, again for a new taskbar, removed with the window
    CUnreadableGameNotice m_UnreadableGameNotice;
    bool m_bNoticeTimer = false;       // the notice's own timer runs while a balloon is owed
    bool m_bTabKeyEvents = false;      // the keyboard's raw input comes to this window
    bool m_bForegroundEvents = false;  // the platform tells of each change of the window in front
};
