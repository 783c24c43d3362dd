#pragma once
// How much of a multi-line page field's text fits: the height its text
// needs, wrapped within the field's width less its two text margins in the
// field's font, less the height of the field's joined rows. Zero or less
// when the text shows whole.

#include "grid/CGRCtrl.h"
#include "grid/CGRGridInfo.h"

inline int WrappedFieldOverflow(CGRCtrl& grid, int nCol, int nRow)
{
    int nEndCol = nCol, nEndRow = nRow;
    grid.GetJoinRange(nCol, nRow, nEndCol, nEndRow);
    int nWidth = 0, nHeight = 0;
    for (int n = nCol; n <= nEndCol; ++n)
        nWidth += grid.GetColWidth(n);
    for (int n = nRow; n <= nEndRow; ++n)
        nHeight += grid.GetRowHeight(n);
    CGRCell cell;
    grid.GetCellIndirect(nCol, nRow, &cell);
    CClientDC dc(&grid);
    CFont* pFont = cell.GetFont() != nullptr ? cell.GetFont() : grid.GetGridInfo()->m_pDefFont;
    CFont* pOld = dc.SelectObject(pFont);
    CRect rect(0, 0, nWidth - 2 * grid.GetGridInfo()->m_nTextMargin, 0);
    const int nTextHeight = dc.DrawText(cell.GetText(), -1, &rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(pOld);
    return nTextHeight + 1 - nHeight;
}
