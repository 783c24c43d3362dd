/*
 * Keeps a set of groups, each with a header strip and a child window, and shows the child window
 * of the one expanded group. Records live in a map keyed by handle; their order numbers decide the
 * layout, which CalculateBoundRects turns into header rectangles and one child area. Painting, hit
 * tests, dragging and hovering read those rectangles, so a change of order, header height or
 * expansion has to recalculate them before ShowExpandedChild places the child window. Property
 * setters funnel through SetGroupInfo, which checks the values, applies them and tells the child
 * window. Most steps are first offered to the owner window by SendNotify, where a nonzero answer
 * refuses the step or takes it over.
 */
#include "CTKShortcutBar.h"

#include "AfxHandleMap.h"
#include "CTKDropParams.h"
#include "CTKMemoryBitmapDC.h"
#include "CTKSHBAnimation.h"
#include "CTKSHBDropTarget.h"
#include "CTKSHBEdit.h"
#include "CTKSHBLayout.h"
#include "CTKSHBListCtrl.h"
#include "CTKSystem.h"
#include "res/resource.h"

#include <algorithm>
#include <cstring>

// OnCmdMsg needs this runtime class: its IsKindOf tests recognise a nested shortcut bar by it.
IMPLEMENT_DYNAMIC(CTKShortcutBar, CWnd)

namespace {

const UINT kSHBarDefaultHeaderFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
const int kSHBarHeaderHeight = 18;
const int kSHBarHeaderHeight2003 = 32;
const int kSHBarSkinKind2003 = 2;
// Milliseconds a press has to last before a mouse move can turn it into a header drag; a shorter
// click with a slight move stays a click.
const UINT kSHBarDragDelay = 100;
// Period in milliseconds of the timer that keeps running and compares the cursor with the headers,
// see OnTimer.
const UINT kSHBarHotDelay = 500;
// The built-in list: single selection, shared image lists, no scroll bars.
const DWORD kSHBarListStyle = LVS_SINGLESEL | LVS_SHAREIMAGELISTS | LVS_NOSCROLL;
// Size of the tip buffers in bytes, terminator included, so 79 characters of text fit.
const int kSHBarInfoTipChars = 80;

BOOL IsShortcutBarButtonDown()
{
    // The high bit means down. GetKeyState reports the state as of the last message this thread
    // took from its queue, which is enough for a check made while a timer message is handled.
    return (::GetKeyState(VK_LBUTTON) & 0x8000) != 0;
}

}  // namespace

// A group's properties; the caption and the descriptor belong to the record.
struct CTKShortcutBar::Group {
    CString sText;
    int iImage = -1;
    // -1 stands for no separate image; GetGroupExpandedImage then answers with iImage.
    int iExpandedImage = -1;
    DWORD dwUserData = 0;
    // Position from the top. Across all records the orders form the numbers 0 to count - 1 without
    // gaps or repeats, and GroupsByOrder uses them as vector indices, so code that changes one has
    // to restore that.
    int nOrder = 0;
    int nView = kSHBViewLargeIcons;
    // Null until a descriptor field is set for the group; a null descriptor means that defaults
    // from the skin, the system or the bar apply.
    std::unique_ptr<GroupDescriptor> pDescriptor;
    // A window the owner supplied, or null when the group uses the built-in list kept in m_lists.
    // The record does not destroy it.
    HWND hWndChild = nullptr;
};

BEGIN_MESSAGE_MAP(CTKShortcutBar, CWnd)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_NCHITTEST()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(kTKDropMsgDragOver, OnDropDragOver)
    ON_MESSAGE(kTKDropMsgDragLeave, OnDropDragLeave)
    ON_COMMAND(ID_TK_SHB_LARGE_ICONS, OnLargeIcons)
    ON_COMMAND(ID_TK_SHB_SMALL_ICONS, OnSmallIcons)
    ON_COMMAND(ID_TK_SHB_ADD_GROUP, OnAddNewGroup)
    ON_COMMAND(ID_TK_SHB_REMOVE_GROUP, OnRemoveGroup)
    ON_COMMAND(ID_TK_SHB_RENAME_GROUP, OnRenameGroup)
    ON_COMMAND(ID_TK_SHB_REMOVE_ITEM, OnRemoveItem)
    ON_COMMAND(ID_TK_SHB_RENAME_ITEM, OnRenameItem)
    ON_UPDATE_COMMAND_UI(ID_TK_SHB_LARGE_ICONS, OnUpdateLargeIcons)
    ON_UPDATE_COMMAND_UI(ID_TK_SHB_SMALL_ICONS, OnUpdateSmallIcons)
END_MESSAGE_MAP()

CTKShortcutBar::CTKShortcutBar() : m_skin(&CTKSkin::GetShortcutBarSkin)
{
    // The fallback font for items and headers. A negative height asks for the character height,
    // here 11 units, instead of the height of the whole cell.
    LOGFONT lf = {};
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    if (!m_font.CreateFontIndirect(&lf))
        AfxThrowMemoryException();
}

// The groups go while the window exists, so that their owner hears of it
// and their lists are destroyed with it.
CTKShortcutBar::~CTKShortcutBar()
{
    // Both steps need the derived object: DeleteAllGroups sends notifications from m_hWnd, and
    // DestroyWindow reaches OnDestroy through this class's message map. Left to the base
    // destructor, the window would go after this class's members were gone.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) {
        DeleteAllGroups();
        DestroyWindow();
    }
}

// --- groups --------------------------------------------------------------

CTKShortcutBar::Group* CTKShortcutBar::FindGroupRecord(HSHBGROUP hGroup) const
{
    // Handle 0 and handles of deleted groups give null, which callers rely on instead of checking
    // first. The record sits behind a unique_ptr, so inserting other groups does not move it;
    // ForgetGroup ends its life.
    auto it = m_groups.find(hGroup);
    return it != m_groups.end() ? it->second.get() : nullptr;
}

std::vector<HSHBGROUP> CTKShortcutBar::GroupsByOrder() const
{
    // Each order is used directly as an index: with A at 2, B at 0 and C at 1 the result is B, C,
    // A. The result is a copy, so a caller can delete or reorder groups while it loops over it.
    std::vector<HSHBGROUP> groups(m_groups.size());
    for (const auto& entry : m_groups)
        groups[static_cast<size_t>(entry.second->nOrder)] = entry.first;
    return groups;
}

int CTKShortcutBar::GetGroupCount() const
{
    return static_cast<int>(m_groups.size());
}

// Orders -3..-1 only when inserting; views 0 and 3 lay out as large icons.
BOOL CTKShortcutBar::IsValidInfo(const ShortcutBarGroupInfo& info, BOOL bInsert) const
{
    // A mask bit outside the known fields rejects the whole info, before anything has been
    // changed.
    if ((info.nMask & ~kSHBGroupAllFields) != 0)
        return FALSE;
    // Without an image list the count is 0, so -1 is the one index that passes.
    int nImages = m_pImageList != nullptr ? m_pImageList->GetImageCount() : 0;
    auto isValidImage = [nImages](int iImage) { return iImage >= -1 && iImage < nImages; };
    if ((info.nMask & kSHBGroupImage) != 0 && !isValidImage(info.iImage))
        return FALSE;
    if ((info.nMask & kSHBGroupExpandedImage) != 0 && !isValidImage(info.iExpandedImage))
        return FALSE;
    if ((info.nMask & kSHBGroupOrder) != 0) {
        // The upper limit is exclusive: with three groups the orders 0, 1 and 2 pass and 3 does
        // not. Appending on insert therefore takes kSHBOrderLast or no order at all, and in an
        // empty bar a number from 0 up is refused.
        int nLowest = bInsert ? kSHBOrderSorted : 0;
        if (info.nOrder < nLowest || info.nOrder >= GetGroupCount())
            return FALSE;
    }
    if ((info.nMask & kSHBGroupView) != 0 && (info.nView < 0 || info.nView > 3))
        return FALSE;
    if ((info.nMask & kSHBGroupChildWnd) != 0 && info.hWndChild != nullptr) {
        // An owner's window has to be a child window of this very bar already; it is not
        // reparented here, and ShowExpandedChild moves it in the bar's client coordinates.
        if ((::GetWindowLong(info.hWndChild, GWL_STYLE) & WS_CHILD) == 0 || !AfxIsSameWindow(::GetParent(info.hWndChild), m_hWnd))
            return FALSE;
    }
    return TRUE;
}

HSHBGROUP CTKShortcutBar::InsertGroup(const ShortcutBarGroupInfo* pInfo)
{
    // The owner is asked before the info is checked, so it may see an info that IsValidInfo then
    // rejects.
    if (pInfo == nullptr || SendNotify(kSHBNotifyInsertGroup, 0, -1, reinterpret_cast<LPARAM>(pInfo)) != 0)
        return 0;
    if (!IsValidInfo(*pInfo, TRUE))
        return 0;
    // Turns the special orders into a real position. First becomes 0; last and sorted both append,
    // and the sorted case is put right by SortGroups further down.
    int nOrder = (pInfo->nMask & kSHBGroupOrder) != 0 ? pInfo->nOrder : kSHBOrderLast;
    if (nOrder == kSHBOrderFirst)
        nOrder = 0;
    else if (nOrder < 0)
        nOrder = GetGroupCount();
    // Opens a place for the new group: inserting at 1 among orders 0, 1, 2 leaves 0, 2, 3 and the
    // free 1.
    for (auto& entry : m_groups) {
        if (entry.second->nOrder >= nOrder)
            ++entry.second->nOrder;
    }
    HSHBGROUP hGroup = GetUniqueGroupHandle();
    auto pGroup = std::make_unique<Group>();
    pGroup->nOrder = nOrder;
    m_groups[hGroup] = std::move(pGroup);
    ShortcutBarGroupInfo fields = *pInfo;
    // The position is settled already. With the order bit left in, ApplyInfo would treat it as a
    // swap with another group and could store one of the negative special values.
    fields.nMask &= ~kSHBGroupOrder;
    ApplyInfo(hGroup, fields);
    // Sorting has to wait until ApplyInfo has stored the caption, because the groups are compared
    // by it.
    if ((pInfo->nMask & kSHBGroupOrder) != 0 && pInfo->nOrder == kSHBOrderSorted)
        SortGroups(1);
    // Non-null here means the info named a child window, and no built-in list is created then.
    // Otherwise the group gets its list, and a failure takes the record back out so that the
    // orders close up again.
    HWND hWndChild = ChildWndOf(hGroup);
    if (hWndChild != nullptr) {
        ::SendMessage(hWndChild, kSHBMsgSetGroup, 0, static_cast<LPARAM>(hGroup));
    } else if (!AttachListControl(hGroup)) {
        ForgetGroup(hGroup);
        CalculateBoundRects();
        return 0;
    }
    CalculateBoundRects();
    return hGroup;
}

// A list window the group already had is destroyed first.
BOOL CTKShortcutBar::AttachListControl(HSHBGROUP hGroup)
{
    m_lists.erase(hGroup);
    // Held by the smart pointer until creation has succeeded, so a list whose window cannot be
    // created is deleted on return and does not enter m_lists.
    std::unique_ptr<CTKSHBListCtrl> pList(NewListControl());
    if (pList == nullptr || !CreateListControl(pList.get(), hGroup))
        return FALSE;
    m_lists[hGroup] = std::move(pList);
    return TRUE;
}

CTKSHBListCtrl* CTKShortcutBar::NewListControl()
{
    // The caller takes ownership, as AttachListControl does.
    return new CTKSHBListCtrl;
}

BOOL CTKShortcutBar::CreateListControl(CTKSHBListCtrl* pList, HSHBGROUP hGroup)
{
    // Created empty and without WS_VISIBLE: it gets its place and is shown when ShowExpandedChild
    // runs for its group. The group handle doubles as the control ID.
    if (!pList->Create(WS_CHILD | kSHBarListStyle, CRect(0, 0, 0, 0), this, hGroup))
        return FALSE;
    pList->SendMessage(kSHBMsgSetGroup, 0, static_cast<LPARAM>(hGroup));
    return TRUE;
}

HSHBGROUP CTKShortcutBar::GetUniqueGroupHandle()
{
    // Counts up and does not reuse the handles of deleted groups, so an old handle held by the
    // owner is not mistaken for a newer group.
    return ++m_nLastHandle;
}

// Removes the record and every mention of the group; the orders after it
// close up.
void CTKShortcutBar::ForgetGroup(HSHBGROUP hGroup)
{
    // The group has to exist, as the result is used unchecked. The order is read before the erase
    // destroys the record.
    int nOrder = FindGroupRecord(hGroup)->nOrder;
    m_groups.erase(hGroup);
    for (auto& entry : m_groups) {
        if (entry.second->nOrder > nOrder)
            --entry.second->nOrder;
    }
    m_headerRects.erase(hGroup);
    // Clears the members that could still name the group, so that a pending timer, drag, edit or
    // menu command finds 0. m_hExpandedGroup is not among them; DeleteGroup resets it itself
    // because it still has to choose a successor.
    for (HSHBGROUP* pMention : {&m_hDropTargetGroup, &m_hEditedGroup, &m_hContextMenuGroup, &m_hDraggedGroup,
                                &m_hPressedGroup, &m_hHoverGroup, &m_hHotGroup, &m_hDragCandidate}) {
        if (*pMention == hGroup)
            *pMention = 0;
    }
    // Destroys the list window after the record has gone, so ChildWndOf already answers null for
    // this group while the window is being torn down.
    m_lists.erase(hGroup);
}

BOOL CTKShortcutBar::DeleteGroup(HSHBGROUP hGroup)
{
    Group* pGroup = FindGroupRecord(hGroup);
    if (pGroup == nullptr || SendNotify(kSHBNotifyDeleteGroup, hGroup) != 0)
        return FALSE;
    // Kept for choosing the successor below, since the record is gone by then.
    int nOrder = pGroup->nOrder;
    HWND hWndChild = ChildWndOf(hGroup);
    if (hWndChild != nullptr) {
        ::ShowWindow(hWndChild, SW_HIDE);
        ::SendMessage(hWndChild, kSHBMsgGroupDeleted, 0, 0);
    }
    BOOL bWasExpanded = hGroup == m_hExpandedGroup;
    // Cleared before the successor is expanded, so ExpandGroup sees no old group: it neither
    // animates from the deleted one nor looks for its child window.
    if (bWasExpanded)
        m_hExpandedGroup = 0;
    ForgetGroup(hGroup);
    CalculateBoundRects();
    if (bWasExpanded) {
        // The orders have closed up, so the deleted group's number now belongs to the one that
        // followed it. Deleting order 1 of three expands the former order 2; deleting order 2
        // finds nothing there and falls back to order 0.
        HSHBGROUP hNext = FindGroupByOrder(nOrder);
        if (hNext == 0)
            hNext = FindGroupByOrder(0);
        if (hNext != 0)
            ExpandGroup(hNext);
    } else {
        // The expanded group stays, but with one header less its child area may have moved or
        // grown.
        ShowExpandedChild();
    }
    Invalidate();
    return TRUE;
}

BOOL CTKShortcutBar::DeleteAllGroups()
{
    BOOL bAll = TRUE;
    // Walks a copy of the handles because DeleteGroup changes the map. Deleting the expanded group
    // expands another in between, with the notifications that brings. A group the owner refuses to
    // give up stays, and the result is FALSE.
    for (HSHBGROUP hGroup : GroupsByOrder()) {
        if (!DeleteGroup(hGroup))
            bAll = FALSE;
    }
    return bAll;
}

BOOL CTKShortcutBar::SetGroupInfo(HSHBGROUP hGroup, const ShortcutBarGroupInfo* pInfo, BOOL bReplace)
{
    Group* pGroup = FindGroupRecord(hGroup);
    if (pGroup == nullptr || pInfo == nullptr || !IsValidInfo(*pInfo, FALSE))
        return FALSE;
    // The order and the child window stay unless the info names them: a
    // cleared order would give two groups the same place.
    if (bReplace) {
        // Saved across the assignment of a fresh Group, which resets the rest: empty caption, no
        // images, user data 0, large icons and no descriptor.
        int nOrder = pGroup->nOrder;
        HWND hWndChild = pGroup->hWndChild;
        *pGroup = Group();
        pGroup->nOrder = nOrder;
        pGroup->hWndChild = hWndChild;
    }
    // Taken before ApplyInfo, which may replace the window; afterwards the old one could no longer
    // be found in order to hide it.
    HWND hWndOldChild = ChildWndOf(hGroup);
    ApplyInfo(hGroup, *pInfo);
    // Orders move the headers and a descriptor can change a header's height. The remaining fields
    // leave the rectangles as they are.
    if ((pInfo->nMask & (kSHBGroupOrder | kSHBGroupDescriptor)) != 0 || bReplace)
        CalculateBoundRects();
    HWND hWndChild = ChildWndOf(hGroup);
    if ((pInfo->nMask & kSHBGroupChildWnd) != 0) {
        // A null window in the info returns the group to the built-in list. A group that began
        // with an owner's window has none yet, so it is created here.
        if (pGroup->hWndChild == nullptr && m_lists.count(hGroup) == 0 && !AttachListControl(hGroup))
            return FALSE;
        // Asked again because AttachListControl may just have created the window that now counts
        // as the group's child.
        hWndChild = ChildWndOf(hGroup);
        if (hWndOldChild != nullptr && hWndOldChild != hWndChild)
            ::ShowWindow(hWndOldChild, SW_HIDE);
        if (pGroup->hWndChild != nullptr)
            ::SendMessage(pGroup->hWndChild, kSHBMsgSetGroup, 0, static_cast<LPARAM>(hGroup));
        if (hGroup == m_hExpandedGroup)
            ShowExpandedChild();
    }
    // The child window in use gets the mask of changed fields, so it can tell a new view or font
    // from a mere caption change.
    if (hWndChild != nullptr)
        ::SendMessage(hWndChild, kSHBMsgGroupChanged, 0, static_cast<LPARAM>(pInfo->nMask));
    Invalidate();
    return TRUE;
}

// The fields named by the mask, the order swapped with the group that held
// it.
void CTKShortcutBar::ApplyInfo(HSHBGROUP hGroup, const ShortcutBarGroupInfo& info)
{
    Group* pGroup = FindGroupRecord(hGroup);
    if ((info.nMask & kSHBGroupText) != 0) {
        // A negative length means the text ends at its terminator; otherwise the length is an
        // upper limit. "Contacts" with 5 gives "Conta", while "Mail" with 5 still gives "Mail", as
        // strnlen stops at the terminator. A null pointer gives an empty caption.
        size_t nMax = info.cchText < 0 ? SIZE_MAX : static_cast<size_t>(info.cchText);
        size_t nLength = info.pszText != nullptr ? strnlen(info.pszText, nMax) : 0;
        pGroup->sText = CString(info.pszText != nullptr ? info.pszText : "", static_cast<int>(nLength));
    }
    if ((info.nMask & kSHBGroupImage) != 0)
        pGroup->iImage = info.iImage;
    if ((info.nMask & kSHBGroupExpandedImage) != 0)
        pGroup->iExpandedImage = info.iExpandedImage;
    if ((info.nMask & kSHBGroupUserData) != 0)
        pGroup->dwUserData = info.dwUserData;
    if ((info.nMask & kSHBGroupOrder) != 0) {
        // A swap, not a shift, keeps the orders unique. With A, B, C at 0, 1, 2, setting C to 0
        // leaves C, B, A. If the group holds the order itself, both assignments write the same
        // number.
        HSHBGROUP hHolder = FindGroupByOrder(info.nOrder);
        if (hHolder != 0)
            FindGroupRecord(hHolder)->nOrder = pGroup->nOrder;
        pGroup->nOrder = info.nOrder;
    }
    if ((info.nMask & kSHBGroupView) != 0)
        pGroup->nView = info.nView;
    if ((info.nMask & kSHBGroupDescriptor) != 0) {
        // A null pointer drops the descriptor and with it every override. Otherwise the fields are
        // merged into the record's own copy, so overrides set earlier survive and the caller's
        // descriptor may be a temporary.
        if (info.pDescriptor == nullptr) {
            pGroup->pDescriptor.reset();
        } else {
            if (!pGroup->pDescriptor)
                pGroup->pDescriptor = std::make_unique<GroupDescriptor>();
            MergeDescriptor(*pGroup->pDescriptor, *info.pDescriptor);
        }
    }
    if ((info.nMask & kSHBGroupChildWnd) != 0)
        pGroup->hWndChild = info.hWndChild;
}

// Field by field under the source's flags; a face name is at most 32 bytes.
void CTKShortcutBar::MergeDescriptor(GroupDescriptor& target, const GroupDescriptor& source)
{
    DWORD dwFlags = source.dwFlags;
    if ((dwFlags & kSHBDescBkColor) != 0)
        target.crBackground = source.crBackground;
    if ((dwFlags & kSHBDescTextColor) != 0)
        target.crText = source.crText;
    if ((dwFlags & kSHBDescHeaderBkColor) != 0)
        target.crHeaderBackground = source.crHeaderBackground;
    if ((dwFlags & kSHBDescHeaderTextColor) != 0)
        target.crHeaderText = source.crHeaderText;
    if ((dwFlags & kSHBDescHeaderTextFormat) != 0)
        target.nHeaderTextFormat = source.nHeaderTextFormat;
    auto copyFont = [](LOGFONT& lfTarget, const LOGFONT& lfSource) {
        lfTarget = lfSource;
        // A name that fills all LF_FACESIZE bytes is cut to 31 characters, so later string use of
        // it ends inside the array.
        lfTarget.lfFaceName[LF_FACESIZE - 1] = '\0';
    };
    if ((dwFlags & kSHBDescItemFont) != 0)
        copyFont(target.lfItem, source.lfItem);
    if ((dwFlags & kSHBDescHeaderFont) != 0)
        copyFont(target.lfHeader, source.lfHeader);
    if ((dwFlags & kSHBDescHeaderHeight) != 0)
        target.nHeaderHeight = source.nHeaderHeight;
    // Flags add up: once a field is set here it stays set, until the whole descriptor is dropped
    // or the group's info is replaced.
    target.dwFlags |= dwFlags;
}

HSHBGROUP CTKShortcutBar::FindGroupByOrder(int nOrder) const
{
    // No match gives 0. DeleteGroup uses that to notice that there is no following group, and
    // ApplyInfo to skip the swap.
    for (const auto& entry : m_groups) {
        if (entry.second->nOrder == nOrder)
            return entry.first;
    }
    return 0;
}

// The caption is compared over the info's length, the descriptor by
// address.
HSHBGROUP CTKShortcutBar::FindGroup(const ShortcutBarGroupInfo* pInfo) const
{
    if (pInfo == nullptr)
        return 0;
    // Returns the first group in order whose fields match wherever the mask names them. With an
    // empty mask nothing is compared and the topmost group is returned.
    UINT nMask = pInfo->nMask;
    for (HSHBGROUP hGroup : GroupsByOrder()) {
        const Group& group = *FindGroupRecord(hGroup);
        if ((nMask & kSHBGroupText) != 0) {
            // A positive length makes this a prefix test: "Con" with length 3 finds "Contacts".
            // With -1 the comparison runs to the terminators and needs the whole caption to be
            // equal, letter case included.
            size_t nLength = pInfo->cchText < 0 ? SIZE_MAX : static_cast<size_t>(pInfo->cchText);
            if (std::strncmp(group.sText, pInfo->pszText != nullptr ? pInfo->pszText : "", nLength) != 0)
                continue;
        }
        // The descriptor test matches the record's own copy, which is the pointer
        // GetGroupDescriptor returns, and not an equal one elsewhere. For the child window, null
        // matches groups that use the built-in list.
        if (((nMask & kSHBGroupImage) != 0 && group.iImage != pInfo->iImage) ||
            ((nMask & kSHBGroupExpandedImage) != 0 && group.iExpandedImage != pInfo->iExpandedImage) ||
            ((nMask & kSHBGroupUserData) != 0 && group.dwUserData != pInfo->dwUserData) ||
            ((nMask & kSHBGroupOrder) != 0 && group.nOrder != pInfo->nOrder) ||
            ((nMask & kSHBGroupView) != 0 && group.nView != pInfo->nView) ||
            ((nMask & kSHBGroupDescriptor) != 0 && group.pDescriptor.get() != pInfo->pDescriptor) ||
            ((nMask & kSHBGroupChildWnd) != 0 && group.hWndChild != pInfo->hWndChild))
            continue;
        return hGroup;
    }
    return 0;
}

// A bubble sort: the groups are few, and groups that compare equal keep
// their places.
void CTKShortcutBar::SortGroups(int nDirection, PFNSHBCOMPAREGROUPS pfnCompare, LPARAM lParamSort)
{
    if (GetGroupCount() < 2 || nDirection == 0)
        return;
    // Parked in members because CompareGroups takes just the two handles; both are reset or
    // overwritten around each sort.
    m_pfnCompare = pfnCompare;
    m_lParamSort = lParamSort;
    std::vector<HSHBGROUP> groups = GroupsByOrder();
    // Every pass carries the group that sorts last to the end of the range, so the next pass can
    // stop one place earlier.
    for (size_t nPass = groups.size(); nPass > 1; --nPass) {
        for (size_t i = 0; i + 1 < nPass; ++i) {
            // A positive direction sorts ascending and a negative one descending, since it flips
            // the sign of the comparison. The strict test leaves equal neighbours unswapped.
            if (CompareGroups(groups[i], groups[i + 1]) * nDirection > 0)
                std::swap(groups[i], groups[i + 1]);
        }
    }
    m_pfnCompare = nullptr;
    // Writing the positions back as 0 to count - 1 renews the numbering that GroupsByOrder depends
    // on.
    for (size_t i = 0; i < groups.size(); ++i)
        FindGroupRecord(groups[i])->nOrder = static_cast<int>(i);
    CalculateBoundRects();
    ShowExpandedChild();
    Invalidate();
}

int CTKShortcutBar::CompareGroups(HSHBGROUP hGroup1, HSHBGROUP hGroup2)
{
    if (m_pfnCompare != nullptr)
        return m_pfnCompare(hGroup1, hGroup2, m_lParamSort);
    // Without a callback the captions are compared regardless of letter case.
    return _stricmp(GetGroupText(hGroup1), GetGroupText(hGroup2));
}

// --- properties of a group -------------------------------------------------

CString CTKShortcutBar::GetGroupText(HSHBGROUP hGroup) const
{
    Group* pGroup = FindGroupRecord(hGroup);
    return pGroup != nullptr ? pGroup->sText : CString();
}

BOOL CTKShortcutBar::SetGroupText(HSHBGROUP hGroup, LPCTSTR lpszText)
{
    ShortcutBarGroupInfo info;
    info.nMask = kSHBGroupText;
    // The cast only satisfies the field's type; ApplyInfo reads the text and copies it into the
    // record.
    info.pszText = const_cast<LPSTR>(lpszText);
    info.cchText = -1;
    return SetGroupInfo(hGroup, &info);
}

template <class T>
T CTKShortcutBar::GroupField(HSHBGROUP hGroup, T Group::*pField, T unknown) const
{
    Group* pGroup = FindGroupRecord(hGroup);
    // The caller picks the answer for an unknown group, as -1 is right for an image or order but
    // not for other types.
    return pGroup != nullptr ? pGroup->*pField : unknown;
}

// One field through SetGroupInfo; group 0 stands for every group where
// bEveryGroupForZero.
template <class T>
BOOL CTKShortcutBar::SetGroupField(HSHBGROUP hGroup, UINT nMask, T ShortcutBarGroupInfo::*pField, T value,
                                   BOOL bEveryGroupForZero)
{
    ShortcutBarGroupInfo info;
    info.nMask = nMask;
    info.*pField = value;
    // Where group 0 does not stand for all groups it goes to SetGroupInfo like an ordinary handle
    // and fails there, because no record has it.
    if (hGroup != 0 || !bEveryGroupForZero)
        return SetGroupInfo(hGroup, &info);
    BOOL bAll = TRUE;
    // SetGroupInfo stands left of the && on purpose: after one group has failed, the others are
    // still set. With no groups the result is TRUE.
    for (HSHBGROUP hEach : GroupsByOrder())
        bAll = SetGroupInfo(hEach, &info) && bAll;
    return bAll;
}

int CTKShortcutBar::GetGroupImage(HSHBGROUP hGroup) const
{
    return GroupField(hGroup, &Group::iImage, -1);
}

BOOL CTKShortcutBar::SetGroupImage(HSHBGROUP hGroup, int iImage)
{
    return SetGroupField(hGroup, kSHBGroupImage, &ShortcutBarGroupInfo::iImage, iImage);
}

int CTKShortcutBar::GetGroupExpandedImage(HSHBGROUP hGroup) const
{
    Group* pGroup = FindGroupRecord(hGroup);
    if (pGroup == nullptr)
        return -1;
    return pGroup->iExpandedImage != -1 ? pGroup->iExpandedImage : pGroup->iImage;
}

BOOL CTKShortcutBar::SetGroupExpandedImage(HSHBGROUP hGroup, int iImage)
{
    return SetGroupField(hGroup, kSHBGroupExpandedImage, &ShortcutBarGroupInfo::iExpandedImage, iImage);
}

DWORD CTKShortcutBar::GetGroupUserData(HSHBGROUP hGroup) const
{
    // An unknown group gives 0xFFFFFFFF, which cannot be told apart from the same value stored as
    // user data.
    return GroupField(hGroup, &Group::dwUserData, static_cast<DWORD>(-1));
}

BOOL CTKShortcutBar::SetGroupUserData(HSHBGROUP hGroup, DWORD dwUserData)
{
    return SetGroupField(hGroup, kSHBGroupUserData, &ShortcutBarGroupInfo::dwUserData, dwUserData);
}

int CTKShortcutBar::GetGroupOrder(HSHBGROUP hGroup) const
{
    return GroupField(hGroup, &Group::nOrder, -1);
}

BOOL CTKShortcutBar::SetGroupOrder(HSHBGROUP hGroup, int nOrder)
{
    return SetGroupField(hGroup, kSHBGroupOrder, &ShortcutBarGroupInfo::nOrder, nOrder);
}

int CTKShortcutBar::GetGroupView(HSHBGROUP hGroup) const
{
    return GroupField(hGroup, &Group::nView, -1);
}

BOOL CTKShortcutBar::SetGroupView(HSHBGROUP hGroup, int nView)
{
    return SetGroupField(hGroup, kSHBGroupView, &ShortcutBarGroupInfo::nView, nView, TRUE);
}

GroupDescriptor* CTKShortcutBar::GetGroupDescriptor(HSHBGROUP hGroup) const
{
    Group* pGroup = FindGroupRecord(hGroup);
    return pGroup != nullptr ? pGroup->pDescriptor.get() : nullptr;
}

BOOL CTKShortcutBar::SetGroupDescriptor(HSHBGROUP hGroup, const GroupDescriptor* pDescriptor)
{
    // Null removes the descriptor, and group 0 addresses every group. The cast is needed only for
    // the info's field type, as MergeDescriptor takes its source as const.
    return SetGroupField(hGroup, kSHBGroupDescriptor, &ShortcutBarGroupInfo::pDescriptor,
                         const_cast<GroupDescriptor*>(pDescriptor), TRUE);
}

CWnd* CTKShortcutBar::GetGroupChildWnd(HSHBGROUP hGroup) const
{
    // For a window without a permanent MFC object this is a temporary wrapper, which MFC deletes
    // during idle time; callers should not store the pointer.
    return CWnd::FromHandle(ChildWndOf(hGroup));
}

BOOL CTKShortcutBar::SetGroupChildWnd(HSHBGROUP hGroup, CWnd* pWnd)
{
    // A null pWnd becomes a null handle, which gives the group its built-in list back.
    return SetGroupField(hGroup, kSHBGroupChildWnd, &ShortcutBarGroupInfo::hWndChild, pWnd->GetSafeHwnd());
}

CTKSHBListCtrl* CTKShortcutBar::GetGroupListCtrl(HSHBGROUP hGroup) const
{
    auto it = m_lists.find(hGroup);
    return it != m_lists.end() ? it->second.get() : nullptr;
}

// The owner's child window, else the built-in list.
HWND CTKShortcutBar::ChildWndOf(HSHBGROUP hGroup) const
{
    // An unknown group gives null, so callers can pass m_hExpandedGroup while nothing is expanded.
    // GetSafeHwnd may be called on a null pointer and then returns null as well.
    Group* pGroup = FindGroupRecord(hGroup);
    if (pGroup == nullptr)
        return nullptr;
    if (pGroup->hWndChild != nullptr)
        return pGroup->hWndChild;
    return GetGroupListCtrl(hGroup)->GetSafeHwnd();
}

// --- appearance of a group ------------------------------------------------

const GroupDescriptor* CTKShortcutBar::DescriptorWith(HSHBGROUP hGroup, DWORD dwFlag) const
{
    const GroupDescriptor* pDescriptor = GetGroupDescriptor(hGroup);
    // A descriptor counts only if the flag for the wanted field is set; a field without its flag
    // holds no meaningful value.
    return pDescriptor != nullptr && (pDescriptor->dwFlags & dwFlag) != 0 ? pDescriptor : nullptr;
}

template <class T>
T CTKShortcutBar::DescriptorField(HSHBGROUP hGroup, T GroupDescriptor::*pField, DWORD dwFlag, T fallback) const
{
    const GroupDescriptor* pDescriptor = DescriptorWith(hGroup, dwFlag);
    return pDescriptor != nullptr ? pDescriptor->*pField : fallback;
}

// Sets one field of the group's descriptor (group 0: of every group's).
template <class T>
BOOL CTKShortcutBar::SetDescriptorField(HSHBGROUP hGroup, T GroupDescriptor::*pField, DWORD dwFlag, const T& value)
{
    // A temporary with one flag set is enough, since ApplyInfo merges it and the group's other
    // overrides stay.
    GroupDescriptor fields;
    fields.*pField = value;
    fields.dwFlags = dwFlag;
    return SetGroupDescriptor(hGroup, &fields);
}

COLORREF CTKShortcutBar::GetGroupBkColor(HSHBGROUP hGroup)
{
    return DescriptorField(hGroup, &GroupDescriptor::crBackground, kSHBDescBkColor,
                           GetShortcutBarSkin()->GetBackgroundColor(this));
}

BOOL CTKShortcutBar::SetGroupBkColor(HSHBGROUP hGroup, COLORREF cr)
{
    return SetDescriptorField(hGroup, &GroupDescriptor::crBackground, kSHBDescBkColor, cr);
}

COLORREF CTKShortcutBar::GetGroupTextColor(HSHBGROUP hGroup)
{
    return DescriptorField(hGroup, &GroupDescriptor::crText, kSHBDescTextColor,
                           GetShortcutBarSkin()->GetTextColor(this));
}

BOOL CTKShortcutBar::SetGroupTextColor(HSHBGROUP hGroup, COLORREF cr)
{
    return SetDescriptorField(hGroup, &GroupDescriptor::crText, kSHBDescTextColor, cr);
}

COLORREF CTKShortcutBar::GetGroupHeaderBkColor(HSHBGROUP hGroup) const
{
    // The header colours fall back to the system's button colours, unlike the item colours, which
    // fall back to the skin.
    return DescriptorField(hGroup, &GroupDescriptor::crHeaderBackground, kSHBDescHeaderBkColor,
                           CTKSystem::Current().GetSysColor(COLOR_BTNFACE));
}

BOOL CTKShortcutBar::SetGroupHeaderBkColor(HSHBGROUP hGroup, COLORREF cr)
{
    return SetDescriptorField(hGroup, &GroupDescriptor::crHeaderBackground, kSHBDescHeaderBkColor, cr);
}

COLORREF CTKShortcutBar::GetGroupHeaderTextColor(HSHBGROUP hGroup) const
{
    return DescriptorField(hGroup, &GroupDescriptor::crHeaderText, kSHBDescHeaderTextColor,
                           CTKSystem::Current().GetSysColor(COLOR_BTNTEXT));
}

BOOL CTKShortcutBar::SetGroupHeaderTextColor(HSHBGROUP hGroup, COLORREF cr)
{
    return SetDescriptorField(hGroup, &GroupDescriptor::crHeaderText, kSHBDescHeaderTextColor, cr);
}

UINT CTKShortcutBar::GetGroupHeaderTextFormat(HSHBGROUP hGroup) const
{
    return DescriptorField(hGroup, &GroupDescriptor::nHeaderTextFormat, kSHBDescHeaderTextFormat,
                           kSHBarDefaultHeaderFormat);
}

BOOL CTKShortcutBar::SetGroupHeaderTextFormat(HSHBGROUP hGroup, UINT nFormat)
{
    return SetDescriptorField(hGroup, &GroupDescriptor::nHeaderTextFormat, kSHBDescHeaderTextFormat, nFormat);
}

void CTKShortcutBar::GetGroupFont(HSHBGROUP hGroup, LOGFONT& lf) const
{
    const GroupDescriptor* pDescriptor = DescriptorWith(hGroup, kSHBDescItemFont);
    if (pDescriptor != nullptr) {
        lf = pDescriptor->lfItem;
        return;
    }
    // Without an override the child window's own font is asked for. A null answer, or a handle
    // GetObject cannot read, leads on to the bar's font, so lf is filled from one of three sources
    // in turn.
    HWND hWndChild = ChildWndOf(hGroup);
    auto hFont = hWndChild != nullptr ? reinterpret_cast<HFONT>(::SendMessage(hWndChild, WM_GETFONT, 0, 0)) : nullptr;
    if (hFont == nullptr || ::GetObject(hFont, sizeof(lf), &lf) == 0)
        m_font.GetLogFont(&lf);
}

BOOL CTKShortcutBar::SetGroupFont(HSHBGROUP hGroup, const LOGFONT& lf)
{
    return SetDescriptorField(hGroup, &GroupDescriptor::lfItem, kSHBDescItemFont, lf);
}

void CTKShortcutBar::GetGroupHeaderFont(HSHBGROUP hGroup, LOGFONT& lf) const
{
    const GroupDescriptor* pDescriptor = DescriptorWith(hGroup, kSHBDescHeaderFont);
    if (pDescriptor != nullptr)
        lf = pDescriptor->lfHeader;
    else
        m_font.GetLogFont(&lf);
}

BOOL CTKShortcutBar::SetGroupHeaderFont(HSHBGROUP hGroup, const LOGFONT& lf)
{
    return SetDescriptorField(hGroup, &GroupDescriptor::lfHeader, kSHBDescHeaderFont, lf);
}

int CTKShortcutBar::GetGroupHeaderHeight(HSHBGROUP hGroup)
{
    // The default depends on the skin: 32 for the 2003 kind and 18 for the others. A height set in
    // the descriptor wins over both.
    int nDefault = GetShortcutBarSkin()->GetType() == kSHBarSkinKind2003 ? kSHBarHeaderHeight2003 : kSHBarHeaderHeight;
    return DescriptorField(hGroup, &GroupDescriptor::nHeaderHeight, kSHBDescHeaderHeight, nDefault);
}

BOOL CTKShortcutBar::SetGroupHeaderHeight(HSHBGROUP hGroup, int nHeight)
{
    return SetDescriptorField(hGroup, &GroupDescriptor::nHeaderHeight, kSHBDescHeaderHeight, nHeight);
}

BOOL CTKShortcutBar::GetGroupHeaderRect(HSHBGROUP hGroup, CRect& rect) const
{
    // Headers have rectangles only after CalculateBoundRects has run with a window. For group 0,
    // an unknown group or before that the answer is FALSE and rect is left untouched.
    auto it = m_headerRects.find(hGroup);
    if (it == m_headerRects.end())
        return FALSE;
    rect = it->second;
    return TRUE;
}

// --- the bar -------------------------------------------------------------

void CTKShortcutBar::SetBarStyle(DWORD dwStyle)
{
    // The exclusive or leaves exactly the bits that differ. The new style is stored before the
    // lists are told, so a list that asks the bar back sees the new value.
    DWORD dwChanged = m_dwBarStyle ^ dwStyle;
    m_dwBarStyle = dwStyle;
    if (dwChanged == 0)
        return;
    for (auto& entry : m_lists) {
        if (entry.second->GetSafeHwnd() != nullptr)
            entry.second->SendMessage(kSHBMsgStyleChanged, 0, static_cast<LPARAM>(dwChanged));
    }
    if (m_hWnd != nullptr)
        Invalidate();
}

CImageList* CTKShortcutBar::SetImageList(CImageList* pImageList)
{
    // The bar does not delete image lists: the previous one is handed back to the caller, and the
    // new one has to outlive its use here.
    CImageList* pOld = m_pImageList;
    m_pImageList = pImageList;
    if (m_hWnd != nullptr)
        Invalidate();
    return pOld;
}

LRESULT CTKShortcutBar::SendNotify(UINT nCode, ShortcutBarNotify& notify)
{
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd));
    notify.hdr.code = nCode;
    // A popup's owner comes first; a child window has no owner, so its parent is used. Without
    // either the answer is 0, which the callers read as no objection.
    HWND hWndOwner = ::GetWindow(m_hWnd, GW_OWNER);
    if (hWndOwner == nullptr)
        hWndOwner = ::GetParent(m_hWnd);
    if (hWndOwner == nullptr)
        return 0;
    // The owner can write into the record as well as return a result, and GetDropTarget reads such
    // an answer from it.
    return ::SendMessage(hWndOwner, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

LRESULT CTKShortcutBar::SendNotify(UINT nCode, HSHBGROUP hGroup, int iItem, LPARAM lParam)
{
    ShortcutBarNotify notify;
    notify.hGroup = hGroup;
    notify.iItem = iItem;
    notify.lParam = lParam;
    return SendNotify(nCode, notify);
}

// --- layout and expansion ---------------------------------------------------

void CTKShortcutBar::CalculateBoundRects()
{
    // Emptied first, so that without a window or groups nothing can be hit, painted or placed by
    // outdated rectangles.
    m_rectChildArea.SetRectEmpty();
    m_headerRects.clear();
    if (m_hWnd == nullptr || m_groups.empty())
        return;
    CTKSHBLayout::Input input;
    GetClientRect(&input.rectClient);
    std::vector<HSHBGROUP> groups = GroupsByOrder();
    for (HSHBGROUP hGroup : groups)
        input.headerHeights.push_back(GetGroupHeaderHeight(hGroup));
    input.nGap = m_nHeaderGap;
    input.bStacked = GetShortcutBarSkin()->AreHeadersStacked();
    // -1 when no group is expanded, as GetGroupOrder gives that for an unknown handle.
    input.nExpanded = GetGroupOrder(m_hExpandedGroup);
    input.rectMargins = m_rectMargins;
    CTKSHBLayout layout(input);
    // The layout got the heights in group order and returns its rectangles in the same order, so
    // index i means the same group in both vectors.
    for (size_t i = 0; i < groups.size(); ++i)
        m_headerRects[groups[i]] = layout.GetHeaderRects()[i];
    m_rectChildArea = layout.GetChildArea();
}

// The expanded group's child window over the child area, hidden when there
// is none.
void CTKShortcutBar::ShowExpandedChild()
{
    // Uses the current child area, so CalculateBoundRects has to come first. The window is moved
    // before it is shown and does not flash up at its old place.
    HWND hWndChild = ChildWndOf(m_hExpandedGroup);
    if (hWndChild == nullptr)
        return;
    if (m_rectChildArea.IsRectEmpty()) {
        ::ShowWindow(hWndChild, SW_HIDE);
        return;
    }
    ::MoveWindow(hWndChild, m_rectChildArea.left, m_rectChildArea.top, m_rectChildArea.Width(),
                 m_rectChildArea.Height(), TRUE);
    ::RedrawWindow(hWndChild, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    ::ShowWindow(hWndChild, SW_SHOW);
}

HSHBGROUP CTKShortcutBar::ExpandGroup(HSHBGROUP hGroup)
{
    // The result depends on the path: the group itself if it was expanded already, 0 for an
    // unknown group, the still expanded group if the owner refuses, and otherwise the group
    // expanded before, which is 0 for the first one.
    StopHover();
    if (hGroup == m_hExpandedGroup)
        return hGroup;
    if (FindGroupRecord(hGroup) == nullptr)
        return 0;
    if (SendNotify(kSHBNotifyGroupExpanding, hGroup) != 0)
        return m_hExpandedGroup;
    HSHBGROUP hOld = m_hExpandedGroup;
    // Set before the layout below, which reads it to find where the child area goes.
    m_hExpandedGroup = hGroup;
    // Sliding needs a group to slide from, headers that are stacked and a child area with some
    // size; otherwise the switch is immediate.
    if (hOld != 0 && GetShortcutBarSkin()->AreHeadersStacked() && (m_dwBarStyle & kSHBStyleAnimate) != 0 &&
        !m_rectChildArea.IsRectEmpty())
        AnimateExpansion(hOld, hGroup);
    // Replaces the rectangles that the animation has shifted step by step with the exact final
    // ones.
    CalculateBoundRects();
    HWND hWndOldChild = ChildWndOf(hOld);
    if (hWndOldChild != nullptr)
        ::ShowWindow(hWndOldChild, SW_HIDE);
    Invalidate();
    ShowExpandedChild();
    SendNotify(kSHBNotifyGroupExpanded, hGroup);
    return hOld;
}

// The headers between the two groups slide over the old child area, which
// shrinks with them.
void CTKShortcutBar::AnimateExpansion(HSHBGROUP hOld, HSHBGROUP hNew)
{
    CTKSHBAnimation animation(m_rectChildArea.Height());
    int nOldOrder = GetGroupOrder(hOld);
    int nNewOrder = GetGroupOrder(hNew);
    BOOL bUpwards = nOldOrder < nNewOrder;
    // The headers that move are those after the lower order up to the higher one. From 1 to 3
    // headers 2 and 3 slide up; from 3 to 1 the same two slide down.
    int nFirst = std::min(nOldOrder, nNewOrder) + 1;
    int nLast = std::max(nOldOrder, nNewOrder);
    HWND hWndOldChild = ChildWndOf(hOld);
    for (int nStep : animation.GetPassSteps()) {
        CRect rectMoved;
        for (int nOrder = nFirst; nOrder <= nLast; ++nOrder) {
            // A reference into the map, so the shift below changes what OnPaint draws in this very
            // pass.
            CRect& rectHeader = m_headerRects[FindGroupByOrder(nOrder)];
            // The union is taken before and after the shift, so the strip a header leaves is
            // repainted along with the one it enters.
            rectMoved.UnionRect(rectMoved, rectHeader);
            rectHeader.OffsetRect(0, bUpwards ? -nStep : nStep);
            rectMoved.UnionRect(rectMoved, rectHeader);
        }
        // Moving headers eat into the old child area from below when they rise and from above when
        // they sink.
        if (bUpwards)
            m_rectChildArea.bottom -= nStep;
        else
            m_rectChildArea.top += nStep;
        if (hWndOldChild != nullptr)
            ::MoveWindow(hWndOldChild, m_rectChildArea.left, m_rectChildArea.top,
                         std::max(0, m_rectChildArea.Width()), std::max(0, m_rectChildArea.Height()), FALSE);
        // RDW_UPDATENOW paints before the call returns. The loop handles no messages while it
        // sleeps, so merely invalidated parts would not show until the animation was over.
        RedrawWindow(&rectMoved, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        ::Sleep(static_cast<DWORD>(animation.GetPassDelay()));
    }
}

HSHBGROUP CTKShortcutBar::HitTest(CPoint point, int* pnWhere) const
{
    // Codes: 1 for a header, 2 for the expanded group's child area, 3 for neither, and then the
    // group is 0. Headers are tested first.
    int nWhere = 3;
    HSHBGROUP hGroup = HeaderAt(point);
    if (hGroup != 0)
        nWhere = 1;
    else if (m_hExpandedGroup != 0 && m_rectChildArea.PtInRect(point)) {
        nWhere = 2;
        hGroup = m_hExpandedGroup;
    }
    if (pnWhere != nullptr)
        *pnWhere = nWhere;
    return hGroup;
}

HSHBGROUP CTKShortcutBar::HeaderAt(CPoint point) const
{
    for (const auto& entry : m_headerRects) {
        if (entry.second.PtInRect(point))
            return entry.first;
    }
    return 0;
}

HSHBGROUP CTKShortcutBar::HeaderUnderCursor() const
{
    // The cursor may be outside the bar altogether; converted to client coordinates it then meets
    // no header and the result is 0.
    CPoint point = CTKSystem::Current().GetCursorPos();
    ScreenToClient(&point);
    return HeaderAt(point);
}

// --- painting ---------------------------------------------------------------

void CTKShortcutBar::OnPaint()
{
    CPaintDC dc(this);
    {
        // The clipping holds for the background only; it is restored at the end of the block,
        // before the headers are drawn.
        CScopedSaveDC saved(dc);
        if (!m_rectChildArea.IsRectEmpty())
            dc.ExcludeClipRect(&m_rectChildArea);
        PaintBackground(&dc);
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    for (HSHBGROUP hGroup : GroupsByOrder()) {
        CRect rectHeader;
        CRect rectVisible;
        // Headers outside the client area are skipped. A header that cannot be drawn for lack of a
        // bitmap ends the painting, so the ones after it are left out too.
        if (GetGroupHeaderRect(hGroup, rectHeader) && rectVisible.IntersectRect(rectHeader, rectClient) &&
            !DrawHeaderInto(&dc, hGroup, rectHeader))
            return;
    }
}

// Drawn into a bitmap of the header's size and copied in one piece; FALSE
// when there is no memory for the bitmap.
BOOL CTKShortcutBar::DrawHeaderInto(CDC* pDC, HSHBGROUP hGroup, const CRect& rectHeader)
{
    CTKMemoryBitmapDC memory(pDC, rectHeader.Width(), rectHeader.Height());
    if (memory.m_dc.GetSafeHdc() == nullptr || memory.m_bitmap.GetSafeHandle() == nullptr)
        return FALSE;
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = 0;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
    // The handle travels as the item ID; DrawGroupHeader and the owner learn from it which group
    // to draw. The item's rectangle starts at 0, 0 because the target is the bitmap, not the bar.
    dis.itemID = hGroup;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_DEFAULT;
    dis.hwndItem = m_hWnd;
    dis.hDC = memory.m_dc.GetSafeHdc();
    dis.rcItem = CRect(0, 0, rectHeader.Width(), rectHeader.Height());
    dis.itemData = hGroup;
    DrawGroupHeader(&dis);
    return pDC->BitBlt(rectHeader.left, rectHeader.top, rectHeader.Width(), rectHeader.Height(), &memory.m_dc, 0,
                       0, SRCCOPY);
}

void CTKShortcutBar::DrawGroupHeader(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    auto hGroup = static_cast<HSHBGROUP>(lpDrawItemStruct->itemID);
    // A nonzero answer means that the owner has drawn the header itself, and the skin leaves it
    // alone.
    if (SendNotify(kSHBNotifyDrawHeader, hGroup, -1, reinterpret_cast<LPARAM>(lpDrawItemStruct)) == 0)
        GetShortcutBarSkin()->DrawGroupHeader(lpDrawItemStruct, this);
}

// Everything but the headers and the child area.
void CTKShortcutBar::PaintBackground(CDC* pDC)
{
    CScopedSaveDC saved(*pDC);
    for (const auto& entry : m_headerRects)
        pDC->ExcludeClipRect(&entry.second);
    if (!m_rectChildArea.IsRectEmpty())
        pDC->ExcludeClipRect(&m_rectChildArea);
    CTKShortcutBarSkin* pSkin = GetShortcutBarSkin();
    COLORREF crBackground =
        m_hExpandedGroup != 0 ? GetGroupBkColor(m_hExpandedGroup) : pSkin->GetBackgroundColor(this);
    // Tells the skin whether the colour was set for the group or is just its own default.
    BOOL bOwnColor = DescriptorWith(m_hExpandedGroup, kSHBDescBkColor) != nullptr;
    pSkin->DrawBackground(this, pDC);
    CRect rectClient;
    GetClientRect(&rectClient);
    pSkin->FillBackground(pDC, rectClient, this, bOwnColor, crBackground);
}

BOOL CTKShortcutBar::OnEraseBkgnd(CDC*)
{
    // Claims that the erasing is done: OnPaint covers the background and headers itself, and a
    // separate erase beforehand would flicker.
    return TRUE;
}

CImageList* CTKShortcutBar::CreateGroupDragImage(HSHBGROUP hGroup)
{
    CRect rectHeader;
    if (!GetGroupHeaderRect(hGroup, rectHeader) || rectHeader.IsRectEmpty())
        return nullptr;
    CClientDC dc(this);
    CTKMemoryBitmapDC memory(&dc, rectHeader.Width(), rectHeader.Height());
    // Raised for this one drawing only, so that code drawing the header can tell a drag image from
    // the bar itself.
    m_bDrawingDragImage = TRUE;
    DrawHeaderInto(&memory.m_dc, hGroup, CRect(0, 0, rectHeader.Width(), rectHeader.Height()));
    m_bDrawingDragImage = FALSE;
    CBitmap* pBitmap = memory.TakeBitmap();
    auto pImageList = std::make_unique<CImageList>();
    // Created without a mask, so the header is dragged as a full rectangle. The caller owns the
    // returned list; null means there is no usable header rectangle or the list could not be made.
    if (!pImageList->Create(rectHeader.Width(), rectHeader.Height(), ILC_COLOR24, 1, 0) ||
        pImageList->Add(pBitmap, static_cast<CBitmap*>(nullptr)) < 0)
        return nullptr;
    return pImageList.release();
}

void CTKShortcutBar::RedrawHeader(HSHBGROUP hGroup)
{
    CRect rectHeader;
    // Callers pass group 0 or a group that has gone without checking, as neither has a rectangle.
    // The area is only marked and drawn later, with the state current at that time.
    if (GetGroupHeaderRect(hGroup, rectHeader))
        InvalidateRect(&rectHeader, FALSE);
}

void CTKShortcutBar::RedrawHeaderIf(BOOL bRedraw, HSHBGROUP hGroup)
{
    if (bRedraw)
        RedrawHeader(hGroup);
}

// --- window ---------------------------------------------------------------

void CTKShortcutBar::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // Runs while the window is being attached and sets the default style, so a bar style of one's
    // own has to be set once the window exists.
    m_dwBarStyle = kSHBStyleDefault;
    CreateEditControl();
    EnableToolTips(TRUE);
    // Runs as long as the window does. A cursor that leaves the bar sends no more mouse moves, so
    // only this timer notices that a header is no longer hot.
    SetTimer(kSHBTimerHot, kSHBarHotDelay);
    // Asks the owner by notification, so an owner with a drop target of its own has to be ready to
    // answer while the bar is still being created.
    COleDropTarget* pTarget = GetDropTarget();
    if (pTarget != nullptr)
        pTarget->Register(this);
}

BOOL CTKShortcutBar::CreateEditControl()
{
    // One hidden edit control serves all headers; EditGroupHeader fills and places it for each
    // edit.
    m_pEdit = std::make_unique<CTKSHBEdit>();
    return m_pEdit->Create(WS_CHILD | WS_BORDER, CRect(0, 0, 0, 0), this, kSHBHeaderEditId);
}

// The owner may hand a drop target of its own.
COleDropTarget* CTKShortcutBar::GetDropTarget()
{
    ShortcutBarNotify notify;
    // The owner's target is taken only if it both answers nonzero and fills lParam; it stays the
    // owner's. The bar's own target is created on first need and kept in a member, since the
    // registration goes on using it.
    if (SendNotify(kSHBNotifyGetDropTarget, notify) != 0 && notify.lParam != 0)
        return reinterpret_cast<COleDropTarget*>(notify.lParam);
    if (!m_pDropTarget)
        m_pDropTarget = std::make_unique<CTKSHBDropTarget>();
    return m_pDropTarget.get();
}

void CTKShortcutBar::OnDestroy()
{
    for (UINT_PTR nTimer : {kSHBTimerDrag, kSHBTimerHover, kSHBTimerHot})
        KillTimer(nTimer);
    CWnd::OnDestroy();
}

void CTKShortcutBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // The child area has to fit the new size before the child window is moved into it.
    CalculateBoundRects();
    ShowExpandedChild();
    Invalidate();
}

LRESULT CTKShortcutBar::OnNcHitTest(CPoint)
{
    // Counts the whole window as client area, so presses on a border also arrive as ordinary
    // client mouse messages.
    return HTCLIENT;
}

// --- mouse on the headers ------------------------------------------------------

void CTKShortcutBar::OnLButtonDown(UINT, CPoint point)
{
    HSHBGROUP hGroup = HeaderAt(point);
    if (hGroup == 0)
        return;
    m_hPressedGroup = hGroup;
    // Ordinary headers expand on the press. Hot headers only show the press here and expand in
    // OnLButtonUp, if the button is released over the same header.
    if ((m_dwBarStyle & kSHBStyleHotHeaders) == 0)
        ExpandGroup(hGroup);
    else
        RedrawHeader(hGroup);
    if ((m_dwBarStyle & kSHBStyleNoHeaderDrag) != 0)
        return;
    // Arms the drag in three steps: the press names the candidate, this timer sets m_bDragArmed,
    // and the next move over the same header with the button down starts the drag.
    SetTimer(kSHBTimerDrag, kSHBarDragDelay);
    m_hDragCandidate = hGroup;
    m_bDragArmed = FALSE;
    CRect rectHeader;
    // Where in the header it was gripped: a press at 30, 50 on a header starting at 0, 40 gives
    // 30, 10. The drag image hangs from the cursor by this offset.
    if ((m_dwBarStyle & kSHBStyleHeaderDragImage) != 0 && GetGroupHeaderRect(hGroup, rectHeader))
        m_ptDragOffset = CPoint(point - rectHeader.TopLeft());
}

void CTKShortcutBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // During a drag the mouse is captured and moves serve the drag alone; hot and hover tracking
    // rest.
    if (m_hDraggedGroup != 0) {
        MoveHeaderDrag(point);
        return;
    }
    BOOL bButtonDown = (nFlags & MK_LBUTTON) != 0;
    HSHBGROUP hHeader = HeaderAt(point);
    SetHotGroup(hHeader);
    ForgetReleasedPress(bButtonDown);
    if (m_bDragArmed && bButtonDown && hHeader != 0 && hHeader == m_hDragCandidate &&
        (m_dwBarStyle & kSHBStyleNoHeaderDrag) == 0) {
        StartHeaderDrag(point);
        return;
    }
    if ((m_dwBarStyle & kSHBStyleHoverExpand) != 0 && !bButtonDown && !IsEditingGroupHeader() && hHeader != 0 &&
        hHeader != m_hExpandedGroup)
        TrackHover(hHeader, m_nHoverDelay);
    else
        StopHover();
}

void CTKShortcutBar::SetHotGroup(HSHBGROUP hGroup)
{
    if (hGroup == m_hHotGroup)
        return;
    BOOL bRedraw = (m_dwBarStyle & kSHBStyleHotHeaders) != 0;
    RedrawHeaderIf(bRedraw, m_hHotGroup);
    // Changed between the two calls, which is harmless because they merely mark areas; both
    // headers are painted later and see the new hot group.
    m_hHotGroup = hGroup;
    RedrawHeaderIf(bRedraw, hGroup);
}

void CTKShortcutBar::ForgetReleasedPress(BOOL bButtonDown)
{
    // The mouse is not captured for a mere press, so a release outside the bar sends no button-up
    // here. The next move or timer tick with the button up clears the press instead.
    if (m_hPressedGroup == 0 || bButtonDown)
        return;
    RedrawHeaderIf((m_dwBarStyle & kSHBStyleHotHeaders) != 0, m_hPressedGroup);
    m_hPressedGroup = 0;
}

// The timer restarts only when the cursor reaches another header, so that
// it runs out while the cursor rests.
void CTKShortcutBar::TrackHover(HSHBGROUP hGroup, UINT nDelay)
{
    if (hGroup == m_hHoverGroup)
        return;
    m_hHoverGroup = hGroup;
    SetTimer(kSHBTimerHover, nDelay);
}

void CTKShortcutBar::StopHover()
{
    // KillTimer needs a window, but the remembered group is cleared in either case.
    if (m_hWnd != nullptr)
        KillTimer(kSHBTimerHover);
    m_hHoverGroup = 0;
}

void CTKShortcutBar::StartHeaderDrag(CPoint point)
{
    HSHBGROUP hGroup = m_hDragCandidate;
    m_bDragArmed = FALSE;
    if ((m_dwBarStyle & kSHBStyleHeaderDragImage) != 0) {
        // The image is optional: if it cannot be made the drag goes on without one, and later
        // steps test m_pDragImage.
        m_pDragImage.reset(CreateGroupDragImage(hGroup));
        if (m_pDragImage) {
            CPoint ptScreen = point;
            ClientToScreen(&ptScreen);
            m_pDragImage->BeginDrag(0, m_ptDragOffset);
            // The desktop window is the reference, so positions are screen coordinates and the
            // image can leave the bar.
            CImageList::DragEnter(GetDesktopWindow(), ptScreen);
        }
    }
    // Brings moves and the release to the bar even when the cursor is outside it.
    SetCapture();
    m_hDraggedGroup = hGroup;
    // A nonzero group announces the start; EndHeaderDrag sends the same code with group 0 for the
    // end.
    SendNotify(kSHBNotifyHeaderDrag, hGroup, -1, reinterpret_cast<LPARAM>(&m_ptDragOffset));
    RedrawHeader(hGroup);
}

void CTKShortcutBar::MoveHeaderDrag(CPoint point)
{
    if (m_pDragImage) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        CImageList::DragMove(ptScreen);
    }
    HSHBGROUP hTarget = DropTargetAt(point);
    if (hTarget != m_hDropTargetGroup) {
        // The image is hidden while the highlighted headers change. UpdateWindow paints them at
        // once, and painting beneath a visible drag image would leave traces of it.
        if (m_pDragImage)
            CImageList::DragShowNolock(FALSE);
        RedrawHeader(m_hDropTargetGroup);
        m_hDropTargetGroup = hTarget;
        RedrawHeader(hTarget);
        UpdateWindow();
        if (m_pDragImage)
            CImageList::DragShowNolock(TRUE);
    }
    // Dropping a group on itself changes nothing, so it shows the same forbidden cursor as an
    // empty place.
    BOOL bCanDrop = hTarget != 0 && hTarget != m_hDraggedGroup;
    ::SetCursor(::LoadCursor(nullptr, bCanDrop ? IDC_ARROW : IDC_NO));
}

// The header under the cursor; elsewhere the header that the dragged
// rectangle overlaps most, the first of equals.
HSHBGROUP CTKShortcutBar::DropTargetAt(CPoint point) const
{
    HSHBGROUP hHeader = HeaderAt(point);
    if (hHeader != 0)
        return hHeader;
    CRect rectDragged;
    if (!GetGroupHeaderRect(m_hDraggedGroup, rectDragged))
        return 0;
    // Moves the rectangle to where the image is drawn. With the grip at 30, 10 and the cursor at
    // 50, 100 its corner comes to 20, 90. Without an image it stays at the header's own place.
    if (m_pDragImage)
        rectDragged.OffsetRect((point - CSize(m_ptDragOffset.x, m_ptDragOffset.y)) - rectDragged.TopLeft());
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rectInClient;
    CRect rectInChild;
    // No target if the rectangle is wholly outside the bar or wholly inside the child area, where
    // it covers no header.
    if (!rectInClient.IntersectRect(rectDragged, rectClient) ||
        (rectInChild.IntersectRect(rectDragged, m_rectChildArea) && rectInChild == rectDragged))
        return 0;
    HSHBGROUP hBest = 0;
    int nBestArea = 0;
    for (HSHBGROUP hGroup : GroupsByOrder()) {
        CRect rectOverlap;
        if (!rectOverlap.IntersectRect(rectDragged, m_headerRects.at(hGroup)))
            continue;
        int nArea = rectOverlap.Width() * rectOverlap.Height();
        // With overlaps of 600 and 1200 square pixels the second header wins. The strict
        // comparison keeps the upper one when both are equal.
        if (nArea > nBestArea) {
            nBestArea = nArea;
            hBest = hGroup;
        }
    }
    return hBest;
}

void CTKShortcutBar::OnLButtonUp(UINT, CPoint point)
{
    if (m_hDraggedGroup != 0) {
        EndHeaderDrag();
        return;
    }
    // The release came before a drag began, so the candidate is disarmed; otherwise a later move
    // with the button down could start one.
    KillTimer(kSHBTimerDrag);
    m_hDragCandidate = 0;
    m_bDragArmed = FALSE;
    if ((m_dwBarStyle & kSHBStyleHotHeaders) == 0)
        return;
    HSHBGROUP hGroup = HeaderAt(point);
    // As with a push button, releasing over another header than the pressed one does nothing.
    if (hGroup == 0 || hGroup != m_hPressedGroup)
        return;
    if (hGroup == m_hExpandedGroup)
        RedrawHeader(hGroup);
    else
        ExpandGroup(hGroup);
}

// A drop on another header swaps the two groups unless the owner takes it.
void CTKShortcutBar::EndHeaderDrag()
{
    EndDragImage();
    // The state is copied and cleared before the owner is notified, so a handler that calls back
    // into the bar finds no drag in progress.
    HSHBGROUP hDragged = m_hDraggedGroup;
    HSHBGROUP hTarget = m_hDropTargetGroup;
    m_hDraggedGroup = 0;
    m_hDropTargetGroup = 0;
    m_hDragCandidate = 0;
    SendNotify(kSHBNotifyHeaderDrag, 0, -1, reinterpret_cast<LPARAM>(&m_ptDragOffset));
    if (hTarget != 0 && hTarget != hDragged) {
        if (SendNotify(kSHBNotifyHeaderDrop, hDragged, -1, static_cast<LPARAM>(hTarget)) == 0) {
            // Swaps the two orders and recalculates the rectangles; the child window is not moved
            // by that, hence the call that follows.
            SetGroupOrder(hDragged, GetGroupOrder(hTarget));
            ShowExpandedChild();
            Invalidate();
        } else {
            RedrawHeader(hDragged);
            RedrawHeader(hTarget);
        }
    } else {
        RedrawHeader(hDragged);
        RedrawHeader(hTarget);
    }
    ::ReleaseCapture();
}

void CTKShortcutBar::EndDragImage()
{
    if (!m_pDragImage)
        return;
    // The image is taken off the screen before the drag ends and the list behind it is deleted.
    CImageList::DragLeave(GetDesktopWindow());
    CImageList::EndDrag();
    m_pDragImage.reset();
}

void CTKShortcutBar::OnTimer(UINT_PTR nIDEvent)
{
    ForgetReleasedPress(IsShortcutBarButtonDown());
    switch (nIDEvent) {
    case kSHBTimerDrag:
        KillTimer(kSHBTimerDrag);
        // The candidate is 0 by now if the button was released or the group deleted in the
        // meantime.
        m_bDragArmed = m_hDragCandidate != 0;
        break;
    case kSHBTimerHover: {
        KillTimer(kSHBTimerHover);
        HSHBGROUP hGroup = m_hHoverGroup;
        m_hHoverGroup = 0;
        // The cursor may have moved on without a message to the bar, so its position is checked
        // again before the group opens.
        if (hGroup != 0 && HeaderUnderCursor() == hGroup)
            ExpandGroup(hGroup);
        break;
    }
    case kSHBTimerHot:
        SetHotGroup(HeaderUnderCursor());
        break;
    default:
        CWnd::OnTimer(nIDEvent);
    }
}

// --- OLE drag over the bar ------------------------------------------------------

LRESULT CTKShortcutBar::OnDropDragOver(WPARAM, LPARAM lParam)
{
    return OnDragOver(*reinterpret_cast<CTKDropParams*>(lParam));
}

LRESULT CTKShortcutBar::OnDropDragLeave(WPARAM, LPARAM lParam)
{
    return OnDragLeave(*reinterpret_cast<CTKDropParams*>(lParam));
}

// Resting over a header opens it, four times as fast as the mouse does.
BOOL CTKShortcutBar::OnDragOver(CTKDropParams& params)
{
    // Set before the owner is asked: if it handles the drag without choosing an effect, the result
    // is no drop.
    params.dwResult = DROPEFFECT_NONE;
    if ((m_dwBarStyle & kSHBStyleNoDrop) != 0)
        return TRUE;
    if (SendNotify(kSHBNotifyDragOver, 0, -1, reinterpret_cast<LPARAM>(&params)) != 0)
        return TRUE;
    // Undoes whatever an owner that answered 0 may have written. The bar itself takes no drop on
    // its headers.
    params.dwResult = DROPEFFECT_NONE;
    HSHBGROUP hHeader = HeaderAt(params.point);
    // With a hover delay of 800 the header opens after 200 milliseconds. This does not depend on
    // the style bit for hover expansion, which concerns plain mouse moves only.
    if (hHeader != 0 && hHeader != m_hExpandedGroup)
        TrackHover(hHeader, m_nHoverDelay / 4);
    else
        StopHover();
    return TRUE;
}

BOOL CTKShortcutBar::OnDragLeave(CTKDropParams& params)
{
    if ((m_dwBarStyle & kSHBStyleNoDrop) != 0)
        return TRUE;
    if (SendNotify(kSHBNotifyDragLeave, 0, -1, reinterpret_cast<LPARAM>(&params)) != 0)
        return TRUE;
    // Keeps a header from opening after the drag has left the bar.
    StopHover();
    return TRUE;
}

// --- context menu and commands ---------------------------------------------------

void CTKShortcutBar::OnContextMenu(CWnd*, CPoint pos)
{
    StopHover();
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    CPoint point = pos;
    ScreenToClient(&point);
    int nWhere = 3;
    HSHBGROUP hGroup = HitTest(point, &nWhere);
    // Away from the headers, the menu concerns the expanded group.
    if (nWhere != 1)
        hGroup = m_hExpandedGroup;
    // The remove and rename commands arrive without a group, so it is remembered here. ForgetGroup
    // clears it if the group is deleted first.
    m_hContextMenuGroup = hGroup;
    AddContextMenuItems(menu, hGroup);
    ShortcutBarContextMenu record;
    record.pMenu = &menu;
    record.pBar = this;
    record.hGroup = hGroup;
    record.point = pos;
    HWND hWndChild = ChildWndOf(m_hExpandedGroup);
    // The child window may add its own entries to the menu before the owner sees it. The record
    // and menu are locals, so their addresses are valid only during these calls.
    if (nWhere == 2 && hWndChild != nullptr)
        ::SendMessage(hWndChild, kSHBMsgContextMenu, 0, reinterpret_cast<LPARAM>(&record));
    // A nonzero answer suppresses the menu, as does a menu that nobody has put an entry into.
    if (SendNotify(kSHBNotifyContextMenu, hGroup, -1, reinterpret_cast<LPARAM>(&record)) == 0 &&
        menu.GetMenuItemCount() > 0)
        menu.TrackPopupMenu(TPM_LEFTALIGN, pos.x, pos.y, this);
}

void CTKShortcutBar::AddContextMenuItems(CMenu& menu, HSHBGROUP hGroup)
{
    BOOL bEditHeaders = (m_dwBarStyle & kSHBStyleEditHeaders) != 0;
    auto append = [&menu](UINT nID, UINT nTextID) {
        CString sText;
        sText.LoadString(nTextID);
        menu.AppendMenu(MF_STRING, nID, sText);
    };
    if (bEditHeaders)
        append(ID_TK_SHB_ADD_GROUP, IDS_TK_SHB_ADD_GROUP);
    if (hGroup != 0) {
        if (bEditHeaders)
            menu.AppendMenu(MF_SEPARATOR);
        append(ID_TK_SHB_LARGE_ICONS, IDS_TK_SHB_LARGE_ICONS);
        append(ID_TK_SHB_SMALL_ICONS, IDS_TK_SHB_SMALL_ICONS);
        if (bEditHeaders) {
            menu.AppendMenu(MF_SEPARATOR);
            append(ID_TK_SHB_REMOVE_GROUP, IDS_TK_SHB_REMOVE_GROUP);
            append(ID_TK_SHB_RENAME_GROUP, IDS_TK_SHB_RENAME_GROUP);
        }
    }
    // The marks follow the expanded group, because SetView changes that group whichever header was
    // clicked.
    if (m_hExpandedGroup != 0) {
        BOOL bLarge = GetGroupView(m_hExpandedGroup) == kSHBViewLargeIcons;
        menu.CheckMenuItem(ID_TK_SHB_LARGE_ICONS, MF_BYCOMMAND | (bLarge ? MF_CHECKED : MF_UNCHECKED));
        menu.CheckMenuItem(ID_TK_SHB_SMALL_ICONS, MF_BYCOMMAND | (bLarge ? MF_UNCHECKED : MF_CHECKED));
    }
}

// The parent first, then the bar, the expanded group's child window and the
// application; a shortcut bar on either side is left out, so that nested
// bars do not ask each other in a circle.
BOOL CTKShortcutBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Only permanent MFC objects are asked. A temporary wrapper would know nothing of the window's
    // real class and its handlers.
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    if (pParent != nullptr && !pParent->IsKindOf(RUNTIME_CLASS(CTKShortcutBar)) &&
        pParent->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWnd* pChild = CWnd::FromHandlePermanent(ChildWndOf(m_hExpandedGroup));
    if (pChild != nullptr && !pChild->IsKindOf(RUNTIME_CLASS(CTKShortcutBar)) &&
        pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CTKShortcutBar::SetView(int nView)
{
    // The check matters: SetGroupView takes group 0 to mean all groups, so without it the command
    // would change every view while none is expanded.
    if (m_hExpandedGroup == 0)
        return;
    SetGroupView(m_hExpandedGroup, nView);
    ShowExpandedChild();
}

void CTKShortcutBar::OnLargeIcons()
{
    SetView(kSHBViewLargeIcons);
}

void CTKShortcutBar::OnSmallIcons()
{
    SetView(kSHBViewSmallIcons);
}

void CTKShortcutBar::OnUpdateLargeIcons(CCmdUI* pCmdUI)
{
    // With nothing expanded the view is -1, so neither of the two commands is checked.
    pCmdUI->SetCheck(GetGroupView(m_hExpandedGroup) == kSHBViewLargeIcons ? 1 : 0);
}

void CTKShortcutBar::OnUpdateSmallIcons(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(GetGroupView(m_hExpandedGroup) == kSHBViewSmallIcons ? 1 : 0);
}

void CTKShortcutBar::OnAddNewGroup()
{
    ShortcutBarGroupInfo info;
    char szEmpty[1] = "";
    info.nMask = kSHBGroupText | kSHBGroupOrder;
    info.pszText = szEmpty;
    info.nOrder = kSHBOrderLast;
    HSHBGROUP hGroup = InsertGroup(&info);
    if (hGroup == 0)
        return;
    // The first group is expanded at once so that the bar shows something; later ones just take
    // room from the expanded group's child area.
    if (GetGroupCount() == 1) {
        ExpandGroup(hGroup);
    } else {
        CalculateBoundRects();
        ShowExpandedChild();
        Invalidate();
    }
    // Comes last, since editing needs the new header's rectangle. The group starts with an empty
    // caption, which stays if no edit takes place.
    EditGroupHeader(hGroup);
}

void CTKShortcutBar::OnRemoveGroup()
{
    DeleteGroup(m_hContextMenuGroup);
}

void CTKShortcutBar::OnRenameGroup()
{
    EditGroupHeader(m_hContextMenuGroup);
}

// The expanded group's own list, not an owner's child window.
CTKSHBListCtrl* CTKShortcutBar::ExpandedBuiltInList() const
{
    Group* pGroup = FindGroupRecord(m_hExpandedGroup);
    if (pGroup == nullptr || pGroup->hWndChild != nullptr)
        return nullptr;
    return GetGroupListCtrl(m_hExpandedGroup);
}

// The hot item, else the item that was hot before it; -1 for none.
int CTKShortcutBar::ItemToRemoveOrRename(CTKSHBListCtrl* pList) const
{
    int nItem = pList->GetHotItem();
    return nItem >= 0 ? nItem : pList->GetPreviousHotItem();
}

void CTKShortcutBar::OnRemoveItem()
{
    CTKSHBListCtrl* pList = ExpandedBuiltInList();
    if (pList == nullptr)
        return;
    int nItem = ItemToRemoveOrRename(pList);
    // The item goes through the list control, and nothing happens if no item is or was hot.
    if (nItem >= 0)
        pList->DeleteItem(nItem);
}

void CTKShortcutBar::OnRenameItem()
{
    CTKSHBListCtrl* pList = ExpandedBuiltInList();
    if (pList == nullptr)
        return;
    int nItem = ItemToRemoveOrRename(pList);
    if (nItem < 0)
        return;
    // Scrolls the item wholly into view first, so that the label is in sight while it is edited.
    pList->EnsureVisible(nItem, FALSE);
    if ((m_dwBarStyle & kSHBStyleEditItems) != 0)
        pList->EditLabel(nItem);
}

// --- header editing ---------------------------------------------------------------

CTKSHBEdit* CTKShortcutBar::EditGroupHeader(HSHBGROUP hGroup)
{
    if ((m_dwBarStyle & kSHBStyleEditHeaders) == 0 || !m_pEdit || FindGroupRecord(hGroup) == nullptr)
        return nullptr;
    // A running edit is finished before m_hEditedGroup changes, because OnHeaderEditEnded learns
    // from that member whose caption has ended.
    if (m_pEdit->IsEditing())
        m_pEdit->FinishEdit(TRUE);
    CString sCaption = GetGroupText(hGroup);
    if (SendNotify(kSHBNotifyBeginHeaderEdit, hGroup, -1, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(sCaption))) != 0)
        return nullptr;
    CRect rectHeader;
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rectInClient;
    // The edit covers the header exactly, so a header that is partly outside the client area is
    // not edited.
    if (!GetGroupHeaderRect(hGroup, rectHeader) || rectHeader.IsRectEmpty() ||
        !rectInClient.IntersectRect(rectHeader, rectClient) || rectInClient != rectHeader)
        return nullptr;
    LOGFONT lf = {};
    GetGroupHeaderFont(hGroup, lf);
    // A font object can hold one font only, so the last one is released first. It is a member
    // because the edit control uses it long after this method has returned.
    m_fontEdit.DeleteObject();
    m_fontEdit.CreateFontIndirect(&lf);
    EditParameters params;
    params.nFlags = kEditParamText | kEditParamRect | kEditParamStyle | kEditParamSelection | kEditParamFont;
    params.pszText = sCaption;
    params.rect = rectHeader;
    params.dwStyle = WS_BORDER | ES_AUTOHSCROLL;
    params.nSelStart = 0;
    params.nSelEnd = -1;
    params.pFont = &m_fontEdit;
    // Set before the edit starts, so a notification sent from within StartEdit finds its group,
    // and taken back if the start fails.
    m_hEditedGroup = hGroup;
    if (!m_pEdit->StartEdit(params)) {
        m_hEditedGroup = 0;
        return nullptr;
    }
    return m_pEdit.get();
}

// A kept caption the owner does not refuse replaces the old one.
void CTKShortcutBar::OnHeaderEditEnded(BOOL bSave)
{
    // Copied and cleared first, so that the owner's handler and SetGroupText run with no edit
    // pending. If the group was deleted during the edit the handle is already 0 and nothing is
    // saved.
    HSHBGROUP hGroup = m_hEditedGroup;
    m_hEditedGroup = 0;
    if (FindGroupRecord(hGroup) == nullptr)
        return;
    // After a cancelled edit the owner is told the unchanged caption; only a kept edit reads the
    // control's text.
    CString sText = GetGroupText(hGroup);
    if (bSave)
        m_pEdit->GetWindowText(sText);
    if (SendNotify(kSHBNotifyEndHeaderEdit, hGroup, -1, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(sText))) == 0 &&
        bSave) {
        SetGroupText(hGroup, sText);
        RedrawHeader(hGroup);
    }
}

BOOL CTKShortcutBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // The sender is checked along with the code, since notifications of other windows pass through
    // here as well.
    if (pNMHDR->code == kSHBNotifyEditEnded && m_pEdit && pNMHDR->hwndFrom == m_pEdit->GetSafeHwnd()) {
        OnHeaderEditEnded(static_cast<BOOL>(reinterpret_cast<ShortcutBarNotify*>(lParam)->lParam));
        *pResult = 0;
        return TRUE;
    }
    if ((pNMHDR->code == TTN_NEEDTEXTA || pNMHDR->code == TTN_NEEDTEXTW) && OnInfoTipNeeded(pNMHDR)) {
        *pResult = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

// --- info tips ------------------------------------------------------------------------

INT_PTR CTKShortcutBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if ((m_dwBarStyle & kSHBStyleInfoTips) == 0)
        return -1;
    HSHBGROUP hGroup = HeaderAt(point);
    if (hGroup == 0)
        return -1;
    if (pTI != nullptr) {
        pTI->hwnd = m_hWnd;
        // The handle serves as the tool's ID and comes back as idFrom when the text is wanted,
        // which is how OnInfoTipNeeded finds the group.
        pTI->uId = hGroup;
        pTI->rect = m_headerRects.at(hGroup);
        // The text is not fetched now; the tip control asks for it by TTN_NEEDTEXT when it is
        // about to show.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return static_cast<INT_PTR>(hGroup);
}

// The owner's text pointer, else its 80-byte buffer, which it may have
// filled to the last byte: at most 79 characters of it are taken.
BOOL CTKShortcutBar::OnInfoTipNeeded(NMHDR* pNMHDR)
{
    auto hGroup = static_cast<HSHBGROUP>(pNMHDR->idFrom);
    // FALSE passes the request on to the base class, for tips that belong to something other than
    // a header.
    if (FindGroupRecord(hGroup) == nullptr)
        return FALSE;
    ShortcutBarInfoTip tip;
    SendNotify(kSHBNotifyHeaderInfoTip, hGroup, -1, reinterpret_cast<LPARAM>(&tip));
    std::string sText = tip.pszText != nullptr ? std::string(tip.pszText)
                                               : std::string(tip.szText, strnlen(tip.szText, kSHBarInfoTipChars - 1));
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        auto* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        pInfo->hinst = tip.hInstance;
        // The owner's pointer is passed on as it is, so a longer text is not cut to the buffer,
        // but it has to stay valid after the notification.
        if (tip.pszText != nullptr) {
            pInfo->lpszText = tip.pszText;
        } else {
            lstrcpynA(pInfo->szText, sText.c_str(), kSHBarInfoTipChars);
            pInfo->lpszText = pInfo->szText;
        }
        return TRUE;
    }
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    pInfo->hinst = tip.hInstance;
    // A length of -1 counts the terminator too: "Mail" needs 5 wide characters. If the conversion
    // fails the count is 0, and the string keeps one zero character, an empty tip.
    int nWide = ::MultiByteToWideChar(CP_ACP, 0, sText.c_str(), -1, nullptr, 0);
    m_sInfoTipW.assign(static_cast<size_t>(std::max(nWide, 1)), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, sText.c_str(), -1, &m_sInfoTipW[0], nWide);
    // Points into a member, since the tip control reads the text after this method has returned.
    // It holds until the next tip overwrites it.
    pInfo->lpszText = &m_sInfoTipW[0];
    return TRUE;
}
