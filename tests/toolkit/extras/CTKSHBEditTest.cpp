// Tests of the in-place label editor: which parameters start an edit, the
// three ways an edit ends (Return keeps, Escape discards, losing the focus
// keeps) with the parent told, the minimum rectangle it grows to, and a
// click outside that ends the edit and still reaches the window there.
//
// Not tested: growing while typing (the measured sizes depend on the fonts).

#include "toolkit/extras/CTKSHBEdit.h"
#include "toolkit/extras/ShortcutBarRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The editor's parent: it records the end notifications.
class CSHBEditTestParent : public CWnd {
public:
    // One entry per end notification, in order of arrival: TRUE when the text is kept, FALSE when
    // it is discarded.
    std::vector<LPARAM> m_saveFlags;

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pNotify = reinterpret_cast<const ShortcutBarNotify*>(lParam);
        if (pNotify->hdr.code == kSHBNotifyEditEnded)
            m_saveFlags.push_back(pNotify->lParam);
        *pResult = 0;
        // TRUE tells MFC that the notification is handled, with the result set above.
        return TRUE;
    }
};

// A window beside the editor that records the mouse messages it gets.
class CSHBEditTestNeighbour : public CWnd {
public:
    // Mouse messages and WM_SETCURSOR share one list, so a test can check their order among each
    // other.
    std::vector<UINT> m_messages;
    CPoint m_ptLast;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The range covers moves and the left, right and middle buttons but not the wheel.
        // WM_SETCURSOR lies outside it and is named separately.
        if ((message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK) || message == WM_SETCURSOR) {
            m_messages.push_back(message);
            // The lParam of WM_SETCURSOR holds a hit-test code and a message number, not a point.
            // The casts to short keep negative coordinates negative.
            if (message != WM_SETCURSOR)
                m_ptLast = CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Builds real windows for each test: a popup parent with the neighbour in its right part and the
// editor, created empty and hidden, as a second child. Parent and neighbour have no border, so
// their client coordinates begin at their window corners.
class SHBEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running on windows that do not exist.
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                      nullptr, nullptr));
        ASSERT_TRUE(m_neighbour.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(200, 0, 300, 100),
                                       &m_parent, 10701));
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_BORDER, CRect(0, 0, 0, 0), &m_parent, 10700));
    }
    void TearDown() override
    {
        // The editor holds the mouse during an edit; a test that stops early must not leave the
        // capture to the next one.
        if (::GetCapture() != nullptr)
            ::ReleaseCapture();
        // Destroying the parent destroys its children, the neighbour and the editor, with it.
        m_parent.DestroyWindow();
    }

    // Gives a valid set that starts an edit; tests change single fields from there. The selection
    // flag is set without a start or an end, so the defaults of EditParameters must form a valid
    // selection.
    EditParameters Parameters(LPCTSTR lpszText = "Label")
    {
        EditParameters params;
        params.nFlags = kEditParamText | kEditParamRect | kEditParamSelection;
        params.pszText = lpszText;
        params.rect.SetRect(10, 10, 110, 30);
        return params;
    }
    // The editor's window rectangle, border included, in the parent's client coordinates, the same
    // ones that the parameters use.
    CRect EditRect()
    {
        CRect rect;
        m_edit.GetWindowRect(&rect);
        m_parent.ScreenToClient(&rect);
        return rect;
    }

    CSHBEditTestParent m_parent;
    CSHBEditTestNeighbour m_neighbour;
    CTKSHBEdit m_edit;
};

}  // namespace

// CheckParameters is called without any window: the editor's current text and rectangle are passed
// in as arguments.
TEST(SHBEditParameters, StartOnlyWhenTheyHoldTogether)
{
    struct Row {
        const char* lpszCase;
        UINT nFlags;
        int nSelStart;
        int nSelEnd;
        CRect rect;
        CRect rectBounds;
        CRect rectMin;
        BOOL bValid;
    };
    // r lies wholly inside big, so rows that use both pass the bounds check.
    const CRect r(10, 10, 110, 30);
    const CRect big(0, 0, 200, 100);
    const UINT kBasic = kEditParamText | kEditParamRect;
    // The text "Label" has 5 characters, and a selection may use the indexes 0 to 4: 1 to 4
    // passes, 1 to 5 does not. An end of -1 is accepted, a start of -1 is not. For the bounds, a
    // right edge of 100 cuts the rectangle that ends at 110, and one of 120 holds that rectangle
    // but cuts a minimum 130 wide.
    const Row rows[] = {
        {"text and rectangle", kBasic, 0, -1, r, CRect(), CRect(), TRUE},
        {"a flag above 0x3FF", kBasic | 0x400, 0, -1, r, CRect(), CRect(), FALSE},
        {"all flags", kEditParamAllFlags, 0, -1, r, big, r, TRUE},
        {"growing without bounds", kBasic | kEditParamGrow, 0, -1, r, CRect(), CRect(), FALSE},
        {"growing within bounds", kBasic | kEditParamGrow | kEditParamBoundRect, 0, -1, r, big, CRect(), TRUE},
        {"the whole text selected", kBasic | kEditParamSelection, 0, -1, r, CRect(), CRect(), TRUE},
        {"a selection inside the text", kBasic | kEditParamSelection, 1, 4, r, CRect(), CRect(), TRUE},
        {"a selection from -1", kBasic | kEditParamSelection, -1, 2, r, CRect(), CRect(), FALSE},
        {"a selection ending at the length", kBasic | kEditParamSelection, 1, 5, r, CRect(), CRect(), FALSE},
        {"a selection starting at the length", kBasic | kEditParamSelection, 5, -1, r, CRect(), CRect(), FALSE},
        {"an empty rectangle", kBasic, 0, -1, CRect(10, 10, 10, 30), CRect(), CRect(), FALSE},
        {"bounds that cut the rectangle", kBasic | kEditParamBoundRect, 0, -1, r, CRect(0, 0, 100, 100), CRect(),
         FALSE},
        {"bounds that cut the minimum", kBasic | kEditParamBoundRect | kEditParamMinRect, 0, -1, r,
         CRect(0, 0, 120, 40), CRect(0, 0, 130, 20), FALSE},
        {"an empty minimum", kBasic | kEditParamMinRect, 0, -1, r, CRect(), CRect(5, 5, 5, 20), FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        EditParameters params;
        params.nFlags = row.nFlags;
        params.pszText = "Label";
        params.nSelStart = row.nSelStart;
        params.nSelEnd = row.nSelEnd;
        params.rect = row.rect;
        params.rectBounds = row.rectBounds;
        params.rectMin = row.rectMin;
        // The editor's own text and rectangle are empty here, so a valid row passes only if the
        // values from the parameters are used instead.
        EXPECT_EQ(row.bValid, CTKSHBEdit::CheckParameters(params, "", CRect(0, 0, 0, 0)));
    }
    // Without a rectangle of its own the editor keeps its place, which must
    // not be empty; without a text, its text counts for the selection.
    EditParameters params;
    // Neither the text nor the rectangle flag is set, so both come from the arguments. A start of
    // 2 fits in "Text" but is already the length of "Te".
    params.nFlags = kEditParamSelection;
    params.nSelStart = 2;
    params.nSelEnd = 3;
    EXPECT_TRUE(CTKSHBEdit::CheckParameters(params, "Text", CRect(0, 0, 50, 20)));
    EXPECT_FALSE(CTKSHBEdit::CheckParameters(params, "Te", CRect(0, 0, 50, 20)));
    EXPECT_FALSE(CTKSHBEdit::CheckParameters(params, "Text", CRect(0, 0, 0, 20)));
}

TEST_F(SHBEditTest, StartsShownFocusedAndHoldingTheMouseOverItsRectangle)
{
    EditParameters params = Parameters();
    params.nFlags |= kEditParamMinRect;
    // The minimum has the same corner as the 100 by 20 rectangle but is 140 by 30, so the editor
    // must open at the larger size.
    params.rectMin.SetRect(10, 10, 150, 40);
    ASSERT_TRUE(m_edit.StartEdit(params));
    EXPECT_TRUE(m_edit.IsEditing());
    EXPECT_TRUE(m_edit.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), m_edit.m_hWnd);
    // The capture brings clicks outside the editor to it, which is how it can end the edit on
    // them.
    EXPECT_EQ(::GetCapture(), m_edit.m_hWnd);
    EXPECT_EQ(EditRect(), CRect(10, 10, 150, 40));
    CString sText;
    m_edit.GetWindowText(sText);
    EXPECT_STREQ(sText, "Label");
    EXPECT_EQ(m_edit.GetDlgCtrlID(), 10700);

    EditParameters bad = Parameters();
    bad.nFlags |= 0x800;
    // The running edit is ended first, so that the FALSE from IsEditing below speaks for the
    // refused start.
    m_edit.FinishEdit(FALSE);
    EXPECT_FALSE(m_edit.StartEdit(bad));
    EXPECT_FALSE(m_edit.IsEditing());
}

TEST_F(SHBEditTest, ReturnKeepsEscapeDiscardsAndLosingTheFocusKeeps)
{
    struct Row {
        const char* lpszCase;
        void (*end)(CTKSHBEdit& edit, CWnd& other);
        LPARAM nSaved;
    };
    // SendMessage and SetFocus return only after the messages are handled, so the state can be
    // checked at once without a message loop. The lambdas capture nothing and therefore convert to
    // plain function pointers.
    const Row rows[] = {
        {"Return", [](CTKSHBEdit& edit, CWnd&) { edit.SendMessage(WM_KEYDOWN, VK_RETURN, 0); }, TRUE},
        {"Escape", [](CTKSHBEdit& edit, CWnd&) { edit.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0); }, FALSE},
        {"focus elsewhere", [](CTKSHBEdit&, CWnd& other) { other.SetFocus(); }, TRUE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        m_parent.m_saveFlags.clear();
        // The same editor starts again for each row, so every way of ending must leave it fit for
        // another edit.
        ASSERT_TRUE(m_edit.StartEdit(Parameters()));
        row.end(m_edit, m_neighbour);
        EXPECT_FALSE(m_edit.IsEditing());
        EXPECT_FALSE(m_edit.IsWindowVisible());
        EXPECT_NE(::GetCapture(), m_edit.m_hWnd);
        // Comparing the whole list also demands a single notification: a second one, say from
        // losing the focus while the editor closes, would fail.
        EXPECT_EQ(m_parent.m_saveFlags, std::vector<LPARAM>{row.nSaved});
    }
}

// The click lands on the neighbour in the editor's client coordinates; the
// neighbour receives it in its own, then sets its cursor.
TEST_F(SHBEditTest, AClickOutsideEndsTheEditKeepingTheTextAndReachesTheWindowThere)
{
    ASSERT_TRUE(m_edit.StartEdit(Parameters()));
    CPoint point(250, 50);  // in the parent: on the neighbour
    // The editor holds the capture and gets mouse points in its own client coordinates, even for
    // places outside it.
    m_parent.MapWindowPoints(&m_edit, &point, 1);
    // Moving outside is passed on to the neighbour but does not end the edit; only the button
    // does.
    m_edit.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    EXPECT_TRUE(m_edit.IsEditing());
    m_edit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_FALSE(m_edit.IsEditing());
    EXPECT_EQ(m_parent.m_saveFlags, std::vector<LPARAM>{TRUE});
    // Each forwarded mouse message is followed by its own WM_SETCURSOR, the move as well as the
    // click.
    const std::vector<UINT> expected = {WM_MOUSEMOVE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_SETCURSOR};
    EXPECT_EQ(m_neighbour.m_messages, expected);
    // The neighbour begins at (200, 0) in the parent, so (250, 50) there is (50, 50) here.
    EXPECT_EQ(m_neighbour.m_ptLast, CPoint(50, 50));
}
