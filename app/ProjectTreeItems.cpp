#include "ProjectTreeItems.h"

#include "TreeDlg.h"

void CProjectTreeItems::Attach(CTreeDlg* pTreeBar, HTREEITEM hProjectItem)
{
    Detach();
    m_pTreeBar = pTreeBar;
    m_hProjectItem = hProjectItem;
}

void CProjectTreeItems::Detach()
{
    m_pTreeBar = nullptr;
    m_hProjectItem = nullptr;
    for (HTREEITEM& hGroup : m_hTableItems)
        hGroup = nullptr;
    m_bFoldersFilled = false;
}

// A closed project's node still carries the address of its document; left in
// the tree, the next walk over the projects (marking the active one, reading
// an item's project) would read the freed document.
void CProjectTreeItems::RemoveFromTree()
{
    if (m_pTreeBar != nullptr && m_hProjectItem != nullptr)
        m_pTreeBar->RemoveProjectItem(m_hProjectItem);
    Detach();
}

void CProjectTreeItems::SetTableItem(int nTableId, HTREEITEM hGroup)
{
    if (IsTable(nTableId))
        m_hTableItems[nTableId - kFirstTableId] = hGroup;
}

void CProjectTreeItems::FillFolders()
{
    if (m_bFoldersFilled || m_pTreeBar == nullptr || m_hProjectItem == nullptr)
        return;
    m_bFoldersFilled = true;
    m_pTreeBar->FillProjectFolders(m_hProjectItem);
}

HTREEITEM CProjectTreeItems::GetTableItem(int nTableId)
{
    FillFolders();
    return IsTable(nTableId) ? m_hTableItems[nTableId - kFirstTableId] : nullptr;
}

// A project without a tree, or a table without a group, has no leaves to
// keep: the document files the same either way. The record is in its list
// already: folders filled for it make its leaf with the others, and its
// group opens as for a leaf added.
void CProjectTreeItems::AddMeasurementItem(int nTableId, POSITION pos, const CString& sText)
{
    const bool bLeafMadeWithFolders = !m_bFoldersFilled;
    const HTREEITEM hGroup = GetTableItem(nTableId);
    if (hGroup == nullptr || m_pTreeBar == nullptr)
        return;
    if (bLeafMadeWithFolders)
        m_pTreeBar->OpenFiledGroup(hGroup);
    else
        m_pTreeBar->AddMeasurementItem(hGroup, nTableId, pos, sText);
}

// The folders are filled before the leaf goes, so that the tree selects and
// shows what it did when its items were all made at the open. The record is
// still in its list.
void CProjectTreeItems::RemoveMeasurementItem(int nTableId, POSITION pos)
{
    if (HTREEITEM hGroup = GetTableItem(nTableId); hGroup != nullptr && m_pTreeBar != nullptr)
        m_pTreeBar->RemoveMeasurementItem(hGroup, pos);
}

// Leaves not made yet take the record's title when they are.
void CProjectTreeItems::UpdateMeasurementItem(int nTableId, POSITION pos, const CString& sText)
{
    if (!m_bFoldersFilled)
        return;
    if (HTREEITEM hGroup = GetTableItem(nTableId); hGroup != nullptr && m_pTreeBar != nullptr)
        m_pTreeBar->UpdateMeasurementItem(hGroup, pos, sText);
}

void CProjectTreeItems::BeginBatch()
{
    if (m_pTreeBar != nullptr)
        m_pTreeBar->BeginBatch();
}

void CProjectTreeItems::EndBatch()
{
    if (m_pTreeBar != nullptr)
        m_pTreeBar->EndBatch();
}
