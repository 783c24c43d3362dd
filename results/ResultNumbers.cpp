/*
 * Turns measured and rated values into page texts and typed texts back into values. Fixed is the
 * common path for decimals: Shown rounds, Format writes a point, and WithSeparator then swaps in
 * the page's mark. Ratings without decimals and adaptation terms go through TermText, which
 * truncates instead of rounding.
 */
#include "ResultNumbers.h"

#include "editing/BandRows.h"
#include "editing/TypedNumber.h"

#include "MeasValue.h"

#include <cmath>

CString CResultNumbers::FieldText(double dValue, int nDecimals, char cDecimal)
{
    return IsPresent(dValue) ? Fixed(dValue, nDecimals, cDecimal) : CString();
}

double CResultNumbers::FieldValue(const CString& sText, char cDecimal)
{
    double dValue = 0.0;
    CString sTrimmed = sText;
    sTrimmed.TrimLeft();
    sTrimmed.TrimRight();
    // A typed zero counts as no entry, like text that does not parse. The -999.0 lies below the
    // -499.5 limit of IsPresent, so FieldText shows it as an empty field again.
    if (!CTypedNumber::ParseEitherMark(sTrimmed, cDecimal, dValue) || dValue == 0.0)
        return -999.0;
    return dValue;
}

CString CResultNumbers::RatingText(double dValue, bool bTenth, char cDecimal)
{
    if (!IsPresent(dValue))
        return " ";
    return bTenth ? Fixed(dValue, 1, cDecimal) : TermText(dValue);
}

CString CResultNumbers::TermText(double dValue)
{
    if (!IsPresent(dValue))
        return " ";
    // "%.0f" of the truncated value: as "%d" would show it, without the
    // conversion to int that a huge imported value would overflow.
    double dWhole = std::trunc(dValue);
    // For -0.7 the truncation gives -0.0, which compares equal to zero, so this assignment drops
    // the sign and the text is 0.
    if (dWhole == 0.0)
        dWhole = 0.0;  // no "-0"
    CString sText;
    sText.Format("%.0f", dWhole);
    return sText;
}

double CResultNumbers::Shown(double dValue, int nDecimals)
{
    if (IsMissingValue(dValue))
        return dValue;
    const double dRounded = RoundValue(dValue, nDecimals);
    return dRounded == 0.0 ? 0.0 : dRounded;  // no "-0.0"
}

CString CResultNumbers::Fixed(double dValue, int nDecimals, char cDecimal)
{
    CString sText;
    sText.Format("%.*f", nDecimals, Shown(dValue, nDecimals));
    return WithSeparator(sText, cDecimal);
}

CString CResultNumbers::WithSeparator(CString sText, char cDecimal)
{
    if (cDecimal != '.')
        sText.Replace('.', cDecimal);
    return sText;
}

CString CResultNumbers::FrequencyText(int nBand)
{
    return CBandRows::Label(nBand, '.');
}
