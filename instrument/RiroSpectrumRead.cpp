/*
 * Reads one register of the analyser through the link's port and writes it piece by piece into the
 * link's two records. The order matters, since replies feed later queries: the function mode goes
 * into the input queries, and the band range into the band queries. Whichever step fails shows its
 * own message, and the callers above it only pass the code up. A failed read can leave records
 * partly written, so their contents count only when the result is kRead. The port is still open on
 * return; the link's ClosePort, its next OpenPort or its destructor closes it.
 */
#include "RiroSpectrumRead.h"

#include "RiroSetup.h"

#include "AfxFormatString.h"
#include "CUserPresence.h"
#include "NBuildData.h"
#include "ThirdOctaveBandLabels.h"
#include "afxwin.h"
#include "res/resource.h"

namespace {

constexpr int kInstrumentType = 2;  // the Kel620 in a record's set-up
constexpr int kUnknownMeasurementTime = -999;

// The record's measurement mode by function and source mode; -1 for none.
int MeasurementMode(const CRiroReply::CFunctionMode& function)
{
    // Function 1 gives 0 for mode 1 and 2 for mode 2; any other function gives 3 and 4. So
    // function 2 with mode 2 yields 4.
    const int nBase = function.nFunction == 1 ? 0 : 3;
    if (function.nMode == 1)
        return nBase;
    if (function.nMode == 2)
        return function.nFunction == 1 ? 2 : 4;
    return -1;
}

} // namespace

// A failed port asks whether to try again. Every other failure, a silent or
// garbled analyser included, ends the read with its message: the caller
// files nothing of it.
int CRiroSpectrumRead::ReadSpectra(int nRegister)
{
    // There is no loop here: on kRetry the caller has to call again, and OpenPort then starts by
    // closing the port.
    if (m_link.OpenPort() != 0)
        return CUserPresence::MessageBoxWhenHere(IDS_RIRO_PORT_RETRY_READ, MB_YESNO) == IDYES ? kRetry : kFailed;
    CString sStatus;
    // QueryCommand keeps the bytes that came before a failure, so they are dropped here and
    // ReadRefusal never judges half a status.
    if (m_link.QueryCommand("MST?", sStatus, CRiroReply::kStatusReply) != 0)
        sStatus.Empty();
    if (const UINT nRefusal = CRiroReply::ReadRefusal(sStatus))
        return Fail(nRefusal);
    CString sFunction;
    CRiroReply::CFunctionMode function;
    if (!Query("GCM?", sFunction) || !CRiroReply::ParseFunctionMode(sFunction, function))
        return Fail(IDS_RIRO_NO_ANSWER);
    // Both inputs are read before any bands, so a failure on channel 2 ends the read before
    // channel 1's spectrum is touched.
    CRiroReply::CChannelInput input1, input2;
    if (ReadChannelInput(1, nRegister, function.nMode, input1) != kRead ||
        ReadChannelInput(2, nRegister, function.nMode, input2) != kRead)
        return kFailed;
    if (!input1.bOn && !input2.bOn)
        return Fail(IDS_RIRO_NO_CHANNEL);
    int nResult = kRead;
    if (input1.bOn)
        nResult = ReadChannel(m_link.m_Data1, nRegister, 1, function);
    // Channel 2 is skipped once channel 1 has failed or found its register empty, so the first bad
    // result is the one returned.
    if (input2.bOn && nResult == kRead)
        nResult = ReadChannel(m_link.m_Data2, nRegister, 2, function);
    // Runs whatever nResult is: the marks follow the inputs that are on, and only the return value
    // tells whether their bands arrived.
    SetActiveChannels(input1.bOn, input2.bOn);
    return nResult;
}

// "IAS? <channel>,<register>,<mode>": whether the channel is on, and then
// its full scale and microphone sensitivity into its record's set-up.
int CRiroSpectrumRead::ReadChannelInput(int nChannel, int nRegister, int nMode, CRiroReply::CChannelInput& rInput)
{
    CString sQuery, sReply;
    sQuery.Format("IAS? %i,%i,%i", nChannel, nRegister, nMode);
    if (!Query(sQuery, sReply, CRiroReply::kNumbersReply) || !CRiroReply::ParseChannelInput(sReply, rInput))
        return Fail(IDS_RIRO_NO_ANSWER);
    // A channel that is off is no failure, and its record stays as it was.
    if (!rInput.bOn)
        return kRead;
    CMeasSetup& setup = (nChannel == 1 ? m_link.m_Data1 : m_link.m_Data2).m_MeasSetup;
    setup.SetInstrumentType(kInstrumentType, 1);
    setup.SetFullScale(rInput.nFullScale, nChannel);
    if (nChannel == 1)
        setup.SetSensMic1(rInput.dSensitivity);
    else
        setup.SetSensMic2(rInput.dSensitivity);
    setup.SetMeasurementTime(kUnknownMeasurementTime);
    return kRead;
}

// Band range ("FLM?"), software version ("SWV?") and the bands of one channel.
int CRiroSpectrumRead::ReadChannel(NBuildData& rRecord, int nRegister, int nChannel,
                                   const CRiroReply::CFunctionMode& function)
{
    const bool bReverberation = function.nFunction == 2;
    if (bReverberation)
        rRecord.m_Spectrum.SetType(NSpectrum::kTypeReverberation);
    rRecord.m_Spectrum.SetTitle(nChannel == 1 ? m_sTitle : m_sTitle2);
    CString sQuery, sRange;
    sQuery.Format("FLM? %i, %i", nRegister, function.nFunction);
    if (!Query(sQuery, sRange))
        return Fail(IDS_RIRO_NO_ANSWER);
    // Tested before the range is parsed, so that an empty register returns its own code, -5,
    // instead of kFailed.
    if (!sRange.IsEmpty() && sRange[0] == ' ') {
        CUserPresence::MessageBoxWhenHere(IDS_RIRO_REGISTER_IS_EMPTY, MB_OK);
        return kRegisterEmpty;
    }
    CRiroReply::CBandRange range;
    if (!CRiroReply::ParseBandRange(sRange, range))
        return Fail(IDS_RIRO_BAD_BAND_RANGE);
    rRecord.m_MeasSetup.SetUpperFreq(range.nUpperBand);
    rRecord.m_MeasSetup.SetLowerFreq(range.nLowerBand);
    CString sVersion;
    if (!Query("SWV?", sVersion))
        return Fail(IDS_RIRO_NO_ANSWER);
    rRecord.m_MeasSetup.SetInstrSWVersion(sVersion, 1);
    // The PC's clock at the time of the read, not the time of the measurement.
    rRecord.m_Time = CTime::GetCurrentTime();
    // For a mode without a match the record keeps the measurement mode it had.
    if (const int nMode = MeasurementMode(function); nMode >= 0)
        rRecord.m_MeasSetup.SetMeasurementMode(nMode);
    return ReadBands(rRecord, nRegister, nChannel, range, bReverberation ? CRiroBandReader::kT20 : CRiroBandReader::kLeq);
}

// A probe for one band tells an empty register; then all bands in one reply.
int CRiroSpectrumRead::ReadBands(NBuildData& rRecord, int nRegister, int nChannel, const CRiroReply::CBandRange& range,
                                 const CRiroBandReader::CFlags& flags)
{
    CString sQuery, sProbe;
    sQuery.Format(flags.lpszProbeQuery, nRegister, nChannel, range.nLowerFrequency);
    if (!Query(sQuery, sProbe))
        return Fail(IDS_RIRO_NO_ANSWER);
    if (CRiroBandReader::IsEmptyRegister(sProbe))
        return Fail(flags.nEmptyRegisterMessage);
    CString sBands;
    // The last number is a count of bands, one more than the steps between them: 15 steps ask for
    // 16 values.
    sQuery.Format(flags.lpszValueQuery, nRegister, nChannel, range.nLowerFrequency, range.GetBandSteps() + 1);
    // The expected length also extends the time limit in QueryCommand by 20 ms per byte, so 200
    // bytes add 4000 ms to the wait for the first one.
    const CRiroReply::CForm bandsForm = {&CRiroReply::IsNumbersForm,
                                         CRiroBandReader::ReplyLength(range.GetBandSteps())};
    if (!Query(sQuery, sBands, bandsForm))
        return Fail(IDS_RIRO_NO_ANSWER);
    const int nFirstBand = CRiroReply::FrequencyToBand(range.nLowerFrequency);
    int nBadBand = 0;
    switch (CRiroBandReader(flags).Read(sBands, nFirstBand, range.GetBandSteps(), rRecord.m_Spectrum, nBadBand)) {
    case CRiroBandReader::kOverload:
        return Fail(IDS_RIRO_OVERLOAD);
    case CRiroBandReader::kShortReply:
        return Fail(IDS_RIRO_SHORT_BANDS);
    case CRiroBandReader::kBadValue:
        return FailForBand(nBadBand, sQuery);
    default:
        return kRead;
    }
}

// Which records the read filled: 0 both, 1 channel 1's, 2 channel 2's.
void CRiroSpectrumRead::SetActiveChannels(bool bChannel1, bool bChannel2)
{
    if (bChannel1 && bChannel2) {
        m_link.m_nReadChannels = 0;
        m_link.m_Data1.m_MeasSetup.SetActivateChannel(1);
        m_link.m_Data2.m_MeasSetup.SetActivateChannel(2);
    } else if (bChannel2) {
        m_link.m_nReadChannels = 2;
        m_link.m_Data2.m_MeasSetup.SetActivateChannel(2);
    } else {
        // Channel 1 alone: ReadSpectra has already returned when neither channel is on.
        m_link.m_nReadChannels = 1;
        m_link.m_Data1.m_MeasSetup.SetActivateChannel(1);
    }
}

bool CRiroSpectrumRead::Query(const CString& sCommand, CString& rsReply, const CRiroReply::CForm& form)
{
    // The link appends to the reply it is given, so text left from an earlier query would end up
    // in front of this one.
    rsReply.Empty();
    return m_link.QueryCommand(sCommand, rsReply, form) == 0;
}

int CRiroSpectrumRead::Fail(UINT nMessage)
{
    CUserPresence::MessageBoxWhenHere(nMessage, MB_OK);
    return kFailed;
}

// Names the band by its nominal frequency, and the query that sent it.
int CRiroSpectrumRead::FailForBand(int nBand, const CString& sQuery)
{
    // A band outside the label table gets an empty name, and the message still shows the query.
    const CString sBand = nBand >= 0 && nBand < kBandLabelCount ? ThirdOctaveBandLabels[nBand] : CString();
    CString sMessage;
    AfxFormatString2(sMessage, IDS_RIRO_BAD_BAND_VALUE, sBand, sQuery);
    CUserPresence::MessageBoxWhenHere(sMessage, MB_OK);
    return kFailed;
}
