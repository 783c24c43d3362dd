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
    return sHeading + "\r\n   " + program.GetVersionText(VersionReader::kFileVersion, VersionReader::kBuildRemarks) +
        LibraryLine("Mestrel.dll") + LibraryLine("Filvex32.dll");
}

// Only a library the process has loaded is code that runs: a file of the
// same name elsewhere on the search path is not, and the program's own
// measurement-data and instrument-file code is built into it.
CString CDetailsDlg::LibraryLine(LPCTSTR lpszName)
{
    CString sVersion;
    TCHAR szPath[MAX_PATH] = {};
    HMODULE hLoaded = ::GetModuleHandle(lpszName);
    if (hLoaded != nullptr && ::GetModuleFileName(hLoaded, szPath, MAX_PATH) != 0)
        sVersion = VersionReader(szPath).GetVersionText(VersionReader::kFileVersion, 0);
    else
        sVersion.LoadString(IDS_APP_MODULE_NOT_PRESENT);
    return CString("\r\n   ") + lpszName + ": " + sVersion;
}
