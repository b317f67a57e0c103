#pragma once

#include "OverlayHost.h"
#include "ResultDisplay.h"

// A host without a window or a panel: the display calls go to a result display
// (usually over text views), the clock stands still, the panel is absent (its
// sends answer 0) and the map dialog is always cancelled. Runs the refresh
// cycle exactly as the overlay would, for the calculator and benchmarks.
class CHeadlessHost : public COverlayHost
{
public:
    void AttachDisplay(CResultDisplay* pDisplay) { m_pDisplay = pDisplay; }

    std::uint32_t TickCount() override { return 0; }
    std::uint32_t DoubleClickTime() override { return 0; }
    TabState ReadTab() override { return {}; }
    bool IsGameOrPairInFront() override { return false; }
    bool IsShown() override { return m_bShown; }
    void SetShown(bool bShown) override { m_bShown = bShown; }
    void PlaceNearCursor() override {}
    int PanelCursorInside() override { return 0; }
    int PanelGenmaIndex() override { return 0; }
    void TogglePanel() override {}
    void RequestNextTechnique() override {}
    void StopTimer() override {}
    void StartTimer() override {}
    void StartTabPoll() override {}
    void StopTabPoll() override {}
    bool RunMapDialog(MapInfo&, bool) override { return false; }

    void ClearResults() override
    {
        if (m_pDisplay)
            m_pDisplay->ClearResults();
    }
    void ShowAttackSide() override
    {
        if (m_pDisplay)
            m_pDisplay->ShowAttackSide();
    }
    void ShowGuardSide() override
    {
        if (m_pDisplay)
            m_pDisplay->ShowGuardSide();
    }
    void ShowDamage() override
    {
        if (m_pDisplay)
            m_pDisplay->ShowDamage();
    }

private:
    CResultDisplay* m_pDisplay = nullptr;
    bool m_bShown = false;
};
