// Behaviours of the About box and its version details, in a folder of their
// own beside a library named Mestrel.dll (with a version of its own) and
// none named Filvex32.dll: the version line and copyright of the program's
// version resource, the two contact links' actions, Details with the
// version of each library the program has loaded and "not present" for one
// it has not, whatever file lies beside it.

#include "app/AboutDlg.h"
#include "app/DetailsDlg.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string TextOf(HWND hDlg, int nID)
{
    char szText[512] = {};
    ::GetDlgItemTextA(hDlg, nID, szText, sizeof(szText));
    return szText;
}

std::string TitleOf(HWND hDlg)
{
    char szText[64] = {};
    ::GetWindowTextA(hDlg, szText, sizeof(szText));
    return szText;
}

// The text the version details show, from the About box's Details button.
std::string DetailsShown()
{
    CAboutDlg dlg;
    std::string sTitle, sDetails;
    int nDialogs = 0;
    CModalDialogWatch watch([&](HWND hDlg) {
        ++nDialogs;
        if (TitleOf(hDlg) == "About Vestolar") {
            ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_VERSION_DETAILS, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, IDC_VERSION_DETAILS)));
            return;
        }
        sTitle = TitleOf(hDlg);
        sDetails = TextOf(hDlg, IDC_VERSION_DETAILS_TEXT);
        ::PostMessage(hDlg, WM_COMMAND, IDOK, 0);
        ::PostMessage(::GetParent(hDlg), WM_COMMAND, IDOK, 0);
    });
    dlg.DoModal();
    EXPECT_EQ(2, nDialogs);
    EXPECT_EQ("Version Details", sTitle);
    return sDetails;
}

} // namespace

TEST(CAboutDlg, ShowsTheProgramsVersionCopyrightAndContactLinks)
{
    CAboutDlg dlg;
    std::string sTitle, sVersion, sCopyright;
    CModalDialogWatch watch([&](HWND hDlg) {
        sTitle = TitleOf(hDlg);
        sVersion = TextOf(hDlg, IDC_ABOUT_VERSION);
        sCopyright = TextOf(hDlg, IDC_ABOUT_COPYRIGHT);
        ::PostMessage(hDlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());

    EXPECT_EQ("About Vestolar", sTitle);
    EXPECT_EQ("Vestolar Version 3.0.0 ", sVersion);
    EXPECT_EQ("Copyright \xa9 2026 Kelvaron", sCopyright);
    EXPECT_EQ(CTKHyperLinkAction::open, dlg.m_wndWebPage.GetAction().m_nAction);
    EXPECT_STREQ("https://www.example.com/vestolar", dlg.m_wndWebPage.GetAction().m_sTarget);
    EXPECT_EQ(CTKHyperLinkAction::mail, dlg.m_wndMail.GetAction().m_nAction);
    EXPECT_STREQ("vestolar@example.com", dlg.m_wndMail.GetAction().m_sTarget);
}

// The libraries' code is built into the program: no library of theirs is
// loaded, and a file of the name beside the program is not taken for one.
// Once the process has loaded a library of the name, its own version shows.
TEST(CAboutDlg, DetailsShowTheBuildRemarksAndTheLoadedLibrariesOnly)
{
    const std::string sProgram = "Version information:\r\n   3.0.0.0\r\n   Designed for Windows NT/Windows 2000\r\n";
    ASSERT_EQ(nullptr, ::GetModuleHandleA("Mestrel.dll"));
    EXPECT_EQ(sProgram + "\r\n   Mestrel.dll: not present\r\n   Filvex32.dll: not present", DetailsShown());

    HMODULE hMestrel = ::LoadLibraryA("Mestrel.dll");
    ASSERT_NE(nullptr, hMestrel);
    const std::string sLoaded = DetailsShown();
    ::FreeLibrary(hMestrel);

    EXPECT_EQ(sProgram + "\r\n   Mestrel.dll: 7.1.0.3\r\n   Filvex32.dll: not present", sLoaded);
}
