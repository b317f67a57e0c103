// The panel window: the player's overrides, the side and technique buttons,
// "終了" and the genma-name table. It starts hidden in the lower right of the
// screen; the overlay shows and hides it. Everything the player does here is
// sent to the overlay's window, once the overlay has named it.
#pragma once

#include "ComboBoxBase.h"
#include "DialogBase.h"
#include "GenmaNameGrid.h"
#include "ParentProcessWatch.h"

class CORVASK_UMDlg : public CDialogBase
{
public:
    CORVASK_UMDlg();

    HICON m_hIcon = nullptr;  // the programs have no icon resource
    bool m_bClosing = false;  // only then does a cancel request end the dialog
    CComboBoxBase m_cbBrightness;
    CComboBoxBase m_cbAttackRank;
    CComboBoxBase m_cbGuardRank;
    CComboBoxBase m_cbAttackModifier;
    CComboBoxBase m_cbGuardModifier;
    CGridGenmaName m_GenmaGrid;
    HWND m_hOverlayWnd = nullptr;  // destination of every send; null until bound

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}  // Enter does not close the panel
    void OnCancel() override;
    bool OnCommand(UINT nCode, UINT nID, HWND hControl) override;
    bool OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDpiChanged(int dpi) override;

private:
    void FillSettingBoxes();
    void PlaceAtLowerRight();
    void SendToOverlay(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void CloseSelf();

    LRESULT OnIsInsideCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetWindowHandle(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetGenmaIndex(WPARAM wParam, LPARAM lParam);
    LRESULT OnChangeVisible(WPARAM wParam, LPARAM lParam);
    LRESULT OnExit(WPARAM wParam, LPARAM lParam);

    // The panel ends with the overlay that started it.
    CParentProcessWatch m_OverlayWatch;
};
