/*
 * Lays out and fills a result page with room and climate fields above or beside each other, a band
 * table and, unless only the first coefficient is wanted, a second coefficient column and a
 * weighted result line. InitLayout places the fields, and joining, labelling, loading and storing
 * then work from those places. Two states steer nearly all of it: m_bAlphaSOnly sets the width of
 * the table, and IsExtended chooses between the plain fields and the two-room fields. Both must be
 * settled before the layout is built, and loading and storing must treat the same fields alike.
 */
#include "ResultAbsTabGrid.h"

#include "ResultLines.h"

#include "AbsorptionTexts.h"

#include "model/ProjectDoc.h"
#include "res/resource.h"

namespace {

// The reverberation times of the room with the specimen (T2) and of the
// empty room (T1).
constexpr int kSpecimenReverbTable = 124;
constexpr int kEmptyRoomReverbTable = 126;

CLabeledField Field(int nRow, int nLabelCol, int nValueCol, int nUnitCol)
{
    return {{nRow, nLabelCol}, {nRow, nValueCol}, {nRow, nUnitCol}};
}

} // namespace

void CResultAbsTabGrid::OnSetup()
{
    // Read ahead of the base set-up, because IsExtended, LastBandCol and the column texts depend
    // on this flag. Without a project the flag keeps its earlier value.
    if (const CProjectDoc* pProject = GetProject())
        m_bAlphaSOnly = pProject->m_ReportInfo.m_bAlpha_S;
    CResultTabGrid::OnSetup();
}

bool CResultAbsTabGrid::HasChartCell() const
{
    return false;
}

void CResultAbsTabGrid::InitLayout(int nFirstRow)
{
    CResultTabGrid::InitLayout(nFirstRow);
    const int r0 = nFirstRow;
    CFields& f = m_fields;
    // Clears the places of an earlier layout, so that a page changing from extended to plain does
    // not keep the second room's fields. Has then reports the fields that are not placed below as
    // absent.
    f = CFields();
    if (!IsExtended()) {
        f.volume = Field(r0 + 40, 2, 18, 23);
        f.area = Field(r0 + 41, 2, 18, 23);
        f.temperature = Field(r0 + 42, 2, 18, 23);
        f.humidity = Field(r0 + 43, 2, 18, 23);
        return;
    }
    f.volume = Field(r0 + 42, 0, 16, 21);
    f.area = Field(r0 + 41, 0, 16, 21);
    f.humidity = Field(r0 + 41, 26, 38, 42);
    f.temperature = Field(r0 + 42, 26, 38, 42);
    f.pressure = Field(r0 + 43, 26, 38, 42);
    f.humidity2 = Field(r0 + 41, 47, 60, 64);
    f.temperature2 = Field(r0 + 42, 47, 60, 64);
    f.pressure2 = Field(r0 + 43, 47, 60, 64);
}

// The narrower table ends one six-column block earlier, since it has no second coefficient column;
// joins and borders both take their right edge from here.
int CResultAbsTabGrid::LastBandCol() const
{
    return m_bAlphaSOnly ? 32 : 38;
}

void CResultAbsTabGrid::JoinLayoutCells()
{
    const int r0 = m_layout.m_nFirstRow;
    JoinPageFrame();
    const CFields& f = m_fields;
    for (const CLabeledField* pField :
         {&f.volume, &f.area, &f.temperature, &f.humidity, &f.pressure, &f.humidity2, &f.temperature2, &f.pressure2}) {
        // In the extended layout the join ends three columns after the unit's first: units at 21,
        // 42 and 64 give 24, 45 and 67, the last two being the right edges of the room headings
        // joined below. In the plain layout it ends at column 26, or 27 in the last field row.
        if (Has(*pField))
            JoinRow(*pField, IsExtended() ? pField->unit.nCol + 3 : (pField->unit.nRow == r0 + 43 ? 27 : 26));
    }
    if (IsExtended()) {
        JoinCells(26, r0 + 40, 45, r0 + 40);
        JoinCells(47, r0 + 40, 67, r0 + 40);
    }
    for (int nRow = m_layout.m_nHeadingRow; nRow <= r0 + 37; ++nRow) {
        JoinCells(2, nRow, 8, nRow);
        // Value columns are blocks of six from column 9. With a last column of 32 the blocks start
        // at 9, 15, 21 and 27, the last covering 27 to 32; with 38 a fifth block covers 33 to 38.
        for (int nCol = 9; nCol < LastBandCol(); nCol += 6)
            JoinCells(nCol, nRow, nCol + 5, nRow);
    }
    JoinCells(2, r0 + 38, LastBandCol(), r0 + 38);
    if (!m_bAlphaSOnly) {
        JoinCells(2, r0 + 5, 67, r0 + 5);
        JoinCells(2, r0 + 6, 67, r0 + 6);
        JoinCells(2, r0 + 7, 29, r0 + 8);
        JoinCells(30, r0 + 8, 67, r0 + 8);
        JoinCells(2, r0 + 9, 67, r0 + 9);
    }
}

void CResultAbsTabGrid::SetLayoutBorders()
{
    const int r0 = m_layout.m_nFirstRow;
    std::vector<int> aStarts = {2};
    // Runs one step past the last block, to column 33 or 39, because the left border of that
    // column draws the right edge of the table. The steps must match the joins of JoinLayoutCells,
    // or lines would fall inside joined cells.
    for (int nCol = 9; nCol <= LastBandCol() + 1; nCol += 6)
        aStarts.push_back(nCol);
    for (int nRow = m_layout.m_nHeadingRow; nRow <= r0 + 37; ++nRow) {
        for (int nCol : aStarts)
            AddBorder(nCol, nRow, kBorderLeft);
    }
    for (int nCol : aStarts) {
        AddBorder(nCol, m_layout.m_nHeadingRow, kBorderTop);
        AddBorder(nCol, m_layout.m_nFirstBandRow, kBorderTop);
    }
    // The row below the bands is joined into one cell over the table's width, so its top border
    // closes the table at the bottom.
    AddBorder(2, r0 + 38, kBorderTop);
    if (!m_bAlphaSOnly)
        SetSingleNumberBorders();
    SetFrameBorders();
}

void CResultAbsTabGrid::SetPageCellTypes()
{
    CResultTabGrid::SetPageCellTypes();
    const CAbsorptionTexts columns(m_bAlphaSOnly, m_layout.m_nFirstBandRow, m_cDecimal);
    // The heading text of this column switches to the Symbol font and back and lowers its last
    // letter, so its cell needs the multi-font type.
    SetCellCellType(columns.AlphaSCol(), m_layout.m_nHeadingRow, m_nMultiFontType);
}

void CResultAbsTabGrid::FillHeaderTexts()
{
    LoadEditableTexts();
    const CResultLayout& l = m_layout;
    const CFields& f = m_fields;
    SetTextField(l.m_title, m_info.m_sTitle);
    SetTextField(l.m_subtitle, m_info.m_sSubTitle);
    const auto Label = [this](const CLabeledField& field, UINT nId, const CString& sUnit) {
        // Fields without a place in the current layout are passed over, so the calls below can
        // name all eight fields for both layouts.
        if (!Has(field))
            return;
        SetTextField(field.label, CResultLines::Text(nId));
        SetTextField(field.unit, sUnit);
    };
    Label(f.volume, IDS_RESULT_REVERBERATION_ROOM_VOLUME, "m\xB3");
    Label(f.area, IDS_RESULT_SURFACE_AREA, "m\xB2");
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // written as one, the C would become part of the character code.
    Label(f.temperature, IDS_RESULT_TEMPERATURE, "\xB0" "C");
    Label(f.humidity, IDS_RESULT_RELATIVE_HUMIDITY, "%");
    Label(f.pressure, IDS_RESULT_BAROMETRIC_PRESSURE, "kPa");
    Label(f.humidity2, IDS_RESULT_RELATIVE_HUMIDITY, "%");
    Label(f.temperature2, IDS_RESULT_TEMPERATURE, "\xB0" "C");
    Label(f.pressure2, IDS_RESULT_BAROMETRIC_PRESSURE, "kPa");
    if (IsExtended()) {
        SetCellText(26, l.m_nFirstRow + 40, CResultLines::Text(IDS_RESULT_EMPTY_ROOM));
        SetCellText(47, l.m_nFirstRow + 40, CResultLines::Text(IDS_RESULT_ROOM_WITH_OBJECT));
        // Comes after the load at the top, so this field ends up empty whatever was loaded into
        // it.
        SetTextField(l.m_receivingVolume.value, CString());
    }
    // Used here only for its column positions, which depend on whether the second coefficient is
    // shown; the headings thus stand over the columns that BandRow fills.
    const CAbsorptionTexts columns(m_bAlphaSOnly, l.m_nFirstBandRow, m_cDecimal);
    SetHeading(2, CResultLines::Text(IDS_FREQUENCY), CResultLines::Text(IDS_RESULT_HZ));
    SetHeading(columns.AlphaSCol(), "<:F,Symbol,13,500>a<:F,Arial,13,500> <:S,-1>s", CString());
    SetHeading(columns.AreaCol(), "A", "[m\xB2]");
    SetHeading(columns.EmptyRoomTimeCol(), "T1", "[s]");
    SetHeading(columns.SpecimenTimeCol(), "T2", "[s]");
    if (!m_bAlphaSOnly) {
        SetHeading(columns.AlphaPCol(), "<:F,Symbol,13,500>a<:F,Arial,13,500> <:S,-1>p", CString());
        SetTextField(l.m_resultLine, CResultLines::Text(IDS_RESULT_ALPHA_W_RATING));
    }
    if (const CProjectDoc* pProject = GetProject()) {
        SetTextField(l.m_reportNo, pProject->m_ReportInfo.m_sReportNoLabel);
        SetTextField(l.m_footer, pProject->m_ReportInfo.m_sReportNo);
    }
    SetTextField(l.m_deviationSum, " ");
    SetTextField(l.m_maxDeviation, " ");
}

void CResultAbsTabGrid::FillSingleNumberResults(int nResult)
{
    if (!m_bAlphaSOnly)
        SetTextField(m_layout.m_singleNumber, CAbsorptionTexts::WeightedLine(ResultOf(nResult), m_cDecimal));
}

void CResultAbsTabGrid::FillSpectrumTable()
{
    CProjectDoc* pProject = GetProject();
    const CCalc calc = ResultOf(-1);
    // The two averages are passed to BandRow in this order, empty room first; swapping them would
    // exchange the T1 and T2 columns.
    const NSpectrum t1 = TableAverage(pProject, kEmptyRoomReverbTable);
    const NSpectrum t2 = TableAverage(pProject, kSpecimenReverbTable);
    const CAbsorptionTexts texts(m_bAlphaSOnly, m_layout.m_nFirstBandRow, m_cDecimal);
    for (int nBand = CResultLayout::kFirstBand; nBand < CResultLayout::kFirstBand + CResultLayout::kBandRows; ++nBand) {
        const std::vector<CCellText> row = texts.BandRow(calc, t1, t2, nBand);
        PutTexts(row);
        for (const CCellText& cell : row) {
            // Column 2 holds the frequency and keeps the alignment it has; the other cells of the
            // row are aligned right so that their digits line up.
            if (cell.nCol != 2)
                SetCellAlignment(cell.nCol, cell.nRow, kAlignRight);
        }
    }
}

// The humidity is a text in the plain layout and the empty room's number in
// the extended one; the pressures have a place in the extended layout only.
void CResultAbsTabGrid::LoadEditableTexts()
{
    CResultTabGrid::LoadEditableTexts();
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    const CReportInfo& doc = pProject->m_ReportInfo;
    const CFields& f = m_fields;
    SetNumberField(f.temperature.value, doc.m_dTemperature1, 1);
    SetNumberField(f.area.value, doc.m_dArea, 2);
    SetNumberField(f.volume.value, doc.m_dVolume, 1);
    // The remaining fields have no place in the plain layout, so the method must end before it
    // writes to them.
    if (!IsExtended()) {
        SetTextField(f.humidity.value, doc.m_sHumidity);
        return;
    }
    SetNumberField(f.humidity.value, doc.m_dHumidity1, 1);
    SetNumberField(f.pressure.value, doc.m_dPressure1, 1);
    SetNumberField(f.humidity2.value, doc.m_dHumidity2, 1);
    SetNumberField(f.temperature2.value, doc.m_dTemperature2, 1);
    SetNumberField(f.pressure2.value, doc.m_dPressure2, 1);
}

std::vector<CNumberField> CResultAbsTabGrid::TypedNumberFields() const
{
    const CFields& f = m_fields;
    // The decimals must agree with those LoadEditableTexts writes: two for the area, one for the
    // others. The plain layout's humidity is left out, so its keys are not checked as a number's.
    std::vector<CNumberField> aFields = {{f.volume.value, 1}, {f.area.value, 2}, {f.temperature.value, 1}};
    if (IsExtended()) {
        for (const CLabeledField* pField : {&f.humidity, &f.pressure, &f.humidity2, &f.temperature2, &f.pressure2})
            aFields.push_back({pField->value, 1});
    }
    return aFields;
}

void CResultAbsTabGrid::StoreEditableTexts()
{
    CResultTabGrid::StoreEditableTexts();
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    CReportInfo& doc = pProject->m_ReportInfo;
    const CFields& f = m_fields;
    // A field the user left alone gives back the value behind its text, so storing does not round
    // it: an area of 10.126 shows as 10.13 and is still stored as 10.126. A field left empty or at
    // zero is stored as -999.0.
    doc.m_dTemperature1 = GetNumberField(f.temperature.value);
    doc.m_dVolume = GetNumberField(f.volume.value);
    doc.m_dArea = GetNumberField(f.area.value);
    // Ends here in the plain layout, so the project keeps its numeric humidities, its pressures
    // and the second temperature, which this page does not show.
    if (!IsExtended()) {
        doc.m_sHumidity = GetTextField(f.humidity.value);
        return;
    }
    doc.m_dHumidity1 = GetNumberField(f.humidity.value);
    doc.m_dPressure1 = GetNumberField(f.pressure.value);
    doc.m_dHumidity2 = GetNumberField(f.humidity2.value);
    doc.m_dTemperature2 = GetNumberField(f.temperature2.value);
    doc.m_dPressure2 = GetNumberField(f.pressure2.value);
}
