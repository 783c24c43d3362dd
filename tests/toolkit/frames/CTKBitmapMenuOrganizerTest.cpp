// Tests of the bitmap-menu organizer on a frame with a toolbar, fed the
// messages the system sends while menus open: the toolbar images beside the
// commands, the hidden items and their expander, the re-opening of a popup
// with all its items, the frame told of a hidden command chosen, the hidden
// submenus kept in the profile (and a damaged profile value refused whole),
// mnemonics, and attaching twice.
//
// One popup is tracked by the system's menu loop, closed from a timer.
//
// Not tested: the mouse hook's click on the expander of a shown popup (the
// system calls mouse hooks for real input only).

#include "toolkit/frames/CTKBitmapMenu.h"
#include "toolkit/frames/CTKBitmapMenuOrganizer.h"
#include "toolkit/skins/CTKMenuSkin.h"

#include "TKFramesTestResources.h"
#include "TestSupport.h"
#include "CKeysIntoTheNextPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

const UINT kItemOne = 41201;
const UINT kItemTwo = 41202;
const UINT kItemThree = 41203;
const char kSection[] = "Menu_Test";

// A frame with a toolbar, a menu and the organizer, counting the
// recently-used notifications.
class CMenuTestFrame : public CFrameWnd {
public:
    CToolBar m_wndToolBar;
    CTKBitmapMenuOrganizer m_organizer;
    int m_nChanges = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CFrameWnd::OnCreate(lpCreateStruct) == -1 || !m_wndToolBar.Create(this) ||
            !m_wndToolBar.LoadToolBar(MAKEINTRESOURCE(IDR_TKMAIN)))
            return -1;
        m_organizer.AttachFrameWnd(this);
        m_organizer.AutoSetMenuImage();
        return 0;
    }
    afx_msg LRESULT OnRecentlyUsedChanged(WPARAM, LPARAM)
    {
        ++m_nChanges;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuTestFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_MESSAGE(kTKRecentlyUsedChanged, OnRecentlyUsedChanged)
END_MESSAGE_MAP()

// A window standing in for a shown popup menu, noting the keys sent to it.
std::vector<std::pair<WPARAM, LPARAM>> s_keysSent;

LRESULT CALLBACK FakePopupProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_KEYDOWN)
        s_keysSent.emplace_back(wParam, lParam);
    return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
}

// What a timer saw while the system tracked a popup.
struct TrackedPopup {
    HWND hFrame = nullptr;
    HMENU hMenu = nullptr;
    CRect rectItem;
    BOOL bPopupVisible = FALSE;
};
TrackedPopup s_tracked;

void CALLBACK LookAtTrackedPopup(HWND hWnd, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(hWnd, nIDEvent);
    ::EndMenu();
    ::GetMenuItemRect(s_tracked.hFrame, s_tracked.hMenu, 0, &s_tracked.rectItem);
    HWND hPopup = ::FindWindow("#32768", nullptr);
    s_tracked.bPopupVisible = hPopup != nullptr && ::IsWindowVisible(hPopup);
}

// A popup of string items "Item <id>" and separators (id 0).
HMENU MakePopup(std::initializer_list<UINT> ids)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (UINT nID : ids) {
        CString sText;
        sText.Format("Item &%u", nID);
        ::AppendMenu(hMenu, nID == 0 ? MF_SEPARATOR : MF_STRING, nID, nID == 0 ? nullptr : static_cast<LPCTSTR>(sText));
    }
    return hMenu;
}

std::vector<UINT> ItemIDs(HMENU hMenu)
{
    std::vector<UINT> ids;
    for (int nPos = 0; nPos < ::GetMenuItemCount(hMenu); ++nPos)
        ids.push_back(::GetMenuItemID(hMenu, nPos));
    return ids;
}

UINT ItemType(HMENU hMenu, int nPos)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    ::GetMenuItemInfo(hMenu, nPos, TRUE, &info);
    return info.fType;
}

CString ItemText(HMENU hMenu, int nPos)
{
    char szText[64] = {};
    ::GetMenuString(hMenu, nPos, szText, sizeof(szText), MF_BYPOSITION);
    return szText;
}

class BitmapMenuOrganizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pApp = std::make_unique<CWinApp>("Menu Test");
        static char szNoArguments[] = "";
        ASSERT_TRUE(AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL));
        m_pFrame = new CMenuTestFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_TKMAIN));
        m_pApp->m_pMainWnd = m_pFrame;
        m_pFrame->ShowWindow(SW_SHOW);
        PumpMessages();
        s_keysSent.clear();
    }

    void TearDown() override
    {
        for (HWND hWnd : m_fakePopups)
            ::DestroyWindow(hWnd);
        m_pFrame->DestroyWindow();
        PumpMessages(FALSE);
        for (HMENU hMenu : m_menus)
            ::DestroyMenu(hMenu);
        m_pApp.reset();
    }

    CTKBitmapMenuOrganizer& Organizer() { return m_pFrame->m_organizer; }
    // The system tracks hMenu for the frame while keys are typed into it;
    // the command chosen, 0 none.
    UINT TrackWithKeys(HMENU hMenu, std::vector<UINT> keys)
    {
        const CKeysIntoTheNextPopup typed(std::move(keys));
        return static_cast<UINT>(
            ::TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_LEFTBUTTON, 300, 100, 0, m_pFrame->m_hWnd, nullptr));
    }

    HMENU Popup(std::initializer_list<UINT> ids)
    {
        m_menus.push_back(MakePopup(ids));
        return m_menus.back();
    }

    // The system opening hMenu: WM_INITMENUPOPUP, then its window shows
    // (a visible topmost window standing in for it) and an item is selected.
    HWND Open(HMENU hMenu, UINT nIndex = 0)
    {
        m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), nIndex);
        WNDCLASS wc = {};
        wc.lpfnWndProc = FakePopupProc;
        wc.hInstance = ::GetModuleHandle(nullptr);
        wc.lpszClassName = "TKFakeMenuPopup";
        ::RegisterClass(&wc);
        HWND hPopup = ::CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "TKFakeMenuPopup", "", WS_POPUP | WS_VISIBLE,
                                       300, 100 + 40 * static_cast<int>(m_fakePopups.size()), 80, 60, nullptr, nullptr,
                                       ::GetModuleHandle(nullptr), nullptr);
        ::SetWindowPos(hPopup, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        m_fakePopups.push_back(hPopup);
        m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MF_HILITE), reinterpret_cast<LPARAM>(hMenu));
        return hPopup;
    }

    // The message of type nMsg posted to hWnd, removed from the queue.
    static BOOL TakePosted(HWND hWnd, UINT nMsg, MSG* pMsg)
    {
        return ::PeekMessage(pMsg, hWnd, nMsg, nMsg, PM_REMOVE);
    }

    std::unique_ptr<CWinApp> m_pApp;
    CMenuTestFrame* m_pFrame = nullptr;
    std::vector<HMENU> m_menus;
    std::vector<HWND> m_fakePopups;
};

}  // namespace

TEST_F(BitmapMenuOrganizerTest, MenuItemsCarryTheToolbarImagesOfTheirCommands)
{
    const CTKImageInfo* pToolImage = Organizer().GetImageInfo(ID_TK_COMMAND);
    ASSERT_NE(pToolImage, nullptr);
    EXPECT_EQ(pToolImage->nImage, 0);
    EXPECT_FALSE(pToolImage->bCheckMark);
    EXPECT_EQ(pToolImage->nSelectedImage, -1);  // the toolbar has no hot images
    ASSERT_NE(pToolImage->pImageList, nullptr);
    EXPECT_GE(pToolImage->pImageList->GetImageCount(), 1);

    HMENU hMenu = Popup({ID_TK_COMMAND, 0, kItemOne});
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
    CTKBitmapMenu* pMenu = Organizer().FindConvertedMenu(hMenu);
    ASSERT_NE(pMenu, nullptr);
    for (int nPos = 0; nPos < 3; ++nPos) {
        SCOPED_TRACE(nPos);
        EXPECT_TRUE(ItemType(hMenu, nPos) & MFT_OWNERDRAW);
    }
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    ::GetMenuItemInfo(hMenu, 0, TRUE, &info);
    const CTKItemInfo* pItem = reinterpret_cast<const CTKItemInfo*>(info.dwItemData);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->pImageInfo, pToolImage);
    EXPECT_EQ(pItem->sText, "Item &41101");
    // A command without a button shows its check mark only while checked.
    // Its check mark and bullet glyphs are drawn when the first menu needs them.
    ::GetMenuItemInfo(hMenu, 2, TRUE, &info);
    ASSERT_NE(info.dwItemData, 0u);
    const CTKImageInfo* pCheckImage = reinterpret_cast<const CTKItemInfo*>(info.dwItemData)->pImageInfo;
    EXPECT_TRUE(pCheckImage->bCheckMark);
    EXPECT_EQ(pCheckImage->pImageList->GetImageCount(), 2);
    EXPECT_GE(pMenu->m_nImageExtent, 16);
    EXPECT_GT(pMenu->m_nTextWidth, 0);

    // The frame's measuring goes to the organizer.
    MEASUREITEMSTRUCT measure = {};
    measure.CtlType = ODT_MENU;
    measure.itemID = kItemOne;
    measure.itemData = info.dwItemData;
    EXPECT_TRUE(m_pFrame->SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure)));
    EXPECT_GT(measure.itemHeight, 0u);
    EXPECT_GT(measure.itemWidth, 0u);

    // The first and third item share their mnemonic ("Item &41101", "Item
    // &41201": '4'): it selects the first, nothing being highlighted, and
    // runs neither; a letter no item holds is not answered.
    EXPECT_EQ(m_pFrame->SendMessage(WM_MENUCHAR, MAKEWPARAM('4', MF_POPUP), reinterpret_cast<LPARAM>(hMenu)),
              MAKELRESULT(0, MNC_SELECT));
    EXPECT_EQ(m_pFrame->SendMessage(WM_MENUCHAR, MAKEWPARAM('z', MF_POPUP), reinterpret_cast<LPARAM>(hMenu)), 0);
}

// Letters typed into a tracked popup, as the system's menu loop reads them:
// a letter one item holds runs it at once; each press of a letter items
// share highlights the next of them (over the separator, round to the top)
// and Enter runs the highlighted one.
TEST_F(BitmapMenuOrganizerTest, TypedLettersRunTheirOwnItemAndMoveAmongItemsSharingOne)
{
    const struct {
        const char* lpszKeys;
        std::vector<UINT> keys;
        UINT nRun;
    } rows[] = {
        {"A, Enter", {'A', VK_RETURN}, kItemOne},
        {"A, A, Enter", {'A', 'A', VK_RETURN}, kItemThree},
        {"A three times, Enter", {'A', 'A', 'A', VK_RETURN}, kItemOne},
        {"B", {'B'}, kItemTwo},
        {"A, A, B", {'A', 'A', 'B'}, kItemTwo},
    };
    m_pFrame->m_bAutoMenuEnable = FALSE;  // the items have no handlers
    m_pFrame->SetForegroundWindow();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszKeys);
        HMENU hMenu = ::CreatePopupMenu();
        m_menus.push_back(hMenu);
        ::AppendMenu(hMenu, MF_STRING, kItemOne, "&Alpha");
        ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hMenu, MF_STRING, kItemTwo, "&Beta");
        ::AppendMenu(hMenu, MF_STRING, kItemThree, "Ge&ar");
        // Two Escapes after the keys close a popup they left open.
        std::vector<UINT> keys = row.keys;
        keys.insert(keys.end(), {VK_ESCAPE, VK_ESCAPE});
        EXPECT_EQ(row.nRun, TrackWithKeys(hMenu, keys));
        PumpMessages();
    }
}

TEST_F(BitmapMenuOrganizerTest, HiddenItemsWaitBehindTheExpanderAndComeBackInPlace)
{
    struct Case {
        const char* pszName;
        std::initializer_list<UINT> items;
        std::vector<UINT> hidden;
        std::vector<UINT> shown;
    };
    const UINT X = kTKMenuExpanderID;
    const Case cases[] = {
        {"item two hidden with the separator after it", {kItemOne, 0, kItemTwo, 0, kItemThree}, {kItemTwo},
         {kItemOne, 0, kItemThree, X}},
        {"the last item hidden keeps the separator above the expander", {kItemOne, 0, kItemTwo}, {kItemTwo},
         {kItemOne, 0, X}},
        {"nothing hidden", {kItemOne, 0, kItemTwo}, {}, {kItemOne, 0, kItemTwo}},
        {"a separator at the top goes", {0, kItemOne, kItemTwo}, {kItemTwo}, {kItemOne, X}},
        {"separators before the first shown item go", {kItemOne, 0, kItemTwo, 0, kItemThree}, {kItemOne},
         {kItemTwo, 0, kItemThree, X}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.pszName);
        CTKBitmapMenuOrganizer& organizer = Organizer();
        for (UINT nID : row.hidden)
            EXPECT_TRUE(organizer.ExcludeFromRecentlyUsed(nID));
        HMENU hMenu = Popup(row.items);
        const std::vector<UINT> original = ItemIDs(hMenu);
        organizer.OnInitMenuPopup(CMenu::FromHandle(hMenu), 0, FALSE);
        EXPECT_EQ(ItemIDs(hMenu), row.shown);

        // Opening it again while still converted removes nothing more.
        organizer.OnInitMenuPopup(CMenu::FromHandle(hMenu), 0, FALSE);
        EXPECT_EQ(ItemIDs(hMenu), row.shown);

        organizer.RestoreMenu(organizer.FindConvertedMenu(hMenu), TRUE);
        EXPECT_EQ(ItemIDs(hMenu), original);
        for (int nPos = 0; nPos < ::GetMenuItemCount(hMenu); ++nPos) {
            EXPECT_FALSE(ItemType(hMenu, nPos) & MFT_OWNERDRAW);
            if (original[nPos] != 0) {
                CString sExpected;
                sExpected.Format("Item &%u", original[nPos]);
                EXPECT_EQ(ItemText(hMenu, nPos), sExpected);
            }
        }
        for (UINT nID : row.hidden)
            organizer.AddToRecentlyUsed(nID);
    }
}

TEST_F(BitmapMenuOrganizerTest, ChoosingAHiddenCommandShowsItAgainAndTellsTheFrame)
{
    CTKBitmapMenuOrganizer& organizer = Organizer();
    HMENU hRoot = Popup({kItemOne, kItemTwo});
    HMENU hSub = Popup({kItemThree});
    ::AppendMenu(hRoot, MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), "Sub");
    m_menus.pop_back();  // the root destroys it
    ASSERT_TRUE(organizer.ExcludeFromRecentlyUsed(kItemThree));
    ASSERT_TRUE(organizer.ExcludeSubmenuFromRecentlyUsed(hSub));
    ASSERT_FALSE(organizer.ExcludeFromRecentlyUsed(kItemThree));
    ASSERT_FALSE(organizer.ExcludeFromRecentlyUsed(0));

    // A command chosen with no popup open changes nothing.
    m_pFrame->SendMessage(WM_COMMAND, kItemThree, 0);
    EXPECT_EQ(m_pFrame->m_nChanges, 0);

    Open(hRoot);
    Open(hSub, 2);
    m_pFrame->SendMessage(WM_EXITMENULOOP, 0, 0);
    m_pFrame->SendMessage(WM_COMMAND, kItemThree, 0);
    EXPECT_EQ(m_pFrame->m_nChanges, 1);
    EXPECT_TRUE(organizer.IsRecentlyUsedCommand(kItemThree));
    EXPECT_TRUE(organizer.IsRecentlyUsedSubmenu(hSub));

    // A command that was never hidden: nothing to tell.
    m_pFrame->SendMessage(WM_COMMAND, kItemOne, 0);
    EXPECT_EQ(m_pFrame->m_nChanges, 1);
}

TEST_F(BitmapMenuOrganizerTest, TheExpanderReopensTheInnermostPopupWithAllItems)
{
    CTKBitmapMenuOrganizer& organizer = Organizer();
    ASSERT_TRUE(organizer.ExcludeFromRecentlyUsed(kItemTwo));
    HMENU hMenu = Popup({kItemOne, 0, kItemTwo});
    HWND hPopup = Open(hMenu);
    ASSERT_EQ(organizer.GetOpenDepth(), 1);
    ASSERT_EQ(ItemIDs(hMenu), (std::vector<UINT>{kItemOne, 0, kTKMenuExpanderID}));

    // A frame with its own menu: the keys are posted.
    m_pFrame->SendMessage(WM_COMMAND, kTKMenuExpanderID, 0);
    EXPECT_TRUE(organizer.IsShowAll());
    EXPECT_EQ(ItemIDs(hMenu), (std::vector<UINT>{kItemOne, 0, kItemTwo}));
    MSG msg;
    ASSERT_TRUE(TakePosted(hPopup, WM_KEYDOWN, &msg));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_ESCAPE));
    EXPECT_EQ(msg.lParam, 0x00010001);
    ASSERT_TRUE(TakePosted(m_pFrame->GetSafeHwnd(), WM_KEYDOWN, &msg));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_RETURN));
    EXPECT_EQ(msg.lParam, 0x001C0001);

    // Re-opened while showing all: nothing is hidden.
    organizer.OnInitMenuPopup(CMenu::FromHandle(hMenu), 0, FALSE);
    EXPECT_EQ(ItemIDs(hMenu), (std::vector<UINT>{kItemOne, 0, kItemTwo}));
    m_pFrame->SendMessage(WM_EXITMENULOOP, 0, 0);
    EXPECT_FALSE(organizer.IsShowAll());
    EXPECT_EQ(organizer.GetConvertedMenuCount(), 0);
    EXPECT_FALSE(ItemType(hMenu, 0) & MFT_OWNERDRAW);
}

TEST_F(BitmapMenuOrganizerTest, TheExpanderOfAMenuBarPopupSendsTheEscapeUnderALock)
{
    // The menu bar shows the frame's menu: the frame has none of its own.
    HMENU hFrameMenu = ::GetMenu(m_pFrame->GetSafeHwnd());
    ::SetMenu(m_pFrame->GetSafeHwnd(), nullptr);
    CTKBitmapMenuOrganizer& organizer = Organizer();
    ASSERT_TRUE(organizer.ExcludeFromRecentlyUsed(kItemTwo));
    HMENU hMenu = Popup({kItemOne, 0, kItemTwo});
    Open(hMenu);

    m_pFrame->SendMessage(WM_COMMAND, kTKMenuExpanderID, 0);
    ASSERT_EQ(s_keysSent.size(), 1u);
    EXPECT_EQ(s_keysSent[0].first, static_cast<WPARAM>(VK_ESCAPE));
    MSG msg;
    EXPECT_FALSE(TakePosted(m_pFrame->GetSafeHwnd(), WM_KEYDOWN, &msg));
    EXPECT_TRUE(organizer.IsShowAll());
    ::SetMenu(m_pFrame->GetSafeHwnd(), hFrameMenu);
}

TEST_F(BitmapMenuOrganizerTest, HiddenSubmenusRoundTripThroughTheProfile)
{
    CTKBitmapMenuOrganizer& organizer = Organizer();
    HMENU hRoot = Popup({kItemOne});
    HMENU hFile = MakePopup({kItemTwo});
    HMENU hRecent = MakePopup({kItemThree});
    ::AppendMenu(hFile, MF_POPUP, reinterpret_cast<UINT_PTR>(hRecent), "Recent");
    ::AppendMenu(hRoot, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "File");
    const LPARAM lSection = reinterpret_cast<LPARAM>(kSection);

    // A first-time profile leaves every submenu visible.
    ASSERT_TRUE(organizer.ExcludeSubmenuFromRecentlyUsed(hFile));
    m_pFrame->SendMessage(kTKLoadRecentlyUsed, reinterpret_cast<WPARAM>(hRoot), lSection);
    EXPECT_FALSE(organizer.IsRecentlyUsedSubmenu(hFile));

    ASSERT_TRUE(organizer.ExcludeSubmenuFromRecentlyUsed(hRecent));
    // A hidden submenu that is gone is stored as its terminator alone.
    HMENU hGone = MakePopup({kItemOne});
    ASSERT_TRUE(organizer.ExcludeSubmenuFromRecentlyUsed(hGone));
    ::DestroyMenu(hGone);
    m_pFrame->SendMessage(kTKSaveRecentlyUsed, reinterpret_cast<WPARAM>(hRoot), lSection);
    const CString sRUSection = CString(kSection) + "_RecentlyUsedSubmenuItems";
    EXPECT_EQ(m_pApp->GetProfileInt(sRUSection, "RUItemsDataSize", -1), 4u + 4 * 2 + 4 * 3 + 4);

    organizer.AddSubmenuToRecentlyUsed(hFile);
    organizer.AddSubmenuToRecentlyUsed(hRecent);
    m_pFrame->SendMessage(kTKLoadRecentlyUsed, reinterpret_cast<WPARAM>(hRoot), lSection);
    EXPECT_FALSE(organizer.IsRecentlyUsedSubmenu(hFile));
    EXPECT_FALSE(organizer.IsRecentlyUsedSubmenu(hRecent));

    // A path that leads to no submenu any more is skipped.
    ::RemoveMenu(hFile, 1, MF_BYPOSITION);
    m_pFrame->SendMessage(kTKLoadRecentlyUsed, reinterpret_cast<WPARAM>(hRoot), lSection);
    EXPECT_FALSE(organizer.IsRecentlyUsedSubmenu(hFile));
    EXPECT_TRUE(organizer.IsRecentlyUsedSubmenu(hRecent));
    ::DestroyMenu(hRecent);
}

TEST_F(BitmapMenuOrganizerTest, ADamagedProfileValueLeavesTheHiddenSubmenusAsTheyWere)
{
    CTKBitmapMenuOrganizer& organizer = Organizer();
    HMENU hRoot = Popup({kItemOne});
    HMENU hFile = MakePopup({kItemTwo});
    ::AppendMenu(hRoot, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "File");
    HMENU hHidden = MakePopup({kItemThree});
    ::AppendMenu(hRoot, MF_POPUP, reinterpret_cast<UINT_PTR>(hHidden), "Hidden");
    ASSERT_TRUE(organizer.ExcludeSubmenuFromRecentlyUsed(hHidden));
    const CString sRUSection = CString(kSection) + "_RecentlyUsedSubmenuItems";

    struct Case {
        const char* pszName;
        std::vector<DWORD> words;
        int nStoredSize;  // -2: the value's own size
    };
    const Case cases[] = {
        {"a stored size beyond the value", {1, 1, 0xFFFFFFFF}, 16},
        {"a count beyond the entries", {3, 1, 0xFFFFFFFF}, -2},
        {"a path without its terminator", {1, 1}, -2},
        {"an impossible count", {0x7FFFFFFF, 1, 0xFFFFFFFF}, -2},
        {"a path deeper than any menu", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0xFFFFFFFF}, -2},
        {"a negative stored size", {1, 1, 0xFFFFFFFF}, -5},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.pszName);
        const UINT nBytes = static_cast<UINT>(row.words.size() * sizeof(DWORD));
        m_pApp->WriteProfileBinary(sRUSection, "RUContents",
                                   reinterpret_cast<LPBYTE>(const_cast<DWORD*>(row.words.data())), nBytes);
        m_pApp->WriteProfileInt(sRUSection, "RUItemsDataSize", row.nStoredSize == -2 ? static_cast<int>(nBytes)
                                                                                      : row.nStoredSize);
        m_pFrame->SendMessage(kTKLoadRecentlyUsed, reinterpret_cast<WPARAM>(hRoot), reinterpret_cast<LPARAM>(kSection));
        EXPECT_FALSE(organizer.IsRecentlyUsedSubmenu(hHidden));
        EXPECT_TRUE(organizer.IsRecentlyUsedSubmenu(hFile));
    }
    // The same bytes, whole, are taken.
    const DWORD whole[] = {1, 1, 0xFFFFFFFF};
    m_pApp->WriteProfileBinary(sRUSection, "RUContents", reinterpret_cast<LPBYTE>(const_cast<DWORD*>(whole)),
                               sizeof(whole));
    m_pApp->WriteProfileInt(sRUSection, "RUItemsDataSize", sizeof(whole));
    m_pFrame->SendMessage(kTKLoadRecentlyUsed, reinterpret_cast<WPARAM>(hRoot), reinterpret_cast<LPARAM>(kSection));
    EXPECT_FALSE(organizer.IsRecentlyUsedSubmenu(hFile));
    EXPECT_TRUE(organizer.IsRecentlyUsedSubmenu(hHidden));
}

TEST_F(BitmapMenuOrganizerTest, HiddenCommandsRoundTripThroughAnArchive)
{
    CTKBitmapMenuOrganizer& organizer = Organizer();
    organizer.ExcludeFromRecentlyUsed(kItemOne);
    organizer.ExcludeFromRecentlyUsed(kItemThree);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        organizer.SaveRUCommands(ar);
        ar.Close();
    }
    EXPECT_EQ(file.GetLength(), 12u);
    organizer.AddToRecentlyUsed(kItemOne);
    organizer.ExcludeFromRecentlyUsed(kItemTwo);
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load);
    organizer.LoadRUCommands(ar);
    EXPECT_FALSE(organizer.IsRecentlyUsedCommand(kItemOne));
    EXPECT_TRUE(organizer.IsRecentlyUsedCommand(kItemTwo));
    EXPECT_FALSE(organizer.IsRecentlyUsedCommand(kItemThree));
}

TEST_F(BitmapMenuOrganizerTest, ASecondAttachFailsAndKeepsTheFirst)
{
    CTKBitmapMenuOrganizer& organizer = Organizer();
    EXPECT_FALSE(organizer.AttachFrameWnd(m_pFrame));
    EXPECT_FALSE(organizer.AttachFrameWnd(nullptr));
    EXPECT_EQ(organizer.GetFrameWnd(), m_pFrame);
    EXPECT_EQ(CTKBitmapMenuOrganizer::FromWindow(m_pFrame->GetSafeHwnd()), &organizer);

    CTKBitmapMenuOrganizer second;
    EXPECT_FALSE(second.AutoSetMenuImage());
    HMENU hMenu = Popup({kItemOne});
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
    EXPECT_NE(organizer.FindConvertedMenu(hMenu), nullptr);

    EXPECT_EQ(organizer.DetachFrameWnd(), m_pFrame);
    EXPECT_EQ(CTKBitmapMenuOrganizer::FromWindow(m_pFrame->GetSafeHwnd()), nullptr);
    EXPECT_EQ(organizer.GetConvertedMenuCount(), 0);
    EXPECT_FALSE(ItemType(hMenu, 0) & MFT_OWNERDRAW);
}

TEST_F(BitmapMenuOrganizerTest, ATrackedPopupIsMeasuredByItsBitmapMenu)
{
    HMENU hMenu = Popup({ID_TK_COMMAND, kItemOne});
    s_tracked = TrackedPopup();
    s_tracked.hFrame = m_pFrame->GetSafeHwnd();
    s_tracked.hMenu = hMenu;
    ::SetTimer(m_pFrame->GetSafeHwnd(), 1, 100, LookAtTrackedPopup);
    ::TrackPopupMenu(hMenu, TPM_RETURNCMD, 100, 100, 0, m_pFrame->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(s_tracked.bPopupVisible);

    CTKBitmapMenu* pMenu = Organizer().FindConvertedMenu(hMenu);
    ASSERT_NE(pMenu, nullptr);
    const MEASUREITEMSTRUCT measure = pMenu->MeasureItemAt(0);
    EXPECT_EQ(s_tracked.rectItem.Height(), static_cast<int>(measure.itemHeight));
    m_pFrame->SendMessage(WM_EXITMENULOOP, 1, 0);
}
