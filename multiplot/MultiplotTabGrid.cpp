/*
 * Shows the curves of a multiplot project as columns and carries edits back into their records.
 * Column n belongs to record n of the view's list, counted from 1; column 0 holds the frequencies
 * and the last column is a one-pixel closing line, so curves end at GetColCount() - 2. Typed,
 * pasted and deleted values pass through the view's SetBandValue and SetCurveTitle, while whole
 * curves are added and removed through the project. Heading clicks fill m_arrSelMeas, which
 * deleting and copying then work from. The project's graph type decides how numbers are typed,
 * shown and stored.
 */
#include "MultiplotTabGrid.h"

#include "MultiplotBandValue.h"
#include "MultiplotTabView.h"

#include "settings/AppSettings.h"
#include "views/ViewHost.h"
#include "reports/MultiplotChartData.h"
#include "res/resource.h"
#include "editing/BandRows.h"
#include "editing/GridSelectionHooks.h"
#include "tables/NewMeasurement.h"
#include "editing/PastedText.h"
#include "editing/TypedNumber.h"
#include "grid/CGRWrappedText.h"

#include <algorithm>

namespace {
constexpr int kColWidth = 80;
constexpr int kMultiplotTabGridHeadingRowHeight = 30;
constexpr int kNumberRow = 1;
constexpr int kMultiplotTabGridFirstBand = 8;
constexpr int kMultiplotTabGridLastBand = 43;
constexpr int kHiddenRow = 38;
// Octave values sit in every third band from here: 16, 19, 22 and so on, which ends exactly at
// band 43.
constexpr int kMultiplotTabGridFirstOctaveBand = 16;

void ShowRefusal(UINT nIDPrompt)
{
    AfxMessageBox(CTabGrid::LoadedText(nIDPrompt), MB_OK);
}

} // namespace

// Null when the parent is not a multiplot view, so callers test the result before using it.
CMultiplotTabView* CMultiplotTabGrid::GetView() const
{
    return dynamic_cast<CMultiplotTabView*>(GetParent());
}

int CMultiplotTabGrid::GraphType() const
{
    const CProjectDoc* pProject = GetProject();
    // Without a project the table behaves as one of levels.
    return pProject != nullptr ? pProject->m_nMultiplotGraphType : CMultiplotBandValue::kLevelType;
}

// Counts the records, not the columns. The two differ while a curve is being added, and
// AddMeasurement relies on getting the count from before its new record.
int CMultiplotTabGrid::CurveCount() const
{
    CMultiplotTabView* pView = GetView();
    CMeasurementList* pList = pView != nullptr ? pView->GetMeasList() : nullptr;
    return pList != nullptr ? static_cast<int>(pList->GetCount()) : 0;
}

// ---------------------------------------------------------------------------
// Layout

void CMultiplotTabGrid::OnSetup()
{
    SetUpTableGrid(kLastRow, kLastRow + 1, 2);

    const int nBandFont = AddFont("Arial", 15, 500);
    for (int nBand = kMultiplotTabGridFirstBand; nBand <= kMultiplotTabGridLastBand; ++nBand) {
        const int nRow = CBandRows::RowOfBand(nBand);
        SetCellText(0, nRow, CBandRows::Label(nBand, m_cDecimal));
        SetCellFontIndex(0, nRow, nBandFont);
    }
    SetRowHeight(0, kMultiplotTabGridHeadingRowHeight);
    SetRowHeight(kNumberRow, kMultiplotTabGridHeadingRowHeight);
    // Kept in a member because LayOutCurveColumn uses it for titles of curves added later; OnSetup
    // must therefore come first.
    m_nTitleFont = AddFont("Arial", 16, 600);
    SetCellFontIndex(0, 0, m_nTitleFont);
    SetCellFontIndex(0, kNumberRow, AddFont("Arial", 15, 600));
    SetCellText(0, 0, LoadedText(IDS_FREQUENCY));
    SetCellText(0, kNumberRow, "[Hz]");
    SetCellAlignment(0, 0, kAlignCenter | kAlignVCenter);
    SetCellAlignment(0, kNumberRow, kAlignCenter | kAlignVCenter);
    SetColWidth(0, kColWidth);
    LockColumns(1);
    LockRows(2);

    // The plain left line goes to all rows first; the three rows after the loop then get their own
    // borders, so this order matters.
    for (int nRow = 0; nRow <= kLastRow; ++nRow)
        SetCellBorder(0, nRow, kBorderLeft);
    SetCellBorder(0, 0, kBorderLeft | kBorderTop);
    SetCellBorder(0, kHiddenRow, kBorderLeft | kBorderTop);
    SetCellBorder(0, kLastRow, kBorderTop);
    const CAppSettings& settings = GetSettings();
    SetFreqRange(settings.m_nLowerFreq, settings.m_nUpperFreq);
    CloseLastRow();
}

// The closing column and row: one pixel each, the row joined across the
// table so that its top line closes every column.
void CMultiplotTabGrid::CloseLastRow()
{
    // Runs again after each added curve, when the closing column has moved. The old join is undone
    // first because it spans too few columns. With three curves there are five columns: nLastCol
    // is 4 and the row is joined from 0 to 3. The lower limit of 0 keeps the join valid if column
    // 0 is the only one.
    const int nLastCol = GetColCount() - 1;
    SetColWidth(nLastCol, 1);
    SetCellBorder(nLastCol, 0, kBorderLeft);
    SetCellBorder(nLastCol, kNumberRow, kBorderLeft);
    UnjoinCells(0, kLastRow);
    JoinCells(0, kLastRow, std::max(0, nLastCol - 1), kLastRow);
    SetRowHeight(kLastRow, 1);
}

// A curve's title wraps at its words in its column as a measurement's
// does in its group, and the title row grows to the longest title.
void CMultiplotTabGrid::LayOutCurveColumn(int nCol, const CString& sTitle)
{
    SetCellFontIndex(nCol, 0, m_nTitleFont);
    SetCellText(nCol, 0, sTitle);
    SetCellLabel(nCol, 0, sTitle);
    SetCellAlignment(nCol, 0, kAlignLeft | kAlignVCenter);
    SetCellCellType(nCol, 0, NoteTypeIndex());
    SetCellCellTypeEx(nCol, 0, CGRWrappedText::kStyleWordWrap | CGRWrappedText::kStyleBreakWords);
    CString sNumber;
    sNumber.Format("#%d", nCol);
    SetCellText(nCol, kNumberRow, sNumber);
    SetCellAlignment(nCol, kNumberRow, kAlignCenter | kAlignVCenter);
    CGRCell cell;
    for (int nRow = 0; nRow <= kHiddenRow; ++nRow) {
        GetCell(nCol, nRow, &cell);
        // The cell is read, changed and written back to keep its other properties. The number row
        // alone is locked: it follows from the column, and OnCellEdited turns read-only cells
        // away.
        cell.SetReadOnly(nRow == kNumberRow ? 1 : 0);
        SetCell(nCol, nRow, &cell);
        // Top lines frame title, number and first band, and the one on row 38 closes the bands
        // from below. The row after it belongs to CloseLastRow.
        const bool bTopLine = nRow <= CBandRows::kFirstBandRow || nRow == kHiddenRow;
        SetCellBorder(nCol, nRow, bTopLine ? kBorderLeft | kBorderTop : kBorderLeft);
    }
    SetColWidth(nCol, kColWidth);
}

void CMultiplotTabGrid::LayOutMeasurementColumns(CString sTitle)
{
    // m_nMeasCount must hold the count without the new curve, as AddMeasurement sets it: with two
    // curves counted, the new one goes into column 3.
    LayOutCurveColumn(m_nMeasCount + 1, sTitle);
    ++m_nMeasCount;
    // The last curve column, leaving out the closing one.
    m_nLastCol = GetColCount() - 2;
}

void CMultiplotTabGrid::CloseMeasurementColumns()
{
    FitTitleRow();
}

// One column per curve of the project, from column 1.
std::vector<int> CMultiplotTabGrid::TitleCols() const
{
    std::vector<int> aCols;
    for (int nCol = 1; nCol <= CurveCount(); ++nCol)
        aCols.push_back(nCol);
    return aCols;
}

// ---------------------------------------------------------------------------
// Filling

bool CMultiplotTabGrid::IsOctaveData(const NBuildData& rec) const
{
    // The chart's own test, asked about a list of this one curve; the answer depends on the graph
    // type as well as on the record.
    return CMultiplotChartData::IsOctaveData(GraphType(), {&rec});
}

void CMultiplotTabGrid::FillValues(CMeasurementList& list)
{
    // With no curves column 1 is the closing column, so it shrinks to its line.
    if (list.IsEmpty()) {
        SetColWidth(1, 1);
        LockColumns(1);
    }
    const CAppSettings& settings = GetSettings();
    SetFreqRange(settings.m_nLowerFreq, settings.m_nUpperFreq);
    int nCol = 1;
    // GetNext moves pos on while the loop counts the column, which keeps records and columns in
    // step. The columns must exist already: none are added here.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr; ++nCol)
        FillColumn(nCol, list.GetNext(pos));
    SetColWidth(GetColCount() - 1, 1);
    SetRowHeight(kLastRow, 1);
    // Comes after the titles are written, since the row's height depends on them.
    FitTitleRow();
    RedrawAll();
}

void CMultiplotTabGrid::FillMeasurementColumns(int nCurve)
{
    CMultiplotTabView* pView = GetView();
    CMeasurementList* pList = pView != nullptr ? pView->GetMeasList() : nullptr;
    // Curves count from 1 and FindIndex from 0. A number outside the list has no position, and
    // GetAt must not be called without one.
    if (pList == nullptr || nCurve < 1 || nCurve > pList->GetCount())
        return;
    FillColumn(nCurve, pList->GetAt(pList->FindIndex(nCurve - 1)));
    FitTitleRow();
    RedrawAll();
}

// Only the bands 8 to 43 have rows; octave values typed into an absorption
// curve show in the rows of their centre bands alone.
void CMultiplotTabGrid::FillColumn(int nCol, const NBuildData& rec)
{
    const int nGraphType = GraphType();
    const bool bOctaves = IsOctaveData(rec);
    // Octave data rewrites just one band in three, so the rows are emptied first; otherwise older
    // values would stay in the bands between. Other data writes all 36 bands and needs no
    // clearing.
    if (bOctaves) {
        for (int nRow = CBandRows::kFirstBandRow; nRow <= kHiddenRow; ++nRow)
            SetCellText(nCol, nRow, "");
    }
    const int nStep = bOctaves ? 3 : 1;
    for (int nBand = bOctaves ? kMultiplotTabGridFirstOctaveBand : kMultiplotTabGridFirstBand; nBand <= kMultiplotTabGridLastBand; nBand += nStep)
        SetCellText(nCol, CBandRows::RowOfBand(nBand), Shown(CMultiplotBandValue::ShownText(rec, nBand, nGraphType)));
    SetCellText(nCol, 0, rec.m_Spectrum.GetTitle());
    SetCellLabel(nCol, 0, rec.m_Spectrum.GetTitle());
}

// ---------------------------------------------------------------------------
// Adding and deleting curves

// An eleventh curve is refused without a word.
int CMultiplotTabGrid::AddMeasurement(CString sTitle, BOOL bAddToDocument, int nFlags)
{
    // Returns 0 whether the curve was added or refused, so a caller has to compare CurveCount
    // before and after, as InsertMeasurements does.
    const int nCount = CurveCount();
    CProjectDoc* pProject = GetProject();
    if (nCount >= kMaxCurves || pProject == nullptr)
        return 0;
    const int nCol = nCount + 1;
    // The new curve takes over the place of the closing column, so joins there are undone before
    // the table widens.
    UnjoinCells(nCol, 0);
    UnjoinCells(nCol, -1);
    // Frequency column, old curves, new curve and closing column: two curves and a new one make 2
    // + 3 = 5.
    SetColCount(nCount + 3, FALSE);
    m_nMeasCount = nCount;
    // With FALSE only the column is made; the caller then adds the record and recalculates itself,
    // as InsertMeasurements does for several curves at once.
    if (bAddToDocument) {
        m_arrAddedMeas.Add(static_cast<UINT>(nCol));
        pProject->AddMeasurement(CNewMeasurement::Build(kMultiplotTableId, pProject->m_ReportInfo, sTitle, GetSettings()),
                                 nFlags);
    }
    AddMeasurementColumns(sTitle);
    CloseLastRow();
    if (bAddToDocument) {
        pProject->Recalculate(0);
        GotoCell(nCol, kNumberRow);
        GotoCell(nCol, 0);
    }
    return 0;
}

int CMultiplotTabGrid::DeleteMeasurement()
{
    if (m_arrSelMeas.GetSize() == 0)
        return 0;
    // Declining leaves both the records and the selection as they were.
    if (MessageBox(LoadedText(IDS_DELETE_SELECTED_MEASUREMENTS), LoadedText(IDS_CONFIRM_MEASUREMENT_DELETE_CAPTION),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    CMultiplotTabView* pView = GetView();
    CMeasurementList* pList = pView != nullptr ? pView->GetMeasList() : nullptr;
    CProjectDoc* pProject = GetProject();
    if (pList == nullptr || pProject == nullptr)
        return 0;
    m_bMeasSelected = 0;
    // Goes from the highest curve down because removing one moves all later ones forward. For
    // curves 2 and 4, removing 4 first leaves 2 in its place; the other way round, the old 4 would
    // have become 3.
    for (INT_PTR i = m_arrSelMeas.GetSize() - 1; i >= 0; --i) {
        const int nCurve = static_cast<int>(m_arrSelMeas[i]);
        if (nCurve >= 1 && nCurve <= pList->GetCount())
            pProject->RemoveMeasurement(kMultiplotTableId, pList->FindIndex(nCurve - 1));
        // Dropping the last column rather than the curve's own keeps the numbers #1, #2 and so on
        // without gaps.
        DeleteCol(GetColCount() - 1);
    }
    // The first column dropped was the closing one, so a former curve column is now last and has
    // to be narrowed to take its place.
    SetColWidth(GetColCount() - 1, 1);
    // Entry 0 is the lowest selected curve, so it must be read before the list is emptied. The
    // limit applies when the deleted curves were the last ones.
    GotoCell(std::min(static_cast<int>(m_arrSelMeas[0]), GetColCount() - 1), 0);
    m_arrSelMeas.RemoveAll();
    LockColumns(1);
    pProject->Recalculate(0);
    return 0;
}

// ---------------------------------------------------------------------------
// Typing

CTypedKey::CPrediction CMultiplotTabGrid::KeyPrediction(long, const CTypedKey::CEditState& edit, UINT nKey) const
{
    // The graph type decides, not the column, because all curves of the project share it.
    switch (GraphType()) {
    case 0:
        return CTypedKey::LevelKey(edit, nKey, false, m_cDecimal);
    case 1:
    case 2:
        // A value of 60 or more is let through and emptied when the cell is
        // left: refusing its last digit would store its first ones ("75"
        // as 7.00).
        return CTypedKey::ReverberationFormKey(edit, nKey, 2, m_cDecimal);
    default:
        // Other types take any key here; NormalizedNumber brings the text to its form afterwards.
        return CTypedKey::AnyKey(edit, nKey);
    }
}

CPastedNumber::Kind CMultiplotTabGrid::PastedKindOf(long) const
{
    // Goes by the decimals instead of the type, so any type shown with two decimals pastes like a
    // reverberation time.
    return CMultiplotBandValue::DecimalsOf(GraphType()) == 2 ? CPastedNumber::Kind::kReverberationTime
                                                              : CPastedNumber::Kind::kLevel;
}

CString CMultiplotTabGrid::NormalizedNumber(long, const CString& sText) const
{
    // Every type but the level one is brought to two decimals.
    if (GraphType() == CMultiplotBandValue::kLevelType)
        return CTypedNumber::NormalizeLevel(sText, m_cDecimal);
    return CTypedNumber::NormalizeReverberation(sText, m_cDecimal, 2);
}

int CMultiplotTabGrid::NumberDecimals(long) const
{
    return CMultiplotBandValue::DecimalsOf(GraphType());
}

// One column per curve.
bool CMultiplotTabGrid::IsInSelectedColumns(int nCol) const
{
    // Reads entry 0, so at least one curve must be selected when this is called.
    const int nFirst = static_cast<int>(m_arrSelMeas[0]);
    return nCol >= nFirst && nCol <= nFirst + static_cast<int>(m_arrSelMeas.GetSize()) - 1;
}

// A typed title renames the curve; a typed band value is brought to its
// form and stored.
void CMultiplotTabGrid::CommitCell(int nCol, int nRow)
{
    CMultiplotTabView* pView = GetView();
    // Column 0 and the closing column hold no curve and are left alone.
    if (pView == nullptr || nCol < 1 || nCol > GetColCount() - 2)
        return;
    CGRCell cell;
    GetCellIndirect(nCol, nRow, &cell);
    // A cell without text gives a null pointer, which is taken as empty text.
    CString sText = cell.GetText() != nullptr ? cell.GetText() : "";
    if (nRow == 0) {
        SetCellLabel(nCol, nRow, sText);
        pView->SetCurveTitle(nCol, sText);
        return;
    }
    // Leaves out the number row above the bands and the rows below band 43.
    if (nRow < CBandRows::kFirstBandRow || nRow > CBandRows::RowOfBand(kMultiplotTabGridLastBand))
        return;
    const double dValue = CommittedNumber(nCol, nRow, 0, sText);
    SetCellText(nCol, nRow, sText);
    // True for a single typed value. PasteValueColumn passes false for its many values and
    // recalculates once itself.
    pView->SetBandValue(nCol, dValue, CBandRows::BandOfRow(nRow), true);
}

// Delete: a band becomes missing, a title empty; the numbers row stays.
void CMultiplotTabGrid::OnCellEdited(int nCol, long nRow, int nFlag)
{
    CGRCell cell;
    GetCellIndirect(nCol, static_cast<int>(nRow), &cell);
    CMultiplotTabView* pView = GetView();
    // Locked cells and the number row change nothing, even when Delete reaches them.
    if (cell.GetReadOnly() || pView == nullptr || nRow == kNumberRow)
        return;
    if (nRow == 0)
        pView->SetCurveTitle(nCol, CString());
    else
        pView->SetBandValue(nCol, kMissingValue, CBandRows::BandOfRow(static_cast<int>(nRow)), nFlag != 0);
}

// ---------------------------------------------------------------------------
// Selecting whole curves

// The release of a click on a curve's heading selects the curve; with Ctrl
// or Shift several, listed in column order.
void CMultiplotTabGrid::OnTH_LClicked(int nCol, int nRow, int nUpDown, CRect*, CPoint*, int)
{
    CGridSelectionHooks::SelectColumn(*this, nCol, nUpDown, GetRowCount() - 1, GetRowCount() - 22);
    // Press and release both reach the hook above; the list of curves is made on release alone.
    if (nUpDown != 0)
        return;
    // Emptied before the column is looked at, so a click on the frequency or closing column leaves
    // no curve selected for deleting or copying.
    m_arrSelMeas.RemoveAll();
    if (nCol >= 1 && nCol <= GetColCount() - 2) {
        SelectRange(nCol, 0, nCol, GetRowCount() - 1);
        m_bMeasSelected = 1;
        // Asks each heading instead of adding nCol, which also picks up curves selected earlier
        // with Ctrl or Shift. The ascending order is needed by DeleteMeasurement, which takes
        // entry 0 as the lowest.
        for (int nCurveCol = 1; nCurveCol <= GetColCount() - 2; ++nCurveCol) {
            if (IsSelected(nCurveCol, 0, nullptr))
                m_arrSelMeas.Add(static_cast<UINT>(nCurveCol));
        }
    } else if (nCol == 0) {
        ClearSelections();
        SelectRange(0, 0, 0, GetRowCount() - 22);
    }
    RedrawAll();
}

// ---------------------------------------------------------------------------
// Clipboard

// The selected cells as text; curves selected through their headings also
// go into the application's copy buffer.
int CMultiplotTabGrid::CopySelection()
{
    CopySelected();
    CMultiplotTabView* pView = GetView();
    CMeasurementList* pList = pView != nullptr ? pView->GetMeasList() : nullptr;
    // Without selected curves the copy buffer keeps what an earlier copy put there; just the text
    // is new.
    if (m_arrSelMeas.GetSize() == 0 || pList == nullptr)
        return 0;
    CMeasurementList& buffer = CViewHost::Get().MeasurementCopyBuffer();
    buffer.RemoveAll();
    for (INT_PTR i = 0; i < m_arrSelMeas.GetSize(); ++i) {
        const int nCurve = static_cast<int>(m_arrSelMeas[i]);
        if (nCurve >= 1 && nCurve <= pList->GetCount())
            buffer.AddTail(pList->GetAt(pList->FindIndex(nCurve - 1)));
    }
    return 0;
}

// The table's own copy of curves, a column of values from the current band
// down, or a title into the current curve's heading.
int CMultiplotTabGrid::PasteText()
{
    CString sClipboard;
    if (GetClipboardText(sClipboard) != kGridDone || sClipboard.IsEmpty()) {
        ShowRefusal(IDS_INVALID_DATA_FORMAT);
        return 1;
    }
    const CPastedText text(sClipboard);
    // The number row holds texts such as "#1", so a '#' is taken as the sign of copied curves.
    // Their records then come from the copy buffer, not from the clipboard text.
    if (sClipboard.Find('#') >= 0 && text.LineCount() > 0)
        return InsertMeasurements();
    const int nCol = GetCurrentCol();
    const int nRow = GetCurrentRow();
    // Text without a tab is one column, and outside the title row its lines are band values.
    if (!text.HoldsTab() && nRow != 0)
        return PasteValueColumn(sClipboard);
    // What remains is a title, which needs a curve column and row 0; tabbed text aimed at any
    // other row is refused here.
    if (nCol <= 0 || nRow != 0) {
        ShowRefusal(IDS_INVALID_DATA_FORMAT);
        return 1;
    }
    CString sTitle = text.Line(0);
    sTitle.TrimLeft();
    sTitle.TrimRight();
    // A tab left after trimming means several cells: the title then stays as it was, without a
    // message.
    if (sTitle.Find('\t') < 0 && GetView() != nullptr)
        GetView()->SetCurveTitle(nCol, sTitle);
    return 0;
}

// Line k goes to the band k rows below the current one, up to the upper
// band of the settings; the project recalculates once at the end. A line
// whose number is unclear refuses the whole column.
int CMultiplotTabGrid::PasteValueColumn(const CString& sText)
{
    const int nCol = GetCurrentCol();
    const int nRow = GetCurrentRow();
    CMultiplotTabView* pView = GetView();
    CProjectDoc* pProject = GetProject();
    // The frequency column and the number row take no values. Row 0 does not get this far, since
    // PasteText treats it as a title.
    if (nCol == 0 || nRow == kNumberRow || pView == nullptr || pProject == nullptr) {
        ShowRefusal(IDS_LOCKED_CELLS);
        return 1;
    }
    const CPastedText text(sText);
    const int nGraphType = GraphType();
    const int nUpperBand = GetSettings().m_nUpperFreq;
    // Checked before the first value is stored, so a refusal leaves the curve unchanged. Just the
    // lines that will be used count: from band 20 with upper band 22 that is 22 - 20 + 1 = 3, and
    // a fourth line can neither refuse the paste nor be stored.
    if (RefusesUnclearNumbers(text, nUpperBand - CBandRows::BandOfRow(nRow) + 1))
        return 1;
    for (int nLine = 0; nLine < text.LineCount(); ++nLine) {
        const int nBand = CBandRows::BandOfRow(nRow) + nLine;
        if (nBand > nUpperBand)
            break;
        pView->SetBandValue(nCol, CMultiplotBandValue::PastedValue(text.Line(nLine), nGraphType), nBand, false);
    }
    pProject->Recalculate(kMultiplotTableId);
    return 0;
}

// Copied curves join the table up to its ten curves; the user hears when
// some did not fit.
int CMultiplotTabGrid::InsertMeasurements()
{
    const CMeasurementList& buffer = CViewHost::Get().MeasurementCopyBuffer();
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return 1;
    const int nCountBefore = CurveCount();
    for (POSITION pos = buffer.GetHeadPosition(); pos != nullptr;) {
        // The column is made before the record is added, because AddMeasurement derives its place
        // from the count so far. After the record is in, CurveCount gives the new curve's own
        // number.
        AddMeasurement(CString(), FALSE, 0);
        pProject->AddMeasurement(buffer.GetNext(pos), TRUE);
        m_arrAddedMeas.Add(static_cast<UINT>(CurveCount()));
    }
    pProject->Recalculate(kMultiplotTableId);
    // With eight curves before and three copied, 11 are expected; a table that ends at ten brings
    // the message.
    if (CurveCount() != nCountBefore + buffer.GetCount())
        ShowRefusal(IDS_MULTIPLOT_TABLE_FULL);
    return 0;
}
