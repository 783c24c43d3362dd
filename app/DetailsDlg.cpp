#include "DetailsDlg.h"

#include "platform/version/VersionReader.h"

CDetailsDlg::CDetailsDlg(CWnd* pParentWnd) : CDialog(IDD, pParentWnd)
{
}

BOOL CDetailsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_VERSION_DETAILS_TEXT, GetDetailsText());
    return TRUE;
}

CString CDetailsDlg::GetDetailsText()
{
    const VersionReader program(VersionReader::GetProgramPath());
    CString sHeading;
    sHeading.LoadString(IDS_APP_VERSION_INFORMATION);
    // The measurement-data and instrument-file libraries are built into the
    // program, so their version is the program's; a file of the same name
    // elsewhere on the search path is not the code that runs.
    const CString sLibraries = program.GetVersionText(VersionReader::kFileVersion, 0);
    return sHeading + "\r\n   " +
        program.GetVersionText(VersionReader::kFileVersion, VersionReader::kBuildRemarks) +
        "\r\n   Mestrel.dll: " + sLibraries + "\r\n   Filvex32.dll: " + sLibraries;
}
