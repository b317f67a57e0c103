#pragma once

#include "GridView.h"
#include "LabelView.h"
#include "OverlayFrame.h"

#include <optional>

// The five controls a frame is written into.
struct ResultViews {
    CLabelView& attackLabel;
    CLabelView& guardLabel;
    CGridView& actionTable;
    CGridView& upperTable;  // physical damage
    CGridView& lowerTable;  // magic damage
};

// Writes frames into the overlay's labels and tables, passing on only what
// differs from the frame it wrote last: a changed title gets its colours and
// then its text (the label repaints on the text), a changed table row one
// WriteRow. The first frame is written whole.
class CFrameWriter
{
public:
    explicit CFrameWriter(const ResultViews& views) : m_Views(views) {}

    void Write(const OverlayFrame& frame);

private:
    ResultViews m_Views;
    std::optional<OverlayFrame> m_Written;
};
