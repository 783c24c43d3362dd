// Fuzz target: the analyser's reply lines as every reader of the serial link
// takes them: the states, the function and source mode, a channel's input,
// the band range, the sensitivities, and the Leq and T20 band fields for as
// many bands as the reply's length holds.

#include "FuzzInput.h"

#include "instrument/RiroBandReader.h"
#include "instrument/RiroReply.h"

#include "NSpectrum.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const CString sReply = CFuzzInput(pData, nSize).Text().c_str();
    CRiroReply::IsStatusForm(sReply);
    CRiroReply::IsNumbersForm(sReply);
    CRiroReply::ReadRefusal(sReply);
    CRiroReply::StartRefusal(sReply);
    CRiroReply::IsStandBy(sReply);
    CRiroReply::CFunctionMode function;
    CRiroReply::ParseFunctionMode(sReply, function);
    int nMode = 0;
    CRiroReply::ParseSourceMode(sReply, nMode);
    CRiroReply::CChannelInput input;
    CRiroReply::ParseChannelInput(sReply, input);
    CRiroReply::CSensitivities sensitivities;
    CRiroReply::ParseSensitivities(sReply, sensitivities);
    CRiroReply::CBandRange range;
    if (CRiroReply::ParseBandRange(sReply, range))
        CRiroReply::FrequencyToBand(range.nLowerFrequency);
    // The band steps the read asks for come from a band range: 0 to 43.
    const int nBandSteps = static_cast<int>(std::min<size_t>(nSize / 7, 43));
    for (const CRiroBandReader::CFlags* pFlags : {&CRiroBandReader::kLeq, &CRiroBandReader::kT20}) {
        NSpectrum spectrum;
        int nBadBand = 0;
        CRiroBandReader(*pFlags).Read(sReply, 17, nBandSteps, spectrum, nBadBand);
    }
    return 0;
}
