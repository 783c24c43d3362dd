/*
 * Lays out a test report as a grid page and handles typing, deleting and pasting in its fields.
 * OnSetup drives the layout: it copies the project's report info, builds m_fields from it and lets
 * InitFieldPositions adjust them; joins, fonts, borders and cell types are then applied at the
 * positions found there. The edit handlers look a cell up in the field lists to decide how it is
 * read, stored or recalculated. m_info and m_fields are the state all of this shares, and both
 * must be final before the first join. Positions are written {row, column}, while the grid's calls
 * take the column first.
 */
#include "ReportGrid.h"

#include "AfxShell.h"

#include "grid/CGRMultiSelect.h"

#include "model/ProjectDoc.h"
#include "settings/AppSettings.h"
#include "views/ProjectView.h"

#include <algorithm>

namespace {

constexpr int kReportGridLastCol = CReportFields::kColumns - 1;
constexpr int kDescriptionStyle = 2;  // drawn over several lines

// Compares with the field's first cell only. The client text covers columns 8 to 47, but just
// column 8 of row 4 matches, so callers pass the top left cell of a joined field. The column comes
// first here, unlike in CFieldPos.
bool Contains(const std::vector<CFieldPos>& aFields, int nCol, int nRow)
{
    return std::any_of(aFields.begin(), aFields.end(),
                       [&](const CFieldPos& field) { return field.nCol == nCol && field.nRow == nRow; });
}

} // namespace

CReportGrid::CReportGrid() = default;

CReportGrid::~CReportGrid()
{
    // The pointer is set in OnSetup, so a page that was never set up has no registration to take
    // back. A registered page must leave the list before it is gone, or a later change of the
    // shared texts would call it.
    if (m_pSharedTextsSettings != nullptr)
        m_pSharedTextsSettings->RemoveSharedReportTextsListener(this);
}

void CReportGrid::OnSetup()
{
    // Registers once, however often the page is set up.
    if (m_pSharedTextsSettings == nullptr) {
        m_pSharedTextsSettings = &CProjectView::GetSettings();
        m_pSharedTextsSettings->AddSharedReportTextsListener(this);
    }
    if (const CProjectDoc* pProject = GetProject())
        m_info = pProject->m_ReportInfo;
    // Rebuilding the positions from the base page each time lets InitFieldPositions move rows
    // without adding to the moves of an earlier setup. Everything below reads m_fields, so these
    // two steps stay ahead of the joins, fonts and borders.
    m_fields = CReportFields(m_info);
    InitFieldPositions();
    TakeTypedNumberFields();
    SetupPageDefaults();
    SetPageGeometry();

    JoinFieldCells();
    SetCellFontIndex(m_fields.m_title.nCol, m_fields.m_title.nRow, AddFont("Arial", 19, 700));
    SetCellFontIndex(2, m_nRows - 7, AddFont("Arial", 13, 400));
    // Counted from the page's end: with 58 rows this is row 54, the report number's label. A page
    // that moves its footer has to change m_nRows by the same number of rows.
    SetCellFontIndex(0, m_nRows - 4, AddFont("Arial", 13, 600));
    if (m_info.m_bASTM)
        m_nAstmRatingFont = AddFont("Arial", 15, 600);
    FillHeaderTexts();
    SetFieldBorders();
    SetEditableHighlight(TRUE);
    // Asks the virtual list, so a page that overrides EditableFields decides here which cells are
    // opened for typing.
    for (const CFieldPos& field : EditableFields())
        SetCellReadOnly(field.nCol, field.nRow, FALSE);
    for (const CFieldPos& field : MultiLineFields())
        SetCellCellTypeEx(field.nCol, field.nRow, kDescriptionStyle);
    SetGraphCellType();
    SetMultiFontCells();
}

// The base page's positions are set before a member's own.
void CReportGrid::InitFieldPositions()
{
}

// 71 columns of 10 and rows of 17 with a narrow last column and row, no
// headings, cells selected in blocks and not sized by the user. End and
// Ctrl+Down reach the page's last row, below the signature.
void CReportGrid::SetPageFrame()
{
    SetDefColWidth(10);
    SetDefRowHeight(17);
    SetColCount(CReportFields::kColumns, FALSE);
    SetRowCount(m_nRows, FALSE);
    SetSideHeadingWidth(0);
    SetTopHeadingHeight(0);
    // The narrow column 70 and the last row serve to carry the frame's closing lines:
    // SetFrameBorders draws the right edge as the left border of that column and the bottom edge
    // as the top border of that row.
    SetColWidth(kReportGridLastCol, 2);
    SetRowHeight(m_nRows - 1, 2);
    m_nLastPageRow = m_nRows - 1;
    SetMultiSelectMode(1);
    SetUserSizingMode(0);
    EnableDefaultBorders(FALSE);
    EnableCellOverlap(FALSE);
}

void CReportGrid::SetPageGeometry()
{
    SetPageFrame();
    // Columns 0 to 24 add up to 241 instead of 250, since column 18 loses 2 and column 11 loses 7;
    // that is where the graph begins. Column 29 lies inside the graph and widens it by 15.
    SetColWidth(29, 25);
    SetColWidth(18, 8);
    SetColWidth(11, 3);
    // Rows 48, 50 and 51 on the base page; they are found through the fields, so the taller rows
    // follow a rating block that is moved.
    SetRowHeight(m_fields.m_ratingTitle.nRow, 20);
    SetRowHeight(m_fields.m_evaluationNote.nRow, 20);
    SetRowHeight(m_fields.m_evaluationNote.nRow + 1, 20);
    // Together as wide as before: the graph's place does not move.
    SetColWidth(15, 15);
    SetColWidth(16, 5);
}

// The graph cell plays the picture the report's chart exported.
void CReportGrid::SetGraphCellType()
{
    const CFieldPos& g = m_fields.m_graph;
    JoinCells(g.nCol, g.nRow, m_fields.m_graphEnd.nCol, m_fields.m_graphEnd.nRow);
    m_nGraphType = AddCellType(&m_graphType);
    SetCellCellType(g.nCol, g.nRow, m_nGraphType);
    // Taken once, after the widths, the heights and the join are set. GetGraphRect returns this
    // copy, so resizing a row or column above or left of the graph later would leave it out of
    // date.
    GetCellRect(g.nCol, g.nRow, &m_rcGraph);
}

void CReportGrid::SetMultiFontCells()
{
    const CReportFields& f = m_fields;
    // The type has to be registered before SetNoteColumn runs, because that method uses
    // m_nMultiFontType too and the index is -1 until then.
    m_nMultiFontType = AddCellType(&m_multiFontType);
    std::vector<CFieldPos> aCells = {f.m_valueHead[0], f.m_singleNumber, f.m_footnote[0], f.m_footnote[1]};
    aCells.insert(aCells.end(), std::begin(f.m_adaptation), std::end(f.m_adaptation));
    if (m_info.m_bBB93)
        aCells.push_back(f.m_extra.label);
    // The mark column gets the cell type here and the Symbol font below; the band rows are 22 to
    // 42, 21 in all, on the base page.
    for (int nRow = f.m_nFirstBandRow; nRow <= f.m_nLastBandRow; ++nRow)
        aCells.push_back({nRow, f.m_nMarkCol});
    for (const CFieldPos& cell : aCells)
        SetCellCellType(cell.nCol, cell.nRow, m_nMultiFontType);
    const int nSymbolFont = AddFont("Symbol", 10, 500);
    for (int nRow = f.m_nFirstBandRow; nRow <= f.m_nLastBandRow; ++nRow)
        SetCellFontIndex(f.m_nMarkCol, nRow, nSymbolFont);
    SetNoteColumn();
}

// The note index beside each band value, in small type.
void CReportGrid::SetNoteColumn()
{
    const CReportFields& f = m_fields;
    const int nNoteFont = AddFont("Arial", 8, 400);
    for (int nRow = f.m_nFirstBandRow; nRow <= f.m_nLastBandRow; ++nRow) {
        SetCellCellType(f.m_nNoteCol, nRow, m_nMultiFontType);
        SetCellFontIndex(f.m_nNoteCol, nRow, nNoteFont);
    }
}

// ---------------------------------------------------------------------------
// Joins and borders

void CReportGrid::JoinDataRow(const CLabeledField& row, int nUnitCols)
{
    // Each part ends one column before the next begins. With the default of 4 unit columns the row
    // ends at 21 + 4 - 1 = 24; a fifth would run into the graph at column 25.
    JoinCells(row.label.nCol, row.label.nRow, row.value.nCol - 1, row.label.nRow);
    JoinCells(row.value.nCol, row.value.nRow, row.unit.nCol - 1, row.value.nRow);
    JoinCells(row.unit.nCol, row.unit.nRow, row.unit.nCol + nUnitCols - 1, row.unit.nRow);
    SetCellAlignment(row.value.nCol, row.value.nRow, kAlignRight);
    SetCellAlignment(row.unit.nCol, row.unit.nRow, kAlignLeft);
}

void CReportGrid::JoinFrom(const CFieldPos& from, int nEndCol, int nEndRow)
{
    JoinCells(from.nCol, from.nRow, nEndCol, nEndRow);
}

void CReportGrid::JoinClientRow()
{
    const CReportFields& f = m_fields;
    // Each field reaches to the column before the next one's start: 0 to 7, 8 to 47, 48 to 54 and
    // 55 to 69. Moving one start therefore resizes its left neighbour.
    JoinFrom(f.m_client.label, f.m_client.value.nCol - 1, f.m_client.label.nRow);
    JoinFrom(f.m_client.value, f.m_testDate.label.nCol - 1, f.m_client.value.nRow);
    JoinFrom(f.m_testDate.label, f.m_testDate.value.nCol - 1, f.m_testDate.label.nRow);
    JoinFrom(f.m_testDate.value, 69, f.m_testDate.value.nRow);
}

void CReportGrid::JoinHeadFields(int nDescriptionRows, int nObjectRows)
{
    const CReportFields& f = m_fields;
    JoinFrom(f.m_title, 69, f.m_title.nRow + 1);
    JoinFrom(f.m_subtitle, 69, f.m_subtitle.nRow);
    JoinCells(0, f.m_subtitle.nRow + 1, 69, f.m_subtitle.nRow + 1);
    JoinClientRow();
    // The label is joined over the same rows as its text: from row 5, three rows end at 5 + 3 - 1
    // = 7, directly above the object in row 8. A taller description needs the object moved down
    // first, or the two joins overlap.
    JoinFrom(f.m_descriptionLabel, f.m_description.nCol - 1, f.m_descriptionLabel.nRow + nDescriptionRows - 1);
    JoinFrom(f.m_description, 69, f.m_description.nRow + nDescriptionRows - 1);
    JoinFrom(f.m_objectLabel, f.m_object.nCol - 1, f.m_objectLabel.nRow + nObjectRows - 1);
    JoinFrom(f.m_object, 69, f.m_object.nRow + nObjectRows - 1);
}

void CReportGrid::JoinFootFields()
{
    const CReportFields& f = m_fields;
    JoinFrom(f.m_company, 69, f.m_company.nRow);
    JoinFrom(f.m_reportNoLabel, f.m_reportNo.nCol - 1, f.m_reportNoLabel.nRow);
    JoinFrom(f.m_reportNo, 69, f.m_reportNo.nRow);
    // The spacer row between the report number and the date, row 55 on the base page, is found
    // from the company's row, while the closing row at the end is found from m_nRows.
    JoinCells(0, f.m_company.nRow + 2, 69, f.m_company.nRow + 2);
    JoinFrom(f.m_date.label, f.m_date.value.nCol - 1, f.m_date.label.nRow);
    JoinFrom(f.m_date.value, f.m_signature.label.nCol - 1, f.m_date.value.nRow);
    JoinFrom(f.m_signature.label, f.m_signature.value.nCol - 1, f.m_signature.label.nRow);
    JoinFrom(f.m_signature.value, 69, f.m_signature.value.nRow);
    JoinCells(0, m_nRows - 1, 69, m_nRows - 1);
}

void CReportGrid::JoinFieldCells()
{
    const CReportFields& f = m_fields;
    JoinHeadFields(f.m_nDescriptionRows, f.m_nObjectRows);
    for (int nRow = f.m_nFirstDataRow; nRow <= f.m_nLastDataRow; ++nRow)
        JoinDataRow({{nRow, 0}, {nRow, 16}, {nRow, 21}});
    // The wide table gives the note column two more columns, 15 to 17. SetTableBorders repeats
    // this condition to place its right line, and the two must agree.
    const bool bWide = m_info.m_bBB93 || (m_info.m_bDIN && m_info.m_bLoudspeaker && m_info.m_bFacade);
    for (int k = 0; k < 3; ++k) {
        JoinFrom(f.m_bandHead[k], f.m_bandHead[k].nCol + 6, f.m_bandHead[k].nRow);
        SetCellAlignment(f.m_bandHead[k].nCol, f.m_bandHead[k].nRow, kAlignCenter);
        JoinFrom(f.m_valueHead[k], bWide ? 17 : 15, f.m_valueHead[k].nRow);
        SetCellAlignment(f.m_valueHead[k].nCol, f.m_valueHead[k].nRow, kAlignCenter);
    }
    // Frequency in columns 2 to 8, the mark alone in 9, the value in 10 to 14 and the note from
    // 15. The three head rows above end at the same right column.
    for (int nRow = f.m_nFirstBandRow; nRow <= f.m_nLastBandRow; ++nRow) {
        JoinCells(f.m_nFreqCol, nRow, f.m_nFreqCol + 6, nRow);
        JoinCells(f.m_nValueCol, nRow, f.m_nValueCol + 4, nRow);
        if (bWide)
            JoinCells(f.m_nNoteCol, nRow, f.m_nNoteCol + 2, nRow);
        SetCellAlignment(f.m_nFreqCol, nRow, kAlignCenter);
        SetCellAlignment(f.m_nValueCol, nRow, kAlignCenter);
    }
    JoinFrom(f.m_footnote[0], f.m_nFootnoteEndCol, f.m_footnote[0].nRow);
    JoinFrom(f.m_footnote[1], f.m_nFootnoteEndCol, f.m_footnote[1].nRow);
    // The footnotes in rows 44 and 45 stand beside the graph and must end before column 25. The
    // note in row 46 is below it, so the m_bSS page can let it run to column 67.
    JoinFrom(f.m_note, m_info.m_bSS ? 67 : f.m_nFootnoteEndCol, f.m_note.nRow);
    JoinRatingBlock();
    JoinFootFields();
}

void CReportGrid::JoinRatingBlock()
{
    const CReportFields& f = m_fields;
    const CFieldPos& title = f.m_ratingTitle;
    const CFieldPos& note = f.m_evaluationNote;
    // An ASTM page gives title and note two full rows each, 48 to 49 and 50 to 51. These cover the
    // cells of the single number and the adaptation terms, so those must not be joined as well.
    if (m_info.m_bASTM) {
        JoinCells(title.nCol, title.nRow, 67, title.nRow + 1);
        JoinCells(note.nCol, note.nRow, 67, note.nRow + 1);
    } else {
        JoinCells(title.nCol, title.nRow, 67, title.nRow);
        JoinCells(f.m_singleNumber.nCol, f.m_singleNumber.nRow, 29, f.m_singleNumber.nRow);
        // Twelve columns for each term: 30 to 41, 43 to 54 and 56 to 67, with columns 42 and 55
        // left as gaps.
        for (const CFieldPos& term : f.m_adaptation)
            JoinCells(term.nCol, term.nRow, term.nCol + 11, term.nRow);
        JoinCells(note.nCol, note.nRow, 29, note.nRow + 1);
        JoinCells(30, note.nRow + 1, 67, note.nRow + 1);
    }
    JoinCells(note.nCol, note.nRow + 2, 67, note.nRow + 2);
}

void CReportGrid::AddBorder(int nCol, int nRow, short nBits)
{
    CGRCell cell;
    GetCell(nCol, nRow, &cell);
    // SetCellBorder gets the old bits together with the new ones, so a cell that lies on two lines
    // keeps both and the drawing order does not matter. Lines can be added this way but not taken
    // away.
    SetCellBorder(nCol, nRow, static_cast<short>(cell.GetBorderStyle() | nBits));
}

void CReportGrid::SetFieldBorders()
{
    SetTableBorders();
    SetRatingBorders();
    SetFrameBorders();
}

void CReportGrid::SetTableBorders()
{
    const CReportFields& f = m_fields;
    const short kLeftTop = static_cast<short>(kBorderLeft | kBorderTop);
    const bool bWide = m_info.m_bBB93 || (m_info.m_bDIN && m_info.m_bLoudspeaker && m_info.m_bFacade);
    const int nTableTop = f.m_bandHead[0].nRow;
    // The right edge is drawn as the left border of the first column outside the table, which ends
    // at column 15, or 17 when wide.
    const int nRightLineCol = bWide ? 18 : 16;
    for (int nRow = nTableTop; nRow <= f.m_nLastBandRow; ++nRow) {
        for (int nCol : {f.m_nFreqCol, f.m_nMarkCol, nRightLineCol})
            AddBorder(nCol, nRow, kBorderLeft);
    }
    // A line above every third row: 19 for the head, then 22, 25 and so on to 40, which sets the
    // 21 bands in groups of three. It works out because the head has three rows too.
    for (int nRow = nTableTop; nRow < f.m_nLastBandRow; nRow += 3) {
        AddBorder(f.m_nFreqCol, nRow, kLeftTop);
        AddBorder(f.m_nMarkCol, nRow, kLeftTop);
        AddBorder(f.m_nValueCol, nRow, kBorderTop);
        AddBorder(f.m_nNoteCol, nRow, kBorderTop);
    }
    // The line under the last band closes the table over its whole width.
    for (int nCol = f.m_nFreqCol; nCol < nRightLineCol; ++nCol)
        AddBorder(nCol, f.m_nLastBandRow + 1, kBorderTop);
}

void CReportGrid::SetRatingBorders()
{
    const short kLeftTop = static_cast<short>(kBorderLeft | kBorderTop);
    const CFieldPos& title = m_fields.m_ratingTitle;
    AddBorder(title.nCol, title.nRow, kLeftTop);
    // The block's joins end at column 67, so its right edge is the left border of column 68, in
    // rows 48 to 51.
    for (int nRow = title.nRow; nRow <= title.nRow + 3; ++nRow)
        AddBorder(68, nRow, kBorderLeft);
    AddBorder(title.nCol, title.nRow + 1, kBorderLeft);
    AddBorder(title.nCol, title.nRow + 2, kBorderLeft);
    // Closes the block at row 52, the row JoinRatingBlock joins as the note's row plus 2. The
    // borders count from the title and the joins partly from the note, so the two fields have to
    // move together.
    AddBorder(title.nCol, title.nRow + 4, kBorderTop);
}

void CReportGrid::SetFrameBorders()
{
    const CReportFields& f = m_fields;
    const short kLeftTop = static_cast<short>(kBorderLeft | kBorderTop);
    // Stops before the last row, which gets only the top border that closes the frame.
    for (int nRow = 0; nRow <= m_nRows - 2; ++nRow) {
        AddBorder(0, nRow, kBorderLeft);
        AddBorder(kReportGridLastCol, nRow, kBorderLeft);
    }
    for (const CFieldPos& cell : {f.m_title, f.m_client.label, f.m_company})
        AddBorder(cell.nCol, cell.nRow, kLeftTop);
    for (const CFieldPos& cell : {f.m_client.value, f.m_testDate.label, f.m_testDate.value})
        AddBorder(cell.nCol, cell.nRow, kBorderTop);
    AddBorder(0, m_nRows - 1, kBorderTop);
}

// ---------------------------------------------------------------------------
// Editing

std::vector<CFieldPos> CReportGrid::EditableFields() const
{
    return m_fields.EditableFields(m_info);
}

std::vector<CFieldPos> CReportGrid::EditableLabels() const
{
    return m_fields.EditableLabels();
}

bool CReportGrid::IsShown(const CFieldPos& field) const
{
    // Here shown means editable on this page. The answer belongs to the cell and not to the field,
    // so two fields that share a position get the same one.
    return Contains(EditableFields(), field.nCol, field.nRow);
}

std::vector<CNumberField> CReportGrid::TypedNumberFields() const
{
    return m_fields.TypedNumberFields(m_info);
}

std::vector<CFieldPos> CReportGrid::RecalculatingNumberFields() const
{
    return m_fields.RecalculatingNumberFields(m_info);
}

std::vector<CFieldPos> CReportGrid::RecalculatingTextFields() const
{
    return m_fields.RecalculatingTextFields(m_info);
}

// Paste and the menu's Paste take the text fields; numbers are typed.
bool CReportGrid::IsEditableCell(int nCol, int nRow) const
{
    // Asks m_fields and not the virtual EditableFields: a page that opens other text cells for a
    // paste has to override this method as well.
    if (Contains(m_fields.TextFields(m_info), nCol, nRow))
        return true;
    // Written as {row, column}. These are fixed numbers that do not follow m_fields, so moving the
    // rows of the SIA page means changing them here too.
    static const CFieldPos aSiaCells[] = {{13, 7}, {14, 7}, {15, 7}, {13, 42}, {14, 42}, {15, 42}, {17, 10}, {18, 10}};
    return m_info.m_bSIA && Contains({std::begin(aSiaCells), std::end(aSiaCells)}, nCol, nRow);
}

// A multi-line field selected alone keeps a pasted text whole; split at
// its line ends, all but the first line would go into its hidden cells.
std::vector<CFieldPos> CReportGrid::MultiLineFields() const
{
    return m_fields.MultiLineFields();
}

bool CReportGrid::IsMultiLineField(int nCol, int nRow) const
{
    if (!Contains(MultiLineFields(), nCol, nRow))
        return false;
    auto* pSelection = const_cast<CReportGrid*>(this)->GetMultiSelect();
    if (pSelection == nullptr || pSelection->GetNumberBlocks() == 0)
        return true;
    int nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
    pSelection->GetTotalRange(&nLeft, &nTop, &nRight, &nBottom);
    int nStartCol = nCol, nStartRow = nRow, nEndCol = nCol, nEndRow = nRow;
    const_cast<CReportGrid*>(this)->GetJoinRange(nStartCol, nStartRow, nEndCol, nEndRow);
    // The whole selection must lie within the field's joined cells. For the description, columns 8
    // to 69 and rows 5 to 7, a selection that reaches row 8 fails and the paste is not kept whole.
    // Without any block the method has already answered true.
    return nLeft >= nStartCol && nTop >= nStartRow && nRight <= nEndCol && nBottom <= nEndRow;
}

void CReportGrid::LoadEditableTexts()
{
    LoadFieldsFromReportInfo();
}

void CReportGrid::StoreEditableTexts()
{
    StoreFieldsToReportInfo();
}

// Another page stored a text that every report shows alike.
void CReportGrid::OnSharedReportTextsChanged()
{
    ShowSharedReportTexts();
}

// A typed number is read with the page's separator and kept with the
// field's decimals; the edit does not go on in the next cell.
int CReportGrid::OnEditContinue(int nCol, int nRow, int* pnNewCol, int* pnNewRow)
{
    // The returned number is not needed; the call is made because it puts the rounded value back
    // into the field. It comes before StoreChangedFields so that the project gets the value the
    // page shows.
    if (const CNumberField* pField = TypedNumberAt(nCol, nRow))
        ReadNumber(pField->pos, pField->nDecimals);
    StoreChangedFields();
    ClearSelections();
    GotoCell(*pnNewCol, *pnNewRow);
    return 0;
}

// Leaving an edited number the calculation uses recalculates with the
// page's id; leaving an edited report number, source room or humidity
// recalculates with 0 (the export and the tree read them).
bool CReportGrid::RecalculatesWhenLeft(int nCol, int nRow, int& rnHint) const
{
    // rnHint is left as it came, so the caller must have set it to the page's id. This list is
    // asked first and wins for a cell that is in both.
    if (Contains(RecalculatingNumberFields(), nCol, nRow))
        return true;
    if (!Contains(RecalculatingTextFields(), nCol, nRow))
        return false;
    rnHint = 0;
    return true;
}

void CReportGrid::StoreAndRecalculate(int nHint)
{
    // Stored first, because the calculation reads the project and not the page. Without a project
    // nothing is recalculated.
    StoreChangedFields();
    if (CProjectDoc* pProject = GetProject())
        pProject->RecalculateEditedField(nHint);
}

void CReportGrid::OnKeyDown(UINT* pnKey, int nProcessed)
{
    // Delete is handled here and its key code set to 0, so the base class does not see it; other
    // keys go on to the base class unchanged.
    if (*pnKey != kKeyDelete) {
        CPageGrid::OnKeyDown(pnKey, nProcessed);
        return;
    }
    *pnKey = 0;
    ClearSelectedCells();
}

// Delete empties every writable cell of the selection, or of the current
// cell without one, and recalculates once when any was emptied; over
// labels and computed values alone it is refused with a sound.
void CReportGrid::ClearSelectedCells()
{
    int nLeft = GetCurrentCol(), nTop = GetCurrentRow(), nRight = nLeft, nBottom = nTop;
    CGRMultiSelect* pSelection = GetMultiSelect();
    const bool bBlocks = pSelection != nullptr && pSelection->GetNumberBlocks() > 0;
    if (bBlocks)
        pSelection->GetTotalRange(&nLeft, &nTop, &nRight, &nBottom);
    bool bCleared = false;
    for (int nRow = nTop; nRow <= nBottom; ++nRow) {
        for (int nCol = nLeft; nCol <= nRight; ++nCol) {
            CGRCell cell;
            GetCellIndirect(nCol, nRow, &cell);
            if (cell.GetReadOnly() || (bBlocks && !IsSelected(nCol, nRow, nullptr)))
                continue;
            SetUserText(nCol, nRow, "");
            bCleared = true;
        }
    }
    if (!bCleared) {
        AfxMessageBeep(MB_OK);
        return;
    }
    // One call after the loop covers all the emptied cells. It passes the page's id even when only
    // texts were emptied, unlike RecalculatesWhenLeft, which gives 0 for some of them.
    StoreAndRecalculate(GetDlgCtrlID());
    RedrawAll();
}

int CReportGrid::CopyGraphToClipboard()
{
    return CopyPictureOrSelection(m_fields.m_graph, m_graphType.GetMetaFile().GetHandle());
}
