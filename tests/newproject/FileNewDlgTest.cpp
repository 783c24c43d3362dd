// Tests of the "New Project" dialog under Wine: the dialog run modally, the
// method tree dropped from its combo picker, methods chosen with the mouse
// and with the keys, and the descriptor it hands back, checked field by field
// against the catalogue.
// Not tested here: the picker's face pixels.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "afxwin.h"
#include "newproject/BasicElementDlg.h"
#include "newproject/CatalogueItemPath.h"
#include "newproject/FileNewDlg.h"
#include "newproject/NewProjectChoice.h"
#include "newproject/ProfileMruStore.h"
#include "newproject/ReportInfoFlags.h"

namespace {

const char kMruRoot[] = "MRU (Most Recently Used)";
// \xD6 is the Windows-1252 byte of the letter Ö.
const char kOenF1[] = "Apparent sound reduction index according to \xD6NORM EN ISO 16283-1";
const char kIsoRooms[] = "Apparent sound reduction index of rooms according to ISO 140-4";
const char kLabImprovement[] = "Sound reduction improvement index according to ISO 10140";

// The dialog of a program of the given major version.
class CTestFileNewDlg : public CFileNewDlg {
public:
    CTestFileNewDlg(CMruReportInfoList& mruList, CMruStore& mruStore, int nVersion)
        : CFileNewDlg(mruList, mruStore), m_nTestVersion(nVersion)
    {
    }

protected:
    // Stands in for the version the dialog reads itself, so a test picks the catalogue it runs
    // against.
    int ReadProgramVersion() override { return m_nTestVersion; }

private:
    int m_nTestVersion;
};

// Runs a dialog and gives the steps access to its picker, tree and catalogue. The helpers read the
// dialog last given to Run, so they belong inside the steps, while its windows exist.
class FileNewDlgTest : public ::testing::Test {
protected:
    // Runs the dialog modally; the steps drive it from inside its modal loop.
    // A dialog the steps left open is cancelled, so a failed step cannot hang.
    INT_PTR Run(CFileNewDlg& dlg, const std::function<void(HWND hDlg)>& steps)
    {
        // Set before DoModal, since the steps run inside that call and reach the dialog through
        // this pointer.
        m_pDlg = &dlg;
        CModalDialogWatch watch([&](HWND hDlg) {
            steps(hDlg);
            // A failed ASSERT in the steps returns from their lambda alone, so control still gets
            // here with the dialog on screen. IDABORT equals neither IDOK nor IDCANCEL, so such a
            // run can't pass for either.
            if (::IsWindowVisible(hDlg))
                dlg.EndDialog(IDABORT);
        });
        return dlg.DoModal();
    }

    HWND Combo() const { return m_pDlg->m_comboPicker.GetSafeHwnd(); }
    HWND Tree() const { return m_pDlg->m_treeDropDown.GetSafeHwnd(); }
    HWND Container() const { return m_pDlg->m_treeDropDown.GetContainer().GetSafeHwnd(); }
    BOOL IsOpen() const { return m_pDlg->m_comboPicker.IsDroppedDown(); }
    // The highlighted item, which moves with the arrow keys while the tree is open. It can differ
    // from Chosen, the item that OK hands back.
    HTREEITEM Caret() const { return TreeView_GetSelection(Tree()); }
    HTREEITEM Chosen() const { return m_pDlg->m_treeDropDown.GetChosenItem(); }

    int FindItem(const std::vector<std::string>& path) const
    {
        // The qualifier is needed: this member hides the free function of the same name.
        return ::FindItem(*m_pDlg->GetCatalogue(), path);
    }
    HTREEITEM TreeItem(const std::vector<std::string>& path) const
    {
        // A path that isn't in the catalogue gives -1, and so a null tree item for the tests to
        // assert on.
        const int nItem = FindItem(path);
        return nItem < 0 ? nullptr : m_pDlg->GetTreeItem(nItem);
    }

    void OpenByClick() { Click(Combo(), POINT{10, 5}); }
    // The item may sit in a collapsed category: taking its text centre expands the parents and
    // scrolls it into view first.
    void ClickItem(HTREEITEM hItem) { Click(Tree(), ItemTextCentre(Tree(), hItem)); }
    // Sends what a clicked button sends to its dialog. The call returns after the handler, so a
    // dialog opened by that handler runs and closes inside it.
    static void PressButton(HWND hDlg, int nID)
    {
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
    }

    CMruReportInfoList m_mru;
    CProfileMruStore m_store;
    CFileNewDlg* m_pDlg = nullptr;
};

// The items of the tree control without the children flag, below and after
// the given item.
int CountLeaves(HWND hTree, HTREEITEM hItem)
{
    int nLeaves = 0;
    // Walks the siblings and descends into each item that has children. A null item ends the walk,
    // so an empty tree counts 0.
    for (; hItem != nullptr; hItem = TreeView_GetNextSibling(hTree, hItem)) {
        TVITEM item = {};
        item.mask = TVIF_CHILDREN;
        item.hItem = hItem;
        TreeView_GetItem(hTree, &item);
        // A category holding two methods, followed by a method beside it, counts 2 + 1 = 3; the
        // category itself adds nothing.
        nLeaves += item.cChildren == 0 ? 1 : CountLeaves(hTree, TreeView_GetChild(hTree, hItem));
    }
    return nLeaves;
}

// A recently used method with a title of the test's choice. The fixed template name "Entry.xls"
// shows that a result came from such an entry and not from the catalogue's own methods.
CReportInfo Entry(LPCTSTR szTreeTitle)
{
    CReportInfo info(true);
    info.m_bField = true;
    info.m_sTreeTitle = szTreeTitle;
    info.m_sGraphTitle = "Graph title";
    info.m_sTemplateFileName = "Entry.xls";
    return info;
}

}  // namespace

TEST_F(FileNewDlgTest, OpensWithTheCatalogueOfTheProgramsOwnVersion)
{
    // The plain dialog class, not the test's subclass, so the version comes from the dialog's own
    // ReadProgramVersion.
    CFileNewDlg dlg(m_mru, m_store);
    // Filled inside the steps and checked after Run, because the tree's window no longer exists by
    // then.
    int nLeaves = 0;
    std::string sCaret;
    Run(dlg, [&](HWND hDlg) {
        // Starting at the root item takes in the other top-level items too, as they are its
        // siblings.
        nLeaves = CountLeaves(Tree(), TreeView_GetRoot(Tree()));
        sCaret = static_cast<LPCTSTR>(dlg.m_treeDropDown.GetItemText(Caret()));
        EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(hDlg, IDC_ADD_TO_PROJECTS));
        EXPECT_FALSE(IsOpen());
        PressButton(hDlg, IDCANCEL);
    });
    EXPECT_EQ(3, dlg.m_nVersion);
    EXPECT_EQ(183, nLeaves);
    // With an empty recently used list the dialog starts on a method of the catalogue.
    EXPECT_EQ(kOenF1, sCaret);
}

TEST_F(FileNewDlgTest, OffersTheOlderCatalogueToAProgramOfVersionTwo)
{
    CTestFileNewDlg dlg(m_mru, m_store, 2);
    std::string sCaret;
    Run(dlg, [&](HWND hDlg) {
        // The control holds one tree item for each catalogue item, categories included.
        EXPECT_EQ(TreeView_GetCount(Tree()), dlg.GetCatalogue()->GetItems().size());
        sCaret = static_cast<LPCTSTR>(dlg.m_treeDropDown.GetItemText(Caret()));
        // OK without any choice made: the preselected method is the one handed back.
        PressButton(hDlg, IDOK);
    });
    EXPECT_EQ(138u, dlg.GetCatalogue()->GetMethods().size());
    EXPECT_EQ(kIsoRooms, sCaret);
    EXPECT_STREQ(kIsoRooms, dlg.m_reportInfo.m_sTreeTitle);
}

TEST_F(FileNewDlgTest, DropsTheTreeBelowTheComboWithinItsHeightLimits)
{
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    Run(dlg, [&](HWND hDlg) {
        OpenByClick();
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(Tree(), ::GetFocus());
        CRect rectCombo;
        CRect rectContainer;
        CRect rectClient;
        ::GetWindowRect(Combo(), &rectCombo);
        ::GetWindowRect(Container(), &rectContainer);
        ::GetClientRect(Container(), &rectClient);
        EXPECT_EQ(rectCombo.left, rectContainer.left);
        // The container overlaps the combo box by one pixel.
        EXPECT_EQ(rectCombo.bottom - 1, rectContainer.top);
        EXPECT_GE(rectContainer.Width(), rectCombo.Width());
        // The limits of 100 and 300 apply to the client area, so the container's border comes on
        // top of them.
        EXPECT_GE(rectClient.Height(), 100);
        EXPECT_LE(rectClient.Height(), 300);

        // Another click on the box leaves the tree open at the end.
        OpenByClick();
        EXPECT_TRUE(IsOpen());

        CRect rectBest;
        m_pDlg->m_treeDropDown.GetBestSize(&rectBest);
        // The tree must want more than 300 pixels, or lifting the limit below would change nothing
        // and prove nothing.
        ASSERT_GT(rectBest.Height(), 300);
        // -1 removes the upper limit, and the open container grows to the tree's full height
        // without being dropped again.
        m_pDlg->m_comboPicker.SetMaxDropDownHeight(-1);
        ::GetClientRect(Container(), &rectClient);
        EXPECT_EQ(rectBest.Height(), rectClient.Height());
        PressButton(hDlg, IDCANCEL);
    });
}

TEST_F(FileNewDlgTest, ShowsNoChoiceOnTheFaceOfAnEmptyTree)
{
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    Run(dlg, [&](HWND hDlg) {
        CTKComboDropDown* pDropDown = dlg.m_comboPicker.GetDropDown();
        EXPECT_TRUE(pDropDown->HasSelection());
        // Empties the tree while the picker still uses it as its drop-down.
        pDropDown->ResetContent();
        // The item height stays usable with no item left, while the text is empty and the image
        // and font are null.
        EXPECT_EQ(16, pDropDown->GetItemHeight());
        EXPECT_FALSE(pDropDown->HasSelection());
        EXPECT_STREQ("", pDropDown->GetSelectionText());
        EXPECT_EQ(nullptr, pDropDown->GetSelectionImage());
        EXPECT_EQ(nullptr, pDropDown->GetFont());
        PressButton(hDlg, IDCANCEL);
    });
}

TEST_F(FileNewDlgTest, HandsBackTheMethodChosenWithTheMouseFieldByField)
{
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    // The literal is split after \xE7 because a hex escape takes in all hex digits that follow: a,
    // d and e would become part of the number.
    const std::vector<std::string> path = {"Field", "\xD6NORM", "Airborne", "Fa\xE7" "ade", "Road traffic"};
    int nChosen = -1;
    const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
        OpenByClick();
        const HTREEITEM hRoad = TreeItem(path);
        ASSERT_NE(nullptr, hRoad);
        // The expand button opens the category without choosing anything or closing the tree.
        Click(Tree(), ItemButton(Tree(), hRoad));
        EXPECT_TRUE(IsOpen());
        EXPECT_TRUE(TreeView_GetItemState(Tree(), hRoad, TVIS_EXPANDED) & TVIS_EXPANDED);

        // A click on a category's text isn't a choice either: the tree stays open and the
        // preselected method stays chosen.
        ClickItem(hRoad);
        EXPECT_TRUE(IsOpen());
        EXPECT_EQ(TreeItem({"Field", "\xD6NORM", "Airborne", kOenF1}), Chosen());

        const HTREEITEM hLeaf = TreeView_GetChild(Tree(), hRoad);
        // A category's first child directly follows it in the catalogue's items, hence + 1. The
        // path was found above, so FindItem can't return -1 here; the next line checks that both
        // ways lead to the same tree item.
        nChosen = FindItem({"Field", "\xD6NORM", "Airborne", "Fa\xE7" "ade", "Road traffic"}) + 1;
        ASSERT_EQ(dlg.GetTreeItem(nChosen), hLeaf);
        ClickItem(hLeaf);
        // A method, unlike a category, closes the tree when clicked and gives the focus back to
        // the combo box.
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(hLeaf, Chosen());
        EXPECT_EQ(Combo(), ::GetFocus());
        EXPECT_STREQ(dlg.GetCatalogue()->GetItems()[nChosen].m_sText,
                     dlg.m_comboPicker.GetDropDown()->GetSelectionText());
        // The image list belongs to the caller, who deletes it below.
        CImageList* pImage = dlg.m_comboPicker.GetDropDown()->GetSelectionImage();
        ASSERT_NE(nullptr, pImage);
        EXPECT_EQ(1, pImage->GetImageCount());
        delete pImage;
        PressButton(hDlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // A second catalogue of the same version supplies the expected fields. The dialog's recently
    // used list was empty as well, so nChosen means the same item in both.
    const CMethodCatalogue catalogue(4, {});
    ExpectSameMethod(catalogue.GetChosenMethod(nChosen), dlg.m_reportInfo);
    EXPECT_TRUE(dlg.m_reportInfo.m_bRoadTraffic);
    EXPECT_TRUE(dlg.m_reportInfo.m_bOEN);
}

TEST_F(FileNewDlgTest, ChoosesWithTheKeysAndRestoresTheChoiceOnEscape)
{
    m_mru.SetEntries({Entry("First"), Entry("Second")});
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    Run(dlg, [&](HWND hDlg) {
        const HTREEITEM hFirst = TreeItem({kMruRoot, "First"});
        const HTREEITEM hSecond = TreeItem({kMruRoot, "Second"});
        // With recently used methods present, the first of them is preselected.
        ASSERT_EQ(hFirst, Caret());
        ::SetFocus(Combo());
        // On the closed box, Down just opens the tree; the choice doesn't move.
        PressKey(VK_DOWN);
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(hFirst, Chosen());

        // In the open tree, Down moves the caret alone, and Escape then closes the tree and puts
        // the caret back on the chosen item.
        PressKey(VK_DOWN);
        EXPECT_EQ(hSecond, Caret());
        PressKey(VK_ESCAPE);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(hFirst, Caret());

        // Return opens the closed box as well.
        PressKey(VK_RETURN);
        ASSERT_TRUE(IsOpen());
        // Up from the first entry reaches its category. Return there closes the tree, but a
        // category can't be chosen, so the caret goes back to "First".
        PressKey(VK_UP);
        EXPECT_EQ(TreeItem({kMruRoot}), Caret());
        PressKey(VK_RETURN);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(hFirst, Caret());

        // The first Down opens the tree, the second moves to "Second", and Return makes it the
        // choice.
        PressKey(VK_DOWN);
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(hSecond, Caret());
        PressButton(hDlg, IDOK);
    });
    EXPECT_STREQ("Second", dlg.m_reportInfo.m_sTreeTitle);
    EXPECT_STREQ("Entry.xls", dlg.m_reportInfo.m_sTemplateFileName);
}

// The keys that open a combo box's list open the method catalogue, never
// the combo box's own list.
TEST_F(FileNewDlgTest, OpensTheCatalogueWithTheKeysThatOpenAComboBox)
{
    const struct {
        const char* pszKeys;
        UINT nKey;
        bool bAlt;
    } keys[] = {{"F4", VK_F4, false}, {"Alt+Down", VK_DOWN, true}, {"Alt+Up", VK_UP, true}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.pszKeys);
        // A new dialog for each key, so that every key meets a closed box with the focus on it.
        CTestFileNewDlg dlg(m_mru, m_store, 4);
        Run(dlg, [&](HWND hDlg) {
            ASSERT_EQ(Combo(), ::GetFocus()) << "the dialog opens on the method box";
            // TypeKey posts its messages, so the key passes through the queue and the message
            // loop, and handlers see Alt held for the two Alt rows.
            TypeKey(key.nKey, key.bAlt);
            EXPECT_TRUE(IsOpen());
            EXPECT_TRUE(::IsWindowVisible(Container()));
            EXPECT_EQ(Tree(), ::GetFocus());
            COMBOBOXINFO info = {};
            // GetComboBoxInfo fails unless the size is filled in first.
            info.cbSize = sizeof(info);
            ASSERT_TRUE(::GetComboBoxInfo(Combo(), &info));
            // This is the list that the combo box's default handling of the key would have
            // dropped.
            EXPECT_FALSE(::IsWindowVisible(info.hwndList)) << "the combo box's own list";
            PressButton(hDlg, IDCANCEL);
        });
    }
}

TEST_F(FileNewDlgTest, TakesTheChosenMethodNotTheOneBrowsedToWhenOkComesWhileOpen)
{
    m_mru.SetEntries({Entry("First"), Entry("Second")});
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    Run(dlg, [&](HWND hDlg) {
        OpenByClick();
        PressKey(VK_DOWN);
        ASSERT_EQ(TreeItem({kMruRoot, "Second"}), Caret());
        // OK is sent with the tree still open and the caret on "Second". Neither Return nor a
        // click confirmed that item, so "First" remains the choice.
        PressButton(hDlg, IDOK);
    });
    EXPECT_STREQ("First", dlg.m_reportInfo.m_sTreeTitle);
}

TEST_F(FileNewDlgTest, ClosesTheDropDownWhenTheFocusMovesToAnotherControl)
{
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    Run(dlg, [&](HWND hDlg) {
        OpenByClick();
        ASSERT_TRUE(IsOpen());
        ::SetFocus(::GetDlgItem(hDlg, IDC_ADD_TO_PROJECTS));
        // Handles what the focus change left in the queue before the state is checked.
        PumpMessages();
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(::IsWindowVisible(Container()));
        PressButton(hDlg, IDCANCEL);
    });
}

TEST_F(FileNewDlgTest, PutsTheChosenMethodFirstInTheRecentlyUsedListOnOk)
{
    m_mru.SetEntries({Entry("First"), Entry("Second"), Entry("Third")});
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    Run(dlg, [&](HWND hDlg) {
        OpenByClick();
        // The entry is chosen from the recently used category itself, so OK must move it and not
        // add it again.
        ClickItem(TreeItem({kMruRoot, "Third"}));
        ::CheckDlgButton(hDlg, IDC_ADD_TO_PROJECTS, BST_UNCHECKED);
        PressButton(hDlg, IDOK);
    });
    // Still three entries: "Third" moved to the front, and the other two kept their order behind
    // it.
    ASSERT_EQ(3u, m_mru.GetEntries().size());
    EXPECT_STREQ("Third", m_mru.GetEntries()[0].m_sTreeTitle);
    EXPECT_STREQ("First", m_mru.GetEntries()[1].m_sTreeTitle);
    EXPECT_STREQ("Second", m_mru.GetEntries()[2].m_sTreeTitle);
    // The box starts checked, so false shows that OK read the control.
    EXPECT_FALSE(dlg.m_bAddToProjects);
}

TEST_F(FileNewDlgTest, CancelLeavesTheResultAndTheRecentlyUsedListAlone)
{
    m_mru.SetEntries({Entry("First"), Entry("Second")});
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    const INT_PTR nResult = Run(dlg, [&](HWND hDlg) {
        OpenByClick();
        // The choice is really made before Cancel, so the checks below show that it's dropped and
        // not just missing.
        ClickItem(TreeItem({kMruRoot, "Second"}));
        PressButton(hDlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_STREQ("First", m_mru.GetEntries()[0].m_sTreeTitle);
    // The result keeps the empty title it had before the dialog ran, not even the preselected
    // "First".
    EXPECT_TRUE(dlg.m_reportInfo.m_sTreeTitle.IsEmpty());
}

TEST_F(FileNewDlgTest, AsksTheBasicElementOfALaboratoryImprovement)
{
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    Run(dlg, [&](HWND hDlg) {
        OpenByClick();
        const HTREEITEM hLeaf = TreeItem({"Laboratory", "ISO", "Airborne", kLabImprovement});
        ASSERT_NE(nullptr, hLeaf);
        TreeView_EnsureVisible(Tree(), hLeaf);
        ClickItem(hLeaf);
        // Registered before OK is pressed: that call doesn't return until the inner dialog has
        // closed, so nothing after it could drive that dialog.
        OnNextInnerDialog([](HWND hBasic) {
            // The method's own preset is the heavyweight wall, so the direct element checked next
            // is a visible change.
            EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(hBasic, IDC_HEAVYWEIGHT_WALL));
            ::CheckRadioButton(hBasic, IDC_HEAVYWEIGHT_WALL, IDC_DIRECT, IDC_DIRECT);
            PressButton(hBasic, IDOK);
        });
        PressButton(hDlg, IDOK);
    });
    EXPECT_STREQ(kLabImprovement, dlg.m_reportInfo.m_sTreeTitle);
    // The element picked in the inner dialog comes back in this field of the descriptor.
    EXPECT_EQ(CBasicElementDlg::kDirect, dlg.m_reportInfo.m_nCoincidenceFreq);
}

TEST_F(FileNewDlgTest, GivesTheTreeItsTextsAsWindows1252Characters)
{
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    Run(dlg, [&](HWND hDlg) {
        const struct {
            std::vector<std::string> path;
            const wchar_t* szWide;
        } kCases[] = {
            {{"Field", "\xD6NORM"}, L"\u00D6NORM"},
            {{"Field", "ISO", "Airborne", "Fa\xE7" "ade"}, L"Fa\u00E7ade"},
        };
        for (const auto& row : kCases) {
            SCOPED_TRACE(row.path.back());
            // Asked for with the wide message, the tree gives its text as UTF-16, without a
            // conversion back to the program's code page that could hide a wrong character.
            wchar_t szText[64] = {};
            TVITEMW item = {};
            item.mask = TVIF_TEXT;
            item.hItem = TreeItem(row.path);
            item.pszText = szText;
            // The size counts characters, not bytes, and includes the terminating zero.
            item.cchTextMax = 64;
            ASSERT_TRUE(::SendMessageW(Tree(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
            EXPECT_STREQ(row.szWide, szText);
        }
        PressButton(hDlg, IDCANCEL);
    });
}

TEST_F(FileNewDlgTest, RefusesAPickerWithoutOwnerDrawnDropDownList)
{
    CTestFileNewDlg dlg(m_mru, m_store, 4);
    // The dialog runs here just to give the pickers a parent window.
    Run(dlg, [&](HWND hDlg) {
        // The accepted rows pair a drop-down style with an owner-draw style. The first refused row
        // has no owner drawing, the second no drop-down. The box types are values and not separate
        // flags: CBS_SIMPLE is 1, CBS_DROPDOWN 2 and CBS_DROPDOWNLIST 3, so the last one contains
        // the bit of the first.
        const struct {
            const char* szCase;
            DWORD dwStyle;
            BOOL bCreated;
        } kCases[] = {
            {"list, owner-drawn", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, TRUE},
            {"drop-down, owner-drawn", CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE, TRUE},
            {"not owner-drawn", CBS_DROPDOWNLIST, FALSE},
            {"simple", CBS_SIMPLE | CBS_OWNERDRAWFIXED, FALSE},
        };
        for (const auto& row : kCases) {
            SCOPED_TRACE(row.szCase);
            CTKComboPickerCtrl picker;
            EXPECT_EQ(row.bCreated, picker.Create(WS_CHILD | row.dwStyle, CRect(0, 0, 100, 100),
                                                  CWnd::FromHandle(hDlg), 2000));
        }
        PressButton(hDlg, IDCANCEL);
    });
}

TEST(BasicElementDlg, ShowsThePresetAndReturnsTheCheckedElement)
{
    // The elements are numbered from 0 in the order of their buttons: 1 is the heavyweight floor,
    // 2 the lightweight wall, 3 the direct one. The presets 7 and -1 lie outside that range and
    // show the heavyweight wall; in the last row OK then returns 0 in place of -1.
    const struct {
        int nPreset;
        int nChecked;  // button checked before OK, 0: none
        int nExpectedShown;
        int nExpected;
    } kCases[] = {
        {2, 0, IDC_LIGHTWEIGHT_WALL, 2},
        {3, IDC_HEAVYWEIGHT_FLOOR, IDC_DIRECT, 1},
        {7, IDC_DIRECT, IDC_HEAVYWEIGHT_WALL, 3},
        {-1, 0, IDC_HEAVYWEIGHT_WALL, 0},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.nPreset);
        CBasicElementDlg dlg;
        dlg.m_nBasicElement = row.nPreset;
        // Stays 0 when no button is checked, which no row expects.
        int nShown = 0;
        CModalDialogWatch watch([&](HWND hDlg) {
            // The loop needs the four buttons to have consecutive ids, as CheckRadioButton does
            // for its range.
            for (int nID = IDC_HEAVYWEIGHT_WALL; nID <= IDC_DIRECT; nID++)
                if (::IsDlgButtonChecked(hDlg, nID) == BST_CHECKED)
                    nShown = nID;
            // Without a button to check, OK confirms the element that was shown.
            if (row.nChecked != 0)
                ::CheckRadioButton(hDlg, IDC_HEAVYWEIGHT_WALL, IDC_DIRECT, row.nChecked);
            ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(IDOK, dlg.DoModal());
        EXPECT_EQ(row.nExpectedShown, nShown);
        EXPECT_EQ(row.nExpected, dlg.m_nBasicElement);
    }
}

// With no method used before, the program of version 3 preselects the
// ÖNORM EN ISO 16283-1 method.
TEST_F(FileNewDlgTest, AsksFileNewForTheMethodOverTheApplicationsRecentlyUsedMethods)
{
    // Each row gives the button pressed, the template file the choice then holds, and the title at
    // the head of the recently used list. An accepted method's template tells its source:
    // "Entry.xls" comes from the earlier entry, the other name from the catalogue.
    const struct {
        const char* szCase;
        const char* szEarlier;  // the recently used method before, none when null
        int nButton;
        const char* szTemplate;
        const char* szFirstMru;
    } kCases[] = {
        {"nothing used before", nullptr, IDOK, "App_SRI_OEN16283_1.xls", kOenF1},
        {"used before", "Earlier", IDOK, "Entry.xls", "Earlier"},
        {"cancelled", "Earlier", IDCANCEL, "", "Earlier"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.szCase);
        // A list for each row instead of the fixture's, so no row sees what an earlier one
        // accepted.
        CMruReportInfoList mruList;
        if (row.szEarlier != nullptr)
            mruList.SetEntries({Entry(row.szEarlier)});
        CNewProjectChoice choice;
        // Ask creates its dialog itself, so there is none to hand to Run, and the watch presses
        // the button directly.
        CModalDialogWatch watch([&](HWND hDlg) { PressButton(hDlg, row.nButton); });
        // Ask returns a BOOL; comparing it with FALSE makes any nonzero value count as accepted.
        EXPECT_EQ(row.nButton == IDOK, choice.Ask(mruList) != FALSE);
        EXPECT_STREQ(row.szTemplate, choice.m_reportInfo.m_sTemplateFileName);
        // One entry in each row: OK adds the preselected method to the empty list, accepting
        // "Earlier" again makes no duplicate, and Cancel changes nothing.
        ASSERT_EQ(1u, mruList.GetEntries().size());
        EXPECT_STREQ(row.szFirstMru, mruList.GetEntries()[0].m_sTreeTitle);
    }
}
