#pragma once
// Classes in this file: CGRWrappedText, a cell's text wrapped at its words:
// the cell styles (CGRCell::SetCellTypeEx) that ask for it, the DrawText
// format of the default drawing, and the height the text takes across the
// columns its cell is joined over.

#include "afxwin.h"

class CGRCtrl;

class CGRWrappedText {
public:
    // The text wrapped at its words; with kStyleBreakWords as well, a word
    // wider than the line breaks where the line ends instead of running
    // past the cell's edge.
    static constexpr long kStyleWordWrap = 2;
    static constexpr long kStyleBreakWords = 16;

    // The format that draws and measures a wrapped text of a cell of the
    // style lStyle.
    static UINT Format(long lStyle)
    {
        return DT_NOPREFIX | DT_WORDBREAK | ((lStyle & kStyleBreakWords) ? DT_EDITCONTROL : 0);
    }
    // The height the text of the cell takes wrapped across the columns it
    // is joined over, in its font, within its text margins and border
    // lines; 0 for a cell without text.
    static int Height(CGRCtrl& grid, int nCol, int nRow);
};
