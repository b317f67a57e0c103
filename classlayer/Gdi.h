// Owning wrappers for the GDI and image-list handles a control keeps for its
// whole life. Each deletes its handle when replaced or destroyed; creation
// failures leave the wrapper empty and are reported as false.
#pragma once

#include "CommonControls.h"

#include <windows.h>
#include <commctrl.h>

template <typename THandle>
class CGdiHandle
{
public:
    CGdiHandle() = default;
    CGdiHandle(const CGdiHandle&) = delete;
    CGdiHandle& operator=(const CGdiHandle&) = delete;
    ~CGdiHandle() { DeleteObject(); }

    THandle GetSafeHandle() const { return m_hObject; }
    operator THandle() const { return m_hObject; }

    bool Attach(THandle hObject)
    {
        DeleteObject();
        m_hObject = hObject;
        return hObject != nullptr;
    }
    // Gives the handle away (for example to SetWindowRgn, which then owns it).
    THandle Detach()
    {
        THandle h = m_hObject;
        m_hObject = nullptr;
        return h;
    }
    bool DeleteObject()
    {
        if (!m_hObject)
            return false;
        ::DeleteObject(m_hObject);
        m_hObject = nullptr;
        return true;
    }

protected:
    THandle m_hObject = nullptr;
};

class CBrush : public CGdiHandle<HBRUSH>
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF cr) { CreateSolidBrush(cr); }
    bool CreateSolidBrush(COLORREF cr) { return Attach(::CreateSolidBrush(cr)); }
};

class CFont : public CGdiHandle<HFONT>
{
public:
    bool CreateFontIndirect(const LOGFONTW& lf) { return Attach(::CreateFontIndirectW(&lf)); }
};

class CRgn : public CGdiHandle<HRGN>
{
public:
    bool CreateRectRgn(int left, int top, int right, int bottom)
    {
        return Attach(::CreateRectRgn(left, top, right, bottom));
    }
};

class CImageList
{
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList() { DeleteImageList(); }

    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

    bool Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
    {
        DeleteImageList();
        m_hImageList = CreateImageList(cx, cy, nFlags, nInitial, nGrow);
        return m_hImageList != nullptr;
    }
    bool DeleteImageList()
    {
        if (!m_hImageList)
            return false;
        DestroyImageList(m_hImageList);
        m_hImageList = nullptr;
        return true;
    }

private:
    HIMAGELIST m_hImageList = nullptr;
};
