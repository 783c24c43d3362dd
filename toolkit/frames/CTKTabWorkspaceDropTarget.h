#pragma once
// Classes in this file: CTKTabWorkspaceDropTarget, the drop target of the
// MDI tab strip: an object dragged over a tab activates that tab's window,
// so that it can be dropped there; the strip itself takes no drop.

#include "afxwin.h"

class CTKTabWorkspace;

class CTKTabWorkspaceDropTarget : public COleDropTarget {
public:
    explicit CTKTabWorkspaceDropTarget(CTKTabWorkspace* pWorkspace) : m_pWorkspace(pWorkspace) {}

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;

    int m_nLastHoveredTab = -1;

private:
    CTKTabWorkspace* m_pWorkspace;
};
