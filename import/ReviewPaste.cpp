/*
 * Turns level records read from the clipboard into measurements of the selected project.
 * ChooseTable comes first: it remembers the project and builds a template record with the mode and
 * role of the target table. Paste then copies that template for each record, adds the record's own
 * data and files the result, and it may run for several blocks. Finish recalculates once at the
 * end. The project pointer and the template are the state these steps share.
 */
#include "ReviewPaste.h"

#include "RecordSetup.h"

#include "model/ProjectDoc.h"
#include "res/resource.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kNotGiven = -999;
const char kSourceName[] = "Kelsight";

// These tables are refused with a message, whether selected in the tree or named in the dialog,
// because the pasted records are level spectra.
bool IsReverberationTable(int nTableId)
{
    return nTableId == 124 || nTableId == 126;
}

// The setup every pasted record shares: the mode, the role on both
// channels, and no calculation, excitation, noise or instrument link.
NBuildData PreparedRecord(int nMode, int nRole)
{
    NBuildData rec;
    CMeasSetup& setup = rec.m_MeasSetup;
    setup.SetMeasurementMode(nMode);
    setup.SetDescription(nRole, 1);
    setup.SetDescription(nRole, 2);
    // The seven setters share one signature, so a list of member pointers can give them all -999.
    for (void (CMeasSetup::*pSet)(int) : {&CMeasSetup::SetCalcMethod, &CMeasSetup::SetDelay, &CMeasSetup::SetExcitation,
                                          &CMeasSetup::SetNoiseDistance, &CMeasSetup::SetNoiseLevel,
                                          &CMeasSetup::SetNoiseType, &CMeasSetup::SetReverbTime})
        (setup.*pSet)(kNotGiven);
    setup.SetCalcPrimary(CString());
    setup.SetCalcSecondary(CString());
    for (int nChannel = 1; nChannel <= 2; ++nChannel) {
        setup.SetInstrFileName(CString(), nChannel);
        setup.SetNameInstrument(CString(), nChannel);
        setup.SetPortInstrument(CString(), nChannel);
    }
    setup.SetInstrSWVersion(CString(), 2);
    return rec;
}

// The review program shows five decimals; the value is taken as shown.
double AsShown(float fLevel)
{
    // Even the largest float needs only 46 characters with its sign and five decimals, so 64 are
    // enough. The float nearest 63.35 is about 63.3499985; it prints as 63.35000 and returns as
    // 63.35, so the later rounding to one decimal starts from the shown value.
    char szValue[64];
    std::snprintf(szValue, sizeof szValue, "%5.5f", static_cast<double>(fLevel));
    return std::strtod(szValue, nullptr);
}

}  // namespace

// The outputs are untouched when the result is false. With only m_bImpact set, table 122 still
// gets mode 0 while table 123 gets mode 1. The corner flag matters for tables 128 and 129 alone.
bool CReviewPaste::TableSetup(const CReportInfo& info, int nTableId, bool bCornerDialog, int& rnMode, int& rnRole)
{
    switch (nTableId) {
    case 122:
        rnMode = info.m_bImpactAirborne ? 1 : 0;
        rnRole = 0;
        return true;
    case 123:
        rnMode = info.m_bImpact || info.m_bImpactAirborne ? 1 : 0;
        rnRole = 1;
        return true;
    case 125:
        rnMode = 5;
        rnRole = 2;
        return true;
    case 132:
        rnMode = 5;
        rnRole = 10;
        return true;
    case 128:
        rnMode = 0;
        rnRole = bCornerDialog ? 8 : 0;
        return true;
    case 129:
        rnMode = 0;
        rnRole = bCornerDialog ? 9 : 1;
        return true;
    default:
        return false;
    }
}

// A refusal after a project was found leaves m_pProject set, so Paste must follow only a true
// result.
bool CReviewPaste::ChooseTable()
{
    m_pProject = m_host.GetSelectedProject();
    if (m_pProject == nullptr)
        return false;
    const CReportInfo& info = m_pProject->m_ReportInfo;
    const int nGroup = m_host.GetSelectedGroup();
    int nMode = 0;
    int nRole = 0;
    if (IsReverberationTable(nGroup)) {
        m_host.ShowImportMessage(IDS_DATA_TYPE_CONFLICT);
        return false;
    }
    if (nGroup == 130 || nGroup == 131) {
        m_Prepared = PreparedRecord(0, nGroup == 130 ? -999 : -1);
        return true;
    }
    // A table selected directly passes false for the corner flag, so 128 and 129 get roles 0 and 1
    // here; roles 8 and 9 come only through the dialog.
    if (TableSetup(info, nGroup, false, nMode, nRole)) {
        m_Prepared = PreparedRecord(nMode, nRole);
        return true;
    }
    // The dialog receives a pointer to this record, so it must be filled before the exchange is
    // set up. The final template replaces it once a table is accepted.
    m_Prepared = PreparedRecord(0, 0);
    CAssignExchange exchange;
    exchange.m_pChannel1 = &m_Prepared;
    exchange.m_pReportInfo = &info;
    exchange.m_sPath = kSourceName;
    if (!m_host.RunAssignDialog(exchange, info.m_bCorner) || exchange.m_nTable1 < 0)
        return false;
    if (IsReverberationTable(exchange.m_nTable1)) {
        m_host.ShowImportMessage(IDS_DATA_TYPE_CONFLICT);
        return false;
    }
    if (!TableSetup(info, exchange.m_nTable1, info.m_bCorner, nMode, nRole))
        return false;
    m_Prepared = PreparedRecord(nMode, nRole);
    return true;
}

void CReviewPaste::Paste(const std::vector<CReviewRecord>& records)
{
    if (m_pProject == nullptr)
        return;
    for (const CReviewRecord& review : records)
        m_pProject->AddMeasurement(RecordOf(review), FALSE);
}

// The records join the tables' averages and the results at once, as every
// other filing of measurements does.
void CReviewPaste::Finish()
{
    if (m_pProject != nullptr)
        m_pProject->Recalculate(0);
}

NBuildData CReviewPaste::RecordOf(const CReviewRecord& review) const
{
    // Works on a copy, so one record's data cannot carry over into the next.
    NBuildData rec = m_Prepared;
    rec.m_Spectrum = NSpectrum();
    rec.m_Spectrum.SetType(NSpectrum::kTypeLevel);
    rec.m_Spectrum.SetTitle(review.m_sTitle);
    CMeasSetup& setup = rec.m_MeasSetup;
    setup.SetActivateChannel(review.m_nChannel);
    setup.SetSensMic1(review.m_dSensitivity);
    setup.SetSensMic2(review.m_dSensitivity);
    CRecordSetup::SetFullScale(setup, review.m_dFullScale);
    for (int nChannel = 1; nChannel <= 2; ++nChannel) {
        setup.SetInstrSWVersion(review.m_sSWVersion, nChannel);
        setup.SetInstrumentType(review.m_nInstrumentType, nChannel);
    }
    setup.SetLowerFreq(review.m_nLowerBand);
    setup.SetUpperFreq(review.m_nUpperBand);
    setup.SetMeasurementTime(review.m_nMeasurementTime);
    rec.m_Time = CTime(review.m_nYear, review.m_nMonth, review.m_nDay, review.m_nHour, review.m_nMinute,
                       review.m_nSecond);
    // Levels are stored upwards from the lower band: with lower band 17, three levels go to bands
    // 17, 18 and 19.
    for (std::size_t i = 0; i < review.m_afLevels.size(); ++i)
        rec.m_Spectrum.InsertSpecLine(review.m_nLowerBand + static_cast<int>(i), AsShown(review.m_afLevels[i]), 1, 1);
    rec.m_Spectrum.Round(1);
    return rec;
}
