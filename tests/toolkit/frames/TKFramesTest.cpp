// Tests of the toolkit frames on a frame made step by step as the
// program's main window: the bars on their edges (the menu bar's row
// first), the tree bar's size
// notification and dialog initialisation, its toggle and its context menu's
// "Hide", and the attach rules of the menu organiser and the tab client
// (the workspace state: CTKWorkspaceStateTest.cpp).
//
// Not tested: the context menu's tracking (a modal menu loop).

#include "TKFramesTest.h"
#include "TKFramesTestResources.h"

TEST_F(TKFramesTest, MainWindowShowsOneToolbarTheStatusBarAndTheTreeBarOnTheLeft)
{
    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    CRect rectMenuBar = RectInFrame(m_pFrame->GetMenuBar());
    CRect rectToolBar = RectInFrame(m_pFrame->m_wndToolBar);
    CRect rectStatus = RectInFrame(m_pFrame->m_wndStatusBar);
    CRect rectTree = RectInFrame(m_pFrame->m_wndTreeBar);

    EXPECT_FALSE(m_pFrame->m_wndWordToolBar.IsWindowVisible());
    EXPECT_EQ(rectMenuBar, CRect(0, 0, rectClient.right, rectMenuBar.bottom));
    EXPECT_EQ(rectToolBar, CRect(0, rectMenuBar.bottom, rectClient.right, rectToolBar.bottom));
    EXPECT_EQ(rectStatus, CRect(0, rectStatus.top, rectClient.right, rectClient.bottom));
    // A sizable bar's row begins a border (2 pixels) before its dock bar;
    // the splitter towards the inside shows 7 pixels.
    EXPECT_EQ(rectTree, CRect(0, rectToolBar.bottom - 2, m_pFrame->m_wndTreeBar.m_sizeTemplate.cx, rectStatus.top));
    EXPECT_EQ(WindowAreaRect(), CRect(rectTree.right + 7, rectToolBar.bottom, rectClient.right, rectStatus.top));
    EXPECT_EQ(m_pFrame->GetControlBar(ID_VIEW_TOOLBAR), &m_pFrame->m_wndToolBar);
}

TEST_F(TKFramesTest, SwappedToolbarsTakeTheTopAfterUpdateSizes)
{
    CTKCoolToolBar& standard = m_pFrame->m_wndToolBar;
    CTKCoolToolBar& word = m_pFrame->m_wndWordToolBar;
    standard.ShowWindow(SW_HIDE);
    standard.EnableWindow(FALSE);
    word.ShowWindow(SW_SHOW);
    word.EnableWindow(TRUE);
    word.UpdateSizes(TRUE, FALSE);

    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    CRect rectWord = RectInFrame(word);
    EXPECT_EQ(rectWord, CRect(0, RectInFrame(m_pFrame->GetMenuBar()).bottom, rectClient.right, rectWord.bottom));
    EXPECT_GT(rectWord.Height(), 0);
    EXPECT_EQ(RectInFrame(m_pFrame->m_wndTreeBar).top, rectWord.bottom - 2);
    EXPECT_EQ(WindowAreaRect().top, rectWord.bottom);
}

TEST_F(TKFramesTest, TreeBarIsInitialisedOnceAndToldEveryNewSize)
{
    CTKTestTreeBar& treeBar = m_pFrame->m_wndTreeBar;
    EXPECT_EQ(treeBar.m_nInitCount, 1);
    for (int cy : {500, 360, 620}) {
        SCOPED_TRACE(cy);
        m_pFrame->SetWindowPos(nullptr, 0, 0, 700, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        CRect rectClient;
        treeBar.GetClientRect(&rectClient);
        EXPECT_EQ(treeBar.m_sizeReported, rectClient.Size());
        CRect rectTree = RectIn(*treeBar.GetDlgItem(IDC_TKTREE), treeBar);
        EXPECT_EQ(rectTree, rectClient);
    }
}

TEST_F(TKFramesTest, ExplorerBarToggleHidesAndShowsTheTreeBarWithItsCheckMark)
{
    CMenu* pView = m_pFrame->GetMenu()->GetSubMenu(0);
    auto isChecked = [&]() {
        m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pView->m_hMenu), 0);
        return (pView->GetMenuState(ID_VIEW_TREEBAR, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    EXPECT_TRUE(isChecked());

    SendCommand(*m_pFrame, ID_VIEW_TREEBAR);
    EXPECT_FALSE(m_pFrame->m_wndTreeBar.IsWindowVisible());
    EXPECT_FALSE(isChecked());
    EXPECT_EQ(WindowAreaRect().left, 0);

    SendCommand(*m_pFrame, ID_VIEW_TREEBAR);
    EXPECT_TRUE(m_pFrame->m_wndTreeBar.IsWindowVisible());
    EXPECT_TRUE(isChecked());
}

TEST_F(TKFramesTest, HideOfTheBarsContextMenuHidesTheBar)
{
    SendCommand(m_pFrame->m_wndTreeBar, ID_TKSB_HIDE);
    EXPECT_FALSE(m_pFrame->m_wndTreeBar.IsWindowVisible());
    EXPECT_EQ(WindowAreaRect().left, 0);
}

TEST_F(TKFramesTest, MenuOrganiserAndTabClientAttachToOneFrameOnly)
{
    EXPECT_EQ(m_pFrame->m_menuOrganizer.GetFrameWnd(), m_pFrame);
    EXPECT_FALSE(m_pFrame->m_menuOrganizer.AttachFrameWnd(m_pFrame));
    EXPECT_EQ(m_pFrame->m_tabClient.GetFrameWnd(), m_pFrame);
    EXPECT_FALSE(m_pFrame->m_tabClient.Attach(m_pFrame, TCS_HOTTRACK));

    CTKBitmapMenuOrganizer organizer;
    EXPECT_FALSE(organizer.AttachFrameWnd(nullptr));
    EXPECT_FALSE(organizer.AutoSetMenuImage());
    CTKTabClientWnd tabClient;
    EXPECT_FALSE(tabClient.Attach(nullptr, TCS_HOTTRACK));
}
