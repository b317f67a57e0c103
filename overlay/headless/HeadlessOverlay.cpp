#include "HeadlessOverlay.h"

CHeadlessOverlay::CHeadlessOverlay(CReadSource& source)
    : m_Cycle(m_Host, source), m_ActionTable(ActionTableRows, ActionTableColumns),
      m_UpperTable(DamageTableRows, DamageTableColumns), m_LowerTable(DamageTableRows, DamageTableColumns),
      m_Display({m_AttackLabel, m_GuardLabel, m_ActionTable, m_UpperTable, m_LowerTable}, m_Cycle.SideOf(Side::Attack),
                m_Cycle.SideOf(Side::Guard), m_Cycle.GetRevision(), m_Cycle.GetMapInfo(), source)
{
    m_Host.AttachDisplay(&m_Display);
}
