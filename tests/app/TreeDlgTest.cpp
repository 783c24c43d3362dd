// Behaviours of the tree bar: the workspace item, each project's view nodes
// and table groups by its kind, the leaves of filed measurements, the active
// project's image, the project of an item, clearing the workspace, and the
// tree made at first need, and the rows a change paints again.
// Not yet tested here: the bar's docking.

#include "ScreenPixels.h"
#include "ShellWindowsFixture.h"
#include "TestWorkspace.h"

#include "app/TreeRedrawHold.h"
#include "app/TreeRowsShown.h"

#include "import/TreeItemData.h"
#include "import/TreeLayout.h"
#include "model/FilingBatch.h"
#include "model/TableGroups.h"
#include "res/resource.h"

namespace {

typedef std::vector<bool CReportInfo::*> CFlags;

struct CKindCase {
    const char* m_lpszKind;
    CFlags m_aFlags;
};

const CKindCase kKinds[] = {
    {"field airborne", {&CReportInfo::m_bField, &CReportInfo::m_bAirborne}},
    {"field impact", {&CReportInfo::m_bField, &CReportInfo::m_bImpact}},
    {"field corner airborne", {&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bCorner}},
    {"intensity", {&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bIntensity}},
    {"absorption", {&CReportInfo::m_bLab, &CReportInfo::m_bAbsorption}},
    {"multiplot", {&CReportInfo::m_bMultiplot}},
    {"impact and airborne", {&CReportInfo::m_bField, &CReportInfo::m_bImpactAirborne}},
    {"lab impact corrected", {&CReportInfo::m_bLab, &CReportInfo::m_bImpactCorrected}},
    {"reverberation", {&CReportInfo::m_bReverberation}},
    {"lab airborne", {&CReportInfo::m_bLab, &CReportInfo::m_bAirborne}},
    {"lab airborne improvement", {&CReportInfo::m_bLab, &CReportInfo::m_bAirborne, &CReportInfo::m_bImprovement}},
};

// A receiving-room level measurement of the title, filed into the project.
void FileReceivingLevel(CProjectDoc& project, const CString& sTitle)
{
    NBuildData rec;
    rec.m_MeasSetup.SetMeasurementMode(0);
    rec.m_MeasSetup.SetActivateChannel(1);
    rec.m_MeasSetup.SetDescription(1, 1);
    rec.m_Spectrum.SetTitle(sTitle);
    project.AddMeasurement(rec, FALSE);
}

// nLeaves receiving-room levels filed in one batch.
void FileReceivingLevels(CProjectDoc& project, int nLeaves)
{
    CFilingBatch batch(project);
    for (int i = 1; i <= nLeaves; ++i) {
        CString sTitle;
        sTitle.Format("L2 #%d", i);
        FileReceivingLevel(project, sTitle);
    }
}

// Whether the item's whole row lies in the tree's window.
bool RowShows(CTreeCtrl& tree, HTREEITEM hItem)
{
    CRect client;
    CRect row;
    tree.GetClientRect(&client);
    return tree.GetItemRect(hItem, &row, FALSE) && row.top >= client.top && row.bottom <= client.bottom;
}

// The pictures of the tree's bitmap, 16 pixels wide each, as 32-bit
// colours: where a picture shows on the screen, every pixel of it shows
// there, its white the tree's background.
class CTreePictures {
public:
    CTreePictures()
    {
        HBITMAP hStrip = static_cast<HBITMAP>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(IDB_TREEIMAGES),
                                                          IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        BITMAP size = {};
        ::GetObject(hStrip, sizeof(size), &size);
        m_size = CSize(size.bmWidth, size.bmHeight);
        BITMAPINFO info = TopDownPictureInfo(m_size);
        m_aBits.resize(static_cast<size_t>(m_size.cx * m_size.cy));
        const HDC hScreen = ::GetDC(nullptr);
        ::GetDIBits(hScreen, hStrip, 0, m_size.cy, m_aBits.data(), &info, DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, hScreen);
        ::DeleteObject(hStrip);
    }

    // Whether picture nImage shows with its upper left corner at (x, y).
    bool ShowsAt(const CWindowPixels& screen, int nImage, int x, int y, COLORREF crBackground) const
    {
        for (int py = 0; py < m_size.cy; ++py) {
            for (int px = 0; px < kWidth; ++px) {
                const DWORD dwBits = m_aBits[static_cast<size_t>(py * m_size.cx + nImage * kWidth + px)];
                const COLORREF crPicture = RGB((dwBits >> 16) & 0xFF, (dwBits >> 8) & 0xFF, dwBits & 0xFF);
                const COLORREF crShown = crPicture == RGB(255, 255, 255) ? crBackground : crPicture;
                if (screen.Pixel(x + px, y + py) != crShown)
                    return false;
            }
        }
        return true;
    }
    // Whether the row shows picture nImage somewhere.
    bool RowShows(const CWindowPixels& screen, const CRect& row, int nImage, COLORREF crBackground) const
    {
        for (int y = row.top; y + m_size.cy <= row.bottom && y + m_size.cy <= screen.Size().cy; ++y) {
            for (int x = row.left; x + kWidth <= row.right && x + kWidth <= screen.Size().cx; ++x) {
                if (ShowsAt(screen, nImage, x, y, crBackground))
                    return true;
            }
        }
        return false;
    }

private:
    static constexpr int kWidth = 16;
    CSize m_size;
    std::vector<DWORD> m_aBits;
};

HTREEITEM LastChild(CTreeCtrl& tree, HTREEITEM hParent)
{
    HTREEITEM hLast = nullptr;
    for (HTREEITEM hChild = tree.GetChildItem(hParent); hChild != nullptr; hChild = tree.GetNextSiblingItem(hChild))
        hLast = hChild;
    return hLast;
}

TEST_F(CShellWindowsTest, ShowsEachProjectsGroupsAsItsKindHasThem)
{
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    for (const CKindCase& c : kKinds) {
        SCOPED_TRACE(c.m_lpszKind);
        CVestolarDoc* pDoc = NewProject(c.m_aFlags);
        ASSERT_NE(nullptr, pDoc);
        const CReportInfo& info = pDoc->GetProject().m_ReportInfo;
        HTREEITEM hProject = pDoc->GetTreeItems().GetProjectItem();
        ASSERT_NE(nullptr, hProject);
        EXPECT_STREQ(info.m_sTreeTitle, tree.GetItemText(hProject));

        // The folders as the user opens them.
        tree.Expand(ChildWithText(hProject, "Results"), TVE_EXPAND);
        tree.Expand(ChildWithText(hProject, "Measurement data"), TVE_EXPAND);
        std::vector<std::string> aResults;
        for (const CResultNode& node : ResultNodesOf(info))
            aResults.push_back(static_cast<LPCTSTR>(node.m_sText));
        EXPECT_EQ(aResults, ChildTexts(ChildWithText(hProject, "Results")));

        std::vector<std::string> aGroups;
        for (int nTableId : TableGroupsOf(info)) {
            aGroups.push_back(static_cast<LPCTSTR>(TableGroupLabelOf(info, nTableId)));
            EXPECT_EQ(static_cast<DWORD_PTR>(nTableId), tree.GetItemData(pDoc->GetTreeItems().GetTableItem(nTableId)));
        }
        EXPECT_EQ(aGroups, ChildTexts(ChildWithText(hProject, "Measurement data")));
    }
}

TEST_F(CShellWindowsTest, HeadsEveryGroupWithItsSummaryLeaf)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});

    const std::vector<std::string> aAverage = {"Average"};
    EXPECT_EQ(aAverage, ChildTexts(pDoc->GetTreeItems().GetTableItem(123)));
}

TEST_F(CShellWindowsTest, KeepsOneWorkspaceItemForSeveralProjects)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    NewProject({&CReportInfo::m_bReverberation});

    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    int nTopItems = 0;
    for (HTREEITEM hItem = tree.GetRootItem(); hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem))
        ++nTopItems;
    EXPECT_EQ(3, nTopItems);
    EXPECT_EQ(kItemWorkspace, tree.GetItemData(tree.GetRootItem()));
}

TEST_F(CShellWindowsTest, AddsRenamesAndRemovesTheLeavesOfMeasurements)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CProjectDoc& project = pDoc->GetProject();
    FileReceivingLevel(project, "L2 #1");
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
    EXPECT_EQ((std::vector<std::string>{"Average", "L2 #1"}), ChildTexts(hGroup));

    POSITION pos = project.GetMeasurementList(123)->GetTailPosition();
    project.UpdateMeasurementName(123, pos, "renamed");
    EXPECT_EQ((std::vector<std::string>{"Average", "renamed"}), ChildTexts(hGroup));

    project.RemoveMeasurement(123, pos);
    EXPECT_EQ((std::vector<std::string>{"Average"}), ChildTexts(hGroup));
    EXPECT_EQ(hGroup, TreeBar().GetTreeCtrl().GetSelectedItem());
}

// The leaves a batch removes (a delete of selected measurements, in any
// order), and files and removes again: the right leaves go, and when the
// batch ends the tree has the focus and the item after the last leaf
// removed (or the group, after its last leaf) is selected, also when a
// removed leaf held the selection before.
TEST_F(CShellWindowsTest, RemovesTheLeavesOfABatchAndSelectsWhereTheLastRemovalLeftIt)
{
    struct SCase {
        const char* lpszOrder;
        const char* lpszSelectedBefore;
        std::vector<std::string> aSteps;  // "-" removes the measurement of the title, "+" files one
        std::vector<std::string> aLeft;
        const char* lpszSelectedAfter;  // null: the group
    };
    const SCase cases[] = {
        {"last to first", nullptr, {"-L2 #6", "-L2 #5", "-L2 #4"}, {"Average", "L2 #1", "L2 #2", "L2 #3"}, nullptr},
        {"first to last", nullptr, {"-L2 #1", "-L2 #2", "-L2 #3"}, {"Average", "L2 #4", "L2 #5", "L2 #6"}, "L2 #4"},
        {"the selected leaf first", "L2 #3", {"-L2 #3", "-L2 #5"}, {"Average", "L2 #1", "L2 #2", "L2 #4", "L2 #6"},
         "L2 #6"},
        {"a leaf filed in the batch", nullptr, {"-L2 #2", "+L2 #7", "-L2 #7", "-L2 #4"},
         {"Average", "L2 #1", "L2 #3", "L2 #5", "L2 #6"}, "L2 #5"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.lpszOrder);
        CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
        CProjectDoc& project = pDoc->GetProject();
        FileReceivingLevels(project, 6);
        CTreeCtrl& tree = TreeBar().GetTreeCtrl();
        const HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
        if (c.lpszSelectedBefore != nullptr)
            tree.SelectItem(ChildWithText(hGroup, c.lpszSelectedBefore));
        MainFrame().SetFocus();
        {
            CFilingBatch batch(project);
            for (const std::string& sStep : c.aSteps) {
                const CString sTitle = sStep.substr(1).c_str();
                if (sStep[0] == '+') {
                    FileReceivingLevel(project, sTitle);
                    continue;
                }
                CMeasurementList* pList = project.GetMeasurementList(123);
                POSITION pos = pList->GetHeadPosition();
                while (pos != nullptr && pList->GetAt(pos).m_Spectrum.GetTitle() != sTitle)
                    pList->GetNext(pos);
                ASSERT_NE(nullptr, pos) << sStep;
                project.RemoveMeasurement(123, pos);
            }
        }
        EXPECT_EQ(c.aLeft, ChildTexts(hGroup));
        EXPECT_EQ(c.lpszSelectedAfter != nullptr ? ChildWithText(hGroup, c.lpszSelectedAfter) : hGroup,
                  tree.GetSelectedItem());
        EXPECT_EQ(tree.GetSafeHwnd(), ::GetFocus());
        App().CloseAllDocuments(FALSE);
        PumpMessages();
    }
}

// Records filed in a batch (a paste, an import) get their leaves at once;
// their group opens when the outermost batch ends.
TEST_F(CShellWindowsTest, OpensTheGroupOfABatchWhenItEnds)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CProjectDoc& project = pDoc->GetProject();
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    tree.Expand(hGroup, TVE_COLLAPSE);
    const auto IsOpen = [&] { return (tree.GetItemState(hGroup, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; };
    {
        CFilingBatch outer(project);
        FileReceivingLevels(project, 2);
        EXPECT_EQ((std::vector<std::string>{"Average", "L2 #1", "L2 #2"}), ChildTexts(hGroup));
        EXPECT_FALSE(IsOpen());
    }
    EXPECT_TRUE(IsOpen());
}

// A group a batch opens shows its leaves, and itself, as rows of the tree:
// where they fit the tree stays where it stands; else it scrolls to the
// last leaf, or, when the leaves are more than it shows, to the group.
TEST_F(CShellWindowsTest, AGroupABatchOpensShowsItsLeaves)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    tree.Expand(hGroup, TVE_COLLAPSE);
    HTREEITEM hFirstRow = tree.GetFirstVisibleItem();
    FileReceivingLevels(pDoc->GetProject(), 2);
    EXPECT_EQ(hFirstRow, tree.GetFirstVisibleItem());
    for (HTREEITEM hLeaf = tree.GetChildItem(hGroup); hLeaf != nullptr; hLeaf = tree.GetNextSiblingItem(hLeaf))
        EXPECT_TRUE(RowShows(tree, hLeaf));

    tree.Expand(hGroup, TVE_COLLAPSE);
    FileReceivingLevels(pDoc->GetProject(), 60);
    EXPECT_EQ(hGroup, tree.GetFirstVisibleItem());

    CVestolarDoc* pLower = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    HTREEITEM hLowerGroup = pLower->GetTreeItems().GetTableItem(123);
    tree.Expand(hLowerGroup, TVE_COLLAPSE);
    tree.SelectSetFirstVisible(tree.GetRootItem());
    ASSERT_FALSE(RowShows(tree, hLowerGroup));
    FileReceivingLevels(pLower->GetProject(), 1);
    EXPECT_TRUE(RowShows(tree, hLowerGroup));
    EXPECT_TRUE(RowShows(tree, LastChild(tree, hLowerGroup)));
}

// The bar sized while the tree's redraw is held (as while a workspace is
// read): once the hold ends the tree fills the bar and shows what it paints.
TEST_F(CShellWindowsTest, TheTreeFillsItsBarSizedWhileItsRedrawWasHeld)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    CRect barBefore;
    TreeBar().GetClientRect(&barBefore);
    {
        const CTreeRedrawHold hold(&TreeBar());
        MainFrame().SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        PumpMessages();
    }
    CRect bar;
    TreeBar().GetClientRect(&bar);
    ASSERT_NE(barBefore.Size(), bar.Size());
    CRect treeRect;
    tree.GetWindowRect(&treeRect);
    EXPECT_EQ(bar.Size(), treeRect.Size());
    EXPECT_TRUE(tree.IsWindowVisible());
    EXPECT_EQ("", ScreenShowsWhatItPaints(tree.GetSafeHwnd()));
}

TEST_F(CShellWindowsTest, FindsTheProjectOfEveryItemButTheWorkspace)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    HTREEITEM hProject = pDoc->GetTreeItems().GetProjectItem();
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(122);

    EXPECT_EQ(nullptr, TreeBar().GetItemDocument(tree.GetRootItem()));
    for (HTREEITEM hItem : {hProject, hGroup, tree.GetChildItem(hGroup), tree.GetParentItem(hGroup),
                            tree.GetChildItem(ChildWithText(hProject, "Results"))}) {
        EXPECT_EQ(pDoc, TreeBar().GetItemDocument(hItem));
    }
}

TEST_F(CShellWindowsTest, MarksOnlyTheActiveProject)
{
    CVestolarDoc* pFirst = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CVestolarDoc* pSecond = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bImpact});

    TreeBar().MarkActiveProject(pFirst->GetProject().m_nProjectNumber);

    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    int nImage = -1;
    int nSelected = -1;
    tree.GetItemImage(pFirst->GetTreeItems().GetProjectItem(), nImage, nSelected);
    EXPECT_EQ(kImageActiveProject, nImage);
    tree.GetItemImage(pSecond->GetTreeItems().GetProjectItem(), nImage, nSelected);
    EXPECT_EQ(kImageWorkspace, nImage);
}

// A workspace longer than the bar gives the tree its vertical scroll bar,
// which takes its width from the labels' room. The labels keep to the
// tree's client width: one wider than that is clipped at the bar's edge,
// and the tree neither shows a horizontal scroll bar nor scrolls sideways.
TEST_F(CShellWindowsTest, KeepsItsLabelsToTheBarsWidthWhenTheVerticalScrollBarComes)
{
    const int kMostProjects = 40;
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    CVestolarDoc* pFirst = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    for (int i = 1; i < kMostProjects && (tree.GetStyle() & WS_VSCROLL) == 0; ++i)
        NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    PumpMessages();
    ASSERT_NE(0u, tree.GetStyle() & WS_VSCROLL);
    CRect rectBar;
    TreeBar().GetClientRect(&rectBar);
    CRect rectTree;
    tree.GetWindowRect(&rectTree);
    EXPECT_EQ(rectBar.Size(), rectTree.Size());
    CRect rectClient;
    tree.GetClientRect(&rectClient);
    const HTREEITEM hData = ChildWithText(pFirst->GetTreeItems().GetProjectItem(), "Measurement data");
    CRect rectLabel;
    ASSERT_TRUE(tree.GetItemRect(hData, &rectLabel, TRUE));
    ASSERT_GT(rectLabel.right, rectClient.right);  // the bar is narrower than this label

    EXPECT_EQ(0u, tree.GetStyle() & WS_HSCROLL);
    tree.SendMessage(WM_HSCROLL, SB_PAGERIGHT);
    CRect rectAfter;
    tree.GetItemRect(hData, &rectAfter, TRUE);
    EXPECT_EQ(rectLabel, rectAfter);
}

TEST_F(CShellWindowsTest, StartsTheWorkspaceItemAgainAfterTheTreeWasCleared)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    TreeBar().ClearTree();
    EXPECT_FALSE(TreeBar().GetTreeCtrl().IsWindowVisible());
    EXPECT_EQ(nullptr, TreeBar().GetTreeCtrl().GetRootItem());

    TreeBar().SetRootText("kept");
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});

    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    EXPECT_TRUE(tree.IsWindowVisible());
    EXPECT_EQ(kItemWorkspace, tree.GetItemData(tree.GetRootItem()));
}

// A workspace of hundreds of projects filled the shown tree with its redraw
// on: every new item had the tree measure all its items again. Held (the
// holds nest), the tree takes the projects and repaints once the last hold
// ends.
TEST_F(CShellWindowsTest, FillsTheTreeWhileItsRedrawIsHeldAndRepaintsItWhenTheLastHoldEnds)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    CReportInfo method;
    method.m_bField = method.m_bImpact = true;
    method.m_sTreeTitle = "Method";

    TreeBar().HoldRedraw();
    TreeBar().HoldRedraw();
    App().NewProject(method, TRUE);
    App().NewProject(method, TRUE);
    TreeBar().ReleaseRedraw();
    tree.ValidateRect(nullptr);
    TreeBar().ReleaseRedraw();

    EXPECT_TRUE(::GetUpdateRect(tree.GetSafeHwnd(), nullptr, FALSE));
    EXPECT_TRUE(tree.IsWindowVisible());
    const std::vector<std::string> aTop = ChildTexts(TVI_ROOT);
    ASSERT_EQ(4u, aTop.size());
    EXPECT_EQ((std::vector<std::string>{"Project1 - Method", "Project2 - Method", "Project3 - Method"}),
              std::vector<std::string>(aTop.begin() + 1, aTop.end()));
}

// File > Open, the dialog answered with a workspace file: the workspace item
// shows the name of the file opened, on the screen as the tree paints it,
// whatever the tree showed before (another workspace, or none after File >
// Close), and one workspace item heads the projects read.
TEST_F(CShellWindowsTest, AWorkspaceOpenedFromTheFileMenuShowsItsNameOnTheWorkspaceItem)
{
    CTestFiles files;
    const std::string sHalls = files.Workspace("Halls");
    const std::string sOffices = files.Workspace("Offices");
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bImpact});
    ASSERT_TRUE(App().SaveWorkspaceTo(sHalls.c_str()));
    NewProject({&CReportInfo::m_bReverberation});
    ASSERT_TRUE(App().SaveWorkspaceTo(sOffices.c_str()));

    struct Row {
        const char* lpszCase;
        bool bCloseFirst;
        const std::string& sPath;
        size_t nProjects;
    };
    const Row rows[] = {
        {"over another workspace", false, sHalls, 2},
        {"after File > Close", true, sOffices, 3},
        {"over the one that had more projects", false, sHalls, 2},
    };
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        if (row.bCloseFirst)
            Command(ID_FILE_CLOSE_WORKSPACE);
        const std::string sPath = row.sPath;
        AfxSetCommonDialogHook([sPath](CCommonDialog& dlg) {
            OPENFILENAME& ofn = static_cast<CFileDialog&>(dlg).m_ofn;
            lstrcpynA(ofn.lpstrFile, sPath.c_str(), static_cast<int>(ofn.nMaxFile));
            return static_cast<INT_PTR>(IDOK);
        });
        Command(ID_FILE_OPEN);
        AfxSetCommonDialogHook(nullptr);

        ASSERT_EQ(sPath, std::string(App().m_sWorkspaceTitle));
        const std::vector<std::string> aTop = ChildTexts(TVI_ROOT);
        ASSERT_EQ(row.nProjects + 1, aTop.size());
        EXPECT_EQ(sPath, aTop[0]);
        EXPECT_EQ(kItemWorkspace, tree.GetItemData(tree.GetRootItem()));
        EXPECT_EQ("", ScreenShowsWhatItPaints(tree.GetSafeHwnd()));
    }
}

// When a hold ends the tree paints again only the rows that show something
// else than before it, from the first down: a leaf filed into an open group
// below the rows in view changes none of them (only the scroll bar), a leaf
// filed at the end of a group in view changes the rows from the former last
// leaf (whose line now goes on to the new one) down.
// What waited to be painted when the hold began still waits after it.
TEST_F(CShellWindowsTest, PaintsOnlyTheRowsThatChangedWhenAHoldEnds)
{
    CVestolarDoc* pUpper = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CVestolarDoc* pLower = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    FileReceivingLevels(pLower->GetProject(), 40);
    FileReceivingLevels(pUpper->GetProject(), 1);
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    tree.SelectSetFirstVisible(tree.GetRootItem());
    PumpMessages();
    const HTREEITEM hLowerGroup = pLower->GetTreeItems().GetTableItem(123);
    ASSERT_FALSE(RowShows(tree, LastChild(tree, hLowerGroup)));

    FileReceivingLevels(pLower->GetProject(), 1);
    CRect waitingRows;
    ::GetUpdateRect(tree.GetSafeHwnd(), &waitingRows, FALSE);
    EXPECT_TRUE(waitingRows.IsRectEmpty());

    const HTREEITEM hUpperGroup = pUpper->GetTreeItems().GetTableItem(123);
    const HTREEITEM hFormerLast = LastChild(tree, hUpperGroup);
    ASSERT_TRUE(RowShows(tree, hFormerLast));
    const CRect waiting(0, 0, 4, 4);
    tree.InvalidateRect(&waiting, FALSE);
    FileReceivingLevels(pUpper->GetProject(), 1);
    CRect row;
    ASSERT_TRUE(tree.GetItemRect(hFormerLast, &row, FALSE));
    CRect client;
    tree.GetClientRect(&client);
    CRgn update;
    update.CreateRectRgn(0, 0, 0, 0);
    ::GetUpdateRgn(tree.GetSafeHwnd(), static_cast<HRGN>(update.GetSafeHandle()), FALSE);
    EXPECT_TRUE(update.PtInRegion(2, 2)) << "what waited before the hold";
    EXPECT_FALSE(update.PtInRegion(client.Width() / 2, row.top - 1)) << "a row above the former last leaf";
    EXPECT_TRUE(update.PtInRegion(client.Width() / 2, row.top + 1)) << "the former last leaf, whose line goes on now";
    EXPECT_TRUE(update.PtInRegion(client.Width() / 2, client.bottom - 1)) << "the new leaf and the rows below it";
}

// Opening a workspace clears the tree inside the hold: the tree stays hidden
// until a project fills it again, and shows its workspace item once.
TEST_F(CShellWindowsTest, KeepsATreeClearedWhileHeldHiddenUntilAProjectFillsIt)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();

    TreeBar().HoldRedraw();
    TreeBar().ClearTree();
    TreeBar().ReleaseRedraw();
    EXPECT_FALSE(tree.IsWindowVisible());

    TreeBar().HoldRedraw();
    TreeBar().ClearTree();
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bImpact});
    TreeBar().ReleaseRedraw();
    EXPECT_TRUE(tree.IsWindowVisible());
    ASSERT_NE(nullptr, tree.GetRootItem());
    EXPECT_EQ(kItemWorkspace, tree.GetItemData(tree.GetRootItem()));
    EXPECT_EQ(3u, ChildTexts(TVI_ROOT).size());
}

// The closed projects' nodes carried the addresses of their documents: the
// next walk over the projects read freed memory.
TEST_F(CShellWindowsTest, DropsTheNodesOfClosedProjectsWhateverClosesThem)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bImpact});
    App().CloseAllDocuments(FALSE);
    PumpMessages();

    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    ASSERT_NE(nullptr, tree.GetRootItem());
    EXPECT_EQ(nullptr, tree.GetNextSiblingItem(tree.GetRootItem()));
    TreeBar().MarkActiveProject(1);
    EXPECT_EQ(nullptr, TreeBar().GetItemDocument(tree.GetRootItem()));

    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    TreeBar().MarkActiveProject(pDoc->GetProject().m_nProjectNumber);
    int nImage = -1;
    int nSelected = -1;
    tree.GetItemImage(pDoc->GetTreeItems().GetProjectItem(), nImage, nSelected);
    EXPECT_EQ(kImageActiveProject, nImage);
    EXPECT_EQ(pDoc, TreeBar().GetItemDocument(pDoc->GetTreeItems().GetTableItem(122)));
}

TEST_F(CShellWindowsTest, KnowsWhileTheTreeHasTheFocus)
{
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});

    TreeBar().GetTreeCtrl().SetFocus();
    PumpMessages();
    EXPECT_TRUE(TreeBar().m_bActive);

    MainFrame().SetFocus();
    PumpMessages();
    EXPECT_FALSE(TreeBar().m_bActive);
}

// Only projects and measurements have names to edit: the workspace item
// and the folders open no label editor.
TEST_F(CShellWindowsTest, OpensNoLabelEditorOnTheWorkspaceOrAFolder)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    const HTREEITEM hProject = pDoc->GetTreeItems().GetProjectItem();
    for (HTREEITEM hItem : {tree.GetRootItem(), tree.GetChildItem(hProject)}) {
        tree.SetFocus();
        tree.SelectItem(hItem);
        PumpMessages();

        EXPECT_EQ(nullptr, tree.EditLabel(hItem));
        EXPECT_EQ(nullptr, tree.GetEditControl());
    }
}

// The tree is hidden until the first project: the bar of a new main window
// has none yet, and the first to ask for it gets the tree its template
// used to make, with its tooltips and the bar's font.
TEST_F(CShellWindowsTest, MakesItsTreeWhenTheTreeIsFirstNeeded)
{
    const DWORD kTemplateStyles = WS_BORDER | WS_TABSTOP | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES |
                                  TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS | TVS_NOTOOLTIPS;
    auto* pFrame = new CMainFrame;  // deletes itself with its window
    ASSERT_TRUE(pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    CTreeDlg& bar = pFrame->GetTreeBar();
    EXPECT_EQ(nullptr, ::GetWindow(bar.m_hWnd, GW_CHILD));

    CMultiTree& tree = bar.GetTreeCtrl();
    EXPECT_EQ(tree.m_hWnd, ::GetDlgItem(bar.m_hWnd, IDC_MEASUREMENT_TREE));
    EXPECT_EQ(&tree, &bar.GetTreeCtrl());
    EXPECT_EQ(tree.m_hWnd, ::GetWindow(bar.m_hWnd, GW_CHILD));
    EXPECT_EQ(static_cast<DWORD>(WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS |
                                 TVS_SHOWSELALWAYS),
              tree.GetStyle() & kTemplateStyles);
    EXPECT_EQ(static_cast<DWORD>(WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY),
              tree.GetExStyle() & (WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY));
    EXPECT_NE(nullptr, reinterpret_cast<HWND>(tree.SendMessage(TVM_GETTOOLTIPS)));
    EXPECT_EQ(bar.SendMessage(WM_GETFONT), tree.SendMessage(WM_GETFONT));
    pFrame->DestroyWindow();
}

// A folder or a table group shows the open folder while it is selected and
// expanded, whoever opens or closes it: the user's keys, a batch that
// fills it, the program's own expansion after the first. The picture lies
// on the item; no item leaves it for the bar to give at each paint.
TEST_F(CShellWindowsTest, AFolderShowsItsOpenPictureWhileExpandedAndAsksTheBarForNoPicture)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    FileReceivingLevels(pDoc->GetProject(), 2);
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    const HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
    const HTREEITEM hData = tree.GetParentItem(hGroup);
    const auto SelectedImage = [&](HTREEITEM hItem) {
        int nImage = 0;
        int nSelected = 0;
        tree.GetItemImage(hItem, nImage, nSelected);
        return nSelected;
    };
    const auto PressKey = [&](UINT nKey) {
        tree.PostMessage(WM_KEYDOWN, nKey, 1);
        tree.PostMessage(WM_KEYUP, nKey, 0xC0000001);
        PumpMessages();
    };
    tree.SetFocus();
    for (HTREEITEM hItem : {hGroup, hData}) {
        tree.SelectItem(hItem);
        PumpMessages();
        PressKey(VK_LEFT);
        EXPECT_EQ(kImageFolderClosed, SelectedImage(hItem));
        PressKey(VK_RIGHT);
        EXPECT_EQ(kImageFolderOpen, SelectedImage(hItem));
    }

    tree.Expand(hGroup, TVE_COLLAPSE);
    EXPECT_EQ(kImageFolderClosed, SelectedImage(hGroup));
    tree.Expand(hGroup, TVE_EXPAND);
    EXPECT_EQ(kImageFolderOpen, SelectedImage(hGroup));
    tree.Expand(hGroup, TVE_COLLAPSE);
    FileReceivingLevels(pDoc->GetProject(), 2);
    EXPECT_EQ(kImageFolderOpen, SelectedImage(hGroup));
    EXPECT_EQ(MeasurementImageOf(123), SelectedImage(LastChild(tree, hGroup)));

    std::vector<HTREEITEM> aItems{tree.GetRootItem()};
    for (size_t i = 0; i < aItems.size(); ++i) {
        for (HTREEITEM hChild = tree.GetChildItem(aItems[i]); hChild != nullptr; hChild = tree.GetNextSiblingItem(hChild))
            aItems.push_back(hChild);
        int nImage = 0;
        int nSelected = 0;
        tree.GetItemImage(aItems[i], nImage, nSelected);
        EXPECT_NE(I_IMAGECALLBACK, nImage) << tree.GetItemText(aItems[i]);
        EXPECT_NE(I_IMAGECALLBACK, nSelected) << tree.GetItemText(aItems[i]);
    }
}

// Every row in view shows its item's picture whole, the picture's white
// showing the tree's background (here another colour than white), after
// the user opened a folder with the keyboard and moved down to a leaf.
TEST_F(CShellWindowsTest, EveryRowShowsItsPictureWithItsWhiteSeeThrough)
{
    const COLORREF kBackground = RGB(200, 220, 240);
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    FileReceivingLevels(pDoc->GetProject(), 2);
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    tree.SendMessage(TVM_SETBKCOLOR, 0, kBackground);
    const HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);
    tree.SetFocus();
    tree.SelectItem(hGroup);
    tree.SelectSetFirstVisible(tree.GetRootItem());
    PressKeyThroughTheLoop(VK_LEFT);
    PressKeyThroughTheLoop(VK_RIGHT);
    PressKeyThroughTheLoop(VK_DOWN);
    ASSERT_EQ(tree.GetChildItem(hGroup), tree.GetSelectedItem());
    ASSERT_EQ("", ScreenShowsWhatAWholePaintShows(tree.GetSafeHwnd()));

    const CWindowPixels screen = CWindowPixels::FromScreen(tree.GetSafeHwnd());
    const CTreePictures pictures;
    bool bSelectedSeen = false;
    for (HTREEITEM hItem = tree.GetFirstVisibleItem(); hItem != nullptr && RowShows(tree, hItem);
         hItem = tree.GetNextVisibleItem(hItem)) {
        int nImage = 0;
        int nSelectedImage = 0;
        tree.GetItemImage(hItem, nImage, nSelectedImage);
        const int nShown = hItem == tree.GetSelectedItem() ? nSelectedImage : nImage;
        CRect row;
        tree.GetItemRect(hItem, &row, FALSE);
        EXPECT_TRUE(pictures.RowShows(screen, row, nShown, kBackground))
            << tree.GetItemText(hItem) << ", picture " << nShown;
        bSelectedSeen = bSelectedSeen || hItem == tree.GetSelectedItem();
    }
    EXPECT_TRUE(bSelectedSeen);
}

} // namespace

namespace {

// A tree of its own beside the bar: two top items, the first with 30
// leaves, the second with 3 (closed), scrolled down to the first's fifth
// leaf, so that the first top item's row lies above the rows in view and
// only its line down the left shows that a top item follows it.
class CRowsShownTree {
public:
    explicit CRowsShownTree(CWnd& parent)
    {
        m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 200, 200),
                      &parent, 0x7001);
        m_hFirst = m_tree.InsertItem("first");
        for (int i = 1; i <= 30; ++i) {
            CString sText;
            sText.Format("leaf %d", i);
            m_aLeaves.push_back(m_tree.InsertItem(sText, m_hFirst));
        }
        m_hSecond = m_tree.InsertItem("second");
        for (int i = 1; i <= 3; ++i)
            m_tree.InsertItem("inside", m_hSecond);
        m_tree.Expand(m_hFirst, TVE_EXPAND);
        m_tree.SelectSetFirstVisible(m_aLeaves[4]);
        m_tree.UpdateWindow();
    }
    ~CRowsShownTree() { m_tree.DestroyWindow(); }

    // Which of the first rows in view wait to be painted.
    std::string RowsWaiting(int nRows)
    {
        const int nHeight = static_cast<int>(m_tree.SendMessage(TVM_GETITEMHEIGHT));
        CRgn update;
        update.CreateRectRgn(0, 0, 0, 0);
        ::GetUpdateRgn(m_tree.GetSafeHwnd(), static_cast<HRGN>(update.GetSafeHandle()), FALSE);
        std::string sRows;
        for (int nRow = 0; nRow < nRows; ++nRow)
            sRows += update.PtInRegion(100, nRow * nHeight + nHeight / 2) ? '1' : '0';
        return sRows;
    }

    CTreeCtrl m_tree;
    HTREEITEM m_hFirst = nullptr;
    HTREEITEM m_hSecond = nullptr;
    std::vector<HTREEITEM> m_aLeaves;
};

} // namespace

// After a change the tree paints again the rows from the first that shows
// something else down, and no row above it: a parent's line that ends with
// its next sibling gone changes every row below the parent, though the
// parent's own row is out of view; a leaf renamed below the rows in view
// changes none of them.
TEST_F(CShellWindowsTest, RowsShownAfterAChangeDifferFromTheFirstChangedRowDown)
{
    struct Row {
        const char* lpszCase;
        std::function<void(CRowsShownTree&)> change;
        const char* lpszRowsWaiting;
    };
    const Row rows[] = {
        {"the first top item's next sibling removed", [](CRowsShownTree& t) { t.m_tree.DeleteItem(t.m_hSecond); },
         "11111"},
        {"the third leaf in view renamed", [](CRowsShownTree& t) { t.m_tree.SetItemText(t.m_aLeaves[6], "renamed"); },
         "00111"},
        {"the last leaf, out of view, renamed",
         [](CRowsShownTree& t) { t.m_tree.SetItemText(t.m_aLeaves[29], "renamed"); }, "00000"},
        {"nothing changed", [](CRowsShownTree&) {}, "00000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CRowsShownTree tree(MainFrame());
        ASSERT_EQ(tree.m_aLeaves[4], tree.m_tree.GetFirstVisibleItem());
        CTreeRowsShown before;
        before.Take(tree.m_tree);
        row.change(tree);
        ASSERT_EQ(tree.m_aLeaves[4], tree.m_tree.GetFirstVisibleItem());
        CTreeRowsShown after;
        after.TakeChangedSince(tree.m_tree, before);
        after.RepaintChangesSince(tree.m_tree, before);
        EXPECT_EQ(row.lpszRowsWaiting, tree.RowsWaiting(5));
    }
}
