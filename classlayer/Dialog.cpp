#include "Dialog.h"

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (!rControl.m_hWnd)
        rControl.SubclassWindow(pDX->m_pDlgWnd->GetDlgItem(nIDC));
}

CDialog::CDialog(UINT nIDTemplate, HWND hParent) : m_nIDTemplate(nIDTemplate), m_hParent(hParent) {}

CDialog::~CDialog()
{
    // The derived parts are gone: no message may reach them any more.
    if (HWND hWnd = UnsubclassWindow(); hWnd && !m_bModal)
        ::DestroyWindow(hWnd);
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    m_bModal = true;
    INT_PTR result = ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nIDTemplate), m_hParent,
                                       DialogProc, reinterpret_cast<LPARAM>(this));
    m_bModal = false;
    return result;
}

bool CDialog::Create(HWND hParent)
{
    if (m_hWnd)
        return false;
    if (hParent)
        m_hParent = hParent;
    m_bModal = false;
    return ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nIDTemplate), m_hParent, DialogProc,
                                reinterpret_cast<LPARAM>(this)) != nullptr;
}

void CDialog::EndDialog(int nResult)
{
    if (!m_hWnd)
        return;
    if (m_bModal)
        ::EndDialog(m_hWnd, nResult);
    else
        ::DestroyWindow(m_hWnd);
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return true;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(false);
    return TRUE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDOK) {
            OnOK();
            return 0;
        }
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDCANCEL) {
            OnCancel();
            return 0;
        }
        if (OnCommand(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return 0;
        break;
    case WM_NOTIFY:
        // The control that sent it answers first (reflection).
        if (ReflectChildNotify(message, wParam, lParam, &result))
            return result;
        // The subclass procedure sits in front of the dialog procedure, so
        // the result is returned directly rather than through DWLP_MSGRESULT.
        if (lParam && OnNotify(*reinterpret_cast<const NMHDR*>(lParam), &result))
            return result;
        break;
    case WM_TIMER:
        if (OnTimer(wParam))
            return 0;
        break;
    default:
        if (IsRegisteredMessage(message) && OnRegisteredMessage(message, wParam, lParam, &result))
            return result;
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    // Every message but the first reaches the object through its subclass
    // procedure; this procedure only makes the connection.
    if (message != WM_INITDIALOG)
        return FALSE;
    CDialog* pDialog = reinterpret_cast<CDialog*>(lParam);
    if (!pDialog || !pDialog->SubclassWindow(hDlg))
        return FALSE;
    try {
        return pDialog->OnInitDialog();
    } catch (...) {
        return FALSE;
    }
}
