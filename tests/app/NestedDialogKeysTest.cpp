// Every dialog that a dialog opens, opened and closed from the keyboard as
// a user does it: the keys go to the control with the focus and pass the
// loop that runs the outer dialog. The inner dialog comes up initialised,
// answers Enter and Escape, and closes; the outer one then closes too and
// the main window takes the keyboard again.

#include "ShellWindowsFixture.h"

#include "newproject/CatalogueItemPath.h"
#include "newproject/FileNewDlg.h"

#include "CDialogKeyScript.h"

#include <functional>
#include <string>

namespace {

typedef CDialogKeyScript::Key Key;

std::string DialogItemText(HWND hDlg, int nID)
{
    char szText[512] = {};
    ::GetDlgItemTextA(hDlg, nID, szText, sizeof(szText));
    return szText;
}

std::string FirstTextLine(const std::string& sText)
{
    return sText.substr(0, sText.find('\r'));
}

// The basic element's button that is checked, as its label.
std::string CheckedBasicElement(HWND hDlg)
{
    for (int nID = IDC_HEAVYWEIGHT_WALL; nID <= IDC_DIRECT; ++nID) {
        if (::IsDlgButtonChecked(hDlg, nID) == BST_CHECKED)
            return DialogItemText(hDlg, nID);
    }
    return "";
}

// The laboratory improvement method chosen in the method tree, as a user
// leaves it before pressing Enter.
void ChooseLabImprovement(HWND hDlg)
{
    auto* pDlg = static_cast<CFileNewDlg*>(CWnd::FromHandlePermanent(hDlg));
    const int nItem = FindItem(*pDlg->GetCatalogue(),
                               {"Laboratory", "ISO", "Airborne", "Sound reduction improvement index according to ISO 140-16"});
    ASSERT_GE(nItem, 0);
    pDlg->m_treeDropDown.SelectItem(pDlg->GetTreeItem(nItem));
}

void ShowExportTemplatePage(HWND hSheet)
{
    ::SendMessage(hSheet, PSM_SETCURSEL, 2, 0);
}

// The folder browser's tree shows a folder to pick.
std::string FolderTreeState(HWND hDlg)
{
    HWND hTree = ::FindWindowExA(hDlg, nullptr, WC_TREEVIEWA, nullptr);
    return hTree != nullptr && TreeView_GetCount(hTree) > 0 ? "folders shown" : "no folders";
}

// The test session has no printer: the system's print dialog comes up as its
// message that a printer must be installed first.
std::string PrintDialogState(HWND hDlg)
{
    return DialogItemText(hDlg, 0xFFFF).find("install a printer") != std::string::npos ? "asks for a printer"
                                                                                      : "no question";
}

class CNestedDialogKeysTest : public CShellWindowsTest {};

TEST_F(CNestedDialogKeysTest, ADialogOpenedFromADialogByAKeyIsInitialisedAnswersTheKeyboardAndCloses)
{
    struct CCase {
        const char* lpszCase;
        UINT nCommand;
        CDialogKeyScript::Step open;  // what the user does in the outer dialog
        const char* lpszInner;
        std::function<std::string(HWND)> look;
        std::string sShown;
        bool bOuterClosesItself;  // the outer dialog's OK asked the inner one
    };
    const auto details = [](HWND hDlg) { return FirstTextLine(DialogItemText(hDlg, IDC_VERSION_DETAILS_TEXT)); };
    const CCase cases[] = {
        {"About, Alt+D: Details", ID_APP_ABOUT, {"About Vestolar", nullptr, 0, {CDialogKeyScript::Alt('D')}},
         "Version Details", details, "Version information:", false},
        {"About, Tab to Details, Enter", ID_APP_ABOUT,
         {"About Vestolar", nullptr, IDC_VERSION_DETAILS, {{VK_RETURN, FALSE}}}, "Version Details", details,
         "Version information:", false},
        {"New Project, Enter: Basic Element", ID_FILE_NEW, {"New Project", ChooseLabImprovement, 0, {{VK_RETURN, FALSE}}},
         "Basic Element", CheckedBasicElement, "Heavyweight wall", true},
        {"Options, Export Template, Tab to Browse, Space", ID_EXTRAS_OPTIONS,
         {"Options", ShowExportTemplatePage, IDC_BROWSE_TEMPLATE_DIR, {{VK_SPACE, FALSE}}}, "Browse for Folder",
         FolderTreeState, "folders shown", false},
        // The grid takes Tab: the Print button beside it is clicked.
        {"Corrections, click on Print", ID_EXTRAS_CORRECTIONS_SETUP,
         {"Corrections", nullptr, 0, {}, IDC_CORRECTIONS_PRINT}, "Print", PrintDialogState, "asks for a printer", false},
    };
    for (const CCase& c : cases) {
        for (const UINT nInnerKey : {VK_RETURN, VK_ESCAPE}) {
            SCOPED_TRACE(std::string(c.lpszCase) + (nInnerKey == VK_RETURN ? ", Enter" : ", Escape"));
            std::string sShown;
            std::vector<CDialogKeyScript::Step> steps = {
                c.open,
                {c.lpszInner, [&](HWND hDlg) { sShown = c.look(hDlg); }, 0, {{nInnerKey, FALSE}}},
            };
            if (!c.bOuterClosesItself)
                steps.push_back({c.open.sTitle, nullptr, 0, {{VK_ESCAPE, FALSE}}});
            CDialogKeyScript script(std::move(steps));

            Command(c.nCommand);

            EXPECT_EQ("", script.GetStall());
            EXPECT_TRUE(script.IsDone());
            EXPECT_EQ(c.sShown, sShown);
            EXPECT_TRUE(MainFrame().IsWindowEnabled());
            EXPECT_EQ(MainFrame().m_hWnd, ::GetActiveWindow());
        }
    }
}

}  // namespace
