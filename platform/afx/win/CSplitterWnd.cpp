/*
 * Lays out a fixed grid of child views with bars between them. CreateStatic sizes the row and
 * column tables and makes the window, then CreateView fills one cell at a time and records its
 * ideal sizes. RecalcLayout, run on each WM_SIZE, turns ideal and minimum sizes into current ones
 * and moves the panes. Panes are not stored: they are found by the child ID computed from row and
 * column.
 */
#include "CSplitterWnd.h"

#include "AfxWindowMessages.h"
#include "CCreateContext.h"

#include <algorithm>
#include <cassert>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

// --- creation -----------------------------------------------------------------------

// The bars are the splitter's own background between the panes.
BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    assert(pParentWnd != nullptr && m_hWnd == nullptr);
    assert(nRows >= 1 && nRows <= nMaxPanes && nCols >= 1 && nCols <= nMaxPanes);
    // The tables are filled before the window exists because the row and column counts are read
    // from them, and WM_SIZE may reach RecalcLayout during creation.
    m_rowInfo.assign(static_cast<size_t>(nRows), CRowColInfo());
    m_colInfo.assign(static_cast<size_t>(nCols), CRowColInfo());
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, AfxArrowCursor(),
                                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    // WS_CLIPCHILDREN keeps the background that forms the bars from being painted over the panes.
    return Create(lpszClass, nullptr, dwStyle | WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParentWnd, nID);
}

// The view is made from its run-time class for the context's document and
// deletes itself with its window.
BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    assert(row >= 0 && row < GetRowCount() && col >= 0 && col < GetColumnCount());
    assert(GetPane(row, col) == nullptr);
    // A local copy takes the view class, so the caller's context stays unchanged.
    CCreateContext context;
    if (pContext != nullptr)
        context = *pContext;
    context.m_pNewViewClass = pViewClass;
    CObject* pObject = pViewClass->CreateObject();
    if (pObject == nullptr)
        return FALSE;
    // The cast is unchecked: pViewClass must describe a class derived from CWnd.
    auto* pView = static_cast<CWnd*>(pObject);
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IdFromRowCol(row, col),
                       &context))
        return FALSE;
    // A row's height and a column's width are shared by their panes, so the view created last sets
    // them. The minimum sizes are left alone.
    m_rowInfo[static_cast<size_t>(row)].nIdealSize = std::max(0, static_cast<int>(sizeInit.cy));
    m_colInfo[static_cast<size_t>(col)].nIdealSize = std::max(0, static_cast<int>(sizeInit.cx));
    return TRUE;
}

// --- rows and columns ----------------------------------------------------------------

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    GetInfo(m_rowInfo, row, cyCur, cyMin);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    GetInfo(m_colInfo, col, cxCur, cxMin);
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    SetInfo(m_rowInfo, row, cyIdeal, cyMin);
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    SetInfo(m_colInfo, col, cxIdeal, cxMin);
}

void CSplitterWnd::GetInfo(const std::vector<CRowColInfo>& infos, int index, int& nCur, int& nMin)
{
    assert(index >= 0 && index < static_cast<int>(infos.size()));
    nCur = infos[static_cast<size_t>(index)].nCurSize;
    nMin = infos[static_cast<size_t>(index)].nMinSize;
}

// Sizes may come from a stored layout, made for another splitter or damaged.
void CSplitterWnd::SetInfo(std::vector<CRowColInfo>& infos, int index, int nIdeal, int nMin)
{
    if (index < 0 || index >= static_cast<int>(infos.size()))
        return;
    infos[static_cast<size_t>(index)].nIdealSize = std::max(0, nIdeal);
    infos[static_cast<size_t>(index)].nMinSize = std::max(0, nMin);
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    // Null for a cell whose view has not been created.
    return GetDlgItem(IdFromRowCol(row, col));
}

int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    assert(row >= 0 && row < GetRowCount() && col >= 0 && col < GetColumnCount());
    // The stride is nMaxPanes, not the column count, so with col below 16 no two cells share an
    // ID: row 1, column 2 gives AFX_IDW_PANE_FIRST + 18.
    return AFX_IDW_PANE_FIRST + row * nMaxPanes + col;
}

// --- layout ----------------------------------------------------------------------------

// Each row and column but the last takes its ideal size from what is left;
// one that would be smaller than its minimum shows nothing (0) rather than a
// pane too small to use. The last takes the rest.
void CSplitterWnd::LayoutAxis(std::vector<CRowColInfo>& infos, int nSpace)
{
    // Three entries in 214 pixels lose 14 to two bars, leaving 200. With ideals 50 and 180 and
    // small minimums the sizes are 50, 150 and 0; if the second needs at least 160 it collapses,
    // giving 50, 0 and 150.
    int nLeft = std::max(0, nSpace - nBarWidth * (static_cast<int>(infos.size()) - 1));
    for (size_t i = 0; i + 1 < infos.size(); ++i) {
        int nSize = std::min(infos[i].nIdealSize, nLeft);
        if (nSize < infos[i].nMinSize)
            nSize = 0;
        infos[i].nCurSize = nSize;
        nLeft -= nSize;
    }
    // The last entry ignores its own ideal and minimum. back() needs a non-empty table, which
    // RecalcLayout checks first.
    infos.back().nCurSize = nLeft;
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == nullptr || m_rowInfo.empty())
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    LayoutAxis(m_rowInfo, rectClient.Height());
    LayoutAxis(m_colInfo, rectClient.Width());
    int y = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        const int cy = m_rowInfo[static_cast<size_t>(row)].nCurSize;
        int x = 0;
        for (int col = 0; col < GetColumnCount(); ++col) {
            const int cx = m_colInfo[static_cast<size_t>(col)].nCurSize;
            // An empty cell is skipped but keeps its space, so the other panes stay aligned.
            if (CWnd* pPane = GetPane(row, col))
                pPane->MoveWindow(x, y, cx, cy);
            // The bar is added even after a collapsed column: widths 50, 0 and 150 start at 0, 57
            // and 64.
            x += cx + nBarWidth;
        }
        y += cy + nBarWidth;
    }
    // The bars are only background, so they must be repainted where the panes have moved.
    Invalidate();
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}
