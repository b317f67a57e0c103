// Report-view list whose every cell has its own text and background colour.
// List column 0 is a leading column (hidden, or the row's picture); callers
// address caller column k, which is list column k + 1. The colour tables cover
// the grid's whole capacity but take memory only for the rows a caller
// colours; painting never allocates or searches.
// The grid can refuse every selection, forwards hot tracking per cell, and
// scrolls to the ends on Ctrl+Home / Ctrl+End.
#pragma once

#include "ColorTable.h"
#include "Controls.h"
#include "Gdi.h"
#include "GridView.h"

#include <memory>

// A bitmap painted into a row's leading column. The grid does not own it.
class CRowPicture
{
public:
    CRowPicture(HBITMAP hBitmap, int nWidth, int nHeight) : m_hBitmap(hBitmap), m_nWidth(nWidth), m_nHeight(nHeight) {}
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // A memory device context with the bitmap selected, until ReleaseDC.
    HDC GetDC();
    void ReleaseDC();

private:
    HBITMAP m_hBitmap;
    int m_nWidth;
    int m_nHeight;
    HDC m_hDC = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
};

class CGrid : public CListCtrl, public CGridView
{
public:
    static constexpr int kMaxRows = 999;
    static constexpr int kMaxColumns = 99;  // list columns, the leading one included

    CGrid();
    ~CGrid() override;

    int m_nWheelStep = -1;      // pixels per wheel message; -1 leaves the wheel to the list
    bool m_bSelectable = true;  // false: every item change is refused
    // Indexed [row][list column]; callers may write them directly.
    CColorTable m_TextColors{kMaxRows, kMaxColumns};
    CColorTable m_BackColors{kMaxRows, kMaxColumns};
    COLORREF m_crBack = 0xFFFFFF;
    std::unique_ptr<CRowPicture*[]> m_Pictures;
    CImageList m_ImageList;
    RECT m_rcPicture{};

    // One-time set-up after the list window is bound; pictures of cx x cy
    // when both are positive, otherwise a hidden leading column.
    void InitGrid(int cx, int cy);
    void InsertGridColumn(int nWidth, int nColumn, const wchar_t* pszTitle, bool bCentered);
    void InitCellColors();
    void FitToContents();

    // Override to follow the cell under the mouse; nColumn is a caller column,
    // -1 for the leading column or when the list names no sub-item.
    virtual void OnHotTrackCell(int nRow, int nColumn);

    // CGridView
    int GetRowCount() const override;
    int GetColumnCount() const override;
    void InsertRow(int nRow) override;
    void DeleteAllRows() override;
    void SetCellTextColor(int nRow, int nColumn, uint32_t crText) override;
    void SetCellBackColor(int nRow, int nColumn, uint32_t crBack) override;
    void SetCellText(int nRow, int nColumn, const wchar_t* pszText) override;
    void ClearCellTexts() override;
    void SetCellsBackColor(uint32_t crBack) override;
    void SetLineBackColor(bool bByRow, int nIndex, uint32_t crBack) override;
    void WriteRow(int nRow, const std::wstring* pTexts, int nTexts, const uint32_t* pcrBack) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void DrawRowPicture(HDC hDC, const RECT& rcItem, int nRow);

private:
    int GetHeaderItemCount() const;
    void GrowToShowEverything();
    // Rows and list columns the colour tables cover.
    bool HasCell(int nRow, int nListColumn) const;
    void RepaintRow(int nRow);
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW* pDraw);
};
