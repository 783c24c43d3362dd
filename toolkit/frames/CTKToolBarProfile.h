#pragma once
// Classes in this file: CTKToolBarProfile, a cool toolbar's buttons and
// options in the application's profile: the options as integers in the
// section "<profile>_<bar>", the buttons and the buttons that host windows
// as binary values (each with a "_Size" companion) in the section
// "<profile>", the control's own saved state under the key "<profile>", and
// once per run the registered hosted-button descriptors.

#include "afxwin.h"

#include "CTKBarStateArchive.h"
#include "KTCUSTOMBUTTONDESCRIPTOR.h"

#include <functional>
#include <map>
#include <vector>

class CTKCoolToolBar;

class CTKToolBarProfile {
public:
    CTKToolBarProfile(CTKCoolToolBar& bar, LPCTSTR pszProfileName, LPCTSTR pszBarName);

    // FALSE, with nothing written, when a customisable bar's application
    // has no registry key or profile key.
    BOOL Save(BOOL bProperties);
    // FALSE when a customisable bar's application has no registry key or
    // profile key; the options and descriptors are applied by then. Stored
    // values that are missing, short or corrupt leave the bar as it was.
    BOOL Load(BOOL bProperties);

private:
    // The hosting buttons taken out before the buttons are arranged, by
    // control id.
    using CRemovedHosts = std::map<UINT, KTCUSTOMBUTTONDESCRIPTOR>;
    enum BlobState { kBlobMissing, kBlobRead, kBlobCorrupt };

    BOOL IsCustomizable() const;
    BOOL HasProfileKey() const;
    CString OptionsSection() const;
    CString BarEntry(LPCTSTR pszSuffix) const;
    void WriteBlob(const CString& sEntry, const std::vector<BYTE>& blob);
    // The stored blob when its "_Size" companion gives its length exactly.
    BOOL ReadBlob(const CString& sEntry, std::vector<BYTE>& blob);
    // Missing when its "_Size" companion is; read when parse took it whole.
    BlobState ReadBlobState(const CString& sEntry, const std::function<BOOL(const std::vector<BYTE>&)>& parse);
    BOOL SaveControlState();

// Saving
    std::vector<CTKBarStateArchive::CButtonRecord> ButtonRecords() const;
    std::vector<CTKBarStateArchive::CHostPosition> HostPositions() const;
    void SaveRegisteredDescriptors();
    void SaveOptions();

// Loading
    void LoadRegisteredDescriptors();
    // Returns whether the bar's sizes must be calculated again.
    BOOL LoadOptions();
    int ReadOption(LPCTSTR pszName);
    void SetButtonWidths();
    void LoadButtons();
    void ArrangeButtons(const std::vector<CTKBarStateArchive::CButtonRecord>& buttons,
                        const std::vector<CTKBarStateArchive::CHostPosition>& positions);
    int FindButton(UINT nID, int nFrom) const;
    CRemovedHosts RemoveHostingButtons();
    void ApplyButtonRecord(int nIndex, const CTKBarStateArchive::CButtonRecord& record);
    void InsertHostingButtons(const std::vector<CTKBarStateArchive::CHostPosition>& positions,
                              const CRemovedHosts& removed);
    void RecalcSizes();

    CTKCoolToolBar& m_bar;
    CString m_sProfileName;
    CString m_sBarName;
    CWinApp* m_pApp;
};
