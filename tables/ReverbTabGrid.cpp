/*
 * Lays out, fills and edits a table with three columns per measurement, on top of the shared
 * behaviour of CTabGrid. OnSetup comes first, since it sets the rows that the later loops run
 * over; each added measurement then gets its columns laid out and closed. Values flow from the
 * measurement list into the cells: the head record fills the average columns 1 to 3, the records
 * after it fill one group each. On the way back, the base class asks the small overrides at the
 * end how to check, round and store what was typed or pasted. Decimals ties both directions
 * together, so times are shown and typed with the same precision.
 */
#include "ReverbTabGrid.h"

#include "editing/BandRows.h"
#include "StatusMark.h"
#include "TabView.h"
#include "TableColumns.h"
#include "editing/TypedKey.h"
#include "editing/TypedNumber.h"

#include "settings/AppSettings.h"
#include "res/resource.h"

#include "grid/CGRWrappedText.h"

namespace {
constexpr int kTimeWidth = 45;
constexpr int kReverbTabGridMarkWidth = 30;
constexpr int kReverbTabGridHeadingRow = 1;
constexpr short kReverbTabGridCentered = kAlignCenter | kAlignVCenter;
constexpr long kReverbTabGridMultiLineStyle = 2;
} // namespace

// Loss factors need a third decimal.
int CReverbTabGrid::Decimals() const
{
    // A grid whose parent gives no project falls back to two decimals.
    const CProjectDoc* pProject = GetProject();
    return pProject != nullptr && pProject->m_ReportInfo.m_bTotalLossFactor ? 3 : 2;
}

void CReverbTabGrid::OnSetup()
{
    // The base set-up creates the rows and the fixed headings but leaves the heading of column 1
    // empty, so the time heading is written after it.
    CTabGrid::OnSetup();
    SetCellText(1, kReverbTabGridHeadingRow, LoadedText(IDS_TABLE_TIME_AVERAGE));
    SetCellAlignment(1, kReverbTabGridHeadingRow, kReverbTabGridCentered);
    CGRCell legend;
    GetCell(0, CBandRows::kLegendRow, &legend);
    legend.SetCellTypeEx(kReverbTabGridMultiLineStyle);
    legend.SetAlignment(kAlignLeft);
    legend.SetText(LoadedText(IDS_LEGEND) + LoadedText(IDS_LEGEND_T_AVG) + LoadedText(IDS_LEGEND_SD) + LoadedText(IDS_LEGEND_N) +
                   LoadedText(IDS_LEGEND_T) + LoadedText(IDS_LEGEND_S) + LoadedText(IDS_LEGEND_STATUS_CHARS));
    SetCell(0, CBandRows::kLegendRow, &legend);
    const CAppSettings& settings = GetSettings();
    // The settings say whether to show a column while ShowColumnSet asks whether to hide it, hence
    // the negation. Columns 6 and 5 are the N and S columns of the first group.
    ShowColumnSet(6, !settings.m_bShowColNumOfAvg);
    ShowColumnSet(5, !settings.m_bShowColSatus);
}

void CReverbTabGrid::LayOutMeasurementColumns(CString sTitle)
{
    // m_nMeasCount must still be the number of groups already laid out: with 2 present, the new
    // one takes position 3. The count goes up only at the end of this method.
    const int nPosition = m_nMeasCount + 1;
    const int nCol = CTableColumns(GetTableId()).FirstColOf(nPosition);
    CGRCell title;
    GetCell(nCol, 0, &title);
    title.SetFont(GetFont(AddFont("Arial", 16, 600)));
    title.SetText(sTitle);
    title.SetLabel(sTitle);
    title.SetAlignment(kAlignLeft | kAlignVCenter);
    title.SetCellTypeEx(CGRWrappedText::kStyleWordWrap | CGRWrappedText::kStyleBreakWords);
    title.SetBorderStyle(kBorderThickRight);
    title.SetCellType(NoteTypeIndex());
    // Cells are read-only by the grid's default, so the title has to be opened for renaming.
    title.SetReadOnly(0);
    SetCell(nCol, 0, &title);
    JoinCells(nCol, 0, nCol + 2, 0);
    JoinCells(nCol, -1, nCol + 2, -1);
    const int nHeadingFont = AddFont("Arial", 15, 600);
    const char* const aHeadings[] = {"T", "S", "N"};
    for (int i = 0; i < 3; ++i) {
        SetCellText(nCol + i, kReverbTabGridHeadingRow, aHeadings[i]);
        SetCellFontIndex(nCol + i, kReverbTabGridHeadingRow, nHeadingFont);
        SetCellAlignment(nCol + i, kReverbTabGridHeadingRow, kReverbTabGridCentered);
    }
    // Only the time column becomes writable. kTimeParam is what IsNumberParam later recognises a
    // time cell by; S and N keep the read-only default.
    for (int nRow = CBandRows::kFirstBandRow; nRow < m_nLastRow; ++nRow) {
        CGRCell cell;
        GetCell(nCol, nRow, &cell);
        cell.SetReadOnly(0);
        cell.SetParam(kTimeParam);
        SetCell(nCol, nRow, &cell);
    }
    for (int nRow = 0; nRow < m_nLastRow; ++nRow) {
        SetCellBorder(nCol, nRow, nRow == 0 ? kBorderLeft | kBorderTop : kBorderLeft);
        SetCellBorder(nCol + 2, nRow, kBorderThickRight);
    }
    ++m_nMeasCount;
    ShadeGroup(nPosition, m_nLastRow - 1);
}

void CReverbTabGrid::CloseMeasurementColumns()
{
    // Widths come first because a title wraps at the width of its group, and FitTitleRow measures
    // the wrapped lines. The legend rows are joined anew to span the added columns.
    SetGroupWidths();
    JoinLegendRows();
    SetColWidth(GetColCount() - 1, 1);
    FitTitleRow();
}

void CReverbTabGrid::SetGroupWidths()
{
    const CAppSettings& settings = GetSettings();
    // The bound keeps the closing column out: with 11 columns the groups start at 4 and 7, and
    // column 10 is left alone.
    for (int nCol = CTableColumns::kFirstGroupCol; nCol + 2 < GetColCount(); nCol += 3) {
        SetColWidth(nCol, kTimeWidth);
        // A width of 0 is how a column is hidden; the key moves skip columns without width.
        SetColWidth(nCol + 1, settings.m_bShowColSatus ? kReverbTabGridMarkWidth : 0);
        SetColWidth(nCol + 2, settings.m_bShowColNumOfAvg ? kReverbTabGridMarkWidth : 0);
    }
}


void CReverbTabGrid::ShowColumnSet(int nFirstCol, BOOL bHide)
{
    for (int nCol = nFirstCol; nCol < GetColCount() - 1; nCol += 3)
        SetColWidth(nCol, bHide ? 0 : kReverbTabGridMarkWidth);
    const int nCount = GetColCount();
    // The closing column never counts as shown, although it has a width. Columns 5 and 6 of the
    // first group stand for all groups, since a set is shown or hidden as a whole.
    auto isShown = [this, nCount](int nCol) { return nCol < nCount - 1 && GetColWidth(nCol) > 0; };
    // m_nLastCol is the last column the keys reach. With two measurements there are 11 columns: it
    // is 9 if N is shown, 8 if only S is, and 7 if just the times are. Without measurements it is
    // the last average column.
    if (m_nMeasCount == 0)
        m_nLastCol = 3;
    else if (isShown(6))
        m_nLastCol = nCount - 2;
    else if (isShown(5))
        m_nLastCol = nCount - 3;
    else
        m_nLastCol = nCount - 4;
    // Hiding or showing a column changes the group's width, and with it the number of lines a
    // title needs.
    FitTitleRow();
    RedrawAll();
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// ---------------------------------------------------------------------------
// Values

void CReverbTabGrid::FillValues(CMeasurementList& list)
{
    const CAppSettings& settings = GetSettings();
    SetFreqRange(settings.m_nLowerFreq, settings.m_nUpperFreq);
    FillAllGroups(list);
    JoinLegendRows();
    SetColWidth(GetColCount() - 1, 1);
    RedrawAll();
}

void CReverbTabGrid::FillAverages(CMeasurementList& list)
{
    if (list.IsEmpty())
        return;
    const NSpectrum& spectrum = list.GetHead().m_Spectrum;
    // The head is the average record, so a list of one holds no measurement and the average
    // columns are blanked instead of keeping old values.
    const bool bMeasurements = list.GetCount() > 1;
    for (int nRow = CBandRows::kFirstBandRow; nRow < m_nLastRow - 1; ++nRow) {
        const int nBand = CBandRows::BandOfRow(nRow);
        const bool bShown = bMeasurements && !IsMissing(spectrum.GetSpecLine(nBand));
        FillText(1, nRow, bShown ? Shown(spectrum.GetSpecLineStr(nBand, Decimals())) : CString());
        // The deviation keeps two decimals even where the time has three.
        FillText(2, nRow, bShown ? Shown(spectrum.GetSDStr(nBand, 2)) : CString());
        FillText(3, nRow, bShown ? spectrum.GetAvrCntStr(nBand) : CString());
    }
}

void CReverbTabGrid::FillGroup(int nPosition, const NBuildData& rec)
{
    const int nCol = CTableColumns(GetTableId()).FirstColOf(nPosition);
    const NSpectrum& spectrum = rec.m_Spectrum;
    for (int nRow = CBandRows::kFirstBandRow; nRow < m_nLastRow - 1; ++nRow) {
        const int nBand = CBandRows::BandOfRow(nRow);
        const bool bValue = !IsMissing(spectrum.GetSpecLine(nBand));
        // A missing value normally blanks its mark too. Only the exact status 48 shows "H" beside
        // an empty time; status 20, also manual and missing, shows nothing.
        const bool bMark = bValue || spectrum.GetMeasStatus(nBand) == CStatusMark::kManualMissingShown;
        FillText(nCol, nRow, bValue ? Shown(spectrum.GetSpecLineStr(nBand, Decimals())) : CString());
        FillText(nCol + 1, nRow, bMark ? GetStatusMark(spectrum, nBand) : CString());
        FillText(nCol + 2, nRow, bValue ? spectrum.GetAvrCntStr(nBand) : CString());
    }
    // The layout stores the title as both text and label, so a refill must keep the two alike.
    FillText(nCol, 0, spectrum.GetTitle());
    FillLabel(nCol, 0, spectrum.GetTitle());
}

void CReverbTabGrid::FillMeasurementColumns(int nPosition)
{
    // The second argument is the last row to shade, the same extent the layout shades.
    RefreshMeasurement(nPosition, m_nLastRow - 1);
}

// ---------------------------------------------------------------------------
// Selection and status

void CReverbTabGrid::SetSelectedStatus(int nStatus)
{
    SetStatusOfSelected(nStatus);
}

// ---------------------------------------------------------------------------
// Typing and committing

CTypedKey::CPrediction CReverbTabGrid::KeyPrediction(long lParam, const CTypedKey::CEditState& edit, UINT nKey) const
{
    // Cells without the time parameter take any text, so their keys pass without the number rules.
    if (!IsNumberParam(lParam))
        return CTypedKey::AnyKey(edit, nKey);
    return CTypedKey::ReverberationKey(edit, nKey, Decimals(), m_cDecimal);
}

bool CReverbTabGrid::IsNumberParam(long lParam) const
{
    return lParam == kTimeParam;
}

CPastedNumber::Kind CReverbTabGrid::PastedKindOf(long) const
{
    // The parameter is ignored, as times are the one kind of number this grid accepts.
    return CPastedNumber::Kind::kReverberationTime;
}

CString CReverbTabGrid::NormalizedNumber(long, const CString& sText) const
{
    // An empty result makes the base class store the band as missing.
    return CTypedNumber::NormalizeReverberation(sText, m_cDecimal, Decimals());
}

int CReverbTabGrid::NumberDecimals(long) const
{
    // Rounds only the text shown for a pasted time; the value is stored with all its decimals.
    return Decimals();
}
