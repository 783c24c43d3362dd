/*
 * Turns a drag over the strip into tab activations and refuses the drop, remembering the last tab
 * activated between calls.
 */
#include "CTKTabWorkspaceDropTarget.h"

#include "CTKTabWorkspace.h"

DROPEFFECT CTKTabWorkspaceDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                                  CPoint point)
{
    return OnDragOver(pWnd, pDataObject, dwKeyState, point);
}

// Each tab activates its window once as the drag enters it.
DROPEFFECT CTKTabWorkspaceDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint point)
{
    if (!m_pWorkspace->m_bDragActivate)
        return DROPEFFECT_NONE;
    TCHITTESTINFO hit = {};
    hit.pt = point;
    const int nTab = m_pWorkspace->HitTest(&hit);
    // Off the tabs nTab is negative and the memory stays, so returning to the same tab activates
    // nothing.
    if (nTab >= 0 && nTab != m_nLastHoveredTab) {
        m_pWorkspace->ActivateTab(nTab);
        m_nLastHoveredTab = nTab;
    }
    return DROPEFFECT_NONE;
}

void CTKTabWorkspaceDropTarget::OnDragLeave(CWnd*)
{
    // Lets the next drag activate that tab again.
    m_nLastHoveredTab = -1;
}
