#pragma once
// PrintFontEmHeight: the font a printed text is drawn with, asked for by
// the height of its em instead of the height of its character cell.

#include "afxwin.h"

// The same font with lfHeight < 0, the em height that gives the glyphs a
// cell height (lfHeight > 0) gives; other fonts come back as they are.
LOGFONT PrintFontEmHeight(const LOGFONT& logFont);
