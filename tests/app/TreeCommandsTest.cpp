// Behaviours of the tree bar's commands on the selection: deleting a project
// or a measurement after the user's confirmation, the active project, and
// opening an item's window.

#include "ShellWindowsFixture.h"

#include "app/ProjectWindows.h"
#include "import/TreeItemData.h"
#include "model/ViewKinds.h"

namespace {

// Runs the tree bar's delete, activate and open commands on real projects in the shell. A test
// selects an item, queues the answer to the confirmation box where one is due, sends the command,
// and then looks at the tree, the project's lists and the application object. The queue must be
// filled before the command, because the box is answered while the command runs. The active
// project number, workspace path and deleted file list live in the application object and are
// shared by all projects.
class CTreeCommandsTest : public CShellWindowsTest {
protected:
    // Selects hItem with the tree focused, as a click would.
    void Select(HTREEITEM hItem)
    {
        TreeBar().GetTreeCtrl().SetFocus();
        TreeBar().GetTreeCtrl().SelectItem(hItem);
        // Set directly because selecting an item from code is not the user's click that would make
        // the bar active.
        TreeBar().m_bActive = true;
        // Done last, so a test can count the boxes of its next command from zero.
        m_boxes.m_boxes.clear();  // boxes of the project's set-up
    }
    // Adds a level record that lands in table 123 and returns its list position. The position is
    // what LeafOf needs to find the matching leaf, so it must be taken before another record is
    // added behind it.
    POSITION AddLevel(CVestolarDoc* pDoc, const char* lpszTitle)
    {
        NBuildData rec;
        rec.m_MeasSetup.SetMeasurementMode(0);
        rec.m_MeasSetup.SetActivateChannel(1);
        rec.m_MeasSetup.SetDescription(1, 1);
        rec.m_Spectrum.SetTitle(lpszTitle);
        pDoc->GetProject().AddMeasurement(rec, FALSE);
        return pDoc->GetProject().GetMeasurementList(123)->GetTailPosition();
    }
    // Finds a leaf by its item data, which holds the record's list position, so leaves with equal
    // titles are still told apart. Gives null when the group has no such leaf.
    HTREEITEM LeafOf(CVestolarDoc* pDoc, POSITION pos)
    {
        CTreeCtrl& tree = TreeBar().GetTreeCtrl();
        for (HTREEITEM h = tree.GetChildItem(pDoc->GetTreeItems().GetTableItem(123)); h != nullptr;
             h = tree.GetNextSiblingItem(h)) {
            if (tree.GetItemData(h) == reinterpret_cast<DWORD_PTR>(pos))
                return h;
        }
        return nullptr;
    }
};

TEST_F(CTreeCommandsTest, DeletesAMeasurementOnlyWhenTheUserAgrees)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    POSITION pos = AddLevel(pDoc, "L2 #1");
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);

    Select(LeafOf(pDoc, pos));
    ASSERT_TRUE(IsCommandEnabled(ID_EDIT_DELETE_MEASUREMENT));
    m_boxes.Answer({IDNO});
    Command(ID_EDIT_DELETE_MEASUREMENT);
    ASSERT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_EQ("Are you sure you want to delete the 'L2 #1' measurement?", m_boxes.m_boxes[0].sText);
    EXPECT_EQ("Confirm Measurement Delete", m_boxes.m_boxes[0].sCaption);
    // After the answer No, both the summary leaf and the measurement are still there.
    EXPECT_EQ((std::vector<std::string>{"Average", "L2 #1"}), ChildTexts(hGroup));

    // Selecting again also clears the first box.
    Select(LeafOf(pDoc, pos));
    m_boxes.Answer({IDYES});
    Command(ID_EDIT_DELETE_MEASUREMENT);
    EXPECT_EQ((std::vector<std::string>{"Average"}), ChildTexts(hGroup));
    // The record that is left belongs to the summary leaf, so an emptied table still counts 1.
    EXPECT_EQ(1, pDoc->GetProject().GetMeasurementList(123)->GetCount());
}

TEST_F(CTreeCommandsTest, LeavesTheSummaryLeafOfALevelTable)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
    // The first child of a level table is its summary leaf.
    Select(TreeBar().GetTreeCtrl().GetChildItem(hGroup));
    EXPECT_FALSE(IsCommandEnabled(ID_EDIT_DELETE_MEASUREMENT));
    // Sends the command although it is disabled, to show that the handler itself refuses the
    // summary leaf and does not even ask.
    SendDisabledCommand(TreeBar(), ID_EDIT_DELETE_MEASUREMENT);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_EQ((std::vector<std::string>{"Average"}), ChildTexts(hGroup));
}

TEST_F(CTreeCommandsTest, DeletingTheActiveProjectActivatesTheNextOne)
{
    CVestolarDoc* pFirst = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CVestolarDoc* pSecond = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bImpact});
    // Read now, because it is needed for the file name after the second project has been deleted.
    const int nSecond = pSecond->GetProject().m_nProjectNumber;
    // A new project becomes the active one, so the first has to be made active by hand.
    App().m_nActiveProject = pFirst->GetProject().m_nProjectNumber;
    // An empty path stands for a workspace that was never saved.
    App().m_sWorkspacePath.Empty();
    App().m_saDeletedProjectFiles.RemoveAll();

    Select(pFirst->GetTreeItems().GetProjectItem());
    m_boxes.Answer({IDYES});
    Command(ID_EDIT_DELETE_MEASUREMENT);
    ASSERT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_EQ("Confirm Project Delete", m_boxes.m_boxes[0].sCaption);
    EXPECT_EQ(nSecond, App().m_nActiveProject);
    EXPECT_TRUE(App().m_bWorkspaceModified);
    EXPECT_EQ(0, App().m_saDeletedProjectFiles.GetSize());  // an unsaved workspace has no files

    // From here on only the second project is left. With a workspace path set, its deletion must
    // also record the project's file.
    Select(pSecond->GetTreeItems().GetProjectItem());
    App().m_sWorkspacePath = "C:\\work\\site";
    m_boxes.Answer({IDYES});
    Command(ID_EDIT_DELETE_MEASUREMENT);
    // -1 means that no project is active.
    EXPECT_EQ(-1, App().m_nActiveProject);
    ASSERT_EQ(1, App().m_saDeletedProjectFiles.GetSize());
    CString sExpected;
    // A project's file is the workspace path with the project number as a three-digit extension:
    // number 2 gives C:\work\site.002.
    sExpected.Format("C:\\work\\site.%03d", nSecond);
    EXPECT_STREQ(sExpected, App().m_saDeletedProjectFiles[0]);
    // Cleared so that neither the path nor the list stays behind in the application object.
    App().m_sWorkspacePath.Empty();
    App().m_saDeletedProjectFiles.RemoveAll();
}

// However a project closes (its tree command, a workspace taking back the
// projects it opened), the active project passes to the first project left
// in the tree, so that the commands on the active project stay enabled.
TEST_F(CTreeCommandsTest, ClosingTheActiveProjectHandsItsCommandsToTheNextOne)
{
    CVestolarDoc* pFirst = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CVestolarDoc* pSecond = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bImpact});
    CVestolarDoc* pThird = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    // The numbers are read while the documents are open; a closed document can no longer be asked.
    const int nFirst = pFirst->GetProject().m_nProjectNumber;
    const int nThird = pThird->GetProject().m_nProjectNumber;
    // The test depends on the newest project being active, so it stops here if that is not so.
    ASSERT_EQ(nThird, App().m_nActiveProject);

    pSecond->OnCloseDocument();
    // Lets messages posted during the close be handled before the result is checked.
    PumpMessages();
    EXPECT_EQ(nThird, App().m_nActiveProject) << "another project closed";

    pThird->OnCloseDocument();
    PumpMessages();
    // The second project is already closed, so the first is the only one that can take over.
    EXPECT_EQ(nFirst, App().m_nActiveProject) << "the active project closed";
    // Starts at -1, which is no image index, so a failed query cannot pass for the active
    // project's image.
    int nImage = -1;
    int nSelected = -1;
    TreeBar().GetTreeCtrl().GetItemImage(pFirst->GetTreeItems().GetProjectItem(), nImage, nSelected);
    EXPECT_EQ(kImageActiveProject, nImage);
    ASSERT_TRUE(IsCommandEnabled(ID_VIEW_OPEN_RESULT_TABLE));
    Command(ID_VIEW_OPEN_RESULT_TABLE);
    // The command works on the active project, so the result table must belong to the first
    // project and not merely exist.
    EXPECT_NE(nullptr, CProjectWindows::FindView(pFirst, kViewKindResultTable));

    pFirst->OnCloseDocument();
    PumpMessages();
    EXPECT_EQ(-1, App().m_nActiveProject) << "the last project closed";
    EXPECT_FALSE(IsCommandEnabled(ID_VIEW_OPEN_RESULT_TABLE));
}

TEST_F(CTreeCommandsTest, RefusingAProjectDeleteKeepsTheProject)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    HTREEITEM hProject = pDoc->GetTreeItems().GetProjectItem();
    Select(hProject);
    m_boxes.Answer({IDNO});
    Command(ID_EDIT_DELETE_MEASUREMENT);
    // The tree item still leads to its document, so neither was removed.
    EXPECT_EQ(pDoc, TreeBar().GetItemDocument(hProject));
}

TEST_F(CTreeCommandsTest, SetsTheActiveProjectOnAProjectNodeOnly)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CVestolarDoc* pSecond = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bImpact});
    // A group inside a project does not stand for the project here: the command needs the project
    // node itself.
    Select(pSecond->GetTreeItems().GetTableItem(123));
    EXPECT_FALSE(IsCommandEnabled(ID_PROJECT_SET_ACTIVE));

    Select(pSecond->GetTreeItems().GetProjectItem());
    ASSERT_TRUE(IsCommandEnabled(ID_PROJECT_SET_ACTIVE));
    Command(ID_PROJECT_SET_ACTIVE);
    EXPECT_EQ(pSecond->GetProject().m_nProjectNumber, App().m_nActiveProject);
    int nImage = -1;
    int nSelected = -1;
    TreeBar().GetTreeCtrl().GetItemImage(pSecond->GetTreeItems().GetProjectItem(), nImage, nSelected);
    EXPECT_EQ(kImageActiveProject, nImage);
}

TEST_F(CTreeCommandsTest, OpensTheWindowOfALeafButNotOfAGroup)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    Select(pDoc->GetTreeItems().GetTableItem(123));
    EXPECT_FALSE(IsCommandEnabled(ID_VIEW_OPEN));

    Select(TreeBar().GetTreeCtrl().GetChildItem(pDoc->GetTreeItems().GetTableItem(123)));
    ASSERT_TRUE(IsCommandEnabled(ID_VIEW_OPEN));
    // Counted before the command, since the project may have windows open already; only the
    // increase of one matters.
    const int nViews = ViewCount(pDoc);
    Command(ID_VIEW_OPEN);
    EXPECT_EQ(nViews + 1, ViewCount(pDoc));
}

}  // namespace
