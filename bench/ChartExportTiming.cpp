// Times the result table's graph under the window system: a chart of 10
// sets x 21 points exported in memory (render, custom drawing, recording)
// and taken by a graph cell (the enhanced metafile made from it), and the
// cell's drawing (playing into a bitmap). Prints the mean of each.
#include "figures/cells/CKelWmfCellType.h"
#include "figures/chart/CGraphProps.h"

#include "grid/CGRCell.h"

#include <cstdio>

namespace {

const int kSets = 10;
const int kPoints = 21;
// The printed times are sums over these rounds divided by 50, the first round included.
const int kRounds = 50;

// Takes the graph's paint message as its parent window and adds a text of its own, so the custom
// drawing is part of the export that is timed.
class CChartParent : public CWnd {
public:
    CGraphProps m_graph;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_GRAPHPAINT)
            return CWnd::WindowProc(message, wParam, lParam);
        // Switched off for the text and its closing pass and on again before returning, so the
        // next export starts from the setting FillResultChart made.
        m_graph.SDKPaint.SetInt(0);
        m_graph.DrawTextAt(100, 40, 3, 0, 0, "Lb");
        GraphEndPass(3);
        m_graph.SDKPaint.SetInt(1);
        return 0;
    }
};

// The ticks are turned to double before dividing, which keeps the fraction: 5,000 ticks at
// 10,000,000 a second are 0.5 ms.
double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& frequency)
{
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void FillResultChart(CGraphProps& graph)
{
    graph.SDKPaint.SetInt(1);
    graph.Background.At(0).SetInt(15);
    graph.MissingData.SetInt(2);
    // The -999.0 written below lies under this limit.
    graph.LimitLowValue.SetDouble(-998.0);
    graph.NumSets.SetInt(kSets);
    graph.NumPoints.SetInt(kPoints);
    graph.ThickLines.SetInt(1);
    graph.ClipGraph.SetInt(1);
    // The values run from 40.5 to 95 (set 9, point 20: 40 + 45 + 10), inside the axis.
    graph.YAxisMax.At(0).SetDouble(120.0);
    graph.YAxisMin.At(0).SetDouble(20.0);
    for (int s = 0; s < kSets; ++s) {
        graph.ColorData.At(s).SetInt(s);
        graph.PatternData.At(s).SetInt(2);
        // Each set has one missing point, at its own index: set 3 lacks point 3. Points 10 to 20
        // are present in all sets.
        for (int p = 0; p < kPoints; ++p)
            graph.GraphData.AtRow(s).At(p).SetDouble(p == s ? -999.0 : 40.0 + s * 5 + p * 0.5);
    }
}

}

int main()
{
    CChartParent parent;
    if (!parent.CreateEx(0, AfxRegisterWndClass(0), "Chart timing", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0))
        return 1;
    // Placed far outside its parent, which is 100 x 100 and never shown. Its 470 x 950 size is
    // also that of the bitmap and the cell.
    if (!parent.m_graph.Create(0, WS_CHILD | WS_VISIBLE, CRect(2000, 2000, 2470, 2950), &parent, 1003))
        return 1;
    FillResultChart(parent.m_graph);
    CKelWmfCellType cellType;
    CGRCell cell;
    cell.SetBackColor(RGB(255, 255, 255));
    HDC hScreen = ::GetDC(nullptr);
    CDC memory;
    // The CDC owns the attached DC and deletes it at the end of main.
    memory.Attach(::CreateCompatibleDC(hScreen));
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 470, 950);
    HGDIOBJ hOld = ::SelectObject(memory.m_hDC, hBitmap);

    LARGE_INTEGER frequency, start, end;
    ::QueryPerformanceFrequency(&frequency);
    double dExport = 0.0, dDraw = 0.0;
    for (int i = 0; i < kRounds; ++i) {
        ::QueryPerformanceCounter(&start);
        // The interval covers both the export and the cell's taking of the picture.
        cellType.TakePicture(parent.m_graph.ExportPicture());
        ::QueryPerformanceCounter(&end);
        dExport += Milliseconds(start, end, frequency);
        // Set up between the two intervals, so neither time includes it.
        CRect rect(0, 0, 470, 950);
        ::QueryPerformanceCounter(&start);
        cellType.OnDraw(&memory, &rect, 1, 1, &cell, 0, 0);
        ::QueryPerformanceCounter(&end);
        dDraw += Milliseconds(start, end, frequency);
    }
    ::SelectObject(memory.m_hDC, hOld);
    ::DeleteObject(hBitmap);
    ::ReleaseDC(nullptr, hScreen);
    parent.DestroyWindow();
    printf("result chart %d x %d: export taken by the cell %.2f ms, drawing in the cell %.2f ms (mean of %d)\n",
           kSets, kPoints, dExport / kRounds, dDraw / kRounds, kRounds);
    // The exit code is 0 only if the cell ends up with a metafile, so a run that timed empty
    // exports reports failure.
    return cellType.GetMetaFile().GetHandle() ? 0 : 1;
}
