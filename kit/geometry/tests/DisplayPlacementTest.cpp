// The overlay following the cursor across two displays of different scale
// (96 and 144 DPI), on a model of the platform's rule. Wine shows every
// display at one scale and never moves a window to another DPI, so this
// model carries the proof. It drives the dialogs' own steps: CDialogPlacement,
// which CDialogBase runs on its window for its moves beside the cursor,
// WM_GETDPISCALEDSIZE and WM_DPICHANGED, with the overlay's placement
// (OverlayBelowCursorAt, as CORVASK_UDlg::PlaceNearCursor passes it). Only
// the platform and the sizes the window's layout gives are modelled.
//
// The platform's rule (per-monitor aware windows): a window's DPI is that of
// the display holding the largest part of it (the nearest display when it is
// on none). Whenever a move or resize changes that display's DPI, the window
// is asked for its size at the new DPI (WM_GETDPISCALEDSIZE; unanswered, the
// size is scaled linearly) and then told of the change (WM_DPICHANGED) with a
// suggested rectangle of that size. Where the platform anchors the suggested
// rectangle after a program's own move is not documented; the model tries
// three anchors, and the placement must not depend on it.
#include "DisplayPlacement.h"
#include "DialogPlacement.h"
#include "DialogUnits.h"
#include "ScaledLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ModelDisplay {
    DisplayArea area;
    int dpi;
};

enum class Anchor { TopLeft, Centre, BottomRight };

// The overlay as a fresh start at dpi lays it out, and the size its
// template alone gives (the relayout passes through it on the way).
PixelSize OverlaySizeAt(int dpi)
{
    return {ScalePixels(297, dpi), ScalePixels(187, dpi)};
}
PixelSize TemplateWindowSizeAt(int dpi)
{
    return {ScalePixels(251, dpi), ScalePixels(259, dpi)};
}

PixelRect Sized(int left, int top, PixelSize size)
{
    return {left, top, left + size.cx, top + size.cy};
}

int64_t OverlapArea(const PixelRect& a, const PixelRect& b)
{
    const int64_t cx = int64_t{std::min(a.right, b.right)} - std::max(a.left, b.left);
    const int64_t cy = int64_t{std::min(a.bottom, b.bottom)} - std::max(a.top, b.top);
    return cx > 0 && cy > 0 ? cx * cy : 0;
}

bool Within(const PixelRect& inner, const PixelRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const PixelRect& r)
{
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

// The platform and the overlay's window, driving the dialog's own steps
// (CDialogPlacement, as CDialogBase runs them): what is modelled here is
// the platform's DPI rule and the sizes the window's layout gives.
class COverlayOnDesktop : private CDialogPlacementHost
{
public:
    COverlayOnDesktop(std::vector<ModelDisplay> displays, Anchor anchor)
        : m_Displays(std::move(displays)), m_Anchor(anchor)
    {
        for (const ModelDisplay& d : m_Displays)
            m_Areas.push_back(d.area);
        // Created at the primary display's origin, laid out at its scale.
        const ModelDisplay& primary = m_Displays.front();
        m_nWindowDpi = primary.dpi;
        m_rc = Sized(primary.area.monitor.left, primary.area.monitor.top, OverlaySizeAt(primary.dpi));
        m_Placement.Start(primary.dpi);
    }

    // CORVASK_UDlg::PlaceNearCursor.
    void PlaceNearCursor(PixelPoint cursor) { m_Placement.FollowCursor(cursor, OverlayBelowCursorAt); }

    // The player sets another scale for display nIndex.
    void SetDisplayDpi(std::size_t nIndex, int dpi)
    {
        m_Displays[nIndex].dpi = dpi;
        ApplyDpiRule();
    }

    const PixelRect& Rect() const { return m_rc; }
    int WindowDpi() const { return m_nWindowDpi; }
    int LayoutDpi() const { return m_Placement.Dpi(); }
    int Relayouts() const { return m_nRelayouts; }
    int Moves() const { return m_nMoves; }
    const ModelDisplay& DisplayOf(PixelPoint cursor) const
    {
        return m_Displays[DisplayAreaOfCursor(m_Areas.data(), static_cast<int>(m_Areas.size()), cursor) -
                          m_Areas.data()];
    }

private:
    // The window, as the dialog base's host gives it.
    PixelRect WindowRect() override { return m_rc; }
    void SetWindowPlace(const PixelRect& place, bool bSized) override
    {
        SetWindowRect(bSized ? place : Sized(place.left, place.top, SizeOf(m_rc)));
    }
    PixelRect WorkAreaOfCursor(PixelPoint cursor) override { return DisplayOf(cursor).area.work; }
    void ForgetDisplays() override {}
    bool TemplateSizeAt(int dpi, PixelSize& size) override
    {
        size = TemplateWindowSizeAt(dpi);
        return true;
    }
    // The template's layout keeps the top-left corner; the overlay's own
    // layout then sets its width, then its height (FitToControls).
    void LayOutTemplateAt(int dpi) override
    {
        ++m_nRelayouts;
        SetWindowRect(Sized(m_rc.left, m_rc.top, TemplateWindowSizeAt(dpi)));
    }
    void LayOutOwnPartAt(int dpi) override
    {
        const PixelSize fit = OverlaySizeAt(dpi);
        SetWindowRect(Sized(m_rc.left, m_rc.top, PixelSize{fit.cx, m_rc.Height()}));
        SetWindowRect(Sized(m_rc.left, m_rc.top, fit));
    }

    // The platform: a move or resize, then its DPI rule.
    void SetWindowRect(const PixelRect& rc)
    {
        ++m_nMoves;
        m_rc = rc;
        ApplyDpiRule();
    }

    void ApplyDpiRule()
    {
        const int dpi = DpiOfDisplayHoldingMost(m_rc);
        if (dpi == m_nWindowDpi)
            return;
        const int from = m_nWindowDpi;
        m_nWindowDpi = dpi;
        // WM_GETDPISCALEDSIZE, then WM_DPICHANGED with a rectangle of that size.
        PixelSize size{};
        if (!m_Placement.ScaledSizeAt(dpi, size))
            size = {MulDivRounded(m_rc.Width(), dpi, from), MulDivRounded(m_rc.Height(), dpi, from)};
        const PixelRect suggested = Suggested(size);
        m_Placement.DpiChanged(dpi, &suggested);
    }

    int DpiOfDisplayHoldingMost(const PixelRect& rc) const
    {
        const ModelDisplay* pBest = nullptr;
        int64_t best = 0;
        for (const ModelDisplay& d : m_Displays)
            if (const int64_t area = OverlapArea(rc, d.area.monitor); area > best) {
                best = area;
                pBest = &d;
            }
        if (pBest)
            return pBest->dpi;
        return DisplayOf(PixelPoint{rc.left + rc.Width() / 2, rc.top + rc.Height() / 2}).dpi;
    }

    PixelRect Suggested(PixelSize size) const
    {
        switch (m_Anchor) {
        case Anchor::TopLeft:
            return Sized(m_rc.left, m_rc.top, size);
        case Anchor::Centre:
            return Sized(m_rc.left + (m_rc.Width() - size.cx) / 2, m_rc.top + (m_rc.Height() - size.cy) / 2, size);
        case Anchor::BottomRight:
            return Sized(m_rc.right - size.cx, m_rc.bottom - size.cy, size);
        }
        return m_rc;
    }

    static PixelSize SizeOf(const PixelRect& rc) { return {rc.Width(), rc.Height()}; }

    std::vector<ModelDisplay> m_Displays;
    std::vector<DisplayArea> m_Areas;
    Anchor m_Anchor;
    PixelRect m_rc{};
    int m_nWindowDpi = 0;  // the platform's
    CDialogPlacement m_Placement{*this};
    int m_nRelayouts = 0;
    int m_nMoves = 0;
};

ModelDisplay Display(int left, int top, int width, int height, int dpi, int taskbar)
{
    const PixelRect monitor{left, top, left + width, top + height};
    PixelRect work = monitor;
    work.bottom -= taskbar;
    return ModelDisplay{DisplayArea{monitor, work}, dpi};
}

struct Arrangement {
    const char* name;
    std::vector<ModelDisplay> displays;  // the primary first
    bool bSideBySide;                    // else one above the other
    int boundary;                        // x (side by side) or y where the displays meet
    std::vector<int> along;              // positions along the boundary on both displays
};

std::vector<Arrangement> Arrangements()
{
    // A 1920 x 1080 display at 96 DPI (40-pixel taskbar) and a 2880 x 1620
    // one at 144 DPI (60 pixels), in four arrangements, and a low one. Along the boundary:
    // near the corners, the middle, and low enough for the overlay to flip
    // above the cursor.
    const std::vector<int> alongSides{2, 40, 500, 900, 1000, 1030, 1035, 1039};
    const std::vector<int> alongTops{2, 150, 960, 1760, 1917};
    return {
        {"96 left of 144",
         {Display(0, 0, 1920, 1080, 96, 40), Display(1920, 0, 2880, 1620, 144, 60)},
         true,
         1920,
         alongSides},
        {"144 left of 96",
         {Display(0, 0, 2880, 1620, 144, 60), Display(2880, 0, 1920, 1080, 96, 40)},
         true,
         2880,
         alongSides},
        {"96 above 144",
         {Display(0, 0, 1920, 1080, 96, 40), Display(0, 1080, 2880, 1620, 144, 60)},
         false,
         1080,
         alongTops},
        {"144 above 96",
         {Display(0, 0, 2880, 1620, 144, 0), Display(0, 1620, 1920, 1080, 96, 40)},
         false,
         1620,
         alongTops},
        // Too low for the overlay both below and above the cursor: flipped
        // above, it would reach onto the display above.
        {"96 above a low 144",
         {Display(0, 0, 1920, 1080, 96, 40), Display(0, 1080, 2880, 540, 144, 0)},
         false,
         1080,
         alongTops},
    };
}

// Where the cursor stands: offset pixels from the boundary (negative: before
// it, on the first display), at a position along it.
PixelPoint At(const Arrangement& a, int offset, int along)
{
    const int across = a.boundary + offset;
    return a.bSideBySide ? PixelPoint{across, along} : PixelPoint{along, across};
}

// The overlay placed at cursor: on the cursor's display at that display's
// scale, as a fresh start at that scale would place it, wholly within the
// work area; placing it again changes nothing.
::testing::AssertionResult SettledAt(COverlayOnDesktop& overlay, PixelPoint cursor)
{
    const ModelDisplay& display = overlay.DisplayOf(cursor);
    const PixelSize size = OverlaySizeAt(display.dpi);
    const PixelRect fresh = Sized(0, 0, size);
    const PixelPoint pos =
        PlaceBesideCursor(fresh, display.area.work, cursor, OverlayBelowCursor(ScaledLayoutFor(display.dpi), size.cx));
    const PixelRect expected = Sized(pos.x, pos.y, size);
    const PixelRect rc = overlay.Rect();
    if (overlay.WindowDpi() != display.dpi || overlay.LayoutDpi() != display.dpi)
        return ::testing::AssertionFailure() << "the platform's DPI " << overlay.WindowDpi() << ", laid out for "
                                             << overlay.LayoutDpi() << ", the cursor's display " << display.dpi;
    if (rc.left != expected.left || rc.top != expected.top || rc.right != expected.right ||
        rc.bottom != expected.bottom)
        return ::testing::AssertionFailure() << "at " << Describe(rc) << ", a fresh start at " << Describe(expected);
    if (!Within(rc, display.area.work))
        return ::testing::AssertionFailure() << Describe(rc) << " leaves the work area " << Describe(display.area.work);
    const int moves = overlay.Moves(), relayouts = overlay.Relayouts();
    overlay.PlaceNearCursor(cursor);
    if (overlay.Moves() != moves || overlay.Relayouts() != relayouts)
        return ::testing::AssertionFailure() << "placed again, it moved to " << Describe(overlay.Rect());
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(PlaceBesideCursor, EdgeRulesAgainstTheWorkAreaThenWhollyWithinIt)
{
    // A display at (1920, 0) with a 60-pixel taskbar at the bottom; a
    // 300 x 200 window centred 40 pixels below the cursor, above it near the bottom.
    const PixelRect work{1920, 0, 3840, 1020};
    const PixelRect window{0, 0, 300, 200};
    CursorPlacement below;
    below.dx = -150;
    below.dy = 40;
    below.bottom = {true, -40};
    struct Case {
        const char* name;
        PixelRect workArea;
        PixelPoint cursor;
        PixelPoint expected;
    };
    const Case cases[] = {
        {"below", work, {2500, 300}, {2350, 340}},
        {"just above the taskbar: above the cursor", work, {2500, 800}, {2350, 520}},
        {"at the display's left edge", work, {1925, 300}, {1920, 340}},
        {"too low for either side: against the top", {1920, 0, 3840, 400}, {2500, 250}, {2350, 0}},
    };
    for (const Case& c : cases) {
        const PixelPoint p = PlaceBesideCursor(window, c.workArea, c.cursor, below);
        EXPECT_EQ(p.x, c.expected.x) << c.name;
        EXPECT_EQ(p.y, c.expected.y) << c.name;
    }
    // Rules that keep the window on the display are the plain placement's.
    const PixelRect screen{0, 0, 1024, 768};
    const PixelPoint plain = MoveNearCursor(window, screen, {500, 758}, below);
    const PixelPoint kept = PlaceBesideCursor(window, screen, {500, 758}, below);
    EXPECT_EQ(kept.x, plain.x);
    EXPECT_EQ(kept.y, plain.y);
}

TEST(PlaceForScaleChange, RoomForTheNewSizeOnTheSameDisplay)
{
    const PixelRect work{1920, 0, 3840, 1020};
    // Grown at its top-left corner it would reach past the work area's right
    // and bottom edges: moved back the least.
    const PixelRect placed = PlaceForScaleChange({3500, 800, 3800, 1000}, {450, 300}, work);
    EXPECT_EQ(placed.left, 3840 - 450);
    EXPECT_EQ(placed.top, 1020 - 300);
    EXPECT_EQ(placed.Width(), 450);
    EXPECT_EQ(placed.Height(), 300);
    // Room enough: it keeps its corner.
    const PixelRect kept = PlaceForScaleChange({2000, 100, 2300, 300}, {450, 300}, work);
    EXPECT_EQ(kept.left, 2000);
    EXPECT_EQ(kept.top, 100);
}

TEST(DisplayAreaOfCursor, TheCursorsDisplayOrTheNearest)
{
    // A 1920 x 1080 primary display with a larger one (2880 x 1620) or a
    // smaller one (1024 x 768) to its right.
    const DisplayArea larger[] = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
                                  {{1920, 0, 4800, 1620}, {1920, 0, 4800, 1560}}};
    const DisplayArea smaller[] = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
                                   {{1920, 0, 2944, 768}, {1920, 0, 2944, 728}}};
    struct Case {
        const DisplayArea* pDisplays;
        PixelPoint cursor;
        int display;
    };
    const Case
        cases[] =
            {
                {larger, {1919, 500}, 0},  {larger, {1920, 500}, 1},
                {larger, {1000, 1300}, 0},  // below the shorter display: the nearest
                {smaller, {100, 100}, 0},  {smaller, {1919, 1079}, 0},
                {smaller, {1920, 0}, 1},   {smaller, {2500, 700}, 1},
                {smaller, {2500, 900}, 1},  // below the smaller display: the nearest
                {smaller, {-50, 500}, 0},   // left of every display
            };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayAreaOfCursor(c.pDisplays, 2, c.cursor), c.pDisplays + c.display)
            << c.cursor.x << "," << c.cursor.y;
    EXPECT_EQ(DisplayAreaOfCursor(larger, 0, {5, 5}), nullptr);
    EXPECT_EQ(DisplayAreaOfCursor(nullptr, 2, {5, 5}), nullptr);

    // A window beside a cursor near the smaller display's right edge stays
    // on that display instead of being clamped to the primary one.
    CursorPlacement below;
    below.dx = -150;
    below.dy = 40;
    below.bottom = {true, -40};
    const PixelPoint cursor{2900, 300};
    const PixelPoint pos =
        PlaceBesideCursor({0, 0, 300, 200}, DisplayAreaOfCursor(smaller, 2, cursor)->work, cursor, below);
    EXPECT_EQ(pos.x, 2944 - 300);
    EXPECT_EQ(pos.y, 340);
}

TEST(DisplayEdge, PlacementAndScaleSettleAtOnceOnEitherSideOfTheBoundary)
{
    // Each cursor position before the boundary against each past it, crossed
    // both ways and back, at every anchor of the suggested rectangle.
    const int depths[] = {1, 6, 151, 400, 530};
    for (const Arrangement& a : Arrangements())
        for (Anchor anchor : {Anchor::TopLeft, Anchor::Centre, Anchor::BottomRight})
            for (int along : a.along)
                for (int before : depths)
                    for (int past : depths) {
                        const PixelPoint here = At(a, -before, along);
                        const PixelPoint there = At(a, past - 1, along);
                        std::ostringstream trace;
                        trace << a.name << ", anchor " << static_cast<int>(anchor) << ", from (" << here.x << ","
                              << here.y << ") to (" << there.x << "," << there.y << ")";
                        SCOPED_TRACE(trace.str());
                        COverlayOnDesktop overlay(a.displays, anchor);
                        const PixelPoint path[] = {here, there, here, there, there, here};
                        int dpi = overlay.LayoutDpi();
                        for (const PixelPoint& cursor : path) {
                            const int relayoutsBefore = overlay.Relayouts();
                            overlay.PlaceNearCursor(cursor);
                            // One crossing to the other scale lays it out once; none at the same scale.
                            const int crossed = overlay.DisplayOf(cursor).dpi != dpi ? 1 : 0;
                            EXPECT_EQ(overlay.Relayouts() - relayoutsBefore, crossed)
                                << "at (" << cursor.x << "," << cursor.y << ")";
                            dpi = overlay.DisplayOf(cursor).dpi;
                            ASSERT_TRUE(SettledAt(overlay, cursor)) << "at (" << cursor.x << "," << cursor.y << ")";
                        }
                    }
}

TEST(DisplayEdge, ANewScaleForTheCursorsDisplayLaysItOutOnceAndItStaysThere)
{
    // The player changes the scale of the display the overlay is on, then
    // moves on; at every anchor of the suggested rectangle.
    for (Anchor anchor : {Anchor::TopLeft, Anchor::Centre, Anchor::BottomRight})
        for (const PixelPoint cursor : {PixelPoint{1930, 300}, PixelPoint{4790, 1550}, PixelPoint{1925, 1610}}) {
            SCOPED_TRACE(std::to_string(cursor.x) + "," + std::to_string(cursor.y));
            COverlayOnDesktop overlay(Arrangements().front().displays, anchor);
            overlay.PlaceNearCursor(cursor);
            ASSERT_TRUE(SettledAt(overlay, cursor));
            const int relayouts = overlay.Relayouts();
            overlay.SetDisplayDpi(1, 120);
            EXPECT_EQ(overlay.Relayouts() - relayouts, 1);
            EXPECT_TRUE(Within(overlay.Rect(), overlay.DisplayOf(cursor).area.work)) << Describe(overlay.Rect());
            overlay.PlaceNearCursor(cursor);
            EXPECT_TRUE(SettledAt(overlay, cursor));
            EXPECT_EQ(overlay.Relayouts() - relayouts, 1);
        }
}
