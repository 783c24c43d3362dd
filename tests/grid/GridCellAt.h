#pragma once
// A grid cell's settings (text, font, alignment, borders) as the grid
// draws them, read by column and row.

#include "grid/CGRCell.h"
#include "grid/CGRCtrlCore.h"

inline CGRCell CellAt(CGRCtrlCore& grid, int nCol, int nRow)
{
    CGRCell cell;
    grid.GetCellIndirect(nCol, nRow, &cell);
    return cell;
}
