#include "OverlayReadback.h"

#include "RemoteRead.h"

namespace {

OverlayFigures::Table ReadTable(HWND hList, int nDataColumns)
{
    OverlayFigures::Table table;
    const int nRows = RemoteListRowCount(hList);
    for (int r = 0; r < nRows; ++r) {
        table.emplace_back();
        for (int c = 0; c < nDataColumns; ++c)
            table.back().push_back(RemoteListCellText(hList, r, c + 1));
    }
    return table;
}

}  // namespace

OverlayFigures ReadOverlayFigures(HWND hOverlay)
{
    OverlayFigures figures;
    figures.attackLabel = RemoteWindowText(GetDlgItem(hOverlay, IdAttackLabel));
    figures.guardLabel = RemoteWindowText(GetDlgItem(hOverlay, IdGuardLabel));
    figures.actions = ReadTable(GetDlgItem(hOverlay, IdActionTable), 4);
    figures.upper = ReadTable(GetDlgItem(hOverlay, IdUpperTable), 5);
    figures.lower = ReadTable(GetDlgItem(hOverlay, IdLowerTable), 5);
    return figures;
}
