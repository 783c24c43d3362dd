// CTableAssignment: the tables of the selected-group rule and of the two
// assignment dialogs. A row either sets a measurement mode or leaves the one
// the reader gave, and always sets the channel's role.

#include "TableAssignment.h"

namespace {

// A marker outside the modes used below (0, 1, 3 and 5). Apply compares against it and then leaves
// the record's mode alone, so it must never become a real mode.
const int kModeAsRead = -1000;
const int kModeAirborne = 0;
const int kModeImpact = 1;
const int kModeReverberation = 3;
const int kModeBackground = 5;
const int kTypeLevel = 0;
const int kTableAssignmentTypeReverberation = 1;
// Equals neither spectrum type, 0 or 1, so a row carrying it refuses neither of them.
const int kNoRefusal = -1;

} // namespace

// The tables fill this struct by position as {refused type, mode, role}. All three are plain ints,
// so reordering the fields would still compile and silently swap their meaning.
struct CTableAssignment::CRow {
    int m_nRefusedType = kNoRefusal;  // the spectrum type the group does not take
    int m_nMode = kModeAsRead;
    int m_nRole = 0;
};

bool CTableAssignment::FindSelectedGroupRow(int nGroup, const CReportInfo& info, CRow& row)
{
    // Impact needs both flags here: an impact project without a corner still gets airborne for
    // table 129.
    const int nAirborneOrImpact = info.m_bCorner && info.m_bImpact ? kModeImpact : kModeAirborne;
    switch (nGroup) {
    case 122: row = {kTableAssignmentTypeReverberation, info.m_bImpactAirborne ? kModeImpact : kModeAsRead, kRoleSource}; return true;
    case 123:
        // Either flag forces impact here, while group 122 looks at m_bImpactAirborne only. With
        // just m_bImpact set, 122 keeps the mode as read and 123 becomes impact.
        row = {kTableAssignmentTypeReverberation, info.m_bImpact || info.m_bImpactAirborne ? kModeImpact : kModeAsRead, kRoleReceiving};
        return true;
    case 125: row = {kTableAssignmentTypeReverberation, kModeBackground, kRoleBackground}; return true;
    case 132: row = {kTableAssignmentTypeReverberation, kModeBackground, kRoleBackgroundCorner}; return true;
    // The two reverberation groups, 124 and 126, turn the refusal round: they reject level
    // spectra.
    case 124: row = {kTypeLevel, kModeAsRead, kRoleReverberation}; return true;
    case 126:
        row = {kTypeLevel, kModeAsRead, info.m_bCorner ? kRoleReferenceReverberationCorner : kRoleReferenceReverberation};
        return true;
    case 128: row = {kTableAssignmentTypeReverberation, kModeAirborne, info.m_bCorner ? kRoleSourceCorner : kRoleSource}; return true;
    case 129:
        row = {kTableAssignmentTypeReverberation, nAirborneOrImpact, info.m_bCorner ? kRoleReceivingCorner : kRoleReceiving};
        return true;
    default: return false;
    }
}

// Used for projects without a corner, so table 132 has no row and gives false.
bool CTableAssignment::FindPlainDialogRow(int nTable, const CReportInfo& info, CRow& row)
{
    switch (nTable) {
    case 122: row = {kNoRefusal, info.m_bImpactAirborne ? kModeImpact : kModeAsRead, kRoleSource}; return true;
    case 123:
        row = {kNoRefusal, info.m_bImpact || info.m_bImpactAirborne ? kModeImpact : kModeAsRead, kRoleReceiving};
        return true;
    case 124: row = {kNoRefusal, kModeAsRead, kRoleReverberation}; return true;
    case 125: row = {kNoRefusal, kModeBackground, kRoleBackground}; return true;
    case 126: row = {kNoRefusal, kModeAsRead, kRoleReferenceReverberation}; return true;
    case 128: row = {kNoRefusal, kModeAirborne, kRoleSource}; return true;
    case 129: row = {kNoRefusal, kModeAirborne, kRoleReceiving}; return true;
    default: return false;
    }
}

// Differs from the plain table in setting a mode in every row, so nothing the reader gave is kept;
// 124 and 126 set the reverberation mode explicitly.
bool CTableAssignment::FindCornerDialogRow(int nTable, const CReportInfo& info, CRow& row)
{
    const int nAirborneOrImpact = info.m_bImpact ? kModeImpact : kModeAirborne;
    switch (nTable) {
    case 122: row = {kNoRefusal, kModeAirborne, kRoleSource}; return true;
    case 123: row = {kNoRefusal, nAirborneOrImpact, kRoleReceiving}; return true;
    case 124: row = {kNoRefusal, kModeReverberation, kRoleReverberation}; return true;
    case 125: row = {kNoRefusal, kModeBackground, kRoleBackground}; return true;
    case 126: row = {kNoRefusal, kModeReverberation, kRoleReferenceReverberationCorner}; return true;
    case 128: row = {kNoRefusal, kModeAirborne, kRoleSourceCorner}; return true;
    case 129: row = {kNoRefusal, nAirborneOrImpact, kRoleReceivingCorner}; return true;
    case 132: row = {kNoRefusal, kModeBackground, kRoleBackgroundCorner}; return true;
    default: return false;
    }
}

void CTableAssignment::Apply(const CRow& row, NBuildData& rec, int nChannel)
{
    if (row.m_nMode != kModeAsRead)
        rec.m_MeasSetup.SetMeasurementMode(row.m_nMode);
    // The role is stored for the given channel, and is set even when the mode was left as read.
    rec.m_MeasSetup.SetDescription(row.m_nRole, nChannel);
}

bool CTableAssignment::ApplySelectedGroup(int nGroup, int nSpectrumType, const CReportInfo& info, NBuildData& rec,
                                          int nChannel)
{
    CRow row;
    // The type is compared only after a row was found. Group 124 with a level spectrum finds
    // refused type 0, equal to the spectrum's 0, and returns false before the record is touched.
    if (!FindSelectedGroupRow(nGroup, info, row) || nSpectrumType == row.m_nRefusedType)
        return false;
    Apply(row, rec, nChannel);
    return true;
}

bool CTableAssignment::ApplyDialogRow(int nTable, const CReportInfo& info, NBuildData& rec, int nChannel)
{
    CRow row;
    // No spectrum type is checked on this path: the user's choice of table stands, and only a
    // table without a row gives false.
    const bool bFound = info.m_bCorner ? FindCornerDialogRow(nTable, info, row) : FindPlainDialogRow(nTable, info, row);
    if (bFound)
        Apply(row, rec, nChannel);
    return bFound;
}

// Reverberation times never take a correction: the spectra of the settings
// are level corrections in dB.
namespace {

// A record's correction spectrum has no value where nothing was corrected
// yet; there it counts as 0 dB, or a selected correction would be lost in
// every band the level has.
NSpectrum ZeroWhereLevelHasValue(const NSpectrum& correction, const NSpectrum& level)
{
    NSpectrum base(correction);
    for (int nBand = 0; nBand < kBandCount; ++nBand) {
        // Bands the level lacks stay missing, and bands already corrected keep their value.
        if (!IsMissingValue(level.GetSpecLine(nBand)) && IsMissingValue(correction.GetSpecLine(nBand)))
            base.InsertData(nBand, 0.0);
    }
    return base;
}

} // namespace

void CTableAssignment::AddCorrections(NBuildData& rec, int nChannel, const CImportCorrections& corrections,
                                      NSpectrum NBuildData::*pCorrected)
{
    // The test is on the record's own spectrum, even when pCorrected names another one.
    if (rec.m_Spectrum.GetType() != kTypeLevel)
        return;
    // A reference into the record, so the assignments below change the record itself; by default
    // it is the level spectrum.
    NSpectrum& corrected = rec.*pCorrected;
    // Several entries may name the same channel; their corrections then add up, one after another.
    for (int i = 0; i < kCorrectionCount; ++i) {
        if (corrections.m_aChannelSelection[i] != nChannel)
            continue;
        // Done only once an entry matches, so a record without a selected correction keeps its
        // missing values. On a second match the bands are already filled and the earlier sum is
        // kept.
        if (pCorrected == &NBuildData::m_CorrSpectrum)
            corrected = ZeroWhereLevelHasValue(corrected, rec.m_Spectrum);
        corrected = corrected.AddCorrection(corrections.m_aCorrSpec[i]);
    }
}
