#pragma once
// Classes in this file: CRefusedEditText, the message that a field cannot
// take the text its edit ends with (a pasted or undone text the field's keys
// would have refused as they were typed), naming the text and the field.
// The edit stays open with the text, and the field keeps its value.

#include "afxwin.h"

class CRefusedEditText {
public:
    // "the 250 Hz band of "Pos 1"": a band cell of a measurement table.
    static CString BandField(const CString& sBandLabel, const CString& sMeasurementTitle);
    // "the field "Volume"": a field of a page, by its label (a closing
    // colon dropped); "this field" without one.
    static CString LabeledField(CString sLabel);
    // The message: the text, the field, and what the user can do.
    static CString Message(const CString& sText, const CString& sField);
};
