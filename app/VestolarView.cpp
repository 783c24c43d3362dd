#include "VestolarView.h"

#include "COleDocObjectItem.h"

IMPLEMENT_DYNCREATE(CVestolarView, CView)

// Made hidden: its frame is never shown and it draws nothing. Under Wine a
// view made visible took about a quarter of a millisecond more, once for
// every project of a workspace opened.
BOOL CVestolarView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~WS_VISIBLE;
    return CView::PreCreateWindow(cs);
}

BOOL CVestolarView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo) && COleDocObjectItem::OnPreparePrinting(this, pInfo);
}

void CVestolarView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pInfo->m_bDocObject)
        COleDocObjectItem::OnPrint(this, pInfo);
    else
        CView::OnPrint(pDC, pInfo);
}
