// CSpectrumReader: a level file holds one level function; a reverberation
// file holds decay functions whose evaluation (T30, T20, T15) the parameter
// list names, one entry per decay. The families of instrument codes 1, 2, 9
// and 11 store three functions per decay, of which the first is the decay.

#include "SpectrumReader.h"

#include "InstrumentPath.h"
#include "PeriodLoader.h"
#include "RecordSetup.h"

namespace
{

const int kLevelObject = 0;
const int kReverberationObject = 9;
// The parameters are compared with ==, which works because these whole numbers are exact as
// floats.
const float kParT30 = 30.0f;
const float kParT20 = 20.0f;
const float kParT15 = 15.0f;
const float kParEnd = -1.0f;
// An import choice other than these two combines both decays when both are present.
const int kChoicePrimary = 0;
const int kChoiceSecondary = 1;
const int kMeasurementIndicatorSwitch = 1;   // GetMeasMIM value that switches the mode

// Tells whether a decay was found: KeepDecay sets the reverberation type on a spectrum it fills,
// and ChooseDecay looks for it.
bool HasType(const NSpectrum& spectrum, int nType)
{
    return spectrum.GetType() == nType;
}

} // namespace

// The file is held by reference and must outlive the reader.
CSpectrumReader::CSpectrumReader(FileInterface_T& file, int nInstrument, const CString& sPath,
                                 int nReverbImport)
    : m_file(file), m_nInstrument(nInstrument), m_sPath(sPath), m_nReverbImport(nReverbImport)
{
}

bool CSpectrumReader::IsEveryThirdFamily() const
{
    return m_nInstrument == 1 || m_nInstrument == 2 || m_nInstrument == 9 || m_nInstrument == 11;
}

// Returns 0, or -1 when a needed value cannot be read; the record may then be partly filled. The
// channel is selected before the band range is asked for, and the range is checked before a loader
// uses it.
int CSpectrumReader::Read(NBuildData& record, int nChannel, bool bReverberation, bool bTotalLossFactor)
{
    // A channel number other than 2 is read as channel 1.
    m_nChannel = nChannel == 2 ? 2 : 1;
    long lLower = 0;
    long lUpper = 0;
    char cBandwidth = 0;
    if (m_file.SetChannel(m_nChannel) != 0 || m_file.GetMeasLowerFrq(lLower) != 0 ||
        m_file.GetMeasUpperFrq(lUpper) != 0 || m_file.GetMeasBandwidth(cBandwidth) != 0)
        return -1;
    CReaderBandRange range(lLower, lUpper, cBandwidth);
    if (!range.IsReadable(CPeriodLoader::kBufferSize))
        return -1;
    int nResult = bReverberation ? ReadReverberation(record, range) : ReadLevel(record, range);
    if (nResult != 0)
        return nResult;

    // The title must follow the reading, because ReadReverberation replaces the whole spectrum and
    // would lose it.
    record.m_Spectrum.SetTitle(CInstrumentPath::FileName(m_sPath));
    int nMim = 0;
    // A file that cannot give this value is not an error; it keeps the ordinary mode.
    bool bSwitched = m_file.GetMeasMIM(nMim) == 0 && nMim == kMeasurementIndicatorSwitch;
    if (bReverberation)
    {
        // Total loss factors keep three decimals and reverberation times two; levels below keep
        // one.
        record.m_Spectrum.Round(bTotalLossFactor ? 3 : 2);
        record.m_MeasSetup.SetMeasurementMode(bSwitched ? 4 : 3);
    }
    else
    {
        record.m_Spectrum.Round(1);
        record.m_MeasSetup.SetMeasurementMode(bSwitched ? 2 : 0);
    }
    CRecordSetup::SetInstrument(record.m_MeasSetup, m_nInstrument, m_nChannel);
    return ReadSetup(record, range);
}

int CSpectrumReader::ReadLevel(NBuildData& record, const CReaderBandRange& range)
{
    CFunction level(2, 0, 2);
    int nIndex = -1;
    CPeriodLoader loader(m_file, range, CInstrumentBandRules::kLevel);
    // The order matters: the object is selected first, then its function, then the bands, and only
    // then are values loaded. The first failure stops the chain.
    if (m_file.SetA_Obj(kLevelObject, 0, true) != 0 || !m_file.IsFunctionMeasured(level, nIndex) ||
        m_file.SetFunction(level) != 0 || loader.SelectBands() != 0 ||
        loader.Load(0, record.m_Spectrum, true) != 0)
        return -1;
    // LastAverages belongs to the load just made, so it is read after Load.
    record.m_MeasSetup.SetNumbersOfAverages(loader.LastAverages());
    record.m_Spectrum.SetType(NSpectrum::kTypeLevel);
    return 0;
}

// An object without a usable decay passes ReadDecays with both spectra empty and fails in
// ChooseDecay.
int CSpectrumReader::ReadReverberation(NBuildData& record, const CReaderBandRange& range)
{
    NSpectrum t30(0, 0);
    NSpectrum t20(0, 0);
    if (ReadDecays(record, range, t30, t20) != 0)
        return -1;
    NSpectrum chosen(0, 0);
    if (!ChooseDecay(t30, t20, chosen))
        return -1;
    record.m_Spectrum = chosen;
    return 0;
}

// Reads the decay functions by the parameter list until its end mark or its
// end. The last function of the object is no decay and is never read.
int CSpectrumReader::ReadDecays(NBuildData& record, const CReaderBandRange& range, NSpectrum& t30,
                                NSpectrum& t20)
{
    CPeriodLoader loader(m_file, range, CInstrumentBandRules::kReverberation);
    int nFunctions = 0;
    CArray<float, float> pars;
    if (m_file.SetChannel(m_nChannel) != 0 || m_file.SetA_Obj(kReverberationObject, 0, true) != 0 ||
        loader.SelectBands() != 0 || m_file.GetMeas_nFunctions(nFunctions) != 0 ||
        m_file.GetMeasBA_RT_Pars(&pars) != 0)
        return -1;
    const int nStride = IsEveryThirdFamily() ? 3 : 1;
    NSpectrum work(0, 0);
    // i counts functions and p counts decays. With 7 functions and stride 3, functions 0 and 3 are
    // read for entries 0 and 1, and function 6 is left out as the last. With 0 or 1 function
    // nothing is read.
    for (int i = 0; i < nFunctions - 1; i += nStride)
    {
        CFunction function;
        if (m_file.GetMeasFunction(function, i) != 0 || m_file.SetFunction(function) != 0 ||
            loader.Load(0, work, true) != 0)
            return -1;
        record.m_MeasSetup.SetNumbersOfAverages(loader.LastAverages());
        int p = i / nStride;
        // Functions beyond the parameter list have no known evaluation, so reading stops.
        if (p >= pars.GetSize())
            break;
        // The end mark matches no target in KeepDecay, so the function loaded for it is dropped
        // before the loop ends.
        KeepDecay(pars[p], work, t30, t20);
        if (pars[p] == kParEnd)
            break;
    }
    return 0;
}

// T15 takes the T20 place for instrument 2 alone; other unmatched parameters are ignored. If a
// parameter occurs twice, the later decay replaces the earlier one.
void CSpectrumReader::KeepDecay(float fPar, const NSpectrum& work, NSpectrum& t30, NSpectrum& t20) const
{
    NSpectrum* pTarget = nullptr;
    if (fPar == kParT30)
        pTarget = &t30;
    else if (fPar == kParT20 || (fPar == kParT15 && m_nInstrument == 2))
        pTarget = &t20;
    if (!pTarget)
        return;
    *pTarget = work;
    // Set after the copy, which would otherwise overwrite the type that marks this decay as found.
    pTarget->SetType(NSpectrum::kTypeReverberation);
}

// Each single choice falls back to the other decay when its own is missing. chosen is untouched
// when the result is false.
bool CSpectrumReader::ChooseDecay(const NSpectrum& t30, const NSpectrum& t20, NSpectrum& chosen) const
{
    bool bT30 = HasType(t30, NSpectrum::kTypeReverberation);
    bool bT20 = HasType(t20, NSpectrum::kTypeReverberation);
    if (!bT30 && !bT20)
        return false;
    if (m_nReverbImport == kChoicePrimary)
        chosen = bT30 ? t30 : t20;
    else if (m_nReverbImport == kChoiceSecondary)
        chosen = bT20 ? t20 : t30;
    else
    {
        chosen = bT30 ? t30 : t20;
        // Combining needs both decays; with one alone, that one is used as it is.
        if (bT30 && bT20)
            CInstrumentBandRules::CombineDecays(chosen, t20);
    }
    return true;
}

int CSpectrumReader::ReadSetup(NBuildData& record, const CReaderBandRange& range)
{
    CMeasSetup& setup = record.m_MeasSetup;
    float fSensitivity = 0;
    float fFullscale = 0;
    CArray<int, int> version;
    dur_t duration;
    kel_time_t trigger;
    if (m_file.GetMeasSens(fSensitivity) != 0)
        return -1;
    setup.SetSensMic1(fSensitivity);
    setup.SetSensMic2(fSensitivity);
    if (m_file.GetMeasFullscale(fFullscale) != 0)
        return -1;
    CRecordSetup::SetFullScale(setup, fFullscale);
    if (m_file.GetInstrumentVersion(&version) != 0)
        return -1;
    setup.SetInstrSWVersion(CRecordSetup::VersionText(version), 1);
    if (m_file.GetMeasDuration(duration) != 0)
        return -1;
    // 1 hour, 2 minutes and 5 seconds give (60 + 2) * 60 + 5 = 3725 seconds.
    setup.SetMeasurementTime((duration.m_nHours * 60 + duration.m_nMinutes) * 60 + duration.m_nSeconds);
    CRecordSetup::SetBandLimits(setup, range);
    if (m_file.GetMeasTrigTime(trigger, true) != 0)
        return -1;
    record.m_Time = CRecordSetup::TriggerTime(trigger);
    // May come last because it does not touch the values set above: of the software versions it
    // empties only channel 2's, and channel 1 keeps the text from the file.
    CRecordSetup::SetNotGiven(setup);
    return 0;
}
