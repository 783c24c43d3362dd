/*
 * Builds its texts from string resources; the field name that BandField or LabeledField returns is
 * meant for Message's second argument.
 */
#include "RefusedEditText.h"

#include "res/resource.h"

#include "AfxFormatString.h"

CString CRefusedEditText::BandField(const CString& sBandLabel, const CString& sMeasurementTitle)
{
    CString sField;
    AfxFormatString2(sField, IDS_EDIT_BAND_FIELD, sBandLabel, sMeasurementTitle);
    return sField;
}

CString CRefusedEditText::LabeledField(CString sLabel)
{
    // The second blank trim is for labels like "Volume : ", which end as "Volume"; a label of only
    // ":" counts as empty.
    sLabel.TrimRight();
    sLabel.TrimRight(':');
    sLabel.TrimRight();
    CString sField;
    if (sLabel.IsEmpty())
        sField.LoadString(IDS_EDIT_THIS_FIELD);
    else
        AfxFormatString1(sField, IDS_EDIT_LABELED_FIELD, sLabel);
    return sField;
}

CString CRefusedEditText::Message(const CString& sText, const CString& sField)
{
    CString sMessage;
    AfxFormatString2(sMessage, IDS_EDIT_TEXT_REFUSED, sText, sField);
    return sMessage;
}
