// Printing the test report on the virtual printer: portrait pages whatever
// the printer's orientation, one font size for labels and note whatever
// their rows' heights, the header and footer texts and their places,
// the dialog's page count before the first pagination, Cancel, and a
// machine without any printer; the chart's curves on the printed page, also
// of a report whose chart a cascade covered since the last toggle.

#include "app/PrintScript.h"
#include "app/ScreenPixels.h"
#include "app/ShellWindowsFixture.h"

#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "model/ViewKinds.h"
#include "grid/CGRCell.h"
#include "grid/CGRGrid.h"
#include "reports/ReportGrid.h"
#include "res/resource.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using R = CReportInfo;

class CReportPrintTest : public CShellWindowsTest {
protected:
    CReportView* ShowReport(const std::vector<bool CReportInfo::*>& aFlags = {&R::m_bField, &R::m_bAirborne, &R::m_bISO})
    {
        m_pDoc = NewProject(aFlags);
        m_pDoc->ShowView(kViewKindReport, FALSE, TRUE);
        PumpMessages();
        return dynamic_cast<CReportView*>(CProjectWindows::FindView(m_pDoc, kViewKindReport));
    }
    void SetPrinterOrientation(short nOrientation)
    {
        PRINTDLG pd = {};
        ASSERT_TRUE(App().GetPrinterDeviceDefaults(&pd));
        auto* pDevMode = static_cast<DEVMODE*>(::GlobalLock(pd.hDevMode));
        pDevMode->dmOrientation = nOrientation;
        ::GlobalUnlock(pd.hDevMode);
    }
    void SetHeaderAndFooter(const char* lpszHeaderLeft, const char* lpszHeaderCenter, const char* lpszHeaderRight,
                            const char* lpszFooterLeft, const char* lpszFooterCenter, const char* lpszFooterRight)
    {
        CPageSetup& setup = App().m_PageSetup_Result;
        setup.m_sHeaderLeft = lpszHeaderLeft;
        setup.m_sHeaderCenter = lpszHeaderCenter;
        setup.m_sHeaderRight = lpszHeaderRight;
        setup.m_sFooterLeft = lpszFooterLeft;
        setup.m_sFooterCenter = lpszFooterCenter;
        setup.m_sFooterRight = lpszFooterRight;
    }

    CPrintScript m_script;
    CVestolarDoc* m_pDoc = nullptr;
};

TEST_F(CReportPrintTest, PrintsPortraitPagesEvenOnALandscapePrinter)
{
    CReportView* pView = ShowReport();
    ASSERT_NE(nullptr, pView);
    SetPrinterOrientation(DMORIENT_LANDSCAPE);

    SendCommand(*pView, ID_FILE_PRINT);

    EXPECT_EQ(1, m_script.m_nDialogs);
    EXPECT_TRUE(pView->m_bPrintPrepared);
    ASSERT_GE(m_script.m_printer.GetPageCount(), 1);
    EXPECT_EQ(pView->m_nPrintPages, m_script.m_printer.GetPageCount());
    for (int nPage = 0; nPage < m_script.m_printer.GetPageCount(); ++nPage)
        EXPECT_EQ(CSize(827, 1169), m_script.m_printer.GetPageSize(nPage)) << nPage;
}

// The print leaves the window as it was on screen: its page drawn, and
// drawn again where the user scrolls to.
TEST_F(CReportPrintTest, ThePageStaysDrawnOnScreenAfterAPrintAndAScroll)
{
    CReportView* pView = ShowReport();
    ASSERT_NE(nullptr, pView);
    auto* pGrid = dynamic_cast<CGRCtrl*>(pView->GetDlgItem(kViewKindReport));
    ASSERT_NE(nullptr, pGrid);
    const HWND hPage = pGrid->GetCellArea()->GetSafeHwnd();
    ASSERT_EQ("", ScreenShowsWhatItPaints(hPage));

    SendCommand(*pView, ID_FILE_PRINT);
    ASSERT_GE(m_script.m_printer.GetPageCount(), 1);
    EXPECT_EQ("", ScreenShowsWhatItPaints(hPage));

    pGrid->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ("", ScreenShowsWhatItPaints(hPage));
}

// A fresh report has not been paginated yet: the dialog still offers a page.
TEST_F(CReportPrintTest, TheFirstDialogOffersAtLeastOnePage)
{
    CReportView* pView = ShowReport();
    ASSERT_NE(nullptr, pView);
    ASSERT_EQ(0, pView->m_nPrintPages);

    SendCommand(*pView, ID_FILE_PRINT);

    ASSERT_EQ(1u, m_script.m_offeredMaxPages.size());
    EXPECT_EQ(1, m_script.m_offeredMaxPages[0]);
}

TEST_F(CReportPrintTest, ExpandsTheSixPartsOnEveryPage)
{
    CReportView* pView = ShowReport();
    ASSERT_NE(nullptr, pView);
    SetHeaderAndFooter("Page &X1", "&T", "&&D", "", "End &", "&V");

    SendCommand(*pView, ID_FILE_PRINT);

    ASSERT_GE(m_script.m_printer.GetPageCount(), 1);
    const std::vector<std::string> texts = m_script.PageTexts(0);
    ASSERT_GE(texts.size(), 6u);
    const std::string sTitle = std::string(m_pDoc->GetProject().m_sName) + " - Test report";
    const std::vector<std::string> expected = {sTitle, "Page 1", "D", "End ", " "};
    EXPECT_EQ(expected, std::vector<std::string>(texts.begin(), texts.begin() + 5));
    EXPECT_EQ(0u, texts[5].find("Vestolar Version ")) << texts[5];
}

// Header lines start 35 device units below the page's top; left parts at
// the left margin; centred parts move right by half the margin beyond 2 mm.
TEST_F(CReportPrintTest, PlacesThePartsByTheLeftMargin)
{
    CReportView* pView = ShowReport();
    ASSERT_NE(nullptr, pView);
    SetHeaderAndFooter("Left", "Centre", "Right", "", "", "");
    struct Row {
        int nLeftMargin;
        int nLeftX;
    };
    const Row rows[] = {{2, 8}, {20, 79}};
    std::vector<int> centreX;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nLeftMargin);
        App().m_PageSetup_Result.m_nLeftMargin = row.nLeftMargin;
        m_script.m_printer.ClearPages();
        SendCommand(*pView, ID_FILE_PRINT);
        ASSERT_GE(m_script.m_printer.GetPageCount(), 1);
        EXPECT_EQ(CPoint(row.nLeftX, 35), m_script.TextPosition(0, "Left"));
        const CPoint centre = m_script.TextPosition(0, "Centre");
        EXPECT_EQ(35, centre.y);
        centreX.push_back(centre.x);
        const CPoint right = m_script.TextPosition(0, "Right");
        EXPECT_GT(right.x, 827 / 2);
        EXPECT_LT(right.x, 827 - 8);
    }
    ASSERT_EQ(2u, centreX.size());
    EXPECT_NEAR(35, centreX[1] - centreX[0], 1) << "9 mm at 100 dpi";
    EXPECT_LT(centreX[0], 827 / 2);
    EXPECT_GT(centreX[0], 827 / 2 - 60);
}

// The same page printed straight from the grid, as it is on screen, shows
// the grey: the scan would find it.
TEST_F(CReportPrintTest, EditableFieldsPrintWhiteAndAreGreyAgainAfterwards)
{
    for (const auto& aFlags : {std::vector<bool CReportInfo::*>{&R::m_bField, &R::m_bAirborne, &R::m_bISO},
                               std::vector<bool CReportInfo::*>{&R::m_bMultiplot}}) {
        SCOPED_TRACE(aFlags.size());
        CReportView* pView = ShowReport(aFlags);
        ASSERT_NE(nullptr, pView);
        CReportGrid& grid = *pView->GetReportGrid();
        ASSERT_FALSE(grid.EditableFields().empty());

        const int nFirstPage = m_script.m_printer.GetPageCount();
        SendCommand(*pView, ID_FILE_PRINT);
        ASSERT_GT(m_script.m_printer.GetPageCount(), nFirstPage);
        EXPECT_FALSE(m_script.HasShadedArea(nFirstPage));

        const CFieldPos field = grid.EditableFields().front();
        CGRCell cell;
        grid.GetCell(field.nCol, field.nRow, &cell);
        EXPECT_EQ(CPageGrid::kEditableShade, cell.GetBackColor());
        const int nPrinted = m_script.m_printer.GetPageCount();
        m_script.PrintGridPage(grid);
        EXPECT_TRUE(m_script.HasShadedArea(nPrinted));
    }
}

// The graph cell prints the picture the chart handed over in memory: its
// reference curve in red.
TEST_F(CReportPrintTest, PrintsTheChartsCurvesOnThePage)
{
    m_pDoc = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    CProjectDoc& project = m_pDoc->GetProject();
    project.m_Calc.m_dRating = 52.0;
    project.m_Calc.m_aSpec[0].InsertSpecLine(20, 41.26, 1, 1);
    m_pDoc->ShowView(kViewKindReport, FALSE, TRUE);
    PumpMessages();
    auto* pView = dynamic_cast<CReportView*>(CProjectWindows::FindView(m_pDoc, kViewKindReport));
    ASSERT_NE(nullptr, pView);

    m_script.PrintGridPage(*pView->GetReportGrid());

    ASSERT_EQ(1, m_script.m_printer.GetPageCount());
    const CSize size = m_script.m_printer.GetPageSize(0);
    int nRed = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            nRed += m_script.m_printer.GetPagePixel(0, x, y) == RGB(255, 0, 0) ? 1 : 0;
    }
    EXPECT_GT(nRed, 50);
}

// A report behind another in a cascade is not drawn where it is covered,
// its chart among it. Printed after a toggle it carries the toggle's
// figures and chart: the page equals the one printed once the report came
// forward and showed them, and differs from the one before the toggle.
TEST_F(CReportPrintTest, ACoveredReportPrintsTheTogglesChart)
{
    std::vector<CReportView*> aViews;
    for (int i = 0; i < 2; ++i) {
        m_pDoc = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
        CProjectDoc& project = m_pDoc->GetProject();
        project.m_Calc.m_dRating = 52.0;
        project.m_Calc.m_aSpec[0].InsertSpecLine(20, 41.26, 1, 1);
        m_pDoc->ShowView(kViewKindReport, FALSE, TRUE);
        aViews.push_back(dynamic_cast<CReportView*>(CProjectWindows::FindView(m_pDoc, kViewKindReport)));
        ASSERT_NE(nullptr, aViews.back());
    }
    MainFrame().MDICascade();
    PumpMessages();
    CReportGrid& behind = *aViews.front()->GetReportGrid();
    const auto PrintedPage = [&] {
        m_script.m_printer.ClearPages();
        m_script.PrintGridPage(behind);
        std::vector<COLORREF> aPixels;
        const CSize size = m_script.m_printer.GetPageSize(0);
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x)
                aPixels.push_back(m_script.m_printer.GetPagePixel(0, x, y));
        }
        return aPixels;
    };
    const std::vector<COLORREF> aBefore = PrintedPage();

    Command(ID_EXTRAS_BGN_CORRECTION);
    const std::vector<COLORREF> aCovered = PrintedPage();
    MainFrame().MDIActivate(aViews.front()->GetParentFrame());
    PumpMessages();
    const std::vector<COLORREF> aShown = PrintedPage();
    EXPECT_TRUE(aCovered == aShown);
    EXPECT_FALSE(aCovered == aBefore);
    Command(ID_EXTRAS_BGN_CORRECTION);
}

// One font prints in one size whatever the row: the labels beside the graph,
// one of them in a row grown for its wrapped text (as the German area label
// wraps and grows its row to 30), and the evaluation note, joined over two
// rows of 20 where the labels' rows are 17.
TEST_F(CReportPrintTest, LabelsAndTheEvaluationNotePrintInOneFontSize)
{
    CReportView* pView = ShowReport();
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    grid.SetRowHeight(grid.GetFields().m_receivingVolume.label.nRow, 30);

    const CTextRecorder recorder = m_script.RecordGridPage(grid);

    auto heightOf = [&recorder](const std::string& sStart) {
        for (const TextCall& call : recorder.m_calls)
            if (call.sText.compare(0, sStart.size(), sStart) == 0)
                return call.nHeight;
        ADD_FAILURE() << sStart << " not printed";
        return LONG{0};
    };
    const LONG nLabelHeight = heightOf("Source room volume:");
    EXPECT_NE(0, nLabelHeight);
    EXPECT_EQ(nLabelHeight, heightOf("Receiving room volume:"));
    EXPECT_EQ(nLabelHeight, heightOf("Evaluation based on field measurement"));
}

TEST_F(CReportPrintTest, ACancelledDialogPrintsNothing)
{
    CReportView* pView = ShowReport();
    ASSERT_NE(nullptr, pView);
    m_script.AnswerPrintDialog(IDCANCEL);

    SendCommand(*pView, ID_FILE_PRINT);

    EXPECT_EQ(1, m_script.m_nDialogs);
    EXPECT_FALSE(pView->m_bPrintPrepared);
    EXPECT_EQ(0, m_script.m_printer.GetJobCount());
}

// Without a printer the user learns why nothing prints.
TEST_F(CReportPrintTest, WithoutAnyPrinterSaysSoAndPrintsNothing)
{
    CReportView* pView = ShowReport();
    ASSERT_NE(nullptr, pView);
    m_script.m_printer.Uninstall();

    SendCommand(*pView, ID_FILE_PRINT);

    EXPECT_EQ(0, m_script.m_nDialogs);
    EXPECT_FALSE(pView->m_bPrintPrepared);
    EXPECT_EQ(0, m_script.m_printer.GetJobCount());
    EXPECT_EQ(1, std::count_if(m_boxes.m_boxes.begin(), m_boxes.m_boxes.end(), [](const auto& box) {
                  return box.sText.find("No printer is installed.") == 0;
              }));
}

}  // namespace
