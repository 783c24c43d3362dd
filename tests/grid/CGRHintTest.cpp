// The hint window on a real grid: made when first asked for, its window,
// placement inside the control, showing without activation, hiding, and its
// end with the control.
#include "CompanionGrid.h"

#include <cstring>

using CGRHintWindow = CCompanionWindowTest;

namespace {

// The hint windows this test thread has: popups, not children of a grid.
int HintWindowCount()
{
    // The callback is a lambda without captures, as a Windows callback has to be, so the counter
    // reaches it by address through lParam.
    int nCount = 0;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            // Zeroed first, so that a failed name query leaves an empty string that matches no
            // class name.
            char szClass[32] = {};
            ::GetClassNameA(hWnd, szClass, sizeof(szClass));
            if (std::strcmp(szClass, CGRHint::kClassName) == 0)
                ++*reinterpret_cast<int*>(lParam);
            // TRUE keeps the enumeration going; stopping at the first match would hide a second
            // hint window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&nCount));
    return nCount;
}

}

// A grid that never shows a scroll hint never makes the popup; the first
// ask makes it, later ones find it.
TEST_F(CGRHintWindow, IsMadeWhenFirstAskedFor)
{
    CreateGrid();
    // Has to be counted before the first GetHint call, because that call makes the window.
    EXPECT_EQ(0, HintWindowCount());
    const HWND hHint = m_grid.GetHint()->GetSafeHwnd();
    EXPECT_TRUE(::IsWindow(hHint));
    // The same handle together with a count of one shows that the second ask made nothing new.
    EXPECT_EQ(hHint, m_grid.GetHint()->GetSafeHwnd());
    EXPECT_EQ(1, HintWindowCount());
}

TEST_F(CGRHintWindow, IsAHiddenTopmostToolPopupOfItsOwnClassWithoutId)
{
    CreateGrid();
    CGRHint* pHint = m_grid.GetHint();
    // The style queries below need a real window, so the test stops here without one.
    ASSERT_TRUE(pHint->GetSafeHwnd());
    char szClass[32] = {};
    ::GetClassNameA(pHint->GetSafeHwnd(), szClass, sizeof(szClass));
    // Compared with the literal and not with kClassName, so a changed constant is noticed here.
    EXPECT_STREQ(szClass, "HintWnd");
    EXPECT_TRUE(pHint->GetStyle() & WS_POPUP);
    EXPECT_TRUE(pHint->GetStyle() & WS_BORDER);
    // Masked to the two bits in question, both of which must be set; other extended styles are
    // left open.
    EXPECT_EQ(pHint->GetExStyle() & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW), DWORD(WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
    EXPECT_FALSE(pHint->IsWindowVisible());
    EXPECT_EQ(::GetWindowLongPtrA(pHint->GetSafeHwnd(), GWLP_ID), 0);
}

TEST_F(CGRHintWindow, HintWhoseRightEdgeIsAtFiveStartsAtTheControlsLeftEdge)
{
    CreateGrid();
    CGRHint* pHint = m_grid.GetHint();
    pHint->SetText("x", 0);
    // Alignment 2 puts the right edge at x, so a 40 wide hint at x = 5 would start at 5 - 40 =
    // -35. The expected left edge of 0 is the result of moving it inside the control.
    pHint->SetTextAlign(2);
    pHint->MoveHintWindow(5, 50, 40);
    ASSERT_TRUE(pHint->IsWindowVisible());
    CRect rect;
    pHint->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, while MoveHintWindow was given positions in the
    // grid's client area.
    m_grid.ScreenToClient(&rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 50);
    EXPECT_EQ(rect.Width(), 40);
    // Showing the hint must not take activation away from the window the user works in.
    EXPECT_NE(CWnd::GetActiveWindow(), pHint);
}

TEST_F(CGRHintWindow, LongTextWidensTheHint)
{
    CreateGrid();
    CGRHint* pHint = m_grid.GetHint();
    pHint->SetText("A hint text much wider than forty pixels", 1);
    pHint->MoveHintWindow(100, 50, 40);
    CRect rect;
    pHint->GetWindowRect(&rect);
    // Only a lower bound is checked, since the exact text width depends on the font; it lies well
    // above the 40 asked for.
    EXPECT_GT(rect.Width(), 100);
}

TEST_F(CGRHintWindow, HidesAndShowsWithoutActivation)
{
    CreateGrid();
    CGRHint* pHint = m_grid.GetHint();
    // The move also shows the hint, so the Hide that follows has something to hide.
    pHint->MoveHintWindow(100, 50, 40);
    pHint->Hide();
    EXPECT_FALSE(pHint->IsWindowVisible());
    pHint->Show();
    EXPECT_TRUE(pHint->IsWindowVisible());
    EXPECT_NE(CWnd::GetActiveWindow(), pHint);
}

TEST_F(CGRHintWindow, GoesWithTheControlsWindow)
{
    CreateGrid();
    // The handle is kept before the grid goes, because afterwards GetHint no longer gives it and
    // the old window could not be checked.
    HWND hHint = m_grid.GetHint()->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hHint));
    m_grid.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hHint));
    EXPECT_EQ(m_grid.GetHint()->GetSafeHwnd(), nullptr);
}

TEST_F(CGRHintWindow, EveryGridGetsAHintOfTheSharedClass)
{
    CreateGrid();
    CCompanionGrid second;
    // Making a second hint while the first exists shows that a window class already registered
    // does not stop it.
    ASSERT_TRUE(second.CreateGrid(WS_VISIBLE, CRect(0, 0, 100, 100), &m_parent, 101));
    EXPECT_TRUE(second.GetHint()->GetSafeHwnd());
    EXPECT_NE(second.GetHint()->GetSafeHwnd(), m_grid.GetHint()->GetSafeHwnd());
    second.DestroyWindow();
}
