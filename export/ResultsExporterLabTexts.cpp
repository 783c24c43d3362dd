// CResultsExporter: the texts, room data, ratings and adaptation terms of a
// laboratory project's sheet, and the blocks of the impact-improvement,
// corrected-impact and airborne-improvement kinds.

#include "ResultsExporter.h"

#include "ProjectDoc.h"
#include "ReportInfo.h"
#include "CorrectionRules.h"
#include "TableIds.h"

namespace {

// This cell is addressed directly and not through the table of cell positions, so moving entries
// does not affect it.
const int kReferenceFloorRow = 59;  // B59: the type of the reference floor
const int kReferenceFloorCol = 2;

}  // namespace

// Fills the cells that do not depend on the band. Ratings and terms are written for all kinds
// here, and WriteLabImpactBlocks and WriteLabImprovement replace or repeat them afterwards where
// their kind needs other values.
void CResultsExporter::WriteLabTexts(CProjectDoc* pDoc)
{
    const CReportInfo& info = pDoc->m_ReportInfo;
    const CCalc& calc = pDoc->m_Calc;
    WriteReportTexts(info, {{78, &CReportInfo::m_sPageText1, false},    // manufacturer
                            {79, &CReportInfo::m_sPageText2, true},     // product identification
                            {85, &CReportInfo::m_sDescription, true},
                            {80, &CReportInfo::m_sPageText3, false},    // test room
                            {81, &CReportInfo::m_sPageText4, false},    // specimen mounted by
                            {83, &CReportInfo::m_sMassPerUnit, false},
                            {82, &CReportInfo::m_sCuringTime, false},
                            {22, &CReportInfo::m_sClient, false},
                            {23, &CReportInfo::m_sTestDate, false},
                            {88, &CReportInfo::m_sHumidity, false},
                            {51, &CReportInfo::m_sSourceRoomVolume, false}});
    Text(28, CurveCaption(info));

    // The second argument is a row offset. It is 0 here because this sheet has a single block,
    // while the loudspeaker blocks pass their own.
    WriteDeviations(calc, 0);
    // The entry must be moved before the area is written in the next step. The change stays in
    // m_aCellPos after this method returns.
    if (info.m_bImprovement && info.m_bAirborne)
        m_aCellPos[84].nRow = 33;  // the area takes the place of the curing time
    NumberIfPresent(84, info.m_dArea, kAreaDecimals);
    NumberIfPresent(86, info.m_dPressure1, 1);
    NumberIfPresent(87, info.m_dTemperature1, 1);
    NumberIfPresent(54, info.m_dVolume, 1);

    // The terms for extended frequency ranges belong to airborne ratings, so both impact kinds
    // skip them.
    if (!info.m_bImpact && !info.m_bImpactAirborne) {
        WriteRangeTerms(calc);
    }
    Text(29, RatingText(calc.m_dRating));
    Text(30, WholeText(calc.m_dC));
    Text(31, WholeText(calc.m_dCtr));

    WriteReportFooterTexts(pDoc);
}

// Impact kinds: CI and the improvement of floor coverings.
void CResultsExporter::WriteLabImpactBlocks(CProjectDoc* pDoc)
{
    // The two conditional blocks below are not exclusive. An impact project for a lightweight
    // floor passes through both, and the second then overwrites entries 30 and 33.
    const CReportInfo& info = pDoc->m_ReportInfo;
    const CCalc& calc = pDoc->m_Calc;
    const NSpectrum* S = calc.m_aSpec;
    const bool bRatingExists = IsPresent(calc.m_dRating);
    const NSpectrum withCovering = Summary(pDoc, kTableWithCovering),
                    withoutCovering = Summary(pDoc, kTableWithoutCovering);
    auto writeImprovement = [&]() {
        Text(30, WholeText(calc.m_dCIDelta));
        Text(31, WholeText(calc.m_dCIAux));
        Text(40, RatingText(calc.m_dRatingBare));
        Text(41, RatingText(calc.m_dRatingCovered));
        Text(42, RatingText(calc.m_dRatingRefCovered));
    };
    // The first column differs by caller: S[18] for an ordinary reduction, the summary with
    // covering for the lightweight case. Without a rating the loop does not run and the columns
    // keep their content.
    auto coveringColumns = [&](const NSpectrum& first) {
        for (int r = Row(71); bRatingExists && r <= Row(75); ++r) {
            const int n = r + kBandOfRow;
            FixedIfText(r, Col(89) - 1, first, n);
            FixedIfText(r, Col(89) - 6, withoutCovering, n);
            FixedIfText(r, Col(89) - 5, S[19], n);
        }
    };

    if (info.m_bImpact || info.m_bImpactAirborne || info.m_bImpactCorrected) {
        // For a reduction the two texts hold the terms of the improvement, otherwise CI and
        // CI50-2500 of the floor itself.
        const CString t1 = WholeText(info.m_bReduction ? calc.m_dCIDelta : calc.m_dCI);
        const CString t2 = WholeText(info.m_bReduction ? calc.m_dCIAux : calc.m_dCI50_2500);
        Text(30, t1);
        Text(33, t2);
        // writeImprovement puts the second term into entry 31 as well, so for a reduction it
        // stands in both 31 and 33.
        if (info.m_bReduction) {
            writeImprovement();
            coveringColumns(S[18]);
        }
        // The corrected kind shows its second term in entry 31 too.
        if (info.m_bImpactCorrected) {
            Text(30, t1);
            Text(31, t2);
            WriteDeviations(calc, 0);
            const NSpectrum source = Summary(pDoc, kTableSource), receiving = Summary(pDoc, kTableReceiving),
                            source2 = Summary(pDoc, kTableAirborneSource),
                            receiving2 = Summary(pDoc, kTableAirborneReceiving);
            for (int r = Row(71); bRatingExists && r <= Row(75); ++r) {
                const int n = r + kBandOfRow;
                // A single limited band is enough to set the footnote in entry 59. Further limited
                // bands write the same text again, while the mark and the remark belong to the
                // band's own row.
                if (S[4].GetMeasStatus(n) == kStatusLimited) {
                    m_Writer.WriteString(r, Col(3), "1");
                    Text(59, m_Settings.m_sTextBgnTooHigh);
                    m_Writer.WriteString(r, Col(9), m_Settings.m_sTextBgnTooHigh);
                }
                // These four columns already hold values from WriteLabBands, for example the
                // reverberation time in entry 6. The levels of both measurements replace them, so
                // this must run after the bands.
                FixedIfText(r, Col(5), receiving, n);
                FixedIfText(r, Col(6), source, n);
                FixedIfText(r, Col(7), receiving2, n);
                FixedIfText(r, Col(8), source2, n);
            }
        }
    }
    // The first block has already run for this project, because it is also an impact project. This
    // one replaces its terms and fills the first covering column from the measured summary.
    if (info.m_bLab && info.m_bImpact && info.m_bReductionLightweight) {
        Text(30, WholeText(calc.m_dCIDelta));
        Text(33, WholeText(calc.m_dCIAux));
        writeImprovement();
        coveringColumns(withCovering);
        m_Writer.WriteString(kReferenceFloorRow, kReferenceFloorCol, info.m_sPageText5);
    }
}

// The improvement of airborne sound insulation by a lining: the nine
// improvement values in B39 to B47 and the basic element in B58.
void CResultsExporter::WriteLabImprovement(CProjectDoc* pDoc)
{
    const CReportInfo& info = pDoc->m_ReportInfo;
    if (!info.m_bImprovement || !info.m_bAirborne)
        return;
    const CCalc& calc = pDoc->m_Calc;
    // Entry 29 goes to row 39 and each following entry one row lower, so entry 33 lands in row 43.
    // The new places must be set before the texts below are written, and they stay in m_aCellPos
    // afterwards.
    for (int nEntry = 29; nEntry <= 37; ++nEntry)
        m_aCellPos[nEntry] = {39 + nEntry - 29, 2};
    m_aCellPos[48] = {33, 5};
    // The engine's terms run C50-3150, C50-5000, C, C100-5000, then Ctr the
    // same; the sheet lists C and Ctr first.
    static const int kTermOfEntry[8] = {2, 6, 0, 1, 3, 4, 5, 7};
    Text(29, RatingText(calc.m_dRating));
    // For i = 0 the table gives term 2, which is C, and it goes to entry 30 in B40. For i = 1 it
    // gives term 6, Ctr, in B41, and i = 2 continues with term 0, C50-3150, in B42.
    for (int i = 0; i < 8; ++i)
        Text(30 + i, RatingText(calc.m_adImprovement[kTermOfEntry[i]]));
    static const char* const kBasicElement[] = {"heavy", "heavy", "light", "direct"};
    // The number selects the kind of basic element: 0 and 1 both read "heavy", 2 "light" and 3
    // "direct". The range test guards the table, and for other numbers the cell is not written.
    if (info.m_nCoincidenceFreq >= 0 && info.m_nCoincidenceFreq <= 3)
        Text(0, kBasicElement[info.m_nCoincidenceFreq]);

    const NSpectrum withFacility = Summary(pDoc, kTableWithFacility),
                    withoutCovering = Summary(pDoc, kTableWithoutCovering);
    for (int r = Row(71); IsPresent(calc.m_dRating) && r <= Row(75); ++r) {
        const int n = r + kBandOfRow;
        // S[10] is written in one row of three, chosen by the sheet row and not by the band: rows
        // 39 and 42 would get a value, 40 and 41 not. Moving the table by a number of rows that is
        // not a multiple of three would pick other bands.
        if (r % 3 == 0)
            FixedIfText(r, Col(89) - 9, calc.m_aSpec[10], n);
        FixedIfText(r, Col(89) - 8, withFacility, n);
        FixedIfText(r, Col(89) - 7, withoutCovering, n);
    }
}
