/*
 * Builds the cell texts of one frequency band of a result table and returns them as a list,
 * leaving the writing to the caller. Row and PositionRow pick the source of each column and add it
 * through Put, which takes the row from the layout. They share the value, mark and number helpers,
 * so missing values and the decimal separator are treated alike. The calculation behind
 * m_sources.pCalc must be set, since it is used without a test.
 */
#include "ResultBandTexts.h"

#include "ResultNumbers.h"

#include "res/resource.h"

CResultBandTexts::CResultBandTexts(const CReportInfo& info, const CResultLayout& layout, const CResultSources& sources)
    : m_info(info), m_layout(layout), m_sources(sources)
{
}

CString CResultBandTexts::Text(const NSpectrum& spec, int nBand, int nDecimals) const
{
    if (!CResultNumbers::HasBand(spec, nBand))
        return CString();
    return CResultNumbers::WithSeparator(spec.GetSpecLineStr(nBand, nDecimals), m_sources.cDecimal);
}

CString CResultBandTexts::Spec(int nIndex, int nBand, int nDecimals) const
{
    return Text(m_sources.pCalc->m_aSpec[nIndex], nBand, nDecimals);
}

// Formats whatever number it is given, with one decimal; unlike Text it does not look for a
// missing value.
CString CResultBandTexts::Sum(double dValue) const
{
    return CResultNumbers::Fixed(dValue, 1, m_sources.cDecimal);
}

void CResultBandTexts::Put(std::vector<CCellText>& row, int nCol, int nBand, const CString& sText) const
{
    // A negative column means that the layout has no such column, and the text is dropped.
    if (nCol >= 0)
        row.push_back({nCol, m_layout.BandRow(nBand), sText});
}

bool CResultBandTexts::IsDifferenceLayout() const
{
    return m_info.m_bBS && m_info.m_bStandard && m_info.m_bAirborne && !m_info.m_bAverageLoudspeaker;
}

CString CResultBandTexts::ValueText(int nBand) const
{
    // The rating of the whole calculation decides here: when it is missing, the value column stays
    // empty in every band, even where a band has a value.
    if (!CResultNumbers::IsPresent(m_sources.pCalc->m_dRating))
        return CString();
    return Spec(0, nBand, CResultNumbers::ValueDecimals(m_info.m_bASTM, m_sources.bTenth));
}

CString CResultBandTexts::BackgroundMark(int nBand) const
{
    if (!m_sources.bBgnCorrection)
        return CString();
    const NSpectrum* aSpectra[3] = {&m_sources.pCalc->m_aSpec[4], &m_sources.pCalc->m_aSpec[6],
                                    &m_sources.pCalc->m_aSpec[7]};
    // The background correction alone, or with the corner and airborne
    // corrections of an impact-plus-airborne project.
    const int nCount = m_info.m_bImpactAirborne ? 3 : 1;
    const auto anyStatus = [&](BYTE nStatus) {
        for (int i = 0; i < nCount; ++i) {
            // In an impact-plus-airborne project the status counts without a look at the band's
            // value; otherwise a band without a correction gives no mark.
            const bool bCounts = m_info.m_bImpactAirborne || CResultNumbers::HasBand(*aSpectra[i], nBand);
            if (bCounts && aSpectra[i]->GetMeasStatus(nBand) == nStatus)
                return true;
        }
        return false;
    };
    // The limit is looked for in all the spectra before the plain correction, so it wins: with one
    // spectrum corrected and another at the limit, the band gets the limit's mark.
    if (anyStatus(CResultBandTexts::kStatusAtLimit))
        return m_sources.sTooHigh;
    if (anyStatus(CResultBandTexts::kStatusCorrected)) {
        CString sText;
        sText.LoadString(IDS_BGN_CORRECTION_REMARK);
        return sText;
    }
    return CString();
}

// The receiving-room column; bWithMark tells whether the background note
// goes with it.
CString CResultBandTexts::ReceivingLevel(int nBand, bool& bWithMark) const
{
    const CCalc& calc = *m_sources.pCalc;
    const NSpectrum& corr = calc.m_aSpec[2];
    const NSpectrum& bgn = calc.m_aSpec[4];
    const NSpectrum& airborne = calc.m_aSpec[7];
    // This may be the marker of a missing value, so it has to pass IsPresent before anything is
    // added to it.
    const double dL2 = m_sources.l2.GetSpecLine(nBand);
    bWithMark = true;
    if (IsDifferenceLayout()) {
        // A band without a correction has no difference: the cell is
        // emptied rather than left with the text of an earlier update.
        return CResultNumbers::HasBand(corr, nBand) ? Sum(calc.m_aSpec[0].GetSpecLine(nBand) - corr.GetSpecLine(nBand)) : CString();
    }
    // Corrections are added with their sign, so one that lowers the level is negative: 60.0 with
    // -1.0 for background and -0.5 for airborne sound gives 58.5. A missing correction is skipped,
    // while a missing level empties the cell.
    if (m_info.m_bImpactAirborne) {
        if (!CResultNumbers::IsPresent(dL2))
            return CString();
        double dLevel = dL2;
        if (m_sources.bBgnCorrection && CResultNumbers::HasBand(bgn, nBand))
            dLevel += bgn.GetSpecLine(nBand);
        if (CResultNumbers::HasBand(airborne, nBand))
            dLevel += airborne.GetSpecLine(nBand);
        return Sum(dLevel);
    }
    if (!m_sources.bBgnCorrection) {
        bWithMark = false;
        return Text(m_sources.l2, nBand, 1);
    }
    if (!CResultNumbers::IsPresent(dL2))
        return CString();
    // Without a correction for the band the measured level is shown as it is.
    return Sum(CResultNumbers::HasBand(bgn, nBand) ? dL2 + bgn.GetSpecLine(nBand) : dL2);
}

std::vector<CCellText> CResultBandTexts::Row(int nBand) const
{
    std::vector<CCellText> row;
    Put(row, m_layout.m_nFreqCol, nBand, CResultNumbers::FrequencyText(nBand));
    Put(row, m_layout.m_nValueCol, nBand, ValueText(nBand));
    Put(row, m_layout.m_nCorrCol, nBand, Spec(2, nBand, 1));
    Put(row, m_layout.m_nDevCol, nBand, Spec(3, nBand, 1));
    // With several sets the two level columns get empty texts rather than no entry, so that texts
    // from an earlier update are cleared.
    if (m_sources.bMultiSet) {
        Put(row, m_layout.m_nL1Col, nBand, CString());
        Put(row, m_layout.m_nL2Col, nBand, CString());
        Put(row, m_layout.m_nTCol, nBand, Text(m_sources.t, nBand, 2));
        Put(row, m_layout.m_nNoteCol, nBand, BackgroundMark(nBand));
        return row;
    }
    Put(row, m_layout.m_nL1Col, nBand, Text(m_sources.l1, nBand, 1));
    // An intensity project shows the bg spectrum with one decimal in this column, where the others
    // show t with two.
    Put(row, m_layout.m_nTCol, nBand, m_info.m_bIntensity ? Text(m_sources.bg, nBand, 1) : Text(m_sources.t, nBand, 2));
    bool bWithMark = false;
    const CString sLevel = ReceivingLevel(nBand, bWithMark);
    // Intensity levels are shown as measured, with no correction added, and the note column holds
    // a number, spectrum 4, or is emptied.
    if (m_info.m_bIntensity) {
        Put(row, m_layout.m_nL2Col, nBand, Text(m_sources.l2, nBand, 1));
        Put(row, m_layout.m_nNoteCol, nBand,
            m_info.m_bIntensityModified ? Spec(4, nBand, 1) : CString());
        return row;
    }
    Put(row, m_layout.m_nL2Col, nBand, sLevel);
    Put(row, m_layout.m_nNoteCol, nBand, bWithMark ? BackgroundMark(nBand) : CString());
    return row;
}

std::vector<CCellText> CResultBandTexts::PositionRow(int nBand) const
{
    std::vector<CCellText> row;
    Put(row, m_layout.m_nFreqCol, nBand, CResultNumbers::FrequencyText(nBand));
    Put(row, m_layout.m_nValueCol, nBand, ValueText(nBand));
    // Both levels come from spectra of the calculation, not from l1 and l2, and nothing is added
    // to them. Projects with impact sound get no entry for the first level.
    if (!m_info.m_bImpact && !m_info.m_bImpactAirborne)
        Put(row, m_layout.m_nL1Col, nBand, Spec(18, nBand, 1));
    Put(row, m_layout.m_nL2Col, nBand, Spec(19, nBand, 1));
    Put(row, m_layout.m_nTCol, nBand, Text(m_sources.t, nBand, 2));
    Put(row, m_layout.m_nCorrCol, nBand, Spec(2, nBand, 1));
    Put(row, m_layout.m_nDevCol, nBand, Spec(3, nBand, 1));
    Put(row, m_layout.m_nNoteCol, nBand, BackgroundMark(nBand));
    return row;
}
