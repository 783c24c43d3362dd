// Tests of the tabbed view container: its frame (the border offset around
// the client area, the sunken client edge, the background erased around the
// active page), the page layout, the focus handed to the active page, a
// click on a tab activating its page, and the pages deleted from the last
// to the first when the container goes.

#include "toolkit/extras/CTK3DTabViewContainer.h"
#include "toolkit/skins/CTKTestCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives a real container window, a tab control child of a visible top-level parent, with three
// edit controls as its pages. The fixture makes the parent, and each test then calls MakeContainer
// before it touches the container or its pages. Results are read back from window state, from the
// focus and from pixels painted into an off-screen canvas. The probe overrides DeletePage to log
// the deletions the container starts itself. The page objects belong to the fixture, so they
// outlive their windows and can still be examined.
const UINT kContainerID = 1200;
const int kContainerOffset = 4;

// Records the pages deleted, with the active page at that moment.
class CContainerProbe : public CTK3DTabViewContainer {
public:
    CContainerProbe() : CTK3DTabViewContainer(kContainerOffset) {}

    void DeletePage(int nIndex, BOOL bDestroyWindow) override
    {
        m_deleted.push_back(nIndex);
        // Read before the base call, so the log shows the active page as the deletion begins, not
        // after it.
        m_activeAtDelete.push_back(GetActivePageIndex());
        EXPECT_TRUE(bDestroyWindow);
        CTK3DTabViewContainer::DeletePage(nIndex, bDestroyWindow);
    }

    std::vector<int> m_deleted;
    std::vector<int> m_activeAtDelete;
};

}  // namespace

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The parent must be visible because IsWindowVisible is true only when every ancestor is
        // visible too.
        ASSERT_TRUE(m_parent.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                      0, 500, 400, nullptr, nullptr));
        m_parent.SetActiveWindow();
    }
    // Destroys any child windows still there while the C++ objects that wrap them are alive.
    void TearDown() override { m_parent.DestroyWindow(); }

    void MakeContainer(DWORD dwExStyle = 0)
    {
        ASSERT_TRUE(m_container.CreateEx(dwExStyle, WC_TABCONTROL, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                         CRect(10, 10, 310, 210), &m_parent, kContainerID));
        for (int i = 0; i < 3; ++i) {
            auto pPage = std::make_unique<CEdit>();
            // Created without WS_VISIBLE, so a page seen as visible later was shown by the
            // container.
            ASSERT_TRUE(pPage->Create(WS_CHILD | WS_TABSTOP, CRect(0, 0, 10, 10), &m_container, 100 + i));
            const char* titles[] = {"Airborne", "Impact", "Reverberation"};
            // The raw pointer goes to the container while m_pages keeps ownership; position i in
            // m_pages equals the page index until a page is deleted.
            EXPECT_EQ(m_container.AddPage(pPage.get(), titles[i]), i);
            m_pages.push_back(std::move(pPage));
        }
    }

    CRect ClientDisplayArea()
    {
        CRect rect;
        m_container.GetClientRect(&rect);
        // FALSE turns a window rectangle into the display area below the tabs, which gives an
        // expected value independent of GetPageRect.
        m_container.AdjustRect(FALSE, &rect);
        return rect;
    }

    CRect PageRectInContainer(int nIndex)
    {
        CRect rect;
        // Window rectangles are in screen coordinates; converting them makes them comparable with
        // GetPageRect.
        m_pages[static_cast<size_t>(nIndex)]->GetWindowRect(&rect);
        m_container.ScreenToClient(&rect);
        return rect;
    }

    CWnd m_parent;
    CContainerProbe m_container;
    std::vector<std::unique_ptr<CEdit>> m_pages;
};

TEST_F(ContainerTest, TheActivePageFillsTheDisplayAreaInsideTheBorderOffset)
{
    MakeContainer();
    // MakeContainer passed no extended style here, so the container must add this one itself;
    // dialog keyboard navigation needs it to reach the pages.
    EXPECT_TRUE(m_container.GetExStyle() & WS_EX_CONTROLPARENT);
    CRect rectClient;
    m_container.GetClientRect(&rectClient);
    // The offset comes off both sides: 300 - 8 = 292 wide and 200 - 8 = 192 high.
    EXPECT_EQ(rectClient.Size(), CSize(300 - 2 * kContainerOffset, 200 - 2 * kContainerOffset));

    EXPECT_EQ(m_container.GetActivePageIndex(), 0);
    EXPECT_TRUE(m_pages[0]->IsWindowVisible());
    EXPECT_FALSE(m_pages[1]->IsWindowVisible());
    EXPECT_EQ(m_container.GetPageRect(), ClientDisplayArea());
    EXPECT_EQ(PageRectInContainer(0), ClientDisplayArea());

    // A resize alone must lay the page out again; the expected area is recomputed from the new
    // client size.
    m_container.SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(PageRectInContainer(0), ClientDisplayArea());

    // Too small for the frame: no client area at all.
    m_container.SetWindowPos(nullptr, 0, 0, 2 * kContainerOffset, 2 * kContainerOffset,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_container.GetClientRect(&rectClient);
    EXPECT_TRUE(rectClient.IsRectEmpty());
}

// The frame's background is the face colour, in the window DC and in the
// client area; the active page is left to paint itself.
TEST_F(ContainerTest, TheFrameIsSunkenAndTheBackgroundIsErasedAroundTheActivePage)
{
    MakeContainer(WS_EX_CLIENTEDGE);
    CRect rectWindow;
    m_container.GetWindowRect(&rectWindow);
    // Sized to the whole window, since the frame is drawn in window coordinates with the border
    // included.
    CTKTestCanvas window(rectWindow.Width(), rectWindow.Height());
    m_container.DrawFrame(&window.m_dc);
    const int w = rectWindow.Width();
    const int h = rectWindow.Height();
    // A sunken edge is dark at the top and left and light at the bottom and right.
    EXPECT_EQ(window.m_dc.GetPixel(0, 0), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(window.m_dc.GetPixel(w / 2, 0), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(window.m_dc.GetPixel(w - 1, h / 2), ::GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(window.m_dc.GetPixel(w / 2, h - 1), ::GetSysColor(COLOR_3DHILIGHT));
    // Column 3 is the last of the four border columns 0 to 3, inside the edge lines, so it shows
    // the plain face colour.
    EXPECT_EQ(window.m_dc.GetPixel(3, h / 2), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(window.m_dc.GetPixel(w / 2, h / 2), CTKTestCanvas::kSentinel);

    CRect rectClient;
    m_container.GetClientRect(&rectClient);
    CTKTestCanvas client(rectClient.Width(), rectClient.Height());
    EXPECT_EQ(m_container.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(client.m_dc.m_hDC)), TRUE);
    const CRect rectPage = m_container.GetPageRect();
    // The sentinel surviving at the page's centre shows the erase left the page out; one pixel to
    // its left is already background.
    EXPECT_EQ(client.m_dc.GetPixel(rectPage.CenterPoint().x, rectPage.CenterPoint().y), CTKTestCanvas::kSentinel);
    EXPECT_EQ(client.m_dc.GetPixel(rectPage.left - 1, rectPage.CenterPoint().y), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(client.m_dc.GetPixel(0, 0), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(client.m_dc.GetPixel(rectClient.right - 1, rectClient.bottom - 1), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(ContainerTest, TheFocusGoesToTheActivePageAndAClickedTabActivatesItsPage)
{
    MakeContainer();
    m_container.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), m_pages[0].get());

    CRect rectTab;
    ASSERT_TRUE(m_container.GetItemRect(2, &rectTab));
    // GetItemRect answers in client coordinates, which is also what the mouse messages carry, so
    // no conversion is needed.
    const CPoint ptTab = rectTab.CenterPoint();
    m_container.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptTab.x, ptTab.y));
    m_container.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptTab.x, ptTab.y));
    // The tab control's own selection and the container's active page are separate values and must
    // agree after the click.
    EXPECT_EQ(m_container.GetCurSel(), 2);
    EXPECT_EQ(m_container.GetActivePageIndex(), 2);
    EXPECT_FALSE(m_pages[0]->IsWindowVisible());
    EXPECT_TRUE(m_pages[2]->IsWindowVisible());
    EXPECT_EQ(PageRectInContainer(2), ClientDisplayArea());

    // Moves the focus away first, so that the next SetFocus is a real change and not a call on a
    // window that may already hold it.
    m_parent.SetFocus();
    m_container.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), m_pages[2].get());
}

TEST_F(ContainerTest, DestroyingDeletesThePagesFromTheLastToTheFirstWithNoneActive)
{
    MakeContainer();
    // A middle page is made active so that the -1 entries below prove the active page was reset
    // before the first deletion.
    m_container.SetActivePage(1);
    m_container.DestroyWindow();
    // Going from the end keeps the lower indexes valid while pages disappear.
    EXPECT_EQ(m_container.m_deleted, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(m_container.m_activeAtDelete, (std::vector<int>{-1, -1, -1}));
    for (const auto& pPage : m_pages)
        EXPECT_EQ(pPage->m_hWnd, nullptr);
}

TEST_F(ContainerTest, DeletingTheActivePageHandsOverToItsNeighbour)
{
    MakeContainer();
    m_container.SetActivePage(2);
    // The last page has no right neighbour, so the activation falls to index 1.
    m_container.DeletePage(2, TRUE);
    EXPECT_EQ(m_container.GetItemCount(), 2);
    EXPECT_EQ(m_container.GetActivePageIndex(), 1);
    EXPECT_TRUE(m_pages[1]->IsWindowVisible());
    // Removing a page in front of the active one shifts its index from 1 to 0 but keeps the same
    // page active. m_pages does not shrink, so that page is still m_pages[1].
    m_container.DeletePage(0, TRUE);
    EXPECT_EQ(m_container.GetActivePageIndex(), 0);
    EXPECT_EQ(m_container.GetPage(0), m_pages[1].get());
}
