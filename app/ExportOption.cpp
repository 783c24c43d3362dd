#include "ExportOption.h"

#include "RunningAppSettings.h"

#include "CFolderDialog.h"

IMPLEMENT_DYNCREATE(CExportOption, CPropertyPage)

BEGIN_MESSAGE_MAP(CExportOption, CPropertyPage)
    ON_BN_CLICKED(IDC_BROWSE_TEMPLATE_DIR, OnBrowse)
END_MESSAGE_MAP()

CExportOption::CExportOption() : CPropertyPage(IDD)
{
}

void CExportOption::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEMPLATE_DIR, m_sTemplateDir);
    DDX_Check(pDX, IDC_LAUNCH_APPLICATION, m_bLaunchExcel);
}

BOOL CExportOption::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const CAppSettings* pSettings = GetRunningAppSettings();
    const bool bExcel = pSettings == nullptr || pSettings->m_nExportTyp == kExportExcel;
    CheckRadioButton(IDC_EXPORT_EXCEL, IDC_EXPORT_WORD, bExcel ? IDC_EXPORT_EXCEL : IDC_EXPORT_WORD);
    return TRUE;
}

// The browser opens at the folder the edit shows, typed or not; a folder
// picked replaces that text, and a cancelled browser leaves it as it was.
void CExportOption::OnBrowse()
{
    CString sTyped;
    GetDlgItemText(IDC_TEMPLATE_DIR, sTyped);
    CFolderDialog dlg("", sTyped, this);
    if (dlg.DoModal() == IDOK)
        SetDlgItemText(IDC_TEMPLATE_DIR, dlg.GetFolderPath());
}

void CExportOption::OnOK()
{
    if (CAppSettings* pSettings = GetRunningAppSettings())
        pSettings->m_nExportTyp =
            GetCheckedRadioButton(IDC_EXPORT_EXCEL, IDC_EXPORT_WORD) == IDC_EXPORT_EXCEL ? kExportExcel : kExportWord;
    CPropertyPage::OnOK();
}
