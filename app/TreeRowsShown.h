#pragma once
// Classes in this file: CTreeRowsShown, what a tree control shows, taken
// as it stands: for each row in view its item and what the row's drawing
// depends on (text, pictures, selection, expanded and bold state, button,
// the lines of the item and of its parents, the focus on the selected
// row), the tree's size, and its vertical scroll bar. A tree whose redraw was held for a change
// compares what it shows after the change with what it showed before and
// paints again only the rows from the first that differs down, and its
// scroll bar only when that changed.

#include "CTreeCtrl.h"

#include <string>
#include <unordered_map>
#include <vector>

class CTreeRowsShown {
public:
    CTreeRowsShown() = default;
    CTreeRowsShown(const CTreeRowsShown&) = delete;
    CTreeRowsShown& operator=(const CTreeRowsShown&) = delete;
    ~CTreeRowsShown();

    // What the tree shows now, and what it has still to paint.
    void Take(CTreeCtrl& tree);
    // The same after a change, its rows read only down to the first that
    // differs from before.
    void TakeChangedSince(CTreeCtrl& tree, const CTreeRowsShown& before);
    // Nothing taken: against it every row differs.
    void Forget();

    // The tree (as this was taken from it after the change) repainted where
    // it differs from before: the rows from the first that differs down and
    // the scroll bar when it changed; all of it, frame included, when the
    // two cannot be compared (nothing taken before, another size or row
    // height). Paints that waited when before was taken are kept.
    void RepaintChangesSince(CTreeCtrl& tree, const CTreeRowsShown& before) const;

private:
    // An item's parent, and whether the item's line goes on to a next sibling.
    struct CLine {
        HTREEITEM m_hParent;
        bool m_bGoesOn;
    };
    using CLines = std::unordered_map<HTREEITEM, CLine>;

    void TakeUntilDifferent(CTreeCtrl& tree, const CTreeRowsShown* pBefore);
    static std::string RowOf(CTreeCtrl& tree, HTREEITEM hItem, bool bFocused, CLines& lines);
    static const CLine& LineOf(CTreeCtrl& tree, HTREEITEM hItem, CLines& lines);
    // The index of the first row that differs, the rows' count when none.
    size_t FirstRowDifferingFrom(const CTreeRowsShown& before) const;
    bool ScrollBarDiffers(const CTreeRowsShown& before) const;
    static void RepaintScrollBar(CTreeCtrl& tree);

    bool m_bTaken = false;
    CRect m_client;
    int m_nRowHeight = 0;
    SCROLLINFO m_scroll = {};
    std::vector<std::string> m_aRows;
    // The tree's region still to be painted when this was taken.
    HRGN m_hWaiting = nullptr;
};
