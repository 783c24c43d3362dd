#pragma once
// Classes in this file: CBareTree, the bare reference's tree: the system's
// tree control with an image list of 16-pixel pictures, filled with the
// items of the program's tree as the program describes them (text, images,
// expanded and bold state, selection, scroll), so that both trees draw the
// same rows and pictures. Its leaves are added and removed under the group
// the description marks, as a paste and a delete add and remove the
// measurements' leaves.

#include <windows.h>

#include <commctrl.h>

#include <vector>

class CBareTree {
public:
    // What the description says of an item beside its text and images.
    enum EItemFlag : UINT {
        kExpanded = 1,
        kSelected = 2,
        kFirstVisible = 4,
        kTargetGroup = 8,  // the group whose leaves are added and removed
        kBold = 16,
    };

    BOOL Create(HWND hParent);
    HWND Window() const { return m_hTree; }

    // A new description: the tree emptied, drawing nothing until its end.
    void BeginItems();
    // The next item in the program's order (parents before their
    // children), nDepth 0 at the top level.
    void AddItem(int nDepth, int nImage, int nSelectedImage, UINT nFlags, const char* pszText);
    // The selection and scroll of the description taken, the tree shown
    // (hidden when it has no item, as the program's empty tree is) and
    // drawn once.
    void EndItems();

    // nCount leaves with the picture nImage added as the target group's
    // last children, the group expanded and scrolled to the top.
    void AddLeaves(int nCount, int nImage);
    // The target group's last nCount leaves removed, the group selected.
    void RemoveLeaves(int nCount);
    // Every item removed and the tree hidden, as a closed workspace leaves it.
    void RemoveAll();

private:
    HTREEITEM Insert(HTREEITEM hParent, int nImage, int nSelectedImage, UINT nFlags, const char* pszText);
    HTREEITEM Next(UINT nRelation, HTREEITEM hItem) const;
    void HoldRedraw();
    // The redraw back and the tree drawn whole once.
    void ReleaseRedraw();
    HIMAGELIST MakeImages();

    HWND m_hTree = nullptr;
    HIMAGELIST m_hImages = nullptr;
    // The last item of each depth of the description so far.
    std::vector<HTREEITEM> m_aLastAtDepth;
    HTREEITEM m_hSelected = nullptr;
    HTREEITEM m_hFirstVisible = nullptr;
    HTREEITEM m_hTargetGroup = nullptr;
    int m_nLeavesAdded = 0;
};
