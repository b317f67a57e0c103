// A dialog's steps beside the cursor and through changes of display scale,
// free of any window API: where it goes, when it is laid out again, what
// size it answers for a scale to come. The dialog base runs them on its
// window; the display-placement tests run the same object against a model of
// the platform's rule on several displays.
#pragma once

#include "DialogGeometry.h"

#include <functional>
#include <map>

// What the steps ask of the window and the platform. A move or resize may
// give the window another DPI on the way, and the platform then tells the
// steps of it (DpiChanged) before the call returns.
class CDialogPlacementHost
{
public:
    virtual ~CDialogPlacementHost() = default;

    virtual PixelRect WindowRect() = 0;
    // Moves the window to place's top-left corner, and to its size too when bSized.
    virtual void SetWindowPlace(const PixelRect& place, bool bSized) = 0;
    // The work area of the display that holds the cursor, or the nearest one.
    virtual PixelRect WorkAreaOfCursor(PixelPoint cursor) = 0;
    // The displays may have changed with the scale: asked for again next time.
    virtual void ForgetDisplays() = 0;
    // The window size the dialog's template alone gives at dpi; false when unknown.
    virtual bool TemplateSizeAt(int dpi, PixelSize& size) = 0;
    // Font, controls and window size from the template at dpi.
    virtual void LayOutTemplateAt(int dpi) = 0;
    // What the dialog laid out itself after its start, again at dpi.
    virtual void LayOutOwnPartAt(int dpi) = 0;
};

class CDialogPlacement
{
public:
    // Rounds of one change of scale before the dialog stops chasing the
    // platform's word, and of placing beside the cursor again at a new size:
    // a dialog kept within one display never needs more than one.
    static constexpr int MaxScaleRounds = 3;
    static constexpr int MaxPlaceRounds = 3;

    // The dialog's place beside the cursor for a window nWindowWidth wide laid out at dpi.
    using PlacementAt = std::function<CursorPlacement(int dpi, int nWindowWidth)>;

    explicit CDialogPlacement(CDialogPlacementHost& host) : m_Host(host) {}

    // The window was laid out at dpi at its start.
    void Start(int dpi);
    // The DPI the window is laid out for; 0 before Start.
    int Dpi() const { return m_nDpi; }

    // Beside the cursor, wholly within the work area of the cursor's display,
    // as placement says; no move when it is there already. From then on a
    // change of scale keeps it on the display of the cursor last given
    // rather than where the platform suggests.
    void MoveNearCursor(PixelPoint cursor, const CursorPlacement& placement);
    // MoveNearCursor at the window's size and scale; when a change of scale
    // on the way laid it out again, placed again at its new size, on the same
    // display, where its scale stays.
    void FollowCursor(PixelPoint cursor, const PlacementAt& placementAt);

    // The platform's word that the window now has dpi, with its suggested
    // place (may be null). False when a change was running: this one is laid
    // out once that is done, and the caller has nothing to renew.
    bool DpiChanged(int dpi, const PixelRect* pSuggested);
    // Asked before a change to dpi: the size the change will give the window,
    // where known (a scale it was laid out for, or a dialog that keeps its
    // template's size); false leaves it to the platform's linear scaling.
    bool ScaledSizeAt(int dpi, PixelSize& size);

private:
    void ChangeScale(int dpi, const PixelRect* pSuggested);
    // Beside the cursor during a change to dpi: on the cursor's display with
    // room for every size the layout passes through.
    PixelRect PlaceForScaleChangeTo(int dpi, const PixelRect* pSuggested);
    void RememberSize();

    CDialogPlacementHost& m_Host;
    int m_nDpi = 0;  // the DPI the window is laid out for
    // The window's size at each DPI it was laid out for: a change back finds
    // the size it will take.
    std::map<int, PixelSize> m_SizeAtDpi;
    bool m_bFollowsCursor = false;  // placed beside the cursor since MoveNearCursor
    PixelPoint m_Cursor{};          // the cursor it was last placed beside
    // The platform's last word on the window's DPI and its suggested place;
    // a change told while one runs is laid out once that is done.
    int m_nToldDpi = 0;
    PixelRect m_Suggested{};
    bool m_bSuggested = false;
    bool m_bChangingScale = false;
};
