// Behaviours of the tree's context menu: a right click selects the item
// under the cursor and activates the tree, and the menu shows the tree's
// commands, enabled by what the selection is.

#include "ShellWindowsFixture.h"

namespace {

// Opens the tree's context menu and records what it shows, as text, command and enabled state. A
// menu runs its own message loop, so a hook reads it from inside that loop and a timer closes it.
// The hook writes to s_items, which a test must clear before each opening to avoid reading the
// previous menu. The tests then compare the entries, the selection and the bar's active flag with
// what the clicked item calls for.
struct CMenuItemState {
    UINT m_nID;
    std::string m_sText;
    bool m_bEnabled;
};

// At namespace level because a hook procedure gets no argument through which the test could pass
// its own list.
std::vector<CMenuItemState> s_items;  // the menu as its owner had updated it

// Reads by position, so the result keeps the order in which the entries are shown.
std::vector<CMenuItemState> ReadMenu(HMENU hMenu)
{
    std::vector<CMenuItemState> items;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i) {
        // The call gives 0 for a separator and -1 for an entry that opens a submenu; both are
        // skipped, leaving only real commands.
        const UINT nID = ::GetMenuItemID(hMenu, i);
        if (nID == 0 || nID == static_cast<UINT>(-1))
            continue;  // separators
        char szText[128] = "";
        ::GetMenuStringA(hMenu, i, szText, sizeof(szText), MF_BYPOSITION);
        // Either flag alone makes an entry count as not enabled.
        const UINT nState = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        items.push_back({nID, szText, (nState & (MF_GRAYED | MF_DISABLED)) == 0});
    }
    return items;
}

// Reads the popup once the owner's update has run on it.
LRESULT CALLBACK RecordUpdatedPopup(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // This kind of hook runs after the window procedure has returned, so the enabled states are
    // final by then. The message is looked at only for HC_ACTION, and a later popup would replace
    // the list.
    if (nCode == HC_ACTION && pMessage->message == WM_INITMENUPOPUP)
        s_items = ReadMenu(reinterpret_cast<HMENU>(pMessage->wParam));
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// Runs inside the menu's own message loop. It stops its timer first, so it fires once and cannot
// close a menu opened later.
void CALLBACK CloseMenu(HWND hWnd, UINT, UINT_PTR nID, DWORD)
{
    ::KillTimer(hWnd, nID);
    ::EndMenu();
}

// Offers two ways to a menu: by item, which clicks its middle, and by screen point. Both return
// the entries recorded while the menu was up.
class CTreeContextMenuTest : public CShellWindowsTest {
protected:
    // Right-clicks the middle of hItem, as the tree reports it to the bar,
    // and reads the menu that shows.
    std::vector<CMenuItemState> ContextMenuOn(HTREEITEM hItem) { return ContextMenuAt(ScreenPointOf(hItem)); }
    // The menu the tree asks for at a screen point; (-1, -1) is the menu key.
    std::vector<CMenuItemState> ContextMenuAt(CPoint point)
    {
        CMultiTree& tree = TreeBar().GetTreeCtrl();
        // With the list cleared, an empty result means that no menu entries were seen.
        s_items.clear();
        HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, RecordUpdatedPopup, nullptr, ::GetCurrentThreadId());
        // The timer must be running before the message is sent, because the send does not return
        // while the menu is open. If no menu appears, the timer is stopped right after the send.
        const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 10, CloseMenu);
        // The message carries screen coordinates, packed as two 16-bit halves.
        tree.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree.m_hWnd), MAKELPARAM(point.x, point.y));
        ::KillTimer(nullptr, nTimer);
        ::UnhookWindowsHookEx(hHook);
        PumpMessages();
        return s_items;
    }
    // Whether the item of command nID showed enabled; false when missing.
    static bool IsShownEnabled(const std::vector<CMenuItemState>& items, UINT nID)
    {
        for (const CMenuItemState& item : items) {
            if (item.m_nID == nID)
                return item.m_bEnabled;
        }
        // A missing entry is reported as a failure of its own; the false returned alone would pass
        // wherever a disabled entry is expected.
        ADD_FAILURE() << "no menu item " << nID;
        return false;
    }
    // The caller names the table the record is going to land in, as nTableId only chooses where to
    // look for the new leaf and does not steer the record.
    HTREEITEM AddLevel(CVestolarDoc* pDoc, int nTableId, int nRole)
    {
        NBuildData rec;
        rec.m_MeasSetup.SetMeasurementMode(0);
        rec.m_MeasSetup.SetActivateChannel(1);
        rec.m_MeasSetup.SetDescription(nRole, 1);
        rec.m_Spectrum.SetTitle("L #1");
        pDoc->GetProject().AddMeasurement(rec, FALSE);
        return LastLeaf(pDoc, nTableId);
    }
};

TEST_F(CTreeContextMenuTest, ShowsTheTreesCommandsForTheItemUnderTheCursor)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
    // Another item is selected and the focus moved to the main frame, so that the click has both a
    // selection and an active state to change.
    TreeBar().GetTreeCtrl().SelectItem(pDoc->GetTreeItems().GetProjectItem());
    MainFrame().SetFocus();
    PumpMessages();
    ASSERT_FALSE(TreeBar().m_bActive);

    const std::vector<CMenuItemState> items = ContextMenuOn(hGroup);

    std::vector<std::string> aTexts;
    for (const CMenuItemState& item : items)
        aTexts.push_back(item.m_sText);
    // Compares the whole menu, so an added, renamed or moved entry fails here. The part after the
    // tab is the shortcut shown at the right.
    EXPECT_EQ((std::vector<std::string>{"&Copy\tCtrl+C", "&Paste\tCtrl+V", "&Delete Measurement\tDel", "&Open",
                                        "&Rename", "&Set Active Project", "Proper&ties\tAlt+Enter", "&Import...",
                                        "Read in Kel&620", "&Export...", "Export A&ll...", "&View Explorer Bar"}),
              aTexts);
    EXPECT_EQ(hGroup, TreeBar().GetTreeCtrl().GetSelectedItem());
    EXPECT_TRUE(TreeBar().m_bActive);
}

// Shift+F10 and the menu key open the menu of the selected item, at its
// label: the menu's top at the label's, its left before the label's end.
TEST_F(CTreeContextMenuTest, TheKeyboardsMenuKeysOpenTheMenuOfTheSelectionAtIt)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    HTREEITEM hLeaf = AddLevel(pDoc, 123, kRoleReceiving);
    CMultiTree& tree = TreeBar().GetTreeCtrl();
    tree.SelectItem(hLeaf);
    tree.SetFocus();  // the user's click on the tree
    PumpMessages();
    CRect rectLabel;
    // TRUE asks for the rectangle of the label only, not of the whole row, which the check on the
    // right edge needs.
    ASSERT_TRUE(tree.GetItemRect(hLeaf, &rectLabel, TRUE));
    // The menu's corner is in screen coordinates, so the label is converted before the two are
    // compared.
    tree.ClientToScreen(&rectLabel);
    for (const CContextMenuKey& key : kContextMenuKeys) {
        SCOPED_TRACE(key.pszKey);
        // Cleared for each key, so the second key cannot pass on the menu of the first.
        s_items.clear();
        // The hook is set here because ContextMenuAt sends the menu message itself, while this
        // test needs a real key press to cause it.
        HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, RecordUpdatedPopup, nullptr, ::GetCurrentThreadId());
        const CPoint menuCorner = ContextMenuCorner(key.press);
        ::UnhookWindowsHookEx(hHook);

        ASSERT_NE(kNoMenu, menuCorner) << "no menu came up";
        EXPECT_EQ(rectLabel.top, menuCorner.y);
        // The menu may begin anywhere left of the label's end; only its top is fixed exactly.
        EXPECT_LT(menuCorner.x, rectLabel.right);
        EXPECT_TRUE(IsShownEnabled(s_items, ID_EDIT_DELETE_MEASUREMENT));
        EXPECT_EQ(hLeaf, tree.GetSelectedItem());
        EXPECT_EQ(0u, tree.GetItemState(hLeaf, TVIS_SELECTED) & TVIS_SELECTED);
    }
}

TEST_F(CTreeContextMenuTest, BesideTheItemsTheBarShowsItsOwnMenuAndKeepsTheSelection)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    HTREEITEM hLeaf = AddLevel(pDoc, 123, kRoleReceiving);
    CRect client;
    TreeBar().GetTreeCtrl().GetClientRect(&client);
    CPoint belowTheItems(client.left + 5, client.bottom - 5);
    // Makes sure that the point, 5 pixels in from the lower left corner, is below the last item.
    // HitTest takes client coordinates, so the conversion to screen comes after it.
    ASSERT_EQ(nullptr, TreeBar().GetTreeCtrl().HitTest(belowTheItems));
    TreeBar().GetTreeCtrl().ClientToScreen(&belowTheItems);
    // Selected by code, so the later check shows that a click on empty space leaves the selection
    // alone.
    TreeBar().GetTreeCtrl().SelectItem(hLeaf);

    const std::vector<CMenuItemState> items = ContextMenuAt(belowTheItems);

    EXPECT_EQ(hLeaf, TreeBar().GetTreeCtrl().GetSelectedItem());
    // The delete command belongs to the tree's item menu, so its absence tells the two menus
    // apart.
    for (const CMenuItemState& item : items)
        EXPECT_NE(static_cast<UINT>(ID_EDIT_DELETE_MEASUREMENT), item.m_nID);
}

TEST_F(CTreeContextMenuTest, ShowsNothingWhileTheTransferDocumentIsEmbedded)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CString sCaption;
    MainFrame().GetWindowText(sCaption);
    // The window caption is the only thing changed here, so it is what makes the bar hold back its
    // menu.
    MainFrame().SetWindowText("Vestolar - [Transfer in Kelport]");

    const std::vector<CMenuItemState> items = ContextMenuOn(pDoc->GetTreeItems().GetTableItem(123));

    // Put back before the check, so that the main frame has its own caption again whatever the
    // outcome.
    MainFrame().SetWindowText(sCaption);
    EXPECT_TRUE(items.empty());
}

TEST_F(CTreeContextMenuTest, EnablesTheTreeCommandsByWhatTheItemIs)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CVestolarDoc* pMultiplot = NewProject({&CReportInfo::m_bMultiplot});
    HTREEITEM hLeaf = AddLevel(pDoc, 123, kRoleReceiving);
    // A curve lies in table 127 of the multiplot project, where the same kind of record lands in
    // 123 in the airborne one.
    HTREEITEM hCurve = AddLevel(pMultiplot, 127, kRoleReceiving);
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
    // One expected state for each of four commands. Rows that look alike differ in one point: a
    // summary leaf opens and has properties like a measurement leaf, but cannot be deleted, and a
    // multiplot curve can be deleted and opened but has no properties.
    struct CCase {
        const char* m_lpszItem;
        HTREEITEM m_hItem;
        bool m_bDelete;
        bool m_bSetActive;
        bool m_bProperties;
        bool m_bOpen;
    };
    const CCase cases[] = {
        {"workspace", tree.GetRootItem(), false, false, false, false},
        {"project node", pDoc->GetTreeItems().GetProjectItem(), true, true, true, false},
        {"measurement data", tree.GetParentItem(hGroup), false, false, false, false},
        {"table group", hGroup, false, false, true, false},
        {"summary leaf", tree.GetChildItem(hGroup), false, false, true, true},
        {"measurement leaf", hLeaf, true, false, true, true},
        {"test report node", tree.GetChildItem(tree.GetChildItem(pDoc->GetTreeItems().GetProjectItem())), false,
         false, false, true},
        {"multiplot curve", hCurve, true, false, false, true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_lpszItem);
        // The right click itself selects the item, so no row needs a selection beforehand.
        const std::vector<CMenuItemState> items = ContextMenuOn(c.m_hItem);
        // Ends the test when no menu came up, instead of reporting each of the four entries as
        // missing.
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(c.m_bDelete, IsShownEnabled(items, ID_EDIT_DELETE_MEASUREMENT));
        EXPECT_EQ(c.m_bSetActive, IsShownEnabled(items, ID_PROJECT_SET_ACTIVE));
        EXPECT_EQ(c.m_bProperties, IsShownEnabled(items, ID_VIEW_PROPERTIES));
        EXPECT_EQ(c.m_bOpen, IsShownEnabled(items, ID_VIEW_OPEN));
    }
}

}  // namespace
