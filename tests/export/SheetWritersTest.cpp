// Tests of the sheet writers: cells, values and types written for given
// results of field, laboratory, absorption, loss-factor projects and of the
// loudspeaker positions' blocks.

#include "ExportFixture.h"
#include "GeneralNumberText.h"

#include "CorrectionRules.h"
#include "ReportInfo.h"
#include "TableIds.h"
#include "WorkbookText.h"

#include <string>

using Cell = CWorkbookSheet;

// Each test builds a project, sets result bands, flags and host settings, and only then exports
// and reads cells back, because the export sees just what is set by that time. Expected cells are
// listed as address, type, number and text. A band's row in the sheet is its number less 15, so
// band 17 is row 2, band 27 is row 12 and band 39 is row 24.
class SheetWritersTest : public CExportFixture {
protected:
    // The document is returned by reference, so what a test changes afterwards reaches the export.
    // The kind flags are independent booleans: setting m_bImpact does not clear the m_bAirborne
    // set here, so a test that needs a pure impact project must clear it itself.
    CProjectDoc& FieldProject()
    {
        CProjectDoc& doc = NewProject();
        doc.m_ReportInfo.m_bField = doc.m_ReportInfo.m_bISO = doc.m_ReportInfo.m_bAirborne = true;
        return doc;
    }
    // The laboratory counterpart differs from the field project only in the m_bLab flag, which
    // lets a test run the same data through both.
    CProjectDoc& LabProject()
    {
        CProjectDoc& doc = NewProject();
        doc.m_ReportInfo.m_bLab = doc.m_ReportInfo.m_bISO = doc.m_ReportInfo.m_bAirborne = true;
        return doc;
    }
};

// Band 20 (100 Hz) is row 5.
TEST_F(SheetWritersTest, FieldBackgroundMarkAndFootnote)
{
    // The expected cells are the same for both kinds except for the formula in AA5, which points
    // to K32 for airborne and to K33 for impact.
    struct { const char* pName; bool bImpact; const char* pFormula; } kCases[] = {
        {"airborne", false, "$K$32"}, {"impact", true, "$K$33"}};
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pName);
        CProjectDoc& doc = FieldProject();
        // Both flags are written from one value, so exactly one of them is true in each case.
        doc.m_ReportInfo.m_bAirborne = !row.bImpact;
        doc.m_ReportInfo.m_bImpact = row.bImpact;
        m_Host.m_Settings.m_bBgnCorrection = true;
        // Spectrum 4 holds the background correction. Its limited status brings the mark 1 in C5
        // and the texts in column J. The corrected level 40.0 goes to K5, and F5 gets the level
        // before correction: 40.0 + 1.2 = 41.2. Band 21 has no such status, so C6 stays empty.
        SetBand(doc.m_Calc.m_aSpec[4], 20, 1.2, kStatusLimited);
        AddSummary(doc, kTableReceiving, 20, 40.0);
        ExpectCells(ExportToSheet(doc), {{"C5", Cell::cellNumber, 1.0, ""},
                                         {"AA5", Cell::cellFormula, 0, row.pFormula},
                                         {"J5", Cell::cellText, 0, "Background noise too high"},
                                         {"J32", Cell::cellText, 0, "Background noise too high"},
                                         {"F5", Cell::cellNumber, 41.2, ""},
                                         {"K5", Cell::cellNumber, 40.0, ""},
                                         {"L5", Cell::cellText, 0, " "},
                                         {"C6", Cell::cellEmpty, 0, ""},
                                         {"K31", Cell::cellNumber, 1.0, ""},
                                         {"B58", Cell::cellText, 0, "Vestolar Version 4.2 (released)"}});
    }
}

// Ratings and terms are written as text and cut towards zero, not rounded: 52.7 gives "52" and
// -0.6 gives "0" without a minus sign. The exact setting keeps the tenth of the rating only; the
// term C is still cut, so -1.6 gives "-1". A value of -999 means missing and becomes a single
// blank, independently for the rating and for C.
TEST_F(SheetWritersTest, FieldRatingsAndTerms)
{
    struct {
        const char* pName;
        double dRating, dC;
        bool bExact;
        const char* pRating;
        const char* pC;
    } kCases[] = {
        {"whole", 52.7, -0.6, false, "52", "0"},
        {"tenth", 52.7, -1.6, true, "52.7", "-1"},
        {"missing C", 52.0, -999.0, false, "52", " "},
        {"missing rating", -999.0, -2.0, true, " ", "-2"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pName);
        CProjectDoc& doc = FieldProject();
        doc.m_Calc.m_dRating = row.dRating;
        doc.m_Calc.m_dC = row.dC;
        m_Host.m_Settings.m_bExactRating = row.bExact;
        ExpectCells(ExportToSheet(doc), {{"B39", Cell::cellText, 0, row.pRating}, {"B40", Cell::cellText, 0, row.pC}});
    }
}

// The reference curve moves to the rating at 500 Hz (row 12) when shifted;
// an ASTM impact contour to 110 less the rating.
TEST_F(SheetWritersTest, FieldReferenceCurveOffset)
{
    // The whole curve moves by one offset, the target less the value at 500 Hz. Shifted: 55 - 52 =
    // 3, so 33 in row 2 becomes 36. ASTM impact: the target is 110 - 60 = 50, the offset is -2,
    // and 33 becomes 31, even though the shift setting is off. With a rating of -999 there is no
    // target and the curve stays where it is, whatever the settings.
    struct { const char* pName; bool bShifted, bAstm, bImpact; double dRating; double dB12, dB2; } kCases[] = {
        {"unshifted", false, false, false, 55.0, 52.0, 33.0},
        {"shifted", true, false, false, 55.0, 55.0, 36.0},
        {"ASTM impact", false, true, true, 60.0, 50.0, 31.0},
        {"ASTM without rating", true, true, true, -999.0, 52.0, 33.0},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pName);
        CProjectDoc& doc = FieldProject();
        doc.m_ReportInfo.m_bASTM = row.bAstm;
        doc.m_ReportInfo.m_bImpact = row.bImpact;
        doc.m_Calc.m_dRating = row.dRating;
        // Two bands are needed: the one at 500 Hz sets the offset, and the other shows that the
        // same offset is applied away from it.
        SetBand(doc.m_Calc.m_aSpec[1], 27, 52.0);
        SetBand(doc.m_Calc.m_aSpec[1], 17, 33.0);
        m_Host.m_Settings.m_bShiftedRefCurve = row.bShifted;
        ExpectCells(ExportToSheet(doc),
                    {{"B12", Cell::cellNumber, row.dB12, ""}, {"B2", Cell::cellNumber, row.dB2, ""}});
    }
}

// The shifted curve is a curve value moved by the rating's distance from the
// curve's 500 Hz value; the sheet takes it as the page shows it, to a tenth,
// not with the binary noise of the sum (9.70000000000001 for
// 18.8 + (55 - 64.1)).
TEST_F(SheetWritersTest, ShiftedReferenceCurveIsTheValueShown)
{
    // Field and laboratory projects are both run, since each must give the rounded value.
    for (const bool bLab : {false, true}) {
        SCOPED_TRACE(bLab ? "laboratory" : "field");
        CProjectDoc& doc = bLab ? LabProject() : FieldProject();
        doc.m_Calc.m_dRating = 55.0;
        SetBand(doc.m_Calc.m_aSpec[1], 27, 64.1);
        SetBand(doc.m_Calc.m_aSpec[1], 19, 18.8);
        m_Host.m_Settings.m_bShiftedRefCurve = true;
        const CWorkbookSheet& sheet = ExportToSheet(doc);
        // GetCell counts rows and columns from zero, so (3, 1) is B4. EXPECT_EQ compares the
        // doubles exactly on purpose: a comparison with a tolerance would accept the noise this
        // test is meant to catch.
        EXPECT_EQ(9.7, sheet.GetCell(3, 1).dNumber) << "B4, 80 Hz";
        EXPECT_EQ(55.0, sheet.GetCell(11, 1).dNumber) << "B12, 500 Hz";
    }
}

// Covers one value for most band columns together with the labels and numbers of the room data.
// Bands 17 and 18 are filled differently, so a value that lands in the wrong row or column shows
// up.
TEST_F(SheetWritersTest, FieldBandColumnsAndRoomData)
{
    CProjectDoc& doc = FieldProject();
    doc.m_ReportInfo.m_bReduction = true;
    doc.m_ReportInfo.m_dArea = 12.5;
    doc.m_ReportInfo.m_dVolume = 48.0;
    doc.m_Calc.m_dRating = 50.0;
    doc.m_Calc.m_dArea = 12.5;
    // 31.25 lies halfway between two tenths and is expected as 31.3, while the reverberation time
    // 0.51 in G3 keeps its second decimal.
    SetBand(doc.m_Calc.m_aSpec[0], 17, 31.25);
    SetBand(doc.m_Calc.m_aSpec[2], 17, 7.04);
    AddSummary(doc, kTableSource, 17, 88.0);
    AddSummary(doc, kTableReverb, 18, 0.51);
    // The separator from the system profile shows in the label "V/7,5" only. H2 is a text cell
    // too, but it still expects a point, "7.0".
    m_Host.m_sDecimal = ",";
    // Missing band values come in two forms that must not be mixed up: D3 is an empty cell, while
    // F2, for which no receiving level was given, is a text cell holding one blank.
    ExpectCells(ExportToSheet(doc), {{"D2", Cell::cellNumber, 31.3, ""},
                                     {"D3", Cell::cellEmpty, 0, ""},
                                     {"E2", Cell::cellNumber, 88.0, ""},
                                     {"G3", Cell::cellNumber, 0.51, ""},
                                     {"H2", Cell::cellText, 0, "7.0"},
                                     {"F2", Cell::cellText, 0, " "},
                                     {"D37", Cell::cellText, 0, "Area S of separating element:"},
                                     {"E37", Cell::cellNumber, 12.5, ""},
                                     {"F37", Cell::cellText, 0, "m\xB2"},
                                     {"D36", Cell::cellText, 0, "Usage value = max(S,V/7,5):"},
                                     {"E39", Cell::cellNumber, 48.0, ""},
                                     {"F39", Cell::cellText, 0, "m\xB3"},
                                     {"B37", Cell::cellText, 0, "curve of reference values (ISO 717-1)"}});
}

// Values the project lacks are not written as -999.
TEST_F(SheetWritersTest, FieldMissingRoomValuesStayUnwritten)
{
    // No area or volume is set here. The label in D36 is still expected, in its wording for
    // intensity, but the value cells next to it must stay empty.
    CProjectDoc& doc = FieldProject();
    doc.m_ReportInfo.m_bIntensity = doc.m_ReportInfo.m_bBB93 = true;
    ExpectCells(ExportToSheet(doc), {{"D36", Cell::cellText, 0, "Area SM of meas. surface:"},
                                     {"E36", Cell::cellEmpty, 0, ""},
                                     {"E36", Cell::cellEmpty, 0, ""},
                                     {"E39", Cell::cellEmpty, 0, ""}});
}

// The reverberation flag extends the band rows to band 39, which is row 24. The same exporter
// object then runs a second export without the flag, to prove that the longer range does not carry
// over from one export to the next.
TEST_F(SheetWritersTest, FieldReverberationRowsReachEightKilohertzForOneExportOnly)
{
    CProjectDoc& doc = FieldProject();
    doc.m_ReportInfo.m_bReverberation = true;
    // 1.25 is expected as 1.3 in I24. The value stays in the document for the second export, so an
    // empty I24 there comes from the shorter range and not from missing data.
    SetBand(doc.m_Calc.m_aSpec[3], 39, 1.25);
    WriteTemplate("one.xlsx", 1);
    m_aFiles.push_back("out.xlsx");
    CResultsExporter exporter(m_Host);
    // An assertion is used because reading the file back makes sense only if the export succeeded.
    ASSERT_TRUE(exporter.ExportResults(&doc, "out.xlsx", "one.xlsx", 1));
    ExpectCells(ReadBack("out.xlsx", 0), {{"I24", Cell::cellNumber, 1.3, ""}, {"F24", Cell::cellText, 0, " "}});
    doc.m_ReportInfo.m_bReverberation = false;
    // The template is again one.xlsx and not the out.xlsx just written, so cells of the first
    // export cannot come back through the file.
    ASSERT_TRUE(exporter.ExportResults(&doc, "out.xlsx", "one.xlsx", 1));
    ExpectCells(ReadBack("out.xlsx", 0), {{"I24", Cell::cellEmpty, 0, ""}, {"F23", Cell::cellEmpty, 0, ""}});
}

// With loudspeaker averaging and more than one set, the combined level columns E, F, K and L get
// blanks. A source level of 88.0 is given for band 17 on purpose: in a project without several
// positions it would appear in E2. Row 22 checks that the blanks reach band 37.
TEST_F(SheetWritersTest, FieldSeveralPositionsBlankTheCombinedLevels)
{
    CProjectDoc& doc = FieldProject();
    doc.m_ReportInfo.m_bAverageLoudspeaker = true;
    doc.m_CalcSets.Add(doc.m_Calc);
    doc.m_CalcSets.Add(doc.m_Calc);
    AddSummary(doc, kTableSource, 17, 88.0);
    ExpectCells(ExportToSheet(doc), {{"E2", Cell::cellText, 0, " "}, {"F2", Cell::cellText, 0, " "},
                                     {"K22", Cell::cellText, 0, " "}, {"L22", Cell::cellText, 0, " "}});
}

// In a laboratory airborne project the marks are text, because one band can carry two. Band 20 is
// limited in both the background (spectrum 4) and the flanking correction (spectrum 5) and gets "1
// 2"; band 21 is limited in the flanking correction only and gets "2".
TEST_F(SheetWritersTest, LabMarksOfBackgroundAndFlanking)
{
    CProjectDoc& doc = LabProject();
    // Both corrections are switched on, since the test expects the marks of both.
    m_Host.m_Settings.m_bBgnCorrection = m_Host.m_Settings.m_bFtmCorrection = true;
    SetBand(doc.m_Calc.m_aSpec[4], 20, 0.5, kStatusLimited);
    SetBand(doc.m_Calc.m_aSpec[5], 20, 0.3, kStatusLimited);
    SetBand(doc.m_Calc.m_aSpec[5], 21, 0.2, kStatusLimited);
    ExpectCells(ExportToSheet(doc), {{"C5", Cell::cellText, 0, "1 2"},
                                     {"AA5", Cell::cellFormula, 0, "$K$32"},
                                     {"J5", Cell::cellText, 0, "Too high"},
                                     {"Q5", Cell::cellText, 0, "Background noise too high"},
                                     {"M5", Cell::cellText, 0, "Minimum values"},
                                     {"C6", Cell::cellText, 0, "2"},
                                     {"J32", Cell::cellText, 0, "Minimum values"},
                                     {"J33", Cell::cellText, 0, "Minimum values"},
                                     {"K31", Cell::cellNumber, 1.0, ""}});
}

// Here column C holds numbers, unlike the text marks of the laboratory airborne project. The
// limited status in spectrum 6 gives mark 2 and a formula pointing to K34; the corrected status in
// spectrum 7 gives mark 1, the standard's text in J6 and the correction itself, 0.4, in R6.
TEST_F(SheetWritersTest, LabImpactAirborneMarksAreNumbers)
{
    CProjectDoc& doc = LabProject();
    doc.m_ReportInfo.m_bAirborne = false;
    doc.m_ReportInfo.m_bImpactAirborne = true;
    m_Host.m_Settings.m_bBgnCorrection = true;
    SetBand(doc.m_Calc.m_aSpec[6], 20, 0.5, kStatusLimited);
    SetBand(doc.m_Calc.m_aSpec[7], 21, 0.4, kStatusCorrected);
    ExpectCells(ExportToSheet(doc), {{"C5", Cell::cellNumber, 2.0, ""},
                                     {"AA5", Cell::cellFormula, 0, "$K$34"},
                                     {"J33", Cell::cellText, 0, "Background noise too high"},
                                     {"C6", Cell::cellNumber, 1.0, ""},
                                     {"J6", Cell::cellText, 0, "Airborne corr. acc. to ISO 10140-3"},
                                     {"R6", Cell::cellNumber, 0.4, ""}});
}

// The impact terms are cut towards zero like the airborne ones: -1.6 becomes "-1" and 3.2 becomes
// "3". m_dC50_3150 also gets a value, yet B42 must stay empty, since an impact project does not
// show that airborne term.
TEST_F(SheetWritersTest, LabImpactTermsAndImprovement)
{
    CProjectDoc& doc = LabProject();
    doc.m_ReportInfo.m_bAirborne = false;
    doc.m_ReportInfo.m_bImpact = true;
    doc.m_Calc.m_dCI = -1.6;
    doc.m_Calc.m_dCI50_2500 = 3.2;
    doc.m_Calc.m_dC50_3150 = -2.0;
    ExpectCells(ExportToSheet(doc), {{"B40", Cell::cellText, 0, "-1"},
                                     {"B44", Cell::cellText, 0, "3"},
                                     {"B42", Cell::cellEmpty, 0, ""}});
}

TEST_F(SheetWritersTest, LabAirborneImprovementWritesTheBasicElement)
{
    // The number selects the text in B58: 0 and 1 both give "heavy", 2 gives "light" and 3 gives
    // "direct". A number outside these, here 7, leaves the version text that B58 holds in other
    // exports.
    struct { int nElement; const char* pText; } kCases[] = {
        {0, "heavy"}, {1, "heavy"}, {2, "light"}, {3, "direct"}, {7, "Vestolar Version 4.2 (released)"}};
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.nElement);
        CProjectDoc& doc = LabProject();
        doc.m_ReportInfo.m_bImprovement = true;
        // m_nCoincidenceFreq carries the kind of basic element in this project type, not a
        // frequency.
        doc.m_ReportInfo.m_nCoincidenceFreq = row.nElement;
        doc.m_ReportInfo.m_dArea = 10.0;
        doc.m_Calc.m_dRating = 8.4;
        // The two entries have different values, so a mixed-up index is noticed. No single offset
        // leads from index to row: entry 2 goes to B40, but entry 7 goes to B47.
        doc.m_Calc.m_adImprovement[2] = 7.0;   // Rw + C
        doc.m_Calc.m_adImprovement[7] = -1.0;  // Rw + Ctr100-5000
        ExpectCells(ExportToSheet(doc), {{"B58", Cell::cellText, 0, row.pText},
                                         {"E33", Cell::cellNumber, 10.0, ""},
                                         {"B39", Cell::cellText, 0, "8"},
                                         {"B40", Cell::cellText, 0, "7"},
                                         {"B47", Cell::cellText, 0, "-1"}});
    }
}

// The year decides where the humidity in E32 comes from: 2003 takes the number m_dHumidity1, 1993
// the text m_sHumidity. Both fields are filled in both cases, so the cell's type proves which one
// was used.
TEST_F(SheetWritersTest, AbsorptionSheetBandsAndSecondCondition)
{
    struct { const char* pName; int nYear; CWorkbookSheet::CellType nE32; double dNumber; const char* pText; } kCases[] = {
        {"2003", 2003, Cell::cellNumber, 45.0, ""}, {"1993", 1993, Cell::cellText, 0, "45 %"}};
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.pName);
        CProjectDoc& doc = NewProject();
        doc.m_ReportInfo.m_bAbsorption = doc.m_ReportInfo.m_bAlpha_S = doc.m_ReportInfo.m_bISO = true;
        doc.m_ReportInfo.m_nYear = row.nYear;
        doc.m_ReportInfo.m_dHumidity1 = 45.0;
        doc.m_ReportInfo.m_sHumidity = "45 %";
        // The line break of the description is expected as a single line feed in the cell, without
        // the carriage return.
        doc.m_ReportInfo.m_sDescription = "Panel\r\nsecond line";
        // Unlike the field and laboratory ratings, which are text in B39, this rating is a number
        // in B42 and keeps both decimals.
        doc.m_Calc.m_dRating = 0.85;
        // Bands 17 and 37 are the first and last rows checked, 2 and 22; the unset band 18 must
        // leave B3 empty.
        SetBand(doc.m_Calc.m_aSpec[0], 17, 0.12);
        SetBand(doc.m_Calc.m_aSpec[0], 37, 0.95);
        ExpectCells(ExportToSheet(doc), {{"E32", row.nE32, row.dNumber, row.pText},
                                         {"B2", Cell::cellNumber, 0.12, ""},
                                         {"B22", Cell::cellNumber, 0.95, ""},
                                         {"B3", Cell::cellEmpty, 0, ""},
                                         {"B35", Cell::cellText, 0, "Panel\nsecond line"},
                                         {"B42", Cell::cellNumber, 0.85, ""}});
    }
}

// A rating of -999 suppresses the band values although band 20 is filled, while the client's name
// is written either way. With a rating, 0.013 keeps its three decimals, so the rounding to tenths
// used for levels must not be applied here.
TEST_F(SheetWritersTest, LossFactorBandsOnlyWithARating)
{
    for (double dRating : {0.02, -999.0}) {
        SCOPED_TRACE(dRating);
        CProjectDoc& doc = NewProject();
        doc.m_ReportInfo.m_bLab = doc.m_ReportInfo.m_bTotalLossFactor = true;
        doc.m_ReportInfo.m_sClient = "Client";
        doc.m_Calc.m_dRating = dRating;
        SetBand(doc.m_Calc.m_aSpec[0], 20, 0.013);
        ExpectCells(ExportToSheet(doc), {{"B5", dRating > 0 ? Cell::cellNumber : Cell::cellEmpty,
                                          dRating > 0 ? 0.013 : 0, ""},
                                         {"B33", Cell::cellText, 0, "Client"},
                                         {"B42", Cell::cellEmpty, 0, ""}});
    }
}

// A position past the project's sets keeps the cells its result would fill
// and blanks its single values.
TEST_F(SheetWritersTest, LoudspeakerBlockOfAPositionPastTheSets)
{
    // The first position's block lies 70 rows below the main one: D2 becomes D72 and B39 becomes
    // B109.
    CProjectDoc& doc = FieldProject();
    doc.m_ReportInfo.m_bAverageLoudspeaker = true;
    CCalc first;
    // With the exact setting on, 52.34 is shown as "52.3".
    first.m_dRating = 52.34;
    SetBand(first.m_aSpec[0], 17, 40.0);
    doc.m_CalcSets.Add(first);
    doc.m_CalcSets.Add(first);
    // The reverberation time is added to the project's summary and not to a set, and it must still
    // appear in the position's block, in G72.
    AddSummary(doc, kTableReverb, 17, 0.8);
    m_Host.m_Settings.m_bExactRating = true;
    ExpectCells(ExportToSheet(doc), {{"D72", Cell::cellNumber, 40.0, ""},
                                     {"G72", Cell::cellNumber, 0.8, ""},
                                     {"B109", Cell::cellText, 0, "52.3"},
                                     {"B110", Cell::cellText, 0, " "},
                                     {"B120", Cell::cellEmpty, 0, ""}});
}

// Every band number goes into the sheet as the window shows it, to the
// digits it shows: a level difference whose L1 - L2 + Corr. meets binary
// noise (100 - 88.4 + (-1.9) is 9.6999999999999993 in the double), a
// deviation with the noise of its difference, and values that are -0.0 in
// the double, which the window shows as "0.0". Each cell is compared as
// text with the window's text of its band.
TEST_F(SheetWritersTest, BandNumbersAreTheNumbersTheWindowShows)
{
    const struct {
        int nSpectrum, nBand;
        double dValue;
        const char* pCell;
        bool bNumber;
    } kCells[] = {
        {0, 20, 100.0 - 88.4 + -1.9, "D5", true}, {0, 21, -0.0, "D6", true},
        {3, 20, 64.1 - 55.0, "I5", true},        {3, 21, -0.0, "I6", true},
        {2, 20, 88.4 - 100.0, "H5", false},      {2, 21, -0.0, "H6", false},
    };
    for (const bool bLab : {false, true}) {
        SCOPED_TRACE(bLab ? "laboratory" : "field");
        CProjectDoc& doc = bLab ? LabProject() : FieldProject();
        doc.m_Calc.m_dRating = 52.0;
        for (const auto& c : kCells)
            SetBand(doc.m_Calc.m_aSpec[c.nSpectrum], c.nBand, c.dValue);
        const CWorkbookSheet& sheet = ExportToSheet(doc);
        for (const auto& c : kCells) {
            SCOPED_TRACE(c.pCell);
            // The expected text is taken from the document itself, with one decimal, so the test
            // follows the window's formatting and does not repeat it as constants.
            const std::string sShown = static_cast<LPCTSTR>(doc.m_Calc.m_aSpec[c.nSpectrum].GetSpecLineStr(c.nBand, 1));
            int nRow = 0, nCol = 0;
            // The address is turned into the zero-based indexes GetCell takes, so "D5" gives row 4
            // and column 3.
            ASSERT_TRUE(WorkbookText::ParseCellAddress(c.pCell, nRow, nCol));
            const CWorkbookSheet::CellInfo cell = sheet.GetCell(nRow, nCol);
            EXPECT_EQ(c.bNumber ? CWorkbookSheet::cellNumber : CWorkbookSheet::cellText, cell.nType);
            // For number columns the shown text is parsed and both numbers go through the same
            // formatting. Comparing the doubles directly could not tell -0.0 from 0.0, because the
            // two compare equal. Text columns must match the window's string character by
            // character.
            if (c.bNumber)
                EXPECT_EQ(GeneralNumberText(std::stod(sShown)), GeneralNumberText(cell.dNumber));
            else
                EXPECT_EQ(sShown, cell.sText);
        }
    }
}
