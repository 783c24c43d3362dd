// Printing on a real queue: the test report and the result table of a rated
// field project go to the machine's default printer without a dialog. Run
// by tools/queue-print-test.sh, which makes a private CUPS-PDF queue the
// default printer of a Wine prefix of its own and reads the PDF back;
// anywhere else the test is skipped.

#include "app/ShellWindowsFixture.h"

#include "views/GridPageView.h"
#include "app/ProjectWindows.h"
#include "model/ViewKinds.h"

#include <cstdlib>

namespace {

// What tools/queue-print-test.sh looks for in the PDF.
constexpr char kQueueReportTitle[] = "PDF QUEUE TEST REPORT";
constexpr double kQueueRating = 57.0;
constexpr int kQueueBand100Hz = 20;
constexpr double kQueueValue100Hz = 41.26;

}  // namespace

TEST_F(CShellWindowsTest, PrintsTheReportAndTheResultTableOnTheDefaultPrinter)
{
    if (std::getenv("VESTOLAR_PDF_QUEUE") == nullptr)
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
