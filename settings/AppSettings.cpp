/*
 * Moves the program's settings between memory and a CSettingsStore through one list of keys,
 * ExchangeSettings, whose direction is fixed by the CSettingsExchange passed in. ReadProfile fills
 * the plain fields at once but only marks the corrections, the multiplot defaults and the recently
 * used methods as due, so the store must stay alive until they are read. WriteProfile runs such
 * due reads before it stores those parts. Report texts shown in several windows change through
 * SetSharedReportText, which then calls the registered listeners.
 */
#include "AppSettings.h"

#include "SettingsExchange.h"

#include "newproject/ProfileMruStore.h"

#include "res/resource.h"

#include <algorithm>

namespace {

const char kSettings[] = "Settings";

CString LoadedString(UINT nId)
{
    CString sText;
    sText.LoadString(nId);
    return sText;
}

// The keys of one page set-up: "m_PageSetup_MeasTab.m_nTopMargin" and so on.
// The margins default to the constructor's values; the tables' legend is off.
void ExchangePageSetup(CSettingsExchange& exchange, LPCTSTR lpszName, CPageSetup& setup, bool bWithLegend)
{
    const CString sName(lpszName);
    // Without the legend no such key is read or written, and the field keeps what the constructor
    // gave it.
    if (bWithLegend)
        exchange.Bool(kSettings, sName + ".m_bPrintLegend", setup.m_bPrintLegend, false);
    // The margin's present value is passed as its own default, so a missing key leaves it alone:
    // 30 and 12 for m_PageSetup_MeasTab after construction, but the values in use if the profile
    // is read a second time.
    exchange.Int(kSettings, sName + ".m_nTopMargin", setup.m_nTopMargin, setup.m_nTopMargin);
    exchange.Int(kSettings, sName + ".m_nLeftMargin", setup.m_nLeftMargin, setup.m_nLeftMargin);
    exchange.String(kSettings, sName + ".m_sHeaderRight", setup.m_sHeaderRight, "");
    exchange.String(kSettings, sName + ".m_sHeaderLeft", setup.m_sHeaderLeft, "");
    exchange.String(kSettings, sName + ".m_sHeaderCenter", setup.m_sHeaderCenter, "");
    exchange.String(kSettings, sName + ".m_sFooterRight", setup.m_sFooterRight, "");
    exchange.String(kSettings, sName + ".m_sFooterLeft", setup.m_sFooterLeft, "");
    exchange.String(kSettings, sName + ".m_sFooterCenter", setup.m_sFooterCenter, "");
}

} // namespace

CAppSettings::CAppSettings()
    : m_PageSetup_MeasTab(30, 12, true), m_PageSetup_Result(18, 13, false), m_sSkin("Office XP")
{
}

// m_sAppDir has to be set before this call, because the default of m_sTemplateDir is built from
// it.
void CAppSettings::ReadProfile(CSettingsStore& profile, const CString& sUntitled)
{
    CSettingsExchange exchange = CSettingsExchange::Reading(profile);
    m_Corrections.ReadLater(profile, sUntitled);
    ExchangeSettings(exchange);
    m_MruDeferredRead.ReadLater(profile);
    m_Multiplot.ReadLater(profile);
}

void CAppSettings::WriteProfile(CSettingsStore& profile)
{
    CSettingsExchange exchange = CSettingsExchange::Writing(profile);
    m_Corrections.Write(profile);
    ExchangeSettings(exchange);
    WriteMruReportInfo();
    m_Multiplot.Write(profile);
}

void CAppSettings::ExchangeSettings(CSettingsExchange& exchange)
{
    // A default counts only when reading. These numbers repeat the header's initialisers, so
    // change both together, or a missing key gives another value than a fresh object holds.
    exchange.Int(kSettings, "m_nLowerFreq", m_nLowerFreq, 17);
    exchange.Int(kSettings, "m_nUpperFreq", m_nUpperFreq, 37);
    exchange.Int(kSettings, "m_nReverbImport", m_nReverbImport, 2);
    exchange.Bool(kSettings, "m_bExactRating", m_bExactRating, false);
    exchange.Bool(kSettings, "m_bShiftedRefCurve", m_bShiftedRefCurve, false);
    exchange.Bool(kSettings, "m_bBgnCorrection", m_bBgnCorrection, false);
    exchange.Bool(kSettings, "m_bFtmCorrection", m_bFtmCorrection, false);
    exchange.Bool(kSettings, "m_bShowColCorrection", m_bShowColCorrection, true);
    exchange.Bool(kSettings, "m_bShowColNumOfAvg", m_bShowColNumOfAvg, true);
    exchange.Bool(kSettings, "m_bShowColSatus", m_bShowColSatus, true);
    exchange.Bool(kSettings, "m_bCorrectionZezur", m_bCorrectionZezur, false);
    ExchangePageSetup(exchange, "m_PageSetup_MeasTab", m_PageSetup_MeasTab, true);
    ExchangePageSetup(exchange, "m_PageSetup_Result", m_PageSetup_Result, false);
    // Once a save has stored this path, reading takes the stored one and it no longer follows
    // m_sAppDir.
    exchange.String(kSettings, "m_sTemplateDir", m_sTemplateDir, m_sAppDir + "\\Template");
    exchange.Bool(kSettings, "m_bLaunchExcel", m_bLaunchExcel, true);
    exchange.Int(kSettings, "m_nExportTyp", m_nExportTyp, 11);
    exchange.String(kSettings, "m_sSkin", m_sSkin, "Office XP");
    exchange.Int(kSettings, "m_nPopupWindow", m_nPopupWindow, 102);
    exchange.Int(kSettings, "m_nWindowSize", m_nWindowSize, 0);
    exchange.Bool(kSettings, "m_bExtendedReport", m_bExtendedReport, false);
    exchange.String(kSettings, "m_sTextBgnTooHigh", m_sTextBgnTooHigh, LoadedString(IDS_BGN_TOO_HIGH));
    exchange.Bool(kSettings, "m_bShowReportBgnIndex", m_bShowReportBgnIndex, true);
    exchange.String(kSettings, "m_sFirm", m_sFirm, LoadedString(IDS_COMPANY_LABEL));
    exchange.Int(kSettings, "m_nPrintSelection", m_nPrintSelection, 0);
    exchange.String(kSettings, "m_sRec_Filter", m_sRec_Filter, "");
}

// The pointer is kept, not owned: a listener has to be removed before it is destroyed, and one
// added twice is called twice.
void CAppSettings::AddSharedReportTextsListener(CSharedReportTextsListener* pListener)
{
    m_aSharedTextListeners.push_back(pListener);
}

void CAppSettings::RemoveSharedReportTextsListener(CSharedReportTextsListener* pListener)
{
    auto& listeners = m_aSharedTextListeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), pListener), listeners.end());
}

// Every open report shows the company as the settings hold it: a report
// that kept its own copy stored that copy back with its other fields, over
// the text typed on another report.
void CAppSettings::SetSharedReportText(CString CAppSettings::*pText, const CString& sText)
{
    // An unchanged text stops here, so a listener that sets the same text again from its callback
    // does not start another round.
    if (this->*pText == sText)
        return;
    this->*pText = sText;
    // The loop walks the list itself, so a listener must not add or remove listeners from within
    // the callback.
    for (CSharedReportTextsListener* pListener : m_aSharedTextListeners)
        pListener->OnSharedReportTextsChanged();
}

CMruReportInfoList& CAppSettings::MruReportInfo()
{
    ReadMruReportInfoIfDue();
    return m_aMruReportInfo;
}

// The recently used methods live in the application's profile, which the
// descriptors read and write themselves.
void CAppSettings::ReadMruReportInfoIfDue()
{
    // The store handed over is not used: the deferred read serves here to run Load once after each
    // ReadProfile.
    m_MruDeferredRead.ReadIfDue([this](const CSettingsStore&) {
        CProfileMruStore store;
        m_aMruReportInfo.Load(store);
    });
}

// Read first if they were not used: a save writes back what was stored, as
// it always has.
void CAppSettings::WriteMruReportInfo()
{
    ReadMruReportInfoIfDue();
    CProfileMruStore store;
    m_aMruReportInfo.Save(store);
}
