#pragma once
// The colour functions of the shortcut-bar skins and the group lists: a
// brighter or darker shade, the opposite colour and a likeness test.
// Window-free (COLORREF values, red in the low byte).

#include "afx.h"

// Adds nAmount to red, green and blue, each kept within 0..255.
COLORREF UpdateColor(COLORREF cr, int nAmount);
// Each channel becomes 255 minus it.
COLORREF InvertColor(COLORREF cr);
// TRUE when the mean of the three channel differences is at most
// nThreshold.
BOOL IsColorSimilar(COLORREF cr1, COLORREF cr2, int nThreshold);
