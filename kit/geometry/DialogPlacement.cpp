#include "DialogPlacement.h"

#include "DialogUnits.h"
#include "DisplayPlacement.h"
#include "ScaledLayout.h"

#include <algorithm>

namespace {
PixelSize SizeOf(const PixelRect& rc)
{
    return PixelSize{rc.Width(), rc.Height()};
}
}  // namespace

void CDialogPlacement::Start(int dpi)
{
    m_nDpi = SaneDpi(dpi);
}

void CDialogPlacement::MoveNearCursor(PixelPoint cursor, const CursorPlacement& placement)
{
    // With several displays the window stays on the one that holds the
    // cursor (the game's), not on the primary one, and wholly on it: the
    // platform gives a window the scale of the display holding most of it,
    // so the window then has the scale of the cursor's display.
    m_bFollowsCursor = true;
    m_Cursor = cursor;
    const PixelRect current = m_Host.WindowRect();
    const PixelPoint pos = ::PlaceBesideCursor(current, m_Host.WorkAreaOfCursor(cursor), cursor, placement);
    // Called on every refresh while the cursor may rest: no call when there
    // is nothing to move.
    if (pos.x == current.left && pos.y == current.top)
        return;
    m_Host.SetWindowPlace(PixelRect{pos.x, pos.y, pos.x + current.Width(), pos.y + current.Height()}, false);
}

void CDialogPlacement::FollowCursor(PixelPoint cursor, const PlacementAt& placementAt)
{
    for (int nRound = 0; nRound < MaxPlaceRounds; ++nRound) {
        const int dpi = m_nDpi;
        MoveNearCursor(cursor, placementAt(dpi, m_Host.WindowRect().Width()));
        if (m_nDpi == dpi)
            break;
    }
}

bool CDialogPlacement::DpiChanged(int dpi, const PixelRect* pSuggested)
{
    // The window's DPI is the last one the platform told.
    m_nToldDpi = SaneDpi(dpi);
    m_bSuggested = pSuggested != nullptr;
    if (pSuggested)
        m_Suggested = *pSuggested;
    m_Host.ForgetDisplays();  // the work areas may change with the scale
    // A resize of the running change may have taken the window to another
    // display for a moment: laid out once the running change is done.
    if (m_bChangingScale)
        return false;
    // A change to the DPI the dialog is laid out for changes nothing: the
    // window is where its own placement put it.
    m_bChangingScale = true;
    for (int nRound = 0; nRound < MaxScaleRounds && m_nToldDpi != m_nDpi; ++nRound) {
        const PixelRect suggested = m_Suggested;
        ChangeScale(m_nToldDpi, m_bSuggested ? &suggested : nullptr);
    }
    m_bChangingScale = false;
    return true;
}

void CDialogPlacement::ChangeScale(int dpi, const PixelRect* pSuggested)
{
    // Beside the cursor, not where the platform suggests: that may reach onto
    // the next display, whose scale it would then get. Otherwise the place
    // the platform suggests keeps a dragged window from bouncing between
    // displays; the size is the layout's.
    const bool bSized = m_bFollowsCursor;
    PixelRect place{};
    const PixelRect* pPlace = pSuggested;
    if (m_bFollowsCursor) {
        place = PlaceForScaleChangeTo(dpi, pSuggested);
        pPlace = &place;
    }
    RememberSize();
    // First, so that a change told again while this one runs is known as laid out.
    m_nDpi = SaneDpi(dpi);
    if (pPlace)
        m_Host.SetWindowPlace(*pPlace, bSized);
    m_Host.LayOutTemplateAt(m_nDpi);
    m_Host.LayOutOwnPartAt(m_nDpi);
    RememberSize();
}

PixelRect CDialogPlacement::PlaceForScaleChangeTo(int dpi, const PixelRect* pSuggested)
{
    const PixelRect current = m_Host.WindowRect();
    const int from = m_nDpi > 0 ? m_nDpi : kDefaultDpi;
    // The size to come: the suggested one, or the platform's linear scaling;
    // the template's size lies on the way.
    PixelSize room =
        pSuggested ? SizeOf(*pSuggested)
                   : PixelSize{MulDivRounded(current.Width(), dpi, from), MulDivRounded(current.Height(), dpi, from)};
    PixelSize templateSize{};
    if (m_Host.TemplateSizeAt(dpi, templateSize)) {
        room.cx = std::max(room.cx, templateSize.cx);
        room.cy = std::max(room.cy, templateSize.cy);
    }
    return ::PlaceForScaleChange(current, room, m_Host.WorkAreaOfCursor(m_Cursor));
}

void CDialogPlacement::RememberSize()
{
    if (m_nDpi > 0 && m_SizeAtDpi.size() < 64)
        m_SizeAtDpi[m_nDpi] = SizeOf(m_Host.WindowRect());
}

bool CDialogPlacement::ScaledSizeAt(int dpi, PixelSize& size)
{
    // So that the rectangle the platform then suggests has the size the
    // change will give the window.
    RememberSize();
    dpi = SaneDpi(dpi);
    if (const auto known = m_SizeAtDpi.find(dpi); known != m_SizeAtDpi.end()) {
        size = known->second;
        return true;
    }
    const PixelSize now = SizeOf(m_Host.WindowRect());
    PixelSize templateNow{}, templateThen{};
    if (m_Host.TemplateSizeAt(m_nDpi, templateNow) && templateNow.cx == now.cx && templateNow.cy == now.cy &&
        m_Host.TemplateSizeAt(dpi, templateThen)) {
        size = templateThen;
        return true;
    }
    return false;
}
