// Tests of the bitmap menu itself: measuring its items with the classic
// skin's dimensions, the hit test, the customisation menu of an item and its
// commands vetoed or carried out, the popup window of a customised menu, items read from a data stream, and where a
// popup dropped from a menu-bar button opens.
//
// Not tested: tracking under a menu bar (a modal menu loop).

#include "res/resource.h"
#include "toolkit/frames/CTKBitmapMenu.h"
#include "toolkit/frames/CTKBitmapMenuPopupWnd.h"
#include "toolkit/frames/CTKBitmapMenuOrganizer.h"
#include "toolkit/frames/CTKShadowedItemWnd.h"
#include "tests/toolkit/skins/TKMenuItemRecordBytes.h"
#include "toolkit/skins/CTKMenuSkin.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const UINT kMenuItemOne = 41211;
const UINT kMenuItemTwo = 41212;

// A main window that answers the customisation notifications as a test
// sets it, noting the actions.
class CNotifyFrame : public CFrameWnd {
public:
    // The value handed back for each customisation notification: 0 lets the command go ahead,
    // nonzero vetoes it.
    LRESULT m_lAnswer = 0;
    std::vector<DWORD> m_actions;
    CTKBitmapMenuOrganizer m_organizer;

protected:
    // The action is noted before the answer is given, so a vetoed command appears in m_actions
    // just like one carried out.
    afx_msg void OnCustomize(NMHDR* pNotify, LRESULT* pResult)
    {
        m_actions.push_back(reinterpret_cast<NMTKMENUCUSTOMIZE*>(pNotify)->dwAction);
        *pResult = m_lAnswer;
    }
    DECLARE_MESSAGE_MAP()
};

// The map entry matches control id 0 only; a notification sent with another id would not reach
// OnCustomize, and m_actions would stay empty.
BEGIN_MESSAGE_MAP(CNotifyFrame, CFrameWnd)
    ON_NOTIFY(kTKMenuCustomizeNotify, 0, OnCustomize)
END_MESSAGE_MAP()

class BitmapMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object has to exist before AfxWinInit, which stores the instance handle
        // and command line in it.
        m_pApp = std::make_unique<CWinApp>("Menu Test");
        // AfxWinInit takes a writable string and the application keeps the pointer, hence a static
        // array rather than a literal or a local.
        static char szNoArguments[] = "";
        ASSERT_TRUE(AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL));
        // A CFrameWnd deletes itself when its window is destroyed, so the frame lives on the heap
        // and the fixture never deletes it.
        m_pFrame = new CNotifyFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Menus", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
        m_pApp->m_pMainWnd = m_pFrame;
        ASSERT_TRUE(m_pFrame->m_organizer.AttachFrameWnd(m_pFrame));
    }
    void TearDown() override
    {
        // This also deletes the frame object and the organizer inside it, so m_pFrame must not be
        // used afterwards. The application goes last, once the pending messages have been pumped.
        m_pFrame->DestroyWindow();
        PumpMessages(FALSE);
        m_pApp.reset();
    }

    // Read from the current skin, so the expected sizes below follow its dimensions instead of
    // repeating pixel values.
    const CTKMenuDimensions& Dims() { return CTKBitmapMenu::GetMenuSkin()->GetDimensions(); }

    // m_menu made of items "Item <id>" (0: separator), converted as it opens.
    CTKBitmapMenu* Convert(std::initializer_list<UINT> ids)
    {
        m_menu.CreatePopupMenu();
        for (UINT nID : ids) {
            CString sText;
            sText.Format("Item %u", nID);
            m_menu.AppendMenu(nID == 0 ? MF_SEPARATOR : MF_STRING, nID, nID == 0 ? nullptr : static_cast<LPCTSTR>(sText));
        }
        return ConvertMenu();
    }
    CTKBitmapMenu* ConvertMenu()
    {
        // Hands the organizer a popup at index 0 that is not the system menu, without opening it
        // on the screen. The converted menu is then looked up by the handle it shares with m_menu;
        // callers check the result for null.
        m_pFrame->m_organizer.OnInitMenuPopup(&m_menu, 0, FALSE);
        return m_pFrame->m_organizer.FindConvertedMenu(m_menu.m_hMenu);
    }

    std::unique_ptr<CWinApp> m_pApp;
    CNotifyFrame* m_pFrame = nullptr;
    // Owns the handle that the converted menu is found by, so it has to outlive a test's use of
    // that menu.
    CMenu m_menu;
};

}  // namespace

TEST_F(BitmapMenuTest, SeparatorsOnlyMeasureTheSeparatorHeight)
{
    // Showing all items: in recently-used mode separators at the top go.
    m_pFrame->m_organizer.ShowOnlyRecentlyUsedItems(FALSE);
    // Two ids of 0 give a menu of two separators and no text at all.
    CTKBitmapMenu* pMenu = Convert({0, 0});
    ASSERT_NE(pMenu, nullptr);
    for (int nPos = 0; nPos < 2; ++nPos) {
        SCOPED_TRACE(nPos);
        EXPECT_EQ(static_cast<int>(pMenu->MeasureItemAt(nPos).itemHeight), Dims()[8]);
    }
    // With no text item the menu-wide columns stay at zero; the next test shows both of them
    // filled.
    EXPECT_EQ(pMenu->m_nTextWidth, 0);
    EXPECT_EQ(pMenu->m_nImageExtent, 0);
}

TEST_F(BitmapMenuTest, ItemsMeasureTheirColumnsAndASubmenuReservesTheArrow)
{
    m_menu.CreatePopupMenu();
    m_menu.AppendMenu(MF_STRING, kMenuItemOne, "Open\tCtrl+O");
    // The submenu's handle is detached when it is appended, because the parent menu destroys it
    // from then on; the CMenu destructor would otherwise destroy it while still in use.
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, kMenuItemTwo, "Inner");
    m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "More");
    CTKBitmapMenu* pMenu = ConvertMenu();
    ASSERT_NE(pMenu, nullptr);

    // The widths as DrawText measures them in the menu font.
    NONCLIENTMETRICS metrics = {};
    // The call depends on the structure size being filled in; without it no menu font would be
    // returned and the expected widths would be wrong.
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    CFont font;
    font.CreateFontIndirect(&metrics.lfMenuFont);
    CClientDC dc(m_pFrame);
    CFont* pOld = dc.SelectObject(&font);
    // Measures with whatever font is selected into dc, so it may only be called before the old
    // font is put back.
    auto width = [&dc](const char* psz) {
        CRect rect;
        dc.DrawText(psz, &rect, DT_CALCRECT | DT_SINGLELINE);
        return rect.Width();
    };
    const int nTextWidth = std::max(width("Open"), width("More"));
    // "More" has no accelerator but opens a submenu, so the accelerator column is at least as wide
    // as a "W". The tab in "Open\tCtrl+O" divides the text column from this one.
    const int nAccelWidth = std::max(width("Ctrl+O"), width("W"));
    dc.SelectObject(pOld);
    EXPECT_EQ(pMenu->m_nTextWidth, nTextWidth);
    EXPECT_EQ(pMenu->m_nAccelWidth, nAccelWidth);
    // The image column takes the larger of the system check mark's width and the skin's own value.
    EXPECT_EQ(pMenu->m_nImageExtent, ::GetSystemMetrics(SM_CXMENUCHECK) > Dims()[9] ? ::GetSystemMetrics(SM_CXMENUCHECK)
                                                                                    : Dims()[9]);
    const MEASUREITEMSTRUCT command = pMenu->MeasureItemAt(0);
    // An item's width is the sum of its text, image and accelerator columns and the skin's
    // spacings, with no allowance beyond them.
    EXPECT_EQ(static_cast<int>(command.itemWidth),
              nTextWidth + Dims()[5] + Dims()[3] + pMenu->m_nImageExtent + Dims()[1] + nAccelWidth + Dims()[4]);
    // The taller of the text and the check mark decides the height, each with its own skin margin.
    EXPECT_EQ(static_cast<int>(command.itemHeight),
              std::max(Dims()[6] + pMenu->m_nTextHeight, Dims()[7] + ::GetSystemMetrics(SM_CYMENUCHECK) + 2));
    // The columns belong to the whole menu, so the shorter "More" is as wide as "Open".
    EXPECT_EQ(pMenu->MeasureItemAt(1).itemWidth, command.itemWidth);

    // The hit test walks the measured heights.
    const int nHeight = static_cast<int>(command.itemHeight);
    // If both items were 20 high, y = 1 would lie in the upper half of item 0, y = 39 in the last
    // row of item 1 and so in its lower half, and y = 60 below the menu, which gives -1. The half
    // is an optional output, left out in the last call.
    BOOL bUpper = FALSE;
    EXPECT_EQ(pMenu->HitTest(CPoint(5, 1), &bUpper), 0);
    EXPECT_TRUE(bUpper);
    EXPECT_EQ(pMenu->HitTest(CPoint(5, nHeight + nHeight - 1), &bUpper), 1);
    EXPECT_FALSE(bUpper);
    EXPECT_EQ(pMenu->HitTest(CPoint(5, 3 * nHeight)), -1);
}

TEST_F(BitmapMenuTest, TheCustomisationMenuFitsTheItem)
{
    const UINT kRecentFile = 57616;
    // Positions 0 to 4 are a command, a separator, a command, a recent file and id 65280; the last
    // two are refused a customisation menu.
    CTKBitmapMenu* pMenu = Convert({kMenuItemOne, 0, kMenuItemTwo, kRecentFile, 65280});
    ASSERT_NE(pMenu, nullptr);
    pMenu->m_bCustomizable = TRUE;
    struct Case {
        int nPos;
        BOOL bShown;
        // The expected entries in menu order, with 0 for a separator; grayed lists those of them
        // that are disabled.
        std::vector<UINT> ids;
        std::vector<UINT> grayed;
    };
    const std::vector<UINT> kFull = {ID_TK_MENU_DELETE,        0, ID_TK_MENU_APPEARANCE,     0, ID_TK_MENU_RECENTLY_USED,
                                     0, ID_TK_MENU_SEPARATOR_BEFORE, ID_TK_MENU_SEPARATOR_AFTER};
    // Item 0 is first and has a separator after it, so both separator commands are grayed. Item 2
    // has a separator before it but a command after it, so only "before" is grayed. The separator
    // itself can only be deleted.
    const Case cases[] = {
        {0, TRUE, kFull, {ID_TK_MENU_SEPARATOR_BEFORE, ID_TK_MENU_SEPARATOR_AFTER}},
        {1, TRUE, {ID_TK_MENU_DELETE}, {}},
        {2, TRUE, kFull, {ID_TK_MENU_SEPARATOR_BEFORE}},
        {3, FALSE, {}, {}},
        {4, FALSE, {}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.nPos);
        CMenu menu;
        ASSERT_EQ(pMenu->BuildCustomizationMenu(row.nPos, &menu), row.bShown);
        std::vector<UINT> ids;
        std::vector<UINT> grayed;
        // The cast to int matters for a refused item: a failed count of -1 then ends the loop at
        // once instead of becoming a huge unsigned number.
        for (int n = 0; n < static_cast<int>(menu.GetMenuItemCount()); ++n) {
            const UINT nID = menu.GetMenuItemID(n);
            ids.push_back(nID);
            if (nID != 0 && (menu.GetMenuState(n, MF_BYPOSITION) & MF_GRAYED))
                grayed.push_back(nID);
        }
        EXPECT_EQ(ids, row.ids);
        EXPECT_EQ(grayed, row.grayed);
        // Picks out the full menu with its eight entries. The recently-used entry is checked
        // because these commands have not been excluded.
        if (row.ids.size() > 4) {
            EXPECT_TRUE(menu.GetMenuState(ID_TK_MENU_RECENTLY_USED, MF_BYCOMMAND) & MF_CHECKED);
            CString sText;
            menu.GetMenuString(0, sText, MF_BYPOSITION);
            EXPECT_EQ(sText, "Delete");
        }
    }
}

TEST_F(BitmapMenuTest, CustomisationCommandsAskTheMainWindowFirst)
{
    CTKBitmapMenu* pMenu = Convert({kMenuItemOne, kMenuItemTwo});
    ASSERT_NE(pMenu, nullptr);
    // The commands act on this position; it is set directly here, where the popup window test sets
    // it by a right click.
    pMenu->m_nCurrentItem = 0;

    // A veto leaves the menu as it was.
    m_pFrame->m_lAnswer = 1;
    pMenu->OnDeleteItem();
    pMenu->OnSeparatorAfter();
    EXPECT_EQ(pMenu->GetMenuItemCount(), 2u);
    EXPECT_EQ(m_pFrame->m_actions, (std::vector<DWORD>{ID_TK_MENU_DELETE, ID_TK_MENU_SEPARATOR_AFTER}));

    // From One, Two with One current: a separator after gives One, 0, Two; one before gives 0,
    // One, 0, Two and moves the current item to 1, so that it still means One. Deleting One leaves
    // 0, 0, Two.
    m_pFrame->m_lAnswer = 0;
    pMenu->OnSeparatorAfter();
    EXPECT_EQ(pMenu->GetMenuItemID(1), 0u);
    pMenu->OnSeparatorBefore();
    EXPECT_EQ(pMenu->GetMenuItemID(0), 0u);
    EXPECT_EQ(pMenu->m_nCurrentItem, 1);
    // Toggling twice takes the command out of the recently used ones and puts it back, without
    // touching the menu's items.
    pMenu->OnToggleRecentlyUsed();
    EXPECT_FALSE(m_pFrame->m_organizer.IsRecentlyUsedCommand(kMenuItemOne));
    pMenu->OnToggleRecentlyUsed();
    EXPECT_TRUE(m_pFrame->m_organizer.IsRecentlyUsedCommand(kMenuItemOne));
    pMenu->OnDeleteItem();
    EXPECT_EQ(pMenu->GetMenuItemCount(), 3u);
    EXPECT_EQ(pMenu->GetMenuItemID(0), 0u);
    EXPECT_EQ(pMenu->GetMenuItemID(1), 0u);
    // The deleted item was the current one, so no item is current until another is chosen.
    EXPECT_EQ(pMenu->m_nCurrentItem, -1);
    // Every converted item is owner-drawn again after each change.
    for (int nPos = 0; nPos < 3; ++nPos)
        EXPECT_TRUE(pMenu->GetMenuState(nPos, MF_BYPOSITION) & MF_OWNERDRAW);
}

TEST_F(BitmapMenuTest, ItemsComeFromADataStream)
{
    CTKBitmapMenu* pMenu = Convert({kMenuItemOne});
    ASSERT_NE(pMenu, nullptr);
    // The last argument steers the reading: 1 goes on, 2 closes the submenu and 0 closes the
    // stream. Id 0 makes a separator, and 0xFFFFFFFF opens a submenu that takes the records after
    // it up to the closing one.
    const std::vector<BYTE> data = TKJoinBytes({
        TKMenuItemRecordBytes(kMenuItemTwo, "Two", 1),
        TKMenuItemRecordBytes(0, "", 1),
        TKMenuItemRecordBytes(0xFFFFFFFF, "Sub", 1),
        TKMenuItemRecordBytes(kMenuItemOne, "Inner", 2),  // ends the submenu
        TKMenuItemRecordBytes(kMenuItemTwo, "Last", 0),   // ends the stream
        TKMenuItemRecordBytes(kMenuItemTwo, "Never", 0),
    });
    const BYTE* pCursor = data.data();
    // Inserting at 0 puts the four new top-level items before the existing one, five in all. The
    // cursor is advanced past what was read.
    pMenu->InsertItemsFromData(pCursor, data.data() + data.size(), pMenu, 0);
    EXPECT_EQ(pMenu->GetMenuItemCount(), 5u);
    EXPECT_EQ(pMenu->GetMenuItemID(0), kMenuItemTwo);
    EXPECT_EQ(pMenu->GetMenuItemID(1), 0u);
    CMenu* pSub = pMenu->GetSubMenu(2);
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(pSub->GetMenuItemCount(), 1u);
    EXPECT_EQ(pMenu->GetMenuItemID(3), kMenuItemTwo);
    // The reader stops right at the "Never" record, whose length is the sum in brackets, 19 bytes.
    EXPECT_EQ(pCursor, data.data() + data.size() - (4 + 6 + 5 + 4));

    // A stream cut short anywhere, even after whole records, inserts
    // nothing and is not read on.
    for (size_t nCut : {size_t(6), size_t(4 + 4 + 5 + 4 + 2)}) {
        SCOPED_TRACE(nCut);
        pCursor = data.data();
        pMenu->InsertItemsFromData(pCursor, data.data() + nCut, pMenu, 0);
        EXPECT_EQ(pMenu->GetMenuItemCount(), 5u);
        EXPECT_EQ(pCursor, data.data());
    }
}

// Uses no fixture, since the placement is worked out from the rectangles passed in and needs no
// window.
TEST(BitmapMenuPlacementTest, PopupsOpenOnTheSideThatFits)
{
    const CRect rectMonitor(0, 0, 1024, 768);
    // Ends 28 pixels above the monitor's bottom, so the cases can tell which of the two rectangles
    // limits the popup.
    const CRect rectWork(0, 0, 1024, 740);
    const CSize sizeMenu(150, 200);
    struct Case {
        const char* pszName;
        CRect rectButton;
        DWORD dwAlign;
        CPoint ptExpected;
        UINT nExpectedFlags;
        int nSide;
    };
    // Popups above or below overlap the button by one pixel: bottom 42 gives y = 41, top 600 gives
    // y = 601. A left edge of 900 + 150 = 1050 passes 1024, so x becomes 1023; 873 + 150 = 1023
    // already counts as touching. Beside a low button, 701 + 200 passes 740, so y becomes 740 -
    // 200 = 540.
    const Case cases[] = {
        {"below a top bar's button", CRect(40, 20, 80, 42), CBRS_ALIGN_TOP, CPoint(40, 41), TPM_LEFTALIGN | TPM_TOPALIGN,
         CTKShadowedItemWnd::sideBelow},
        {"above a button too near the bottom", CRect(40, 600, 80, 622), CBRS_ALIGN_BOTTOM, CPoint(40, 601),
         TPM_LEFTALIGN | TPM_BOTTOMALIGN, CTKShadowedItemWnd::sideAbove},
        {"past the monitor's right edge", CRect(900, 20, 940, 42), CBRS_ALIGN_TOP, CPoint(1023, 41),
         TPM_LEFTALIGN | TPM_TOPALIGN, CTKShadowedItemWnd::sideBelow},
        {"touching the work area's right edge", CRect(873, 20, 900, 42), CBRS_ALIGN_TOP, CPoint(1023, 41),
         TPM_LEFTALIGN | TPM_TOPALIGN, CTKShadowedItemWnd::sideBelow},
        {"left of the monitor", CRect(-20, 20, 20, 42), CBRS_ALIGN_TOP, CPoint(0, 41), TPM_LEFTALIGN | TPM_TOPALIGN,
         CTKShadowedItemWnd::sideBelow},
        {"right of a left bar's button", CRect(0, 100, 30, 130), CBRS_ALIGN_LEFT, CPoint(30, 101),
         TPM_LEFTALIGN | TPM_TOPALIGN, CTKShadowedItemWnd::sideRight},
        {"left of a right bar's button", CRect(990, 100, 1020, 130), CBRS_ALIGN_RIGHT, CPoint(990, 101),
         TPM_RIGHTALIGN | TPM_TOPALIGN, CTKShadowedItemWnd::sideLeft},
        {"a side button low on the screen moves up", CRect(0, 700, 30, 730), CBRS_ALIGN_LEFT, CPoint(30, 540),
         TPM_LEFTALIGN | TPM_TOPALIGN, CTKShadowedItemWnd::sideRight},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.pszName);
        // The flags go in and come out: the alignment is added and the button flag already set has
        // to survive.
        UINT nFlags = TPM_RIGHTBUTTON;
        int nSide = 0;
        const CPoint pt =
            CTKBitmapMenu::PlacePopup(row.rectButton, rectWork, rectMonitor, sizeMenu, row.dwAlign, nFlags, &nSide);
        EXPECT_EQ(pt, row.ptExpected);
        EXPECT_EQ(nFlags, row.nExpectedFlags | TPM_RIGHTBUTTON);
        EXPECT_EQ(nSide, row.nSide);
    }
}

TEST_F(BitmapMenuTest, APlainMenuIsEstimatedWithDefaultItemHeights)
{
    // This menu never passes through the organizer, so there are no measured items to take sizes
    // from.
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kMenuItemOne, "One");
    menu.AppendMenu(MF_SEPARATOR);
    EXPECT_EQ(CTKBitmapMenu::EstimateMenuSize(&menu, nullptr), CSize(18, 17 + 8 + 6));
}

TEST_F(BitmapMenuTest, ACustomisedMenuInItsPopupWindowTakesTheClickedItemsCommands)
{
    // Both settings have to be made before the menu is converted: the excluded second command
    // would otherwise be a candidate for hiding, and the converted menu takes its customise mode
    // from the organizer.
    m_pFrame->m_organizer.m_bCustomize = TRUE;
    m_pFrame->m_organizer.ExcludeFromRecentlyUsed(kMenuItemTwo);
    CTKBitmapMenu* pMenu = Convert({kMenuItemOne, kMenuItemTwo});
    ASSERT_NE(pMenu, nullptr);
    // Customising shows every item.
    EXPECT_EQ(pMenu->GetMenuItemCount(), 2u);
    EXPECT_TRUE(pMenu->IsCustomizable());
    EXPECT_TRUE(pMenu->m_bCustomizeMode);

    CTKBitmapMenuPopupWnd wnd(pMenu);
    ASSERT_TRUE(wnd.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE,
                             CRect(10, 10, 20, 20), nullptr, 0));
    // The window learnt of its menu in the constructor; the way back is set by hand because the
    // test creates the window itself.
    pMenu->m_pPopupWnd = &wnd;
    // The window was created only 10 by 10 pixels, so the height checked below comes from this
    // layout.
    wnd.RecalcLayout();
    const int nHeight = static_cast<int>(pMenu->MeasureItemAt(0).itemHeight);
    CRect rectClient;
    wnd.GetClientRect(&rectClient);
    EXPECT_GE(rectClient.Height(), 2 * nHeight);

    // Two pixels below the first item's height lies in the second item. The click makes it current
    // and sends the main window a single notification.
    wnd.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, nHeight + 2));
    EXPECT_EQ(pMenu->m_nCurrentItem, 1);
    EXPECT_EQ(m_pFrame->m_actions, (std::vector<DWORD>{kTKMenuCurrentItemChanged}));
    SendCommand(wnd, ID_TK_MENU_SEPARATOR_BEFORE);
    EXPECT_EQ(pMenu->GetMenuItemID(1), 0u);
    // The new separator took position 1, so the current item moved on with its command.
    EXPECT_EQ(pMenu->m_nCurrentItem, 2);
    // Paints the window at once, with the inserted separator in the menu.
    wnd.UpdateWindow();

    // Outside customisation the window leaves the items alone.
    pMenu->m_bCustomizeMode = FALSE;
    SendCommand(wnd, ID_TK_MENU_DELETE);
    EXPECT_EQ(pMenu->GetMenuItemCount(), 3u);
    // The window is a local, so the menu must let go of it before it is destroyed.
    pMenu->m_pPopupWnd = nullptr;
    wnd.DestroyWindow();
}
