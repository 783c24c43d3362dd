#include "CGRWrappedText.h"

#include "CGRCtrl.h"

// Measured as the cell draws the text: inside its border lines, within the
// text margins on both sides, with the screen's fonts.
int CGRWrappedText::Height(CGRCtrl& grid, int nCol, int nRow)
{
    int nEndCol = nCol, nEndRow = nRow;
    grid.GetJoinRange(nCol, nRow, nEndCol, nEndRow);
    CGRCell cell;
    grid.GetCellIndirect(nCol, nRow, &cell);
    if (cell.GetText() == nullptr || *cell.GetText() == '\0')
        return 0;
    const CGRGridInfo& info = *grid.GetGridInfo();
    const int nWidth = info.SumColWidths(nCol, nEndCol);
    CWnd* pArea = grid.GetCellAreaWindow();
    CClientDC dc(pArea != nullptr && pArea->GetSafeHwnd() != nullptr ? pArea : nullptr);
    CFont* pFont = cell.GetFont() != nullptr ? cell.GetFont() : info.m_pDefFont;
    CFont* pOldFont = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
    CRect rectText(0, 0, nWidth - 2 * info.m_nTextMargin - 2, 0);
    const int nTextHeight = dc.DrawText(cell.GetText(), -1, &rectText, Format(cell.GetCellTypeEx()) | DT_CALCRECT);
    if (pOldFont != nullptr)
        dc.SelectObject(pOldFont);
    return nTextHeight + 2;
}
