// The extended field report page and the SIA 181 page in the report
// window: which projects open them, the room block and where the moved
// fields land, the rating heading, adaptation terms and single-number
// line, the band marks, and the room texts and receiving filter stored.

#include "app/ShellWindowsFixture.h"

#include "settings/AppSettings.h"
#include "views/ProjectView.h"
#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "model/ViewKinds.h"
#include "reports/ReportEXTGrid.h"
#include "reports/ReportSIAGrid.h"

#include <functional>

namespace {

using R = CReportInfo;
typedef std::vector<bool CReportInfo::*> CFlags;

// The band of 100 Hz in the table, four rows lower than on the plain page.
constexpr int kBand = 20, kBandRow = 29;

// Opens real report windows on new projects and reads the cells of their grids. OpenPage has to
// come first in a test, as it sets the document and view that Project and Refill use. The settings
// are shared by the projects, so an option set for one page also holds for pages opened later.
class CReportExtendedPagesTest : public CShellWindowsTest {
protected:
    void TearDown() override
    {
        // The option outlives the document, so it is switched off here before the base class takes
        // the windows down. Otherwise later tests would open the extended page without asking for
        // it.
        CProjectView::GetSettings().m_bExtendedReport = false;
        CShellWindowsTest::TearDown();
    }
    // The page of a project of the kind, rated and prepared before its
    // report window opens, with the extended input options on or off.
    CReportEXTGrid* OpenPage(const CFlags& aFlags, bool bExtended,
                             const std::function<void(CProjectDoc&)>& prepare = {})
    {
        // The option has to be set before the report window opens, because it takes part in
        // choosing the page.
        CProjectView::GetSettings().m_bExtendedReport = bExtended;
        m_pDoc = NewProject(aFlags);
        CProjectDoc& project = Project();
        project.m_ReportInfo.m_sIndexStr = "D";
        project.m_ReportInfo.m_sSubscript = "nT";
        // The fractions show how whole numbers are formed. Adaptation terms and the total lose
        // their decimals towards zero, so -5.7 is written as -5, 2.8 as 2 and 50.6 as 50. Rounding
        // to the nearest would give -6, 3 and 51.
        project.m_Calc.m_dRating = 52.46;
        project.m_Calc.m_dC = -1.4;
        project.m_Calc.m_dCtr = -5.7;
        project.m_Calc.m_dCI = 2.8;
        project.m_Calc.m_dC50_3150 = -2.1;
        project.m_Calc.m_dCI50_2500 = 3.9;
        project.m_Calc.m_dFinalValue = 50.6;
        project.m_Calc.m_dVolumeCorr = -1.2;
        project.m_Calc.m_dCtr50_3150 = -8.9;
        project.m_Calc.m_aSpec[0].InsertSpecLine(kBand, 41.26, 1, 1);
        // Runs after the defaults so that it can override them, and before the view opens so that
        // the first fill of the page already sees its changes.
        if (prepare)
            prepare(project);
        m_pDoc->ShowView(kViewKindReport, FALSE, TRUE);
        // Messages posted while the window opens are handled here, before the view is looked up
        // and its grid is read.
        PumpMessages();
        auto* pView = dynamic_cast<CReportView*>(CProjectWindows::FindView(m_pDoc, kViewKindReport));
        // Kept apart from the return value because a null result has two meanings: no report
        // window at all, or a window whose page is not an extended one. The view pointer tells
        // them apart.
        m_pView = pView;
        return pView != nullptr ? dynamic_cast<CReportEXTGrid*>(pView->GetReportGrid()) : nullptr;
    }
    CProjectDoc& Project() { return m_pDoc->GetProject(); }
    // Fills the open page again from the project, the way a document update reaches the view. The
    // view pointer is used unchecked, so OpenPage must have found a report view.
    void Refill() { m_pView->OnUpdate(nullptr, 0, nullptr); }

    CVestolarDoc* m_pDoc = nullptr;
    CReportView* m_pView = nullptr;
};

CString Cell(CGRCtrl& grid, int nCol, int nRow)
{
    return grid.GetCellText(nCol, nRow);
}

TEST_F(CReportExtendedPagesTest, OpensTheExtendedPageByTheOptionAndTheSiaPageAlways)
{
    // The option opens the extended page for an ISO airborne project but not for its facade form,
    // while a DIN impact-airborne facade does get it. SIA projects ignore the option. Their grid
    // also passes as a CReportEXTGrid, so both expectations are true for them.
    const struct {
        CFlags aFlags;
        bool bExtended;
        bool bExtendedPage, bSiaPage;
    } aCases[] = {
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, true, true, false},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, false, false, false},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bFacade}, true, false, false},
        {{&R::m_bField, &R::m_bImpactAirborne, &R::m_bDIN, &R::m_bFacade}, true, true, false},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, false, true, true},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, true, true, true},
    };
    for (size_t k = 0; k < std::size(aCases); ++k) {
        SCOPED_TRACE(k);
        const auto& c = aCases[k];
        CReportEXTGrid* pGrid = OpenPage(c.aFlags, c.bExtended);
        // Without this check a window that failed to open would look like the plain page, since
        // both give a null grid.
        ASSERT_NE(nullptr, m_pView);
        EXPECT_EQ(c.bExtendedPage, pGrid != nullptr);
        EXPECT_EQ(c.bSiaPage, dynamic_cast<CReportSIAGrid*>(pGrid) != nullptr);
        // The plain page has none of the cells checked below.
        if (pGrid == nullptr)
            continue;
        EXPECT_EQ(CReportEXTGrid::kRows, pGrid->GetRowCount());
        EXPECT_EQ(16, pGrid->GetFields().m_graph.nRow);
        // A metafile handle shows that the graph was really drawn and not just given its place.
        EXPECT_NE(nullptr, pGrid->GetGraphCellType().GetMetaFile().GetHandle());
        EXPECT_STREQ("Source room:", Cell(*pGrid, 0, 12));
        EXPECT_STREQ("Receiving room:", Cell(*pGrid, 35, 12));
        EXPECT_STREQ("Location:", Cell(*pGrid, 35, 15));
        // The SIA page has the noise type and the receiving filter one row lower, at 17 and 18
        // instead of 16 and 17. The room volume stays at row 21 on both pages.
        const int nNoiseRow = c.bSiaPage ? 17 : 16;
        EXPECT_STREQ("Noise type:", Cell(*pGrid, 0, nNoiseRow));
        EXPECT_STREQ("Receiving filter:", Cell(*pGrid, 0, nNoiseRow + 1));
        EXPECT_STREQ("Receiving room volume:", Cell(*pGrid, 0, 21));
        EXPECT_STREQ("100", Cell(*pGrid, 2, kBandRow));
        EXPECT_STREQ("41.3", Cell(*pGrid, 10, kBandRow));
        EXPECT_STREQ("Date:", Cell(*pGrid, 0, 60));
    }
}

TEST_F(CReportExtendedPagesTest, WritesTheTermsAndLinesOfTheKindAndEdition)
{
    // Rows 53 and 54 change with the edition. In 1996 they hold the terms of the extended
    // frequency range, such as -8.9 written as -8. In 2006 the total value takes row 53 at column
    // 43, and a low-frequency project adds its term at column 56. The SIA page of 1988 leaves the
    // term cells empty, and its single-number line stands at row 53, column 2.
    const struct {
        CFlags aFlags;
        int nYear;
        int nCol, nRow;
        const char* lpszText;
    } aCases[] = {
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, 1996, 30, 53, "C<:S,-1>50-3150<:S,0>    = -2 dB"},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, 1996, 30, 54, "C<:S,-1>tr,50-3150<:S,0> = -8 dB"},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, 1996, 2, 52, "Rating according to ISO 717-1"},
        {{&R::m_bField, &R::m_bImpact, &R::m_bISO}, 1996, 43, 53, "C<:S,-1>l,50-2500<:S,0>    = 3 dB"},
        {{&R::m_bField, &R::m_bImpact, &R::m_bISO}, 1996, 30, 54, ""},
        {{&R::m_bField, &R::m_bImpact, &R::m_bISO}, 2006, 43, 53, "L'<:S,-1>tot<:S,0> = 50 dB"},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bLowFreq}, 2006, 43, 53, "D<:S,-1>i50,tot<:S,0> = 50 dB"},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bLowFreq}, 2006, 56, 53, "C<:S,-1>tr,50-3150<:S,0> = -8 dB"},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bOEN}, 1996, 2, 52, "Rating according to \xD6NORM EN ISO 717-1"},
        {{&R::m_bField, &R::m_bImpactAirborne, &R::m_bDIN, &R::m_bFacade}, 1996, 9, 23,
         "<:F,Arial,13,500>D<:S,-1>nT<:F,Symbol,13,500><:S,-1>J<:F,Arial,13,500><:S,-1>"},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, 2006, 2, 52, "Rating according to ISO 717-1 / SIA 181-2006"},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, 1988, 2, 52, "Rating according to ISO 717-1"},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, 1988, 30, 53, ""},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, 1988, 30, 54, ""},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, 2006, 43, 53, "D<:S,-1>i,tot<:S,0> = 50 dB"},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, 1988, 2, 53,
         "    D<:S,-1>nT<:S,-1>,w<:S,0>(C;C<:S,-1>tr<:S,0>)  = 52 (-1; -5) dB"},
    };
    for (size_t k = 0; k < std::size(aCases); ++k) {
        SCOPED_TRACE(k);
        const auto& c = aCases[k];
        // The edition is set through the preparation step because the texts are written when the
        // page opens. The lambda may refer to the table row, as it is called before OpenPage
        // returns.
        CReportEXTGrid* pGrid = OpenPage(c.aFlags, true, [&c](CProjectDoc& project) {
            project.m_ReportInfo.m_nYear = c.nYear;
        });
        ASSERT_NE(nullptr, pGrid);
        EXPECT_STREQ(c.lpszText, Cell(*pGrid, c.nCol, c.nRow));
    }
}

TEST_F(CReportExtendedPagesTest, SiaPageMarksABandNearTheBackgroundAndEmptiesTheNoteWithoutOne)
{
    CAppSettings& settings = CProjectView::GetSettings();
    // The mark depends on the correction display and its number on the index option, so both are
    // set before the page is first filled.
    settings.m_bBgnCorrection = true;
    settings.m_bShowReportBgnIndex = true;
    settings.m_sTextBgnTooHigh = "Background";
    CReportEXTGrid* pGrid = OpenPage({&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, false, [](CProjectDoc& project) {
        // Status 2 puts the 100 Hz band at its correction limit.
        project.m_Calc.m_aSpec[4].InsertSpecLine(kBand, 30.0, 1, 2);
    });
    ASSERT_NE(nullptr, pGrid);
    EXPECT_STREQ("\xB3", Cell(*pGrid, 9, kBandRow));
    EXPECT_STREQ("1<:S,1>", Cell(*pGrid, 15, kBandRow));
    EXPECT_STREQ("<:F,Arial,8,400> 1<:S,1>: <:F,Arial,13,500>Background", Cell(*pGrid, 2, 48));
    // Status 1 takes the band off its limit while the page stays open. The second fill must
    // therefore overwrite the old mark and footnote with empty texts; skipping the cells would
    // leave them standing.
    Project().m_Calc.m_aSpec[4].SetMeasStatus(kBand, 1);
    Refill();
    EXPECT_STREQ("", Cell(*pGrid, 9, kBandRow));
    EXPECT_STREQ("", Cell(*pGrid, 2, 48));
}

// An impact-plus-airborne band is marked only when a correction of the
// band reached its limit, not for being shown.
TEST_F(CReportExtendedPagesTest, SiaPageMarksImpactAirborneBandsByTheirStatus)
{
    CProjectView::GetSettings().m_bBgnCorrection = true;
    // The display option is on in both rounds, so the status makes the difference: 1 is an
    // ordinary measured band, 2 one at its limit.
    for (BYTE nStatus : {BYTE(1), BYTE(2)}) {
        SCOPED_TRACE(nStatus);
        CReportEXTGrid* pGrid =
            OpenPage({&R::m_bField, &R::m_bImpactAirborne, &R::m_bSIA}, false, [nStatus](CProjectDoc& project) {
                project.m_Calc.m_aSpec[4].InsertSpecLine(kBand, 30.0, 1, nStatus);
            });
        ASSERT_NE(nullptr, pGrid);
        EXPECT_STREQ(nStatus == 2 ? "< " : "", Cell(*pGrid, 9, kBandRow));
        // The footnote has to appear exactly when the band is marked, so a note without a mark
        // fails as well.
        EXPECT_EQ(nStatus == 2, !Cell(*pGrid, 2, 48).IsEmpty());
    }
}

TEST_F(CReportExtendedPagesTest, StoresTheRoomTextsInTheProjectAndTheFilterForEveryProject)
{
    // The ISO project opens the extended page and the SIA project its own page, which covers
    // storing from both.
    for (const CFlags& aFlags : {CFlags{&R::m_bField, &R::m_bAirborne, &R::m_bISO},
                                 CFlags{&R::m_bField, &R::m_bAirborne, &R::m_bSIA}}) {
        CReportEXTGrid* pGrid = OpenPage(aFlags, true, [](CProjectDoc& project) {
            project.m_ReportInfo.m_sConditionSend = "furnished";
            project.m_ReportInfo.m_sNoiseType = "pink";
        });
        ASSERT_NE(nullptr, pGrid);
        // The position is asked from the grid since the room block is not laid out alike on the
        // two pages. One text is read from its cell and the next through the accessor, which
        // checks both ways to the stored text.
        const CFieldPos& condition = pGrid->RoomTextPos(CReportEXTGrid::kSourceCondition);
        EXPECT_STREQ("furnished", Cell(*pGrid, condition.nCol, condition.nRow));
        EXPECT_STREQ("pink", pGrid->GetRoomText(CReportEXTGrid::kNoiseType));
        // Every field gets a text with its own number, so two fields swapped while storing would
        // show up.
        for (int k = 0; k < CReportEXTGrid::kRoomTexts; ++k) {
            CString sText;
            sText.Format("text %d", k);
            pGrid->SetRoomText(static_cast<CReportEXTGrid::ERoomText>(k), sText);
        }
        // Carries the edited texts from the page back to the project and the settings. The
        // comparison below reads those and not the grid.
        pGrid->StoreFieldsToReportInfo();
        const CReportInfo& info = Project().m_ReportInfo;
        // The order has to match ERoomText, because entry k is compared with the text written to
        // field k. The last entry comes from the settings and not from the project.
        const CString aStored[] = {info.m_sConditionSend, info.m_sConditionReceive, info.m_sTypeSend,
                                   info.m_sTypeReceive,   info.m_sLocationSend,     info.m_sLocationReceive,
                                   info.m_sNoiseType,     CProjectView::GetSettings().m_sRec_Filter};
        for (int k = 0; k < CReportEXTGrid::kRoomTexts; ++k) {
            CString sText;
            sText.Format("text %d", k);
            EXPECT_EQ(sText, aStored[k]);
        }
    }
    // A new project of another kind shows "text 7" although nothing was entered in it, because the
    // receiving filter is kept in the settings that the projects share.
    CReportEXTGrid* pNext = OpenPage({&R::m_bField, &R::m_bImpact, &R::m_bISO}, true);
    ASSERT_NE(nullptr, pNext);
    EXPECT_STREQ("text 7", pNext->GetRoomText(CReportEXTGrid::kReceivingFilter));
}

TEST_F(CReportExtendedPagesTest, RoomTextsAreEditableAndPastedOnlyOnTheSiaPage)
{
    // On both pages the room cells accept input and carry the shade of editable cells.
    // IsEditableCell nevertheless answers true for them on the SIA page alone, so it cannot be
    // replaced by a look at the read-only flag.
    for (bool bSia : {false, true}) {
        SCOPED_TRACE(bSia);
        CReportEXTGrid* pGrid = OpenPage({&R::m_bField, &R::m_bAirborne, bSia ? &R::m_bSIA : &R::m_bISO}, true);
        ASSERT_NE(nullptr, pGrid);
        for (int k = 0; k < CReportEXTGrid::kRoomTexts; ++k) {
            const CFieldPos& pos = pGrid->RoomTextPos(static_cast<CReportEXTGrid::ERoomText>(k));
            CGRCell cell;
            pGrid->GetCellIndirect(pos.nCol, pos.nRow, &cell);
            EXPECT_FALSE(cell.GetReadOnly());
            EXPECT_EQ(CPageGrid::kEditableShade, cell.GetBackColor());
            EXPECT_EQ(bSia, pGrid->IsEditableCell(pos.nCol, pos.nRow));
        }
        // An ordinary input cell answers true on both pages, so the difference above is limited to
        // the room texts.
        EXPECT_TRUE(pGrid->IsEditableCell(18, 58));
    }
}

} // namespace
