#include "TabGrid.h"

#include "editing/BandRows.h"
#include "editing/GridSelectionHooks.h"
#include "NewMeasurement.h"
#include "StatusMark.h"
#include "TabView.h"
#include "TableColumns.h"
#include "TableKeyMove.h"
#include "editing/TypedNumber.h"

#include "settings/AppSettings.h"
#include "views/RefusedEditText.h"
#include "res/resource.h"

#include "MultiLineGraph.h"
#include "grid/CGRMultiSelect.h"
#include "grid/CGRSysColorsSnapshot.h"
#include "grid/CGRUpdateHold.h"
#include "grid/CGRWrappedText.h"
#include "model/FilingBatch.h"
#include "import/TreeLayout.h"

#include "AfxShell.h"

#include <algorithm>
#include <cstring>
#include <map>

BEGIN_MESSAGE_MAP(CTabGrid, CGRCtrl)
    ON_WM_HSCROLL()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {
constexpr int kTabGridFrequencyColWidth = 80;
constexpr int kAverageColWidth = 50;
constexpr int kCountColWidth = 35;
constexpr int kHeadingRowHeight = 30;
// Above and below a title's lines, as a one-line title has in the title row.
constexpr int kTitlePadding = 8;
constexpr int kFixedCols = 4;
// The locked columns after the bands' column: the averages of the table.
constexpr int kFirstAverageCol = 1;
constexpr int kTabGridLockedRows = 2;
constexpr int kTabGridHeadingRow = 1;
constexpr UINT kTabGridKeyTab = 9;
constexpr UINT kTabGridKeyEscape = 27;
constexpr UINT kKeyDelete = 46;

bool TabGridIsKeyHeld(int nVirtualKey)
{
    return (::GetKeyState(nVirtualKey) & 0x8000) != 0;
}

} // namespace

CString CTabGrid::LoadedText(UINT nID)
{
    CString sText;
    sText.LoadString(nID);
    return sText;
}

CTabGrid::CTabGrid() : m_cDecimal(ReadDecimalSeparator()) {}

CTabGrid::~CTabGrid() = default;

char CTabGrid::ReadDecimalSeparator()
{
    char szDecimal[10] = "";
    ::GetProfileStringA("Intl", "sDecimal", "", szDecimal, sizeof szDecimal);
    return szDecimal[0] != '\0' ? szDecimal[0] : '.';
}

CTabView* CTabGrid::GetTabView() const
{
    return dynamic_cast<CTabView*>(GetParent());
}

CProjectDoc* CTabGrid::GetProject() const
{
    auto* pView = dynamic_cast<CProjectView*>(GetParent());
    return pView != nullptr ? pView->GetProject() : nullptr;
}

const CAppSettings& CTabGrid::GetSettings() const
{
    return CTabView::GetSettings();
}

int CTabGrid::GetTableId() const
{
    return GetSafeHwnd() != nullptr ? GetDlgCtrlID() : 0;
}

bool CTabGrid::IsReverberation() const
{
    return CTableColumns::IsReverberationTable(GetTableId());
}

int CTabGrid::PositionOfCol(int nCol) const
{
    return CTableColumns(GetTableId()).PositionOf(nCol, m_nMeasCount);
}

NBuildData* CTabGrid::RecordAt(int nPosition) const
{
    CTabView* pView = GetTabView();
    CMeasurementList* pList = pView != nullptr ? pView->GetMeasList() : nullptr;
    if (pList == nullptr || nPosition < 0 || nPosition >= pList->GetCount())
        return nullptr;
    return &pList->GetAt(pList->FindIndex(nPosition));
}

// ---------------------------------------------------------------------------
// Layout

void CTabGrid::OnSetup()
{
    SetUpTableGrid(CBandRows::kLastRow, CBandRows::kLastRow + 21, 5);
    m_nLastCol = 3;
    SetColWidth(4, 1);
    LayOutFrequencyColumn();
    LayOutHeadings();
    LockColumns(kFixedCols);
    LockRows(kTabGridLockedRows);
    JoinLegendRows();
    LayOutBorders();
}

void CTabGrid::SetUpTableGrid(int nLastRow, int nRows, int nCols)
{
    m_nLastRow = nLastRow;
    CGRCell cell;
    GetGridDefault(&cell);
    cell.SetReadOnly(1);
    cell.SetAlignment(kAlignRight);
    SetGridDefault(&cell);
    m_nNoteType = AddCellType(&m_noteType);

    SetDoubleBufferMode(1);
    SetDefFontIndex(AddFont("Arial", 15, 400));
    SetMultiSelectMode(1);
    SetUserSizingMode(0);
    EnableMenu(1);
    EnableCellOverlap(0);
    EnableDefaultBorders(0);
    SetRowCount(nRows, FALSE);
    SetColCount(nCols, FALSE);

    const CAppSettings& settings = GetSettings();
    SetPrintOption(10, 0);
    SetPrintOption(3, settings.m_PageSetup_MeasTab.m_nLeftMargin);
    SetPrintOption(4, settings.m_PageSetup_MeasTab.m_nTopMargin);
    SetPrintOption(5, 0);
    SetPrintOption(6, 0);
}

void CTabGrid::LayOutFrequencyColumn()
{
    const int nFont = AddFont("Arial", 15, 500);
    for (int nBand = 8; nBand < CBandRows::kBandCount; ++nBand) {
        const int nRow = CBandRows::RowOfBand(nBand);
        CGRCell cell;
        GetCell(0, nRow, &cell);
        cell.SetText(CBandRows::Label(nBand, m_cDecimal));
        cell.SetAlignment(kAlignRight);
        cell.SetFont(GetFont(nFont));
        SetCell(0, nRow, &cell);
    }
}

void CTabGrid::LayOutHeadings()
{
    SetRowHeight(0, kHeadingRowHeight);
    SetRowHeight(kTabGridHeadingRow, kHeadingRowHeight);
    const int nTitleFont = AddFont("Arial", 16, 600);
    const int nHeadingFont = AddFont("Arial", 15, 600);
    for (int nCol = 0; nCol <= 1; ++nCol)
        SetCellFontIndex(nCol, 0, nTitleFont);
    for (int nCol = 0; nCol <= 3; ++nCol)
        SetCellFontIndex(nCol, kTabGridHeadingRow, nHeadingFont);
    SetCellText(2, kTabGridHeadingRow, LoadedText(IDS_TABLE_STANDARD_DEVIATION));
    SetCellText(3, kTabGridHeadingRow, "N");
    SetCellText(1, 0, LoadedText(IDS_AVERAGE));
    SetCellText(0, 0, LoadedText(IDS_FREQUENCY));
    SetCellText(0, kTabGridHeadingRow, "[Hz]");
    for (int nCol = 0; nCol <= 3; ++nCol) {
        SetCellAlignment(nCol, 0, kAlignCenter | kAlignVCenter);
        SetCellAlignment(nCol, kTabGridHeadingRow, kAlignCenter | kAlignVCenter);
    }
    JoinCells(1, 0, 3, 0);
    JoinCells(1, -1, 3, -1);
    SetColWidth(0, kTabGridFrequencyColWidth);
    SetColWidth(1, kAverageColWidth);
    SetColWidth(2, kAverageColWidth);
    SetColWidth(3, kCountColWidth);
}

void CTabGrid::LayOutBorders()
{
    for (int nRow = 0; nRow <= m_nLastRow; ++nRow) {
        for (int nCol = 0; nCol <= 3; ++nCol)
            SetCellBorder(nCol, nRow, kBorderLeft);
        if (nRow != m_nLastRow)
            SetCellBorder(4, nRow, kBorderLeft);
    }
    for (int nCol = 0; nCol <= 3; ++nCol) {
        SetCellBorder(nCol, 0, kBorderLeft | kBorderTop);
        SetCellBorder(nCol, m_nLastRow - 1, kBorderLeft | kBorderTop);
    }
    for (int nCol = 1; nCol <= 3; ++nCol)
        SetCellBorder(nCol, kTabGridHeadingRow, kBorderLeft | kBorderTop);
    SetCellBorder(0, m_nLastRow, kBorderTop);
}

// The empty row below the table, the legend block and the closing line span
// every column but the closing one; so does the side heading beside them.
void CTabGrid::JoinLegendRows()
{
    const int nLastJoinCol = GetColCount() - 2;
    const int nRows = GetRowCount();
    for (int nRow : {m_nLastRow, m_nLastRow + 1, nRows - 1})
        UnjoinCells(0, nRow);
    JoinCells(0, m_nLastRow, nLastJoinCol, m_nLastRow);
    JoinCells(0, m_nLastRow + 1, nLastJoinCol, nRows - 2);
    JoinCells(0, nRows - 1, nLastJoinCol, nRows - 1);
    SetRowHeight(nRows - 1, 3);
    UnjoinCells(-1, m_nLastRow);
    JoinCells(-1, m_nLastRow, -1, nRows - 2);
}

void CTabGrid::AddMeasurementColumns(CString sTitle)
{
    LayOutMeasurementColumns(sTitle);
    CloseMeasurementColumns();
}

int CTabGrid::SetFreqRange(int nLowBand, int nHighBand)
{
    std::map<int, int> heights;
    if (!CBandRows::HeightsFor(nLowBand, nHighBand, GetTableId(), heights))
        return -1;
    for (const auto& rowHeight : heights)
        SetRowHeight(rowHeight.first, rowHeight.second);
    RedrawAll();
    return 0;
}

CString CTabGrid::GetStatusMark(NSpectrum spectrum, int nBand)
{
    return CStatusMark::Of(spectrum.GetMeasStatus(nBand));
}

void CTabGrid::FillAllGroups(CMeasurementList& list)
{
    FillAverages(list);
    POSITION pos = list.GetHeadPosition();
    if (pos != nullptr)
        list.GetNext(pos);
    for (int nPosition = 1; pos != nullptr; ++nPosition)
        FillGroup(nPosition, list.GetNext(pos));
    FitTitleRow();
}

// A title wider than its group wraps at its words, and the title row is as
// high as the longest title needs: every title is shown and printed whole,
// and the groups keep their widths, so a page holds as many as before.
void CTabGrid::FitTitleRow()
{
    int nHeight = kHeadingRowHeight;
    for (int nCol : TitleCols())
        nHeight = std::max(nHeight, CGRWrappedText::Height(*this, nCol, 0) + kTitlePadding);
    if (GetRowHeight(0) != nHeight)
        SetRowHeight(0, nHeight);
}

std::vector<int> CTabGrid::TitleCols() const
{
    const CTableColumns columns(GetTableId());
    std::vector<int> aCols;
    for (int nPosition = 1; nPosition <= m_nMeasCount; ++nPosition)
        aCols.push_back(columns.FirstColOf(nPosition));
    return aCols;
}

void CTabGrid::RefreshMeasurement(int nPosition, int nLastShadedRow)
{
    const int nTitleCol = CTableColumns(GetTableId()).FirstColOf(nPosition);
    const CString sTitle = GetCellText(nTitleCol, 0);
    RefreshWith(nPosition, [&](CMeasurementList& list, const NBuildData& rec) {
        FillAverages(list);
        FillGroup(nPosition, rec);
        ShadeGroup(nPosition, nLastShadedRow);
    });
    if (GetCellText(nTitleCol, 0) != sTitle)
        FitTitleRow();
}

// A band value changes nothing of its measurement outside its own row and
// the sum: its title and shading stay, and so do its other bands. Refilling
// only those rows reads some 15 cells where the whole measurement read 500.
void CTabGrid::RefreshBandRows(int nPosition, const std::set<int>& aRows)
{
    RefreshWith(nPosition, [&](CMeasurementList& list, const NBuildData& rec) {
        FillBandRows(list, nPosition, rec, aRows);
    });
}

// A refill reads every cell it writes to compare them, and every cell read
// is cleared first, which reads four system colours: under Wine each read
// is a call into the window system. The colours are read once for the
// whole refill; none can change during it.
void CTabGrid::RefreshWith(int nPosition, const std::function<void(CMeasurementList&, const NBuildData&)>& fill)
{
    CTabView* pView = GetTabView();
    CMeasurementList* pList = pView != nullptr ? pView->GetMeasList() : nullptr;
    const NBuildData* pRec = RecordAt(nPosition);
    if (pList == nullptr || pRec == nullptr)
        return;
    const CGRSysColorsSnapshot systemColors;
    m_bListingChangedCells = true;
    fill(*pList, *pRec);
    m_bListingChangedCells = false;
}

void CTabGrid::FillBandRows(CMeasurementList& list, int nPosition, const NBuildData& rec, const std::set<int>&)
{
    FillAverages(list);
    FillGroup(nPosition, rec);
}

void CTabGrid::AddChangedBandRow(int nPosition, int nRow)
{
    m_changedBandRows[nPosition].insert(nRow);
}

bool CTabGrid::RefillChanged()
{
    if (m_arrAddedMeas.GetSize() == 0 && m_changedBandRows.empty())
        return false;
    for (INT_PTR i = 0; i < m_arrAddedMeas.GetSize(); ++i)
        FillMeasurementColumns(static_cast<int>(m_arrAddedMeas[i]));
    for (const auto& [nPosition, aRows] : m_changedBandRows) {
        if (!IsRefilledWhole(nPosition))
            RefreshBandRows(nPosition, aRows);
    }
    ForgetChanged();
    return true;
}

bool CTabGrid::IsRefilledWhole(int nPosition) const
{
    for (INT_PTR i = 0; i < m_arrAddedMeas.GetSize(); ++i) {
        if (static_cast<int>(m_arrAddedMeas[i]) == nPosition)
            return true;
    }
    return false;
}

void CTabGrid::ForgetChanged()
{
    m_arrAddedMeas.RemoveAll();
    m_changedBandRows.clear();
}

// A refill writes every cell of the averages' and the measurement's
// columns; a typed value changes a handful of them (the value, its mark,
// correction and signal-to-noise, the sum, the row's averages). Only those
// are stored again and drawn: the rest of the table, its headings and its
// corner stay as they are, and no cell is read more than once.
CGRCell& CTabGrid::ReadFilledCell(int nCol, int nRow)
{
    m_filledCell.ClearAll();
    GetCell(nCol, nRow, &m_filledCell);
    return m_filledCell;
}

void CTabGrid::StoreFilledCell(int nCol, int nRow, bool bLooksOtherwise)
{
    SetCell(nCol, nRow, &m_filledCell);
    if (bLooksOtherwise && m_bListingChangedCells)
        RedrawCell(nCol, nRow);
}

// An empty text is no text (CGRCell::SetText).
void CTabGrid::FillText(int nCol, int nRow, LPCTSTR lpszText)
{
    CGRCell& cell = ReadFilledCell(nCol, nRow);
    const LPCTSTR lpszHeld = cell.GetText();
    const bool bLooksOtherwise = std::strcmp(lpszHeld != nullptr ? lpszHeld : "", lpszText) != 0;
    if (!bLooksOtherwise && cell.GetDataType() == kDataString)
        return;
    cell.SetText(lpszText);
    StoreFilledCell(nCol, nRow, bLooksOtherwise);
}

void CTabGrid::FillLabel(int nCol, int nRow, LPCTSTR lpszLabel)
{
    CGRCell& cell = ReadFilledCell(nCol, nRow);
    const LPCTSTR lpszHeld = cell.GetLabel();
    const bool bLooksOtherwise = std::strcmp(lpszHeld != nullptr ? lpszHeld : "", lpszLabel) != 0;
    if (!bLooksOtherwise && lpszHeld != nullptr)
        return;
    cell.SetLabel(lpszLabel);
    StoreFilledCell(nCol, nRow, bLooksOtherwise);
}

void CTabGrid::FillBackColor(int nCol, int nRow, COLORREF cr)
{
    CGRCell& cell = ReadFilledCell(nCol, nRow);
    const bool bLooksOtherwise = cell.GetBackColor() != cr;
    if (!bLooksOtherwise && cell.IsPropertySet(kPropBackColor))
        return;
    cell.SetBackColor(cr);
    StoreFilledCell(nCol, nRow, bLooksOtherwise);
}

void CTabGrid::ShadeGroup(int nPosition, int nLastRow)
{
    constexpr COLORREF kExcludedColor = RGB(220, 220, 220);
    constexpr COLORREF kIncludedColor = RGB(255, 255, 255);
    const NBuildData* pRec = RecordAt(nPosition);
    const COLORREF cr = pRec != nullptr && pRec->m_Spectrum.GetStatus() == 1 ? kExcludedColor : kIncludedColor;
    const CTableColumns columns(GetTableId());
    const int nFirstCol = columns.FirstColOf(nPosition);
    for (int nCol = nFirstCol; nCol < nFirstCol + columns.GroupWidth(); ++nCol) {
        for (int nRow = 0; nRow <= nLastRow; ++nRow)
            FillBackColor(nCol, nRow, cr);
    }
}

void CTabGrid::SetStatusOfSelected(int nStatus)
{
    m_bMeasSelected = 0;
    CTabView* pView = GetTabView();
    const CTableColumns columns(GetTableId());
    for (INT_PTR i = m_arrSelMeas.GetSize() - 1; i >= 0; --i)
        pView->SetMeasurementStatus(columns.FirstColOf(static_cast<int>(m_arrSelMeas[i])), nStatus);
    if (CProjectDoc* pProject = GetProject())
        pProject->Recalculate(0);
}

// The release of a click on a measurement's heading selects the whole
// measurement; Ctrl-clicks collect several: every group whose title cell is
// selected counts, in column order.
void CTabGrid::OnTH_LClicked(int nCol, int nRow, int nUpDown, CRect*, CPoint*, int)
{
    CGridSelectionHooks::SelectColumn(*this, nCol, nUpDown, GetRowCount() - 1, m_nLastRow - 1);
    if (nUpDown != 0)
        return;
    m_arrSelMeas.RemoveAll();
    const CTableColumns columns(GetTableId());
    const int nLastRow = GetRowCount() - 1;
    const int nPosition = columns.PositionOf(nCol, m_nMeasCount);
    if (nPosition > 0) {
        const int nFirstCol = columns.FirstColOf(nPosition);
        SelectRange(nFirstCol, 0, nFirstCol + columns.GroupWidth() - 1, nLastRow);
        m_bMeasSelected = 1;
        for (int nGroup = 1; nGroup <= m_nMeasCount; ++nGroup) {
            if (IsSelected(columns.FirstColOf(nGroup), 0, nullptr))
                m_arrSelMeas.Add(static_cast<UINT>(nGroup));
        }
    } else if (nCol == 1) {
        SelectRange(1, 0, 3, nLastRow);
        m_bMeasSelected = 1;
    } else if (nCol == 0) {
        ClearSelections();
        SelectRange(0, 0, 0, GetRowCount() - 22);
    }
    RedrawAll();
}

CString CTabGrid::Shown(CString sNumber) const
{
    if (m_cDecimal != '.')
        sNumber.Replace('.', m_cDecimal);
    return sNumber;
}

CTypedKey::CEditState CTabGrid::EditStateOf(CWnd* pEdit)
{
    CTypedKey::CEditState state;
    pEdit->GetWindowText(state.m_sText);
    const DWORD dwSelection = static_cast<DWORD>(pEdit->SendMessage(EM_GETSEL));
    state.m_nSelStart = LOWORD(dwSelection);
    state.m_nSelEnd = HIWORD(dwSelection);
    return state;
}

// A dropped digit must be heard: the cell would otherwise show another,
// plausible number.
int CTabGrid::TakeKey(const CTypedKey::CPrediction& prediction, UINT* pnKey)
{
    if (!prediction.m_bAccepted) {
        AfxMessageBeep(MB_OK);
        return 0;
    }
    *pnKey = prediction.m_nKey;
    return 1;
}

// ---------------------------------------------------------------------------
// Adding and deleting measurements

int CTabGrid::AddMeasurement(CString sTitle, BOOL bAddToDocument, int nFlags)
{
    CTabView* pView = GetTabView();
    CMeasurementList* pList = pView != nullptr ? pView->GetMeasList() : nullptr;
    CProjectDoc* pProject = GetProject();
    if (pList == nullptr || pProject == nullptr)
        return -1;
    const CTableColumns columns(GetTableId());
    const int nPosition = pList->GetCount();
    SetColCount(columns.FirstColOf(nPosition) + columns.GroupWidth() + 1, FALSE);
    m_nLastCol = GetColCount() - 3;
    m_nMeasCount = nPosition;

    NBuildData rec = CNewMeasurement::Build(GetTableId(), pProject->m_ReportInfo, sTitle, GetSettings());
    const bool bBackgroundTable = GetTableId() == 125;
    const int nLastSet = pList->IsEmpty() ? -1 : pList->GetTail().m_nSetNumber;
    rec.m_nSetNumber = nLastSet < 0 ? (bBackgroundTable ? 0 : 1) : nLastSet;
    if (bAddToDocument) {
        m_arrAddedMeas.Add(static_cast<UINT>(nPosition));
        pProject->AddMeasurement(rec, nFlags);
    }
    m_nMeasCount = nPosition - 1;
    AddMeasurementColumns(sTitle);
    const CAppSettings& settings = GetSettings();
    if (!IsReverberation())
        ShowColumnSet(7, !settings.m_bShowColCorrection);
    ShowColumnSet(6, !settings.m_bShowColNumOfAvg);
    ShowColumnSet(5, !settings.m_bShowColSatus);
    pProject->Recalculate(GetTableId());
    const int nFirstCol = columns.FirstColOf(nPosition);
    GotoCell(nFirstCol, kTabGridHeadingRow);
    GotoCell(nFirstCol, 0);
    return nPosition;
}

// The column that takes the current cell after measurements down to
// position nPosition went: the group that stood after the next one, or the
// last group left when there is none.
int CTabGrid::CellAfterDelete(const CTableColumns& columns, int nPosition) const
{
    const int nLastGroupCol = GetColCount() - 1 - columns.GroupWidth();
    return std::max(0, std::min(columns.FirstColOf(nPosition + 1), nLastGroupCol));
}

// Whole measurements selected through their headings leave the document;
// their columns go and the closing column comes back. The grid's updates
// are held from the first record removed to the end of the table's update
// after the recalculation: it lays itself out, sets its scroll bars and
// redraws once, as the table stands at the end, not once after the columns
// went and again after the update laid them out anew.
int CTabGrid::DeleteMeasurement()
{
    if (m_arrSelMeas.GetSize() == 0)
        return 0;
    const CString sQuestion = LoadedText(IDS_DELETE_SELECTED_MEASUREMENTS);
    if (MessageBox(sQuestion, LoadedText(IDS_CONFIRM_MEASUREMENT_DELETE_CAPTION), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    CProjectDoc* pProject = GetProject();
    const CTableColumns columns(GetTableId());
    m_bMeasSelected = 0;
    const CGRUpdateHold hold(*this);
    const int nPosition = RemoveSelectedMeasurements(*pProject, columns);
    GotoCell(CellAfterDelete(columns, nPosition), 0);
    m_arrSelMeas.RemoveAll();
    LockColumns(kFixedCols);
    JoinLegendRows();
    pProject->Recalculate(0);
    return 0;
}

// From the last selected measurement to the first, each record; then one
// group of columns for each; the position of the first. The tree takes the
// removals as one batch and lays itself out and paints once: a layout and a
// paint per leaf made a delete of 50 measurements take 0.4 s under Wine. The
// grid's updates are held by the caller.
int CTabGrid::RemoveSelectedMeasurements(CProjectDoc& project, const CTableColumns& columns)
{
    CMeasurementList* pList = GetTabView()->GetMeasList();
    const CFilingBatch batch(project);
    int nPosition = 0;
    for (INT_PTR i = m_arrSelMeas.GetSize() - 1; i >= 0; --i) {
        nPosition = static_cast<int>(m_arrSelMeas[i]);
        if (nPosition >= 1 && nPosition < pList->GetCount())
            project.RemoveMeasurement(GetTableId(), pList->FindIndex(nPosition));
    }
    RemoveGroupColumns(static_cast<int>(m_arrSelMeas.GetSize()), columns);
    return nPosition;
}

// The table's update after the recalculation lays the measurements' columns
// out again from the records that remain; here only their number counts.
// The last groups go with the closing column after them, in one step, and
// the closing column, a hairline, comes back once, not once for every
// measurement.
void CTabGrid::RemoveGroupColumns(int nGroups, const CTableColumns& columns)
{
    const int nRemoved = std::min(GetColCount(), nGroups * columns.GroupWidth() + 1);
    DeleteCols(GetColCount() - nRemoved, nRemoved);
    AppendCol();
    SetColWidth(GetColCount() - 1, 1);
}

// ---------------------------------------------------------------------------
// Deferred redraw: a burst of scrolls or key moves redraws the grid once.

void CTabGrid::RestartRedrawTimer()
{
    KillTimer(kRedrawTimer);
    SetTimer(kRedrawTimer, kRedrawDelay, nullptr);
}

void CTabGrid::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    KillTimer(kRedrawTimer);
    CGRCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
    SetTimer(kRedrawTimer, kRedrawDelay, nullptr);
}

void CTabGrid::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kRedrawTimer) {
        KillTimer(kRedrawTimer);
        RedrawAll();
    }
    Default();
}

// ---------------------------------------------------------------------------
// Selection

void CTabGrid::SelectAll()
{
    SelectRange(0, 0, GetColCount() - 1, GetRowCount() - 1);
}

// Delete clears a title or a band value; the band is stored as missing,
// not as manual input.
void CTabGrid::OnCellEdited(int nCol, long nRow, int nFlag)
{
    CGRCell cell;
    GetCellIndirect(nCol, static_cast<int>(nRow), &cell);
    CTabView* pView = GetTabView();
    if (cell.GetReadOnly() || pView == nullptr)
        return;
    if (nRow == 0)
        pView->RenameMeasurement(nCol, CString());
    else if (nRow > kTabGridHeadingRow && IsNumberParam(cell.GetParam()))
        pView->SetBandValue(nCol, kMissingValue, CBandRows::BandOfRow(static_cast<int>(nRow)), FALSE, nFlag);
}

// ---------------------------------------------------------------------------
// Clicks

void CTabGrid::OnLClicked(int nCol, int nRow, int nUpDown, CRect*, CPoint*, int)
{
    if (nUpDown != 0)
        m_nClickCol = nCol;
    else if (nCol != m_nClickCol)
        RestartRedrawTimer();
    if (nRow > -1) {
        m_arrSelMeas.RemoveAll();
        m_bMeasSelected = 0;
    }
}

void CTabGrid::OnDClicked(int nCol, int nRow, CRect*, CPoint*, int)
{
    CGRCell cell;
    GetCellIndirect(nCol, nRow, &cell);
    if (nRow != kTabGridHeadingRow && !cell.GetReadOnly())
        EditCell(nCol, nRow, 0);
}

void CTabGrid::OnSH_LClicked(int nCol, int nRow, int nUpDown, CRect*, CPoint*, int)
{
    CGridSelectionHooks::SelectRow(*this, nRow, nUpDown);
}

void CTabGrid::OnCB_LClicked(int nUpDown, CRect*, CPoint*, int)
{
    if (nUpDown != 0)
        CGridSelectionHooks::SelectAllCells(*this);
}

// A right click opens the window's menu (the level, reverberation and
// multiplot tables alike), as Shift+F10 and the menu key do.
int CTabGrid::OnMenuStart(int, int, int)
{
    return CGridSelectionHooks::PostContextMenuToParent(*this);
}

// ---------------------------------------------------------------------------
// Keys

bool CTabGrid::IsShownCol(int nCol) const
{
    return GetColWidth(nCol) > 0;
}

bool CTabGrid::IsShownRow(int nRow) const
{
    return GetRowHeight(nRow) > 0;
}

void CTabGrid::OnKeyDown(UINT* pnKey, int)
{
    KillTimer(kRedrawTimer);
    const UINT nKey = *pnKey;
    *pnKey = 0;
    if (GetCurrentRow() == kTabGridHeadingRow)
        return;
    if (nKey == kKeyDelete)
        ClearSelectedCells();
    else if (CTableKeyMove::IsMoveKey(nKey))
        MoveByKey(nKey);
}

CTableKeyMove CTabGrid::KeyMove() const
{
    return CTableKeyMove(m_nLastCol, GetRowCount() - 1, [this](int nCol) { return IsShownCol(nCol); },
                         [this](int nRow) { return IsShownRow(nRow); });
}

void CTabGrid::MoveByKey(UINT nKey)
{
    const CTableKeyMove::CCell current = {GetCurrentCol(), GetCurrentRow()};
    const CTableKeyMove::CCell target = KeyMove().Target(current, nKey, TabGridIsKeyHeld(VK_SHIFT), TabGridIsKeyHeld(VK_CONTROL));
    SetTimer(kRedrawTimer, kRedrawDelay, nullptr);
    if (target == current)
        return;
    ClearSelections();
    GotoCell(target.m_nCol, target.m_nRow);
    SelectRange(target.m_nCol, target.m_nRow, target.m_nCol, target.m_nRow);
}

// Delete: whole measurements selected through their headings leave the
// table; otherwise every writable cell of the selection is cleared and the
// table recalculates once.
void CTabGrid::ClearSelectedCells()
{
    if (m_arrSelMeas.GetSize() > 0) {
        DeleteMeasurement();
        return;
    }
    int nLeft = 0, nTop = 0, nRight = -1, nBottom = -1;
    GetMultiSelect()->GetTotalRange(&nLeft, &nTop, &nRight, &nBottom);
    if (GetMultiSelect()->GetNumberBlocks() == 0) {
        nLeft = nRight = GetCurrentCol();
        nTop = nBottom = GetCurrentRow();
    }
    int nCleared = 0;
    for (int nCol = nLeft; nCol <= nRight; ++nCol) {
        for (int nRow = nTop; nRow <= nBottom; ++nRow) {
            CGRCell cell;
            GetCellIndirect(nCol, nRow, &cell);
            if ((GetMultiSelect()->GetNumberBlocks() == 0 || IsSelected(nCol, nRow, nullptr)) && !cell.GetReadOnly()) {
                OnCellEdited(nCol, nRow, 0);
                ++nCleared;
            }
        }
    }
    if (nCleared == 0)
        return;
    if (nRight - nLeft > (IsReverberation() ? 2 : 3))
        ForgetChanged();
    if (CProjectDoc* pProject = GetProject())
        pProject->Recalculate(GetTableId());
}

void CTabGrid::OnCharDown(UINT* pnKey, int)
{
    if (*pnKey == kTabGridKeyTab || *pnKey == kTabGridKeyEscape || GetCurrentRow() == kTabGridHeadingRow)
        return;
    StartEditWithKey(*pnKey);
}

// Keys typed into band cells are checked by the table's kind; every key
// that goes through marks the edit as changed.
int CTabGrid::OnEditVerify(int nCol, int nRow, CWnd* pEdit, UINT* pnKey)
{
    CGRCell cell;
    GetCellIndirect(nCol, nRow, &cell);
    if (nRow > kTabGridHeadingRow && !TakeKey(KeyPrediction(cell.GetParam(), EditStateOf(pEdit), *pnKey), pnKey))
        return 0;
    m_bEditChanged = 1;
    return 1;
}

// The text an edit ends with is taken as typing it or pasting it into the
// cell would take it: a band cell refuses only a text its keys would have
// refused and the table's paste refuses as well, and keeps its value. A
// text that differs from the cell's is the user's change, however it came
// into the edit.
int CTabGrid::OnEditCheckText(int nCol, int nRow, CString& sText)
{
    CGRCell cell;
    GetCellIndirect(nCol, nRow, &cell);
    m_pastedEditValue = CPastedEditValue();
    if (nRow > kTabGridHeadingRow && IsNumberParam(cell.GetParam()) && !TakesAsTyped(cell.GetParam(), sText)) {
        double dValue = 0.0;
        if (!TakesAsPasted(cell.GetParam(), sText, dValue)) {
            KeepEditRefusal(CRefusedEditText::Message(sText, BandFieldName(nCol, nRow)));
            return 0;
        }
        m_pastedEditValue = {nCol, nRow, sText, dValue};
        // A pasted value finer than the cell shows it is a change although
        // the cell's text stays.
        if (dValue != CTypedNumber::ValueOf(sText, m_cDecimal))
            m_bEditChanged = 1;
    }
    if (sText != (cell.GetText() != nullptr ? cell.GetText() : ""))
        m_bEditChanged = 1;
    return 1;
}

// The text typed key by key into the empty cell; sText becomes what the
// typing gives.
bool CTabGrid::TakesAsTyped(long lParam, CString& sText) const
{
    const CTypedKey::KeyRule rule = [this, lParam](const CTypedKey::CEditState& edit, UINT nKey) {
        return KeyPrediction(lParam, edit, nKey);
    };
    CString sRetyped;
    if (!CTypedKey::Retype(sText, rule, sRetyped))
        return false;
    sText = sRetyped;
    return true;
}

// The text read as the table's paste reads one line pasted on the cell
// (blanks around the number, a line end, a unit after a blank, a no-break
// space): dValue becomes the value that paste stores, with all its
// decimals, and sText that value as the cell shows it, rounded as every
// band value is.
bool CTabGrid::TakesAsPasted(long lParam, CString& sText, double& dValue) const
{
    const CPastedText text(sText);
    if (text.LineCount() != 1 || text.HoldsTab()
        || CPastedNumber::ReadLeading(text.Line(0), dValue) != CPastedNumber::Reading::kNumber
        || !CPastedNumber::IsInRange(dValue, PastedKindOf(lParam)))
        return false;
    sText = Shown(NSpectrum::FloatToString(dValue, NumberDecimals(lParam)));
    return true;
}

CString CTabGrid::BandFieldName(int nCol, int nRow)
{
    const int nTitleCol = nCol - CTableColumns(GetTableId()).OffsetInGroup(nCol);
    return CRefusedEditText::BandField(CBandRows::Label(CBandRows::BandOfRow(nRow), m_cDecimal),
                                       GetCellText(nTitleCol, 0));
}

// A cancelled edit leaves the cell as it was: nothing to commit.
int CTabGrid::OnEditFinish(int, int, CWnd*, LPCTSTR, BOOL bCancelled)
{
    if (bCancelled)
        m_bEditChanged = 0;
    return 1;
}

// An open cell's step goes where the table's own key for that way goes
// with no edit open: Tab or Shift+Tab across (Right and Left step as they
// do), Down or Up along, to the next shown cell, never round the table's
// edges nor right of the last column the keys reach; where the table's key
// stays, the edited cell stays.
bool CTabGrid::OnEditStep(int nCol, int nRow, UINT, int nColStep, int nRowStep, int* pnNewCol, int* pnNewRow)
{
    const UINT nKey = nColStep != 0 ? kTabGridKeyTab : (nRowStep > 0 ? VK_DOWN : VK_UP);
    const CTableKeyMove::CCell target = KeyMove().Target({nCol, nRow}, nKey, nColStep < 0, false);
    *pnNewCol = target.m_nCol;
    *pnNewRow = target.m_nRow;
    return true;
}

// An edit ends in its cell: the next cell becomes current without an edit.
// A cell that stays current commits what was typed as leaving it would.
int CTabGrid::OnEditContinue(int nCol, int nRow, int* pnNewCol, int* pnNewRow)
{
    const int nNextCol = *pnNewCol;
    const int nNextRow = *pnNewRow;
    ClearSelections();
    GotoCell(nNextCol, nNextRow);
    if (nNextCol == nCol && nNextRow == nRow)
        CommitCurrentCell();
    SelectRange(nNextCol, nNextRow, nNextCol, nNextRow);
    return 0;
}

// Leaving a cell after typing commits it; leaving the measurements selected
// through their headings ends that selection.
void CTabGrid::OnCellChange(int nOldCol, int nNewCol, int nOldRow, int)
{
    if (m_bEditChanged) {
        m_bEditChanged = 0;
        CommitCell(nOldCol, nOldRow);
    }
    if (m_arrSelMeas.GetSize() > 0 && !IsInSelectedColumns(nNewCol))
        m_bMeasSelected = 0;
}

// The block of columns from the first selected measurement's group on.
bool CTabGrid::IsInSelectedColumns(int nCol) const
{
    const CTableColumns columns(GetTableId());
    const int nFirst = columns.FirstColOf(static_cast<int>(m_arrSelMeas[0]));
    const int nLast = nFirst + columns.GroupWidth() * static_cast<int>(m_arrSelMeas.GetSize()) - 1;
    return nCol >= nFirst && nCol <= nLast;
}

// A typed number is brought to its form and written into the measurement as
// manual input; a typed title renames the measurement.
void CTabGrid::CommitCell(int nCol, int nRow)
{
    CGRCell cell;
    GetCellIndirect(nCol, nRow, &cell);
    CString sText = cell.GetText() != nullptr ? cell.GetText() : "";
    const bool bNumber = nRow > kTabGridHeadingRow && IsNumberParam(cell.GetParam());
    double dValue = kMissingValue;
    if (bNumber) {
        dValue = CommittedNumber(nCol, nRow, cell.GetParam(), sText);
        SetCellText(nCol, nRow, sText);
    } else {
        SetCellLabel(nCol, nRow, sText);
    }
    CTabView* pView = GetTabView();
    if (pView == nullptr)
        return;
    if (nRow == 0 && CTableColumns(GetTableId()).OffsetInGroup(nCol) == 0) {
        // The refill finds the typed title in the cell already.
        pView->RenameMeasurement(nCol, sText);
        FitTitleRow();
    } else if (bNumber) {
        pView->SetBandValue(nCol, dValue, CBandRows::BandOfRow(nRow), TRUE, TRUE);
    }
}

// A number pasted into the edit is stored as the table's paste stores the
// same text, with all its decimals, while the cell shows it rounded; a
// typed number as its text reads once brought to its form.
double CTabGrid::CommittedNumber(int nCol, int nRow, long lParam, CString& sText)
{
    const CPastedEditValue pasted = m_pastedEditValue;
    m_pastedEditValue = CPastedEditValue();
    if (pasted.nCol == nCol && pasted.nRow == nRow && pasted.sShown == sText)
        return pasted.dValue;
    sText = NormalizedNumber(lParam, sText);
    return sText.IsEmpty() ? kMissingValue : CTypedNumber::ValueOf(sText, m_cDecimal);
}

void CTabGrid::CommitCurrentCell()
{
    OnCellChange(GetCurrentCol(), GetCurrentCol(), GetCurrentRow(), GetCurrentRow());
}

// Leaving the grid for another window keeps what was typed: the open edit's
// text goes into its cell and is committed. A position chosen in row 1
// commits the same way in projects with a position list.
void CTabGrid::OnKillFocus(int nSection, CWnd* pNewFocus)
{
    const bool bInsideGrid = pNewFocus != nullptr &&
        (pNewFocus->GetParent() == GetCellAreaWindow() || pNewFocus->GetParent() == this || pNewFocus == this ||
         pNewFocus == GetCellAreaWindow());
    if (IsEditing()) {
        if (bInsideGrid)
            return;
        CWnd* pEdit = GetEditControl(FALSE);
        CString sText;
        if (pEdit != nullptr)
            pEdit->GetWindowText(sText);
        if ((m_bEditChanged || !sText.IsEmpty()) && !FinishEdit(sText, FALSE, FALSE, GetCurrentCol(), GetCurrentRow()))
            return;
        CommitCurrentCell();
        return;
    }
    if (GetCurrentRow() == kTabGridHeadingRow && !bInsideGrid)
        CommitCurrentCell();
}

// What leaving the cell does, with the cursor kept in it: a typed value or
// title is committed.
bool CTabGrid::EndFieldEdit()
{
    if (!FinishEditWithItsText())
        return false;
    if (m_bEditChanged)
        CommitCurrentCell();
    return true;
}

// ---------------------------------------------------------------------------
// Graph of the current or the selected measurements

// The summary record (position 0, the average columns) is shown as a
// summary, not as a measurement.
void CTabGrid::ShowMeasurementGraph()
{
    CTabView* pView = GetTabView();
    CProjectDoc* pProject = GetProject();
    CMeasurementList* pList = pView != nullptr ? pView->GetMeasList() : nullptr;
    if (pList == nullptr || pProject == nullptr)
        return;
    const CString sTitle = GraphTitleOf(pProject->m_nProjectNumber, pProject->m_ReportInfo, GetTableId());
    const CAppSettings& settings = GetSettings();
    const bool bSingle = !m_bMeasSelected || (m_arrSelMeas.GetSize() == 1 && !IsSelected(1, 0, nullptr));
    if (bSingle) {
        const int nPosition = m_bMeasSelected ? static_cast<int>(m_arrSelMeas[0]) : PositionOfCol(GetCurrentCol());
        if (NBuildData* pRec = RecordAt(nPosition))
            pRec->ShowGraph(sTitle, settings.m_nLowerFreq, settings.m_nUpperFreq, nPosition > 0);
        return;
    }
    CMultiLineGraph graph;
    for (int nPosition : GraphPositions(pList->GetCount())) {
        if (NBuildData* pRec = RecordAt(nPosition))
            graph.AddSpectrum(pRec->m_Spectrum);
    }
    graph.ShowGraph(sTitle, settings.m_nLowerFreq, settings.m_nUpperFreq, pView);
}

// The measurements selected through their headings; with only the average
// heading selected, every measurement of the table.
std::vector<int> CTabGrid::GraphPositions(INT_PTR nListCount) const
{
    std::vector<int> aPositions;
    for (INT_PTR i = 0; i < m_arrSelMeas.GetSize(); ++i)
        aPositions.push_back(static_cast<int>(m_arrSelMeas[i]));
    if (aPositions.empty()) {
        for (int nPosition = 1; nPosition < nListCount; ++nPosition)
            aPositions.push_back(nPosition);
    }
    return aPositions;
}
