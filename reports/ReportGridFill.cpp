// CReportGrid: what the page writes (header texts, the fields loaded from
// and stored into the project, the adaptation terms, the band table and
// the single-number results).

#include "ReportBandTexts.h"
#include "ReportGrid.h"

#include "results/ResultLines.h"
#include "results/ResultNumbers.h"

#include "settings/AppSettings.h"
#include "views/ProjectView.h"
#include "model/ProjectDoc.h"
#include "res/resource.h"

namespace {

// The superscripts are byte escapes, 0xB3 for three and 0xB2 for two in the Windows Western code
// page, so they do not depend on the encoding of the source text.
const char* const kCubic = "m\xB3";
const char* const kSquare = "m\xB2";

// The same test decides the label, the load and the store of the angle, because the extra row it
// stands in is shared with other values.
bool HasFacadeAngle(const CReportInfo& i)
{
    return i.m_bDIN && i.m_bLoudspeaker && i.m_bFacade;
}

// The two cases are the ones in which FillHeaderTexts labels the area row. SetArea puts no value
// there otherwise, and StoreFieldsToReportInfo then skips the row, so a new case has to be added
// to the labels as well.
bool ShowsArea(const CReportInfo& i)
{
    return (i.m_bReduction && i.m_bAirborne) || (i.m_bField && i.m_bStandard && i.m_bAirborne && i.m_bAverageLoudspeaker);
}

// Stricter than the test in SetSourceVolumeText: with m_bIntensityModified the row is labelled as
// an area, and storing its cell here would replace the project's volume text with that area.
bool ShowsSourceVolumeText(const CReportInfo& i)
{
    return !i.m_bAbsorption && !i.m_bReverberation && !i.m_bIntensityModified;
}

} // namespace

// Borrowed from the project, never owned. It is null without a project, so callers test it before
// use.
const CCalc* CReportGrid::Result() const
{
    const CProjectDoc* pProject = GetProject();
    return pProject != nullptr ? &pProject->m_Calc : nullptr;
}

// Writes the label and the unit along with the value, so whatever the row was labelled before is
// replaced.
void CReportGrid::PutRow(const CLabeledField& row, const CRowTexts& texts)
{
    SetTextField(row.label, texts.sLabel);
    SetTextField(row.value, texts.sValue);
    SetTextField(row.unit, texts.sUnit);
}

// Only label cells are written for the four labelled rows; their values come from LoadReportTexts.
// The title and subtitle are taken from the page's own m_info, not from the project's copy.
void CReportGrid::FillPageLabels()
{
    const CReportFields& f = m_fields;
    SetTextField(f.m_title, m_info.m_sTitle);
    SetTextField(f.m_subtitle, m_info.m_sSubTitle);
    SetTextField(f.m_client.label, CResultLines::Text(IDS_REPORT_CLIENT_LABEL));
    SetTextField(f.m_testDate.label, CResultLines::Text(IDS_REPORT_TEST_DATE_LABEL));
    SetTextField(f.m_date.label, CResultLines::Text(IDS_REPORT_DATE_LABEL));
    SetTextField(f.m_signature.label, CResultLines::Text(IDS_REPORT_SIGNATURE_LABEL));
}

void CReportGrid::FillFrequencyHead()
{
    SetTextField(m_fields.m_bandHead[0], CResultLines::Text(IDS_FREQUENCY));
    SetTextField(m_fields.m_bandHead[1], "f");
    SetTextField(m_fields.m_bandHead[2], CResultLines::Text(IDS_RESULT_HZ));
}

// The values are loaded first and the labels follow. Several tests below write to the same row, so
// their order is a ranking: the last one that holds names the row.
void CReportGrid::FillHeaderTexts()
{
    const CReportInfo& i = m_info;
    const CReportFields& f = m_fields;
    LoadFieldsFromReportInfo();
    FillPageLabels();
    // Leaves the value cell alone, so the values loaded above survive the labelling. The label may
    // wrap, the unit may not.
    const auto Label = [this](const CLabeledField& row, UINT nText, const char* lpszUnit) {
        SetWrappedTextField(row.label, CResultLines::Text(nText));
        SetTextField(row.unit, lpszUnit);
    };
    // Written without Label because the text is a literal with inline format codes, not a string
    // resource: the codes set "mf,max" apart from the T, and <:S,0> ends that before the colon.
    if (i.m_bBB93) {
        SetTextField(f.m_extra.label, "<:F,Arial,13,500>T<:S,-1>mf,max<:S,0>:");
        SetTextField(f.m_extra.unit, "s");
    }
    if (!i.m_bAbsorption && !i.m_bReverberation)
        Label(f.m_sourceVolume, IDS_RESULT_SOURCE_VOLUME, kCubic);
    if (i.m_bReduction && i.m_bAirborne)
        Label(f.m_area, IDS_RESULT_AREA_S, kSquare);
    // When this test and the one before it both hold, the common partition is the label that
    // stays.
    if (i.m_bField && i.m_bStandard && i.m_bAirborne && i.m_bAverageLoudspeaker)
        Label(f.m_area, IDS_RESULT_COMMON_PARTITION, kSquare);
    if (HasFacadeAngle(i))
        Label(f.m_extra, IDS_RESULT_ANGLE, "\xB0");
    if (i.m_bIntensity)
        Label(f.m_extra, IDS_RESULT_AREA_SM, kSquare);
    // Has to come after the source volume label, which it replaces when the page is neither an
    // absorption nor a reverberation page.
    if (i.m_bIntensityModified)
        Label(f.m_sourceVolume, IDS_RESULT_AREA_SB2, kSquare);
    Label(f.m_receivingVolume, IDS_RESULT_RECEIVING_VOLUME, kCubic);
    FillFrequencyHead();
    SetTextField(f.m_valueHead[0], CReportRowTexts::ValueHead(i));
    SetTextField(f.m_valueHead[1], CResultLines::Text(IDS_FILTER_THIRD_OCTAVE));
    SetTextField(f.m_valueHead[2], CResultLines::Text(IDS_RESULT_DB));
    SetTextField(f.m_ratingTitle, CResultLines::RatingStandard(i));
    // An ASTM page gets an empty text instead of being skipped, so no note from an earlier fill
    // stays in the field.
    SetWrappedTextField(f.m_evaluationNote, i.m_bASTM ? CString() : CResultLines::Text(IDS_RESULT_EVALUATION_FIELD));
    if (i.m_bASTM) {
        Label(f.m_humidity, IDS_RESULT_AIR_HUMIDITY, "%");
        // The literal is split because C is a hexadecimal digit: written as one, "\xB0C" would be
        // read as a single escape that does not fit a char.
        Label(f.m_temperature, IDS_RESULT_RECEIVING_TEMPERATURE, "\xB0" "C");
    }
}

// ---------------------------------------------------------------------------
// Text fields

void CReportGrid::SetClient(const CString& sText) { SetTextField(m_fields.m_client.value, sText); }
void CReportGrid::SetDateOfTest(const CString& sText) { SetTextField(m_fields.m_testDate.value, sText); }
// The description, the object and their labels are the user's own texts,
// as long as they are written: their fields grow until every line shows.
void CReportGrid::SetDescriptionLabel(const CString& sText)
{
    SetMultiLineTextField(m_fields.m_descriptionLabel, sText);
}
void CReportGrid::SetDescription(const CString& sText) { SetMultiLineTextField(m_fields.m_description, sText); }
void CReportGrid::SetObjectLabel(const CString& sText) { SetMultiLineTextField(m_fields.m_objectLabel, sText); }
void CReportGrid::SetObject(const CString& sText) { SetMultiLineTextField(m_fields.m_object, sText); }
void CReportGrid::SetCompany(const CString& sText) { SetTextField(m_fields.m_company, sText); }
void CReportGrid::SetReportNoLabel(const CString& sText) { SetTextField(m_fields.m_reportNoLabel, sText); }
void CReportGrid::SetReportNo(const CString& sText) { SetTextField(m_fields.m_reportNo, sText); }
void CReportGrid::SetReportDate(const CString& sText) { SetTextField(m_fields.m_date.value, sText); }
void CReportGrid::SetSignature(const CString& sText) { SetTextField(m_fields.m_signature.value, sText); }

void CReportGrid::SetSourceVolumeText(const CString& sText)
{
    // The text is also written on an intensity-modified page. LoadFieldsFromReportInfo therefore
    // calls this before SetAreaSb2, whose number then takes over the cell.
    if (!m_info.m_bAbsorption && !m_info.m_bReverberation)
        SetTextField(m_fields.m_sourceVolume.value, sText);
}

void CReportGrid::SetAirHumidity(const CString& sText)
{
    if (m_info.m_bASTM)
        SetTextField(m_fields.m_humidity.value, sText);
}

// The text getters read the grid's fields, not the project, so they return what stands on the page
// at that moment. The store methods below carry it into the project.
CString CReportGrid::GetClient() { return GetTextField(m_fields.m_client.value); }
CString CReportGrid::GetDateOfTest() { return GetTextField(m_fields.m_testDate.value); }
CString CReportGrid::GetDescriptionLabel() { return GetTextField(m_fields.m_descriptionLabel); }
CString CReportGrid::GetDescription() { return GetTextField(m_fields.m_description); }
CString CReportGrid::GetObjectLabel() { return GetTextField(m_fields.m_objectLabel); }
CString CReportGrid::GetObject() { return GetTextField(m_fields.m_object); }
CString CReportGrid::GetCompany() { return GetTextField(m_fields.m_company); }
CString CReportGrid::GetReportNoLabel() { return GetTextField(m_fields.m_reportNoLabel); }
CString CReportGrid::GetReportNo() { return GetTextField(m_fields.m_reportNo); }
CString CReportGrid::GetReportDate() { return GetTextField(m_fields.m_date.value); }
CString CReportGrid::GetSignature() { return GetTextField(m_fields.m_signature.value); }
CString CReportGrid::GetSourceVolumeText() { return GetTextField(m_fields.m_sourceVolume.value); }

CString CReportGrid::GetAirHumidity()
{
    return m_info.m_bASTM ? GetTextField(m_fields.m_humidity.value) : CString();
}

// ---------------------------------------------------------------------------
// Number fields

void CReportGrid::SetReceivingVolume(double dValue)
{
    // One decimal here and in GetReceivingVolume, so loading and reading back give the cell the
    // same format.
    SetNumberField(m_fields.m_receivingVolume.value, dValue, 1);
}

// The extra row shows the area the calculation used, on pages whose extra
// row holds no field of its own.
void CReportGrid::SetArea(double dValue)
{
    // -999.0 is the mark for "no value", the one IsPresent is asked about elsewhere. It is written
    // so that a page without an area does not keep an old number.
    SetNumberField(m_fields.m_area.value, ShowsArea(m_info) ? dValue : -999.0, 2);
    if (!CReportRowTexts::ShowsEffectiveArea(m_info))
        return;
    const CCalc* pCalc = Result();
    // Without a project the row is still written, with the no-value mark in place of the
    // calculated area.
    PutRow(m_fields.m_extra, CReportRowTexts::EffectiveArea(pCalc != nullptr ? pCalc->m_dArea : -999.0, m_cDecimal));
}

void CReportGrid::SetUsageValue(double dValue)
{
    if (!m_info.m_bSS)
        return;
    const CCalc* pCalc = Result();
    CString sNote;
    // UsageRow is handed sNote to fill in, so the note field can only be written after this call.
    // It is written even when the note is empty, which clears an earlier one.
    PutRow(m_fields.m_usage, CReportRowTexts::UsageRow(m_info, dValue, pCalc != nullptr && pCalc->m_bVariant, m_cDecimal, sNote));
    SetTextField(m_fields.m_note, sNote);
}

void CReportGrid::SetTemperature(double dValue)
{
    if (m_info.m_bASTM)
        SetNumberField(m_fields.m_temperature.value, dValue, 1);
}

// On a page without m_bIntensity this puts the no-value mark into the extra row, which the
// reverberation time and the angle also use. Call it only where the row belongs to this area, as
// LoadFieldsFromReportInfo does.
void CReportGrid::SetAreaSM(double dValue)
{
    SetNumberField(m_fields.m_extra.value, m_info.m_bIntensity ? dValue : -999.0, 1);
}

// The same holds for the source volume cell: without m_bIntensityModified the call would replace
// the volume text with the no-value mark.
void CReportGrid::SetAreaSb2(double dValue)
{
    SetNumberField(m_fields.m_sourceVolume.value, m_info.m_bIntensityModified ? dValue : -999.0, 1);
}

// A missing value leaves the cell untouched, because the extra row may already hold something
// else, such as the effective area SetArea wrote.
void CReportGrid::SetTmfMax(double dValue)
{
    if (m_info.m_bBB93 && CResultNumbers::IsPresent(dValue))
        SetNumberField(m_fields.m_extra.value, dValue, 1);
}

void CReportGrid::SetAngle(double dValue)
{
    if (HasFacadeAngle(m_info) && CResultNumbers::IsPresent(dValue))
        SetNumberField(m_fields.m_extra.value, dValue, 0);
}

// Reading also tidies the page: a number is written back with the field's decimals, but the value
// returned is the one read before that. If the cell yields 53.27 and nDecimals is 1, the caller
// gets 53.27 while the cell is rewritten with one decimal. A cell without a number is left as
// typed.
double CReportGrid::ReadNumber(const CFieldPos& field, int nDecimals)
{
    const double dValue = GetNumberField(field);
    if (CResultNumbers::IsPresent(dValue))
        SetNumberField(field, dValue, nDecimals);
    return dValue;
}

double CReportGrid::GetReceivingVolume() { return ReadNumber(m_fields.m_receivingVolume.value, 1); }
double CReportGrid::GetArea() { return ReadNumber(m_fields.m_area.value, 2); }
double CReportGrid::GetAreaSM() { return GetNumberField(m_fields.m_extra.value); }
double CReportGrid::GetAreaSb2() { return ReadNumber(m_fields.m_sourceVolume.value, 1); }
double CReportGrid::GetTmfMax() { return ReadNumber(m_fields.m_extra.value, 1); }

// Other pages get the no-value mark without the cell being read or rewritten.
double CReportGrid::GetTemperature()
{
    return m_info.m_bASTM ? ReadNumber(m_fields.m_temperature.value, 1) : -999.0;
}

// Angles from 0 to below 90 degrees.
double CReportGrid::GetAngle()
{
    const double dAngle = ReadNumber(m_fields.m_extra.value, 0);
    // The no-value mark is itself below zero, so an empty cell and an angle out of range end the
    // same way: 45 is returned as 45, while 95 and 89.99 give -999.0.
    return dAngle < 0.0 || dAngle >= 89.99 ? -999.0 : dAngle;
}

// ---------------------------------------------------------------------------
// Loading and storing

void CReportGrid::LoadFieldsFromReportInfo()
{
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    const CReportInfo& doc = pProject->m_ReportInfo;
    LoadReportTexts(doc);
    SetDescriptionLabel(doc.m_sDescriptionLabel);
    SetObjectLabel(doc.m_sObjectLabel);
    SetObject(doc.m_sObject);
    SetSourceVolumeText(doc.m_sSourceRoomVolume);
    SetReceivingVolume(doc.m_dVolume);
    SetArea(doc.m_dArea);
    // Reverberation time, angle and measurement area share the extra row's value cell. Their order
    // matches the labels in FillHeaderTexts, so if two tests held, value and label would still
    // belong together. They also follow SetArea, which may have filled the row.
    if (m_info.m_bBB93)
        SetTmfMax(doc.m_dBB93ReverbTime);
    if (HasFacadeAngle(m_info))
        SetAngle(doc.m_dAngle);
    if (m_info.m_bIntensity) {
        SetAreaSM(doc.m_dMeasurementArea);
        // Replaces the source volume text written further up, so it has to stay below that call.
        if (m_info.m_bIntensityModified)
            SetAreaSb2(doc.m_dReceivingRoomArea);
    }
    if (m_info.m_bASTM) {
        SetTemperature(doc.m_dTemperature1);
        SetAirHumidity(doc.m_sHumidity);
    }
    // The usage value is not kept in the project. Each load starts again from 31.0 on an impact
    // page and 3.1 on others, and SetUsageValue ignores it unless m_bSS is set.
    SetUsageValue(m_info.m_bImpact ? 31.0 : 3.1);
}

// The texts of the head and the footer that every page has.
void CReportGrid::LoadReportTexts(const CReportInfo& doc)
{
    SetClient(doc.m_sClient);
    SetDateOfTest(doc.m_sTestDate);
    SetDescription(doc.m_sDescription);
    SetCompany(CProjectView::GetSettings().m_sFirm);
    SetReportNoLabel(doc.m_sReportNoLabel);
    SetReportNo(doc.m_sReportNo);
    SetReportDate(doc.m_sDate);
    SetSignature(doc.m_sSignature);
}

// The company is the application's, the same on every report: every other
// open report shows the new text at once.
void CReportGrid::StoreReportTexts(CReportInfo& doc)
{
    doc.m_sClient = GetClient();
    doc.m_sTestDate = GetDateOfTest();
    doc.m_sDescription = GetDescription();
    // The member pointer tells the settings which text to change. The company is not written to
    // doc.
    CProjectView::GetSettings().SetSharedReportText(&CAppSettings::m_sFirm, GetCompany());
    doc.m_sReportNoLabel = GetReportNoLabel();
    doc.m_sReportNo = GetReportNo();
    doc.m_sDate = GetReportDate();
    doc.m_sSignature = GetSignature();
}

// Reloads the company alone, so entries in the other fields that are not yet stored are kept.
void CReportGrid::ShowSharedReportTexts()
{
    SetCompany(CProjectView::GetSettings().m_sFirm);
    RedrawCell(m_fields.m_company.nCol, m_fields.m_company.nRow);
}

// Only the fields the page shows are stored: a hidden field's empty cell
// would overwrite the project's value.
void CReportGrid::StoreFieldsToReportInfo()
{
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    CReportInfo& doc = pProject->m_ReportInfo;
    StoreReportTexts(doc);
    doc.m_sDescriptionLabel = GetDescriptionLabel();
    doc.m_sObjectLabel = GetObjectLabel();
    doc.m_sObject = GetObject();
    if (ShowsSourceVolumeText(m_info))
        doc.m_sSourceRoomVolume = GetSourceVolumeText();
    // A page that does not show the receiving volume leaves the project's
    // value as it is, unrounded.
    if (IsShown(m_fields.m_receivingVolume.value))
        doc.m_dVolume = GetReceivingVolume();
    // Without the test, the no-value mark SetArea wrote on other pages would be read back and
    // stored over the project's area.
    if (ShowsArea(m_info))
        doc.m_dArea = GetArea();
    if (m_info.m_bBB93)
        doc.m_dBB93ReverbTime = GetTmfMax();
    if (HasFacadeAngle(m_info))
        StoreAngle(doc);
    if (m_info.m_bASTM) {
        doc.m_dTemperature1 = GetTemperature();
        doc.m_sHumidity = GetAirHumidity();
    }
    // Nested like the load, so the receiving room area is stored only where it was also loaded.
    if (m_info.m_bIntensity) {
        doc.m_dMeasurementArea = GetAreaSM();
        if (m_info.m_bIntensityModified)
            doc.m_dReceivingRoomArea = GetAreaSb2();
    }
}

void CReportGrid::LoadConditions(const std::vector<CConditionValue>& aValues)
{
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    // pValue is a pointer to a member of CReportInfo, so one list ties each cell to its project
    // value. StoreConditions needs the same positions and members, or a number ends up in another
    // value.
    for (const CConditionValue& value : aValues)
        SetNumberField(value.pos, pProject->m_ReportInfo.*value.pValue, value.nDecimals);
}

// An empty cell, or one whose text is no number, stores the no-value mark.
void CReportGrid::StoreConditions(const std::vector<CConditionValue>& aValues)
{
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    // No test here asks whether the field is shown, so the list may hold only conditions that are
    // on the page.
    for (const CConditionValue& value : aValues)
        pProject->m_ReportInfo.*value.pValue = ReadNumber(value.pos, value.nDecimals);
}

// The angle is kept in whole degrees and heads the band values as the
// rating's subscript.
void CReportGrid::StoreAngle(CReportInfo& doc)
{
    const double dAngle = GetAngle();
    doc.m_dAngle = dAngle;
    m_info.m_sSubscript.Empty();
    if (!CResultNumbers::IsPresent(dAngle))
        return;
    // Only a present angle is made whole; for a missing one the no-value mark stored above
    // remains.
    doc.m_dAngle = CReportRowTexts::WholeAngle(dAngle);
    m_info.m_sSubscript = CReportRowTexts::AngleSubscript(doc.m_dAngle);
    // ValueHead builds its text from m_info, so the subscript must be set there first.
    SetTextField(m_fields.m_valueHead[0], CReportRowTexts::ValueHead(m_info));
}

// ---------------------------------------------------------------------------
// Results

void CReportGrid::FillAdaptationTerms()
{
    // ASTM pages have no adaptation terms, so their fields are not touched.
    const CCalc* pCalc = Result();
    if (pCalc == nullptr || m_info.m_bASTM)
        return;
    const std::array<CString, 6> aTerms = CResultLines::AdaptationTerms(m_info, *pCalc);
    for (int k = 0; k < 6; ++k)
        SetTextField(m_fields.m_adaptation[k], aTerms[k]);
    // On an ISO reverberation page the last three terms keep the alignment they have; elsewhere
    // they are moved to the bottom of their cells.
    if (m_info.m_bReverberation && m_info.m_bISO)
        return;
    for (int k = 3; k < 6; ++k)
        SetCellAlignment(m_fields.m_adaptation[k].nCol, m_fields.m_adaptation[k].nRow, kAlignBottom);
}

void CReportGrid::FillSpectrumTable()
{
    const CCalc* pCalc = Result();
    if (pCalc == nullptr)
        return;
    // The settings are read anew on every fill, so a changed option or text shows with the next
    // one. sources collects them with the calculation, and the table's texts are built from it,
    // the page's m_info and the field positions.
    const CAppSettings& settings = CProjectView::GetSettings();
    CReportBandSources sources;
    sources.pCalc = pCalc;
    sources.bTenth = settings.m_bExactRating;
    sources.bShowBgnCorrection = settings.m_bBgnCorrection;
    sources.bShowFootnoteIndex = settings.m_bShowReportBgnIndex;
    sources.sTooHigh = settings.m_sTextBgnTooHigh;
    sources.sCorner = CResultLines::Text(IDS_TREE_CORNER);
    sources.cDecimal = m_cDecimal;
    for (const CCellText& text : CReportBandTexts(m_info, m_fields, sources).Texts())
        SetCellText(text.nCol, text.nRow, text.sText);
}

// An ASTM page names its class in the rating title; the others write the
// rating with its adaptation terms in the single-number line.
void CReportGrid::FillSingleNumberResults()
{
    const CCalc* pCalc = Result();
    if (pCalc == nullptr)
        return;
    const bool bTenth = CProjectView::GetSettings().m_bExactRating;
    const CFieldPos& title = m_fields.m_ratingTitle;
    if (m_info.m_bASTM) {
        // Writes to the field in which FillHeaderTexts put the rating standard, so on an ASTM page
        // this has to run after it or the class line is lost.
        SetTextField(title, CResultLines::AstmLine(m_info, pCalc->m_dRating, bTenth, m_cDecimal));
        SetCellAlignment(title.nCol, title.nRow, kAlignVCenter);
        SetCellFontIndex(title.nCol, title.nRow, m_nAstmRatingFont);
        return;
    }
    // A reverberation page that is not ISO gets no single-number line, and the field keeps its
    // content.
    if (m_info.m_bReverberation && !m_info.m_bISO)
        return;
    SetTextField(m_fields.m_singleNumber, CResultLines::SingleNumberLine(m_info, *pCalc, bTenth, m_cDecimal));
}
