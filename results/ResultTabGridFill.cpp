// CResultTabGrid: the operations that fill the page from the project's
// results (see ResultTabGrid.h).

#include "ResultTabGrid.h"

#include "ResultLines.h"
#include "ResultNumbers.h"

#include "views/ProjectView.h"
#include "settings/AppSettings.h"
#include "grid/GridPrintEngine.h"
#include "model/ProjectDoc.h"
#include "res/resource.h"

namespace {

// Keys for the project's measurement lists: SourcesOf hands each one to TableAverage to fetch a
// spectrum for the band table.
constexpr int kSourceRoomTable = 122;
constexpr int kReceivingRoomTable = 123;
constexpr int kResultTabGridFillReverbTable = 124;
constexpr int kBackgroundTable = 125;

// Joins a font tag, a symbol and a lowered subscript: the Arial tag with "L" and "p1" gives
// "<:F,Arial,13,500>L<:S,-1>p1". The subscript is not closed with "<:S,0>", so text appended to
// the result would still be under the subscript tag.
CString Tagged(const char* lpszFont, const CString& sSymbol, const CString& sSubscript)
{
    return CString(lpszFont) + sSymbol + "<:S,-1>" + sSubscript;
}

} // namespace

// Takes the spectrum of the list's first entry; nothing is averaged here. No project, no list or
// an empty list gives a default spectrum, and the empty test must stay ahead of GetHead, which
// needs an entry.
NSpectrum CResultTabGrid::TableAverage(CProjectDoc* pProject, int nTableId)
{
    CMeasurementList* pList = pProject != nullptr ? pProject->GetMeasurementList(nTableId) : nullptr;
    if (pList == nullptr || pList->IsEmpty())
        return NSpectrum();
    return pList->GetHead().m_Spectrum;
}

// An index from 0 to the number of sets less one picks that set; every other index falls back to
// the project's overall result. With three sets, 0 to 2 pick a set, while -1, the value used for
// the main page, and 3 give m_Calc. The result is a copy, so each caller works on its own.
CCalc CResultTabGrid::ResultOf(int nResult) const
{
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return CCalc();
    if (nResult < 0 || nResult >= pProject->m_CalcSets.GetSize())
        return pProject->m_Calc;
    return pProject->m_CalcSets[nResult];
}

int CResultTabGrid::SetCount() const
{
    const CProjectDoc* pProject = GetProject();
    return pProject != nullptr ? static_cast<int>(pProject->m_CalcSets.GetSize()) : 0;
}

// A single set does not count: its project is shown like one without sets.
bool CResultTabGrid::IsMultiSet() const
{
    return m_info.m_bAverageLoudspeaker && SetCount() > 1;
}

// The returned sources hold the address of calc, not a copy, so calc must outlive them and
// whatever is built on them. Callers therefore keep it in a named local; passing ResultOf(...)
// directly would leave a dangling pointer. The four spectra come from the project's tables and do
// not depend on calc.
CResultSources CResultTabGrid::SourcesOf(const CCalc& calc) const
{
    CProjectDoc* pProject = GetProject();
    const CAppSettings& settings = CProjectView::GetSettings();
    CResultSources sources;
    sources.pCalc = &calc;
    sources.l1 = TableAverage(pProject, kSourceRoomTable);
    sources.l2 = TableAverage(pProject, kReceivingRoomTable);
    sources.t = TableAverage(pProject, kResultTabGridFillReverbTable);
    sources.bg = TableAverage(pProject, kBackgroundTable);
    sources.bBgnCorrection = settings.m_bBgnCorrection;
    sources.bTenth = settings.m_bExactRating;
    sources.bMultiSet = IsMultiSet();
    sources.sTooHigh = settings.m_sTextBgnTooHigh;
    sources.cDecimal = m_cDecimal;
    return sources;
}

void CResultTabGrid::PutTexts(const std::vector<CCellText>& cells)
{
    for (const CCellText& cell : cells)
        SetCellText(cell.nCol, cell.nRow, cell.sText);
}

// ---------------------------------------------------------------------------
// Fixed texts

void CResultTabGrid::FillHeaderTexts()
{
    // This has to run first: for a DIN loudspeaker facade it puts the angle into
    // m_info.m_sSubscript, which FillBandHeadings reads further down.
    LoadEditableTexts();
    const CResultLayout& l = m_layout;
    const CReportInfo& i = m_info;
    SetTextField(l.m_title, i.m_sTitle);
    SetTextField(l.m_subtitle, i.m_sSubTitle);
    const CString sCubic = "m\xB3";
    const CString sSquare = "m\xB2";
    const auto Label = [this](const CLabeledField& field, const CString& sLabel, const CString& sUnit) {
        SetWrappedTextField(field.label, sLabel);
        SetTextField(field.unit, sUnit);
    };
    if (!i.m_bAbsorption && !i.m_bReverberation)
        Label(l.m_sourceVolume, CResultLines::Text(IDS_RESULT_SOURCE_VOLUME), sCubic);
    if (i.m_bReduction && i.m_bAirborne)
        Label(l.m_area, CResultLines::Text(IDS_RESULT_AREA_S), sSquare);
    // Writes to the same field as the reduction case above, so where both conditions hold this
    // label is the one that stays.
    if (i.m_bField && i.m_bStandard && i.m_bAirborne && i.m_bAverageLoudspeaker)
        Label(l.m_area, CResultLines::Text(IDS_RESULT_COMMON_PARTITION), sSquare);
    // The extra field is shared by the intensity, BB93 and DIN facade cases; if more than one
    // applies, the last one written stays.
    if (i.m_bIntensity) {
        Label(l.m_extra, CResultLines::Text(IDS_RESULT_AREA_SM), sSquare);
        // Replaces the source-volume label set above, because in these projects that field shows
        // an area instead.
        if (i.m_bIntensityModified)
            Label(l.m_sourceVolume, CResultLines::Text(IDS_RESULT_AREA_SB2), sSquare);
    }
    if (i.m_bBB93) {
        SetTextField(l.m_extra.label, "<:F,Arial,13,500>T<:S,-1>mf,max<:S,0>:");
        SetTextField(l.m_extra.unit, "s");
    }
    if (i.m_bDIN && i.m_bLoudspeaker && i.m_bFacade)
        Label(l.m_extra, CResultLines::Text(IDS_RESULT_ANGLE), "\xB0");
    Label(l.m_receivingVolume, CResultLines::Text(IDS_RESULT_RECEIVING_VOLUME), sCubic);
    FillBandHeadings();

    // An ASTM project's result line is left alone here, since FillSingleNumberResults writes the
    // rating into it.
    if (!i.m_bASTM)
        SetTextField(l.m_resultLine, CResultLines::RatingStandard(i));
    SetWrappedTextField(l.m_note, CResultLines::EvaluationNote(i));
    const CProjectDoc* pProject = GetProject();
    if (pProject != nullptr) {
        SetTextField(l.m_reportNo, pProject->m_ReportInfo.m_sReportNoLabel);
        SetTextField(l.m_footer, pProject->m_ReportInfo.m_sReportNo);
    }
    if (i.m_bASTM && !i.m_bLab) {
        Label(l.m_astmHumidity, CResultLines::Text(IDS_RESULT_AIR_HUMIDITY), "%");
        Label(l.m_astmTemperature, CResultLines::Text(IDS_RESULT_RECEIVING_TEMPERATURE), "\xB0" "C");
    }
    // The chart stands only on the first page; AppendPositionPage also comes through here, with a
    // layout that starts further down.
    if (l.m_nFirstRow == 0)
        FillChartTitle();
}

// A heading takes two rows, the quantity above its unit. A negative column stands for one the
// layout does not have, so callers can pass any layout column without testing it first.
void CResultTabGrid::SetHeading(int nCol, const CString& sQuantity, const CString& sUnit)
{
    if (nCol < 0)
        return;
    const int nQuantity = m_layout.m_nHeadingRow;
    SetCellText(nCol, nQuantity, sQuantity);
    SetCellText(nCol, nQuantity + 1, sUnit);
    SetCellAlignment(nCol, nQuantity, kAlignCenter);
    SetCellAlignment(nCol, nQuantity + 1, kAlignCenter);
}

void CResultTabGrid::FillBandHeadings()
{
    const CReportInfo& i = m_info;
    SetHeading(m_layout.m_nFreqCol, CResultLines::Text(IDS_FREQUENCY), CResultLines::Text(IDS_RESULT_HZ));
    SetHeading(m_layout.m_nValueCol, Tagged("<:F,Arial,13,500>", i.m_sIndexStr, i.m_sSubscript), CResultLines::Text(IDS_RESULT_DB));
    FillGroupHeadings();
}

// Writes the headings without asking which columns exist, relying on SetHeading to skip the
// negative ones.
void CResultTabGrid::FillGroupHeadings()
{
    const CResultLayout& l = m_layout;
    const CReportInfo& i = m_info;
    const CString sDb = CResultLines::Text(IDS_RESULT_DB);
    const auto Heading = [this](int nCol, const CString& sQuantity, const CString& sUnit) {
        SetHeading(nCol, sQuantity, sUnit);
    };
    Heading(l.m_nL1Col, "L1", sDb);
    // The second level column is headed "D" for a BS airborne project without loudspeaker
    // averaging, "L" for impact plus airborne, and otherwise "L2". The BS case is tested first and
    // wins if both apply.
    CString sLevel = "L2";
    if (i.m_bBS && i.m_bStandard && i.m_bAirborne && !i.m_bAverageLoudspeaker)
        sLevel = "D";
    else if (i.m_bImpactAirborne)
        sLevel = "L";
    Heading(l.m_nL2Col, sLevel, sDb);
    if (!i.m_bDifference) {
        Heading(l.m_nTCol, "T", "[s]");
        Heading(l.m_nCorrCol, CResultLines::Text(IDS_TABLE_CORRECTION), sDb);
    }
    Heading(l.m_nDevCol, CResultLines::Text(IDS_RESULT_DEVIATION), sDb);
    if (i.m_bIntensity) {
        const char* lpszArial = "<:F,Arial,13,500>";
        Heading(l.GroupCol(0), Tagged(lpszArial, "L", "p1"), sDb);
        Heading(l.GroupCol(1), Tagged(lpszArial, "L", "In"), sDb);
        // The Symbol font draws the letter d as a small delta. The font must return to Arial
        // before the subscript, so this heading needs two font tags and cannot come from Tagged.
        Heading(l.GroupCol(2), "<:F,Symbol,13,500>d<:F,Arial,13,500> <:S,-1>pI0", sDb);
        Heading(l.GroupCol(3), Tagged(lpszArial, "F", "pIn"), sDb);
        if (i.m_bIntensityModified)
            Heading(l.m_nNoteCol, CResultLines::Text(IDS_RESULT_KC), sDb);
    }
    // Must come after the headings above, because it blanks both rows of four of them again; the
    // value and deviation headings stay.
    if (i.m_bField && i.m_bSingleLoudspeaker) {
        for (int nCol : {l.m_nL1Col, l.m_nL2Col, l.m_nTCol, l.m_nCorrCol})
            Heading(nCol, CString(), CString());
    }
}

// "Result chart" over the curves of the set results, "Level overview" over
// the measured levels.
void CResultTabGrid::FillChartTitle()
{
    const CFieldPos& title = m_layout.m_chartTitle;
    SetTextField(title, CResultLines::Text(m_info.m_bAverageLoudspeaker && SetCount() >= 2 ? IDS_TREE_RESULT_CHART
                                                                               : IDS_RESULT_LEVEL_OVERVIEW));
    SetCellAlignment(title.nCol, title.nRow, kAlignCenter);
}

// ---------------------------------------------------------------------------
// Results

void CResultTabGrid::FillAdaptationTerms(int nResult)
{
    // nResult chooses only whose numbers are shown. Where they go depends on m_layout, so for a
    // set's page the layout must already have been moved there.
    const CCalc calc = ResultOf(nResult);
    const std::array<CString, 6> aTerms = CResultLines::AdaptationTerms(m_info, calc);
    for (int i = 0; i < 6; ++i)
        SetTextField(m_layout.m_adaptation[i], aTerms[i]);
    for (int i = 3; i < 6; ++i)
        SetCellAlignment(m_layout.m_adaptation[i].nCol, m_layout.m_adaptation[i].nRow, kAlignBottom);
}

// The rating goes to the result line for ASTM and to the single-number field for other projects;
// the deviation sum and the largest deviation are written for both.
void CResultTabGrid::FillSingleNumberResults(int nResult)
{
    const CCalc calc = ResultOf(nResult);
    const bool bTenth = CProjectView::GetSettings().m_bExactRating;
    if (m_info.m_bASTM) {
        const CFieldPos& line = m_layout.m_resultLine;
        SetTextField(line, CResultLines::AstmLine(m_info, calc.m_dRating, bTenth, m_cDecimal));
        SetCellAlignment(line.nCol, line.nRow, kAlignVCenter);
        SetCellFontIndex(line.nCol, line.nRow, AddFont("Arial", 15, 600));
    } else {
        SetTextField(m_layout.m_singleNumber, CResultLines::SingleNumberLine(m_info, calc, bTenth, m_cDecimal));
    }
    SetTextField(m_layout.m_deviationSum, CResultLines::DeviationSum(calc.m_dDevSum, m_cDecimal));
    SetTextField(m_layout.m_maxDeviation, CResultLines::MaxDeviation(calc.m_dMaxDev, calc.m_nMaxDevBand, m_cDecimal));
}

// Covers all band rows of the page m_layout currently describes, including rows without a value.
// The note column is centred only for modified intensity projects, the case in which
// FillGroupHeadings gives it a heading.
void CResultTabGrid::AlignBandValues()
{
    const CResultLayout& l = m_layout;
    for (int nBand = CResultLayout::kFirstBand; nBand < CResultLayout::kFirstBand + CResultLayout::kBandRows; ++nBand) {
        SetCellAlignment(l.m_nValueCol, l.BandRow(nBand), kAlignRight);
        for (int nCol : l.BandValueCols())
            SetCellAlignment(nCol, l.BandRow(nBand), kAlignRight);
        if (m_info.m_bIntensityModified)
            SetCellAlignment(l.m_nNoteCol, l.BandRow(nBand), kAlignCenter);
    }
}

void CResultTabGrid::FillSpectrumTable()
{
    // -1 is outside the set range, so this is the overall result even when the project has sets.
    const CCalc calc = ResultOf(-1);
    const CResultSources sources = SourcesOf(calc);
    const CResultBandTexts texts(m_info, m_layout, sources);
    for (int nBand = CResultLayout::kFirstBand; nBand < CResultLayout::kFirstBand + CResultLayout::kBandRows; ++nBand)
        PutTexts(texts.Row(nBand));
    AlignBandValues();
}

// Works like FillSpectrumTable but takes its cells from PositionRow. Between the sets only calc
// differs, as SourcesOf reads the same measured spectra for each of them.
void CResultTabGrid::FillPositionSpectrumTable(int nResult)
{
    const CCalc calc = ResultOf(nResult);
    const CResultSources sources = SourcesOf(calc);
    const CResultBandTexts texts(m_info, m_layout, sources);
    for (int nBand = CResultLayout::kFirstBand; nBand < CResultLayout::kFirstBand + CResultLayout::kBandRows; ++nBand)
        PutTexts(texts.PositionRow(nBand));
    AlignBandValues();
}

// A whole page for one set result below the chart, at row
// 128 + 62 x nResult; the page-rows value is the page's own while it is made.
void CResultTabGrid::AppendPositionPage(int nResult)
{
    const int nFirstRow = m_nTotalRows + 6 + nResult * (CResultLayout::kPageRows + 4);
    // Enough rows for this page and one to spare on the last set. With 58 page rows, 122 total
    // rows and three sets, set 2 covers rows 252 to 309, and the count is 174 + 8 + 7 + 122 = 311.
    const int nRows = CResultLayout::kPageRows * SetCount() + 4 * nResult + 7 + m_nTotalRows;
    if (GetRowCount() < nRows)
        SetRowCount(nRows, FALSE);
    m_nPageRows = nFirstRow + CResultLayout::kPageRows;
    // Moves m_layout to the new page, so the same fill methods that made the first page now write
    // here.
    InitLayout(nFirstRow);
    for (int nRow : {nFirstRow + 5, nFirstRow + 7, nFirstRow + 8})
        SetRowHeight(nRow, 20);
    SetRowHeight(nFirstRow + CResultLayout::kPageRows - 1, 2);
    JoinLayoutCells();
    SetPageFonts();
    FillHeaderTexts();
    SetLayoutBorders();
    SetPageCellTypes();
    LoadEditableTexts();
    FillAdaptationTerms(nResult);
    FillPositionSpectrumTable(nResult);
    FillSingleNumberResults(nResult);
    // Must follow FillHeaderTexts, which writes the plain title into this field.
    SetTextField(m_layout.m_title, ResultOf(nResult).m_sLabel + ": " + m_info.m_sTitle);
    // Page rows and layout go back to the first page, so that calls made after this one do not
    // write into the set's page.
    m_nPageRows = CResultLayout::kPageRows;
    InitLayout(0);
    SetPrintedPageStarts();
}

// Each page prints on a sheet of its own: the table page, the chart below
// it, and each set's page with the four rows above it (the first set's
// page takes the last two of the six rows below the chart).
void CResultTabGrid::SetPrintedPageStarts()
{
    constexpr int kSetPageStride = CResultLayout::kPageRows + 4;
    std::vector<int> aStarts = {CResultLayout::kPageRows};
    // With 58 page rows, 122 total rows and a row count of 311, the starts are 58, 124, 186 and
    // 248; the next, 310, would need 372 rows. With the table page at row 0 that makes five sheets
    // for three sets, the nSets + 2 that CResultView::FillGrid sets.
    for (int nFirst = m_nTotalRows + 2; nFirst + kSetPageStride <= GetRowCount(); nFirst += kSetPageStride)
        aStarts.push_back(nFirst);
    GetPrintEngine()->SetPageStartRows(aStarts);
}

// ---------------------------------------------------------------------------
// Editable fields

void CResultTabGrid::LoadEditableTexts()
{
    // Without a project the fields keep what they show.
    const CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    const CReportInfo& doc = pProject->m_ReportInfo;
    SetSourceRoomVolumeText(doc.m_sSourceRoomVolume);
    SetRemarksText(doc.m_sRemarksLabel);
    SetReceivingRoomVolume(doc.m_dVolume);
    SetSeparatingArea(doc.m_dArea);
    if (m_info.m_bBB93)
        SetMaxReverberationTime(doc.m_dBB93ReverbTime);
    if (m_info.m_bDIN && m_info.m_bLoudspeaker && m_info.m_bFacade) {
        SetFacadeAngle(doc.m_dAngle);
        if (CResultNumbers::IsPresent(doc.m_dAngle)) {
            // The angle serves as the subscript of the quantity: 45 gives "45°". The value heading
            // is written again at once, because an update may call this method without
            // FillBandHeadings. An absent angle leaves the subscript as it was.
            m_info.m_sSubscript.Format("%2.0f\xB0", CResultNumbers::Shown(doc.m_dAngle, 0));
            SetCellText(m_layout.m_nValueCol, m_layout.m_nHeadingRow,
                        Tagged("<:F,Arial,13,500>", m_info.m_sIndexStr, m_info.m_sSubscript));
        }
    }
    if (m_info.m_bIntensity) {
        SetMeasurementSurfaceArea(doc.m_dMeasurementArea);
        // Has to come after SetSourceRoomVolumeText, as both write the same cell and the
        // absorption area must be what remains.
        if (m_info.m_bIntensityModified)
            SetReceivingRoomAbsorptionArea(doc.m_dReceivingRoomArea);
    }
    if (m_info.m_bASTM) {
        SetTemperature(doc.m_dTemperature1);
        SetHumidityText(doc.m_sHumidity);
    }
    // A fixed figure chosen by the impact flag, not a value of the project.
    if (m_info.m_bSS)
        SetUsageVolume(m_info.m_bImpact ? 31.0 : 3.1);
}

// Only fields the page shows are stored: a hidden field would store its
// empty cell over the project's value (the separating area of a project
// that does not show it), and the source-volume cell holds the receiving
// room's absorption area in a modified intensity project.
void CResultTabGrid::StoreEditableTexts()
{
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return;
    CReportInfo& doc = pProject->m_ReportInfo;
    if (!m_info.m_bAbsorption && !m_info.m_bReverberation && !m_info.m_bIntensityModified)
        doc.m_sSourceRoomVolume = GetSourceRoomVolumeText();
    doc.m_sRemarksLabel = GetRemarksText();
    doc.m_dVolume = GetReceivingRoomVolume();
    if (ShowsSeparatingArea())
        doc.m_dArea = GetSeparatingArea();
    // The same test as in LoadEditableTexts, so a project without these fields keeps its stored
    // temperature and humidity.
    if (m_info.m_bASTM) {
        doc.m_dTemperature1 = GetTemperature();
        doc.m_sHumidity = GetHumidityText();
    }
}
