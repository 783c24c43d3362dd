// Tests of the sizable control bar and dialog bar on the test main frame:
// the default rectangle, the size reports, the caption's close button, the
// immediate drag and its grab offset, the context menu and "Allow docking",
// the shared bar list and mouse hook, and the dialog bar's child scaling.
//
// Not tested: the context menu's tracking (a modal menu loop); rows, tabs
// and expansion (the size dock bars' work).

#include "TKFrameTestFixture.h"

#include "toolkit/frames/CTKSharedMouseHook.h"
#include "toolkit/frames/CTKSizableMiniDockFrameWnd.h"
#include "toolkit/frames/CTKSizeDialogBar.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// A bar that records what it is told of its size and floating state.
class CReportingSizeBar : public CTKSizeControlBar {
public:
    using CTKSizeControlBar::CTKSizeControlBar;

    // Notes each call in arrival order and does not call the base class's handler. The tests read
    // nFlags as bits: 2 comes with the first report of the floating state, 1 with a change of
    // size.
    void OnSizedOrDocked(int cx, int cy, BOOL bFloating, int nFlags) override
    {
        m_aReports.push_back({CSize(cx, cy), bFloating, nFlags});
    }

    struct Report {
        CSize size;
        BOOL bFloating;
        int nFlags;
    };
    // Grows until a test clears it; clearing after Create separates the reports of creation from
    // those of a later step.
    std::vector<Report> m_aReports;
};

// A parent that records the context menus its children leave to it.
class CContextMenuParent : public CWnd {
public:
    int m_nContextMenus = 0;

protected:
    // Counts the message and ends it here. Passing it to CWnd::WindowProc would let the default
    // handling hand it on to this window's own parent.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_CONTEXTMENU)
            return CWnd::WindowProc(message, wParam, lParam);
        ++m_nContextMenus;
        return 0;
    }
};

// Lists the items in menu order, a checked one with " [x]" behind its text, so that one comparison
// covers text, order and check marks.
std::vector<std::string> MenuTexts(CMenu& menu)
{
    std::vector<std::string> aTexts;
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString sText;
        menu.GetMenuString(i, sText, MF_BYPOSITION);
        const bool bChecked = (menu.GetMenuState(i, MF_BYPOSITION) & MF_CHECKED) != 0;
        aTexts.push_back(std::string(sText) + (bChecked ? " [x]" : ""));
    }
    return aTexts;
}

// Has the bar fill an empty popup through its message, so the items can be read without showing
// the menu and entering its modal loop. The menu is destroyed with the local CMenu, after the
// texts were copied.
std::vector<std::string> ContextMenuOf(CTKSizeControlBar& bar)
{
    CMenu menu;
    menu.CreatePopupMenu();
    EXPECT_EQ(bar.SendMessage(TKSBM_FILLCONTEXTMENU, 0, reinterpret_cast<LPARAM>(menu.m_hMenu)), 1);
    return MenuTexts(menu);
}

}  // namespace

class SizeBarTest : public TKFrameTestFixture {};

TEST_F(SizeBarTest, DefaultRectangleIsTheLowerRightHalfWidthQuarterHeightOfTheParent)
{
    CWnd parent;
    // A child window without border or caption, so its client area is the full 1000 by 800 that
    // the expected numbers start from.
    ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_CHILD, CRect(0, 0, 1000, 800), m_pFrame,
                                1));
    // Declared after the parent and therefore destroyed before it; the other order would destroy
    // the bar's window along with the parent's.
    CTKSizeControlBar bar;
    ASSERT_TRUE(bar.Create(&parent, "Bar", 2, WS_CHILD | WS_VISIBLE, CFrameWnd::rectDefault));

    CRect rect;
    bar.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    // Half of 1000 is 500 and a quarter of 800 is 200, so the left edge is 1000 - 500 = 500 and
    // the top 800 - 200 = 600.
    EXPECT_EQ(rect, CRect(500, 600, 1000, 800));
    EXPECT_EQ(bar.m_FloatSize, CSize(500, 200));
    EXPECT_EQ(bar.m_HorzDockSize, CSize(500, 200));
    // The same size with its sides swapped: docked vertically, the bar is 200 wide and 500 long.
    EXPECT_EQ(bar.m_VertDockSize, CSize(200, 500));
    EXPECT_TRUE(bar.GetStyle() & WS_CLIPCHILDREN);
}

TEST_F(SizeBarTest, FirstPositionChangeReportsTheFloatingStateThenOnlyChangesAreReported)
{
    CReportingSizeBar bar;
    ASSERT_TRUE(bar.Create(m_pFrame, "Bar", 2, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150)));
    ASSERT_FALSE(bar.m_aReports.empty());
    // Tested as a bit, because the first report may carry the size bit as well; the later report
    // is compared with exactly 1.
    EXPECT_TRUE(bar.m_aReports.front().nFlags & 2);
    EXPECT_TRUE(bar.m_aReports.front().bFloating);  // in no dock bar

    bar.m_aReports.clear();
    // A move that keeps the size must stay silent.
    bar.SetWindowPos(nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(bar.m_aReports.empty());
    bar.SetWindowPos(nullptr, 0, 0, 250, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(bar.m_aReports.size(), 1u);
    EXPECT_EQ(bar.m_aReports[0].nFlags, 1);
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    // The report carries the client size, not the 250 by 150 given to SetWindowPos.
    EXPECT_EQ(bar.m_aReports[0].size, rectClient.Size());
}

TEST_F(SizeBarTest, DockedBarHasACaptionWithItsButtonsAndTheClientBelowIt)
{
    CTKTestTreeBar& bar = TreeBar();
    CRect rectWindow;
    bar.GetWindowRect(&rectWindow);
    EXPECT_EQ(bar.m_rectCaption.top, 5);
    // A square of 11 pixels, 5 from the top and right edges: in a bar 200 wide it spans 184 to 195
    // across and 5 to 16 down.
    EXPECT_EQ(bar.m_rectCloseButton, CRect(rectWindow.Width() - 16, 5, rectWindow.Width() - 5, 16));
    EXPECT_FALSE(bar.m_rectExpandButton.IsRectEmpty());
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    // The caption and borders take 10 pixels of the width and 26 of the height: a window of 200 by
    // 150 keeps a client of 190 by 124.
    EXPECT_EQ(rectClient.Size(), CSize(rectWindow.Width() - 10, rectWindow.Height() - 26));
    // Answering HTCLIENT over the caption makes Windows send its clicks as WM_LBUTTONDOWN rather
    // than as non-client messages, so the bar's ordinary mouse handlers serve the caption and its
    // buttons.
    EXPECT_EQ(bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rectWindow.left + 8, rectWindow.top + 8)), HTCLIENT);
}

TEST_F(SizeBarTest, ClosePressedAndReleasedOutsideOnlyRedrawsReleasedOnItHidesTheBar)
{
    CTKTestTreeBar& bar = TreeBar();
    const CPoint ptClose = ClientPointOf(bar, bar.m_rectCloseButton);
    // 40 pixels left and 30 down, well beyond the button's 11 pixels both ways.
    const CPoint ptOutside = ptClose + CSize(-40, 30);

    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(ptClose));
    EXPECT_EQ(bar.m_nPressedButton, TKSB_PRESSED_CLOSE);
    EXPECT_EQ(CWnd::GetCapture(), &bar);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointParam(ptOutside));
    EXPECT_EQ(bar.m_nPressedButton, TKSB_PRESSED_NONE);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointParam(ptClose));
    EXPECT_EQ(bar.m_nPressedButton, TKSB_PRESSED_CLOSE);
    // The last move left the button pressed, so this shows that the point of the release decides,
    // not the state the last move left.
    bar.SendMessage(WM_LBUTTONUP, 0, PointParam(ptOutside));
    EXPECT_EQ(bar.m_nPressedButton, TKSB_PRESSED_NONE);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(bar.IsVisible());

    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(ptClose));
    bar.SendMessage(WM_LBUTTONUP, 0, PointParam(ptClose));
    EXPECT_FALSE(bar.IsVisible());
    // IsVisible already answers FALSE, but MFC can put off hiding the window until the next
    // layout, so the window itself is checked after one.
    m_pFrame->RecalcLayout();
    EXPECT_FALSE(bar.IsWindowVisible());
}

TEST_F(SizeBarTest, ExpandButtonIgnoresPressesWhileTheBarCannotExpand)
{
    CTKTestTreeBar& bar = TreeBar();
    ASSERT_FALSE(bar.CanExpand());  // alone on its edge
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(ClientPointOf(bar, bar.m_rectExpandButton)));
    EXPECT_EQ(bar.m_nPressedButton, TKSB_PRESSED_NONE);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SizeBarTest, GrabOffsetTakesTheWidthShareWithinFiveAndTheFloatingWidthLessTwenty)
{
    CTKTestTreeBar& bar = TreeBar();
    CRect rect;
    bar.GetWindowRect(&rect);
    bar.ScreenToClient(&rect);
    const int nWidth = rect.Width();
    bar.m_FloatSize = CSize(nWidth, 200);  // the share is then the offset from the left edge
    // The offset is held between 5 and the floating width less 20. With a width of 200, 4 is
    // raised to 5, 6 and 180 stay, and 181 and 199 are cut to 180.
    struct Row {
        int nFromLeft;
        int cxExpected;
    } rows[] = {{0, 5}, {4, 5}, {5, 5}, {6, 6}, {nWidth / 2, nWidth / 2}, {nWidth - 20, nWidth - 20},
                {nWidth - 19, nWidth - 20}, {nWidth - 1, nWidth - 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nFromLeft);
        bar.CalcGrabOffset(CPoint(rect.left + row.nFromLeft, 40));
        EXPECT_EQ(bar.m_sizeGrabOffset.cx, row.cxExpected);
        EXPECT_EQ(bar.m_sizeGrabOffset.cy, 10);  // docked
    }
}

TEST_F(SizeBarTest, ImmediateDragNeedsTheMainWindowsConsentAndFourPixelsThenFloatsWithCtrl)
{
    CTKTestTreeBar& bar = TreeBar();
    // A spot near the caption's left end, away from the close button at its right; a press on a
    // button would not start a drag.
    const CPoint ptCaption = ClientPointOf(bar, CRect(bar.m_rectCaption.left + 10, bar.m_rectCaption.top,
                                                      bar.m_rectCaption.left + 12, bar.m_rectCaption.bottom));
    // Set before the press, since the press already chooses between the immediate drag and the
    // outline drag.
    m_pFrame->m_lImmediateDrag = 1;
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(ptCaption));
    EXPECT_TRUE(bar.m_bDragPending);
    // The threshold counts per axis: 3 pixels both ways is a distance of about 4.2 and still
    // starts nothing, while 4 pixels along one axis do.
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointParam(ptCaption + CSize(3, -3)));
    EXPECT_FALSE(bar.m_bDragging);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointParam(ptCaption + CSize(4, 0)));
    EXPECT_TRUE(bar.m_bDragging);
    EXPECT_EQ(CWnd::GetCapture(), &bar);
    EXPECT_EQ(bar.m_sizeGrabOffset.cy, 10);

    // Ctrl is read from the message's key flags, so the test needs no real key held down.
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, PointParam(ptCaption + CSize(200, 100)));
    EXPECT_TRUE(bar.IsFloating());
    CWnd* pFloatFrame = bar.GetParentFrame();
    ASSERT_NE(pFloatFrame, nullptr);
    EXPECT_TRUE(pFloatFrame->IsKindOf(RUNTIME_CLASS(CTKSizableMiniDockFrameWnd)));
    bar.SendMessage(WM_LBUTTONUP, 0, PointParam(ptCaption));
    EXPECT_FALSE(bar.m_bDragging);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SizeBarTest, WithoutTheMainWindowsConsentACaptionPressStartsTheOutlineDrag)
{
    CTKTestTreeBar& bar = TreeBar();
    const CPoint ptCaption = ClientPointOf(bar, bar.m_rectCaption);
    // Released in place: the outline drag ends without a change.
    bar.PostMessage(WM_LBUTTONUP, 0, PointParam(ptCaption));
    // The outline drag runs its own message loop inside this call, so the release must already be
    // in the queue; posted afterwards, it would come too late to let the call return.
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(ptCaption));
    EXPECT_FALSE(bar.m_bDragPending);
    EXPECT_FALSE(bar.m_bDragging);
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SizeBarTest, ContextMenuOffersAllowDockingOnlyOnceDockingWasEnabled)
{
    CTKSizeControlBar bar(TKSBS_CONTEXTMENU);
    ASSERT_TRUE(bar.Create(m_pFrame, "Bar", 2, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150)));
    EXPECT_EQ(ContextMenuOf(bar), std::vector<std::string>({"Hide"}));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_EQ(ContextMenuOf(bar), std::vector<std::string>({"Allow docking [x]", "Hide"}));
}

TEST_F(SizeBarTest, WithoutTheContextMenuFlagARightClickIsLeftToTheParent)
{
    CContextMenuParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_CHILD, CRect(0, 0, 300, 300), m_pFrame,
                                1));
    CTKSizeControlBar bar;
    ASSERT_TRUE(bar.Create(&parent, "Bar", 2, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150)));
    // Sent rather than posted, so the parent's count is final when the call returns.
    bar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(bar.m_hWnd), MAKELPARAM(10, 10));
    EXPECT_EQ(parent.m_nContextMenus, 1);
}

TEST_F(SizeBarTest, AllowDockingOffFloatsTheBarAndOnAgainRestoresItsDockStyle)
{
    CTKTestTreeBar& bar = TreeBar();
    SendCommand(bar, ID_TKSB_ALLOW_DOCKING);
    EXPECT_TRUE(bar.IsFloating());
    // Switching docking off moves the alignment bits to m_dwSavedDockStyle; the second command
    // puts them back from there. The test checks the style then, not that the bar is docked again.
    EXPECT_EQ(bar.m_dwDockStyle & CBRS_ALIGN_ANY, 0u);
    EXPECT_EQ(bar.m_dwSavedDockStyle, static_cast<DWORD>(CBRS_ALIGN_ANY));
    EXPECT_EQ(ContextMenuOf(bar), std::vector<std::string>({"Allow docking", "Hide"}));

    SendCommand(bar, ID_TKSB_ALLOW_DOCKING);
    EXPECT_EQ(bar.m_dwDockStyle & CBRS_ALIGN_ANY, static_cast<DWORD>(CBRS_ALIGN_ANY));
    EXPECT_EQ(ContextMenuOf(bar), std::vector<std::string>({"Allow docking [x]", "Hide"}));
}

TEST_F(SizeBarTest, FocusInsideTheBarMakesItActive)
{
    CTKTestTreeBar& bar = TreeBar();
    CWnd* pTree = bar.GetDlgItem(IDC_TKTREE);
    ASSERT_NE(pTree, nullptr);
    pTree->SetFocus();
    // MFC calls this during idle processing, which the test does not wait for. The bar takes up
    // its active state here, so each change of focus is followed by a call.
    bar.OnUpdateCmdUI(m_pFrame, FALSE);
    EXPECT_TRUE(bar.m_bActive);
    m_pFrame->SetFocus();
    bar.OnUpdateCmdUI(m_pFrame, FALSE);
    EXPECT_FALSE(bar.m_bActive);

    bar.SetActive(TRUE, TRUE);
    EXPECT_TRUE(bar.m_bActive);
    // The bar may pass the focus on to a child, so either place counts.
    EXPECT_TRUE(::GetFocus() == bar.m_hWnd || ::IsChild(bar.m_hWnd, ::GetFocus()));
}

TEST_F(SizeBarTest, MouseHooksStayUntilTheLastWindowOfTheirKindIsDestroyed)
{
    struct Row {
        const char* pszKind;
        const CTKSharedMouseHook& hook;
        std::function<CWnd*()> make;  // a window that deletes itself with its window
    } rows[] = {{"size bars", CTKSizeControlBar::GetMouseHook(),
                 [this]() {
                     auto* pBar = new CTKSizeControlBar;
                     // Makes the bar delete itself once its window is gone, as a frame window does
                     // anyway. After DestroyWindow the pointers are dangling and must not be used.
                     pBar->m_bAutoDelete = TRUE;
                     pBar->Create(m_pFrame, "Bar", 2, WS_CHILD, CRect(0, 0, 100, 100));
                     return pBar;
                 }},
                {"floating frames", CTKSizableMiniDockFrameWnd::GetMouseHook(), [this]() {
                     auto* pFloat = new CTKSizableMiniDockFrameWnd;
                     pFloat->Create(m_pFrame, CBRS_ALIGN_TOP);
                     return pFloat;
                 }}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszKind);
        // Windows of this kind may already exist in the fixture, so the counts are relative to
        // this number.
        const int nBefore = row.hook.GetWindowCount();
        CWnd* pFirst = row.make();
        CWnd* pSecond = row.make();
        EXPECT_EQ(row.hook.GetWindowCount(), nBefore + 2);

        pFirst->DestroyWindow();
        // One of the two new windows is left, so the hook has to stay. After the second goes, it
        // stays only if nBefore was above 0.
        EXPECT_TRUE(row.hook.IsInstalled());
        pSecond->DestroyWindow();
        EXPECT_EQ(row.hook.GetWindowCount(), nBefore);
        EXPECT_EQ(row.hook.IsInstalled(), nBefore > 0);
    }
}

TEST_F(SizeBarTest, DestroyBarsOfFrameDestroysTheFramesListedBarsAndEmptiesTheList)
{
    // On the heap because DestroyBarsOfFrame deletes the listed bars; a local one would be deleted
    // twice.
    auto* pMade = new CTKSizeControlBar(TKSBS_SHAREDLIST);
    ASSERT_TRUE(pMade->Create(m_pFrame, "Made", 2, WS_CHILD, CRect(0, 0, 100, 100)));
    new CTKSizeControlBar(TKSBS_SHAREDLIST);  // never made: deleted with the list
    ASSERT_NE(CTKSizeControlBar::GetBarList(), nullptr);
    // The constructor enters a bar in the list, so the one without a window counts too. Exactly 2
    // also means that no other bar was listed before.
    EXPECT_EQ(CTKSizeControlBar::GetBarList()->size(), 2u);

    CTKSizeControlBar::DestroyBarsOfFrame(m_pFrame);
    // An emptied list is given up altogether: the getter returns null, not a list of size 0, so
    // callers must check for null.
    EXPECT_EQ(CTKSizeControlBar::GetBarList(), nullptr);
}

TEST_F(SizeBarTest, DialogBarScalesItsControlsAndAComboBoxKeepsItsHeight)
{
    CTKSizeDialogBar bar(TKSBS_RESIZECHILDREN);
    ASSERT_TRUE(bar.Create(m_pFrame, IDD_TKSCALEBAR, CBRS_LEFT, 3));
    // The size in the dialog template is the base of the scaling, so the factors below are exactly
    // 2 and 3.
    const CSize sizeTemplate = bar.m_sizeTemplate;
    auto rectOf = [&](int nID) {
        CRect rect;
        bar.GetDlgItem(nID)->GetWindowRect(&rect);
        bar.ScreenToClient(&rect);
        return rect;
    };
    const CRect rectEdit = rectOf(IDC_TKSCALE_EDIT);
    const CRect rectCombo = rectOf(IDC_TKSCALE_COMBO);

    // Called directly, without resizing the window, to give exact factors. They differ so that
    // mixed-up axes would show: an edit from (10, 5) to (60, 19) must land at (20, 15) to (120,
    // 57).
    bar.OnSizedOrDocked(sizeTemplate.cx * 2, sizeTemplate.cy * 3, FALSE, 1);
    EXPECT_EQ(rectOf(IDC_TKSCALE_EDIT), CRect(rectEdit.left * 2, rectEdit.top * 3, rectEdit.right * 2,
                                              rectEdit.bottom * 3));
    const CRect rectComboNow = rectOf(IDC_TKSCALE_COMBO);
    EXPECT_EQ(rectComboNow.left, rectCombo.left * 2);
    EXPECT_EQ(rectComboNow.right, rectCombo.right * 2);
    EXPECT_EQ(rectComboNow.top, rectCombo.top * 3);
    // Position and width scale, the height does not: a combo box at top 20 and 21 high moves to
    // top 60 and ends at 81, not at 123.
    EXPECT_EQ(rectComboNow.Height(), rectCombo.Height());
}
