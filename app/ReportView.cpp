/*
 * Shows a project's report as a grid page with a chart that is drawn off screen and handed to one
 * of the page's cells as a picture. CreateContent makes the grid and the chart, the first update
 * sets the chart up once, and FillPage then renews caption, chart and fields together. An update
 * that arrives behind a maximised window only sets m_bOutOfDate; activating, uncovering or
 * printing the window does the postponed work. Multiplot projects take their own path through
 * set-up, data and texts of the chart.
 */
#include "ReportView.h"

#include "ChildFrame.h"

#include "settings/AppSettings.h"

#include "multiplot/MultiplotReportGrid.h"
#include "reports/MultiplotChartData.h"
#include "reports/ReportAbsGrid.h"
#include "reports/ReportChartData.h"
#include "reports/ReportDINReverbGrid.h"
#include "reports/ReportEXTGrid.h"
#include "reports/ReportGrid.h"
#include "reports/ReportLabGrid.h"
#include "reports/ReportLossGrid.h"
#include "reports/ReportPageChoice.h"
#include "reports/ReportSIAGrid.h"
#include "figures/chart/CGraphTextPainter.h"
#include "figures/chart/GraphSetup.h"

#include "model/ProjectDoc.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CReportView, CChartPageView)

BEGIN_MESSAGE_MAP(CReportView, CChartPageView)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_MESSAGE(WM_GRAPHPAINT, OnGraphPaint)
END_MESSAGE_MAP()

CReportView::CReportView() = default;

CReportView::~CReportView()
{
    // The view owns the grid that CreateContent made with new.
    delete m_pReportGrid;
}

CGRCtrl* CReportView::GetPrintedGrid() const
{
    return m_pReportGrid;
}

CEditableHighlight* CReportView::GetHighlightedGrid() const
{
    return m_pReportGrid;
}

// Each kind of project has its page; the ISO, ÖNORM and DIN field reports show the base page.
CReportGrid* CReportView::NewReportGrid(const CReportInfo& info, bool bExtendedReport)
{
    switch (ReportPageFor(info, bExtendedReport)) {
    case EReportPage::Multiplot:
        return new CMultiplotReportGrid;
    case EReportPage::DinReverberation:
        return new CReportDINReverbGrid;
    case EReportPage::Absorption:
        return new CReportAbsGrid;
    case EReportPage::LossFactor:
        return new CReportLossGrid;
    case EReportPage::Extended:
        return new CReportEXTGrid;
    case EReportPage::Sia:
        return new CReportSIAGrid;
    case EReportPage::Laboratory:
        return new CReportLabGrid;
    default:
        return new CReportGrid;
    }
}

CMultiplotReportGrid* CReportView::GetMultiplotGrid() const
{
    // Null when the page is of another class, so callers have to test the result.
    return dynamic_cast<CMultiplotReportGrid*>(m_pReportGrid);
}

BOOL CReportView::CreateContent(int nViewKind)
{
    // The page class is chosen once, here: a window already open keeps its page when
    // m_bExtendedReport changes later.
    m_pReportGrid = NewReportGrid(GetProject()->m_ReportInfo, GetSettings().m_bExtendedReport);
    // The view kind becomes the grid's control id, by which CProjectWindows::FindView recognises
    // this view. If the creation fails, the grid object stays with the view until the destructor.
    if (!m_pReportGrid->CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, static_cast<UINT>(nViewKind)))
        return FALSE;
    // The chart takes its size from the grid's graph cell, so the grid has to be created first.
    CreateOffscreenChart(m_pReportGrid->GetGraphRect(), kGraphId);
    return TRUE;
}

CString CReportView::Caption() const
{
    const CProjectDoc& project = *GetProject();
    CString sTitle;
    sTitle.LoadString(project.m_ReportInfo.m_bMultiplot ? IDS_TREE_RESULT_CHART : IDS_TREE_TEST_REPORT);
    return project.m_sName + " - " + sTitle;
}

// The first update fills the page and sets the caption, wherever the
// window opens.
void CReportView::OnInitialUpdate()
{
    // Has to come before FillPage, which writes values into the sets and points laid out here.
    SetupGraph();
    FillPage();
}

// Behind a maximised window only the caption follows (the Window menu and
// the tabs show it).
void CReportView::OnUpdate(CView*, LPARAM, CObject*)
{
    if (GetProject() == nullptr || m_pReportGrid == nullptr)
        return;
    // Assigned, not only set: an update that finds the window uncovered fills the page at once and
    // drops an earlier postponement.
    m_bOutOfDate = IsBehindMaximisedWindow();
    if (m_bOutOfDate)
        SetFrameCaption(Caption());
    else
        FillPage();
}

void CReportView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // No test for a covering window is needed here, unlike in UpdateIfUncovered, since the window
    // is just becoming the active one.
    if (bActivate)
        UpdateIfOutOfDate();
    CChartPageView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CReportView::UpdateIfUncovered()
{
    // While the window is still covered the flag stays set, and the page waits for a later call.
    if (!IsBehindMaximisedWindow())
        UpdateIfOutOfDate();
}

BOOL CReportView::PrintJob(BOOL bShowPrintDialog)
{
    // A window behind a maximised one may hold the page of an earlier update, which would
    // otherwise be printed.
    UpdateIfOutOfDate();
    return CChartPageView::PrintJob(bShowPrintDialog);
}

void CReportView::UpdateIfOutOfDate()
{
    if (!m_bOutOfDate)
        return;
    // Cleared before the filling, so that a call arriving during FillPage does not start it a
    // second time.
    m_bOutOfDate = false;
    FillPage();
}

bool CReportView::IsBehindMaximisedWindow() const
{
    return CChildFrame::IsBehindMaximisedWindow(dynamic_cast<CMDIChildWnd*>(GetParentFrame()));
}

void CReportView::FillPage()
{
    if (GetProject() == nullptr || m_pReportGrid == nullptr)
        return;
    SetFrameCaption(Caption());
    UpdateGraph();
    m_pReportGrid->LoadFieldsFromReportInfo();
    // The multiplot page has curves and a legend in place of these calculated results, so the
    // three steps are left out for it.
    if (!GetProject()->m_ReportInfo.m_bMultiplot) {
        m_pReportGrid->FillAdaptationTerms();
        m_pReportGrid->FillSpectrumTable();
        m_pReportGrid->FillSingleNumberResults();
    }
    // Fitting and redrawing come last, when the fields have their contents, so the page is redrawn
    // once for all the changes above.
    m_pReportGrid->FitFixedTextsToCells();
    m_pReportGrid->RedrawAll();
}

// ---------------------------------------------------------------------------
// The chart

namespace {

// Set s goes to row s and its value p to point p: {{1, 2}, {3}} writes three values. Points beyond
// the end of a shorter set keep what they held.
void WriteSets(CGraphProps& g, const std::vector<std::vector<double>>& aSets)
{
    for (size_t s = 0; s < aSets.size(); ++s) {
        for (size_t p = 0; p < aSets[s].size(); ++p)
            g.GraphData.AtRow(static_cast<int>(s)).At(static_cast<int>(p)).SetDouble(aSets[s][p]);
    }
}

// The maximum comes before the minimum.
void SetAxis(CGraphProps& g, double dMax, double dMin)
{
    g.YAxisPos.At(0).SetInt(1);
    g.YAxisStyle.At(0).SetInt(2);
    g.YAxisMax.At(0).SetDouble(dMax);
    g.YAxisMin.At(0).SetDouble(dMin);
}

bool HasBottomTitle(EReportChart kind)
{
    return kind == EReportChart::Absorption || kind == EReportChart::LossFactor || kind == EReportChart::Reverberation;
}

} // namespace

// Set once per window: titles (drawn in the custom pass), sets and points,
// the curves' colours and lines, and the axis before any data.
void CReportView::SetupGraph()
{
    if (!HasChart())
        return;
    CGraphProps& g = m_Graph;
    const CProjectDoc& project = *GetProject();
    const CReportInfo& info = project.m_ReportInfo;
    const EReportChart kind = CReportChartData::KindOf(info);
    SetupCommonGraph(g);
    if (HasBottomTitle(kind))
        g.BottomTitle.SetString("   ");
    else
        g.GraphTitle.SetString("  ");
    g.LeftTitleStyle.SetInt(1);
    // Absorption, loss factor and reverberation charts thus get a bottom and a left title, the
    // multiplot a top and a left one, and the remaining kinds a top one only.
    if (HasBottomTitle(kind) || kind == EReportChart::Multiplot)
        g.LeftTitle.SetString("  ");
    if (kind == EReportChart::Multiplot) {
        SetupGraphMultiplot();
        return;
    }
    CReportChartData data;
    // Filled here for the number of sets and the starting curve; the measured values follow in
    // UpdateGraph.
    data.Fill(info, project.m_Calc, GetSettings().m_bShiftedRefCurve);
    g.NumSets.SetInt(static_cast<int>(data.m_aSets.size()));
    g.NumPoints.SetInt(CReportChartData::PointsOf(info, kind));
    // Set 0 starts with missing values at each of its points while set 1 gets its values at once.
    // A kind with a reference curve must therefore fill two sets.
    if (CReportChartData::HasReferenceCurve(kind))
        WriteSets(g, {std::vector<double>(data.m_aSets[0].size(), CReportChartData::kMissing), data.m_aSets[1]});
    // Indexed by set number, so it needs an entry for each set that Fill can deliver.
    const int aColours[2] = {9, 12};
    for (size_t s = 0; s < data.m_aSets.size(); ++s) {
        g.ColorData.At(static_cast<int>(s)).SetInt(aColours[s]);
        g.PatternData.At(static_cast<int>(s)).SetInt(2);
    }
    g.ThickLines.SetInt(1);
    g.ClipGraph.SetInt(1);
    if (CReportChartData::IsDifference(kind))
        g.XAxisPos.SetInt(2);
    double dMax = 0.0, dMin = 0.0;
    // These limits come from the project's kind, not from its data, and hold until UpdateGraph
    // puts the data's own limits in their place.
    CReportChartData::SetupAxisOf(info, kind, dMax, dMin);
    SetAxis(g, dMax, dMin);
    if (CReportChartData::IsDifference(kind))
        g.YAxisTicks.At(0).SetInt(5);
    g.Labels.SetInt(0);
    g.DrawMode.SetInt(3);
}

// Starts without sets or points, since their numbers depend on the curves in the project's list;
// UpdateGraphMultiplot sets them at each update. The axis from 0 to 60 holds until then.
void CReportView::SetupGraphMultiplot()
{
    CGraphProps& g = m_Graph;
    g.NumSets.SetInt(0);
    g.NumPoints.SetInt(0);
    g.ClipGraph.SetInt(1);
    SetAxis(g, 60.0, 0.0);
    g.Labels.SetInt(0);
    g.DrawMode.SetInt(3);
}

void CReportView::UpdateGraph()
{
    if (!HasChart())
        return;
    const CProjectDoc& project = *GetProject();
    const CReportInfo& info = project.m_ReportInfo;
    if (info.m_bMultiplot) {
        UpdateGraphMultiplot();
        return;
    }
    CGraphProps& g = m_Graph;
    CReportChartData data;
    // Calculated afresh at each update, so a changed result or a changed setting for the shifted
    // curve shows the next time the page is filled. The numbers of sets and points stay as
    // SetupGraph left them.
    data.Fill(info, project.m_Calc, GetSettings().m_bShiftedRefCurve);
    WriteSets(g, data.m_aSets);
    g.YAxisMax.At(0).SetDouble(data.m_dAxisMax);
    g.YAxisMin.At(0).SetDouble(data.m_dAxisMin);
    if (CReportChartData::IsDifference(CReportChartData::KindOf(info)))
        g.YAxisTicks.At(0).SetInt(data.m_nAxisTicks);
    ExportGraph();
}

// The chart is drawn onto the page itself, where the legend of the
// multiplot page goes with it.
void CReportView::UpdateGraphMultiplot()
{
    CMultiplotReportGrid* pGrid = GetMultiplotGrid();
    if (pGrid == nullptr)
        return;
    // The cell is set up before its rectangle is read, and the chart window then takes that
    // rectangle, so that the picture is made in the size of the cell.
    pGrid->SetGraphCell();
    if (CWnd* pChart = GetDlgItem(kGraphId))
        pChart->MoveWindow(pGrid->GetGraphRect(), TRUE);
    CGraphProps& g = m_Graph;
    g.DataReset.SetInt(1);
    // SetCurveStyles switches one of these two on and neither off. Without clearing both first, a
    // change from widths to patterns would leave the thick lines on.
    g.PatternedLines.SetInt(0);
    g.ThickLines.SetInt(0);
    SetCurveStyles();
    const int nCurves = static_cast<int>(MultiplotCurves().size());
    g.NumSets.SetInt(nCurves);
    FillMultiplotGraphData();
    // With no curves left, row 0 is overwritten with missing values over the current number of
    // points.
    if (nCurves == 0) {
        for (int p = 0; p < g.NumPoints.GetInt(); ++p)
            g.GraphData.AtRow(0).At(p).SetDouble(CReportChartData::kMissing);
    }
    ExportGraph();
    pGrid->FillLegend();
}

std::vector<const NBuildData*> CReportView::MultiplotCurves()
{
    std::vector<const NBuildData*> aCurves;
    CMeasurementList* pList = GetProject()->GetMeasurementList(kMultiplotTableId);
    // Takes the first kMaxMultiplotCurves records in list order and leaves out the rest. The
    // pointers lead into the list itself, so they may be used only as long as its records stay;
    // callers fetch them anew each time.
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr && aCurves.size() < kMaxMultiplotCurves;)
        aCurves.push_back(&pList->GetNext(pos));
    return aCurves;
}

// Each curve in its colour, with its line width or its line pattern.
void CReportView::SetCurveStyles()
{
    CGraphProps& g = m_Graph;
    // Line type 0 tells the curves apart by width, taken from m_nLineSize; another value does so
    // by pattern, taken from m_nLineStyle.
    const bool bWidths = GetProject()->m_nMultiplotLineType == 0;
    const std::vector<const NBuildData*> aCurves = MultiplotCurves();
    for (size_t i = 0; i < aCurves.size(); ++i) {
        const int nSet = static_cast<int>(i);
        g.ColorData.At(nSet).SetInt(aCurves[i]->m_nLineColor);
        (bWidths ? g.ThickLines : g.PatternedLines).SetInt(1);
        g.PatternData.At(nSet).SetInt(bWidths ? aCurves[i]->m_nLineSize : aCurves[i]->m_nLineStyle);
    }
}

void CReportView::FillMultiplotGraphData()
{
    SetCurveStyles();
    const CProjectDoc& project = *GetProject();
    CMultiplotSettings settings;
    settings.bAutoScale = project.m_bMultiplotAutoScale != FALSE;
    settings.dRange = project.m_dMultiplotRange;
    settings.dMax = project.m_dMultiplotMax;
    settings.nGraphType = project.m_nMultiplotGraphType;
    CMultiplotChartData data;
    data.Fill(settings, MultiplotCurves());
    CGraphProps& g = m_Graph;
    // Follows the filled data at each update, where the other charts fix the number once in
    // SetupGraph.
    g.NumPoints.SetInt(data.m_nPoints);
    WriteSets(g, data.m_aSets);
    g.YAxisMax.At(0).SetDouble(data.m_dAxisMax);
    g.YAxisMin.At(0).SetDouble(data.m_dAxisMin);
}

bool CReportView::IsMultiplotOctaveData()
{
    return CMultiplotChartData::IsOctaveData(GetProject()->m_nMultiplotGraphType, MultiplotCurves());
}

// The page's graph cell takes the chart's picture when it is next drawn,
// printed or copied, with the data of the last update.
void CReportView::ExportGraph()
{
    // Deferring spares the export for updates that are never drawn. The function holds this view's
    // address and must not run after the view is gone; the grid that keeps it is deleted in the
    // view's destructor.
    m_pReportGrid->GetGraphCellType().DeferPicture([this] { return m_Graph.ExportPicture(); });
}

LRESULT CReportView::OnGraphPaint(WPARAM, LPARAM)
{
    // Tested before SDKPaint is changed: a return between the two settings below would leave it at
    // 0 for later paintings.
    if (GetProject() == nullptr)
        return 0;
    m_Graph.SDKPaint.SetInt(0);
    DrawGraphTexts();
    GraphEndPass(3);
    m_Graph.SDKPaint.SetInt(1);
    return 0;
}

void CReportView::DrawGraphTexts()
{
    const CProjectDoc& project = *GetProject();
    const CReportInfo& info = project.m_ReportInfo;
    CGraphTextPainter painter(m_Graph, info);
    // The first flag that fits decides: a project with both m_bReverberation and m_bASTM set gets
    // the reverberation texts.
    if (info.m_bMultiplot)
        painter.DrawGraphTextsMultiplot(project.m_nMultiplotGraphType, IsMultiplotOctaveData());
    else if (info.m_bReverberation)
        painter.DrawGraphTextsReverberation();
    else if (info.m_bASTM)
        painter.DrawGraphTextsASTM();
    else
        painter.DrawGraphTexts(GetSettings().m_bShiftedRefCurve);
}

// ---------------------------------------------------------------------------
// Commands

void CReportView::OnContextMenu(CWnd*, CPoint point)
{
    ShowContextMenu(IDR_RESULT_CONTEXT_MENU, point);
}

void CReportView::OnEditCopy()
{
    // The copy command is enabled at all times, so it can arrive before there is a grid.
    if (m_pReportGrid != nullptr)
        m_pReportGrid->CopyGraphToClipboard();
}

void CReportView::OnEditPaste()
{
    if (m_pReportGrid != nullptr)
        m_pReportGrid->OnPaste();
}

void CReportView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    const CReportGrid* pGrid = m_pReportGrid;
    // Paste is offered only while the current cell can be edited, so the command's state follows
    // the cursor in the grid.
    pCmdUI->Enable(pGrid != nullptr && pGrid->IsEditableCell(pGrid->GetCurrentCol(), pGrid->GetCurrentRow()));
}
