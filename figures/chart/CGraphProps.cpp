/*
 * Binds the chart properties to this object in the constructor, before a chart exists; Create then
 * stores the handle they ask for at each access.
 */
#include "CGraphProps.h"

#include "afxwin.h"

CGraphProps::CGraphProps()
{
#define VESTOLAR_CHART_PROPERTY(name, dims, access, kind) \
    name.Bind(this, dims, GetChartGetter(ChartPropertyId::name), GetChartSetter(ChartPropertyId::name));
    // Each property keeps a pointer to this object, which must therefore stay at its address.
    VESTOLAR_CHART_PROPERTIES
#undef VESTOLAR_CHART_PROPERTY
}

BOOL CGraphProps::Create(int nReserved, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    HWND hParent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    m_hGraph = CreateGraphEx(nReserved, dwStyle, &rect, hParent, nID);
    EnableEnhancedEvents(m_hGraph, hParent, 0);
    return m_hGraph != 0;
}

void CGraphProps::SelWin()
{
    GraphSelectWindow(NWin.GetInt(), m_nHandle2);
}

BOOL CGraphProps::DrawTextAt(int x, int y, int nMode, int nAlign, int nFlag, LPCSTR lpszText)
{
    // GraphDrawText is given no chart handle, so the target is selected first.
    SelWin();
    return GraphDrawText(x, y, nMode, nAlign, nFlag, lpszText) == 0;
}
