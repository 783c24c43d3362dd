#pragma once
// Classes in this file: CVestolarView, the view of a project's own hidden
// frame. It draws nothing and keeps no state: it only keeps the project's
// document alive while no other window of the project is open. Printing it
// goes to the objects embedded in the document that print themselves, if
// any, else to the view's own (blank) page.

#include "afxwin.h"

class CVestolarView : public CView {
    DECLARE_DYNCREATE(CVestolarView)
public:
    CVestolarView() = default;

    void OnDraw(CDC* pDC) override {}
    // Nothing it shows follows the document: an update leaves it as it is
    // (the view's invalidation cost a call to the window system at every
    // recalculation, a typed value's too, for a window never shown).
    void OnUpdate(CView*, LPARAM, CObject*) override {}

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
};
