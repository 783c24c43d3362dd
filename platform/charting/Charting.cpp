/*
 * Offers the chart component as plain functions over the one CChartLibrary. Property, export and
 * draw-list calls look up a chart by handle, while the drawing calls take no handle and go to the
 * shared primitives, whose target decides where the items land. The property functions and the two
 * tables that point to them are generated from the same property list. Several parameters are
 * unnamed because they have no effect here.
 */
#include "Charting.h"

#include "CChartLibrary.h"

namespace {

CChart* FindChart(HGRAPH hGraph)
{
    return CChartLibrary::Get().Find(hGraph);
}

CChartPrimitives& Drawing()
{
    return CChartLibrary::Get().Primitives();
}

CChartValue GetProperty(ChartPropertyId id, HGRAPH hGraph, int nRow, int nCol)
{
    CChart* pChart = FindChart(hGraph);
    // An unknown handle reads as the number 0 and not as a text.
    return pChart ? pChart->GetValue(id, nRow, nCol) : CChartValue();
}

void SetProperty(ChartPropertyId id, HGRAPH hGraph, int nRow, int nCol, const CChartValue& value)
{
    // Setting on an unknown handle is dropped silently, as the setters return nothing.
    if (CChart* pChart = FindChart(hGraph))
        pChart->SetValue(id, nRow, nCol, value);
}

}

HGRAPH CreateGraphEx(int, DWORD dwStyle, const RECT* pRect, HWND hParent, UINT nId)
{
    // A missing rectangle gives the same 0 as a window that could not be made.
    if (!pRect)
        return 0;
    return CChartLibrary::Get().Create(dwStyle, *pRect, hParent, nId);
}

int EnableEnhancedEvents(HGRAPH hGraph, HWND hParent, int)
{
    CChart* pChart = FindChart(hGraph);
    if (!pChart)
        return 0;
    pChart->EnableEvents(hParent);
    return 1;
}

#undef VESTOLAR_CHART_SETTER_ReadWrite
// The property's access word is pasted onto VESTOLAR_CHART_SETTER_ to choose a macro, so this body
// is used for ReadWrite properties only. The number of indices is pasted in too and selects how
// the setter's name is formed.
#define VESTOLAR_CHART_SETTER_ReadWrite(name, dims)                                                      \
    void VESTOLAR_CHART_SETTER_NAME_##dims(name)(HGRAPH hGraph, int nRow, int nCol, const CChartValue& value) \
    {                                                                                                    \
        SetProperty(ChartPropertyId::name, hGraph, nRow, nCol, value);                                   \
    }
#define VESTOLAR_CHART_PROPERTY(name, dims, access, kind)   \
    CChartValue Get##name(HGRAPH hGraph, int nRow, int nCol) \
    {                                                        \
        return GetProperty(ChartPropertyId::name, hGraph, nRow, nCol); \
    }                                                        \
    VESTOLAR_CHART_SETTER_##access(name, dims)
// Here the list expands into a getter for each property and, for ReadWrite ones, a setter.
VESTOLAR_CHART_PROPERTIES
#undef VESTOLAR_CHART_PROPERTY

namespace {

#define VESTOLAR_CHART_PROPERTY(name, dims, access, kind) &Get##name,
// The enum is expanded from the same list, so a property's number is also its place in this table.
const ChartGetter kGetters[] = {VESTOLAR_CHART_PROPERTIES};
#undef VESTOLAR_CHART_PROPERTY

// A read-only property keeps a null entry, so that the entries after it stay at their numbers.
#define VESTOLAR_CHART_SETTER_POINTER_ReadOnly(name, dims) nullptr
#define VESTOLAR_CHART_SETTER_POINTER_ReadWrite(name, dims) &VESTOLAR_CHART_SETTER_NAME_##dims(name)
#define VESTOLAR_CHART_PROPERTY(name, dims, access, kind) VESTOLAR_CHART_SETTER_POINTER_##access(name, dims),
const ChartSetter kSetters[] = {VESTOLAR_CHART_PROPERTIES};
#undef VESTOLAR_CHART_PROPERTY

}

ChartGetter GetChartGetter(ChartPropertyId id)
{
    return kGetters[static_cast<int>(id)];
}

ChartSetter GetChartSetter(ChartPropertyId id)
{
    // Null for a read-only property; test the result before calling it.
    return kSetters[static_cast<int>(id)];
}

int GraphStartup(int, LPCSTR)
{
    return CChartLibrary::Get().Start();
}

int GraphShutdown()
{
    return CChartLibrary::Get().Stop();
}

// 0 when the window names a chart.
int GraphSelectWindow(int nWindow, int)
{
    // Turns the answer round: TRUE from the library becomes 0, the success code here.
    return CChartLibrary::Get().SelectChart(nWindow) ? 0 : 1;
}

int GraphFontFace(int, LPCSTR lpszFace)
{
    // Face and size are kept in the shared primitives, not in a chart, so they carry over to later
    // drawing calls.
    Drawing().SetFontFace(lpszFace ? lpszFace : "Arial");
    return 0;
}

int GraphFontSize(int, int, int nSize, int)
{
    // In tenths of a point: 120 is 12 points, or 16 pixels.
    Drawing().SetFontSize(nSize);
    return 0;
}

int GraphDrawText(double x, double y, int nMode, int nAlign, int, LPCSTR lpszText)
{
    // Passes on DrawText's own code, 1 when no chart is being drawn; the box, line and arrow calls
    // return 0 either way.
    return Drawing().DrawText(x, y, nMode, nAlign, lpszText ? lpszText : "");
}

double GraphTextWidth(int, int, LPCSTR lpszText)
{
    return Drawing().TextWidth(lpszText ? lpszText : "");
}

double GraphTextExtent(int, int, LPCSTR)
{
    // The height of a line in the current font, whatever text is passed.
    return Drawing().LineHeight();
}

int GraphLabelRow(double x, double y, double dStep, double, double, int nCount, int, int, int,
                  const LPCSTR* aLabels)
{
    std::vector<CString> aTexts;
    // A null label is kept as an empty one so that the rest stay under their points: of "A", null,
    // "C" the last still stands under point 2. A null array gives an empty row.
    for (int i = 0; aLabels && i < nCount; ++i)
        aTexts.push_back(aLabels[i] ? aLabels[i] : "");
    Drawing().DrawLabelRow(x, y, dStep, aTexts);
    return 0;
}

int GraphBox(double x, double y, double cx, double cy, int nKind, int nLine, int, int)
{
    Drawing().DrawBox(x, y, cx, cy, nKind, nLine);
    return 0;
}

int GraphLineSample(double x1, double y1, double x2, double y2, int nWidth, int nStyle, int nColour)
{
    Drawing().DrawLineSample(x1, y1, x2, y2, nWidth, nStyle, nColour);
    return 0;
}

int GraphArrow(double x1, double y1, double x2, double y2, double dHeadSize, int, int, int)
{
    Drawing().DrawArrow(x1, y1, x2, y2, dHeadSize);
    return 0;
}

int GraphValueNumbers(double x, double y, double dSpacing, double, double, double dFirst, double dStep,
                      int nDecimals, int nCount, int, int, int)
{
    // The count is an upper limit: first 0, step 25 and count 6 on an axis ending at 100 draws 0
    // to 100 and leaves out 125.
    Drawing().DrawValueNumbers(x, y, dSpacing, dFirst, dStep, nDecimals, nCount);
    return 0;
}

// The pass ends with the render that asked for it; nothing to do here.
int GraphEndPass(int)
{
    return 0;
}

std::vector<BYTE> GraphExportPicture(HGRAPH hGraph)
{
    CChart* pChart = FindChart(hGraph);
    // Empty for an unknown handle.
    return pChart ? pChart->ExportPicture() : std::vector<BYTE>();
}

const CChartDrawList* GraphDrawList(HGRAPH hGraph)
{
    CChart* pChart = FindChart(hGraph);
    // The list still belongs to the chart: the caller must not delete it, nor use it once the
    // chart's window is gone.
    return pChart ? &pChart->GetDrawList() : nullptr;
}
