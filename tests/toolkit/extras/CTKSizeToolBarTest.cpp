// Tests of the sizable toolbar: its toolbar control (id 99, customisable
// only with a button table), a press on the toolbar's empty space going to
// the bar, the customisation's button information with texts cut to their
// buffers, and the tips with the status-bar prompt.
//
// Not tested: the customisation dialog itself (a modal dialog of the
// system), the tip window's place in the z-order.

#include "SizeToolBarTestResources.h"

#include "toolkit/extras/CTKSizeToolBar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The id of a test's first bar. AddBar adds the number of bars already made, so two bars in one
// frame never share an id.
const UINT kSizeToolBarTestBarID = 0xE950;

// Records the presses that reach the bar itself; a docked or floating bar
// would start its drag there.
class CSizeToolBarProbe : public CTKSizeToolBar {
public:
    // In client coordinates of the bar, not of the toolbar control inside it, oldest first.
    std::vector<CPoint> m_pressesOnBar;

protected:
    // The base class is not called, so a recorded press starts no drag that could capture the
    // mouse during a test.
    afx_msg void OnLButtonDown(UINT, CPoint point) { m_pressesOnBar.push_back(point); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSizeToolBarProbe, CTKSizeToolBar)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// The main window: records the status prompts it is asked to show.
class CSizeToolBarTestFrame : public CFrameWnd {
public:
    // String ids in the order of arrival. Tests compare the last one and the total.
    std::vector<UINT> m_prompts;

protected:
    // Handled here instead of in CFrameWnd, so no status text is looked up or shown. The id alone
    // is kept.
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM)
    {
        m_prompts.push_back(static_cast<UINT>(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSizeToolBarTestFrame, CFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

const UINT kSizeToolBarButtons[] = {ID_SIZETOOLBAR_OPEN, ID_SIZETOOLBAR_NO_TIP, ID_SIZETOOLBAR_NO_STRING};

}  // namespace

class SizeToolBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A static array is writable, as the command-line parameter needs, and still exists after
        // SetUp returns.
        static char szNoArguments[] = "";
        ASSERT_TRUE(AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL));
        // Held by a plain pointer because a CFrameWnd deletes itself when its window is destroyed.
        // Nothing here may delete it.
        m_pFrame = new CSizeToolBarTestFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Sizable toolbar"));
        m_app.m_pMainWnd = m_pFrame;
        m_pFrame->SetWindowPos(nullptr, 0, 0, 600, 400, SWP_NOZORDER | SWP_NOACTIVATE);
        m_pFrame->ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        // The frame goes first: destroying it destroys the bars' windows while their C++ objects
        // still exist in m_bars. The frame object is gone afterwards, so m_pMainWnd is cleared at
        // once.
        m_pFrame->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        m_bars.clear();
    }

    // Makes a visible bar in the frame, with or without the three-button table. The returned
    // reference stays valid when more bars are added, because the vector moves only the owning
    // pointers. A failed creation is reported with EXPECT, since ASSERT cannot be used in a
    // function that returns a value.
    CSizeToolBarProbe& AddBar(BOOL bWithTable)
    {
        auto pBar = std::make_unique<CSizeToolBarProbe>();
        if (bWithTable)
            pBar->SetButtons(kSizeToolBarButtons, 3, IDB_SIZETOOLBAR_TEST);
        // Read before the bar is stored: the first bar gets 0xE950, the second 0xE951.
        const UINT nID = kSizeToolBarTestBarID + static_cast<UINT>(m_bars.size());
        EXPECT_TRUE(pBar->Create(m_pFrame, "Tools", nID, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 300, 80)));
        m_bars.push_back(std::move(pBar));
        return *m_bars.back();
    }

    // Offers a press on the toolbar control to the bar, as the message loop
    // offers it before the control sees it.
    static BOOL PressToolBar(CTKSizeToolBar& bar, CPoint point)
    {
        MSG msg = {};
        msg.hwnd = bar.m_wndToolBar.m_hWnd;
        msg.message = WM_LBUTTONDOWN;
        msg.wParam = MK_LBUTTON;
        // The point is in client coordinates of the toolbar control, as in a real mouse message to
        // that window.
        msg.lParam = MAKELPARAM(point.x, point.y);
        // TRUE means the bar consumed the press, FALSE that the control would still receive it.
        return bar.PreTranslateMessage(&msg);
    }

    // Sends the notification synchronously, so whatever the bar writes is there on return. Callers
    // pass the hdr at the start of a larger structure, so its address is also that of the whole
    // structure.
    static LRESULT Notify(CTKSizeToolBar& bar, NMHDR& hdr)
    {
        return bar.SendMessage(WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
    }

    // Declared before m_bars, so it is destroyed after them.
    CWinApp m_app{"Sizable toolbar test"};
    CSizeToolBarTestFrame* m_pFrame = nullptr;
    std::vector<std::unique_ptr<CSizeToolBarProbe>> m_bars;
};

TEST_F(SizeToolBarTest, ToolbarControl99IsCustomisableOnlyWithAButtonTable)
{
    // Limits the comparison to these bits, so other styles of the control do not matter.
    const DWORD dwStyles = WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER |
                           TBSTYLE_TOOLTIPS | TBSTYLE_WRAPABLE | CCS_ADJUSTABLE;
    for (const BOOL bWithTable : {FALSE, TRUE}) {
        SCOPED_TRACE(bWithTable);
        CTKSizeToolBar& bar = AddBar(bWithTable);
        CToolBarCtrl& toolBar = bar.m_wndToolBar;
        ASSERT_NE(toolBar.m_hWnd, nullptr);
        EXPECT_EQ(toolBar.GetDlgCtrlID(), 99);
        // The two values differ only in CCS_ADJUSTABLE, 0x20: 0x34C without a table, 0x36C with
        // one.
        EXPECT_EQ(toolBar.GetStyle() & dwStyles, bWithTable ? 0x5000036Cu : 0x5000034Cu);
        CRect rectClient;
        bar.GetClientRect(&rectClient);
        CRect rectToolBar;
        toolBar.GetWindowRect(&rectToolBar);
        // Window rectangles are in screen coordinates. Converted, this one must equal the bar's
        // client area, which the control fills.
        bar.ScreenToClient(&rectToolBar);
        EXPECT_EQ(rectToolBar, rectClient);
        ASSERT_EQ(toolBar.GetButtonCount(), bWithTable ? 3 : 0);
        for (int i = 0; i < toolBar.GetButtonCount(); ++i) {
            TBBUTTON button = {};
            ASSERT_TRUE(toolBar.GetButton(i, &button));
            EXPECT_EQ(button.idCommand, static_cast<int>(kSizeToolBarButtons[i]));
            EXPECT_EQ(button.iBitmap, i);
            // Masked, since the control may keep other state bits as well.
            EXPECT_EQ(button.fsState & TBSTATE_ENABLED, TBSTATE_ENABLED);
        }
    }
}

TEST_F(SizeToolBarTest, APressOnEmptyToolbarSpaceGoesToTheBarAndOneOnAButtonStays)
{
    CSizeToolBarProbe& bar = AddBar(TRUE);
    CToolBarCtrl& toolBar = bar.m_wndToolBar;
    TBBUTTON separator = {};
    separator.fsStyle = TBSTYLE_SEP;
    // For a separator iBitmap is its width in pixels, not an image index.
    separator.iBitmap = 8;
    ASSERT_TRUE(toolBar.AddButtons(1, &separator));
    CRect rectButton;
    CRect rectSeparator;
    ASSERT_TRUE(toolBar.GetItemRect(0, &rectButton));
    // Item 3 is the separator, appended after the table's buttons 0 to 2.
    ASSERT_TRUE(toolBar.GetItemRect(3, &rectSeparator));

    EXPECT_FALSE(PressToolBar(bar, rectButton.CenterPoint()));
    EXPECT_TRUE(bar.m_pressesOnBar.empty());

    // On the same row but 20 pixels past the last item, so it hits no item at all.
    const CPoint ptEmpty(rectSeparator.right + 20, rectSeparator.CenterPoint().y);
    for (const CPoint& point : {rectSeparator.CenterPoint(), ptEmpty}) {
        EXPECT_TRUE(PressToolBar(bar, point));
        // Goes from the control to the screen to the bar, giving the position the bar should have
        // been told.
        CPoint ptBar = point;
        toolBar.ClientToScreen(&ptBar);
        bar.ScreenToClient(&ptBar);
        ASSERT_FALSE(bar.m_pressesOnBar.empty());
        EXPECT_EQ(bar.m_pressesOnBar.back(), ptBar);
    }
    // One press for each of the two empty points. The press on the button added none.
    EXPECT_EQ(bar.m_pressesOnBar.size(), 2u);
}

// The buffer holds the text after the newline, cut to fit with its
// terminator; "???" stands in for a missing text.
TEST_F(SizeToolBarTest, ButtonInfoGivesTheTextAfterTheNewlineAndFalseBeyondTheTable)
{
    CTKSizeToolBar& bar = AddBar(TRUE);
    const struct {
        int nItem;
        int cchText;
        LRESULT lAnswer;
        const char* pszText;
    } rows[] = {
        {0, 80, TRUE, "Open"}, {0, 5, TRUE, "Open"}, {0, 4, TRUE, "Ope"}, {0, 1, TRUE, ""},
        {1, 80, TRUE, "???"},  {2, 80, TRUE, "???"}, {2, 3, TRUE, "??"},  {3, 80, FALSE, "#####"},
        {-1, 80, FALSE, "#####"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "item " << row.nItem << " buffer " << row.cchText);
        char szBuffer[81];
        memset(szBuffer, '#', sizeof(szBuffer));
        // An untouched buffer thus reads "#####", which the refused rows expect. A cut text
        // without its own terminator would show too: "Ope" would read "Ope##".
        szBuffer[5] = '\0';
        NMTOOLBAR info = {};
        info.hdr.hwndFrom = bar.m_wndToolBar.m_hWnd;
        info.hdr.idFrom = CTKSizeToolBar::kToolBarID;
        info.hdr.code = TBN_GETBUTTONINFO;
        info.iItem = row.nItem;
        info.pszText = szBuffer;
        info.cchText = row.cchText;
        // A non-zero start value proves that the bar sets the style itself.
        info.tbButton.fsStyle = 0xCC;
        EXPECT_EQ(Notify(bar, info.hdr), row.lAnswer);
        EXPECT_STREQ(szBuffer, row.pszText);
        // Refused rows have no table entry, and their items 3 and -1 would index outside the
        // array.
        if (row.lAnswer) {
            EXPECT_EQ(info.tbButton.idCommand, static_cast<int>(kSizeToolBarButtons[row.nItem]));
            EXPECT_EQ(info.tbButton.iBitmap, row.nItem);
            EXPECT_EQ(info.tbButton.fsState, TBSTATE_ENABLED);
            EXPECT_EQ(info.tbButton.fsStyle, 0);
            EXPECT_EQ(info.tbButton.iString, 0);
        }
    }
    // TRUE lets the customisation insert and delete buttons.
    for (const UINT nCode : {UINT(TBN_QUERYINSERT), UINT(TBN_QUERYDELETE)}) {
        NMTOOLBAR query = {};
        query.hdr.idFrom = CTKSizeToolBar::kToolBarID;
        query.hdr.code = nCode;
        EXPECT_EQ(Notify(bar, query.hdr), TRUE);
    }
}

TEST_F(SizeToolBarTest, TipsShowTheTextAfterTheNewlineAndTheStatusBarThePrompt)
{
    CTKSizeToolBar& bar = AddBar(TRUE);
    // 79 characters, which with the terminator exactly fill the 80 of szText.
    const std::string sLong = "L" + std::string(78, 'o');
    // The last command is not in the bar's button table, so a tip depends on the command's string
    // alone.
    const struct {
        UINT nID;
        std::string sTip;
    } rows[] = {
        {ID_SIZETOOLBAR_OPEN, "Open"},
        {ID_SIZETOOLBAR_NO_TIP, ""},
        {ID_SIZETOOLBAR_NO_STRING, ""},
        {ID_SIZETOOLBAR_LONG_TIP, sLong},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nID);
        NMTTDISPINFO info = {};
        // With this filling, an empty tip passes only if the bar writes a terminator at the start.
        memset(info.szText, '#', sizeof(info.szText));
        info.hdr.hwndFrom = bar.m_wndToolBar.GetToolTips();
        info.hdr.idFrom = row.nID;
        info.hdr.code = TTN_NEEDTEXT;
        Notify(bar, info.hdr);
        EXPECT_EQ(std::string(info.szText), row.sTip);
        EXPECT_EQ(info.lpszText, info.szText);
        ASSERT_FALSE(m_pFrame->m_prompts.empty());
        EXPECT_EQ(m_pFrame->m_prompts.back(), row.nID);
    }
    // One prompt for each request, even for commands without a tip or a string.
    EXPECT_EQ(m_pFrame->m_prompts.size(), 4u);
}
