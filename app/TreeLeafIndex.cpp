/*
 * Finds a leaf by its data through one hash map per group, filled by LeavesOf at the group's first
 * lookup and then kept up to date by Added and Removed.
 */
#include "TreeLeafIndex.h"

HTREEITEM CTreeLeafIndex::Find(CTreeCtrl& tree, HTREEITEM hGroup, DWORD_PTR dwData)
{
    const CLeaves& leaves = LeavesOf(tree, hGroup);
    const auto found = leaves.find(dwData);
    return found != leaves.end() ? found->second : nullptr;
}

void CTreeLeafIndex::Added(HTREEITEM hGroup, HTREEITEM hLeaf, DWORD_PTR dwData)
{
    // A group not read yet is skipped: an entry made here would pass for a complete one, and
    // LeavesOf would never read the other children.
    if (const auto group = m_groups.find(hGroup); group != m_groups.end() && hLeaf != nullptr)
        group->second.emplace(dwData, hLeaf);
}

void CTreeLeafIndex::Removed(HTREEITEM hGroup, DWORD_PTR dwData)
{
    if (const auto group = m_groups.find(hGroup); group != m_groups.end())
        group->second.erase(dwData);
}

const CTreeLeafIndex::CLeaves& CTreeLeafIndex::LeavesOf(CTreeCtrl& tree, HTREEITEM hGroup)
{
    if (const auto group = m_groups.find(hGroup); group != m_groups.end())
        return group->second;
    CLeaves& leaves = m_groups[hGroup];
    // emplace keeps the earlier entry: if two children carry 7, the first stays.
    for (HTREEITEM hChild = tree.GetChildItem(hGroup); hChild != nullptr; hChild = tree.GetNextSiblingItem(hChild))
        leaves.emplace(tree.GetItemData(hChild), hChild);
    return leaves;
}
