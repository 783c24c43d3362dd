/*
 * Builds the result page as a grid of joined cells and writes or reads its fields. OnSetup copies
 * the project's report info into m_info, InitLayout turns it into m_layout, and the joins, fonts,
 * borders and cell types are applied from those positions; the setters and getters later reach the
 * same cells through m_layout. Flags in m_info choose the variants throughout, so m_info and
 * m_layout must describe the same project. Most page rows are offsets from m_nFirstRow, which lets
 * the joins and borders serve a page that starts further down the grid.
 */
#include "ResultTabGrid.h"

#include "ResultLines.h"
#include "ResultNumbers.h"

#include "views/ProjectView.h"
#include "model/ProjectDoc.h"
#include "res/resource.h"

namespace {

constexpr int kLastCol = CResultLayout::kColumns - 1;
// Last column and row of the chart cell, which starts at column 12, row 64. Row 119 must stay
// below kTotalRows (122), the row count a page with a chart normally ends with.
constexpr int kGraphLastCol = 58;
constexpr int kGraphLastRow = 119;

} // namespace

CResultTabGrid::CResultTabGrid() = default;

CResultTabGrid::~CResultTabGrid() = default;

void CResultTabGrid::OnSetup()
{
    CProjectDoc* pProject = GetProject();
    // Without a project m_info keeps its default. The copy has to come before InitLayout, which
    // derives the positions from it, and the steps after that read m_layout.
    if (pProject != nullptr)
        m_info = pProject->m_ReportInfo;
    InitLayout(0);
    TakeTypedNumberFields();
    SetupPageDefaults();

    EnableCellOverlap(FALSE);
    SetDefColWidth(10);
    SetDefRowHeight(17);
    SetColCount(CResultLayout::kColumns, FALSE);
    // A provisional count that gives the joins and borders below room to work; it is cut to
    // m_nTotalRows or m_nPageRows once the page is laid out.
    SetRowCount(645, FALSE);
    SetSideHeadingWidth(0);
    SetTopHeadingHeight(0);
    SetColWidth(kLastCol, 2);
    for (int nRow : {5, 7, 8})
        SetRowHeight(nRow, 20);
    SetMultiSelectMode(1);
    SetUserSizingMode(0);
    EnableDefaultBorders(FALSE);

    // Registers the member object by its address, so it has to live as long as the grid uses it.
    // SetPageCellTypes needs the returned index and therefore runs later.
    m_nMultiFontType = AddCellType(&m_multiFontType);
    JoinLayoutCells();
    SetPageFonts();
    FillHeaderTexts();
    SetLayoutBorders();
    SetPageCellTypes();
    SetRowCount(HasChartCell() ? m_nTotalRows : m_nPageRows, FALSE);
    SetPrintedPageStarts();
    for (const CFieldPos& field : EditableFields())
        SetCellReadOnly(field.nCol, field.nRow, FALSE);
    SetEditableHighlight(TRUE);

    // Pages without a chart stop here: m_nGraphType stays -1 and m_rcGraph is not set.
    if (!HasChartCell())
        return;
    JoinCells(kGraphCellCol, kGraphCellRow, kGraphLastCol, kGraphLastRow);
    m_nGraphType = AddCellType(&m_graphType);
    SetCellCellType(kGraphCellCol, kGraphCellRow, m_nGraphType);
    GetCellRect(kGraphCellCol, kGraphCellRow, &m_rcGraph);
}

// A single-loudspeaker page ends with its 58 rows, without chart.
bool CResultTabGrid::HasChartCell() const
{
    return !m_info.m_bSingleLoudspeaker;
}


void CResultTabGrid::InitLayout(int nFirstRow)
{
    m_layout = CResultLayout(m_info, nFirstRow);
}

void CResultTabGrid::SetPageFonts()
{
    const int nTitleFont = AddFont("Arial", 19, 700);
    SetCellFontIndex(m_layout.m_title.nCol, m_layout.m_title.nRow, nTitleFont);
    // A page that starts further down the grid leaves the font of the chart title alone, since the
    // chart belongs to the first page.
    if (m_layout.m_nFirstRow == 0)
        SetCellFontIndex(m_layout.m_chartTitle.nCol, m_layout.m_chartTitle.nRow, nTitleFont);
    SetCellFontIndex(m_layout.m_reportNo.nCol, m_layout.m_reportNo.nRow, AddFont("Arial", 13, 600));
}

// The multi-font texts: headings, rating lines, band marks and footnote;
// the remarks are drawn over several lines.
void CResultTabGrid::SetPageCellTypes()
{
    const CResultLayout& l = m_layout;
    // CFieldPos takes the row first, while the grid's own calls take the column first; swapping
    // the two compiles without complaint.
    std::vector<CFieldPos> aFields = {{l.m_nHeadingRow, l.m_nValueCol}, l.m_singleNumber, l.m_footnote};
    aFields.insert(aFields.end(), std::begin(l.m_adaptation), std::end(l.m_adaptation));
    // These are the projects for which SetMaxReverberationTime or SetFacadeAngle writes the value
    // beside this label.
    if (m_info.m_bBB93 || (m_info.m_bDIN && m_info.m_bLoudspeaker && m_info.m_bFacade))
        aFields.push_back(l.m_extra.label);
    if (m_info.m_bIntensity) {
        for (int nGroup = 0; nGroup < 4; ++nGroup)
            aFields.push_back({l.m_nHeadingRow, l.GroupCol(nGroup)});
    }
    for (const CFieldPos& field : aFields)
        SetCellCellType(field.nCol, field.nRow, m_nMultiFontType);
    const int nMarkFont = AddFont("Arial", 8, 400);
    // Bands are counted from 17, so the loop runs from 17 to 37, and BandRow maps them to
    // m_nFirstBandRow up to m_nFirstBandRow + 20.
    for (int nBand = CResultLayout::kFirstBand; nBand < CResultLayout::kFirstBand + CResultLayout::kBandRows; ++nBand) {
        SetCellCellType(l.m_nMarkCol, l.BandRow(nBand), m_nMultiFontType);
        SetCellFontIndex(l.m_nMarkCol, l.BandRow(nBand), nMarkFont);
    }
    SetCellCellTypeEx(l.m_remarks.nCol, l.m_remarks.nRow, 2);
    SetCellCellTypeEx(l.m_note.nCol, l.m_note.nRow, 2);
}

void CResultTabGrid::JoinRow(const CLabeledField& field, int nLastUnitCol)
{
    // Needs label, value and unit in ascending columns, because each part is joined up to the
    // column before the next. With a label in column 2, value in 18, unit in 24 and 26 as the last
    // column, the joins are 2-17, 18-23 and 24-26.
    JoinCells(field.label.nCol, field.label.nRow, field.value.nCol - 1, field.label.nRow);
    JoinCells(field.value.nCol, field.value.nRow, field.unit.nCol - 1, field.value.nRow);
    JoinCells(field.unit.nCol, field.unit.nRow, nLastUnitCol, field.unit.nRow);
    SetCellAlignment(field.value.nCol, field.value.nRow, kAlignRight);
    SetCellAlignment(field.unit.nCol, field.unit.nRow, kAlignLeft);
}

void CResultTabGrid::JoinSingleNumberBlock()
{
    const int r0 = m_layout.m_nFirstRow;
    JoinCells(2, r0 + 11, 67, r0 + 11);
    JoinCells(2, r0 + 12, 67, r0 + 12);
    if (m_info.m_bASTM) {
        JoinCells(2, r0 + 5, 67, r0 + 6);
        JoinCells(2, r0 + 7, 67, r0 + 8);
    } else {
        JoinCells(2, r0 + 5, 67, r0 + 5);
        // Row 6 becomes 2-29, 30-41, 43-54 and 56-67, with columns 42 and 55 left as gaps; the
        // last three pieces start where the adaptation terms stand. In row 7 the first piece spans
        // two rows, so the loop there starts at 1 and row 8 is joined from column 30.
        const int aStarts[4] = {2, 30, 43, 56};
        const int aEnds[4] = {29, 41, 54, 67};
        for (int i = 0; i < 4; ++i)
            JoinCells(aStarts[i], r0 + 6, aEnds[i], r0 + 6);
        JoinCells(2, r0 + 7, 29, r0 + 8);
        for (int i = 1; i < 4; ++i)
            JoinCells(aStarts[i], r0 + 7, aEnds[i], r0 + 7);
        JoinCells(30, r0 + 8, 67, r0 + 8);
    }
    JoinCells(2, r0 + 9, 67, r0 + 9);
}

void CResultTabGrid::JoinLayoutCells()
{
    const CResultLayout& l = m_layout;
    const int r0 = l.m_nFirstRow;
    JoinPageFrame();
    JoinSingleNumberBlock();
    JoinRow(l.m_receivingVolume, 26);
    JoinRow(l.m_sourceVolume, 26);
    JoinRow(l.m_area, 26);
    JoinRow(l.m_extra, 27);

    const int nValueEnd = m_info.m_bBB93 ? 16 : 14;
    // Needs at least one column group, since the index is the count less one. The other groups are
    // six columns wide; the last one runs to LastGroupEnd.
    const int nLastGroup = l.GroupCol(l.GroupCount() - 1);
    for (int nRow = l.m_nHeadingRow; nRow <= r0 + 37; ++nRow) {
        JoinCells(2, nRow, 8, nRow);
        JoinCells(9, nRow, nValueEnd, nRow);
        for (int nGroup = 0; nGroup + 1 < l.GroupCount(); ++nGroup)
            JoinCells(l.GroupCol(nGroup), nRow, l.GroupCol(nGroup) + 5, nRow);
        JoinCells(nLastGroup, nRow, LastGroupEnd(), nRow);
    }
    AlignBandRowHeads();
    JoinCells(2, r0 + 38, ClosingRowEnd(), r0 + 38);
    if (m_info.m_bASTM) {
        JoinRow(l.m_astmTemperature, 57);
        JoinRow(l.m_astmHumidity, 57);
    }
    if (m_info.m_bSS)
        JoinCells(2, r0 + 13, 67, r0 + 13);
    // These two rows lie directly above the chart cell on the first page and take the same
    // columns, 12 to 58.
    JoinCells(12, r0 + 62, 58, r0 + 63);
}

void CResultTabGrid::AlignBandRowHeads()
{
    for (int nRow = m_layout.m_nFirstBandRow; nRow <= m_layout.m_nFirstRow + 39; ++nRow) {
        SetCellAlignment(2, nRow, kAlignRight);
        SetCellAlignment(9, nRow, kAlignLeft);
    }
}

int CResultTabGrid::LastGroupEnd() const
{
    // A last group that starts in column 45 ends in 67, or in 65 on a BB93 page without the impact
    // layout. The joins and the right border both use this result, so they stay aligned.
    const int nLastGroup = m_layout.GroupCol(m_layout.GroupCount() - 1);
    return nLastGroup + (m_info.m_bBB93 && !m_layout.m_bImpactLayout ? 20 : 22);
}

int CResultTabGrid::ClosingRowEnd() const
{
    if (!m_layout.m_bImpactLayout)
        return 67;
    return m_info.m_bBB93 ? 63 : 61;
}

void CResultTabGrid::AddBorder(int nCol, int nRow, short nBits)
{
    // Adds to the lines the cell already has. SetCellBorder alone would replace them, and cells
    // such as the table's top left corner get their left and top lines from separate calls.
    CGRCell cell;
    GetCell(nCol, nRow, &cell);
    SetCellBorder(nCol, nRow, static_cast<short>(cell.GetBorderStyle() | nBits));
}

void CResultTabGrid::SetLayoutBorders()
{
    const CResultLayout& l = m_layout;
    const int r0 = l.m_nFirstRow;
    std::vector<int> aStarts = {2, 9};
    for (int nGroup = 0; nGroup < l.GroupCount(); ++nGroup)
        aStarts.push_back(l.GroupCol(nGroup));
    // The right edge of the table is drawn as the left line of the column after the last group.
    aStarts.push_back(LastGroupEnd() + 1);
    SetBandTableBorders(aStarts);
    for (int nRow = l.m_nHeadingRow; nRow <= r0 + 37; ++nRow)
        AddBorder(14, nRow, kBorderLeft);
    SetSingleNumberBorders();
    SetFrameBorders();
}

// A line left of each column that starts at nCol, and the lines under the
// headings and the last band.
void CResultTabGrid::SetBandTableBorders(const std::vector<int>& aStarts)
{
    const CResultLayout& l = m_layout;
    for (int nRow = l.m_nHeadingRow; nRow <= l.m_nFirstRow + 37; ++nRow) {
        for (int nCol : aStarts)
            AddBorder(nCol, nRow, kBorderLeft);
    }
    for (int nCol : aStarts) {
        AddBorder(nCol, l.m_nHeadingRow, kBorderTop);
        AddBorder(nCol, l.m_nFirstBandRow, kBorderTop);
    }
    // The bottom line is the top line of the row below the last band. One call is enough, because
    // JoinLayoutCells joined that row from column 2 to ClosingRowEnd.
    AddBorder(2, l.m_nFirstRow + 38, kBorderTop);
}

void CResultTabGrid::SetSingleNumberBorders()
{
    const int r0 = m_layout.m_nFirstRow;
    AddBorder(2, r0 + 5, static_cast<short>(kBorderLeft | kBorderTop));
    // The block ends in column 67, so its right edge is the left line of 68. On the left, row 8
    // needs no call of its own: the cell at row 7 is joined over both rows in the ASTM form and in
    // the other.
    for (int nRow = r0 + 5; nRow <= r0 + 8; ++nRow)
        AddBorder(68, nRow, kBorderLeft);
    AddBorder(2, r0 + 6, kBorderLeft);
    AddBorder(2, r0 + 7, kBorderLeft);
    AddBorder(2, r0 + 9, kBorderTop);
}

void CResultTabGrid::JoinPageFrame()
{
    const int r0 = m_layout.m_nFirstRow;
    JoinCells(0, r0, 69, r0 + 1);
    for (int nRow = r0 + 2; nRow <= r0 + 4; ++nRow)
        JoinCells(0, nRow, 69, nRow);
    JoinCells(0, r0 + 45, 69, r0 + 55);
    JoinCells(0, r0 + 56, 16, r0 + 56);
    JoinCells(17, r0 + 56, 69, r0 + 56);
    JoinCells(0, r0 + 57, 69, r0 + 57);
}

void CResultTabGrid::SetFrameBorders()
{
    const int r0 = m_layout.m_nFirstRow;
    // The sides stop at row 56 and the bottom line is the top of row 57, which leaves that last
    // row outside the frame. The right side is the left line of the narrow column 70.
    for (int nRow = r0; nRow <= r0 + 56; ++nRow) {
        AddBorder(0, nRow, kBorderLeft);
        AddBorder(kLastCol, nRow, kBorderLeft);
    }
    AddBorder(0, r0, kBorderTop);
    AddBorder(0, r0 + 4, kBorderTop);
    AddBorder(0, r0 + 57, kBorderTop);
}

// ---------------------------------------------------------------------------
// Fields

void CResultTabGrid::SetSourceRoomVolumeText(const CString& sText)
{
    if (!m_info.m_bAbsorption && !m_info.m_bReverberation)
        SetTextField(m_layout.m_sourceVolume.value, sText);
}

void CResultTabGrid::SetRemarksText(const CString& sText)
{
    SetTextField(m_layout.m_remarks, sText);
}

void CResultTabGrid::SetHumidityText(const CString& sText)
{
    if (m_info.m_bASTM)
        SetTextField(m_layout.m_astmHumidity.value, sText);
}

void CResultTabGrid::SetReceivingRoomVolume(double dValue)
{
    SetNumberField(m_layout.m_receivingVolume.value, dValue, 1);
}

bool CResultTabGrid::ShowsSeparatingArea() const
{
    return (m_info.m_bReduction && m_info.m_bAirborne) ||
        (m_info.m_bField && m_info.m_bStandard && m_info.m_bAirborne && m_info.m_bAverageLoudspeaker);
}

void CResultTabGrid::SetSeparatingArea(double dValue)
{
    // Where the page does not show the area, the missing value is written, so a number from before
    // does not stay.
    SetNumberField(m_layout.m_area.value, ShowsSeparatingArea() ? dValue : -999.0, 2);
    if (m_info.m_bSS)
        return;
    const CProjectDoc* pProject = GetProject();
    // The usage value comes from the project's calculation, not from dValue, so that result must
    // be current before this call. The row m_extra is also written by SetMeasurementSurfaceArea,
    // SetMaxReverberationTime and SetFacadeAngle; where several of them apply, the last call
    // decides its value.
    const double dUsage = pProject != nullptr ? pProject->m_Calc.m_dArea : -999.0;
    const CLabeledField& row = m_layout.m_extra;
    const bool bUsage = CResultNumbers::IsPresent(dUsage);
    SetTextField(row.label, bUsage ? CResultLines::UsageValueLabel(m_cDecimal) : CString());
    SetTextField(row.unit, bUsage ? CString("m\xB2") : CString());
    SetTextField(row.value, bUsage ? CResultNumbers::Fixed(dUsage, 2, m_cDecimal) : CString());
}

void CResultTabGrid::SetUsageVolume(double dValue)
{
    if (!m_info.m_bSS)
        return;
    const CProjectDoc* pProject = GetProject();
    const bool bLimited = pProject != nullptr && pProject->m_Calc.m_bVariant;
    const CLabeledField& row = m_layout.m_usage;
    // The four fields are blanked rather than skipped, so that the texts of an earlier, limited
    // result do not remain. Otherwise an impact project shows a volume in cubic metres and other
    // projects show V/S in metres.
    if (!CResultNumbers::IsPresent(dValue) || !bLimited) {
        for (const CFieldPos& field : {row.label, row.value, row.unit, m_layout.m_usageNote})
            SetTextField(field, CString());
        return;
    }
    CString sLabel;
    sLabel.LoadString(IDS_RESULT_USAGE_VALUE);
    CString sNote;
    sNote.LoadString(m_info.m_bImpact ? IDS_RESULT_VOLUME_LIMITED_IMPACT : IDS_RESULT_VOLUME_LIMITED_AIRBORNE);
    SetNumberField(row.value, dValue, 1);
    SetTextField(row.label, sLabel + (m_info.m_bImpact ? " V:" : " V/S:"));
    SetTextField(row.unit, m_info.m_bImpact ? "m\xB3" : "m");
    SetTextField(m_layout.m_usageNote, sNote);
}

void CResultTabGrid::SetTemperature(double dValue)
{
    if (m_info.m_bASTM)
        SetNumberField(m_layout.m_astmTemperature.value, dValue, 1);
}

void CResultTabGrid::SetMeasurementSurfaceArea(double dValue)
{
    SetNumberField(m_layout.m_extra.value, m_info.m_bIntensity ? dValue : -999.0, 1);
}

void CResultTabGrid::SetReceivingRoomAbsorptionArea(double dValue)
{
    // Uses the cell that SetSourceRoomVolumeText fills and writes to it even when the project is
    // not m_bIntensityModified, so the order of the two calls decides what stands there.
    SetNumberField(m_layout.m_sourceVolume.value, m_info.m_bIntensityModified ? dValue : -999.0, 1);
}

void CResultTabGrid::SetMaxReverberationTime(double dValue)
{
    if (m_info.m_bBB93)
        SetNumberField(m_layout.m_extra.value, dValue, 1);
}

void CResultTabGrid::SetFacadeAngle(double dValue)
{
    if (m_info.m_bDIN && m_info.m_bLoudspeaker && m_info.m_bFacade)
        SetNumberField(m_layout.m_extra.value, dValue, 0);
}

CString CResultTabGrid::GetSourceRoomVolumeText()
{
    return GetTextField(m_layout.m_sourceVolume.value);
}

CString CResultTabGrid::GetRemarksText()
{
    return GetTextField(m_layout.m_remarks);
}

CString CResultTabGrid::GetHumidityText()
{
    return m_info.m_bASTM ? GetTextField(m_layout.m_astmHumidity.value) : CString();
}

double CResultTabGrid::GetReceivingRoomVolume()
{
    return GetNumberField(m_layout.m_receivingVolume.value);
}

double CResultTabGrid::GetSeparatingArea()
{
    return GetNumberField(m_layout.m_area.value);
}

double CResultTabGrid::GetTemperature()
{
    return m_info.m_bASTM ? GetNumberField(m_layout.m_astmTemperature.value) : -999.0;
}

std::vector<CFieldPos> CResultTabGrid::EditableFields() const
{
    return {m_layout.m_remarks};
}

std::vector<CNumberField> CResultTabGrid::TypedNumberFields() const
{
    // The largest value is not given here, so these fields keep the default limit of 9999.99. The
    // area is listed under the same test that SetSeparatingArea uses to show it.
    std::vector<CNumberField> aFields = {{m_layout.m_receivingVolume.value, 1}};
    if (ShowsSeparatingArea())
        aFields.push_back({m_layout.m_area.value, 2});
    if (m_info.m_bASTM)
        aFields.push_back({m_layout.m_astmTemperature.value, 1});
    return aFields;
}

bool CResultTabGrid::IsMultiLineField(int nCol, int nRow) const
{
    return nCol == m_layout.m_remarks.nCol && nRow == m_layout.m_remarks.nRow;
}

bool CResultTabGrid::RecalculatesAfterPaste(int nCol, int nRow) const
{
    // Compares with the two value cells alone; a paste into the remarks or the temperature does
    // not ask for a new calculation.
    const CFieldPos& volume = m_layout.m_receivingVolume.value;
    const CFieldPos& area = m_layout.m_area.value;
    return (nCol == volume.nCol && nRow == volume.nRow) || (nCol == area.nCol && nRow == area.nRow);
}

// ---------------------------------------------------------------------------
// Clipboard

// Without a picture the chart cell copies nothing and says so: the
// clipboard keeps what it held.
int CResultTabGrid::OnCopy()
{
    return CopyPictureOrSelection({kGraphCellRow, kGraphCellCol}, m_graphType.GetMetaFile().GetHandle());
}
