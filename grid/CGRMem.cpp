#include "CGRMem.h"

#include "CGRCell.h"
#include "CGRCtrlCore.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace {

std::string UpperCase(std::string s)
{
    for (char& ch : s)
        ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    return s;
}

// Wraps an index that ran off 0..nLast to the other end.
int Wrap(int nIndex, int nLast)
{
    if (nIndex > nLast)
        return 0;
    if (nIndex < 0)
        return nLast;
    return nIndex;
}

}

// A stored cell owns its snapshot and extra memory; they go with it, and its
// place goes back to the store's pool.
void CGRMem::CellDeleter::operator()(CGRCell* pCell) const
{
    pCell->FreeSnapshot();
    pPool->Release(pCell);
}

CGRMem::~CGRMem()
{
    Empty();
}

CGRMem::Row* CGRMem::FindRow(int nRow)
{
    long long nAt = static_cast<long long>(nRow) - m_nFirstRow;
    if (nAt < 0 || nAt >= static_cast<long long>(m_rows.size()))
        return nullptr;
    return &m_rows[static_cast<size_t>(nAt)];
}

CGRMem::Slot* CGRMem::FindSlot(int nCol, int nRow)
{
    Row* pRow = FindRow(nRow);
    if (!pRow)
        return nullptr;
    long long nAt = static_cast<long long>(nCol) - pRow->nFirstCol;
    if (nAt < 0 || nAt >= static_cast<long long>(pRow->cells.size()))
        return nullptr;
    return &pRow->cells[static_cast<size_t>(nAt)];
}

// The stored cell; a joined range's member without a cell of its own has
// none.
CGRCell* CGRMem::FindCell(int nCol, int nRow)
{
    Slot* pSlot = FindSlot(nCol, nRow);
    return pSlot ? pSlot->pCell.get() : nullptr;
}

// The stored cell, a member's mark given a cell of its own first.
CGRCell* CGRMem::FindCellOrMember(int nCol, int nRow)
{
    Slot* pSlot = FindSlot(nCol, nRow);
    if (!pSlot || (!pSlot->pCell && !pSlot->IsJoinMember()))
        return nullptr;
    return &MakeCell(nCol, nRow);
}

// Creates the row and every missing row between it and the stored ones; the
// first row ever made is row 0.
CGRMem::Row& CGRMem::MakeRow(int nRow)
{
    if (m_rows.empty()) {
        m_nFirstRow = 0;
        m_rows.emplace_back();
    }
    while (nRow < m_nFirstRow) {
        m_rows.emplace_front();
        --m_nFirstRow;
    }
    while (nRow >= m_nFirstRow + static_cast<int>(m_rows.size()))
        m_rows.emplace_back();
    return *FindRow(nRow);
}

// A row grows to the left by the empty slots it lacks, put before its
// cells in one move.
CGRMem::Slot& CGRMem::MakeSlot(Row& row, int nCol)
{
    if (row.cells.empty())
        row.nFirstCol = std::min(0, nCol);
    if (nCol < row.nFirstCol) {
        const auto nMissing = static_cast<size_t>(row.nFirstCol - nCol);
        row.cells.resize(row.cells.size() + nMissing);
        std::rotate(row.cells.rbegin(), row.cells.rbegin() + static_cast<std::ptrdiff_t>(nMissing), row.cells.rend());
        row.nFirstCol = nCol;
    }
    if (nCol >= row.nFirstCol + static_cast<int>(row.cells.size()))
        row.cells.resize(static_cast<size_t>(nCol - row.nFirstCol) + 1);
    return row.cells[static_cast<size_t>(nCol - row.nFirstCol)];
}

void CGRMem::Slot::MarkCell(CGRCell& cell) const
{
    cell.SetPropertyFlags(0);
    if (IsJoinMember())
        cell.SetJoinInfo(0, nJoinCol, nJoinRow);
}

// The stored cell; one made here carries no property but a member's mark
// the slot held, so that the column's default shows through it. It is made
// in the store's pool, not as a heap block of its own: a table of 50
// measurements stores some 15,000 cells, and a delete of the measurements
// would free as many blocks.
CGRCell& CGRMem::MakeCell(int nCol, int nRow)
{
    Slot& slot = MakeSlot(MakeRow(nRow), nCol);
    if (!slot.pCell) {
        StoredCell pCell(m_cellPool.Make(), CellDeleter{&m_cellPool});
        slot.MarkCell(*pCell);
        slot.pCell = std::move(pCell);
        slot.nJoinCol = slot.nJoinRow = 0;
    }
    return *slot.pCell;
}

int CGRMem::GetLastRow()
{
    return m_rows.empty() ? 0 : m_nFirstRow + static_cast<int>(m_rows.size()) - 1;
}

int CGRMem::InsertRow(int nRow)
{
    if (!FindRow(nRow))
        return 1;
    m_rows.emplace(m_rows.begin() + (nRow - m_nFirstRow));
    return 0;
}

// Columns take no storage until a cell is written, so there is nothing to do.
int CGRMem::AppendCol()
{
    return 0;
}

int CGRMem::InsertCol(int nCol)
{
    return ShiftColumns(nCol, 1);
}

int CGRMem::DeleteRow(int nRow)
{
    if (FindRow(nRow))
        m_rows.erase(m_rows.begin() + (nRow - m_nFirstRow));
    return 0;
}

int CGRMem::DeleteCol(int nCol)
{
    return ShiftColumns(nCol, -1);
}

// Each row loses the run's cells it holds in one erase, and the control's
// columns are renumbered once: column by column, a delete of 50
// measurements walked the 61 rows and the grid's some 255 columns again for
// each of its 251 columns. The rows keep their room and the cells' places
// go back to the pool: the run frees heap blocks only for what a cell holds
// beyond itself (a snapshot, extra memory, a long text).
int CGRMem::DeleteCols(int nCol, int nCount, int* pnDeleted)
{
    *pnDeleted = 0;
    if (m_rows.empty())
        return 1;
    for (Row& row : m_rows) {
        const auto nSize = static_cast<long long>(row.cells.size());
        const long long nFrom = std::clamp<long long>(static_cast<long long>(nCol) - row.nFirstCol, 0, nSize);
        const long long nTo = std::clamp<long long>(static_cast<long long>(nCol) + nCount - row.nFirstCol, 0, nSize);
        row.cells.erase(row.cells.begin() + nFrom, row.cells.begin() + nTo);
    }
    AdjustCtrlColumns(nCol, -nCount);
    *pnDeleted = nCount;
    return 0;
}

// Inserts an empty cell before column nCol (nDelta 1) or removes column
// nCol (nDelta -1) in every row that reaches it; shorter rows stay as they
// are.
int CGRMem::ShiftColumns(int nCol, int nDelta)
{
    if (m_rows.empty())
        return 1;
    for (Row& row : m_rows) {
        int nAt = nCol - row.nFirstCol;
        if (nAt < 0 || nAt >= static_cast<int>(row.cells.size()))
            continue;
        if (nDelta > 0)
            row.cells.emplace(row.cells.begin() + nAt);
        else
            row.cells.erase(row.cells.begin() + nAt);
    }
    AdjustCtrlColumns(nCol, nDelta);
    return 0;
}

// The control's columns that read from data-source columns at or right of
// nFromCol follow their cells.
void CGRMem::AdjustCtrlColumns(int nFromCol, int nDelta)
{
    if (m_pCtrl)
        m_pCtrl->AdjustColTranslation(nFromCol, nDelta);
}

int CGRMem::DeleteCell(int nCol, int nRow)
{
    if (Slot* pSlot = FindSlot(nCol, nRow))
        *pSlot = Slot();
    return 0;
}

int CGRMem::Empty()
{
    m_rows.clear();
    m_cellPool.FreeBlocksIfNoCellLives();
    m_nFirstRow = 0;
    return 0;
}

// A member's mark reads as the cell that holds it alone would.
int CGRMem::GetCell(int nCol, int nRow, CGRCell* pCell)
{
    const Slot* pSlot = FindSlot(nCol, nRow);
    if (pSlot && pSlot->pCell) {
        pCell->MergeFrom(pSlot->pCell.get());
        return 0;
    }
    if (!pSlot || !pSlot->IsJoinMember())
        return 1;
    CGRCell member;
    pSlot->MarkCell(member);
    pCell->MergeFrom(&member);
    return 0;
}

// The stored cell becomes a copy of the given one. A snapshot the given
// cell carries (one just taken of the stored cell) becomes the stored
// cell's; a cell without one leaves the stored cell's own in place, so that
// no snapshot is lost.
int CGRMem::SetCell(int nCol, int nRow, CGRCell* pCell)
{
    CGRCell& stored = MakeCell(nCol, nRow);
    CGRCell* pOwnSnapshot = stored.GetSnapshot();
    stored.CopyFrom(pCell);
    if (!stored.GetSnapshot())
        stored.SetSnapshot(pOwnSnapshot);
    return 0;
}

// The mark is set on the stored cell itself: a join neither copies a cell's
// text nor its style. A member never written keeps its mark, the way back to
// the range's first cell, in its slot: a cell each made the 5,874 members of
// a result page as many cells at every open, 1.4 MB that the first page a
// process opens grew the heap for. A way of no length (a member pointing at
// itself) takes a cell, so that a slot's empty way means no mark.
int CGRMem::SetCellJoinInfo(int nCol, int nRow, int nOrigin, int nColValue, int nRowValue)
{
    Slot& slot = MakeSlot(MakeRow(nRow), nCol);
    if (slot.pCell || nOrigin != 0 || (nColValue == 0 && nRowValue == 0))
        return MakeCell(nCol, nRow).SetJoinInfo(nOrigin, nColValue, nRowValue);
    slot.nJoinCol = nColValue;
    slot.nJoinRow = nRowValue;
    return 0;
}

int CGRMem::GetStoredCellCount() const
{
    int nCount = 0;
    for (const Row& row : m_rows) {
        for (const Slot& slot : row.cells)
            nCount += slot.pCell ? 1 : 0;
    }
    return nCount;
}

int CGRMem::FindFirst(LPCTSTR lpszText, int* pnCol, int* pnRow, long lFlags)
{
    if (lFlags & kFindAcrossColumns) {
        *pnCol = -1;
        *pnRow = 0;
    } else {
        *pnRow = -1;
    }
    return FindNext(lpszText, pnCol, pnRow, lFlags);
}

// Searches on from one step past (col, row), down the column or along the
// rows, wrapping at the ends; gives up after every row was passed twice over.
int CGRMem::FindNext(LPCTSTR lpszText, int* pnCol, int* pnRow, long lFlags)
{
    std::string sFind = lpszText ? lpszText : "";
    if (sFind.empty() || m_rows.empty())
        return 1;
    if (lFlags & kFindIgnoreCase)
        sFind = UpperCase(sFind);
    int nRows = GetLastRow() + 1;
    int nCol = *pnCol;
    int nRow = *pnRow;
    int nRowSteps = 0;
    while (nRowSteps < nRows + 2) {
        StepFindPosition(nCol, nRow, lFlags, nRowSteps);
        if (CellMatches(nCol, nRow, sFind, lFlags)) {
            *pnCol = m_nFindCol = nCol;
            *pnRow = m_nFindRow = nRow;
            return 0;
        }
    }
    return 1;
}

void CGRMem::StepFindPosition(int& nCol, int& nRow, long lFlags, int& nRowSteps) const
{
    int nStep = (lFlags & kFindBackwards) ? -1 : 1;
    int nLastRow = m_nFirstRow + static_cast<int>(m_rows.size()) - 1;
    if (lFlags & kFindAcrossColumns) {
        int nLastCol = LastStoredCol();
        nCol += nStep;
        if (nCol >= 0 && nCol <= nLastCol)
            return;
        nCol = Wrap(nCol, nLastCol);
    }
    nRow = Wrap(nRow + nStep, nLastRow);
    ++nRowSteps;
}

int CGRMem::LastStoredCol() const
{
    int nLast = 0;
    for (const Row& row : m_rows)
        nLast = std::max(nLast, row.nFirstCol + static_cast<int>(row.cells.size()) - 1);
    return nLast;
}

bool CGRMem::CellMatches(int nCol, int nRow, const std::string& sFind, long lFlags)
{
    CGRCell* pStored = FindCell(nCol, nRow);
    LPCTSTR lpszText = pStored ? pStored->GetText() : nullptr;
    std::string sText = lpszText ? lpszText : "";
    if (lFlags & kFindIgnoreCase)
        sText = UpperCase(sText);
    if (lFlags & kFindPartial)
        return sText.find(sFind) != std::string::npos;
    return !sText.empty() && sText == sFind;
}

// Sorts rows 0 and up; heading rows stay where they are. Rows that compare
// equal keep their order.
int CGRMem::SortBy(int* pnCols, int nCount, int nFlags)
{
    int nFirstDataAt = -m_nFirstRow;
    int nDataRows = static_cast<int>(m_rows.size()) - nFirstDataAt;
    if (nDataRows <= 0)
        return 1;
    if (nDataRows < 2 || nCount <= 0)
        return 0;

    CGRCell emptyCell;
    std::vector<std::vector<CGRCell*>> keys(static_cast<size_t>(nDataRows));
    for (int i = 0; i < nDataRows; ++i)
        for (int k = 0; k < nCount; ++k) {
            CGRCell* pStored = FindCellOrMember(pnCols[k], i);
            keys[static_cast<size_t>(i)].push_back(pStored ? pStored : &emptyCell);
        }
    std::vector<int> order(static_cast<size_t>(nDataRows));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return CompareRows(keys[static_cast<size_t>(a)].data(), keys[static_cast<size_t>(b)].data(),
                           nCount, nFlags) < 0;
    });

    std::deque<Row> sorted(std::make_move_iterator(m_rows.begin()),
                           std::make_move_iterator(m_rows.begin() + nFirstDataAt));
    for (int nFrom : order)
        sorted.push_back(std::move(m_rows[static_cast<size_t>(nFirstDataAt + nFrom)]));
    m_rows.swap(sorted);
    return 0;
}

int CGRMem::CompareRows(CGRCell* const* ppKeysA, CGRCell* const* ppKeysB, int nCount, int nFlags)
{
    for (int k = 0; k < nCount; ++k) {
        int nResult = m_pCtrl ? m_pCtrl->OnSortEvaluate(ppKeysA[k], ppKeysB[k], nFlags)
                              : CGRCtrlCore::CompareForSort(ppKeysA[k], ppKeysB[k], nFlags);
        if (nResult != 0)
            return nResult;
    }
    return 0;
}

int CGRMem::SortByCol(int nCol, int nFlags)
{
    return SortBy(&nCol, 1, nFlags);
}

// Data cells only: a side-heading cell at a negative column never lends its
// text to the cells of the row.
int CGRMem::GetPrevNonBlankCol(int* pnCol, int nRow)
{
    for (int nCol = *pnCol - 1; nCol >= 0; --nCol) {
        CGRCell* pStored = FindCell(nCol, nRow);
        if (pStored && pStored->IsPropertySet(kPropText)) {
            *pnCol = nCol;
            return 0;
        }
    }
    return 1;
}
