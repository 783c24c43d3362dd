// CResultsExporter: the sheet of a field project (airborne and impact
// insulation between rooms, façades, corner positions, combined impact and
// airborne projects, sound intensity).

#include "ResultsExporter.h"

#include "ProjectDoc.h"
#include "ReportInfo.h"
#include "CorrectionRules.h"
#include "TableIds.h"
#include "ResultNumbers.h"

#include "res/resource.h"

#include <algorithm>

// Fills the sheet of a field project: first one row per third-octave band, then the head and
// rating texts, the room data, and last the blocks that depend on the standard. The band pass
// reports back whether it marked a band as limited by background noise, and the explaining text
// goes into J32 only after such a mark. Later steps write into cells that earlier ones may have
// filled, so their order decides what the sheet shows. Some steps also move entries of m_aCellPos;
// a move holds for the rest of the export, and ExportResults copies the table afresh at the start
// of the next.
void CResultsExporter::WriteFieldSheet(CProjectDoc* pDoc)
{
    const CReportInfo& info = pDoc->m_ReportInfo;
    VersionCell();
    // Entry 12 gives the last band row. Moved from 22 to 24, it lets the band loop end at band 24
    // + 15 = 39 instead of 37, which is 5 kHz.
    if (info.m_bReverberation && info.m_bISO)
        m_aCellPos[12].nRow += 2;  // up to 8 kHz
    bool bMarked = false;
    WriteFieldBands(pDoc, bMarked);
    WriteFieldTexts(pDoc);
    WriteFieldRoomData(pDoc);
    // A combined project can be marked through S[7] even with the background correction switched
    // off, so it passes whatever the setting says.
    if ((m_Settings.m_bBgnCorrection || info.m_bImpactAirborne) && bMarked)
        Text(59, m_Settings.m_sTextBgnTooHigh);
    WriteBackgroundIndexFlag();
    WriteFieldBlocks(pDoc);
}

// Runs once over the band rows and lets later writes replace earlier ones in the same column: the
// general values come first, then the corner and combined variants, and last the blanks for
// several loudspeaker positions. rbMarked is only ever set to true here, so the caller must pass
// it in as false.
void CResultsExporter::WriteFieldBands(CProjectDoc* pDoc, bool& rbMarked)
{
    const CReportInfo& info = pDoc->m_ReportInfo;
    const CCalc& calc = pDoc->m_Calc;
    const CExportSettings& s = m_Settings;
    const CString sFormula = info.m_bImpact || info.m_bImpactAirborne ? "$K$33" : "$K$32";
    const CString sCorrected = String(IDS_BGN_CORRECTION_REMARK);
    const NSpectrum* S = calc.m_aSpec;
    const NSpectrum source = Summary(pDoc, kTableSource), receiving = Summary(pDoc, kTableReceiving),
                    reverb = Summary(pDoc, kTableReverb), background = Summary(pDoc, kTableBackground),
                    source2 = Summary(pDoc, kTableAirborneSource),
                    receiving2 = Summary(pDoc, kTableAirborneReceiving), corner = Summary(pDoc, kTableCornerBackground);
    // One offset shifts the whole reference curve: with the shifted curve chosen, a rating of 54
    // and a reference of 52 at 500 Hz add 2 to every band. Without a rating it is 0.
    const double dOffset = CurveOffset(calc, info, s.m_bShiftedRefCurve);
    const bool bBsStandard = info.m_bBS && info.m_bAirborne && info.m_bStandard && !info.m_bAverageLoudspeaker;
    // The kinds left out here take the plain branch below, which writes the measured receiving
    // level; some of them fill column J further down.
    const bool bBackgroundVariant = s.m_bBgnCorrection && !info.m_bImpactAirborne && !bBsStandard && !info.m_bIntensity;
    const bool bSeveral = HasSeveralPositions(pDoc);
    // S[4] carries both the correction and its status. A band without a correction value, or with
    // neither of the two statuses, gives an empty text.
    auto statusText = [&](int nBand) {
        if (!HasValue(S[4], nBand))
            return CString();
        if (HasStatus(S[4], nBand, kStatusLimited))
            return s.m_sTextBgnTooHigh;
        return HasStatus(S[4], nBand, kStatusCorrected) ? sCorrected : CString();
    };

    // Rows 2 to 22 stand for bands 17 to 37, so row 12 is band 27, 500 Hz.
    for (int r = Row(2); r <= Row(12); ++r) {
        const int n = r + kBandOfRow;
        auto number = [&](int nEntry, double dValue, int nDecimals = kLevelDecimals) {
            ShownNumber(r, Col(nEntry), dValue, nDecimals);
        };
        auto text = [&](int nEntry, const CString& sText) { m_Writer.WriteString(r, Col(nEntry), sText); };
        // A mark is a 1 in column C together with a formula in column AA that refers to K32, or to
        // K33 for impact and combined projects.
        auto mark = [&](double dMark) {
            number(3, dMark);
            m_Writer.WriteFormula(r, Col(21), sFormula);
            rbMarked = true;
        };

        if (HasValue(S[1], n))
            number(1, S[1].GetSpecLine(n) + dOffset);
        // Combined projects are left out because they judge three spectra together and set their
        // mark further down.
        if (s.m_bBgnCorrection && !info.m_bImpactAirborne && HasStatus(S[4], n, kStatusLimited))
            mark(1.0);
        // Without a rating the band results stay out, even where the spectrum has values.
        if (HasText(S[0], n) && IsPresent(calc.m_dRating))
            number(2, S[0].GetSpecLine(n), CResultNumbers::ValueDecimals(info.m_bASTM, s.m_bExactRating));
        if (!info.m_bImpact)
            NumberIfText(r, Col(4), source, n);
        NumberIfText(r, Col(6), reverb, n, 2);
        // Column G is shared: an intensity project puts this level over the reverberation value
        // just written, and a corner project below writes S[17] there.
        if (info.m_bIntensity)
            NumberIfText(r, Col(6), receiving2, n);
        FixedIfText(r, Col(7), S[2], n);
        NumberIfText(r, Col(8), S[3], n);

        // Receiving room and background noise
        if (bBackgroundVariant) {
            if (HasText(S[4], n) && HasValue(receiving, n))
                number(5, LevelPlusCorrection(receiving.GetSpecLine(n), S[4].GetSpecLine(n)));
            else
                text(5, FixedText(receiving.GetSpecLine(n), 1));
            text(9, statusText(n));
            if (HasValue(receiving, n)) number(10, receiving.GetSpecLine(n)); else text(10, " ");
            if (HasValue(background, n)) number(11, background.GetSpecLine(n)); else text(11, " ");
        } else {
            if (HasText(receiving, n)) number(5, receiving.GetSpecLine(n)); else text(5, " ");
            text(10, " ");
            text(11, " ");
        }
        if (info.m_bIntensityModified)
            NumberIfText(r, Col(9), S[4], n);
        // This kind is kept out of the background variant above, so its status text has to be
        // written here.
        if (bBsStandard && s.m_bBgnCorrection)
            text(9, statusText(n));

        if (info.m_bCorner) {
            NumberIfText(r, Col(14), S[15], n);
            NumberIfText(r, Col(15), S[16], n);
            NumberIfText(r, Col(6), S[17], n, 2);
            // With several positions column G shows the first position's values, since the
            // blanking at the end of the loop leaves this column alone.
            if (bSeveral)
                NumberIfText(r, Col(6), pDoc->m_CalcSets[0].m_aSpec[17], n, 2);
            NumberIfText(r, Col(16), S[12], n);
            // With the correction on, column W takes the corrected corner level, X the measured
            // one and Y the background; with it off, W takes the measured level itself.
            if (s.m_bBgnCorrection) {
                if (HasText(S[13], n))
                    number(17, LevelPlusCorrection(S[13].GetSpecLine(n), S[6].GetSpecLine(n)));
                NumberIfText(r, Col(18), S[13], n);
                NumberIfText(r, Col(19), corner, n);
                const CString sCorner = String(IDS_TREE_CORNER) + "-";
                if (HasValue(S[6], n) && HasStatus(S[6], n, kStatusLimited)) {
                    // J32 to J35 form a legend for the digits written below: J33 belongs to 2, J34
                    // to 3 and J35 to 4, while J32 for 1 is filled by WriteFieldSheet after the
                    // loop. Each band concerned writes the same text again.
                    m_Writer.WriteString(Row(59) + 1, Col(59), sCorner + s.m_sTextBgnTooHigh);
                    m_Writer.WriteString(r, Col(19) + 1, s.m_sTextBgnTooHigh);
                } else if (HasValue(S[6], n) && HasStatus(S[6], n, kStatusCorrected)) {
                    m_Writer.WriteString(Row(59) + 3, Col(59), sCorner + sCorrected);
                    m_Writer.WriteString(r, Col(19) + 1, sCorrected);
                }
                // Column C lists only the limits, column M limits and corrections alike. A limited
                // S[4] with a corrected S[6] gives "1  " in C and "1  4" in M. The text in C goes
                // to the cell where the mark put its 1, so this must follow the mark.
                CString sFirst, sSecond;
                if (HasValue(S[4], n) && HasStatus(S[4], n, kStatusLimited)) { sFirst += "1  "; sSecond += "1  "; }
                if (HasValue(S[6], n) && HasStatus(S[6], n, kStatusLimited)) { sFirst += "2  "; sSecond += "2  "; }
                if (HasValue(S[4], n) && HasStatus(S[4], n, kStatusCorrected)) {
                    sSecond += "3  ";
                    m_Writer.WriteString(Row(59) + 2, Col(59), sCorrected);
                }
                if (HasValue(S[6], n) && HasStatus(S[6], n, kStatusCorrected))
                    sSecond += "4";
                text(3, sFirst);
                text(20, sSecond);
            } else {
                NumberIfText(r, Col(17), S[13], n);
            }
        }

        if (info.m_bImpactAirborne) {
            const bool bBg = s.m_bBgnCorrection;
            const bool b7 = HasValue(S[7], n);
            WriteCombinedLevels(pDoc, r, n);
            // Two corrections are applied in turn, S[4] and then S[7]. With the background
            // correction off, kMissingValue stands in for the first.
            if (HasValue(receiving, n))
                number(94, LevelPlusCorrection(LevelPlusCorrection(receiving.GetSpecLine(n),
                                                                   bBg ? S[4].GetSpecLine(n) : kMissingValue),
                                               S[7].GetSpecLine(n)));
            if (b7)
                number(7, S[7].GetSpecLine(n));
            // The statuses of S[4] and S[6] count only with the background correction on, that of
            // S[7] in either case. One limited spectrum is enough to mark the band, and a limit
            // takes precedence over a correction in column J.
            const bool bLimited = (bBg && (HasStatus(S[4], n, kStatusLimited) || HasStatus(S[6], n, kStatusLimited))) ||
                                  HasStatus(S[7], n, kStatusLimited);
            if (bLimited) {
                mark(1.0);
                text(9, s.m_sTextBgnTooHigh);
            } else if (bBg && (HasStatus(S[4], n, kStatusCorrected) || HasStatus(S[6], n, kStatusCorrected) ||
                               HasStatus(S[7], n, kStatusCorrected))) {
                text(9, sCorrected);
            }
        }

        // Several loudspeaker positions: their own blocks follow below.
        if (bSeveral) {
            // The blanks must come last in the loop, as they go over values written above. The
            // results, the reference curve and column G stay; entry 11 appearing twice does no
            // harm.
            std::vector<int> aBlank = {4, 5, 10, 11};
            if (info.m_bCorner)
                aBlank.insert(aBlank.end(), {14, 15, 16, 17, 18, 19});
            if (info.m_bImpactAirborne)
                aBlank.insert(aBlank.end(), {92, 13, 93, 11, 94, 7});
            for (int nEntry : aBlank)
                text(nEntry, " ");
        }
    }
}

// Writes the texts of column B and chooses the form of the ratings. Several cells get a general
// value first and a special one after it, so the special cases must stay below the general ones.
void CResultsExporter::WriteFieldTexts(CProjectDoc* pDoc)
{
    const CReportInfo& info = pDoc->m_ReportInfo;
    const CCalc& calc = pDoc->m_Calc;
    const CExportSettings& s = m_Settings;
    WriteReportTexts(info, {{22, &CReportInfo::m_sClient, false},
                            {23, &CReportInfo::m_sTestDate, false},
                            {25, &CReportInfo::m_sDescription, true}});
    if (!info.m_bReverberation) {
        WriteReportTexts(info, {{24, &CReportInfo::m_sDescriptionLabel, true},
                                {26, &CReportInfo::m_sObjectLabel, true},
                                {27, &CReportInfo::m_sObject, true}});
        Text(28, CurveCaption(info));
    }

    // A sum of rating and term: with the rating's decimals.
    auto sumText = [&](double dValue) { return FixedText(dValue, s.m_bExactRating ? 1 : 0); };
    const bool bSS2015 = info.m_bSS && info.m_nYear == 2015;
    if (((info.m_bISO || info.m_bOEN || info.m_bSS) && info.m_bAirborne) ||
        (info.m_bBS && info.m_bAirborne && info.m_bStandard) || (info.m_bDIN && info.m_bAirborne)) {
        WriteRangeTerms(calc);
        // B42 then holds the sum instead of the term alone: a rating of 54 and a term of -2 give
        // "52.0" with exact ratings, else "52".
        if (bSS2015 && IsPresent(calc.m_dRating) && IsPresent(calc.m_dC50_3150))
            Text(32, sumText(calc.m_dRating + calc.m_dC50_3150));
    }
    if (info.m_bImpact || info.m_bImpactAirborne) {
        Text(33, WholeText(calc.m_dCI50_2500));
        // A negative term never lowers the result: a rating of 58 with a term of -3 stays 58, with
        // a term of 2 it becomes 60. m_dCIAux is preferred, and m_dCI50_2500 is used only when
        // that one is missing.
        if (bSS2015 && IsPresent(calc.m_dRating)) {
            if (IsPresent(calc.m_dCIAux))
                Text(33, sumText(calc.m_dRating + std::max(0.0, calc.m_dCIAux)));
            else if (IsPresent(calc.m_dCI50_2500))
                Text(33, sumText(calc.m_dRating + std::max(0.0, calc.m_dCI50_2500)));
        }
    }
    CString sRating = WholeText(calc.m_dRating), sC = WholeText(calc.m_dC), sCtr = WholeText(calc.m_dCtr),
            sCI = WholeText(calc.m_dCI);
    if (s.m_bExactRating)
        sRating = RatingText(calc.m_dRating);
    // WholeText cuts off the decimals, so 0.47 would show as 0; these results need two decimals.
    // The block comes after the exact rating so that its own form wins.
    if (info.m_bReverberation && info.m_bISO) {
        sRating = FixedText(calc.m_dRating, 2);
        sC = FixedText(calc.m_dC, 2);
        sCtr = FixedText(calc.m_dCtr, 2);
        sCI = FixedText(calc.m_dCI, 2);
    }
    Text(29, sRating);
    Text(30, sC);
    Text(31, sCtr);
    WriteDeviations(calc, 0);
    // B40 has just received the term C; impact and combined projects show CI there instead.
    if (info.m_bImpact || info.m_bImpactAirborne)
        Text(30, sCI);
    WriteReportFooterTexts(pDoc);
}

// Label, number and unit in columns D, E and F of rows 36 to 39.
void CResultsExporter::WriteFieldRoomData(CProjectDoc* pDoc)
{
    const CReportInfo& info = pDoc->m_ReportInfo;
    const CCalc& calc = pDoc->m_Calc;
    // The bytes B2 and B3 are the raised 2 and 3 of the Windows Western code page.
    const CString sSquare = "m\xB2", sCubic = "m\xB3";
    // Relies on label, number and unit being neighbours in the table. A missing number leaves only
    // its own cell out; label and unit are still written.
    auto triplet = [&](int nLabel, const CString& sLabel, double dValue, int nDecimals, const CString& sUnit) {
        Text(nLabel, sLabel);
        NumberIfPresent(nLabel + 1, dValue, nDecimals);
        Text(nLabel + 2, sUnit);
    };
    // Row 37 has to be cleared for these projects, because WriteRoomTexts later puts the receiving
    // filter into E37, the cell of entry 48. The move also applies to later uses of entries 47 to
    // 49.
    if (info.m_bSIA)
        for (int nEntry = 47; nEntry <= 49; ++nEntry)
            m_aCellPos[nEntry].nRow = 46;
    if (!info.m_bAbsorption && !info.m_bReverberation) {
        Text(50, String(IDS_RESULT_SOURCE_VOLUME));
        Text(51, info.m_sSourceRoomVolume);
        Text(52, sCubic);
    }
    if (info.m_bReduction && info.m_bAirborne) {
        triplet(47, String(IDS_RESULT_AREA_S), info.m_dArea, kAreaDecimals, sSquare);
        // The label spells 7.5 with the host's decimal separator, for example "V/7,5". ASTM
        // projects are left out, and WriteFieldBlocks uses row 36 for their temperature.
        if (!info.m_bASTM && IsPresent(calc.m_dArea))
            triplet(56, String(IDS_RESULT_USAGE_VALUE) + " = max(S,V/7" + CString(m_cDecimalSep) + "5):", calc.m_dArea,
                    kAreaDecimals, sSquare);
    }
    if (info.m_bField && info.m_bStandard && info.m_bAirborne && info.m_bAverageLoudspeaker)
        triplet(47, String(IDS_RESULT_COMMON_PARTITION), info.m_dArea, kAreaDecimals, sSquare);
    if (info.m_bIntensity)
        triplet(56, String(IDS_RESULT_AREA_SM), info.m_dMeasurementArea, 1, sSquare);
    // Row 38 was filled above as a volume in cubic metres. Here the same text field is shown as an
    // area, so label and unit must be written over as well.
    if (info.m_bIntensity && info.m_bIntensityModified) {
        Text(50, String(IDS_RESULT_AREA_SB2));
        Text(51, info.m_sSourceRoomVolume);
        Text(52, sSquare);
    }
    // Only the number is written, one row above entry 48: E36, or E45 after the move for SIA.
    if (info.m_bBB93 && IsPresent(info.m_dBB93ReverbTime))
        ShownNumber(Row(48) - 1, Col(48), info.m_dBB93ReverbTime, 1);
    if (info.m_bDIN && info.m_bLoudspeaker && info.m_bFacade)
        triplet(47, String(IDS_RESULT_ANGLE), info.m_dAngle, 0, "\xB0");
    if (!info.m_bReverberation)
        triplet(53, String(IDS_RESULT_RECEIVING_VOLUME), info.m_dVolume, 1, sCubic);
}

// The blocks of reverberation, ASTM, SIA, SS 2004 and the extended report.
void CResultsExporter::WriteFieldBlocks(CProjectDoc* pDoc)
{
    const CReportInfo& info = pDoc->m_ReportInfo;
    const CCalc& calc = pDoc->m_Calc;
    if (info.m_bReverberation) {
        Text(76, info.m_sNoiseType);
        Text(77, info.m_sSourceRoomVolume);
        if (info.m_bISO) {
            Text(60, info.m_sHumidity);
            NumberIfPresent(62, info.m_dTemperature1, 1);
        }
    }
    if (info.m_bASTM) {
        // Temperature and humidity go into rows 36 and 35, counted up from entry 50 in row 38. A
        // missing temperature leaves out its whole row, label included.
        if (IsPresent(info.m_dTemperature1)) {
            m_Writer.WriteString(Row(50) - 2, Col(50), String(IDS_RESULT_RECEIVING_TEMPERATURE));
            ShownNumber(Row(51) - 2, Col(51), info.m_dTemperature1, 1);
            // The literal is split because a hexadecimal escape takes in every hexadecimal digit
            // after it, and the C would become part of the number.
            m_Writer.WriteString(Row(52) - 2, Col(52), "\xB0" "C");
        }
        m_Writer.WriteString(Row(50) - 3, Col(50), String(IDS_RESULT_AIR_HUMIDITY));
        m_Writer.WriteString(Row(51) - 3, Col(51), info.m_sHumidity);
        m_Writer.WriteString(Row(52) - 3, Col(52), "%");
    }
    if (info.m_bSIA) {
        // B42 and B44 take the final value and the volume correction here, over whatever
        // WriteFieldTexts put there.
        if (info.m_nYear == 2006) {
            Text(32, RatingText(calc.m_dFinalValue));
            Text(33, WholeText(calc.m_dVolumeCorr));
            Text(35, WholeText(calc.m_dCtr50_3150));
        }
        WriteRoomTexts(pDoc);
    }
    // The sheet states the fixed limits 31 and 3.1; nothing is computed from the room here. The
    // airborne limit sits one row higher than the impact one, as row 37 can already hold the
    // partition area.
    if (info.m_bSS && info.m_nYear == 2004 && calc.m_bVariant) {
        const CString sUsage = String(IDS_RESULT_USAGE_VALUE);
        if (info.m_bImpact) {
            Text(47, sUsage + " V:");
            Number(48, 31.0, 0);
            Text(49, "m\xB3");
        } else {
            m_Writer.WriteString(Row(47) - 1, Col(47), sUsage + " V/S:");
            ShownNumber(Row(48) - 1, Col(48), 3.1, 1);
            m_Writer.WriteString(Row(49) - 1, Col(49), "m");
        }
        m_Writer.WriteString(Row(47) + 4, Col(47),
                             String(info.m_bImpact ? IDS_RESULT_VOLUME_LIMITED_IMPACT : IDS_RESULT_VOLUME_LIMITED_AIRBORNE));
    }
    if (m_Settings.m_bExtendedReport && (((info.m_bISO || info.m_bOEN) && !info.m_bFacade && !info.m_bReverberation) ||
                                         (info.m_bDIN && (info.m_bAirborne || info.m_bImpactAirborne)))) {
        // By the table these two entries lie in E36 and E37, where WriteFieldRoomData may have put
        // numbers. Moving them to rows 45 and 46 before the call keeps those numbers.
        m_aCellPos[76].nRow = 45;
        m_aCellPos[95].nRow = 46;
        WriteRoomTexts(pDoc);
    }
}

// The noise signal, the receiving filter and the conditions, types and
// locations of both rooms.
void CResultsExporter::WriteRoomTexts(CProjectDoc* pDoc)
{
    // Entries 76 and 95 land wherever the caller has moved them: E36 and E37 for SIA, E45 and E46
    // for the extended report. The filter comes from the settings, the other texts from the
    // project.
    Text(95, m_Settings.m_sRec_Filter);
    WriteReportTexts(pDoc->m_ReportInfo, {{76, &CReportInfo::m_sNoiseType, false},
                                          {96, &CReportInfo::m_sConditionSend, false},
                                          {97, &CReportInfo::m_sTypeSend, false},
                                          {98, &CReportInfo::m_sLocationSend, false},
                                          {99, &CReportInfo::m_sConditionReceive, false},
                                          {100, &CReportInfo::m_sTypeReceive, false},
                                          {101, &CReportInfo::m_sLocationReceive, false}});
}
