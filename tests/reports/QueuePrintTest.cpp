// Printing on a real queue: the test report and the result table of a rated
// field project, and of every project kind whose pages carry the evaluation
// note, and the reports whose headings carry Greek letters, go to the
// machine's default printer without a dialog. Run by
// tools/queue-print-test.sh, which makes a private CUPS-PDF queue at 100, 300
// and 600 dpi the default printer of a Wine prefix of its own and reads the
// PDFs back (texts, and every text inside the rectangle it is clipped to);
// anywhere else the tests are skipped.

#include "app/ShellWindowsFixture.h"

#include "views/GridPageView.h"
#include "views/ProjectView.h"
#include "app/ProjectWindows.h"
#include "model/ViewKinds.h"
#include "res/resource.h"

#include "results/ResultBandTexts.h"
#include "results/ResultLayout.h"

#include <cstdlib>
#include <vector>

namespace {

// What tools/queue-print-test.sh looks for in the PDF.
constexpr char kQueueReportTitle[] = "PDF QUEUE TEST REPORT";
constexpr double kQueueRating = 57.0;
constexpr int kQueueBand100Hz = 20;
constexpr double kQueueValue100Hz = 41.26;

using R = CReportInfo;

bool QueuePrinterThere()
{
    return std::getenv("VESTOLAR_PDF_QUEUE") != nullptr;
}

}  // namespace

TEST_F(CShellWindowsTest, PrintsTheEvaluationNotePagesOnTheDefaultPrinter)
{
    if (!QueuePrinterThere())
        GTEST_SKIP() << "prints on the real default printer: run by tools/queue-print-test.sh";
    const std::vector<std::vector<bool CReportInfo::*>> kinds = {
        {&R::m_bField, &R::m_bAirborne, &R::m_bISO},
        {&R::m_bField, &R::m_bImpact, &R::m_bISO},
        {&R::m_bField, &R::m_bAirborne, &R::m_bFacade, &R::m_bISO},
        {&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bCorner},
        {&R::m_bField, &R::m_bAirborne, &R::m_bSIA},
        {&R::m_bLab, &R::m_bAirborne, &R::m_bISO},
    };
    // Every band background-corrected: the result tables' note column holds
    // its words too. The 100 Hz band's correction is at its limit: the
    // reports mark its value as a bound, an insulation with "greater or
    // equal", an impact level with "less or equal".
    CProjectView::GetSettings().m_bBgnCorrection = true;
    const BYTE kAtLimit = CResultBandTexts::kStatusAtLimit;
    const BYTE kCorrected = CResultBandTexts::kStatusCorrected;
    for (const auto& flags : kinds) {
        CVestolarDoc* pDoc = NewProject(flags);
        CCalc& calc = pDoc->GetProject().m_Calc;
        calc.m_dRating = kQueueRating;
        for (int nBand = CResultLayout::kFirstBand; nBand < CResultLayout::kFirstBand + CResultLayout::kBandRows; ++nBand) {
            calc.m_aSpec[0].InsertSpecLine(nBand, kQueueValue100Hz, 1, 1);
            calc.m_aSpec[4].InsertSpecLine(nBand, 0.5, 1, nBand == kQueueBand100Hz ? kAtLimit : kCorrected);
        }
        for (int nViewKind : {kViewKindReport, kViewKindResultTable}) {
            SCOPED_TRACE(testing::Message() << pDoc->GetProject().m_ReportInfo.m_sTitle << " " << nViewKind);
            pDoc->ShowView(nViewKind, FALSE, TRUE);
            PumpMessages();
            auto* pView = dynamic_cast<CGridPageView*>(CProjectWindows::FindView(pDoc, nViewKind));
            ASSERT_NE(nullptr, pView);
            EXPECT_TRUE(pView->PrintJob(FALSE));
        }
    }
    CProjectView::GetSettings().m_bBgnCorrection = false;
}

TEST_F(CShellWindowsTest, PrintsTheReportAndTheResultTableOnTheDefaultPrinter)
{
    if (!QueuePrinterThere())
        GTEST_SKIP() << "prints on the real default printer: run by tools/queue-print-test.sh";
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bISO});
    CProjectDoc& project = pDoc->GetProject();
    project.m_ReportInfo.m_sTitle = kQueueReportTitle;
    project.m_ReportInfo.m_sIndexStr = "R'";
    project.m_Calc.m_dRating = kQueueRating;
    project.m_Calc.m_aSpec[0].InsertSpecLine(kQueueBand100Hz, kQueueValue100Hz, 1, 1);
    for (int nViewKind : {kViewKindReport, kViewKindResultTable}) {
        SCOPED_TRACE(nViewKind);
        pDoc->ShowView(nViewKind, FALSE, TRUE);
        PumpMessages();
        auto* pView = dynamic_cast<CGridPageView*>(CProjectWindows::FindView(pDoc, nViewKind));
        ASSERT_NE(nullptr, pView);
        EXPECT_TRUE(pView->PrintJob(FALSE));
    }
}

// The Greek letters of the headings come from the Symbol font as the marks
// do: the absorption coefficient's alpha and the floor covering's delta. The
// practical coefficient's report carries the longest axis title of the
// charts beside its six octave rows, and the box of its weighted value.
TEST_F(CShellWindowsTest, PrintsTheSymbolHeadingsOnTheDefaultPrinter)
{
    if (!QueuePrinterThere())
        GTEST_SKIP() << "prints on the real default printer: run by tools/queue-print-test.sh";
    const std::vector<std::vector<bool CReportInfo::*>> kinds = {
        {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_PW},
        {&R::m_bLab, &R::m_bImpact, &R::m_bReduction},
    };
    for (const auto& flags : kinds) {
        CVestolarDoc* pDoc = NewProject(flags);
        CReportInfo& info = pDoc->GetProject().m_ReportInfo;
        if (info.m_bAbsorption) {
            info.m_sGraphTitle.LoadString(IDS_GRAPH_ALPHA_P);
            info.m_sIndexStr = "a";
            info.m_sSubscript = "p";
        }
        SCOPED_TRACE(info.m_sTitle);
        pDoc->ShowView(kViewKindReport, FALSE, TRUE);
        PumpMessages();
        auto* pView = dynamic_cast<CGridPageView*>(CProjectWindows::FindView(pDoc, kViewKindReport));
        ASSERT_NE(nullptr, pView);
        EXPECT_TRUE(pView->PrintJob(FALSE));
    }
}
