#pragma once
// Classes in this file: CTreeRedrawHold, the tree bar's redraw held for the
// life of the object (CTreeDlg::HoldRedraw), while a whole workspace enters
// or leaves the tree; without a tree bar it holds nothing.

#include "TreeDlg.h"

class CTreeRedrawHold {
public:
    explicit CTreeRedrawHold(CTreeDlg* pTreeBar) : m_pTreeBar(pTreeBar)
    {
        if (m_pTreeBar != nullptr)
            m_pTreeBar->HoldRedraw();
    }
    ~CTreeRedrawHold()
    {
        if (m_pTreeBar != nullptr)
            m_pTreeBar->ReleaseRedraw();
    }
    CTreeRedrawHold(const CTreeRedrawHold&) = delete;
    CTreeRedrawHold& operator=(const CTreeRedrawHold&) = delete;

private:
    CTreeDlg* m_pTreeBar;
};
