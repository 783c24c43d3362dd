// The project file of CProjectDoc: one archive per project, written in
// schema 9 and read in every schema from 1 to 9, followed by the project's
// identity, which readers of earlier versions never reach. A read fills its
// records in place in lists of its own and takes them over whole (no record
// is copied) only when the whole file was read, so a file that ends early or
// is refused leaves the document and the global project counter as they
// were.

#include "ProjectDoc.h"

#include "ProjectHost.h"

#include "ContentHashFile.h"
#include "MarkedIdentity.h"

#include "platform/afx/CMemFile.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const UINT kCurrentSchema = 9;
// Schemas before 7 kept the measurements without the test facility or
// reference floor in list 130.
const UINT kFirstSchemaWithTable131 = 7;
// Project numbers are handed out by counting up from the stored counter, also
// for every project a merge adds; a number this high is no workspace's and
// would leave the counter no room before it overflows.
const int kHighestStoredProjectNumber = 1 << 24;

// The last list a schema holds, for schemas 1 to 9.
int LastTableOfSchema(UINT nSchema)
{
    static const int kLastTable[] = {0, 126, 126, 127, 129, 130, 131, 131, 132, 132};
    return kLastTable[nSchema];
}

// Reads a list as its own Serialize does, each record straight into its
// node: the list's own read makes each record twice, once to read and once
// in its node.
void ReadList(CArchive& ar, CMeasurementList& list)
{
    const DWORD nCount = ar.ReadCount();
    for (DWORD i = 0; i < nCount; ++i) {
        NBuildData empty;
        const POSITION pos = list.AddTail(empty);
        SerializeElements<NBuildData>(ar, &list.GetAt(pos), 1);
    }
}

bool IsStorableProjectNumber(int nNumber)
{
    return nNumber >= 0 && nNumber <= kHighestStoredProjectNumber;
}

// The identity follows the last list, behind this mark: a reader of an
// earlier version stops before it, and a file without it has none.
const IdentityMark kIdentityMark = {'V', 'S', 'I', 'D'};

} // namespace

// Everything a project file holds, read aside before the document takes it.
struct CProjectDoc::CStoredProject {
    int m_nProjectCounter = 0;
    int m_nProjectNumber = 0;
    CString m_sName;
    BOOL m_bMultiplotAutoScale = TRUE;
    double m_dMultiplotRange = 60.0;
    double m_dMultiplotMax = 70.0;
    int m_nMultiplotGraphType = 0;
    int m_nMultiplotLineType = 0;
    CReportInfo m_ReportInfo;
    CCalc m_Calc;
    CArray<CCalc, CCalc&> m_CalcSets;
    std::unique_ptr<CMeasurementList[]> m_pMeasLists = std::make_unique<CMeasurementList[]>(kTableCount);
    CString m_sIdentity;

    CMeasurementList& List(int nTableId) { return m_pMeasLists[nTableId - kFirstTableId]; }
    void MigrateFacilityTables(const CString& sUntitled);
};

void CProjectDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CProjectDoc::Store(CArchive& ar)
{
    StoreBody(ar);
    WriteMarkedIdentity(ar, kIdentityMark, m_sIdentity);
}

// The base part is the record of embedded items of the program's document
// class: a count, always 0 for a project.
void CProjectDoc::StoreBody(CArchive& ar)
{
    ar << static_cast<DWORD>(0);
    ar.WriteClass(GetRuntimeClass());
    ar << GetProjectCounter();
    StoreUsersFields(ar);
    m_Calc.Serialize(ar);
    m_CalcSets.Serialize(ar);
    for (int nTableId = kFirstTableId; nTableId <= kLastTableId; ++nTableId)
        StoreList(ar, nTableId);
}

// Every list but the multiplot curves starts with its summary record in the
// file, as every version reads it. A table the method does not use holds no
// record in the project, and is written as a new project's: its summary
// record alone.
void CProjectDoc::StoreList(CArchive& ar, int nTableId)
{
    CMeasurementList& list = *GetMeasurementList(nTableId);
    if (!list.IsEmpty() || nTableId == kMultiplotTableId) {
        list.Serialize(ar);
        return;
    }
    NBuildData summary = EmptySummaryRecord(nTableId);
    ar.WriteCount(1);
    SerializeElements<NBuildData>(ar, &summary, 1);
}

// The fields of the file's body before the results, as the user set them:
// both the file and the number of what the user made hold them.
void CProjectDoc::StoreUsersFields(CArchive& ar)
{
    ar << m_nProjectNumber << m_sName;
    ar << static_cast<DWORD>(m_bMultiplotAutoScale ? 1 : 0) << m_dMultiplotRange << m_dMultiplotMax;
    ar << m_nMultiplotGraphType << m_nMultiplotLineType;
    m_ReportInfo.Serialize(ar);
}

void CProjectDoc::Load(CArchive& ar)
{
    DWORD nEmbeddedItems;
    ar >> nEmbeddedItems;
    if (nEmbeddedItems != 0)
        AfxThrowArchiveException(CArchiveException::badIndex, GetRuntimeClass()->m_lpszClassName);
    UINT nSchema = 0;
    ar.ReadClass(GetRuntimeClass(), &nSchema);
    if (nSchema < 1 || nSchema > kCurrentSchema) {
        ar.Abort();
        AfxThrowUnreadableSchema(nSchema, kCurrentSchema, GetRuntimeClass()->m_lpszClassName);
    }

    // The descriptor's and the result's fields the file does not hold keep
    // what the document has.
    CStoredProject stored;
    stored.m_ReportInfo = m_ReportInfo;
    stored.m_Calc = m_Calc;

    ar >> stored.m_nProjectCounter >> stored.m_nProjectNumber;
    if (!IsStorableProjectNumber(stored.m_nProjectCounter) || !IsStorableProjectNumber(stored.m_nProjectNumber))
        AfxThrowArchiveException(CArchiveException::badIndex, GetRuntimeClass()->m_lpszClassName);
    if (nSchema >= 2)
        ar >> stored.m_sName;
    if (nSchema >= 3) {
        DWORD dwAutoScale;
        ar >> dwAutoScale >> stored.m_dMultiplotRange >> stored.m_dMultiplotMax;
        ar >> stored.m_nMultiplotGraphType >> stored.m_nMultiplotLineType;
        stored.m_bMultiplotAutoScale = dwAutoScale != 0;
    }
    stored.m_ReportInfo.Serialize(ar);
    stored.m_Calc.Serialize(ar);
    if (nSchema >= 9)
        stored.m_CalcSets.Serialize(ar);
    for (int nTableId = kFirstTableId; nTableId <= LastTableOfSchema(nSchema); ++nTableId)
        ReadList(ar, stored.List(nTableId));
    // A list the file does not hold starts as a new project's: its summary
    // record. Those of the tables the method does not use go once the
    // project is known by its content.
    for (int nTableId = LastTableOfSchema(nSchema) + 1; nTableId <= kLastTableId; ++nTableId)
        EnsureSummaryRecord(stored.List(nTableId), nTableId);
    if (nSchema < kFirstSchemaWithTable131)
        stored.MigrateFacilityTables(CProjectHost::GetCurrent().GetUntitledText());
    stored.m_sIdentity = ReadMarkedIdentity(ar, kIdentityMark);
    TakeStoredProject(stored);
    if (m_sIdentity.IsEmpty())
        m_sIdentity = IdentityOfContent();
    FitSummaryRecordsToMethod();
}

// A project read from a file without an identity is known by its content:
// every program that reads the same file gives it the same identity, and
// its next save writes it. The project counter, which any program moves,
// is left out.
CString CProjectDoc::IdentityOfContent()
{
    const int nCounter = GetProjectCounter();
    SetProjectCounter(0);
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    StoreBody(ar);
    ar.Close();
    SetProjectCounter(nCounter);
    return IdentityOfBytes(file);
}

// What the user made of the project, in one number: every field its file
// holds but what a recalculation writes (the working result, the results
// per set and each table's summary record) and the project counter. A
// program-wide setting changed (a correction toggled, the band range)
// recalculates every project, which is no change the user made to any of
// them: this number stays, where the file's bytes would not.
unsigned long long CProjectDoc::UserContentHash()
{
    CContentHashFile file;
    CArchive ar(&file, CArchive::store);
    StoreUsersFields(ar);
    for (int nTableId = kFirstTableId; nTableId <= kLastTableId; ++nTableId) {
        CMeasurementList& list = *GetMeasurementList(nTableId);
        POSITION pos = list.GetHeadPosition();
        if (nTableId != kMultiplotTableId && pos != nullptr)
            list.GetNext(pos);  // the summary record, which averaging writes
        // Counted as in the file, where every list but the curves holds its
        // summary record.
        const bool bFiledSummaryOnly = list.IsEmpty() && nTableId != kMultiplotTableId;
        ar << static_cast<DWORD>(bFiledSummaryOnly ? 1 : list.GetCount());
        while (pos != nullptr)
            list.GetNext(pos).Serialize(ar);
    }
    ar << m_sIdentity;
    ar.Close();
    return file.GetHash();
}

// The loaded project replaces the document's: its records, results and
// texts move over, none is copied.
void CProjectDoc::TakeStoredProject(CStoredProject& stored)
{
    m_nProjectNumber = stored.m_nProjectNumber;
    m_sName = std::move(stored.m_sName);
    m_sIdentity = std::move(stored.m_sIdentity);
    m_bMultiplotAutoScale = stored.m_bMultiplotAutoScale;
    m_dMultiplotRange = stored.m_dMultiplotRange;
    m_dMultiplotMax = stored.m_dMultiplotMax;
    m_nMultiplotGraphType = stored.m_nMultiplotGraphType;
    m_nMultiplotLineType = stored.m_nMultiplotLineType;
    m_ReportInfo = std::move(stored.m_ReportInfo);
    m_Calc = std::move(stored.m_Calc);
    m_Calc.m_pDoc = this;
    m_CalcSets.SetSize(stored.m_CalcSets.GetSize());
    for (int i = 0; i < m_CalcSets.GetSize(); ++i) {
        m_CalcSets[i] = std::move(stored.m_CalcSets[i]);
        m_CalcSets[i].m_pDoc = this;
    }
    m_pMeasLists.swap(stored.m_pMeasLists);
    RaiseCounterTo(stored.m_nProjectCounter, m_nProjectNumber);
}

// Files before schema 7 kept the measurements without the test facility in
// list 130. They move to list 131, and list 130 gets two records made from
// the working result's spectrum 18: a summary record and one measurement.
// The recalculation after loading the workspace recomputes the summaries.
void CProjectDoc::CStoredProject::MigrateFacilityTables(const CString& sUntitled)
{
    CMeasurementList& without = List(131);
    CMeasurementList& with = List(130);
    without.RemoveAll();
    for (POSITION pos = with.GetHeadPosition(); pos != nullptr;) {
        NBuildData rec = with.GetNext(pos);
        rec.m_MeasSetup.SetMeasurementMode(0);
        rec.m_MeasSetup.SetActivateChannel(1);
        rec.m_MeasSetup.SetDescription(kRoleWithoutFacility, 1);
        without.AddTail(rec);
    }
    with.RemoveAll();

    NSpectrum& result = m_Calc.m_aSpec[18];
    result.SetTitle(sUntitled);
    NBuildData facility;
    facility.m_Spectrum = result;
    facility.m_MeasSetup.SetMeasurementMode(0);
    facility.m_MeasSetup.SetActivateChannel(1);
    facility.m_MeasSetup.SetDescription(kRoleWithFacility, 1);
    with.AddTail(facility);
    with.AddTail(facility);
    with.GetHead().m_Spectrum.SetTitle(CProjectDoc::AverageTitle());
}
