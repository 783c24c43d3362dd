/*
 * Works out which cell a move key leads to, without touching the grid: Target decides whether the
 * page handles the key itself and leaves Tab to NextField. The constructor sorts the fields once,
 * and both searches in NextField rely on that order, so they must use the same comparison.
 */
#include "PageKeyMove.h"

#include <algorithm>
#include <utility>

namespace {

constexpr UINT kKeyTab = 9;
constexpr UINT kKeyEnd = 35;
constexpr UINT kKeyHome = 36;
constexpr UINT kKeyLeft = 37;
constexpr UINT kKeyUp = 38;
constexpr UINT kKeyRight = 39;
constexpr UINT kKeyDown = 40;

bool PageKeyMoveReadsBefore(const CPageKeyMove::CCell& a, const CPageKeyMove::CCell& b)
{
    return a.m_nRow != b.m_nRow ? a.m_nRow < b.m_nRow : a.m_nCol < b.m_nCol;
}

} // namespace

CPageKeyMove::CPageKeyMove(int nColCount, int nLastPageRow, std::vector<CCell> aFields)
    : m_nColCount(nColCount), m_nLastPageRow(nLastPageRow), m_aFields(std::move(aFields))
{
    std::sort(m_aFields.begin(), m_aFields.end(), PageKeyMoveReadsBefore);
}

bool CPageKeyMove::Target(CCell current, UINT nKey, bool bShift, bool bCtrl, CCell& target) const
{
    target = current;
    switch (nKey) {
    case kKeyTab:
        target = NextField(current, bShift);
        return true;
    case kKeyEnd:
        // The old column is tested before it is overwritten: with 10 columns the last one reached
        // is 8, so End from column 3 stays in its row and End from column 8 goes to the last page
        // row.
        if (current.m_nCol >= LastCol())
            target.m_nRow = m_nLastPageRow;
        target.m_nCol = LastCol();
        return true;
    case kKeyHome:
        if (current.m_nCol == 0)
            target.m_nRow = 0;
        target.m_nCol = 0;
        return true;
    case kKeyRight:
        if (bCtrl || current.m_nCol >= LastCol()) {
            target.m_nCol = LastCol();
            return true;
        }
        return false;
    case kKeyLeft:
        target.m_nCol = 0;
        return bCtrl;
    case kKeyUp:
        target.m_nRow = 0;
        return bCtrl;
    case kKeyDown:
        target.m_nRow = m_nLastPageRow;
        return bCtrl;
    default:
        return false;
    }
}

CPageKeyMove::CCell CPageKeyMove::NextField(CCell current, bool bBackward) const
{
    if (m_aFields.empty())
        return current;
    if (bBackward) {
        // Finds the first field that does not read before current, so the field in front of it is
        // the previous one even when current lies between fields.
        const auto after = std::lower_bound(m_aFields.begin(), m_aFields.end(), current, PageKeyMoveReadsBefore);
        return after == m_aFields.begin() ? m_aFields.back() : *(after - 1);
    }
    const auto next = std::upper_bound(m_aFields.begin(), m_aFields.end(), current, PageKeyMoveReadsBefore);
    return next == m_aFields.end() ? m_aFields.front() : *next;
}
