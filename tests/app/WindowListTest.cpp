// The Window menu and the closing of windows, given as the user gives them:
// the menu lists the project windows the user sees, numbered, by their
// current titles, and each entry activates the window it names; a project's
// own hidden frame is never listed, shown or closed, so closing windows in
// any way leaves every project in the workspace. A window opened from the
// tree with Enter takes the commands at once, as one opened from the View
// menu. Past nine windows, "More Windows..." lists them all, and the one
// picked there becomes active.

#include "PrintScript.h"
#include "TestWorkspace.h"
#include "TreeBarTest.h"

#include "app/HiddenFrame.h"
#include "app/ProjectWindows.h"
#include "calc/TableIds.h"
#include "model/ViewKinds.h"
#include "res/resource.h"

#include "CTKMenuBar.h"
#include "CTKTabClientWnd.h"
#include "CModalDialogWatch.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using R = CReportInfo;

std::string TextOf(HWND hWnd)
{
    char szText[256] = {};
    ::GetWindowTextA(hWnd, szText, sizeof(szText));
    return szText;
}

class CWindowListTest : public CTreeBarTest {
protected:
    // A workspace of two projects of a kind that calculates without a note,
    // the first without a window, the second with its test report and
    // result table open, maximised as the user keeps them.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CTreeBarTest::SetUp());
        App().m_nWindowSize = 2;
        m_pWindowless = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
        m_pShown = NewProject({&R::m_bField, &R::m_bAirborne, &R::m_bISO, &R::m_bReduction});
        OpenWindowsOfTheShownProject();
    }

    void OpenWindowsOfTheShownProject()
    {
        m_pShown->ShowView(kViewKindReport, FALSE, TRUE);
        m_pShown->ShowView(kViewKindResultTable, FALSE, TRUE);
        PumpMessages();
    }

    // What the last message box said, to tell why a save failed.
    std::string LastBoxText() const { return m_boxes.m_boxes.empty() ? "no box" : m_boxes.m_boxes.back().sText; }

    // The window list's entries of the Window menu, as the menu bar shows it.
    std::vector<std::string> WindowListEntries()
    {
        const HMENU hWindowMenu = MainFrame().GetWindowMenuPopup(MainFrame().GetMenuBar().GetMenu());
        std::vector<std::string> aEntries;
        for (int i = 0; i < ::GetMenuItemCount(hWindowMenu); ++i) {
            if (::GetMenuItemID(hWindowMenu, i) < AFX_IDM_FIRST_MDICHILD)
                continue;
            char szText[256] = {};
            ::GetMenuStringA(hWindowMenu, static_cast<UINT>(i), szText, sizeof(szText), MF_BYPOSITION);
            aEntries.push_back(szText);
        }
        return aEntries;
    }
    // The titles of the tabs over the windows, in alphabetical order.
    std::vector<std::string> TabTitles()
    {
        CWnd* pStrip = MainFrame().GetDlgItem(CTKTabClientWnd::kWorkspaceID);
        std::vector<std::string> aTitles;
        for (int i = 0; pStrip != nullptr && i < TabCtrl_GetItemCount(pStrip->m_hWnd); ++i) {
            char szText[256] = {};
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = szText;
            item.cchTextMax = sizeof(szText);
            TabCtrl_GetItem(pStrip->m_hWnd, i, &item);
            aTitles.push_back(szText);
        }
        std::sort(aTitles.begin(), aTitles.end());
        return aTitles;
    }
    void PickEntry(size_t nEntry)
    {
        MainFrame().PostMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD + nEntry);
        PumpMessages();
    }
    // Both projects with their report, result table and four tables: twelve
    // windows.
    void OpenTwelveWindows()
    {
        for (CVestolarDoc* pDoc : {m_pWindowless, m_pShown}) {
            pDoc->ShowView(kViewKindReport, FALSE, TRUE);
            pDoc->ShowView(kViewKindResultTable, FALSE, TRUE);
            for (int nTable : {kTableSource, kTableReceiving, kTableReverb, kTableBackground})
                pDoc->ShowView(nTable, TRUE, TRUE);
        }
        PumpMessages();
    }
    std::string ActiveWindowTitle()
    {
        CMDIChildWnd* pActive = MainFrame().MDIGetActive();
        return pActive != nullptr ? TextOf(pActive->m_hWnd) : "<none>";
    }
    // The workspace's projects, in order.
    std::vector<CVestolarDoc*> Projects()
    {
        std::vector<CVestolarDoc*> aProjects;
        for (POSITION pos = App().m_pMainTemplate->GetFirstDocPosition(); pos != nullptr;)
            aProjects.push_back(static_cast<CVestolarDoc*>(App().m_pMainTemplate->GetNextDoc(pos)));
        return aProjects;
    }
    // Whether any project's own frame shows; a project opened with its
    // workspace gets it with its first window.
    bool AHiddenFrameShows()
    {
        for (CVestolarDoc* pDoc : Projects()) {
            POSITION pos = pDoc->GetFirstViewPosition();
            if (pos == nullptr)
                continue;
            CFrameWnd* pFrame = pDoc->GetNextView(pos)->GetParentFrame();
            EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CHiddenFrame)));
            if (pFrame->IsWindowVisible())
                return true;
        }
        return false;
    }
    std::vector<std::string> ProjectNames()
    {
        std::vector<std::string> aNames;
        for (CVestolarDoc* pDoc : Projects())
            aNames.push_back(static_cast<LPCTSTR>(pDoc->GetProject().m_sName));
        return aNames;
    }

    // The project's node of its report and result tables, opened as the
    // user opens it.
    HTREEITEM ResultsItem(CVestolarDoc* pDoc)
    {
        CString sResults;
        sResults.LoadString(IDS_TREE_RESULTS);
        const HTREEITEM hResults = ChildWithText(pDoc->GetTreeItems().GetProjectItem(), sResults);
        TreeBar().GetTreeCtrl().Expand(hResults, TVE_EXPAND);
        return hResults;
    }

    CVestolarDoc* m_pWindowless = nullptr;
    CVestolarDoc* m_pShown = nullptr;
};

// "&1 Project2 - Test report": the title after the number.
std::string TitleOfEntry(const std::string& sEntry)
{
    const size_t nSpace = sEntry.find(' ');
    return nSpace == std::string::npos ? std::string() : sEntry.substr(nSpace + 1);
}

TEST_F(CWindowListTest, EveryWindowMenuEntryActivatesTheWindowItNames)
{
    const std::vector<std::string> aEntries = WindowListEntries();
    ASSERT_EQ((std::vector<std::string>{"&1 Project2 - Test report", "&2 Project2 - Result table"}), aEntries);

    for (size_t nEntry : {0u, 1u, 0u}) {
        SCOPED_TRACE(aEntries[nEntry]);
        PickEntry(nEntry);

        const std::string sTitle = TitleOfEntry(aEntries[nEntry]);
        EXPECT_EQ(sTitle, ActiveWindowTitle());
        EXPECT_NE(std::string::npos, TextOf(MainFrame().m_hWnd).find(sTitle)) << TextOf(MainFrame().m_hWnd);
        EXPECT_EQ(aEntries, WindowListEntries());
        EXPECT_EQ((std::vector<std::string>{"Project2 - Result table", "Project2 - Test report"}), TabTitles());
        EXPECT_FALSE(AHiddenFrameShows());
    }
}

// The list's entries, as the dialog shows them.
std::vector<std::string> ListedTitles(HWND hList)
{
    std::vector<std::string> aTitles;
    const int nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        char szText[256] = {};
        ::SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(szText));
        aTitles.push_back(szText);
    }
    return aTitles;
}

// The arrow keys a user types into the list to reach the entry, from its
// first one.
void MoveToEntry(HWND hList, int nEntry)
{
    ::PostMessage(hList, WM_KEYDOWN, VK_HOME, 0);
    for (int i = 0; i < nEntry; ++i)
        ::PostMessage(hList, WM_KEYDOWN, VK_DOWN, 0);
}

void PostClick(HWND hWnd, UINT nDown, UINT nUp, CPoint point)
{
    ::PostMessage(hWnd, nDown, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    ::PostMessage(hWnd, nUp, 0, MAKELPARAM(point.x, point.y));
}

// Twelve windows: the Window menu lists nine and "More Windows...", whose
// list names every window shown, the menu's nine first, in its order. The
// window picked there (OK, a double click, Enter) becomes the active one,
// and Ctrl+F4 then closes that one.
TEST_F(CWindowListTest, MoreWindowsActivatesTheWindowPickedInItsList)
{
    const struct {
        const char* lpszWay;
        int nEntry;
        void (*pick)(HWND hDlg, HWND hList, int nEntry);
    } kWays[] = {
        {"OK", 10,
         [](HWND hDlg, HWND hList, int nEntry) {
             MoveToEntry(hList, nEntry);
             ::PostMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
         }},
        {"a double click", 3,
         [](HWND, HWND hList, int nEntry) {
             CRect rectItem;
             ::SendMessage(hList, LB_GETITEMRECT, static_cast<WPARAM>(nEntry), reinterpret_cast<LPARAM>(&rectItem));
             PostClick(hList, WM_LBUTTONDOWN, WM_LBUTTONUP, rectItem.CenterPoint());
             PostClick(hList, WM_LBUTTONDBLCLK, WM_LBUTTONUP, rectItem.CenterPoint());
         }},
        {"Enter", 9,
         [](HWND, HWND hList, int nEntry) {
             MoveToEntry(hList, nEntry);
             ::PostMessage(hList, WM_KEYDOWN, VK_RETURN, 0);
         }},
    };
    OpenTwelveWindows();
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.lpszWay);
        const std::vector<std::string> aEntries = WindowListEntries();
        ASSERT_EQ(10u, aEntries.size());
        std::vector<std::string> aListed;
        CModalDialogWatch watch([&](HWND hDlg) {
            const HWND hList = ::GetDlgItem(hDlg, AFX_IDC_WINDOW_LIST);
            aListed = ListedTitles(hList);
            if (static_cast<int>(aListed.size()) > way.nEntry)
                way.pick(hDlg, hList, way.nEntry);
            else
                ::PostMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
        });
        PickEntry(9);

        ASSERT_EQ(1, watch.GetDialogCount());
        ASSERT_EQ(static_cast<size_t>(12 - (&way - kWays)), aListed.size()) << "every window shown, each once";
        for (size_t i = 0; i < 9; ++i)
            EXPECT_EQ(TitleOfEntry(aEntries[i]), aListed[i]);
        const std::string sPicked = aListed[static_cast<size_t>(way.nEntry)];
        EXPECT_EQ(sPicked, ActiveWindowTitle());
        EXPECT_FALSE(AHiddenFrameShows());

        PressKeyThroughTheLoop(VK_F4, true);
        const std::vector<std::string> aTabs = TabTitles();
        EXPECT_EQ(aListed.size() - 1, aTabs.size());
        EXPECT_EQ(aTabs.end(), std::find(aTabs.begin(), aTabs.end(), sPicked)) << sPicked << " is still open";
    }
}

// Each way closes the window picked from the Window menu, until none is
// left; the workspace saved with Ctrl+S and opened again holds both
// projects, each with its file.
TEST_F(CWindowListTest, ClosingEveryWindowInTurnKeepsEveryProject)
{
    const struct {
        const char* lpszName;
        void (*close)(CMainFrame& frame);
    } kWays[] = {
        {"Ctrl+F4", [](CMainFrame&) { PressKeyThroughTheLoop(VK_F4, true); }},
        {"the system menu's Close",
         [](CMainFrame& frame) {
             if (CMDIChildWnd* pActive = frame.MDIGetActive())
                 pActive->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
             PumpMessages();
         }},
        {"Window > Close All",
         [](CMainFrame& frame) {
             frame.PostMessage(WM_COMMAND, ID_WINDOW_CLOSE_ALL);
             PumpMessages();
         }},
    };
    CTestFiles files;
    const std::string sWorkspace = files.Workspace("two");
    ASSERT_TRUE(App().SaveWorkspaceTo(sWorkspace.c_str())) << LastBoxText();

    for (const auto& way : kWays) {
        SCOPED_TRACE(way.lpszName);
        OpenWindowsOfTheShownProject();
        for (int nClosed = 0; !WindowListEntries().empty() && nClosed < 4; ++nClosed) {
            PickEntry(0);
            way.close(MainFrame());
        }
        PressKeyThroughTheLoop(VK_F4, true);  // with no window left

        EXPECT_TRUE(WindowListEntries().empty());
        EXPECT_FALSE(AHiddenFrameShows());
        EXPECT_EQ((std::vector<std::string>{"Project1", "Project2"}), ProjectNames());
        PressKeyThroughTheLoop('S', true);
        Command(ID_FILE_CLOSE_WORKSPACE);
        ASSERT_NE(nullptr, App().OpenDocumentFile(sWorkspace.c_str()));
        PumpMessages();
        EXPECT_EQ((std::vector<std::string>{"Project1", "Project2"}), ProjectNames());
        for (CVestolarDoc* pDoc : Projects())
            EXPECT_TRUE(FileExists(static_cast<LPCTSTR>(pDoc->GetPathName()))) << pDoc->GetPathName();
        ASSERT_EQ(2u, Projects().size());
        m_pWindowless = Projects()[0];
        m_pShown = Projects()[1];
    }
}

// A workspace opened makes no window for a project until one of its windows
// is opened: the project's own hidden frame comes with its first window and
// stays after that window is closed.
TEST_F(CWindowListTest, AnOpenedWorkspaceMakesAProjectsFrameOnlyWithItsFirstWindow)
{
    CTestFiles files;
    const std::string sWorkspace = files.Workspace("lazy");
    ASSERT_TRUE(App().SaveWorkspaceTo(sWorkspace.c_str())) << LastBoxText();
    Command(ID_FILE_CLOSE_WORKSPACE);
    ASSERT_NE(nullptr, App().OpenDocumentFile(sWorkspace.c_str()));
    PumpMessages();
    ASSERT_EQ(2u, Projects().size());
    for (CVestolarDoc* pDoc : Projects())
        EXPECT_EQ(0, ViewCount(pDoc));

    CVestolarDoc* pShown = Projects()[1];
    pShown->ShowView(kViewKindReport, FALSE, TRUE);
    PumpMessages();
    ASSERT_EQ(2, ViewCount(pShown));
    POSITION pos = pShown->GetFirstViewPosition();
    EXPECT_TRUE(pShown->GetNextView(pos)->GetParentFrame()->IsKindOf(RUNTIME_CLASS(CHiddenFrame)));
    EXPECT_EQ(0, ViewCount(Projects()[0]));

    PressKeyThroughTheLoop(VK_F4, true);
    EXPECT_TRUE(WindowListEntries().empty());
    EXPECT_FALSE(AHiddenFrameShows());
    EXPECT_EQ(1, ViewCount(pShown));
    EXPECT_EQ((std::vector<std::string>{"Project1", "Project2"}), ProjectNames());
}

TEST_F(CWindowListTest, ARenameInTheTreeShowsInTheWindowMenuAndTheTabsAtOnce)
{
    Select(m_pShown->GetTreeItems().GetProjectItem());
    PressKeyThroughTheLoop(VK_F2);
    CEdit* pEdit = TreeBar().GetTreeCtrl().GetEditControl();
    ASSERT_NE(nullptr, pEdit);
    pEdit->SetWindowText("Walls");
    PressKeyThroughTheLoop(VK_RETURN);

    EXPECT_EQ((std::vector<std::string>{"&1 Walls - Test report", "&2 Walls - Result table"}), WindowListEntries());
    EXPECT_EQ((std::vector<std::string>{"Walls - Result table", "Walls - Test report"}), TabTitles());
}

// Enter on the leaf opens the window, which prints with Ctrl+P at once:
// no click into it first.
TEST_F(CWindowListTest, EnterOnAWindowLeafOpensAWindowThatPrints)
{
    const struct {
        const char* lpszLeaf;
        int nViewKind;
    } kLeaves[] = {{"Test report", kViewKindReport}, {"Result table", kViewKindResultTable}};
    CPrintScript script;
    script.AnswerPrintDialog(IDCANCEL);
    Command(ID_WINDOW_CLOSE_ALL);

    for (const auto& leaf : kLeaves) {
        SCOPED_TRACE(leaf.lpszLeaf);
        HTREEITEM hLeaf = ChildWithText(ResultsItem(m_pWindowless), leaf.lpszLeaf);
        ASSERT_NE(nullptr, hLeaf);
        Select(hLeaf);
        PressKeyThroughTheLoop(VK_RETURN);
        CView* pView = CProjectWindows::FindView(m_pWindowless, leaf.nViewKind);
        ASSERT_NE(nullptr, pView);
        ASSERT_EQ(pView->GetParentFrame(), MainFrame().MDIGetActive());
        const int nDialogsBefore = script.m_nDialogs;

        PressKeyThroughTheLoop('P', true);

        EXPECT_EQ(nDialogsBefore + 1, script.m_nDialogs);
        EXPECT_EQ(pView, MainFrame().MDIGetActive()->GetActiveView());
    }
}

}  // namespace
