#pragma once
// GeneralNumberText: the text a spreadsheet's general format shows for a
// number cell: at most 15 significant digits and no trailing zeros ("9.7",
// "0"), so that a value with binary noise reads "9.69999999999999" and a
// negative zero "-0".

#include <cstdio>
#include <string>

inline std::string GeneralNumberText(double dValue)
{
    char sText[32];
    std::snprintf(sText, sizeof sText, "%.15g", dValue);
    return sText;
}
