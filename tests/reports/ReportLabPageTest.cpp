// The laboratory report page in the report window: the specimen and the
// test conditions of each kind, the improvement pages' band table and
// single-number texts, the footnote lines written anew on every fill,
// the type of reference floor's keys, and what is stored in the project.
// Every condition row is one line high, whatever the field page's rows
// hold where the laboratory has its conditions.

#include "TypedField.h"

#include "app/ShellWindowsFixture.h"

#include "settings/AppSettings.h"
#include "views/ProjectView.h"
#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "model/ViewKinds.h"
#include "reports/ReportLabGrid.h"
#include "results/ResultTabGrid.h"
#include "results/ResultView.h"

#include <functional>

namespace {

using R = CReportInfo;
using C = ELabCondition;
// A page kind is a list of pointers to flags of CReportInfo, so the tables of cases can hold it as
// plain data and OpenPage can hand it to NewProject.
typedef std::vector<bool CReportInfo::*> CFlags;

// Band and row form a pair: values go into the spectra at band 21 and are read back from row 30,
// so one cannot change without the other.
constexpr int kReportLabPageBand = 21, kReportLabPageBandRow = 30;  // 125 Hz
constexpr int kOneLineRow = 17;  // the page's row height

const CFlags kPlain = {&R::m_bLab, &R::m_bAirborne};
const CFlags kReduction = {&R::m_bLab, &R::m_bAirborne, &R::m_bReduction};
const CFlags kFlanking = {&R::m_bLab, &R::m_bAirborne, &R::m_bFlankingTransmission};
const CFlags kImpact = {&R::m_bLab, &R::m_bImpact};
// m_bReduction depends on the sound beside it: with m_bAirborne the page keeps the condition rows
// of the plain kind, with m_bImpact it gets the improvement table.
const CFlags kFloorCovering = {&R::m_bLab, &R::m_bImpact, &R::m_bReduction};
const CFlags kLining = {&R::m_bLab, &R::m_bAirborne, &R::m_bImprovement};
const CFlags kLightweight = {&R::m_bLab, &R::m_bImpact, &R::m_bReductionLightweight};

// OpenPage builds a new project, opens its report window and returns the grid. It keeps document
// and view in the members, so Project and Refill refer to the page opened last and need a
// successful OpenPage first.
class CReportLabPageTest : public CShellWindowsTest {
protected:
    // The page of a rated laboratory project of the kind, prepared before
    // its report window opens.
    CReportLabGrid* OpenPage(const CFlags& aFlags, const std::function<void(CProjectDoc&)>& prepare = {})
    {
        m_pDoc = NewProject(aFlags);
        CProjectDoc& project = Project();
        project.m_ReportInfo.m_sIndexStr = "R";
        // The page shows 12.8 as 12 dB, so the single-number texts cut the fraction off instead of
        // rounding to 13. RecalculatesWhenAConditionIsLeft relies on the same value: a rating
        // other than 12.8 tells it that a calculation has run.
        project.m_Calc.m_dRating = 12.8;
        // The last argument is the band's status; 1 leaves the band without a footnote. The second
        // decimal is there so that the expected 41.3 also proves the rounding to one.
        project.m_Calc.m_aSpec[0].InsertSpecLine(kReportLabPageBand, 41.26, 1, 1);
        // Runs after the defaults, so that a test can overwrite them, and before the window opens,
        // so that the first fill already shows its values.
        if (prepare)
            prepare(project);
        m_pDoc->ShowView(kViewKindReport, FALSE, TRUE);
        PumpMessages();
        m_pView = dynamic_cast<CReportView*>(CProjectWindows::FindView(m_pDoc, kViewKindReport));
        // Null when the window was not found or holds another type of grid, which is why the tests
        // assert the pointer before they use it.
        return m_pView != nullptr ? dynamic_cast<CReportLabGrid*>(m_pView->GetReportGrid()) : nullptr;
    }
    CProjectDoc& Project() { return m_pDoc->GetProject(); }
    void Refill() { m_pView->OnUpdate(nullptr, 0, nullptr); }
    // CFieldPos lists the row first, while the grid's calls take the column first; this overload
    // keeps the tests from swapping the two.
    static CString Cell(CGRCtrl& grid, const CFieldPos& pos) { return grid.GetCellText(pos.nCol, pos.nRow); }
    static CString Cell(CGRCtrl& grid, int nCol, int nRow) { return grid.GetCellText(nCol, nRow); }

    CVestolarDoc* m_pDoc = nullptr;
    CReportView* m_pView = nullptr;
};

// The label at index k is expected in row 15 + k. Texts are compared exactly, trailing blanks
// included; the empty first label of the flanking kind states that row 15 has none and that the
// pressure stands in row 16.
TEST_F(CReportLabPageTest, ShowsTheSpecimenAndTheConditionsOfEachKind)
{
    const struct {
        const char* lpszKind;
        CFlags aFlags;
        const char* aLabels[7];  // rows 15 to 21
    } aCases[] = {
        {"plain", kPlain,
         {"Barometric pressure: ", "Size of test opening: ", "Mass per unit area: ", "Temperature: ", "Air humidity: ",
          "Source room volume: ", "Receiving room volume:"}},
        {"sound reduction", kReduction,
         {"Barometric pressure: ", "Size of test opening: ", "Mass per unit area: ", "Temperature: ", "Air humidity: ",
          "Source room volume: ", "Receiving room volume:"}},
        {"flanking", kFlanking,
         {"", "Barometric pressure: ", "Mass per unit area: ", "Temperature: ", "Air humidity: ", "Source room volume: ",
          "Receiving room volume:"}},
        {"impact", kImpact,
         {"Barometric pressure: ", "Air humidity: ", "Mass per unit area: ", "Curing time:", "Temperature: ",
          "Source room volume: ", "Receiving room volume:"}},
        {"lining", kLining,
         {"Barometric pressure: ", "Air humidity: ", "Mass per unit area: ", "Size of test opening: ", "Temperature: ",
          "Source room volume: ", "Receiving room volume:"}},
        {"lightweight", kLightweight,
         {"Barometric pressure: ", "Type of reference floor:", "Mass per unit area: ", "Curing time:", "Temperature: ",
          "Air humidity: ", "Receiving room volume:"}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszKind);
        CReportLabGrid* pGrid = OpenPage(c.aFlags);
        ASSERT_NE(nullptr, pGrid);
        EXPECT_EQ(CReportLabGrid::kRows, pGrid->GetRowCount());
        EXPECT_NE(nullptr, pGrid->GetGraphCellType().GetMetaFile().GetHandle());
        EXPECT_EQ(16, pGrid->GetFields().m_graph.nRow);
        for (int k = 0; k < 7; ++k) {
            EXPECT_STREQ(c.aLabels[k], Cell(*pGrid, 0, 15 + k)) << "row " << 15 + k;
            EXPECT_EQ(kOneLineRow, pGrid->GetRowHeight(15 + k)) << "row " << 15 + k;
        }
        EXPECT_STREQ("Manufacturer: ", Cell(*pGrid, 0, 5));
        EXPECT_STREQ("Product identification: ", Cell(*pGrid, 0, 8));
        EXPECT_STREQ("Description of the specimen: ", Cell(*pGrid, 0, 10));
        EXPECT_STREQ("125", Cell(*pGrid, 2, kReportLabPageBandRow));
    }
}

// Each case looks at one cell of a freshly opened page. The expected strings contain the grid's
// formatting tags, which have to match to the letter; the D in the Symbol font is printed as a
// Greek delta.
TEST_F(CReportLabPageTest, ImprovementPagesShowTheirColumnsAndSingleNumberTexts)
{
    const struct {
        const char* lpszKind;
        CFlags aFlags;
        // Matters to the lining's rating text: 2 puts the word light behind the comma of the
        // index, while 5 leaves nothing after the comma.
        int nCoincidenceFreq;
        int nCol, nRow;
        const char* lpszText;
    } aCases[] = {
        {"floor covering value", kFloorCovering, 0, 16, kReportLabPageBandRow, "41.3"},
        {"floor covering rating", kFloorCovering, 0, 2, 53, "<:F,Symbol,13,500>D<:F,Arial,13,500>L<:S,-1>w<:S,0> = 12 dB"},
        {"floor covering head", kFloorCovering, 0, 9, 23, "<:F,Arial,13,500>L<:S,-1>n,0"},
        {"lining, light", kLining, 2, 2, 53, "<:F,Symbol,13,500>D<:F,Arial,13,500>R<:S,-1>w,light<:S,0> = 12 dB"},
        {"lining, no word", kLining, 5, 2, 53, "<:F,Symbol,13,500>D<:F,Arial,13,500>R<:S,-1>w,<:S,0> = 12 dB"},
        {"lining title", kLining, 0, 2, 52, "Rating according to ISO 717-1 / 140-16"},
        {"lining octave head", kLining, 0, 16, 24, "1/1 octave"},
        {"lightweight improvement", kLightweight, 0, 19, kReportLabPageBandRow, "41.3"},
        {"lightweight head", kLightweight, 0, 19, 23, "<:F,Symbol,13,500>D<:F,Arial,13,500>L<:S,-1>t, 2"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszKind);
        CReportLabGrid* pGrid = OpenPage(c.aFlags, [&c](CProjectDoc& project) {
            project.m_ReportInfo.m_nCoincidenceFreq = c.nCoincidenceFreq;
            // This text holds the type of reference floor; the 2 comes back in the head of the
            // lightweight improvement column.
            project.m_ReportInfo.m_sPageText5 = "2";
        });
        ASSERT_NE(nullptr, pGrid);
        EXPECT_STREQ(c.lpszText, Cell(*pGrid, c.nCol, c.nRow));
    }
}

// Every variant writes its footnote lines anew: a note whose band is no
// longer at its limit goes with the next fill.
TEST_F(CReportLabPageTest, FootnotesGoWhenTheirBandNoLongerNeedsThem)
{
    CAppSettings& settings = CProjectView::GetSettings();
    settings.m_bBgnCorrection = true;
    settings.m_sTextBgnTooHigh = "Background";
    for (const CFlags& aFlags : {kPlain, kFloorCovering, kLining, kLightweight}) {
        CReportLabGrid* pGrid = OpenPage(aFlags, [](CProjectDoc& project) {
            // Status 2 on spectrum 4 puts the band at the limit of the background correction,
            // which calls for the note in row 48.
            project.m_Calc.m_aSpec[4].InsertSpecLine(kReportLabPageBand, 3.0, 1, 2);
        });
        ASSERT_NE(nullptr, pGrid);
        EXPECT_NE(-1, Cell(*pGrid, 2, 48).Find("Background"));
        // Only the status changes and the value 3.0 stays, so the note must follow the status. The
        // refill has to write an empty text into row 48, since a cell that is merely skipped would
        // keep the old note.
        Project().m_Calc.m_aSpec[4].SetMeasStatus(kReportLabPageBand, 1);
        Refill();
        EXPECT_STREQ("", Cell(*pGrid, 2, 48));
    }
}

// The project starts with 12.25 and every page is given 10.5, so the stored number tells what the
// kind does with the area. Plain and lining pages store 10.5, impact and lightweight pages leave
// 12.25 alone, and the flanking page sets -999.0, the mark for no value.
TEST_F(CReportLabPageTest, StoresTheAreaOnlyWhereThePageShowsTheTestOpening)
{
    const struct {
        const char* lpszKind;
        CFlags aFlags;
        double dStored;
    } aCases[] = {
        {"plain", kPlain, 10.5},
        {"flanking", kFlanking, -999.0},
        {"impact", kImpact, 12.25},
        {"lightweight", kLightweight, 12.25},
        {"lining", kLining, 10.5},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszKind);
        CReportLabGrid* pGrid = OpenPage(c.aFlags, [](CProjectDoc& project) {
            project.m_ReportInfo.m_dArea = 12.25;
            project.m_ReportInfo.m_dTemperature1 = 21.5;
            project.m_ReportInfo.m_sHumidity = "45";
        });
        ASSERT_NE(nullptr, pGrid);
        pGrid->SetTestOpening(10.5);
        pGrid->StoreFieldsToReportInfo();
        EXPECT_DOUBLE_EQ(c.dStored, Project().m_ReportInfo.m_dArea);
    }
}

// Here row 20 holds the air humidity, where the other kinds have the source room volume. Storing
// must read the cell as humidity, 45 becoming 50, and leave the volume of 55.0 in the project
// although the page has no field for it.
TEST_F(CReportLabPageTest, LightweightFloorShowsTheHumidityAndKeepsTheSourceVolume)
{
    CReportLabGrid* pGrid = OpenPage(kLightweight, [](CProjectDoc& project) {
        project.m_ReportInfo.m_sHumidity = "45";
        project.m_ReportInfo.m_sSourceRoomVolume = "55.0";
    });
    ASSERT_NE(nullptr, pGrid);
    EXPECT_STREQ("45", Cell(*pGrid, 16, 20));
    pGrid->SetCellText(16, 20, "50");
    pGrid->StoreFieldsToReportInfo();
    EXPECT_STREQ("50", Project().m_ReportInfo.m_sHumidity);
    EXPECT_STREQ("55.0", Project().m_ReportInfo.m_sSourceRoomVolume);
}

// A field left as it was keeps the project's value, a zero too; the keys
// of a text that is no number are refused, and the field left empty
// stores no value.
TEST_F(CReportLabPageTest, AClimateValueNeverGivenIsNotStoredAsZero)
{
    // Typing counts even when the text stays the same: 21.46 is shown as 21.5, and typing 21.5
    // stores 21.5 instead of keeping the finer value. An untouched 0.0 is shown empty yet kept, so
    // an empty cell alone does not mean that -999.0 is to be stored.
    const struct {
        double dInProject;
        const char* lpszShown;
        const char* lpszTyped;  // null: left untouched
        double dStored;
    } aCases[] = {
        {-999.0, "", nullptr, -999.0},
        {0.0, "", nullptr, 0.0},
        {21.46, "21.5", "21.5", 21.5},
        {-999.0, "", "abc", -999.0},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.dInProject);
        CReportLabGrid* pGrid = OpenPage(kPlain, [&c](CProjectDoc& project) {
            project.m_ReportInfo.m_dTemperature1 = c.dInProject;
            project.m_ReportInfo.m_dPressure1 = c.dInProject;
        });
        ASSERT_NE(nullptr, pGrid);
        for (C condition : {C::kTemperature, C::kPressure}) {
            EXPECT_STREQ(c.lpszShown, Cell(*pGrid, pGrid->ConditionPos(condition)));
            if (c.lpszTyped != nullptr)
                TypeIntoField(*pGrid, pGrid->ConditionPos(condition), c.lpszTyped);
        }
        pGrid->StoreFieldsToReportInfo();
        EXPECT_DOUBLE_EQ(c.dStored, Project().m_ReportInfo.m_dTemperature1);
        EXPECT_DOUBLE_EQ(c.dStored, Project().m_ReportInfo.m_dPressure1);
    }
}

// The temperature and the barometric pressure round their halves up, as
// the result table shows them: the report and the result table of one
// project show one text.
TEST_F(CReportLabPageTest, TheClimateShowsAsTheResultTableShowsIt)
{
    // 20.25 and 100.25 are exact in binary and test true halves. The doubles nearest to 101.05 and
    // 22.45 lie just below the half, so rounding them as they are would give 101.0 and 22.4; the
    // expected texts need the half to be recognised in spite of that.
    const struct {
        double dValue;
        const char* lpszShown;
    } aCases[] = {{20.25, "20.3"}, {101.05, "101.1"}, {22.45, "22.5"}, {100.25, "100.3"}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.dValue);
        CReportLabGrid* pGrid = OpenPage(kPlain, [&c](CProjectDoc& project) {
            project.m_ReportInfo.m_dTemperature1 = c.dValue;
            project.m_ReportInfo.m_dPressure1 = c.dValue;
        });
        ASSERT_NE(nullptr, pGrid);
        // Opens the result table on the same document, so that both windows show one project and
        // their cells can be compared.
        m_pDoc->ShowView(kViewKindResultTable, FALSE, TRUE);
        PumpMessages();
        auto* pResult = dynamic_cast<CResultView*>(CProjectWindows::FindView(m_pDoc, kViewKindResultTable));
        ASSERT_NE(nullptr, pResult);
        CResultTabGrid& result = *pResult->GetResultGrid();
        // The result table's temperature and pressure fields.
        const CString sResultTemperature = Cell(result, 56, 40);
        const CString sResultPressure = Cell(result, 18, 43);
        EXPECT_STREQ(c.lpszShown, sResultTemperature);
        EXPECT_STREQ(c.lpszShown, sResultPressure);
        EXPECT_STREQ(sResultTemperature, Cell(*pGrid, pGrid->ConditionPos(C::kTemperature)));
        EXPECT_STREQ(sResultPressure, Cell(*pGrid, pGrid->ConditionPos(C::kPressure)));
    }
}

// Calls the key check directly with an edit of its own, so that the text it leaves behind can be
// seen. A refused key keeps the 1; the accepted 2 empties the edit, so that the new digit replaces
// the old one and does not make 12.
TEST_F(CReportLabPageTest, TheReferenceFloorTakesOneDigitFromOneToThree)
{
    CReportLabGrid* pGrid = OpenPage(kLightweight);
    ASSERT_NE(nullptr, pGrid);
    const CFieldPos& floor = pGrid->ConditionPos(C::kReferenceFloor);
    const struct {
        UINT nKey;
        bool bAccepted;
        const char* lpszLeft;  // the edit's text after the check
    } aCases[] = {{'4', false, "1"}, {'2', true, ""}, {'0', false, "1"}, {'x', false, "1"}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nKey);
        CEdit edit;
        edit.Create(WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 50, 20), pGrid, 999);
        edit.SetWindowText("1");
        UINT nKey = c.nKey;
        EXPECT_EQ(c.bAccepted, pGrid->OnEditVerify(floor.nCol, floor.nRow, &edit, &nKey) != 0);
        CString sLeft;
        edit.GetWindowText(sLeft);
        EXPECT_STREQ(c.lpszLeft, sLeft);
        edit.DestroyWindow();
    }
    EXPECT_TRUE(pGrid->IsEditableCell(floor.nCol, floor.nRow));
}

// Leaving a number the calculation uses, or a test condition, after typing
// stores the fields and recalculates (the hand-set rating gives way);
// leaving one untouched, or the client, does not.
TEST_F(CReportLabPageTest, RecalculatesWhenAConditionIsLeft)
{
    // The cell in column 16, row 16 is the test opening on the plain page and the reference floor
    // on the lightweight one. The client is the counter-check: it is typed into as well, yet must
    // not start a calculation.
    const struct {
        const char* lpszCase;
        CFlags aFlags;
        int nCol, nRow;
        bool bTyped;
        bool bRecalculated;
    } aCases[] = {
        {"test opening typed", kPlain, 16, 16, true, true},
        {"test opening untouched", kPlain, 16, 16, false, false},
        {"curing time typed", kImpact, 16, 18, true, true},
        {"curing time untouched", kImpact, 16, 18, false, false},
        {"reference floor typed", kLightweight, 16, 16, true, true},
        {"reference floor untouched", kLightweight, 16, 16, false, false},
        {"client", kPlain, 16, 4, true, false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        CReportLabGrid* pGrid = OpenPage(c.aFlags);
        ASSERT_NE(nullptr, pGrid);
        if (c.bTyped) {
            TypeIntoField(*pGrid, {c.nRow, c.nCol}, "2");
        } else {
            // Enters the cell and leaves it for one in the band table without typing, so that only
            // the leaving is tested.
            pGrid->GotoCell(c.nCol, c.nRow);
            pGrid->GotoCell(5, 30);
        }
        EXPECT_EQ(c.bRecalculated, Project().m_Calc.m_dRating != 12.8);
    }
}

// Goes both ways: values set in the project must appear on the page, and texts set on the page
// must reach the project when the fields are stored.
TEST_F(CReportLabPageTest, LoadsAndStoresEveryFieldThroughTheProject)
{
    for (const CFlags& aFlags : {kPlain, kImpact, kLightweight}) {
        CReportLabGrid* pGrid = OpenPage(aFlags, [](CProjectDoc& project) {
            CReportInfo& info = project.m_ReportInfo;
            info.m_sPageText1 = "Maker";
            info.m_sPageText2 = "Product";
            info.m_sPageText3 = "Room 1";
            info.m_sPageText4 = "Fitter";
            info.m_sPageText5 = "3";
            info.m_sMassPerUnit = "350";
            info.m_sCuringTime = "28 d";
            info.m_sClient = "Client";
            info.m_dVolume = 55.5;
        });
        ASSERT_NE(nullptr, pGrid);
        EXPECT_STREQ("Maker", pGrid->GetSpecimenText(CReportLabGrid::kManufacturer));
        EXPECT_STREQ("Room 1", pGrid->GetSpecimenText(CReportLabGrid::kTestRoom));
        EXPECT_STREQ("Fitter", pGrid->GetSpecimenText(CReportLabGrid::kMountedBy));
        EXPECT_STREQ("Product", Cell(*pGrid, 16, 8));
        EXPECT_STREQ("350", pGrid->GetConditionText(C::kMass));
        EXPECT_STREQ("55.5", Cell(*pGrid, 16, 21));
        for (int k = 0; k < CReportLabGrid::kSpecimenTexts; ++k)
            pGrid->SetSpecimenText(static_cast<CReportLabGrid::ESpecimenText>(k), "new");
        pGrid->SetCellText(16, 8, "new product");
        // All three are set on every page, shown or not. The plain page has no curing time and no
        // reference floor, the impact page no reference floor; a text set for such a condition
        // must not reach the project.
        for (C condition : {C::kMass, C::kCuringTime, C::kReferenceFloor})
            pGrid->SetConditionText(condition, "2");
        pGrid->SetCellText(16, 21, "60.0");
        pGrid->StoreFieldsToReportInfo();
        const CReportInfo& info = Project().m_ReportInfo;
        for (const CString* pText : {&info.m_sPageText1, &info.m_sPageText3, &info.m_sPageText4})
            EXPECT_STREQ("new", *pText);
        EXPECT_STREQ("new product", info.m_sPageText2);
        EXPECT_STREQ("2", info.m_sMassPerUnit);
        // True for the impact and the lightweight page, the two that show a curing time. The plain
        // page has to keep 28 d, and only the lightweight page turns the reference floor from 3
        // into 2.
        const bool bImpact = aFlags != kPlain;
        EXPECT_STREQ(bImpact ? "2" : "28 d", info.m_sCuringTime);
        EXPECT_STREQ(aFlags == kLightweight ? "2" : "3", info.m_sPageText5);
        EXPECT_DOUBLE_EQ(60.0, info.m_dVolume);
        EXPECT_STREQ("Client", info.m_sClient);
    }
}

} // namespace
