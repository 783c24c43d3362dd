// CVestolarApp: Help > About Vestolar... and the help of Help > Contents and F1.

#include "VestolarApp.h"

#include "AboutDlg.h"
#include "HelpTopics.h"

#include "res/resource.h"

void CVestolarApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CVestolarApp::OnHelpContents()
{
    WinHelp(0, HELP_FINDER);
}

// The language's help file opens at the page of the asked help context (F1
// on a page of the options sheet), else at its start page. A missing file is
// named in a box: otherwise F1 would seem to do nothing at all.
void CVestolarApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (m_pszHelpFilePath == nullptr || ::GetFileAttributesA(m_pszHelpFilePath) == INVALID_FILE_ATTRIBUTES) {
        CString sMessage;
        AfxFormatString1(sMessage, IDS_HELP_FILE_MISSING, m_pszHelpFilePath ? m_pszHelpFilePath : "");
        AfxMessageBox(sMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const char* pszPage =
        nCmd == HELP_CONTEXT ? HelpTopics::PageOf(static_cast<unsigned long>(dwData)) : HelpTopics::StartPage();
    m_HtmlHelp.DisplayTopic(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, m_pszHelpFilePath, pszPage);
}
