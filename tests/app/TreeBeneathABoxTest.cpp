// Nothing the user does in the tree bar reaches a project while a box or a
// dialog of the program is up, whether the bar is docked or left floating:
// a press on the project and Del, a press and F2, a press on a folder and
// Right (which would open it and make its items), a double click on a
// window's node, files dropped from another window and a press on the
// floating frame's close button run nothing, through a message box, About
// and a multiplot project's set-up, which then stores into the project it
// holds. The windows the user could reach are disabled while the box or
// dialog is up and enabled again once it has gone. Presses are given on the
// screen and keys on the keyboard, as the user gives them.
#include "ShellWindowsFixture.h"

#include "app/TreeDlg.h"
#include "import/TreeItemData.h"
#include "model/ViewKinds.h"
#include "res/resource.h"

#include "CModalDialogWatch.h"
#include "support/DropFromAnotherWindow.h"
#include "support/ClickOnTheScreen.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using CDuring = std::function<void()>;

// What an action in the tree could run: a question asked, a project
// deleted, a window opened, a name being edited, a folder opened, the bar
// hidden.
struct CTreeWorkSeen {
    size_t nBoxes;
    int nProjects;
    int nViews;
    bool bEditing;
    bool bFolderOpen;
    bool bBarShown;
    bool operator==(const CTreeWorkSeen& other) const
    {
        return nBoxes == other.nBoxes && nProjects == other.nProjects && nViews == other.nViews &&
               bEditing == other.bEditing && bFolderOpen == other.bFolderOpen && bBarShown == other.bBarShown;
    }
};

std::ostream& operator<<(std::ostream& os, const CTreeWorkSeen& seen)
{
    return os << seen.nBoxes << " boxes, " << seen.nProjects << " projects, " << seen.nViews << " windows"
              << (seen.bEditing ? ", a name edited" : "") << (seen.bFolderOpen ? ", the folder open" : "")
              << (seen.bBarShown ? "" : ", the bar hidden");
}

class CTreeBeneathABoxTest : public CShellWindowsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CShellWindowsTest::SetUp());
        m_pProject = NewProject({&CReportInfo::m_bMultiplot});
        ASSERT_NE(nullptr, m_pProject);
        PumpMessages();
    }

    // Each kind of box or dialog runs during while it is up, then ends.
    void InAMessageBox(const CDuring& during)
    {
        m_boxes.WhileTheNextBoxIsUp(during);
        AfxMessageBox("The box is up.", MB_OK);
    }

    void InAbout(const CDuring& during)
    {
        CModalDialogWatch watch([&](HWND hDlg) {
            during();
            ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        });
        SendCommand(MainFrame(), ID_APP_ABOUT);
        EXPECT_EQ(1, watch.GetDialogCount());
    }

    // OK stores the set-up into the project the dialog holds.
    void InTheMultiplotSetUp(const CDuring& during)
    {
        m_pProject->GetProject().m_ReportInfo.m_sSubTitle = "Walls";
        CModalDialogWatch watch([&](HWND hDlg) {
            during();
            ::SetDlgItemTextA(hDlg, IDC_MULTIPLOT_GRAPH_TITLE, "Floors");
            ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        });
        m_pProject->ShowView(kViewKindMultiplotSetup, FALSE, TRUE);
        EXPECT_EQ(1, watch.GetDialogCount());
        EXPECT_STREQ("Floors", m_pProject->GetProject().m_ReportInfo.m_sSubTitle);
    }

    struct CKind {
        const char* pszName;
        void (CTreeBeneathABoxTest::*pRun)(const CDuring& during);
    };
    static constexpr CKind kKinds[] = {{"a message box", &CTreeBeneathABoxTest::InAMessageBox},
                                       {"About", &CTreeBeneathABoxTest::InAbout},
                                       {"the multiplot set-up", &CTreeBeneathABoxTest::InTheMultiplotSetUp}};

    // The user's actions in the tree, on the project's node or the node of
    // its report window.
    void PressTheProjectAnd(UINT nKey)
    {
        ClickOnTheScreen(ScreenPointOf(ProjectItem()));
        PumpMessages();
        PressOnTheKeyboard({nKey});
    }
    void DeleteTheProject() { PressTheProjectAnd(VK_DELETE); }
    void OpenTheMeasurementFolder()
    {
        ClickOnTheScreen(ScreenPointOf(MeasurementFolder()));
        PumpMessages();
        PressOnTheKeyboard({VK_RIGHT});
    }
    void RenameTheProject() { PressTheProjectAnd(VK_F2); }
    void DoubleClickTheReport()
    {
        const CPoint point = ScreenPointOf(ReportItem());
        ClickOnTheScreen(point);
        ClickOnTheScreen(point);
        PumpMessages();
    }
    // Files dragged from another window onto the project, as OLE hands them
    // to the bar's target; the file is not there, which a drop would say.
    void DropAFileOnTheProject()
    {
        COleDropTarget* pTarget = TreeBar().m_pDropTarget;
        ASSERT_NE(nullptr, pTarget);
        EXPECT_EQ(std::vector<DWORD>(3, DWORD(DROPEFFECT_NONE)),
                  DropFilesFromAnotherWindow(*pTarget, ScreenPointOf(ProjectItem()),
                                             {"C:\\windows\\temp\\VestolarNoSuchMeasurement.vsf"}));
        PumpMessages();
    }
    void PressTheCloseButton()
    {
        ClickOnTheScreen(CloseButtonPoint());
        PumpMessages();
    }

    struct CAction {
        const char* pszName;
        void (CTreeBeneathABoxTest::*pGive)();
    };
    static constexpr CAction kActions[] = {{"Del", &CTreeBeneathABoxTest::DeleteTheProject},
                                           {"F2", &CTreeBeneathABoxTest::RenameTheProject},
                                           {"Right on a folder", &CTreeBeneathABoxTest::OpenTheMeasurementFolder},
                                           {"a double click", &CTreeBeneathABoxTest::DoubleClickTheReport},
                                           {"a drop from another window", &CTreeBeneathABoxTest::DropAFileOnTheProject},
                                           {"the close button", &CTreeBeneathABoxTest::PressTheCloseButton}};

    HTREEITEM ProjectItem() { return m_pProject->GetTreeItems().GetProjectItem(); }

    HTREEITEM MeasurementFolder()
    {
        CTreeCtrl& tree = TreeBar().GetTreeCtrl();
        for (HTREEITEM hNode = tree.GetChildItem(ProjectItem()); hNode != nullptr; hNode = tree.GetNextSiblingItem(hNode)) {
            if (tree.GetItemData(hNode) == kItemMeasurementData)
                return hNode;
        }
        ADD_FAILURE() << "the project has no measurement folder";
        return nullptr;
    }

    bool IsMeasurementFolderOpen()
    {
        return (TreeBar().GetTreeCtrl().GetItemState(MeasurementFolder(), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    }

    // The project's report node, its folders filled first as the first need of them fills them.
    HTREEITEM ReportItem()
    {
        m_pProject->GetTreeItems().FillFolders();
        CTreeCtrl& tree = TreeBar().GetTreeCtrl();
        for (HTREEITEM hNode = tree.GetChildItem(ProjectItem()); hNode != nullptr; hNode = tree.GetNextSiblingItem(hNode)) {
            for (HTREEITEM hView = tree.GetChildItem(hNode); hView != nullptr; hView = tree.GetNextSiblingItem(hView)) {
                if (tree.GetItemData(hView) == static_cast<DWORD_PTR>(kViewKindReport))
                    return hView;
            }
        }
        ADD_FAILURE() << "the project has no report node";
        return nullptr;
    }

    // The close button of the floating frame, or of the docked bar's caption.
    CPoint CloseButtonPoint()
    {
        CRect rect;
        if (!TreeBar().IsFloating()) {
            TreeBar().GetWindowRect(&rect);
            const CPoint middle = TreeBar().m_rectCloseButton.CenterPoint();
            return CPoint(rect.left + middle.x, rect.top + middle.y);
        }
        CFrameWnd* pFrame = TreeBar().GetParentFrame();
        pFrame->GetWindowRect(&rect);
        const auto isClose = [pFrame](int x, int y) {
            return pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE;
        };
        for (int y = rect.top; y < rect.top + 30; ++y) {
            for (int x = rect.right - 1; x > rect.right - 40; --x) {
                if (isClose(x, y))
                    return isClose(x - 4, y + 4) ? CPoint(x - 4, y + 4) : CPoint(x, y);
            }
        }
        ADD_FAILURE() << "the floating frame has no close button";
        return CPoint();
    }

    int ProjectCount()
    {
        int nProjects = 0;
        for (POSITION pos = App().m_pMainTemplate->GetFirstDocPosition(); pos != nullptr; ++nProjects)
            App().m_pMainTemplate->GetNextDoc(pos);
        return nProjects;
    }

    CTreeWorkSeen Seen()
    {
        return {m_boxes.m_boxes.size(), ProjectCount(), ViewCount(m_pProject),
                TreeBar().GetTreeCtrl().GetEditControl() != nullptr, IsMeasurementFolderOpen(), IsShown(&TreeBar())};
    }

    // The top-level windows the user could reach: the main frame, and the
    // floating frame while the bar floats.
    std::vector<bool> WindowsEnabled()
    {
        std::vector<bool> aEnabled = {MainFrame().IsWindowEnabled() != FALSE};
        if (TreeBar().IsFloating())
            aEnabled.push_back(TreeBar().GetParentFrame()->IsWindowEnabled() != FALSE);
        return aEnabled;
    }

    // The tree has the focus on the project, as after the user's click.
    void StartFromTheProject()
    {
        TreeBar().GetTreeCtrl().SetFocus();
        TreeBar().GetTreeCtrl().SelectItem(ProjectItem());
        TreeBar().m_bActive = true;
        PumpMessages();
        m_boxes.Clear();
        m_boxes.Answer({IDOK, IDYES, IDYES});
    }

    CVestolarDoc* m_pProject = nullptr;
};

TEST_F(CTreeBeneathABoxTest, NothingTheUserDoesInTheTreeBarRunsBeneathABoxOrADialog)
{
    for (const bool bFloating : {false, true}) {
        if (bFloating) {
            CRect rectMain;
            MainFrame().GetWindowRect(&rectMain);
            MainFrame().FloatControlBar(&TreeBar(), rectMain.TopLeft() + CSize(12, 90));
            PumpMessages();
            ASSERT_TRUE(TreeBar().IsFloating());
        }
        for (const CKind& kind : kKinds) {
            for (const CAction& action : kActions) {
                SCOPED_TRACE(std::string(action.pszName) + " in the " + (bFloating ? "floating" : "docked") +
                             " tree bar beneath " + kind.pszName);
                StartFromTheProject();
                const std::vector<bool> aEnabledBefore = WindowsEnabled();
                std::vector<bool> aEnabledWithin;
                CTreeWorkSeen seenBefore = {};
                CTreeWorkSeen seenWithin = {};
                (this->*kind.pRun)([&] {
                    seenBefore = Seen();
                    aEnabledWithin = WindowsEnabled();
                    (this->*action.pGive)();
                    seenWithin = Seen();
                });
                PumpMessages();
                EXPECT_EQ(seenBefore, seenWithin);
                EXPECT_EQ(std::vector<bool>(aEnabledBefore.size(), false), aEnabledWithin);
                EXPECT_EQ(aEnabledBefore, WindowsEnabled());
                EXPECT_TRUE(IsShown(&TreeBar()));
                EXPECT_EQ(bFloating, TreeBar().IsFloating() != FALSE);
            }
        }
    }
    // With nothing up, the same press and key open the folder.
    StartFromTheProject();
    ASSERT_FALSE(IsMeasurementFolderOpen());
    OpenTheMeasurementFolder();
    PumpMessages();
    EXPECT_TRUE(IsMeasurementFolderOpen());
}

}  // namespace
