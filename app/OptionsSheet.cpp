/*
 * Puts the option pages into one sheet and carries settings between them and CAppSettings.
 * TakeSettings has to run before the sheet is shown, because a page such as m_PopupWindow sets its
 * controls from its members when it opens; StoreSettings reads the members that the pages have
 * updated. Help is chosen by the page that is active at that moment.
 */
#include "OptionsSheet.h"

#include "settings/AppSettings.h"
#include "HelpTopics.h"

#include <utility>

BEGIN_MESSAGE_MAP(COptionsSheet, CPropertySheet)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

COptionsSheet::COptionsSheet(CWnd* pParentWnd) : CPropertySheet(IDS_OPTIONS, pParentWnd)
{
    // The flag has to be in place before the sheet's window is created, which is when Windows
    // reads it.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(&m_FreqRangePage);
    AddPage(&m_RevCalcPage);
    AddPage(&m_ExportOption);
    AddPage(&m_LookOption);
    AddPage(&m_PopupWindow);
    AddPage(&m_ReportOption);
}

// m_FreqRangePage and m_RevCalcPage get nothing here, and StoreSettings takes nothing from them.
void COptionsSheet::TakeSettings(const CAppSettings& settings)
{
    m_ExportOption.m_bLaunchExcel = settings.m_bLaunchExcel ? TRUE : FALSE;
    m_ExportOption.m_sTemplateDir = settings.m_sTemplateDir;
    m_LookOption.m_sSkin = settings.m_sSkin;
    m_PopupWindow.m_nPopupWindow = settings.m_nPopupWindow;
    m_ReportOption.m_sTextBgnTooHigh = settings.m_sTextBgnTooHigh;
}

void COptionsSheet::StoreSettings(CAppSettings& settings) const
{
    settings.m_bLaunchExcel = m_ExportOption.m_bLaunchExcel != FALSE;
    settings.m_sTemplateDir = m_ExportOption.m_sTemplateDir;
    settings.m_nPopupWindow = m_PopupWindow.m_nPopupWindow;
    settings.m_sTextBgnTooHigh = m_ReportOption.m_sTextBgnTooHigh;
}

unsigned long COptionsSheet::GetHelpContext() const
{
    // Pages are told apart by address. A page added in the constructor needs its entry here too,
    // or F1 on it falls through to 0.
    const std::pair<const CPropertyPage*, UINT> aPageDialogs[] = {
        {&m_FreqRangePage, CFreqRangePage::IDD}, {&m_RevCalcPage, CRevCalcPage::IDD},
        {&m_ExportOption, CExportOption::IDD},   {&m_LookOption, CLookOptionDlg::IDD},
        {&m_PopupWindow, CPopupWindowDlg::IDD},  {&m_ReportOption, CReportOption::IDD},
    };
    const CPropertyPage* pActive = GetActivePage();
    for (const auto& page : aPageDialogs) {
        if (page.first == pActive)
            return HelpTopics::DialogContext(page.second);
    }
    return 0;  // no page shown: the help's start page
}

// F1 anywhere in the sheet (the system sends WM_HELP up from the control
// with the focus) opens the topic of the page shown.
BOOL COptionsSheet::OnHelpInfo(HELPINFO*)
{
    AfxGetApp()->WinHelp(GetHelpContext(), HELP_CONTEXT);
    return TRUE;
}
