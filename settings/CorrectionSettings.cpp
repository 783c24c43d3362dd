/*
 * Keeps the correction spectra with their channels and reads them from the profile when first
 * asked for. ReadLater empties both arrays and notes the profile; the accessors and Write go
 * through ReadIfDue, which fills the arrays once for each ReadLater. The arrays and the deferred
 * read are mutable so that const access can trigger the read too.
 */
#include "CorrectionSettings.h"

#include "SettingsNumber.h"

namespace {

CString CorrectionSection(int nSpectrum)
{
    CString sSection;
    sSection.Format("Corrections\\CorrSpec #%1d", nSpectrum);
    return sSection;
}

CString BandEntry(int nBand)
{
    CString sEntry;
    sEntry.Format("%1d", nBand);
    return sEntry;
}

} // namespace

void CCorrectionSettings::ReadLater(const CSettingsStore& profile, const CString& sUntitled)
{
    m_DeferredRead.ReadLater(profile);
    m_sUntitled = sUntitled;
    // Read appends to both arrays, so they are emptied here; otherwise a second ReadLater could
    // end with twenty spectra instead of ten.
    m_aCorrSelection.RemoveAll();
    m_aCorrSpectra.RemoveAll();
}

CArray<int, int>& CCorrectionSettings::Selection()
{
    ReadIfDue();
    return m_aCorrSelection;
}

const CArray<int, int>& CCorrectionSettings::Selection() const
{
    ReadIfDue();
    return m_aCorrSelection;
}

CArray<NSpectrum, NSpectrum&>& CCorrectionSettings::Spectra()
{
    ReadIfDue();
    return m_aCorrSpectra;
}

const CArray<NSpectrum, NSpectrum&>& CCorrectionSettings::Spectra() const
{
    ReadIfDue();
    return m_aCorrSpectra;
}

void CCorrectionSettings::Write(CSettingsStore& profile) const
{
    ReadIfDue();
    for (int i = 0; i < m_aCorrSpectra.GetSize(); ++i) {
        const CString sSection = CorrectionSection(i);
        // A selection shorter than the spectra is filled up with channel 0.
        profile.WriteInt(sSection, "Channel Selection", i < m_aCorrSelection.GetSize() ? m_aCorrSelection[i] : 0);
        profile.WriteString(sSection, "Title", m_aCorrSpectra[i].GetTitle());
        for (int nBand = 0; nBand < kBandCount; ++nBand)
            profile.WriteString(sSection, BandEntry(nBand), SettingsNumberText(m_aCorrSpectra[i].GetSpecLine(nBand)));
    }
}

void CCorrectionSettings::ReadIfDue() const
{
    m_DeferredRead.ReadIfDue([this](const CSettingsStore& profile) { Read(profile); });
}

// Ten spectra; a band that is not stored comes in missing.
void CCorrectionSettings::Read(const CSettingsStore& profile) const
{
    // One object serves all ten rounds: the title and every band are set anew each time.
    NSpectrum spectrum;
    for (int i = 0; i < kCorrectionSpectrumCount; ++i) {
        const CString sSection = CorrectionSection(i);
        m_aCorrSelection.Add(static_cast<int>(profile.GetInt(sSection, "Channel Selection", 0)));
        spectrum.SetTitle(profile.GetString(sSection, "Title", m_sUntitled));
        for (int nBand = 0; nBand < kBandCount; ++nBand) {
            // The fallback is the text of a missing value, so stored and missing bands take the
            // same way through SettingsNumberValue.
            const CString sValue = profile.GetString(sSection, BandEntry(nBand), SettingsNumberText(kMissingValue));
            spectrum.InsertSpecLine(nBand, SettingsNumberValue(sValue), 1, 1);
        }
        m_aCorrSpectra.Add(spectrum);
    }
}
