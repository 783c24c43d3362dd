/*
 * Decides which tree commands are offered, from a snapshot of the item and its project's data,
 * without asking the tree control. Each rule refuses an item without a project first, which also
 * guards the later reads through the project pointer. Import, Swap and Export also need a project
 * counter of at least 1.
 */
#include "TreeCommandRules.h"

#include "views/DocumentCommands.h"

#include "import/TreeItemData.h"

namespace {

// Compared with an item's data, which for a table group is its table id.
constexpr DWORD_PTR kItemFacilityWith = 130;
constexpr DWORD_PTR kItemFacilityWithout = 131;

}  // namespace

bool IsRenameOffered(const CTreeItemView& item, bool bFirstInList)
{
    if (item.m_pProject == nullptr)
        return false;
    // Folders and table groups have children but are no project nodes; their labels are not the
    // user's to change.
    if (item.m_bHasChildren && !item.m_bProjectNode)
        return false;
    if (bFirstInList && !item.m_pProject->m_ReportInfo.m_bMultiplot)
        return false;
    if (item.m_bProjectNode)
        return true;
    return IsMeasurementLeaf(item.m_bHasChildren, item.m_dwData) && item.m_bHasParent;
}

bool IsImportOffered(const CTreeItemView& item, int nProjectCounter)
{
    if (item.m_pProject == nullptr || item.m_pProject->m_ReportInfo.m_bMultiplot || nProjectCounter < 1)
        return false;
    const DWORD_PTR dwData = item.m_dwData;
    const bool bRefusedItem = dwData == kItemWorkspace || dwData == kItemResults || dwData == kItemFacilityWith ||
        dwData == kItemFacilityWithout;
    // The refused items have children as well, so they must be named; requiring children then
    // drops the leaves, whose data is a pointer.
    return !bRefusedItem && item.m_bHasChildren;
}

// The kinds without both room tables are refused as the project's own
// Swap command refuses them.
bool IsSwapOffered(const CTreeItemView& item, int nProjectCounter)
{
    return item.m_pProject != nullptr && IsSwapTableOffered(item.m_pProject->m_ReportInfo) && nProjectCounter >= 1 &&
        item.m_dwData != kItemWorkspace;
}

bool IsExportOffered(const CTreeItemView& item, int nProjectCounter)
{
    return item.m_pProject != nullptr && !item.m_pProject->m_ReportInfo.m_bMultiplot && nProjectCounter >= 1 &&
        item.m_dwData != kItemWorkspace;
}

bool IsMultiplotTableItem(const CTreeItemView& item)
{
    return item.m_pProject != nullptr && item.m_pProject->m_ReportInfo.m_bMultiplot &&
        item.m_dwData == static_cast<DWORD_PTR>(kMultiplotTableId);
}

bool IsOpenOffered(const CTreeItemView& item)
{
    // A folder or group with children is refused, the multiplot group being the one exception.
    return item.m_pProject != nullptr && (!item.m_bHasChildren || IsMultiplotTableItem(item));
}

bool IsAddCurveOffered(const CTreeItemView& item)
{
    if (item.m_pProject == nullptr || !item.m_pProject->m_ReportInfo.m_bMultiplot)
        return false;
    const CMeasurementList* pCurves = item.m_pProject->GetMeasurementList(kMultiplotTableId);
    // Strictly less, because the command adds one more: at one below the limit it is offered, at
    // the limit it is not.
    return pCurves != nullptr && pCurves->GetCount() < kMaxMultiplotCurves;
}
