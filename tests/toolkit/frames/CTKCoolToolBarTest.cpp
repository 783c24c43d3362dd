// Tests of the cool toolbar: painting through the current toolbar skin
// (recorded calls), creation per common-controls version, button texts by
// text type, the editing mode's menu and commands, buttons that host windows
// (docking side, heights, combo offset, template and copies), the body move
// on a main window that allows it, and the idle update of button states.
// Skin, theme and the common controls' version are pinned.
//
// Not tested: the tracking of the editing menu (a modal menu loop) and
// docking by the body move (the size dock bars' rows come with their own
// work; the stand-in finds no dock bar, so the bar floats).

#include "CScopedSelectObject.h"
#include "CTKTestMainFrame.h"
#include "CToolBarCmdUI.h"
#include "TKFramesTestResources.h"
#include "TestSupport.h"

#include "tests/toolkit/skins/CTKTestSystem.h"
#include "toolkit/frames/CTKCustomButtonRegistry.h"
#include "toolkit/frames/CTKHostedControl.h"
#include "toolkit/skins/CTKSkinXP.h"
#include "toolkit/skins/CTKSkinnedApp.h"
#include "toolkit/skins/CTKToolbarSkinXP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The calls the bar made of its skin, in order.
std::vector<std::string> s_skinCalls;

// Each override notes its name before it forwards to the XP skin, so the bar is still really
// painted while the list grows. The list is shared by all the bars and tests of the program, so a
// test has to clear it before the step it wants to watch.
class CRecordingToolbarSkin : public CTKToolbarSkinXP {
public:
    explicit CRecordingToolbarSkin(CTKSkinXP* pSkin) : CTKToolbarSkinXP(pSkin) {}

    void DrawGripper(CDC* pDC, CRect* pRect, CTKCoolToolBar* pBar) override
    {
        s_skinCalls.push_back("gripper");
        CTKToolbarSkinXP::DrawGripper(pDC, pRect, pBar);
    }
    void DrawNonClientArea(CDC* pDC, CRect* pRect, CTKCoolToolBar* pBar) override
    {
        s_skinCalls.push_back("non-client");
        CTKToolbarSkinXP::DrawNonClientArea(pDC, pRect, pBar);
    }
    void DrawSeparator(CDC* pDC, CRect* pRect, CTKCoolToolBar* pBar) override
    {
        s_skinCalls.push_back("separator");
        CTKToolbarSkinXP::DrawSeparator(pDC, pRect, pBar);
    }
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult, CTKCoolToolBar* pBar) override
    {
        s_skinCalls.push_back("buttons");
        CTKToolbarSkinXP::OnCustomDraw(pNMHDR, pResult, pBar);
    }
};

// The XP skin whose toolbar part records what it is asked to draw.
class CRecordingSkin : public CTKSkinXP {
public:
    // CTKSkin is a virtual base, so this most derived class has to pass it the name itself, and
    // SetUp selects the skin by that name. The recording part is set in the body, after the base
    // constructors have run, so that it is the one left in place.
    CRecordingSkin() : CTKSkin("Recording") { m_pToolbarSkin = std::make_unique<CRecordingToolbarSkin>(this); }
};

// A frame whose main window lets toolbars move by their bodies.
class CBodyMoveFrame : public CTKTestMainFrame {
protected:
    afx_msg LRESULT OnQueryBodyMove(WPARAM, LPARAM) { return 1; }
    DECLARE_MESSAGE_MAP()
};

// The query reaches the frame as a message, so the answer 1 counts only through this map; the
// plain test frame has no such entry here.
BEGIN_MESSAGE_MAP(CBodyMoveFrame, CTKTestMainFrame)
    ON_MESSAGE(kTKQueryBodyMove, OnQueryBodyMove)
END_MESSAGE_MAP()

// A frame whose update handler disables the hosted windows' command.
class CHostedOffFrame : public CTKTestMainFrame {
protected:
    afx_msg void OnUpdateHosted(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHostedOffFrame, CTKTestMainFrame)
    ON_UPDATE_COMMAND_UI(ID_TK_HOSTED, OnUpdateHosted)
END_MESSAGE_MAP()

// A hosted static window or combo box; the template makes its copies and
// keeps them.
class CTestHostedControl : public CTKHostedControl {
public:
    // A test makes the template with bCopy left FALSE; only CreateCopy passes TRUE, and IsCopy
    // hands that back to the bar.
    explicit CTestHostedControl(BOOL bCombo, BOOL bCopy = FALSE) : m_bCombo(bCombo), m_bCopy(bCopy) {}

    CWnd* GetHostedWindow() override { return m_bCombo ? &m_combo : &m_wnd; }
    // The caller's style is added to WS_CHILD, so the window starts hidden unless WS_VISIBLE is
    // passed. The extended style and both strings are ignored. For the combo box the height of 100
    // includes the list that drops down.
    BOOL CreateHostedWindow(UINT nID, CWnd* pParentWnd, DWORD dwStyle, DWORD, LPCTSTR, LPCTSTR) override
    {
        const CRect rect(0, 0, 50, 100);
        if (m_bCombo)
            return m_combo.Create(WS_CHILD | CBS_DROPDOWNLIST | dwStyle, rect, pParentWnd, nID);
        return m_wnd.Create("STATIC", "", WS_CHILD | dwStyle, rect, pParentWnd, nID);
    }
    CTKHostedControl* CreateCopy(CWnd* pParentWnd) override
    {
        // The copy belongs to a unique_ptr from the start, so it is freed again if its window
        // cannot be made. The template's own window must exist by now, since the copy takes its
        // control id.
        auto pCopy = std::make_unique<CTestHostedControl>(m_bCombo, TRUE);
        if (!pCopy->CreateHostedWindow(static_cast<UINT>(GetHostedWindow()->GetDlgCtrlID()), pParentWnd, 0, 0,
                                       nullptr, nullptr))
            return nullptr;
        // The template keeps the ownership and the caller gets a plain pointer. That pointer stays
        // good when the vector grows, as only the unique_ptrs move, but it dies with the template;
        // so tests declare the control before the bars that use it.
        m_copies.push_back(std::move(pCopy));
        return m_copies.back().get();
    }
    void OnButtonDeleted() override { ++m_nDeleted; }
    void OnCustomizationMode(BOOL bCustomizing) override { m_bCustomizing = bCustomizing; }
    BOOL IsCopy() override { return m_bCopy; }
    void SaveState(CArchive&) override {}
    void LoadState(CArchive&) override {}

    int m_nDeleted = 0;
    BOOL m_bCustomizing = FALSE;

private:
    BOOL m_bCombo;
    BOOL m_bCopy;
    CWnd m_wnd;
    CComboBox m_combo;
    std::vector<std::unique_ptr<CTestHostedControl>> m_copies;
};

// A window that answers the editing notifications of a bar with m_lAnswer.
class CNotifyWnd : public CWnd {
public:
    std::vector<UINT> m_commands;
    LRESULT m_lAnswer = 0;

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        // Any notification starts with the header, so its code can be read through this type;
        // nCommand is read only once the code has matched.
        const auto* pNotify = reinterpret_cast<const TKNMCUSTOMIZE*>(lParam);
        if (pNotify->hdr.code != kTKNotifyCustomizeCommand)
            return FALSE;
        // The command is noted whatever the answer is. A nonzero answer tells the bar that the
        // owner has dealt with the command, and 0 leaves it to the bar.
        m_commands.push_back(pNotify->nCommand);
        *pResult = m_lAnswer;
        return TRUE;
    }
};

// The result is in the bar's client coordinates, the same system that RectInParent gives for a
// window hosted directly by the bar, so the two can be compared.
CRect ItemRect(CTKCoolToolBar& bar, int nIndex)
{
    CRect rect;
    bar.GetItemRect(nIndex, &rect);
    return rect;
}

CRect RectInParent(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    wnd.GetParent()->ScreenToClient(&rect);
    return rect;
}

}  // namespace

// A bar of its own on a plain window, for what needs no frame.
class CoolToolBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object comes first because AfxWinInit fills in the current one. The
        // argument string is static and writable because MFC takes a non-const pointer and keeps
        // it.
        m_pApp = std::make_unique<CTKSkinnedApp>();
        m_pApp->AddSkin(new CRecordingSkin);
        ASSERT_TRUE(m_pApp->SetCurrentSkin("Recording"));
        static char szNoArguments[] = "";
        ASSERT_TRUE(AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL));
        ASSERT_TRUE(m_parent.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                      500, 200, nullptr, nullptr));
        // The registry is static and holds plain pointers to controls that live on a test's stack.
        // It is emptied before and after each test so that no descriptor outlives its control into
        // the next one.
        CTKCustomButtonRegistry::Clear();
    }
    void TearDown() override
    {
        // Only a test that made a main frame has a main window here. The windows go first, then
        // the messages they left are pumped, and the application goes last because MFC still needs
        // it for both.
        if (m_pApp->m_pMainWnd != nullptr)
            m_pApp->m_pMainWnd->DestroyWindow();
        m_parent.DestroyWindow();
        CTKCustomButtonRegistry::Clear();
        PumpMessages(FALSE);
        m_pApp.reset();
    }

    // The bar is a local of the test, so it is destroyed before TearDown destroys m_parent. A
    // failed ASSERT here leaves only this helper, not the calling test.
    void CreateBar(CTKCoolToolBar& bar, const std::vector<UINT>& ids, DWORD dwAlign = CBRS_ALIGN_TOP)
    {
        ASSERT_TRUE(bar.CreateEx(&m_parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | dwAlign));
        ASSERT_TRUE(bar.SetButtons(ids.data(), static_cast<int>(ids.size())));
        // Buttons are 24 wide and 22 high, whatever the system's font or image size; the height
        // tests count on the 22.
        bar.SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(24, 22));
        bar.SetWindowPos(nullptr, 0, 0, 400, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The test main frame as the main window, answering the body-move query.
    CBodyMoveFrame* MakeBodyMoveFrame() { return MakeMainFrame<CBodyMoveFrame>(); }

    // The frame is made with new because an MFC frame deletes itself when its window is destroyed;
    // TearDown does that through m_pMainWnd. LoadFrame is checked with EXPECT since ASSERT cannot
    // be used in a function that returns a value.
    template <class TFrame>
    TFrame* MakeMainFrame()
    {
        auto* pFrame = new TFrame;
        EXPECT_TRUE(pFrame->LoadFrame(IDR_TKMAIN));
        m_pApp->m_pMainWnd = pFrame;
        pFrame->SetWindowPos(nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOACTIVATE);
        pFrame->ShowWindow(SW_SHOW);
        PumpMessages();
        return pFrame;
    }

    // Registers the hosted command with its template control.
    int Register(CTestHostedControl& control, int nHeight, int nShowMask)
    {
        KTCUSTOMBUTTONDESCRIPTOR descriptor;
        // Only the address is stored, so the control has to live as long as the registration is
        // used.
        descriptor.pControl = &control;
        descriptor.nID = ID_TK_HOSTED;
        descriptor.nWidth = 60;
        descriptor.nHeight = nHeight;
        descriptor.nShowMask = nShowMask;
        descriptor.nImage = 0;
        // The result is the descriptor's index, which InsertCustomButton takes. Indexes start at
        // 0, so GetCount() is the first one that is not valid.
        return CTKCustomButtonRegistry::Register(descriptor);
    }

    CTKTestSystem m_system;
    std::unique_ptr<CTKSkinnedApp> m_pApp;
    CWnd m_parent;
};

TEST_F(CoolToolBarTest, Comctl470MakesAFlatBarThatIsNotTransparentAndOnlyStoresTheArrowOption)
{
    struct Row {
        DWORD dwVersion;
        bool bTransparent;
        bool bArrowStyle;
    };
    // The high word is the major version and the low word the minor one: 0x46 is 70, so the first
    // row is 4.70 and the second 4.71, the two sides of the limit.
    for (const Row& row : {Row{0x00040046, false, false}, Row{0x00040047, true, true}, Row{0x00060000, true, true}}) {
        SCOPED_TRACE(::testing::Message() << std::hex << row.dwVersion);
        // The version has to be pinned before the bar is created, because the transparent style is
        // decided then. Each row therefore makes a new bar, which goes at the end of its pass.
        m_system.m_dwComCtlVersion = row.dwVersion;
        CTKCoolToolBar bar;
        ASSERT_TRUE(bar.CreateEx(&m_parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP));
        EXPECT_TRUE(bar.GetStyle() & TBSTYLE_FLAT);
        EXPECT_EQ((bar.GetStyle() & TBSTYLE_TRANSPARENT) != 0, row.bTransparent);
        bar.SetDropDownArrow(TRUE);
        // The option reads back as set in all rows, while the control gets the extended style only
        // from 4.71 on.
        EXPECT_TRUE(bar.IsDropDownArrow());
        EXPECT_EQ((bar.SendMessage(TB_GETEXTENDEDSTYLE) & TBSTYLE_EX_DRAWDDARROWS) != 0, row.bArrowStyle);
    }
}

// The arrow is the menu-check-high Marlett "6".
TEST_F(CoolToolBarTest, ADropDownButtonIsWiderByTheArrowMeasuredWhenFirstNeeded)
{
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_TK_TEXT_PROMPT});
    bar.SetDropDownArrow(TRUE);
    // The width is taken with the arrow option already on but no drop-down button yet, so the
    // later difference is the arrow of one button and nothing else.
    const int cxPlain = bar.CalcFixedLayout(FALSE, TRUE).cx;
    bar.SetButtonStyle(0, bar.GetButtonStyle(0) | TBSTYLE_DROPDOWN);
    CFont marlett;
    // The same font is built here to measure the arrow independently of the bar. SYMBOL_CHARSET is
    // needed for Marlett's own signs; another character set could bring a substitute font with a
    // different width.
    marlett.CreateFont(::GetSystemMetrics(SM_CYMENUCHECK), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SYMBOL_CHARSET, 0,
                       0, 0, 0, "Marlett");
    CClientDC dc(&bar);
    // Locals go in reverse order: the selection first, then the device context, then the font, so
    // the font is not deleted while it is selected.
    CScopedSelectObject font(dc, marlett);
    const int cxArrow = dc.GetTextExtent("6").cx;
    ASSERT_GT(cxArrow, 0);
    EXPECT_EQ(bar.GetDropDownArrowWidth(), cxArrow);
    EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE).cx, cxPlain + cxArrow);
    // No system metric has really changed, so the width asked for after the message must be the
    // same number again.
    bar.SendMessage(WM_SETTINGCHANGE);
    EXPECT_EQ(bar.GetDropDownArrowWidth(), cxArrow);
}

TEST_F(CoolToolBarTest, ButtonsGripperAndSeparatorsArePaintedThroughTheSkin)
{
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_SEPARATOR, ID_TK_TEXT_PROMPT});
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_GRIPPER);
    // SWP_FRAMECHANGED makes Windows work out the non-client area again, which the gripper style
    // set above needs to take effect.
    bar.SetWindowPos(nullptr, 0, 0, 400, 40, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // Creating and sizing a visible bar may already have painted it, so the list is emptied just
    // before the forced redraw. RDW_FRAME brings in the non-client part and RDW_UPDATENOW paints
    // before the call returns. The checks ask only that each call was made, not how often or in
    // what order.
    s_skinCalls.clear();
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
    for (const char* pszCall : {"non-client", "gripper", "buttons", "separator"}) {
        SCOPED_TRACE(pszCall);
        EXPECT_NE(std::find(s_skinCalls.begin(), s_skinCalls.end(), pszCall), s_skinCalls.end());
    }
}

TEST_F(CoolToolBarTest, TextTypesFillTheButtonTexts)
{
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_TK_TEXT_PROMPT, ID_TK_TEXT_NONE, ID_TK_MENU_SHORTCUT});
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TKMAIN));
    // The menu texts are looked up in the main window's menu, so the plain parent window stands in
    // as the main window for this test.
    m_parent.SetMenu(&menu);
    m_pApp->m_pMainWnd = &m_parent;
    struct Row {
        int nType;
        int nButton;
        const char* pszText;
    };
    // Button 0 has a prompt and a tip, button 1 only a prompt and button 2 neither; a text that is
    // not found leaves the button empty. Type 9 is no known type and is taken as kTKTextNone,
    // which the last check in the loop confirms.
    const Row rows[] = {
        {kTKTextPrompt, 0, "Open"},      {kTKTextPrompt, 1, "Close"}, {kTKTextPrompt, 2, ""},
        {kTKTextTip, 0, "Open the file"}, {kTKTextTip, 1, ""},        {kTKTextTip, 2, ""},
        {kTKTextMenu, 3, "&Print"},       {kTKTextMenu, 0, ""},        {kTKTextUnchanged, 0, "Kept"},
        {kTKTextNone, 0, ""},             {9, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "type " << row.nType << " button " << row.nButton);
        // Each row starts with a text in all four buttons, so a text that was emptied can be told
        // from one that was left alone.
        for (int i = 0; i < 4; ++i)
            bar.SetButtonText(i, "Kept");
        bar.SetTextType(0, 0xFFFF, row.nType);
        EXPECT_STREQ(bar.GetButtonText(row.nButton), row.pszText);
        EXPECT_EQ(bar.GetTextType(), row.nType == 9 ? kTKTextNone : row.nType);
    }
    // TearDown destroys whatever is the main window, so m_parent must not stay registered. The
    // menu is taken off as well, because the local CMenu destroys it at the end of the test and
    // the window would keep a dead handle.
    m_pApp->m_pMainWnd = nullptr;
    m_parent.SetMenu(nullptr);
}

// Buttons: A, separator, B, C.
TEST_F(CoolToolBarTest, EditingMenuGreysTheSeparatorCommandsWhereASeparatorCannotGo)
{
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_SEPARATOR, ID_TK_TEXT_PROMPT, ID_TK_TEXT_NONE});
    const UINT commands[] = {ID_TK_TEXT_BOTH, ID_TK_TEXT_PROMPT};
    bar.SetCustomizeButtons(commands, 2);
    bar.SetCustomizationMode(TRUE, nullptr);
    ASSERT_TRUE(bar.IsCustomizable(TRUE));
    struct Row {
        int nButton;
        bool bBeforeGreyed;
        bool bAfterGreyed;
    };
    // A at 0 starts the bar and has the separator after it, so both commands are grey. B at 2 has
    // the separator before it but C after it, so only "before" is grey. C at 3 has B before it and
    // ends the bar, so only "after" is grey.
    for (const Row& row : {Row{0, true, true}, Row{2, true, false}, Row{3, false, true}}) {
        SCOPED_TRACE(row.nButton);
        const CRect rect = ItemRect(bar, row.nButton);
        // The press is what selects the button. The menu is then built directly and never shown,
        // so no menu loop starts.
        bar.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
        ASSERT_EQ(bar.m_nCustomizedButtonIndex, row.nButton);
        CMenu menu;
        ASSERT_TRUE(bar.BuildCustomizeButtonMenu(menu));
        // GetMenuState returns all bits set for an item that is missing, which would look grey.
        // Each of the two commands is expected to be enabled in one row, and that row also proves
        // that the item exists.
        EXPECT_EQ((menu.GetMenuState(ID_TK_TB_SEPARATOR_BEFORE, MF_BYCOMMAND) & MF_GRAYED) != 0, row.bBeforeGreyed);
        EXPECT_EQ((menu.GetMenuState(ID_TK_TB_SEPARATOR_AFTER, MF_BYCOMMAND) & MF_GRAYED) != 0, row.bAfterGreyed);
        EXPECT_FALSE(menu.GetMenuState(ID_TK_TB_DELETE, MF_BYCOMMAND) & MF_GRAYED);
        // No button has a text yet: image only is checked.
        EXPECT_TRUE(menu.GetMenuState(ID_TK_TB_IMAGE_ONLY, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_FALSE(menu.GetMenuState(ID_TK_TB_IMAGE_AND_TEXT, MF_BYCOMMAND) & MF_CHECKED);
    }
    bar.SetCustomizationMode(FALSE, nullptr);
    EXPECT_EQ(bar.m_nCustomizedButtonIndex, -1);
}

// The owner may carry out a command itself; otherwise the bar does.
TEST_F(CoolToolBarTest, EditingCommandsAreOfferedToTheOwnerFirst)
{
    CNotifyWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_TK_TEXT_PROMPT, ID_TK_TEXT_NONE});
    const UINT commands[] = {ID_TK_TEXT_BOTH};
    bar.SetCustomizeButtons(commands, 1);
    bar.SetCustomizationMode(TRUE, owner.m_hWnd);
    bar.SelectButton(1);
    EXPECT_EQ(owner.m_commands, std::vector<UINT>{ID_TK_TB_SELECTED});

    // With the answer 1 the owner claims the delete, so the bar must leave its three buttons as
    // they are.
    owner.m_lAnswer = 1;
    bar.OnCustomizeCommand(ID_TK_TB_DELETE);
    EXPECT_EQ(bar.GetCount(), 3);

    // With the answer 0 the bar acts itself. The separator goes in after the selected button 1,
    // giving both, prompt, separator, none. Button 1 is still selected, so the delete leaves both,
    // separator, none: the separator has moved to index 1, where its id reads 0, and nothing is
    // selected any more.
    owner.m_lAnswer = 0;
    bar.OnCustomizeCommand(ID_TK_TB_SEPARATOR_AFTER);
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_TRUE(bar.GetButtonStyle(2) & TBSTYLE_SEP);
    bar.OnCustomizeCommand(ID_TK_TB_DELETE);
    EXPECT_EQ(bar.GetCount(), 3);
    EXPECT_EQ(bar.GetItemID(1), UINT(0));
    EXPECT_EQ(bar.m_nCustomizedButtonIndex, -1);

    bar.SetButtonText(0, "Open");
    bar.SelectButton(0);
    bar.OnCustomizeCommand(ID_TK_TB_IMAGE_ONLY);
    EXPECT_STREQ(bar.GetButtonText(0), "");
    bar.OnCustomizeCommand(ID_TK_TB_IMAGE_AND_TEXT);
    EXPECT_STREQ(bar.GetButtonText(0), "Open");
    // Index 2 is now the command that has no text of its own, so asking for image and text still
    // leaves it empty.
    bar.SelectButton(2);
    bar.OnCustomizeCommand(ID_TK_TB_IMAGE_AND_TEXT);
    EXPECT_STREQ(bar.GetButtonText(2), "");
    owner.DestroyWindow();
}

// Mask 1: the window shows only while the bar is docked on a side.
TEST_F(CoolToolBarTest, HostedWindowFollowsTheDockingSide)
{
    CTestHostedControl control(FALSE);
    const int nDescriptor = Register(control, -1, kTKShowDockedSide);
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_TK_TEXT_PROMPT}, CBRS_ALIGN_LEFT);
    ASSERT_TRUE(bar.InsertCustomButton(1, nDescriptor, 0, 0, nullptr, nullptr));
    ASSERT_EQ(bar.GetCount(), 3);
    CWnd* pWnd = control.GetHostedWindow();
    struct Row {
        DWORD dwAlign;
        bool bShows;
    };
    for (const Row& row : {Row{CBRS_ALIGN_LEFT, true}, Row{CBRS_ALIGN_TOP, false}, Row{CBRS_ALIGN_RIGHT, true}}) {
        SCOPED_TRACE(row.dwAlign);
        // The old side is masked out first, since the alignment is a set of bits and two sides
        // would otherwise be set together. PlaceCustomButtons then brings the item and its window
        // in line with the new side.
        bar.SetBarStyle((bar.GetBarStyle() & ~CBRS_ALIGN_ANY) | row.dwAlign);
        bar.PlaceCustomButtons();
        TBBUTTON button = {};
        bar.SendMessage(TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&button));
        EXPECT_EQ(button.idCommand, ID_TK_HOSTED);
        EXPECT_EQ(pWnd->IsWindowVisible() != FALSE, row.bShows);
        // A shown window stands on a separator, whose iBitmap is its width, here the 60 of the
        // descriptor. A hidden one leaves an ordinary autosize button with image 0 in its place,
        // under the same command id. The third row shows that the change back works too.
        if (row.bShows) {
            EXPECT_TRUE(button.fsStyle & TBSTYLE_SEP);
            EXPECT_EQ(button.iBitmap, 60);
        } else {
            EXPECT_EQ(button.fsStyle & (TBSTYLE_SEP | TBSTYLE_AUTOSIZE), TBSTYLE_AUTOSIZE);
            EXPECT_EQ(button.iBitmap, 0);
        }
    }
}

TEST_F(CoolToolBarTest, HostedWindowHeightIsCentredOrKept)
{
    struct Row {
        int nHeight;
        int nTopOffset;
        int nWindowHeight;
    };
    // The item is 22 high. A window of 16 is centred at (22 - 16) / 2 = 3; one of 30 does not fit,
    // so it keeps its height and starts at the item's top; -1 takes the full 22.
    for (const Row& row : {Row{16, 3, 16}, Row{30, 0, 30}, Row{-1, 0, 22}}) {
        SCOPED_TRACE(row.nHeight);
        CTestHostedControl control(FALSE);
        // The control of the row before is gone by now, so its descriptor must not stay
        // registered.
        CTKCustomButtonRegistry::Clear();
        const int nDescriptor = Register(control, row.nHeight, kTKShowAlways);
        CTKCoolToolBar bar;
        CreateBar(bar, {ID_TK_TEXT_BOTH});
        ASSERT_TRUE(bar.InsertCustomButton(1, nDescriptor, 0, 0, nullptr, nullptr));
        const CRect rectItem = ItemRect(bar, 1);
        ASSERT_EQ(rectItem.Height(), 22);
        const CRect rectWnd = RectInParent(*control.GetHostedWindow());
        EXPECT_EQ(rectWnd.top, rectItem.top + row.nTopOffset);
        EXPECT_EQ(rectWnd.Height(), row.nWindowHeight);
        // The window is 2 narrower than its item on both sides.
        EXPECT_EQ(rectWnd.left, rectItem.left + 2);
        EXPECT_EQ(rectWnd.right, rectItem.right - 2);
    }
}

// A combo box sits (bottom of the first button - 22) / 2 + 1 lower.
TEST_F(CoolToolBarTest, HostedComboBoxIsMovedByTheFirstButtonsBottom)
{
    CTestHostedControl control(TRUE);
    const int nDescriptor = Register(control, 16, kTKShowAlways);
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH});
    // The size is changed before the insertion, because the window is placed when its button is
    // inserted.
    bar.SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(24, 24));
    ASSERT_TRUE(bar.InsertCustomButton(1, nDescriptor, 0, 0, nullptr, nullptr));
    const CRect rectFirst = ItemRect(bar, 0);
    const CRect rectItem = ItemRect(bar, 1);
    ASSERT_EQ(rectFirst.bottom, 24);
    CRect rectCombo;
    control.GetHostedWindow()->GetWindowRect(&rectCombo);
    bar.ScreenToClient(&rectCombo);
    // With the first button's bottom at 24 the extra shift is (24 - 22) / 2 + 1 = 2, on top of the
    // usual centring of a window 16 high. Only the top is checked, as Windows sets the height of a
    // combo box's closed part from its font.
    EXPECT_EQ(rectCombo.top, rectItem.top + (rectItem.Height() - 16) / 2 + 2);
}

TEST_F(CoolToolBarTest, SecondBarHostsACopyAndADescriptorPastTheRegisteredOnesFails)
{
    CTestHostedControl control(FALSE);
    const int nDescriptor = Register(control, -1, kTKShowAlways);
    CTKCoolToolBar first;
    CTKCoolToolBar second;
    CreateBar(first, {ID_TK_TEXT_BOTH});
    CreateBar(second, {ID_TK_TEXT_BOTH});
    // Both refusals must leave the bar unchanged: first an index one past the registered
    // descriptors, then a position of 2 in a bar with one button, where 1 would be the last
    // allowed.
    EXPECT_FALSE(first.InsertCustomButton(0, CTKCustomButtonRegistry::GetCount(), 0, 0, nullptr, nullptr));
    EXPECT_EQ(first.GetCount(), 1);
    EXPECT_FALSE(first.InsertCustomButton(2, nDescriptor, 0, 0, nullptr, nullptr));
    EXPECT_EQ(first.GetCount(), 1);

    // The first bar takes the template control itself; the second finds it in use and asks it for
    // a copy, whose window is a child of the second bar. The map's key is the button's index, and
    // at() throws if there is no entry.
    ASSERT_TRUE(first.InsertCustomButton(0, nDescriptor, 0, 0, nullptr, nullptr));
    ASSERT_TRUE(second.InsertCustomButton(1, nDescriptor, 0, 0, nullptr, nullptr));
    EXPECT_EQ(first.m_mapCustomButtons.at(0).pControl, &control);
    CTKHostedControl* pCopy = second.m_mapCustomButtons.at(1).pControl;
    ASSERT_NE(pCopy, &control);
    EXPECT_TRUE(pCopy->IsCopy());
    EXPECT_EQ(pCopy->GetHostedWindow()->GetParent(), &second);
}

// Deleting before a hosting button moves its entry down; the hosting
// button's own delete tells its control; the selection follows.
TEST_F(CoolToolBarTest, ButtonEditsKeepTheHostedButtonsInStep)
{
    CTestHostedControl control(FALSE);
    const int nDescriptor = Register(control, -1, kTKShowAlways);
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_TK_TEXT_PROMPT, ID_TK_TEXT_NONE});
    ASSERT_TRUE(bar.InsertCustomButton(2, nDescriptor, 0, 0, nullptr, nullptr));
    // The buttons are now both, prompt, hosted, none. The selection is on the last and the mark on
    // the one about to be deleted, so one index has to move and the other has to be dropped.
    bar.m_nCustomizedButtonIndex = 3;
    bar.m_nMarkedButtonIndex = 1;

    ASSERT_TRUE(bar.DeleteButton(1));
    EXPECT_TRUE(bar.IsCustomButton(1));
    EXPECT_FALSE(bar.IsCustomButton(2));
    EXPECT_EQ(bar.m_nCustomizedButtonIndex, 2);
    EXPECT_EQ(bar.m_nMarkedButtonIndex, -1);

    // The move is sent as the control's own message, so the bar has to notice it without a call to
    // one of its methods. The entry goes from 1 to 0, and the size check shows that none stays
    // behind at the old index.
    ASSERT_TRUE(bar.SendMessage(TB_MOVEBUTTON, 1, 0));
    EXPECT_TRUE(bar.IsCustomButton(0));
    EXPECT_EQ(bar.m_mapCustomButtons.size(), 1u);

    ASSERT_TRUE(bar.DeleteButton(0));
    EXPECT_TRUE(bar.m_mapCustomButtons.empty());
    EXPECT_EQ(control.m_nDeleted, 1);
    EXPECT_EQ(bar.GetCount(), 2);
}

// The last button goes and a separator would end the bar: it goes too.
TEST_F(CoolToolBarTest, SeparatorLeftAtAnEndIsDeleted)
{
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH, ID_SEPARATOR, ID_TK_TEXT_PROMPT, ID_SEPARATOR, ID_TK_TEXT_NONE});
    // Without the last button the separator at 3 would end the bar, so five buttons become three.
    // Deleting button 0 then leaves a separator in front, which goes as well, and only the prompt
    // button remains.
    ASSERT_TRUE(bar.DeleteButton(4));
    EXPECT_EQ(bar.GetCount(), 3);
    ASSERT_TRUE(bar.DeleteButton(0));
    EXPECT_EQ(bar.GetCount(), 1);
    EXPECT_EQ(bar.GetItemID(0), UINT(ID_TK_TEXT_PROMPT));
}

TEST_F(CoolToolBarTest, CommandUpdateSetsEnableAndCheckStates)
{
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH});
    CToolBarCmdUI state;
    state.m_pOther = &bar;
    state.m_nIndex = 0;
    TBBUTTON button = {};
    bar.SendMessage(TB_GETBUTTON, 0, reinterpret_cast<LPARAM>(&button));
    // The present state is handed over once, before the first update; the rows then follow on from
    // each other.
    state.TakeShownState(button);
    struct Row {
        int nCheck;
        BOOL bEnable;
        UINT nState;
    };
    // The second row must also clear the checked bit that the first one set, and the third must
    // clear the indeterminate one.
    for (const Row& row : {Row{1, TRUE, TBSTATE_ENABLED | TBSTATE_CHECKED},
                           Row{2, FALSE, TBSTATE_INDETERMINATE}, Row{0, TRUE, TBSTATE_ENABLED}}) {
        SCOPED_TRACE(row.nCheck);
        state.SetCheck(row.nCheck);
        state.Enable(row.bEnable);
        // The wrap bit comes from the bar's layout and not from the command, so it is masked out.
        EXPECT_EQ(bar.GetButtonState(0) & ~TBSTATE_WRAP, row.nState);
    }
}

// The idle update reaches the buttons and the windows the bar hosts: a
// button whose command has no handler is disabled, and so is a hosted
// window whose command's handler disables it; a bar that hosts no window
// does not walk its children for them.
TEST_F(CoolToolBarTest, CommandUpdateReachesTheButtonsAndTheHostedWindows)
{
    CTestHostedControl control(FALSE);
    const int nDescriptor = Register(control, -1, kTKShowAlways);
    CTKCoolToolBar bar;
    CreateBar(bar, {ID_TK_TEXT_BOTH});
    ASSERT_TRUE(bar.InsertCustomButton(1, nDescriptor, WS_VISIBLE, 0, nullptr, nullptr));
    CWnd* pHosted = control.GetHostedWindow();
    ASSERT_TRUE(pHosted->IsWindowEnabled());
    CHostedOffFrame* pFrame = MakeMainFrame<CHostedOffFrame>();
    // TRUE asks for commands without a handler to be disabled, which is what happens to button 0.
    // The hosted window has a handler in this frame, and that one disables it.
    bar.OnUpdateCmdUI(pFrame, TRUE);
    EXPECT_EQ(bar.GetButtonState(0) & TBSTATE_ENABLED, 0u);
    EXPECT_FALSE(pHosted->IsWindowEnabled());
}

// The frame's main window allows the body move: a press off the buttons
// takes the mouse, and a move floats the bar at the point less the offset.
TEST_F(CoolToolBarTest, DraggingTheBodyFloatsTheBarAtThePoint)
{
    CTKCoolToolBar& bar = MakeBodyMoveFrame()->m_wndToolBar;
    ASSERT_FALSE(bar.IsFloating());
    const CPoint ptDown(300, 5);
    // A negative result means that the point is on no button; a press on a button would not start
    // the body move.
    ASSERT_LT(bar.SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&ptDown)), 0);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptDown.x, ptDown.y));
    ASSERT_TRUE(bar.m_bMovingBar);
    EXPECT_EQ(::GetCapture(), bar.m_hWnd);
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    CPoint ptScreenDown = ptDown;
    bar.ClientToScreen(&ptScreenDown);
    // The offset is taken from the window's corner in screen coordinates, so it can be used
    // unchanged after the bar has gone to another frame.
    const CSize sizeOffset = ptScreenDown - rectBar.TopLeft();

    const CPoint ptMove(320, 200);
    CPoint ptScreenMove = ptMove;
    // The target is converted before the message is sent, because the bar's client origin moves
    // with it.
    bar.ClientToScreen(&ptScreenMove);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, MAKELPARAM(ptMove.x, ptMove.y));
    EXPECT_TRUE(bar.IsFloating());
    CRect rectFrame;
    // The parent frame is asked for only now: once the bar floats, it is the floating frame and no
    // longer the main one.
    bar.GetParentFrame()->GetWindowRect(&rectFrame);
    EXPECT_EQ(rectFrame.TopLeft(), ptScreenMove - sizeOffset);

    // A move without the left button means that its release was missed, so the drag must end and
    // the mouse be let go.
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptMove.x, ptMove.y));
    EXPECT_FALSE(bar.m_bMovingBar);
    EXPECT_NE(::GetCapture(), bar.m_hWnd);
}

// A press on the caption of the floating frame moves the bar by its body:
// the frame keeps the press's offset from its corner.
TEST_F(CoolToolBarTest, DraggingTheFloatingFramesCaptionMovesTheBar)
{
    CBodyMoveFrame* pFrame = MakeBodyMoveFrame();
    CTKCoolToolBar& bar = pFrame->m_wndToolBar;
    pFrame->FloatControlBar(&bar, CPoint(200, 200));
    PumpMessages();
    ASSERT_TRUE(bar.IsFloating());
    CWnd* pMiniFrame = bar.GetParentFrame();
    CRect rectFrame;
    pMiniFrame->GetWindowRect(&rectFrame);
    const CPoint ptCaption(rectFrame.left + 20, rectFrame.top + 6);
    // This makes sure that the point, 20 and 6 inside the frame's corner, really lies on the
    // caption with the system's present metrics.
    ASSERT_EQ(HTCAPTION, pMiniFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptCaption.x, ptCaption.y)));

    // The press goes to the floating frame, but the bar takes the mouse, so the moves and the
    // release below are sent to the bar. Non-client messages carry screen coordinates and
    // WM_MOUSEMOVE client ones, hence the conversion of ptMove.
    pMiniFrame->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptCaption.x, ptCaption.y));
    ASSERT_TRUE(bar.m_bMovingBar);
    EXPECT_EQ(::GetCapture(), bar.m_hWnd);
    CPoint ptMove(ptCaption.x + 60, ptCaption.y + 90);
    bar.ScreenToClient(&ptMove);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, MAKELPARAM(ptMove.x, ptMove.y));
    CRect rectMoved;
    bar.GetParentFrame()->GetWindowRect(&rectMoved);
    EXPECT_EQ(rectFrame.TopLeft() + CSize(60, 90), rectMoved.TopLeft());

    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptMove.x, ptMove.y));
    EXPECT_FALSE(bar.m_bMovingBar);
    EXPECT_NE(::GetCapture(), bar.m_hWnd);
}
