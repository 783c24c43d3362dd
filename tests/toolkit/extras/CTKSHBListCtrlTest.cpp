// Tests of the group list on a stand-alone list (no bar) in a test owner
// that records the notifications and refuses those a test names: the
// list-view messages it answers from its own layout, the pressed and
// selected items through inserts and deletes, the scroll buttons and their
// timer, the hot item and its timer, label editing, dragging an item out
// (its data), dropping items in (the right source item goes on a move; a bad
// block inserts nothing), the drop index with its placeholder and scrolling
// near the edges. Drags run through the data source's drag loop, played by
// the test, which calls the target list's drop methods.
//
// Not tested: info tips (the shared tooltip window), the drag image.

#include "toolkit/skins/CTKTestSystem.h"

#include "toolkit/extras/CTKSHBEdit.h"
#include "toolkit/extras/CTKSHBItemBlock.h"
#include "toolkit/extras/CTKSHBItemFormat.h"
#include "toolkit/extras/CTKSHBListCtrl.h"
#include "toolkit/extras/ShortcutBarRecords.h"
#include "toolkit/frames/CTKDropParams.h"

#include "res/resource.h"

#include "CArchive.h"
#include "CMemFile.h"
#include "support/CTestDataObject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Records every notification of the list; answers 1 to the codes in
// m_refused and hands out extra drag data.
class CGroupListTestOwner : public CWnd {
public:
    // One notification as it arrived. lParam is kept as a plain number: what it may point to
    // belongs to the sender, so a test must not read through it once the call has returned.
    struct Record {
        UINT nCode;
        int nItem;
        LPARAM lParam;
    };
    std::vector<Record> m_records;
    // Codes that get the answer 1, which the list takes as a refusal. A refused notification is
    // recorded all the same, so Has() proves that it was sent, not that it was accepted.
    std::set<UINT> m_refused;
    // Lent to the list by pointer, not copied, when it asks for drag data, so it must not change
    // while a drag is being prepared. While it is empty the list's request is left unfilled.
    std::vector<BYTE> m_extra;
    // A copy of the bytes that came with a drop, taken during the notification so that a test can
    // compare them after the drop has ended.
    std::vector<BYTE> m_extraReceived;

    // The codes in order of arrival. Comparing the whole vector also catches a notification that
    // is missing, repeated or sent too early, which Has() cannot do.
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const Record& record : m_records)
            codes.push_back(record.nCode);
        return codes;
    }
    // Matches code and item together but ignores order and repeats. Item -1 finds a notification
    // that names no item.
    bool Has(UINT nCode, int nItem) const
    {
        for (const Record& record : m_records) {
            if (record.nCode == nCode && record.nItem == nItem)
                return true;
        }
        return false;
    }

protected:
    // Records first, then serves the two data notifications, then answers from m_refused. Anything
    // outside the list's own range of codes returns FALSE and leaves no record.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        auto* pNotify = reinterpret_cast<ShortcutBarNotify*>(lParam);
        // Only the common header may be read before this check, since other notifications need not
        // carry the fields that follow it. The check relies on the list's codes lying between
        // these two values.
        if (pNotify->hdr.code < kSHBNotifyDragEnter || pNotify->hdr.code > kSHBNotifyContextMenu)
            return FALSE;
        m_records.push_back({pNotify->hdr.code, pNotify->iItem, pNotify->lParam});
        if (pNotify->hdr.code == kSHBNotifyGetDragData && !m_extra.empty()) {
            auto* pExtra = reinterpret_cast<ShortcutBarExtraData*>(pNotify->lParam);
            pExtra->dwSize = static_cast<DWORD>(m_extra.size());
            pExtra->pData = m_extra.data();
        }
        // The sender's bytes are copied here because the pointer is only known to be good during
        // this call. With m_extra = {1, 2} in a dropped block, dwSize is 2 and two bytes are kept.
        if (pNotify->hdr.code == kSHBNotifyDroppedData) {
            const auto* pExtra = reinterpret_cast<const ShortcutBarExtraData*>(pNotify->lParam);
            const BYTE* pBytes = static_cast<const BYTE*>(pExtra->pData);
            m_extraReceived.assign(pBytes, pBytes + pExtra->dwSize);
        }
        *pResult = m_refused.count(pNotify->hdr.code) != 0 ? 1 : 0;
        // TRUE marks the notification as handled, so that *pResult goes back to the list as the
        // owner's answer, 0 as well as 1.
        return TRUE;
    }
};

// Each test gets a new owner, image list and list. The helpers drive the list through window
// messages, and the drag helpers play the part of the system's drag and drop.
class GroupListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // OLE must be initialised before any data object or drag is used. A failed ASSERT in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(AfxOleInit());
        CTKSHBItemFormat::Register();
        // A popup at the screen's origin, larger than the list in it. The screen point (250, 350)
        // used by the timer tests is therefore on the owner but outside the list, which is 200
        // wide and 150 high.
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_POPUP | WS_VISIBLE, 0, 0, 300, 400,
                                     nullptr, nullptr));
        ASSERT_TRUE(m_images.Create(32, 32, ILC_COLOR24 | ILC_MASK, 4, 4));
        // Index 0 in the image list is the image that AddItems gives to its items. Icons loaded
        // from the system with a null instance are shared and need no destroying.
        m_images.Add(::LoadIcon(nullptr, IDI_APPLICATION));
        m_images.Add(::LoadIcon(nullptr, IDI_WARNING));
        CreateList(150, LVS_EDITLABELS);
    }
    void TearDown() override
    {
        // The drag loop set by a test captures that test's local variables by reference, so it
        // must not outlive the test.
        COleDataSource::SetDragLoop(nullptr);
        // A test may end between a press and its release. A capture left behind would send the
        // mouse input of the next test to the wrong window.
        if (::GetCapture() != nullptr)
            ::ReleaseCapture();
        // Destroys the list's window too, as a child of the owner, while the image list and both
        // window objects still exist.
        m_owner.DestroyWindow();
    }

    // Replaces the list by one of another height or style. A failed ASSERT in here only leaves
    // this helper, not the calling test.
    void CreateList(int nHeight, DWORD dwStyle)
    {
        // A window object can hold one window at a time, so the old list has to go before Create
        // is called again on the same object.
        if (m_list.m_hWnd != nullptr)
            m_list.DestroyWindow();
        // LVS_ICON is 0, so adding LVS_SMALLICON to it gives the small icon view and adding
        // nothing gives large icons.
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | dwStyle, CRect(0, 0, 200, nHeight), &m_owner,
                                  10700));
        m_list.SetImageList(&m_images, LVSIL_NORMAL);
    }
    // Items "Item 0", "Item 1", ... with the data 100, 101, ...
    void AddItems(int nCount)
    {
        for (int i = 0; i < nCount; ++i) {
            m_list.InsertItem(i, ("Item " + std::to_string(i)).c_str(), 0);
            // The InsertItem call used above takes no item data, so the data follows in a message
            // of its own.
            LVITEMA item = {};
            item.mask = LVIF_PARAM;
            item.iItem = i;
            item.lParam = 100 + i;
            m_list.SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
        // Drops the notifications of the inserts, so that a test sees only what it causes itself.
        // Records of earlier steps go as well, so call this before the action under test.
        m_owner.m_records.clear();
    }
    // The texts in list order, which makes one comparison cover the number, the order and the
    // wording of the items.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < m_list.GetItemCount(); ++i)
            texts.push_back(static_cast<LPCTSTR>(m_list.GetItemText(i, 0)));
        return texts;
    }
    // The message takes the wanted part's code in the left field of the rectangle it fills. A
    // request that is not answered therefore comes back as (nCode, 0, 0, 0), which the geometry
    // test relies on.
    CRect ItemRect(int nItem, int nCode)
    {
        CRect rect(nCode, 0, 0, 0);
        m_list.SendMessage(LVM_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(static_cast<LPRECT>(&rect)));
        return rect;
    }
    // In client coordinates and with the current scrolling applied, so it has to be asked for
    // again after the list scrolls or its items change.
    CPoint ImagePoint(int nItem) { return ItemRect(nItem, LVIR_ICON).CenterPoint(); }
    void Mouse(UINT message, CPoint point, WPARAM nFlags = 0)
    {
        m_list.SendMessage(message, nFlags, MAKELPARAM(point.x, point.y));
    }
    void Click(CPoint point)
    {
        Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, point);
    }
    // Handles only what is already queued and then returns, without waiting. It is needed wherever
    // the list posts a message to itself, since SendMessage alone does not deliver posted ones.
    static void PumpMessages()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }
    // Calls the target list's drop methods as its drop target would, with
    // the drag's data; answers the effect of the drop.
    static DROPEFFECT PlayDrop(CTKSHBListCtrl& target, IDataObject* pData, CPoint point, DWORD dwKeys = 0)
    {
        // Attached without automatic release: the object belongs to the caller, and releasing it
        // here would take away a reference that is not ours.
        COleDataObject data;
        data.Attach(pData, FALSE);
        CTKDropParams params;
        params.pWnd = &target;
        params.pDataObject = &data;
        params.point = point;
        params.dwKeyState = dwKeys;
        DROPEFFECT effect = target.OnDragEnter(params);
        // The answer of OnDragOver replaces that of OnDragEnter and is the effect given to OnDrop,
        // as the target may judge the same point anew with each move.
        effect = target.OnDragOver(params);
        params.dropEffect = effect;
        // OnDrop is not called when the target refused the point. A drop that was allowed while
        // hovering but fails in OnDrop is also reported as DROPEFFECT_NONE, which is how the bad
        // blocks show.
        const BOOL bDropped = effect != DROPEFFECT_NONE && target.OnDrop(params);
        return bDropped ? effect : DROPEFFECT_NONE;
    }
    // Presses on item nItem's image and moves 20 pixels right: the drag runs
    // once the list's posted start message is handled.
    void DragItem(int nItem)
    {
        // The point is taken before the press. Both messages carry MK_LBUTTON, since a move
        // without the button held down would not be a drag.
        const CPoint point = ImagePoint(nItem);
        Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, point + CSize(20, 0), MK_LBUTTON);
        PumpMessages();
    }
    static std::vector<BYTE> BlockOf(const CTKSHBItemBlock& block) { return block.Write(); }

    // Stands in for the system's state: the timer tests place the cursor through m_ptCursor
    // instead of moving the real one.
    CTKTestSystem m_system;
    CGroupListTestOwner m_owner;
    CImageList m_images;
    // Declared after the owner and the images, so it is destroyed before them and does not outlast
    // the image list it was given.
    CTKSHBListCtrl m_list;
};

}  // namespace

// --- the list-view's messages -----------------------------------------------------------

TEST_F(GroupListTest, AnswersGeometryMessagesFromItsOwnLayout)
{
    AddItems(4);
    // A reference, not a copy, so later reads see the list's current layout and scroll offset.
    const CTKSHBListGeometry& geometry = m_list.GetGeometry();
    ASSERT_EQ(4, geometry.Count());
    struct Row {
        int nItem;
        int nCode;
        CRect rectExpected;
    };
    // Built while the list is unscrolled, when content and client coordinates are the same, so the
    // geometry's rectangles can be compared directly. Item 9 does not exist and its rectangle must
    // stay as it was sent.
    const Row rows[] = {
        {1, LVIR_BOUNDS, geometry.Items()[1].Bounds()},
        {1, LVIR_ICON, geometry.Items()[1].ImageInContent()},
        {1, LVIR_LABEL, geometry.Items()[1].TextInContent()},
        {1, -1, geometry.Items()[1].rectItem},
        {1, 7, CRect(7, 0, 0, 0)},  // unknown code: unfilled
        {9, LVIR_BOUNDS, CRect(LVIR_BOUNDS, 0, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "item " << row.nItem << ", code " << row.nCode);
        EXPECT_EQ(row.rectExpected, ItemRect(row.nItem, row.nCode));
    }
    CRect rectView;
    m_list.SendMessage(LVM_GETVIEWRECT, 0, reinterpret_cast<LPARAM>(static_cast<LPRECT>(&rectView)));
    EXPECT_EQ(geometry.ViewRect(), rectView);
    EXPECT_EQ(0, m_list.SendMessage(LVM_GETTOPINDEX));
    // Four items are in the list, but only two fit wholly into its height of 150.
    EXPECT_EQ(2, m_list.SendMessage(LVM_GETCOUNTPERPAGE));

    // Scrolled down by 20: the rectangles and the origin move with the view.
    EXPECT_TRUE(m_list.SendMessage(LVM_SCROLL, 0, 20));
    // Starts at -1 so that the 0 expected for x proves that the list wrote both fields.
    POINT ptOrigin = {-1, -1};
    m_list.SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&ptOrigin));
    EXPECT_EQ(20, ptOrigin.y);
    EXPECT_EQ(0, ptOrigin.x);
    // Items keep their content coordinates when the list scrolls. Scrolled by 20, an item is seen
    // 20 pixels higher, hence the offset of -20.
    CRect rectMoved = geometry.Items()[1].rectItem;
    rectMoved.OffsetRect(0, -20);
    EXPECT_EQ(rectMoved, ItemRect(1, -1));
    POINT ptItem = {};
    m_list.SendMessage(LVM_GETITEMPOSITION, 1, reinterpret_cast<LPARAM>(&ptItem));
    EXPECT_EQ(rectMoved.top, ptItem.y);

    LVHITTESTINFO hit = {};
    hit.pt = ImagePoint(2);
    EXPECT_EQ(2, m_list.SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    EXPECT_EQ(2, hit.iItem);
    EXPECT_EQ(UINT(CTKSHBListGeometry::kHitImage), hit.flags);

    // No direction is set, so the item whose row holds the point is wanted. The start index -1
    // means searching from the first item.
    LVFINDINFOA find = {};
    find.flags = LVFI_NEARESTXY;
    find.pt = ImagePoint(1);
    EXPECT_EQ(1, m_list.SendMessage(LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));

    EXPECT_FALSE(m_list.SendMessage(LVM_SCROLL, 30, 0));  // never sideways
    // Asks for 100 up with only 20 to go. The move is cut to 20 and still counts as a success.
    EXPECT_TRUE(m_list.SendMessage(LVM_SCROLL, 0, -100));
    m_list.SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&ptOrigin));
    EXPECT_EQ(0, ptOrigin.y);
}

TEST_F(GroupListTest, InsertsAndDeletesKeepThePressedAndSelectedItemsOnTheirItems)
{
    AddItems(3);
    // The pressed item is kept after the release, so both indexes are 1 from here on and can be
    // followed through the inserts and deletes.
    Click(ImagePoint(1));
    ASSERT_EQ(1, m_list.GetPressedItem());
    ASSERT_EQ(1, m_list.GetSelectedItem());
    m_owner.m_records.clear();

    // An insert in front moves both indexes from 1 to 2, and deleting item 0 takes them back to 1.
    // Without this shift they would point at a neighbour.
    m_list.InsertItem(0, "New", 0);
    EXPECT_EQ(2, m_list.GetSelectedItem());
    EXPECT_EQ(2, m_list.GetPressedItem());
    m_list.DeleteItem(0);
    EXPECT_EQ(1, m_list.GetSelectedItem());
    // This deletes the tracked item itself, so there is nothing left to follow and both indexes
    // become -1 instead of passing to the next item.
    m_list.DeleteItem(1);
    EXPECT_EQ(-1, m_list.GetSelectedItem());
    EXPECT_EQ(-1, m_list.GetPressedItem());
    m_list.DeleteAllItems();
    // The shifted indexes cause no pressed or selected notification, and emptying the list reports
    // once although two items were left.
    const std::vector<UINT> expected = {kSHBNotifyItemInserted, kSHBNotifyDeleteItem, kSHBNotifyDeleteItem,
                                        kSHBNotifyDeleteAllItems};
    EXPECT_EQ(expected, m_owner.Codes());
    EXPECT_EQ(0, m_list.GetGeometry().Count());
}

TEST_F(GroupListTest, AnswersHotItemAndColourMessagesItself)
{
    AddItems(3);
    // The message answers the hot item that was replaced; there was none yet, hence -1.
    EXPECT_EQ(-1, m_list.SendMessage(LVM_SETHOTITEM, 2));
    EXPECT_EQ(2, m_list.SendMessage(LVM_GETHOTITEM));
    m_list.SendMessage(LVM_SETBKCOLOR, 0, RGB(10, 20, 30));
    EXPECT_EQ(RGB(10, 20, 30), static_cast<COLORREF>(m_list.SendMessage(LVM_GETBKCOLOR)));
    // Only the background colour was set: the list answers the same colour for the text's
    // background.
    EXPECT_EQ(RGB(10, 20, 30), static_cast<COLORREF>(m_list.SendMessage(LVM_GETTEXTBKCOLOR)));
    m_list.SendMessage(LVM_SETTEXTCOLOR, 0, RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), m_list.GetTextColor());
}

// With labels editable, the context menu of an item offers to rename and
// remove it.
TEST_F(GroupListTest, AddsItsEntriesToTheContextMenuOfAnItem)
{
    AddItems(2);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // The menu already has an entry, as the bar would have filled it first. The list must append
    // and not replace.
    menu.AppendMenu(MF_STRING, 1, "First");
    ShortcutBarContextMenu record;
    record.pMenu = &menu;
    record.point = ImagePoint(1);
    // The record carries screen coordinates, which the list has to turn back to find the item
    // under the point.
    m_list.ClientToScreen(&record.point);
    m_list.SendMessage(kSHBMsgContextMenu, 0, reinterpret_cast<LPARAM>(&record));
    // One entry was there and three were added. Rename and remove are the last two, at positions 2
    // and 3.
    ASSERT_EQ(4u, menu.GetMenuItemCount());
    EXPECT_EQ(UINT(ID_TK_SHB_RENAME_ITEM), menu.GetMenuItemID(2));
    EXPECT_EQ(UINT(ID_TK_SHB_REMOVE_ITEM), menu.GetMenuItemID(3));

    CMenu between;
    ASSERT_TRUE(between.CreatePopupMenu());
    record.pMenu = &between;
    // Items lie 6 pixels apart, so 3 above the top of item 1 is the middle of the gap. There is no
    // item to act on and the menu stays empty.
    record.point = CPoint(50, ItemRect(1, -1).top - 3);
    m_list.ClientToScreen(&record.point);
    m_list.SendMessage(kSHBMsgContextMenu, 0, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(0u, between.GetMenuItemCount());
}

// --- the mouse ------------------------------------------------------------------------------

TEST_F(GroupListTest, HotPressedAndSelectedItemsFollowTheMouseUnlessTheOwnerRefuses)
{
    AddItems(3);
    Mouse(WM_MOUSEMOVE, ImagePoint(0));
    EXPECT_EQ(0, m_list.GetHotItem());
    EXPECT_EQ(0, m_list.SendMessage(LVM_GETHOTITEM));
    // The text is centred in the item's width, so the bottom right corner belongs to the item but
    // to neither part that makes it hot.
    Mouse(WM_MOUSEMOVE, ItemRect(0, -1).BottomRight() - CSize(2, 2));  // in the item, off image and text
    EXPECT_EQ(-1, m_list.GetHotItem());
    EXPECT_EQ(0, m_list.GetPreviousHotItem());

    Click(ImagePoint(1));
    EXPECT_EQ(1, m_list.GetSelectedItem());
    EXPECT_TRUE(m_owner.Has(kSHBNotifyPressedItem, 1));
    EXPECT_TRUE(m_owner.Has(kSHBNotifySelectedItem, 1));

    // Refusing the selection does not undo the press: item 2 becomes the pressed one while item 1
    // stays selected.
    m_owner.m_refused = {kSHBNotifySelectedItem};
    Click(ImagePoint(2));
    EXPECT_EQ(2, m_list.GetPressedItem());
    EXPECT_EQ(1, m_list.GetSelectedItem());
    // With the press refused, the click on item 0 leaves the pressed item at 2, and the release
    // selects nothing either, as the last check of this test still finds item 1 selected.
    m_owner.m_refused = {kSHBNotifyPressedItem, kSHBNotifyHotItem};
    Click(ImagePoint(0));
    EXPECT_EQ(2, m_list.GetPressedItem());
    Mouse(WM_MOUSEMOVE, ImagePoint(2));
    EXPECT_EQ(-1, m_list.GetHotItem());
    // A release away from the pressed item selects nothing.
    m_owner.m_refused.clear();
    Mouse(WM_LBUTTONDOWN, ImagePoint(0), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, ImagePoint(2));
    EXPECT_EQ(1, m_list.GetSelectedItem());
}

TEST_F(GroupListTest, TheHotTrackTimerFollowsTheCursorAndEndsWhenItLeaves)
{
    AddItems(3);
    Mouse(WM_MOUSEMOVE, ImagePoint(0));
    ASSERT_EQ(0, m_list.GetHotItem());
    // The timer handler gets no mouse position with its message. It reads the cursor in screen
    // coordinates, which here come from the test system.
    CPoint ptScreen = ImagePoint(1);
    m_list.ClientToScreen(&ptScreen);
    m_system.m_ptCursor = POINT{ptScreen.x, ptScreen.y};
    m_list.SendMessage(WM_TIMER, CTKSHBListCtrl::kHotTrackTimer);
    EXPECT_EQ(1, m_list.GetHotItem());
    m_system.m_ptCursor = POINT{250, 350};  // on the owner, off the list
    m_list.SendMessage(WM_TIMER, CTKSHBListCtrl::kHotTrackTimer);
    EXPECT_EQ(-1, m_list.GetHotItem());
}

// One press scrolls one item; each tick of timer 1 one more while the
// cursor stays on the button; the release stops it. Scrolling up never
// passes the top.
TEST_F(GroupListTest, ScrollButtonsScrollOneItemPerPressAndTick)
{
    AddItems(5);
    ASSERT_FALSE(m_list.GetDownButtonRect().IsRectEmpty());
    ASSERT_TRUE(m_list.GetUpButtonRect().IsRectEmpty());
    const CPoint ptDown = m_list.GetDownButtonRect().CenterPoint();
    // The distance from top to top, so it includes the gap between the items. One step of a button
    // has to equal it exactly.
    const int nItemStep = m_list.GetGeometry().Items()[1].rectItem.top - m_list.GetGeometry().Items()[0].rectItem.top;
    // The first step comes with the press itself, before any tick of the timer.
    Mouse(WM_LBUTTONDOWN, ptDown, MK_LBUTTON);
    EXPECT_TRUE(m_list.IsScrolling());
    EXPECT_EQ(nItemStep, m_list.GetGeometry().ScrollOffset().y);
    CPoint ptScreen = m_list.GetDownButtonRect().CenterPoint();
    m_list.ClientToScreen(&ptScreen);
    m_system.m_ptCursor = POINT{ptScreen.x, ptScreen.y};
    m_list.SendMessage(WM_TIMER, CTKSHBListCtrl::kScrollTimer);
    EXPECT_EQ(2 * nItemStep, m_list.GetGeometry().ScrollOffset().y);
    m_system.m_ptCursor = POINT{250, 350};
    // A tick away from the button changes nothing but does not end the scrolling either; only the
    // release below does.
    m_list.SendMessage(WM_TIMER, CTKSHBListCtrl::kScrollTimer);  // off the button: no step
    EXPECT_EQ(2 * nItemStep, m_list.GetGeometry().ScrollOffset().y);
    Mouse(WM_LBUTTONUP, ptDown);
    EXPECT_FALSE(m_list.IsScrolling());
    EXPECT_FALSE(m_list.GetUpButtonRect().IsRectEmpty());

    // Scrolled by two items, one press upwards leaves an offset of one item, so the up button is
    // still there. It goes when EnsureVisible brings the offset to 0.
    Mouse(WM_LBUTTONDOWN, m_list.GetUpButtonRect().CenterPoint(), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, m_list.GetUpButtonRect().CenterPoint());
    EXPECT_EQ(nItemStep, m_list.GetGeometry().ScrollOffset().y);
    EXPECT_TRUE(m_list.SendMessage(LVM_ENSUREVISIBLE, 0, FALSE));
    EXPECT_EQ(0, m_list.GetGeometry().ScrollOffset().y);
    EXPECT_TRUE(m_list.GetUpButtonRect().IsRectEmpty());
}

// --- label editing -----------------------------------------------------------------------------

TEST_F(GroupListTest, ALabelEditSetsTheTextUnlessTheOwnerRefuses)
{
    AddItems(2);
    CTKSHBEdit* pEdit = m_list.EditLabel(1);
    ASSERT_NE(pEdit, nullptr);
    EXPECT_TRUE(pEdit->IsEditing());
    // The style depends on the view: large icons give this value, while the small icon view in the
    // next test gives another.
    EXPECT_EQ(DWORD(0x800045), pEdit->GetParameters().dwStyle);
    pEdit->SetWindowText("Renamed");
    pEdit->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ("Renamed", Texts()[1]);
    EXPECT_TRUE(m_owner.Has(kSHBNotifyBeginItemEdit, 1));
    EXPECT_TRUE(m_owner.Has(kSHBNotifyEndItemEdit, 1));

    // The edit ends as before, but the owner's refusal keeps the new text from reaching the item.
    m_owner.m_refused = {kSHBNotifyEndItemEdit};
    pEdit = m_list.EditLabel(0);
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetWindowText("Refused");
    pEdit->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ("Item 0", Texts()[0]);

    // A refusal at the beginning opens no editor, so callers must be ready for a null result.
    m_owner.m_refused = {kSHBNotifyBeginItemEdit};
    EXPECT_EQ(nullptr, m_list.EditLabel(0));
}

// A label of one narrow letter: in large icons the editor is 10 pixels wide,
// centred on the text; in small icons it runs 10 pixels from the text's
// left edge, moved 2 pixels left.
TEST_F(GroupListTest, ANarrowLabelGetsAnEditorTenPixelsWide)
{
    m_list.InsertItem(0, "i", 0);
    // Guards the test's premise: with a font in which the letter is 10 or more pixels wide, the
    // minimum width would not come into play.
    ASSERT_LT(ItemRect(0, LVIR_LABEL).Width(), 10);
    const CRect rectText = ItemRect(0, LVIR_LABEL);
    CTKSHBEdit* pEdit = m_list.EditLabel(0);
    ASSERT_NE(pEdit, nullptr);
    const CRect rectMin = pEdit->GetParameters().rectMin;
    EXPECT_EQ(10, rectMin.Width());
    // For a text from 97 to 103 this is (97 + 103 - 10) / 2 = 95, so the editor would run from 95
    // to 105.
    EXPECT_EQ((rectText.left + rectText.right - 10) / 2, rectMin.left);
    EXPECT_EQ(rectText.top, rectMin.top);
    CRect rectEditor;
    pEdit->GetWindowRect(&rectEditor);
    m_list.ScreenToClient(&rectEditor);
    // The window covers the text and the minimum rectangle together, so neither may be cut off by
    // the other.
    EXPECT_EQ(rectText | rectMin, rectEditor);
    // Ends the edit before CreateList destroys the list it belongs to.
    pEdit->FinishEdit(FALSE);

    CreateList(150, LVS_EDITLABELS | LVS_SMALLICON);
    m_list.InsertItem(0, "i", -1);
    const CRect rectSmall = ItemRect(0, LVIR_LABEL);
    EXPECT_EQ(2, rectSmall.left);  // no image: the text starts 2 from the left
    pEdit = m_list.EditLabel(0);
    ASSERT_NE(pEdit, nullptr);
    // The text starts at 2; moved 2 to the left this gives 0, and 10 pixels from there give the
    // right edge.
    EXPECT_EQ(CRect(0, rectSmall.top, 10, rectSmall.bottom), pEdit->GetParameters().rectMin);
    EXPECT_EQ(DWORD(0x800080), pEdit->GetParameters().dwStyle);
}

// --- dragging and dropping -----------------------------------------------------------------------

TEST_F(GroupListTest, DraggingAnItemOutOffersItsTextAndItsBlock)
{
    AddItems(2);
    m_owner.m_extra = {7, 8, 9};
    std::string sText;
    CTKSHBItemBlock block;
    BOOL bBlock = FALSE;
    // Runs inside DragItem, while the list waits for the drag to end. The data is copied into
    // local variables because the data object need not outlive the drag, and the checks follow
    // outside.
    COleDataSource::SetDragLoop([&](IDataObject* pData, IDropSource*, DWORD, DWORD*) {
        COleDataObject data;
        data.Attach(pData, FALSE);
        // GetGlobalData hands over a memory block that the receiver must free, hence the unlock
        // and free after each use.
        HGLOBAL hText = data.GetGlobalData(CF_TEXT);
        sText = static_cast<const char*>(::GlobalLock(hText));
        ::GlobalUnlock(hText);
        ::GlobalFree(hText);
        HGLOBAL hBlock = data.GetGlobalData(CTKSHBItemFormat::Get());
        // GlobalSize may report more bytes than were asked for, so Read can be given a tail behind
        // the block's own data.
        bBlock = block.Read(static_cast<const BYTE*>(::GlobalLock(hBlock)), ::GlobalSize(hBlock));
        ::GlobalUnlock(hBlock);
        ::GlobalFree(hBlock);
        return DRAGDROP_S_CANCEL;
    });
    DragItem(1);
    EXPECT_EQ("Item 1", sText);
    ASSERT_TRUE(bBlock);
    EXPECT_STREQ("Item 1", block.m_sText);
    // AddItems gives item i the data 100 + i, so item 1 carries 101.
    EXPECT_EQ(101u, block.m_dwData);
    ASSERT_EQ(1u, block.m_icons.size());  // the list has a normal image list only
    EXPECT_EQ(0, block.m_icons[0].nKind);
    EXPECT_EQ(std::vector<BYTE>({7, 8, 9}), block.m_extra);
    EXPECT_TRUE(m_owner.Has(kSHBNotifyBeginItemDrag, 1));
    EXPECT_TRUE(m_owner.Has(kSHBNotifyEndItemDrag, 1));
    EXPECT_EQ(std::vector<std::string>({"Item 0", "Item 1"}), Texts());  // cancelled: nothing moved
}

TEST_F(GroupListTest, AMoveWithinTheListDeletesTheRightSourceItem)
{
    // High enough for three items with free space below the last one, which the second row needs
    // for its drop point.
    CreateList(250, LVS_EDITLABELS);
    struct Row {
        const char* lpszCase;
        CPoint point;
        std::vector<std::string> texts;
    };
    // Dropped at index 0, the copy pushes the source from 1 to 2, and deleting index 1 would
    // remove "Item 0" instead. Dropped at index 3, behind the source, the copy leaves it at 1.
    const Row rows[] = {
        {"landed before it", CPoint(50, 1), {"Item 1", "Item 0", "Item 2"}},
        {"landed after it", CPoint(50, 230), {"Item 0", "Item 2", "Item 1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_list.DeleteAllItems();
        AddItems(3);
        COleDataSource::SetDragLoop([&](IDataObject* pData, IDropSource* pSource, DWORD, DWORD* pdwEffect) {
            // With no mouse button in the key state the drag source must ask for the drop, as it
            // would when the user lets go.
            if (pSource->QueryContinueDrag(FALSE, 0) != DRAGDROP_S_DROP)
                return DRAGDROP_S_CANCEL;
            *pdwEffect = PlayDrop(m_list, pData, row.point);
            return DRAGDROP_S_DROP;
        });
        DragItem(1);
        EXPECT_EQ(row.texts, Texts());
        EXPECT_TRUE(m_owner.Has(kSHBNotifyEndItemDrag, 1));
        // The drop must also clear the index, or the placeholder would stay in the list.
        EXPECT_EQ(-1, m_list.GetDropIndex());
    }
}

// A block any program may offer: one that is not whole inserts nothing and
// the drop takes no effect; a whole one brings its icon into a list without
// images of its own.
TEST_F(GroupListTest, ADroppedBlockIsReadInsideItsBoundsOrNotAtAll)
{
    CreateList(250, 0);
    // Without an image list of its own, the list has to make one from the icon in the block, and
    // the test can tell whether that happened.
    m_list.SetImageList(nullptr, LVSIL_NORMAL);
    AddItems(1);
    CImageList icon;
    ASSERT_TRUE(icon.Create(32, 32, ILC_COLOR24 | ILC_MASK, 1, 0));
    icon.Add(::LoadIcon(nullptr, IDI_APPLICATION));
    CMemFile file;
    {
        // The inner scope ends the archive before the length is read: its destructor writes out
        // what is still buffered.
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(icon.Write(&ar));
    }
    std::vector<BYTE> iconBytes(static_cast<size_t>(file.GetLength()));
    file.Seek(0, CFile::begin);
    file.Read(iconBytes.data(), static_cast<UINT>(iconBytes.size()));

    CTKSHBItemBlock good;
    good.m_sText = "From elsewhere";
    good.m_icons.push_back({0, iconBytes});
    good.m_extra = {1, 2};
    CTKSHBItemBlock cutIcon = good;
    // The bytes are shortened before Write, so the lengths in the block agree with each other and
    // the fault only shows when the image is read.
    cutIcon.m_icons[0].bytes.resize(iconBytes.size() / 2);
    std::vector<BYTE> unterminated = {'a', 'b', 'c'};
    std::vector<BYTE> longIcon = good.Write();
    // Cuts the last four bytes off a whole block. The text and the icon in front stay intact, yet
    // the block as a whole must be rejected.
    longIcon.resize(longIcon.size() - 4);

    struct Row {
        const char* lpszCase;
        std::vector<BYTE> bytes;
    };
    const Row bad[] = {
        {"a text without its end", unterminated},
        {"an icon cut short inside its length", cutIcon.Write()},
        {"the extra data's length missing", longIcon},
    };
    for (const Row& row : bad) {
        SCOPED_TRACE(row.lpszCase);
        CTestDataObject block;
        block.SetBytes(CTKSHBItemFormat::Get(), row.bytes.data(), row.bytes.size());
        EXPECT_EQ(DWORD(DROPEFFECT_NONE), PlayDrop(m_list, block.GetInterface(), CPoint(50, 230)));
        EXPECT_EQ(std::vector<std::string>({"Item 0"}), Texts());
    }
    // The rejected blocks must not leave an image list behind either, not even the one with the
    // damaged icon.
    EXPECT_EQ(nullptr, m_list.GetImageList(LVSIL_NORMAL));

    const std::vector<BYTE> bytes = good.Write();
    CTestDataObject block;
    block.SetBytes(CTKSHBItemFormat::Get(), bytes.data(), bytes.size());
    // The control key asks for a copy. The point lies below the only item, so the new one goes
    // behind it.
    EXPECT_EQ(DWORD(DROPEFFECT_COPY), PlayDrop(m_list, block.GetInterface(), CPoint(50, 230), MK_CONTROL));
    EXPECT_EQ(std::vector<std::string>({"Item 0", "From elsewhere"}), Texts());
    ASSERT_NE(nullptr, m_list.GetImageList(LVSIL_NORMAL));
    EXPECT_EQ(1, m_list.GetImageList(LVSIL_NORMAL)->GetImageCount());
    EXPECT_EQ(std::vector<BYTE>({1, 2}), m_owner.m_extraReceived);
    EXPECT_TRUE(m_owner.Has(kSHBNotifyEndItemDrag, -1));  // not our own drag: the target tells
}

TEST_F(GroupListTest, DragOverFindsTheDropIndexAndScrollsNearTheEdges)
{
    AddItems(5);
    CTestDataObject block;
    // An empty block will do, because this test only hovers and leaves and does not drop.
    const std::vector<BYTE> bytes = CTKSHBItemBlock().Write();
    block.SetBytes(CTKSHBItemFormat::Get(), bytes.data(), bytes.size());
    COleDataObject data;
    data.Attach(block.GetInterface(), TRUE);
    CTKDropParams params;
    params.pWnd = &m_list;
    params.pDataObject = &data;
    const CTKSHBListGeometry& geometry = m_list.GetGeometry();
    // The middle of the 6 pixel gap between items 0 and 1, where the drop index is 1.
    const int yGap = geometry.Items()[1].rectItem.top - 3;
    struct Row {
        const char* lpszCase;
        CPoint point;
        DWORD dwKeys;
        int nIndex;
        DROPEFFECT effect;
    };
    const Row rows[] = {
        {"between the first two, moved", CPoint(50, yGap), 0, 1, DROPEFFECT_MOVE},
        {"between the first two, copied", CPoint(50, yGap), MK_CONTROL, 1, DROPEFFECT_COPY},
        {"on an item", ImagePoint(1), 0, -1, DROPEFFECT_NONE},
        {"above the first", CPoint(50, 1), 0, 0, DROPEFFECT_MOVE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        params.point = row.point;
        params.dwKeyState = row.dwKeys;
        EXPECT_EQ(row.effect, m_list.OnDragOver(params));
        EXPECT_EQ(row.nIndex, m_list.GetDropIndex());
    }
    // The last row left the drop index at 0, so the placeholder must cover the area of the line
    // above the first item.
    EXPECT_EQ(m_list.DropPlaceholderRect(0), geometry.DropLine(0).Area());
    params.point = CPoint(50, 145);  // within 10 pixels of the bottom, the down button there
    m_list.OnDragOver(params);
    EXPECT_TRUE(m_list.IsAutoScrolling());
    // Far from both edges, which must stop the scrolling that the point before it started.
    params.point = CPoint(50, 70);
    m_list.OnDragOver(params);
    EXPECT_FALSE(m_list.IsScrolling());
    m_list.OnDragLeave(params);
    EXPECT_EQ(-1, m_list.GetDropIndex());

    CTestDataObject text;
    text.SetText("just text");
    COleDataObject textData;
    textData.Attach(text.GetInterface(), TRUE);
    params.pDataObject = &textData;
    // The same point gave index 1 and a move with a block, so only the missing format can cause
    // the refusal.
    params.point = CPoint(50, yGap);
    EXPECT_EQ(DWORD(DROPEFFECT_NONE), m_list.OnDragOver(params));
}
