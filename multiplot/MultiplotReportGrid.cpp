/*
 * Lays out the report page and fills it from the project's curves. OnSetup joins the header cells,
 * registers the two drawn cell types and then calls SetGraphCell and FillLegend, which each clear
 * their own cells before filling them. The legend on the page and the legend picture both take
 * their curves and order from Curves. A legend cell holds an index into the style list given to
 * m_LineSampleType, so cells and list have to be filled together. What a copy yields depends on
 * the current cell.
 */
#include "MultiplotReportGrid.h"

#include "reports/MultiplotChartData.h"

#include "model/ProjectDoc.h"

#include "CMetaFileDC.h"

#include <algorithm>

namespace {

constexpr int kMultiplotReportGridLastCol = CReportFields::kColumns - 1;
constexpr int kLastRow = CMultiplotReportGrid::kRows - 1;
constexpr int kMultiplotReportGridDescriptionStyle = 2;  // drawn over several lines
constexpr int kLegendEntries = kMaxMultiplotCurves;
constexpr int kLegendSampleEndCol = 11;
constexpr int kLegendTitleEndCol = 65;
constexpr int kGraphTop = 32;
constexpr int kGraphBottom = 65;
constexpr int kWideGraphCol = 50;

// The joined graph cell of each graph type: columns and rows, inclusive.
struct CGraphArea {
    int nStartCol, nStartRow, nEndCol, nEndRow;
};

// Gives false for an unknown graph type and leaves area as it was. The start cells here are the
// ones kGraphStarts lists, so a changed place has to be changed in both.
bool FindGraphArea(int nGraphType, bool bOctaveData, CGraphArea& area)
{
    switch (nGraphType) {
    case CMultiplotChartData::kLevelType:
        area = {11, kGraphTop, 57, kGraphBottom};
        return true;
    case CMultiplotChartData::kReverberationType:
        area = {11, 38, 57, kGraphBottom};
        return true;
    case CMultiplotChartData::kAbsorptionType:
        area = bOctaveData ? CGraphArea{17, 48, 51, kGraphBottom} : CGraphArea{14, 48, 53, kGraphBottom};
        return true;
    default:
        return false;
    }
}

// Entries take every second row, 11 for the first and 29 for the tenth; the row after each is a
// thin spacer. The last spacer, row 30, still lies above the graph area, which begins at row 32.
int LegendRow(int nEntry)
{
    return CMultiplotReportGrid::kFirstLegendRow + 2 * nEntry;
}

} // namespace

// A CFieldPos is written row first, then column, the other way round from CGraphArea and the cell
// calls: {32, 11} is column 11, row 32.
const CFieldPos CMultiplotReportGrid::kGraphStarts[4] = {{32, 11}, {38, 11}, {48, 14}, {48, 17}};

CMultiplotReportGrid::CMultiplotReportGrid()
{
    m_nRows = kRows;
}

CMultiplotReportGrid::~CMultiplotReportGrid() = default;

// The order matters: the field positions come before the joins and texts that use them, and each
// cell type is registered before the call that puts its index into cells.
void CMultiplotReportGrid::OnSetup()
{
    // FillHeaderTexts takes the title from this copy, so it is made before the page is filled.
    if (const CProjectDoc* pProject = GetProject())
        m_info = pProject->m_ReportInfo;
    InitFieldPositions();
    SetupPageDefaults();
    SetPageFrame();
    SetRowHeight(0, 30);
    SetRowHeight(1, 10);
    JoinFieldCells();
    FillHeaderTexts();
    SetFieldBorders();
    SetEditableHighlight(TRUE);
    // The fields listed by EditableFields are the cells opened for writing here; a field added
    // there becomes writable without a change in this loop.
    for (const CFieldPos& field : EditableFields()) {
        SetCellCellTypeEx(field.nCol, field.nRow, kMultiplotReportGridDescriptionStyle);
        SetCellReadOnly(field.nCol, field.nRow, FALSE);
    }
    // Registered once: each update joins the graph cell anew but keeps the type.
    m_nGraphType = AddCellType(&m_graphType);
    SetGraphCell();
    // The spacer row under each entry is 2 high, set for all ten entries whether or not they have
    // a curve.
    for (int nEntry = 0; nEntry < kLegendEntries; ++nEntry)
        SetRowHeight(LegendRow(nEntry) + 1, 2);
    SetCellFontIndex(m_fields.m_title.nCol, m_fields.m_title.nRow, AddFont("Arial", 19, 700));
    m_nLineSampleTypeIndex = AddCellType(&m_LineSampleType);
    FillLegend();
}

// Row first, then column: the label starts at column 0 of row 3 and the text at column 8 of the
// same row.
void CMultiplotReportGrid::InitFieldPositions()
{
    m_fields.m_title = {0, 0};
    m_fields.m_descriptionLabel = {3, 0};
    m_fields.m_description = {3, 8};
}

void CMultiplotReportGrid::JoinFieldCells()
{
    const CReportFields& f = m_fields;
    JoinFrom(f.m_title, 69, 1);
    JoinCells(0, 1, 69, 1);
    JoinCells(0, 2, 69, 2);
    // The label's join ends one column before the text starts, so moving m_description in
    // InitFieldPositions resizes both.
    JoinFrom(f.m_descriptionLabel, f.m_description.nCol - 1, 9);
    JoinFrom(f.m_description, 69, 9);
    JoinCells(0, kLastRow, kMultiplotReportGridLastCol, kLastRow);
}

// The frame's right side is drawn as the left border of the last column, and its bottom as the top
// border of the last row. That is why the header joins stop at column 69, one short of the last
// column.
void CMultiplotReportGrid::SetFieldBorders()
{
    const short kLeftTop = static_cast<short>(kBorderLeft | kBorderTop);
    for (int nRow = 0; nRow < kLastRow; ++nRow) {
        SetCellBorder(0, nRow, kBorderLeft);
        SetCellBorder(kMultiplotReportGridLastCol, nRow, kBorderLeft);
    }
    // These cells got their left border in the loop; they are set afterwards with left and top
    // together, so that the top line comes in without giving up the left one.
    SetCellBorder(m_fields.m_title.nCol, m_fields.m_title.nRow, kLeftTop);
    SetCellBorder(0, 2, kLeftTop);
    SetCellBorder(0, kLastRow, kLeftTop);
}

// The title comes from m_info, the copy taken in OnSetup, while the description is read from the
// project itself.
void CMultiplotReportGrid::FillHeaderTexts()
{
    LoadFieldsFromReportInfo();
    SetTextField(m_fields.m_title, m_info.m_sTitle);
    SetCellAlignment(m_fields.m_title.nCol, m_fields.m_title.nRow, kAlignCenter | kAlignVCenter);
}

// Without a project the fields keep what they show.
void CMultiplotReportGrid::LoadFieldsFromReportInfo()
{
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    SetDescriptionLabel(pProject->m_ReportInfo.m_sDescriptionLabel);
    SetDescription(pProject->m_ReportInfo.m_sDescription);
}

// The counterpart of LoadFieldsFromReportInfo: it writes back the two editable texts and leaves
// the title alone.
void CMultiplotReportGrid::StoreFieldsToReportInfo()
{
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    pProject->m_ReportInfo.m_sDescriptionLabel = GetDescriptionLabel();
    pProject->m_ReportInfo.m_sDescription = GetDescription();
}

// ---------------------------------------------------------------------------
// The curves

std::vector<const NBuildData*> CMultiplotReportGrid::Curves() const
{
    // The pointers refer to the records in the project's own list, so they hold only as long as
    // that list is unchanged; callers fetch them anew for each use. Without a project or a list
    // the result is empty.
    std::vector<const NBuildData*> aCurves;
    CProjectDoc* pProject = GetProject();
    const CMeasurementList* pList = pProject != nullptr ? pProject->GetMeasurementList(kMultiplotTableId) : nullptr;
    if (pList == nullptr)
        return aCurves;
    // GetNext moves pos on; curves past kMaxMultiplotCurves are left out of the page.
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr && aCurves.size() < kMaxMultiplotCurves;)
        aCurves.push_back(&pList->GetNext(pos));
    return aCurves;
}

int CMultiplotReportGrid::LineType() const
{
    const CProjectDoc* pProject = GetProject();
    return pProject != nullptr ? pProject->m_nMultiplotLineType : CMultiplotLineStyle::kThicknessLineType;
}

CMultiplotLineStyle CMultiplotReportGrid::LineStyleOf(const NBuildData& curve) const
{
    return CMultiplotLineStyle(LineType(), curve.m_nLineColor, curve.m_nLineStyle, curve.m_nLineSize);
}

// ---------------------------------------------------------------------------
// The graph cell and the legend

// The graph area is cleared first, so that a graph type changed since the
// last update leaves no join or picture of the old place behind.
void CMultiplotReportGrid::SetGraphCell()
{
    // The blank range covers columns 1 to 69 from the highest graph start down, so it takes in the
    // place of every graph type.
    CGRCell blank;
    SetCellRange(1, kGraphTop, kMultiplotReportGridLastCol - 1, kGraphBottom, &blank);
    // Back to the normal width first, since only absorption with octave data widens this column,
    // to 13, and a later type must not inherit it.
    SetColWidth(kWideGraphCol, 10);
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    const int nGraphType = pProject->m_nMultiplotGraphType;
    const bool bOctaveData = CMultiplotChartData::IsOctaveData(nGraphType, Curves());
    CGraphArea area{};
    if (!FindGraphArea(nGraphType, bOctaveData, area))
        return;
    if (nGraphType == CMultiplotChartData::kAbsorptionType && bOctaveData)
        SetColWidth(kWideGraphCol, 13);
    JoinCells(area.nStartCol, area.nStartRow, area.nEndCol, area.nEndRow);
    SetCellCellType(area.nStartCol, area.nStartRow, m_nGraphType);
    // Read last, because the column width and the join above decide the rectangle; column 50 lies
    // inside each graph area.
    GetCellRect(area.nStartCol, area.nStartRow, &m_rcGraph);
}

// Works in two passes: the first empties all ten entries, so that a curve removed since the last
// call leaves no title or sample, and the second fills one entry for each curve.
void CMultiplotReportGrid::FillLegend()
{
    for (int nEntry = 0; nEntry < kLegendEntries; ++nEntry) {
        SetCellText(kLegendTitleCol, LegendRow(nEntry), "");
        CGRCell sample;
        // The cell is fetched, changed and put back, so that setting the parameter keeps its other
        // attributes.
        GetCell(kLegendSampleCol, LegendRow(nEntry), &sample);
        // -1 is no index into the style list: the entry has no sample.
        sample.SetParam(-1);
        SetCell(kLegendSampleCol, LegendRow(nEntry), &sample);
        SetCellCellType(kLegendSampleCol, LegendRow(nEntry), m_nLineSampleTypeIndex);
    }
    std::vector<CMultiplotLineStyle> aSamples;
    for (const NBuildData* pCurve : Curves()) {
        // The number of styles collected so far is the entry's index, so the parameter set below
        // always points at this curve's style in aSamples.
        const int nEntry = static_cast<int>(aSamples.size());
        const int nRow = LegendRow(nEntry);
        JoinCells(kLegendSampleCol, nRow, kLegendSampleEndCol, nRow);
        JoinCells(kLegendTitleCol, nRow, kLegendTitleEndCol, nRow);
        SetCellText(kLegendTitleCol, nRow, pCurve->m_Spectrum.GetTitle());
        CGRCell sample;
        GetCell(kLegendSampleCol, nRow, &sample);
        sample.SetParam(nEntry);
        SetCell(kLegendSampleCol, nRow, &sample);
        aSamples.push_back(LineStyleOf(*pCurve));
    }
    // Handed over after the loop, when the list is complete and the indices in the cells match it.
    m_LineSampleType.SetSamples(aSamples);
}

// ---------------------------------------------------------------------------
// Editing and the clipboard

std::vector<CFieldPos> CMultiplotReportGrid::EditableFields() const
{
    // Besides OnSetup, IsEditableCell and MultiLineFields build on this list, so a new field here
    // also changes copying and pasting.
    return {m_fields.m_descriptionLabel, m_fields.m_description};
}

std::vector<CFieldPos> CMultiplotReportGrid::MultiLineFields() const
{
    return EditableFields();
}

// The description takes a pasted text whole, whatever else is selected:
// split at its tabs and line ends, the text would run into the hidden
// cells of the description's join and into the read-only legend.
bool CMultiplotReportGrid::IsMultiLineField(int nCol, int nRow) const
{
    return IsEditableCell(nCol, nRow);
}

// Only a field's first cell matches, the one that stands for the whole join; the cells hidden
// under the join give false.
bool CMultiplotReportGrid::IsEditableCell(int nCol, int nRow) const
{
    const std::vector<CFieldPos> aFields = EditableFields();
    return std::any_of(aFields.begin(), aFields.end(),
                       [&](const CFieldPos& field) { return field.nCol == nCol && field.nRow == nRow; });
}

bool CMultiplotReportGrid::IsGraphStartCell(int nCol, int nRow) const
{
    return std::any_of(std::begin(kGraphStarts), std::end(kGraphStarts),
                       [&](const CFieldPos& cell) { return cell.nCol == nCol && cell.nRow == nRow; });
}

// Any of the graph cell's places copies the chart, whichever graph type
// the page shows now.
int CMultiplotReportGrid::CopyGraphToClipboard()
{
    // Row first, as in any CFieldPos.
    const CFieldPos current = {GetCurrentRow(), GetCurrentCol()};
    if (IsGraphStartCell(current.nCol, current.nRow))
        return CopyPictureOrSelection(current, m_graphType.GetMetaFile().GetHandle());
    if (IsEditableCell(current.nCol, current.nRow))
        return CopySelected();
    return CopyLegendAsMetafile();
}

// Returns 1 when the metafile cannot be created, and otherwise the result of the copy.
int CMultiplotReportGrid::CopyLegendAsMetafile()
{
    CClientDC screen(this);
    CMetaFileDC dc;
    // No file name keeps the metafile in memory. No bounds are given, so its frame is fitted to
    // what is drawn, which is how the white line of DrawLegendPicture adds a margin.
    if (!dc.CreateEnhanced(&screen, nullptr, nullptr, nullptr))
        return 1;
    DrawLegendPicture(dc);
    // Closing ends the recording and gives a handle that this method owns and deletes after the
    // copy.
    HENHMETAFILE hLegend = dc.CloseEnhanced();
    // Offered as the current cell's picture, it goes on the clipboard.
    const int nResult = CopyPictureOrSelection({GetCurrentRow(), GetCurrentCol()}, hLegend);
    ::DeleteEnhMetaFile(hLegend);
    return nResult;
}

// Each curve's line 70 long, its title beside it; a white line below the
// last one gives the picture its bottom margin (with no curve it is all).
void CMultiplotReportGrid::DrawLegendPicture(CDC& dc) const
{
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetBkMode(OPAQUE);
    CFont font;
    font.CreateFont(13, 0, 0, 0, 500, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    // Declared after the font, so its scope ends first; GDI does not delete an object that is
    // still selected into a DC. The pens below follow the same order.
    CScopedSelectObject selectedFont(dc, font);
    const std::vector<const NBuildData*> aCurves = Curves();
    for (size_t i = 0; i < aCurves.size(); ++i) {
        const int y = 20 * static_cast<int>(i);
        const CMultiplotLineStyle style = LineStyleOf(*aCurves[i]);
        CPen pen;
        pen.CreatePen(style.PenStyle(), style.PenWidth(), style.Color());
        CScopedSelectObject selectedPen(dc, pen);
        dc.MoveTo(0, y);
        dc.LineTo(70, y);
        const CString sTitle = aCurves[i]->m_Spectrum.GetTitle() + " ";
        // The text is 13 high, so starting 6 above y centres it on the line.
        dc.TextOut(100, y - 6, sTitle);
    }
    CPen margin;
    margin.CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    CScopedSelectObject selectedMargin(dc, margin);
    // Halfway to where the next curve would be: three curves lie at 0, 20 and 40, and the margin
    // at 50.
    const int yMargin = 20 * static_cast<int>(aCurves.size()) - 10;
    dc.MoveTo(0, yMargin);
    dc.LineTo(70, yMargin);
}

// ---------------------------------------------------------------------------
// Notifications

// Delete starts an edit of a writable cell with Backspace, the other keys
// move as on every page; the base report page's clearing of a selection
// is not this page's.
void CMultiplotReportGrid::OnKeyDown(UINT* pnKey, int nProcessed)
{
    // Names CPageGrid on purpose: a call to CReportGrid's handler would bring the clearing back.
    CPageGrid::OnKeyDown(pnKey, nProcessed);
}

// The description recalculates nothing when left.
bool CMultiplotReportGrid::RecalculatesWhenLeft(int, int, int&) const
{
    // The caller's hint is left as it was passed.
    return false;
}
