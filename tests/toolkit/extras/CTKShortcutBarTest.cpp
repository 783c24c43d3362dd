// Tests of the shortcut bar on a bar that subclasses a child window of a
// test owner, which records the bar's notifications and refuses on demand:
// groups (insertion orders, validation, deletion, info masks, find, sort),
// layout in the classic and 2003 looks, expansion with and without
// animation, the mouse on headers (press, release, drag and drop, hover,
// hot look), OLE drag over the bar, the context menu and the commands,
// header editing, info tips, owner-drawn headers and destruction.
//
// Not tested: the context menu's tracking (a modal menu loop), the drag
// image on the screen, the skins' drawing (the part skins' own tests).

#include "toolkit/skins/CTKTestSystem.h"

#include "CTKDropParams.h"
#include "res/resource.h"
#include "TestSupport.h"
#include "toolkit/extras/CTKSHBEdit.h"
#include "toolkit/extras/CTKSHBListCtrl.h"
#include "toolkit/extras/CTKShortcutBar.h"
#include "toolkit/skins/CTKShortcutBarSkin2003.h"
#include "toolkit/skins/CTKSkinnedApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const UINT kShortcutBarTestId = 10710;
// The layout tests spell out rectangles for this size, so changing it breaks them. In the classic
// look three headers of 18 pixels leave 200 - 54 = 146 pixels of height, and margins of 5 above
// and below make a child area 136 high.
const int kShortcutBarWidth = 120;
const int kShortcutBarHeight = 200;

// One notification as the owner saw it; sText for those that carry a
// caption.
struct ShortcutBarTestRecord {
    UINT nCode;
    HSHBGROUP hGroup;
    // Kept as the bare value. Where it was a pointer, what it pointed to may be gone once the
    // notification returns, so tests compare the value or read through it inside m_onNotify.
    LPARAM lParam;
    std::string sText;
};

// The bar's owner: records every notification of the bar and answers what
// m_answers holds for its code (0 otherwise); m_onNotify may look at and
// fill a record. Commands of m_takenCommands it takes itself.
class CShortcutBarTestOwner : public CWnd {
public:
    std::vector<ShortcutBarTestRecord> m_records;
    std::map<UINT, LRESULT> m_answers;
    std::function<void(ShortcutBarNotify&)> m_onNotify;
    std::vector<UINT> m_takenCommands;

    // The codes in order, without the header drawings, which follow the
    // paints and not the events.
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const ShortcutBarTestRecord& record : m_records) {
            if (record.nCode != kSHBNotifyDrawHeader)
                codes.push_back(record.nCode);
        }
        return codes;
    }
    // Searches from the newest record back and gives null when the code has not come. The pointer
    // leads into m_records, so it holds until the next notification is recorded or the vector is
    // cleared.
    const ShortcutBarTestRecord* Last(UINT nCode) const
    {
        for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
            if (it->nCode == nCode)
                return &*it;
        }
        return nullptr;
    }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto& notify = *reinterpret_cast<ShortcutBarNotify*>(lParam);
        // The bar is known by its control ID alone, so a second bar made by Subclass() is recorded
        // here too. Notifications of other windows go on to the base class.
        if (notify.hdr.idFrom != kShortcutBarTestId)
            return CWnd::OnNotify(wParam, lParam, pResult);
        ShortcutBarTestRecord record{notify.hdr.code, notify.hGroup, notify.lParam, ""};
        // The caption is copied at once because the record outlives the call. For the other codes
        // lParam is no string and must not be read as one.
        if (notify.hdr.code == kSHBNotifyBeginHeaderEdit || notify.hdr.code == kSHBNotifyEndHeaderEdit)
            record.sText = reinterpret_cast<LPCTSTR>(notify.lParam);
        m_records.push_back(record);
        if (m_onNotify)
            m_onNotify(notify);
        // The answer is looked up after m_onNotify has run, so that routine can set the answer to
        // the very notification it is looking at. The test of a refused deletion relies on this
        // order.
        auto it = m_answers.find(notify.hdr.code);
        *pResult = it != m_answers.end() ? it->second : 0;
        return TRUE;
    }
    BOOL OnTakeCommand(UINT nID)
    {
        // FALSE tells the message map that the command was not handled, so its routing goes on.
        // The map has an entry for ID_TK_SHB_SMALL_ICONS alone; another command put into
        // m_takenCommands needs its own entry before it has an effect.
        return std::find(m_takenCommands.begin(), m_takenCommands.end(), nID) != m_takenCommands.end();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CShortcutBarTestOwner, CWnd)
    ON_COMMAND_EX(ID_TK_SHB_SMALL_ICONS, OnTakeCommand)
END_MESSAGE_MAP()

// An owner's child window for a group: records the bar's private messages.
class CShortcutBarTestChild : public CWnd {
public:
    std::vector<std::pair<UINT, LPARAM>> m_messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Takes the private messages as one unbroken range, so a message numbered outside these
        // two bounds is not recorded. The message still goes to the base class, and wParam is not
        // kept.
        if (message >= kSHBMsgContextMenu && message <= kSHBMsgGroupDeleted)
            m_messages.emplace_back(message, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// What a command's update handler set.
class CShortcutBarTestCmdUI : public CCmdUI {
public:
    // -1 means that SetCheck was not called, which tells a handler that unchecked the item (0)
    // from one that did nothing.
    int m_nCheck = -1;
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
};

// Registers the window class on the first call and keeps the result for the whole process, since
// registering the same name twice fails. The plain default window procedure leaves all behaviour
// to the bar that subclasses the window. When registration fails the name is null, and creating a
// window with it fails in turn.
LPCTSTR ShortcutBarTestClass()
{
    static ATOM s_atom = [] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = ::GetModuleHandle(nullptr);
        wc.lpszClassName = "VestolarShortcutBarTest";
        return ::RegisterClassA(&wc);
    }();
    return s_atom != 0 ? "VestolarShortcutBarTest" : nullptr;
}

class ShortcutBarTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the two windows and destroyed after them. Tests move
    // the cursor through its m_ptCursor instead of the real mouse.
    CTKTestSystem m_system;
    CShortcutBarTestOwner m_owner;
    CTKShortcutBar m_bar;

    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300,
                                     nullptr, nullptr));
        ASSERT_TRUE(Subclass(m_bar));
    }
    // Destroys the owner's window and with it the bar's child window, while both C++ objects still
    // exist. The bar's last notifications can therefore still reach m_owner, including its
    // m_onNotify routine.
    void TearDown() override { m_owner.DestroyWindow(); }

    // Creates a plain child window of the owner and attaches the bar to it, as a dialog would with
    // a control. The control ID must be kShortcutBarTestId, or the owner would not record the
    // bar's notifications. Both windows are visible, which the IsWindowVisible() checks on the
    // lists need. FALSE if either step fails.
    BOOL Subclass(CTKShortcutBar& bar)
    {
        HWND hWnd = ::CreateWindowExA(0, ShortcutBarTestClass(), "", WS_CHILD | WS_VISIBLE, 0, 0, kShortcutBarWidth,
                                      kShortcutBarHeight, m_owner.m_hWnd,
                                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kShortcutBarTestId)), nullptr,
                                      nullptr);
        return hWnd != nullptr && bar.SubclassWindow(hWnd);
    }

    // Inserts a group with caption, order and user data; the other fields stay out of the mask
    // unless nMoreMask adds them. Returns the new group's handle, or 0 when the bar or the owner
    // refuses it.
    HSHBGROUP Insert(const char* pszText, int nOrder = kSHBOrderLast, UINT nMoreMask = 0, DWORD dwUserData = 0)
    {
        ShortcutBarGroupInfo info;
        info.nMask = kSHBGroupText | kSHBGroupOrder | kSHBGroupUserData | nMoreMask;
        info.pszText = const_cast<LPSTR>(pszText);
        info.cchText = static_cast<int>(std::strlen(pszText));
        info.nOrder = nOrder;
        info.dwUserData = dwUserData;
        return m_bar.InsertGroup(&info);
    }

    // Reads the captions from order 0 up to the group count, which works because the orders run
    // without gaps.
    std::vector<std::string> CaptionsByOrder() const
    {
        std::vector<std::string> captions;
        for (int nOrder = 0; nOrder < m_bar.GetGroupCount(); ++nOrder)
            captions.emplace_back(m_bar.GetGroupText(m_bar.FindGroupByOrder(nOrder)));
        return captions;
    }

    // Gives the header's rectangle in the bar's client coordinates. It is asked for anew on each
    // call because headers move when another group expands, so a centre taken before an expansion
    // may lie on a different header afterwards.
    CRect HeaderRect(HSHBGROUP hGroup) const
    {
        CRect rect;
        EXPECT_TRUE(m_bar.GetGroupHeaderRect(hGroup, rect));
        return rect;
    }
    CPoint HeaderCentre(HSHBGROUP hGroup) const { return HeaderRect(hGroup).CenterPoint(); }
    // Turns a client point into a screen point. The test system's cursor and WM_CONTEXTMENU take
    // screen points, while the mouse messages and the drop parameters take client points.
    CPoint OnScreen(CPoint point) const
    {
        m_bar.ClientToScreen(&point);
        return point;
    }

    void Mouse(UINT nMessage, CPoint point, UINT nFlags = 0)
    {
        m_bar.SendMessage(nMessage, nFlags, MAKELPARAM(point.x, point.y));
    }
    // Delivers a timer message by hand, so that no test waits for real time to pass.
    void Timer(UINT_PTR nTimer) { m_bar.SendMessage(WM_TIMER, nTimer, 0); }
    void Command(UINT nID) { SendCommand(m_bar, nID); }
    void ResizeBar(int cy) { m_bar.SetWindowPos(nullptr, 0, 0, kShortcutBarWidth, cy, SWP_NOZORDER | SWP_NOMOVE); }
};

}  // namespace

TEST_F(ShortcutBarTest, InsertPlacesGroupsByOrderAndMinusThreeSortsByCaption)
{
    // Handles count up from 1 in the order of insertion, whatever the place in the bar, and 0
    // stands for no group.
    EXPECT_EQ(Insert("Beta"), 1u);
    EXPECT_EQ(Insert("alpha"), 2u);
    Insert("Gamma", 0);
    EXPECT_EQ(CaptionsByOrder(), (std::vector<std::string>{"Gamma", "Beta", "alpha"}));
    Insert("Delta", kSHBOrderFirst);
    // An order inside the range moves the later groups down: Echo at 2 goes between Gamma (1) and
    // Beta, which becomes 3.
    Insert("Echo", 2);
    EXPECT_EQ(CaptionsByOrder(), (std::vector<std::string>{"Delta", "Gamma", "Echo", "Beta", "alpha"}));
    // Sorted insertion orders all the groups again, not just the new one: Delta, Gamma, Echo,
    // Beta, alpha were unsorted before it. Case does not count, as alpha comes before Beta.
    Insert("charlie", kSHBOrderSorted);
    EXPECT_EQ(CaptionsByOrder(), (std::vector<std::string>{"alpha", "Beta", "charlie", "Delta", "Echo", "Gamma"}));
}

TEST_F(ShortcutBarTest, InsertRefusesInvalidInfosAndWhatTheOwnerRefuses)
{
    Insert("First");
    // A child of the owner and not of the bar. A group's child window must have the bar as its
    // parent, so the last row has to fail.
    HWND hWndOwnersChild = ::CreateWindowExA(0, ShortcutBarTestClass(), "", WS_CHILD, 0, 0, 10, 10, m_owner.m_hWnd,
                                             nullptr, nullptr, nullptr);
    struct Row {
        const char* pszCase;
        UINT nMask;
        int iImage;
        int nOrder;
        int nView;
        HWND hWndChild;
        BOOL bInserted;
    } rows[] = {
        {"a bit outside the fields", 0x1, -1, kSHBOrderLast, 1, nullptr, FALSE},
        {"an image without an image list", kSHBGroupImage, 0, kSHBOrderLast, 1, nullptr, FALSE},
        {"image -2", kSHBGroupImage, -2, kSHBOrderLast, 1, nullptr, FALSE},
        {"no image", kSHBGroupImage, -1, kSHBOrderLast, 1, nullptr, TRUE},
        {"order past the last group", kSHBGroupOrder, -1, 99, 1, nullptr, FALSE},
        {"order -4", kSHBGroupOrder, -1, -4, 1, nullptr, FALSE},
        {"view 4", kSHBGroupView, -1, kSHBOrderLast, 4, nullptr, FALSE},
        {"view -1", kSHBGroupView, -1, kSHBOrderLast, -1, nullptr, FALSE},
        {"view 0", kSHBGroupView, -1, kSHBOrderLast, 0, nullptr, TRUE},
        {"view 3", kSHBGroupView, -1, kSHBOrderLast, 3, nullptr, TRUE},
        {"a child window of another parent", kSHBGroupChildWnd, -1, kSHBOrderLast, 1, hWndOwnersChild, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        ShortcutBarGroupInfo info;
        info.nMask = row.nMask;
        info.iImage = row.iImage;
        info.nOrder = row.nOrder;
        info.nView = row.nView;
        info.hWndChild = row.hWndChild;
        // Counted afresh for each row, because the rows that succeed leave their groups in the
        // bar.
        int nBefore = m_bar.GetGroupCount();
        HSHBGROUP hGroup = m_bar.InsertGroup(&info);
        EXPECT_EQ(hGroup != 0, row.bInserted);
        EXPECT_EQ(m_bar.GetGroupCount(), nBefore + (row.bInserted ? 1 : 0));
    }
    int nBefore = m_bar.GetGroupCount();
    // With a valid info the owner's nonzero answer is the one reason left to refuse. The bar must
    // then return 0 and keep no trace of the group.
    m_owner.m_answers[kSHBNotifyInsertGroup] = 1;
    EXPECT_EQ(Insert("Refused"), 0u);
    EXPECT_EQ(m_bar.GetGroupCount(), nBefore);
}

TEST_F(ShortcutBarTest, DeletingTheExpandedGroupExpandsTheOneNowAtItsPlaceElseTheFirst)
{
    HSHBGROUP hA = Insert("A");
    HSHBGROUP hB = Insert("B");
    HSHBGROUP hC = Insert("C");
    m_bar.ExpandGroup(hB);
    // B had order 1. With it gone C moves up to order 1 and is expanded in its place.
    ASSERT_TRUE(m_bar.DeleteGroup(hB));
    EXPECT_EQ(m_bar.GetExpandedGroup(), hC);
    EXPECT_EQ(m_bar.GetGroupOrder(hC), 1);
    // C was the last group, so nothing is left at order 1 and the expansion falls back to the
    // group at order 0.
    ASSERT_TRUE(m_bar.DeleteGroup(hC));
    EXPECT_EQ(m_bar.GetExpandedGroup(), hA);
    EXPECT_FALSE(m_bar.GetChildAreaRect().IsRectEmpty());
    ASSERT_TRUE(m_bar.DeleteGroup(hA));
    EXPECT_EQ(m_bar.GetExpandedGroup(), 0u);
    EXPECT_TRUE(m_bar.GetChildAreaRect().IsRectEmpty());
    // The handle of a deleted group is no longer known, so a second deletion fails.
    EXPECT_FALSE(m_bar.DeleteGroup(hA));
}

TEST_F(ShortcutBarTest, OwnerRefusesDeletionAndDeleteAllSaysSo)
{
    HSHBGROUP hA = Insert("A");
    Insert("B");
    m_owner.m_onNotify = [this, hA](ShortcutBarNotify& notify) {
        // Sets the answer for the notification now being handled: A is refused, any other group
        // may go.
        m_owner.m_answers[kSHBNotifyDeleteGroup] = notify.hGroup == hA ? 1 : 0;
    };
    EXPECT_FALSE(m_bar.DeleteGroup(hA));
    // DeleteAllGroups() does not stop at the refused group. B is deleted, A stays as the only one
    // at order 0, and FALSE reports that something is left.
    EXPECT_FALSE(m_bar.DeleteAllGroups());
    EXPECT_EQ(m_bar.GetGroupCount(), 1);
    EXPECT_EQ(m_bar.GetGroupOrder(hA), 0);
}

TEST_F(ShortcutBarTest, SetGroupInfoChangesTheMaskedFieldsAndTellsTheChildWindow)
{
    CShortcutBarTestChild child;
    // The bar must be the parent, or InsertGroup() would refuse the window.
    ASSERT_TRUE(child.Create(AfxDefaultWndClass(COLOR_WINDOW), "", WS_CHILD, CRect(0, 0, 10, 10), &m_bar, 1));
    ShortcutBarGroupInfo info;
    info.nMask = kSHBGroupText | kSHBGroupChildWnd;
    info.pszText = const_cast<LPSTR>("Old");
    info.cchText = 3;
    info.hWndChild = child.m_hWnd;
    HSHBGROUP hGroup = m_bar.InsertGroup(&info);
    Insert("Other");
    ASSERT_NE(hGroup, 0u);
    // On insertion the window is told the handle of the group it now belongs to. A group with a
    // window of the owner's has no list control.
    EXPECT_EQ(child.m_messages, (std::vector<std::pair<UINT, LPARAM>>{{kSHBMsgSetGroup, hGroup}}));
    EXPECT_EQ(m_bar.GetGroupListCtrl(hGroup), nullptr);

    child.m_messages.clear();
    ShortcutBarGroupInfo change;
    // The text is not in the mask, so "Old" has to survive the change. The child window gets the
    // same mask back and can tell from it which fields changed.
    change.nMask = kSHBGroupUserData | kSHBGroupView;
    change.dwUserData = 7;
    change.nView = kSHBViewSmallIcons;
    ASSERT_TRUE(m_bar.SetGroupInfo(hGroup, &change));
    EXPECT_EQ(std::string(m_bar.GetGroupText(hGroup)), "Old");
    EXPECT_EQ(m_bar.GetGroupUserData(hGroup), 7u);
    EXPECT_EQ(m_bar.GetGroupView(hGroup), kSHBViewSmallIcons);
    EXPECT_EQ(child.m_messages,
              (std::vector<std::pair<UINT, LPARAM>>{{kSHBMsgGroupChanged, kSHBGroupUserData | kSHBGroupView}}));

    ShortcutBarGroupInfo replace;
    replace.nMask = kSHBGroupUserData;
    replace.dwUserData = 9;
    // With TRUE the fields outside the mask go back to their defaults: the caption becomes empty
    // and the view large icons, though small icons were set above. The group still stands at order
    // 0.
    ASSERT_TRUE(m_bar.SetGroupInfo(hGroup, &replace, TRUE));
    EXPECT_EQ(std::string(m_bar.GetGroupText(hGroup)), "");
    EXPECT_EQ(m_bar.GetGroupView(hGroup), kSHBViewLargeIcons);
    EXPECT_EQ(m_bar.GetGroupUserData(hGroup), 9u);
    EXPECT_EQ(m_bar.GetGroupOrder(hGroup), 0);

    // Without a window of the owner's the group uses a list control made by the bar. Its control
    // ID is the group's handle, and GetGroupChildWnd() then gives the list.
    ASSERT_TRUE(m_bar.SetGroupChildWnd(hGroup, nullptr));
    CTKSHBListCtrl* pList = m_bar.GetGroupListCtrl(hGroup);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(m_bar.GetGroupChildWnd(hGroup)->GetSafeHwnd(), pList->GetSafeHwnd());
    EXPECT_EQ(pList->GetDlgCtrlID(), static_cast<int>(hGroup));

    EXPECT_TRUE(m_bar.SetGroupOrder(hGroup, 1));
    EXPECT_EQ(CaptionsByOrder(), (std::vector<std::string>{"Other", ""}));
    // With two groups the highest order is 1, so 2 is refused.
    EXPECT_FALSE(m_bar.SetGroupOrder(hGroup, 2));
    // The info is the one that worked above, so the failure comes from the unknown handle 99.
    EXPECT_FALSE(m_bar.SetGroupInfo(99, &change));
}

TEST_F(ShortcutBarTest, ViewAndDescriptorOfGroupZeroChangeEveryGroup)
{
    HSHBGROUP hA = Insert("A");
    HSHBGROUP hB = Insert("B");
    EXPECT_EQ(m_bar.GetGroupHeaderBkColor(hA), RGB(212, 208, 200));
    EXPECT_EQ(m_bar.GetGroupHeaderTextFormat(hA), static_cast<UINT>(0x8025));
    // Handles start at 1, which leaves 0 free to mean every group.
    ASSERT_TRUE(m_bar.SetGroupView(0, kSHBViewSmallIcons));
    EXPECT_EQ(m_bar.GetGroupView(hA), kSHBViewSmallIcons);
    EXPECT_EQ(m_bar.GetGroupView(hB), kSHBViewSmallIcons);

    GroupDescriptor descriptor;
    descriptor.nHeaderHeight = 30;
    descriptor.crHeaderBackground = RGB(1, 2, 3);
    // The flags name the fields that count. Here these are the height and the background colour.
    descriptor.dwFlags = kSHBDescHeaderHeight | kSHBDescHeaderBkColor;
    ASSERT_TRUE(m_bar.SetGroupDescriptor(0, &descriptor));
    for (HSHBGROUP hGroup : {hA, hB}) {
        SCOPED_TRACE(hGroup);
        EXPECT_EQ(m_bar.GetGroupHeaderHeight(hGroup), 30);
        EXPECT_EQ(HeaderRect(hGroup).Height(), 30);
        EXPECT_EQ(m_bar.GetGroupHeaderBkColor(hGroup), RGB(1, 2, 3));
        // The bar keeps a copy for each group and not the caller's pointer, so the local
        // descriptor may go out of scope, and changing one group's descriptor leaves the others as
        // they were.
        EXPECT_NE(m_bar.GetGroupDescriptor(hGroup), &descriptor);
    }
    EXPECT_NE(m_bar.GetGroupDescriptor(hA), m_bar.GetGroupDescriptor(hB));
    ASSERT_TRUE(m_bar.SetGroupTextColor(hA, RGB(4, 5, 6)));
    EXPECT_EQ(m_bar.GetGroupTextColor(hA), RGB(4, 5, 6));
    // Setting one colour changes a single field of the group's descriptor, so the height of 30 set
    // before must remain.
    EXPECT_EQ(m_bar.GetGroupHeaderHeight(hA), 30);
}

TEST_F(ShortcutBarTest, FindGroupMatchesEveryMaskedFieldCaptionsOverTheInfosLength)
{
    HSHBGROUP hMail = Insert("Mail", kSHBOrderLast, 0, 1);
    HSHBGROUP hMailbox = Insert("Mailbox", kSHBOrderLast, 0, 2);
    HSHBGROUP hNotes = Insert("Notes", kSHBOrderLast, 0, 1);
    struct Row {
        UINT nMask;
        const char* pszText;
        int cchText;
        DWORD dwUserData;
        int nOrder;
        HSHBGROUP hFound;
    } rows[] = {
        {kSHBGroupText, "Mailbox", 4, 0, 0, hMail},
        {kSHBGroupText, "Mailbox", 7, 0, 0, hMailbox},
        {kSHBGroupText | kSHBGroupUserData, "No", 2, 1, 0, hNotes},
        {kSHBGroupOrder, nullptr, 0, 0, 2, hNotes},
        {kSHBGroupUserData, nullptr, 0, 3, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.nMask << " " << (row.pszText ? row.pszText : ""));
        ShortcutBarGroupInfo info;
        info.nMask = row.nMask;
        info.pszText = const_cast<LPSTR>(row.pszText);
        info.cchText = row.cchText;
        info.dwUserData = row.dwUserData;
        info.nOrder = row.nOrder;
        EXPECT_EQ(m_bar.FindGroup(&info), row.hFound);
    }
}

namespace {

// Sort routine with the usual contract: negative puts hGroup1 first, positive hGroup2. The user
// data is converted to int before the subtraction, because 1 - 2 in unsigned arithmetic would be a
// huge positive number. lParamSort carries the bar to ask.
int CompareByUserData(HSHBGROUP hGroup1, HSHBGROUP hGroup2, LPARAM lParamSort)
{
    auto* pBar = reinterpret_cast<CTKShortcutBar*>(lParamSort);
    return static_cast<int>(pBar->GetGroupUserData(hGroup1)) - static_cast<int>(pBar->GetGroupUserData(hGroup2));
}

}  // namespace

TEST_F(ShortcutBarTest, SortGroupsByCaptionWithoutCaseOrByTheCallersRoutine)
{
    Insert("beta", kSHBOrderLast, 0, 1);
    Insert("Alpha", kSHBOrderLast, 0, 3);
    Insert("gamma", kSHBOrderLast, 0, 2);
    // Direction 0 leaves the order alone, positive sorts upwards and negative downwards.
    m_bar.SortGroups(0);
    EXPECT_EQ(CaptionsByOrder(), (std::vector<std::string>{"beta", "Alpha", "gamma"}));
    m_bar.SortGroups(1);
    EXPECT_EQ(CaptionsByOrder(), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    m_bar.SortGroups(-1);
    EXPECT_EQ(CaptionsByOrder(), (std::vector<std::string>{"gamma", "beta", "Alpha"}));
    // User data beta 1, gamma 2, Alpha 3 gives an order that no caption sort would give. The next
    // call without a routine sorts by caption again, so the bar does not keep the routine.
    m_bar.SortGroups(1, CompareByUserData, reinterpret_cast<LPARAM>(&m_bar));
    EXPECT_EQ(CaptionsByOrder(), (std::vector<std::string>{"beta", "gamma", "Alpha"}));
    m_bar.SortGroups(1);
    EXPECT_EQ(CaptionsByOrder(), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
}

TEST_F(ShortcutBarTest, ClassicHeadersStackAroundTheChildAreaWhichTheExpandedListFills)
{
    HSHBGROUP hA = Insert("A");
    HSHBGROUP hB = Insert("B");
    HSHBGROUP hC = Insert("C");
    m_bar.ExpandGroup(hB);
    // Headers up to and including the expanded one stack from the top, the rest from the bottom: B
    // ends at 36 and C starts at 200 - 18 = 182. The child area is what lies between, less 5
    // pixels on each side: 36 + 5 = 41 to 182 - 5 = 177.
    EXPECT_EQ(HeaderRect(hA), CRect(0, 0, 120, 18));
    EXPECT_EQ(HeaderRect(hB), CRect(0, 18, 120, 36));
    EXPECT_EQ(HeaderRect(hC), CRect(0, 182, 120, 200));
    EXPECT_EQ(m_bar.GetChildAreaRect(), CRect(5, 41, 115, 177));
    CTKSHBListCtrl* pList = m_bar.GetGroupListCtrl(hB);
    CRect rectList;
    pList->GetWindowRect(&rectList);
    m_bar.ScreenToClient(&rectList);
    EXPECT_EQ(rectList, m_bar.GetChildAreaRect());
    EXPECT_TRUE(pList->IsWindowVisible());
    EXPECT_FALSE(m_bar.GetGroupListCtrl(hA)->IsWindowVisible());

    // 54 is just the height of three headers, so no child area is left. The expanded list is then
    // hidden instead of being given an empty size.
    ResizeBar(54);
    EXPECT_TRUE(m_bar.GetChildAreaRect().IsRectEmpty());
    EXPECT_FALSE(pList->IsWindowVisible());
    EXPECT_EQ(HeaderRect(hC), CRect(0, 36, 120, 54));
}

TEST_F(ShortcutBarTest, Office2003HeadersGatherAtTheBottomUnderTheTitleBand)
{
    // The bar takes the current skin's part while this object lives and returns to its own classic
    // one afterwards. It therefore has to stay in scope until the last rectangle is checked.
    CTKSkinnedApp app;
    ASSERT_TRUE(app.SetCurrentSkin("Office 2003"));
    HSHBGROUP hA = Insert("A");
    Insert("B");
    HSHBGROUP hC = Insert("C");
    m_bar.ExpandGroup(hA);
    // 3 headers of 32 pixels leave 104; the child area starts 25 pixels
    // down, inside the margins.
    EXPECT_EQ(HeaderRect(hA), CRect(0, 104, 120, 136));
    EXPECT_EQ(HeaderRect(hC), CRect(0, 168, 120, 200));
    EXPECT_EQ(m_bar.GetChildAreaRect(), CRect(5, 30, 115, 99));
}

TEST_F(ShortcutBarTest, ExpansionAsksTheOwnerAndTellsIt)
{
    HSHBGROUP hA = Insert("A");
    HSHBGROUP hB = Insert("B");
    m_owner.m_records.clear();
    // ExpandGroup() returns the group that was expanded before. The 0 here also shows that
    // inserting groups expands none of them.
    EXPECT_EQ(m_bar.ExpandGroup(hA), 0u);
    EXPECT_EQ(m_owner.Codes(), (std::vector<UINT>{kSHBNotifyGroupExpanding, kSHBNotifyGroupExpanded}));
    EXPECT_EQ(m_bar.ExpandGroup(hA), hA);
    m_owner.m_answers[kSHBNotifyGroupExpanding] = 1;
    // The return value is A whether B was expanded or refused, so GetExpandedGroup() has to tell
    // the two cases apart.
    EXPECT_EQ(m_bar.ExpandGroup(hB), hA);
    EXPECT_EQ(m_bar.GetExpandedGroup(), hA);
    EXPECT_EQ(m_bar.ExpandGroup(99), 0u);
}

// A child area of 110 pixels gives 5 animation steps, whose count jumps
// over the last one.
TEST_F(ShortcutBarTest, AnimatedExpansionEndsAndLaysOutAsWithout)
{
    m_bar.SetBarStyle(m_bar.GetBarStyle() | kSHBStyleAnimate);
    ResizeBar(174);
    HSHBGROUP hA = Insert("A");
    Insert("B");
    HSHBGROUP hC = Insert("C");
    m_bar.ExpandGroup(hA);
    // 174 less three headers of 18 less two margins of 5 is 110. The check guards the case this
    // test is about, should the header height or the margins change.
    ASSERT_EQ(m_bar.GetChildAreaRect().Height(), 110);
    EXPECT_EQ(m_bar.ExpandGroup(hC), hA);
    // The layout is checked straight after the call, so the animation has to be finished when
    // ExpandGroup() returns. C moves from 156 up to 36, below A and B, and the child area takes
    // its place beneath it.
    EXPECT_EQ(HeaderRect(hC), CRect(0, 36, 120, 54));
    EXPECT_EQ(m_bar.GetChildAreaRect(), CRect(5, 59, 115, 169));
    EXPECT_EQ(m_bar.ExpandGroup(hA), hC);
    EXPECT_EQ(HeaderRect(hC), CRect(0, 156, 120, 174));
}

TEST_F(ShortcutBarTest, PressExpandsAtOnceOrOnReleaseOverTheSameHeaderWithHotHeaders)
{
    HSHBGROUP hA = Insert("A");
    HSHBGROUP hB = Insert("B");
    HSHBGROUP hC = Insert("C");
    m_bar.ExpandGroup(hA);
    // Without hot headers the press itself expands the group. B's header then moves from 164 up to
    // 18, which is why the release below asks for its centre again.
    Mouse(WM_LBUTTONDOWN, HeaderCentre(hB), MK_LBUTTON);
    EXPECT_EQ(m_bar.GetExpandedGroup(), hB);
    Mouse(WM_LBUTTONUP, HeaderCentre(hB));

    m_bar.SetBarStyle(m_bar.GetBarStyle() | kSHBStyleHotHeaders);
    Mouse(WM_LBUTTONDOWN, HeaderCentre(hC), MK_LBUTTON);
    EXPECT_EQ(m_bar.GetExpandedGroup(), hB);
    EXPECT_EQ(m_bar.GetPressedGroup(), hC);
    // A release over another header drops the press, and the expanded group stays as it was.
    Mouse(WM_LBUTTONUP, HeaderCentre(hA));
    EXPECT_EQ(m_bar.GetExpandedGroup(), hB);
    Mouse(WM_LBUTTONDOWN, HeaderCentre(hC), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, HeaderCentre(hC));
    EXPECT_EQ(m_bar.GetExpandedGroup(), hC);
}

TEST_F(ShortcutBarTest, HeaderDroppedOnAnotherSwapsTheOrdersUnlessTheOwnerTakesTheDrop)
{
    m_bar.SetBarStyle(m_bar.GetBarStyle() & ~kSHBStyleNoHeaderDrag);
    HSHBGROUP hA = Insert("A");
    Insert("B");
    HSHBGROUP hC = Insert("C");
    for (LRESULT nOwnerTakes : {0, 1}) {
        SCOPED_TRACE(nOwnerTakes);
        // Puts A back on top for the second round. After the first round the orders are C, B, A,
        // and setting A to 0 has to swap it with C: shifting the others down would leave C at 1,
        // while the second round expects 2.
        m_bar.SetGroupOrder(hA, 0);
        m_owner.m_answers[kSHBNotifyHeaderDrop] = nOwnerTakes;
        m_owner.m_records.clear();
        Mouse(WM_LBUTTONDOWN, HeaderCentre(hA), MK_LBUTTON);
        // The press also expands A the first time, and those notifications are no part of the
        // drag.
        m_owner.m_records.clear();
        Mouse(WM_MOUSEMOVE, HeaderCentre(hA), MK_LBUTTON);
        EXPECT_EQ(m_bar.GetDraggedGroup(), 0u) << "before the drag timer";
        // The drag timer arms the drag and the next move starts it, even at the same point; no
        // distance is needed.
        Timer(kSHBTimerDrag);
        Mouse(WM_MOUSEMOVE, HeaderCentre(hA), MK_LBUTTON);
        EXPECT_EQ(m_bar.GetDraggedGroup(), hA);
        Mouse(WM_MOUSEMOVE, HeaderCentre(hC), MK_LBUTTON);
        EXPECT_EQ(m_bar.GetDropTargetGroup(), hC);
        Mouse(WM_LBUTTONUP, HeaderCentre(hC));
        EXPECT_EQ(m_bar.GetDraggedGroup(), 0u);
        EXPECT_EQ(m_owner.Codes(),
                  (std::vector<UINT>{kSHBNotifyHeaderDrag, kSHBNotifyHeaderDrag, kSHBNotifyHeaderDrop}));
        // The drop names the dragged group as hGroup and the target as lParam. The last drag
        // notification before it carries group 0.
        EXPECT_EQ(m_owner.Last(kSHBNotifyHeaderDrop)->hGroup, hA);
        EXPECT_EQ(m_owner.Last(kSHBNotifyHeaderDrop)->lParam, static_cast<LPARAM>(hC));
        EXPECT_EQ(m_owner.Last(kSHBNotifyHeaderDrag)->hGroup, 0u);
        EXPECT_EQ(m_bar.GetGroupOrder(hA), nOwnerTakes ? 0 : 2);
        EXPECT_EQ(m_bar.GetGroupOrder(hC), nOwnerTakes ? 2 : 0);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

// Off the headers the target is the header that the dragged rectangle
// overlaps most: the drag image at the cursor, else the dragged header's
// own rectangle.
TEST_F(ShortcutBarTest, DragOffTheHeadersTargetsTheLargestOverlap)
{
    HSHBGROUP hA = Insert("A");
    HSHBGROUP hB = Insert("B");
    Insert("C");
    m_bar.ExpandGroup(hA);
    // With A expanded its header covers 0 to 18, and those of B and C start at 164 and 182. The
    // points below are chosen for these positions.
    ASSERT_EQ(HeaderRect(hB).top, 164);
    struct Row {
        const char* pszCase;
        DWORD dwImage;
        CPoint point;
        HSHBGROUP hTarget;
    } rows[] = {
        {"image over the child area, on no header", kSHBStyleHeaderDragImage, CPoint(60, 150), 0},
        {"image overlapping B", kSHBStyleHeaderDragImage, CPoint(60, 160), hB},
        {"no image: the dragged header itself", 0, CPoint(60, 160), hA},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // Replaces the whole style, which also clears the default no-drag bit; with it set no drag
        // would start.
        m_bar.SetBarStyle(row.dwImage);
        Mouse(WM_LBUTTONDOWN, CPoint(60, 9), MK_LBUTTON);
        Timer(kSHBTimerDrag);
        Mouse(WM_MOUSEMOVE, CPoint(60, 9), MK_LBUTTON);
        ASSERT_EQ(m_bar.GetDraggedGroup(), hA);
        Mouse(WM_MOUSEMOVE, row.point, MK_LBUTTON);
        EXPECT_EQ(m_bar.GetDropTargetGroup(), row.hTarget);
        // The owner takes the drop, so the bar leaves the orders alone and the next row starts
        // from the same layout.
        m_owner.m_answers[kSHBNotifyHeaderDrop] = 1;
        Mouse(WM_LBUTTONUP, row.point);
        EXPECT_EQ(m_bar.GetDraggedGroup(), 0u);
    }
}

TEST_F(ShortcutBarTest, HeadersDoNotDragWithTheNoDragStyle)
{
    HSHBGROUP hA = Insert("A");
    // The bar has this style by default, and the tests that drag headers have to clear it first.
    ASSERT_NE(m_bar.GetBarStyle() & kSHBStyleNoHeaderDrag, 0u);
    Mouse(WM_LBUTTONDOWN, HeaderCentre(hA), MK_LBUTTON);
    Timer(kSHBTimerDrag);
    Mouse(WM_MOUSEMOVE, HeaderCentre(hA), MK_LBUTTON);
    EXPECT_EQ(m_bar.GetDraggedGroup(), 0u);
}

TEST_F(ShortcutBarTest, RestingOnAHeaderOrDraggingOverItExpandsItWhenTheHoverTimerFires)
{
    m_bar.SetBarStyle((m_bar.GetBarStyle() | kSHBStyleHoverExpand) & ~kSHBStyleNoDrop);
    HSHBGROUP hA = Insert("A");
    HSHBGROUP hB = Insert("B");
    HSHBGROUP hC = Insert("C");
    m_bar.ExpandGroup(hA);
    Mouse(WM_MOUSEMOVE, HeaderCentre(hB));
    // The move above points at B, but the cursor is elsewhere when the timer fires. The timer
    // checks the real position, so passing over a header does not expand it.
    m_system.m_ptCursor = OnScreen(HeaderCentre(hC));
    Timer(kSHBTimerHover);
    EXPECT_EQ(m_bar.GetExpandedGroup(), hA) << "the cursor left the header";
    Mouse(WM_MOUSEMOVE, HeaderCentre(hB));
    m_system.m_ptCursor = OnScreen(HeaderCentre(hB));
    Timer(kSHBTimerHover);
    EXPECT_EQ(m_bar.GetExpandedGroup(), hB);

    CTKDropParams params;
    params.point = HeaderCentre(hC);
    // Set to something other than none beforehand, so the check below shows that the bar wrote the
    // result. The owner answers 0, which ends in no effect.
    params.dwResult = DROPEFFECT_COPY;
    m_owner.m_records.clear();
    EXPECT_NE(m_bar.SendMessage(kTKDropMsgDragOver, 0, reinterpret_cast<LPARAM>(&params)), 0);
    EXPECT_EQ(params.dwResult, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(m_owner.Codes(), (std::vector<UINT>{kSHBNotifyDragOver}));
    m_system.m_ptCursor = OnScreen(HeaderCentre(hC));
    Timer(kSHBTimerHover);
    // During a drag the hover timer expands the header as well, so the user can open a group and
    // drop into it. The point of the drag is a client point, the cursor a screen point.
    EXPECT_EQ(m_bar.GetExpandedGroup(), hC);
}

TEST_F(ShortcutBarTest, NoDropStyleRefusesOleDragsWithoutAskingTheOwner)
{
    HSHBGROUP hA = Insert("A");
    HSHBGROUP hB = Insert("B");
    m_bar.ExpandGroup(hA);
    m_owner.m_records.clear();
    CTKDropParams params;
    params.point = HeaderCentre(hB);
    // The nonzero result says that the bar has handled the message itself, although it refuses the
    // drop.
    EXPECT_NE(m_bar.SendMessage(kTKDropMsgDragOver, 0, reinterpret_cast<LPARAM>(&params)), 0);
    EXPECT_NE(m_bar.SendMessage(kTKDropMsgDragLeave, 0, reinterpret_cast<LPARAM>(&params)), 0);
    EXPECT_TRUE(m_owner.m_records.empty());
    m_system.m_ptCursor = OnScreen(HeaderCentre(hB));
    // A refused drag must leave nothing behind that this timer could act on, so A stays expanded.
    Timer(kSHBTimerHover);
    EXPECT_EQ(m_bar.GetExpandedGroup(), hA);
}

TEST_F(ShortcutBarTest, HotGroupFollowsTheCursorOnTheHotTimer)
{
    Insert("A");
    HSHBGROUP hB = Insert("B");
    m_system.m_ptCursor = OnScreen(HeaderCentre(hB));
    // No mouse message is sent: the hot timer reads the cursor itself. That is how the bar notices
    // that the cursor has left, when mouse moves no longer reach it.
    Timer(kSHBTimerHot);
    EXPECT_EQ(m_bar.GetHotGroup(), hB);
    m_system.m_ptCursor = CPoint(-50, -50);
    Timer(kSHBTimerHot);
    EXPECT_EQ(m_bar.GetHotGroup(), 0u);
}

namespace {

// The items of a menu as "text" (checked "text*"), "-" for a separator.
std::vector<std::string> MenuItems(CMenu* pMenu)
{
    std::vector<std::string> items;
    for (UINT i = 0; i < pMenu->GetMenuItemCount(); ++i) {
        char szText[64] = {};
        ::GetMenuStringA(pMenu->GetSafeHmenu(), i, szText, sizeof(szText), MF_BYPOSITION);
        UINT nState = ::GetMenuState(pMenu->GetSafeHmenu(), i, MF_BYPOSITION);
        std::string sItem = (nState & MF_SEPARATOR) != 0 ? "-" : szText;
        if ((nState & MF_CHECKED) != 0)
            sItem += "*";
        items.push_back(sItem);
    }
    return items;
}

}  // namespace

TEST_F(ShortcutBarTest, ContextMenuOffersTheStylesItemsAndTheChildAreasOwnerAddsItsOwn)
{
    CShortcutBarTestChild child;
    ASSERT_TRUE(child.Create(AfxDefaultWndClass(COLOR_WINDOW), "", WS_CHILD, CRect(0, 0, 10, 10), &m_bar, 1));
    HSHBGROUP hA = Insert("A");
    // A gets a window of the owner's, so the test can count the private messages it receives for
    // the menu.
    ASSERT_TRUE(m_bar.SetGroupChildWnd(hA, &child));
    HSHBGROUP hB = Insert("B");
    m_bar.ExpandGroup(hA);
    m_bar.SetGroupView(hA, kSHBViewSmallIcons);
    std::vector<std::string> items;
    m_owner.m_onNotify = [&items](ShortcutBarNotify& notify) {
        if (notify.hdr.code == kSHBNotifyContextMenu)
            items = MenuItems(reinterpret_cast<ShortcutBarContextMenu*>(notify.lParam)->pMenu);
    };
    // The nonzero answer keeps the bar from tracking the menu, which would stop the test in a
    // modal loop.
    m_owner.m_answers[kSHBNotifyContextMenu] = 1;
    struct Row {
        const char* pszCase;
        DWORD dwStyle;
        CPoint point;
        HSHBGROUP hGroup;
        std::vector<std::string> items;
    } rows[] = {
        {"header, no editing", 0, HeaderCentre(hB), hB, {"Large Icons", "Small Icons*"}},
        {"header, editing", kSHBStyleEditHeaders, HeaderCentre(hB), hB,
         {"Add New Group", "-", "Large Icons", "Small Icons*", "-", "Remove Group", "Rename Group"}},
        {"child area", 0, m_bar.GetChildAreaRect().CenterPoint(), hA, {"Large Icons", "Small Icons*"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        m_bar.SetBarStyle(row.dwStyle);
        child.m_messages.clear();
        CPoint ptScreen = OnScreen(row.point);
        m_bar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_bar.m_hWnd), MAKELPARAM(ptScreen.x, ptScreen.y));
        EXPECT_EQ(items, row.items);
        EXPECT_EQ(m_owner.Last(kSHBNotifyContextMenu)->hGroup, row.hGroup);
        // The child window is asked to add its items when the click is in the child area, and not
        // for a header.
        EXPECT_EQ(child.m_messages.size(), row.hGroup == hA ? 1u : 0u);
    }
    m_bar.SetBarStyle(kSHBStyleEditHeaders);
    CPoint ptScreen = OnScreen(HeaderCentre(hB));
    // The bar remembers the group whose header was clicked, and the remove command acts on it: B
    // goes, not the expanded A. The order of a deleted group is -1.
    m_bar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_bar.m_hWnd), MAKELPARAM(ptScreen.x, ptScreen.y));
    Command(ID_TK_SHB_REMOVE_GROUP);
    EXPECT_EQ(m_bar.GetGroupCount(), 1);
    EXPECT_EQ(m_bar.GetGroupOrder(hB), -1);
}

TEST_F(ShortcutBarTest, ViewCommandsGoToTheParentFirstAndCheckTheExpandedGroupsView)
{
    HSHBGROUP hA = Insert("A");
    m_bar.ExpandGroup(hA);
    // The parent gets the command first. While it takes it, the bar's view must not change.
    m_owner.m_takenCommands = {ID_TK_SHB_SMALL_ICONS};
    Command(ID_TK_SHB_SMALL_ICONS);
    EXPECT_EQ(m_bar.GetGroupView(hA), kSHBViewLargeIcons);
    m_owner.m_takenCommands.clear();
    Command(ID_TK_SHB_SMALL_ICONS);
    EXPECT_EQ(m_bar.GetGroupView(hA), kSHBViewSmallIcons);
    for (UINT nID : {ID_TK_SHB_LARGE_ICONS, ID_TK_SHB_SMALL_ICONS}) {
        SCOPED_TRACE(nID);
        CShortcutBarTestCmdUI ui;
        ui.m_nID = nID;
        EXPECT_TRUE(m_bar.OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &ui, nullptr));
        // Large icons has to come out as 0 and not as -1: the handler must clear the mark, not
        // just leave it alone.
        EXPECT_EQ(ui.m_nCheck, nID == ID_TK_SHB_SMALL_ICONS ? 1 : 0);
    }
    Command(ID_TK_SHB_LARGE_ICONS);
    EXPECT_EQ(m_bar.GetGroupView(hA), kSHBViewLargeIcons);
}

TEST_F(ShortcutBarTest, AddNewGroupAppendsAnEmptyCaptionExpandsTheFirstAndEditsItsHeader)
{
    Command(ID_TK_SHB_ADD_GROUP);
    HSHBGROUP hFirst = m_bar.FindGroupByOrder(0);
    ASSERT_NE(hFirst, 0u);
    EXPECT_EQ(std::string(m_bar.GetGroupText(hFirst)), "");
    EXPECT_EQ(m_bar.GetExpandedGroup(), hFirst);
    EXPECT_EQ(m_bar.GetEditedGroup(), hFirst);
    // The first group stays expanded, since just an empty bar expands what is added. The header
    // edit moves on to the new group even though the first one's was still open.
    Command(ID_TK_SHB_ADD_GROUP);
    HSHBGROUP hSecond = m_bar.FindGroupByOrder(1);
    EXPECT_EQ(m_bar.GetExpandedGroup(), hFirst);
    EXPECT_EQ(m_bar.GetEditedGroup(), hSecond);
}

TEST_F(ShortcutBarTest, RemoveItemTakesTheHotItemOfTheExpandedList)
{
    HSHBGROUP hA = Insert("A");
    m_bar.ExpandGroup(hA);
    CTKSHBListCtrl* pList = m_bar.GetGroupListCtrl(hA);
    pList->InsertItem(0, "one", -1);
    pList->InsertItem(1, "two", -1);
    // Hot item -1 means that the cursor is on no item, and the command then has nothing to remove.
    pList->SendMessage(LVM_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    Command(ID_TK_SHB_REMOVE_ITEM);
    EXPECT_EQ(pList->GetItemCount(), 2);
    pList->SendMessage(LVM_SETHOTITEM, 1, 0);
    Command(ID_TK_SHB_REMOVE_ITEM);
    ASSERT_EQ(pList->GetItemCount(), 1);
    EXPECT_EQ(std::string(pList->GetItemText(0, 0)), "one");
}

TEST_F(ShortcutBarTest, HeaderEditSetsTheKeptCaptionUnlessCancelledOrRefused)
{
    HSHBGROUP hA = Insert("Old");
    struct Row {
        const char* pszCase;
        BOOL bSave;
        LRESULT nOwnerRefuses;
        const char* pszReported;
        const char* pszCaption;
    } rows[] = {
        {"kept", TRUE, 0, "New", "New"},
        {"cancelled", FALSE, 0, "Old", "Old"},
        {"refused", TRUE, 1, "New", "Old"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        m_bar.SetGroupText(hA, "Old");
        m_owner.m_answers[kSHBNotifyEndHeaderEdit] = row.nOwnerRefuses;
        CTKSHBEdit* pEdit = m_bar.EditGroupHeader(hA);
        ASSERT_NE(pEdit, nullptr);
        EXPECT_EQ(m_owner.Last(kSHBNotifyBeginHeaderEdit)->sText, "Old");
        EXPECT_EQ(m_bar.GetEditedGroup(), hA);
        pEdit->SetWindowText("New");
        pEdit->FinishEdit(row.bSave);
        EXPECT_EQ(m_owner.Last(kSHBNotifyEndHeaderEdit)->sText, row.pszReported);
        EXPECT_EQ(std::string(m_bar.GetGroupText(hA)), row.pszCaption);
        EXPECT_EQ(m_bar.GetEditedGroup(), 0u);
    }
    m_owner.m_answers[kSHBNotifyBeginHeaderEdit] = 1;
    EXPECT_EQ(m_bar.EditGroupHeader(hA), nullptr);
    // Takes the refusal back, so that the null below comes from the missing edit style alone.
    m_owner.m_answers[kSHBNotifyBeginHeaderEdit] = 0;
    m_bar.SetBarStyle(m_bar.GetBarStyle() & ~kSHBStyleEditHeaders);
    EXPECT_EQ(m_bar.EditGroupHeader(hA), nullptr);
}

TEST_F(ShortcutBarTest, InfoTipsShowTheOwnersPointerOrAtMost79CharactersOfItsBuffer)
{
    HSHBGROUP hA = Insert("A");
    TOOLINFO ti = {};
    // -1 is the answer for no tool. With the style on, the header is a tool whose ID is the
    // group's handle and whose rectangle is the header's.
    EXPECT_EQ(m_bar.OnToolHitTest(HeaderCentre(hA), &ti), -1);
    m_bar.SetBarStyle(m_bar.GetBarStyle() | kSHBStyleInfoTips);
    EXPECT_EQ(m_bar.OnToolHitTest(HeaderCentre(hA), &ti), static_cast<INT_PTR>(hA));
    EXPECT_EQ(ti.uId, hA);
    EXPECT_EQ(CRect(ti.rect), HeaderRect(hA));

    // Static, because the tip's text is read through the pointer after the notification has
    // returned.
    static char s_szPointer[] = "Pointer text";
    // An arbitrary value that is compared and never used as a module.
    const HINSTANCE hInstance = reinterpret_cast<HINSTANCE>(0x1234);
    BOOL bPointer = FALSE;
    m_owner.m_onNotify = [&bPointer, hInstance](ShortcutBarNotify& notify) {
        auto* pTip = reinterpret_cast<ShortcutBarInfoTip*>(notify.lParam);
        // Fills the whole buffer and leaves no terminating zero. The bar has to end the text
        // itself, which gives 79 characters.
        std::memset(pTip->szText, 'x', sizeof(pTip->szText));
        if (bPointer)
            pTip->pszText = s_szPointer;
        pTip->hInstance = hInstance;
    };
    for (BOOL bPointerRow : {FALSE, TRUE}) {
        SCOPED_TRACE(bPointerRow ? "pointer" : "buffer");
        bPointer = bPointerRow;
        const std::string sExpected = bPointerRow ? "Pointer text" : std::string(79, 'x');
        NMTTDISPINFOA infoA = {};
        // Filled with rubbish, so a text that is not properly ended shows up in the comparison.
        std::memset(infoA.szText, 0xcc, sizeof(infoA.szText));
        infoA.hdr.idFrom = hA;
        infoA.hdr.code = TTN_NEEDTEXTA;
        m_bar.SendMessage(WM_NOTIFY, hA, reinterpret_cast<LPARAM>(&infoA));
        EXPECT_EQ(std::string(infoA.lpszText), sExpected);
        EXPECT_EQ(infoA.hinst, hInstance);
        // The same request in its wide form. The expected text is plain ASCII, so widening it
        // character by character gives the right string.
        NMTTDISPINFOW infoW = {};
        infoW.hdr.idFrom = hA;
        infoW.hdr.code = TTN_NEEDTEXTW;
        m_bar.SendMessage(WM_NOTIFY, hA, reinterpret_cast<LPARAM>(&infoW));
        EXPECT_EQ(std::wstring(infoW.lpszText), std::wstring(sExpected.begin(), sExpected.end()));
    }
}

TEST_F(ShortcutBarTest, OwnerDrawsHeadersThroughTheDrawNotification)
{
    HSHBGROUP hA = Insert("A");
    HSHBGROUP hB = Insert("B");
    m_bar.ExpandGroup(hA);
    std::vector<DRAWITEMSTRUCT> drawn;
    m_owner.m_onNotify = [&drawn](ShortcutBarNotify& notify) {
        // The structure is copied for the checks after painting. Its device context is valid
        // during the notification alone.
        if (notify.hdr.code == kSHBNotifyDrawHeader)
            drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(notify.lParam));
    };
    m_owner.m_answers[kSHBNotifyDrawHeader] = 1;
    // Repaints before it returns, so both headers have been reported by the next line.
    m_bar.RedrawWindow();
    ASSERT_EQ(drawn.size(), 2u);
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        const DRAWITEMSTRUCT& dis = drawn[i];
        EXPECT_EQ(dis.itemID, i == 0 ? hA : hB);
        // The group's handle comes in both fields, so an owner can use either.
        EXPECT_EQ(dis.itemData, static_cast<ULONG_PTR>(dis.itemID));
        EXPECT_EQ(dis.CtlType, 0u);
        EXPECT_EQ(dis.CtlID, kShortcutBarTestId);
        EXPECT_EQ(dis.itemAction, static_cast<UINT>(ODA_DRAWENTIRE));
        EXPECT_EQ(dis.itemState, 0x20u);
        // Both rectangles start at 0, though B's header lies at 182 in the bar. The owner draws in
        // the header's own coordinates.
        EXPECT_EQ(CRect(dis.rcItem), CRect(0, 0, 120, 18));
    }
}

TEST_F(ShortcutBarTest, DestroyingTheBarDeletesEveryGroupWhileItsWindowExists)
{
    auto pBar = std::make_unique<CTKShortcutBar>();
    ASSERT_TRUE(Subclass(*pBar));
    ShortcutBarGroupInfo info;
    pBar->InsertGroup(&info);
    pBar->InsertGroup(&info);
    // Kept for the last check, because the object that holds it is gone by then.
    HWND hWnd = pBar->m_hWnd;
    m_owner.m_records.clear();
    pBar.reset();
    // Notifications go through the window's ID and parent, so two deletions arriving here show
    // that the groups went before the window did.
    EXPECT_EQ(m_owner.Codes(), (std::vector<UINT>{kSHBNotifyDeleteGroup, kSHBNotifyDeleteGroup}));
    EXPECT_FALSE(::IsWindow(hWnd));
}

// A bar without a window is enough here, as the skin part is chosen on each request. The bar's own
// classic part is kept while another skin is current, so the same pointer comes back once the
// application object is gone.
TEST(ShortcutBarSkin, TheCurrentSkinsPartElseAClassicOneOfTheBarsOwn)
{
    CTKTestSystem system;
    CTKShortcutBar bar;
    CTKShortcutBarSkin* pOwn = bar.GetShortcutBarSkin();
    EXPECT_NE(dynamic_cast<CTKShortcutBarSkinClassic*>(pOwn), nullptr);
    {
        CTKSkinnedApp app;
        ASSERT_TRUE(app.SetCurrentSkin("Office 2003"));
        EXPECT_NE(dynamic_cast<CTKShortcutBarSkin2003*>(bar.GetShortcutBarSkin()), nullptr);
    }
    EXPECT_EQ(bar.GetShortcutBarSkin(), pOwn);
}
