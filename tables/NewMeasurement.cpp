/*
 * Builds the record that adding a measurement puts into a table, and refits a copied record to
 * another table. Both paths take mode and role from ModeAndRoleOf, so a built and a copied record
 * agree on them. AdaptToTable leaves the spectrum, its title and the time as they were copied.
 */
#include "NewMeasurement.h"

#include "TableColumns.h"

#include "settings/AppSettings.h"
#include "model/NeutralSetup.h"
#include "model/ReportInfo.h"

namespace {

// The band range of an empty record: 50 Hz to 5 kHz.
constexpr int kNewLowerBand = 17;
constexpr int kNewUpperBand = 37;

} // namespace

CNewMeasurement::CModeAndRole CNewMeasurement::ModeAndRoleOf(int nTableId, const CReportInfo& i)
{
    const int kNotGiven = CMeasSetup::kNotGiven;
    switch (nTableId) {
    case 122:
        return {(i.m_bImpactAirborne || i.m_bImpactCorrected) ? 1 : 0, 0};
    case 123:
        return {(i.m_bImpact || i.m_bImpactAirborne || i.m_bImpactCorrected) ? 1 : 0, 1};
    case 124:
        return {3, 3};
    case 125:
        return {5, 2};
    case 126:
        return {3, i.m_bCorner ? 11 : 4};
    case 128:
        return {0, i.m_bCorner ? 8 : 0};
    case 129:
        // Intensity outranks the other flags: with intensity, corner and impact all set the mode
        // is 12 and the role 9. Impact without corner gives mode 0 and role 1.
        return {i.m_bIntensity ? 12 : (i.m_bCorner && i.m_bImpact ? 1 : 0), i.m_bCorner ? 9 : 1};
    case 130:
        return {0, kNotGiven};
    case 131:
        return {0, -1};
    case 132:
        return {5, 10};
    default:
        return {kNotGiven, kNotGiven};
    }
}

NBuildData CNewMeasurement::Build(int nTableId, const CReportInfo& info, const CString& sTitle,
                                  const CAppSettings& settings)
{
    NBuildData rec;
    const bool bReverberation = CTableColumns::IsReverberationTable(nTableId);
    rec.m_Spectrum.SetType(bReverberation ? 1 : 0);
    rec.m_Spectrum.SetTitle(sTitle);
    const CModeAndRole modeAndRole = ModeAndRoleOf(nTableId, info);
    SetNeutralSetup(rec.m_MeasSetup, kNewLowerBand, kNewUpperBand, modeAndRole.m_nRole);
    rec.m_MeasSetup.SetMeasurementMode(modeAndRole.m_nMode);
    rec.m_Time = CTime::GetCurrentTime();
    if (!bReverberation) {
        const auto& aSpectra = settings.m_Corrections.Spectra();
        const auto& aSelection = settings.m_Corrections.Selection();
        // Spectra and selection are matched by index, and stopping at the shorter array keeps the
        // index valid in both. A selection of 1, 0, 1 adds the first and the third spectrum, one
        // after the other.
        for (int i = 0; i < aSpectra.GetSize() && i < aSelection.GetSize(); ++i) {
            if (aSelection[i] != 0)
                rec.m_Spectrum = rec.m_Spectrum.AddCorrection(aSpectra[i]);
        }
    }
    return rec;
}

void CNewMeasurement::AdaptToTable(NBuildData& rec, int nTableId, const CReportInfo& info)
{
    const CModeAndRole modeAndRole = ModeAndRoleOf(nTableId, info);
    // Channel 2 takes the role whenever it is activated; otherwise the role goes to channel 1.
    const int nActiveChannel = rec.m_MeasSetup.IsChannelActivated(2) ? 2 : 1;
    rec.m_MeasSetup.SetMeasurementMode(modeAndRole.m_nMode);
    rec.m_MeasSetup.SetDescription(modeAndRole.m_nRole, nActiveChannel);
}
