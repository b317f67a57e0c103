#pragma once

#include <windows.h>

// Trades a control's sunken client edge for a flat one-pixel border, and
// has the frame recomputed so the new border shows at once.
inline void SetFlatBorder(HWND hWnd)
{
    const LONG_PTR exStyle = ::GetWindowLongPtrW(hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(hWnd, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE));
    const LONG_PTR style = ::GetWindowLongPtrW(hWnd, GWL_STYLE);
    ::SetWindowLongPtrW(hWnd, GWL_STYLE, style | WS_BORDER);
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
