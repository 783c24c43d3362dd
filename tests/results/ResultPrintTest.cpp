// Printing the result window and its correction tables on the virtual
// printer: the orientation of each kind, the pages offered before the
// first pagination, the remarks without their grey, and the last column's
// width after each page.

#include "app/PrintScript.h"
#include "app/ShellWindowsFixture.h"

#include "app/ProjectWindows.h"
#include "grid/CGRCell.h"
#include "model/ViewKinds.h"
#include "res/resource.h"
#include "results/ResultTabGrid.h"
#include "results/ResultView.h"

namespace {

using R = CReportInfo;
typedef std::vector<bool CReportInfo::*> CFlags;

// The print script belongs to the fixture, so one test has one printer and one set of answers.
// Pages of several print jobs within a test add up there unless ClearPages is called.
class CResultPrintTest : public CShellWindowsTest {
protected:
    CResultView* ShowResult(const CFlags& aFlags, int nViewKind, int nSets = 0)
    {
        CVestolarDoc* pDoc = NewProject(aFlags);
        // The sets are added before the view is shown, with the labels "#A", "#B" and so on, so
        // that the window opens with a project that already has them.
        for (int i = 0; i < nSets; ++i) {
            CCalc set;
            set.m_sLabel.Format("#%c", 'A' + i);
            pDoc->GetProject().m_CalcSets.Add(set);
        }
        pDoc->ShowView(nViewKind, FALSE, TRUE);
        PumpMessages();
        // The result is null if the document has no view of this kind or the view is of another
        // class, so the tests assert it before they use it.
        return dynamic_cast<CResultView*>(CProjectWindows::FindView(pDoc, nViewKind));
    }

    CPrintScript m_script;
};

TEST_F(CResultPrintTest, PrintsEachKindInItsOrientation)
{
    struct Row {
        const char* lpszCase;
        CFlags flags;
        int nViewKind;
        bool bLandscape;
    };
    // The view kind alone does not decide the orientation: the flanking kind is portrait for a
    // laboratory project and landscape for a corner project.
    const Row rows[] = {
        {"result table", {&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kViewKindResultTable, false},
        {"background noise", {&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kViewKindBgnCorrectionTable, true},
        {"flanking transmission", {&R::m_bLab, &R::m_bAirborne}, kViewKindFtmCorrectionTable, false},
        {"corner background noise", {&R::m_bField, &R::m_bISO, &R::m_bAirborne, &R::m_bCorner},
         kViewKindFtmCorrectionTable, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CResultView* pView = ShowResult(row.flags, row.nViewKind);
        ASSERT_NE(nullptr, pView);
        // The rows print on the same printer. Pages left from the row before could have the other
        // orientation and would fail the size check below.
        m_script.m_printer.ClearPages();

        SendCommand(*pView, ID_FILE_PRINT);

        ASSERT_GE(m_script.m_printer.GetPageCount(), 1);
        // Landscape is the same sheet with width and height exchanged.
        const CSize expected = row.bLandscape ? CSize(1169, 827) : CSize(827, 1169);
        for (int nPage = 0; nPage < m_script.m_printer.GetPageCount(); ++nPage)
            EXPECT_EQ(expected, m_script.m_printer.GetPageSize(nPage)) << nPage;
    }
}

// The laboratory airborne table prints its deviation column with its values.
TEST_F(CResultPrintTest, PrintsTheDeviationColumnOfTheLaboratoryAirbornePage)
{
    // The rating and the deviation must be in the project before the view is shown, so the test
    // creates the document itself instead of using ShowResult.
    CVestolarDoc* pDoc = NewProject({&R::m_bLab, &R::m_bAirborne, &R::m_bISO});
    pDoc->GetProject().m_Calc.m_dRating = 52.0;
    pDoc->GetProject().m_Calc.m_aSpec[3].InsertSpecLine(20, 3.4, 1, 1);
    pDoc->ShowView(kViewKindResultTable, FALSE, TRUE);
    PumpMessages();
    auto* pView = dynamic_cast<CResultView*>(CProjectWindows::FindView(pDoc, kViewKindResultTable));
    ASSERT_NE(nullptr, pView);
    m_script.m_printer.ClearPages();

    SendCommand(*pView, ID_FILE_PRINT);

    ASSERT_LE(1, m_script.m_printer.GetPageCount());
    const CPoint heading = m_script.TextPosition(0, "u. Dev.");
    const CPoint value = m_script.TextPosition(0, "3.4");
    const CPoint left = m_script.TextPosition(0, "Corr.");
    const CPoint right = m_script.TextPosition(0, "Background noise");
    // A text that isn't on the page has the position (-1, -1). That has to be excluded first,
    // since -1 would pass as "left of" or "above" in the comparisons that follow.
    for (const CPoint& point : {heading, value, left, right})
        ASSERT_NE(CPoint(-1, -1), point);
    EXPECT_LT(heading.y, value.y);
    EXPECT_LT(left.x, value.x) << "the value stands between the columns beside its heading";
    EXPECT_LT(value.x, right.x);
}

TEST_F(CResultPrintTest, OffersAPagePerSetBeforeTheFirstPagination)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bAverageLoudspeaker},
                                    kViewKindResultTable, 3);
    ASSERT_NE(nullptr, pView);
    // Cancelling ends the job after the dialog has been offered its page range, so no page is
    // formatted and the count must be known beforehand.
    m_script.AnswerPrintDialog(IDCANCEL);

    SendCommand(*pView, ID_FILE_PRINT);

    // Two pages belong to the project and one to each of the three sets, which makes five. The
    // single entry also shows that the dialog came up once.
    EXPECT_EQ(std::vector<int>{5}, m_script.m_offeredMaxPages);
    EXPECT_FALSE(pView->m_bPrintPrepared);
}

// The remarks print white and are grey again on screen; the last column
// has its own width back after every page.
TEST_F(CResultPrintTest, KeepsTheScreenAsItWasAfterPrinting)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kViewKindResultTable);
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    // The width is read before the job, so the later comparison is with the width the screen
    // really had and not with a constant.
    const int nLastCol = grid.GetColCount() - 1;
    const int nLastWidth = grid.GetColWidth(nLastCol);

    SendCommand(*pView, ID_FILE_PRINT);

    ASSERT_GE(m_script.m_printer.GetPageCount(), 1);
    EXPECT_FALSE(m_script.HasShadedArea(0));
    EXPECT_EQ(nLastWidth, grid.GetColWidth(nLastCol));
    // The remarks are taken as the first of the editable fields, so this check depends on the
    // order in which the grid lists them.
    const CFieldPos remarks = grid.EditableFields().front();
    CGRCell cell;
    grid.GetCell(remarks.nCol, remarks.nRow, &cell);
    EXPECT_EQ(CPageGrid::kEditableShade, cell.GetBackColor());
}

}  // namespace
