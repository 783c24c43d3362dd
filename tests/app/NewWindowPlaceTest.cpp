// Where a project's window opens while many projects are open: each open
// project keeps a frame of its own that is never shown, and a window opened
// from the tree takes the place of the cascade of the windows the user sees,
// wholly inside the project area, however many projects the workspace holds.

#include "ScreenPixels.h"
#include "TestWorkspace.h"
#include "TreeBarTest.h"

#include "model/ProjectFile.h"
#include "res/resource.h"

#include <string>

namespace {

CRect RectInParent(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    pWnd->GetParent()->ScreenToClient(&rect);
    return rect;
}

class CNewWindowPlaceTest : public CTreeBarTest {
protected:
    // A workspace of nProjects small projects written and opened as File >
    // Open opens it, with the windows the user keeps at their normal size.
    void OpenWorkspaceOf(int nProjects)
    {
        App().m_nWindowSize = 0;
        const std::string sPath = m_files.Workspace("many");
        for (int nNumber = 1; nNumber <= nProjects; ++nNumber)
            m_files.Track(static_cast<LPCTSTR>(CProjectFile::PathOf(sPath.c_str(), nNumber)));
        {
            CTestWorkspace workspace;  // numbers its projects from 1
            for (int i = 0; i < nProjects; ++i) {
                CProjectDoc& project = workspace.AddProject(("Hall " + std::to_string(i + 1)).c_str());
                project.m_ReportInfo.m_bField = project.m_ReportInfo.m_bAirborne = true;
                project.m_ReportInfo.m_bISO = project.m_ReportInfo.m_bReduction = true;
            }
            workspace.m_nActiveProject = 1;
            ASSERT_TRUE(workspace.SaveWorkspace(sPath.c_str()));
        }
        ASSERT_NE(nullptr, App().OpenDocumentFile(sPath.c_str()));
        PumpMessages();
    }

    // The leaf of the first project's results with that text, opened with
    // Enter as the user opens it: the window that came up.
    CMDIChildWnd* OpenFromTheTree(const char* lpszLeaf)
    {
        CString sResults;
        sResults.LoadString(IDS_TREE_RESULTS);
        POSITION pos = App().m_pMainTemplate->GetFirstDocPosition();
        auto* pFirstProject = static_cast<CVestolarDoc*>(App().m_pMainTemplate->GetNextDoc(pos));
        HTREEITEM hResults = ChildWithText(pFirstProject->GetTreeItems().GetProjectItem(), sResults);
        TreeBar().GetTreeCtrl().Expand(hResults, TVE_EXPAND);
        HTREEITEM hLeaf = ChildWithText(hResults, lpszLeaf);
        if (hLeaf == nullptr)
            return nullptr;
        Select(hLeaf);
        PressKeyThroughTheLoop(VK_RETURN);
        return MainFrame().MDIGetActive();
    }

    CWnd* ProjectArea() { return CWnd::FromHandle(MainFrame().m_hWndMDIClient); }

    // The window lies wholly inside the project area, and the area shows its
    // frame's bottom edge across its width: nothing of it is cut off.
    void ExpectWhollyInsideAndDrawn(CMDIChildWnd* pFrame)
    {
        CRect area;
        ProjectArea()->GetClientRect(&area);
        const CRect rect = RectInParent(pFrame);
        EXPECT_TRUE(pFrame->IsWindowVisible());
        ASSERT_EQ(area, rect | area) << "the window at " << rect.left << "," << rect.top << " to " << rect.right
                                     << "," << rect.bottom << ", the area to " << area.right << "," << area.bottom;
        EXPECT_EQ(rect.Width(), PixelsDrawnAlong(rect.left, rect.right, rect.bottom - 1));
    }
    // Of the pixels of the area's row y from x = nLeft to nRight, those the
    // screen shows drawn over the area's empty background; the messages are
    // handled meanwhile, until all are or about five seconds passed (a busy
    // display takes its time to show what was painted).
    int PixelsDrawnAlong(int nLeft, int nRight, int y)
    {
        const COLORREF crEmpty = ::GetSysColor(COLOR_APPWORKSPACE);
        int nDrawn = 0;
        for (int nTry = 0; nTry < 250 && nDrawn < nRight - nLeft; ++nTry) {
            PumpMessages();
            const CWindowPixels shown = CWindowPixels::FromScreen(ProjectArea()->m_hWnd);
            nDrawn = 0;
            for (int x = nLeft; x < nRight; ++x)
                nDrawn += shown.Pixel(x, y) != crEmpty ? 1 : 0;
            if (nDrawn < nRight - nLeft)
                ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
        return nDrawn;
    }

    CTestFiles m_files;
};

// The first window the user opens lies at the area's top left corner, the
// next one step down and to the right, whatever the number of projects.
TEST_F(CNewWindowPlaceTest, AWindowOpenedFromTheTreeIsPlacedInTheCascadeOfTheShownWindows)
{
    for (int nProjects : {1, 20, 60}) {
        SCOPED_TRACE(std::to_string(nProjects) + " projects");
        ASSERT_NO_FATAL_FAILURE(OpenWorkspaceOf(nProjects));

        CMDIChildWnd* pFirst = OpenFromTheTree("Test report");
        ASSERT_NE(nullptr, pFirst);
        ExpectWhollyInsideAndDrawn(pFirst);
        CMDIChildWnd* pSecond = OpenFromTheTree("Result table");
        ASSERT_NE(nullptr, pSecond);
        ASSERT_NE(pFirst, pSecond);
        ExpectWhollyInsideAndDrawn(pSecond);

        EXPECT_EQ(CPoint(0, 0), RectInParent(pFirst).TopLeft());
        const CSize step = RectInParent(pSecond).TopLeft() - RectInParent(pFirst).TopLeft();
        EXPECT_GT(step.cx, 0);
        EXPECT_EQ(step.cx, step.cy);
        Command(ID_FILE_CLOSE_WORKSPACE);
    }
}

}  // namespace

