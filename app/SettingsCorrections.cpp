/*
 * Copies the settings' correction spectra and their channel selectors, index for index, into the
 * fixed-size record the imports take.
 */
#include "SettingsCorrections.h"

#include <algorithm>

// Slots the settings do not hold are added to no channel.
CImportCorrections SettingsCorrections(const CAppSettings& settings)
{
    const auto& aSpectra = settings.m_Corrections.Spectra();
    const auto& aSelection = settings.m_Corrections.Selection();
    CImportCorrections corrections;
    const int nSpectra = std::min<int>(kCorrectionCount, static_cast<int>(aSpectra.GetSize()));
    // Bounded by the spectra copied too: with 4 spectra and 10 selectors only 4 are taken, so no
    // selector stands without its spectrum.
    const int nSelectors = std::min<int>(nSpectra, static_cast<int>(aSelection.GetSize()));
    for (int i = 0; i < nSpectra; ++i)
        corrections.m_aCorrSpec[i] = aSpectra[i];
    for (int i = 0; i < nSelectors; ++i)
        corrections.m_aChannelSelection[i] = aSelection[i];
    return corrections;
}
