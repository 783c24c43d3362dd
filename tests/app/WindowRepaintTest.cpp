// What the screen shows of the program's windows after the steps that left
// them blank: maximising the main window (the tree bar) and switching
// between maximised project windows (the window activated). Each window is
// read back from the screen and must show what it paints. A window opened
// over others is laid out only at the size it shows at, and the windows it
// covers not at all.

#include "ShellWindowsFixture.h"
#include "ScreenPixels.h"

#include "app/ProjectWindows.h"
#include "grid/CGRCtrl.h"
#include "grid/CGRGrid.h"
#include "model/ViewKinds.h"

#include "CModalDialogWatch.h"
#include "CTKSkinXP.h"
#include "CTKTabClientWnd.h"
#include "CTKTabWorkspace.h"

#include "res/resource.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace {

using R = CReportInfo;

// The window that shows the page of a project's window: its grid's cells.
HWND PageOf(CDocument* pDoc, int nViewKind)
{
    CView* pView = CProjectWindows::FindView(pDoc, nViewKind);
    auto* pGrid = pView != nullptr ? dynamic_cast<CGRCtrl*>(pView->GetDlgItem(nViewKind)) : nullptr;
    return pGrid != nullptr ? pGrid->GetCellArea()->GetSafeHwnd() : nullptr;
}

// The pixels of the window's border, outside its client area, as the screen
// shows them: row by row over the whole window, the client area left out.
std::vector<COLORREF> BorderShown(HWND hWnd)
{
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    CRect rectClient;
    ::GetClientRect(hWnd, &rectClient);
    ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rectClient), 2);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    const HDC hShown = ::GetWindowDC(hWnd);
    std::vector<COLORREF> aBorder;
    for (int y = 0; y < rectWindow.bottom; ++y) {
        for (int x = 0; x < rectWindow.right; ++x) {
            if (!rectClient.PtInRect(CPoint(x, y)))
                aBorder.push_back(::GetPixel(hShown, x, y));
        }
    }
    ::ReleaseDC(hWnd, hShown);
    return aBorder;
}

// The pixels of rect, in the window's own coordinates, as the screen shows
// them.
std::vector<COLORREF> WindowPartShown(HWND hWnd, const CRect& rect)
{
    const HDC hShown = ::GetWindowDC(hWnd);
    std::vector<COLORREF> aPart;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            aPart.push_back(::GetPixel(hShown, x, y));
    }
    ::ReleaseDC(hWnd, hShown);
    return aPart;
}

// The mouse moved to ptWindow, a point in the window's own coordinates, as
// the message loop hands the move to the window.
void MoveMouseOver(CWnd& wnd, CPoint ptWindow)
{
    CRect rectWindow;
    wnd.GetWindowRect(&rectWindow);
    CPoint ptClient = ptWindow + CSize(rectWindow.left, rectWindow.top);
    wnd.ScreenToClient(&ptClient);
    wnd.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptClient.x, ptClient.y));
    PumpMessages();
}

int DifferentPixels(const std::vector<COLORREF>& aOne, const std::vector<COLORREF>& aOther)
{
    if (aOne.size() != aOther.size())
        return static_cast<int>(std::max(aOne.size(), aOther.size()));
    int nDifferent = 0;
    for (size_t n = 0; n < aOne.size(); ++n)
        nDifferent += aOne[n] != aOther[n] ? 1 : 0;
    return nDifferent;
}

TEST_F(CShellWindowsTest, MaximisingTheMainWindowLeavesTheTreeDrawn)
{
    NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    const HWND hTree = TreeBar().GetTreeCtrl().GetSafeHwnd();
    ASSERT_EQ("", ScreenShowsWhatItPaints(hTree));

    MainFrame().SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    PumpMessages();

    ASSERT_TRUE(MainFrame().IsZoomed());
    EXPECT_EQ("", ScreenShowsWhatItPaints(hTree));
}

// The tree drawn a row or two at a time (the selection moved with the Down
// key) and whole (the End key scrolls it to its last row): each time the
// screen shows what the tree paints.
TEST_F(CShellWindowsTest, TheTreeShowsWhatItPaintsAsItsSelectionMovesAndItScrolls)
{
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    const auto Rows = [&tree] {
        UINT nRows = 0;
        for (HTREEITEM hRow = tree.GetRootItem(); hRow != nullptr; hRow = tree.GetNextVisibleItem(hRow))
            ++nRows;
        return nRows;
    };
    while (Rows() <= 2 * tree.GetVisibleCount())
        NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    const HWND hTree = tree.GetSafeHwnd();
    tree.SetFocus();
    tree.SelectItem(tree.GetRootItem());
    tree.SelectSetFirstVisible(tree.GetRootItem());
    ASSERT_EQ("", ScreenShowsWhatItPaints(hTree));

    PressKeyThroughTheLoop(VK_DOWN);
    EXPECT_EQ(tree.GetNextVisibleItem(tree.GetRootItem()), tree.GetSelectedItem());
    EXPECT_EQ(tree.GetRootItem(), tree.GetFirstVisibleItem());
    EXPECT_EQ("", ScreenShowsWhatItPaints(hTree));

    PressKeyThroughTheLoop(VK_END);
    EXPECT_NE(tree.GetRootItem(), tree.GetFirstVisibleItem());
    EXPECT_EQ("", ScreenShowsWhatItPaints(hTree));
}

// Ctrl+F6 and Ctrl+Tab, typed on the keyboard, a click on the tab strip and
// the Window menu (through the MDI client) activate the other window; the one
// activated takes the maximised place of the other. Before any further
// input the screen shows its page as it paints it, and the tab strip and
// the toolbars, which paint only the part that changed, as a whole paint
// shows them.
TEST_F(CShellWindowsTest, SwitchingBetweenMaximisedWindowsLeavesTheActivatedOneDrawn)
{
    CVestolarDoc* pDoc = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    pDoc->ShowView(kViewKindReport, FALSE, TRUE);
    pDoc->ShowView(kViewKindResultTable, FALSE, TRUE);
    PumpMessages();
    CFrameWnd* pReportFrame = CProjectWindows::FindView(pDoc, kViewKindReport)->GetParentFrame();
    CFrameWnd* pResultFrame = CProjectWindows::FindView(pDoc, kViewKindResultTable)->GetParentFrame();
    pResultFrame->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    PumpMessages();
    ASSERT_EQ("", ScreenShowsWhatItPaints(PageOf(pDoc, kViewKindResultTable)));
    auto* pStrip = dynamic_cast<CTKTabWorkspace*>(MainFrame().GetDlgItem(CTKTabClientWnd::kWorkspaceID));
    ASSERT_NE(nullptr, pStrip);
    // A click of the left button on the frame's tab.
    const auto ClickTabOf = [pStrip](CFrameWnd* pFrame) {
        for (int nTab = 0; nTab < pStrip->GetItemCount(); ++nTab) {
            CRect tab;
            if (pStrip->GetTabWnd(nTab) != pFrame->GetSafeHwnd() || !pStrip->GetItemRect(nTab, &tab))
                continue;
            const LPARAM lPoint = MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y);
            pStrip->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
            pStrip->PostMessage(WM_LBUTTONUP, 0, lPoint);
        }
    };

    const auto PressWithCtrl = [](UINT nKey) {
        TypeOnTheKeyboard({{VK_CONTROL, false}, {nKey, false}, {nKey, true}, {VK_CONTROL, true}});
    };
    struct Step {
        const char* lpszHow;
        std::function<void(CFrameWnd*)> activate;
        CFrameWnd* pFrame;
        int nViewKind;
    };
    const Step steps[] = {
        {"Ctrl+F6", [&](CFrameWnd*) { PressWithCtrl(VK_F6); }, pReportFrame, kViewKindReport},
        {"Ctrl+Tab", [&](CFrameWnd*) { PressWithCtrl(VK_TAB); }, pResultFrame, kViewKindResultTable},
        {"a click on the tab strip", ClickTabOf, pReportFrame, kViewKindReport},
        {"the Window menu, through the MDI client", [this](CFrameWnd* pFrame) { MainFrame().MDIActivate(pFrame); },
         pResultFrame, kViewKindResultTable},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.lpszHow);
        MainFrame().MDIGetActive()->SetFocus();
        step.activate(step.pFrame);
        PumpMessages();
        ASSERT_EQ(step.pFrame, MainFrame().MDIGetActive());
        ASSERT_TRUE(step.pFrame->IsZoomed());
        EXPECT_EQ("", ScreenShowsWhatItPaints(PageOf(pDoc, step.nViewKind)));
        EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(pStrip->GetSafeHwnd())) << "the tab strip";
        ExpectTheShownToolbarsDrawn();
    }
}

std::vector<HWND> g_paintedWindows;
std::vector<HWND> g_captionedWindows;

LRESULT CALLBACK RecordPaints(int nCode, WPARAM wParam, LPARAM lParam)
{
    const MSG& msg = *reinterpret_cast<const MSG*>(lParam);
    if (nCode == HC_ACTION && wParam == PM_REMOVE && msg.message == WM_PAINT)
        g_paintedWindows.push_back(msg.hwnd);
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The paints a window is sent (UpdateWindow), and the captions set.
LRESULT CALLBACK RecordSentPaintsAndCaptions(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT& msg = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && msg.message == WM_PAINT)
        g_paintedWindows.push_back(msg.hwnd);
    if (nCode == HC_ACTION && msg.message == WM_SETTEXT)
        g_captionedWindows.push_back(msg.hwnd);
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

CSize ClientSize(const CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(&rect);
    return rect.Size();
}

// A window opened from the menu over a maximised table or result window
// opens maximised. The window restored behind it is neither laid out (it
// keeps the layout of its maximised size) nor painted while it lies covered,
// not even the cells its deactivation redraws; it is laid out for its size
// and shows what it paints once the window in front is minimised or closed
// (the one behind maximised again, with what the screen showed of the window
// in front not taken along as its picture). The main frame is not given its
// unchanged caption again, and shows the front window's title after it.
TEST_F(CShellWindowsTest, ATableUnderAWindowOpenedMaximisedIsLaidOutAndPaintedOnlyOnceUncovered)
{
    const struct {
        int nBehind;
        BOOL bTable;
        UINT nFrontCommand;
        int nFront;
    } kWindows[] = {
        {122, TRUE, ID_VIEW_OPEN_RESULT_TABLE, kViewKindResultTable},
        {kViewKindResultTable, FALSE, ID_VIEW_OPEN_TEST_REPORT, kViewKindReport},
    };
    const struct {
        const char* lpszUncovered;
        std::function<void(CFrameWnd&)> uncover;
    } kCases[] = {
        {"minimised", [](CFrameWnd& front) {
             front.PostMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
             PumpMessages();
         }},
        {"closed with Ctrl+F4", [](CFrameWnd&) { PressKeyThroughTheLoop(VK_F4, true); }},
    };
    for (const auto& w : kWindows) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(::testing::Message() << w.nBehind << " behind, " << c.lpszUncovered);
            CVestolarDoc* pDoc = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
            pDoc->ShowView(w.nBehind, w.bTable, TRUE);
            CView* pBehindView = CProjectWindows::FindView(pDoc, w.nBehind);
            CFrameWnd* pBehind = pBehindView->GetParentFrame();
            pBehind->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
            PumpMessages();
            ASSERT_EQ("", ScreenShowsWhatItPaints(PageOf(pDoc, w.nBehind)));
            const CSize sizeMaximised = ClientSize(*pBehindView);

            g_paintedWindows.clear();
            g_captionedWindows.clear();
            const HHOOK hHook = ::SetWindowsHookEx(WH_GETMESSAGE, RecordPaints, nullptr, ::GetCurrentThreadId());
            const HHOOK hSentHook =
                ::SetWindowsHookEx(WH_CALLWNDPROC, RecordSentPaintsAndCaptions, nullptr, ::GetCurrentThreadId());
            Command(w.nFrontCommand);
            ::UnhookWindowsHookEx(hSentHook);
            ::UnhookWindowsHookEx(hHook);

            CView* pFront = CProjectWindows::FindView(pDoc, w.nFront);
            ASSERT_NE(nullptr, pFront);
            ASSERT_TRUE(pFront->GetParentFrame()->IsZoomed());
            EXPECT_FALSE(pBehind->IsZoomed());
            EXPECT_EQ(sizeMaximised, ClientSize(*pBehindView)) << "laid out while covered";
            EXPECT_EQ("", ScreenShowsWhatItPaints(PageOf(pDoc, w.nFront)));
            for (HWND hPainted : g_paintedWindows)
                EXPECT_FALSE(hPainted == pBehind->m_hWnd || ::IsChild(pBehind->m_hWnd, hPainted))
                    << "a covered window painted";
            EXPECT_EQ(0, std::count(g_captionedWindows.begin(), g_captionedWindows.end(), MainFrame().m_hWnd))
                << "the main frame's caption set again unchanged";
            CString sFrontTitle, sCaption;
            pFront->GetParentFrame()->GetWindowText(sFrontTitle);
            MainFrame().GetWindowText(sCaption);
            EXPECT_EQ(CString("Vestolar - ") + App().m_sWorkspaceTitle + " - [" + sFrontTitle + "]", sCaption);

            c.uncover(*pFront->GetParentFrame());
            EXPECT_EQ(ClientSize(*pBehind), ClientSize(*pBehindView));
            EXPECT_EQ("", ScreenShowsWhatItPaints(PageOf(pDoc, w.nBehind)));
            pDoc->OnCloseDocument();
            PumpMessages();
        }
    }
}

std::vector<std::pair<HWND, CSize>> g_sizesGiven;

LRESULT CALLBACK RecordSizesGiven(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT& msg = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && msg.message == WM_SIZE)
        g_sizesGiven.emplace_back(msg.hwnd, CSize(LOWORD(msg.lParam), HIWORD(msg.lParam)));
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The result window opened from the menu, maximised over a maximised table
// or at its own size beside one, is laid out once, at the size it shows at:
// its view and its grid are given no other size (made hidden at the MDI
// client's default size and then shown maximised, the page was measured
// and laid out for both), and the screen shows what its page paints.
TEST_F(CShellWindowsTest, AWindowOpenedFromTheMenuIsLaidOutOnlyAtTheSizeItShowsAt)
{
    for (const bool bMaximised : {true, false}) {
        SCOPED_TRACE(bMaximised ? "over a maximised table" : "beside a table at its own size");
        CVestolarDoc* pDoc = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
        pDoc->ShowView(122, TRUE, TRUE);
        CFrameWnd* pTable = CProjectWindows::FindView(pDoc, 122)->GetParentFrame();
        pTable->SendMessage(WM_SYSCOMMAND, bMaximised ? SC_MAXIMIZE : SC_RESTORE, 0);
        PumpMessages();

        g_sizesGiven.clear();
        const HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, RecordSizesGiven, nullptr, ::GetCurrentThreadId());
        Command(ID_VIEW_OPEN_RESULT_TABLE);
        ::UnhookWindowsHookEx(hHook);

        CView* pView = CProjectWindows::FindView(pDoc, kViewKindResultTable);
        ASSERT_NE(nullptr, pView);
        EXPECT_EQ(bMaximised, pView->GetParentFrame()->IsZoomed() != FALSE);
        CWnd* pGrid = pView->GetDlgItem(kViewKindResultTable);
        ASSERT_NE(nullptr, pGrid);
        for (const CWnd* pWnd : {static_cast<CWnd*>(pView), pGrid}) {
            const CSize sizeShown = ClientSize(*pWnd);
            ASSERT_GT(sizeShown.cx, 0);
            for (const auto& [hWnd, size] : g_sizesGiven) {
                if (hWnd == pWnd->m_hWnd && size != CSize(0, 0)) {
                    EXPECT_EQ(sizeShown, size) << (pWnd == pView ? "the view" : "its grid") << " laid out at another size";
                }
            }
        }
        EXPECT_EQ("", ScreenShowsWhatItPaints(PageOf(pDoc, kViewKindResultTable)));
        pDoc->OnCloseDocument();
        PumpMessages();
    }
}

// A dialog over the page (the save dialog of Save As) leaves the page drawn
// once it is closed.
TEST_F(CShellWindowsTest, APageUnderAClosedDialogIsDrawnAgain)
{
    CVestolarDoc* pDoc = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
    pDoc->ShowView(kViewKindReport, FALSE, TRUE);
    PumpMessages();
    ASSERT_EQ("", ScreenShowsWhatItPaints(PageOf(pDoc, kViewKindReport)));

    CModalDialogWatch watch([](HWND hDlg) { ::PostMessage(hDlg, WM_COMMAND, IDCANCEL, 0); });
    App().OnFileSaveAs();
    ASSERT_EQ(1, watch.GetDialogCount());

    EXPECT_EQ("", ScreenShowsWhatItPaints(PageOf(pDoc, kViewKindReport)));
}

// The project area's edge is drawn by the skin. The main window that loses
// the activation to a dialog and takes it back (About Vestolar..., OK) shows
// the same edge as before: the activation draws no plain edge over it.
TEST_F(CShellWindowsTest, TheProjectAreasEdgeKeepsItsLookAsTheMainWindowIsActivatedAgain)
{
    const HWND hClient = MainFrame().m_hWndMDIClient;
    PumpMessages();
    ::RedrawWindow(hClient, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    const std::vector<COLORREF> aSkinned = BorderShown(hClient);
    ASSERT_FALSE(aSkinned.empty());

    CModalDialogWatch watch([](HWND hDlg) { ::PostMessage(hDlg, WM_COMMAND, IDOK, 0); });
    Command(ID_APP_ABOUT);
    ASSERT_EQ(1, watch.GetDialogCount());
    PumpMessages();

    EXPECT_EQ(0, DifferentPixels(aSkinned, BorderShown(hClient)));
}

// The screen point of the middle of the tree bar's close button.
CPoint CloseButtonMiddle(CTreeDlg& bar)
{
    CRect rectWindow;
    bar.GetWindowRect(&rectWindow);
    return bar.m_rectCloseButton.CenterPoint() + CSize(rectWindow.left, rectWindow.top);
}

// The tree bar's first paint does not ask where the pointer is: a pointer
// resting on its close button as the program starts shows no hover box
// there. The box comes as the mouse moves onto the button, and goes as it
// moves off it again.
TEST_F(CShellWindowsTest, TheTreeBarsCloseButtonShowsTheHoverBoxOnceTheMouseMovesOntoIt)
{
    const CPoint ptRestingOnClose = CloseButtonMiddle(TreeBar());
    Cursor().m_ptCursor = ptRestingOnClose;
    ASSERT_NO_FATAL_FAILURE(RestartApplication());
    PumpMessages();
    CTreeDlg& bar = TreeBar();
    ASSERT_EQ(ptRestingOnClose, CloseButtonMiddle(bar));
    if (bar.HasHadPointer())
        GTEST_SKIP() << "the display's pointer, which other test programs move, passed over the bar as it showed";
    const CRect rectClose = bar.m_rectCloseButton;
    auto* pSkin = dynamic_cast<CTKSkinXP*>(App().GetCurrentSkin());
    ASSERT_NE(nullptr, pSkin);
    const COLORREF crHover = pSkin->GetHotItemColor();
    const std::vector<COLORREF> aRestingPointer = WindowPartShown(bar.m_hWnd, rectClose);
    EXPECT_EQ(aRestingPointer.end(), std::find(aRestingPointer.begin(), aRestingPointer.end(), crHover));

    MoveMouseOver(bar, rectClose.CenterPoint());
    const std::vector<COLORREF> aMovedOnto = WindowPartShown(bar.m_hWnd, rectClose);
    EXPECT_NE(aMovedOnto.end(), std::find(aMovedOnto.begin(), aMovedOnto.end(), crHover));
    // The button drawn at the move shows as the bar painted whole shows it:
    // its pictures, kept from the button drawn before, hold nothing of it.
    bar.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(0, DifferentPixels(aMovedOnto, WindowPartShown(bar.m_hWnd, rectClose)));

    const CPoint ptOffButtons(rectClose.left - 2 * rectClose.Width(), rectClose.bottom + 4);
    Cursor().m_ptCursor = ptRestingOnClose + (ptOffButtons - rectClose.CenterPoint());
    MoveMouseOver(bar, ptOffButtons);
    EXPECT_EQ(0, DifferentPixels(aRestingPointer, WindowPartShown(bar.m_hWnd, rectClose)));
}

} // namespace

namespace {

// Whether the screen shows, somewhere in the button's rectangle, the
// picture as its list draws it over the button's face (read at the
// button's corner).
bool ButtonShowsListPicture(const CWindowPixels& shown, const CRect& rectButton, HIMAGELIST hList, int nImage)
{
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(hList, &cx, &cy);
    const std::vector<COLORREF> aPicture =
        ListPicturePixels(hList, nImage, shown.Pixel(rectButton.left + 1, rectButton.top + 1), ILD_TRANSPARENT);
    for (int top = rectButton.top; top + cy <= rectButton.bottom; ++top) {
        for (int left = rectButton.left; left + cx <= rectButton.right; ++left) {
            bool bSame = true;
            for (int y = 0; y < cy && bSame; ++y) {
                for (int x = 0; x < cx && bSame; ++x)
                    bSame = shown.Pixel(left + x, top + y) == aPicture[static_cast<size_t>(y * cx + x)];
            }
            if (bSame)
                return true;
        }
    }
    return false;
}

CPoint InWindowCoordinates(CWnd& wnd, CPoint ptClient)
{
    CRect rectWindow;
    wnd.GetWindowRect(&rectWindow);
    wnd.ClientToScreen(&ptClient);
    return CPoint(ptClient.x - rectWindow.left, ptClient.y - rectWindow.top);
}

// The mouse moved over each of the toolbar's buttons (by index) in turn,
// then off the bar.
void PassThePointerOverButtons(CWnd& bar, const std::vector<int>& aButtons)
{
    for (const int n : aButtons) {
        CRect rectButton;
        bar.SendMessage(TB_GETITEMRECT, n, reinterpret_cast<LPARAM>(&rectButton));
        MoveMouseOver(bar, InWindowCoordinates(bar, rectButton.CenterPoint()));
    }
    CRect rectBar;
    bar.GetClientRect(&rectBar);
    MoveMouseOver(bar, InWindowCoordinates(bar, CPoint(rectBar.right + 40, rectBar.bottom + 40)));
}

// The buttons of the toolbar in one state (enabled or not), by index.
std::vector<int> ButtonsOfState(CControlBar& bar, bool bEnabled)
{
    std::vector<int> aButtons;
    const int nButtons = static_cast<int>(bar.SendMessage(TB_BUTTONCOUNT));
    for (int n = 0; n < nButtons; ++n) {
        TBBUTTON button = {};
        bar.SendMessage(TB_GETBUTTON, n, reinterpret_cast<LPARAM>(&button));
        if (!(button.fsStyle & TBSTYLE_SEP) && ((button.fsState & TBSTATE_ENABLED) != 0) == bEnabled)
            aButtons.push_back(n);
    }
    return aButtons;
}

// The buttons of the toolbar in one state whose pictures the screen does
// not show as the bar's list of that state (nListMessage asks for it)
// draws them, by command.
std::vector<int> ButtonsShownOtherwise(CControlBar& bar, bool bEnabled, UINT nListMessage)
{
    const auto hList = reinterpret_cast<HIMAGELIST>(bar.SendMessage(nListMessage));
    const CWindowPixels shown = CWindowPixels::FromScreen(bar.GetSafeHwnd());
    std::vector<int> aOtherwise;
    for (const int n : ButtonsOfState(bar, bEnabled)) {
        TBBUTTON button = {};
        bar.SendMessage(TB_GETBUTTON, n, reinterpret_cast<LPARAM>(&button));
        CRect rectButton;
        bar.SendMessage(TB_GETITEMRECT, n, reinterpret_cast<LPARAM>(&rectButton));
        if (!ButtonShowsListPicture(shown, rectButton, hList, button.iBitmap))
            aOtherwise.push_back(button.idCommand);
    }
    return aOtherwise;
}

} // namespace

// The toolbar draws the pictures of its buttons from copies of their lists:
// the screen shows each as the list itself draws it over the button, the
// greyed ones of disabled commands at the start, the coloured ones once a
// project is open, and again after the mouse has passed over the buttons
// (which repaints them one by one).
TEST_F(CShellWindowsTest, TheToolbarShowsEachPictureAsItsListDrawsIt)
{
    const struct {
        const char* pszButtons;
        bool bEnabled;
        UINT nListMessage;
        bool bWithProject;
    } kCases[] = {
        {"greyed", false, TB_GETDISABLEDIMAGELIST, false},
        {"coloured", true, TB_GETIMAGELIST, true},
    };
    for (const auto& buttons : kCases) {
        SCOPED_TRACE(buttons.pszButtons);
        if (buttons.bWithProject)
            NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO});
        PumpMessages();
        CControlBar* pBar = MainFrame().GetControlBar(AFX_IDW_TOOLBAR);
        ASSERT_NE(nullptr, pBar);
        ASSERT_NE(0, pBar->SendMessage(buttons.nListMessage));
        EXPECT_EQ(std::vector<int>(), ButtonsShownOtherwise(*pBar, buttons.bEnabled, buttons.nListMessage));

        const std::vector<int> aButtons = ButtonsOfState(*pBar, buttons.bEnabled);
        ASSERT_FALSE(aButtons.empty()) << "no button of this state";
        PassThePointerOverButtons(*pBar, aButtons);
        EXPECT_EQ(std::vector<int>(), ButtonsShownOtherwise(*pBar, buttons.bEnabled, buttons.nListMessage));
    }
}

namespace {

// The buttons of the toolbar whose pictures the screen does not show as the
// bar's list for their state draws them (coloured for a command that is on,
// greyed for one that is off), by command.
std::vector<int> ButtonsShownOtherwiseThanTheirState(CControlBar& bar)
{
    const auto hColoured = reinterpret_cast<HIMAGELIST>(bar.SendMessage(TB_GETIMAGELIST));
    const auto hGreyed = reinterpret_cast<HIMAGELIST>(bar.SendMessage(TB_GETDISABLEDIMAGELIST));
    const CWindowPixels shown = CWindowPixels::FromScreen(bar.GetSafeHwnd());
    std::vector<int> aOtherwise;
    const int nButtons = static_cast<int>(bar.SendMessage(TB_BUTTONCOUNT));
    for (int n = 0; n < nButtons; ++n) {
        TBBUTTON button = {};
        bar.SendMessage(TB_GETBUTTON, n, reinterpret_cast<LPARAM>(&button));
        if (button.fsStyle & TBSTYLE_SEP)
            continue;
        CRect rectButton;
        bar.SendMessage(TB_GETITEMRECT, n, reinterpret_cast<LPARAM>(&rectButton));
        const HIMAGELIST hList = (button.fsState & TBSTATE_ENABLED) ? hColoured : hGreyed;
        if (!ButtonShowsListPicture(shown, rectButton, hList, button.iBitmap))
            aOtherwise.push_back(button.idCommand);
    }
    return aOtherwise;
}

// The menus whose titles the menu bar's buttons are too narrow to show.
std::vector<std::string> MenuTitlesCutShort(CTKMenuBar& bar)
{
    CClientDC dc(&bar);
    CFont* pOldFont = dc.SelectObject(bar.GetFont());
    std::vector<std::string> aCut;
    CMenu* pMenu = CMenu::FromHandle(bar.GetMenu());
    for (UINT n = 0; n < pMenu->GetMenuItemCount(); ++n) {
        CString sTitle;
        pMenu->GetMenuString(n, sTitle, MF_BYPOSITION);
        CRect rectButton;
        bar.SendMessage(TB_GETITEMRECT, n, reinterpret_cast<LPARAM>(&rectButton));
        CRect rectText;
        dc.DrawText(sTitle, &rectText, DT_CALCRECT | DT_SINGLELINE);
        if (rectButton.Width() < rectText.Width())
            aCut.push_back(static_cast<LPCTSTR>(sTitle));
    }
    dc.SelectObject(pOldFont);
    return aCut;
}

// Whether the screen shows, in the first pane of the status bar, pixels of
// the colour its text is drawn in.
bool FirstPaneShowsText(CStatusBar& bar)
{
    CRect rectPane;
    bar.GetItemRect(0, &rectPane);
    rectPane.OffsetRect(InWindowCoordinates(bar, rectPane.TopLeft()) - rectPane.TopLeft());
    const std::vector<COLORREF> aShown = WindowPartShown(bar.GetSafeHwnd(), rectPane);
    return std::find(aShown.begin(), aShown.end(), ::GetSysColor(COLOR_BTNTEXT)) != aShown.end();
}

} // namespace

// The start sets the bars up while the main window is hidden, leaving out
// what the window server would repaint for nothing (a greyed button greyed
// again, a width set a second time, the panes handed to a bar with no width
// yet, the project area repainted at every layout). Once shown, each bar
// shows as a whole paint of it shows it, with what it holds: the toolbar's
// buttons in their commands' states, the menus' titles whole, the status
// bar's panes with the prompt; and again after each of the user's steps
// that lays the bars out or passes over them: the pointer over the
// toolbar's buttons and off the bar, the window maximised and restored, the
// status bar turned off while the window is sized and on again (a bar sized
// while it does not show is painted whole by its show), and the toolbar and
// the tree bar turned off and on, which move the project area.
TEST_F(CShellWindowsTest, TheStartShowsEveryBarWhole)
{
    PumpMessages();
    CMainFrame& frame = MainFrame();
    CControlBar* pToolBar = frame.GetControlBar(AFX_IDW_TOOLBAR);
    auto* pStatusBar = dynamic_cast<CStatusBar*>(frame.GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(nullptr, pToolBar);
    ASSERT_NE(nullptr, pStatusBar);
    const std::vector<std::pair<const char*, CWnd*>> aBars = {
        {"menu bar", &frame.GetMenuBar()}, {"toolbar", pToolBar},     {"status bar", pStatusBar},
        {"tree bar", &TreeBar()},          {"project area", CWnd::FromHandle(frame.m_hWndMDIClient)},
        {"main window", &frame}};
    const struct {
        UINT nID;
        bool bOn;
    } aCommands[] = {{ID_FILE_NEW, true}, {ID_FILE_OPEN, true}, {ID_FILE_SAVE, false}, {ID_FILE_PRINT, false}};
    // Every bar shows whole but those the user turned off, which do not show.
    const auto expectTheBarsWhole = [&](const char* pszWhen, const std::vector<CWnd*>& aTurnedOff) {
        SCOPED_TRACE(pszWhen);
        const auto isTurnedOff = [&aTurnedOff](CWnd* pBar) {
            return std::find(aTurnedOff.begin(), aTurnedOff.end(), pBar) != aTurnedOff.end();
        };
        for (const auto& [pszBar, pBar] : aBars) {
            EXPECT_EQ(!isTurnedOff(pBar), pBar->IsWindowVisible() != FALSE) << pszBar;
            if (!isTurnedOff(pBar)) {
                EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(pBar->GetSafeHwnd())) << pszBar;
            }
        }
        if (!isTurnedOff(pToolBar)) {
            for (const auto& command : aCommands) {
                const auto nState = static_cast<BYTE>(pToolBar->SendMessage(TB_GETSTATE, command.nID));
                EXPECT_EQ(command.bOn, (nState & TBSTATE_ENABLED) != 0) << command.nID;
            }
            EXPECT_EQ(std::vector<int>(), ButtonsShownOtherwiseThanTheirState(*pToolBar));
        }
        EXPECT_EQ(std::vector<std::string>(), MenuTitlesCutShort(frame.GetMenuBar()));
        if (!isTurnedOff(pStatusBar)) {
            EXPECT_EQ(4, pStatusBar->SendMessage(SB_GETPARTS, 0, 0)) << "the status bar's panes";
            EXPECT_EQ("Ready", std::string(pStatusBar->GetPaneText(0)));
            EXPECT_TRUE(FirstPaneShowsText(*pStatusBar));
        }
    };
    expectTheBarsWhole("at the start", {});

    const auto passThePointerOverTheToolbar = [pToolBar] {
        std::vector<int> aButtons(static_cast<size_t>(pToolBar->SendMessage(TB_BUTTONCOUNT)));
        std::iota(aButtons.begin(), aButtons.end(), 0);
        PassThePointerOverButtons(*pToolBar, aButtons);
    };
    const auto sendToTheMainWindow = [&frame](UINT nMessage, WPARAM wParam) {
        return [&frame, nMessage, wParam] {
            frame.SendMessage(nMessage, wParam, 0);
            PumpMessages();
        };
    };
    const auto sendTheCommand = [&](UINT nID) { return sendToTheMainWindow(WM_COMMAND, nID); };
    const auto sendTheSystemCommand = [&](UINT nID) { return sendToTheMainWindow(WM_SYSCOMMAND, nID); };
    CWnd* pTreeBar = &TreeBar();
    const struct {
        const char* pszStep;
        std::function<void()> step;
        std::vector<CWnd*> aTurnedOff;
    } aSteps[] = {
        {"after the pointer passed over the toolbar", passThePointerOverTheToolbar, {}},
        {"after the main window was maximised", sendTheSystemCommand(SC_MAXIMIZE), {}},
        {"after it was restored", sendTheSystemCommand(SC_RESTORE), {}},
        {"after the status bar was turned off", sendTheCommand(ID_VIEW_STATUS_BAR), {pStatusBar}},
        {"after the main window was maximised without the status bar", sendTheSystemCommand(SC_MAXIMIZE),
         {pStatusBar}},
        {"after the status bar was turned on again", sendTheCommand(ID_VIEW_STATUS_BAR), {}},
        {"after the main window was restored with the status bar", sendTheSystemCommand(SC_RESTORE), {}},
        {"after the toolbar was turned off", sendTheCommand(ID_VIEW_TOOLBAR), {pToolBar}},
        {"after the toolbar was turned on again", sendTheCommand(ID_VIEW_TOOLBAR), {}},
        {"after the tree bar was turned off", sendTheCommand(ID_VIEW_EXPLORER_BAR), {pTreeBar}},
        {"after the tree bar was turned on again", sendTheCommand(ID_VIEW_EXPLORER_BAR), {}},
    };
    for (const auto& step : aSteps) {
        step.step();
        expectTheBarsWhole(step.pszStep, step.aTurnedOff);
    }
}
