/*
 * Gives a data source its fallback behaviour, so that a derived source overrides just what its
 * storage can do. The defaults touch no storage and leave their output arguments unwritten;
 * DeleteCols alone does real work, by calling the virtual DeleteCol, and so serves a source that
 * overrides only that one.
 */
#include "CGRDataSource.h"

namespace {
const int kNotImplemented = -1;
}

int CGRDataSource::GetLastRow() { return kNotImplemented; }
int CGRDataSource::InsertRow(int) { return kNotImplemented; }
int CGRDataSource::AppendCol() { return kNotImplemented; }
int CGRDataSource::InsertCol(int) { return kNotImplemented; }
int CGRDataSource::DeleteRow(int) { return kNotImplemented; }
int CGRDataSource::DeleteCol(int) { return kNotImplemented; }

// Column by column; a column the source keeps stays, with those before it.
int CGRDataSource::DeleteCols(int nCol, int nCount, int* pnDeleted)
{
    int nResult = 0;
    *pnDeleted = 0;
    // Going down from the last column keeps the indexes still to come valid. With nCol 2 and
    // nCount 3 it tries 4, 3, 2; if 3 fails, *pnDeleted is 1 and 2 is not tried. A count of zero
    // or less deletes nothing and returns 0.
    for (int nAt = nCol + nCount - 1; nAt >= nCol && nResult == 0; --nAt) {
        nResult = DeleteCol(nAt);
        if (nResult == 0)
            ++*pnDeleted;
    }
    return nResult;
}
int CGRDataSource::DeleteCell(int, int) { return kNotImplemented; }
int CGRDataSource::Empty() { return kNotImplemented; }
int CGRDataSource::GetCell(int, int, CGRCell*) { return kNotImplemented; }
int CGRDataSource::SetCell(int, int, CGRCell*) { return kNotImplemented; }
int CGRDataSource::SetCellJoinInfo(int, int, int, int, int) { return kNotImplemented; }
int CGRDataSource::FindFirst(LPCTSTR, int*, int*, long) { return kNotImplemented; }
int CGRDataSource::FindNext(LPCTSTR, int*, int*, long) { return kNotImplemented; }
int CGRDataSource::SortBy(int*, int, int) { return kNotImplemented; }
int CGRDataSource::SortByCol(int, int) { return kNotImplemented; }
// Leaves *pnRowsAdded unwritten, so the caller must check the result before reading it.
int CGRDataSource::OnHitBottom(int, int, int*) { return kNotImplemented; }
void CGRDataSource::OnRowChange(int, int) {}
void CGRDataSource::OnColChange(int, int) {}
int CGRDataSource::OnCanMove(int, int, int, int) { return 1; }
int CGRDataSource::OnEditStart(int, int, CWnd**) { return 1; }
int CGRDataSource::OnEditVerify(int, int, CWnd*, UINT*) { return 1; }
int CGRDataSource::OnEditFinish(int, int, CWnd*, LPCTSTR, BOOL) { return 1; }
int CGRDataSource::OnEditContinue(int, int, int*, int*) { return 1; }
int CGRDataSource::GetPrevNonBlankCol(int*, int) { return kNotImplemented; }

void CGRDataSource::SetID(int nID) { m_nID = nID; }
int CGRDataSource::GetID() const { return m_nID; }
void CGRDataSource::SetCtrl(CGRCtrlCore* pCtrl) { m_pCtrl = pCtrl; }
CGRCtrlCore* CGRDataSource::GetCtrl() const { return m_pCtrl; }
