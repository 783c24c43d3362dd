// CGRCtrlCore: starting and finishing an in-cell edit.
#include "CGRCtrlCore.h"

#include "CGRAxis.h"
#include "CGRDataSource.h"

// ---------------------------------------------------------------------------
// In-cell editing

// Opens the edit over a cell: the selection shrinks to the cell, the cell
// becomes current, its type and its
// read-only state must allow editing, the data source and the program grid
// must agree; then the window side shows the edit control with the cell's
// text and passes the first key on. A heading cell is edited where it
// stands, in its heading: it never becomes current, so the current cell
// stays where it is.
int CGRCtrlCore::EditCell(int nCol, int nRow, UINT nKey)
{
    if (m_bEditing)
        return kGridOutOfRange;
    m_bEditing = 1;
    CollapseSelectionTo(nCol, nRow);
    bool bHeadingCell = nCol < 0 || nRow < 0;
    if (!bHeadingCell && (nCol != GetCurrentCol() || nRow != GetCurrentRow()) && GotoCell(nCol, nRow) != kGridDone) {
        m_bEditing = 0;
        return kGridRefused;
    }
    m_editCell.ClearAll();
    CGRCellType* pType = CellTypeOf(nCol, nRow, m_editCell);
    if (!pType->IsEditable() || m_editCell.GetReadOnly()) {
        m_bEditing = 0;
        return kGridOutOfRange;
    }
    CRect rect;
    GetCellRect(nCol, nRow, &rect);
    rect.right -= 1;
    rect.bottom -= 1;
    pType->GetEditArea(&rect);
    CWnd* pEdit = GetEditControl(m_editCell.GetMask() && *m_editCell.GetMask());
    if (!DataSourceFor(nCol)->OnEditStart(nCol, nRow, &pEdit) || !OnEditStart(nCol, nRow, &pEdit)) {
        m_bEditing = 0;
        RedrawCell(nCol, nRow);
        return kGridOutOfRange;
    }
    m_nEditCol = nCol;
    m_nEditRow = nRow;
    m_pActiveEdit = pEdit;
    ShowEditControl(pEdit, nCol, nRow, rect, m_editCell, nKey);
    return kGridDone;
}

CString CGRCtrlCore::TakeEditRefusal()
{
    CString sMessage = m_sEditRefusal;
    m_sEditRefusal.Empty();
    return sMessage;
}

int CGRCtrlCore::StartEdit()
{
    return EditCell(GetCurrentCol(), GetCurrentRow(), 0);
}

int CGRCtrlCore::StartEditWithKey(UINT nKey)
{
    return EditCell(GetCurrentCol(), GetCurrentRow(), nKey);
}

// Ends the open edit. A text the program grid cannot take, or a refusal of
// the data source or the program grid, keeps the edit open and answers 0;
// otherwise the text is stored unless the edit was cancelled, and editing
// goes on at the next cell when asked. A text unchanged from the cell's
// is never checked, so never refused, even where the cell holds a value
// its keys could not type (a volume an import brought in above what may
// be typed); whether storing it changes anything is the program grid's
// to say.
int CGRCtrlCore::FinishEdit(LPCTSTR lpszText, BOOL bCancelled, BOOL bContinue, int nNewCol, int nNewRow, UINT nStepKey)
{
    if (!m_bEditing)
        bCancelled = TRUE;
    int nCol = m_nEditCol;
    int nRow = m_nEditRow;
    const bool bChecked = !bCancelled && !IsTextOfCell(nCol, nRow, lpszText);
    CString sText(lpszText);
    if ((bChecked && !OnEditCheckText(nCol, nRow, sText))
        || DataSourceFor(nCol)->OnEditFinish(nCol, nRow, m_pActiveEdit, sText, bCancelled) != 1
        || !OnEditFinish(nCol, nRow, m_pActiveEdit, sText, bCancelled)) {
        ++m_nEditRefusals;
        return 0;
    }
    HideEditControl();
    if (!bCancelled)
        StoreEditedText(sText);
    m_bEditing = 0;
    if (bContinue && nCol >= 0 && nRow >= 0) {
        NextEditCell(nStepKey, nNewCol, nNewRow);
        if (DataSourceFor(nCol)->OnEditContinue(nCol, nRow, &nNewCol, &nNewRow) == 1
            && OnEditContinue(nCol, nRow, &nNewCol, &nNewRow)) {
            EditCell(nNewCol, nNewRow, 0);
            return 1;
        }
    }
    RepaintAfterEdit(nCol, nRow);
    return 1;
}

bool CGRCtrlCore::IsTextOfCell(int nCol, int nRow, LPCTSTR lpszText)
{
    CGRCell cell;
    GetCellIndirect(nCol, nRow, &cell);
    const LPCTSTR lpszCellText = cell.GetText();
    return CString(lpszCellText != nullptr ? lpszCellText : "") == lpszText;
}

// What the cell shows, column defaults and OnGetCell included, is stored
// with the new text; a numeric, date or currency cell keeps its data type.
void CGRCtrlCore::StoreEditedText(LPCTSTR lpszText)
{
    CGRCell cell;
    GetCellIndirect(m_nEditCol, m_nEditRow, &cell);
    short nDataType = cell.GetDataType();
    cell.SetText(lpszText);
    if (nDataType >= kDataNumber && nDataType <= kDataCurrency)
        cell.SetDataType(nDataType);
    SetCell(m_nEditCol, m_nEditRow, &cell);
}

// The next cell steps out of the edited cell's joined range in the
// direction of travel, on over the rows and columns of no size, and wraps
// round at the edges of the grid. A row or column of no size shows nothing
// (a table's bands outside its range): the keyboard taken there had the
// user type into a cell they cannot see. A program grid may put its own
// keys' target in its place (OnEditStep), told which key stepped: its
// Right may stop where its Tab goes round.
void CGRCtrlCore::NextEditCell(UINT nKey, int& nCol, int& nRow)
{
    int nStartCol = m_nEditCol, nStartRow = m_nEditRow, nEndCol = m_nEditCol, nEndRow = m_nEditRow;
    if (m_pGridInfo->m_nJoinsInUse)
        GetJoinRange(nStartCol, nStartRow, nEndCol, nEndRow);
    const int nColStep = (nCol > m_nEditCol) - (nCol < m_nEditCol);
    const int nRowStep = (nRow > m_nEditRow) - (nRow < m_nEditRow);
    const int nFromCol = nColStep > 0 ? nEndCol : m_nEditCol;
    const int nFromRow = nRowStep > 0 ? nEndRow : m_nEditRow;
    if (OnEditStep(nFromCol, nFromRow, nKey, nColStep, nRowStep, &nCol, &nRow)) {
        const bool bStays = nCol == nFromCol && nRow == nFromRow;
        nCol = bStays ? m_nEditCol : nCol;
        nRow = bStays ? m_nEditRow : nRow;
        return;
    }
    if (nCol > m_nEditCol && nCol <= nEndCol)
        nCol = nEndCol + 1;
    if (nRow > m_nEditRow && nRow <= nEndRow)
        nRow = nEndRow + 1;
    nCol = NextShownIndex(AxisOf(*m_pGridInfo, false), m_nEditCol, nCol);
    nRow = NextShownIndex(AxisOf(*m_pGridInfo, true), m_nEditRow, nRow);
}

// nTarget, brought round the edges, or, moving on from there away from
// nFrom, the first index of some size. Once round the whole axis it comes
// back to nFrom itself, when that is the only one shown; with none shown
// it stays at nTarget round the edges.
int CGRCtrlCore::NextShownIndex(const CGRAxis& axis, int nFrom, int nTarget)
{
    const int nCount = axis.Count();
    auto roundTheEdges = [nCount](int nIndex) { return nIndex < 0 ? nCount - 1 : (nIndex >= nCount ? 0 : nIndex); };
    const int nDirection = (nTarget > nFrom) - (nTarget < nFrom);
    int nIndex = roundTheEdges(nTarget);
    for (int nStep = 0; nDirection != 0 && nStep < nCount; ++nStep) {
        if (axis.Size(nIndex) > 0)
            return nIndex;
        nIndex = roundTheEdges(nIndex + nDirection);
    }
    return roundTheEdges(nTarget);
}

int CGRCtrlCore::IsEditing() const
{
    return m_bEditing;
}

int CGRCtrlCore::GetEditCol() const
{
    return m_nEditCol;
}

int CGRCtrlCore::GetEditRow() const
{
    return m_nEditRow;
}
