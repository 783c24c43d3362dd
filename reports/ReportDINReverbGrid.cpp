/*
 * Lays out and fills a reverberation-time report page in one of two forms, chosen by the ISO flag
 * of m_info. InitFieldPositions gives the fields their cells, and the joining, border, filling and
 * storing methods then work from those positions, so it has to run before them. Each form has
 * positions the other lacks, which is why most steps test the form again and the flag must not
 * change in between. Texts travel from the project's report info into cells on loading and back on
 * storing, while the times and the mean value come from the calculation result and are only
 * displayed.
 */
#include "ReportDINReverbGrid.h"

#include "ReportBandColumn.h"

#include "results/ResultLines.h"
#include "results/ResultNumbers.h"

#include "model/ProjectDoc.h"
#include "res/resource.h"

namespace {

// DIN 52 216: the octaves 125 Hz to 4000 Hz in one row of six cells.
constexpr int kOctaves = 6;
// Bands are numbered in one-third octaves: band 18 is 63 Hz, and three bands further, band 21, is
// the 125 Hz octave.
constexpr int kFirstOctaveBand = 21;
constexpr int kOctaveRow = 48;
constexpr int kFirstOctaveCol = 28;
constexpr int kOctaveWidth = 6;
// DIN EN ISO 3382-1: 63 Hz to 8000 Hz.
constexpr int kFirstIsoBandRow = 26;
// Rows 26 to 47 are 22 rows, which hold bands 18 to 39, that is 63 Hz to 8000 Hz. The row limits
// and the first band have to change together.
constexpr int kLastIsoBandRow = 47;
constexpr int kFirstIsoBand = 18;
constexpr int kTimeDecimals = 2;

// Puts label, value and unit of a field on one row. Callers pass -1 as the unit column for a field
// that has no unit.
CLabeledField Row(int nRow, int nLabelCol, int nValueCol, int nUnitCol)
{
    return {{nRow, nLabelCol}, {nRow, nValueCol}, {nRow, nUnitCol}};
}

} // namespace

CReportDINReverbGrid::CReportDINReverbGrid() = default;

// The reverberation page shares the base's set-up, with a geometry, text
// blocks and multi-font cells of its own.
void CReportDINReverbGrid::SetMultiFontCells()
{
    // These two cells receive texts with font and subscript markup, from FillHeaderTexts and
    // FillSingleNumberResults, and so need the multi-font type. The type must be registered first,
    // because the loop uses the number AddCellType returns.
    m_nMultiFontType = AddCellType(&m_multiFontType);
    for (const CFieldPos& cell : {m_fields.m_valueHead[0], m_fields.m_singleNumber})
        SetCellCellType(cell.nCol, cell.nRow, m_nMultiFontType);
}

std::vector<CFieldPos> CReportDINReverbGrid::MultiLineFields() const
{
    // Both fields are joined over several rows in either form, unlike the other text fields, which
    // have one row.
    return {m_fields.m_description, m_remarks};
}

// The column right of the graph's first column is wide, the one 44
// columns on narrow.
void CReportDINReverbGrid::SetPageGeometry()
{
    SetPageFrame();
    // The widths follow the graph's position: with the graph at column 21 (ISO) they apply to
    // columns 22 and 65, with column 24 (DIN) to columns 25 and 68.
    SetColWidth(m_fields.m_graph.nCol + 1, 18);
    SetColWidth(m_fields.m_graph.nCol + 44, 5);
}

// The form is read from m_info, which must be filled before this runs. A position is written as
// row, then column, the reverse of the argument order of JoinCells and SetCellText.
void CReportDINReverbGrid::InitFieldPositions()
{
    CReportFields& f = m_fields;
    f.m_client = Row(3, 0, 8, -1);
    f.m_testDate = Row(3, 48, 55, -1);
    if (IsIsoForm()) {
        // The description and the remarks each take six rows here: label in row 4, description in
        // rows 5 to 10, label in row 11, remarks in rows 12 to 17. The climate and volume rows
        // follow from row 19.
        m_roomLabel = {4, 0};
        f.m_description = {5, 0};
        m_remarksLabel = {11, 0};
        m_remarks = {12, 0};
        f.m_temperature = Row(19, 0, 16, 21);
        m_noiseType = Row(19, 25, 32, -1);
        f.m_humidity = Row(20, 0, 16, 21);
        m_volume = Row(21, 0, 16, 21);
        f.m_graph = {22, 21};
        f.m_graphEnd = {49, 69};
        for (int k = 0; k < 3; ++k) {
            f.m_bandHead[k] = {23 + k, 2};
            f.m_valueHead[k] = {23 + k, 9};
        }
        f.m_nFirstBandRow = kFirstIsoBandRow;
        f.m_nLastBandRow = kLastIsoBandRow;
        // Added to a band number, the offset gives its row: 26 - 18 = 8, so band 18 stands in row
        // 26 and band 39 in row 47.
        f.m_nBandOffset = kFirstIsoBandRow - kFirstIsoBand;
        f.m_nValueCol = 9;
        m_singleFigureNote = {50, 2};
        f.m_singleNumber = {51, 2};
    } else {
        m_roomLabel = {5, 0};
        f.m_description = {6, 0};
        // The graph starts at column 24, so the volume, remarks and noise type below the
        // description have to end by column 22 or 23 to stay left of it.
        f.m_graph = {19, 24};
        f.m_graphEnd = {46, 67};
        m_volume = Row(22, 0, 16, 21);
        m_remarksLabel = {25, 0};
        m_remarks = {26, 0};
        m_noiseType = Row(47, 0, 7, -1);
        m_timeUnit = {49, 24};
    }
    // Code that works with the common field set finds the volume through this copy. It has to come
    // after the branches, since each form puts the volume in a different row.
    f.m_sourceVolume = m_volume;
}

void CReportDINReverbGrid::JoinFieldCells()
{
    JoinClientRow();
    // The unit stays clear of the graph beside it.
    JoinDataRow(m_volume, 3);
    // The two forms join different cells, and cells joined for one form would cut across fields of
    // the other.
    if (IsIsoForm())
        JoinIsoForm();
    else
        JoinDinForm();
    JoinFootFields();
}

// Relies on the ISO positions being set. The temperature and the noise type share row 19, so the
// noise type's label starts at column 25, clear of the temperature's unit in column 21.
void CReportDINReverbGrid::JoinIsoForm()
{
    const CReportFields& f = m_fields;
    JoinCells(0, 0, 69, 2);
    JoinCells(m_roomLabel.nCol, m_roomLabel.nRow, 69, m_roomLabel.nRow);
    JoinCells(f.m_description.nCol, f.m_description.nRow, 69, f.m_description.nRow + 5);
    JoinCells(m_remarksLabel.nCol, m_remarksLabel.nRow, 69, m_remarksLabel.nRow);
    JoinCells(m_remarks.nCol, m_remarks.nRow, 69, m_remarks.nRow + 5);
    JoinDataRow(f.m_temperature);
    JoinDataRow(f.m_humidity);
    JoinCells(m_noiseType.label.nCol, m_noiseType.label.nRow, m_noiseType.value.nCol - 1, m_noiseType.label.nRow);
    JoinCells(m_noiseType.value.nCol, m_noiseType.value.nRow, 69, m_noiseType.value.nRow);
    // Starts at the first head row, not the first band row, so that the three head lines (rows 23
    // to 25) get the same two joined, centred columns as the bands below them.
    for (int nRow = f.m_bandHead[0].nRow; nRow <= f.m_nLastBandRow; ++nRow) {
        JoinCells(f.m_nFreqCol, nRow, 8, nRow);
        JoinCells(f.m_nValueCol, nRow, 15, nRow);
        SetCellAlignment(f.m_nFreqCol, nRow, kAlignCenter);
        SetCellAlignment(f.m_nValueCol, nRow, kAlignCenter);
    }
    JoinCells(f.m_nFreqCol, f.m_nLastBandRow + 1, 15, f.m_nLastBandRow + 1);
    // Three full-width lines, rows 50 to 52: the note on the single figure, the figure itself in
    // row 51, and one row below it.
    for (int nRow = m_singleFigureNote.nRow; nRow <= m_singleFigureNote.nRow + 2; ++nRow)
        JoinCells(2, nRow, 67, nRow);
}

// Relies on the DIN positions being set. The description runs down to row 16, above the graph, and
// the remarks fill the strip left of the graph from row 26 to row 44.
void CReportDINReverbGrid::JoinDinForm()
{
    const CReportFields& f = m_fields;
    JoinCells(0, 0, 51, 2);
    JoinCells(52, 0, 69, 2);
    JoinCells(m_roomLabel.nCol, m_roomLabel.nRow, 69, m_roomLabel.nRow);
    JoinCells(f.m_description.nCol, f.m_description.nRow, 69, 16);
    JoinCells(m_remarksLabel.nCol, m_remarksLabel.nRow, 22, m_remarksLabel.nRow);
    JoinCells(m_remarks.nCol, m_remarks.nRow, 22, 44);
    JoinCells(m_noiseType.label.nCol, m_noiseType.label.nRow, m_noiseType.value.nCol - 1, m_noiseType.label.nRow);
    JoinCells(m_noiseType.value.nCol, m_noiseType.value.nRow, 22, m_noiseType.value.nRow);
    for (int k = 0; k < kOctaves; ++k) {
        // Each octave cell is six columns wide and three rows high (rows 48 to 50). The first
        // covers columns 28 to 33, the last columns 58 to 63.
        const CFieldPos cell = OctaveCell(k);
        JoinCells(cell.nCol, cell.nRow, cell.nCol + kOctaveWidth - 1, cell.nRow + 2);
        SetCellAlignment(cell.nCol, cell.nRow, kAlignCenter | kAlignVCenter);
    }
    JoinCells(m_timeUnit.nCol, m_timeUnit.nRow, kFirstOctaveCol - 1, m_timeUnit.nRow);
    // The first column after the six cells: 28 + 6 * 6 = 64. Row 51 is joined below the cells up
    // to column 63, and column 64 is joined beside them.
    const int nEndCol = kFirstOctaveCol + kOctaves * kOctaveWidth;
    JoinCells(kFirstOctaveCol, kOctaveRow + 3, nEndCol - 1, kOctaveRow + 3);
    JoinCells(nEndCol, kOctaveRow, nEndCol, kOctaveRow + 2);
}

CFieldPos CReportDINReverbGrid::OctaveCell(int nOctave) const
{
    // Octaves count from 0, so octave 2 starts at column 28 + 2 * 6 = 40. Joining and filling both
    // take the position from here and therefore always agree.
    return {kOctaveRow, kFirstOctaveCol + nOctave * kOctaveWidth};
}

void CReportDINReverbGrid::SetFieldBorders()
{
    // The table borders belong to the one-third-octave table, which the DIN form does not have.
    if (IsIsoForm())
        SetTableBorders();
    SetFrameBorders();
}

void CReportDINReverbGrid::FillHeaderTexts()
{
    const CReportFields& f = m_fields;
    LoadFieldsFromReportInfo();
    FillPageLabels();
    SetTextField(f.m_title, CResultLines::Text(IsIsoForm() ? IDS_REPORT_ISO3382_TITLE : IDS_REPORT_DIN52216_TITLE));
    SetTextField(m_roomLabel, CResultLines::Text(IDS_REPORT_ROOM_IDENTIFICATION));
    SetTextField(m_remarksLabel, CResultLines::Text(IDS_REPORT_ROOM_REMARKS));
    SetTextField(m_noiseType.label, CResultLines::Text(IDS_REPORT_NOISE_TYPE));
    SetTextField(m_volume.label, CResultLines::Text(IDS_RESULT_REVERBERATION_ROOM_VOLUME));
    SetTextField(m_volume.unit, "m\xB3");
    // The DIN form ends here: the climate fields, the note and the table heads below have
    // positions only in the ISO form.
    if (!IsIsoForm()) {
        SetTextField(m_timeUnit, CResultLines::Text(IDS_REPORT_TIME_IN_SECONDS));
        return;
    }
    SetTextField(f.m_temperature.label, CResultLines::Text(IDS_RESULT_TEMPERATURE));
    // The literal is split because C is a hexadecimal digit: written in one piece, the escape
    // would take it in and no longer mean the degree sign.
    SetTextField(f.m_temperature.unit, "\xB0" "C");
    SetTextField(f.m_humidity.label, CResultLines::Text(IDS_RESULT_RELATIVE_HUMIDITY));
    SetTextField(f.m_humidity.unit, "%");
    SetTextField(m_singleFigureNote, CResultLines::Text(IDS_REPORT_ISO3382_SINGLE_FIGURE));
    FillFrequencyHead();
    SetTextField(f.m_valueHead[0], "<:F,Arial,13,500>" + m_info.m_sIndexStr);
    SetTextField(f.m_valueHead[1], CResultLines::Text(IDS_FILTER_THIRD_OCTAVE));
    SetTextField(f.m_valueHead[2], "[s]");
}

// The room volume is a text of the room's description.
void CReportDINReverbGrid::SetSourceVolumeText(const CString& sText)
{
    SetTextField(m_volume.value, sText);
}

// A reverberation time has no adaptation terms.
void CReportDINReverbGrid::FillAdaptationTerms()
{
}

void CReportDINReverbGrid::FillSpectrumTable()
{
    const CCalc* pCalc = Result();
    // Without a result the cells keep what they hold; nothing is cleared.
    if (pCalc == nullptr)
        return;
    const NSpectrum& times = pCalc->m_aSpec[0];
    if (IsIsoForm()) {
        const CReportBandColumn column(m_fields.m_nFreqCol, m_fields.m_nValueCol, kTimeDecimals, m_cDecimal);
        const std::vector<CBandRow> aRows =
            CReportBandColumn::ThirdOctaveRows(kFirstIsoBandRow, kLastIsoBandRow, kFirstIsoBand);
        for (const CCellText& text : column.Texts(aRows, times, pCalc->m_dRating))
            SetCellText(text.nCol, text.nRow, text.sText);
        return;
    }
    // The DIN form shows every measured octave; it has no single figure.
    const std::vector<CBandRow> aOctaves = CReportBandColumn::OctaveRows(kOctaveRow, kOctaves, kFirstOctaveBand);
    for (int k = 0; k < kOctaves; ++k) {
        const int nBand = aOctaves[k].nBand;
        // A band without a measured value gets an empty text, which also removes a time left in
        // the cell by an earlier result.
        const CString sTime = CResultNumbers::HasBand(times, nBand)
            ? CResultNumbers::WithSeparator(times.GetSpecLineStr(nBand, kTimeDecimals), m_cDecimal)
            : CString();
        SetTextField(OctaveCell(k), sTime);
    }
}

// The ISO form's mean reverberation time, in seconds.
void CReportDINReverbGrid::FillSingleNumberResults()
{
    const CCalc* pCalc = Result();
    if (pCalc == nullptr || !IsIsoForm())
        return;
    // A missing mean value leaves a blank between the equals sign and the unit, so the line keeps
    // its form.
    const CString sValue = CResultNumbers::IsPresent(pCalc->m_dRating)
        ? CResultNumbers::Fixed(pCalc->m_dRating, kTimeDecimals, m_cDecimal)
        : CString(" ");
    SetTextField(m_fields.m_singleNumber,
                 "    " + m_info.m_sIndexStr + "<:S,-1>" + m_info.m_sSubscript + "<:S,0> = " + sValue + " s");
}

namespace {

bool IsRemarksPlaceholder(const CString& sRemarks)
{
    // An exact comparison with the resource text: a remark that differs from the placeholder by a
    // single character counts as a real one.
    return sRemarks == CResultLines::Text(IDS_REMARKS_LABEL);
}

} // namespace

// The remarks' placeholder "Remarks:" shows as an empty field.
void CReportDINReverbGrid::LoadFieldsFromReportInfo()
{
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    const CReportInfo& doc = pProject->m_ReportInfo;
    LoadReportTexts(doc);
    SetSourceVolumeText(doc.m_sSourceRoomVolume);
    SetTextField(m_remarks, IsRemarksPlaceholder(doc.m_sRemarksLabel) ? CString() : doc.m_sRemarksLabel);
    SetTextField(m_noiseType.value, doc.m_sNoiseType);
    // Humidity and temperature have cells in the ISO form only.
    if (!IsIsoForm())
        return;
    SetTextField(m_fields.m_humidity.value, doc.m_sHumidity);
    SetNumberField(m_fields.m_temperature.value, doc.m_dTemperature1, 1);
}

void CReportDINReverbGrid::StoreFieldsToReportInfo()
{
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    CReportInfo& doc = pProject->m_ReportInfo;
    StoreReportTexts(doc);
    doc.m_sSourceRoomVolume = GetTextField(m_volume.value);
    // The held text is passed in before it is overwritten, because it decides what an empty field
    // means.
    doc.m_sRemarksLabel = RemarksToStore(doc.m_sRemarksLabel);
    doc.m_sNoiseType = GetTextField(m_noiseType.value);
    // Leaving here keeps the project's humidity and temperature: the DIN page does not show them,
    // and reading them from it would replace stored values with something nobody typed.
    if (!IsIsoForm())
        return;
    doc.m_sHumidity = GetTextField(m_fields.m_humidity.value);
    // One decimal, as in loading and in TypedNumberFields; the three have to stay in step, or
    // storing an untouched page could change the value.
    doc.m_dTemperature1 = ReadNumber(m_fields.m_temperature.value, 1);
}

// The placeholder, shown as an empty field, stays while the field is empty:
// a page nobody wrote remarks into leaves the project as it was.
CString CReportDINReverbGrid::RemarksToStore(const CString& sHeld)
{
    const CString sShown = GetTextField(m_remarks);
    // An empty field over the placeholder keeps the placeholder. An empty field over a real remark
    // stores the empty text, since the user deleted it, and any text shown is stored as it stands.
    return sShown.IsEmpty() && IsRemarksPlaceholder(sHeld) ? sHeld : sShown;
}

bool CReportDINReverbGrid::IsEditableCell(int nCol, int nRow) const
{
    // Goes directly to CPageGrid, so a rule that CReportGrid might add does not apply to this
    // page.
    return CPageGrid::IsEditableCell(nCol, nRow);
}

std::vector<CFieldPos> CReportDINReverbGrid::EditableFields() const
{
    // The list is complete in itself and does not extend the base's. A field added here also needs
    // a line in loading and in storing, or what the user types is lost.
    const CReportFields& f = m_fields;
    std::vector<CFieldPos> aFields = {f.m_client.value, f.m_testDate.value, f.m_description, f.m_company,
                                      f.m_reportNoLabel, f.m_reportNo, f.m_date.value, f.m_signature.value,
                                      m_volume.value, m_remarks, m_noiseType.value};
    if (IsIsoForm()) {
        aFields.push_back(f.m_humidity.value);
        aFields.push_back(f.m_temperature.value);
    }
    return aFields;
}

std::vector<CNumberField> CReportDINReverbGrid::TypedNumberFields() const
{
    if (!IsIsoForm())
        return {};
    // Volume and humidity are missing here because the project keeps them as free text; only the
    // temperature is stored as a number.
    return {{m_fields.m_temperature.value, 1}};
}

// The reverberation times do not depend on the room's climate.
std::vector<CFieldPos> CReportDINReverbGrid::RecalculatingNumberFields() const
{
    return {};
}
