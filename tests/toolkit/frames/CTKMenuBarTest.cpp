// Tests of the menu bar on the test main frame: the menu the frame is made
// with shown on the bar and never held by the window (nor lost when the
// creation fails), button widths per look, the hooks' lifetime, keyboard mode by
// Alt alone, hot switching between dropped items, the keys taken while a
// popup is open, the MDI client's menus, the menu bar's row, context help,
// the stored menus with their window list and damaged values, items from
// a packed buffer, the organizer's bitmap menu under a dropped item, and
// the maximised child's system menu at its icon and its buttons in every look.
// Popups are tracked for real and ended by a timer calling EndMenu; hook
// events are handed to the frame's handlers as built records.

#include "AfxModalState.h"
#include "AfxSwallowedCommand.h"
#include "CTKTestMainFrame.h"
#include "TKFrameTestFixture.h"

#include "tests/toolkit/skins/CTKTestCanvas.h"
#include "tests/toolkit/skins/CTKTestSystem.h"
#include "tests/toolkit/skins/TKMenuItemRecordBytes.h"
#include "toolkit/frames/CTKBitmapMenu.h"
#include "toolkit/frames/CTKMenuStateBlob.h"
#include "toolkit/skins/CTKMenuSkin.h"
#include "toolkit/skins/CTKSkin2003.h"
#include "toolkit/skins/CTKSkinClassic.h"
#include "toolkit/skins/CTKSkinXP.h"
#include "toolkit/skins/CTKSkinnedApp.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

const UINT kIdNew = 57600;
const UINT kIdCascade = 57650;
const LPARAM kAltHeld = 0x20000000;
const LPARAM kKeyUp = static_cast<LPARAM>(0xC0000000);

// What the timer does at each tick while a popup is tracked; the popups
// the frame opened, in order.
std::vector<std::function<void()>> s_ticks;
size_t s_nTick = 0;
std::vector<HMENU> s_openedPopups;
size_t s_nPopupsBeforeDrop = 0;

// A tick may come while the drop still dispatches what was pending, before
// its first popup is tracked (a loaded machine): the script waits for that
// popup. Once the script has run, every tick ends the menu being tracked: a
// popup that opens only after the last scripted tick is ended by the next
// one, so the drop always returns. DropWithTicks kills the timer.
void CALLBACK RunTick(HWND, UINT, UINT_PTR, DWORD)
{
    if (s_openedPopups.size() == s_nPopupsBeforeDrop)
        return;
    if (s_nTick >= s_ticks.size()) {
        ::EndMenu();
        return;
    }
    s_ticks[s_nTick++]();
}

LRESULT CALLBACK RecordOpenedPopup(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->message == WM_INITMENUPOPUP)
        s_openedPopups.push_back(reinterpret_cast<HMENU>(pMessage->wParam));
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// Looks at each popup as soon as the frame has made it ready.
std::function<void(HMENU)> s_lookAtReadyPopup;

LRESULT CALLBACK LookAtReadyPopup(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->message == WM_INITMENUPOPUP && s_lookAtReadyPopup)
        s_lookAtReadyPopup(reinterpret_cast<HMENU>(pMessage->wParam));
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// What the frame showed in context-help mode; then Escape.
CTKTestMainFrame* s_pHelpFrame = nullptr;
int s_nHelpModeSeen = -1;
CString s_sPromptSeen;

void CALLBACK RecordHelpModeAndLeave(HWND hWnd, UINT, UINT_PTR nID, DWORD)
{
    ::KillTimer(hWnd, nID);
    s_pHelpFrame->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    s_nHelpModeSeen = s_pHelpFrame->m_bHelpMode;
    s_sPromptSeen = s_pHelpFrame->m_wndStatusBar.GetPaneText(0);
}

// The system's tracking of a pressed caption button follows the mouse
// moves until the button goes up, and a tracked menu moves its highlight to
// the item under the pointer (a popup shown under a resting pointer gets a
// move too); moves of the display's pointer, which other tests share, are
// dropped, so a press counts where it was given and the keys a test types
// into a menu start from the highlight the keys gave.
LRESULT CALLBACK DropPointerMovesWhileTracking(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const MSG*>(lParam);
    if ((nCode == MSGF_MAX || nCode == MSGF_MENU) &&
        (pMessage->message == WM_MOUSEMOVE || pMessage->message == WM_NCMOUSEMOVE))
        return 1;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The Down presses that bring a freshly opened popup's highlight to the
// item of nID (the first press highlights the first item; separators are
// passed over); 0 when the popup has no such item.
int KeyStepsTo(HMENU hPopup, UINT nID)
{
    int nSteps = 0;
    for (int nPos = 0; nPos < ::GetMenuItemCount(hPopup); ++nPos) {
        if (::GetMenuState(hPopup, static_cast<UINT>(nPos), MF_BYPOSITION) & MF_SEPARATOR)
            continue;
        ++nSteps;
        if (::GetMenuItemID(hPopup, nPos) == nID)
            return nSteps;
    }
    return 0;
}

// A system command and whether a system menu offers it.
struct CSystemItem {
    UINT nCommand;
    bool bEnabled;
};

// "61456 enabled", "61472 grey", ... for each item: as the popup shows it,
// or as expected without a popup.
std::vector<std::string> SystemItemStates(const std::vector<CSystemItem>& items, HMENU hPopup = nullptr)
{
    std::vector<std::string> states;
    for (const CSystemItem& item : items) {
        bool bEnabled = item.bEnabled;
        if (hPopup != nullptr) {
            const UINT nState =
                ::GetMenuState(hPopup, CTKBitmapMenuOrganizer::ToolkitCommandOf(item.nCommand), MF_BYCOMMAND);
            bEnabled = (nState & (MF_GRAYED | MF_DISABLED)) == 0;
        }
        states.push_back(std::to_string(item.nCommand) + (bEnabled ? " enabled" : " grey"));
    }
    return states;
}

// "&File" (New, a separator), "&View" (a popup of its own), "&Help".
HMENU MakeMenu()
{
    HMENU hMenu = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, kIdNew, "&New");
    ::AppendMenu(hFile, MF_SEPARATOR, 0, nullptr);
    HMENU hView = ::CreatePopupMenu();
    HMENU hSub = ::CreatePopupMenu();
    ::AppendMenu(hSub, MF_STRING, ID_TK_COMMAND, "&Item");
    ::AppendMenu(hView, MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), "&Sub");
    HMENU hHelp = ::CreatePopupMenu();
    ::AppendMenu(hHelp, MF_STRING, ID_TK_COMMAND, "&About");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hView), "&View");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hHelp), "&Help");
    return hMenu;
}

std::vector<CString> ItemTexts(HMENU hMenu)
{
    std::vector<CString> texts;
    for (const CTKMenuStateItem& item : CTKMenuStateBlob::FromMenu(hMenu))
        texts.push_back(item.sText);
    return texts;
}

// The visible window of this thread that covers ptScreen as a child of the
// desktop: the window that joins a dropped item to its menu.
HWND FindJoinWindow(CPoint ptScreen)
{
    struct Search {
        CPoint pt;
        HWND hFound;
    } search = {ptScreen, nullptr};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            auto* pSearch = reinterpret_cast<Search*>(lParam);
            CRect rect;
            ::GetWindowRect(hWnd, &rect);
            if (::IsWindowVisible(hWnd) && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) && rect.PtInRect(pSearch->pt))
                pSearch->hFound = hWnd;
            return pSearch->hFound == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

// The colour that hWnd shows at ptScreen, read from its own surface.
COLORREF PixelOfWindow(HWND hWnd, CPoint ptScreen)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    HDC hDC = ::GetWindowDC(hWnd);
    const COLORREF cr = ::GetPixel(hDC, ptScreen.x - rect.left, ptScreen.y - rect.top);
    ::ReleaseDC(hWnd, hDC);
    return cr;
}

// What a host frame holds while its OnCreate runs: the window's own menu and
// the menu the frame's GetMenu gives. The frame fails there when told to,
// which deletes it, hence a record outside the frame.
const HMENU kMenuNotSeen = reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1));
struct CTKCreationRecord {
    HMENU hWindowMenu = kMenuNotSeen;
    HMENU hFrameMenu = kMenuNotSeen;
    BOOL bFail = FALSE;
};
CTKCreationRecord g_tkCreationRecord;

class CTKMenuCheckFrame : public CTKTestMainFrame {
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        g_tkCreationRecord.hWindowMenu = ::GetMenu(m_hWnd);
        g_tkCreationRecord.hFrameMenu = GetMenu() != nullptr ? GetMenu()->m_hMenu : nullptr;
        if (g_tkCreationRecord.bFail)
            return -1;
        return CTKTestMainFrame::OnCreate(lpCreateStruct);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTKMenuCheckFrame, CTKTestMainFrame)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// An MDI child window of the system's own, which sets no menu when it
// becomes active.
HWND CreatePlainMDIChild(HWND hWndClient)
{
    static const char kClassName[] = "TKPlainMDIChild";
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ::DefMDIChildProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = kClassName;
    ::RegisterClassA(&wc);
    return ::CreateMDIWindowA(kClassName, "Plain", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, 200, 150, hWndClient,
                              AfxGetInstanceHandle(), 0);
}

// The buttons of the bar's window drawn alone into a picture of the bar
// (the canvas's sentinel colour where nothing was drawn): whether the whole
// button was painted and shows a dark glyph.
struct CDrawnButton {
    bool bCovered = true;
    bool bGlyph = false;
};

CDrawnButton DrawnSystemButton(CTKMenuBar& bar, const CRect& rectButton)
{
    CRect rectWindow;
    bar.GetWindowRect(&rectWindow);
    CTKTestCanvas canvas(rectWindow.Width(), rectWindow.Height());
    bar.DrawSystemButtons(&canvas.m_dc);
    CDrawnButton drawn;
    for (int y = rectButton.top; y < rectButton.bottom; ++y) {
        for (int x = rectButton.left; x < rectButton.right; ++x) {
            const COLORREF cr = canvas.m_dc.GetPixel(x, y);
            drawn.bCovered = drawn.bCovered && cr != CTKTestCanvas::kSentinel;
            drawn.bGlyph = drawn.bGlyph || (GetRValue(cr) < 96 && GetGValue(cr) < 96 && GetBValue(cr) < 96 &&
                                            cr != CTKTestCanvas::kSentinel);
        }
    }
    return drawn;
}

}  // namespace

class MenuBarTest : public TKFrameTestFixture {
protected:
    std::unique_ptr<CWinApp> MakeApp() override
    {
        auto pApp = std::make_unique<CTKSkinnedApp>();
        pApp->AddSkin(new CTKSkinClassic);
        pApp->AddSkin(new CTKSkinXP);
        pApp->AddSkin(new CTKSkin2003);
        pApp->SetCurrentSkin("Classic");
        return pApp;
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TKFrameTestFixture::SetUp());
        m_pFrame->SetForegroundWindow();
        m_pFrame->SetActiveWindow();
        s_ticks.clear();
        s_nTick = 0;
        s_openedPopups.clear();
    }

    CTKMenuBar& Bar() { return m_pFrame->GetMenuBar(); }
    CTKMenuBarHostCore& Host() { return m_pFrame->GetHostCore(); }

    // Shows the test menu on the bar.
    HMENU ShowTestMenu()
    {
        HMENU hMenu = MakeMenu();
        m_createdMenus.push_back(hMenu);
        Bar().SetMenu(hMenu);
        m_pFrame->RecalcLayout(TRUE);
        PumpMessages();
        return hMenu;
    }

    CPoint ButtonCentre(int nIndex, BOOL bScreen)
    {
        CRect rect;
        Bar().GetMenuItemRect(nIndex, &rect);
        CPoint point = rect.CenterPoint();
        if (bScreen)
            Bar().ClientToScreen(&point);
        return point;
    }

    // A mouse event over button nIndex as the thread's mouse hook sees it,
    // for a message that goes to another window (the open popup's).
    BOOL HookMouse(UINT message, int nIndex)
    {
        MOUSEHOOKSTRUCT record = {};
        record.pt = ButtonCentre(nIndex, TRUE);
        record.hwnd = m_pFrame->m_hWnd;
        return m_pFrame->OnMouseHook(HC_ACTION, message, reinterpret_cast<LPARAM>(&record));
    }

    BOOL HookKey(UINT nVirtKey, LPARAM lKeyData) { return m_pFrame->OnKeyboardHook(HC_ACTION, nVirtKey, lKeyData | 1); }

    // Drops item nIndex and runs the ticks while popups are tracked;
    // returns the popups opened.
    std::vector<HMENU> DropWithTicks(int nIndex, std::vector<std::function<void()>> ticks)
    {
        return OpenWithTicks([&] { Bar().PostMessage(kTKMenuDropItem, static_cast<WPARAM>(nIndex)); },
                             std::move(ticks));
    }

    // Runs open, which may only queue its input, and the ticks while the
    // popups it brings are tracked, deaf to the display's pointer; returns
    // the popups opened.
    static std::vector<HMENU> OpenWithTicks(const std::function<void()>& open,
                                            std::vector<std::function<void()>> ticks)
    {
        s_ticks = std::move(ticks);
        s_nTick = 0;
        s_nPopupsBeforeDrop = s_openedPopups.size();
        HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, RecordOpenedPopup, nullptr, ::GetCurrentThreadId());
        HHOOK hPointerHook =
            ::SetWindowsHookEx(WH_MSGFILTER, DropPointerMovesWhileTracking, nullptr, ::GetCurrentThreadId());
        const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, RunTick);
        open();
        PumpMessages();
        ::KillTimer(nullptr, nTimer);
        ::UnhookWindowsHookEx(hPointerHook);
        ::UnhookWindowsHookEx(hHook);
        return s_openedPopups;
    }

    // Drops item nIndex and hands each popup to look once the frame has
    // handled its WM_INITMENUPOPUP, before it shows: no timer's tick has to
    // find the menu still open, which a loaded display may end early by
    // giving another program the focus.
    void DropAndLook(int nIndex, std::function<void(HMENU)> look)
    {
        s_lookAtReadyPopup = std::move(look);
        HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, LookAtReadyPopup, nullptr, ::GetCurrentThreadId());
        DropWithTicks(nIndex, {});
        ::UnhookWindowsHookEx(hHook);
        s_lookAtReadyPopup = nullptr;
    }

    // In the look named, a child of the frame, maximised, with the bar
    // showing its icon and buttons; null when either failed.
    CMDIChildWnd* NewMaximisedChildIn(const char* pszSkin)
    {
        if (!static_cast<CTKSkinnedApp*>(m_pApp.get())->SetCurrentSkin(pszSkin)) {
            ADD_FAILURE() << "no look " << pszSkin;
            return nullptr;
        }
        CMDIChildWnd* pChild = NewMaximisedChild();
        if (pChild != nullptr && !pChild->IsZoomed())
            ADD_FAILURE() << "the child is not maximised";
        return pChild;
    }

    // A child of the frame, maximised, with the bar showing its icon and
    // buttons.
    CMDIChildWnd* NewMaximisedChild()
    {
        auto* pChild = new CMDIChildWnd;
        if (!pChild->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150),
                            m_pFrame)) {
            ADD_FAILURE() << "the child was not created";
            return nullptr;
        }
        pChild->MDIMaximize();
        m_pFrame->SendMessage(WM_IDLEUPDATECMDUI);
        Bar().SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        PumpMessages();
        return pChild;
    }

    // A click of one of the bar's buttons for the maximised child: down on
    // the button, up where it went down (the bar holds the capture).
    void ClickBarButton(const CRect& rectButton)
    {
        CRect rectWindow;
        Bar().GetWindowRect(&rectWindow);
        CPoint ptScreen = rectButton.CenterPoint();
        ptScreen.Offset(rectWindow.left, rectWindow.top);
        const LRESULT nHitTest = Bar().SendMessage(WM_NCHITTEST, 0, PointParam(ptScreen));
        Bar().SendMessage(WM_NCLBUTTONDOWN, static_cast<WPARAM>(nHitTest), PointParam(ptScreen));
        Bar().SendMessage(WM_LBUTTONUP, 0, PointParam(ClientPointOf(Bar(), rectButton)));
        PumpMessages();
    }

    // A click on the close box in the caption of a restored child: the button
    // goes down on the box, and up again.
    void ClickCaptionCloseBox(HWND hChild)
    {
        CRect rectWindow;
        ::GetWindowRect(hChild, &rectWindow);
        const CPoint ptBox(rectWindow.right - ::GetSystemMetrics(SM_CXFRAME) - ::GetSystemMetrics(SM_CXSIZE) / 2,
                           rectWindow.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2);
        const LRESULT nHitTest = ::SendMessage(hChild, WM_NCHITTEST, 0, PointParam(ptBox));
        ASSERT_EQ(HTCLOSE, nHitTest) << "the close box lies where the caption's buttons begin";
        const HHOOK hHook =
            ::SetWindowsHookEx(WH_MSGFILTER, DropPointerMovesWhileTracking, nullptr, ::GetCurrentThreadId());
        CPoint ptClient = ptBox;
        ::ScreenToClient(hChild, &ptClient);
        ::PostMessage(hChild, WM_LBUTTONUP, 0, PointParam(ptClient));
        ::SendMessage(hChild, WM_NCLBUTTONDOWN, HTCLOSE, PointParam(ptBox));
        ::UnhookWindowsHookEx(hHook);
        PumpMessages();
    }

    void TearDown() override
    {
        TKFrameTestFixture::TearDown();
        for (HMENU hMenu : m_createdMenus)
            ::DestroyMenu(hMenu);
    }

    CTKTestSystem m_system;
    std::vector<HMENU> m_createdMenus;
};

TEST_F(MenuBarTest, FrameHasNoWindowMenuAndBarShowsItsMenuWithMnemonics)
{
    EXPECT_EQ(nullptr, ::GetMenu(m_pFrame->m_hWnd));
    HMENU hShown = Bar().GetMenu();
    ASSERT_NE(nullptr, hShown);
    EXPECT_EQ(hShown, Host().m_hMenu);
    EXPECT_EQ(hShown, m_pFrame->m_hMenuDefault);
    ASSERT_NE(nullptr, m_pFrame->GetMenu());
    EXPECT_EQ(hShown, m_pFrame->GetMenu()->m_hMenu);
    EXPECT_TRUE(Bar().IsVisible());
    EXPECT_EQ(::GetMenuItemCount(hShown), Bar().GetCount());
    EXPECT_EQ(std::vector<int>{0}, Bar().m_mnemonics.ItemsOf('V'));

    ShowTestMenu();
    EXPECT_EQ(3, Bar().GetCount());
    EXPECT_EQ(std::vector<int>{0}, Bar().m_mnemonics.ItemsOf('F'));
    EXPECT_EQ(std::vector<int>{1}, Bar().m_mnemonics.ItemsOf('V'));
    EXPECT_EQ(std::vector<int>{2}, Bar().m_mnemonics.ItemsOf('H'));
    // A check mark set through the frame's menu is the bar's.
    m_pFrame->GetMenu()->CheckMenuItem(kIdNew, MF_BYCOMMAND | MF_CHECKED);
    EXPECT_TRUE(::GetMenuState(Bar().GetMenu(), kIdNew, MF_BYCOMMAND) & MF_CHECKED);
}

// A button is its text's width plus the look's item margin: a 40-pixel text
// makes 52 pixels in Classic and 56 in the other looks.
TEST_F(MenuBarTest, ButtonWidthIsTextPlusTheLooksMargin)
{
    ShowTestMenu();
    const struct {
        const char* pszSkin;
        int nMargin;
    } kLooks[] = {{"Classic", 12}, {"Office XP", 16}, {"Office 2003", 16}};
    for (const auto& look : kLooks) {
        SCOPED_TRACE(look.pszSkin);
        ASSERT_TRUE(static_cast<CTKSkinnedApp*>(m_pApp.get())->SetCurrentSkin(look.pszSkin));
        Bar().UpdateMenuBar(TRUE);
        CClientDC dc(&Bar());
        CFont* pOld = dc.SelectObject(Bar().GetFont());
        for (int i = 0; i < Bar().GetCount(); ++i) {
            CRect rectText(0, 0, 0, 0);
            dc.DrawText(Bar().GetMenuItemText(i), &rectText, DT_CALCRECT | DT_SINGLELINE);
            CRect rectButton;
            Bar().GetItemRect(i, &rectButton);
            EXPECT_EQ(rectText.Width() + look.nMargin, rectButton.Width()) << i;
        }
        dc.SelectObject(pOld);
    }
}

// The bar gives each button its width: a button the control sized itself
// would have its text measured again at every change of any button (each
// width set among them), which cost the start some 2 ms under Wine.
TEST_F(MenuBarTest, EachButtonHasTheWidthTheBarGaveIt)
{
    ShowTestMenu();
    ASSERT_GT(Bar().GetCount(), 0);
    for (int i = 0; i < Bar().GetCount(); ++i) {
        SCOPED_TRACE(i);
        TBBUTTON button = {};
        ASSERT_TRUE(Bar().SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button)));
        EXPECT_EQ(BTNS_DROPDOWN, button.fsStyle & (BTNS_DROPDOWN | BTNS_AUTOSIZE));
    }
}

// While its menu is dropped, the item is covered by the window that joins
// it to the menu; that window shows the item as the bar drew it, in every
// look that leaves the item's face to the bar.
TEST_F(MenuBarTest, DroppedItemShowsThroughTheWindowJoiningItToItsMenu)
{
    ShowTestMenu();
    for (const char* pszSkin : {"Classic", "Office XP"}) {
        SCOPED_TRACE(pszSkin);
        ASSERT_TRUE(static_cast<CTKSkinnedApp*>(m_pApp.get())->SetCurrentSkin(pszSkin));
        Bar().UpdateMenuBar(TRUE);
        PumpMessages();
        CRect rectItem;
        Bar().GetMenuItemRect(0, &rectItem);
        Bar().ClientToScreen(&rectItem);
        const CPoint ptFace(rectItem.left + 2, rectItem.CenterPoint().y);
        HWND hJoin = nullptr;
        COLORREF crJoin = CLR_INVALID, crBar = CLR_INVALID;
        int nTries = 20;
        DropWithTicks(0, {[&] {
            hJoin = FindJoinWindow(ptFace);
            if (hJoin == nullptr) {
                // A tick may come while the drop still dispatches what was
                // pending, before the menu is tracked: the next one looks again.
                if (--nTries > 0)
                    --s_nTick;
                return;
            }
            ::UpdateWindow(hJoin);
            crJoin = PixelOfWindow(hJoin, ptFace);
            crBar = PixelOfWindow(m_pFrame->m_hWnd, ptFace);
        }});
        ASSERT_NE(nullptr, hJoin);
        EXPECT_EQ(crBar, crJoin);
    }
}

// From its OnCreate on the frame holds no window menu; the menu it was made
// with is what OnCreate sets its marks on, what the bar shows, the frame's
// default and the MDI client's Window menu, and it goes with the frame.
TEST_F(MenuBarTest, FrameMadeFromAMenuNeverHoldsAWindowMenu)
{
    g_tkCreationRecord = CTKCreationRecord();
    auto* pFrame = new CTKMenuCheckFrame;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_TKDOCKMAIN));
    const HMENU hMenu = pFrame->GetMenuBar().GetMenu();
    ASSERT_NE(nullptr, hMenu);
    EXPECT_EQ(nullptr, g_tkCreationRecord.hWindowMenu);
    EXPECT_EQ(hMenu, g_tkCreationRecord.hFrameMenu);
    EXPECT_EQ(hMenu, pFrame->m_hMenuDefault);
    EXPECT_EQ(hMenu, pFrame->GetHostCore().m_hMenu);
    pFrame->ShowWindow(SW_SHOW);
    PumpMessages();
    EXPECT_TRUE(pFrame->GetMenuBar().IsWindowVisible());
    EXPECT_EQ(nullptr, ::GetMenu(pFrame->m_hWnd));

    const HMENU hWindowMenu = pFrame->GetWindowMenuPopup(hMenu);
    ASSERT_NE(nullptr, hWindowMenu);
    const HWND hChild = CreatePlainMDIChild(pFrame->m_hWndMDIClient);
    ASSERT_NE(nullptr, hChild);
    EXPECT_NE(static_cast<UINT>(-1), ::GetMenuState(hWindowMenu, AFX_IDM_FIRST_MDICHILD, MF_BYCOMMAND))
        << "the client lists its child in the bar's Window popup";
    ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hChild), 0);
    EXPECT_EQ(nullptr, ::GetMenu(pFrame->m_hWnd));

    pFrame->DestroyWindow();
    PumpMessages(FALSE);
    EXPECT_FALSE(::IsMenu(hMenu));
}

// The menu loaded for a frame whose creation fails is destroyed, not left
// to a window that never was.
TEST_F(MenuBarTest, FailedCreationDestroysTheMenuTheFrameWasToBeMadeWith)
{
    g_tkCreationRecord = CTKCreationRecord();
    g_tkCreationRecord.bFail = TRUE;
    EXPECT_FALSE((new CTKMenuCheckFrame)->LoadFrame(IDR_TKDOCKMAIN));
    EXPECT_EQ(nullptr, g_tkCreationRecord.hWindowMenu);
    ASSERT_NE(kMenuNotSeen, g_tkCreationRecord.hFrameMenu);
    ASSERT_NE(nullptr, g_tkCreationRecord.hFrameMenu);
    EXPECT_FALSE(::IsMenu(g_tkCreationRecord.hFrameMenu));
}

TEST_F(MenuBarTest, FrameWithoutMenuHasHiddenBar)
{
    auto* pFrame = new CTKTestMainFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "No menu", WS_OVERLAPPEDWINDOW, CRect(10, 10, 400, 300)));
    PumpMessages();
    EXPECT_EQ(nullptr, pFrame->GetHostCore().m_hMenu);
    ASSERT_NE(nullptr, pFrame->GetMenuBar().m_hWnd);
    EXPECT_FALSE(pFrame->GetMenuBar().IsWindowVisible());
    pFrame->DestroyWindow();
    PumpMessages(FALSE);
}

TEST_F(MenuBarTest, LastHostsCloseRemovesBothHooks)
{
    EXPECT_TRUE(CTKMenuBarHostCore::HasHooks());
    auto* pSecond = new CTKTestMainFrame;
    ASSERT_TRUE(pSecond->LoadFrame(IDR_TKMAIN));
    EXPECT_TRUE(CTKMenuBarHostCore::HasHooks());
    pSecond->DestroyWindow();
    PumpMessages(FALSE);
    EXPECT_TRUE(CTKMenuBarHostCore::HasHooks());
    m_pFrame->DestroyWindow();
    m_pApp->m_pMainWnd = nullptr;
    PumpMessages(FALSE);
    EXPECT_FALSE(CTKMenuBarHostCore::HasHooks());
}

TEST_F(MenuBarTest, AltAloneEntersKeyboardModeAndAltF4Passes)
{
    ShowTestMenu();
    EXPECT_TRUE(HookKey(VK_MENU, kAltHeld));
    EXPECT_FALSE(HookKey(VK_MENU, kAltHeld | 0x40000000)) << "a repeat is not taken";
    EXPECT_TRUE(HookKey(VK_MENU, kKeyUp));
    EXPECT_TRUE(Bar().IsKeyboardMode());
    EXPECT_EQ(0, Bar().GetHotItem());
    EXPECT_TRUE(HookKey(VK_RIGHT, 0));
    EXPECT_EQ(1, Bar().GetHotItem());
    EXPECT_TRUE(HookKey(VK_ESCAPE, 0));
    EXPECT_FALSE(Bar().IsKeyboardMode());

    EXPECT_TRUE(HookKey(VK_MENU, kAltHeld));
    EXPECT_FALSE(HookKey(VK_F4, kAltHeld));
    EXPECT_FALSE(HookKey(VK_MENU, kKeyUp));
    EXPECT_FALSE(Bar().IsKeyboardMode());
    EXPECT_FALSE(HookKey('F', 0)) << "a letter without Alt is the focused window's";
}

TEST_F(MenuBarTest, HoveringOntoAnotherItemDropsIt)
{
    HMENU hMenu = ShowTestMenu();
    const std::vector<HMENU> opened = DropWithTicks(0, {
        [this] { EXPECT_FALSE(HookMouse(WM_MOUSEMOVE, 0)) << "within the open item"; },
        [this] { EXPECT_TRUE(HookMouse(WM_MOUSEMOVE, 1)); },
    });
    ASSERT_EQ(2u, opened.size());
    EXPECT_EQ(::GetSubMenu(hMenu, 0), opened[0]);
    EXPECT_EQ(::GetSubMenu(hMenu, 1), opened[1]);
    EXPECT_EQ(-1, Bar().m_nActiveItem);
}

TEST_F(MenuBarTest, ClickOnTheOpenItemClosesItWithoutReopening)
{
    ShowTestMenu();
    const CPoint ptClient = ButtonCentre(0, FALSE);
    const std::vector<HMENU> opened = DropWithTicks(0, {
        [this, ptClient] {
            EXPECT_FALSE(HookMouse(WM_LBUTTONDOWN, 0));
            EXPECT_EQ(0, Bar().m_nPressedItem);
            ::EndMenu();
            Bar().PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(ptClient));
            Bar().PostMessage(WM_LBUTTONUP, 0, PointParam(ptClient));
        },
    });
    EXPECT_EQ(1u, opened.size());
    EXPECT_EQ(-1, Bar().m_nActiveItem);
    EXPECT_EQ(-1, Bar().m_nPressedItem);
}

// Left goes to the bar only from the first popup; Right only when the
// highlighted item opens no submenu.
TEST_F(MenuBarTest, KeysWhileDroppedGoToTheBarOnlyFromTheFirstPopup)
{
    HMENU hMenu = ShowTestMenu();
    HMENU hView = ::GetSubMenu(hMenu, 1);
    HMENU hSub = ::GetSubMenu(hView, 0);
    const struct {
        const char* pszCase;
        UINT nKey;
        std::vector<HMENU> popups;
        BOOL bSubmenuItemSelected;
        BOOL bTaken;
        int nSwitchTo;
    } kCases[] = {
        {"Left in the submenu", VK_LEFT, {hView, hSub}, FALSE, FALSE, -1},
        {"Left in the first popup", VK_LEFT, {hView}, FALSE, TRUE, 0},
        {"Right on a submenu item", VK_RIGHT, {hView}, TRUE, FALSE, -1},
        {"Right on a command", VK_RIGHT, {hView}, FALSE, TRUE, 2},
        {"a letter", 'F', {hView}, FALSE, FALSE, -1},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.pszCase);
        Bar().m_nActiveItem = 1;
        Bar().m_nSwitchToItem = -1;
        Host().m_arrOpenPopups = test.popups;
        Host().m_bPopupItemSelected = test.bSubmenuItemSelected;
        EXPECT_EQ(test.bTaken, HookKey(test.nKey, 0));
        EXPECT_EQ(test.nSwitchTo, Bar().m_nSwitchToItem);
        EXPECT_FALSE(HookKey(test.nKey, kKeyUp));
    }
    Host().m_arrOpenPopups = {hView, hSub};
    EXPECT_FALSE(HookKey(VK_ESCAPE, 0));
    EXPECT_FALSE(Bar().m_bReturnToKeyboardMode) << "Escape closes the submenu only";
    Host().m_arrOpenPopups = {hView};
    EXPECT_FALSE(HookKey(VK_ESCAPE, 0)) << "the popup closes itself";
    EXPECT_TRUE(Bar().m_bReturnToKeyboardMode);
    Bar().m_bReturnToKeyboardMode = FALSE;
    // Dropped with the mouse from an edit box being typed into: the bar
    // would take the focus from it, ending the user's edit.
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), Bar().GetParent(), 1));
    edit.SetFocus();
    EXPECT_FALSE(HookKey(VK_ESCAPE, 0));
    EXPECT_FALSE(Bar().m_bReturnToKeyboardMode) << "Escape closes the popup only";
    EXPECT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    edit.DestroyWindow();
    Bar().m_nActiveItem = -1;
    Bar().m_nSwitchToItem = -1;
    Host().m_arrOpenPopups.clear();
}

TEST_F(MenuBarTest, MDIClientsMenuGoesToTheBar)
{
    HMENU hMenu = MakeMenu();
    m_createdMenus.push_back(hMenu);
    ::SendMessage(m_pFrame->m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenu), 0);
    EXPECT_EQ(hMenu, Bar().GetMenu());
    EXPECT_EQ(nullptr, ::GetMenu(m_pFrame->m_hWnd));
    EXPECT_EQ(3, Bar().GetCount());
    // A window that takes the client's procedure away loses the frame's
    // subclass; the next idle update puts it back.
    ::SetWindowLongPtr(m_pFrame->m_hWndMDIClient, GWLP_WNDPROC,
                       reinterpret_cast<LONG_PTR>(Host().m_pfnOldMDIClientProc));
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI);
    EXPECT_TRUE(Host().m_bMDIClientSubclassed);
    HMENU hOther = MakeMenu();
    m_createdMenus.push_back(hOther);
    ::SendMessage(m_pFrame->m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hOther), 0);
    EXPECT_EQ(hOther, Bar().GetMenu());
}

TEST_F(MenuBarTest, MenuBarKeepsARowOfItsOwnAcrossTheFrame)
{
    CRect rectBar;
    Bar().GetWindowRect(&rectBar);
    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient.Width(), rectBar.Width());
    // A toolbar dropped into the menu bar's row.
    CRect rectDrop(rectBar.left + rectBar.Width() / 2, rectBar.top, rectBar.left + rectBar.Width() / 2 + 40,
                   rectBar.bottom);
    m_pFrame->DockControlBar(&m_pFrame->m_wndToolBar, AFX_IDW_DOCKBAR_TOP, &rectDrop);
    m_pFrame->RecalcLayout(TRUE);
    Bar().GetWindowRect(&rectBar);
    CRect rectToolBar;
    m_pFrame->m_wndToolBar.GetWindowRect(&rectToolBar);
    EXPECT_GE(rectToolBar.top, rectBar.bottom);
    EXPECT_EQ(rectClient.Width(), rectBar.Width());
}

TEST_F(MenuBarTest, ContextHelpShowsItsPromptAndEscapeLeavesIt)
{
    s_pHelpFrame = m_pFrame;
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, RecordHelpModeAndLeave);
    SendCommand(*m_pFrame, ID_CONTEXT_HELP);
    PumpMessages();
    ::KillTimer(nullptr, nTimer);
    CString sHelpPrompt;
    sHelpPrompt.LoadString(AFX_IDS_HELPMODEMESSAGE);
    EXPECT_EQ(CFrameWnd::HELP_ACTIVE, s_nHelpModeSeen);
    EXPECT_EQ(sHelpPrompt, s_sPromptSeen);
    EXPECT_EQ(CFrameWnd::HELP_INACTIVE, m_pFrame->m_bHelpMode);
    EXPECT_NE(sHelpPrompt, m_pFrame->m_wndStatusBar.GetPaneText(0));
}

// Help mode asked for while a box is up (Shift+F1 or the Help menu's
// command sent or posted to the frame by whatever reaches it then) does not
// start beneath the box: its loop would take the mouse from the box.
TEST_F(MenuBarTest, ContextHelpAskedForBeneathABoxDoesNotStart)
{
    s_pHelpFrame = m_pFrame;
    s_nHelpModeSeen = -1;
    int nSwallowed = 0;
    AfxSwallowedCommandWatch outer = AfxSetSwallowedCommandWatch([&](HWND, UINT nID) {
        nSwallowed += nID == ID_CONTEXT_HELP ? 1 : 0;
    });
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, RecordHelpModeAndLeave);
    {
        const CModalState box(CModalState::kMessageBox);
        m_pFrame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
        m_pFrame->PostMessage(WM_COMMAND, ID_CONTEXT_HELP);
        PumpMessages();
    }
    ::KillTimer(nullptr, nTimer);
    PumpMessages();
    AfxSetSwallowedCommandWatch(std::move(outer));
    EXPECT_EQ(2, nSwallowed) << "the sent and the posted command reach the route and stop there";
    EXPECT_NE(CFrameWnd::HELP_ACTIVE, s_nHelpModeSeen);
    EXPECT_EQ(CFrameWnd::HELP_INACTIVE, m_pFrame->m_bHelpMode);
}

// --- stored menus -----------------------------------------------------------

// A menu with no document open is stored under "Menu_Default" in the
// archive's layout and read back from there.
TEST_F(MenuBarTest, MenuWithoutDocumentIsStoredUnderMenuDefaultAndReadBack)
{
    HMENU hMenu = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, kIdNew, "&New");
    ::AppendMenu(hFile, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    m_createdMenus.push_back(hMenu);
    ASSERT_TRUE(Bar().SaveMenuState(hMenu, nullptr));
    const std::vector<BYTE> expected = {
        0x01, 0, 0, 0,                                               // one item
        0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, '&', 'F', 'i', 'l', 'e',  // "&File", a popup
        2, 0, 0, 0,                                                  // two items
        0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0xE1, 0, 0, 4, '&', 'N', 'e', 'w',  // "&New"
        0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};                      // the separator
    LPBYTE pData = nullptr;
    UINT nBytes = 0;
    ASSERT_TRUE(m_pApp->GetProfileBinary("Menu_Default", "MenuItems", &pData, &nBytes));
    EXPECT_EQ(expected, std::vector<BYTE>(pData, pData + nBytes));
    delete[] pData;
    EXPECT_EQ(static_cast<UINT>(expected.size()), m_pApp->GetProfileInt("Menu_Default", "MenuDataSize", -1));

    HMENU hRead = ::CreateMenu();
    m_createdMenus.push_back(hRead);
    ASSERT_TRUE(Bar().LoadMenuState(hRead, nullptr));
    EXPECT_EQ(std::vector<CString>{"&File"}, ItemTexts(hRead));
    EXPECT_EQ(CTKMenuStateBlob::Write(CTKMenuStateBlob::FromMenu(hMenu)),
              CTKMenuStateBlob::Write(CTKMenuStateBlob::FromMenu(hRead)));
}

TEST_F(MenuBarTest, WindowListAndItsSeparatorAreNotRestored)
{
    CTKMenuStateItem window;
    window.bPopup = TRUE;
    window.sText = "&Window";
    window.items.resize(3);
    window.items[0].nID = kIdCascade;
    window.items[0].sText = "&Cascade";
    window.items[1].nType = MFT_SEPARATOR;
    window.items[2].nID = AFX_IDM_FIRST_MDICHILD;
    window.items[2].sText = "&1 Project";
    const std::vector<BYTE> blob = CTKMenuStateBlob::Write({window});
    m_pApp->WriteProfileBinary("Menu_Default", "MenuItems", const_cast<BYTE*>(blob.data()), static_cast<UINT>(blob.size()));
    m_pApp->WriteProfileInt("Menu_Default", "MenuDataSize", static_cast<int>(blob.size()));

    HMENU hMenu = ::CreateMenu();
    m_createdMenus.push_back(hMenu);
    ASSERT_TRUE(Bar().LoadMenuState(hMenu, nullptr));
    HMENU hWindow = ::GetSubMenu(hMenu, 0);
    ASSERT_NE(nullptr, hWindow);
    EXPECT_EQ(std::vector<CString>{"&Cascade"}, ItemTexts(hWindow));
    EXPECT_EQ(hWindow, Bar().m_hWindowMenu);
}

// A stored value that is cut short, overlong or damaged leaves the menu as
// it was; only a whole value replaces its items.
TEST_F(MenuBarTest, DamagedStoredMenuLeavesTheMenuAlone)
{
    HMENU hMenu = MakeMenu();
    m_createdMenus.push_back(hMenu);
    const std::vector<BYTE> whole = CTKMenuStateBlob::Write(CTKMenuStateBlob::FromMenu(hMenu));
    std::vector<BYTE> hugeCount = whole;
    hugeCount[0] = 0xFF;
    hugeCount[3] = 0x7F;
    std::vector<BYTE> longText = whole;
    longText[16] = 200;  // the first item's text length
    std::vector<BYTE> badFlag = whole;
    badFlag[8] = 7;      // the first item's has-popup flag
    std::vector<BYTE> trailing = whole;
    trailing.push_back(0);
    CTKMenuStateItem nested;
    for (int i = 0; i <= CTKMenuStateBlob::kMaxDepth; ++i) {
        CTKMenuStateItem outer;
        outer.bPopup = TRUE;
        outer.sText = "&Deep";
        outer.items.push_back(nested);
        nested = outer;
    }
    const struct {
        const char* pszCase;
        std::vector<BYTE> data;
        int nStoredSize;
    } kCases[] = {
        {"cut short", std::vector<BYTE>(whole.begin(), whole.end() - 1), static_cast<int>(whole.size()) - 1},
        {"size beyond the data", whole, static_cast<int>(whole.size()) + 4},
        {"count beyond the data", hugeCount, static_cast<int>(whole.size())},
        {"text beyond the data", longText, static_cast<int>(whole.size())},
        {"bad popup flag", badFlag, static_cast<int>(whole.size())},
        {"bytes after the menu", trailing, static_cast<int>(trailing.size())},
        {"too deep", CTKMenuStateBlob::Write({nested}), -2},
        {"negative size", whole, -5},
    };
    HMENU hLive = MakeMenu();
    m_createdMenus.push_back(hLive);
    const std::vector<BYTE> before = CTKMenuStateBlob::Write(CTKMenuStateBlob::FromMenu(hLive));
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.pszCase);
        const int nStored = test.nStoredSize == -2 ? static_cast<int>(test.data.size()) : test.nStoredSize;
        m_pApp->WriteProfileBinary("Menu_Default", "MenuItems", const_cast<BYTE*>(test.data.data()),
                                   static_cast<UINT>(test.data.size()));
        m_pApp->WriteProfileInt("Menu_Default", "MenuDataSize", nStored);
        EXPECT_FALSE(Bar().LoadMenuState(hLive, nullptr));
        EXPECT_EQ(before, CTKMenuStateBlob::Write(CTKMenuStateBlob::FromMenu(hLive)));
    }
}

// Items from a packed buffer go in after the given position, a popup made
// by the bar with its own items; a buffer that is not whole changes nothing.
TEST_F(MenuBarTest, InsertsItemsFromABufferReadWhole)
{
    HMENU hMenu = ::CreatePopupMenu();
    m_createdMenus.push_back(hMenu);
    ::AppendMenu(hMenu, MF_STRING, kIdNew, "&New");
    const std::vector<BYTE> bytes = TKJoinBytes({
        TKMenuItemRecordBytes(ID_TK_COMMAND, "&Open", 1),
        TKMenuItemRecordBytes(0, "", 1),
        TKMenuItemRecordBytes(0xFFFFFFFF, "&More", 2),  // its list follows; the last of this list
        TKMenuItemRecordBytes(kIdCascade, "&Cascade", 0),
    });
    const size_t nCreatedBefore = Bar().m_arrCreatedMenus.size();
    for (size_t nSize = 0; nSize < bytes.size(); nSize += 5) {
        SCOPED_TRACE(nSize);
        const BYTE* pData = bytes.data();
        EXPECT_FALSE(Bar().InsertMenuItemsFromBuffer(&pData, nSize, hMenu, 1));
        EXPECT_EQ(bytes.data(), pData);
        EXPECT_EQ(1, ::GetMenuItemCount(hMenu));
        EXPECT_EQ(nCreatedBefore, Bar().m_arrCreatedMenus.size());
    }

    const BYTE* pData = bytes.data();
    ASSERT_TRUE(Bar().InsertMenuItemsFromBuffer(&pData, bytes.size(), hMenu, 0));
    EXPECT_EQ(bytes.data() + bytes.size(), pData);
    EXPECT_EQ((std::vector<CString>{"&Open", "", "&More", "&New"}), ItemTexts(hMenu));
    EXPECT_EQ(ID_TK_COMMAND, ::GetMenuItemID(hMenu, 0));
    HMENU hMore = ::GetSubMenu(hMenu, 2);
    ASSERT_NE(nullptr, hMore);
    EXPECT_EQ(hMore, Bar().m_arrCreatedMenus.back()) << "the bar owns the popup";
    EXPECT_EQ(kIdCascade, ::GetMenuItemID(hMore, 0));
}

// A dropped popup is the organizer's bitmap menu while tracked: hidden
// commands wait behind the expander, and a restore brings them back as
// plain items, with no item data of a menu object that is gone.
TEST_F(MenuBarTest, DroppedPopupIsTheOrganizersBitmapMenu)
{
    HMENU hMenu = ShowTestMenu();
    HMENU hFile = ::GetSubMenu(hMenu, 0);
    CTKBitmapMenuOrganizer& organizer = m_pFrame->m_menuOrganizer;
    ASSERT_TRUE(organizer.ExcludeFromRecentlyUsed(kIdNew));
    CTKBitmapMenu* pTracked = nullptr;
    std::vector<UINT> shownIDs;
    DropAndLook(0, [&](HMENU hPopup) {
        if (hPopup != hFile)
            return;
        pTracked = CTKBitmapMenu::GetTrackedBitmapMenu();
        for (int nPos = 0; nPos < ::GetMenuItemCount(hFile); ++nPos)
            shownIDs.push_back(::GetMenuItemID(hFile, nPos));
    });
    CTKBitmapMenu* pConverted = organizer.FindConvertedMenu(hFile);
    ASSERT_NE(nullptr, pConverted);
    EXPECT_EQ(pConverted, pTracked);
    EXPECT_EQ(std::vector<UINT>{kTKMenuExpanderID}, shownIDs) << "New and the separator above nothing are hidden";

    organizer.RestoreMenu(pConverted, TRUE);
    ASSERT_EQ(2, ::GetMenuItemCount(hFile));
    for (int nPos = 0; nPos < 2; ++nPos) {
        SCOPED_TRACE(nPos);
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_DATA;
        ASSERT_TRUE(::GetMenuItemInfo(hFile, static_cast<UINT>(nPos), TRUE, &info));
        EXPECT_EQ(0u, info.fType & MFT_OWNERDRAW);
        EXPECT_EQ(0u, info.dwItemData);
    }
    EXPECT_EQ(kIdNew, ::GetMenuItemID(hFile, 0));
    organizer.AddToRecentlyUsed(kIdNew);
}

// The maximised child's system menu joins the child's icon on the bar; the
// bars' mouse hook lives while a bar does.
TEST_F(MenuBarTest, SystemMenuOpensAtTheMaximisedChildsIcon)
{
    EXPECT_TRUE(CTKMenuBar::GetMouseHook().IsInstalled());
    CMDIChildWnd* pChild = NewMaximisedChild();
    ASSERT_NE(nullptr, pChild);
    Bar().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    PumpMessages();
    ASSERT_NE(nullptr, Bar().m_hChildIcon);
    ASSERT_FALSE(Bar().m_rectIcon.IsRectEmpty());
    CRect rectExpected;
    Bar().GetMenuItemRect(Bar().GetItemCount(), &rectExpected);
    rectExpected.InflateRect(3, 3);
    Bar().ClientToScreen(&rectExpected);
    CRect rectJoined;
    DropAndLook(Bar().GetItemCount(), [&](HMENU) {
        if (CTKBitmapMenu* pTracked = CTKBitmapMenu::GetTrackedBitmapMenu())
            rectJoined = pTracked->m_rectButton;
    });
    EXPECT_EQ(rectExpected, rectJoined);
    pChild->DestroyWindow();
    PumpMessages();
}

// The messages of one kind sent to a window while a step runs, counted by
// a hook on the messages sent to the thread's windows.
static HWND s_hCountedBar = nullptr;
static UINT s_nCountedMessage = 0;
static int s_nCounted = 0;

static LRESULT CALLBACK CountBarMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode >= 0 && pMessage->hwnd == s_hCountedBar && pMessage->message == s_nCountedMessage)
        ++s_nCounted;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

static int CountBarMessages(HWND hBar, UINT nMessage, const std::function<void()>& step)
{
    s_hCountedBar = hBar;
    s_nCountedMessage = nMessage;
    s_nCounted = 0;
    HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, CountBarMessage, nullptr, ::GetCurrentThreadId());
    step();
    ::UnhookWindowsHookEx(hHook);
    return s_nCounted;
}

// Per window, the changes of its flat styles and the sets of its extended
// styles while a step runs.
static std::map<HWND, std::pair<int, int>> s_aStyleChanges;

static LRESULT CALLBACK CountStyleChanges(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode >= 0 && pMessage->message == WM_STYLECHANGED && static_cast<int>(pMessage->wParam) == GWL_STYLE) {
        const auto* pStyles = reinterpret_cast<const STYLESTRUCT*>(pMessage->lParam);
        if ((pStyles->styleOld ^ pStyles->styleNew) & (TBSTYLE_FLAT | TBSTYLE_TRANSPARENT))
            ++s_aStyleChanges[pMessage->hwnd].first;
    }
    if (nCode >= 0 && pMessage->message == TB_SETEXTENDEDSTYLE)
        ++s_aStyleChanges[pMessage->hwnd].second;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// A bar is made with its flat styles and the drop-down arrows it is to
// have: each change of them after is a layout and a repaint of the control
// (the menu bar was made plain, made flat and given arrows, and had them
// taken away again).
TEST_F(MenuBarTest, ABarIsMadeWithTheStylesItKeeps)
{
    CTKMenuBar menuBar;
    CTKCoolToolBar toolBar;
    const struct {
        const char* pszBar;
        CTKCoolToolBar* pBar;
        std::function<BOOL()> make;
        int nArrowStyleSets;
    } kBars[] = {
        {"the menu bar", &menuBar, [&] { return menuBar.Create(m_pFrame, WS_CHILD | CBRS_TOP, 0x7001); }, 0},
        {"a toolbar", &toolBar,
         [&] { return toolBar.CreateEx(m_pFrame, TBSTYLE_FLAT, WS_CHILD | CBRS_ALIGN_TOP, CRect(), 0x7002); }, 1},
    };
    for (const auto& bar : kBars) {
        SCOPED_TRACE(bar.pszBar);
        s_aStyleChanges.clear();
        const HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, CountStyleChanges, nullptr, ::GetCurrentThreadId());
        const BOOL bMade = bar.make();
        ::UnhookWindowsHookEx(hHook);
        ASSERT_TRUE(bMade);
        EXPECT_EQ(0, s_aStyleChanges[bar.pBar->m_hWnd].first);
        EXPECT_EQ(bar.nArrowStyleSets, s_aStyleChanges[bar.pBar->m_hWnd].second);
        EXPECT_EQ(static_cast<DWORD>(TBSTYLE_FLAT | TBSTYLE_TRANSPARENT),
                  bar.pBar->GetStyle() & (TBSTYLE_FLAT | TBSTYLE_TRANSPARENT));
        EXPECT_EQ(bar.nArrowStyleSets != 0, bar.pBar->IsDropDownArrow() != FALSE);
        bar.pBar->DestroyWindow();
    }
}

// A new menu on the bar lays the frame out once (the frame tells the dock
// bar that holds the menu bar its place with WM_SIZEPARENT), though the bar
// is also shown.
TEST_F(MenuBarTest, ANewMenuLaysTheFrameOutOnce)
{
    HMENU hMenu = MakeMenu();
    m_createdMenus.push_back(hMenu);
    const HWND hDockBar = ::GetParent(Bar().m_hWnd);
    EXPECT_EQ(1, CountBarMessages(hDockBar, WM_SIZEPARENT, [&] { Bar().SetMenu(hMenu); }));
    EXPECT_EQ(hMenu, Bar().GetMenu());
    EXPECT_TRUE(Bar().IsWindowVisible());
}

// When a child is maximised and when the maximised child closes, the bar
// shows (at its idle update) or takes away (at the close itself) the
// child's icon and buttons without painting the bar item by item: the whole
// bar waits for the next paint.
TEST_F(MenuBarTest, TheMaximisedChildsIconComesAndGoesWithOnePaintOfTheBar)
{
    auto* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150),
                               m_pFrame));
    const struct {
        const char* pszCase;
        std::function<void()> change;
        bool bIcon;
    } cases[] = {{"maximised", [pChild] { pChild->MDIMaximize(); }, true},
                 {"closed", [pChild] { pChild->DestroyWindow(); }, false}};
    for (const auto& step : cases) {
        SCOPED_TRACE(step.pszCase);
        Bar().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        EXPECT_EQ(0, CountBarMessages(Bar().m_hWnd, WM_PAINT, [this, &step] {
                      step.change();
                      Bar().SendMessage(WM_IDLEUPDATECMDUI, TRUE);
                  }));
        EXPECT_EQ(step.bIcon, Bar().m_hChildIcon != nullptr);
        EXPECT_EQ(step.bIcon, !Bar().m_rectCloseBtn.IsRectEmpty());
        EXPECT_TRUE(::GetUpdateRect(Bar().m_hWnd, nullptr, FALSE));
        PumpMessages();
        EXPECT_FALSE(::GetUpdateRect(Bar().m_hWnd, nullptr, FALSE));
    }
}

namespace {

// Takes the bar's waiting command updates out of the queue and runs them;
// how many waited.
int RunWaitingUpdates(CTKMenuBar& bar)
{
    std::vector<MSG> aWaiting;
    MSG msg;
    while (::PeekMessage(&msg, bar.m_hWnd, WM_IDLEUPDATECMDUI, WM_IDLEUPDATECMDUI, PM_REMOVE))
        aWaiting.push_back(msg);
    for (const MSG& update : aWaiting)
        ::DispatchMessage(&update);
    return static_cast<int>(aWaiting.size());
}

}  // namespace

// A workspace's open makes a window per project: each window made, activated
// or destroyed asks for the bar's command update, and one update waiting
// serves them all; once it has run, the next change asks anew.
TEST_F(MenuBarTest, WindowsMadeInARowShareOneWaitingUpdateOfTheBar)
{
    PumpMessages();
    std::vector<CMDIChildWnd*> children;
    for (const char* pszTitle : {"First", "Second", "Third"}) {
        auto* pChild = new CMDIChildWnd;
        ASSERT_TRUE(pChild->Create(nullptr, pszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   CRect(0, 0, 200, 150), m_pFrame));
        children.push_back(pChild);
    }
    children.back()->MDIMaximize();
    EXPECT_EQ(1, RunWaitingUpdates(Bar()));
    EXPECT_NE(nullptr, Bar().m_hChildIcon) << "the one update shows the maximised window's icon";

    for (CMDIChildWnd* pChild : children)
        pChild->DestroyWindow();
    EXPECT_EQ(1, RunWaitingUpdates(Bar()));
    EXPECT_EQ(nullptr, Bar().m_hChildIcon) << "the one update takes the icon away with the last window";
}

namespace {

// A small icon of one colour through and through (no transparent part).
class CSolidIcon {
public:
    explicit CSolidIcon(COLORREF cr)
    {
        const int cx = ::GetSystemMetrics(SM_CXSMICON);
        const int cy = ::GetSystemMetrics(SM_CYSMICON);
        const HDC hScreen = ::GetDC(nullptr);
        const HDC hMemory = ::CreateCompatibleDC(hScreen);
        const HBITMAP hColour = ::CreateCompatibleBitmap(hScreen, cx, cy);
        const HGDIOBJ hOld = ::SelectObject(hMemory, hColour);
        const RECT rect = {0, 0, cx, cy};
        const HBRUSH hBrush = ::CreateSolidBrush(cr);
        ::FillRect(hMemory, &rect, hBrush);
        ::DeleteObject(hBrush);
        ::SelectObject(hMemory, hOld);
        ::DeleteDC(hMemory);
        ::ReleaseDC(nullptr, hScreen);
        std::vector<BYTE> aOpaque(static_cast<size_t>((cx + 15) / 16 * 2 * cy), 0);
        const HBITMAP hMask = ::CreateBitmap(cx, cy, 1, 1, aOpaque.data());
        ICONINFO info = {TRUE, 0, 0, hMask, hColour};
        m_hIcon = ::CreateIconIndirect(&info);
        ::DeleteObject(hMask);
        ::DeleteObject(hColour);
    }
    ~CSolidIcon() { ::DestroyIcon(m_hIcon); }
    CSolidIcon(const CSolidIcon&) = delete;
    CSolidIcon& operator=(const CSolidIcon&) = delete;

    HICON m_hIcon = nullptr;
};

// The colour the screen shows near the start of the bar's icon, half way
// down (the buttons' area may cover the icon's far end).
COLORREF ShownIconColour(CTKMenuBar& bar)
{
    const CPoint ptNearStart(bar.m_rectIcon.left + 2, bar.m_rectIcon.CenterPoint().y);
    const HDC hShown = ::GetWindowDC(bar.m_hWnd);
    const COLORREF cr = ::GetPixel(hShown, ptNearStart.x, ptNearStart.y);
    ::ReleaseDC(bar.m_hWnd, hShown);
    return cr;
}

// The screen's pixels of an item's button.
std::vector<COLORREF> ShownButton(CTKMenuBar& bar, int nIndex)
{
    CRect rect;
    bar.GetItemRect(nIndex, &rect);
    const HDC hShown = ::GetDC(bar.m_hWnd);
    std::vector<COLORREF> aPixels;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            aPixels.push_back(::GetPixel(hShown, x, y));
    }
    ::ReleaseDC(bar.m_hWnd, hShown);
    return aPixels;
}

}  // namespace

// The bar shows, after each change and the idle pass that follows it, the
// icon of the maximised window in front and each item as its menu has it:
// the next window brought forward by the main frame's command, the window in
// front given a new icon, a top-level item greyed and enabled again.
TEST_F(MenuBarTest, TheBarShowsTheWindowInFrontsIconAndTheItemsStatesAfterEachChange)
{
    const CSolidIcon red(RGB(255, 0, 0));
    const CSolidIcon blue(RGB(0, 0, 255));
    const CSolidIcon green(RGB(0, 255, 0));
    CMDIChildWnd* apChildren[2] = {};
    for (CMDIChildWnd*& pChild : apChildren) {
        pChild = new CMDIChildWnd;
        ASSERT_TRUE(pChild->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   CRect(0, 0, 200, 150), m_pFrame));
        pChild->ActivateFrame();
    }
    apChildren[0]->SetIcon(red.m_hIcon, FALSE);
    apChildren[1]->SetIcon(blue.m_hIcon, FALSE);
    apChildren[1]->MDIMaximize();
    PumpMessages();
    ASSERT_EQ(RGB(0, 0, 255), ShownIconColour(Bar()));
    ASSERT_TRUE(Bar().SendMessage(TB_ISBUTTONENABLED, 1));
    const std::vector<COLORREF> firstEnabled = ShownButton(Bar(), 0);

    const struct {
        const char* pszCase;
        std::function<void()> change;
        COLORREF crIcon;
        bool bFirstEnabled;
    } steps[] = {
        {"the next window brought forward by its command",
         [this] { SendCommand(*m_pFrame, ID_NEXT_PANE); },
         RGB(255, 0, 0), true},
        {"the window in front given a new icon", [&] { apChildren[0]->SetIcon(green.m_hIcon, FALSE); },
         RGB(0, 255, 0), true},
        {"the first item greyed", [this] { ::EnableMenuItem(Bar().GetMenu(), 0, MF_BYPOSITION | MF_GRAYED); },
         RGB(0, 255, 0), false},
        {"the first item enabled again",
         [this] { ::EnableMenuItem(Bar().GetMenu(), 0, MF_BYPOSITION | MF_ENABLED); }, RGB(0, 255, 0), true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pszCase);
        step.change();
        PumpMessages();
        PumpMessages();  // the paint of what the idle pass changed
        EXPECT_EQ(step.crIcon, ShownIconColour(Bar()));
        EXPECT_EQ(step.bFirstEnabled, ShownButton(Bar(), 0) == firstEnabled);
        EXPECT_EQ(step.bFirstEnabled, Bar().SendMessage(TB_ISBUTTONENABLED, 1) != 0);
    }
    for (CMDIChildWnd* pChild : apChildren)
        pChild->DestroyWindow();
    PumpMessages();
}

// In every look a maximised child's close, restore and minimise buttons sit
// at the bar's far end, drawn over their whole rectangle with their glyphs;
// a click on restore restores the child, a click on close closes it.
TEST_F(MenuBarTest, MaximisedChildsButtonsShowAndWorkInEveryLook)
{
    for (const char* pszSkin : {"Classic", "Office XP", "Office 2003"}) {
        SCOPED_TRACE(pszSkin);
        ASSERT_TRUE(static_cast<CTKSkinnedApp*>(m_pApp.get())->SetCurrentSkin(pszSkin));
        auto* pChild = new CMDIChildWnd;
        ASSERT_TRUE(pChild->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   CRect(0, 0, 200, 150), m_pFrame));
        const HWND hChild = pChild->m_hWnd;
        auto maximise = [&] {
            pChild->MDIMaximize();
            m_pFrame->SendMessage(WM_IDLEUPDATECMDUI);
            Bar().SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            PumpMessages();
        };

        maximise();
        ASSERT_TRUE(pChild->IsZoomed());
        const struct {
            const char* pszButton;
            const CRect& rect;
            int nHit;
        } buttons[] = {{"close", Bar().m_rectCloseBtn, CTKMenuBar::kSysBtnClose},
                       {"restore", Bar().m_rectRestoreBtn, CTKMenuBar::kSysBtnRestore},
                       {"minimise", Bar().m_rectMinimizeBtn, CTKMenuBar::kSysBtnMinimize}};
        for (const auto& button : buttons) {
            SCOPED_TRACE(button.pszButton);
            ASSERT_FALSE(button.rect.IsRectEmpty());
            const CDrawnButton drawn = DrawnSystemButton(Bar(), button.rect);
            EXPECT_TRUE(drawn.bCovered);
            EXPECT_TRUE(drawn.bGlyph);
            CRect rectWindow;
            Bar().GetWindowRect(&rectWindow);
            CPoint ptScreen = button.rect.CenterPoint();
            ptScreen.Offset(rectWindow.left, rectWindow.top);
            EXPECT_EQ(button.nHit, Bar().HitTest(ptScreen, 1));
            // The mouse reaches the button as the bar's own non-client part.
            const LRESULT nHitTest = Bar().SendMessage(WM_NCHITTEST, 0, PointParam(ptScreen));
            EXPECT_TRUE(nHitTest != HTCLIENT && nHitTest != HTTRANSPARENT && nHitTest != HTNOWHERE) << nHitTest;
        }

        ClickBarButton(Bar().m_rectRestoreBtn);
        EXPECT_FALSE(pChild->IsZoomed());
        EXPECT_EQ(-1, Bar().m_nPressedSysBtn);

        maximise();
        ASSERT_TRUE(pChild->IsZoomed());
        ClickBarButton(Bar().m_rectCloseBtn);
        EXPECT_FALSE(::IsWindow(hChild));
        if (::IsWindow(hChild))
            pChild->DestroyWindow();
        PumpMessages();
    }
}

// The maximised child's system menu from its icon offers what the system
// offers such a window: Restore, Minimize and Close, not Move, Size and
// Maximize. Dismissing it leaves the child as it was: restored, Ctrl+F4 and
// a click on its caption's close box close it; maximised, the bar's close
// button does.
TEST_F(MenuBarTest, MaximisedChildsSystemMenuOffersWhatTheSystemOffersAndLeavesTheChildClosable)
{
    const std::vector<CSystemItem> items = {{SC_RESTORE, true},  {SC_MOVE, false},     {SC_SIZE, false},
                                            {SC_MINIMIZE, true}, {SC_MAXIMIZE, false}, {SC_CLOSE, true}};
    enum class Closing { kCtrlF4, kCaptionCloseBox, kBarCloseButton };
    const struct {
        Closing closing;
        const char* pszClosing;
    } closings[] = {{Closing::kCtrlF4, "closed restored by Ctrl+F4"},
                    {Closing::kCaptionCloseBox, "closed restored by its caption's close box"},
                    {Closing::kBarCloseButton, "closed maximised by the bar's close button"}};
    for (const char* pszSkin : {"Classic", "Office XP", "Office 2003"}) {
        for (const auto& closing : closings) {
            SCOPED_TRACE(std::string(pszSkin) + ", " + closing.pszClosing);
            CMDIChildWnd* pChild = NewMaximisedChildIn(pszSkin);
            ASSERT_NE(nullptr, pChild);
            const HWND hChild = pChild->m_hWnd;

            std::vector<std::string> shown;
            DropWithTicks(Bar().GetItemCount(), {[&] { shown = SystemItemStates(items, s_openedPopups.back()); }});
            EXPECT_EQ(SystemItemStates(items), shown);
            ASSERT_TRUE(::IsWindow(hChild));
            EXPECT_TRUE(pChild->IsZoomed());
            EXPECT_TRUE(m_pFrame->IsWindowVisible() && !m_pFrame->IsIconic());

            if (closing.closing != Closing::kBarCloseButton) {
                pChild->MDIRestore();
                PumpMessages();
                EXPECT_EQ(0u, ::GetMenuState(::GetSystemMenu(hChild, FALSE), SC_CLOSE, MF_BYCOMMAND) &
                                  (MF_GRAYED | MF_DISABLED))
                    << "the close box is drawn and works by this state";
            }
            switch (closing.closing) {
            case Closing::kCtrlF4: {
                BYTE aKeys[256] = {};
                ::GetKeyboardState(aKeys);
                aKeys[VK_CONTROL] = 0x80;
                ::SetKeyboardState(aKeys);
                ::PostMessage(::GetFocus() != nullptr ? ::GetFocus() : hChild, WM_KEYDOWN, VK_F4, 1);
                PumpMessages();
                aKeys[VK_CONTROL] = 0;
                ::SetKeyboardState(aKeys);
                break;
            }
            case Closing::kCaptionCloseBox: ClickCaptionCloseBox(hChild); break;
            case Closing::kBarCloseButton: ClickBarButton(Bar().m_rectCloseBtn); break;
            }
            EXPECT_FALSE(::IsWindow(hChild));
            if (::IsWindow(hChild))
                pChild->DestroyWindow();
            PumpMessages();
        }
    }
}

// A choice in the maximised child's system menu, made with the keyboard in
// the menu (arrows down to it, Enter), goes to the child in every look:
// Restore restores it, Minimize minimises it, Close closes it; the frame
// stays as it was.
TEST_F(MenuBarTest, EachChoiceInTheMaximisedChildsSystemMenuReachesTheChild)
{
    const struct {
        UINT nCommand;
        const char* pszChoice;
        bool bClosed;
        bool bIconic;
    } choices[] = {{SC_RESTORE, "Restore", false, false},
                   {SC_MINIMIZE, "Minimize", false, true},
                   {SC_CLOSE, "Close", true, false}};
    for (const char* pszSkin : {"Classic", "Office XP", "Office 2003"}) {
        for (const auto& choice : choices) {
            SCOPED_TRACE(std::string(pszSkin) + ", " + choice.pszChoice);
            CMDIChildWnd* pChild = NewMaximisedChildIn(pszSkin);
            ASSERT_NE(nullptr, pChild);
            const HWND hChild = pChild->m_hWnd;
            bool bFound = false;
            DropWithTicks(Bar().GetItemCount(), {[&] {
                              const int nSteps = KeyStepsTo(s_openedPopups.back(),
                                                            CTKBitmapMenuOrganizer::ToolkitCommandOf(choice.nCommand));
                              bFound = nSteps > 0;
                              for (int i = 0; i < nSteps; ++i)
                                  ::PostMessage(::GetFocus(), WM_KEYDOWN, VK_DOWN, 1);
                              ::PostMessage(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
                          }});
            PumpMessages();
            EXPECT_TRUE(bFound) << "the choice is in the menu";
            EXPECT_EQ(choice.bClosed, !::IsWindow(hChild));
            if (::IsWindow(hChild)) {
                EXPECT_FALSE(pChild->IsZoomed());
                EXPECT_EQ(choice.bIconic, !!pChild->IsIconic());
                pChild->DestroyWindow();
            }
            EXPECT_FALSE(m_pFrame->IsIconic());
            PumpMessages();
        }
    }
}

namespace {

// A window of the child that holds the focus as a view does, and counts the
// Down presses that reach it.
class CDownCountingWnd : public CWnd {
public:
    int m_nDownPresses = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN && wParam == VK_DOWN)
            ++m_nDownPresses;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

} // namespace

// Alt+minus typed while a window of a child that is not maximised has the
// focus opens that child's system menu in every look, with what the system
// offers a restored window: Restore greyed; Move, Size, Minimize, Maximize
// and Close enabled. Its Close, chosen with the
// keys, closes the child.
TEST_F(MenuBarTest, AltMinusOpensARestoredChildsSystemMenuInEveryLook)
{
    const std::vector<CSystemItem> items = {{SC_RESTORE, false}, {SC_MOVE, true},     {SC_SIZE, true},
                                            {SC_MINIMIZE, true}, {SC_MAXIMIZE, true}, {SC_CLOSE, true}};
    for (const char* pszSkin : {"Classic", "Office XP", "Office 2003"}) {
        SCOPED_TRACE(pszSkin);
        CMDIChildWnd* pChild = NewMaximisedChildIn(pszSkin);
        ASSERT_NE(nullptr, pChild);
        pChild->MDIRestore();
        PumpMessages();
        ASSERT_FALSE(pChild->IsZoomed());
        const HWND hChild = pChild->m_hWnd;
        CDownCountingWnd view;
        ASSERT_TRUE(view.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), pChild, 1));
        view.SetFocus();
        std::vector<std::string> shown;
        const size_t nBefore = s_openedPopups.size();
        OpenWithTicks([] { TypeOnTheKeyboard({{VK_MENU, false}, {VK_OEM_MINUS, false}, {VK_OEM_MINUS, true}, {VK_MENU, true}}); },
                      {[&] {
                          const HMENU hPopup = s_openedPopups.back();
                          shown = SystemItemStates(items, hPopup);
                          const int nSteps =
                              KeyStepsTo(hPopup, CTKBitmapMenuOrganizer::ToolkitCommandOf(SC_CLOSE));
                          for (int i = 0; i < nSteps; ++i)
                              ::PostMessage(::GetFocus(), WM_KEYDOWN, VK_DOWN, 1);
                          ::PostMessage(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
                      }});
        PumpMessages();
        EXPECT_EQ(nBefore + 1, s_openedPopups.size()) << "one popup opened";
        EXPECT_EQ(SystemItemStates(items), shown);
        ASSERT_TRUE(::IsWindow(m_pFrame->m_hWnd)) << "the menu was the main window's";
        EXPECT_FALSE(::IsWindow(hChild)) << "its Close closed the child";
        if (::IsWindow(hChild)) {
            view.DestroyWindow();
            pChild->DestroyWindow();
        }
        PumpMessages();
    }
}

// Typed on the keyboard while a window of the maximised child has the focus,
// Alt+minus, and Alt, Left, Down in the bar's keyboard mode, open the child's
// system menu in every look; the Down stays with the bar.
TEST_F(MenuBarTest, KeysOpenTheMaximisedChildsSystemMenuInEveryLook)
{
    const struct {
        const char* pszKeys;
        std::function<void()> type;
    } keys[] = {{"Alt+minus",
                 [] { TypeOnTheKeyboard({{VK_MENU, false}, {VK_OEM_MINUS, false}, {VK_OEM_MINUS, true}, {VK_MENU, true}}); }},
                {"Alt, Left, Down", [] { PressOnTheKeyboard({VK_MENU, VK_LEFT, VK_DOWN}); }}};
    for (const char* pszSkin : {"Classic", "Office XP", "Office 2003"}) {
        for (const auto& key : keys) {
            SCOPED_TRACE(std::string(pszSkin) + ", " + key.pszKeys);
            CMDIChildWnd* pChild = NewMaximisedChildIn(pszSkin);
            ASSERT_NE(nullptr, pChild);
            CDownCountingWnd view;
            ASSERT_TRUE(view.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), pChild, 1));
            view.SetFocus();
            bool bSystemMenu = false;
            const size_t nBefore = s_openedPopups.size();
            OpenWithTicks(key.type, {[&] {
                              bSystemMenu = KeyStepsTo(s_openedPopups.back(),
                                                       CTKBitmapMenuOrganizer::ToolkitCommandOf(SC_RESTORE)) > 0;
                          }});
            EXPECT_EQ(nBefore + 1, s_openedPopups.size()) << "one popup opened";
            EXPECT_TRUE(bSystemMenu) << "the popup is the child's system menu";
            EXPECT_EQ(0, view.m_nDownPresses);
            EXPECT_TRUE(pChild->IsZoomed());
            view.DestroyWindow();
            pChild->DestroyWindow();
            PumpMessages();
        }
    }
}

