// Dialog units to pixels as the platform's dialog manager converts them when
// it creates a dialog from its template, free of any window API: four
// horizontal units make one average character width of the dialog's font,
// eight vertical units one character height.
#pragma once

#include "DialogGeometry.h"

// Pixels per four horizontal (cx) and per eight vertical (cy) dialog units.
struct DialogBaseUnits {
    int cx;
    int cy;
};

// n * numerator / denominator rounded to the nearest integer, halves away
// from zero, as the platform's MulDiv; 0 for a denominator of 0.
int MulDivRounded(int n, int numerator, int denominator);

// The average character width of a font, from the width of the 52 letters
// "A".."Z" "a".."z" in it, rounded to the nearest pixel.
int AverageCharWidth(int nWidthOfLetters);

// The template's point size as a font height in pixels at dpi (negative:
// a character height, not a cell height).
int FontHeightForPoints(int nPoints, int dpi);

// A control's rectangle (x, y, cx, cy in dialog units) in pixels of its
// dialog's client area: the position and the size each converted on their own.
PixelRect DialogUnitsToPixels(int x, int y, int cx, int cy, DialogBaseUnits base);
