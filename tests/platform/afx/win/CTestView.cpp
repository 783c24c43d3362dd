/*
 * Records what the framework asks of a view: paints, updates and timer ticks in counters, printed
 * rectangles in a list, commands in the shared event list. A print job goes from OnPreparePrinting
 * through OnBeginPrinting to OnPrepareDC and OnPrint for each page. The public members for page
 * count, orientation and dialog therefore have to be set before the job starts.
 */
#include "CTestView.h"

#include "CTestDoc.h"
#include "TestEvents.h"
#include "TestResources.h"

IMPLEMENT_DYNCREATE(CTestView, CView)

BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_COMMAND_EX(ID_TEST_ROUTE, OnRoute)
    ON_NOTIFY(kHandledNotify, ID_TEST_ROUTE, OnHandledNotify)
    ON_COMMAND(ID_TEST_VIEWONLY, OnViewOnly)
    ON_COMMAND(ID_TEST_DISABLED, OnDisabled)
    ON_COMMAND(ID_TEST_DISABLED_KEY, OnDisabled)
    ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED_KEY, OnUpdateDisabled)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CTestDoc* CTestView::GetTestDoc() const
{
    return static_cast<CTestDoc*>(GetDocument());
}

void CTestView::OnDraw(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, kScreenColour);
    ++m_nPaints;
}

void CTestView::OnInitialUpdate()
{
    // The base class calls OnUpdate with a zero hint, so one initial update also raises m_nUpdates
    // and turns m_lLastHint from -1 to 0.
    ++m_nInitialUpdates;
    CView::OnInitialUpdate();
}

void CTestView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    ++m_nUpdates;
    m_lLastHint = lHint;
    CView::OnUpdate(pSender, lHint, pHint);
}

BOOL CTestView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // Has to be set before DoPreparePrinting, which reads it to decide whether the print dialog
    // appears.
    pInfo->m_bDirect = !m_bPrintDialog;
    return DoPreparePrinting(pInfo);
}

void CTestView::OnBeginPrinting(CDC*, CPrintInfo* pInfo)
{
    pInfo->SetMaxPage(m_nPrintPages);
}

// Landscape is asked for page by page, as the program's views do.
void CTestView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // This method also prepares the screen's device context, and then there is no print info to
    // read.
    if (pDC->IsPrinting() && pInfo != nullptr && m_bLandscape) {
        // GetDevMode locks the global memory block, and the GlobalUnlock below balances it.
        LPDEVMODE pDevMode = pInfo->m_pPD->GetDevMode();
        pDevMode->dmOrientation = DMORIENT_LANDSCAPE;
        pDC->ResetDC(pDevMode);
        ::GlobalUnlock(pInfo->m_pPD->m_pd.hDevMode);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

// One inch square, 1 cm from the top left corner of the printable area.
void CTestView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    m_printedRects.push_back(pInfo->m_rectDraw);
    int nOldMode = pDC->SetMapMode(MM_LOMETRIC);
    // Units are 0.1 mm and y grows upwards, hence the negative values: 100 is 1 cm, and 354 - 100
    // = 254 is 25.4 mm, one inch.
    CRect square(100, -100, 354, -354);
    pDC->FillSolidRect(&square, pInfo->m_nCurPage == 1 ? kFirstPageColour : kOtherPageColour);
    pDC->SetMapMode(nOldMode);
}

void CTestView::OnFilePrint()
{
    CView::OnFilePrint();
}

BOOL CTestView::OnRoute(UINT)
{
    TestEvents().push_back("view");
    // FALSE sends the command on to the document once the view has recorded it.
    return FALSE;
}

void CTestView::OnHandledNotify(NMHDR*, LRESULT* pResult)
{
    TestEvents().push_back("view notified");
    *pResult = 1;
}

void CTestView::OnViewOnly()
{
    TestEvents().push_back("view only");
}

void CTestView::OnDisabled()
{
    // The entry shows that the command reached its handler although OnUpdateDisabled disables it.
    TestEvents().push_back("disabled");
}

void CTestView::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CTestView::OnTimer(UINT_PTR nIDEvent)
{
    ++m_nTimerTicks;
    // The third tick stops the timer. The count is not reset, so a timer started afterwards stops
    // at its first tick.
    if (m_nTimerTicks >= 3)
        KillTimer(nIDEvent);
}
