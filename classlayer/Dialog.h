// Dialogs from a dialog template resource, modal (DoModal) or modeless
// (Create). The dialog window is subclassed at WM_INITDIALOG, so its messages
// take the same road as a control's: the virtual WindowProc first, then the
// platform's dialog code. Controls of the template are bound to C++ objects in
// DoDataExchange with DDX_Control.
#pragma once

#include "Wnd.h"

class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, bool bSaveAndValidate) : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}

    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate;  // false: dialog is being set up from the objects
};

// Binds control nIDC of the dialog to rControl (once; later calls keep it).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

class CDialog : public CWnd
{
public:
    explicit CDialog(UINT nIDTemplate, HWND hParent = nullptr);
    // A modeless dialog still open is destroyed with its object.
    ~CDialog() override;

    // Runs the dialog modally; the EndDialog result, or -1 when it could not be created.
    INT_PTR DoModal();
    // Creates the dialog modeless (visible if the template says so).
    bool Create(HWND hParent = nullptr);
    // Ends a modal dialog with nResult; destroys a modeless one.
    void EndDialog(int nResult);

    bool UpdateData(bool bSaveAndValidate = true);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Override to set the dialog up; call the base first (it binds the controls).
    // Return TRUE to let the platform focus the first control.
    virtual BOOL OnInitDialog();
    // Override to bind controls with DDX_Control.
    virtual void DoDataExchange(CDataExchange*) {}
    // Button OK / Enter; button Cancel / Escape / close. Both end the dialog.
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    // Typed handlers; each returns true when it handled the message. The
    // default handling runs for whatever they leave.
    // Override to handle a command (button click, combo selection) from nID.
    virtual bool OnCommand(UINT /*nCode*/, UINT /*nID*/, HWND /*hControl*/) { return false; }
    // Override to handle a notification that the child control did not answer.
    virtual bool OnNotify(const NMHDR& /*header*/, LRESULT* /*pResult*/) { return false; }
    // Override to handle a timer of this window.
    virtual bool OnTimer(UINT_PTR /*nIDEvent*/) { return false; }
    // Override to answer registered messages (0xC000..0xFFFF), usually
    // through a CRegisteredMessageMap.
    virtual bool OnRegisteredMessage(UINT /*message*/, WPARAM, LPARAM, LRESULT* /*pResult*/) { return false; }

    UINT m_nIDTemplate;
    HWND m_hParent;

private:
    static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    bool m_bModal = false;
};
