#include "FrameWriter.h"

namespace {

void WriteTitle(CLabelView& label, const FrameTitle& title, const FrameTitle* pWritten)
{
    if (pWritten && *pWritten == title)
        return;
    label.SetTextColor(title.crText);
    label.SetBackColor(title.crBack);
    label.SetText(title.text.c_str());
}

void WriteDamageTable(CGridView& grid, const FrameDamageTable& table, const FrameDamageTable* pWritten)
{
    for (int nRow = 0; nRow < DamageTableRows; ++nRow) {
        const std::uint32_t crBack = table.BackColor(nRow);
        if (pWritten && pWritten->texts[nRow] == table.texts[nRow] && pWritten->BackColor(nRow) == crBack)
            continue;
        grid.WriteRow(nRow, table.texts[nRow].data(), DamageTableColumns, &crBack);
    }
}

}  // namespace

void CFrameWriter::Write(const OverlayFrame& frame)
{
    const OverlayFrame* pWritten = m_Written ? &*m_Written : nullptr;
    WriteTitle(m_Views.attackLabel, frame.attackTitle, pWritten ? &pWritten->attackTitle : nullptr);
    WriteTitle(m_Views.guardLabel, frame.guardTitle, pWritten ? &pWritten->guardTitle : nullptr);
    for (int nRow = 0; nRow < ActionTableRows; ++nRow)
        if (!pWritten || pWritten->actions[nRow] != frame.actions[nRow])
            m_Views.actionTable.WriteRow(nRow, frame.actions[nRow].data(), ActionTableColumns, nullptr);
    WriteDamageTable(m_Views.upperTable, frame.upper, pWritten ? &pWritten->upper : nullptr);
    WriteDamageTable(m_Views.lowerTable, frame.lower, pWritten ? &pWritten->lower : nullptr);
    m_Written = frame;
}
