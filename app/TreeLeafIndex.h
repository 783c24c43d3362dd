#pragma once
// Classes in this file: CTreeLeafIndex, the leaves of the tree's table
// groups by the record position each carries, for the length of a batch.
// A batch that removes many leaves of a group (a delete of the selected
// measurements, a swap of two tables) looked for each among the group's
// children from the first: the walks grew with the square of the leaves.
// The index reads a group's leaves once, at the first lookup in it, and
// follows the leaves the batch adds and removes.

#include "CTreeCtrl.h"

#include <map>
#include <unordered_map>

class CTreeLeafIndex {
public:
    // The child of hGroup that carries dwData, or null; the first such
    // child when several carry it.
    HTREEITEM Find(CTreeCtrl& tree, HTREEITEM hGroup, DWORD_PTR dwData);
    // A leaf filed into hGroup (kept only when the group is read already).
    void Added(HTREEITEM hGroup, HTREEITEM hLeaf, DWORD_PTR dwData);
    void Removed(HTREEITEM hGroup, DWORD_PTR dwData);
    // Every group read again at its next lookup: the batch ended, or items
    // went that the index does not follow (a project, the whole tree).
    void Forget() { m_groups.clear(); }

private:
    using CLeaves = std::unordered_map<DWORD_PTR, HTREEITEM>;
    const CLeaves& LeavesOf(CTreeCtrl& tree, HTREEITEM hGroup);

    std::map<HTREEITEM, CLeaves> m_groups;
};
