// The table clipboard of CTabGrid: copying cells and whole measurements,
// pasting the tables' own copies, an outside analyser's export, a column of
// band values or a title. The texts are read by the window-free classes
// CPastedText, CPastedNumber and CAnalyserExport.

#include "TabGrid.h"

#include "AnalyserExport.h"
#include "editing/BandRows.h"
#include "NewMeasurement.h"
#include "TabView.h"

#include "settings/AppSettings.h"
#include "views/ViewHost.h"
#include "model/FilingBatch.h"
#include "res/resource.h"

#include <algorithm>

namespace {

constexpr int kLastTitleCol = 3;
constexpr int kLastBand = CBandRows::kBandCount - 1;

// Records of the analyser export, and records without an instrument (0, 4),
// are never taken for a measurement read again.
bool IsExemptFromDuplicateTest(const NBuildData& rec)
{
    const int nType = rec.m_MeasSetup.GetInstrumentType(1);
    return nType == CAnalyserExport::kInstrumentType || nType == 0 || nType == 4;
}

int ActiveChannelOf(const NBuildData& rec)
{
    return rec.m_MeasSetup.IsChannelActivated(2) ? 2 : 1;
}

bool IsInList(const CMeasurementList& list, const NBuildData& rec)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const NBuildData& filed = list.GetNext(pos);
        if (filed.m_Time == rec.m_Time && ActiveChannelOf(filed) == ActiveChannelOf(rec))
            return true;
    }
    return false;
}

} // namespace

int CTabGrid::Refuse(UINT nIDPrompt)
{
    AfxMessageBox(nIDPrompt, MB_OK);
    return 1;
}

// A copy of cells without whole measurements empties the copy buffer, so
// that pasting its text never inserts the measurements of an earlier copy.
int CTabGrid::CopySelection()
{
    CopySelected();
    CMeasurementList& buffer = CViewHost::Get().MeasurementCopyBuffer();
    buffer.RemoveAll();
    for (INT_PTR i = 0; i < m_arrSelMeas.GetSize(); ++i) {
        if (NBuildData* pRec = RecordAt(static_cast<int>(m_arrSelMeas[i])))
            buffer.AddTail(*pRec);
    }
    return 0;
}

int CTabGrid::PasteText()
{
    CString sClipboard;
    if (GetClipboardText(sClipboard) != kGridDone || sClipboard.IsEmpty())
        return Refuse(IDS_INVALID_DATA_FORMAT);
    const CPastedText text(sClipboard);
    if (text.IsOtherQuantity(IsReverberation()))
        return Refuse(IDS_DATA_TYPE_CONFLICT);
    switch (text.GetKind()) {
    case CPastedText::kTableCopy:
        return InsertMeasurements();
    case CPastedText::kAnalyserExport:
        return PasteInstrumentText(text);
    default:
        return PastePlainText(text);
    }
}

// A column of values from a band cell down, or a title into row 0.
int CTabGrid::PastePlainText(const CPastedText& text)
{
    const int nCol = GetCurrentCol();
    const int nRow = GetCurrentRow();
    if (!text.HoldsTab() && nRow != 0)
        return PasteValueColumn(text, nCol, nRow);
    if (nRow != 0 || nCol <= kLastTitleCol)
        return Refuse(IDS_INVALID_DATA_FORMAT);
    if (text.LineCount() == 1 && !text.HoldsTab()) {
        CString sTitle = text.Line(0);
        sTitle.TrimLeft();
        sTitle.TrimRight();
        GetTabView()->RenameMeasurement(nCol, sTitle);
    }
    return 0;
}

// Line i goes to the band i rows below the current one, up to the upper band
// of the settings; only band rows take values. The table recalculates once,
// with the last value. A line whose number is unclear refuses the whole
// column before any value is written.
int CTabGrid::PasteValueColumn(const CPastedText& text, int nCol, int nRow)
{
    CGRCell cell;
    GetCellIndirect(nCol, nRow, &cell);
    const bool bBandRow = nRow >= CBandRows::kFirstBandRow && nRow <= CBandRows::RowOfBand(kLastBand);
    CTabView* pView = GetTabView();
    if (!bBandRow || cell.GetReadOnly() || !IsNumberParam(cell.GetParam()) || pView == nullptr)
        return Refuse(IDS_LOCKED_CELLS);
    const CPastedNumber::Kind kind = PastedKindOf(cell.GetParam());
    const int nFirstBand = CBandRows::BandOfRow(nRow);
    const int nLastBand = std::min(GetSettings().m_nUpperFreq, nFirstBand + text.LineCount() - 1);
    if (RefusesUnclearNumbers(text, nLastBand - nFirstBand + 1))
        return 1;
    for (int nBand = nFirstBand; nBand <= nLastBand; ++nBand) {
        const double dValue = CPastedNumber::BandValueOf(text.Line(nBand - nFirstBand), kind);
        pView->SetBandValue(nCol, dValue, nBand, FALSE, nBand == nLastBand);
    }
    return 0;
}

bool CTabGrid::RefusesUnclearNumbers(const CPastedText& text, int nLineCount)
{
    const int nLine = text.FirstUnclearNumberLine(nLineCount);
    if (nLine < 0)
        return false;
    CString sLine = text.Line(nLine);
    sLine.TrimRight();
    ShowUnclearNumber(nLine, sLine);
    return true;
}

// The message names the line as the user counts it, from 1.
void CTabGrid::ShowUnclearNumber(int nLine, const CString& sNumber)
{
    CString sLineNumber;
    sLineNumber.Format("%d", nLine + 1);
    CString sMessage;
    AfxFormatString2(sMessage, IDS_TABLE_PASTED_NUMBER_UNCLEAR, sLineNumber, sNumber);
    AfxMessageBox(sMessage, MB_OK);
}

// Each record of the copy buffer not yet in the table is filed into it with
// the mode and role of the table, so the document files it here and nowhere
// else; the table is then refilled from its list.
int CTabGrid::InsertMeasurements()
{
    const CMeasurementList& buffer = CViewHost::Get().MeasurementCopyBuffer();
    CTabView* pView = GetTabView();
    CMeasurementList* pList = pView != nullptr ? pView->GetMeasList() : nullptr;
    CProjectDoc* pProject = GetProject();
    if (buffer.IsEmpty() || pList == nullptr || pProject == nullptr)
        return Refuse(IDS_INVALID_DATA_FORMAT);
    const INT_PTR nCountBefore = pList->GetCount();
    CFilingBatch batch(*pProject);
    for (POSITION pos = buffer.GetHeadPosition(); pos != nullptr;) {
        NBuildData rec = buffer.GetNext(pos);
        const bool bExempt = IsExemptFromDuplicateTest(rec);
        if (!bExempt && IsInList(*pList, rec))
            continue;
        CNewMeasurement::AdaptToTable(rec, GetTableId(), pProject->m_ReportInfo);
        pProject->AddMeasurement(rec, !bExempt);
    }
    const bool bAllInserted = pList->GetCount() - nCountBefore == buffer.GetCount();
    ShowInsertedMeasurements();
    if (!bAllInserted)
        Refuse(IDS_IDENTICAL_MEASUREMENTS);
    return 0;
}

// The export is read whole before anything is filed: a refused export
// leaves the project as it was.
int CTabGrid::PasteInstrumentText(const CPastedText& text)
{
    CProjectDoc* pProject = GetProject();
    if (pProject == nullptr)
        return 1;
    std::vector<CAnalyserExport::CMeasurement> aMeasurements;
    CString sUnclearValue;
    switch (CAnalyserExport::Read(text, aMeasurements, sUnclearValue)) {
    case CAnalyserExport::kOctaveBands:
        return Refuse(IDS_OCTAVE_BANDS_NOT_PROCESSED);
    case CAnalyserExport::kLowerEdgeError:
        return Refuse(IDS_TABLE_LOWER_FREQ_ERROR);
    case CAnalyserExport::kUpperEdgeError:
        return Refuse(IDS_TABLE_UPPER_FREQ_ERROR);
    case CAnalyserExport::kUnclearValue:
        ShowUnclearNumber(CAnalyserExport::kValueLine, sUnclearValue);
        return 1;
    case CAnalyserExport::kRead:
        break;
    }
    CFilingBatch batch(*pProject);
    for (const CAnalyserExport::CMeasurement& meas : aMeasurements) {
        NBuildData rec = CNewMeasurement::Build(GetTableId(), pProject->m_ReportInfo, meas.m_sTitle, GetSettings());
        meas.CompleteRecord(rec);
        pProject->AddMeasurement(rec, FALSE);
    }
    ShowInsertedMeasurements();
    return 0;
}

void CTabGrid::ShowInsertedMeasurements()
{
    ForgetChanged();
    if (CProjectDoc* pProject = GetProject())
        pProject->Recalculate(GetTableId());
    GotoCell(GetColCount() - 2, 0);
}
