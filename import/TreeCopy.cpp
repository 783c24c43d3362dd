#include "TreeCopy.h"

#include "TreeItemData.h"
#include "TreeLabelText.h"
#include "SummaryCopyLabels.h"
#include "res/resource.h"

#include "MeasValue.h"

namespace {

constexpr int kPracticalAbsorptionSpectrum = 9;

// A number of the descriptor as the report shows it, empty when it is
// missing.
CString NumberText(double dValue, int nDecimals)
{
    return IsMissingValue(dValue) ? CString() : NSpectrum::FloatToString(dValue, nDecimals);
}

// A record's export of a full band range is under a kilobyte: room for a
// whole project's text is taken once.
const int kExportBytesPerRecord = 1024;

// Room for nLength characters: the buffer keeps its size when it is released
// at the text's own length, so that appending up to it moves the text no more.
void ReserveRoom(CString& sText, int nLength)
{
    const int nTextLength = sText.GetLength();
    sText.GetBuffer(nLength);
    sText.ReleaseBuffer(nTextLength);
}

// The export of every record of a list, the summary record included,
// written onto the end of the text.
void AppendExportTextOf(CString& sText, const CMeasurementList& list)
{
    const CString sSeparator("\t");
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        sText += list.GetNext(pos).ExportText(sSeparator);
}

}  // namespace

const int CTreeCopy::kProjectTableOrder[11] = {122, 123, 128, 129, 125, 132, 124, 126, 127, 130, 131};

bool CTreeCopy::Copy(CString& sReport)
{
    const CTreeItemView item = m_host.GetSelection();
    if (item.m_pProject == nullptr)
        return false;
    CProjectDoc& project = *item.m_pProject;
    CMeasurementList& records = m_host.GetCopiedRecords();
    if (IsTableGroupCode(item.m_dwData)) {
        records.RemoveAll();
        sReport.Empty();
        CopyTable(project, static_cast<int>(item.m_dwData), sReport);
    } else if (IsMeasurementLeaf(item.m_bHasChildren, item.m_dwData)) {
        CopyLeaf(project, item);
        sReport.Empty();
        AppendExportTextOf(sReport, records);
    } else if (IsResultItemCode(item.m_dwData)) {
        records.RemoveAll();
        CopyResults(project, true);
        sReport = ResultAndDescriptionText(project);
    } else {
        CopyResults(project, item.m_dwData != kItemMeasurementData);
        records.RemoveAll();
        sReport = ResultAndDescriptionText(project);
        int nRecords = 0;
        for (int nTableId : kProjectTableOrder)
            nRecords += project.GetMeasurementList(nTableId)->GetCount();
        ReserveRoom(sReport, sReport.GetLength() + nRecords * kExportBytesPerRecord);
        for (int nTableId : kProjectTableOrder)
            CopyTable(project, nTableId, sReport);
    }
    return true;
}

// The measurements of a table; its summary record only in the multiplot
// table, where the first record is a curve like the others. The summary
// record is the average of the others: filed as a measurement of another
// table it would take part in that table's average a second time.
void CTreeCopy::AppendMeasurements(CMeasurementList& records, const CMeasurementList& list, int nTableId)
{
    POSITION pos = list.GetHeadPosition();
    if (pos != nullptr && nTableId != kMultiplotTableId)
        list.GetNext(pos);
    while (pos != nullptr) {
        NBuildData copy = list.GetNext(pos);
        records.AddTail(copy);
    }
}

// The buffer takes the table's measurements; the text for other programs
// keeps the whole table, its average first, as a spreadsheet reads it. A
// table the project's method does not use holds no record, and is written
// as its file holds it: its empty average alone, so that every table keeps
// its place in the text.
void CTreeCopy::CopyTable(CProjectDoc& project, int nTableId, CString& sReport)
{
    const CMeasurementList& list = *project.GetMeasurementList(nTableId);
    AppendMeasurements(m_host.GetCopiedRecords(), list, nTableId);
    if (list.IsEmpty() && nTableId != kMultiplotTableId)
        sReport += CProjectDoc::EmptySummaryRecord(nTableId).ExportText("\t");
    else
        AppendExportTextOf(sReport, list);
}

// The summary record, copied, is named after its table and the leaf's text:
// in another project it is an ordinary measurement.
void CTreeCopy::CopyLeaf(CProjectDoc& project, const CTreeItemView& leaf)
{
    CMeasurementList& records = m_host.GetCopiedRecords();
    records.RemoveAll();
    const int nTableId = static_cast<int>(leaf.m_dwParentData);
    const CMeasurementList* pList = leaf.m_bHasParent ? project.GetMeasurementList(nTableId) : nullptr;
    if (pList == nullptr)
        return;
    const POSITION pos = reinterpret_cast<POSITION>(leaf.m_dwData);
    NBuildData copy = pList->GetAt(pos);
    if (pos == pList->GetHeadPosition() && nTableId != kMultiplotTableId)
        copy.m_Spectrum.SetTitle(CopySummaryLabelOf(project.m_ReportInfo, nTableId) + " - " + leaf.m_sText);
    records.AddTail(copy);
}

// The main result carries the project's name, so that pasted as a curve it
// says where it came from.
void CTreeCopy::TitleMainResult(CProjectDoc& project)
{
    CString sTitle;
    sTitle.Format("%s - %s", static_cast<LPCTSTR>(project.m_sName), static_cast<LPCTSTR>(LoadedText(IDS_TREE_RESULTS)));
    project.m_Calc.m_aSpec[0].SetTitle(sTitle);
}

void CTreeCopy::CopyResults(CProjectDoc& project, bool bWithDescription)
{
    TitleMainResult(project);
    if (!bWithDescription)
        return;
    m_host.GetCopiedReportInfo() = project.m_ReportInfo;
    m_host.GetCopiedCalc() = project.m_Calc;
    m_host.SetDescriptionCopied();
}

CString CTreeCopy::ResultAndDescriptionText(const CProjectDoc& project) const
{
    const CCalc& calc = project.m_Calc;
    const int nSpectrum = project.m_ReportInfo.m_bAlpha_PW ? kPracticalAbsorptionSpectrum : 0;
    const NSpectrum result = IsMissingValue(calc.m_dRating) ? NSpectrum() : calc.m_aSpec[nSpectrum];
    return result.ExportText("Result", "\t") + DescriptionText(project.m_ReportInfo);
}

CString CTreeCopy::DescriptionText(const CReportInfo& info)
{
    CString s = "\r\nProject Description\r\n";
    s += "Date of test:\t" + info.m_sTestDate + "\r\n";
    s += "Client:\t" + info.m_sClient + "\r\n";
    s += info.m_sDescriptionLabel + "\t" + info.m_sDescription + "\r\n";
    s += info.m_sObjectLabel + "\t" + info.m_sObject + "\r\n";
    s += "Area:\t" + NumberText(info.m_dArea, 2) + "\r\n";
    s += "Volume Receive:\t" + NumberText(info.m_dVolume, 1) + "\r\n";
    s += "Volume Send:\t" + info.m_sSourceRoomVolume + "\r\n";
    s += "Company:\t" + info.m_sCompany + "\r\n";
    s += info.m_sReportNoLabel + "\t" + info.m_sReportNo + "\r\n";
    s += "Date:\t" + info.m_sDate + "\r\n";
    s += "Signature:\t" + info.m_sSignature + "\r\n";
    s += "Remarks:\t" + info.m_sRemarksLabel + "\r\n\r\n";
    return s;
}
