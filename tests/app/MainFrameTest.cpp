// Behaviours of the main frame: its menus, bars (only the toolbar of the
// export target made at the start, a picture of its own on every button) and caption, File > New, the correction
// toggles and the open commands of the active project.
// The resize, the stored place and the close: MainFrameLayoutTest.cpp.
// The options sheet: OptionsSheetTest.cpp.

#include "ShellWindowsFixture.h"

#include "newproject/FileNewDlg.h"
#include "res/resource.h"

#include "CKeysIntoTheNextPopup.h"
#include "ScreenPixels.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

std::vector<std::string> MenuTexts(CMenu* pMenu)
{
    std::vector<std::string> aTexts;
    for (UINT n = 0; n < pMenu->GetMenuItemCount(); ++n) {
        CString sText;
        pMenu->GetMenuString(n, sText, MF_BYPOSITION);
        aTexts.push_back(static_cast<LPCTSTR>(sText));
    }
    return aTexts;
}

bool IsChecked(CMainFrame& frame, UINT nID)
{
    return (frame.GetMenu()->GetMenuState(nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// Alt+V typed on the keyboard, then keys into the View menu it drops.
void TypeIntoTheViewMenu(std::vector<UINT> keys)
{
    const CKeysIntoTheNextPopup keysForTheMenu(std::move(keys));
    TypeOnTheKeyboard({{VK_MENU, false}, {'V', false}, {'V', true}, {VK_MENU, true}});
    PumpMessages();
}

TEST_F(CShellWindowsTest, ShowsItsMenusToolbarStatusBarAndTreeBar)
{
    const std::vector<std::string> aPopups = {"&File", "&Edit", "&View", "&Project", "&Tools", "E&xtras", "&Window", "&Help"};
    EXPECT_EQ(aPopups, MenuTexts(MainFrame().GetMenu()));
    for (UINT nBar : {UINT(AFX_IDW_TOOLBAR), UINT(AFX_IDW_STATUS_BAR), UINT(ID_VIEW_EXPLORER_BAR)}) {
        SCOPED_TRACE(nBar);
        CControlBar* pBar = MainFrame().GetControlBar(nBar);
        ASSERT_NE(nullptr, pBar);
        EXPECT_TRUE(pBar->IsWindowVisible());
    }
    EXPECT_EQ(&TreeBar(), MainFrame().GetControlBar(ID_VIEW_EXPLORER_BAR));
}

// Caps Lock, Num Lock and Scroll Lock pressed on the keyboard: before the
// next input the status bar's pane of the key shows on the screen that the
// key is on, as a whole paint of the bar draws it, and pressed again, that
// it is off, as it showed before.
TEST_F(CShellWindowsTest, ALockKeyPressedShowsInItsStatusBarPane)
{
    const struct {
        const char* lpszName;
        UINT nVirtKey;
        UINT nID;
    } kKeys[] = {
        {"Caps Lock", VK_CAPITAL, ID_INDICATOR_CAPS},
        {"Num Lock", VK_NUMLOCK, ID_INDICATOR_NUM},
        {"Scroll Lock", VK_SCROLL, ID_INDICATOR_SCRL},
    };
    auto* pBar = dynamic_cast<CStatusBar*>(MainFrame().GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(nullptr, pBar);
    const HWND hBar = pBar->GetSafeHwnd();
    PumpMessages();
    for (const auto& key : kKeys) {
        SCOPED_TRACE(key.lpszName);
        CRect pane;
        pBar->GetItemRect(pBar->CommandToIndex(key.nID), &pane);
        ASSERT_FALSE(pane.IsRectEmpty());
        ASSERT_EQ("", ScreenShowsWhatAWholePaintShows(hBar));
        const bool bWasOn = (::GetKeyState(static_cast<int>(key.nVirtKey)) & 1) != 0;
        const CWindowPixels before = CWindowPixels::FromScreen(hBar);

        PressOnTheKeyboard({key.nVirtKey});
        ASSERT_NE(bWasOn, (::GetKeyState(static_cast<int>(key.nVirtKey)) & 1) != 0);
        EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(hBar));
        EXPECT_GT(CWindowPixels::FromScreen(hBar).DifferencesIn(before, pane), 0);

        PressOnTheKeyboard({key.nVirtKey});
        EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(hBar));
        EXPECT_EQ(0, CWindowPixels::FromScreen(hBar).DifferencesIn(before, pane));
    }
}

// The frame keeps no window menu: its menu is drawn by the menu bar, which
// shows the project window's menu while one is active, and the correction
// marks set through the frame show there.
TEST_F(CShellWindowsTest, MenuBarShowsTheFramesMenuAndTheActiveProjectWindowsMenu)
{
    EXPECT_EQ(nullptr, ::GetMenu(MainFrame().m_hWnd));
    EXPECT_EQ(MainFrame().GetMenuBar().GetMenu(), MainFrame().GetMenu()->m_hMenu);
    EXPECT_TRUE(MainFrame().GetMenuBar().IsWindowVisible());

    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    pDoc->ShowView(122, TRUE, TRUE);
    PumpMessages();
    CMenu projectMenu;
    ASSERT_TRUE(projectMenu.LoadMenu(IDR_PROJECTMENU));
    EXPECT_EQ(MenuTexts(&projectMenu), MenuTexts(CMenu::FromHandle(MainFrame().GetMenuBar().GetMenu())));
    EXPECT_EQ(App().m_ProjectWindows.m_pTableTemplate->GetSharedMenu(), MainFrame().GetMenuBar().GetMenu());
    EXPECT_EQ(nullptr, ::GetMenu(MainFrame().m_hWnd));

    const bool bBefore = App().m_bBgnCorrection;
    Command(ID_EXTRAS_BGN_CORRECTION);
    EXPECT_NE(bBefore, App().m_bBgnCorrection);
    EXPECT_TRUE(::GetMenuState(MainFrame().GetMenuBar().GetMenu(), ID_EXTRAS_BGN_CORRECTION, MF_BYCOMMAND) !=
                static_cast<UINT>(-1));
    EXPECT_EQ(App().m_bBgnCorrection, IsChecked(MainFrame(), ID_EXTRAS_BGN_CORRECTION));
}

void PressButton(HWND hDlg, int nID)
{
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
}

// With no method used before, the dialog preselects the method of the
// ÖNORM EN ISO 16283-1; OK takes it.
TEST_F(CShellWindowsTest, CreatesAProjectOfTheMethodChosenWithFileNew)
{
    std::string sDialogTitle;
    CModalDialogWatch watch([&](HWND hDlg) {
        char szTitle[64] = {};
        ::GetWindowTextA(hDlg, szTitle, sizeof(szTitle));
        sDialogTitle = szTitle;
        PressButton(hDlg, IDOK);
    });
    Command(ID_FILE_NEW);

    EXPECT_EQ("New Project", sDialogTitle);
    CMultiDocTemplate* pTemplate = App().m_pMainTemplate;
    POSITION pos = pTemplate->GetFirstDocPosition();
    ASSERT_NE(nullptr, pos);
    auto* pDoc = static_cast<CVestolarDoc*>(pTemplate->GetNextDoc(pos));
    EXPECT_EQ(nullptr, pos);
    const CReportInfo& method = pDoc->GetProject().m_ReportInfo;
    EXPECT_STREQ("Project1 - Apparent sound reduction index according to \xD6NORM EN ISO 16283-1", method.m_sTreeTitle);
    EXPECT_STREQ("App_SRI_OEN16283_1.xlsx", method.m_sTemplateFileName);
    EXPECT_EQ(pDoc->GetProject().m_nProjectNumber, App().m_nActiveProject);
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    HTREEITEM hProject = tree.GetNextSiblingItem(tree.GetRootItem());
    ASSERT_NE(nullptr, hProject);
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(static_cast<CDocument*>(pDoc)), tree.GetItemData(hProject));
}

TEST_F(CShellWindowsTest, CreatesNoProjectWhenFileNewIsCancelled)
{
    CModalDialogWatch watch([](HWND hDlg) { PressButton(hDlg, IDCANCEL); });
    Command(ID_FILE_NEW);

    EXPECT_EQ(1, watch.GetDialogCount());
    EXPECT_EQ(nullptr, App().m_pMainTemplate->GetFirstDocPosition());
}

// The method tree's first group as File > New shows it: its title, then
// its methods.
std::vector<std::string> FirstMethodGroup(HWND hDlg)
{
    auto* pDlg = static_cast<CFileNewDlg*>(CWnd::FromHandlePermanent(hDlg));
    CTreeCtrl& tree = pDlg->m_treeDropDown;
    const HTREEITEM hGroup = tree.GetRootItem();
    std::vector<std::string> aTexts{std::string(tree.GetItemText(hGroup))};
    for (HTREEITEM hItem = tree.GetChildItem(hGroup); hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem))
        aTexts.push_back(std::string(tree.GetItemText(hItem)));
    return aTexts;
}

// The recently used methods are read from the profile only when File > New
// first asks for them: the method taken in one run is still offered first in
// the next.
TEST_F(CShellWindowsTest, FileNewOffersTheMethodTakenInTheRunBeforeFirst)
{
    {
        CModalDialogWatch watch([](HWND hDlg) { PressButton(hDlg, IDOK); });
        Command(ID_FILE_NEW);
    }
    ASSERT_NO_FATAL_FAILURE(RestartApplication());
    std::vector<std::string> aShown;
    {
        CModalDialogWatch watch([&](HWND hDlg) {
            aShown = FirstMethodGroup(hDlg);
            PressButton(hDlg, IDCANCEL);
        });
        Command(ID_FILE_NEW);
    }

    ASSERT_GE(aShown.size(), 2u);
    EXPECT_EQ("MRU (Most Recently Used)", aShown[0]);
    EXPECT_NE(std::string::npos, aShown[1].find("ISO 16283-1")) << aShown[1];
}

// The check mark as the View menu shows it when it opens.
bool IsCheckedAfterUpdate(CMainFrame& frame, UINT nID)
{
    CMenu* pMenuBar = frame.GetMenu();
    for (UINT n = 0; n < pMenuBar->GetMenuItemCount(); ++n) {
        CMenu* pPopup = pMenuBar->GetSubMenu(static_cast<int>(n));
        if (pPopup != nullptr && pPopup->GetMenuState(nID, MF_BYCOMMAND) != static_cast<UINT>(-1)) {
            frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pPopup->m_hMenu), MAKELPARAM(n, FALSE));
            return (pPopup->GetMenuState(nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
        }
    }
    return false;
}

// Only the toolbar of the export target is made with the frame; it shows,
// takes commands and gives the menus their images. The two targets' toolbars
// differ only in their images.
TEST_F(CShellWindowsTest, MakesOnlyTheToolbarOfItsExportTargetAtTheStart)
{
    std::vector<std::vector<std::vector<COLORREF>>> aTargetImages;
    for (int nExportTyp : {12, 11}) {
        SCOPED_TRACE(nExportTyp);
        ASSERT_NO_FATAL_FAILURE(RestartWithExportTarget(nExportTyp));
        const std::vector<CControlBar*> aBars = ToolBars();
        ASSERT_EQ(1u, aBars.size());
        EXPECT_TRUE(IsShown(aBars[0]));
        EXPECT_TRUE(aBars[0]->IsWindowEnabled());
        EXPECT_EQ(aBars[0], MainFrame().GetControlBar(AFX_IDW_TOOLBAR));
        ExpectMenuImagesOf(aBars[0]);
        aTargetImages.push_back(ButtonImages(aBars[0]));
    }
    EXPECT_NE(aTargetImages[0], aTargetImages[1]);
}

// The pictures are composed from an icon set: many colours each, the
// toolbar's light grey (and the button face it is mapped to) masked out, and
// no two commands alike.
TEST_F(CShellWindowsTest, GivesEveryToolbarCommandAPictureOfItsOwn)
{
    for (int nExportTyp : {11, 12}) {
        SCOPED_TRACE(nExportTyp);
        ASSERT_NO_FATAL_FAILURE(RestartWithExportTarget(nExportTyp));
        const std::vector<CControlBar*> aBars = ToolBars();
        ASSERT_EQ(1u, aBars.size());
        const std::vector<std::vector<COLORREF>> aImages = ButtonImages(aBars[0]);
        ASSERT_EQ(23u, aImages.size());
        for (size_t n = 0; n < aImages.size(); ++n) {
            SCOPED_TRACE(n);
            const std::set<COLORREF> colours(aImages[n].begin(), aImages[n].end());
            EXPECT_GE(colours.size(), 12u);
            EXPECT_EQ(0u, colours.count(RGB(192, 192, 192)));
            EXPECT_EQ(0u, colours.count(::GetSysColor(COLOR_BTNFACE)));
            for (size_t nOther = n + 1; nOther < aImages.size(); ++nOther)
                EXPECT_NE(aImages[n], aImages[nOther]) << "the same picture as button " << nOther;
        }
    }
}

// A disabled button shows its own picture in shades of grey, with the
// toolbar's light grey masked out as around the coloured one.
TEST_F(CShellWindowsTest, GreysTheToolbarPicturesOfDisabledCommands)
{
    const std::vector<CControlBar*> aBars = ToolBars();
    ASSERT_EQ(1u, aBars.size());
    const std::vector<std::vector<COLORREF>> aImages = ButtonImages(aBars[0]);
    const std::vector<std::vector<COLORREF>> aGreyed = ButtonImages(aBars[0], TB_GETDISABLEDIMAGELIST);
    ASSERT_EQ(aImages.size(), aGreyed.size());
    for (size_t n = 0; n < aGreyed.size(); ++n) {
        SCOPED_TRACE(n);
        std::set<COLORREF> shades;
        for (size_t nPixel = 0; nPixel < aGreyed[n].size(); ++nPixel) {
            const COLORREF pixel = aGreyed[n][nPixel];
            EXPECT_TRUE(GetRValue(pixel) == GetGValue(pixel) && GetGValue(pixel) == GetBValue(pixel));
            // White around it where the coloured one is; where that is drawn,
            // white only for the coloured picture's own near-white.
            const COLORREF coloured = aImages[n][nPixel];
            if (coloured == RGB(255, 255, 255))
                EXPECT_EQ(RGB(255, 255, 255), pixel) << nPixel;
            else if (pixel == RGB(255, 255, 255)) {
                EXPECT_GE(std::min({GetRValue(coloured), GetGValue(coloured), GetBValue(coloured)}), 240) << nPixel;
            }
            shades.insert(pixel);
        }
        EXPECT_GE(shades.size(), 4u);
        EXPECT_EQ(0u, shades.count(RGB(192, 192, 192)));
    }
}

// The frame is made for the Excel target, so the Word toolbar is made when
// the target first becomes Word, as the second bar of the toolbar id: View >
// Toolbar must act on it and leave the hidden one alone. The toolbar shown
// takes the place of the start's.
TEST_F(CShellWindowsTest, TogglesTheToolbarOfTheExportTargetWithViewToolbar)
{
    struct Row {
        int nExportTyp;
        size_t nInUse;  // index of the toolbar in use, in the order made
    } rows[] = {{12, 1}, {11, 0}};
    ASSERT_EQ(1u, ToolBars().size());
    CRect startPlace;
    ToolBars()[0]->GetWindowRect(&startPlace);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nExportTyp);
        App().m_nExportTyp = row.nExportTyp;
        MainFrame().ShowExportToolBar();
        const std::vector<CControlBar*> aBars = ToolBars();
        ASSERT_EQ(2u, aBars.size());
        CControlBar* pInUse = aBars[row.nInUse];
        CControlBar* pOther = aBars[1 - row.nInUse];
        ASSERT_TRUE(IsShown(pInUse));
        CRect place;  // where the toolbar of the start stood
        pInUse->GetWindowRect(&place);
        EXPECT_EQ(startPlace.TopLeft(), place.TopLeft());
        EXPECT_EQ(startPlace.Height(), place.Height());
        EXPECT_TRUE(IsCheckedAfterUpdate(MainFrame(), ID_VIEW_TOOLBAR));

        Command(ID_VIEW_TOOLBAR);
        EXPECT_FALSE(IsShown(pInUse));
        EXPECT_FALSE(IsShown(pOther));
        EXPECT_FALSE(IsCheckedAfterUpdate(MainFrame(), ID_VIEW_TOOLBAR));

        Command(ID_VIEW_TOOLBAR);
        EXPECT_TRUE(IsShown(pInUse));
        EXPECT_FALSE(IsShown(pOther));
        EXPECT_TRUE(IsCheckedAfterUpdate(MainFrame(), ID_VIEW_TOOLBAR));
    }
}

TEST_F(CShellWindowsTest, NamesTheWorkspaceInTheCaption)
{
    const struct {
        const char* lpszWorkspaceTitle;
        const char* lpszCaption;
    } rows[] = {{"Plant", "Vestolar - Plant"}, {"", "Vestolar"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszWorkspaceTitle);
        App().m_sWorkspaceTitle = row.lpszWorkspaceTitle;
        MainFrame().OnUpdateFrameTitle(TRUE);

        CString sCaption;
        MainFrame().GetWindowText(sCaption);
        EXPECT_STREQ(row.lpszCaption, sCaption);
    }
}

TEST_F(CShellWindowsTest, FlipsACorrectionFlagAndItsCheckMark)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    pDoc->ShowView(122, TRUE, TRUE);
    PumpMessages();
    const bool bBefore = App().m_bBgnCorrection;

    Command(ID_EXTRAS_BGN_CORRECTION);
    EXPECT_NE(bBefore, App().m_bBgnCorrection);
    EXPECT_EQ(App().m_bBgnCorrection, IsChecked(MainFrame(), ID_EXTRAS_BGN_CORRECTION));

    Command(ID_EXTRAS_BGN_CORRECTION);
    EXPECT_EQ(bBefore, App().m_bBgnCorrection);
    EXPECT_EQ(bBefore, IsChecked(MainFrame(), ID_EXTRAS_BGN_CORRECTION));
}

// Ctrl+R and the menu come the same way: without an open project window the
// toggles are disabled and change nothing.
TEST_F(CShellWindowsTest, LeavesTheCorrectionFlagsAloneWithoutAnOpenWindow)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    const bool bBefore = App().m_bCorrectionZezur;

    DisabledCommand(ID_EXTRAS_ZEZUR_CORRECTION);

    EXPECT_EQ(bBefore, App().m_bCorrectionZezur);
    EXPECT_EQ(bBefore, IsChecked(MainFrame(), ID_EXTRAS_ZEZUR_CORRECTION));
}

TEST_F(CShellWindowsTest, OpensTheActiveProjectsTablesWithTheOpenCommands)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});

    Command(ID_VIEW_OPEN_RECEIVING_ROOM);
    Command(ID_VIEW_OPEN_TEST_REPORT);

    EXPECT_NE(nullptr, CProjectWindows::FindView(pDoc, 123));
    EXPECT_NE(nullptr, CProjectWindows::FindView(pDoc, 102));
}

TEST_F(CShellWindowsTest, OffersTheOpenCommandsOnlyForAnActiveProject)
{
    EXPECT_FALSE(IsCommandEnabled(ID_VIEW_OPEN_TEST_REPORT));
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    EXPECT_TRUE(IsCommandEnabled(ID_VIEW_OPEN_TEST_REPORT));

    App().m_nActiveProject = -1;

    EXPECT_FALSE(IsCommandEnabled(ID_VIEW_OPEN_TEST_REPORT));
}

TEST_F(CShellWindowsTest, OffersTheOptions)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});

    EXPECT_TRUE(IsCommandEnabled(ID_EXTRAS_OPTIONS));
}

TEST_F(CShellWindowsTest, SendsTheTreesCommandsToTheTreeBarWhileItHasTheFocus)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    pDoc->ShowView(122, TRUE, TRUE);
    PumpMessages();
    ASSERT_TRUE(IsCommandEnabled(ID_EXTRAS_SWAP_TABLE));  // the active window's document swaps

    TreeBar().m_bActive = true;  // the tree bar has no swap of its own yet

    EXPECT_FALSE(IsCommandEnabled(ID_EXTRAS_SWAP_TABLE));
    EXPECT_TRUE(IsCommandEnabled(ID_VIEW_OPEN_TEST_REPORT));
}

TEST_F(CShellWindowsTest, ShowsTheFocusedProjectsOwnCorrectionMarks)
{
    App().m_bFtmCorrection = true;
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    pDoc->ShowView(122, TRUE, TRUE);
    PumpMessages();
    TreeBar().GetTreeCtrl().SelectItem(pDoc->GetTreeItems().GetProjectItem());
    TreeBar().m_bActive = true;

    EXPECT_FALSE(IsCommandEnabled(ID_EXTRAS_FTM_CORRECTION));
    EXPECT_FALSE(IsChecked(MainFrame(), ID_EXTRAS_FTM_CORRECTION));
    EXPECT_TRUE(App().m_bFtmCorrection);
}

// The toolbar's tip asks for its text as the system's tips do, in wide
// characters: each button's tip is its command's text after the newline
// (none for a command whose text has no tip part).
TEST_F(CShellWindowsTest, EachToolbarButtonsTipIsItsCommandsShortText)
{
    CControlBar* pToolBar = ToolBars().front();
    const HWND hTip = reinterpret_cast<HWND>(pToolBar->SendMessage(TB_GETTOOLTIPS));
    ASSERT_NE(nullptr, hTip);
    const int nButtons = static_cast<int>(pToolBar->SendMessage(TB_BUTTONCOUNT));
    for (int n = 0; n < nButtons; ++n) {
        TBBUTTON button = {};
        pToolBar->SendMessage(TB_GETBUTTON, n, reinterpret_cast<LPARAM>(&button));
        if (button.fsStyle & TBSTYLE_SEP)
            continue;
        SCOPED_TRACE(button.idCommand);
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = hTip;
        info.hdr.idFrom = static_cast<UINT_PTR>(button.idCommand);
        info.hdr.code = TTN_GETDISPINFOW;
        info.lpszText = info.szText;
        pToolBar->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
        CString sCommand;
        sCommand.LoadString(static_cast<UINT>(button.idCommand));
        char szTip[80] = {};
        ::WideCharToMultiByte(CP_ACP, 0, info.lpszText, -1, szTip, sizeof(szTip), nullptr, nullptr);
        const int nNewline = sCommand.Find('\n');
        EXPECT_EQ(nNewline >= 0 ? std::string(sCommand.Mid(nNewline + 1)) : std::string(), szTip);
    }
}

// Resting the pointer on a button brings up its tip: the toolbar's tool tip
// knows the button's tool at the button's middle and asks the frame for its
// text. Asked at a point of the test's own, not where the display's one
// pointer is: the tool tip shows (and hides again) only while that pointer,
// which the window tests running beside this one share, stays on the tool.
TEST_F(CShellWindowsTest, RestingThePointerOnAToolbarButtonShowsItsTip)
{
    CControlBar* pToolBar = ToolBars().front();
    const HWND hTip = reinterpret_cast<HWND>(pToolBar->SendMessage(TB_GETTOOLTIPS));
    ASSERT_NE(nullptr, hTip);
    CRect rectButton;
    pToolBar->SendMessage(TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rectButton));

    TTHITTESTINFOW hit = {};
    hit.hwnd = pToolBar->m_hWnd;
    hit.pt = rectButton.CenterPoint();
    hit.ti.cbSize = sizeof(hit.ti);
    ASSERT_TRUE(::SendMessage(hTip, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit)));
    wchar_t szText[80] = {};
    TTTOOLINFOW tool = hit.ti;
    tool.lpszText = szText;
    ::SendMessage(hTip, TTM_GETTEXTW, std::size(szText), reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(L"New", szText);
}

} // namespace

// The tab strip's rescan ticks twice a second; one that changed no tab sets
// off no idle update, which walks every window of the frame (each open
// project has its hidden frame). Any other timer still does.
TEST_F(CShellWindowsTest, AQuietTabRescanStartsNoIdleUpdate)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CWnd* pStrip = MainFrame().GetDlgItem(CTKTabClientWnd::kWorkspaceID);
    ASSERT_NE(nullptr, pStrip);
    PumpMessages();
    pStrip->SendMessage(WM_TIMER, CTKTabWorkspace::kRescanTimer);
    MSG tick = {};
    tick.hwnd = pStrip->GetSafeHwnd();
    tick.message = WM_TIMER;
    tick.wParam = CTKTabWorkspace::kRescanTimer;
    EXPECT_FALSE(App().IsIdleMessage(&tick));

    MSG otherTimer = tick;
    otherTimer.hwnd = MainFrame().GetSafeHwnd();
    EXPECT_TRUE(App().IsIdleMessage(&otherTimer));
}

// Ctrl+F6 brings the next window forward: its tab is highlighted as soon
// as the key is handled, not at the strip's next timed rescan, while the
// caption already names the window. Each press is pumped only until the
// queue is empty, well before that rescan.
TEST_F(CShellWindowsTest, CtrlF6HighlightsTheTabOfTheWindowItBringsForward)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    for (int nTable : {122, 123}) {
        pDoc->ShowView(nTable, TRUE, TRUE);
        PumpMessages();
    }
    MainFrame().MDIMaximize(MainFrame().MDIGetActive());
    auto* pStrip = dynamic_cast<CTKTabWorkspace*>(MainFrame().GetDlgItem(CTKTabClientWnd::kWorkspaceID));
    ASSERT_NE(nullptr, pStrip);
    pStrip->SendMessage(WM_TIMER, CTKTabWorkspace::kRescanTimer);
    MainFrame().MDIGetActive()->SetFocus();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        PressKeyThroughTheLoop(VK_F6, true);
        CMDIChildWnd* pActive = MainFrame().MDIGetActive();
        ASSERT_NE(nullptr, pActive);
        EXPECT_EQ(pActive->GetSafeHwnd(), pStrip->GetTabWnd(pStrip->GetCurSel()));
    }
}

// "&Toolbar" and "Open Tes&t Report" share the View menu's letter T: each T
// highlights the next of them, from the top, and Enter runs the highlighted
// one; a T alone runs neither.
TEST_F(CShellWindowsTest, ALetterTwoViewItemsShareMovesBetweenThemAndEnterRunsOne)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    ASSERT_EQ(nullptr, CProjectWindows::FindView(pDoc, 102));
    ASSERT_FALSE(ToolBars().empty());
    CControlBar* pToolBar = ToolBars()[0];
    ASSERT_TRUE(IsShown(pToolBar));
    MainFrame().SetForegroundWindow();
    PumpMessages();

    TypeIntoTheViewMenu({'T', VK_ESCAPE, VK_ESCAPE});
    EXPECT_TRUE(IsShown(pToolBar)) << "Alt+V, T hid the toolbar";
    EXPECT_EQ(nullptr, CProjectWindows::FindView(pDoc, 102));

    TypeIntoTheViewMenu({'T', 'T', VK_RETURN});
    EXPECT_TRUE(IsShown(pToolBar));
    EXPECT_NE(nullptr, CProjectWindows::FindView(pDoc, 102)) << "Alt+V, T, T, Enter opens the test report";
}
