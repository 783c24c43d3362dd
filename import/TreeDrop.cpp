/*
 * Copies a dragged tree item into the selected project by lending the application's copy buffer to
 * the paste classes. Drop sets the buffered records aside, has TakeDraggedRecords refill the
 * buffer from the item, pastes, and puts the old records back. Descriptor and results go their own
 * way: PasteDescriptionOf swaps them in, pastes and swaps them out while the records are still
 * being gathered, so before the measurements are pasted.
 */
#include "TreeDrop.h"

#include "DescriptionPaste.h"
#include "MeasurementPaste.h"
#include "SummaryCopyLabels.h"
#include "TreeCopy.h"
#include "TreeItemData.h"

void CTreeDrop::Drop(const CTreeItemView& dragged)
{
    if (dragged.m_pProject == nullptr)
        return;
    // A full copy, not a reference: the refill below empties this same list.
    const CMeasurementList kept(m_host.GetCopiedRecords());
    if (TakeDraggedRecords(dragged))
        CMeasurementPaste(m_host).PasteMeasurements();
    m_host.GetCopiedRecords() = kept;
}

// False for a leaf without a group, which copies nothing.
bool CTreeDrop::TakeDraggedRecords(const CTreeItemView& dragged)
{
    CProjectDoc& source = *dragged.m_pProject;
    CMeasurementList& records = m_host.GetCopiedRecords();
    const DWORD_PTR dwData = dragged.m_dwData;
    if (IsTableGroupCode(dwData)) {
        const int nTableId = static_cast<int>(dwData);
        records.RemoveAll();
        CTreeCopy::AppendMeasurements(records, *source.GetMeasurementList(nTableId), nTableId);
    } else if (IsResultItemCode(dwData)) {
        records.RemoveAll();
        PasteDescriptionOf(source, true);
    } else if (IsMeasurementLeaf(dragged.m_bHasChildren, dwData)) {
        const int nTableId = static_cast<int>(dragged.m_dwParentData);
        const CMeasurementList* pList = dragged.m_bHasParent ? source.GetMeasurementList(nTableId) : nullptr;
        if (pList == nullptr)
            return false;
        const POSITION pos = reinterpret_cast<POSITION>(dwData);
        NBuildData copy = pList->GetAt(pos);
        // Only the copy is retitled; the source's summary record keeps its title.
        if (pos == pList->GetHeadPosition() && nTableId != kMultiplotTableId)
            copy.m_Spectrum.SetTitle(DropSummaryLabelOf(source.m_ReportInfo, nTableId) + " - " + dragged.m_sText);
        records.RemoveAll();
        records.AddTail(copy);
    } else {
        records.RemoveAll();
        for (int nTableId : CTreeCopy::kProjectTableOrder)
            CTreeCopy::AppendMeasurements(records, *source.GetMeasurementList(nTableId), nTableId);
        // The measurement folder, code 121, brings the records of the tables without a descriptor;
        // a project node brings both.
        PasteDescriptionOf(source, dwData != kItemMeasurementData);
    }
    return true;
}

// The source's descriptor and results stand in the buffer only while they
// are pasted; the user's own copies come back after.
void CTreeDrop::PasteDescriptionOf(CProjectDoc& source, bool bPaste)
{
    // Stands ahead of the bPaste test, so the source's own main result is retitled even when no
    // description is pasted.
    CTreeCopy::TitleMainResult(source);
    if (!bPaste)
        return;
    CReportInfo& copiedInfo = m_host.GetCopiedReportInfo();
    CCalc& copiedCalc = m_host.GetCopiedCalc();
    const CReportInfo keptInfo(copiedInfo);
    const CCalc keptCalc(copiedCalc);
    copiedInfo = source.m_ReportInfo;
    copiedCalc = source.m_Calc;
    CDescriptionPaste(m_host).PasteProjectDescription();
    copiedInfo = keptInfo;
    copiedCalc = keptCalc;
}
