/*
 * Answers the clipboard rules from the live tree control and the application object. A tree item
 * is flattened into a view that the rules can test without touching the tree, while the copied
 * records, report info and calculation are handed out as references into the application, so what
 * a copy stores there is what a later paste finds.
 */
#include "TreeBarClipboardHost.h"

#include "ProjectDocument.h"
#include "TreeDlg.h"
#include "VestolarApp.h"

#include "import/TreeItemData.h"

namespace {

CVestolarApp& TreeBarClipboardHostApp()
{
    // The cast is unchecked: it relies on the program's application object being a CVestolarApp.
    return *static_cast<CVestolarApp*>(AfxGetApp());
}

}  // namespace

CTreeItemView CTreeBarClipboardHost::ViewOf(HTREEITEM hItem)
{
    CTreeItemView view;
    // Must come before GetItemDocument, which takes null to mean the selected item and would give
    // an empty view the selection's project.
    if (hItem == nullptr)
        return view;
    CMultiTree& tree = m_treeBar.GetTreeCtrl();
    CProjectDocument* pProject = CProjectDocument::FromDocument(m_treeBar.GetItemDocument(hItem));
    view.m_pProject = pProject != nullptr ? &pProject->GetProject() : nullptr;
    view.m_dwData = tree.GetItemData(hItem);
    view.m_bHasChildren = tree.ItemHasChildren(hItem) != FALSE;
    view.m_bProjectNode = IsProjectNode(view.m_bHasChildren, view.m_dwData);
    view.m_sText = tree.GetItemText(hItem);
    HTREEITEM hParent = tree.GetParentItem(hItem);
    view.m_bHasParent = hParent != nullptr;
    view.m_dwParentData = hParent != nullptr ? tree.GetItemData(hParent) : 0;
    return view;
}

CTreeItemView CTreeBarClipboardHost::GetSelection()
{
    return ViewOf(m_treeBar.GetTreeCtrl().GetSelectedItem());
}

CMeasurementList& CTreeBarClipboardHost::GetCopiedRecords()
{
    return TreeBarClipboardHostApp().m_lCopyBuffer;
}

CReportInfo& CTreeBarClipboardHost::GetCopiedReportInfo()
{
    return TreeBarClipboardHostApp().m_reportInfo;
}

CCalc& CTreeBarClipboardHost::GetCopiedCalc()
{
    return TreeBarClipboardHostApp().m_calc;
}

void CTreeBarClipboardHost::ShowTreeMessage(UINT nIdPrompt)
{
    AfxMessageBox(nIdPrompt, MB_OK | MB_ICONINFORMATION);
}
