/*
 * Reads measurements from the pasted text of an analyser export and carries them into NBuildData
 * records. Read counts the measurements, then walks them from left to right; ReadMeasurement takes
 * edges, title, values and time from the columns starting at nFirstCol, and the band range it
 * finds tells where the next measurement starts. An error in one measurement discards them all.
 * CompleteRecord puts one measurement into a record and resets set-up values the export does not
 * supply.
 */
#include "AnalyserExport.h"

#include "editing/PastedNumber.h"

#include "AfxCheckedInt.h"

#include <climits>
#include <cmath>
#include <map>

namespace {
constexpr int kDateLine = 8;
constexpr int kTitleLine = 15;
constexpr int kBandKindLine = 22;
constexpr int kLowerEdgeLine = 24;
constexpr int kUpperEdgeLine = 25;
constexpr int kLastBand = 43;
const char* const kDefaultTitle = "01dB";

int CountOf(const CString& sText, const char* lpszSub)
{
    int nCount = 0;
    for (int nPos = sText.Find(lpszSub); nPos >= 0; nPos = sText.Find(lpszSub, nPos + 1))
        ++nCount;
    return nCount;
}

// The number of the digits at nPos (at most nLength characters), 0 when
// none stand there.
int NumberAt(const CString& sField, int nPos, int nLength)
{
    int nNumber = 0;
    for (int i = nPos; i < nPos + nLength && i < sField.GetLength() && sField[i] >= '0' && sField[i] <= '9'; ++i)
        nNumber = nNumber * 10 + (sField[i] - '0');
    return nNumber;
}

CString Trimmed(CString sText)
{
    sText.TrimLeft();
    sText.TrimRight();
    return sText;
}

} // namespace

// The fields of the lines used, each without its caption column; a field
// past a line's end is empty.
class CAnalyserExport::CColumns {
public:
    explicit CColumns(const CPastedText& text)
    {
        for (int nLine : {kDateLine, kTitleLine, kLowerEdgeLine, kUpperEdgeLine, kValueLine}) {
            std::vector<CString> aFields = text.Fields(nLine);
            // With the caption gone, column 0 is the first value column, which nFirstCol counts
            // from.
            aFields.erase(aFields.begin());
            m_lines[nLine] = std::move(aFields);
        }
    }
    CString Field(int nLine, int nCol) const
    {
        const std::vector<CString>& aFields = m_lines.at(nLine);
        return nCol >= 0 && nCol < static_cast<int>(aFields.size()) ? Trimmed(aFields[static_cast<size_t>(nCol)]) : CString();
    }

private:
    std::map<int, std::vector<CString>> m_lines;
};

CAnalyserExport::Status CAnalyserExport::Read(const CPastedText& text, std::vector<CMeasurement>& aMeasurements,
                                              CString& sUnclearValue)
{
    aMeasurements.clear();
    // Each field after a tab that begins with 3 counts as one measurement; without one, the text
    // is reported as kOctaveBands.
    const int nCount = CountOf(text.Line(kBandKindLine), "\t3");
    if (nCount == 0)
        return kOctaveBands;
    const CColumns columns(text);
    const int nValueTabs = CountOf(text.Line(kValueLine), "\t");
    int nFirstCol = 0;
    int nColsPerBand = 1;
    for (int i = 0; i < nCount; ++i) {
        CMeasurement meas;
        const Status status = ReadMeasurement(columns, nFirstCol, meas, sUnclearValue);
        if (status != kRead) {
            // Measurements already read are dropped too, so the caller gets either all of them or
            // none.
            aMeasurements.clear();
            return status;
        }
        // nSpan is one less than the number of bands. For two measurements of bands 20 to 37 it is
        // 17, and the wide layout needs more than 38 tabs: 36 tabs for one column per band stay
        // narrow, while 72 make it wide and let the second measurement start at column 36 instead
        // of 18.
        const int nSpan = meas.m_nUpperBand - meas.m_nLowerBand;
        // The first measurement decides the layout: more value columns than
        // one per band make the wide export with two columns per band.
        if (i == 0 && nValueTabs - 2 - nCount > nSpan * nCount)
            nColsPerBand = 2;
        nFirstCol += (nSpan + 1) * nColsPerBand;
        aMeasurements.push_back(std::move(meas));
    }
    return kRead;
}

CAnalyserExport::Status CAnalyserExport::ReadMeasurement(const CColumns& columns, int nFirstCol, CMeasurement& meas,
                                                         CString& sUnclearValue)
{
    if (!BandOfEdge(columns.Field(kLowerEdgeLine, nFirstCol), meas.m_nLowerBand) || meas.m_nLowerBand > kLastBand)
        return kLowerEdgeError;
    // An upper edge below the lower one is refused, so the loop over the bands runs at least once.
    if (!BandOfEdge(columns.Field(kUpperEdgeLine, nFirstCol), meas.m_nUpperBand) || meas.m_nUpperBand > kLastBand ||
        meas.m_nUpperBand < meas.m_nLowerBand)
        return kUpperEdgeError;
    meas.m_sTitle = columns.Field(kTitleLine, nFirstCol);
    if (meas.m_sTitle.IsEmpty())
        meas.m_sTitle = kDefaultTitle;
    for (int nBand = meas.m_nLowerBand; nBand <= meas.m_nUpperBand; ++nBand) {
        const CString sValue = columns.Field(kValueLine, nFirstCol + nBand - meas.m_nLowerBand);
        double dValue = kMissingValue;
        const CPastedNumber::Reading reading = CPastedNumber::ReadLeading(sValue, dValue);
        if (reading == CPastedNumber::Reading::kUnclear) {
            sUnclearValue = sValue;
            return kUnclearValue;
        }
        // A field without a number still adds an entry, so m_aValues has one for each band, as
        // CompleteRecord's indexing needs.
        meas.m_aValues.push_back(reading == CPastedNumber::Reading::kNumber ? dValue : kMissingValue);
    }
    // A date that can't be read is no error: the measurement is left untimed and the record keeps
    // its own time.
    meas.m_bTimed = TimeOf(columns.Field(kDateLine, nFirstCol), meas.m_Time);
    return kRead;
}

// Band n has the centre frequency 10^(n/10) Hz, rounded to the nominal
// frequency: 100 Hz is band 20, 1.25 kHz band 31. A field of some hundred
// digits reads as an infinite frequency, which has no band.
bool CAnalyserExport::BandOfEdge(const CString& sField, int& nBand)
{
    // The unit may follow the number directly ("100Hz"): it is no part of it.
    CString sNumber = sField;
    // kHz has to go first: replacing Hz before it would leave a k and lose the factor. "1.25kHz"
    // becomes 1250, whose 10 * log10 is 30.97 and rounds to band 31.
    const bool bKilo = sNumber.Replace("kHz", " ") > 0;
    sNumber.Replace("Hz", " ");
    double dFrequency = 0.0;
    if (CPastedNumber::ReadLeading(sNumber, dFrequency) != CPastedNumber::Reading::kNumber)
        return false;
    if (bKilo)
        dFrequency *= 1000.0;
    // Written as a negation so that a NaN is refused too; 1 Hz gives band 0, the lowest.
    if (!(dFrequency >= 1.0))
        return false;
    return AfxCheckedInt(std::floor(10.0 * std::log10(dFrequency) + 0.5), 0, INT_MAX, nBand);
}

// Day at 0-1, month at 3-4, then a four-digit year at 6-9 with the time at
// 11, 14 and 17, or a two-digit year of this century at 6-7 with the time at
// 9, 12 and 15.
bool CAnalyserExport::TimeOf(const CString& sField, CTime& time)
{
    const int nDay = NumberAt(sField, 0, 2);
    const int nMonth = NumberAt(sField, 3, 2);
    const int nLongYear = NumberAt(sField, 6, 4);
    // In "05.03.24 14:30:00" the digits at 6 end at the blank and give 24, below 1000, so the year
    // is 2024 and the time starts at 9. Where the time is absent, its parts read as 0, which is
    // midnight.
    const bool bShort = nLongYear < 1000;
    const int nYear = bShort ? NumberAt(sField, 6, 2) + 2000 : nLongYear;
    const int nTimePos = bShort ? 9 : 11;
    const int nHour = NumberAt(sField, nTimePos, 2);
    const int nMinute = NumberAt(sField, nTimePos + 3, 2);
    const int nSecond = NumberAt(sField, nTimePos + 6, 2);
    const bool bDate = nDay >= 1 && nDay <= 31 && nMonth >= 1 && nMonth <= 12 && nYear > 1970 && nYear < 3000;
    if (!bDate || nHour > 23 || nMinute > 59 || nSecond > 59)
        return false;
    time = CTime(nYear, nMonth, nDay, nHour, nMinute, nSecond);
    return true;
}

void CAnalyserExport::CMeasurement::CompleteRecord(NBuildData& rec) const
{
    // The type is saved first because the fresh NSpectrum, which clears the bands of the earlier
    // one, replaces it as well.
    const int nType = rec.m_Spectrum.GetType();
    rec.m_Spectrum = NSpectrum();
    rec.m_Spectrum.SetType(nType);
    rec.m_Spectrum.SetTitle(m_sTitle);
    for (int nBand = m_nLowerBand; nBand <= m_nUpperBand; ++nBand)
        rec.m_Spectrum.InsertSpecLine(nBand, m_aValues[static_cast<size_t>(nBand - m_nLowerBand)], 1, 1);
    if (m_bTimed)
        rec.m_Time = m_Time;
    CMeasSetup& setup = rec.m_MeasSetup;
    setup.SetActivateChannel(1);
    const int kNotGiven = CMeasSetup::kNotGiven;
    // The list deduces a single pointer type, so a setter can join it only with the same signature
    // as the others.
    for (auto pSet : {&CMeasSetup::SetCalcMethod, &CMeasSetup::SetDelay, &CMeasSetup::SetExcitation,
                      &CMeasSetup::SetNoiseDistance, &CMeasSetup::SetNoiseLevel, &CMeasSetup::SetNoiseType,
                      &CMeasSetup::SetReverbTime, &CMeasSetup::SetMeasurementTime})
        (setup.*pSet)(kNotGiven);
    for (int nChannel = 1; nChannel <= 2; ++nChannel) {
        setup.SetFullScale(kNotGiven, nChannel);
        for (auto pSet : {&CMeasSetup::SetInstrFileName, &CMeasSetup::SetInstrSWVersion,
                          &CMeasSetup::SetNameInstrument, &CMeasSetup::SetPortInstrument})
            (setup.*pSet)(CString(), nChannel);
    }
    setup.SetSensMic1(kNotGiven);
    setup.SetSensMic2(kNotGiven);
    setup.SetInstrumentType(kInstrumentType, 1);
    setup.SetInstrumentType(kSecondChannelInstrumentType, 2);
    setup.SetLowerFreq(m_nLowerBand);
    setup.SetUpperFreq(m_nUpperBand);
}
