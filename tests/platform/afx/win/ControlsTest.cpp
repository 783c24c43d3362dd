// The control wrappers on real controls: the members that do more than pass
// one message (texts of any length, item data, tool identities, limits).
//
// Not tested here: members that only send their message.
#include "TestSupport.h"

#include "COwnDCEdit.h"
#include "tests/support/ClipboardHeldUntil.h"
#include "tests/support/SessionClipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Creates real windows controls on one parent window, drives them through their wrapper classes
// and compares what they report back with fixed values. The fixture makes the parent before each
// test and destroys it afterwards, while the controls are local to the test bodies. Most checks
// read a control straight after writing to it. The clipboard test goes through the session's
// clipboard instead, and the drawing test compares pixels copied from the parent's DC.
const CRect kControlRect(10, 10, 200, 120);

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The style has no WS_VISIBLE, so the parent stays hidden unless a test shows it. A failed
        // ASSERT here makes gtest skip the test body.
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Controls", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                                      300, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        // Pumped after the destruction, so messages that the destruction leaves in the queue are
        // not left for the next test.
        PumpMessages(FALSE);
    }

    CWnd m_parent;
};


}  // namespace

TEST_F(ControlsTest, TreeGivesItemTextsOfAnyLength)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS, kControlRect, &m_parent, 101));
    // 255 characters and the terminator just fill 256 bytes, 256 characters need one more, and 600
    // need more than twice that size. 0 covers an item with an empty text.
    for (size_t nLength : {0u, 1u, 255u, 256u, 600u}) {
        SCOPED_TRACE(nLength);
        std::string sText(nLength, 'b');
        HTREEITEM hItem = tree.InsertItem(sText.c_str());
        EXPECT_EQ(std::string(tree.GetItemText(hItem)), sText);
    }
    EXPECT_STREQ(tree.GetItemText(nullptr), "");
}

TEST_F(ControlsTest, TreeKeepsItemDataAndWalksItsItems)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE, kControlRect, &m_parent, 101));
    HTREEITEM hRoot = tree.InsertItem("Projects");
    HTREEITEM hFirst = tree.InsertItem("Hall 1", 1, 2, hRoot);
    // No position is given: the sibling check below relies on new items going to the end of their
    // parent's children.
    HTREEITEM hSecond = tree.InsertItem("Hall 2", hRoot);
    ASSERT_TRUE(tree.SetItemData(hSecond, 0xC0FFEE));

    EXPECT_EQ(tree.GetItemData(hSecond), 0xC0FFEEu);
    EXPECT_EQ(tree.GetItemData(hFirst), 0u);
    EXPECT_EQ(tree.GetRootItem(), hRoot);
    EXPECT_EQ(tree.GetChildItem(hRoot), hFirst);
    EXPECT_EQ(tree.GetNextSiblingItem(hFirst), hSecond);
    EXPECT_EQ(tree.GetParentItem(hSecond), hRoot);
    EXPECT_TRUE(tree.ItemHasChildren(hRoot));
    EXPECT_FALSE(tree.ItemHasChildren(hFirst));
    // -1 is neither expected index, so an output left unwritten fails the checks.
    int nImage = -1;
    int nSelectedImage = -1;
    ASSERT_TRUE(tree.GetItemImage(hFirst, nImage, nSelectedImage));
    EXPECT_EQ(nImage, 1);
    EXPECT_EQ(nSelectedImage, 2);
    EXPECT_EQ(tree.GetCount(), 3u);
}

TEST_F(ControlsTest, ListTextsOfMissingItemsAreEmpty)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, kControlRect, &m_parent, 102));
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, CRect(210, 10, 390, 120), &m_parent, 103));
    combo.AddString("Octave");
    list.AddString("Third");

    CString sText("sentinel");
    combo.GetLBText(0, sText);
    EXPECT_STREQ(sText, "Octave");
    // Index 1 is one past the only item. sText still holds "Octave" here, so an empty result shows
    // that the call cleared it rather than left it alone.
    combo.GetLBText(1, sText);
    EXPECT_STREQ(sText, "");
    sText = "sentinel";
    list.GetText(0, sText);
    EXPECT_STREQ(sText, "Third");
    // -1 is LB_ERR, the index a list box reports when nothing is selected.
    list.GetText(-1, sText);
    EXPECT_STREQ(sText, "");
}

TEST_F(ControlsTest, EditLineIsTerminatedWithinTheBuffer)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_MULTILINE, kControlRect, &m_parent, 104));
    edit.SetWindowText("first line\r\nsecond");
    struct Row {
        int nLine;
        int nBuffer;
        const char* lpszExpected;
    };
    // The last row cuts the text: six bytes hold the five letters of "first" and the terminator,
    // so the space after them no longer fits.
    const Row rows[] = {{0, 64, "first line"}, {1, 64, "second"}, {0, 6, "first"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nLine << " into " << row.nBuffer);
        char szBuffer[64];
        // EM_GETLINE itself writes no terminator. With the buffer full of 'x', a zero byte found
        // after the text must have been put there by the call.
        std::memset(szBuffer, 'x', sizeof(szBuffer));
        edit.GetLine(row.nLine, szBuffer, row.nBuffer);
        EXPECT_STREQ(szBuffer, row.lpszExpected);
    }
    EXPECT_EQ(edit.GetLineCount(), 2);
}

// The box's cut, copy and paste wait for a clipboard another program holds
// at that moment, as the program's own copy and paste do: the system's box
// alone tries once and does nothing.
TEST_F(ControlsTest, EditCutCopyAndPasteWaitForAClipboardHeldForAMoment)
{
    // Each row starts with "typed" selected in the box and "pasted" on the clipboard. Paste
    // replaces the selection, copy changes only the clipboard, and cut changes both.
    const struct {
        UINT message;
        const char* lpszName;
        const char* lpszBoxAfter;
        const char* lpszClipboardAfter;
    } cases[] = {{WM_PASTE, "paste", "pasted", "pasted"},
                 {WM_COPY, "copy", "typed", "typed"},
                 {WM_CUT, "cut", "", "typed"}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.lpszName);
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_AUTOHSCROLL, kControlRect, &m_parent, 105));
        edit.SetWindowText("typed");
        // Selects the whole text: cut and copy do nothing without a selection, and paste would
        // insert beside "typed" instead of replacing it.
        edit.SetSel(0, -1);
        ASSERT_TRUE(PutTextOnTheSessionClipboard("pasted"));
        {
            // The inner block ends the holder's life before the box and the clipboard are read
            // back.
            CClipboardHeldUntil held(edit.m_hWnd, testCase.message);
            edit.SendMessage(testCase.message);
        }
        CString sBox;
        edit.GetWindowText(sBox);
        EXPECT_STREQ(testCase.lpszBoxAfter, sBox);
        EXPECT_EQ(testCase.lpszClipboardAfter, TextOnTheSessionClipboard());
        edit.DestroyWindow();
    }
}

namespace {

// The pixels the screen shows of rect in the parent's client area.
std::vector<DWORD> ShownPixels(CWnd& parent, const CRect& rect)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = rect.Width();
    // A negative height stores the rows from the top down, so the first DWORD is the top left
    // pixel.
    info.bmiHeader.biHeight = -rect.Height();
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel the rows need no padding, so width times height DWORDs are the whole
    // picture: 480 for 30 by 16.
    info.bmiHeader.biBitCount = 32;
    // The parent has no WS_CLIPCHILDREN style, so its DC also covers the area of its child windows
    // and the copy includes what they drew.
    const HDC hShown = ::GetDC(parent.m_hWnd);
    const HDC hMemory = ::CreateCompatibleDC(hShown);
    void* pBits = nullptr;
    const HBITMAP hPicture = ::CreateDIBSection(hShown, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    const HGDIOBJ hOld = ::SelectObject(hMemory, hPicture);
    ::BitBlt(hMemory, 0, 0, rect.Width(), rect.Height(), hShown, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    const auto* pPixels = static_cast<const DWORD*>(pBits);
    // Copied out before the bitmap is deleted, as that frees the memory behind pBits. The flush
    // above has completed the batched BitBlt by then.
    std::vector<DWORD> aPixels(pPixels, pPixels + static_cast<size_t>(rect.Width()) * rect.Height());
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(hPicture);
    ::DeleteDC(hMemory);
    ::ReleaseDC(parent.m_hWnd, hShown);
    return aPixels;
}

}  // namespace

// An edit box with a DC of its own, moved from a small place to a larger
// one and given a longer text, shows what the system's edit box shows
// there: none of its drawing is clipped to where it was drawn before. It
// is an edit box to the framework's Edit commands.
TEST_F(ControlsTest, OwnDCEditShowsWhatTheSystemsEditBoxShowsWhereverItMoves)
{
    m_parent.ShowWindow(SW_SHOWNORMAL);
    const DWORD dwStyle = WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL;
    COwnDCEdit ownDC;
    CEdit plain;
    ASSERT_TRUE(ownDC.CreateEx(0, dwStyle, CRect(0, 0, 0, 0), &m_parent, 106));
    ASSERT_TRUE(plain.CreateEx(0, "EDIT", "", dwStyle, CRect(0, 0, 0, 0), &m_parent, 107));
    EXPECT_TRUE(CEdit::IsEditBox(ownDC.m_hWnd));
    // The order matters: a clip region kept from the 30 by 16 place would cut off the text at 180
    // by 40. The last place shrinks the box again.
    const struct {
        const char* lpszText;
        CSize size;
    } places[] = {{"55.5", CSize(30, 16)}, {"1234567890 1234567890", CSize(180, 40)}, {"7", CSize(12, 12)}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.lpszText);
        const CRect ownDCRect(CPoint(10, 10), place.size);
        // 140 pixels below the other box, while the tallest place is 40 high, so the two never
        // overlap.
        const CRect plainRect(CPoint(10, 150), place.size);
        for (auto* pBox : {static_cast<CEdit*>(&ownDC), &plain}) {
            pBox->SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
            pBox->SetWindowText(place.lpszText);
            const CRect& rect = pBox == &ownDC ? ownDCRect : plainRect;
            pBox->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
            // Paints at once, so the pixels are on the screen before they are compared.
            pBox->UpdateWindow();
        }
        EXPECT_EQ(ShownPixels(m_parent, plainRect), ShownPixels(m_parent, ownDCRect));
        for (auto* pBox : {static_cast<CEdit*>(&ownDC), &plain})
            pBox->ShowWindow(SW_HIDE);
    }
}

TEST_F(ControlsTest, SpinKeepsThirtyTwoBitRangeAndPosition)
{
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_VISIBLE, CRect(10, 10, 100, 30), &m_parent, 105));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_VISIBLE | UDS_SETBUDDYINT, CRect(100, 10, 120, 30), &m_parent, 106));
    spin.SetBuddy(&buddy);
    // The range comes before the position because the control limits a position to its current
    // range. The values exceed 16 bits: 70000 cut to 16 bits would read back as 4464.
    spin.SetRange32(-100000, 100000);
    spin.SetPos32(70000);

    int nLower = 0;
    int nUpper = 0;
    spin.GetRange32(nLower, nUpper);
    EXPECT_EQ(nLower, -100000);
    EXPECT_EQ(nUpper, 100000);
    EXPECT_EQ(spin.GetPos32(), 70000);
    // The very same C++ object is expected, not another wrapper for its handle.
    EXPECT_EQ(spin.GetBuddy(), &buddy);
}

TEST_F(ControlsTest, ScrollBarLimitIsTheMaximumLessThePage)
{
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE | SBS_HORZ, CRect(10, 10, 200, 30), &m_parent, 107));
    SCROLLINFO info = {};
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 10;
    bar.SetScrollInfo(&info);
    // The limit is nMax - nPage + 1, here 99 - 10 + 1 = 90: a page of 10 starting at 90 ends
    // exactly at 99.
    EXPECT_EQ(bar.GetScrollLimit(), 90);
    // 95 is within the range but past the limit, so the bar stops at 90.
    bar.SetScrollPos(95);
    EXPECT_EQ(bar.GetScrollPos(), 90);
}

TEST_F(ControlsTest, ToolTipKnowsWindowToolsAndRectangleTools)
{
    CButton button;
    ASSERT_TRUE(button.Create("Copy", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 40), &m_parent, 108));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&m_parent));
    ASSERT_TRUE(tip.AddTool(&button, "Copies the table"));
    CRect rectTool(100, 100, 150, 150);
    // A rectangle tool is found by its window together with the number 7, whereas the button's
    // tool is identified by the button's own window handle.
    ASSERT_TRUE(tip.AddTool(&m_parent, "A corner", &rectTool, 7));
    EXPECT_EQ(tip.GetToolCount(), 2);

    TOOLINFO info = {};
    ASSERT_TRUE(tip.GetToolInfo(info, &button));
    EXPECT_TRUE(info.uFlags & TTF_IDISHWND);
    EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(button.m_hWnd));
    ASSERT_TRUE(tip.GetToolInfo(info, &m_parent, 7));
    EXPECT_EQ(CRect(info.rect), rectTool);

    tip.DelTool(&button);
    EXPECT_EQ(tip.GetToolCount(), 1);
    tip.DestroyWindow();
}

TEST_F(ControlsTest, ProgressKeepsThirtyTwoBitRangeAndSteps)
{
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_VISIBLE, CRect(10, 10, 200, 30), &m_parent, 107));
    progress.SetRange32(-5, 100000);
    progress.SetStep(70000);
    int nLower = 0;
    int nUpper = 0;
    progress.GetRange(nLower, nUpper);
    EXPECT_EQ(nLower, -5);
    EXPECT_EQ(nUpper, 100000);
    progress.SetPos(10);
    // StepIt returns the position before the step. 10 + 70000 = 70010 stays below the upper limit,
    // so the bar does not wrap round.
    EXPECT_EQ(progress.StepIt(), 10);
    EXPECT_EQ(progress.GetPos(), 70010);
}

TEST_F(ControlsTest, TabsTakeTheirTextsAndTheOldItemSizeComesBackWhole)
{
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_VISIBLE | TCS_FIXEDWIDTH, kControlRect, &m_parent, 108));
    EXPECT_EQ(tabs.InsertItem(0, "Zwei"), 0);
    // Inserting at 0 again moves "Zwei" to index 1, where it is read back below.
    EXPECT_EQ(tabs.InsertItem(0, "Eins"), 0);
    char szText[16] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = szText;
    item.cchTextMax = static_cast<int>(sizeof(szText));
    ASSERT_TRUE(tabs.GetItem(1, &item));
    EXPECT_STREQ(szText, "Zwei");
    // Sets a known size first, because the next call returns the size it replaces. Both width and
    // height are checked, as the control packs them into one result.
    tabs.SetItemSize(CSize(60, 20));
    EXPECT_EQ(tabs.SetItemSize(CSize(70, 22)), CSize(60, 20));
}
