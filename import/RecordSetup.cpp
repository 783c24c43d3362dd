/*
 * Fills the parts of a measurement set-up that do not depend on the kind of file being read, by
 * writing into the caller's record or returning a converted value. The functions keep no state
 * between calls. Both the file reader and the paste code use them, so a changed default or limit
 * reaches both.
 */
#include "RecordSetup.h"

#include "AfxCheckedInt.h"

namespace
{

const int kNotGiven = -999;
const int kFullScaleLimit = 1000;  // dB either way
const int kLastUnsetYear = 1900;

bool IsCalendarTime(const kel_time_t& time)
{
    return time.m_nMonth >= 1 && time.m_nMonth <= 12 && time.m_nDay >= 1 && time.m_nDay <= 31 &&
           time.m_nHour >= 0 && time.m_nHour <= 23 && time.m_nMinute >= 0 && time.m_nMinute <= 59 &&
           time.m_nSecond >= 0 && time.m_nSecond <= 59;
}

} // namespace

// Channel 1's software version is left alone, so a caller may set it before this call.
void CRecordSetup::SetNotGiven(CMeasSetup& setup)
{
    setup.SetCalcMethod(kNotGiven);
    setup.SetDelay(kNotGiven);
    setup.SetExcitation(kNotGiven);
    setup.SetNoiseDistance(kNotGiven);
    setup.SetNoiseLevel(kNotGiven);
    setup.SetNoiseType(kNotGiven);
    setup.SetReverbTime(kNotGiven);
    setup.SetCalcPrimary(CString());
    setup.SetCalcSecondary(CString());
    for (int nChannel = 1; nChannel <= 2; ++nChannel)
    {
        setup.SetInstrFileName(CString(), nChannel);
        setup.SetNameInstrument(CString(), nChannel);
        setup.SetPortInstrument(CString(), nChannel);
    }
    setup.SetInstrSWVersion(CString(), 2);
}

// The value is cut to whole decibels, as the set-up has always kept it.
void CRecordSetup::SetFullScale(CMeasSetup& setup, double dFullScale)
{
    // Starts at -999, so a value the check refuses is stored as not given.
    int nFullScale = kNotGiven;
    AfxCheckedInt(dFullScale, -kFullScaleLimit, kFullScaleLimit, nFullScale);
    setup.SetFullScale(nFullScale, 1);
    setup.SetFullScale(nFullScale, 2);
}

CString CRecordSetup::VersionText(const CArray<int, int>& version)
{
    // The numbers 4, 2, 7 give "4.2" and 3, 0 give "3.0", but a lone 4 gives an empty text.
    int nMajor = version.GetSize() >= 2 ? version[0] : 0;
    int nMinor = version.GetSize() >= 2 ? version[1] : 0;
    CString sText;
    if (nMajor > 0 || nMinor > 0)
        sText.Format("%d.%d", nMajor, nMinor);
    return sText;
}

CTime CRecordSetup::TriggerTime(const kel_time_t& time)
{
    if (time.m_nYear <= kLastUnsetYear || !IsCalendarTime(time))
        return CTime(1970, 1, 1, 1, 1, 1);
    return CTime(time.m_nYear, time.m_nMonth, time.m_nDay, time.m_nHour, time.m_nMinute,
                 time.m_nSecond);
}

// Stores band numbers, not the file's indexes: octave indexes 2 to 14 with step 3 become 6 and 42.
void CRecordSetup::SetBandLimits(CMeasSetup& setup, const CReaderBandRange& range)
{
    setup.SetLowerFreq(range.LowerBand());
    setup.SetUpperFreq(range.UpperBand());
}

void CRecordSetup::SetInstrument(CMeasSetup& setup, int nInstrument, int nChannel)
{
    setup.SetInstrumentType(nInstrument, 1);
    setup.SetInstrumentType(nInstrument, 2);
    setup.SetActivateChannel(nChannel);
}
