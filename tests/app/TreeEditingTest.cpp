// Behaviours of the tree's label editing and keys: F2, Rename and a slow
// second click start an edit only on a project node or a measurement leaf,
// with the stored name rather than the long label; the new name reaches
// the project or the record, an empty, refused or unchanged name changes
// nothing, Enter and Escape finish the edit or open a leaf, Del deletes.

#include "TreeBarTest.h"

#include "import/TreeItemData.h"
#include "res/resource.h"

#include "tests/support/ClipboardHeldUntil.h"
#include "tests/support/SessionClipboard.h"

#include "CCommonDialog.h"
#include "CModalDialogWatch.h"
#include "CFileDialog.h"

#include <cstring>

namespace {

class CTreeEditingTest : public CTreeBarTest {
protected:
    // F2 as the tree gets it; the label edit, or null when it was refused.
    CEdit* PressF2()
    {
        TreeBar().GetTreeCtrl().SendMessage(WM_KEYDOWN, VK_F2, 0);
        return TreeBar().GetTreeCtrl().GetEditControl();
    }
    // A key as the message loop offers it to the bar first; true when taken.
    bool PreTranslateKey(UINT nKey, HWND hWnd)
    {
        MSG msg = {};
        msg.hwnd = hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = nKey;
        return TreeBar().PreTranslateMessage(&msg) != FALSE;
    }
    // Types sText into the open label edit and finishes it with Enter.
    void FinishEdit(CEdit* pEdit, const char* lpszText)
    {
        pEdit->SetWindowText(lpszText);
        EXPECT_TRUE(PreTranslateKey(VK_RETURN, TreeBar().GetTreeCtrl().GetSafeHwnd()));
        EXPECT_EQ(nullptr, TreeBar().GetTreeCtrl().GetEditControl());
    }
    // A click of the left button on the item's label, as the mouse posts it
    // to the tree, run through the application's message loop.
    void ClickLabel(HTREEITEM hItem)
    {
        CTreeCtrl& tree = TreeBar().GetTreeCtrl();
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(hItem, &label, TRUE));
        const LPARAM lPoint = MAKELPARAM(label.left + 2, label.CenterPoint().y);
        tree.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
        tree.PostMessage(WM_LBUTTONUP, 0, lPoint);
        PumpMessages();
    }
    // The label edit a second click on the selected item opens once the
    // double-click time has passed; null when none opens within seconds.
    CEdit* SlowSecondClick(HTREEITEM hItem)
    {
        ClickLabel(hItem);
        for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < 10000;) {
            if (CEdit* pEdit = TreeBar().GetTreeCtrl().GetEditControl())
                return pEdit;
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            PumpMessages();
        }
        return nullptr;
    }
    static CString TextOf(CWnd* pWnd)
    {
        CString sText;
        pWnd->GetWindowText(sText);
        return sText;
    }
    POSITION AddLevel(CVestolarDoc* pDoc, const char* lpszTitle, int nStatus = NSpectrum::kIncluded)
    {
        NBuildData rec;
        rec.m_MeasSetup.SetMeasurementMode(0);
        rec.m_MeasSetup.SetActivateChannel(1);
        rec.m_MeasSetup.SetDescription(1, 1);
        rec.m_Spectrum.SetTitle(lpszTitle);
        rec.m_Spectrum.SetStatus(nStatus);
        pDoc->GetProject().AddMeasurement(rec, FALSE);
        return pDoc->GetProject().GetMeasurementList(123)->GetTailPosition();
    }
};

}  // namespace

TEST_F(CTreeEditingTest, F2OnTheWorkspaceItemIsRefusedAndOnAProjectRenamesIt)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    Select(TreeBar().GetTreeCtrl().GetRootItem());
    EXPECT_EQ(nullptr, PressF2());

    HTREEITEM hProject = pDoc->GetTreeItems().GetProjectItem();
    Select(hProject);
    ASSERT_TRUE(IsCommandEnabled(ID_EDIT_RENAME));
    CEdit* pEdit = PressF2();
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ(127u, pEdit->GetLimitText());
    FinishEdit(pEdit, "Flat 3");

    EXPECT_EQ("Flat 3", std::string(pDoc->GetProject().m_sName));
    EXPECT_EQ("Flat 3", std::string(pDoc->GetProject().m_ReportInfo.m_sTreeTitle));
    EXPECT_EQ("Flat 3", std::string(TreeBar().GetTreeCtrl().GetItemText(hProject)));
}

// Another program holding the clipboard for a moment (a clipboard viewer
// reading what was just put there) does not lose a paste into a name or a
// copy of it: the name's edit waits for the clipboard as every edit box of
// the program does, and the pasted name is the one the project takes.
TEST_F(CTreeEditingTest, ANamesPasteAndCopyWaitForAClipboardHeldForAMoment)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    Select(pDoc->GetTreeItems().GetProjectItem());
    PressOnTheKeyboard({VK_F2});
    CEdit* pEdit = TreeBar().GetTreeCtrl().GetEditControl();
    ASSERT_NE(nullptr, pEdit);

    ASSERT_TRUE(PutTextOnTheSessionClipboard("Flat 7"));
    {
        CClipboardHeldUntil held(pEdit->GetSafeHwnd(), WM_PASTE);
        TypeOnTheKeyboard({{VK_CONTROL, false}, {'V', false}, {'V', true}, {VK_CONTROL, true}});
    }
    EXPECT_EQ("Flat 7", std::string(TextOf(pEdit)));

    ASSERT_TRUE(PutTextOnTheSessionClipboard("left by another program"));
    pEdit->SetSel(0, -1);
    {
        CClipboardHeldUntil held(pEdit->GetSafeHwnd(), WM_COPY);
        TypeOnTheKeyboard({{VK_CONTROL, false}, {'C', false}, {'C', true}, {VK_CONTROL, true}});
    }
    EXPECT_EQ("Flat 7", TextOnTheSessionClipboard());

    PressOnTheKeyboard({VK_RETURN});
    EXPECT_EQ(nullptr, TreeBar().GetTreeCtrl().GetEditControl());
    EXPECT_EQ("Flat 7", std::string(pDoc->GetProject().m_sName));
}

// Click a project, wait, click it again: the edit shows the project's name,
// not its long label. Clicking elsewhere without typing changes nothing:
// the name the file keeps, the label and the workspace stay as they were.
// A name typed into the edit renames the project.
TEST_F(CTreeEditingTest, ASlowSecondClickEditsTheNameAndLeavingItUnchangedChangesNothing)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    const std::string sName = static_cast<LPCTSTR>(pDoc->GetProject().m_sName);
    const std::string sTitle = static_cast<LPCTSTR>(pDoc->GetProject().m_ReportInfo.m_sTreeTitle);
    ASSERT_NE(sName, sTitle);
    const HTREEITEM hProject = pDoc->GetTreeItems().GetProjectItem();
    const HTREEITEM hResults = ChildWithText(hProject, "Results");
    ClickLabel(hResults);
    ClickLabel(hProject);
    App().m_bWorkspaceModified = false;

    CEdit* pEdit = SlowSecondClick(hProject);
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ(sName, std::string(TextOf(pEdit)));
    ClickLabel(hResults);
    EXPECT_EQ(nullptr, TreeBar().GetTreeCtrl().GetEditControl());
    EXPECT_EQ(sName, std::string(pDoc->GetProject().m_sName));
    EXPECT_EQ(sTitle, std::string(pDoc->GetProject().m_ReportInfo.m_sTreeTitle));
    EXPECT_EQ(sTitle, std::string(TreeBar().GetTreeCtrl().GetItemText(hProject)));
    EXPECT_FALSE(App().m_bWorkspaceModified);

    ClickLabel(hProject);
    pEdit = SlowSecondClick(hProject);
    ASSERT_NE(nullptr, pEdit);
    for (const char ch : std::string("Flat 3"))
        pEdit->PostMessage(WM_CHAR, static_cast<WPARAM>(ch), 0);
    pEdit->PostMessage(WM_KEYDOWN, VK_RETURN, 0);
    PumpMessages();
    EXPECT_EQ(nullptr, TreeBar().GetTreeCtrl().GetEditControl());
    EXPECT_EQ("Flat 3", std::string(pDoc->GetProject().m_sName));
    EXPECT_EQ("Flat 3", std::string(TreeBar().GetTreeCtrl().GetItemText(hProject)));
    EXPECT_TRUE(App().m_bWorkspaceModified);
}

// A measurement's edit starts with its title; ending it unchanged leaves
// the table and the workspace alone.
TEST_F(CTreeEditingTest, AMeasurementLeftWithItsOwnTitleIsNotRecalculated)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    AddLevel(pDoc, "L2 #1");
    Select(LastLeaf(pDoc, 123));
    App().m_bWorkspaceModified = false;
    CEdit* pEdit = PressF2();
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ("L2 #1", std::string(TextOf(pEdit)));
    EXPECT_TRUE(PreTranslateKey(VK_RETURN, TreeBar().GetTreeCtrl().GetSafeHwnd()));
    EXPECT_EQ("L2 #1", std::string(pDoc->GetProject().GetMeasurementList(123)->GetTail().m_Spectrum.GetTitle()));
    EXPECT_FALSE(App().m_bWorkspaceModified);
}

TEST_F(CTreeEditingTest, AnEmptyNameLeavesTheProjectAsItWas)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    const std::string sTitle = static_cast<LPCTSTR>(pDoc->GetProject().m_ReportInfo.m_sTreeTitle);
    Select(pDoc->GetTreeItems().GetProjectItem());

    CEdit* pEdit = PressF2();
    ASSERT_NE(nullptr, pEdit);
    FinishEdit(pEdit, "");

    EXPECT_EQ(sTitle, std::string(pDoc->GetProject().m_ReportInfo.m_sTreeTitle));
    EXPECT_EQ(sTitle, std::string(TreeBar().GetTreeCtrl().GetItemText(pDoc->GetTreeItems().GetProjectItem())));
}

TEST_F(CTreeEditingTest, AMeasurementIsRenamedUnlessItIsTheSummaryOrExcluded)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    const POSITION posIncluded = AddLevel(pDoc, "L2 #1");
    AddLevel(pDoc, "L2 #2", NSpectrum::kExcluded);
    CMeasurementList& list = *pDoc->GetProject().GetMeasurementList(123);
    HTREEITEM hGroup = pDoc->GetTreeItems().GetTableItem(123);

    Select(TreeBar().GetTreeCtrl().GetChildItem(hGroup));
    EXPECT_FALSE(IsCommandEnabled(ID_EDIT_RENAME));
    EXPECT_EQ(nullptr, PressF2());

    Select(LastLeaf(pDoc, 123));
    CEdit* pEdit = PressF2();
    ASSERT_NE(nullptr, pEdit);
    FinishEdit(pEdit, "renamed");
    EXPECT_EQ("L2 #2", std::string(list.GetTail().m_Spectrum.GetTitle()));

    Select(TreeBar().GetTreeCtrl().GetNextSiblingItem(TreeBar().GetTreeCtrl().GetChildItem(hGroup)));
    pEdit = PressF2();
    ASSERT_NE(nullptr, pEdit);
    FinishEdit(pEdit, "Position 1");
    EXPECT_EQ("Position 1", std::string(list.GetAt(posIncluded).m_Spectrum.GetTitle()));
    EXPECT_EQ((std::vector<std::string>{"Average", "Position 1", "L2 #2"}), ChildTexts(hGroup));
}

TEST_F(CTreeEditingTest, EnterOpensALeafAndLeavesAProjectNodeAlone)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    const HWND hTree = TreeBar().GetTreeCtrl().GetSafeHwnd();
    const int nViews = ViewCount(pDoc);
    Select(pDoc->GetTreeItems().GetProjectItem());
    PreTranslateKey(VK_RETURN, hTree);
    EXPECT_EQ(nViews, ViewCount(pDoc));

    const HTREEITEM hResults = ChildWithText(pDoc->GetTreeItems().GetProjectItem(), "Results");
    TreeBar().GetTreeCtrl().Expand(hResults, TVE_EXPAND);
    Select(ChildWithText(hResults, "Test report"));
    EXPECT_TRUE(PreTranslateKey(VK_RETURN, hTree));
    EXPECT_EQ(nViews + 1, ViewCount(pDoc));
}

TEST_F(CTreeEditingTest, DelDeletesTheSelectedMeasurement)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    AddLevel(pDoc, "L2 #1");
    Select(LastLeaf(pDoc, 123));
    m_boxes.Answer({IDYES});

    TreeBar().GetTreeCtrl().SendMessage(WM_KEYDOWN, VK_DELETE, 0);

    EXPECT_EQ(1u, Boxes().size());
    EXPECT_EQ((std::vector<std::string>{"Average"}), ChildTexts(pDoc->GetTreeItems().GetTableItem(123)));
}

TEST_F(CTreeEditingTest, ImportReadsEveryChosenFileInTheDialogsOrder)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    Select(pDoc->GetTreeItems().GetTableItem(122));
    ASSERT_TRUE(IsCommandEnabled(ID_FILE_IMPORT));
    std::string sTitle;
    DWORD nMaxFile = 0;
    AfxSetCommonDialogHook([&](CCommonDialog& dlg) {
        OPENFILENAME& ofn = static_cast<CFileDialog&>(dlg).m_ofn;
        sTitle = ofn.lpstrTitle;
        nMaxFile = ofn.nMaxFile;
        const char kChoice[] = "C:\\none\0first.xyz\0second.xyz\0";
        std::memcpy(ofn.lpstrFile, kChoice, sizeof kChoice);
        return static_cast<INT_PTR>(IDOK);
    });

    Command(ID_FILE_IMPORT);
    AfxSetCommonDialogHook(nullptr);

    EXPECT_EQ("Import Measurement Data", sTitle);
    EXPECT_EQ(2048u, nMaxFile);
    ASSERT_EQ(2u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[0].sText.find("C:\\none\\first.xyz"));
    EXPECT_NE(std::string::npos, Boxes()[1].sText.find("C:\\none\\second.xyz"));
}

TEST_F(CTreeEditingTest, AChoiceTooLongForTheNameBufferIsReportedNotDropped)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    Select(pDoc->GetTreeItems().GetTableItem(122));
    AfxSetCommonDialogHook([](CCommonDialog& dlg) {
        OPENFILENAME& ofn = static_cast<CFileDialog&>(dlg).m_ofn;
        const WORD nNeeded = 5000;
        std::memcpy(ofn.lpstrFile, &nNeeded, sizeof nNeeded);
        return static_cast<INT_PTR>(IDCANCEL);
    });

    Command(ID_FILE_IMPORT);
    AfxSetCommonDialogHook(nullptr);

    ASSERT_EQ(1u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[0].sText.find("choose fewer files"));
}

TEST_F(CTreeEditingTest, ACancelledImportSaysNothing)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    Select(pDoc->GetTreeItems().GetTableItem(122));
    AfxSetCommonDialogHook([](CCommonDialog&) { return static_cast<INT_PTR>(IDCANCEL); });

    Command(ID_FILE_IMPORT);
    AfxSetCommonDialogHook(nullptr);

    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CTreeEditingTest, ReadInKel620WithoutAnAnalyserAsksAgainAndFilesNothing)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    Select(pDoc->GetTreeItems().GetTableItem(122));
    ASSERT_TRUE(IsCommandEnabled(ID_FILE_READ_KEL620));
    CModalDialogWatch watch([](HWND hDlg) {
        // COM19: no port of the test prefix.
        ::SendDlgItemMessage(hDlg, IDC_RIRO_READ_COM, CB_SETCURSEL, 18, 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });

    Command(ID_FILE_READ_KEL620);

    ASSERT_EQ(1u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[0].sText.find("Wollen Sie den Vorgang wiederholen?"));
    EXPECT_EQ((std::vector<std::string>{"Average"}), ChildTexts(pDoc->GetTreeItems().GetTableItem(122)));
}

