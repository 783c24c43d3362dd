/*
 * Creates a page's chart out of sight and ties the charting component's shutdown to its start.
 */
#include "ChartPageView.h"

#include "platform/charting/Charting.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CChartPageView, CGridPageView)

CChartPageView::~CChartPageView()
{
    if (m_bChartStarted)
        GraphShutdown();
}

void CChartPageView::CreateOffscreenChart(CRect cellRect, UINT nId)
{
    cellRect.OffsetRect(2000, 2000);
    GraphStartup(0, "HC");
    // Set before Create, so the shutdown also follows a failed creation.
    m_bChartStarted = true;
    if (!m_Graph.Create(0, WS_CHILD | WS_VISIBLE, cellRect, this, nId))
        AfxMessageBox(IDS_APP_CHART_CREATE_FAILED, MB_OK);
}
