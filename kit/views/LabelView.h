#pragma once

#include <cstdint>

// What the result display does to a title label. The window label (CLabelBox)
// and the text-backed label (CTextLabel) both implement it, so the display can
// run and be tested without a window.
//
// Colours are 0x00BBGGRR values. Setting a colour requests no repaint; the new
// colours show when the text is next set, so callers set colours first.
class CLabelView
{
public:
    virtual ~CLabelView() = default;

    virtual void SetText(const wchar_t* pszText) = 0;
    virtual void SetTextColor(uint32_t crText) = 0;
    // Replaces the background colour and the brush painted with it.
    virtual void SetBackColor(uint32_t crBack) = 0;
};
