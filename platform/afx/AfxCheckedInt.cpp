#include "AfxCheckedInt.h"

// A cast of a double outside the int range (or of an infinity or NaN) is
// undefined: on x86 it gives INT_MIN, which slips past a later "too large"
// check. The range is tested on the double itself, before the cast; NaN
// fails both comparisons.
bool AfxCheckedInt(double dValue, int nLowest, int nHighest, int& rnValue)
{
    if (!(dValue > nLowest - 1.0 && dValue < nHighest + 1.0))
        return false;
    rnValue = static_cast<int>(dValue);
    return true;
}
