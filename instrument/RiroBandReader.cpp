#include "RiroBandReader.h"

#include "RiroReply.h"

#include "NSpectrum.h"
#include "res/resource.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kFieldWidth = 7;  // flag, five characters of value, separator
constexpr int kValueWidth = 5;
constexpr double kMissingLevel = -99.0;  // dB: the analyser's "no value"

enum : BYTE { kStatusPlain = 0, kStatusEstimated = 1, kStatusInvalid = 4 };

bool IsOneOf(char chFlag, LPCTSTR lpszFlags)
{
    return chFlag != '\0' && std::strchr(lpszFlags, chFlag) != nullptr;
}

} // namespace

// levels in dB, reverberation times in s; the analyser writes -99.0 for a band without a value
const CRiroBandReader::CFlags CRiroBandReader::kLeq = {
    "LEQ? %i,%i,%i,1,1", "LEQ? %i,%i,%i,%i,1", "E", "M", "A", true, -100.0, 200.0, IDS_RIRO_REGISTER_EMPTY_LEQ};
const CRiroBandReader::CFlags CRiroBandReader::kT20 = {
    "T20? %i,%i,%i,1,1", "T20? %i,%i,%i,%i,1", "e", "mo", "ga", false, -100.0, 100.0, IDS_RIRO_REGISTER_EMPTY_T20};

bool CRiroBandReader::IsEmptyRegister(const CString& sProbeReply)
{
    return !sProbeReply.IsEmpty() && sProbeReply[0] == 'A';
}

// the length of a reply that holds every band asked for, its last comma included
int CRiroBandReader::ReplyLength(int nBandSteps)
{
    return kFieldWidth * (nBandSteps + 1);
}

// Band i (0 to nBandSteps) sits at character 7i: its flag, then five
// characters of value. The status carries over from band to band: after an
// estimated band every plain band is estimated too, after an invalid band
// every plain band is skipped until an estimated one comes. The reply is
// read whole before a band is stored: a reply too short for all bands, or
// one value that is no number, stores nothing, as an overload stores nothing
// after it.
CRiroBandReader::EResult CRiroBandReader::Read(const CString& sReply, int nFirstBand, int nBandSteps,
                                               NSpectrum& rSpectrum, int& rnBadBand) const
{
    if (nBandSteps >= 0 && sReply.GetLength() < kFieldWidth * nBandSteps + kValueWidth + 1)
        return kShortReply;
    std::vector<CBand> bands;
    EResult eResult = kRead;
    BYTE nStatus = kStatusPlain;
    for (int i = 0; i <= nBandSteps; ++i) {
        const char chFlag = sReply[kFieldWidth * i];
        if (IsOneOf(chFlag, m_flags.lpszOverloaded)) {
            eResult = kOverload;
            break;
        }
        if (IsOneOf(chFlag, m_flags.lpszInvalid)) {
            nStatus = kStatusInvalid;
            continue;
        }
        if (IsOneOf(chFlag, m_flags.lpszEstimated))
            nStatus = kStatusEstimated;
        else if (nStatus == kStatusInvalid)
            continue;
        double dValue = 0.0;
        if (!CRiroReply::ParseNumber(CRiroReply::Field(sReply, kFieldWidth * i + 1, kFieldWidth * i + kValueWidth),
                                     m_flags.dMinValue, m_flags.dMaxValue, dValue)) {
            rnBadBand = nFirstBand + i;
            return kBadValue;
        }
        if (!m_flags.bSkipsMissing || dValue > kMissingLevel)
            bands.push_back({nFirstBand + i, dValue, nStatus});
    }
    for (const CBand& band : bands)
        rSpectrum.InsertSpecLine(band.nBand, band.dValue, 1, band.nStatus);
    return eResult;
}
