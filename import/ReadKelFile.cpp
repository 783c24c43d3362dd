// CReadKelFile: opening classifies the file once (instrument, channels in
// use, bandwidth, measurement kind, multi-table file); the reading operations
// then rely on it. Every failure comes back as a code; the import handlers
// turn it into their message.

#include "ReadKelFile.h"

#include "ConverterSpectrumReader.h"
#include "SpectrumReader.h"
#include "TableReader.h"

#include "CPrivateProfile.h"
#include "res/resource.h"

namespace
{

// Type 2 alone gives kRefusedInstrument. kRefusedFile covers other unmapped types, files without a
// measured channel 1 or 2, and converter files with neither one nor two channels.
const int kRefusedInstrument = -116;
const int kRefusedFile = -999;
const int kRefusedMode = -99;
const int kHighestChannel = 32;
const int kChoiceAutomatic = 2;
const int kReadKelFileConverterInstrument = 12;

// The instrument type of the file and the program's instrument code for it.
struct CInstrumentMapping
{
    int m_nType;
    int m_nCode;
};

// Several types may share a code, as 10, 11 and 16 share 11. No entry may use code 4, because
// Classify takes that value as "not found".
const CInstrumentMapping kInstruments[] = {
    {1, 3}, {3, 0}, {4, 2}, {7, 1}, {10, 11}, {11, 11}, {16, 11}, {12, 9}, {15, 12},
};
// The two are on different scales: the first is a type as the file reports it, the second a
// program code. Type 4 is accepted and becomes code 2.
const int kRefusedType = 2;
const int kRefusedCode = 4;

const char kProtocolSection[] = "PROTOCOL DATA";
// The size includes the terminating zero, so longer values are cut to 99 characters.
const DWORD kDescriptionBufferSize = 100;

// These are modes as the file library reports them, not record modes: 5 counts as reverberation
// here, while the paste files record mode 5 in table 125.
bool IsReverberationMode(int nMode)
{
    return nMode == 3 || nMode == 5 || nMode == 20;
}

bool IsLevelMode(int nMode)
{
    return nMode == 0 || nMode == 1 || nMode == 2 || nMode == 6;
}

// Takes the program's code, not the file's type, so it can be asked only after the mapping.
bool MayBeSurveyFile(int nCode)
{
    return nCode == 1 || nCode == 9 || nCode == 11;
}

CString ProfileString(const CString& sPath, const CString& sKey)
{
    char szValue[kDescriptionBufferSize] = {};
    AfxGetPrivateProfileString(kProtocolSection, sKey, "", szValue, kDescriptionBufferSize, sPath);
    return szValue;
}

// A missing key gives -999; the cast turns the unsigned result back into that negative number.
int ProfileInt(const CString& sPath, const char* szKey)
{
    return int(AfxGetPrivateProfileInt(kProtocolSection, szKey, -999, sPath));
}

CString StringFromTable(UINT nId)
{
    CString sText;
    sText.LoadString(nId);
    return sText;
}

} // namespace

// The host is kept as a plain pointer and not deleted here; it must outlive the reader, since
// later reads ask it again.
CReadKelFile::CReadKelFile(CImportHost* pHost) : m_pHost(pHost)
{
}

// A reader holds one open file at a time: opening either kind closes both,
// so no read reaches a file opened before.
void CReadKelFile::Reset(const CString& sPath)
{
    m_pFileInterface.reset();
    m_pConverter.reset();
    m_sFileName = sPath;
    // ScanChannels relies on this -1 both to combine the channels and to notice that none was
    // measured.
    m_nChannelUse = -1;
    m_nInstrument = -1;
    // While this is false the spectrum and table reads return -1, so a file counts as readable
    // only once classification has set it.
    m_bBandwidthOk = false;
    m_bReverberation = false;
    m_bSurveyFile = false;
}

int CReadKelFile::OpenFile(CString sPath)
{
    Reset(sPath);
    try
    {
        // The library's constructor reports failure by throwing an int. The pointer then stays
        // empty from Reset, and later reads return -1 instead of reaching a half-opened file.
        m_pFileInterface = std::make_unique<FileInterface_T>(static_cast<LPCTSTR>(sPath), nullptr, false);
    }
    catch (int nCode)
    {
        return nCode;
    }
    return Classify();
}

// The channel scan comes before the bandwidth and mode queries, so these run with the channel
// selected that will be read first.
int CReadKelFile::Classify()
{
    int nType = 0;
    if (int nResult = m_pFileInterface->GetInstrumentType(nType))
        return nResult;
    m_nInstrument = kRefusedCode;
    for (const CInstrumentMapping& mapping : kInstruments)
    {
        if (mapping.m_nType == nType)
            m_nInstrument = mapping.m_nCode;
    }
    if (m_nInstrument == kRefusedCode)
        return nType == kRefusedType ? kRefusedInstrument : kRefusedFile;
    if (int nResult = ScanChannels())
        return nResult;
    return ClassifyMode();
}

// Channels 1 and 2 decide the channel use; the others are asked too and
// change nothing. The reader is left on the channel it will read first.
int CReadKelFile::ScanChannels()
{
    CArray<CA_Obj, CA_Obj&> objects;
    for (int nChannel = 1; nChannel <= kHighestChannel; ++nChannel)
    {
        m_pFileInterface->SetChannel(nChannel);
        // The conditions must keep this order: the array is reused for all channels, so it is
        // looked at only after a successful call, and its first element only when there is one.
        bool bMeasured = m_pFileInterface->GetMeasA_Objs(&objects) == 0 && objects.GetSize() > 0 &&
                         objects[0].m_nPeriods != 0;
        // The result is 0 for both channels, otherwise the channel's number. It depends on channel
        // 1 being asked first: 1 then 2 gives 0, 2 alone gives 2, and a file measured only on
        // channel 5 stays at -1 and is refused.
        if (bMeasured && nChannel == 1)
            m_nChannelUse = 1;
        else if (bMeasured && nChannel == 2)
            m_nChannelUse = m_nChannelUse == 1 ? 0 : 2;
    }
    if (m_nChannelUse == -1)
        return kRefusedFile;
    m_pFileInterface->SetChannel(m_nChannelUse == 2 ? 2 : 1);
    return 0;
}

int CReadKelFile::ClassifyMode()
{
    char cBandwidth = 0;
    if (int nResult = m_pFileInterface->GetMeasBandwidth(cBandwidth))
        return nResult;
    // Another bandwidth does not fail the opening; callers learn of it through IsBandwidthOk, and
    // the reads return -1.
    m_bBandwidthOk = cBandwidth == 1 || cBandwidth == 2;
    int nMode = 0;
    if (int nResult = m_pFileInterface->GetMeasMode(nMode))
        return nResult;
    m_bReverberation = IsReverberationMode(nMode);
    if (!m_bReverberation && !IsLevelMode(nMode))
    {
        // The file stays open after this refusal, so the flag is cleared to keep the spectrum and
        // table reads from using it.
        m_bBandwidthOk = false;
        return kRefusedMode;
    }
    // With code 0, a mode other than 2 withdraws readability, yet the opening itself still returns
    // 0.
    if (m_nInstrument == 0)
    {
        int nSecondMode = 0;
        if (int nResult = m_pFileInterface->GetMeasMode(nSecondMode))
            return nResult;
        if (nSecondMode != 2)
            m_bBandwidthOk = false;
    }
    // The mode alone does not settle it: the measurement type text must also contain one of the
    // two words, in this letter case.
    if (MayBeSurveyFile(m_nInstrument) && nMode == 6)
    {
        CString sType;
        m_pFileInterface->GetMeasBA_MeasType(sType);
        m_bSurveyFile = sType.Find("Engineering") >= 0 || sType.Find("Survey") >= 0;
    }
    return 0;
}

// Before a successful scan there is no channel use, and the caller gets the refusal code instead
// of the internal -1.
int CReadKelFile::GetChannelUse() const
{
    return m_nChannelUse == -1 ? kRefusedFile : m_nChannelUse;
}

int CReadKelFile::ReverbImport() const
{
    return m_pHost ? m_pHost->GetReverbImport() : kChoiceAutomatic;
}

int CReadKelFile::ReadSpectrum(NBuildData& record, int nChannel, CReportInfo info)
{
    if (!m_pFileInterface || !m_bBandwidthOk)
        return -1;
    // The reader lives for this one call and borrows the open file. Of info only the total loss
    // factor flag is passed on.
    CSpectrumReader reader(*m_pFileInterface, m_nInstrument, m_sFileName, ReverbImport());
    return reader.Read(record, nChannel, m_bReverberation, info.m_bTotalLossFactor);
}

int CReadKelFile::OpenConverterFile(CString sPath)
{
    Reset(sPath);
    // Held locally until Open succeeds, so a failed opening leaves m_pConverter empty and
    // ReadConverterSpectrum returns -1.
    auto pConverter = std::make_unique<Kel270Converter::CKel270Converter>(sPath);
    if (int nResult = pConverter->Open())
        return nResult;
    m_pConverter = std::move(pConverter);
    m_nInstrument = kReadKelFileConverterInstrument;
    int nChannels = 0;
    if (int nResult = m_pConverter->GetChannelsCount(nChannels))
        return nResult;
    if (nChannels != 1 && nChannels != 2)
        return kRefusedFile;
    // Same coding as in ScanChannels: one channel gives 1, two give 0. Channel 2 alone does not
    // arise here.
    m_nChannelUse = nChannels == 1 ? 1 : 0;
    m_pConverter->SetChannel(1);
    int nBandwidth = 0;
    if (int nResult = m_pConverter->GetBandwidth(nBandwidth))
        return nResult;
    // For converter files it is enough that the bandwidth could be read; its value is not compared
    // with anything.
    m_bBandwidthOk = true;
    return 0;
}

int CReadKelFile::ReadConverterSpectrum(NBuildData& record, int nChannel, CReportInfo /*info*/)
{
    if (!m_pConverter || !m_bBandwidthOk)
        return -1;
    CConverterSpectrumReader reader(*m_pConverter, m_sFileName);
    return reader.Read(record, nChannel);
}

// The calling method decides between survey and project reading; m_bSurveyFile is not consulted. A
// file opened with OpenConverterFile gives -1, because Reset emptied m_pFileInterface.
int CReadKelFile::ReadTables(CList<NBuildData, NBuildData&>& records, int nTable,
                             const CReportInfo& info, bool bSurvey)
{
    if (!m_pFileInterface || !m_bBandwidthOk)
        return -1;
    CTableReader reader(*m_pFileInterface, bSurvey ? CTableReader::kSurveyFile : CTableReader::kProjectFile,
                        m_nInstrument, m_sFileName, m_pHost);
    return reader.Read(records, nTable, info);
}

int CReadKelFile::ReadProjectTable(CList<NBuildData, NBuildData&>& records, int nTable, CReportInfo info)
{
    return ReadTables(records, nTable, info, false);
}

int CReadKelFile::ReadSurveyTables(CList<NBuildData, NBuildData&>& records, int nTable, CReportInfo info)
{
    return ReadTables(records, nTable, info, true);
}

// One body serves both room getters through the member pointer. dValue is written only on success,
// so the caller's default survives a failure. The bandwidth flag is not asked, and the file is
// left on channel 1.
int CReadKelFile::ReadRoomValue(int (FileInterface_T::*pGet)(float&), double& dValue)
{
    if (!m_pFileInterface || m_pFileInterface->SetChannel(1) != 0)
        return -1;
    float fValue = 0;
    int nResult = ((*m_pFileInterface).*pGet)(fValue);
    if (nResult == 0)
        dValue = fValue;
    return nResult;
}

int CReadKelFile::GetRoomArea(double& dArea)
{
    return ReadRoomValue(&FileInterface_T::GetMeasBA_RoomArea, dArea);
}

int CReadKelFile::GetRoomVolume(double& dVolume)
{
    return ReadRoomValue(&FileInterface_T::GetMeasBA_RoomVolume, dVolume);
}

// The room word completes the key, as in "Condition Receive". A missing key gives an empty text,
// which replaces whatever the caller's string held.
void CReadKelFile::ReadRoomDescription(CString& sCondition, CString& sType, CString& sLocation,
                                       const CString& sPath, const char* szRoom)
{
    sCondition = ProfileString(sPath, CString("Condition ") + szRoom);
    sType = ProfileString(sPath, CString("Type ") + szRoom);
    sLocation = ProfileString(sPath, CString("Location ") + szRoom);
}

void CReadKelFile::ReadReceiveRoomDescription(CString& sCondition, CString& sType, CString& sLocation,
                                              CString sPath)
{
    ReadRoomDescription(sCondition, sType, sLocation, sPath, "Receive");
}

void CReadKelFile::ReadSendRoomDescription(CString& sCondition, CString& sType, CString& sLocation,
                                           CString sPath)
{
    ReadRoomDescription(sCondition, sType, sLocation, sPath, "Send");
}

// The file's "Filter" key stands for no text of its own: the filter of these
// projects is always one-third octaves, so the key is not read.
void CReadKelFile::ReadFilterText(CString& sText, CString /*sPath*/)
{
    sText = StringFromTable(IDS_FILTER_THIRD_OCTAVE);
}

void CReadKelFile::ReadNoiseText(CString& sText, CString sPath)
{
    // A missing key or a number outside 0 to 3 leaves sText as the caller passed it.
    switch (ProfileInt(sPath, "Noise"))
    {
    case 0:
        sText = StringFromTable(IDS_FILTER_THIRD_OCTAVE);
        break;
    case 1:
        sText = StringFromTable(IDS_NOISE_PINK);
        break;
    case 2:
        sText = "MLS";
        break;
    case 3:
        sText = StringFromTable(IDS_NOISE_TRAFFIC);
        break;
    default:
        break;
    }
}
