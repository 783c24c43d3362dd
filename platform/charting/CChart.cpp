/*
 * Property writes go into the store, and a write of DrawMode then acts on it: mode 2 marks the
 * picture stale, mode 6 renders and exports at once. A render works out a layout from the store
 * and the window's present size, then fills m_list. Painting and exporting both read m_list, so a
 * paint renders first only when the list is stale or was made at another size.
 */
#include "CChart.h"

#include "CChartGdiPainter.h"
#include "CChartLayout.h"
#include "CChartMetafileExport.h"
#include "CChartPrimitives.h"
#include "CChartRenderer.h"
#include "Charting.h"

namespace {

constexpr int kDrawModeRepaint = 2;
constexpr int kDrawModeExport = 6;

}

CChart::CChart(int nHandle, CChartPrimitives& primitives)
    : m_nHandle(nHandle), m_primitives(primitives), m_wnd(*this)
{
    m_store.SetNumber(ChartPropertyId::NWin, 0, 0, nHandle);
}

CChart::~CChart()
{
    // The primitives may by now point at another chart's list, so the target is cleared only when
    // it is this one; left alone, it would point into a destroyed chart.
    if (m_primitives.GetTarget() == &m_list)
        m_primitives.SetTarget(nullptr, 0.0);
}

BOOL CChart::CreateWindowAt(DWORD dwStyle, const RECT& rect, HWND hParent, UINT nId)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(0, AfxArrowCursor());
    return m_wnd.CreateEx(0, lpszClass, "", dwStyle, rect, CWnd::FromHandle(hParent), nId);
}

void CChart::EnableEvents(HWND hEventWnd)
{
    m_hEventWnd = hEventWnd;
}

void CChart::SetValue(ChartPropertyId id, int nRow, int nCol, const CChartValue& value)
{
    if (value.bIsText)
        m_store.SetText(id, nRow, nCol, value.sText);
    else
        m_store.SetNumber(id, nRow, nCol, value.dNumber);
    // The value is already stored here, so both branches act on what the store reads back as an
    // integer. Other properties are only stored and show at the next render.
    if (id == ChartPropertyId::DrawMode)
        OnDrawMode(m_store.GetInt(id));
    else if (id == ChartPropertyId::DataReset && m_store.GetInt(id) == 1)
        m_store.ResetData();
}

// The plot geometry is the layout's at the window's present size.
CChartValue CChart::GetValue(ChartPropertyId id, int nRow, int nCol) const
{
    CChartValue value;
    if (id == ChartPropertyId::SDKInfo) {
        // A column outside 0 to kChartIndexLimit - 1 returns the default CChartValue without
        // building a layout.
        if (nCol >= 0 && nCol < kChartIndexLimit)
            value.dNumber = CChartLayout(m_store, ChartSize().cx, ChartSize().cy).Info(nCol);
        return value;
    }
    value.dNumber = m_store.GetNumber(id, nRow, nCol);
    value.sText = m_store.GetText(id, nRow, nCol);
    value.bIsText = GetChartPropertyInfo(id).kind == ChartValueKind::Text;
    return value;
}

void CChart::OnDrawMode(int nMode)
{
    if (nMode == kDrawModeRepaint) {
        m_bRedraw = true;
        if (m_wnd.GetSafeHwnd())
            m_wnd.Invalidate(FALSE);
    } else if (nMode == kDrawModeExport) {
        RenderForExport();
        CChartMetafileExport(m_list).Write(m_store.GetText(ChartPropertyId::ImageFile));
    }
}

// The window shows the exported render at its next paint.
void CChart::RenderForExport()
{
    Render();
    if (m_wnd.GetSafeHwnd())
        m_wnd.Invalidate(FALSE);
}

std::vector<BYTE> CChart::ExportPicture()
{
    RenderForExport();
    return CChartMetafileExport(m_list).Bytes();
}

CSize CChart::ChartSize() const
{
    CRect client(0, 0, 0, 0);
    // Before the window exists the size is 0 by 0, which CChartLayout raises to 1 by 1, so its
    // divisions still work.
    if (m_wnd.GetSafeHwnd())
        m_wnd.GetClientRect(&client);
    return client.Size();
}

void CChart::SelectForDrawing()
{
    m_primitives.SetTarget(&m_list, m_store.GetNumber(ChartPropertyId::YAxisMax, 0, 0));
}

// A custom drawing that sets DrawMode again does not start a second render
// inside this one.
void CChart::Render()
{
    if (m_bRendering)
        return;
    m_bRendering = true;
    const CSize size = ChartSize();
    const CChartLayout layout(m_store, size.cx, size.cy);
    // The renderer calls this back during its work. SendMessage returns only after the owner has
    // handled the message, so setting the target just before it and clearing it just after puts
    // the owner's drawing into this list and no later drawing.
    CChartRenderer(m_store, layout, m_list).Render([&] {
        if (!m_hEventWnd || !::IsWindow(m_hEventWnd) || m_store.GetInt(ChartPropertyId::SDKPaint) != 1)
            return;
        SelectForDrawing();
        ::SendMessage(m_hEventWnd, WM_GRAPHPAINT, 0, 0);
        m_primitives.SetTarget(nullptr, 0.0);
    });
    m_bRedraw = false;
    m_bRendering = false;
}

void CChart::Paint(CDC& dc)
{
    if (m_bRedraw || m_list.Width() != ChartSize().cx || m_list.Height() != ChartSize().cy)
        Render();
    CChartGdiPainter(m_list).Paint(dc);
}
