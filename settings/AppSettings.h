#pragma once
// Classes in this file: CAppSettings, the program's settings as the
// application object holds them, and their reading from and writing to the
// per-user profile (sections "Settings", "Multiplot", the correction
// spectra's "Corrections\\CorrSpec #0" ... "#9" and the recently used
// methods' "MRU ReportInfo\\MRU #0" ..., the last three read at their first
// use).
// Each field is named after its profile key. The program folder, the data
// folder and the language are found by the application and only read here.

#include "CorrectionSettings.h"
#include "DeferredProfileRead.h"
#include "MultiplotDefaultSettings.h"
#include "PageSetup.h"
#include "SharedReportTextsListener.h"

#include "model/ReportInfo.h"
#include "newproject/MruReportInfoList.h"

#include "afx.h"

#include <vector>

class CSettingsExchange;

class CAppSettings {
public:
    CAppSettings();
    CAppSettings(const CAppSettings&) = delete;
    CAppSettings& operator=(const CAppSettings&) = delete;
    virtual ~CAppSettings() = default;

// Found at start
    CString m_sAppDir;
    CString m_sDataDir;
    CString m_sLanguage;

// Band range, corrections and ratings
    CCorrectionSettings m_Corrections;
    int m_nLowerFreq = 17;
    int m_nUpperFreq = 37;
    int m_nReverbImport = 2;
    bool m_bExactRating = false;
    bool m_bShiftedRefCurve = false;
    bool m_bBgnCorrection = false;
    bool m_bFtmCorrection = false;
    bool m_bCorrectionZezur = false;
    // Read at the first use (the new project's choice of method): up to six
    // sections of 56 values each, which no start needs.
    CMruReportInfoList& MruReportInfo();

// Tables, printing and export
    bool m_bShowColCorrection = true;
    bool m_bShowColNumOfAvg = true;
    bool m_bShowColSatus = true;
    CPageSetup m_PageSetup_MeasTab;
    CPageSetup m_PageSetup_Result;
    CString m_sTemplateDir;
    bool m_bLaunchExcel = true;
    int m_nExportTyp = 11;
    CString m_sSkin;
    int m_nPopupWindow = 102;
    int m_nWindowSize = 0;
    bool m_bExtendedReport = false;
    CString m_sTextBgnTooHigh;
    bool m_bShowReportBgnIndex = true;
    CString m_sFirm;
    int m_nPrintSelection = 0;
    CString m_sRec_Filter;

// Multiplot defaults
    CMultiplotDefaultSettings m_Multiplot;

// Report texts every project shows alike (m_sFirm, m_sRec_Filter): a page
// that shows them listens, and a text set anew reaches every page at once.
    void AddSharedReportTextsListener(CSharedReportTextsListener* pListener);
    void RemoveSharedReportTextsListener(CSharedReportTextsListener* pListener);
    // Sets the text; the listeners are told when it changed.
    void SetSharedReportText(CString CAppSettings::*pText, const CString& sText);

// Profile. Missing values take their defaults; the recently used methods go
// through the descriptor's own profile functions.
    void ReadProfile(CSettingsStore& profile, const CString& sUntitled);
    void WriteProfile(CSettingsStore& profile);

private:
    void ExchangeSettings(CSettingsExchange& exchange);
    void ReadMruReportInfoIfDue();
    void WriteMruReportInfo();

    CDeferredProfileRead m_MruDeferredRead;
    CMruReportInfoList m_aMruReportInfo;
    std::vector<CSharedReportTextsListener*> m_aSharedTextListeners;
};
