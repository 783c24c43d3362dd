// The main window's layout as the user meets it: the frame is laid out once
// while it is made, its docked bars are made in their dock bars and each
// comes to its place in one move, a layout moves only the windows whose place changes, a
// resize repaints the whole MDI area, the window's place and size come back
// at the next start (also maximised), where it is made and shows first, a
// stored layout loads with either export target (and one the frame already
// has touches no window), and closing asks the save question once.

#include "ScreenPixels.h"
#include "ShellWindowsFixture.h"
#include "WindowOfAnotherThread.h"

#include "res/resource.h"

#include "CTKWorkspaceState.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

CRect UpdateRectOf(HWND hWnd)
{
    CRect rect;
    ::GetUpdateRect(hWnd, &rect, FALSE);
    return rect;
}

CRect ClientRectOf(HWND hWnd)
{
    CRect rect;
    ::GetClientRect(hWnd, &rect);
    return rect;
}

std::vector<COLORREF> ClientPixelsShown(HWND hWnd)
{
    return CWindowPixels::FromScreen(hWnd).PixelsIn(ClientRectOf(hWnd));
}

// The client area as the screen shows it once two looks agree: on a busy
// machine a paint can still be on its way when the queue is empty.
std::vector<COLORREF> SettledClientPixels(HWND hWnd)
{
    std::vector<COLORREF> aPixels = ClientPixelsShown(hWnd);
    PumpMessagesUntil([] { PumpMessages(); }, [&] {
        std::vector<COLORREF> aAgain = ClientPixelsShown(hWnd);
        const bool bSettled = aAgain == aPixels;
        aPixels = std::move(aAgain);
        return bSettled;
    });
    return aPixels;
}

// Whether the screen comes to show the client area as aPixels, within the
// longest wait: a window painted otherwise never does.
bool ComesToShow(HWND hWnd, const std::vector<COLORREF>& aPixels)
{
    return PumpMessagesUntil([] { PumpMessages(); }, [&] { return ClientPixelsShown(hWnd) == aPixels; });
}

CRect RectInFrame(const CWnd& frame, const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    frame.ScreenToClient(&rect);
    return rect;
}

// Expects the toolbar docked at the top, right below the menu bar.
void ExpectBelowTheMenuBar(CFrameWnd& frame, CControlBar* pToolBar)
{
    ASSERT_NE(nullptr, pToolBar->m_pDockBar);
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, pToolBar->m_pDockBar->GetDlgCtrlID());
    EXPECT_EQ(RectInFrame(frame, *frame.GetControlBar(AFX_IDW_MENUBAR)).bottom, RectInFrame(frame, *pToolBar).top);
}

// The other export target: the Word report for the workbook and back.
int OtherExportTarget(int nExportTyp)
{
    return nExportTyp == 11 ? 12 : 11;
}

// Each layout of a frame sends its status bar one WM_SIZEPARENT.
int g_nStatusBarLayouts = 0;

LRESULT CALLBACK CountStatusBarLayouts(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->message == WM_SIZEPARENT &&
        ::GetDlgCtrlID(pMessage->hwnd) == AFX_IDW_STATUS_BAR)
        ++g_nStatusBarLayouts;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// A main frame made while a hook of the kind nHook watches the thread;
// null when it could not be made. It deletes itself with its window.
CMainFrame* MakeFrameWatchedBy(int nHook, HOOKPROC pfnHook)
{
    const HHOOK hHook = ::SetWindowsHookEx(nHook, pfnHook, nullptr, ::GetCurrentThreadId());
    auto* pFrame = new CMainFrame;
    const BOOL bLoaded = pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
    ::UnhookWindowsHookEx(hHook);
    return bLoaded ? pFrame : nullptr;
}

// The windows sent WM_WINDOWPOSCHANGING while a step runs.
std::set<HWND> g_aWindowsPlaced;

LRESULT CALLBACK NoteWindowPlaced(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->message == WM_WINDOWPOSCHANGING)
        g_aWindowsPlaced.insert(pMessage->hwnd);
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The windows placed or given another style while a step runs.
std::set<HWND> g_aWindowsTouched;

LRESULT CALLBACK NoteWindowTouched(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && (pMessage->message == WM_WINDOWPOSCHANGING || pMessage->message == WM_STYLECHANGING))
        g_aWindowsTouched.insert(pMessage->hwnd);
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// Where each top-level window was made and each time it was placed while a
// step ran, and whether it showed then.
struct CPlaceNoted {
    CRect rect;
    bool bShown;
};
std::map<HWND, std::vector<CPlaceNoted>> g_aPlacesNoted;

LRESULT CALLBACK NotePlace(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && (pMessage->message == WM_CREATE || pMessage->message == WM_WINDOWPOSCHANGED) &&
        (::GetWindowLongPtr(pMessage->hwnd, GWL_STYLE) & WS_CHILD) == 0) {
        CRect rect;
        ::GetWindowRect(pMessage->hwnd, &rect);
        g_aPlacesNoted[pMessage->hwnd].push_back({rect, ::IsWindowVisible(pMessage->hwnd) != FALSE});
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The places noted of the window while it showed, or while it was hidden.
std::vector<CRect> PlacesNoted(HWND hWnd, bool bShown)
{
    std::vector<CRect> aPlaces;
    for (const CPlaceNoted& place : g_aPlacesNoted[hWnd]) {
        if (place.bShown == bShown)
            aPlaces.push_back(place.rect);
    }
    return aPlaces;
}

// Runs the step with the places of the top-level windows noted.
void NotingPlaces(const std::function<void()>& step)
{
    g_aPlacesNoted.clear();
    const HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, NotePlace, nullptr, ::GetCurrentThreadId());
    step();
    ::UnhookWindowsHookEx(hHook);
}

std::string StoredLayoutKey(const CWinApp& app)
{
    return std::string("Software\\") + app.m_pszRegistryKey + "\\" + app.m_pszProfileName + "\\WorkspaceState";
}

void ForgetTheStoredLayout(const CWinApp& app)
{
    ASSERT_EQ(ERROR_SUCCESS, ::RegDeleteKeyValueA(HKEY_CURRENT_USER, StoredLayoutKey(app).c_str(), "Main"));
}

// The stored layout as it is, but for the main window's normal place, as
// where the user left it on a monitor no longer there.
void MoveTheStoredNormalPlace(const CRect& rectNormal)
{
    CTKWorkspaceState layout;
    ASSERT_TRUE(layout.LoadFromRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, FALSE));
    layout.m_windowPlacement.rcNormalPosition = rectNormal;
    ASSERT_TRUE(layout.StoreToRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, FALSE, FALSE, FALSE));
}

// Where a window of the frame lies in its parent and whether it shows.
struct WindowPlace {
    CRect rect;
    bool bShown;
    bool operator==(const WindowPlace& other) const { return rect == other.rect && bShown == other.bShown; }
};

BOOL CALLBACK NoteWindowPlace(HWND hWnd, LPARAM lParam)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rect), 2);
    const bool bShown = (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
    (*reinterpret_cast<std::map<HWND, WindowPlace>*>(lParam))[hWnd] = {rect, bShown};
    return TRUE;
}

std::map<HWND, WindowPlace> PlacesOfTheWindowsIn(const CWnd& frame)
{
    std::map<HWND, WindowPlace> aPlaces;
    ::EnumChildWindows(frame.m_hWnd, NoteWindowPlace, reinterpret_cast<LPARAM>(&aPlaces));
    return aPlaces;
}

// A mouse message posted to the window at a point of the screen (in the
// window's client coordinates, as the system gives it), for the message
// loop to deliver.
void PostMouse(const CWnd& wnd, UINT nMessage, WPARAM wParam, CPoint ptScreen)
{
    ::ScreenToClient(wnd.m_hWnd, &ptScreen);
    ::PostMessage(wnd.m_hWnd, nMessage, wParam, MAKELPARAM(ptScreen.x, ptScreen.y));
}

// The press, move and release a double click brings, at a point of the screen.
void PostDoubleClick(const CWnd& wnd, CPoint ptScreen)
{
    PostMouse(wnd, WM_LBUTTONDOWN, MK_LBUTTON, ptScreen);
    PostMouse(wnd, WM_LBUTTONUP, 0, ptScreen);
    PostMouse(wnd, WM_LBUTTONDBLCLK, MK_LBUTTON, ptScreen);
    PostMouse(wnd, WM_LBUTTONUP, 0, ptScreen);
}

// The double click on a floating frame's caption, which the system sends
// as a non-client message with the point on the screen. (The press before
// it would start a drag, which the release ends without a change.)
void PostCaptionDoubleClick(const CWnd& frame)
{
    CRect rect;
    frame.GetWindowRect(&rect);
    const CPoint ptCaption(rect.left + 20, rect.top + ::GetSystemMetrics(SM_CYSMCAPTION) / 2 + 2);
    ASSERT_EQ(HTCAPTION, ::SendMessage(frame.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptCaption.x, ptCaption.y)));
    ::PostMessage(frame.m_hWnd, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(ptCaption.x, ptCaption.y));
}

// A point of the tree bar's caption, off its buttons (screen).
CPoint TreeBarCaptionPoint(const CTKSizeControlBar& bar)
{
    CRect rect;
    bar.GetWindowRect(&rect);
    return rect.TopLeft() + CSize(bar.m_rectCaption.left + 10, bar.m_rectCaption.CenterPoint().y);
}

// The middle of the toolbar's first separator, off its buttons (screen).
CPoint FirstSeparatorPoint(const CWnd& toolBar)
{
    const int nButtons = static_cast<int>(::SendMessage(toolBar.m_hWnd, TB_BUTTONCOUNT, 0, 0));
    for (int n = 0; n < nButtons; ++n) {
        TBBUTTON button = {};
        ::SendMessage(toolBar.m_hWnd, TB_GETBUTTON, n, reinterpret_cast<LPARAM>(&button));
        CRect rect;
        if ((button.fsStyle & TBSTYLE_SEP) &&
            ::SendMessage(toolBar.m_hWnd, TB_GETITEMRECT, n, reinterpret_cast<LPARAM>(&rect))) {
            CPoint point = rect.CenterPoint();
            ::ClientToScreen(toolBar.m_hWnd, &point);
            return point;
        }
    }
    ADD_FAILURE() << "the toolbar has no separator";
    return CPoint();
}

// The user takes the toolbar at its first separator and lets it go over
// the frame's right edge, half way down: the drag's outline, held at the
// pressed point, then touches that edge alone.
void MoveToolBarToTheRightEdge(CFrameWnd& frame, CControlBar& toolBar)
{
    CRect rectEdge;
    frame.GetControlBar(AFX_IDW_DOCKBAR_RIGHT)->GetWindowRect(&rectEdge);
    const CPoint ptPress = FirstSeparatorPoint(toolBar);
    const CPoint ptDrop(rectEdge.left + 2, rectEdge.CenterPoint().y);
    PostMouse(toolBar, WM_LBUTTONDOWN, MK_LBUTTON, ptPress);
    PostMouse(toolBar, WM_MOUSEMOVE, MK_LBUTTON, ptDrop);
    PostMouse(toolBar, WM_LBUTTONUP, 0, ptDrop);
}

// The stored layout's value, as the program wrote it at its last close.
std::vector<BYTE> StoredLayout(const CWinApp& app)
{
    const std::string sKey = StoredLayoutKey(app);
    DWORD nSize = 0;
    if (::RegGetValueA(HKEY_CURRENT_USER, sKey.c_str(), "Main", RRF_RT_REG_BINARY, nullptr, nullptr, &nSize) !=
        ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(nSize);
    ::RegGetValueA(HKEY_CURRENT_USER, sKey.c_str(), "Main", RRF_RT_REG_BINARY, nullptr, bytes.data(), &nSize);
    return bytes;
}

// The floating frames the main window owns: each with the number of bars
// it holds and whether it shows.
struct FloatingFrame {
    int nBars;
    bool bShown;
};

std::vector<FloatingFrame> FloatingFramesOf(const CWnd& frame)
{
    struct Search {
        HWND hWndOwner;
        std::vector<FloatingFrame> aFrames;
    } search = {frame.m_hWnd, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND hWnd, LPARAM lParam) -> BOOL {
        auto* pSearch = reinterpret_cast<Search*>(lParam);
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)) &&
            ::GetWindow(hWnd, GW_OWNER) == pSearch->hWndOwner) {
            const int nBars = static_cast<CMiniDockFrameWnd*>(pWnd)->m_wndDockBar.GetDockedCount();
            pSearch->aFrames.push_back({nBars, ::IsWindowVisible(hWnd) != FALSE});
        }
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.aFrames;
}

// The class and id of a window, for a failure's message.
std::string WindowName(HWND hWnd)
{
    char szClass[64] = {};
    ::GetClassName(hWnd, szClass, sizeof(szClass));
    return std::string(szClass) + " #" + std::to_string(::GetDlgCtrlID(hWnd));
}

}  // namespace

// Every layout places the bars, the tab strip and the project area again.
// Each placement is a round of position messages (and under Wine a request
// to the window server), so only a window whose place or visibility changes
// is placed: after each of the user's steps the windows of the frame that
// were sent a position change are exactly those that moved, were sized,
// shown or hidden.
TEST_F(CShellWindowsTest, ALayoutPlacesOnlyTheWindowsWhosePlaceChanges)
{
    PumpMessages();
    const auto sendToTheMainWindow = [this](UINT nMessage, WPARAM wParam) {
        return [this, nMessage, wParam] {
            MainFrame().SendMessage(nMessage, wParam, 0);
            PumpMessages();
        };
    };
    const struct {
        const char* pszStep;
        std::function<void()> step;
    } aSteps[] = {
        {"a layout with nothing changed", [this] { MainFrame().RecalcLayout(); }},
        {"the status bar turned off", sendToTheMainWindow(WM_COMMAND, ID_VIEW_STATUS_BAR)},
        {"the status bar turned on again", sendToTheMainWindow(WM_COMMAND, ID_VIEW_STATUS_BAR)},
        {"the tree bar turned off", sendToTheMainWindow(WM_COMMAND, ID_VIEW_EXPLORER_BAR)},
        {"the tree bar turned on again", sendToTheMainWindow(WM_COMMAND, ID_VIEW_EXPLORER_BAR)},
        {"the main window maximised", sendToTheMainWindow(WM_SYSCOMMAND, SC_MAXIMIZE)},
        {"the main window restored", sendToTheMainWindow(WM_SYSCOMMAND, SC_RESTORE)},
        {"a layout with nothing changed after them", [this] { MainFrame().RecalcLayout(); }},
    };
    for (const auto& step : aSteps) {
        SCOPED_TRACE(step.pszStep);
        const std::map<HWND, WindowPlace> aBefore = PlacesOfTheWindowsIn(MainFrame());
        g_aWindowsPlaced.clear();
        const HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, NoteWindowPlaced, nullptr, ::GetCurrentThreadId());
        step.step();
        ::UnhookWindowsHookEx(hHook);
        const std::map<HWND, WindowPlace> aAfter = PlacesOfTheWindowsIn(MainFrame());
        for (const auto& [hWnd, place] : aBefore) {
            const auto itAfter = aAfter.find(hWnd);
            const bool bChanged = itAfter == aAfter.end() || !(itAfter->second == place);
            EXPECT_EQ(bChanged, g_aWindowsPlaced.count(hWnd) != 0) << WindowName(hWnd);
        }
    }
}

// Every layout measures each docked toolbar, and the frame is made on the
// way to the program's first window: whatever it docks, shows and attaches
// meanwhile, it is laid out once (the menu bar may ask for a second pass),
// with every bar in its place when LoadFrame returns.
TEST_F(CShellWindowsTest, IsLaidOutOnceWhileItIsMade)
{
    g_nStatusBarLayouts = 0;
    CMainFrame* pFrame = MakeFrameWatchedBy(WH_CALLWNDPROC, CountStatusBarLayouts);
    ASSERT_NE(nullptr, pFrame);

    EXPECT_GE(g_nStatusBarLayouts, 1);
    EXPECT_LE(g_nStatusBarLayouts, 2);
    CControlBar* pMenuBar = pFrame->GetControlBar(AFX_IDW_MENUBAR);
    CControlBar* pToolBar = pFrame->GetControlBar(AFX_IDW_TOOLBAR);
    CControlBar* pStatusBar = pFrame->GetControlBar(AFX_IDW_STATUS_BAR);
    ASSERT_TRUE(pMenuBar != nullptr && pToolBar != nullptr && pStatusBar != nullptr);
    EXPECT_EQ(0, RectInFrame(*pFrame, *pMenuBar).top);
    EXPECT_EQ(RectInFrame(*pFrame, *pMenuBar).bottom, RectInFrame(*pFrame, *pToolBar).top);
    EXPECT_EQ(ClientRectOf(pFrame->m_hWnd).bottom, RectInFrame(*pFrame, *pStatusBar).bottom);
    pFrame->DestroyWindow();
}

// The places (in the parent) each window of the thread took, in order, as
// its WM_WINDOWPOSCHANGED found it: a window made without size in a hidden
// frame notes none before its first move.
std::map<HWND, std::vector<CRect>> g_aPlacesTaken;

LRESULT CALLBACK NotePlaceTaken(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->message == WM_WINDOWPOSCHANGED) {
        CRect rect;
        ::GetWindowRect(pMessage->hwnd, &rect);
        ::MapWindowPoints(HWND_DESKTOP, ::GetParent(pMessage->hwnd), reinterpret_cast<LPPOINT>(&rect), 2);
        std::vector<CRect>& aPlaces = g_aPlacesTaken[pMessage->hwnd];
        if (aPlaces.empty() || aPlaces.back() != rect)
            aPlaces.push_back(rect);
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// Each bar goes from where it was made to its place in one move while the
// frame is made (at most two places noted): each move is a round of
// position messages, a request to the window server and, for the tree bar,
// a paint (the tree bar was sized in its row first and moved there after).
TEST_F(CShellWindowsTest, EachBarComesToItsPlaceInOneMoveWhileTheFrameIsMade)
{
    g_aPlacesTaken.clear();
    CMainFrame* pFrame = MakeFrameWatchedBy(WH_CALLWNDPROC, NotePlaceTaken);
    ASSERT_NE(nullptr, pFrame);

    const struct {
        const char* pszBar;
        UINT nID;
    } kBars[] = {
        {"the menu bar", AFX_IDW_MENUBAR},
        {"the toolbar", AFX_IDW_TOOLBAR},
        {"the tree bar", ID_VIEW_EXPLORER_BAR},
        {"the status bar", AFX_IDW_STATUS_BAR},
    };
    for (const auto& bar : kBars) {
        SCOPED_TRACE(bar.pszBar);
        CControlBar* pBar = pFrame->GetControlBar(bar.nID);
        ASSERT_NE(nullptr, pBar);
        const std::vector<CRect>& aPlaces = g_aPlacesTaken[pBar->m_hWnd];
        ASSERT_FALSE(aPlaces.empty());
        EXPECT_LE(aPlaces.size(), 2u);
        EXPECT_EQ(RectInFrame(*pBar->GetParent(), *pBar), aPlaces.back());
    }
    pFrame->DestroyWindow();
}

// The parent each window of the thread was made in.
std::map<HWND, HWND> g_aCreationParents;

LRESULT CALLBACK NoteCreationParent(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND) {
        const auto* pCreate = reinterpret_cast<const CBT_CREATEWND*>(lParam);
        g_aCreationParents[reinterpret_cast<HWND>(wParam)] = pCreate->lpcs->hwndParent;
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// A docked bar is made in its dock bar: one moved there afterwards changes
// its parent, at which Wine's display driver fetches the window's icons
// anew. The toolbar controls still notify the frame, as they did when the
// frame made them.
TEST_F(CShellWindowsTest, MakesEachDockedBarInItsDockBar)
{
    g_aCreationParents.clear();
    CMainFrame* pFrame = MakeFrameWatchedBy(WH_CBT, NoteCreationParent);
    ASSERT_NE(nullptr, pFrame);

    const struct {
        const char* pszBar;
        UINT nID;
        UINT nDockBarID;
        bool bNotifiesTheFrame;
    } kBars[] = {
        {"the menu bar", AFX_IDW_MENUBAR, AFX_IDW_DOCKBAR_TOP, true},
        {"the toolbar", AFX_IDW_TOOLBAR, AFX_IDW_DOCKBAR_TOP, true},
        {"the tree bar", ID_VIEW_EXPLORER_BAR, AFX_IDW_DOCKBAR_LEFT, false},
    };
    for (const auto& bar : kBars) {
        SCOPED_TRACE(bar.pszBar);
        CControlBar* pBar = pFrame->GetControlBar(bar.nID);
        ASSERT_NE(nullptr, pBar);
        ASSERT_NE(nullptr, pBar->m_pDockBar);
        EXPECT_EQ(bar.nDockBarID, static_cast<UINT>(pBar->m_pDockBar->GetDlgCtrlID()));
        EXPECT_EQ(pBar->m_pDockBar->m_hWnd, g_aCreationParents[pBar->m_hWnd]);
        if (bar.bNotifiesTheFrame) {
            const HWND hNotified = reinterpret_cast<HWND>(pBar->SendMessage(TB_SETPARENT, 0));
            pBar->SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(hNotified));
            EXPECT_EQ(pFrame->m_hWnd, hNotified);
        }
    }
    pFrame->DestroyWindow();
}

TEST_F(CShellWindowsTest, RepaintsTheWholeMDIAreaWhenTheFrameChangesSize)
{
    struct Row {
        const char* lpszCase;
        CSize size;
    };
    const Row rows[] = {
        {"narrower", CSize(600, 560)},
        {"lower", CSize(600, 420)},
        {"wider and higher", CSize(820, 640)},
    };
    const HWND hWndClient = MainFrame().m_hWndMDIClient;
    MainFrame().SetWindowPos(nullptr, 20, 20, 760, 560, SWP_NOZORDER | SWP_NOACTIVATE);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        MainFrame().UpdateWindow();
        ::UpdateWindow(hWndClient);
        ASSERT_TRUE(UpdateRectOf(hWndClient).IsRectEmpty());

        MainFrame().SetWindowPos(nullptr, 0, 0, row.size.cx, row.size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(UpdateRectOf(hWndClient), ClientRectOf(hWndClient));
    }
}

// The start puts back the layout stored at the last close, which is mostly
// the one the frame is made with: then no window of the frame is placed or
// restyled, and the screen shows the frame as before. A stored layout the
// frame does not have (the user turned a bar off since) is put back whole.
TEST_F(CShellWindowsTest, PuttingBackTheLayoutTheFrameHasTouchesNoWindow)
{
    struct Row {
        const char* lpszCase;
        UINT nCommandAfterStoring;  // 0: none
        bool bTouches;
    };
    const Row rows[] = {
        {"the layout as stored", 0, false},
        {"the tree bar turned off since", ID_VIEW_EXPLORER_BAR, true},
        {"the status bar turned off since", ID_VIEW_STATUS_BAR, true},
        {"the toolbar turned off since", ID_VIEW_TOOLBAR, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        PumpMessages();
        CTKWorkspaceState().StoreToRegistry();
        const std::map<HWND, WindowPlace> aStored = PlacesOfTheWindowsIn(MainFrame());
        const std::vector<COLORREF> aStoredPixels = SettledClientPixels(MainFrame().m_hWnd);
        if (row.nCommandAfterStoring != 0) {
            Command(row.nCommandAfterStoring);
            PumpMessages();
        }

        g_aWindowsTouched.clear();
        const HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, NoteWindowTouched, nullptr, ::GetCurrentThreadId());
        EXPECT_TRUE(CTKWorkspaceState().LoadFromRegistry());
        ::UnhookWindowsHookEx(hHook);
        PumpMessages();

        EXPECT_EQ(row.bTouches, !g_aWindowsTouched.empty());
        EXPECT_TRUE(aStored == PlacesOfTheWindowsIn(MainFrame()));
        EXPECT_TRUE(ComesToShow(MainFrame().m_hWnd, aStoredPixels));
    }
}

// A docked bar floated by a double click and docked again by a double click
// on its floating frame's caption comes back where it showed, and the frame
// shows as before: the tree bar as a start without a stored layout docks it
// (the start's layout placed the left dock bar, 46 pixels down, only after
// it had noted where the tree bar was docked), the toolbar at the top, and
// the toolbar the user moved to the right edge, whose row it left at the
// top. Floating takes a bar's border line; docking that did not give it
// back left the toolbar a line thinner, with the tree bar and the project
// area a pixel higher than before.
TEST_F(CShellWindowsTest, ABarFloatedAndDockedAgainByDoubleClicksComesBackWhereItShowed)
{
    struct Row {
        const char* lpszCase;
        bool bToolBar;  // else the tree bar
        bool bMovedToTheRightEdge;
    };
    const Row rows[] = {
        {"the tree bar, as the start docks it", false, false},
        {"the toolbar, as the start docks it", true, false},
        {"the toolbar, moved to the right edge", true, true},
    };
    PumpMessages();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CControlBar& bar = row.bToolBar ? *ToolBars()[0] : static_cast<CControlBar&>(TreeBar());
        if (row.bMovedToTheRightEdge) {
            MoveToolBarToTheRightEdge(MainFrame(), bar);
            PumpMessages();
            ASSERT_NE(nullptr, bar.m_pDockBar);
            ASSERT_EQ(AFX_IDW_DOCKBAR_RIGHT, bar.m_pDockBar->GetDlgCtrlID());
        }
        const CRect rectDocked = RectInFrame(MainFrame(), bar);
        const CRect rectTreeBar = RectInFrame(MainFrame(), TreeBar());
        const std::vector<COLORREF> aDockedPixels = SettledClientPixels(MainFrame().m_hWnd);

        PostDoubleClick(bar, row.bToolBar ? FirstSeparatorPoint(bar) : TreeBarCaptionPoint(TreeBar()));
        PumpMessages();
        ASSERT_TRUE(bar.IsFloating());
        PostCaptionDoubleClick(*bar.GetParentFrame());
        PumpMessages();

        ASSERT_FALSE(bar.IsFloating());
        EXPECT_EQ(rectDocked, RectInFrame(MainFrame(), bar));
        EXPECT_EQ(rectTreeBar, RectInFrame(MainFrame(), TreeBar()));
        EXPECT_TRUE(ComesToShow(MainFrame().m_hWnd, aDockedPixels));
    }
}

// The user floats the tree bar, sizes and moves its frame, and leaves the
// program; at every later start it comes back floating where and as large
// as he left it, in one floating frame (no empty hidden one beside it), and
// the layout stored at each close keeps its length: the left dock bar kept
// a second place for the bar at every start, and grew.
TEST_F(CShellWindowsTest, AFloatingTreeBarComesBackInItsPlaceAndSizeAtEveryStart)
{
    PumpMessages();
    PostDoubleClick(TreeBar(), TreeBarCaptionPoint(TreeBar()));
    PumpMessages();
    ASSERT_TRUE(TreeBar().IsFloating());
    const CRect rectLeft(422, 240, 422 + 300, 240 + 517);
    TreeBar().GetParentFrame()->SetWindowPos(nullptr, rectLeft.left, rectLeft.top, rectLeft.Width(),
                                             rectLeft.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
    MainFrame().SendMessage(WM_CLOSE);
    const size_t nStoredBytes = StoredLayout(App()).size();
    ASSERT_GT(nStoredBytes, 0u);
    for (int nStart = 1; nStart <= 10; ++nStart) {
        SCOPED_TRACE(::testing::Message() << "start " << nStart);
        ASSERT_NO_FATAL_FAILURE(RestartApplication());
        PumpMessages();
        ASSERT_TRUE(TreeBar().IsFloating());
        CRect rectNow;
        TreeBar().GetParentFrame()->GetWindowRect(&rectNow);
        EXPECT_EQ(rectLeft, rectNow);
        const std::vector<FloatingFrame> aFrames = FloatingFramesOf(MainFrame());
        ASSERT_EQ(1u, aFrames.size()) << "one floating frame";
        EXPECT_EQ(1, aFrames[0].nBars);
        EXPECT_TRUE(aFrames[0].bShown);
        MainFrame().SendMessage(WM_CLOSE);
        EXPECT_EQ(nStoredBytes, StoredLayout(App()).size());
    }
}

TEST_F(CShellWindowsTest, OpensAtTheNextStartWhereTheUserLeftIt)
{
    struct Row {
        const char* lpszCase;
        UINT nShowCmd;
        bool bZoomed;
    };
    const Row rows[] = {
        {"normal", SW_SHOWNORMAL, false},
        {"maximised", SW_SHOWMAXIMIZED, true},
    };
    const CRect rectNormal(70, 40, 770, 540);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof(placement);
        MainFrame().GetWindowPlacement(&placement);
        placement.rcNormalPosition = rectNormal;
        placement.showCmd = row.nShowCmd;
        MainFrame().SetWindowPlacement(&placement);
        MainFrame().SendMessage(WM_CLOSE);

        ASSERT_NO_FATAL_FAILURE(RestartApplication());
        MainFrame().GetWindowPlacement(&placement);
        EXPECT_EQ(CRect(placement.rcNormalPosition), rectNormal);
        EXPECT_EQ(MainFrame().IsZoomed() != FALSE, row.bZoomed);
        EXPECT_TRUE(MainFrame().IsWindowVisible());
        // Both toolbars carry one id; the hidden one's stored state is its own.
        EXPECT_TRUE(MainFrame().GetControlBar(AFX_IDW_TOOLBAR)->IsWindowVisible());
    }
}

// The window shows first where the user left it, at the place and size
// and maximised or not: it does not show where a new window goes and then
// move there, painted twice. What the user sees once the start is over is
// the window as it was at the close.
TEST_F(CShellWindowsTest, ShowsFirstWhereTheUserLeftIt)
{
    struct Row {
        const char* lpszCase;
        bool bMaximised;
    };
    const Row rows[] = {
        {"normal", false},
        {"maximised", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        MainFrame().ShowWindow(SW_SHOWNORMAL);
        MainFrame().MoveWindow(90, 50, 720, 520);
        if (row.bMaximised)
            MainFrame().PostMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        PumpMessages();
        CRect rectLeft;
        MainFrame().GetWindowRect(&rectLeft);
        const std::vector<COLORREF> aLeftPixels = SettledClientPixels(MainFrame().m_hWnd);
        MainFrame().SendMessage(WM_CLOSE);

        NotingPlaces([this] {
            ASSERT_NO_FATAL_FAILURE(RestartApplication());
            PumpMessages();
        });

        EXPECT_EQ(row.bMaximised, MainFrame().IsZoomed() != FALSE);
        const std::vector<CRect> aShownAt = PlacesNoted(MainFrame().m_hWnd, true);
        ASSERT_FALSE(aShownAt.empty());
        for (const CRect& rect : aShownAt)
            EXPECT_EQ(rectLeft, rect);
        EXPECT_TRUE(ComesToShow(MainFrame().m_hWnd, aLeftPixels));
    }
}

// The window is made where the user left it: from its creation to its
// first show it has the stored normal place and size, and is not made where
// a new window goes and then moved and laid out again while hidden. Without
// a stored place, or with one on no monitor present, it is made where a new
// window goes and stays there, on the screen; the stored show command holds
// either way.
TEST_F(CShellWindowsTest, IsMadeWhereTheUserLeftIt)
{
    enum class EStored { asLeft, nothing, onNoMonitor };
    struct Row {
        const char* lpszCase;
        EStored stored;
        bool bMaximised;
    };
    const Row rows[] = {
        {"normal", EStored::asLeft, false},
        {"maximised", EStored::asLeft, true},
        {"nothing stored", EStored::nothing, false},
        {"maximised, its normal place on no monitor", EStored::onNoMonitor, true},
    };
    const CRect rectLeft(90, 50, 810, 570);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        MainFrame().ShowWindow(SW_SHOWNORMAL);
        MainFrame().MoveWindow(&rectLeft);
        if (row.bMaximised)
            MainFrame().PostMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        PumpMessages();
        const std::vector<COLORREF> aLeftPixels = SettledClientPixels(MainFrame().m_hWnd);
        MainFrame().SendMessage(WM_CLOSE);
        if (row.stored == EStored::nothing)
            ForgetTheStoredLayout(App());
        if (row.stored == EStored::onNoMonitor)
            MoveTheStoredNormalPlace(CRect(5000, 4000, 5720, 4520));

        NotingPlaces([this] {
            ASSERT_NO_FATAL_FAILURE(RestartApplication());
            PumpMessages();
        });

        const std::vector<CRect> aMadeAt = PlacesNoted(MainFrame().m_hWnd, false);
        ASSERT_FALSE(aMadeAt.empty());
        for (const CRect& rect : aMadeAt)
            EXPECT_EQ(aMadeAt.front(), rect);
        EXPECT_EQ(row.bMaximised, MainFrame().IsZoomed() != FALSE);
        EXPECT_NE(nullptr, ::MonitorFromWindow(MainFrame().m_hWnd, MONITOR_DEFAULTTONULL));
        if (row.stored == EStored::asLeft) {
            EXPECT_EQ(rectLeft, aMadeAt.front());
            EXPECT_TRUE(ComesToShow(MainFrame().m_hWnd, aLeftPixels));
        }
    }
}

// A layout is stored at the close with the toolbar in use alone; one
// stored while both toolbars were made loads as well. Either way the next
// start, with either export target, gives the stored toolbar state to the
// one toolbar it makes, and the other target's toolbar, made when the target
// changes, shows at the top.
TEST_F(CShellWindowsTest, LoadsAStoredLayoutWithEitherExportTarget)
{
    struct Row {
        const char* lpszCase;
        int nStoredTarget;
        bool bStoredShown;
        bool bBothToolBars;  // stored without dropping the hidden toolbar
        int nNextTarget;
    };
    const Row rows[] = {
        {"same target", 11, true, false, 11},
        {"toolbar hidden, other target", 11, false, false, 12},
        {"stored for Word, workbook next", 12, true, false, 11},
        {"both toolbars, same target", 11, true, true, 11},
        {"both toolbars, other target", 11, true, true, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        App().m_nExportTyp = OtherExportTarget(row.nStoredTarget);  // the other toolbar is made too
        MainFrame().ShowExportToolBar();
        App().m_nExportTyp = row.nStoredTarget;
        MainFrame().ShowExportToolBar();
        if (!row.bStoredShown)
            Command(ID_VIEW_TOOLBAR);
        if (row.bBothToolBars)
            CTKWorkspaceState().StoreToRegistry();
        else
            MainFrame().SendMessage(WM_CLOSE);

        ASSERT_NO_FATAL_FAILURE(RestartWithExportTarget(row.nNextTarget));
        const std::vector<CControlBar*> aBars = ToolBars();
        ASSERT_EQ(1u, aBars.size());
        EXPECT_EQ(row.bStoredShown, IsShown(aBars[0]));
        if (row.bStoredShown)
            ExpectBelowTheMenuBar(MainFrame(), aBars[0]);

        App().m_nExportTyp = OtherExportTarget(row.nNextTarget);
        MainFrame().ShowExportToolBar();
        ASSERT_EQ(2u, ToolBars().size());
        EXPECT_FALSE(IsShown(aBars[0]));
        EXPECT_TRUE(IsShown(ToolBars()[1]));
        ExpectBelowTheMenuBar(MainFrame(), ToolBars()[1]);
    }
}

TEST_F(CShellWindowsTest, AsksOnceWhetherToSaveTheWorkspaceWhenClosed)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    ASSERT_TRUE(App().m_bWorkspaceModified);
    m_boxes.m_boxes.clear();
    m_boxes.Answer({IDNO, IDCANCEL});

    MainFrame().SendMessage(WM_CLOSE);
    PumpMessages();

    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].sText, "Save changes to Untitled?");
    EXPECT_EQ(App().m_pMainWnd, nullptr);
}
