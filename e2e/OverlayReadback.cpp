#include "OverlayReadback.h"

#include "RemoteRead.h"

OverlayFigures ReadOverlayFigures(HWND hOverlay)
{
    OverlayFigures figures;
    figures.attackLabel = RemoteWindowText(GetDlgItem(hOverlay, IdAttackLabel));
    figures.guardLabel = RemoteWindowText(GetDlgItem(hOverlay, IdGuardLabel));
    figures.actions = RemoteListTexts(GetDlgItem(hOverlay, IdActionTable), 1, 4);
    figures.upper = RemoteListTexts(GetDlgItem(hOverlay, IdUpperTable), 1, 5);
    figures.lower = RemoteListTexts(GetDlgItem(hOverlay, IdLowerTable), 1, 5);
    return figures;
}
