#include "LevelTabGrid.h"

#include "editing/BandRows.h"
#include "StatusMark.h"
#include "TabView.h"
#include "TableColumns.h"
#include "editing/TypedKey.h"
#include "editing/TypedNumber.h"

#include "settings/AppSettings.h"
#include "res/resource.h"

#include "grid/CGRDropListType.h"
#include "grid/CGRWrappedText.h"

namespace {
constexpr int kValueWidth = 45;
constexpr int kMarkWidth = 30;
constexpr int kCorrectionWidth = 45;
constexpr int kToggledCorrectionWidth = 40;
constexpr int kHeadingRow = 1;
constexpr short kLeftVCenter = kAlignLeft | kAlignVCenter;
constexpr short kCentered = kAlignCenter | kAlignVCenter;
constexpr long kMultiLineStyle = 2;
constexpr long kHiddenButtonStyle = 512;
const char* const kNumberedPositions = "L#1\nL#2\nL#3\nL#4\nL#5\nL#6\nL#7\nL#8\nL#9\n";
const char* const kLetteredPositions = "L#A\nL#B\nL#C\nL#D\nL#E\nL#F\nL#G\nL#H\nL#I\n";
} // namespace

bool CLevelTabGrid::IsFacilityTable() const
{
    return GetTableId() == 130 || GetTableId() == 131;
}

bool CLevelTabGrid::IsIntensityTable() const
{
    const CProjectDoc* pProject = GetProject();
    return pProject != nullptr && pProject->m_ReportInfo.m_bIntensity && (GetTableId() == 123 || GetTableId() == 129);
}

bool CLevelTabGrid::HasPositionList() const
{
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return false;
    const CReportInfo& info = pProject->m_ReportInfo;
    return (info.m_bBS && info.m_bAirborne && info.m_bStandard) || info.m_bAverageLoudspeaker;
}

// ---------------------------------------------------------------------------
// Layout

void CLevelTabGrid::OnSetup()
{
    CTabGrid::OnSetup();
    SetCellText(1, kHeadingRow, LoadedText(IsFacilityTable() ? IDS_TABLE_REDUCTION_AVERAGE : IDS_TABLE_LEVEL_AVERAGE));
    SetCellAlignment(1, kHeadingRow, kCentered);
    SetCellText(0, CBandRows::kSumRow, LoadedText(IDS_TABLE_SUM_A));
    CGRCell legend;
    GetCell(0, CBandRows::kLegendRow, &legend);
    legend.SetCellTypeEx(kMultiLineStyle);
    legend.SetAlignment(kAlignLeft);
    legend.SetText(LegendText());
    SetCell(0, CBandRows::kLegendRow, &legend);
    const CAppSettings& settings = GetSettings();
    ShowColumnSet(7, !settings.m_bShowColCorrection);
    ShowColumnSet(6, !settings.m_bShowColNumOfAvg);
    ShowColumnSet(5, !settings.m_bShowColSatus);
}

CString CLevelTabGrid::LegendText() const
{
    const CProjectDoc* pProject = GetProject();
    const bool bPositions = pProject != nullptr && pProject->m_ReportInfo.m_bAverageLoudspeaker;
    const bool bFacility = IsFacilityTable();
    CString sLegend = LoadedText(IDS_LEGEND) + LoadedText(bFacility ? IDS_LEGEND_R_AVG : IDS_LEGEND_L_AVG);
    if (bPositions)
        sLegend += LoadedText(IDS_LEGEND_POSITIONS_IGNORED);
    sLegend += LoadedText(IDS_LEGEND_SD) + LoadedText(IDS_LEGEND_N) + LoadedText(bFacility ? IDS_LEGEND_R : IDS_LEGEND_L);
    if (bPositions)
        sLegend += LoadedText(IDS_LEGEND_POSITIONS);
    sLegend += LoadedText(IDS_LEGEND_CORR) + LoadedText(IDS_LEGEND_S);
    sLegend += LoadedText(bFacility ? IDS_LEGEND_STATUS_CHARS_LAB : IDS_LEGEND_STATUS_CHARS) + LoadedText(IDS_LEGEND_SUM_A);
    return sLegend;
}

void CLevelTabGrid::LayOutMeasurementColumns(CString sTitle)
{
    const int nPosition = m_nMeasCount + 1;
    const int nCol = CTableColumns(GetTableId()).FirstColOf(nPosition);
    const NBuildData* pRec = RecordAt(nPosition);
    const NBuildData empty;
    CGRCell title;
    GetCell(nCol, 0, &title);
    title.SetFont(GetFont(AddFont("Arial", 16, 600)));
    title.SetText(sTitle);
    title.SetLabel(sTitle);
    title.SetAlignment(kLeftVCenter);
    title.SetCellTypeEx(CGRWrappedText::kStyleWordWrap | CGRWrappedText::kStyleBreakWords);
    title.SetCellType(NoteTypeIndex());
    title.SetReadOnly(0);
    SetCell(nCol, 0, &title);
    SetCellFontIndex(nCol, kHeadingRow, AddFont("Arial", 15, 600));
    LayOutPositionCell(nCol, pRec != nullptr ? *pRec : empty);
    JoinCells(nCol, 0, nCol + 4, 0);
    JoinCells(nCol, -1, nCol + 4, -1);
    LayOutGroupCells(nCol);
    ++m_nMeasCount;
    ShadeGroup(nPosition, CBandRows::kSumRow);
}

void CLevelTabGrid::CloseMeasurementColumns()
{
    SetGroupWidths();
    JoinLegendRows();
    JoinLastGroupTitle();
    m_nLastCol = GetColCount() - 3;
    FitTitleRow();
}

void CLevelTabGrid::LayOutPositionCell(int nCol, const NBuildData& rec)
{
    CGRCell cell;
    GetCell(nCol, kHeadingRow, &cell);
    cell.SetAlignment(kCentered);
    const CProjectDoc* pProject = GetProject();
    if (!HasPositionList() || pProject == nullptr) {
        cell.SetText(IsFacilityTable() ? "R" : "L");
        cell.SetReadOnly(1);
        SetCell(nCol, kHeadingRow, &cell);
        return;
    }
    const CReportInfo& info = pProject->m_ReportInfo;
    const bool bNumbered = info.m_bBS && info.m_bAirborne && info.m_bStandard;
    const bool bOffersAll = GetTableId() == 125 || (!bNumbered && GetTableId() == 132);
    cell.SetCellType(1);
    cell.SetCellTypeEx(kHiddenButtonStyle);
    cell.SetParam(kValueParam);
    cell.SetReadOnly(0);
    cell.SetLabel(CString(bOffersAll ? "#ALL\n" : "") + (bNumbered ? kNumberedPositions : kLetteredPositions));
    CString sText = "#ALL";
    if (rec.m_nSetNumber > 0) {
        sText.Format(bNumbered ? "L#%d" : "L#%c", bNumbered ? rec.m_nSetNumber : 'A' + rec.m_nSetNumber - 1);
    }
    cell.SetText(sText);
    SetCell(nCol, kHeadingRow, &cell);
}

void CLevelTabGrid::LayOutGroupCells(int nCol)
{
    for (int nRow = CBandRows::kFirstBandRow; nRow < CBandRows::kSumRow; ++nRow) {
        CGRCell cell;
        GetCell(nCol, nRow, &cell);
        cell.SetReadOnly(0);
        cell.SetParam(kValueParam);
        SetCell(nCol, nRow, &cell);
        GetCell(nCol + 3, nRow, &cell);
        cell.SetReadOnly(0);
        cell.SetParam(kCorrectionParam);
        SetCell(nCol + 3, nRow, &cell);
    }
    const int nHeadingFont = AddFont("Arial", 15, 600);
    const char* const aHeadings[] = {"S", "N", "Corr.", "S/N"};
    for (int i = 0; i < 4; ++i) {
        SetCellText(nCol + 1 + i, kHeadingRow, i == 2 ? LoadedText(IDS_TABLE_CORRECTION) : CString(aHeadings[i]));
        SetCellFontIndex(nCol + 1 + i, kHeadingRow, nHeadingFont);
        SetCellAlignment(nCol + 1 + i, kHeadingRow, kCentered);
    }
    for (int nGroupCol = nCol; nGroupCol <= nCol + 4; ++nGroupCol) {
        for (int nRow = 3; nRow <= CBandRows::kSumRow; ++nRow)
            SetCellBorder(nGroupCol, nRow, kBorderLeft);
        for (int nRow : {0, 1, 2, CBandRows::kSumRow})
            SetCellBorder(nGroupCol, nRow, kBorderLeft | kBorderTop);
    }
    SetCellBorder(0, m_nLastRow, kBorderTop);
}

// Every group: level 45, correction 45 or none, status and count 30 or none
// by the settings; the signal-to-noise column is never shown.
void CLevelTabGrid::SetGroupWidths()
{
    const CAppSettings& settings = GetSettings();
    for (int nCol = CTableColumns::kFirstGroupCol; nCol + 4 < GetColCount(); nCol += 5) {
        SetColWidth(nCol, kValueWidth);
        SetColWidth(nCol + 1, settings.m_bShowColSatus ? kMarkWidth : 0);
        SetColWidth(nCol + 2, settings.m_bShowColNumOfAvg ? kMarkWidth : 0);
        SetColWidth(nCol + 3, settings.m_bShowColCorrection ? kCorrectionWidth : 0);
        SetColWidth(nCol + 4, 0);
    }
}


void CLevelTabGrid::ShowColumnSet(int nFirstCol, BOOL bHide)
{
    const int nShownWidth = nFirstCol <= 6 ? kMarkWidth : kToggledCorrectionWidth;
    for (int nCol = nFirstCol; nCol < GetColCount() - 1; nCol += 5)
        SetColWidth(nCol, bHide ? 0 : nShownWidth);
    const int nCount = GetColCount();
    auto isShown = [this, nCount](int nCol) { return nCol < nCount - 1 && GetColWidth(nCol) > 0; };
    if (isShown(7))
        m_nLastCol = nCount - 3;
    else if (isShown(6))
        m_nLastCol = nCount - 4;
    else if (isShown(5))
        m_nLastCol = nCount - 5;
    else
        m_nLastCol = m_nMeasCount > 0 ? nCount - 6 : 3;
    FitTitleRow();
    RedrawAll();
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// ---------------------------------------------------------------------------
// Values

// The bands of the settings; the intensity receiving-room tables show the
// measurement areas in the row after them.
void CLevelTabGrid::SetFrequencyRange()
{
    const CAppSettings& settings = GetSettings();
    if (!IsIntensityTable()) {
        SetFreqRange(settings.m_nLowerFreq, settings.m_nUpperFreq);
        return;
    }
    const int nAreaRow = CBandRows::AreaRowFor(settings.m_nUpperFreq);
    SetFreqRange(settings.m_nLowerFreq, CBandRows::BandOfRow(nAreaRow) < CBandRows::kBandCount
                                             ? settings.m_nUpperFreq + 1 : settings.m_nUpperFreq);
    if (nAreaRow == m_nLastRow)
        UnjoinCells(0, m_nLastRow);
    SetCellText(0, nAreaRow, LoadedText(IDS_TABLE_AREA_SM));
}

// The title row is fitted by the fill, once the last title has its join.
void CLevelTabGrid::FillValues(CMeasurementList& list)
{
    SetFrequencyRange();
    JoinLastGroupTitle();
    FillAllGroups(list);
    RedrawAll();
}

// The last group's title reaches over the closing column and is boxed on
// its left, top and right, so the table ends with it. The title before it,
// the last one until a measurement was added, goes back to its own group:
// reaching on into the added group's first column, it was wrapped and
// drawn that much wider, and the added title's cell covered its letters.
void CLevelTabGrid::JoinLastGroupTitle()
{
    const CTableColumns columns(GetTableId());
    const int nClosingCol = GetColCount() - 1;
    if (m_nMeasCount > 1)
        JoinGroupTitle(columns.FirstColOf(m_nMeasCount - 1), columns.FirstColOf(m_nMeasCount) - 1, kBorderLeft | kBorderTop);
    if (m_nMeasCount > 0)
        JoinGroupTitle(columns.FirstColOf(m_nMeasCount), nClosingCol, kBorderLeft | kBorderTop | kBorderRight);
    SetCellBorder(nClosingCol, 0, kBorderLeft);
    SetColWidth(nClosingCol, 1);
}

void CLevelTabGrid::JoinGroupTitle(int nCol, int nEndCol, short nBorder)
{
    JoinCells(nCol, 0, nEndCol, 0);
    JoinCells(nCol, -1, nEndCol, -1);
    SetCellBorder(nCol, 0, nBorder);
}

void CLevelTabGrid::FillAverages(CMeasurementList& list)
{
    if (list.IsEmpty())
        return;
    FillAverageRows(list, nullptr);
    const NBuildData& summary = list.GetHead();
    if (IsIntensityTable()) {
        const bool bArea = list.GetCount() > 1 && !IsMissing(summary.m_dArea);
        const int nAreaRow = CBandRows::AreaRowFor(GetSettings().m_nUpperFreq);
        FillText(1, nAreaRow, bArea ? Shown(NSpectrum::FloatToString(summary.m_dArea, 1)) : CString());
    }
}

// The averaged level, its standard deviation (none in an intensity table)
// and the number of measurements averaged, of the band rows pRows (of every
// band row without it), and the averages' sum.
void CLevelTabGrid::FillAverageRows(const CMeasurementList& list, const std::set<int>* pRows)
{
    const NSpectrum& spectrum = list.GetHead().m_Spectrum;
    const bool bMeasurements = list.GetCount() > 1;
    const bool bIntensity = IsIntensityTable();
    for (int nRow = CBandRows::kFirstBandRow; nRow < CBandRows::kSumRow; ++nRow) {
        if (pRows != nullptr && pRows->count(nRow) == 0)
            continue;
        const int nBand = CBandRows::BandOfRow(nRow);
        const bool bShown = bMeasurements && !IsMissing(spectrum.GetSpecLine(nBand));
        FillText(1, nRow, bShown ? Shown(spectrum.GetSpecLineStr(nBand, 1)) : CString());
        FillText(2, nRow, bShown && !bIntensity ? Shown(spectrum.GetSDStr(nBand, 2)) : CString());
        FillText(3, nRow, bShown ? spectrum.GetAvrCntStr(nBand) : CString());
    }
    FillSumRow(1, bMeasurements ? SumText(spectrum) : CString());
}

// A band value changes its row of the measurement and of the averages, and
// the A-weighted sums of both.
void CLevelTabGrid::FillBandRows(CMeasurementList& list, int nPosition, const NBuildData& rec, const std::set<int>& aRows)
{
    if (list.IsEmpty())
        return;
    FillAverageRows(list, &aRows);
    const int nCol = CTableColumns(GetTableId()).FirstColOf(nPosition);
    for (int nRow : aRows)
        FillBandRow(nCol, nRow, rec);
    FillSumRow(nCol, SumText(rec.m_Spectrum));
}

void CLevelTabGrid::FillBandRow(int nCol, int nRow, const NBuildData& rec)
{
    const int nBand = CBandRows::BandOfRow(nRow);
    const NSpectrum& spectrum = rec.m_Spectrum;
    const bool bValue = !IsMissing(spectrum.GetSpecLine(nBand));
    FillText(nCol, nRow, bValue ? Shown(spectrum.GetSpecLineStr(nBand, 1)) : CString());
    FillText(nCol + 2, nRow, bValue ? spectrum.GetAvrCntStr(nBand) : CString());
    const bool bMark = bValue || spectrum.GetMeasStatus(nBand) == CStatusMark::kManualMissingShown;
    FillText(nCol + 1, nRow, bMark ? GetStatusMark(spectrum, nBand) : CString());
    const CString sCorrection = Shown(rec.m_CorrSpectrum.GetSpecLineStr(nBand, 1));
    FillText(nCol + 3, nRow, sCorrection == "N_A_MT" ? CString() : sCorrection);
    const CString sSignalToNoise = Shown(rec.m_SNSpectrum.GetSpecLineStr(nBand, 1));
    FillText(nCol + 4, nRow, sSignalToNoise == "N_A_MT" ? CString() : sSignalToNoise);
}

// The A-weighted sum of the bands in range; empty when none has a value.
CString CLevelTabGrid::SumText(const NSpectrum& spectrum) const
{
    const CAppSettings& settings = GetSettings();
    const double dSum = spectrum.GetASum(settings.m_nLowerFreq, settings.m_nUpperFreq - settings.m_nLowerFreq + 1);
    return IsMissing(dSum) ? CString() : Shown(NSpectrum::FloatToString(dSum, 1));
}

// The sum row of a block of three columns (the averages, or a
// measurement's value, mark and count) holds the sum in the first, each
// cell written once.
void CLevelTabGrid::FillSumRow(int nCol, const CString& sSum)
{
    FillText(nCol, CBandRows::kSumRow, sSum);
    FillText(nCol + 1, CBandRows::kSumRow, CString());
    FillText(nCol + 2, CBandRows::kSumRow, CString());
}

void CLevelTabGrid::FillGroup(int nPosition, const NBuildData& rec)
{
    const int nCol = CTableColumns(GetTableId()).FirstColOf(nPosition);
    for (int nRow = CBandRows::kFirstBandRow; nRow < CBandRows::kSumRow; ++nRow)
        FillBandRow(nCol, nRow, rec);
    FillSumRow(nCol, SumText(rec.m_Spectrum));
    const CAppSettings& settings = GetSettings();
    if (IsIntensityTable()) {
        const int nAreaRow = CBandRows::AreaRowFor(settings.m_nUpperFreq);
        CGRCell area;
        GetCell(nCol, nAreaRow, &area);
        area.SetReadOnly(0);
        area.SetParam(kValueParam);
        SetCell(nCol, nAreaRow, &area);
        FillText(nCol, nAreaRow, IsMissing(rec.m_dArea) ? CString() : Shown(NSpectrum::FloatToString(rec.m_dArea, 1)));
    }
    FillText(nCol, 0, rec.m_Spectrum.GetTitle());
    FillLabel(nCol, 0, rec.m_Spectrum.GetTitle());
}

void CLevelTabGrid::FillMeasurementColumns(int nPosition)
{
    RefreshMeasurement(nPosition, CBandRows::kSumRow);
}

// ---------------------------------------------------------------------------
// Selection and status

void CLevelTabGrid::SetSelectedStatus(int nStatus)
{
    SetStatusOfSelected(nStatus);
}

// ---------------------------------------------------------------------------
// Typing and committing

CTypedKey::CPrediction CLevelTabGrid::KeyPrediction(long lParam, const CTypedKey::CEditState& edit, UINT nKey) const
{
    if (!IsNumberParam(lParam))
        return CTypedKey::AnyKey(edit, nKey);
    return CTypedKey::LevelKey(edit, nKey, lParam == kCorrectionParam, m_cDecimal);
}

bool CLevelTabGrid::IsNumberParam(long lParam) const
{
    return lParam == kValueParam || lParam == kCorrectionParam;
}

CPastedNumber::Kind CLevelTabGrid::PastedKindOf(long lParam) const
{
    return lParam == kCorrectionParam ? CPastedNumber::Kind::kCorrection : CPastedNumber::Kind::kLevel;
}

CString CLevelTabGrid::NormalizedNumber(long lParam, const CString& sText) const
{
    return lParam == kValueParam ? CTypedNumber::NormalizeLevel(sText, m_cDecimal)
                                 : CTypedNumber::NormalizeCorrection(sText, m_cDecimal);
}

int CLevelTabGrid::NumberDecimals(long) const
{
    return 1;
}

// ---------------------------------------------------------------------------
// Source positions

int CLevelTabGrid::PositionFromText(const CString& sText) const
{
    if (sText == "#ALL")
        return 0;
    if (sText.GetLength() == 3 && sText.Left(2) == "L#") {
        const char ch = sText[2];
        if (ch >= '1' && ch <= '9')
            return ch - '0';
        if (ch >= 'A' && ch <= 'I')
            return ch - 'A' + 1;
    }
    return -1;
}

// The chosen position is stored and the results follow; the cell below
// becomes current.
int CLevelTabGrid::OnCellTypeNotify(int, int nCol, int nRow, long lMessage, LONG_PTR)
{
    if (lMessage != CGRDropListType::kMessageTextStored || !HasPositionList())
        return 1;
    CGRCell cell;
    GetCellIndirect(nCol, nRow, &cell);
    const int nPosition = CTableColumns(GetTableId()).PositionOf(nCol, m_nMeasCount);
    NBuildData* pRec = RecordAt(nPosition);
    if (cell.GetParam() != kValueParam || pRec == nullptr)
        return 1;
    const int nSetNumber = PositionFromText(cell.GetText() != nullptr ? cell.GetText() : "");
    if (nSetNumber >= 0)
        pRec->m_nSetNumber = nSetNumber;
    if (CProjectDoc* pProject = GetProject())
        pProject->Recalculate(kViewKindResultTable);
    GotoCell(nCol, nRow + 1);
    RedrawCell(nCol, nRow + 1);
    return 1;
}
