#pragma once
// Classes in this file: CPastedNumber, the numbers of pasted texts: read as
// typed, with either decimal mark and whatever the runtime locale, and a
// pasted band value kept only inside the range of its cell kind.

#include "afx.h"

class CPastedNumber {
public:
    enum class Kind { kLevel, kCorrection, kReverberationTime };
    // What the start of a pasted text holds. A number with two decimal
    // marks ("1,234.5", "60,8,2"), one joined to letters or other signs
    // ("3O.0", "1.5E+01", "12dB") and a whole number followed by a
    // thousands group ("1 234,5") is unclear: it might be read in more than
    // one way. A number with a decimal mark ends there: "45.3 125" is 45.3.
    enum class Reading { kNumber, kNoNumber, kUnclear };

    // The number at the start of sText (after blanks, also no-break
    // spaces), its decimal mark a point or a comma, whichever it has, its
    // minus a hyphen or an en dash: "12.5 dB" and "12,5 dB" give 12.5. It
    // ends the line or stands before a blank, a tab or a semicolon.
    static Reading ReadLeading(const CString& sText, double& dValue);
    static bool IsUnclear(const CString& sText);
    // A pasted line as a band value of a cell of that kind: the missing
    // value when the line holds no clear number or one outside the kind's
    // range.
    static double BandValueOf(const CString& sLine, Kind kind);
    static bool IsInRange(double dValue, Kind kind);
};
