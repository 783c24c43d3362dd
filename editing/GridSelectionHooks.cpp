/*
 * Turns clicks on the grid's headings into cell blocks: column and row presses share one routine
 * that reads the modifier keys, while the corner button selects directly.
 */
#include "GridSelectionHooks.h"

#include "grid/CGRCtrl.h"
#include "grid/CGRMultiSelect.h"

namespace {
bool GridSelectionHooksIsKeyHeld(int nVirtualKey)
{
    // The high-order bit tells that the key is down; the low bit is only its toggle state.
    return (::GetKeyState(nVirtualKey) & 0x8000) != 0;
}
} // namespace

// A plain click starts again, Ctrl adds a block, Shift stretches the block
// under way to the new column or row.
void CGridSelectionHooks::SelectBlock(CGRCtrl& grid, int nStartCol, int nStartRow, int nEndCol, int nEndRow)
{
    // Shift is tested first, so it wins over Ctrl and the start cell goes unused.
    if (GridSelectionHooksIsKeyHeld(VK_SHIFT)) {
        grid.GetMultiSelect()->EndBlock(nEndCol, nEndRow);
        return;
    }
    if (!GridSelectionHooksIsKeyHeld(VK_CONTROL)) {
        grid.ClearSelections();
        grid.GotoCell(nStartCol, nStartRow);
    }
    grid.SelectRange(nStartCol, nStartRow, nEndCol, nEndRow);
}

void CGridSelectionHooks::SelectColumn(CGRCtrl& grid, int nCol, int nUpDown, int nEndRow, int nFrequencyEndRow)
{
    if (nCol < 0)
        return;
    if (nUpDown != 0)
        SelectBlock(grid, nCol, 0, nCol, nEndRow);
    else if (nCol == 0) {
        // No modifier is read on this release, so blocks added with Ctrl are dropped too.
        grid.ClearSelections();
        grid.SelectRange(0, 0, 0, nFrequencyEndRow);
    }
    grid.RedrawAll();
}

void CGridSelectionHooks::SelectRow(CGRCtrl& grid, int nRow, int nUpDown)
{
    if (nRow < 0)
        return;
    if (nUpDown != 0)
        SelectBlock(grid, 0, nRow, grid.GetColCount() - 1, nRow);
    // A release (nUpDown 0) only redraws.
    grid.RedrawAll();
}

void CGridSelectionHooks::SelectAllCells(CGRCtrl& grid)
{
    grid.SelectRange(0, 0, grid.GetColCount() - 1, grid.GetRowCount() - 1);
}

int CGridSelectionHooks::PostContextMenuToParent(CGRCtrl& grid)
{
    // Posted, not sent, so the parent handles it after this hook returns.
    if (CWnd* pParent = grid.GetParent())
        pParent->PostMessage(WM_CONTEXTMENU, 0, 0);
    return 1;
}
