/*
 * Extends the common result page with test conditions and with band columns that depend on the
 * project's variant. InitLayout places the fields first; the join, border, type and fill methods
 * then read m_layout and m_conditions. Most overrides run the base version and then add to or
 * replace what it wrote, so that order matters. LoadEditableTexts and StoreEditableTexts carry the
 * conditions between the project and the page. One field serves as test opening or curing time,
 * and HasTestOpening and HasCuringTime decide which.
 */
#include "ResultLabTabGrid.h"

#include "ResultLines.h"
#include "ResultNumbers.h"

#include "views/DocumentCommands.h"
#include "views/ProjectView.h"
#include "settings/AppSettings.h"
#include "model/ProjectDoc.h"
#include "res/resource.h"

namespace {

// Numbers of the project tables whose averages LabSourcesOf collects; they have to agree with the
// numbering used by the document.
constexpr int kCornerSourceTable = 128;
constexpr int kCornerReceivingTable = 129;
constexpr int kWithCoveringTable = 130;
constexpr int kWithoutCoveringTable = 131;
// The right edge of the improvement pages' band table, and of the others'.
constexpr int kImprovementTableEnd = 67;
constexpr int kTableEnd = 61;

CLabeledField ResultLabTabGridField(int nRow, int nLabelCol, int nValueCol, int nUnitCol)
{
    return {{nRow, nLabelCol}, {nRow, nValueCol}, {nRow, nUnitCol}};
}

} // namespace

// Never true together with HasCuringTime, since each flag that makes that one true makes this one
// false. With only m_bFlankingTransmission set both are false, and the shared field has neither
// label nor unit.
bool CResultLabTabGrid::HasTestOpening() const
{
    return !m_info.m_bImpact && !m_info.m_bImpactAirborne && !m_info.m_bImpactCorrected &&
        !m_info.m_bFlankingTransmission;
}

bool CResultLabTabGrid::HasCuringTime() const
{
    return m_info.m_bImpact || m_info.m_bImpactAirborne || m_info.m_bImpactCorrected;
}

// Decides the joins, the borders and the heading format of the last group together, so these three
// cannot disagree about the number of columns.
bool CResultLabTabGrid::SplitsLastGroup() const
{
    return Variant() == ELabVariant::kAirborne || Variant() == ELabVariant::kSingleLoudspeaker;
}

bool CResultLabTabGrid::HasChartCell() const
{
    // The corrected method loses its chart only within the impact variant; the flag alone does not
    // decide it.
    const bool bCorrectedImpact = Variant() == ELabVariant::kImpact && m_info.m_bImpactCorrected;
    return CResultTabGrid::HasChartCell() && !CLabLines::RatesImprovement(Variant()) && !bCorrectedImpact &&
        Variant() != ELabVariant::kSingleLoudspeaker;
}

// The test opening takes the place of the separating area: both are the
// project's area S.
void CResultLabTabGrid::InitLayout(int nFirstRow)
{
    // PlaceGroups works on m_layout, so the base has to set it up first.
    CResultTabGrid::InitLayout(nFirstRow);
    CLabLines::PlaceGroups(m_info, m_layout);
    const int r0 = nFirstRow;
    m_conditions.temperature = ResultLabTabGridField(r0 + 40, 40, 56, 61);
    m_conditions.massPerArea = ResultLabTabGridField(r0 + 41, 40, 56, 61);
    m_conditions.openingOrCuring = ResultLabTabGridField(r0 + 42, 40, 56, 61);
    // Humidity and pressure take rows r0 + 42 and r0 + 43 on the left, where CResultLayout puts
    // m_area and m_extra. The area therefore moves to the right-hand field below.
    m_conditions.humidity = ResultLabTabGridField(r0 + 42, 2, 18, 23);
    m_conditions.pressure = ResultLabTabGridField(r0 + 43, 2, 18, 23);
    // From here on, code that uses m_layout.m_area reaches the shared opening field. On a page
    // with a curing time that field holds text of another kind, which is why ShowsSeparatingArea
    // and SetSeparatingArea ask HasTestOpening first.
    m_layout.m_area = m_conditions.openingOrCuring;
}

// ---------------------------------------------------------------------------
// Layout

void CResultLabTabGrid::JoinLayoutCells()
{
    const int r0 = m_layout.m_nFirstRow;
    JoinPageFrame();
    // The two kinds of block divide the same rows differently, so just one of them may be joined.
    if (CLabLines::RatesImprovement(Variant()))
        JoinImprovementBlock();
    else
        JoinSingleNumberBlock();
    const CConditionFields& c = m_conditions;
    const CResultLayout& l = m_layout;
    for (const CLabeledField* pField : {&l.m_receivingVolume, &l.m_sourceVolume, &c.humidity})
        JoinRow(*pField, 26);
    JoinRow(c.pressure, 27);
    for (const CLabeledField* pField : {&c.temperature, &c.massPerArea, &c.openingOrCuring})
        JoinRow(*pField, 64);
    JoinBandTable();
    // These are the rows of the chart title, joined only on a page that has a chart.
    if (HasChartCell())
        JoinCells(12, r0 + 62, 58, r0 + 63);
}

// Three ratings on row 6, the note over rows 7 and 8, and the level or
// adaptation lines on rows 11 to 13 (a lining's in two halves).
void CResultLabTabGrid::JoinImprovementBlock()
{
    const int r0 = m_layout.m_nFirstRow;
    JoinCells(2, r0 + 5, 67, r0 + 5);
    JoinCells(2, r0 + 6, 22, r0 + 6);
    JoinCells(23, r0 + 6, 43, r0 + 6);
    JoinCells(44, r0 + 6, 67, r0 + 6);
    // This join is two rows high, unlike the others of the block, to give the wrapped evaluation
    // note room.
    JoinCells(2, r0 + 7, 67, r0 + 8);
    JoinCells(2, r0 + 9, CResultLayout::kColumns - 5, r0 + 9);
    for (int nRow = r0 + 11; nRow <= r0 + 13; ++nRow) {
        if (Variant() == ELabVariant::kLining) {
            JoinCells(2, nRow, 32, nRow);
            JoinCells(33, nRow, 67, nRow);
        } else {
            JoinCells(2, nRow, 67, nRow);
        }
    }
}

// Frequency and value, groups six columns wide from column 15, the last
// one to the table's edge or split into the two status columns.
void CResultLabTabGrid::JoinBandTable()
{
    const int r0 = m_layout.m_nFirstRow;
    const bool bImprovement = CLabLines::RatesImprovement(Variant());
    // An improvement page ends its six-wide groups before column 33: 15-20, 21-26 and 27-32 are
    // joined, and the last group takes 33-67. The other pages go on in steps of six up to
    // kBackgroundCol and end at column 61.
    const int nLastGroup = bImprovement ? 33 : CLabLines::kBackgroundCol;
    const int nTableEnd = bImprovement ? kImprovementTableEnd : kTableEnd;
    const int nHeadingRow = m_layout.m_nHeadingRow;
    // From r0 + 15 to r0 + 37 there are two heading rows and 21 band rows.
    for (int nRow = nHeadingRow; nRow <= r0 + 37; ++nRow) {
        JoinCells(2, nRow, 8, nRow);
        JoinCells(9, nRow, 14, nRow);
        for (int nCol = 15; nCol < nLastGroup; nCol += 6)
            JoinCells(nCol, nRow, nCol + 5, nRow);
        if (!SplitsLastGroup()) {
            // An unsplit last group is joined row by row, so its heading and its unit keep
            // separate cells.
            JoinCells(nLastGroup, nRow, nTableEnd, nRow);
        } else if (nRow != nHeadingRow + 1) {
            // The status columns' headings are words without a unit: each
            // takes both heading rows and wraps there in the page's font.
            const int nEndRow = nRow == nHeadingRow ? nRow + 1 : nRow;
            // On the first heading row nEndRow is one row further down, which is why the loop
            // passes over the second: its cells already belong to this join.
            JoinCells(nLastGroup, nRow, CLabLines::kFlankingCol - 1, nEndRow);
            JoinCells(CLabLines::kFlankingCol, nRow, nTableEnd, nEndRow);
        }
    }
    AlignBandRowHeads();
    JoinCells(2, r0 + 38, nTableEnd, r0 + 38);
}

void CResultLabTabGrid::SetLayoutBorders()
{
    const bool bImprovement = CLabLines::RatesImprovement(Variant());
    // Each entry is the first column of a group and gets its line on the left. The right edge of
    // the table is therefore entered as the column after it: 67 + 1 = 68 on an improvement page,
    // 61 + 1 = 62 on the others.
    std::vector<int> aStarts = {2, 9, 15, 21, 27, 33};
    if (!bImprovement)
        aStarts.push_back(CLabLines::kBackgroundCol);
    // The extra line has to follow the same condition as the split in JoinBandTable, or it would
    // cut through a joined cell.
    if (SplitsLastGroup())
        aStarts.push_back(CLabLines::kFlankingCol);
    // The lining's table has no closing line on the right; the others close it.
    if (Variant() != ELabVariant::kLining)
        aStarts.push_back((bImprovement ? kImprovementTableEnd : kTableEnd) + 1);
    SetBandTableBorders(aStarts);
    SetSingleNumberBorders();
    SetFrameBorders();
}

void CResultLabTabGrid::SetPageCellTypes()
{
    // The base assigns the common types first; the list below adds the cells that need tagged text
    // only on certain variants.
    CResultTabGrid::SetPageCellTypes();
    const CResultLayout& l = m_layout;
    const int r0 = l.m_nFirstRow;
    const std::array<int, 6> aGroups = CLabLines::GroupColumns(m_info, l);
    // The evaluation note is plain text that wraps within its field; the
    // multi-font type draws one line and cut it at the field's end.
    std::vector<CFieldPos> aFields;
    // Fields are first gathered from all the cases that apply. A lining can pass both this case
    // and the next one, which adds the right halves of rows r0 + 11 to r0 + 13.
    if (CLabLines::RatesImprovement(Variant())) {
        for (const CFieldPos& field : std::vector<CFieldPos>{{r0 + 6, 23}, {r0 + 6, 44}, {r0 + 11, 2}, {r0 + 12, 2}, {r0 + 13, 2}})
            aFields.push_back(field);
        for (int i = 0; i < 5; ++i)
            aFields.push_back({l.m_nHeadingRow, aGroups[i]});
    }
    if (Variant() == ELabVariant::kLining) {
        for (int nRow = r0 + 11; nRow <= r0 + 13; ++nRow)
            aFields.push_back({nRow, 33});
    }
    if (Variant() == ELabVariant::kImpact && m_info.m_bImpactCorrected) {
        // Starts at 1: the first group's heading is not changed here.
        for (int i = 1; i < 5; ++i)
            aFields.push_back({l.m_nHeadingRow, aGroups[i]});
    }
    for (const CFieldPos& field : aFields) {
        // A group column below 0 is no cell of the page, as in CResultLayout::BandValueCols, and
        // is skipped.
        if (field.nCol >= 0)
            SetCellCellType(field.nCol, field.nRow, m_nMultiFontType);
    }
}

// ---------------------------------------------------------------------------
// Fields

// A lightweight floor's page shows the reference floor where the others
// show the source-room volume, and leaves the project's volume as it is.
void CResultLabTabGrid::SetSourceRoomVolumeText(const CString& sText)
{
    const CProjectDoc* pProject = GetProject();
    // On a lightweight page the passed text is ignored and the field is filled from the project,
    // or emptied when there is no project.
    if (Variant() == ELabVariant::kLightweight)
        SetTextField(m_layout.m_sourceVolume.value, pProject != nullptr ? pProject->m_ReportInfo.m_sPageText5 : CString());
    else
        CResultTabGrid::SetSourceRoomVolumeText(sText);
}

CString CResultLabTabGrid::GetSourceRoomVolumeText()
{
    const CProjectDoc* pProject = GetProject();
    // The field shows the reference floor here, so its text must not be returned as a volume. The
    // project's stored volume is returned instead, and a caller that saves the result changes
    // nothing.
    if (Variant() == ELabVariant::kLightweight)
        return pProject != nullptr ? pProject->m_ReportInfo.m_sSourceRoomVolume : CString();
    return CResultTabGrid::GetSourceRoomVolumeText();
}

void CResultLabTabGrid::SetHumidityText(const CString& sText)
{
    SetTextField(m_conditions.humidity.value, sText);
}

CString CResultLabTabGrid::GetHumidityText()
{
    return GetTextField(m_conditions.humidity.value);
}

bool CResultLabTabGrid::ShowsSeparatingArea() const
{
    return HasTestOpening();
}

void CResultLabTabGrid::SetSeparatingArea(double dValue)
{
    // Without a test opening the call does nothing; the field may hold the curing time, which an
    // area would overwrite.
    if (HasTestOpening())
        SetTestOpeningSize(dValue);
}

void CResultLabTabGrid::SetTemperature(double dValue)
{
    // One decimal, as in TypedNumberFields.
    SetConditionNumber(m_conditions.temperature.value, dValue, 1);
}

// An emptied or zero field is a temperature not given (-999.0), never 0 °C.
double CResultLabTabGrid::GetTemperature()
{
    return GetNumberField(m_conditions.temperature.value);
}

// A condition's number shows empty when missing or 0, as a missing one.
void CResultLabTabGrid::SetConditionNumber(const CFieldPos& field, double dValue, int nDecimals)
{
    // The rounded text is shown while the full value is passed along with it: 21.37 with one
    // decimal is shown as 21.4, and dValue stays 21.37. ConditionText gets the same decimal mark
    // as FieldText, so that it can read the number back.
    SetNumberText(field, CLabLines::ConditionText(CResultNumbers::FieldText(dValue, nDecimals, m_cDecimal), m_cDecimal),
                  dValue);
}

void CResultLabTabGrid::SetMassPerAreaText(const CString& sText)
{
    SetTextField(m_conditions.massPerArea.value, sText);
}

void CResultLabTabGrid::SetCuringTimeText(const CString& sText)
{
    // Writes to the same field as SetTestOpeningSize, so the later of the two calls wins; callers
    // choose by HasCuringTime.
    SetTextField(m_conditions.openingOrCuring.value, sText);
}

// An opening of 0 is no size: the field shows empty, as a missing one.
void CResultLabTabGrid::SetTestOpeningSize(double dValue)
{
    SetConditionNumber(m_conditions.openingOrCuring.value, dValue, 2);
}

CString CResultLabTabGrid::GetMassPerAreaText()
{
    return GetTextField(m_conditions.massPerArea.value);
}

CString CResultLabTabGrid::GetEditFieldText()
{
    return GetTextField(m_conditions.openingOrCuring.value);
}

double CResultLabTabGrid::GetTestOpeningSize()
{
    return GetNumberField(m_conditions.openingOrCuring.value);
}

// ---------------------------------------------------------------------------
// Filling

void CResultLabTabGrid::FillHeaderTexts()
{
    // The base writes its texts first, and the lines below replace them where the laboratory page
    // differs.
    CResultTabGrid::FillHeaderTexts();
    FillConditionLabels();
    SetWrappedTextField(m_layout.m_note, CLabLines::EvaluationNote(m_info));
    // On an ASTM page the result line is left as the base filled it.
    if (!m_info.m_bASTM)
        SetTextField(m_layout.m_resultLine, CLabLines::RatingStandard(m_info));
    for (const CCellText& heading : CLabLines::Headings(m_info, m_layout)) {
        // Only the upper heading row counts here, since the status headings are joined over both
        // rows. They wrap and are centred both ways, while the other headings are written as plain
        // fields.
        const bool bStatusHeading = SplitsLastGroup() && heading.nRow == m_layout.m_nHeadingRow &&
                                    (heading.nCol == CLabLines::kBackgroundCol || heading.nCol == CLabLines::kFlankingCol);
        if (bStatusHeading) {
            SetWrappedTextField({heading.nRow, heading.nCol}, heading.sText);
            SetCellAlignment(heading.nCol, heading.nRow, kAlignCenter | kAlignVCenter);
        } else {
            SetTextField({heading.nRow, heading.nCol}, heading.sText);
        }
    }
    // These replace the label and unit of the source volume, to match the reference floor that
    // SetSourceRoomVolumeText puts into the value field.
    if (Variant() == ELabVariant::kLightweight) {
        SetTextField(m_layout.m_sourceVolume.label, CResultLines::Text(IDS_RESULT_REFERENCE_FLOOR_TYPE));
        SetTextField(m_layout.m_sourceVolume.unit, CResultLines::Text(IDS_RESULT_UNIT_NUMBER));
    }
}

void CResultLabTabGrid::FillConditionLabels()
{
    const CConditionFields& c = m_conditions;
    const auto Label = [this](const CLabeledField& field, UINT nLabel, const CString& sUnit) {
        // A label number of 0 stands for no label and gives an empty text instead of a resource
        // lookup.
        SetTextField(field.label, nLabel != 0 ? CResultLines::Text(nLabel) : CString());
        SetTextField(field.unit, sUnit);
    };
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the C would become part of the character code.
    Label(c.temperature, IDS_RESULT_TEMPERATURE, "\xB0" "C");
    Label(c.massPerArea, IDS_RESULT_MASS_PER_AREA, "kg/m\xB2");
    // The last branch empties label and unit, so nothing from an earlier filling stays beside an
    // unused field.
    if (HasCuringTime())
        Label(c.openingOrCuring, IDS_RESULT_CURING_TIME, "s");
    else if (HasTestOpening())
        Label(c.openingOrCuring, IDS_RESULT_TEST_OPENING, "m\xB2");
    else
        Label(c.openingOrCuring, 0, CString());
    Label(c.humidity, IDS_RESULT_AIR_HUMIDITY, "%");
    Label(c.pressure, IDS_RESULT_BAROMETRIC_PRESSURE, "kPa");
}

// The improvement pages rate the project's working result whatever the
// page; the others write the base lines of the result asked for.
void CResultLabTabGrid::FillSingleNumberResults(int nResult)
{
    // Only this branch uses nResult; the improvement lines below are the same for each page.
    if (!CLabLines::RatesImprovement(Variant())) {
        CResultTabGrid::FillSingleNumberResults(nResult);
        return;
    }
    const bool bTenth = CProjectView::GetSettings().m_bExactRating;
    PutTexts(CLabLines::ImprovementLines(m_info, ResultOf(-1), m_layout.m_nFirstRow, bTenth, m_cDecimal));
}

CLabSources CResultLabTabGrid::LabSourcesOf(const CCalc& calc) const
{
    CProjectDoc* pProject = GetProject();
    const CAppSettings& settings = CProjectView::GetSettings();
    CLabSources sources;
    // CResultSources holds its result by pointer, so the caller has to keep calc alive while it
    // uses the returned sources.
    sources.base = SourcesOf(calc);
    sources.withCovering = TableAverage(pProject, kWithCoveringTable);
    sources.withoutCovering = TableAverage(pProject, kWithoutCoveringTable);
    sources.cornerSource = TableAverage(pProject, kCornerSourceTable);
    sources.cornerReceiving = TableAverage(pProject, kCornerReceivingTable);
    // The pointer is tested before the report info is read, so without a project the flanking
    // correction is off.
    sources.bFlankingCorrection =
        pProject != nullptr && IsFlankingCorrectionActive(pProject->m_ReportInfo, settings.m_bFtmCorrection);
    sources.bAirborneCorrectionDin = settings.m_bCorrectionZezur;
    return sources;
}

void CResultLabTabGrid::FillSpectrumTable()
{
    // The base fills the band rows first; the laboratory texts are put on top, so where both write
    // a cell the laboratory text remains.
    CResultTabGrid::FillSpectrumTable();
    const CCalc calc = ResultOf(-1);
    const CLabSources sources = LabSourcesOf(calc);
    // Built once for all bands; calc and sources are named locals so that they outlast the texts
    // made from them.
    const CLabBandTexts texts(m_info, m_layout, sources);
    const std::array<int, 6> aGroups = CLabLines::GroupColumns(m_info, m_layout);
    for (int nBand = CResultLayout::kFirstBand; nBand < CResultLayout::kFirstBand + CResultLayout::kBandRows; ++nBand) {
        PutTexts(texts.Row(nBand));
        if (Variant() == ELabVariant::kLining) {
            // A lining's page centres its value column and its third group; this has to follow
            // PutTexts for each row only in so far as writing texts may touch the format.
            SetCellAlignment(m_layout.m_nValueCol, m_layout.BandRow(nBand), kAlignCenter);
            SetCellAlignment(aGroups[2], m_layout.BandRow(nBand), kAlignCenter);
        }
    }
}

void CResultLabTabGrid::LoadEditableTexts()
{
    CResultTabGrid::LoadEditableTexts();
    const CProjectDoc* pProject = GetProject();
    // Without a project the condition fields keep what they show.
    if (pProject == nullptr)
        return;
    const CReportInfo& doc = pProject->m_ReportInfo;
    SetMassPerAreaText(doc.m_sMassPerUnit);
    SetTemperature(doc.m_dTemperature1);
    SetConditionNumber(m_conditions.pressure.value, doc.m_dPressure1, 1);
    SetHumidityText(doc.m_sHumidity);
    // Skipped on a page with a test opening, where the curing time would overwrite the opening in
    // the shared field.
    if (HasCuringTime())
        SetCuringTimeText(doc.m_sCuringTime);
}

std::vector<CNumberField> CResultLabTabGrid::TypedNumberFields() const
{
    // The second number is the count of decimals and matches the one the setters use: one for
    // temperature and pressure, two for the opening.
    std::vector<CNumberField> aFields = {
        {m_layout.m_receivingVolume.value, 1}, {m_conditions.temperature.value, 1}, {m_conditions.pressure.value, 1}};
    // A curing time is free text, so the shared field counts as a number only when it holds the
    // opening.
    if (HasTestOpening())
        aFields.push_back({m_conditions.openingOrCuring.value, 2});
    return aFields;
}

// The test opening is stored as the area S by the base. An emptied
// temperature or pressure is stored as not given (-999.0): read as 0 it
// would be reported as 0 °C or 0 kPa.
void CResultLabTabGrid::StoreEditableTexts()
{
    // The base stores the common fields first, also when the project is then found missing here.
    CResultTabGrid::StoreEditableTexts();
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    CReportInfo& doc = pProject->m_ReportInfo;
    // Stored only where the field really holds a curing time; otherwise the size of the opening
    // would end up in m_sCuringTime.
    if (HasCuringTime())
        doc.m_sCuringTime = GetEditFieldText();
    // These fields mirror those of LoadEditableTexts. A condition added to only one of the two
    // methods would be lost on saving or would overwrite the project with an unfilled field.
    doc.m_sMassPerUnit = GetMassPerAreaText();
    doc.m_dTemperature1 = GetTemperature();
    doc.m_dPressure1 = GetNumberField(m_conditions.pressure.value);
    doc.m_sHumidity = GetHumidityText();
}
