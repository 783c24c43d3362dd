#pragma once
// Classes in this file: CCorrectionSettings, the ten correction spectra of
// the settings ("Corrections\\CorrSpec #0" ... "#9") and the channel each is
// added to. They are read from the profile at their first use rather than at
// start: their 460 values are most of the profile, and no start needs them
// before the main window shows.

#include "DeferredProfileRead.h"
#include "NSpectrum.h"
#include "afx.h"

class CSettingsStore;

constexpr int kCorrectionSpectrumCount = 10;

class CCorrectionSettings {
public:
    // Drops what is held and reads from profile at the first use. The
    // profile must outlive these settings or their next ReadLater.
    void ReadLater(const CSettingsStore& profile, const CString& sUntitled);

    // m_aCorrSelection: per spectrum its channel, 1 or 2, or 0 for none.
    CArray<int, int>& Selection();
    const CArray<int, int>& Selection() const;
    // m_aCorrSpectra: the spectra; a band not stored is missing.
    CArray<NSpectrum, NSpectrum&>& Spectra();
    const CArray<NSpectrum, NSpectrum&>& Spectra() const;

    // All ten, read first if they were not used: the profile holds every
    // section after a save, as it always has.
    void Write(CSettingsStore& profile) const;

private:
    void ReadIfDue() const;
    void Read(const CSettingsStore& profile) const;

    mutable CDeferredProfileRead m_DeferredRead;
    CString m_sUntitled;
    mutable CArray<int, int> m_aCorrSelection;
    mutable CArray<NSpectrum, NSpectrum&> m_aCorrSpectra;
};
