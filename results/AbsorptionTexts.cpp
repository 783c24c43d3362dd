/*
 * Formats the weighted coefficient line and the cells of one frequency band. BandRow takes each
 * spectrum through Text, which yields an empty string for a missing band value. The object holds
 * only page settings, so calls may come in any order.
 */
#include "AbsorptionTexts.h"

#include "ResultNumbers.h"

CAbsorptionTexts::CAbsorptionTexts(bool bAlphaSOnly, int nFirstBandRow, char cDecimal)
    : m_bAlphaSOnly(bAlphaSOnly), m_nFirstBandRow(nFirstBandRow), m_cDecimal(cDecimal)
{
}

CString CAbsorptionTexts::WeightedLine(const CCalc& calc, char cDecimal)
{
    // Without a rating a blank stands for the number, and the label is still appended.
    const CString sValue =
        CResultNumbers::IsPresent(calc.m_dRating) ? CResultNumbers::Fixed(calc.m_dRating, 2, cDecimal) : CString(" ");
    return "<:F,Symbol,13,500>  a<:F,Arial,13,500><:S,-1>w <:S,0>= " + sValue + " " + calc.m_sLabel;
}

CString CAbsorptionTexts::Text(const NSpectrum& spec, int nBand, int nDecimals) const
{
    if (!CResultNumbers::IsPresent(spec.GetSpecLine(nBand)))
        return CString();
    return CResultNumbers::WithSeparator(spec.GetSpecLineStr(nBand, nDecimals), m_cDecimal);
}

std::vector<CCellText> CAbsorptionTexts::BandRow(const CCalc& calc, const NSpectrum& t1, const NSpectrum& t2,
                                                 int nBand) const
{
    // Band 17 stands on the first band row, so band 21 lands four rows below it.
    const int nRow = m_nFirstBandRow + nBand - 17;
    const bool bRated = CResultNumbers::IsPresent(calc.m_dRating);
    std::vector<CCellText> row = {{2, nRow, CResultNumbers::FrequencyText(nBand)}};
    // The practical coefficients stand in the octave rows (63 Hz, 125 Hz, ...).
    const bool bOctave = (nBand - 18) % 3 == 0 && nBand >= 18;
    // AlphaPCol is -1 on an alpha_s page, so no cell may be made for it.
    if (!m_bAlphaSOnly)
        row.push_back({AlphaPCol(), nRow, bRated && bOctave ? Text(calc.m_aSpec[9], nBand, 2) : CString()});
    row.push_back({AlphaSCol(), nRow, bRated ? Text(calc.m_aSpec[0], nBand, 2) : CString()});
    row.push_back({AreaCol(), nRow, Text(calc.m_aSpec[8], nBand, 1)});
    row.push_back({EmptyRoomTimeCol(), nRow, Text(t1, nBand, 2)});
    row.push_back({SpecimenTimeCol(), nRow, Text(t2, nBand, 2)});
    return row;
}
