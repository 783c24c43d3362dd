#include "ProjectDoc.h"

#include "ProjectHost.h"
#include "ProjectViewSink.h"
#include "TableGroups.h"

#include "res/resource.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

// The project file keeps the document's class record under the name of the
// program's document class, so that files of every version read back. The
// window-side document owns this core and leaves the record to it.
CObject* CProjectDoc::CreateObject()
{
    return new CProjectDoc;
}
CRuntimeClass CProjectDoc::classCProjectDoc = {
    "CVestolarDoc", sizeof(CProjectDoc), VERSIONABLE_SCHEMA | 9, CProjectDoc::CreateObject,
    RUNTIME_CLASS(CObject), nullptr};
CRuntimeClass* CProjectDoc::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CProjectDoc);
}
static const AFX_CLASSINIT afxInitCProjectDoc(RUNTIME_CLASS(CProjectDoc));

namespace {

// The global project counter: each new document takes the next number.
int g_nProjectCounter = 0;

std::vector<const CProjectDoc*>& LiveDocuments()
{
    static std::vector<const CProjectDoc*> aDocuments;
    return aDocuments;
}

const int kTablesWithReverbSummary[] = {124, 126};

} // namespace

int CProjectDoc::GetProjectCounter()
{
    return g_nProjectCounter;
}

void CProjectDoc::SetProjectCounter(int nCounter)
{
    g_nProjectCounter = nCounter;
}

// The system's random source, mixed with the clock and a count of the
// identities made: two programs that start at the same moment, or a random
// source that repeats itself, still make different identities.
CString CProjectDoc::NewIdentity()
{
    static unsigned long long s_nMade = 0;
    std::random_device source;
    std::seed_seq seed{source(), source(), source(), source(),
                       static_cast<unsigned>(std::chrono::high_resolution_clock::now().time_since_epoch().count()),
                       static_cast<unsigned>(++s_nMade)};
    std::mt19937_64 random(seed);
    CString sIdentity;
    sIdentity.Format("%016llx%016llx", static_cast<unsigned long long>(random()),
                     static_cast<unsigned long long>(random()));
    return sIdentity;
}

// The highest project number of the documents alive now.
int CProjectDoc::HighestProjectNumberInUse()
{
    int nHighest = 0;
    for (const CProjectDoc* pDoc : LiveDocuments())
        nHighest = std::max(nHighest, pDoc->m_nProjectNumber);
    return nHighest;
}

// The counter becomes the stored one, raised to the highest project number
// in use, so that no two projects share a number and a project file name.
// Every change of a project's number raises the counter to it, so the
// counter now is at least every other number in use: a stored counter as
// high as it and the number read needs no search over the open projects
// (the open of a workspace reads hundreds of them, each file's counter the
// same).
void CProjectDoc::RaiseCounterTo(int nStoredCounter, int nNumberRead)
{
    if (nStoredCounter >= g_nProjectCounter && nStoredCounter >= nNumberRead)
        g_nProjectCounter = nStoredCounter;
    else
        g_nProjectCounter = std::max(nStoredCounter, HighestProjectNumberInUse());
}

// A new project's every list but the multiplot curves starts with its
// summary record: a level record titled "Average", or for the
// reverberation tables one of mode 3 with a reverberation-time spectrum.
// Its method, once given (SetMethod), keeps those of the tables it uses.
CProjectDoc::CProjectDoc()
    : CProjectDoc(ToBeRead{})
{
    m_nProjectNumber = ++g_nProjectCounter;
    m_sIdentity = NewIdentity();
    for (int nTableId = kFirstTableId; nTableId <= kLastTableId; ++nTableId)
        EnsureSummaryRecord(*GetMeasurementList(nTableId), nTableId);
}

CProjectDoc::CProjectDoc(ToBeRead)
    : m_nProjectNumber(0), m_pMeasLists(std::make_unique<CMeasurementList[]>(kTableCount))
{
    LiveDocuments().push_back(this);
    m_Calc.m_pDoc = this;
}

CString CProjectDoc::AverageTitle()
{
    CString sAverage;
    sAverage.LoadString(IDS_AVERAGE);
    return sAverage;
}

NBuildData CProjectDoc::EmptySummaryRecord(int nTableId)
{
    const bool bReverb = std::find(std::begin(kTablesWithReverbSummary), std::end(kTablesWithReverbSummary),
                                   nTableId) != std::end(kTablesWithReverbSummary);
    NBuildData summary;
    summary.m_MeasSetup.SetMeasurementMode(bReverb ? 3 : 0);
    summary.m_Spectrum.SetTitle(AverageTitle());
    if (bReverb)
        summary.m_Spectrum.SetType(NSpectrum::kTypeReverberation);
    return summary;
}

void CProjectDoc::SetMethod(const CReportInfo& method)
{
    m_ReportInfo = method;
    FitSummaryRecordsToMethod();
}

// Each table the method uses holds its summary record. A table it does not
// use keeps its records only when it holds measurements (filed under
// another method): its summary record alone would be the average of
// nothing, which no window shows. The file still holds every table's
// summary record (StoreList).
void CProjectDoc::FitSummaryRecordsToMethod()
{
    const std::vector<int> aUsed = TableGroupsOf(m_ReportInfo);
    for (int nTableId = kFirstTableId; nTableId <= kLastTableId; ++nTableId) {
        CMeasurementList& list = *GetMeasurementList(nTableId);
        if (std::find(aUsed.begin(), aUsed.end(), nTableId) != aUsed.end())
            EnsureSummaryRecord(list, nTableId);
        else if (list.GetCount() == 1 && nTableId != kMultiplotTableId)
            list.RemoveAll();
    }
}

// The multiplot curves have no summary record.
void CProjectDoc::EnsureSummaryRecord(CMeasurementList& list, int nTableId)
{
    if (!list.IsEmpty() || nTableId == kMultiplotTableId)
        return;
    NBuildData summary = EmptySummaryRecord(nTableId);
    list.AddTail(summary);
}

CProjectDoc::~CProjectDoc()
{
    std::vector<const CProjectDoc*>& aDocuments = LiveDocuments();
    aDocuments.erase(std::remove(aDocuments.begin(), aDocuments.end(), this), aDocuments.end());
}

CMeasurementList* CProjectDoc::GetMeasurementList(int nTableId)
{
    if (nTableId < kFirstTableId || nTableId > kLastTableId)
        return nullptr;
    return &m_pMeasLists[nTableId - kFirstTableId];
}

CCalcSettings CProjectDoc::GetCalcSettings() const
{
    return CProjectHost::GetCurrent().GetCalcSettings();
}

void CProjectDoc::ShowCalcMessage(UINT nIdPrompt)
{
    if (m_pViews != nullptr)
        m_pViews->ShowMessage(nIdPrompt);
}

void CProjectDoc::UpdateCalcViews(int nHint)
{
    UpdateViews(nHint);
}

void CProjectDoc::UpdateViews(int nHint)
{
    if (m_pViews != nullptr)
        m_pViews->UpdateAllViews(nHint);
}

void CProjectDoc::SetWorkspaceModified()
{
    CProjectHost::GetCurrent().SetWorkspaceModified();
}
