// The tree bar's commands that change names and tables: Rename and label
// editing, Import..., Read in Kel620, Swap, and the tree's keys (Del, F2,
// Enter, Escape and Ctrl+C/V in a label being edited).

#include "TreeDlg.h"

#include "views/DocumentCommands.h"
#include "ProjectDocument.h"
#include "TreeCommandRules.h"
#include "VestolarDoc.h"

#include "AfxModalState.h"

#include "import/InstrumentReadImport.h"
#include "import/TreeItemData.h"
#include "instrument/RiroSetup.h"
#include "model/ProjectDoc.h"
#include "res/resource.h"

namespace {

constexpr int kLabelLimit = 127;
constexpr DWORD kImportNameBufferSize = 2048;

// A multiple choice that does not fit the name buffer ends the dialog as a
// cancel, with the size it needed in the buffer's first two bytes.
bool IsNameBufferTooSmall(const OPENFILENAME& ofn)
{
    WORD nNeeded = 0;
    memcpy(&nNeeded, ofn.lpstrFile, sizeof nNeeded);
    return nNeeded > ofn.nMaxFile;
}

CString TreeDlgEditingLoadedString(UINT nId)
{
    CString s;
    s.LoadString(nId);
    return s;
}

}  // namespace

void CTreeDlg::OnRename()
{
    if (HTREEITEM hItem = m_wndTree.GetSelectedItem())
        m_wndTree.EditLabel(hItem);
}

void CTreeDlg::OnUpdateRename(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSelectionRenamable());
}

bool CTreeDlg::IsSelectionRenamable()
{
    CTreeItemRecord item;
    GetSelectedItem(item);
    return IsRenameOffered(m_clipboardHost.GetSelection(), IsAverageItem(item));
}

// The edit starts with the name the user can change: a project's node shows
// its long title ("Project2 - Normalized impact sound ..."), which taken as
// the new name would rename the project to it. Beneath a box, a dialog or a
// wait of the program (the tree's own click that starts an edit a moment
// later) none starts.
void CTreeDlg::OnBeginLabelEdit(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    CEdit* pEdit = m_wndTree.GetEditControl();
    if (pEdit != nullptr)
        pEdit->SetLimitText(kLabelLimit);
    m_bActive = true;
    const bool bRenamable = !CModalState::IsBeneath(m_hWnd) && IsSelectionRenamable();
    if (bRenamable && pEdit != nullptr) {
        pEdit->SetWindowText(StoredName(m_clipboardHost.GetSelection()));
        pEdit->SetSel(0, -1);
        if (m_labelEdit.GetSafeHwnd() == nullptr)
            m_labelEdit.SubclassWindow(pEdit->GetSafeHwnd());
    }
    *pResult = bRenamable ? FALSE : TRUE;
}

// The project's name as it is saved, or the measurement's title.
CString CTreeDlg::StoredName(const CTreeItemView& item)
{
    if (item.m_pProject == nullptr)
        return CString();
    if (item.m_bProjectNode)
        return item.m_pProject->m_sName;
    const CMeasurementList* pList = item.m_pProject->GetMeasurementList(static_cast<int>(item.m_dwParentData));
    if (pList == nullptr || !IsMeasurementLeaf(item.m_bHasChildren, item.m_dwData))
        return item.m_sText;
    return pList->GetAt(reinterpret_cast<POSITION>(item.m_dwData)).m_Spectrum.GetTitle();
}

void CTreeDlg::EndLabelEdit()
{
    if (m_wndTree.GetSafeHwnd() != nullptr && m_wndTree.GetEditControl() != nullptr)
        m_wndTree.EndEditLabelNow(FALSE);
}

// A result of TRUE takes the new label; anything refused keeps the old one.
// A name left as it was changes nothing: no rename, no recalculation, and
// the workspace is not marked modified. An edit that a box, a dialog or a
// wait of the program ends (it took the focus) renames nothing beneath it.
void CTreeDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    m_bActive = true;
    const auto* pInfo = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    *pResult = FALSE;
    if (pInfo->item.pszText == nullptr || pInfo->item.pszText[0] == '\0' || CModalState::IsBeneath(m_hWnd))
        return;
    const CTreeItemView item = m_clipboardHost.GetSelection();
    const CString sText(pInfo->item.pszText);
    if (item.m_pProject == nullptr || sText == StoredName(item))
        return;
    if (item.m_bProjectNode) {
        RenameProject(*item.m_pProject, sText);
        *pResult = TRUE;
    } else if (IsMeasurementLeaf(item.m_bHasChildren, item.m_dwData) && item.m_bHasParent) {
        *pResult = RenameMeasurement(*item.m_pProject, item, sText) ? TRUE : FALSE;
    }
}

void CTreeDlg::RenameProject(CProjectDoc& project, const CString& sName)
{
    m_wndTree.SetFocus();
    m_wndTree.SelectItem(m_wndTree.GetSelectedItem());
    project.m_sName = sName;
    project.m_ReportInfo.m_sTreeTitle = sName;
    project.Recalculate(0);
}

// An excluded measurement keeps its name.
bool CTreeDlg::RenameMeasurement(CProjectDoc& project, const CTreeItemView& leaf, const CString& sName)
{
    const int nTableId = static_cast<int>(leaf.m_dwParentData);
    CMeasurementList* pList = project.GetMeasurementList(nTableId);
    if (pList == nullptr)
        return false;
    const POSITION pos = reinterpret_cast<POSITION>(leaf.m_dwData);
    NBuildData copy = pList->GetAt(pos);
    if (copy.m_Spectrum.GetStatus() == NSpectrum::kExcluded)
        return false;
    copy.m_Spectrum.SetTitle(sName);
    pList->SetAt(pos, copy);
    project.Recalculate(nTableId);
    return true;
}

void CTreeDlg::OnImport()
{
    const CString sFilter = TreeDlgEditingLoadedString(IDS_IMPORT_FILTER);
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT, sFilter, this);
    CString sNames;
    dialog.m_ofn.lpstrFile = sNames.GetBuffer(kImportNameBufferSize);
    dialog.m_ofn.lpstrFile[0] = dialog.m_ofn.lpstrFile[1] = '\0';
    dialog.m_ofn.nMaxFile = kImportNameBufferSize;
    const CString sTitle = TreeDlgEditingLoadedString(IDS_IMPORT_TITLE);
    dialog.m_ofn.lpstrTitle = sTitle;
    const INT_PTR nResult = dialog.DoModal();
    CStringArray paths;
    if (nResult == IDOK) {
        for (POSITION pos = dialog.GetStartPosition(); pos != nullptr;)
            paths.Add(dialog.GetNextPathName(pos));
    } else if (IsNameBufferTooSmall(dialog.m_ofn)) {
        m_importHost.ShowImportMessage(IDS_IMPORT_TOO_MANY_FILES);
    }
    sNames.ReleaseBuffer(0);
    if (paths.GetSize() > 0)
        ImportFiles(paths);
}

void CTreeDlg::OnUpdateImport(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsImportOffered(m_clipboardHost.GetSelection(), CProjectDoc::GetProjectCounter()));
}

void CTreeDlg::OnReadInstrument()
{
    CRiroSetup link;
    if (link.ReadFromInstrument() != 1)
        return;
    CInstrumentReadImport(m_importHost).Import(link.m_nReadChannels, link.m_Data1, link.m_Data2);
}

void CTreeDlg::OnSwapTable()
{
    if (CProjectDocument* pProject = CProjectDocument::FromDocument(GetItemDocument(nullptr)))
        SwapSourceAndReceivingTables(pProject->GetProject(), &pProject->GetTreeItems());
}

void CTreeDlg::OnUpdateSwapTable(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSwapOffered(m_clipboardHost.GetSelection(), CProjectDoc::GetProjectCounter()));
}

// Export and Export All run the selected item's project's own commands.
void CTreeDlg::OnExport()
{
    if (CDocument* pDoc = GetItemDocument(nullptr))
        static_cast<CVestolarDoc*>(pDoc)->OnExport();
}

void CTreeDlg::OnExportAll()
{
    if (CDocument* pDoc = GetItemDocument(nullptr))
        static_cast<CVestolarDoc*>(pDoc)->OnExportAll();
}

void CTreeDlg::OnUpdateExport(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsExportOffered(m_clipboardHost.GetSelection(), CProjectDoc::GetProjectCounter()));
}

// Del and F2 run the bar's Delete and Rename as commands do, through the
// command route: nothing runs beneath a box, a dialog or a wait of the
// program, nor where the command is disabled.
void CTreeDlg::OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pKey = reinterpret_cast<NMTVKEYDOWN*>(pNMHDR);
    if (pKey->wVKey == VK_DELETE)
        SendMessage(WM_COMMAND, ID_EDIT_DELETE_MEASUREMENT, 0);
    else if (pKey->wVKey == VK_F2)
        SendMessage(WM_COMMAND, ID_EDIT_RENAME, 0);
    *pResult = 0;
}

// Enter and Escape finish a label edit; on a leaf or a view node Enter
// opens it. Ctrl+C and Ctrl+V in a label edit copy and paste its text
// rather than measurements. Shift+F10 on the tree opens the selection's
// menu as the menu key does: the tree control keeps that key to itself.
BOOL CTreeDlg::PreTranslateMessage(MSG* pMsg)
{
    const bool bShiftF10 = pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == VK_F10 &&
                           (HIWORD(pMsg->lParam) & KF_ALTDOWN) == 0 && (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (bShiftF10 && pMsg->hwnd == m_wndTree.GetSafeHwnd()) {
        SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pMsg->hwnd), MAKELPARAM(-1, -1));
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        if (CEdit* pEdit = m_wndTree.GetEditControl()) {
            pEdit->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        HTREEITEM hItem = m_wndTree.GetSelectedItem();
        if (hItem != nullptr && !m_wndTree.ItemHasChildren(hItem)) {
            SendMessage(WM_COMMAND, ID_VIEW_OPEN, 0);
            return TRUE;
        }
    }
    const bool bClipboardKey = pMsg->wParam == 'C' || pMsg->wParam == 'V';
    if (pMsg->message == WM_KEYDOWN && bClipboardKey && (::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        if (CEdit* pEdit = m_wndTree.GetEditControl()) {
            pEdit->SendMessage(pMsg->wParam == 'C' ? WM_COPY : WM_PASTE, 0, 0);
            return TRUE;
        }
    }
    return CTKSizeDialogBar::PreTranslateMessage(pMsg);
}
