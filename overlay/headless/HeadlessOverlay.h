#pragma once

#include "HeadlessHost.h"
#include "ReadSource.h"
#include "RefreshCycle.h"
#include "ResultDisplay.h"
#include "TextGrid.h"
#include "TextLabel.h"

// The overlay without a window: the refresh cycle and the result display
// wired to text-backed labels and tables exactly as the overlay dialog wires
// its real controls. The calculator and the benchmarks drive it.
class CHeadlessOverlay
{
public:
    explicit CHeadlessOverlay(CReadSource& source);
    CHeadlessOverlay(const CHeadlessOverlay&) = delete;
    CHeadlessOverlay& operator=(const CHeadlessOverlay&) = delete;

    CRefreshCycle& Cycle() { return m_Cycle; }

    const CTextLabel& AttackLabel() const { return m_AttackLabel; }
    const CTextLabel& GuardLabel() const { return m_GuardLabel; }
    const CTextGrid& ActionTable() const { return m_ActionTable; }
    const CTextGrid& UpperTable() const { return m_UpperTable; }
    const CTextGrid& LowerTable() const { return m_LowerTable; }

private:
    CHeadlessHost m_Host;
    CRefreshCycle m_Cycle;
    CTextLabel m_AttackLabel;
    CTextLabel m_GuardLabel;
    CTextGrid m_ActionTable;
    CTextGrid m_UpperTable;
    CTextGrid m_LowerTable;
    CResultDisplay m_Display;
};
