/*
 * Binds the two link controls and the details button to the dialog, then fills its texts and link
 * targets once, as it opens, from string resources and one VersionReader on the program's own
 * file.
 */
#include "AboutDlg.h"

#include "DetailsDlg.h"

#include "platform/version/VersionReader.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_BN_CLICKED(IDC_VERSION_DETAILS, OnDetails)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* pParentWnd) : CDialog(IDD, pParentWnd)
{
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTACT_WEB_PAGE, m_wndWebPage);
    DDX_Control(pDX, IDC_CONTACT_MAIL, m_wndMail);
}

BOOL CAboutDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_wndWebPage and m_wndMail to their
    // controls; it stays first so that SetAction below works on attached controls.
    CDialog::OnInitDialog();
    const VersionReader version(VersionReader::GetProgramPath());
    CString sVersion;
    sVersion.LoadString(IDS_APP_PROGRAM_VERSION);
    SetDlgItemText(IDC_ABOUT_VERSION,
                   sVersion + version.GetVersionText(VersionReader::kFileVersion, VersionReader::kShorten));
    SetDlgItemText(IDC_ABOUT_COPYRIGHT, version.GetVersionText(VersionReader::kLegalCopyright, 0));
    CString sTarget;
    sTarget.LoadString(IDS_CONTACT_WEB_PAGE);
    m_wndWebPage.SetAction(CTKHyperLinkAction::open, sTarget);
    sTarget.LoadString(IDS_CONTACT_MAIL);
    m_wndMail.SetAction(CTKHyperLinkAction::mail, sTarget);
    return TRUE;
}

void CAboutDlg::OnDetails()
{
    CDetailsDlg dlg(this);
    dlg.DoModal();
}
