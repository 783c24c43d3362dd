// The laboratory report page's rules: which test conditions each kind
// shows in which row, and the band table with its marks, note indexes and
// footnote lines.

#include "reports/ReportLabBandTexts.h"
#include "reports/ReportLabConditions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using R = CReportInfo;
using C = ELabCondition;
typedef std::vector<bool CReportInfo::*> CFlags;

// The cases leave the laboratory flag out of their lists, since it is set here for all of them.
// Flags not listed keep what the constructor gave them.
CReportInfo LabInfo(const CFlags& aFlags)
{
    CReportInfo info(false);
    info.m_bLab = true;
    for (bool CReportInfo::*pFlag : aFlags)
        info.*pFlag = true;
    return info;
}

// The index k is cast to the condition, so the numbers of a case must stand in the order of
// ELabCondition. kNotShown marks a condition without a row: the lightweight page has no source
// volume, and its humidity takes row 20 instead.
TEST(ReportLabConditions, PutsTheConditionsOfEachKindInTheirRows)
{
    const int n = CReportLabConditions::kNotShown;
    const struct {
        const char* lpszKind;
        CFlags aFlags;
        // pressure, test opening, mass, temperature, humidity, source, receiving, curing, floor type
        std::array<int, CReportLabConditions::kCount> aRows;
    } aCases[] = {
        {"plain", {&R::m_bAirborne}, {15, 16, 17, 18, 19, 20, 21, n, n}},
        {"flanking", {&R::m_bAirborne, &R::m_bFlankingTransmission}, {16, n, 17, 18, 19, 20, 21, n, n}},
        {"impact", {&R::m_bImpact}, {15, n, 17, 19, 16, 20, 21, 18, n}},
        {"impact-airborne", {&R::m_bImpactAirborne}, {15, n, 17, 19, 16, 20, 21, 18, n}},
        {"floor covering", {&R::m_bImpact, &R::m_bReduction}, {15, n, 17, 19, 16, 20, 21, 18, n}},
        {"lining", {&R::m_bAirborne, &R::m_bImprovement}, {15, 18, 17, 19, 16, 20, 21, n, n}},
        {"lightweight", {&R::m_bImpact, &R::m_bReductionLightweight}, {15, n, 17, 19, 20, n, 21, 18, 16}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszKind);
        const CReportLabConditions conditions(LabInfo(c.aFlags));
        for (int k = 0; k < CReportLabConditions::kCount; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(c.aRows[k], conditions.RowOf(static_cast<C>(k)));
        }
    }
}

TEST(ReportLabConditions, LabelsEachConditionWithItsUnit)
{
    EXPECT_STREQ("kPa", CReportLabConditions::UnitOf(C::kPressure));
    EXPECT_STREQ("No.", CReportLabConditions::UnitOf(C::kReferenceFloor));
    EXPECT_STREQ("kg/m\xB2", CReportLabConditions::UnitOf(C::kMass));
    CString sLabel;
    // LabelOf gives the number of a string resource and no text, so the test program needs the
    // string table to be available.
    sLabel.LoadString(CReportLabConditions::LabelOf(C::kCuringTime));
    EXPECT_EQ(CString("Curing time:"), sLabel);
}

// A lab page's fields: the table four rows lower than on the field page.
CReportFields LabFields(const CReportInfo& info)
{
    CReportFields fields(info);
    // The graph starts in row 12 before the move, so everything below row 11 goes down by four,
    // the same move that ReportFieldsMove checks.
    fields.MoveRowsDown(fields.m_graph.nRow - 1, 4);
    fields.m_note = {50, 2};
    return fields;
}

typedef std::map<std::pair<int, int>, CString> CCells;

// Tells a cell that was written empty from one that got no text at all: an expected empty string
// demands that the band texts really clear the cell, and (none) fails the test.
CString At(const CCells& cells, int nCol, int nRow)
{
    const auto it = cells.find({nCol, nRow});
    return it != cells.end() ? it->second : CString("(none)");
}

constexpr int kReportLabRulesBand = 21, kReportLabRulesRow = 30;  // 125 Hz, an octave's middle band

// m_sources points to m_calc, so a change to m_calc is seen by the next Fill, even after a whole
// new CCalc is assigned, because the object stays in its place. The values differ from each other,
// so the text in a column tells which spectrum it came from.
class CReportLabBandTextsTest : public ::testing::Test {
protected:
    CReportLabBandTextsTest()
    {
        m_calc.m_dRating = 52.0;
        m_calc.m_aSpec[0].InsertSpecLine(kReportLabRulesBand, 12.34, 1, 1);
        m_calc.m_aSpec[0].InsertSpecLine(kReportLabRulesBand + 1, 13.0, 1, 1);
        m_calc.m_aSpec[10].InsertSpecLine(kReportLabRulesBand, 11.0, 1, 1);
        // This band is not an octave's middle one, so 99.0 must not show up in the octave column.
        m_calc.m_aSpec[10].InsertSpecLine(kReportLabRulesBand + 1, 99.0, 1, 1);
        m_sources.pCalc = &m_calc;
        m_sources.sTooHigh = "Background";
        m_sources.withoutCovering.InsertSpecLine(kReportLabRulesBand, 70.0, 1, 1);
        m_sources.withCovering.InsertSpecLine(kReportLabRulesBand, 60.0, 1, 1);
    }
    // The texts of one fill, by (column, row).
    CCells Fill(const CReportInfo& info)
    {
        const CReportFields fields = LabFields(info);
        CCells cells;
        for (const CCellText& text : CReportLabBandTexts(info, fields, m_sources).Texts())
            cells[{text.nCol, text.nRow}] = text.sText;
        return cells;
    }
    // Writes the band anew with the value 1.0; the tests that use it look at the status and not at
    // this number.
    void SetStatus(int nSpectrum, BYTE nStatus) { m_calc.m_aSpec[nSpectrum].InsertSpecLine(kReportLabRulesBand, 1.0, 1, nStatus); }

    CCalc m_calc;
    CReportLabSources m_sources;
};

// Only the cells named in a case are checked. The empty string in the note column, which is 15, 21
// or 23 by kind, says that a band with status 1 gets no index.
TEST_F(CReportLabBandTextsTest, WritesTheColumnsOfEachVariant)
{
    const struct {
        const char* lpszKind;
        CFlags aFlags;
        std::vector<std::pair<int, const char*>> aCells;  // column, text in the band's row
    } aCases[] = {
        {"plain", {&R::m_bAirborne}, {{2, "125"}, {10, "12.3"}, {9, ""}, {15, ""}}},
        {"floor covering", {&R::m_bImpact, &R::m_bReduction}, {{2, "125"}, {10, "70.0"}, {16, "12.3"}, {21, ""}}},
        {"lining", {&R::m_bAirborne, &R::m_bImprovement}, {{10, "12.3"}, {16, "11.0"}, {21, ""}}},
        {"lightweight", {&R::m_bImpact, &R::m_bReductionLightweight},
         {{2, "125"}, {8, "70.0"}, {14, "60.0"}, {19, "12.3"}, {23, ""}}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszKind);
        auto cells = Fill(LabInfo(c.aFlags));
        for (const auto& cell : c.aCells) {
            SCOPED_TRACE(cell.first);
            EXPECT_EQ(CString(cell.second), At(cells, cell.first, kReportLabRulesRow));
        }
    }
}

TEST_F(CReportLabBandTextsTest, ShowsTheOctaveImprovementOnlyInOctaveRows)
{
    auto cells = Fill(LabInfo({&R::m_bAirborne, &R::m_bImprovement}));
    EXPECT_EQ(CString("13.0"), At(cells, 10, kReportLabRulesRow + 1));
    EXPECT_EQ(CString(""), At(cells, 16, kReportLabRulesRow + 1));
}

TEST_F(CReportLabBandTextsTest, NoRatingEmptiesEveryValueColumn)
{
    // -999.0 stands for no rating. The spectra keep their values, so the empty columns come from
    // the rating alone.
    m_calc.m_dRating = -999.0;
    auto cells = Fill(LabInfo({&R::m_bImpact, &R::m_bReductionLightweight}));
    for (int nCol : {8, 14, 19})
        EXPECT_EQ(CString(""), At(cells, nCol, kReportLabRulesRow)) << nCol;
    EXPECT_EQ(CString("125"), At(cells, 2, kReportLabRulesRow));
}

TEST_F(CReportLabBandTextsTest, MarksAndNotesBandsAtTheLimitOfACorrection)
{
    const CString kIndexed1 = "<:F,Arial,8,400> 1<:S,1>: <:F,Arial,13,500>";
    const CString kIndexed2 = "<:F,Arial,8,400> 2<:S,1>: <:F,Arial,13,500>";
    const CString kPlainLine = "<:F,Arial,13,500>";
    const struct {
        const char* lpszCase;
        CFlags aFlags;
        // Without bIndex the background note of the impact case has no number. The improvement
        // kinds and the corrected impact method number their notes even with bIndex off.
        bool bShowBgn, bIndex, bFlanking, bZezur;
        // Status 2 puts a band at the limit of a correction, while status 16 on spectrum 7 reports
        // the airborne correction itself. Spectrum 4 leads to the background note, spectrum 5 to
        // the minimum values if flanking is active.
        std::vector<std::pair<int, BYTE>> aStatus;  // spectrum, status of the band
        int nNoteCol;
        // Null where the case does not check the mark column.
        const char* lpszMark;
        // Compared to the blank: for two notes the plain page puts one blank between the numbers,
        // the lining page two.
        const char* lpszIndex;
        CString aLines[3];
    } aCases[] = {
        {"background, indexed", {&R::m_bAirborne}, true, true, false, false, {{4, 2}}, 15, "\xB3", "1<:S,1>",
         {kIndexed1 + "Background", "", ""}},
        {"background, no index", {&R::m_bImpact}, true, false, false, false, {{4, 2}}, 15, "< ", "",
         {kPlainLine + "Background", "", ""}},
        {"flanking with the display off", {&R::m_bAirborne}, false, true, true, false, {{5, 2}}, 15, "\xB3",
         "1<:S,1>", {kIndexed1 + "Minimum values", "", ""}},
        {"flanking not active", {&R::m_bAirborne}, false, true, false, false, {{5, 2}}, 15, "", "", {"", "", ""}},
        {"background and flanking", {&R::m_bAirborne}, true, true, true, false, {{4, 2}, {5, 2}}, 15, "\xB3",
         "1 2<:S,1>", {kIndexed1 + "Background", kIndexed2 + "Minimum values", ""}},
        {"corrected impact method", {&R::m_bImpactCorrected}, false, false, false, false, {{4, 2}}, 15, "",
         "1<:S,1>", {kIndexed1 + "Background", "", ""}},
        {"airborne correction, ISO", {&R::m_bImpactAirborne}, false, false, false, false, {{7, 16}}, 15, "", "",
         {kPlainLine + "Airborne corr. acc. to ISO 10140-3", "", ""}},
        {"airborne correction, DIN", {&R::m_bImpactAirborne}, false, true, false, true, {{7, 16}}, 15, "", "1<:S,1>",
         {kIndexed1 + "Airborne corr. acc. to DIN 4109-11", "", "Airb. corr. DIN 4109 activated"}},
        {"airborne correction at its limit", {&R::m_bImpactAirborne}, false, true, false, false, {{7, 2}}, 15,
         "< ", "2<:S,1>", {"", kIndexed2 + "Background", ""}},
        {"floor covering, flanking, display off", {&R::m_bImpact, &R::m_bReduction}, false, false, true, false,
         {{5, 2}}, 21, nullptr, "1<:S,1>", {kIndexed1 + "Minimum values", "", ""}},
        {"lining, background and flanking", {&R::m_bAirborne, &R::m_bImprovement}, true, false, true, false,
         {{4, 2}, {5, 2}}, 21, nullptr, "1  2<:S,1>", {kIndexed1 + "Background", kIndexed2 + "Minimum values", ""}},
        {"lightweight, flanking", {&R::m_bImpact, &R::m_bReductionLightweight}, true, false, true, false, {{5, 2}},
         23, nullptr, "2<:S,1>", {"", kIndexed2 + "Minimum values", ""}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszCase);
        // Clears the statuses of the case before, which would otherwise add their own marks and
        // lines. Rating and value go with them and are set again, since without a rating the value
        // columns stay empty.
        m_calc = CCalc();
        m_calc.m_dRating = 52.0;
        m_calc.m_aSpec[0].InsertSpecLine(kReportLabRulesBand, 12.34, 1, 1);
        for (const auto& status : c.aStatus)
            SetStatus(status.first, status.second);
        m_sources.bShowBgnCorrection = c.bShowBgn;
        m_sources.bShowFootnoteIndex = c.bIndex;
        m_sources.bFlankingActive = c.bFlanking;
        m_sources.bCorrectionZezur = c.bZezur;
        auto cells = Fill(LabInfo(c.aFlags));
        if (c.lpszMark != nullptr) {
            EXPECT_EQ(CString(c.lpszMark), At(cells, 9, kReportLabRulesRow));
        }
        EXPECT_EQ(CString(c.lpszIndex), At(cells, c.nNoteCol, kReportLabRulesRow));
        const int aLineRows[3] = {48, 49, 50};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(c.aLines[k], At(cells, 2, aLineRows[k])) << "line " << k + 1;
    }
}

TEST(ReportFieldsMove, MovesTheFieldsBelowARowAndKeepsTheBandsOfTheTable)
{
    CReportFields fields{CReportInfo(false)};
    // Taken before the move, so that the comparison afterwards proves that the band numbering
    // moves with the table: row 26 must give the band that row 22 gave.
    const int nBandOfFirstRow = fields.BandOfRow(fields.m_nFirstBandRow);
    // Rows up to 11 stay, so client and description keep rows 4 and 5, while the graph goes from
    // 12 to 16.
    fields.MoveRowsDown(11, 4);
    EXPECT_EQ(4, fields.m_client.value.nRow);
    EXPECT_EQ(5, fields.m_descriptionLabel.nRow);
    EXPECT_EQ(16, fields.m_graph.nRow);
    EXPECT_EQ(21, fields.m_receivingVolume.value.nRow);
    EXPECT_EQ(26, fields.m_nFirstBandRow);
    EXPECT_EQ(46, fields.m_nLastBandRow);
    EXPECT_EQ(nBandOfFirstRow, fields.BandOfRow(26));
    EXPECT_EQ(53, fields.m_singleNumber.nRow);
    EXPECT_EQ(54, fields.m_adaptation[5].nRow);
    EXPECT_EQ(60, fields.m_signature.value.nRow);
}

} // namespace
