// A modeless kit dialog with one control of every kit class, shown on the
// virtual display, and the helpers the kit tests share.
#pragma once

#include "ComboBoxBase.h"
#include "DialogBase.h"
#include "Grid.h"
#include "KitTestIds.h"
#include "LabelBox.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A grid that records what it forwards and what it asks of the list.
class CProbeGrid : public CGrid
{
public:
    std::vector<std::pair<int, int>> m_hotCells;
    std::vector<int> m_scrollsY;        // dy of every LVM_SCROLL
    std::vector<int> m_viewRectCounts;  // item count of every LVM_APPROXIMATEVIEWRECT

    void OnHotTrackCell(int nRow, int nColumn) override { m_hotCells.emplace_back(nRow, nColumn); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CKitTestDialog : public CDialogBase
{
public:
    CKitTestDialog() : CDialogBase(IDD_KIT) {}

    CProbeGrid m_grid;
    CProbeGrid m_gridEdge;
    CLabelBox m_label;
    CComboBoxBase m_combo;
    CComboBoxBase m_comboOff;
    CComboBoxBase m_comboEdit;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Dispatches everything queued for this thread.
void PumpMessages();
// The colour painted at client point (x, y) of hWnd after pending paints.
COLORREF PaintedPixel(HWND hWnd, int x, int y);
// True when some pixel of the client rectangle rc of hWnd has colour cr.
bool RectHasColor(HWND hWnd, const RECT& rc, COLORREF cr);
// Screen rectangle of a window.
RECT WindowRect(HWND hWnd);
// Presses the left button at screen point at, moves by (dx, dy) and releases,
// as the mouse would; a window's own move loop may run meanwhile.
void DragMouse(POINT at, int dx, int dy);
// Presses (true) or releases (false) a key as the keyboard would.
void SendKey(WORD vk, bool bDown);

class KitDialogTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CKitTestDialog m_dlg;
};
