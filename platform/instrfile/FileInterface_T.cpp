// FileInterface_T: the file is read and checked whole when it is opened, so
// every later operation only looks things up. Each operation first asks the
// file's fault plan (its Fail statements), which lets a test file make any
// operation fail with a code of its choice.

#include "FileInterface_T.h"

#include "CInstrumentFileParser.h"
#include "FvxCodes.h"

#include <cassert>

namespace
{

// Has to match the highest channel number that the parser accepts.
const int kFileInterfaceHighestChannel = 32;

} // namespace

// Failures to open or parse leave the constructor as a thrown int, whereas the operations below
// return their codes. The last two parameters have no effect.
FileInterface_T::FileInterface_T(const char* szPath, void* /*hOwner*/, bool /*bReadOnly*/)
{
    if (!szPath)
        throw int(kFvxCannotOpen);
    m_data = CInstrumentFileParser::ParseFile(szPath);
}

int FileInterface_T::GetInstrumentType(int& nType)
{
    // A planned fault returns before the output is written, so the caller's variable keeps its old
    // value.
    if (int nFault = m_data.m_faults.Call("GetInstrumentType"))
        return nFault;
    nType = m_data.m_nInstrumentType;
    return kFvxOk;
}

int FileInterface_T::GetInstrumentVersion(CArray<int, int>* pVersion)
{
    if (int nFault = m_data.m_faults.Call("GetInstrumentVersion"))
        return nFault;
    // The array is replaced, not extended, and only after the fault check, so a failed call leaves
    // it as it was.
    pVersion->RemoveAll();
    for (int nNumber : m_data.m_aVersion)
        pVersion->Add(nNumber);
    return kFvxOk;
}

int FileInterface_T::SetChannel(int nChannel)
{
    if (int nFault = m_data.m_faults.Call("SetChannel"))
        return nFault;
    // Only the range is checked. A number from 1 to 32 that the file does not contain is selected
    // with kFvxOk, and the later calls for channel data report kFvxNoMeasurement. A refused number
    // leaves the previous selection in place.
    if (nChannel < 1 || nChannel > kFileInterfaceHighestChannel)
        return kFvxNoSuchChannel;
    m_nChannel = nChannel;
    return kFvxOk;
}

// Common start of the channel getters: fault plan first, then lookup of the selected channel.
// pChannel is usable only when the result is kFvxOk.
int FileInterface_T::Channel(const char* szOperation, const CInstrumentData::CChannelData*& pChannel)
{
    if (int nFault = m_data.m_faults.Call(szOperation))
        return nFault;
    pChannel = m_data.FindChannel(m_nChannel);
    return pChannel ? kFvxOk : kFvxNoMeasurement;
}

int FileInterface_T::GetMeasA_Objs(CArray<CA_Obj, CA_Obj&>* pObjects)
{
    const CInstrumentData::CChannelData* pChannel = nullptr;
    int nResult = Channel("GetMeasA_Objs", pChannel);
    // Without a measurement the caller gets an empty list along with the code; after other
    // failures the list is left alone.
    if (nResult == kFvxNoMeasurement)
        pObjects->RemoveAll();
    if (nResult != kFvxOk)
        return nResult;
    pObjects->RemoveAll();
    for (const CInstrumentData::CAObjectData& object : pChannel->m_aObjects)
    {
        // The array's argument type is a non-const reference, so Add needs a named object rather
        // than a temporary.
        CA_Obj listed(object.m_nId, object.m_nPeriods);
        pObjects->Add(listed);
    }
    // A channel that exists but has no objects counts as not measured, too.
    return pObjects->IsEmpty() ? kFvxNoMeasurement : kFvxOk;
}

// The member pointer picks the field, so one body serves the getters. The test of nResult works
// because success is zero. Out(...) converts to the caller's type, for example int to char for the
// bandwidth.
template <typename T, typename Out>
int FileInterface_T::ChannelField(const char* szOperation, T CInstrumentData::CChannelData::*pMember, Out& value)
{
    const CInstrumentData::CChannelData* pChannel = nullptr;
    if (int nResult = Channel(szOperation, pChannel))
        return nResult;
    value = Out(pChannel->*pMember);
    return kFvxOk;
}

// A property the file may leave out: kFvxNotPresent when it does.
template <typename T, typename Out>
int FileInterface_T::ChannelValue(const char* szOperation,
                                  std::optional<T> CInstrumentData::CChannelData::*pMember, Out& value)
{
    // ChannelField copies the whole optional into this local first, so value stays untouched when
    // the property is absent.
    std::optional<T> given;
    if (int nResult = ChannelField(szOperation, pMember, given))
        return nResult;
    if (!given)
        return kFvxNotPresent;
    value = Out(*given);
    return kFvxOk;
}

int FileInterface_T::GetMeasBandwidth(char& cBandwidth)
{
    // The narrowing to char loses nothing, as the parser limits the bandwidth to the range of a
    // signed char.
    return ChannelField("GetMeasBandwidth", &CInstrumentData::CChannelData::m_nBandwidth, cBandwidth);
}

int FileInterface_T::GetMeasMode(int& nMode)
{
    return ChannelField("GetMeasMode", &CInstrumentData::CChannelData::m_nMode, nMode);
}

int FileInterface_T::GetMeasLowerFrq(long& lIndex)
{
    // An index in the file's bandwidth, as in SetFirstFrq, and not a band number.
    return ChannelField("GetMeasLowerFrq", &CInstrumentData::CChannelData::m_lLowerFrq, lIndex);
}

int FileInterface_T::GetMeasUpperFrq(long& lIndex)
{
    return ChannelField("GetMeasUpperFrq", &CInstrumentData::CChannelData::m_lUpperFrq, lIndex);
}

int FileInterface_T::GetMeasMIM(int& nMim)
{
    return ChannelValue("GetMeasMIM", &CInstrumentData::CChannelData::m_nMIM, nMim);
}

int FileInterface_T::GetMeasBA_MeasType(CString& sType)
{
    return ChannelValue("GetMeasBA_MeasType", &CInstrumentData::CChannelData::m_sMeasType, sType);
}

int FileInterface_T::GetMeasSens(float& fSensitivity)
{
    return ChannelValue("GetMeasSens", &CInstrumentData::CChannelData::m_fSens, fSensitivity);
}

int FileInterface_T::GetMeasFullscale(float& fFullscale)
{
    return ChannelValue("GetMeasFullscale", &CInstrumentData::CChannelData::m_fFullscale, fFullscale);
}

int FileInterface_T::GetMeasBA_MicCorrection(CString& sSwitch)
{
    return ChannelValue("GetMeasBA_MicCorrection", &CInstrumentData::CChannelData::m_sMicCorrection,
                        sSwitch);
}

int FileInterface_T::GetMeasBA_RoomArea(float& fArea)
{
    return ChannelValue("GetMeasBA_RoomArea", &CInstrumentData::CChannelData::m_fRoomArea, fArea);
}

int FileInterface_T::GetMeasBA_RoomVolume(float& fVolume)
{
    return ChannelValue("GetMeasBA_RoomVolume", &CInstrumentData::CChannelData::m_fRoomVolume, fVolume);
}

int FileInterface_T::GetMeasDuration(dur_t& duration)
{
    CInstrumentData::Duration given{};
    if (int nResult = ChannelValue("GetMeasDuration", &CInstrumentData::CChannelData::m_duration, given))
        return nResult;
    // The parser allows at most SHRT_MAX for each part, so the casts keep the value.
    duration.m_nHours = short(given[0]);
    duration.m_nMinutes = short(given[1]);
    duration.m_nSeconds = short(given[2]);
    return kFvxOk;
}

// Files store local time, so bLocal asks for what is stored either way.
int FileInterface_T::GetMeasTrigTime(kel_time_t& time, bool /*bLocal*/)
{
    CInstrumentData::DateTime given{};
    if (int nResult = ChannelValue("GetMeasTrigTime", &CInstrumentData::CChannelData::m_trigTime, given))
        return nResult;
    // The year is at most 2999 by the parser's check, so it fits a short.
    time.m_nYear = short(given[0]);
    time.m_nMonth = short(given[1]);
    time.m_nDay = short(given[2]);
    time.m_nHour = short(given[3]);
    time.m_nMinute = short(given[4]);
    time.m_nSecond = short(given[5]);
    return kFvxOk;
}

int FileInterface_T::GetMeasBA_CorrectionTable(CArray<float, float>* pTable, CString& sName)
{
    std::vector<float> aTable;
    if (int nResult = ChannelValue("GetMeasBA_CorrectionTable",
                                   &CInstrumentData::CChannelData::m_aCorrectionTable, aTable))
        return nResult;
    // The table is handed over whole, with its offset: the entry for band number b is at index b +
    // 10, as the parser's length check assumes.
    pTable->RemoveAll();
    for (float fValue : aTable)
        pTable->Add(fValue);
    // FindChannel cannot return null here, because ChannelValue has just found the same channel.
    // The name is empty if the file gave a table without one.
    sName = m_data.FindChannel(m_nChannel)->m_sCorrectionName.c_str();
    return kFvxOk;
}

int FileInterface_T::SetA_Obj(int nObject, long /*lReserved*/, bool /*bReserved*/)
{
    if (int nFault = m_data.m_faults.Call("SetA_Obj"))
        return nFault;
    const CInstrumentData::CChannelData* pChannel = m_data.FindChannel(m_nChannel);
    // An unknown id clears the selected object, so later calls fail instead of quietly using the
    // previous one. The pointer refers into m_data, whose channels are filled once in the
    // constructor.
    Cursor().m_pObject = pChannel ? pChannel->FindObject(nObject) : nullptr;
    // A function belongs to one object, so SetFunction must be called again after each SetA_Obj.
    Cursor().m_pFunction = nullptr;
    return Cursor().m_pObject ? kFvxOk : kFvxNoSuchAObject;
}

// Common start of the calls that need an object: they return kFvxNoObject until SetA_Obj has
// succeeded.
int FileInterface_T::Object(const char* szOperation, const CInstrumentData::CAObjectData*& pObject)
{
    if (int nFault = m_data.m_faults.Call(szOperation))
        return nFault;
    pObject = Cursor().m_pObject;
    return pObject ? kFvxOk : kFvxNoObject;
}

int FileInterface_T::GetMeas_nPrds(long& lPeriods)
{
    const CInstrumentData::CAObjectData* pObject = nullptr;
    if (int nResult = Object("GetMeas_nPrds", pObject))
        return nResult;
    lPeriods = pObject->m_nPeriods;
    return kFvxOk;
}

int FileInterface_T::GetMeas_nFunctions(int& nFunctions)
{
    const CInstrumentData::CAObjectData* pObject = nullptr;
    if (int nResult = Object("GetMeas_nFunctions", pObject))
        return nResult;
    // Counts unmeasured functions as well; GetMeasFunction takes the indexes from 0 to this number
    // less one.
    nFunctions = int(pObject->m_aFunctions.size());
    return kFvxOk;
}

int FileInterface_T::GetMeasBA_RT_Pars(CArray<float, float>* pPars)
{
    const CInstrumentData::CAObjectData* pObject = nullptr;
    if (int nResult = Object("GetMeasBA_RT_Pars", pObject))
        return nResult;
    // Absent and empty differ: without an RTPars statement the result is kFvxNotPresent, with
    // "RTPars 0" it is kFvxOk and an empty array.
    if (!pObject->m_aRTPars)
        return kFvxNotPresent;
    pPars->RemoveAll();
    for (float fPar : *pObject->m_aRTPars)
        pPars->Add(fPar);
    return kFvxOk;
}

int FileInterface_T::GetMeasFunction(CFunction& function, int nIndex)
{
    const CInstrumentData::CAObjectData* pObject = nullptr;
    if (int nResult = Object("GetMeasFunction", pObject))
        return nResult;
    // The test for negative numbers must come first, since the cast to size_t would turn -1 into a
    // huge index.
    if (nIndex < 0 || size_t(nIndex) >= pObject->m_aFunctions.size())
        return kFvxNoFunction;
    const CInstrumentData::Descriptor& descriptor = pObject->m_aFunctions[size_t(nIndex)].m_descriptor;
    function = CFunction(descriptor[0], descriptor[1], descriptor[2]);
    return kFvxOk;
}

int FileInterface_T::SetFunction(CFunction& function)
{
    const CInstrumentData::CAObjectData* pObject = nullptr;
    if (int nResult = Object("SetFunction", pObject))
        return nResult;
    // An unmeasured function can be selected with kFvxOk; only the load calls then refuse it. An
    // unknown one clears the selection.
    Cursor().m_pFunction =
        pObject->FindFunction({function.m_nDomain, function.m_nVariant, function.m_nQuantity});
    return Cursor().m_pFunction ? kFvxOk : kFvxNoFunction;
}

// Only asks: it neither changes the selected function nor consults the fault plan. nIndex is -1
// when the object does not list the function; a listed but unmeasured one gives false together
// with its valid index.
bool FileInterface_T::IsFunctionMeasured(CFunction& function, int& nIndex)
{
    nIndex = -1;
    const CInstrumentData::CAObjectData* pObject = Cursor().m_pObject;
    if (!pObject)
        return false;
    const CInstrumentData::CFunctionData* pFunction =
        pObject->FindFunction({function.m_nDomain, function.m_nVariant, function.m_nQuantity});
    if (!pFunction)
        return false;
    // FindFunction returns an address inside this vector, so the distance from its start is the
    // index that GetMeasFunction takes.
    nIndex = int(pFunction - pObject->m_aFunctions.data());
    return pFunction->m_bMeasured;
}

// Stored unchecked, like the count in Set_nFrqs: the two arrive in separate calls, so the range
// can be judged only when a load needs it.
void FileInterface_T::SetFirstFrq(long lIndex)
{
    Cursor().m_lFirstFrq = lIndex;
}

int FileInterface_T::Set_nFrqs(long lCount)
{
    if (int nFault = m_data.m_faults.Call("Set_nFrqs"))
        return nFault;
    Cursor().m_lFrqs = lCount;
    return kFvxOk;
}

// A load needs a measured function, periods inside the object and bands
// inside the range the channel stores.
int FileInterface_T::CheckLoad(const char* szOperation, long lPeriod, long lCount)
{
    if (int nFault = m_data.m_faults.Call(szOperation))
        return nFault;
    // The order of the checks decides which code a caller sees when several things are wrong:
    // function, then periods, then bands.
    const CCursor& cursor = Cursor();
    if (!cursor.m_pFunction || !cursor.m_pFunction->m_bMeasured)
        return kFvxNoFunction;
    // Computed as long long because the sum could overflow a 32-bit long. Period 2 with a count of
    // 3 ends at period 4, so at least 5 periods are needed.
    long long nLastPeriod = (long long)lPeriod + lCount - 1;
    if (lPeriod < 0 || lCount < 1 || nLastPeriod >= (long long)cursor.m_pFunction->m_aPeriods.size())
        return kFvxBadPeriod;
    const CInstrumentData::CChannelData& channel = *m_data.FindChannel(m_nChannel);
    // In a channel from 17 to 37, first band 20 with 5 bands ends at 24 and passes; first band 35
    // with 5 bands ends at 39 and gives kFvxBadBandRange.
    long long nLastFrq = (long long)cursor.m_lFirstFrq + cursor.m_lFrqs - 1;
    if (cursor.m_lFrqs < 1 || cursor.m_lFirstFrq < channel.m_lLowerFrq || nLastFrq > channel.m_lUpperFrq)
        return kFvxBadBandRange;
    return kFvxOk;
}

// Copies the selected bands of lCount periods, period after period, and never
// more than lSize entries.
template <typename Source, typename Target>
int FileInterface_T::Load(const char* szOperation, long lPeriod, long lCount, Target* pTarget,
                          long lSize, const std::vector<Source> CInstrumentData::CPeriodData::*pMember)
{
    // Once this passes, the period and band indexes used below lie inside the stored lists.
    if (int nResult = CheckLoad(szOperation, lPeriod, lCount))
        return nResult;
    // A null target is allowed with a size of 0 or less; nothing is written then, and the call
    // only checks the selection.
    assert(pTarget || lSize <= 0);
    const CCursor& cursor = Cursor();
    // The lists start at the channel's lower band, so first band 20 in a channel from 17 is entry
    // 3.
    size_t nFirst = size_t(cursor.m_lFirstFrq - m_data.FindChannel(m_nChannel)->m_lLowerFrq);
    long lWritten = 0;
    for (long p = lPeriod; p < lPeriod + lCount; ++p)
    {
        const std::vector<Source>& aSource = cursor.m_pFunction->m_aPeriods[size_t(p)].*pMember;
        // lWritten runs on across periods, so band j of the k-th period loaded lands at k *
        // m_lFrqs + j. A buffer that is too small cuts the copy short and still gives kFvxOk: for
        // 2 periods of 5 bands and lSize 8, the second period gets 3 entries.
        for (long j = 0; j < cursor.m_lFrqs && lWritten < lSize; ++j)
            pTarget[lWritten++] = Target(aSource[nFirst + size_t(j)]);
    }
    return kFvxOk;
}

int FileInterface_T::LoadNativeData(long lPeriod, long lCount, float* pValues, long lSize)
{
    return Load("LoadNativeData", lPeriod, lCount, pValues, lSize,
                &CInstrumentData::CPeriodData::m_aValues);
}

int FileInterface_T::LoadStatusBits(long lPeriod, long lCount, int* pWords, long lSize)
{
    return Load("LoadStatusBits", lPeriod, lCount, pWords, lSize,
                &CInstrumentData::CPeriodData::m_aStatus);
}

int FileInterface_T::LoadMarker(long lPeriod, long /*lReserved*/, int nKind, int /*nScope*/,
                                CTypedPtrList<CObList, CMarker*>* pMarkers)
{
    const CCursor& cursor = Cursor();
    if (int nFault = m_data.m_faults.Call("LoadMarker"))
        return nFault;
    if (!cursor.m_pFunction || !cursor.m_pFunction->m_bMeasured)
        return kFvxNoFunction;
    // Takes a single period, unlike CheckLoad, and does not look at the selected bands.
    if (lPeriod < 0 || size_t(lPeriod) >= cursor.m_pFunction->m_aPeriods.size())
        return kFvxBadPeriod;
    // The file stores only how many markers a period has, so each one created carries the period
    // and the kind the caller asked for.
    int nMarkers = cursor.m_pFunction->m_aPeriods[size_t(lPeriod)].m_nMarkers;
    for (int i = 0; i < nMarkers; ++i)
        pMarkers->AddTail(new CMarker(lPeriod, nKind));
    return kFvxOk;
}
