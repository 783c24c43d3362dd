#include "TreeDlg.h"

#include "ProjectDocument.h"
#include "VestolarApp.h"

#include "import/ImportDispatcher.h"
#include "import/TreeItemData.h"
#include "import/TreeLayout.h"
#include "model/TableGroups.h"
#include "res/resource.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTreeDlgTreeBarSizeStyle = 4;  // the bar's own context menu
constexpr COLORREF kMaskWhite = RGB(255, 255, 255);
constexpr int kTreeImageWidth = 16;
// The tree as a dialog template made it: its border became the sunken
// client edge, and it tells the bar nothing of its clicks. Its labels keep
// to the bar's width: a label wider than the bar is clipped at its edge
// rather than giving the tree a horizontal scroll bar, which the vertical
// one would bring as soon as it took its width from the labels.
constexpr DWORD kMeasurementTreeStyle = WS_CHILD | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                        TVS_EDITLABELS | TVS_SHOWSELALWAYS | TVS_NOHSCROLL;
constexpr DWORD kMeasurementTreeExStyle = WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY;

// A kind of project that has no table groups says so with four beeps.
void BeepNoGroups()
{
    for (int n = 0; n < 2; ++n) {
        ::Beep(500, 500);
        ::Beep(1500, 500);
    }
}

CProjectDoc& ProjectOf(CDocument* pDoc)
{
    return CProjectDocument::FromDocument(pDoc)->GetProject();
}

} // namespace

BEGIN_MESSAGE_MAP(CTreeDlg, CTKSizeDialogBar)
    ON_NOTIFY(NM_SETFOCUS, IDC_MEASUREMENT_TREE, OnTreeSetFocus)
    ON_NOTIFY(NM_KILLFOCUS, IDC_MEASUREMENT_TREE, OnTreeKillFocus)
    ON_NOTIFY(TVN_ITEMEXPANDING, IDC_MEASUREMENT_TREE, OnTreeItemExpanding)
    ON_NOTIFY(NM_DBLCLK, IDC_MEASUREMENT_TREE, OnTreeDblClk)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_EDIT_DELETE_MEASUREMENT, OnDelete)
    ON_UPDATE_COMMAND_UI(ID_EDIT_DELETE_MEASUREMENT, OnUpdateDelete)
    ON_COMMAND(ID_PROJECT_SET_ACTIVE, OnSetActiveProject)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_SET_ACTIVE, OnUpdateSetActiveProject)
    ON_COMMAND(ID_VIEW_OPEN, OnOpen)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OPEN, OnUpdateOpen)
    ON_COMMAND(ID_EDIT_ADD_MEASUREMENT, OnAddCurve)
    ON_UPDATE_COMMAND_UI(ID_EDIT_ADD_MEASUREMENT, OnUpdateAddCurve)
    ON_COMMAND(ID_VIEW_PROPERTIES, OnProperties)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PROPERTIES, OnUpdateProperties)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_MESSAGE(kTreeDropMessage, OnTreeDrop)
    ON_COMMAND(ID_EDIT_RENAME, OnRename)
    ON_UPDATE_COMMAND_UI(ID_EDIT_RENAME, OnUpdateRename)
    ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_MEASUREMENT_TREE, OnBeginLabelEdit)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_MEASUREMENT_TREE, OnEndLabelEdit)
    ON_NOTIFY(TVN_KEYDOWN, IDC_MEASUREMENT_TREE, OnTreeKeyDown)
    ON_COMMAND(ID_FILE_IMPORT, OnImport)
    ON_UPDATE_COMMAND_UI(ID_FILE_IMPORT, OnUpdateImport)
    ON_COMMAND(ID_FILE_READ_KEL620, OnReadInstrument)
    ON_UPDATE_COMMAND_UI(ID_FILE_READ_KEL620, OnUpdateImport)
    ON_COMMAND(ID_EXTRAS_SWAP_TABLE, OnSwapTable)
    ON_UPDATE_COMMAND_UI(ID_EXTRAS_SWAP_TABLE, OnUpdateSwapTable)
    ON_COMMAND(ID_FILE_EXPORT, OnExport)
    ON_COMMAND(ID_FILE_EXPORT_ALL, OnExportAll)
    ON_UPDATE_COMMAND_UI(ID_FILE_EXPORT, OnUpdateExport)
    ON_UPDATE_COMMAND_UI(ID_FILE_EXPORT_ALL, OnUpdateExport)
END_MESSAGE_MAP()

CTreeDlg::CTreeDlg() : CTKSizeDialogBar(kTreeDlgTreeBarSizeStyle)
{
}

CTreeDlg::~CTreeDlg() = default;

int CTreeDlg::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return CTKSizeDialogBar::Create(pParentWnd, nIDTemplate, nStyle, nID) ? 1 : 0;
}

// The tree stays hidden until the first project fills it, and a tree view
// makes its tooltip window, a top-level popup, as it is made: the two are
// made when the tree is first needed, not on the way to the main window.
CMultiTree& CTreeDlg::GetTreeCtrl()
{
    if (m_wndTree.GetSafeHwnd() == nullptr)
        CreateTree();
    return m_wndTree;
}

BOOL CTreeDlg::CreateTree()
{
    CRect rect;
    GetClientRect(&rect);
    if (!m_wndTree.CreateEx(kMeasurementTreeExStyle, WC_TREEVIEW, nullptr, kMeasurementTreeStyle, rect, this,
                            IDC_MEASUREMENT_TREE))
        return FALSE;
    m_wndTree.SetFont(GetFont(), FALSE);
    return TRUE;
}

// Files dropped anywhere on the bar reach the tree's drop target, which hands
// them back here to be imported.
BOOL CTreeDlg::OnInitDialog()
{
    CTKSizeDialogBar::OnInitDialog();
    m_wndTree.RegisterDropTarget(this);
    m_wndTree.SetFileImporter(this);
    return TRUE;
}

// Files dropped while a field of a project window is being edited: the edit
// ends first, so that the refilled tables and pages keep what was typed.
int CTreeDlg::ImportFiles(CStringArray& paths)
{
    if (!GetVestolarApp().EndFieldEdits())
        return -1;
    CImportDispatcher dispatcher(m_importHost);
    return dispatcher.ImportFiles(paths);
}

// Shows the project: its node, open, and its two folders, closed, whose
// items wait for their first need (FillProjectFolders): Wine's tree looks
// for an item among all it holds at each message that names one, so every
// item made at the open slowed the open of the next projects. The redraw is
// held for the fill, so that the tree repaints once the rows that changed,
// those of the project above included, whose line now goes on down to the
// new project: filled while drawn, the tree left that line off the screen.
int CTreeDlg::FillTree(CDocument* pDoc, HTREEITEM hInsertAfter)
{
    CProjectDocument* pProject = CProjectDocument::FromDocument(pDoc);
    if (pProject == nullptr)
        return 0;
    if (!m_bRedrawStopped && !m_wndTree.IsWindowVisible())
        StartWorkspace();
    HoldRedraw();
    const CReportInfo& info = pProject->GetProject().m_ReportInfo;
    HTREEITEM hProject = InsertItem(TVI_ROOT, info.m_sTreeTitle, kImageProject, kImageProject, TRUE,
                                    reinterpret_cast<DWORD_PTR>(pDoc), TVIS_BOLD | TVIS_EXPANDED, hInsertAfter);
    pProject->GetTreeItems().Attach(this, hProject);
    InsertProjectFolders(info, hProject);
    UpdateWorkspaceItem(pDoc);
    m_wndTree.Expand(m_wndTree.GetRootItem(), TVE_EXPAND);
    ReleaseRedraw();
    return 0;
}

void CTreeDlg::FillProjectFolders(HTREEITEM hProject)
{
    CDocument* pDoc = reinterpret_cast<CDocument*>(m_wndTree.GetItemData(hProject));
    const HTREEITEM hResults = m_wndTree.GetChildItem(hProject);
    InsertResultNodes(ProjectOf(pDoc).m_ReportInfo, hResults);
    InsertTableGroups(pDoc, m_wndTree.GetNextSiblingItem(hResults));
}

// The replacement's folders are filled where the project's were, so that
// its items can take their states.
void CTreeDlg::TakeOverItemStates(HTREEITEM hFrom, HTREEITEM hTo)
{
    HoldRedraw();
    CProjectTreeItems* pFrom = ProjectItemsOf(hFrom);
    CProjectTreeItems* pTo = ProjectItemsOf(hTo);
    if (pFrom != nullptr && pTo != nullptr && pFrom->AreFoldersFilled())
        pTo->FillFolders();
    OpenAsIn(hFrom, hTo);
    if (const HTREEITEM hSelected = SamePlaceIn(hTo, hFrom, m_wndTree.GetSelectedItem()))
        m_wndTree.SelectItem(hSelected);
    ReleaseRedraw();
}

// hTo and the items under it are open or closed as hFrom and the items in
// the same places under it.
void CTreeDlg::OpenAsIn(HTREEITEM hFrom, HTREEITEM hTo)
{
    const UINT nOpen = m_wndTree.GetItemState(hFrom, TVIS_EXPANDED) & TVIS_EXPANDED;
    if ((m_wndTree.GetItemState(hTo, TVIS_EXPANDED) & TVIS_EXPANDED) != nOpen)
        m_wndTree.Expand(hTo, nOpen != 0 ? TVE_EXPAND : TVE_COLLAPSE);
    HTREEITEM hToChild = m_wndTree.GetChildItem(hTo);
    for (HTREEITEM hFromChild = m_wndTree.GetChildItem(hFrom); hFromChild != nullptr && hToChild != nullptr;
         hFromChild = m_wndTree.GetNextSiblingItem(hFromChild), hToChild = m_wndTree.GetNextSiblingItem(hToChild))
        OpenAsIn(hFromChild, hToChild);
}

// The item of hTo in the place hItem has within hFrom, or the last one on
// the way there that hTo has (a leaf the other version lacks gives its
// group); null when hItem does not lie within hFrom.
HTREEITEM CTreeDlg::SamePlaceIn(HTREEITEM hTo, HTREEITEM hFrom, HTREEITEM hItem)
{
    std::vector<int> aPlaces;  // each item's place among its siblings, from hItem up
    for (; hItem != nullptr && hItem != hFrom; hItem = m_wndTree.GetParentItem(hItem)) {
        int nPlace = 0;
        for (HTREEITEM hBefore = m_wndTree.GetPrevSiblingItem(hItem); hBefore != nullptr;
             hBefore = m_wndTree.GetPrevSiblingItem(hBefore))
            ++nPlace;
        aPlaces.push_back(nPlace);
    }
    if (hItem == nullptr)
        return nullptr;
    for (auto it = aPlaces.rbegin(); it != aPlaces.rend(); ++it) {
        HTREEITEM hChild = m_wndTree.GetChildItem(hTo);
        for (int n = 0; n < *it && hChild != nullptr; ++n)
            hChild = m_wndTree.GetNextSiblingItem(hChild);
        if (hChild == nullptr)
            break;
        hTo = hChild;
    }
    return hTo;
}

void CTreeDlg::StartWorkspace()
{
    GetTreeCtrl().ShowWindow(SW_SHOW);
    FitTreeToBar();
    if (m_ImageList.GetSafeHandle() == nullptr)
        LoadTreeImages();
    m_wndTree.SetImageList(&m_ImageList, TVSIL_NORMAL);
    m_wndTree.DeleteAllItems();
    CString sWorkspace;
    sWorkspace.LoadString(IDS_TREE_MY_WORKSPACE);
    InsertItem(TVI_ROOT, sWorkspace, kImageWorkspace, kImageWorkspace, TRUE, kItemWorkspace, TVIS_EXPANDED);
}

// The pictures in 24-bit colour with a mask, as the system's own lists hold
// them: a list loaded as the bitmap is stored, in 256 colours, had each
// picture converted to the screen's colours at every row the tree drew.
void CTreeDlg::LoadTreeImages()
{
    CBitmap strip;
    BITMAP size = {};
    if (strip.LoadBitmap(IDB_TREEIMAGES) && strip.GetBitmap(&size) != 0 &&
        m_ImageList.Create(kTreeImageWidth, size.bmHeight, ILC_COLOR24 | ILC_MASK, size.bmWidth / kTreeImageWidth, 1))
        m_ImageList.Add(&strip, kMaskWhite);
}

// Both folders show the button that opens them, filled or not.
void CTreeDlg::InsertProjectFolders(const CReportInfo& info, HTREEITEM hProject)
{
    CString sResults;
    sResults.LoadString(IDS_TREE_RESULTS);
    InsertItem(hProject, sResults, kImageFolderClosed, kImageFolderClosed, TRUE, kItemResults);
    CString sMeasurementData;
    sMeasurementData.LoadString(IDS_TREE_MEASUREMENT_DATA);
    InsertItem(hProject, sMeasurementData, kImageFolderClosed, kImageFolderClosed, TRUE, kItemMeasurementData);
    if (TableGroupsOf(info).empty())
        BeepNoGroups();
}

void CTreeDlg::InsertResultNodes(const CReportInfo& info, HTREEITEM hResults)
{
    for (const CResultNode& node : ResultNodesOf(info))
        InsertItem(hResults, node.m_sText, node.m_nImage, node.m_nImage, FALSE, node.m_dwData);
}

void CTreeDlg::InsertTableGroups(CDocument* pDoc, HTREEITEM hData)
{
    CProjectTreeItems& items = CProjectDocument::FromDocument(pDoc)->GetTreeItems();
    for (int nTableId : TableGroupsOf(ProjectOf(pDoc).m_ReportInfo))
        items.SetTableItem(nTableId, InsertTableGroup(pDoc, hData, nTableId));
}

// The project's items of an item of it; null for the workspace item.
CProjectTreeItems* CTreeDlg::ProjectItemsOf(HTREEITEM hItem)
{
    CProjectDocument* pProject = CProjectDocument::FromDocument(GetItemDocument(hItem));
    return pProject != nullptr ? &pProject->GetTreeItems() : nullptr;
}

// An untitled project in a workspace that has a file keeps the workspace's
// name on the workspace item; any other project names it.
void CTreeDlg::UpdateWorkspaceItem(CDocument* pDoc)
{
    CString sUntitled;
    sUntitled.LoadString(AFX_IDS_UNTITLED);
    const CVestolarApp* pApp = static_cast<CVestolarApp*>(AfxGetApp());
    if (!pApp->m_sWorkspacePath.IsEmpty() && pDoc->GetTitle() == sUntitled)
        return;
    // Every project of a workspace opened names it alike: the tree measures
    // a text set anew, so the same text is not set again.
    const HTREEITEM hRoot = m_wndTree.GetRootItem();
    if (hRoot == nullptr || m_wndTree.GetItemText(hRoot) != pDoc->GetTitle())
        SetRootText(pDoc->GetTitle());
}

HTREEITEM CTreeDlg::InsertTableGroup(CDocument* pDoc, HTREEITEM hParent, int nTableId)
{
    CProjectDoc& project = ProjectOf(pDoc);
    HTREEITEM hGroup = InsertItem(hParent, TableGroupLabelOf(project.m_ReportInfo, nTableId), kImageFolderClosed,
                                  kImageFolderClosed, TRUE, static_cast<DWORD_PTR>(nTableId));
    const CMeasurementList* pList = project.GetMeasurementList(nTableId);
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;) {
        const POSITION posRecord = pos;
        const NBuildData& rec = pList->GetNext(pos);
        InsertItem(hGroup, rec.m_Spectrum.GetTitle(), MeasurementImageOf(nTableId), MeasurementImageOf(nTableId),
                   FALSE, reinterpret_cast<DWORD_PTR>(posRecord));
    }
    return hGroup;
}

int CTreeDlg::AddMeasurementItem(HTREEITEM hGroup, int nTableId, POSITION pos, const CString& sText)
{
    if (nTableId < kFirstTableId || nTableId > kLastTableId)
        return 0;
    const int nImage = MeasurementImageOf(nTableId);
    BeginBatch();
    const DWORD_PTR dwData = reinterpret_cast<DWORD_PTR>(pos);
    m_leafIndex.Added(hGroup, InsertItem(hGroup, sText, nImage, nImage, FALSE, dwData), dwData);
    OpenAtBatchEnd(hGroup);
    EndBatch();
    return 0;
}

void CTreeDlg::OpenFiledGroup(HTREEITEM hGroup)
{
    BeginBatch();
    OpenAtBatchEnd(hGroup);
    EndBatch();
}

void CTreeDlg::OpenAtBatchEnd(HTREEITEM hGroup)
{
    if (std::find(m_aBatchGroups.begin(), m_aBatchGroups.end(), hGroup) == m_aBatchGroups.end())
        m_aBatchGroups.push_back(hGroup);
}

// A leaf filed on its own is a batch of one. Opening a group costs the tree
// a layout of all its items: a batch of leaves opens each group it filled
// once, at its end. The tree's redraw is held meanwhile (HoldRedraw), so
// that it neither lays out nor sets its scroll bar for each new leaf; it
// does both once, shows the opened groups' leaves, and paints once, when the
// redraw comes back.
void CTreeDlg::BeginBatch()
{
    if (m_nBatchDepth++ == 0)
        HoldRedraw();
}

void CTreeDlg::EndBatch()
{
    if (m_nBatchDepth == 0 || --m_nBatchDepth > 0)
        return;
    std::vector<HTREEITEM> aOpened;
    for (HTREEITEM hGroup : m_aBatchGroups) {
        if (OpenGroup(hGroup))
            aOpened.push_back(hGroup);
    }
    m_aBatchGroups.clear();
    if (std::exchange(m_bBatchTakesFocus, false))
        TakeFocusAndSelect(m_hBatchSelection, nullptr);
    ForgetBatchItems();
    ReleaseRedraw(aOpened);
}

// The items a batch keeps handles of, when it ends or when items it does not
// follow go.
void CTreeDlg::ForgetBatchItems()
{
    m_leafIndex.Forget();
    m_hBatchSelection = nullptr;
}

// The group's project and the group take the expanded state while the
// redraw is held. They are not expanded through the tree's command: under
// Wine each such expansion cost 10 ms with the redraw held, measuring the
// leaves below and scrolling, and the tree lays them out again anyway when
// its redraw comes back. An item open already is left alone. True when
// either was closed.
bool CTreeDlg::OpenGroup(HTREEITEM hGroup)
{
    bool bOpened = false;
    for (HTREEITEM hItem : {m_wndTree.GetParentItem(hGroup), hGroup}) {
        if ((m_wndTree.GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) == 0) {
            m_wndTree.SetItemState(hItem, TVIS_EXPANDED, TVIS_EXPANDED);
            m_wndTree.ShowFolderState(hItem);
            bOpened = true;
        }
    }
    return bOpened;
}

// A group just opened shows as many of its leaves as the tree holds, and
// itself, as an item the tree expands does: the tree scrolls to the last
// leaf, then back to the group if that went out of view. Done once the
// redraw is back, when the tree knows its rows.
void CTreeDlg::ShowLeavesOf(HTREEITEM hGroup)
{
    HTREEITEM hLast = nullptr;
    for (HTREEITEM hLeaf = m_wndTree.GetChildItem(hGroup); hLeaf != nullptr; hLeaf = m_wndTree.GetNextSiblingItem(hLeaf))
        hLast = hLeaf;
    if (hLast != nullptr)
        m_wndTree.EnsureVisible(hLast);
    m_wndTree.EnsureVisible(hGroup);
}

// The tree takes the focus, and the item after the removed leaf the
// selection, or the group when the leaf was its last; when no leaf carries
// the position the selection stays.
int CTreeDlg::RemoveMeasurementItem(HTREEITEM hGroup, POSITION pos)
{
    const HTREEITEM hLeaf = FindLeaf(hGroup, pos);
    if (hLeaf == nullptr) {
        TakeFocusAndSelect(nullptr, nullptr);
        return 0;
    }
    const HTREEITEM hNext = m_wndTree.GetNextSiblingItem(hLeaf);
    TakeFocusAndSelect(hNext != nullptr ? hNext : hGroup, hLeaf);
    m_wndTree.DeleteItem(hLeaf);
    m_leafIndex.Removed(hGroup, reinterpret_cast<DWORD_PTR>(pos));
    return 0;
}

// Inside a batch the focus and the selection move once, when it ends, to
// where its last removal left them: moved at each leaf, a delete of 50
// measurements selected and scrolled to 50 items the user never saw. A leaf
// about to go that holds the selection hands it on at once, before the tree
// would move the selection itself.
void CTreeDlg::TakeFocusAndSelect(HTREEITEM hItem, HTREEITEM hLeafGoing)
{
    if (m_nBatchDepth > 0) {
        m_bBatchTakesFocus = true;
        if (hItem != nullptr)
            m_hBatchSelection = hItem;
        if (hLeafGoing == nullptr || m_wndTree.GetSelectedItem() != hLeafGoing)
            return;
    }
    m_wndTree.SetFocus();
    if (hItem != nullptr)
        m_wndTree.SelectItem(hItem);
}

int CTreeDlg::UpdateMeasurementItem(HTREEITEM hGroup, POSITION pos, const CString& sText)
{
    if (HTREEITEM hLeaf = FindLeaf(hGroup, pos))
        m_wndTree.SetItemText(hLeaf, sText);
    return 0;
}

// Set only when it changes: each setting lays out and repaints the tree,
// whose cost grows with the projects it shows (every save sets it).
void CTreeDlg::SetRootText(CString sText)
{
    if (m_wndTree.GetSafeHwnd() == nullptr)
        return;
    HTREEITEM hRoot = m_wndTree.GetRootItem();
    if (hRoot != nullptr && m_wndTree.GetItemText(hRoot) != sText)
        m_wndTree.SetItemText(hRoot, sText);
}

void CTreeDlg::MarkActiveProject(int nProjectNumber)
{
    for (HTREEITEM hItem = m_wndTree.GetRootItem(); hItem != nullptr; hItem = m_wndTree.GetNextSiblingItem(hItem)) {
        const DWORD_PTR dwData = m_wndTree.GetItemData(hItem);
        if (!IsProjectNode(m_wndTree.ItemHasChildren(hItem), dwData))
            continue;
        const bool bActive = ProjectOf(reinterpret_cast<CDocument*>(dwData)).m_nProjectNumber == nProjectNumber;
        const int nImage = bActive ? kImageActiveProject : kImageWorkspace;
        m_wndTree.SetItemImage(hItem, nImage, nImage);
    }
}

void CTreeDlg::RemoveProjectItem(HTREEITEM hProject)
{
    ForgetBatchItems();
    if (m_wndTree.GetSafeHwnd() != nullptr)
        m_wndTree.DeleteItem(hProject);
}

// The projects still open forget their items, so that closing them later
// deletes no item twice.
void CTreeDlg::ClearTree()
{
    if (m_wndTree.GetSafeHwnd() == nullptr)
        return;
    for (HTREEITEM hItem = m_wndTree.GetRootItem(); hItem != nullptr; hItem = m_wndTree.GetNextSiblingItem(hItem)) {
        const DWORD_PTR dwData = m_wndTree.GetItemData(hItem);
        if (IsProjectNode(m_wndTree.ItemHasChildren(hItem), dwData))
            CProjectDocument::FromDocument(reinterpret_cast<CDocument*>(dwData))->GetTreeItems().Detach();
    }
    ForgetBatchItems();
    m_wndTree.DeleteAllItems();
    ResumeRedraw();
    m_wndTree.ShowWindow(SW_HIDE);
}

void CTreeDlg::HoldRedraw()
{
    ++m_nRedrawHolds;
    StopRedrawWhileHeld();
}

void CTreeDlg::ReleaseRedraw(const std::vector<HTREEITEM>& aOpenedGroups)
{
    if (m_nRedrawHolds == 0 || --m_nRedrawHolds > 0)
        return;
    ResumeRedraw(aOpenedGroups);
}

// Only a shown tree is stopped: stopping the redraw takes the window's
// visible flag away, and the tree must neither look hidden to FillTree nor
// come back shown when it was cleared and hidden meanwhile (ClearTree resumes
// the redraw before it hides the tree; the next FillTree stops it again).
// The flag goes through the default window procedure, as the redraw's stop
// takes it: Wine's tree control keeps it, and then draws its scroll bar
// anew for every expanded state, layout and scroll until the redraw comes
// back (2 to 6 ms each under Wine), a picture nobody sees before the next.
void CTreeDlg::StopRedrawWhileHeld()
{
    if (m_nRedrawHolds == 0 || m_bRedrawStopped || m_wndTree.GetSafeHwnd() == nullptr ||
        !m_wndTree.IsWindowVisible())
        return;
    m_rowsBeforeHold.Take(m_wndTree);
    m_wndTree.SetRedraw(FALSE);
    ::DefWindowProc(m_wndTree.GetSafeHwnd(), WM_SETREDRAW, FALSE, 0);
    m_bRedrawStopped = true;
}

// The tree lays its items out again and shows the leaves of the groups just
// opened while it still draws nothing; then it is drawn once: the rows from
// the first that shows something else than before the hold down, and its
// scroll bar when that changed (the tree itself would draw all of it again
// whatever changed, though leaves that went or came may lie out of view).
void CTreeDlg::ResumeRedraw(const std::vector<HTREEITEM>& aOpenedGroups)
{
    const bool bWasStopped = m_bRedrawStopped;
    m_bRedrawStopped = false;
    if (bWasStopped)
        m_wndTree.SetRedraw(TRUE);
    for (HTREEITEM hGroup : aOpenedGroups)
        ShowLeavesOf(hGroup);
    if (!bWasStopped)
        return;
    ::DefWindowProc(m_wndTree.GetSafeHwnd(), WM_SETREDRAW, TRUE, 0);
    CTreeRowsShown rowsAfter;
    rowsAfter.TakeChangedSince(m_wndTree, m_rowsBeforeHold);
    rowsAfter.RepaintChangesSince(m_wndTree, m_rowsBeforeHold);
    m_rowsBeforeHold.Forget();
}

// Climbs from the item to its project node; the workspace item and the top
// of the tree have no project.
CDocument* CTreeDlg::GetItemDocument(HTREEITEM hItem)
{
    if (hItem == nullptr)
        hItem = m_wndTree.GetSelectedItem();
    for (; hItem != nullptr; hItem = m_wndTree.GetParentItem(hItem)) {
        const DWORD_PTR dwData = m_wndTree.GetItemData(hItem);
        if (dwData == kItemWorkspace)
            return nullptr;
        if (IsProjectNode(m_wndTree.ItemHasChildren(hItem), dwData))
            return reinterpret_cast<CDocument*>(dwData);
    }
    return nullptr;
}

void CTreeDlg::GetSelectedItem(CTreeItemRecord& rItem)
{
    rItem = CTreeItemRecord();
    rItem.m_hItem = m_wndTree.GetSelectedItem();
    if (rItem.m_hItem == nullptr)
        return;
    rItem.m_sText = m_wndTree.GetItemText(rItem.m_hItem);
    rItem.m_dwData = m_wndTree.GetItemData(rItem.m_hItem);
    rItem.m_bHasChildren = m_wndTree.ItemHasChildren(rItem.m_hItem);
}

// The summary leaf: the first record of the list of the item's group.
bool CTreeDlg::IsAverageItem(const CTreeItemRecord& item)
{
    CDocument* pDoc = GetItemDocument(nullptr);
    if (pDoc == nullptr || item.m_hItem == nullptr || IsProjectNode(item.m_bHasChildren, item.m_dwData))
        return false;
    HTREEITEM hParent = m_wndTree.GetParentItem(item.m_hItem);
    if (hParent == nullptr)
        return false;
    const CMeasurementList* pList = ProjectOf(pDoc).GetMeasurementList(static_cast<int>(m_wndTree.GetItemData(hParent)));
    return pList != nullptr && !pList->IsEmpty() &&
        item.m_dwData == reinterpret_cast<DWORD_PTR>(pList->GetHeadPosition());
}

HTREEITEM CTreeDlg::InsertItem(HTREEITEM hParent, const CString& sText, int nImage, int nSelectedImage,
                               BOOL bHasChildren, DWORD_PTR dwData, UINT nState, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT tvis = {};
    tvis.hParent = hParent;
    tvis.hInsertAfter = hInsertAfter;
    tvis.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM | TVIF_STATE;
    tvis.item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(sText));
    tvis.item.iImage = nImage;
    tvis.item.iSelectedImage = nSelectedImage;
    tvis.item.cChildren = bHasChildren ? 1 : 0;
    tvis.item.lParam = static_cast<LPARAM>(dwData);
    tvis.item.state = nState;
    tvis.item.stateMask = nState;
    return m_wndTree.InsertItem(&tvis);
}

// A batch reads a group's leaves once (CTreeLeafIndex); a leaf removed or
// renamed on its own is looked for among them as they stand.
HTREEITEM CTreeDlg::FindLeaf(HTREEITEM hGroup, POSITION pos)
{
    const HTREEITEM hLeaf = m_leafIndex.Find(m_wndTree, hGroup, reinterpret_cast<DWORD_PTR>(pos));
    if (m_nBatchDepth == 0)
        m_leafIndex.Forget();
    return hLeaf;
}

void CTreeDlg::FitTreeToBar()
{
    CRect rect;
    GetClientRect(&rect);
    m_wndTree.MoveWindow(&rect);
}

void CTreeDlg::OnSizedOrDocked(int cx, int cy, BOOL bFloating, int nFlags)
{
    if (m_wndTree.GetSafeHwnd() != nullptr && (m_bRedrawStopped || m_wndTree.IsWindowVisible()))
        FitTreeToBar();
}

// The bar's one control, the tree, takes no command's state: of the bar's
// update only its caption's look, which shows the focus, is left. The
// dialog bar's walk over its controls asked the window system twice at
// every idle pass, for nothing.
void CTreeDlg::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CTKSizeControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}

void CTreeDlg::OnTreeSetFocus(NMHDR* pNMHDR, LRESULT* pResult)
{
    m_bActive = true;
    *pResult = 0;
}

// A project's folder opened for the first time, by the user or by the
// program, is filled first; the tree then shows what was put in it.
void CTreeDlg::OnTreeItemExpanding(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMTREEVIEW* pView = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    const HTREEITEM hItem = pView->itemNew.hItem;
    const DWORD_PTR dwData = hItem != nullptr ? m_wndTree.GetItemData(hItem) : 0;
    if ((pView->action & TVE_EXPAND) != 0 && (dwData == kItemResults || dwData == kItemMeasurementData)) {
        if (CProjectTreeItems* pItems = ProjectItemsOf(hItem))
            pItems->FillFolders();
    }
    *pResult = 0;
}

// The label edit takes the focus from the tree, yet the tree stays the
// target of the commands.
void CTreeDlg::OnTreeKillFocus(NMHDR* pNMHDR, LRESULT* pResult)
{
    m_bActive = m_wndTree.GetEditControl() != nullptr;
    *pResult = 0;
}

// The tree's commands for the item under the cursor, which becomes the
// selection. The tree takes the focus and the main window owns the menu, so
// the frame updates and routes them as it does the main menu's; a click
// beside the items shows the bar's own menu. While the transfer program's
// document is embedded the tree offers nothing, nor while a field that
// refuses its text keeps the keyboard (it has said why).
void CTreeDlg::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    CString sCaption;
    if (pMainWnd != nullptr)
        pMainWnd->GetWindowText(sCaption);
    if (sCaption.Find("Kelport]") >= 0)
        return;
    HTREEITEM hItem = pWnd != nullptr && pWnd->GetSafeHwnd() == m_wndTree.GetSafeHwnd() ? ContextMenuItem(point)
                                                                                        : nullptr;
    if (hItem == nullptr) {
        CTKSizeDialogBar::OnContextMenu(pWnd, point);
        return;
    }
    if (!m_wndTree.TakesTheKeyboard())
        return;
    m_wndTree.SelectItem(hItem);
    CMenu menu;
    if (!menu.LoadMenu(IDR_TREE_CONTEXT_MENU))
        return;
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTALIGN | TPM_RIGHTBUTTON, point.x, point.y, pMainWnd);
    m_wndTree.SetItemState(hItem, 0, TVIS_SELECTED);
}

// The item under the cursor; from the keyboard (-1, -1) the selection, with
// the menu at the right and top of its label.
HTREEITEM CTreeDlg::ContextMenuItem(CPoint& point)
{
    if (point.x == -1 && point.y == -1) {
        HTREEITEM hSelected = m_wndTree.GetSelectedItem();
        CRect rect;
        if (hSelected == nullptr || !m_wndTree.GetItemRect(hSelected, &rect, TRUE))
            return nullptr;
        point = CPoint(rect.right, rect.top);
        m_wndTree.ClientToScreen(&point);
        return hSelected;
    }
    CPoint client = point;
    m_wndTree.ScreenToClient(&client);
    UINT nFlags = 0;
    HTREEITEM hItem = m_wndTree.HitTest(client, &nFlags);
    return (nFlags & TVHT_ONITEM) != 0 ? hItem : nullptr;
}
