// CResultsExporter: the block of one loudspeaker position, a copy of the
// combined block lower down the same sheet.

#include "ResultsExporter.h"

#include "ProjectDoc.h"
#include "ReportInfo.h"
#include "CorrectionRules.h"
#include "TableIds.h"

#include "res/resource.h"

namespace {

const int kFirstBand = 17;  // the block's first row is 50 Hz

}  // namespace

// A position past the project's sets gets an empty result: its cells keep
// the template's content and its single values read " ".
void CResultsExporter::WriteLoudspeakerSheet(CProjectDoc* pDoc, int nSet, int nRowOffset)
{
    // A default CCalc stands in for a missing set, so the two steps below need no test of their
    // own.
    const CCalc calc = nSet < pDoc->m_CalcSets.GetSize() ? pDoc->m_CalcSets[nSet] : CCalc();
    bool bLimited = false;
    // The bands must come first: they find out whether any band was limited, and the values step
    // needs that to decide on the footnote.
    WriteLoudspeakerBands(pDoc, calc, nRowOffset, bLimited);
    WriteLoudspeakerValues(pDoc, calc, nRowOffset, bLimited);
}

// Writes one row per band of the block. rbLimited is only ever set to true here, so the caller has
// to start it at false.
void CResultsExporter::WriteLoudspeakerBands(CProjectDoc* pDoc, const CCalc& calc, int nRowOffset, bool& rbLimited)
{
    const CReportInfo& info = pDoc->m_ReportInfo;
    const CExportSettings& s = m_Settings;
    const NSpectrum* S = calc.m_aSpec;
    const NSpectrum reverb = Summary(pDoc, kTableReverb);
    const CString sCorrected = String(IDS_BGN_CORRECTION_REMARK);
    const bool bBg = s.m_bBgnCorrection;
    const bool bBsStandard = info.m_bBS && info.m_bAirborne && info.m_bStandard && !info.m_bAverageLoudspeaker;
    // Status texts for single bands are left out for intensity measurements and for the BS
    // standard case without loudspeaker averaging. The combined kind is excluded because it has
    // its own evaluation further down.
    const bool bStatusTexts = bBg && !info.m_bImpactAirborne && !info.m_bIntensity && !bBsStandard;

    // Row and band advance together from a fixed first band. The band cannot be taken from the
    // sheet row as on the laboratory sheet, because nRowOffset shifts the rows of each block while
    // its bands stay the same.
    for (int r = Row(2) + nRowOffset, n = kFirstBand; r <= Row(12) + nRowOffset; ++r, ++n) {
        auto number = [&](int nEntry, const NSpectrum& spec, int nDecimals) {
            NumberIfText(r, Col(nEntry), spec, n, nDecimals);
        };
        auto text = [&](int nEntry, const CString& sText) { m_Writer.WriteString(r, Col(nEntry), sText); };
        auto status = [&](int k, int nStatus) { return S[k].GetMeasStatus(n) == nStatus; };
        auto presentStatus = [&](int k, int nStatus) { return HasValue(S[k], n) && status(k, nStatus); };

        if (IsPresent(calc.m_dRating))
            number(2, S[0], 1);
        if (!info.m_bImpact && !info.m_bImpactAirborne)
            number(4, S[18], 1);
        number(5, S[19], 1);
        number(6, reverb, 2);
        // This does not depend on bStatusTexts, so the footnote can be requested even when the
        // rows themselves carry no status text.
        if (bBg && !info.m_bImpactAirborne && status(4, kStatusLimited))
            rbLimited = true;
        if (HasText(S[2], n))
            text(7, FixedText(S[2].GetSpecLine(n), 1));
        number(8, S[3], 1);
        if (bStatusTexts) {
            if (presentStatus(4, kStatusLimited))
                text(9, s.m_sTextBgnTooHigh);
            else if (presentStatus(4, kStatusCorrected))
                text(9, sCorrected);
        }
        // The combined kind has three corrections per band but only one mark and one remark. The
        // first limited one writes them and bDone stops the others. If S[4] is corrected and S[6]
        // limited, the band reads as too high; the plain remark appears only when none of the
        // three is limited.
        if (bBg && info.m_bImpactAirborne) {
            bool bAny16 = false, bDone = false;
            for (int k : {4, 6, 7}) {
                if (!bDone && status(k, kStatusLimited)) {
                    rbLimited = true;
                    ShownNumber(r, Col(3), 1.0, 0);
                    text(9, s.m_sTextBgnTooHigh);
                    bDone = true;
                }
                bAny16 = bAny16 || status(k, kStatusCorrected);
            }
            if (!bDone && bAny16)
                text(9, sCorrected);
        }
        // The corner step comes last in the row because it writes over cells filled above: the
        // reverberation column gets S[17], and with background correction the mark column gets the
        // corner's signs.
        if (info.m_bCorner)
            WriteLoudspeakerCorner(pDoc, calc, r, n, nRowOffset);
    }
}

// Adds the corner measurement to one band row. The signs 1 to 4 in the mark columns refer to the
// four footnote rows starting at entry 59; sign 1 has its text written by WriteLoudspeakerValues,
// the other three here.
void CResultsExporter::WriteLoudspeakerCorner(CProjectDoc* pDoc, const CCalc& calc, int r, int n, int nRowOffset)
{
    const CExportSettings& s = m_Settings;
    const NSpectrum* S = calc.m_aSpec;
    const CString sCorrected = String(IDS_BGN_CORRECTION_REMARK);
    auto number = [&](int nEntry, const NSpectrum& spec, int nDecimals) {
        NumberIfText(r, Col(nEntry), spec, n, nDecimals);
    };
    auto presentStatus = [&](int k, int nStatus) { return HasValue(S[k], n) && S[k].GetMeasStatus(n) == nStatus; };
    number(14, S[15], 1);
    number(15, S[16], 1);
    number(6, S[17], 2);
    number(16, S[12], 1);
    // Without background correction there is just the measured corner level. Returning here leaves
    // the columns for the uncorrected level, the background and the signs as they are.
    if (!s.m_bBgnCorrection) {
        number(17, S[13], 1);
        return;
    }
    // Entry 17 shows the corner level with its correction S[6], entry 18 the same level as
    // measured, so that both can be compared.
    if (HasText(S[13], n))
        ShownNumber(r, Col(17), LevelPlusCorrection(S[13].GetSpecLine(n), S[6].GetSpecLine(n)), kLevelDecimals);
    number(18, S[13], 1);
    number(19, Summary(pDoc, kTableCornerBackground), 1);
    const CString sCorner = String(IDS_TREE_CORNER) + "-";
    // The corner's limit and its correction have separate footnote rows, one and three below entry
    // 59. The row between them is used for the correction of S[4].
    if (presentStatus(6, kStatusLimited)) {
        m_Writer.WriteString(Row(59) + 1 + nRowOffset, 10, sCorner + s.m_sTextBgnTooHigh);
        m_Writer.WriteString(r, Col(19) + 1, s.m_sTextBgnTooHigh);
    } else if (presentStatus(6, kStatusCorrected)) {
        m_Writer.WriteString(Row(59) + 3 + nRowOffset, 10, sCorner + sCorrected);
        m_Writer.WriteString(r, Col(19) + 1, sCorrected);
    }
    // The first text collects only the limits, the second also the corrections. With S[4] limited
    // and S[6] corrected, the first holds sign 1 and the second signs 1 and 4. With S[4] corrected
    // and S[6] limited they hold 2, and 2 and 3.
    CString sFirst, sSecond;
    if (presentStatus(4, kStatusLimited)) { sFirst += "1  "; sSecond += "1  "; }
    if (presentStatus(6, kStatusLimited)) { sFirst += "2  "; sSecond += "2  "; }
    if (presentStatus(4, kStatusCorrected)) {
        sSecond += "3  ";
        m_Writer.WriteString(Row(59) + 2 + nRowOffset, 10, sCorrected);
    }
    if (presentStatus(6, kStatusCorrected))
        sSecond += "4";
    m_Writer.WriteString(r, Col(3), sFirst);
    m_Writer.WriteString(r, Col(20), sSecond);
}

// The single values as texts: whole dB truncated toward zero, or one decimal;
// " " for a missing one, which clears the template's cell.
void CResultsExporter::WriteLoudspeakerValues(CProjectDoc* pDoc, const CCalc& calc, int nRowOffset, bool bLimited)
{
    const CReportInfo& info = pDoc->m_ReportInfo;
    // Row and column come from two different entries, since this block arranges the values
    // differently from the entries themselves: at(32, 29) means the row of entry 32 in the column
    // of entry 29.
    auto at = [&](int nRowEntry, int nColEntry, const CString& sText) {
        m_Writer.WriteString(Row(nRowEntry) + nRowOffset, Col(nColEntry), sText);
    };
    const bool bImpact = info.m_bImpact || info.m_bImpactAirborne;
    // The six extended terms are written for airborne projects under ISO, OEN, SS or DIN. BS needs
    // the standard flag in addition.
    if (((info.m_bISO || info.m_bOEN || info.m_bSS) && info.m_bAirborne) ||
        (info.m_bBS && info.m_bAirborne && info.m_bStandard) || (info.m_bDIN && info.m_bAirborne)) {
        at(32, 29, WholeText(calc.m_dC50_3150));
        at(33, 30, WholeText(calc.m_dC50_5000));
        at(34, 31, WholeText(calc.m_dC100_5000));
        at(35, 32, WholeText(calc.m_dCtr50_3150));
        at(36, 33, WholeText(calc.m_dCtr50_5000));
        at(37, 34, WholeText(calc.m_dCtr100_5000));
    }
    if (bImpact)
        at(33, 33, WholeText(calc.m_dCI50_2500));
    at(29, 29, RatingText(calc.m_dRating));
    at(30, 30, WholeText(calc.m_dC));
    at(31, 31, WholeText(calc.m_dCtr));
    WriteDeviations(calc, nRowOffset);
    // CI shares the row of entry 30 with C but stands in the column of entry 29.
    if (bImpact)
        at(30, 29, WholeText(calc.m_dCI));
    // The footnote is written once per block, after all bands, from the flag they collected.
    if ((m_Settings.m_bBgnCorrection || info.m_bImpactAirborne) && bLimited)
        at(59, 59, m_Settings.m_sTextBgnTooHigh);
    // The 2006 edition of SIA uses rows 32, 33 and 35 as the terms above do, but with other column
    // entries and with the final value and the volume correction in the first two.
    if (info.m_bSIA && info.m_nYear == 2006) {
        at(32, 31, RatingText(calc.m_dFinalValue));
        at(33, 32, WholeText(calc.m_dVolumeCorr));
        at(35, 35, WholeText(calc.m_dCtr50_3150));
    }
}
