/*
 * Splits and reorders the rows of a dock bar's bar array, in which a null entry is a row break and
 * entry 0 is stepped over. SeparateMenuBars edits the array and sets m_bInDockLayout before a
 * layout; its caller passes the returned bars to Unmark once that layout is done. MoveToFirstRow
 * works apart from this pair.
 */
#include "CTKMenuDockRows.h"

#include "CTKMenuBar.h"

namespace {

BOOL IsVisibleBar(CControlBar* pBar)
{
    return pBar != nullptr && pBar->m_hWnd != nullptr && pBar->IsVisible();
}

// Whether a visible bar stands between the row's end before nFrom (walking
// by nStep) and nFrom.
BOOL HasVisibleBarInRow(const CDockBar& dockBar, int nFrom, int nStep)
{
    for (int i = nFrom + nStep; i > 0 && i < dockBar.m_arrBars.GetSize(); i += nStep) {
        if (dockBar.m_arrBars[i] == nullptr)
            return FALSE;
        if (IsVisibleBar(dockBar.GetDockedControlBar(i)))
            return TRUE;
    }
    return FALSE;
}

}  // namespace

std::vector<CTKMenuBar*> CTKMenuDockRows::SeparateMenuBars(CDockBar& dockBar, BOOL bHorzDock)
{
    std::vector<CTKMenuBar*> marked;
    for (int i = 1; i < dockBar.m_arrBars.GetSize(); ++i) {
        auto* pMenuBar = dynamic_cast<CTKMenuBar*>(dockBar.GetDockedControlBar(i));
        if (pMenuBar == nullptr || !pMenuBar->m_bStretchToRow || !IsVisibleBar(pMenuBar))
            continue;
        pMenuBar->m_bInDockLayout = TRUE;
        marked.push_back(pMenuBar);
        // For null, A, M, B, null on a horizontal dock bar, the break after A moves M from 2 to 3,
        // so i follows it, and B gets a break at 4. The next layout meets these breaks first and
        // adds none.
        if (HasVisibleBarInRow(dockBar, i, -1)) {
            dockBar.m_arrBars.InsertAt(i, static_cast<void*>(nullptr));
            ++i;
        }
        if (bHorzDock && HasVisibleBarInRow(dockBar, i, 1))
            dockBar.m_arrBars.InsertAt(i + 1, static_cast<void*>(nullptr));
    }
    return marked;
}

void CTKMenuDockRows::Unmark(const std::vector<CTKMenuBar*>& bars)
{
    for (CTKMenuBar* pBar : bars)
        pBar->m_bInDockLayout = FALSE;
}

void CTKMenuDockRows::MoveToFirstRow(CDockBar& dockBar, CControlBar* pBar)
{
    const int nPos = dockBar.FindBar(pBar);
    if (nPos <= 0)
        return;
    dockBar.m_arrBars.RemoveAt(nPos);
    // A row the bar leaves empty goes with it.
    if (nPos < dockBar.m_arrBars.GetSize() && dockBar.m_arrBars[nPos] == nullptr && dockBar.m_arrBars[nPos - 1] == nullptr)
        dockBar.m_arrBars.RemoveAt(nPos);
    // The bar inserted next pushes this break to 2, giving null, bar, null and then the former
    // rows.
    dockBar.m_arrBars.InsertAt(1, static_cast<void*>(nullptr));
    dockBar.m_arrBars.InsertAt(1, pBar);
}
