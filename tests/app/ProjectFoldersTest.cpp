// Behaviours of a project's folders in the tree bar that are filled at their
// first need: a project of an opened workspace holds its node and its two
// folders only, and whatever the user does to it, the tree then shows what
// it shows of a twin project whose items were all made at the open.

#include "TreeBarTest.h"
#include "TestWorkspace.h"

#include "model/FilingBatch.h"
#include "res/resource.h"

#include <functional>

namespace {

constexpr int kReceivingRoom = 123;

NBuildData ReceivingLevel(const char* lpszTitle)
{
    NBuildData rec;
    rec.m_MeasSetup.SetMeasurementMode(0);
    rec.m_MeasSetup.SetActivateChannel(1);
    rec.m_MeasSetup.SetDescription(1, 1);
    rec.m_Spectrum.SetTitle(lpszTitle);
    rec.m_Spectrum.InsertData(20, 55.5);
    return rec;
}

class CProjectFoldersTest : public CTreeBarTest {
protected:
    // Three field airborne projects, each with two receiving-room levels,
    // written and opened as File > Open opens them.
    void OpenWorkspaceOfThree()
    {
        m_sPath = m_files.Workspace("three");
        for (int nNumber = 1; nNumber <= 3; ++nNumber)
            m_files.Track(static_cast<LPCTSTR>(CProjectFile::PathOf(m_sPath.c_str(), nNumber)));
        {
            CTestWorkspace workspace;
            for (int i = 1; i <= 3; ++i) {
                CProjectDoc& project = workspace.AddProject(("Hall " + std::to_string(i)).c_str());
                project.m_ReportInfo.m_bField = project.m_ReportInfo.m_bAirborne = true;
                project.m_ReportInfo.m_bISO = project.m_ReportInfo.m_bReduction = true;
                for (const char* lpszTitle : {"L2 #1", "L2 #2"}) {
                    NBuildData rec = ReceivingLevel(lpszTitle);
                    project.AddMeasurement(rec, FALSE);
                }
            }
            workspace.m_nActiveProject = 1;
            ASSERT_TRUE(workspace.SaveWorkspace(m_sPath.c_str()));
        }
        ASSERT_NO_FATAL_FAILURE(OpenAgain());
    }
    // Filing into the written projects marked the program's workspace.
    void OpenAgain()
    {
        App().m_bWorkspaceModified = false;
        ASSERT_NE(nullptr, App().OpenDocumentFile(m_sPath.c_str()));
        PumpMessages();
    }
    // The workspace closed with what the user did to it left unsaved.
    void CloseUnsaved()
    {
        App().m_bWorkspaceModified = false;
        Command(ID_FILE_CLOSE_WORKSPACE);
    }
    CVestolarDoc* Project(int nIndex)
    {
        POSITION pos = App().m_pMainTemplate->GetFirstDocPosition();
        CDocument* pDoc = nullptr;
        for (int i = 0; i <= nIndex && pos != nullptr; ++i)
            pDoc = App().m_pMainTemplate->GetNextDoc(pos);
        return static_cast<CVestolarDoc*>(pDoc);
    }
    CMultiTree& Tree() { return TreeBar().GetTreeCtrl(); }

    // The items under the project's node, all of them, made or not shown.
    int ItemsUnder(HTREEITEM hItem)
    {
        int nItems = 0;
        for (HTREEITEM hChild = Tree().GetChildItem(hItem); hChild != nullptr; hChild = Tree().GetNextSiblingItem(hChild))
            nItems += 1 + ItemsUnder(hChild);
        return nItems;
    }
    // The rows shown under the item: each one's text and pictures, a button
    // as "[+]" while closed, and the rows of an open item in brackets.
    std::string RowsUnder(HTREEITEM hItem)
    {
        std::string sRows;
        for (HTREEITEM hChild = Tree().GetChildItem(hItem); hChild != nullptr; hChild = Tree().GetNextSiblingItem(hChild)) {
            int nImage = 0;
            int nSelectedImage = 0;
            Tree().GetItemImage(hChild, nImage, nSelectedImage);
            sRows += std::string(Tree().GetItemText(hChild)) + " " + std::to_string(nImage) + "/" +
                std::to_string(nSelectedImage);
            if (Tree().ItemHasChildren(hChild)) {
                const bool bOpen = (Tree().GetItemState(hChild, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
                sRows += bOpen ? "[" + RowsUnder(hChild) + "]" : "[+]";
            }
            sRows += "; ";
        }
        return sRows;
    }
    // The selection's place under the project's node, by the texts down to
    // it; "elsewhere" when it is not under the node.
    std::string SelectionUnder(HTREEITEM hProject)
    {
        std::string sPlace;
        for (HTREEITEM hItem = Tree().GetSelectedItem(); hItem != nullptr; hItem = Tree().GetParentItem(hItem)) {
            if (hItem == hProject)
                return sPlace;
            sPlace = "/" + std::string(Tree().GetItemText(hItem)) + sPlace;
        }
        return "elsewhere";
    }
    std::string Shown(CVestolarDoc* pDoc)
    {
        const HTREEITEM hProject = pDoc->GetTreeItems().GetProjectItem();
        return RowsUnder(hProject) + " selected: " + SelectionUnder(hProject) +
            (::GetFocus() == Tree().GetSafeHwnd() ? ", the tree has the focus" : "");
    }
    HTREEITEM Folder(CVestolarDoc* pDoc, UINT nText)
    {
        CString sText;
        sText.LoadString(nText);
        return ChildWithText(pDoc->GetTreeItems().GetProjectItem(), sText);
    }
    POSITION PositionOf(CVestolarDoc* pDoc, const char* lpszTitle)
    {
        CMeasurementList* pList = pDoc->GetProject().GetMeasurementList(kReceivingRoom);
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr; pList->GetNext(pos)) {
            if (pList->GetAt(pos).m_Spectrum.GetTitle() == lpszTitle)
                return pos;
        }
        return nullptr;
    }
    void PressKey(UINT nKey)
    {
        Tree().PostMessage(WM_KEYDOWN, nKey, 1);
        Tree().PostMessage(WM_KEYUP, nKey, 0xC0000001);
        PumpMessages();
    }

    CTestFiles m_files;
    std::string m_sPath;
};

struct CUserAction {
    const char* m_lpszWhat;
    // Done to the project; the third project, whose items are made, is
    // there to copy and drag from.
    std::function<void(CVestolarDoc* pDoc, CVestolarDoc* pThird)> m_act;
};

// The project's items are made only when something needs them; the rows
// compared are those of an open folder, so the actions open one.
TEST_F(CProjectFoldersTest, ANeverOpenedProjectShowsAfterEachUserActionWhatAProjectMadeWholeShows)
{
    const CUserAction actions[] = {
        {"its data folder and first group opened with the keys",
         [this](CVestolarDoc* pDoc, CVestolarDoc*) {
             Tree().SetFocus();
             Tree().SelectItem(Folder(pDoc, IDS_TREE_MEASUREMENT_DATA));
             PressKey(VK_RIGHT);
             PressKey(VK_RIGHT);
             PressKey(VK_RIGHT);
         }},
        {"its results opened by the program",
         [this](CVestolarDoc* pDoc, CVestolarDoc*) { Tree().Expand(Folder(pDoc, IDS_TREE_RESULTS), TVE_EXPAND); }},
        {"a measurement filed from elsewhere (a push, a new measurement)",
         [](CVestolarDoc* pDoc, CVestolarDoc*) {
             NBuildData rec = ReceivingLevel("L2 #3");
             pDoc->GetProject().AddMeasurement(rec, FALSE);
         }},
        {"a measurement deleted in its table",
         [this](CVestolarDoc* pDoc, CVestolarDoc*) {
             MainFrame().SetFocus();
             pDoc->GetProject().RemoveMeasurement(kReceivingRoom, PositionOf(pDoc, "L2 #1"));
         }},
        {"two measurements deleted in one go",
         [this](CVestolarDoc* pDoc, CVestolarDoc*) {
             MainFrame().SetFocus();
             CFilingBatch batch(pDoc->GetProject());
             for (const char* lpszTitle : {"L2 #2", "L2 #1"})
                 pDoc->GetProject().RemoveMeasurement(kReceivingRoom, PositionOf(pDoc, lpszTitle));
         }},
        {"a measurement renamed in its table, then its folder opened",
         [this](CVestolarDoc* pDoc, CVestolarDoc*) {
             const POSITION pos = PositionOf(pDoc, "L2 #2");
             CProjectDoc& project = pDoc->GetProject();
             project.GetMeasurementList(kReceivingRoom)->GetAt(pos).m_Spectrum.SetTitle("renamed");
             project.UpdateMeasurementName(kReceivingRoom, pos, "renamed");
             Tree().Expand(Folder(pDoc, IDS_TREE_MEASUREMENT_DATA), TVE_EXPAND);
             Tree().Expand(pDoc->GetTreeItems().GetTableItem(kReceivingRoom), TVE_EXPAND);
         }},
        {"a measurement of another project pasted onto its node",
         [this](CVestolarDoc* pDoc, CVestolarDoc* pThird) {
             Select(LastLeaf(pThird, kReceivingRoom));
             Command(ID_EDIT_COPY);
             Select(pDoc->GetTreeItems().GetProjectItem());
             Command(ID_EDIT_PASTE);
         }},
        {"a measurement of another project dragged onto its node",
         [this](CVestolarDoc* pDoc, CVestolarDoc* pThird) {
             DragInTheTree(LastLeaf(pThird, kReceivingRoom), pDoc->GetTreeItems().GetProjectItem());
         }},
        {"its source and receiving rooms swapped",
         [this](CVestolarDoc* pDoc, CVestolarDoc*) {
             Select(pDoc->GetTreeItems().GetProjectItem());
             Command(ID_EXTRAS_SWAP_TABLE);
         }},
    };
    for (const CUserAction& action : actions) {
        SCOPED_TRACE(action.m_lpszWhat);
        ASSERT_NO_FATAL_FAILURE(OpenWorkspaceOfThree());
        CVestolarDoc* pNeverOpened = Project(0);
        CVestolarDoc* pMadeWhole = Project(1);
        CVestolarDoc* pThird = Project(2);
        ASSERT_NE(nullptr, pThird);
        EXPECT_EQ(2, ItemsUnder(pNeverOpened->GetTreeItems().GetProjectItem()));
        pMadeWhole->GetTreeItems().FillFolders();
        pThird->GetTreeItems().FillFolders();
        EXPECT_EQ(RowsUnder(pMadeWhole->GetTreeItems().GetProjectItem()),
                  RowsUnder(pNeverOpened->GetTreeItems().GetProjectItem()));

        action.m_act(pNeverOpened, pThird);
        const std::string sNeverOpened = Shown(pNeverOpened);
        action.m_act(pMadeWhole, pThird);
        EXPECT_EQ(Shown(pMadeWhole), sNeverOpened);
        EXPECT_EQ(Boxes().size(), 0u);
        CloseUnsaved();
    }
}

// What the user did to a project never opened is saved whole, and shows
// when the workspace is opened again and the folder opened.
TEST_F(CProjectFoldersTest, AWorkspaceSavedWithNeverOpenedProjectsOpensAgainWithEveryMeasurement)
{
    ASSERT_NO_FATAL_FAILURE(OpenWorkspaceOfThree());
    CProjectDoc& project = Project(0)->GetProject();
    NBuildData rec = ReceivingLevel("L2 #3");
    project.AddMeasurement(rec, FALSE);
    const POSITION pos = PositionOf(Project(0), "L2 #1");
    project.GetMeasurementList(kReceivingRoom)->GetAt(pos).m_Spectrum.SetTitle("renamed");
    project.UpdateMeasurementName(kReceivingRoom, pos, "renamed");
    project.RemoveMeasurement(kReceivingRoom, PositionOf(Project(0), "L2 #2"));
    ASSERT_EQ(2, ItemsUnder(Project(1)->GetTreeItems().GetProjectItem()));
    ASSERT_TRUE(SaveWorkspaceOver(m_sPath.c_str()));
    CloseUnsaved();

    ASSERT_NO_FATAL_FAILURE(OpenAgain());
    for (int nIndex : {0, 1}) {
        Tree().Expand(Folder(Project(nIndex), IDS_TREE_MEASUREMENT_DATA), TVE_EXPAND);
        Tree().Expand(Project(nIndex)->GetTreeItems().GetTableItem(kReceivingRoom), TVE_EXPAND);
    }
    EXPECT_EQ((std::vector<std::string>{"Average", "renamed", "L2 #3"}),
              ChildTexts(Project(0)->GetTreeItems().GetTableItem(kReceivingRoom)));
    EXPECT_EQ((std::vector<std::string>{"Average", "L2 #1", "L2 #2"}),
              ChildTexts(Project(1)->GetTreeItems().GetTableItem(kReceivingRoom)));
}

}  // namespace
