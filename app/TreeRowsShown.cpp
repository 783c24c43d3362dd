#include "TreeRowsShown.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr UINT kDrawnStates = TVIS_SELECTED | TVIS_EXPANDED | TVIS_BOLD | TVIS_DROPHILITED | TVIS_CUT;

} // namespace

CTreeRowsShown::~CTreeRowsShown()
{
    Forget();
}

void CTreeRowsShown::Forget()
{
    m_bTaken = false;
    m_aRows.clear();
    if (m_hWaiting != nullptr)
        ::DeleteObject(m_hWaiting);
    m_hWaiting = nullptr;
}

void CTreeRowsShown::Take(CTreeCtrl& tree)
{
    TakeUntilDifferent(tree, nullptr);
}

// Only the rows down to the first that differs from before decide what is
// painted again: the rest are not read. A delete of 50 measurements scrolls
// the tree, and reading all 57 rows in view again cost 1.2 ms in 1,000
// requests to the control, to find that the first differs.
void CTreeRowsShown::TakeChangedSince(CTreeCtrl& tree, const CTreeRowsShown& before)
{
    TakeUntilDifferent(tree, before.m_bTaken ? &before : nullptr);
}

void CTreeRowsShown::TakeUntilDifferent(CTreeCtrl& tree, const CTreeRowsShown* pBefore)
{
    Forget();
    m_bTaken = true;
    tree.GetClientRect(&m_client);
    const bool bFocused = ::GetFocus() == tree.GetSafeHwnd();
    m_nRowHeight = static_cast<int>(tree.SendMessage(TVM_GETITEMHEIGHT));
    m_scroll.cbSize = sizeof(m_scroll);
    m_scroll.fMask = SIF_ALL;
    if (!::GetScrollInfo(tree.GetSafeHwnd(), SB_VERT, &m_scroll))
        m_scroll.nMin = m_scroll.nMax = m_scroll.nPos = m_scroll.nPage = 0;
    const UINT nRows = tree.GetVisibleCount() + 1;
    CLines lines;
    for (HTREEITEM hItem = tree.GetFirstVisibleItem(); hItem != nullptr && m_aRows.size() < nRows;
         hItem = tree.GetNextVisibleItem(hItem)) {
        m_aRows.push_back(RowOf(tree, hItem, bFocused, lines));
        const size_t nRow = m_aRows.size() - 1;
        if (pBefore != nullptr && (nRow >= pBefore->m_aRows.size() || m_aRows[nRow] != pBefore->m_aRows[nRow]))
            break;
    }
    m_hWaiting = ::CreateRectRgn(0, 0, 0, 0);
    ::GetUpdateRgn(tree.GetSafeHwnd(), m_hWaiting, FALSE);
}

// The item, its pictures, drawn states and button, the lines of the item
// (to its siblings before and after) and of each parent (to the parent's
// next sibling), and its text. The tree's focus shows only on the selected
// row: its highlight's colour and the focus frame. The rows in view share
// their parents: each item's parent and line are asked of the tree once
// per taking (a row's parents were 8 to 10 requests).
std::string CTreeRowsShown::RowOf(CTreeCtrl& tree, HTREEITEM hItem, bool bFocused, CLines& lines)
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_CHILDREN;
    item.stateMask = kDrawnStates;
    if (!tree.GetItem(&item))
        item = TVITEM{};
    const UINT nState = item.state & kDrawnStates;
    const bool bFocusShown = bFocused && (nState & TVIS_SELECTED) != 0;
    char szHead[96];
    std::snprintf(szHead, sizeof(szHead), "%p %d %d %u %d %d %d ", static_cast<void*>(hItem), item.iImage,
                  item.iSelectedImage, nState, bFocusShown ? 1 : 0, item.cChildren != 0 ? 1 : 0,
                  tree.GetPrevSiblingItem(hItem) != nullptr ? 1 : 0);
    std::string sRow = szHead;
    for (HTREEITEM h = hItem; h != nullptr;) {
        const CLine& line = LineOf(tree, h, lines);
        sRow += line.m_bGoesOn ? '1' : '0';
        h = line.m_hParent;
    }
    return sRow + " " + static_cast<LPCTSTR>(tree.GetItemText(hItem));
}

const CTreeRowsShown::CLine& CTreeRowsShown::LineOf(CTreeCtrl& tree, HTREEITEM hItem, CLines& lines)
{
    const auto known = lines.find(hItem);
    if (known != lines.end())
        return known->second;
    const CLine line = {tree.GetParentItem(hItem), tree.GetNextSiblingItem(hItem) != nullptr};
    return lines.emplace(hItem, line).first->second;
}

size_t CTreeRowsShown::FirstRowDifferingFrom(const CTreeRowsShown& before) const
{
    size_t nRow = 0;
    while (nRow < m_aRows.size() && nRow < before.m_aRows.size() && m_aRows[nRow] == before.m_aRows[nRow])
        ++nRow;
    return nRow;
}

bool CTreeRowsShown::ScrollBarDiffers(const CTreeRowsShown& before) const
{
    return m_scroll.nMin != before.m_scroll.nMin || m_scroll.nMax != before.m_scroll.nMax ||
        m_scroll.nPage != before.m_scroll.nPage || m_scroll.nPos != before.m_scroll.nPos;
}

void CTreeRowsShown::RepaintChangesSince(CTreeCtrl& tree, const CTreeRowsShown& before) const
{
    if (!before.m_bTaken || m_client != before.m_client || m_nRowHeight != before.m_nRowHeight) {
        tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
        return;
    }
    tree.ValidateRect(nullptr);
    if (before.m_hWaiting != nullptr)
        tree.InvalidateRgn(before.m_hWaiting, TRUE);
    const size_t nFirst = FirstRowDifferingFrom(before);
    if (nFirst < std::max(m_aRows.size(), before.m_aRows.size())) {
        CRect changed = m_client;
        changed.top = static_cast<int>(nFirst) * m_nRowHeight;
        tree.InvalidateRect(&changed, TRUE);
    }
    if (ScrollBarDiffers(before))
        RepaintScrollBar(tree);
}

// The window's frame outside its client area, where the scroll bar lies.
void CTreeRowsShown::RepaintScrollBar(CTreeCtrl& tree)
{
    CRect window;
    tree.GetWindowRect(&window);
    tree.ScreenToClient(&window);
    CRect client;
    tree.GetClientRect(&client);
    HRGN hFrame = ::CreateRectRgnIndirect(&window);
    HRGN hClient = ::CreateRectRgnIndirect(&client);
    ::CombineRgn(hFrame, hFrame, hClient, RGN_DIFF);
    tree.RedrawWindow(nullptr, hFrame, RDW_INVALIDATE | RDW_FRAME);
    ::DeleteObject(hClient);
    ::DeleteObject(hFrame);
}
