// The tree bar's commands on the selected item: delete a project or a
// measurement, make a project the active one, show the graph of a
// measurement or a table, open an item's window, and add a curve to a
// multiplot project's table.

#include "TreeDlg.h"

#include "ProjectDocument.h"
#include "ProjectWindows.h"
#include "TreeCommandRules.h"
#include "VestolarApp.h"

#include "import/TreeItemData.h"
#include "import/TreeLayout.h"
#include "multiplot/MultiplotTabView.h"
#include "res/resource.h"

#include "MultiLineGraph.h"

namespace {

CString LoadedString(UINT nId)
{
    CString sText;
    sText.LoadString(nId);
    return sText;
}

// A Yes/No question with the item's text in it; true for Yes.
bool ConfirmDelete(CWnd& owner, UINT nIdText, UINT nIdCaption, const CString& sItemText)
{
    CString sText;
    sText.Format(LoadedString(nIdText), static_cast<LPCTSTR>(sItemText));
    return owner.MessageBox(sText, LoadedString(nIdCaption), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

CVestolarApp& App()
{
    return *static_cast<CVestolarApp*>(AfxGetApp());
}

CProjectDoc& TreeDlgCommandsProjectOf(CDocument* pDoc)
{
    return CProjectDocument::FromDocument(pDoc)->GetProject();
}

int ProjectNumberOf(CDocument* pDoc)
{
    return TreeDlgCommandsProjectOf(pDoc).m_nProjectNumber;
}

// Table 130 holds results: its graphs always show a summary.
constexpr int kResultsTableId = 130;

}  // namespace

void CTreeDlg::OnDelete()
{
    CTreeItemRecord item;
    GetSelectedItem(item);
    CDocument* pDoc = GetItemDocument(nullptr);
    if (item.m_hItem == nullptr || pDoc == nullptr)
        return;
    if (IsProjectNode(item.m_bHasChildren, item.m_dwData))
        DeleteProject(item, pDoc);
    else if (IsMeasurementLeaf(item.m_bHasChildren, item.m_dwData))
        DeleteMeasurement(item, pDoc);
}

void CTreeDlg::OnUpdateDelete(CCmdUI* pCmdUI)
{
    CTreeItemRecord item;
    GetSelectedItem(item);
    CDocument* pDoc = GetItemDocument(nullptr);
    bool bEnable = false;
    if (item.m_hItem != nullptr && pDoc != nullptr) {
        bEnable = IsProjectNode(item.m_bHasChildren, item.m_dwData) ||
                  (IsMeasurementLeaf(item.m_bHasChildren, item.m_dwData) && IsDeletableLeaf(item, pDoc));
    }
    pCmdUI->Enable(bEnable);
}

// Every leaf of a multiplot project; in any other the summary leaf stays.
bool CTreeDlg::IsDeletableLeaf(const CTreeItemRecord& item, CDocument* pDoc)
{
    return CProjectDocument::FromDocument(pDoc)->GetProject().m_ReportInfo.m_bMultiplot || !IsAverageItem(item);
}

void CTreeDlg::DeleteProject(const CTreeItemRecord& item, CDocument* pDoc)
{
    if (!ConfirmDelete(*this, IDS_CONFIRM_PROJECT_DELETE, IDS_CONFIRM_PROJECT_DELETE_CAPTION, item.m_sText)) {
        m_wndTree.SetFocus();
        return;
    }
    CProjectDocument::FromDocument(pDoc)->GetTreeItems().RemoveFromTree();
    m_wndTree.SetFocus();
    m_wndTree.SelectItem(m_wndTree.GetRootItem());

    CVestolarApp& app = App();
    const int nProjectNumber = ProjectNumberOf(pDoc);
    CString sProjectFile;
    sProjectFile.Format("%s.%03d", static_cast<LPCTSTR>(app.m_sWorkspacePath), nProjectNumber);
    pDoc->GetDocTemplate()->RemoveDocument(pDoc);
    pDoc->OnCloseDocument();
    app.SetWorkspaceModified();
    if (!app.m_sWorkspacePath.IsEmpty())
        app.m_saDeletedProjectFiles.Add(sProjectFile);
}

// The first top-level item after the workspace item, when it is a project.
void CTreeDlg::ActivateFirstProject()
{
    CVestolarApp& app = App();
    app.m_nActiveProject = -1;
    const HTREEITEM hRoot = m_wndTree.GetRootItem();
    const HTREEITEM hNext = hRoot != nullptr ? m_wndTree.GetNextSiblingItem(hRoot) : nullptr;
    if (hNext == nullptr || !IsProjectNode(m_wndTree.ItemHasChildren(hNext), m_wndTree.GetItemData(hNext)))
        return;
    app.m_nActiveProject = ProjectNumberOf(reinterpret_cast<CDocument*>(m_wndTree.GetItemData(hNext)));
    MarkActiveProject(app.m_nActiveProject);
}

void CTreeDlg::DeleteMeasurement(const CTreeItemRecord& item, CDocument* pDoc)
{
    HTREEITEM hGroup = m_wndTree.GetParentItem(item.m_hItem);
    if (hGroup == nullptr || !IsDeletableLeaf(item, pDoc))
        return;
    if (!ConfirmDelete(*this, IDS_CONFIRM_MEASUREMENT_DELETE, IDS_CONFIRM_MEASUREMENT_DELETE_CAPTION,
                       item.m_sText)) {
        m_wndTree.SetFocus();
        return;
    }
    CProjectDoc& project = CProjectDocument::FromDocument(pDoc)->GetProject();
    project.RemoveMeasurement(static_cast<int>(m_wndTree.GetItemData(hGroup)), reinterpret_cast<POSITION>(item.m_dwData));
    project.Recalculate(0);
}

void CTreeDlg::OnSetActiveProject()
{
    CDocument* pDoc = GetItemDocument(nullptr);
    if (pDoc == nullptr)
        return;
    App().m_nActiveProject = ProjectNumberOf(pDoc);
    MarkActiveProject(App().m_nActiveProject);
}

void CTreeDlg::OnUpdateSetActiveProject(CCmdUI* pCmdUI)
{
    CTreeItemRecord item;
    GetSelectedItem(item);
    pCmdUI->Enable(item.m_hItem != nullptr && IsProjectNode(item.m_bHasChildren, item.m_dwData));
}

void CTreeDlg::OnOpen()
{
    OpenSelection();
}

void CTreeDlg::OnUpdateOpen(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsOpenOffered(m_clipboardHost.GetSelection()));
}

// Runs Open through the command route, as Enter does: nothing opens beneath
// a box, a dialog or a wait of the program. The result 0 lets the tree
// expand or collapse the item.
void CTreeDlg::OnTreeDblClk(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    SendMessage(WM_COMMAND, ID_VIEW_OPEN, 0);
    *pResult = 0;
}

// A view node opens its window; a measurement leaf its table's window on its
// record; the multiplot group its table.
void CTreeDlg::OpenSelection()
{
    CTreeItemRecord item;
    GetSelectedItem(item);
    CDocument* pDoc = GetItemDocument(nullptr);
    if (item.m_hItem == nullptr || pDoc == nullptr)
        return;
    if (IsMultiplotTableItem(m_clipboardHost.GetSelection())) {
        ShowWindowOf(pDoc, kMultiplotTableId, TRUE);
        return;
    }
    if (item.m_bHasChildren)
        return;
    if (IsItemCode(item.m_dwData)) {
        ShowWindowOf(pDoc, static_cast<int>(item.m_dwData), FALSE);
        return;
    }
    HTREEITEM hGroup = m_wndTree.GetParentItem(item.m_hItem);
    if (hGroup == nullptr)
        return;
    ShowWindowOf(pDoc, static_cast<int>(m_wndTree.GetItemData(hGroup)), TRUE);
}

// The window takes the focus, as one opened from the View menu: while the
// tree kept it, the window declined every command (Ctrl+P did nothing, Print
// stayed grey) until the user clicked into it. A kind without a window
// leaves the focus where it is.
void CTreeDlg::ShowWindowOf(CDocument* pDoc, int nViewKind, BOOL bTable)
{
    CProjectDocument::FromDocument(pDoc)->ShowView(nViewKind, bTable, TRUE);
    CView* pView = CProjectWindows::FindView(pDoc, nViewKind);
    if (pView != nullptr && pView->IsWindowVisible())
        pView->GetParentFrame()->SetFocus();
}

// The curve is added by the multiplot table, which the command opens first,
// so the user sees the new column and types its values there.
void CTreeDlg::OnAddCurve()
{
    CDocument* pDoc = GetItemDocument(nullptr);
    if (pDoc == nullptr || !IsAddCurveOffered(m_clipboardHost.GetSelection()))
        return;
    CProjectDocument::FromDocument(pDoc)->ShowView(kMultiplotTableId, TRUE, TRUE);
    if (auto* pTable = dynamic_cast<CMultiplotTabView*>(CProjectWindows::FindView(pDoc, kMultiplotTableId)))
        pTable->AddCurve();
}

void CTreeDlg::OnUpdateAddCurve(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsAddCurveOffered(m_clipboardHost.GetSelection()));
}

void CTreeDlg::OnProperties()
{
    CTreeItemRecord item;
    GetSelectedItem(item);
    CDocument* pDoc = GetItemDocument(nullptr);
    if (item.m_hItem == nullptr || pDoc == nullptr || item.m_dwData <= kItemMeasurementData)
        return;
    if (ShowSelectionGraph(item, pDoc))
        m_wndTree.SetFocus();
}

void CTreeDlg::OnUpdateProperties(CCmdUI* pCmdUI)
{
    CTreeItemRecord item;
    GetSelectedItem(item);
    CDocument* pDoc = GetItemDocument(nullptr);
    pCmdUI->Enable(item.m_hItem != nullptr && item.m_dwData >= static_cast<DWORD_PTR>(kFirstTableId) &&
                   pDoc != nullptr && !TreeDlgCommandsProjectOf(pDoc).m_ReportInfo.m_bMultiplot);
}

// A measurement leaf shows its record; the summary leaf and table 130 show
// the table's summary record; any other group shows every record of its
// table, summary first, in one graph. False when the item has no table.
bool CTreeDlg::ShowSelectionGraph(const CTreeItemRecord& item, CDocument* pDoc)
{
    const bool bLeaf = !IsItemCode(item.m_dwData);
    HTREEITEM hGroup = bLeaf ? m_wndTree.GetParentItem(item.m_hItem) : item.m_hItem;
    if (hGroup == nullptr)
        return false;
    const int nTableId = static_cast<int>(m_wndTree.GetItemData(hGroup));
    CProjectDoc& project = TreeDlgCommandsProjectOf(pDoc);
    CMeasurementList* pList = project.GetMeasurementList(nTableId);
    if (pList == nullptr || pList->IsEmpty())
        return false;
    const CString sTitle = GraphTitleOf(project.m_nProjectNumber, project.m_ReportInfo, nTableId);
    const CVestolarApp& app = App();
    if (bLeaf || nTableId == kResultsTableId) {
        const NBuildData record = bLeaf ? pList->GetAt(reinterpret_cast<POSITION>(item.m_dwData)) : pList->GetHead();
        const BOOL bMeasurement = bLeaf && nTableId != kResultsTableId && !IsAverageItem(item);
        record.ShowGraph(sTitle, app.m_nLowerFreq, app.m_nUpperFreq, bMeasurement);
        return true;
    }
    CArray<NSpectrum, const NSpectrum&> aSpectra;
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        aSpectra.Add(pList->GetNext(pos).m_Spectrum);
    CMultiLineGraph graph;
    graph.ShowGraph(sTitle, app.m_nLowerFreq, app.m_nUpperFreq, aSpectra);
    return true;
}
