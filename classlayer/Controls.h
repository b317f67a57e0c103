// Thin wrappers of the standard controls the dialogs bind: one-line message
// sends, nothing cached. A derived class subclasses the control (DDX_Control)
// to add behaviour.
#pragma once

#include "Wnd.h"

#include <string>

class CStatic : public CWnd
{
public:
    void SetWindowText(const wchar_t* pszText) { ::SetWindowTextW(m_hWnd, pszText); }
    std::wstring GetWindowText() const
    {
        std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(m_hWnd)) + 1, L'\0');
        text.resize(static_cast<size_t>(::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
};

class CComboBox : public CWnd
{
public:
    int AddString(const wchar_t* psz)
    {
        return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(psz)));
    }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int n) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(n))); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    std::wstring GetLBText(int n) const
    {
        LRESULT len = SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(n));
        if (len < 0)
            return std::wstring();
        std::wstring text(static_cast<size_t>(len) + 1, L'\0');
        len = SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(text.data()));
        text.resize(len < 0 ? 0 : static_cast<size_t>(len));
        return text;
    }
};

class CListCtrl : public CWnd
{
public:
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    HWND GetHeaderCtrl() const { return reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)); }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    void SetExtendedStyle(DWORD dwStyle) { SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwStyle); }
    bool SetBkColor(COLORREF cr) { return SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr)) != 0; }
    HIMAGELIST SetImageList(HIMAGELIST hList, int nType)
    {
        return reinterpret_cast<HIMAGELIST>(
            SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(nType), reinterpret_cast<LPARAM>(hList)));
    }
    int InsertColumn(int nCol, const LVCOLUMNW& column)
    {
        return static_cast<int>(
            SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&column)));
    }
    int GetColumnWidth(int nCol) const
    {
        return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol)));
    }
    bool SetColumnWidth(int nCol, int cx)
    {
        return SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(cx, 0)) != 0;
    }
    int InsertItem(int nItem, const wchar_t* pszText)
    {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = nItem;
        item.pszText = const_cast<wchar_t*>(pszText);
        return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    }
    bool DeleteAllItems() { return SendMessage(LVM_DELETEALLITEMS) != 0; }
    bool SetItemText(int nItem, int nSubItem, const wchar_t* pszText)
    {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iSubItem = nSubItem;
        item.pszText = const_cast<wchar_t*>(pszText);
        return SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)) != 0;
    }
    std::wstring GetItemText(int nItem, int nSubItem) const
    {
        wchar_t buffer[256] = {};
        LVITEMW item{};
        item.iSubItem = nSubItem;
        item.pszText = buffer;
        item.cchTextMax = 256;
        SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item));
        return buffer;
    }
    bool GetItemRect(int nItem, RECT* pRect, int nCode) const
    {
        pRect->left = nCode;
        return SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pRect)) != 0;
    }
    bool GetSubItemRect(int nItem, int nSubItem, int nCode, RECT* pRect) const
    {
        pRect->top = nSubItem;
        pRect->left = nCode;
        return SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pRect)) != 0;
    }
    int GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
    int GetSelectedCount() const { return static_cast<int>(SendMessage(LVM_GETSELECTEDCOUNT)); }
    bool SetItemState(int nItem, UINT nState, UINT nMask)
    {
        LVITEMW item{};
        item.state = nState;
        item.stateMask = nMask;
        return SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)) != 0;
    }
    bool Scroll(int cx, int cy)
    {
        return SendMessage(LVM_SCROLL, static_cast<WPARAM>(cx), static_cast<LPARAM>(cy)) != 0;
    }
    DWORD ApproximateViewRect(int nCount, int cx = -1, int cy = -1) const
    {
        return static_cast<DWORD>(
            SendMessage(LVM_APPROXIMATEVIEWRECT, static_cast<WPARAM>(nCount), MAKELPARAM(cx, cy)));
    }
};
