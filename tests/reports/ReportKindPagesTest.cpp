// The report pages of the absorption and loss-factor projects in their
// report window: the page each kind opens with its graph, the texts of
// each mode at their cells, the keys their conditions take, what leaving
// a field recalculates, and every field stored back into the project.

#include "ReportWindowFixture.h"

#include "reports/ReportAbsGrid.h"
#include "reports/ReportDINReverbGrid.h"
#include "reports/ReportLossGrid.h"
#include "tests/grid/GridCellAt.h"

namespace {

// Each test opens a page from a prepared project and then reads cells, types into fields or stores
// the page back. The rating doubles as the probe for recalculation: ShowRated plants a value set
// by hand, and Recalculated reports whether something has since replaced it.
class CReportKindPageTest : public CReportWindowTest {
protected:
    // A project of the kind whose hand-set results give way to a recalculation.
    CReportView* ShowRated(const CFlags& aFlags, const std::function<void(CProjectDoc&)>& prepare = {})
    {
        // The defaults are written first and prepare runs last, so a case can override any of
        // them, such as the rating with -999.0 for a project without a result.
        return ShowReport(aFlags, [&](CProjectDoc& project) {
            project.m_ReportInfo.m_sIndexStr = "a";
            project.m_Calc.m_dRating = kHandRating;
            project.m_Calc.m_sLabel = "(MH)";
            // The first argument picks the band: 17 is shown beside "50", 20 beside "100" and 37
            // beside "5000". Bands without a line leave their value cell empty, which the loss
            // factor cases rely on.
            project.m_Calc.m_aSpec[0].InsertSpecLine(17, 0.0022, 1, 1);
            project.m_Calc.m_aSpec[0].InsertSpecLine(20, 0.31, 1, 1);
            project.m_Calc.m_aSpec[0].InsertSpecLine(37, 0.9, 1, 1);
            // The octave page takes its values from spectrum 9, the one-third-octave page from
            // spectrum 0. The different values, 0.45 here and 0.31 above, show which spectrum a
            // page has read.
            project.m_Calc.m_aSpec[9].InsertSpecLine(21, 0.45, 1, 1);
            // The default argument is an empty function, and calling an empty std::function
            // throws, hence the test before the call.
            if (prepare)
                prepare(project);
        });
    }
    // Comparing doubles exactly is right here: the constant is stored and read back without
    // arithmetic, so any difference means that the rating was written again. It is meaningful only
    // where prepare left the rating alone.
    bool Recalculated() { return Project().m_Calc.m_dRating != kHandRating; }

    // The expected weighted line of the octave page spells this value out as "0.55", so the two
    // must be changed together.
    static constexpr double kHandRating = 0.55;
};

// The last flag tells the two absorption modes apart, and for reverberation m_bISO alone separates
// the ISO form from the DIN form.
const CFlags kOctave = {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_PW};
const CFlags kThirdOctave = {&R::m_bLab, &R::m_bAbsorption, &R::m_bAlpha_S};
const CFlags kLossFactor = {&R::m_bLab, &R::m_bTotalLossFactor};
const CFlags kDinReverberation = {&R::m_bLab, &R::m_bReverberation};
const CFlags kIsoReverberation = {&R::m_bLab, &R::m_bReverberation, &R::m_bISO};

// Wraps the cast in a plain function so that a table of cases can hold it as a pointer. A null
// grid gives false, as dynamic_cast of a null pointer yields null.
template <class TPage>
bool Is(CReportGrid* pGrid)
{
    return dynamic_cast<TPage*>(pGrid) != nullptr;
}

// Passed as prepare to ShowRated. With this year the one-third-octave page shows two rooms and a
// surface area instead of its single block of conditions.
void Year2003(CProjectDoc& project)
{
    project.m_ReportInfo.m_nYear = 2003;
}

// Both absorption modes share one grid class, and so do both reverberation forms, so the class
// alone can't tell the modes apart. The tests of the cell texts below do that.
TEST_F(CReportKindPageTest, OpensThePageOfEachKindWithItsGraph)
{
    const struct {
        const char* lpszKind;
        CFlags aFlags;
        bool (*IsItsPage)(CReportGrid*);
    } aCases[] = {
        {"octave absorption", kOctave, Is<CReportAbsGrid>},
        {"one-third-octave absorption", kThirdOctave, Is<CReportAbsGrid>},
        {"loss factor", kLossFactor, Is<CReportLossGrid>},
        {"DIN reverberation", kDinReverberation, Is<CReportDINReverbGrid>},
        {"ISO reverberation", kIsoReverberation, Is<CReportDINReverbGrid>},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszKind);
        CReportView* pView = ShowRated(c.aFlags);
        ASSERT_NE(nullptr, pView);
        CReportGrid* pGrid = pView->GetReportGrid();
        EXPECT_TRUE(c.IsItsPage(pGrid));
        // The page is refilled before the graph is examined, so the metafile handle and the
        // rectangle are those a filled page holds.
        Refill(pView);
        EXPECT_NE(nullptr, pGrid->GetGraphCellType().GetMetaFile().GetHandle());
        EXPECT_FALSE(pGrid->GetGraphRect().IsRectEmpty());
    }
}

TEST_F(CReportKindPageTest, WritesEachAbsorptionModeAtItsCells)
{
    // The markup is part of the cell's text and is compared literally. In the Symbol font "a" is
    // drawn as alpha; "0.55" and "(MH)" are the rating and the label that ShowRated sets.
    const char* const kWeighted = "<:F,Symbol,13,500>  a<:F,Arial,13,500><:S,-1>w <:S,0>= 0.55 (MH)";
    // Band rows start at 27 in both modes. The six octave bands from 125 to 4000 end at row 32,
    // the eighteen one-third-octave bands from 100 to 5000 at row 44, and the row after the last
    // band must be empty.
    const struct {
        const char* lpszCase;
        CFlags aFlags;
        std::function<void(CProjectDoc&)> prepare;
        int nCol, nRow;
        const char* lpszText;
    } aCases[] = {
        {"octave: first band", kOctave, {}, 2, 27, "125"},
        {"octave: its value", kOctave, {}, 9, 27, "0.45"},
        {"octave: last band", kOctave, {}, 2, 32, "4000"},
        {"octave: note row", kOctave, {}, 2, 33, ""},
        {"octave: heading", kOctave, {}, 2, 48, "Weighted sound absorption coefficient according to ISO 11654"},
        {"octave: weighted line", kOctave, {}, 2, 49, kWeighted},
        // The practical coefficient is a ratio per octave band: no "1/3 octave", no "[dB]".
        {"octave: band width", kOctave, {}, 9, 25, "1/1 octave"},
        {"octave: no unit", kOctave, {}, 9, 26, ""},
        {"third: band width", kThirdOctave, {}, 9, 25, "1/3 octave"},
        // alpha_s is a ratio as well, in both editions.
        {"third: no unit", kThirdOctave, {}, 9, 26, ""},
        {"third 2003: no unit", kThirdOctave, Year2003, 9, 26, ""},
        {"octave: two rooms", kOctave, {}, 26, 19, "Empty reverberation room: "},
        {"octave: second room", kOctave, {}, 47, 22, "Barometric pressure: "},
        {"octave: area", kOctave, {}, 0, 20, "Surface area:"},
        {"third: first band", kThirdOctave, {}, 2, 27, "100"},
        {"third: its value", kThirdOctave, {}, 9, 27, "0.31"},
        {"third: last band", kThirdOctave, {}, 2, 44, "5000"},
        {"third: last value", kThirdOctave, {}, 9, 44, "0.90"},
        {"third: note row", kThirdOctave, {}, 2, 45, ""},
        {"third: no weighted line", kThirdOctave, {}, 2, 49, ""},
        {"third: single block", kThirdOctave, {}, 0, 19, "Relative humidity: "},
        {"third: volume", kThirdOctave, {}, 0, 22, "Reverberation room volume: "},
        {"third: no second room", kThirdOctave, {}, 47, 19, ""},
        {"third 2003: two rooms", kThirdOctave, Year2003, 47, 19, "Reverberation room with object: "},
        {"third 2003: area", kThirdOctave, Year2003, 0, 20, "Surface area:"},
        {"head", kThirdOctave, {}, 9, 24, "<:F,Symbol,13,500>a<:F,Arial,13,500><:S,-1>"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        CReportView* pView = ShowRated(c.aFlags, c.prepare);
        ASSERT_NE(nullptr, pView);
        EXPECT_STREQ(c.lpszText, Cell(*pView->GetReportGrid(), c.nCol, c.nRow));
    }
}

// The weighted coefficient's heading and line stand in a box closed on all
// four sides, with no line left over below it.
TEST_F(CReportKindPageTest, ClosesTheWeightedCoefficientsBox)
{
    CReportView* pView = ShowRated(kOctave);
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    // GetBorderStyle returns a set of bits, so each side is tested with its own mask and other
    // borders on the cell don't matter.
    const auto borders = [&grid](int nCol, int nRow) { return CellAt(grid, nCol, nRow).GetBorderStyle(); };
    for (int nRow : {48, 49}) {
        SCOPED_TRACE(nRow);
        EXPECT_NE(0, borders(2, nRow) & kBorderLeft) << "left side";
        // The box covers columns 2 to 67. Its right edge is drawn as the left border of column 68,
        // the first one outside.
        EXPECT_NE(0, borders(68, nRow) & kBorderLeft) << "right side";
    }
    for (int nCol = 2; nCol < 68; ++nCol) {
        SCOPED_TRACE(nCol);
        // The bottom edge is likewise the top border of row 50, the row under the box, and it must
        // run unbroken through columns 2 to 67.
        EXPECT_NE(0, borders(nCol, 50) & kBorderTop) << "bottom";
    }
    for (int nRow : {50, 51, 52}) {
        SCOPED_TRACE(nRow);
        EXPECT_EQ(0, borders(2, nRow) & kBorderLeft) << "no side below the box";
        EXPECT_EQ(0, borders(68, nRow) & kBorderLeft) << "no side below the box";
        // Row 50 is left out because its top border is the bottom edge of the box, which the loop
        // above requires.
        if (nRow > 50) {
            EXPECT_EQ(0, borders(2, nRow) & kBorderTop) << "no line below the box";
        }
    }
}

TEST_F(CReportKindPageTest, HidesTheAbsorptionBandsWithoutTheWeightedValue)
{
    // -999.0 stands for "no value". Band 100 does have a value, 0.31, so the empty cell comes from
    // the missing rating and not from a missing line; the band's label stays.
    CReportView* pView = ShowRated(kThirdOctave, [](CProjectDoc& project) { project.m_Calc.m_dRating = -999.0; });
    ASSERT_NE(nullptr, pView);
    EXPECT_STREQ("100", Cell(*pView->GetReportGrid(), 2, 27));
    EXPECT_STREQ("", Cell(*pView->GetReportGrid(), 9, 27));
}

TEST_F(CReportKindPageTest, ChecksTheKeysTypedIntoTheAbsorptionConditions)
{
    // The octave page is used because it shows two rooms, so the second room's temperature,
    // humidity and pressure have fields to type into.
    CReportView* pView = ShowRated(kOctave);
    ASSERT_NE(nullptr, pView);
    auto& grid = dynamic_cast<CReportAbsGrid&>(*pView->GetReportGrid());
    const CReportAbsLayout& layout = grid.GetLayout();
    // Each case offers one key to a cell already holding lpszText. Limits differ by field: '4'
    // after "12.3" is refused for the volume, which has one decimal, but accepted for the area,
    // which has two.
    const struct {
        const char* lpszCase;
        CFieldPos field;
        const char* lpszText;
        UINT nKey;
        bool bAccepted;
    } aCases[] = {
        {"volume: 8th character", layout.m_volume.value, "1234567", '8', false},
        {"volume: 7th character", layout.m_volume.value, "123.45", '6', false},
        {"volume: second decimal", layout.m_volume.value, "12.3", '4', false},
        {"volume: second separator", layout.m_volume.value, "12.", '.', false},
        {"volume: above 9999.99", layout.m_volume.value, "9999", '9', false},
        {"volume: letter", layout.m_volume.value, "12", 'x', false},
        {"area: second decimal", layout.m_area.value, "12.3", '4', true},
        {"area: third decimal", layout.m_area.value, "12.34", '5', false},
        {"second pressure: second decimal", layout.m_pressure2.value, "101.3", '2', false},
        {"second temperature: letter", layout.m_temperature2.value, "2", 'x', false},
        {"humidity: letter", layout.m_humidity.value, "50", 'x', false},
        {"second humidity: percent sign", layout.m_humidity2.value, "50", '%', false},
        {"second humidity: first decimal", layout.m_humidity2.value, "50.", '5', true},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        // With the flag set, the key counts as an addition to the text in the cell, so "9999" and
        // '9' are judged as 99999, above the limit. It is set again for every case.
        grid.m_bPasted = TRUE;
        EXPECT_EQ(c.bAccepted, TypeKey(grid, c.field.nCol, c.field.nRow, c.lpszText, c.nKey));
    }
    // The first key into a cell showing its stored value replaces it.
    grid.m_bPasted = FALSE;
    // Added to "200.5" the '3' would make a second decimal and be refused, as in the cases above.
    // Its acceptance shows that it starts a new text.
    EXPECT_TRUE(TypeKey(grid, layout.m_volume.value.nCol, layout.m_volume.value.nRow, "200.5", '3'));
}

// Leaving a condition the calculation uses, or the humidity text of the
// exported report, after typing recalculates (the hand-set rating gives
// way); leaving it untouched does not.
TEST_F(CReportKindPageTest, RecalculatesWhenAnAbsorptionConditionIsLeftAfterTyping)
{
    const struct {
        const char* lpszCase;
        bool bTwoRooms;
        // A pointer to the layout's member instead of a fixed cell, so that the position is looked
        // up in the layout of the page actually opened.
        CLabeledField CReportAbsLayout::*pRow;
        bool bTyped;
        bool bRecalculated;
    } aCases[] = {
        {"typed area", false, &CReportAbsLayout::m_area, true, true},
        {"untouched area", false, &CReportAbsLayout::m_area, false, false},
        {"typed volume", false, &CReportAbsLayout::m_volume, true, true},
        {"typed humidity text", false, &CReportAbsLayout::m_humidity, true, true},
        {"untouched humidity text", false, &CReportAbsLayout::m_humidity, false, false},
        {"typed second pressure", true, &CReportAbsLayout::m_pressure2, true, true},
        {"untouched second humidity", true, &CReportAbsLayout::m_humidity2, false, false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        // Both branches need a common type, so the single-room case names an empty std::function,
        // which ShowRated skips.
        CReportView* pView = ShowRated(kThirdOctave, c.bTwoRooms ? Year2003 : std::function<void(CProjectDoc&)>());
        ASSERT_NE(nullptr, pView);
        auto& grid = dynamic_cast<CReportAbsGrid&>(*pView->GetReportGrid());
        const CFieldPos field = (grid.GetLayout().*c.pRow).value;
        if (c.bTyped) {
            TypeIntoField(grid, field, "10.25");
        } else {
            // Moves the cursor into the field and on to a cell elsewhere without opening an edit,
            // so the field is left but nothing is typed.
            grid.GotoCell(field.nCol, field.nRow);
            grid.GotoCell(5, 30);
        }
        EXPECT_EQ(c.bRecalculated, Recalculated());
    }
    CReportView* pView = ShowRated(kThirdOctave);
    ASSERT_NE(nullptr, pView);
    // The client's name is no input of the calculation, so typing it must keep the rating.
    // CFieldPos is written row first, here row 4 and column 8, whereas Cell and GotoCell take the
    // column first.
    TypeIntoField(*pView->GetReportGrid(), {4, 8}, "Client A");
    EXPECT_FALSE(Recalculated());
}

// The values have no more decimals than their fields show, two for the area and one for the
// others, so the way through the cell texts loses nothing and they can be compared for equality.
TEST_F(CReportKindPageTest, StoresEveryAbsorptionFieldBack)
{
    const auto Fill = [](CReportInfo& info) {
        // Only the page with two rooms has cells for the second temperature, humidity and
        // pressure; without this year they could not be read back.
        info.m_nYear = 2003;
        info.m_sClient = "Client";
        info.m_sObject = "Panel";
        info.m_sReportNo = "R-7";
        info.m_dArea = 10.25;
        info.m_dVolume = 200.5;
        info.m_dTemperature1 = 20.5;
        info.m_dTemperature2 = 21.5;
        info.m_dHumidity1 = 45.5;
        info.m_dHumidity2 = 50.5;
        info.m_dPressure1 = 101.3;
        info.m_dPressure2 = 99.7;
    };
    CReportView* pView = ShowRated(kThirdOctave, [&](CProjectDoc& project) { Fill(project.m_ReportInfo); });
    ASSERT_NE(nullptr, pView);
    CReportInfo& doc = Project().m_ReportInfo;
    // A copy, taken before the fields are cleared; doc is a reference to the live project and
    // changes with it.
    CReportInfo expected = doc;
    // Clearing the project while the page still shows the old values ensures that what is found
    // afterwards came from the cells.
    for (double CReportInfo::*pValue : {&R::m_dArea, &R::m_dVolume, &R::m_dTemperature1, &R::m_dTemperature2,
                                        &R::m_dHumidity1, &R::m_dHumidity2, &R::m_dPressure1, &R::m_dPressure2})
        doc.*pValue = 0.0;
    doc.m_sClient = doc.m_sObject = doc.m_sReportNo = "";
    pView->GetReportGrid()->StoreFieldsToReportInfo();
    for (double CReportInfo::*pValue : {&R::m_dArea, &R::m_dVolume, &R::m_dTemperature1, &R::m_dTemperature2,
                                        &R::m_dHumidity1, &R::m_dHumidity2, &R::m_dPressure1, &R::m_dPressure2})
        EXPECT_DOUBLE_EQ(expected.*pValue, doc.*pValue);
    EXPECT_STREQ("Client", doc.m_sClient);
    EXPECT_STREQ("Panel", doc.m_sObject);
    EXPECT_STREQ("R-7", doc.m_sReportNo);
}

// The single block keeps its humidity as free text in m_sHumidity, so a range such as "45-50" must
// be shown and stored as written, not turned into a number.
TEST_F(CReportKindPageTest, StoresTheSingleBlocksHumidityText)
{
    CReportView* pView = ShowRated(kThirdOctave, [](CProjectDoc& project) { project.m_ReportInfo.m_sHumidity = "45-50"; });
    ASSERT_NE(nullptr, pView);
    auto& grid = dynamic_cast<CReportAbsGrid&>(*pView->GetReportGrid());
    const CFieldPos humidity = grid.GetLayout().m_humidity.value;
    EXPECT_STREQ("45-50", Cell(grid, humidity.nCol, humidity.nRow));
    // Puts the text straight into the cell without an edit, so only StoreFieldsToReportInfo can
    // carry it to the project.
    grid.SetCellText(humidity.nCol, humidity.nRow, "55");
    grid.StoreFieldsToReportInfo();
    EXPECT_STREQ("55", Project().m_ReportInfo.m_sHumidity);
}

// Two decimals would show a loss factor of 0.0022 as "0.00".
TEST_F(CReportKindPageTest, WritesTheLossFactorsWithFourDecimals)
{
    const struct {
        double dRating;
        int nCol, nRow;
        const char* lpszText;
    } aCases[] = {
        {1.0, 2, 27, "50"}, {1.0, 9, 27, "0.0022"}, {1.0, 2, 47, "5000"}, {1.0, 9, 30, "0.3100"},
        {1.0, 9, 28, ""},   {-999.0, 9, 27, ""},    {-999.0, 2, 27, "50"}, {1.0, 2, 48, ""},
        {1.0, 9, 24, "<:F,Symbol,13,500>a<:F,Arial,13,500><:S,-1>"}, {1.0, 0, 21, "Barometric pressure: "},
        {1.0, 2, 49, ""}, {1.0, 30, 49, ""},
    };
    for (const auto& c : aCases) {
        // The trace prints the row before the column, the reverse of the order in the table.
        SCOPED_TRACE(testing::Message() << "(" << c.nRow << ", " << c.nCol << ") rating " << c.dRating);
        CReportView* pView = ShowRated(kLossFactor, [&](CProjectDoc& project) { project.m_Calc.m_dRating = c.dRating; });
        ASSERT_NE(nullptr, pView);
        EXPECT_STREQ(c.lpszText, Cell(*pView->GetReportGrid(), c.nCol, c.nRow));
    }
}

// The humidity takes any text, the temperature and the pressure are typed
// as numbers; a cell whose text is no number stores no value. A volume the
// page does not show keeps its unrounded value.
TEST_F(CReportKindPageTest, StoresTheLossFactorClimate)
{
    CReportView* pView = ShowRated(kLossFactor, [](CProjectDoc& project) {
        project.m_ReportInfo.m_dTemperature1 = 20.5;
        // A stored -999.0 is shown as an empty cell, the counterpart of the unreadable temperature
        // below, which is stored as -999.0.
        project.m_ReportInfo.m_dPressure1 = -999.0;
        project.m_ReportInfo.m_sHumidity = "48";
        project.m_ReportInfo.m_dVolume = 200.125;
    });
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    EXPECT_STREQ("20.5", Cell(grid, 16, 20));
    EXPECT_STREQ("", Cell(grid, 16, 21));
    EXPECT_STREQ("48", Cell(grid, 16, 19));
    EXPECT_TRUE(TypeKey(grid, 16, 19, "ab", 'c'));
    EXPECT_FALSE(TypeKey(grid, 16, 20, "20", 'c'));
    EXPECT_FALSE(TypeKey(grid, 16, 21, "101.3", '2'));
    // SetCellText gets around the check of single keys, which would refuse letters here, so the
    // conversion on storing is tested by itself.
    grid.SetCellText(16, 20, "abc");
    grid.SetCellText(16, 21, "101.3");
    grid.StoreFieldsToReportInfo();
    const CReportInfo& doc = Project().m_ReportInfo;
    EXPECT_DOUBLE_EQ(-999.0, doc.m_dTemperature1);
    EXPECT_DOUBLE_EQ(101.3, doc.m_dPressure1);
    // Still the project's own text: the "ab" that TypeKey worked with above is not expected to
    // remain in the cell.
    EXPECT_STREQ("48", doc.m_sHumidity);
    EXPECT_DOUBLE_EQ(200.125, doc.m_dVolume);
}

TEST_F(CReportKindPageTest, RecalculatesTheLossFactorOnlyForTheReportNumber)
{
    // The fields are given row first: {20, 16} is the temperature that the test above reads as
    // Cell(grid, 16, 20). "12" is acceptable to all three, so the outcome depends on the field and
    // not on a refused text.
    const struct {
        const char* lpszCase;
        CFieldPos field;
        bool bRecalculated;
    } aCases[] = {
        {"humidity", {19, 16}, false},
        {"temperature", {20, 16}, false},
        {"report number", {54, 18}, true},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        CReportView* pView = ShowRated(kLossFactor);
        ASSERT_NE(nullptr, pView);
        TypeIntoField(*pView->GetReportGrid(), c.field, "12");
        EXPECT_EQ(c.bRecalculated, Recalculated());
    }
}


// Used with ShowReport directly, so the page holds these three times alone and none of ShowRated's
// lines. 18, 21 and 39 are the bands 63, 125 and 8000 Hz; "Remarks:" is the placeholder that the
// page shows as an empty field.
void ReverberationTimes(CProjectDoc& project)
{
    project.m_ReportInfo.m_sIndexStr = "T";
    project.m_ReportInfo.m_sSubscript = "m";
    project.m_ReportInfo.m_sRemarksLabel = "Remarks:";
    project.m_Calc.m_dRating = 1.234;
    project.m_Calc.m_aSpec[0].InsertSpecLine(18, 2.5, 1, 1);
    project.m_Calc.m_aSpec[0].InsertSpecLine(21, 1.456, 1, 1);
    project.m_Calc.m_aSpec[0].InsertSpecLine(39, 0.8, 1, 1);
}

// The DIN form lists its bands across row 48, 125 Hz at column 28 and 250 Hz at column 34; the ISO
// form lists them downwards from 63 Hz at row 26 to 8000 Hz at row 47. Without a single figure the
// DIN form still shows its times, while the ISO form hides them.
TEST_F(CReportKindPageTest, WritesEachReverberationFormAtItsCells)
{
    const struct {
        const char* lpszCase;
        CFlags aFlags;
        double dRating;
        int nCol, nRow;
        const char* lpszText;
    } aCases[] = {
        {"DIN: title", kDinReverberation, 1.234, 0, 0, "Reverberation time according to DIN 52 216"},
        {"DIN: 125 Hz", kDinReverberation, 1.234, 28, 48, "1.46"},
        {"DIN: 250 Hz", kDinReverberation, 1.234, 34, 48, ""},
        {"DIN: without single figure", kDinReverberation, -999.0, 28, 48, "1.46"},
        {"DIN: unit", kDinReverberation, 1.234, 24, 49, "T in s"},
        {"DIN: remarks placeholder", kDinReverberation, 1.234, 0, 26, ""},
        {"DIN: room", kDinReverberation, 1.234, 0, 5, "Room identification:"},
        {"DIN: noise", kDinReverberation, 1.234, 0, 47, "Noise type:"},
        {"DIN: volume", kDinReverberation, 1.234, 0, 22, "Reverberation room volume: "},
        {"ISO: title", kIsoReverberation, 1.234, 0, 0, "Reverberation time according to DIN EN ISO 3382-1:2009"},
        {"ISO: 63 Hz", kIsoReverberation, 1.234, 2, 26, "63"},
        {"ISO: its time", kIsoReverberation, 1.234, 9, 26, "2.50"},
        {"ISO: 8000 Hz", kIsoReverberation, 1.234, 2, 47, "8000"},
        {"ISO: its time", kIsoReverberation, 1.234, 9, 47, "0.80"},
        {"ISO: unit", kIsoReverberation, 1.234, 9, 25, "[s]"},
        {"ISO: line", kIsoReverberation, 1.234, 2, 51, "    T<:S,-1>m<:S,0> = 1.23 s"},
        {"ISO: no single figure", kIsoReverberation, -999.0, 2, 51, "    T<:S,-1>m<:S,0> =   s"},
        {"ISO: no single figure, no times", kIsoReverberation, -999.0, 9, 26, ""},
        {"ISO: remarks placeholder", kIsoReverberation, 1.234, 0, 12, ""},
        {"ISO: temperature", kIsoReverberation, 1.234, 0, 19, "Temperature: "},
        {"ISO: noise", kIsoReverberation, 1.234, 25, 19, "Noise type:"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        CReportView* pView = ShowReport(c.aFlags, [&](CProjectDoc& project) {
            ReverberationTimes(project);
            // Must follow ReverberationTimes, which sets the rating to 1.234 and would undo the
            // case's value.
            project.m_Calc.m_dRating = c.dRating;
        });
        ASSERT_NE(nullptr, pView);
        EXPECT_STREQ(c.lpszText, Cell(*pView->GetReportGrid(), c.nCol, c.nRow));
    }
}

TEST_F(CReportKindPageTest, StoresEveryReverberationFieldBack)
{
    CReportView* pView = ShowReport(kIsoReverberation, [](CProjectDoc& project) {
        ReverberationTimes(project);
        CReportInfo& info = project.m_ReportInfo;
        info.m_sDescription = "Hall 2";
        // Any text other than the placeholder is shown as the remark itself, so it can make the
        // way back from the page.
        info.m_sRemarksLabel = "Seats empty";
        info.m_sNoiseType = "Pink noise";
        info.m_sSourceRoomVolume = "1200";
        info.m_sHumidity = "45";
        info.m_dTemperature1 = 21.5;
        info.m_sReportNo = "R-9";
    });
    ASSERT_NE(nullptr, pView);
    CReportInfo& doc = Project().m_ReportInfo;
    const CReportInfo expected = doc;
    // Emptied so that each text can only return from its cell; expected holds the copy made
    // before.
    doc.m_sDescription = doc.m_sRemarksLabel = doc.m_sNoiseType = doc.m_sSourceRoomVolume = doc.m_sHumidity = "";
    doc.m_sReportNo = "";
    doc.m_dTemperature1 = 0.0;
    pView->GetReportGrid()->StoreFieldsToReportInfo();
    for (CString CReportInfo::*pText : {&R::m_sDescription, &R::m_sRemarksLabel, &R::m_sNoiseType,
                                        &R::m_sSourceRoomVolume, &R::m_sHumidity, &R::m_sReportNo})
        EXPECT_STREQ(expected.*pText, doc.*pText);
    EXPECT_DOUBLE_EQ(21.5, doc.m_dTemperature1);
    CReportGrid& grid = *pView->GetReportGrid();
    // Column 32 lies in the same row as the "Noise type:" label at column 25, to the right of it,
    // and must accept input.
    EXPECT_TRUE(grid.IsEditableCell(32, 19));
    grid.SetCellText(16, 19, "0");
    grid.StoreFieldsToReportInfo();
    // On this page a temperature of "0" is stored as the "no value" number, not as 0.0.
    EXPECT_DOUBLE_EQ(-999.0, doc.m_dTemperature1);
}

} // namespace
