#include "VestolarView.h"

#include "COleDocObjectItem.h"

IMPLEMENT_DYNCREATE(CVestolarView, CView)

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
