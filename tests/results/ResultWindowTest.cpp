// The result window of a project: the grid of its kind and its title, the
// texts where they land, the fields, paste and the store when the focus
// leaves, the pages of the measurement sets, the level chart and its
// picture, and the commands.

#include "app/ShellWindowsFixture.h"

#include "app/ProjectWindows.h"
#include "app/ScreenPixels.h"
#include "grid/CGRCell.h"
#include "model/ViewKinds.h"
#include "res/resource.h"
#include "results/ResultAbsTabGrid.h"
#include "results/ResultCornerTabGrid.h"
#include "results/ResultLabTabGrid.h"
#include "results/ResultNumbers.h"
#include "results/ResultSIATabGrid.h"
#include "results/ResultTabGrid.h"
#include "results/ResultView.h"
#include "tables/FlankingTransCorrGrid.h"
#include "tests/grid/GridCellAt.h"
#include "tests/grid/GridWindowPixels.h"
#include "tests/results/WrappedFieldFit.h"
#include "tests/support/SessionClipboard.h"

#include <functional>

namespace {

using R = CReportInfo;
typedef std::vector<bool CReportInfo::*> CFlags;

// Opens result windows on newly made projects and reads their cells, titles and stored values.
// ShowResult comes first in most tests, since Project() works on the document it leaves in m_pDoc.
// A second call opens another project and moves m_pDoc to it.
class CResultWindowTest : public CShellWindowsTest {
protected:
    // A project of the kind, prepared before its result window opens.
    CResultView* ShowResult(const CFlags& aFlags, const std::function<void(CProjectDoc&)>& prepare = {},
                            int nViewKind = kViewKindResultTable)
    {
        // The document is stored before the preparation runs, because Project() reaches the
        // project through m_pDoc.
        m_pDoc = NewProject(aFlags);
        if (prepare)
            prepare(Project());
        m_pDoc->ShowView(nViewKind, FALSE, TRUE);
        PumpMessages();
        // Null stands for a view that isn't there or is of another class; callers assert the
        // result before they take a grid from it.
        return dynamic_cast<CResultView*>(CProjectWindows::FindView(m_pDoc, nViewKind));
    }
    // The result table of a rated laboratory airborne project whose 100 Hz
    // band has an unfavourable deviation of 3.4 dB and a correction of 0.7 dB.
    CResultView* ShowLabAirbornePage();
    // Needs a document in m_pDoc, which is null until a test has created a project. The reference
    // stays with that project even when m_pDoc moves on.
    CProjectDoc& Project() { return m_pDoc->GetProject(); }
    static CString Caption(CResultView* pView)
    {
        CString sText;
        pView->GetParentFrame()->GetWindowText(sText);
        return sText;
    }
    static CString Cell(CGRCtrl& grid, int nCol, int nRow) { return grid.GetCellText(nCol, nRow); }

    CVestolarDoc* m_pDoc = nullptr;
};

// Puts a rating into the project without any measurement behind it. A recalculation replaces these
// numbers, which one test below relies on. The ISO flag is set here too, so callers can leave it
// out of their flags.
void Rate(CProjectDoc& project, double dRating, double dC, double dCtr)
{
    project.m_ReportInfo.m_bISO = true;
    project.m_ReportInfo.m_sIndexStr = "R'";
    project.m_ReportInfo.m_sSubscript = "";
    project.m_Calc.m_dRating = dRating;
    project.m_Calc.m_dC = dC;
    project.m_Calc.m_dCtr = dCtr;
    project.m_Calc.m_dC50_3150 = -2.3;
}

constexpr int kLabBandWithDeviation = 20;  // 100 Hz

CResultView* CResultWindowTest::ShowLabAirbornePage()
{
    // Spectrum 3 holds the unfavourable deviations and spectrum 2 the corrections; the page shows
    // them in different columns, and the two values differ so that a mix-up would be seen.
    return ShowResult({&R::m_bLab, &R::m_bAirborne}, [](CProjectDoc& project) {
        Rate(project, 52.0, -1.0, -5.0);
        project.m_Calc.m_aSpec[3].InsertSpecLine(kLabBandWithDeviation, 3.4, 1, 1);
        project.m_Calc.m_aSpec[2].InsertSpecLine(kLabBandWithDeviation, 0.7, 1, 1);
    });
}

TEST_F(CResultWindowTest, TitlesEachKind)
{
    // One view kind can have several titles. The flanking kind is titled as a background noise
    // table when the project has the corner flag, and the background kind as an airborne noise
    // table for an impact-airborne project.
    const struct {
        CFlags aFlags;
        int nViewKind;
        const char* lpszTitle;
    } aCases[] = {
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kViewKindResultTable, "Result table"},
        {{&R::m_bLab, &R::m_bImpactAirborne}, kViewKindBgnCorrectionTable, "Airborne noise correction table"},
        {{&R::m_bField, &R::m_bAirborne}, kViewKindBgnCorrectionTable, "Background noise correction table"},
        {{&R::m_bField, &R::m_bISO, &R::m_bAirborne, &R::m_bCorner}, kViewKindFtmCorrectionTable,
         "Corner Background noise correction table"},
        {{&R::m_bLab, &R::m_bAirborne}, kViewKindFtmCorrectionTable, "Flanking transmission correction table"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszTitle);
        CResultView* pView = ShowResult(c.aFlags, {}, c.nViewKind);
        ASSERT_NE(nullptr, pView);
        EXPECT_EQ(Project().m_sName + " - " + c.lpszTitle, Caption(pView));
        // The correction tables have a grid of their own that is not a result grid, so
        // GetResultGrid gives null for them and code that serves both kinds has to use GetGrid.
        EXPECT_EQ(c.nViewKind == kViewKindResultTable, pView->GetResultGrid() != nullptr);
    }
}

TEST_F(CResultWindowTest, ChoosesTheGridOfTheProjectKind)
{
    enum Grid { kField, kCorner, kSia, kAbsorption, kLab };
    // The corner flag decides before the standards do, with ISO as with OEN. The SIA flag brings
    // its own grid only when ISO is not set as well; with both flags the project gets the plain
    // field grid.
    const struct {
        CFlags aFlags;
        Grid grid;
    } aCases[] = {
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bCorner}, kCorner},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bOEN, &R::m_bCorner}, kCorner},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, kField},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bSIA}, kField},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bSIA}, kSia},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bOEN}, kField},
        {{&R::m_bField, &R::m_bImpact, &R::m_bDIN}, kField},
        {{&R::m_bLab, &R::m_bAbsorption}, kAbsorption},
        {{&R::m_bLab, &R::m_bAirborne}, kLab},
        {{&R::m_bLab, &R::m_bImpact, &R::m_bReduction}, kLab},
    };
    for (size_t i = 0; i < std::size(aCases); ++i) {
        SCOPED_TRACE(i);
        CResultView* pView = ShowResult(aCases[i].aFlags);
        ASSERT_NE(nullptr, pView);
        CGRCtrl* pGrid = pView->GetGrid();
        // For a plain field page these four casts must all fail, while the last one succeeds for
        // each case, because the special grids derive from CResultTabGrid.
        EXPECT_EQ(aCases[i].grid == kCorner, dynamic_cast<CResultCornerTabGrid*>(pGrid) != nullptr);
        EXPECT_EQ(aCases[i].grid == kSia, dynamic_cast<CResultSIATabGrid*>(pGrid) != nullptr);
        EXPECT_EQ(aCases[i].grid == kAbsorption, dynamic_cast<CResultAbsTabGrid*>(pGrid) != nullptr);
        EXPECT_EQ(aCases[i].grid == kLab, dynamic_cast<CResultLabTabGrid*>(pGrid) != nullptr);
        EXPECT_NE(nullptr, dynamic_cast<CResultTabGrid*>(pGrid));
    }
}

TEST_F(CResultWindowTest, OpensTheCorrectionTablesWithTheirGrids)
{
    enum Grid { kBackground, kFlanking };
    // A corner project shows the background grid under the flanking view kind, so the kind of the
    // view must not be used to conclude the class of its grid.
    const struct {
        CFlags aFlags;
        int nViewKind;
        Grid grid;
    } aCases[] = {
        {{&R::m_bField, &R::m_bAirborne}, kViewKindBgnCorrectionTable, kBackground},
        {{&R::m_bField, &R::m_bAirborne}, kViewKindFtmCorrectionTable, kFlanking},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bCorner}, kViewKindFtmCorrectionTable, kBackground},
    };
    for (size_t i = 0; i < std::size(aCases); ++i) {
        SCOPED_TRACE(i);
        CResultView* pView = ShowResult(aCases[i].aFlags, {}, aCases[i].nViewKind);
        ASSERT_NE(nullptr, pView);
        CGRCtrl* pGrid = pView->GetGrid();
        // The flanking grid derives from the background grid, so this cast holds for both. Only
        // the next one tells them apart.
        ASSERT_NE(nullptr, dynamic_cast<CBgnCorrGrid*>(pGrid));
        EXPECT_EQ(aCases[i].grid == kFlanking, dynamic_cast<CFlankingTransCorrGrid*>(pGrid) != nullptr);
        EXPECT_EQ(aCases[i].nViewKind, pGrid->GetDlgCtrlID());
    }
}

TEST_F(CResultWindowTest, GivesEachMeasurementSetABlockOfTheCorrectionTable)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bAverageLoudspeaker},
                                    [](CProjectDoc& project) {
                                        // The list is emptied first, so the block count rests on
                                        // exactly two sets whatever a new project starts with.
                                        project.m_CalcSets.RemoveAll();
                                        for (const char* lpszLabel : {"#A", "#B"}) {
                                            CCalc set;
                                            set.m_sLabel = lpszLabel;
                                            project.m_CalcSets.Add(set);
                                        }
                                    },
                                    kViewKindBgnCorrectionTable);
    ASSERT_NE(nullptr, pView);
    CGRCtrl& grid = *pView->GetGrid();
    // The project's own block and those of the two sets make three. They start 52 rows apart, at
    // 0, 52 and 104, and the last one has no separating row: 3 * 52 - 1 = 155.
    EXPECT_EQ(52 * 3 - 1, grid.GetRowCount());
    EXPECT_EQ(CString("#B: Background noise correction table"), Cell(grid, 0, 104));
    EXPECT_EQ(3, pView->m_nPrintPages);
    // A second update has to fill the existing blocks again. If it appended them, the row count
    // would no longer be 155.
    pView->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(52 * 3 - 1, grid.GetRowCount());
}

// The flanking table is built on the background table's grid, but shows
// one block whatever the sets; its cell type is registered once however
// often the window is updated.
TEST_F(CResultWindowTest, FlankingTableKeepsOneBlockAndOneCellType)
{
    CResultView* pView = ShowResult({&R::m_bLab, &R::m_bAirborne, &R::m_bAverageLoudspeaker},
                                    [](CProjectDoc& project) {
                                        CCalc set;
                                        project.m_CalcSets.RemoveAll();
                                        project.m_CalcSets.Add(set);
                                        project.m_CalcSets.Add(set);
                                    },
                                    kViewKindFtmCorrectionTable);
    ASSERT_NE(nullptr, pView);
    auto* pGrid = dynamic_cast<CFlankingTransCorrGrid*>(pView->GetGrid());
    ASSERT_NE(nullptr, pGrid);
    EXPECT_EQ(CBgnCorrGrid::kBlockRows, pGrid->GetRowCount());
    // The type number is remembered before the second update; a repeated registration would hand
    // out another number and leave the earlier type behind in the grid.
    const int nType = pGrid->m_nMultiFontType;
    pView->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(CBgnCorrGrid::kBlockRows, pGrid->GetRowCount());
    EXPECT_EQ(nType, pGrid->m_nMultiFontType);
}

// The small elements' difference heading has a wider column.
TEST_F(CResultWindowTest, FlankingTableOfSmallElementsWidensTheDifference)
{
    for (bool bSmall : {false, true}) {
        SCOPED_TRACE(bSmall);
        CResultView* pView = ShowResult({&R::m_bLab, &R::m_bAirborne},
                                        [&](CProjectDoc& project) { project.m_ReportInfo.m_bSmallElements = bSmall; },
                                        kViewKindFtmCorrectionTable);
        ASSERT_NE(nullptr, pView);
        // Each pass opens a new project, so the 60 and the 90 are widths of separately built grids
        // and not one grid changed in place.
        EXPECT_EQ(bSmall ? 90 : 60, pView->GetGrid()->GetColWidth(5));
    }
}

TEST_F(CResultWindowTest, WritesTheSiaTotalsIntoTheAdaptationFields)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bSIA, &R::m_bLowFreq}, [](CProjectDoc& project) {
        // The year goes into the rating line as "SIA 181-2006". The total is cut toward zero like
        // the ratings, 55.9 to 55, and the term in the same way, -7.5 to -7.
        project.m_ReportInfo.m_nYear = 2006;
        project.m_ReportInfo.m_sIndexStr = "D";
        project.m_ReportInfo.m_sSubscript = "nT";
        project.m_Calc.m_dFinalValue = 55.9;
        project.m_Calc.m_dCtr50_3150 = -7.5;
    });
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    EXPECT_STREQ("D<:S,-1>i50,tot<:S,0> = 55 dB", Cell(grid, 43, 6));
    EXPECT_STREQ("C<:S,-1>tr,50-3150<:S,0> = -7 dB", Cell(grid, 56, 6));
    EXPECT_STREQ("Rating according to ISO 717-1 / SIA 181-2006", Cell(grid, 2, 5));
}

TEST_F(CResultWindowTest, KeepsTheCornerPagesOfEverySet)
{
    // The corner page needs its own headings on the set pages as well as the pages themselves, so
    // the test looks at a set's title, at the extent of its page and at a heading that belongs to
    // the corner columns.
    CResultView* pView = ShowResult(
        {&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bCorner, &R::m_bAverageLoudspeaker}, [](CProjectDoc& project) {
            project.m_ReportInfo.m_sTitle = "Title";
            for (const char* lpszLabel : {"#A", "#B"}) {
                CCalc set;
                set.m_sLabel = lpszLabel;
                project.m_CalcSets.Add(set);
            }
        });
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    // The set pages are 62 rows apart and the first begins at row 128, so "#B" as the second
    // begins at 128 + 62 = 190.
    EXPECT_STREQ("#B: Title", Cell(grid, 0, 190));
    // The grid must reach at least to row 247, or the lower part of the last set's page would have
    // no cells.
    EXPECT_LE(190 + 57, grid.GetRowCount() - 1);
    EXPECT_STREQ("<:F,Arial,13,500>L2<:S,-1>C", Cell(grid, 55, 15));
}

// The plain absorption page has no place for the pressure: it neither shows
// nor stores it, and the project keeps its value; the extended page does both.
TEST_F(CResultWindowTest, KeepsThePressureOfThePlainAbsorptionPage)
{
    const struct {
        bool bExtended;
        const char* lpszPressure;
        double dStored;
    } aCases[] = {{false, "", 101.3}, {true, "101.3", 99.5}};
    // The same cell is written in both passes. On the plain page the 99.5 lands in a cell that is
    // no pressure field, so 101.3 remains; on the extended page it replaces 101.3.
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.bExtended);
        CResultView* pView = ShowResult({&R::m_bLab, &R::m_bAbsorption}, [&](CProjectDoc& project) {
            project.m_ReportInfo.m_bAlpha_PW = c.bExtended;
            project.m_ReportInfo.m_dPressure1 = 101.3;
            project.m_ReportInfo.m_sHumidity = "55";
        });
        ASSERT_NE(nullptr, pView);
        CResultTabGrid& grid = *pView->GetResultGrid();
        EXPECT_EQ(58, grid.GetRowCount());
        EXPECT_FALSE(pView->HasChart());
        EXPECT_STREQ(c.lpszPressure, Cell(grid, 38, 43));
        // The extended page has no humidity text in this cell, yet storing must not empty the
        // project's "55". A page may only write back what it has a field for.
        EXPECT_STREQ(c.bExtended ? "" : "55", Cell(grid, 18, 43));
        grid.SetCellText(38, 43, "99.5");
        grid.StoreEditableTexts();
        EXPECT_DOUBLE_EQ(c.dStored, Project().m_ReportInfo.m_dPressure1);
        EXPECT_STREQ("55", Project().m_ReportInfo.m_sHumidity);
    }
}

// ISO 354 names the empty room's reverberation time T1 and the room's with
// the specimen T2; the page heads the columns so.
TEST_F(CResultWindowTest, HeadsTheEmptyRoomsTimesT1AndTheSpecimensT2)
{
    constexpr int kBand125Hz = 21;
    const struct {
        int nTable;
        double dTime;
        const char* lpszShown;
        const char* lpszHeading;
    } aRooms[] = {{126, 3.0, "3.00", "T1"}, {124, 2.0, "2.00", "T2"}};
    CResultView* pView = ShowResult({&R::m_bLab, &R::m_bAbsorption}, [&](CProjectDoc& project) {
        // A table's average is its first record; one measurement averages to itself.
        for (const auto& room : aRooms) {
            // The list gets the record twice: the first stands for the average the page reads, the
            // second for the one measurement behind it.
            NBuildData rec;
            rec.m_Spectrum.InsertSpecLine(kBand125Hz, room.dTime, 1, 1);
            CMeasurementList& list = *project.GetMeasurementList(room.nTable);
            list.RemoveAll();
            list.AddTail(rec);
            list.AddTail(rec);
        }
    });
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    for (const auto& room : aRooms) {
        SCOPED_TRACE(room.nTable);
        // The column is searched and not fixed, since the test is about the heading over a time
        // and not about its place. The band index is also the row number, and the search stops at
        // the last column, so a missing time fails the assertion below.
        int nCol = 9;
        while (nCol < grid.GetColCount() && Cell(grid, nCol, kBand125Hz) != room.lpszShown)
            ++nCol;
        ASSERT_LT(nCol, grid.GetColCount()) << "the table's time is shown";
        EXPECT_STREQ(room.lpszHeading, Cell(grid, nCol, 15));
        EXPECT_STREQ("[s]", Cell(grid, nCol, 16));
    }
}

// A temperature or pressure emptied on the page is stored as not given,
// never as 0 °C or 0 kPa; a zero loads as an empty field.
TEST_F(CResultWindowTest, StoresTheLaboratoryConditions)
{
    // Loading and storing are checked in one pass: 21.5 is shown and then emptied, 0.0 is shown as
    // empty and "0" typed over it, and a missing value is replaced by 19.8. An empty text and a
    // zero both end as -999.0.
    const struct {
        double dLoaded;
        const char* lpszShown;
        const char* lpszTyped;
        double dStored;
    } aCases[] = {{21.5, "21.5", "", -999.0}, {0.0, "", "0", -999.0}, {-999.0, "", "19.8", 19.8}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.dLoaded);
        CResultView* pView = ShowResult({&R::m_bLab, &R::m_bAirborne}, [&](CProjectDoc& project) {
            project.m_ReportInfo.m_dTemperature1 = c.dLoaded;
            project.m_ReportInfo.m_dPressure1 = c.dLoaded;
            project.m_ReportInfo.m_dArea = 10.0;
            project.m_ReportInfo.m_sMassPerUnit = "420";
        });
        ASSERT_NE(nullptr, pView);
        CResultTabGrid& grid = *pView->GetResultGrid();
        EXPECT_STREQ("Temperature: ", Cell(grid, 40, 40));
        EXPECT_STREQ(c.lpszShown, Cell(grid, 56, 40));
        EXPECT_STREQ(c.lpszShown, Cell(grid, 18, 43));
        EXPECT_STREQ("10.00", Cell(grid, 56, 42));
        EXPECT_STREQ("420", Cell(grid, 56, 41));
        grid.SetCellText(56, 40, c.lpszTyped);
        grid.SetCellText(18, 43, c.lpszTyped);
        // The area follows the same rule as temperature and pressure: a zero typed over 10.00 is
        // stored as missing.
        grid.SetCellText(56, 42, "0");
        grid.StoreEditableTexts();
        EXPECT_DOUBLE_EQ(c.dStored, Project().m_ReportInfo.m_dTemperature1);
        EXPECT_DOUBLE_EQ(c.dStored, Project().m_ReportInfo.m_dPressure1);
        EXPECT_DOUBLE_EQ(-999.0, Project().m_ReportInfo.m_dArea);
    }
}

// The impact pages show the curing time where the others show the test
// opening, and leave the project's area alone.
TEST_F(CResultWindowTest, ShowsTheCuringTimeOfAnImpactProject)
{
    CResultView* pView = ShowResult({&R::m_bLab, &R::m_bImpact}, [](CProjectDoc& project) {
        project.m_ReportInfo.m_sCuringTime = "28 d";
        project.m_ReportInfo.m_dArea = 10.0;
    });
    ASSERT_NE(nullptr, pView);
    // The curing time is kept in an edit field of the laboratory grid and not in a cell, so the
    // test needs the derived class. A cast to a reference throws if the grid is of another class.
    CResultLabTabGrid& grid = dynamic_cast<CResultLabTabGrid&>(*pView->GetResultGrid());
    EXPECT_STREQ("Curing time:", Cell(grid, 40, 42));
    EXPECT_STREQ("28 d", grid.GetEditFieldText());
    grid.SetCuringTimeText("30 d");
    grid.StoreEditableTexts();
    EXPECT_STREQ("30 d", Project().m_ReportInfo.m_sCuringTime);
    // Storing the page must skip the area here, because the place of its field is taken by the
    // curing time. Reading that text as a number would destroy the 10.0.
    EXPECT_DOUBLE_EQ(10.0, Project().m_ReportInfo.m_dArea);
}

TEST_F(CResultWindowTest, WritesTheLaboratoryImprovementPages)
{
    // Expected texts of several laboratory pages at fixed cells. The rating of 12.8 appears as 12,
    // cut like the other ratings, and the D in the Symbol font is drawn as a capital delta.
    const struct {
        CFlags aFlags;
        int nCol, nRow;
        const char* lpszText;
    } aCases[] = {
        {{&R::m_bLab, &R::m_bAirborne, &R::m_bImprovement}, 2, 6,
         "<:F,Symbol,13,500>D<:F,Arial,13,500>R<:S,-1>w,light<:S,0> = 12 dB"},
        {{&R::m_bLab, &R::m_bAirborne, &R::m_bImprovement}, 2, 5, "Rating according to ISO 717-1 / 140-16"},
        {{&R::m_bLab, &R::m_bAirborne, &R::m_bImprovement}, 21, 15, "<:F,Arial,13,500>R<:S,-1>with"},
        {{&R::m_bLab, &R::m_bImpact, &R::m_bReduction}, 2, 5, "Rating according to ISO 717-2"},
        {{&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight}, 2, 41, "Type of reference floor:"},
        {{&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight}, 18, 41, "2"},
        {{&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight}, 23, 41, "No."},
        {{&R::m_bLab, &R::m_bAirborne}, 39, 15, "Background noise"},
    };
    for (size_t i = 0; i < std::size(aCases); ++i) {
        SCOPED_TRACE(i);
        CResultView* pView = ShowResult(aCases[i].aFlags, [](CProjectDoc& project) {
            project.m_ReportInfo.m_nCoincidenceFreq = 2;
            project.m_ReportInfo.m_sPageText5 = "2";
            project.m_ReportInfo.m_sSourceRoomVolume = "55";
            project.m_Calc.m_dRating = 12.8;
        });
        ASSERT_NE(nullptr, pView);
        CResultTabGrid& grid = *pView->GetResultGrid();
        EXPECT_STREQ(aCases[i].lpszText, Cell(grid, aCases[i].nCol, aCases[i].nRow));
        // Only the airborne variant has the long grid with 122 rows; the other pages end after 58.
        // The variant is asked from the same function for each case, so the table needs no column
        // for it.
        EXPECT_EQ(CLabLines::VariantOf(Project().m_ReportInfo) == ELabVariant::kAirborne ? 122 : 58,
                  grid.GetRowCount());
        grid.StoreEditableTexts();
        // The pages are stored without an edit, and the source room volume must come through
        // unchanged whether or not the page has a field for it.
        EXPECT_STREQ("55", Project().m_ReportInfo.m_sSourceRoomVolume);
    }
}

// The laboratory airborne page shows the field page's groups at its own
// columns, the unfavourable deviations among them, and the two status
// columns beside them; the status headings read whole in the page's font.
TEST_F(CResultWindowTest, ShowsTheDeviationColumnOnTheLaboratoryAirbornePage)
{
    constexpr int kBandWithout = 21;
    CResultView* pView = ShowLabAirbornePage();
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    // A null unit marks the two status columns. Their heading covers both heading rows, so there
    // is no separate unit cell to compare.
    const struct {
        int nCol;
        const char* lpszHeading;
        const char* lpszUnit;
    } aColumns[] = {
        {15, "L2", "[dB]"}, {21, "T", "[s]"}, {27, "Corr.", "[dB]"}, {33, "u. Dev.", "[dB]"},
        {39, "Background noise", nullptr}, {51, "Flanking transmission", nullptr},
    };
    for (const auto& column : aColumns) {
        SCOPED_TRACE(column.lpszHeading);
        EXPECT_STREQ(column.lpszHeading, Cell(grid, column.nCol, 15));
        if (column.lpszUnit != nullptr) {
            EXPECT_STREQ(column.lpszUnit, Cell(grid, column.nCol, 16));
        }
    }
    EXPECT_STREQ("3.4", Cell(grid, 33, kLabBandWithDeviation));
    EXPECT_STREQ("0.7", Cell(grid, 27, kLabBandWithDeviation));
    // The band without a deviation shows an empty cell and not "0.0", so a reader can tell a
    // missing value from a computed zero.
    EXPECT_STREQ("", Cell(grid, 33, kBandWithout));
    EXPECT_STREQ("", Cell(grid, 39, kLabBandWithDeviation));

    for (int nCol : {39, 51}) {
        SCOPED_TRACE(nCol);
        // GetJoinRange takes the cell in its first two arguments and writes the range back into
        // all four, so the variables start at the heading itself.
        int nFirstCol = nCol, nFirstRow = 15, nEndCol = nCol, nEndRow = 15;
        grid.GetJoinRange(nFirstCol, nFirstRow, nEndCol, nEndRow);
        EXPECT_EQ(16, nEndRow) << "the heading takes both heading rows";
        // Zero or less means that the wrapped text fits into the height of its field.
        EXPECT_LE(WrappedFieldOverflow(grid, nCol, 15), 0);
        CGRCell heading, neighbour;
        grid.GetCellIndirect(nCol, 15, &heading);
        grid.GetCellIndirect(33, 15, &neighbour);
        EXPECT_EQ(neighbour.GetFont(), heading.GetFont()) << "set in the neighbour's font";
    }
}

// The laboratory airborne page sets its band values right-aligned as the
// field pages do, so that two columns never read as one run of digits, and
// centres the status columns' headings over their columns.
TEST_F(CResultWindowTest, AlignsTheLaboratoryAirbornePageAsTheFieldPages)
{
    CResultView* pView = ShowLabAirbornePage();
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    const struct {
        const char* lpszCase;
        int nCol, nRow;
        short nAlignment;
    } aCells[] = {
        {"R", 9, kLabBandWithDeviation, kAlignRight},
        {"L2", 15, kLabBandWithDeviation, kAlignRight},
        {"T", 21, kLabBandWithDeviation, kAlignRight},
        {"Corr.", 27, kLabBandWithDeviation, kAlignRight},
        {"u. Dev.", 33, kLabBandWithDeviation, kAlignRight},
        {"Background noise", 39, 15, kAlignCenter | kAlignVCenter},
        {"Flanking transmission", 51, 15, kAlignCenter | kAlignVCenter},
    };
    for (const auto& c : aCells) {
        SCOPED_TRACE(c.lpszCase);
        // Only the expected bits are compared, so other alignment flags in the cell don't matter.
        // A cell with more bits than expected passes too.
        EXPECT_EQ(c.nAlignment, CellAt(grid, c.nCol, c.nRow).GetAlignment() & c.nAlignment);
    }
    // The masked comparison above would not notice a left flag set beside the right one, so that
    // flag is tested separately.
    EXPECT_EQ(0, CellAt(grid, 15, kLabBandWithDeviation).GetAlignment() & kAlignLeft);
}

TEST_F(CResultWindowTest, WritesTheSingleNumbersIntoTheirCells)
{
    // The flags name no standard, because Rate sets the ISO flag itself before the window opens.
    // The line "Rating according to ISO 717-1" confirms that the page sees it.
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bReduction},
                                    [](CProjectDoc& project) { Rate(project, 52.4, -1.4, -5.7); });
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    EXPECT_STREQ("    R'<:S,-1>w<:S,0>(C;C<:S,-1>tr<:S,0>)  = 52 (-1; -5) dB", Cell(grid, 2, 6));
    EXPECT_STREQ("C<:S,-1>50-3150<:S,0>    = -2 dB", Cell(grid, 30, 6));
    EXPECT_STREQ("Rating according to ISO 717-1", Cell(grid, 2, 5));
    EXPECT_STREQ("Receiving room volume:", Cell(grid, 2, 40));
    // The band rows start at row 17 with 50 Hz and end at row 37 with 5000 Hz, so a band's index
    // can be used directly as its row.
    EXPECT_STREQ("50", Cell(grid, 2, 17));
    EXPECT_STREQ("5000", Cell(grid, 2, 37));

    // The flag is set to true first, so the result of the command doesn't depend on the state the
    // application started with.
    App().m_bExactRating = true;
    Command(ID_EXTRAS_TENTH_DB_ACCURACY);  // flips it back off and recalculates
    EXPECT_FALSE(App().m_bExactRating);
}

// The band table's heading and the rating block are closed on the screen
// as on paper: the "R'" heading and the single-number line are multi-font
// cells, whose background must leave their own lines standing.
TEST_F(CResultWindowTest, DrawsTheLinesThroughItsMultiFontCells)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    // The positions come from the grid's layout, so the runs follow the cells if the layout moves
    // them.
    const CResultLayout& l = grid.GetLayout();
    const int nRatingRow = l.m_resultLine.nRow, nHead = l.m_nHeadingRow, nBand = l.m_nFirstBandRow;
    const int nValue = l.m_nValueCol, nGroup = l.GroupCol(0);
    // Each run has its name, whether it is vertical, and the column and row where it starts and
    // ends. The runs pass more than one cell, because a line drawn by one cell can be erased by
    // the background of the next.
    const CGridLineRun aRuns[] = {
        {"left of the rating", true, 2, nRatingRow, 2, l.m_note.nRow + 1},
        {"over the heading", false, 2, nHead, nGroup, nHead},
        {"under the heading", false, 2, nBand, nGroup, nBand},
        {"left of the values", true, nValue, nHead, nValue, nBand + 2},
    };
    for (const CGridLineRun& run : aRuns)
        EXPECT_EQ("", LineBreaks(grid, run, RGB(0, 0, 0))) << run.lpszName;
}

// The page opened from the menu draws each joined range as one cell: the
// result line and the evaluation note show their texts past the first
// cell of their range, where a cell on its own would cut them off.
TEST_F(CResultWindowTest, ShowsItsJoinedRangesAsOneCellEach)
{
    m_pDoc = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    // The window is opened by the menu command and not by ShowView, so the drawing is tested along
    // the way a user takes.
    Command(ID_VIEW_OPEN_RESULT_TABLE);
    auto* pView = dynamic_cast<CResultView*>(CProjectWindows::FindView(m_pDoc, kViewKindResultTable));
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    const HWND hPage = grid.GetCellArea()->GetSafeHwnd();
    // The pixels are read from the screen. This comes first because a covered or outdated window
    // would make the ink counts below meaningless.
    ASSERT_EQ("", ScreenShowsWhatItPaints(hPage));
    const CWindowPixels shown = CWindowPixels::FromScreen(hPage);

    const CResultLayout& l = grid.GetLayout();
    // The note spans two rows up to column 29, and the result line one row up to column 67.
    const struct {
        const char* lpszName;
        CFieldPos first;
        int nEndCol, nEndRow;
    } kRanges[] = {
        {"evaluation note", l.m_note, 29, l.m_note.nRow + 1},
        {"result line", l.m_resultLine, 67, l.m_resultLine.nRow},
    };
    for (const auto& range : kRanges) {
        SCOPED_TRACE(range.lpszName);
        ASSERT_FALSE(Cell(grid, range.first.nCol, range.first.nRow).IsEmpty());
        int nCol = range.first.nCol, nRow = range.first.nRow, nEndCol = 0, nEndRow = 0;
        // The call succeeds with 0 and replaces the start cell by the first cell of the range, so
        // the comparison below also proves that the range begins where the layout says.
        ASSERT_EQ(0, grid.GetJoinRange(nCol, nRow, nEndCol, nEndRow));
        EXPECT_EQ((std::vector<int>{range.first.nCol, range.first.nRow, range.nEndCol, range.nEndRow}),
                  (std::vector<int>{nCol, nRow, nEndCol, nEndRow}));
        CRect rangeRect;
        grid.GetCellRect(range.first.nCol, range.first.nRow, &rangeRect);
        CRect pastFirstCell = rangeRect;
        // The rectangle of the first cell covers the whole joined range. Its own column width is
        // taken off the left side, so ink in the rest can only come from text that runs on.
        pastFirstCell.left += grid.GetColWidth(range.first.nCol);
        pastFirstCell.DeflateRect(2, 2);  // the range's frame lines left out
        EXPECT_GT(shown.InkIn(pastFirstCell), 0);
    }
}

// The evaluation note and the area's label wrap within their fields, and
// the fields grow until the whole texts show.
TEST_F(CResultWindowTest, ShowsTheWholeEvaluationNoteAndLabels)
{
    // A field page and a laboratory page are tried, since they lay out the same two fields in
    // grids of different classes.
    const CFlags aKinds[] = {{&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction},
                             {&R::m_bLab, &R::m_bAirborne, &R::m_bReduction}};
    for (const CFlags& aFlags : aKinds) {
        CResultView* pView = ShowResult(aFlags);
        ASSERT_NE(nullptr, pView);
        CResultTabGrid& grid = *pView->GetResultGrid();
        for (const CFieldPos& field : {CFieldPos{7, 2}, CFieldPos{42, 2}}) {
            // An empty field has nothing that could overflow, so the text is checked first;
            // otherwise the next line would pass without testing anything.
            ASSERT_FALSE(Cell(grid, field.nCol, field.nRow).IsEmpty()) << field.nRow;
            EXPECT_LE(WrappedFieldOverflow(grid, field.nCol, field.nRow), 0) << Cell(grid, field.nCol, field.nRow);
        }
    }
}

// A sentence wraps where its field ends in the field's font, not where the
// line breaks written for another width put it: those become blanks.
TEST_F(CResultWindowTest, TheEvaluationNoteFlowsWithinItsField)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    const CString sNote = Cell(*pView->GetResultGrid(), 2, 7);
    EXPECT_EQ(-1, sNote.Find('\n')) << sNote;
    // Finding the phrase in one piece shows that a blank took the place of a line break. Had the
    // breaks just been deleted, words at the old line ends would run together.
    EXPECT_NE(-1, sNote.Find("results obtained in one-third-octave bands")) << sNote;
}

// A field shows its value rounded as the band texts round (a half up); one
// the user did not edit reads the value the page wrote, with the
// decimals it does not show; a text the user pastes there reads as that
// text (zero is no value), even the one the page showed.
TEST_F(CResultWindowTest, ShowsAndReadsTheNumberFields)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    // The limit between missing and present lies at -499.5: that value and lower ones are shown as
    // empty, -499.4 as a number. A 0.0 set by the program is shown and read back as 0.0, unlike a
    // pasted one.
    const struct {
        double dValue;
        const char* lpszText;
    } aCases[] = {{-499.5, ""}, {-500.0, ""}, {-499.4, "-499.4"}, {0.0, "0.0"}, {54.25, "54.3"}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.dValue);
        grid.SetReceivingRoomVolume(c.dValue);
        EXPECT_STREQ(c.lpszText, Cell(grid, 18, 40));
        // The getter returns 54.25 although the cell reads "54.3", so the page must remember the
        // number beside the text. Reading the cell would lose the second decimal.
        EXPECT_DOUBLE_EQ(c.dValue, grid.GetReceivingRoomVolume());
    }
    for (const auto& pasted : {std::make_pair("54.2", 54.2), std::make_pair("0.0", -999.0)}) {
        SCOPED_TRACE(pasted.first);
        // The value is set again before each paste, so the second paste starts from 54.25 and not
        // from the result of the first.
        grid.SetReceivingRoomVolume(54.25);
        grid.GotoCell(18, 40);
        grid.PasteText(pasted.first);
        EXPECT_DOUBLE_EQ(pasted.second, grid.GetReceivingRoomVolume());
    }
}

// Every number a result page stores takes a number only. Its field takes
// no typed key (the numbers are typed on the report); a pasted text it
// cannot read ("9abc", "2l") refuses the paste with one message naming the
// text, and the field and the project keep their value (it was stored as no
// value); a number is stored as pasted.
TEST_F(CResultWindowTest, ANumberFieldTakesOnlyANumberAndKeepsItsValue)
{
    const CFlags kFieldPage = {&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction};
    const CFlags kAstmPage = {&R::m_bField, &R::m_bAirborne, &R::m_bASTM};
    const CFlags kLabPage = {&R::m_bLab, &R::m_bAirborne};
    const CFlags kAbsorptionPage = {&R::m_bLab, &R::m_bAbsorption};
    const CFlags kTwoRoomAbsorptionPage = {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_PW};
    // The value differs from the numbers in the table, so a field that wasn't stored can't look
    // like one that was.
    constexpr double kHeld = 30.0;
    // The member pointer ties a cell to the value behind it. It is used to prepare the project, to
    // prove that a refused paste kept the value and to read what was stored.
    const struct {
        const char* lpszField;
        CFlags aFlags;
        int nCol;
        int nRow;
        double CReportInfo::*pValue;
        const char* lpszNumber;  // with the field's decimals
        double dNumber;
    } aFields[] = {
        {"receiving volume", kFieldPage, 18, 40, &R::m_dVolume, "45.6", 45.6},
        {"separating area", kFieldPage, 18, 42, &R::m_dArea, "12.34", 12.34},
        {"ASTM temperature", kAstmPage, 48, 40, &R::m_dTemperature1, "21.5", 21.5},
        {"laboratory volume", kLabPage, 18, 40, &R::m_dVolume, "45.6", 45.6},
        {"laboratory temperature", kLabPage, 56, 40, &R::m_dTemperature1, "21.5", 21.5},
        {"laboratory pressure", kLabPage, 18, 43, &R::m_dPressure1, "99.5", 99.5},
        {"test opening", kLabPage, 56, 42, &R::m_dArea, "12.34", 12.34},
        {"room volume", kAbsorptionPage, 18, 40, &R::m_dVolume, "45.6", 45.6},
        {"surface area", kAbsorptionPage, 18, 41, &R::m_dArea, "12.34", 12.34},
        {"room temperature", kAbsorptionPage, 18, 42, &R::m_dTemperature1, "21.5", 21.5},
        {"two-room volume", kTwoRoomAbsorptionPage, 16, 42, &R::m_dVolume, "45.6", 45.6},
        {"two-room surface area", kTwoRoomAbsorptionPage, 16, 41, &R::m_dArea, "12.34", 12.34},
        {"empty-room humidity", kTwoRoomAbsorptionPage, 38, 41, &R::m_dHumidity1, "55.5", 55.5},
        {"empty-room temperature", kTwoRoomAbsorptionPage, 38, 42, &R::m_dTemperature1, "21.5", 21.5},
        {"empty-room pressure", kTwoRoomAbsorptionPage, 38, 43, &R::m_dPressure1, "99.5", 99.5},
        {"humidity with the object", kTwoRoomAbsorptionPage, 60, 41, &R::m_dHumidity2, "55.5", 55.5},
        {"temperature with the object", kTwoRoomAbsorptionPage, 60, 42, &R::m_dTemperature2, "21.5", 21.5},
        {"pressure with the object", kTwoRoomAbsorptionPage, 60, 43, &R::m_dPressure2, "99.5", 99.5},
    };
    for (const auto& f : aFields) {
        SCOPED_TRACE(f.lpszField);
        CResultView* pView = ShowResult(f.aFlags, [&f](CProjectDoc& project) { project.m_ReportInfo.*f.pValue = kHeld; });
        ASSERT_NE(nullptr, pView);
        CResultTabGrid& grid = *pView->GetResultGrid();
        const CString sShown = Cell(grid, f.nCol, f.nRow);
        // The fields show different numbers of decimals, so the text is compared as a number. This
        // also makes sure that the cell is really the one that shows this value.
        ASSERT_DOUBLE_EQ(kHeld, CResultNumbers::FieldValue(sShown, '.')) << sShown;
        // Keys go to the window with the focus, so the cell area gets it first and the messages
        // are handled before anything is typed.
        grid.GetCellArea()->SetFocus();
        grid.GotoCell(f.nCol, f.nRow);
        PumpMessages();
        for (const char* p = "2l"; *p != '\0'; ++p)
            PressOnTheKeyboard({static_cast<UINT>(LOBYTE(::VkKeyScanA(*p)))});
        EXPECT_FALSE(grid.IsEditing());
        for (const char* lpszPasted : {"9abc", "2l"}) {
            SCOPED_TRACE(lpszPasted);
            // The boxes of the previous paste are removed, so the count of one below belongs to
            // this paste alone.
            m_boxes.Clear();
            ASSERT_TRUE(PutTextOnTheSessionClipboard(lpszPasted));
            grid.OnPaste();
            ASSERT_EQ(1u, m_boxes.m_boxes.size());
            EXPECT_NE(std::string::npos, m_boxes.m_boxes[0].sText.find('"' + std::string(lpszPasted) + '"'))
                << m_boxes.m_boxes[0].sText;
            // The cell must show the old text again and the project must hold the old number: a
            // refused paste changes neither of them.
            EXPECT_STREQ(sShown, Cell(grid, f.nCol, f.nRow));
            EXPECT_DOUBLE_EQ(kHeld, Project().m_ReportInfo.*f.pValue);
        }
        m_boxes.Clear();
        ASSERT_TRUE(PutTextOnTheSessionClipboard(f.lpszNumber));
        grid.OnPaste();
        // The text behind the macro is evaluated only when the check fails, so the first box isn't
        // read while the list is empty.
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << m_boxes.m_boxes[0].sText;
        // The paste command stores at once. The field doesn't have to be left before the project
        // has the number.
        EXPECT_DOUBLE_EQ(f.dNumber, Project().m_ReportInfo.*f.pValue);
    }
}

// The focus leaving a result page nobody typed into stores back every
// number as the project holds it, with the decimals the page does not show,
// and leaves the workspace unmodified.
TEST_F(CResultWindowTest, APageLeftUntouchedKeepsEveryDecimal)
{
    const CFlags aKinds[] = {
        {&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction},
        {&R::m_bLab, &R::m_bAirborne},
    };
    for (const CFlags& aFlags : aKinds) {
        CResultView* pView = ShowResult(aFlags, [](CProjectDoc& project) {
            // The numbers have more decimals than their fields show, so storing the visible text
            // would change them: 10.1249 would come back as 10.12.
            CReportInfo& info = project.m_ReportInfo;
            info.m_dVolume = 50.123;
            info.m_dArea = 10.1249;
            info.m_dTemperature1 = 20.2499;
            info.m_dPressure1 = 101.325;
        });
        ASSERT_NE(nullptr, pView);
        SCOPED_TRACE(Caption(pView));
        // The mark is cleared after the window has opened, so only what the loss of focus does can
        // set it again.
        App().m_bWorkspaceModified = false;
        // The copy is compared as a whole, so a change in a field that isn't named here is found
        // as well.
        const CReportInfo before = Project().m_ReportInfo;
        pView->GetResultGrid()->OnKillFocus(0, &MainFrame());
        EXPECT_TRUE(Project().m_ReportInfo.HoldsTheSameAs(before));
        EXPECT_DOUBLE_EQ(50.123, Project().m_ReportInfo.m_dVolume);
        EXPECT_DOUBLE_EQ(10.1249, Project().m_ReportInfo.m_dArea);
        EXPECT_FALSE(App().m_bWorkspaceModified);
    }
}

TEST_F(CResultWindowTest, PastesOverCellsAndStoresWhenTheFieldIsLeft)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    grid.GotoCell(18, 40);
    // The text is cut at the tab and the line end and fills three cells from the current one:
    // (18,40), (19,40) and (18,41).
    grid.PasteText("61.5\tb\r\nc");
    grid.m_bPasted = TRUE;

    EXPECT_STREQ("61.5", Cell(grid, 18, 40));
    EXPECT_STREQ("b", Cell(grid, 19, 40));
    EXPECT_STREQ("c", Cell(grid, 18, 41));
    // The two corners of the pasted block are selected. The lower right one, (19,41), received no
    // text, so the selection is the full rectangle and not just the cells written.
    for (const auto& cell : {std::make_pair(18, 40), std::make_pair(19, 41)}) {
        int nBlock = 0;
        EXPECT_TRUE(grid.IsSelected(cell.first, cell.second, &nBlock));
    }
    // At this point the number stands in the cell only. It reaches the project when the current
    // cell changes on the next line, which needs m_bPasted to be set.
    EXPECT_NE(61.5, Project().m_ReportInfo.m_dVolume);

    grid.GotoCell(5, 5);
    EXPECT_DOUBLE_EQ(61.5, Project().m_ReportInfo.m_dVolume);
    EXPECT_STREQ("61.5", Cell(grid, 18, 40));  // refilled by the recalculation from the stored value
}

TEST_F(CResultWindowTest, WritesNothingPastTheGrid)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    ASSERT_EQ(71, grid.GetColCount());
    ASSERT_EQ(122, grid.GetRowCount());
    grid.GotoCell(69, 120);
    // Three columns and three lines are pasted two cells before the corner. Columns 69 and 70 of
    // rows 120 and 121 take "x", "y", "u" and "v"; the rest is dropped and the grid must not grow
    // for it.
    grid.PasteText("x\ty\tz\r\nu\tv\tw\r\nlost");
    EXPECT_STREQ("y", Cell(grid, 70, 120));
    EXPECT_STREQ("v", Cell(grid, 70, 121));
    EXPECT_EQ(71, grid.GetColCount());
    EXPECT_EQ(122, grid.GetRowCount());
}

// In the remarks the line end belongs to the text, so the paste fills one cell and the project
// gets both lines. In other cells the same text would be split over two rows.
TEST_F(CResultWindowTest, KeepsEveryPastedLineInTheRemarks)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    grid.GotoCell(0, 45);
    grid.PasteText("first line\r\nsecond line");
    grid.StoreEditableTexts();
    EXPECT_STREQ("first line\r\nsecond line", Project().m_ReportInfo.m_sRemarksLabel);
}

TEST_F(CResultWindowTest, DeleteOnTheRemarksStartsAnEdit)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    // This cell holds a label and not an editable field, so the key must leave it alone.
    grid.GotoCell(2, 40);
    UINT nKey = VK_DELETE;
    grid.OnKeyDown(&nKey, 0);
    EXPECT_FALSE(grid.IsEditing());

    grid.GotoCell(0, 45);
    // The handler gets a pointer to the key and may change it, so the key is set again before the
    // second call.
    nKey = VK_DELETE;
    grid.OnKeyDown(&nKey, 0);
    EXPECT_TRUE(grid.IsEditing());
}

// A field cleared in its edit and left by a click elsewhere is stored empty.
TEST_F(CResultWindowTest, StoresAnEmptiedFieldWhenTheFocusLeaves)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO}, [](CProjectDoc& project) {
        project.m_ReportInfo.m_sRemarksLabel = "Remarks: old";
    });
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    EXPECT_STREQ("Remarks: old", Cell(grid, 0, 45));
    grid.GotoCell(0, 45);
    grid.StartEdit();
    ASSERT_TRUE(grid.IsEditing());
    // Starting the edit gives the focus to the edit control, which is how the test gets hold of
    // it.
    CWnd* pEdit = CWnd::GetFocus();
    ASSERT_NE(nullptr, pEdit);
    pEdit->SetWindowText("");
    // The text is still only in the edit control when the focus goes. The handler has to end the
    // edit before it stores, or the old remarks would be kept.
    grid.OnKillFocus(0, &MainFrame());
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_STREQ("", Project().m_ReportInfo.m_sRemarksLabel);
}

TEST_F(CResultWindowTest, AddsAPagePerMeasurementSet)
{
    const struct {
        int nSets;
        std::vector<int> aPageRows;
        int nPrintPages;
    } aCases[] = {{3, {128, 190, 252}, 5}, {1, {}, 2}};
    // With three sets a page for each follows the project's two, at rows 128, 190 and 252, which
    // makes five pages to print. A single set adds no page, so the grid keeps its 122 rows and two
    // pages.
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nSets);
        CResultView* pView = ShowResult(
            {&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bAverageLoudspeaker}, [&](CProjectDoc& project) {
                project.m_ReportInfo.m_sTitle = "Title";
                for (int i = 0; i < c.nSets; ++i) {
                    CCalc set;
                    set.m_sLabel.Format("#%c", 'A' + i);
                    project.m_CalcSets.Add(set);
                }
            });
        ASSERT_NE(nullptr, pView);
        CResultTabGrid& grid = *pView->GetResultGrid();
        for (size_t i = 0; i < c.aPageRows.size(); ++i) {
            CString sTitle;
            sTitle.Format("#%c: Title", 'A' + static_cast<int>(i));
            EXPECT_EQ(sTitle, Cell(grid, 0, c.aPageRows[i]));
        }
        EXPECT_EQ(c.nPrintPages, pView->m_nPrintPages);
        EXPECT_EQ(c.aPageRows.empty() ? 122 : 311, grid.GetRowCount());
        // The heading of the chart changes with the extra pages, because the chart then shows the
        // results of the sets and not the levels.
        EXPECT_STREQ(c.aPageRows.empty() ? "Level overview" : "Result chart", Cell(grid, 12, 62));
    }
}

// A page without a chart cell gets no chart, whatever the project kind.
TEST_F(CResultWindowTest, PagesWithoutAChartCellHaveNoChart)
{
    // These pages end after 58 rows, before the row of a chart. Field and laboratory projects are
    // both tried, so the rule can't rest on the kind of project.
    const struct {
        const char* lpszKind;
        CFlags aFlags;
    } aCases[] = {
        {"single loudspeaker", {&R::m_bField, &R::m_bAirborne, &R::m_bSingleLoudspeaker}},
        {"lab corrected impact", {&R::m_bLab, &R::m_bImpact, &R::m_bImpactCorrected}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszKind);
        CResultView* pView = ShowResult(c.aFlags);
        ASSERT_NE(nullptr, pView);
        EXPECT_EQ(58, pView->GetResultGrid()->GetRowCount());
        EXPECT_FALSE(pView->HasChart());
    }
}

TEST_F(CResultWindowTest, ScalesTheChartAboveTheHighestLevel)
{
    // The axis spans 100 dB below its top: a level of 99.5 gives 110 at the top and 10 at the
    // bottom. Without a level the axis runs from 0 to 100.
    const struct {
        double dHighest;
        double dTop;
    } aCases[] = {{99.0, 100.0}, {99.5, 110.0}, {119.0, 120.0}, {-999.0, 100.0}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.dHighest);
        CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO}, [&](CProjectDoc& project) {
            // The chart reads the table's average, its first record; one
            // measurement averages to itself.
            NBuildData rec;
            // The level goes into one band, so it is also the highest point of the chart.
            rec.m_Spectrum.InsertSpecLine(20, c.dHighest, 1, 1);
            CMeasurementList& list = *project.GetMeasurementList(122);
            list.RemoveAll();
            list.AddTail(rec);
            list.AddTail(rec);
        });
        ASSERT_NE(nullptr, pView);
        ASSERT_TRUE(pView->HasChart());
        EXPECT_DOUBLE_EQ(c.dTop, pView->GetGraph().YAxisMax.At(0).GetDouble());
        EXPECT_DOUBLE_EQ(c.dTop - 100.0, pView->GetGraph().YAxisMin.At(0).GetDouble());
    }
}

// The chart cell takes the picture its chart exports, in memory, with the
// data of the window's last update: the chart exported again gives a
// picture of the same size.
TEST_F(CResultWindowTest, ShowsTheChartOfItsLastUpdate)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    const HENHMETAFILE hTaken = pView->GetResultGrid()->GetGraphCellType().GetMetaFile().GetHandle();
    ASSERT_NE(nullptr, hTaken);
    // The export is done a second time from the same chart and without an update in between, so a
    // difference would mean that the cell had taken its picture from other data.
    const std::vector<BYTE> exported = pView->GetGraph().ExportPicture();
    CKelMetaFile again;
    ASSERT_NE(nullptr, again.LoadFromBits(exported.data(), exported.size()));
    // Called without a buffer, the function returns the number of bytes the metafile needs. Sizes
    // are compared here, not contents.
    EXPECT_EQ(::GetEnhMetaFileBits(again.GetHandle(), 0, nullptr), ::GetEnhMetaFileBits(hTaken, 0, nullptr));
    EXPECT_EQ(again.m_rcDevice, pView->GetResultGrid()->GetGraphCellType().GetMetaFile().m_rcDevice);
}

TEST_F(CResultWindowTest, CopiesTheChartAsAPicture)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CResultTabGrid& grid = *pView->GetResultGrid();
    // The copy command acts on the current cell, so the chart cell has to be current; elsewhere
    // the grid copies text.
    grid.GotoCell(CResultTabGrid::kGraphCellCol, CResultTabGrid::kGraphCellRow);
    EXPECT_EQ(0, grid.OnCopy());
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_ENHMETAFILE));
}

// Without a picture the chart cell leaves the clipboard as it was: a page
// outside a result window has its chart cell but never a chart.
TEST_F(CResultWindowTest, KeepsTheClipboardWithoutAChartPicture)
{
    // The grid is created without a view around it, so nothing ever gives its chart cell a
    // picture.
    CResultTabGrid grid;
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD, CRect(0, 0, 400, 300), &MainFrame(), kViewKindResultTable));
    ASSERT_EQ(nullptr, grid.GetGraphCellType().GetMetaFile().GetHandle());
    // The clipboard gets a known text first. Reading it back afterwards shows that the copy
    // neither emptied nor replaced it, and the return value of 1 tells the caller that nothing was
    // copied.
    ASSERT_EQ(0, grid.SetClipboardText("kept"));
    grid.GotoCell(CResultTabGrid::kGraphCellCol, CResultTabGrid::kGraphCellRow);
    EXPECT_EQ(1, grid.OnCopy());
    CString sText;
    ASSERT_EQ(0, grid.GetClipboardText(sText));
    EXPECT_STREQ("kept", sText);
}

TEST_F(CResultWindowTest, EnablesTheTogglesByProjectKind)
{
    // An absorption project has the three correction and accuracy toggles off. Copy is available
    // on an opened page, while paste is not until an editable field is current, which the next
    // test shows.
    const struct {
        CFlags aFlags;
        UINT nID;
        bool bEnabled;
    } aCases[] = {
        {{&R::m_bLab, &R::m_bAbsorption}, ID_EXTRAS_TENTH_DB_ACCURACY, false},
        {{&R::m_bLab, &R::m_bAbsorption}, ID_EXTRAS_SHIFTED_REF_CURVE, false},
        {{&R::m_bLab, &R::m_bAbsorption}, ID_EXTRAS_BGN_CORRECTION, false},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, ID_EXTRAS_BGN_CORRECTION, true},
        {{&R::m_bLab, &R::m_bImpactAirborne}, ID_EXTRAS_ZEZUR_CORRECTION, true},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, ID_EXTRAS_ZEZUR_CORRECTION, false},
        {{&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight}, ID_EXTRAS_TENTH_DB_ACCURACY, true},
        {{&R::m_bLab, &R::m_bAirborne, &R::m_bSingleLoudspeaker}, ID_EXTRAS_BGN_CORRECTION, true},
        {{&R::m_bReverberation}, ID_EXTRAS_TENTH_DB_ACCURACY, true},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, ID_EDIT_COPY, true},
        {{&R::m_bField, &R::m_bAirborne, &R::m_bISO}, ID_EDIT_PASTE, false},
    };
    for (size_t i = 0; i < std::size(aCases); ++i) {
        SCOPED_TRACE(i);
        // Each case opens its own window, since the state of a command follows the project that is
        // in front.
        ASSERT_NE(nullptr, ShowResult(aCases[i].aFlags));
        EXPECT_EQ(aCases[i].bEnabled, IsCommandEnabled(aCases[i].nID));
    }
}

TEST_F(CResultWindowTest, EnablesPasteOnTheRemarksOnly)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    pView->GetResultGrid()->GotoCell(0, 45);
    EXPECT_TRUE(IsCommandEnabled(ID_EDIT_PASTE));
}

TEST_F(CResultWindowTest, ShowsTheShiftedCurveCheckedForAstm)
{
    ASSERT_NE(nullptr, ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bASTM}));
    // The application's own setting is switched off, so a check mark can only come from the ASTM
    // project.
    App().m_bShiftedRefCurve = false;
    // Called for its side effect: asking for the state runs the update of the menu item, which
    // sets the check mark read below. The returned value isn't needed.
    IsCommandEnabled(ID_EXTRAS_SHIFTED_REF_CURVE);
    CMenu* pMenu = MainFrame().GetMenu();
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ(static_cast<UINT>(MF_CHECKED),
              pMenu->GetMenuState(ID_EXTRAS_SHIFTED_REF_CURVE, MF_BYCOMMAND) & MF_CHECKED);
}

// The page's context menu opens where the right button pressed, at the
// point the mouse message carried, and from the keyboard (Shift+F10, the
// menu key) at the current cell's bottom left corner, wherever the pointer
// is: never at the screen's corner.
TEST_F(CResultWindowTest, OpensItsContextMenuAtThePressOrAtTheCurrentCell)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    CGRCtrl& grid = *pView->GetGrid();
    CWnd* pArea = grid.GetCellArea();
    pView->SetFocus();
    CRect rectPressed;
    // The row is counted from the first visible one, so the cell is on screen even if the page has
    // been scrolled.
    grid.GetCellRect(6, grid.GetTopRow() + 9, &rectPressed);
    // The point lies inside the cell, a few pixels off its corner. A menu that opened at the
    // cell's corner instead of the press would give a different position.
    const CPoint press(rectPressed.left + 4, rectPressed.top + 3);
    CPoint pressOnScreen = press;
    pArea->ClientToScreen(&pressOnScreen);

    EXPECT_EQ(pressOnScreen, ContextMenuCorner([&] {
                  pArea->PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(press.x, press.y));
                  pArea->PostMessage(WM_RBUTTONUP, 0, MAKELPARAM(press.x, press.y));
              }));

    CRect rectCurrent;
    // The current cell is looked up after the mouse part, because the press may have moved it.
    grid.GetCellRect(grid.GetCurrentCol(), grid.GetCurrentRow(), &rectCurrent);
    // The menu position is in screen coordinates and the cell's rectangle in those of the cell
    // area, so both corners are converted.
    pArea->ClientToScreen(&rectCurrent);
    for (const auto& key : kContextMenuKeys) {
        SCOPED_TRACE(key.pszKey);
        EXPECT_EQ(CPoint(rectCurrent.left, rectCurrent.bottom), ContextMenuCorner(key.press));
    }
}

// A toggle recalculates every open project: the results set by hand give
// way to those of the (empty) measurements.
TEST_F(CResultWindowTest, RecalculatesEveryProjectOnAToggle)
{
    const auto Rated = [](CProjectDoc& project) { Rate(project, 52.4, -1.4, -5.7); };
    CResultView* pFirst = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bReduction}, Rated);
    // The reference is taken before the second window opens, because Project() then returns the
    // second project.
    CProjectDoc& first = Project();
    CResultView* pSecond = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bReduction}, Rated);
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    // The rating set by hand must be visible at first, or its absence after the toggle would prove
    // nothing.
    ASSERT_STREQ("    R'<:S,-1>w<:S,0>(C;C<:S,-1>tr<:S,0>)  = 52 (-1; -5) dB", Cell(*pFirst->GetResultGrid(), 2, 6));

    const bool bBefore = App().m_bBgnCorrection;
    Command(ID_EXTRAS_BGN_CORRECTION);

    EXPECT_NE(bBefore, App().m_bBgnCorrection);
    // The first project has no window in front any more, yet its rating must be gone too. Without
    // measurements the recalculation leaves it missing.
    EXPECT_FALSE(CResultNumbers::IsPresent(first.m_Calc.m_dRating));
    // Both pages must also have been filled again, so neither may still show the old 52.
    for (CResultView* pView : {pFirst, pSecond})
        EXPECT_EQ(-1, CString(Cell(*pView->GetResultGrid(), 2, 6)).Find("= 52"));
}

TEST_F(CResultWindowTest, TakesNoCommandWhileTheTreeBarIsActive)
{
    CResultView* pView = ShowResult({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    ASSERT_NE(nullptr, pView);
    // The same command is sent first with the tree bar inactive and is handled, so the refusal
    // below can only come from the flag.
    EXPECT_TRUE(pView->OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, nullptr, nullptr));
    TreeBar().m_bActive = true;
    EXPECT_FALSE(pView->OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, nullptr, nullptr));
    // The flag is put back because the tree bar outlives this check. The expectations above don't
    // end the test when they fail, so this line is reached either way.
    TreeBar().m_bActive = false;
}

} // namespace
