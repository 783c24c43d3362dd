/*
 * Looks the unit up by graph type and returns the text unchanged for an unknown type.
 */
#include "GraphAxisTitle.h"

CString CGraphAxisTitle::Of(const CString& sAxisText, int nGraphType)
{
    static const char* const kUnits[] = {"dB  ", "s  ", "  "};
    if (nGraphType < kLevelType || nGraphType > kAbsorptionType)
        return sAxisText;
    // Absorption's unit is only blanks, so no comma.
    if (sAxisText.IsEmpty() || nGraphType == kAbsorptionType)
        return sAxisText + kUnits[nGraphType];
    return sAxisText + ", " + kUnits[nGraphType];
}
