#include "CGRHScrollModel.h"

#include "CGRGridInfo.h"

#include <algorithm>

// The range is set anew only when the largest left column, the locked
// columns or the page (the columns of default width the area holds beside
// them) changed: a page kept from another width of the area (before the
// window was maximised, or the vertical bar came or went) made the range
// differ from that of the same sheet shown afresh. A bar that has no room
// then asks for another layout. The position is set with a new range and
// whenever the left column is not the one the bar shows: the view also
// moves while the sheet is set up (the columns locked anew, a refill or a
// delete with the updates held), and the bar must not keep the place it had
// before.
GridScrollBarUpdate CGRHScrollModel::Update(const CGRGridInfo& info)
{
    GridScrollBarUpdate update;
    if (!info.m_bUpdateEnabled)
        return update;
    // A default width of 0 would divide by zero: count such columns as 1 pixel wide.
    const int nColWidth = std::max(info.m_nDefColWidth, 1);
    const int nPage = std::max(info.m_nAreaWidth - info.m_nLockedColsWidth, 0) / nColWidth;
    if (info.m_nMaxLeftCol != m_nLastMaxLeftCol || info.m_nLockedCols != m_nLastLockedCols || nPage != m_nLastPage) {
        m_nLastMaxLeftCol = info.m_nMaxLeftCol;
        m_nLastLockedCols = info.m_nLockedCols;
        m_nLastPage = nPage;
        update.bSetRange = true;
        update.nPage = nPage;
        update.nMin = 0;
        update.nMax = std::max(0, info.m_nMaxLeftCol - info.m_nLockedCols + update.nPage - 1);
        update.bLayOutAgain = info.m_componentRects[CGRGridInfo::kHScrollBar].Height() == 0;
    }
    const int nPosition = info.m_nLeftCol - info.m_nLockedCols;
    if (nPosition != m_nShownPosition || update.bSetRange) {
        m_nShownPosition = nPosition;
        update.bSetPosition = true;
        update.nPosition = nPosition;
    }
    return update;
}

int CGRHScrollModel::ColumnAt(int nPosition, const CGRGridInfo& info)
{
    return info.m_nLockedCols + nPosition;
}
