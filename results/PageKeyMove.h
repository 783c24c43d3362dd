#pragma once
// Classes in this file: CPageKeyMove, where a move key takes the current
// cell of a result or report page: Tab and Shift+Tab go from field to field
// of the page in reading order (row by row, left to right, round from the
// last field to the first), as in a dialog, never into a label, a unit or a
// blank cell between them; Ctrl with an arrow goes to the page's edge, Home
// and End to the first and last column and, from there, to the first and
// last page row. The narrow closing column at the right is never entered.
// Plain arrows and page keys are left to the grid.

#include "afx.h"

#include <vector>

class CPageKeyMove {
public:
    struct CCell {
        int m_nCol;
        int m_nRow;
        bool operator==(const CCell& other) const { return m_nCol == other.m_nCol && m_nRow == other.m_nRow; }
    };

    // nColCount includes the closing column; nLastPageRow is the last row
    // of the page the keyboard reaches with Ctrl+Down and End. aFields are
    // the first cells of the fields the user edits, in any order.
    CPageKeyMove(int nColCount, int nLastPageRow, std::vector<CCell> aFields);

    // True when the page moves for the key itself (then target is set).
    // For Tab, current is the first cell of the field it stands in.
    bool Target(CCell current, UINT nKey, bool bShift, bool bCtrl, CCell& target) const;

private:
    int LastCol() const { return m_nColCount - 2; }
    // The field after current in reading order (before it with bBackward),
    // round the page; current itself when the page has no field.
    CCell NextField(CCell current, bool bBackward) const;

    int m_nColCount;
    int m_nLastPageRow;
    std::vector<CCell> m_aFields;  // in reading order
};
