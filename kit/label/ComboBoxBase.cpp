#include "ComboBoxBase.h"

#include <cwchar>

CComboBoxBase::CComboBoxBase() : m_crBack(0xFFFFFF), m_crText(::GetSysColor(COLOR_WINDOWTEXT))
{
    m_brBack.CreateSolidBrush(m_crBack);
}

CComboBoxBase::~CComboBoxBase() = default;

void CComboBoxBase::AddNumber(int nValue)
{
    wchar_t text[32] = {};
    swprintf(text, 32, L"%d", nValue);
    AddString(text);
}

LRESULT CComboBoxBase::PaintColors(HDC hDC)
{
    ::SetBkColor(hDC, m_crBack);
    ::SetTextColor(hDC, m_crText);
    return reinterpret_cast<LRESULT>(m_brBack.GetSafeHandle());
}

LRESULT CComboBoxBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsCtlColorMessage(message)) {
        LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
        return IsDisabled() ? result : PaintColors(reinterpret_cast<HDC>(wParam));
    }
    return CComboBox::WindowProc(message, wParam, lParam);
}

bool CComboBoxBase::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!IsCtlColorMessage(message))
        return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
    // A disabled combo box leaves its colours to the dialog's default handling.
    if (IsDisabled())
        return false;
    *pResult = PaintColors(reinterpret_cast<HDC>(wParam));
    return true;
}
