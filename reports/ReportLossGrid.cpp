/*
 * Builds the report page for loss factors: a climate block of three rows, a graph and one value
 * column over third-octave bands, without a single-number rating. InitFieldPositions sets the
 * cells that joining, filling and editing then use. FillHeaderTexts loads the project's values
 * before it writes the labels. Temperature and pressure go through one list, ConditionValues, for
 * loading, storing and checking typed text, while humidity is a plain text handled beside it.
 */
#include "ReportLossGrid.h"

#include "ReportBandColumn.h"

#include "results/ResultLines.h"

#include "model/ProjectDoc.h"
#include "res/resource.h"

namespace {

// Puts the object in row 11 (5 + 6); JoinFieldCells passes the same number on, so the joined head
// cells match the positions.
constexpr int kReportLossGridBlockRows = 6;
constexpr int kHeadRow = 24;
constexpr int kFirstBandRow = 27;
// Rows 27 to 47 are 21 third-octave bands, band 17 at 50 Hz to band 37 at 5000 Hz. The first band
// row follows the three head rows from 24.
constexpr int kLastBandRow = 47;
constexpr int kFirstBand = 17;  // 50 Hz
// Loss factors are small numbers (0.0022): the page shows them with the
// four decimals the evaluation keeps, where two would show "0.00".
constexpr int kLossFactorDecimals = 4;

// Label in column 0, value in 16 and unit in 21 of one row.
CLabeledField ConditionRow(int nRow)
{
    return {{nRow, 0}, {nRow, 16}, {nRow, 21}};
}

} // namespace

CReportLossGrid::CReportLossGrid() = default;

void CReportLossGrid::InitFieldPositions()
{
    CReportFields& f = m_fields;
    f.m_objectLabel = {5 + kReportLossGridBlockRows, 0};
    f.m_object = {5 + kReportLossGridBlockRows, 8};
    // The climate takes rows 19 to 21 and so ends above the band table's head in row 24.
    m_humidity = ConditionRow(19);
    m_temperature = ConditionRow(20);
    m_pressure = ConditionRow(21);
    f.m_graph = {20, 25};
    f.m_graphEnd = {48, 69};
    for (int k = 0; k < 3; ++k) {
        f.m_bandHead[k] = {kHeadRow + k, 2};
        f.m_valueHead[k] = {kHeadRow + k, 9};
    }
    f.m_nFirstBandRow = kFirstBandRow;
    f.m_nLastBandRow = kLastBandRow;
    // Added to a band number this gives its row: 27 - 17 = 10, so band 37 stands in row 47.
    f.m_nBandOffset = kFirstBandRow - kFirstBand;
    f.m_nValueCol = 9;
    f.m_nNoteCol = 14;
}

void CReportLossGrid::JoinFieldCells()
{
    const CReportFields& f = m_fields;
    JoinHeadFields(kReportLossGridBlockRows, kReportLossGridBlockRows);
    JoinCells(15, 17, 17, 17);
    for (const CLabeledField* pRow : {&m_humidity, &m_temperature, &m_pressure})
        JoinDataRow(*pRow);
    // Heads and bands are joined alike, frequency from its column to 8 and value from 9 to 15, so
    // each head stands centred over its column.
    for (int nRow = kHeadRow; nRow <= kLastBandRow; ++nRow) {
        JoinCells(f.m_nFreqCol, nRow, 8, nRow);
        JoinCells(f.m_nValueCol, nRow, 15, nRow);
        SetCellAlignment(f.m_nFreqCol, nRow, kAlignCenter);
        SetCellAlignment(f.m_nValueCol, nRow, kAlignCenter);
    }
    JoinCells(f.m_nFreqCol, kLastBandRow + 1, 15, kLastBandRow + 1);
    JoinFootFields();
}

void CReportLossGrid::SetFieldBorders()
{
    // The base method is not called, so this page gets just the table and frame lines.
    SetTableBorders();
    SetFrameBorders();
}

void CReportLossGrid::SetMultiFontCells()
{
    const CReportFields& f = m_fields;
    // The type has to be added first, because its index is what the cells below are given.
    m_nMultiFontType = AddCellType(&m_multiFontType);
    std::vector<CFieldPos> aCells = {f.m_valueHead[0], f.m_singleNumber};
    aCells.insert(aCells.end(), std::begin(f.m_adaptation), std::end(f.m_adaptation));
    for (const CFieldPos& cell : aCells)
        SetCellCellType(cell.nCol, cell.nRow, m_nMultiFontType);
    SetNoteColumn();
}

void CReportLossGrid::FillHeaderTexts()
{
    // Fills the values first; the labels and units written afterwards go into cells of their own.
    LoadFieldsFromReportInfo();
    FillPageLabels();
    const auto Label = [this](const CLabeledField& row, UINT nText, const char* lpszUnit) {
        SetTextField(row.label, CResultLines::Text(nText));
        SetTextField(row.unit, lpszUnit);
    };
    // The literal is split because a hex escape takes every hex digit after it: written in one
    // piece, the C would be read as part of the escape.
    Label(m_temperature, IDS_RESULT_TEMPERATURE, "\xB0" "C");
    Label(m_pressure, IDS_RESULT_BAROMETRIC_PRESSURE, "kPa");
    Label(m_humidity, IDS_RESULT_RELATIVE_HUMIDITY, "%");
    FillFrequencyHead();
    SetTextField(m_fields.m_valueHead[0], CReportBandColumn::SymbolValueHead(m_info));
}

// A loss factor has no airborne or impact rating: the rating block's cells,
// which this page neither joins nor labels, stay empty.
void CReportLossGrid::FillAdaptationTerms()
{
}

// Left empty so that the base version does not write a rating, which a loss factor does not have.
void CReportLossGrid::FillSingleNumberResults()
{
}

void CReportLossGrid::FillSpectrumTable()
{
    const CCalc* pCalc = Result();
    // Without a result the band cells are left as they are.
    if (pCalc == nullptr)
        return;
    const CReportBandColumn column(m_fields.m_nFreqCol, m_fields.m_nValueCol, kLossFactorDecimals, m_cDecimal);
    // Pairs rows and bands from the same constants as m_nBandOffset, beginning with row 27 for
    // band 17.
    const std::vector<CBandRow> aRows = CReportBandColumn::ThirdOctaveRows(kFirstBandRow, kLastBandRow, kFirstBand);
    for (const CCellText& text : column.Texts(aRows, pCalc->m_aSpec[0], pCalc->m_dRating))
        SetCellText(text.nCol, text.nRow, text.sText);
}

// Ties each cell to its project member with one decimal. Humidity is missing because the project
// keeps it as text, so it is loaded and stored separately.
std::vector<CConditionValue> CReportLossGrid::ConditionValues() const
{
    return {{m_temperature.value, &CReportInfo::m_dTemperature1, 1}, {m_pressure.value, &CReportInfo::m_dPressure1, 1}};
}

void CReportLossGrid::LoadFieldsFromReportInfo()
{
    CReportGrid::LoadFieldsFromReportInfo();
    if (const CProjectDoc* pProject = GetProject())
        SetTextField(m_humidity.value, pProject->m_ReportInfo.m_sHumidity);
    LoadConditions(ConditionValues());
}

void CReportLossGrid::StoreFieldsToReportInfo()
{
    CReportGrid::StoreFieldsToReportInfo();
    // Without a project there is nowhere to put the humidity, so it is skipped, as in loading.
    if (CProjectDoc* pProject = GetProject())
        pProject->m_ReportInfo.m_sHumidity = GetTextField(m_humidity.value);
    StoreConditions(ConditionValues());
}

std::vector<CFieldPos> CReportLossGrid::EditableFields() const
{
    // The page's text fields come first, then the three climate values, including the humidity
    // that ConditionValues leaves out.
    std::vector<CFieldPos> aFields = m_fields.TextFields(m_info);
    for (const CLabeledField* pRow : {&m_humidity, &m_temperature, &m_pressure})
        aFields.push_back(pRow->value);
    return aFields;
}

// The climate is typed as the numbers it is kept as: a text that is no
// number is refused and the value stays.
std::vector<CNumberField> CReportLossGrid::TypedNumberFields() const
{
    // Uses the list that loads and stores the climate, so the cells checked and their decimals
    // cannot differ from it.
    return CReportFields::TypedConditions(ConditionValues());
}

// The climate is stored when its edit ends; only the report number,
// shown in the project tree and the export, recalculates when left.
std::vector<CFieldPos> CReportLossGrid::RecalculatingNumberFields() const
{
    return {};
}

std::vector<CFieldPos> CReportLossGrid::RecalculatingTextFields() const
{
    return {m_fields.m_reportNoLabel, m_fields.m_reportNo};
}
