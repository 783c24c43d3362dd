/*
 * Rebuilds a tree control from a description handed over item by item: BeginItems empties it and
 * stops drawing, AddItem hangs an item under the last one a level higher, and EndItems applies
 * selection and scroll and lets it draw. One item of the description may be marked as the target
 * group, and AddLeaves and RemoveLeaves then work on that group without a new description. The
 * handles kept from the description go stale when the tree is emptied, so both places that empty
 * it also clear them.
 */
#include "BareTree.h"

#include <cstdio>

namespace {

const int kImageSize = 16;
// As many pictures as the program's tree has.
const int kImages = 20;

// A picture of its own for each index: a framed square of its colour.
HBITMAP MakeImageStrip(HDC hScreen)
{
    // The bitmap is made from the screen's DC, since a new memory DC holds a monochrome bitmap and
    // one made from it would have no colours.
    HDC hDC = ::CreateCompatibleDC(hScreen);
    HBITMAP hStrip = ::CreateCompatibleBitmap(hScreen, kImageSize * kImages, kImageSize);
    HGDIOBJ hOld = ::SelectObject(hDC, hStrip);
    for (int i = 0; i < kImages; ++i) {
        const RECT whole = {i * kImageSize, 0, (i + 1) * kImageSize, kImageSize};
        ::FillRect(hDC, &whole, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        // The blue part alone keeps the pictures apart, falling by 12 from 255 to 27 at i = 19.
        // Picture 7 gets RGB(40, 180, 171). Red stays at 200 or less, so no square is white, the
        // colour masked out later.
        HBRUSH hBrush = ::CreateSolidBrush(RGB(40 * (i % 6), 60 * (i % 4), 255 - 12 * i));
        const RECT inner = {whole.left + 2, 2, whole.right - 2, kImageSize - 2};
        ::FillRect(hDC, &inner, hBrush);
        ::FrameRect(hDC, &inner, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        ::DeleteObject(hBrush);
    }
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return hStrip;
}

} // namespace

BOOL CBareTree::Create(HWND hParent)
{
    // Made without WS_VISIBLE and with no size: the owner places it and EndItems shows it.
    m_hTree = ::CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                                WS_CHILD | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
                                    TVS_NOHSCROLL,
                                0, 0, 0, 0, hParent, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    if (m_hTree == nullptr)
        return FALSE;
    ::SendMessageA(m_hTree, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    m_hImages = MakeImages();
    ::SendMessageA(m_hTree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(m_hImages));
    return TRUE;
}

HIMAGELIST CBareTree::MakeImages()
{
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hStrip = MakeImageStrip(hScreen);
    ::ReleaseDC(nullptr, hScreen);
    // The 320-pixel strip is cut into 20 pictures of 16 pixels, and its white margins become
    // transparent. The list copies the pixels, so the strip can be deleted.
    HIMAGELIST hImages = ::ImageList_Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, kImages, 1);
    ::ImageList_AddMasked(hImages, hStrip, RGB(255, 255, 255));
    ::DeleteObject(hStrip);
    return hImages;
}

void CBareTree::BeginItems()
{
    HoldRedraw();
    ::SendMessageA(m_hTree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    m_aLastAtDepth.clear();
    m_hSelected = m_hFirstVisible = m_hTargetGroup = nullptr;
    // The next leaf is "Measurement 1" again.
    m_nLeavesAdded = 0;
}

void CBareTree::AddItem(int nDepth, int nImage, int nSelectedImage, UINT nFlags, const char* pszText)
{
    // An item may lie at most one level below the one before it; a deeper or negative depth is
    // dropped without a message.
    if (nDepth < 0 || nDepth > static_cast<int>(m_aLastAtDepth.size()))
        return;
    HTREEITEM hParent = nDepth == 0 ? TVI_ROOT : m_aLastAtDepth[static_cast<size_t>(nDepth) - 1];
    HTREEITEM hItem = Insert(hParent, nImage, nSelectedImage, nFlags, pszText);
    // Cuts off the deeper levels of the branch just left. After depths 0, 1, 2 the list holds
    // three items; another item at depth 1 shortens it to two, so a following depth 2 hangs under
    // the new item.
    m_aLastAtDepth.resize(static_cast<size_t>(nDepth) + 1);
    m_aLastAtDepth.back() = hItem;
    if (nFlags & kSelected)
        m_hSelected = hItem;
    if (nFlags & kFirstVisible)
        m_hFirstVisible = hItem;
    if (nFlags & kTargetGroup)
        m_hTargetGroup = hItem;
}

HTREEITEM CBareTree::Insert(HTREEITEM hParent, int nImage, int nSelectedImage, UINT nFlags, const char* pszText)
{
    TVINSERTSTRUCTA insert = {};
    insert.hParent = hParent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    insert.item.pszText = const_cast<char*>(pszText);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    insert.item.stateMask = TVIS_EXPANDED | TVIS_BOLD;
    // Expansion is set as a state because the new item has no children yet for TVM_EXPAND to open.
    insert.item.state = ((nFlags & kExpanded) ? TVIS_EXPANDED : 0) | ((nFlags & kBold) ? TVIS_BOLD : 0);
    return reinterpret_cast<HTREEITEM>(::SendMessageA(m_hTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

void CBareTree::EndItems()
{
    // Selecting can scroll the tree, so the first visible row is set after it.
    if (m_hSelected != nullptr)
        ::SendMessageA(m_hTree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(m_hSelected));
    if (m_hFirstVisible != nullptr)
        ::SendMessageA(m_hTree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(m_hFirstVisible));
    ::ShowWindow(m_hTree, m_aLastAtDepth.empty() ? SW_HIDE : SW_SHOWNA);
    ReleaseRedraw();
}

void CBareTree::AddLeaves(int nCount, int nImage)
{
    if (m_hTargetGroup == nullptr)
        return;
    HoldRedraw();
    for (int i = 0; i < nCount; ++i) {
        char szText[32];
        // The count runs on across removals: 50 added, 50 removed and 50 added again gives 51 to
        // 100.
        std::snprintf(szText, sizeof(szText), "Measurement %d", ++m_nLeavesAdded);
        Insert(m_hTargetGroup, nImage, nImage, 0, szText);
    }
    ::SendMessageA(m_hTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(m_hTargetGroup));
    ::SendMessageA(m_hTree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(m_hTargetGroup));
    ReleaseRedraw();
}

void CBareTree::RemoveLeaves(int nCount)
{
    if (m_hTargetGroup == nullptr)
        return;
    // The handles are gathered first to last, so that taking them from the back removes the newest
    // leaves. A count above the number of leaves empties the group and stops.
    std::vector<HTREEITEM> aLeaves;
    for (auto hLeaf = Next(TVGN_CHILD, m_hTargetGroup); hLeaf != nullptr; hLeaf = Next(TVGN_NEXT, hLeaf))
        aLeaves.push_back(hLeaf);
    HoldRedraw();
    for (int i = 0; i < nCount && !aLeaves.empty(); ++i) {
        ::SendMessageA(m_hTree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(aLeaves.back()));
        aLeaves.pop_back();
    }
    ::SendMessageA(m_hTree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(m_hTargetGroup));
    ReleaseRedraw();
}

HTREEITEM CBareTree::Next(UINT nRelation, HTREEITEM hItem) const
{
    return reinterpret_cast<HTREEITEM>(::SendMessageA(m_hTree, TVM_GETNEXTITEM, nRelation, reinterpret_cast<LPARAM>(hItem)));
}

void CBareTree::RemoveAll()
{
    HoldRedraw();
    ::SendMessageA(m_hTree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    m_aLastAtDepth.clear();
    // Without a target group AddLeaves and RemoveLeaves do nothing until a new description marks
    // one.
    m_hSelected = m_hFirstVisible = m_hTargetGroup = nullptr;
    // Released before hiding, because WM_SETREDRAW with TRUE can make a hidden window visible.
    ReleaseRedraw();
    ::ShowWindow(m_hTree, SW_HIDE);
}

void CBareTree::HoldRedraw()
{
    ::SendMessageA(m_hTree, WM_SETREDRAW, FALSE, 0);
}

void CBareTree::ReleaseRedraw()
{
    ::SendMessageA(m_hTree, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(m_hTree, nullptr, TRUE);
}
