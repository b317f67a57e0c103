// Base of every dialog of both programs: a solid background of its own,
// no F1 help, optional dragging by the bare client area, an optional lock
// against being shown, hiding by an empty window region (the window keeps
// receiving messages and timers), placement next to the cursor and within
// the work area. Where it goes and when it is laid out again on a change of
// display scale is CDialogPlacement's (window-free, so that a model of the
// platform can drive it); the template relayout is CDialogScaling's. A
// dialog with a tray icon owns a CTrayIcon (kit/tray) itself, so that only
// such a program loads the shell's library.
#pragma once

#include "Dialog.h"
#include "DialogGeometry.h"
#include "DialogPlacement.h"
#include "DialogScaling.h"
#include "DisplayPlacement.h"
#include "Gdi.h"

#include <vector>

class CDialogBase : public CDialog, private CDialogPlacementHost
{
public:
    // hParent: the owner window of a modal dialog, disabled while it runs.
    explicit CDialogBase(UINT nIDTemplate, HWND hParent = nullptr);
    ~CDialogBase() override;

    // Takes effect at the next paint of the dialog.
    void SetBackColor(COLORREF crBack);
    COLORREF BackColor() const { return m_crBack; }
    HBRUSH BackBrush() const { return m_brBack.GetSafeHandle(); }
    // Whole-window region when bShow, an empty one otherwise.
    void SetRegionVisible(bool bShow);
    // The last state given to SetRegionVisible.
    bool IsRegionVisible() const { return m_bVisible; }
    // When on, a press on the bare surface drags the window.
    void SetDragByClient(bool bDrag) { m_bDragByClient = bDrag; }
    bool DragsByClient() const { return m_bDragByClient; }
    // When off, every show request is stripped.
    void SetAllowShow(bool bAllow) { m_bAllowShow = bAllow; }
    bool AllowsShow() const { return m_bAllowShow; }
    // From now on the dialog is pulled back into its display's work area
    // when the displays, the work area or the scale change.
    void StayWithinWorkArea() { m_bKeepInWorkArea = true; }

    // Moves the dialog beside the cursor at ptCursor, wholly within the work
    // area of the display that holds it, as placement says; it stays put when
    // already there. From then on a change of scale keeps it on the display
    // of the cursor last given rather than where the platform suggests (see
    // CDialogPlacement).
    void MoveNearCursor(POINT ptCursor, const CursorPlacement& placement);
    // MoveNearCursor with the placement for the dialog's scale and width;
    // when a change of scale on the way laid it out again, placed again at
    // its new size, on the same display, where its scale stays.
    void FollowCursor(POINT ptCursor, const CDialogPlacement::PlacementAt& placementAt);
    // The DPI the dialog is laid out for.
    int LayoutDpi() const { return m_Placement.Dpi(); }
    // Shows the dialog without taking the keyboard from the window in front;
    // from then on no show of it activates it. Called at the end of the
    // dialog's initialisation, which then returns FALSE: setting the focus
    // to a control would activate the dialog too.
    void ShowWithoutActivating();
    // Puts the dialog at the top of the topmost windows, without activating
    // it, on the screen as well as in the window order (see the definition).
    void RaiseToTopmostTop();
    // Stretches the dialog to end at rightControl's right and bottomControl's bottom edge.
    void FitToControls(HWND hRightControl, HWND hBottomControl);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Reads the dialog's template for later changes of scale; derived
    // dialogs call it first, as the platform dialog's.
    BOOL OnInitDialog() override;
    // The window is now on a display of another scale: its font, controls
    // and size are laid out from the template at dpi as a fresh start there
    // would, the window at the place the platform suggested (beside the
    // cursor: on the cursor's display). Lay out what the dialog laid out
    // itself after its start again at dpi. The region that shows the window
    // is renewed afterwards.
    virtual void OnDpiChanged(int dpi);

private:
    LRESULT HandleDpiChanged(WPARAM wParam, LPARAM lParam);
    LRESULT AnswerScaledSize(WPARAM wParam, LPARAM lParam);
    void KeepInWorkAreaIfAsked();
    // The displays and their work areas, asked for once and again after a
    // change of the displays, the work area or the scale: the question is
    // slow and comes on every move.
    const std::vector<DisplayArea>& Displays();
    DisplayArea DisplayOfCursor(POINT ptCursor);

    // CDialogPlacementHost: the window and the platform for m_Placement.
    PixelRect WindowRect() override;
    void SetWindowPlace(const PixelRect& place, bool bSized) override;
    PixelRect WorkAreaOfCursor(PixelPoint cursor) override;
    void ForgetDisplays() override { m_Displays.clear(); }
    bool TemplateSizeAt(int dpi, PixelSize& size) override;
    void LayOutTemplateAt(int dpi) override { m_Scaling.LayOutAt(dpi); }
    void LayOutOwnPartAt(int dpi) override;

    bool m_bDragByClient = false;    // a press on the bare surface drags the window
    bool m_bAllowShow = true;        // false: every show request is stripped
    bool m_bVisible = true;          // last state given to SetRegionVisible
    bool m_bKeepInWorkArea = false;  // pulled back into its display's work area when the displays or the scale change
    CBrush m_brBack;
    COLORREF m_crBack;
    CDialogScaling m_Scaling;
    CDialogPlacement m_Placement{*this};
    std::vector<DisplayArea> m_Displays;
    bool m_bNeverActivateOnShow = false;
    // The foreground window when the player clicked the dialog into the
    // front; it gets the keyboard back when the dialog hides while active.
    HWND m_hReturnFocus = nullptr;
};
