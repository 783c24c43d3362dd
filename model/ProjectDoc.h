#pragma once
// Classes in this file: CProjectDoc, one project of the workspace without
// its windows: the calculation method (its descriptor), the measurement
// records of the eleven tables, the working result and the results per
// measurement set, and the multiplot display settings. It files records,
// re-averages and recalculates, and reads and writes the project file. It
// reaches the tree and the views through sinks and the application through
// CProjectHost (docs/project-model.md). The project file names this class
// "CVestolarDoc".

#include "ReportInfo.h"
#include "ViewKinds.h"

#include "Calc.h"
#include "CalcDocument.h"
#include "NBuildData.h"

#include "afx.h"

#include <memory>

class CProjectTreeSink;
class CProjectViewSink;

typedef CList<NBuildData, NBuildData&> CMeasurementList;

constexpr int kFirstTableId = 122;
constexpr int kLastTableId = 132;
constexpr int kTableCount = kLastTableId - kFirstTableId + 1;
constexpr int kMultiplotTableId = 127;
constexpr int kMaxMultiplotCurves = 10;

class CProjectDoc : public CObject, public CCalcDocument {
    DECLARE_SERIAL(CProjectDoc)
public:
    CProjectDoc();
    // A project about to be read from its file: no number of its own, no
    // identity and no records, which the read gives it.
    struct ToBeRead {};
    explicit CProjectDoc(ToBeRead);
    CProjectDoc(const CProjectDoc&) = delete;
    CProjectDoc& operator=(const CProjectDoc&) = delete;
    ~CProjectDoc() override;

// The global project counter
    static int GetProjectCounter();
    static void SetProjectCounter(int nCounter);
    // An identity no other project has: random, 32 hex digits.
    static CString NewIdentity();

// Attributes
    int m_nProjectNumber;
    CString m_sName;
    // Who the project is, whatever its number: kept in its project file and
    // copied with the project by Save As, new for a new project and for a
    // copy. A save tells another program's version of this project from an
    // unrelated project that took its number by it.
    CString m_sIdentity;
    CReportInfo m_ReportInfo;
    CCalc m_Calc;
    CArray<CCalc, CCalc&> m_CalcSets;
    BOOL m_bMultiplotAutoScale = TRUE;
    double m_dMultiplotRange = 60.0;
    double m_dMultiplotMax = 70.0;
    int m_nMultiplotGraphType = 0;
    int m_nMultiplotLineType = 0;
    int m_nNextViewKind = 0;

    CMeasurementList* GetMeasurementList(int nTableId) override;
    void SetTreeSink(CProjectTreeSink* pTree) { m_pTree = pTree; }
    CProjectTreeSink* GetTreeSink() const { return m_pTree; }
    void SetViewSink(CProjectViewSink* pViews) { m_pViews = pViews; }
    CProjectViewSink* GetViewSink() const { return m_pViews; }
    // The project's method (its descriptor): the tables it uses get their
    // summary records.
    void SetMethod(const CReportInfo& method);
    // The summary record of a table without measurements, as a new
    // project's list starts with it and as a file holds it for a table the
    // method does not use.
    static NBuildData EmptySummaryRecord(int nTableId);

// Filing (ProjectDocFiling.cpp)
    int AddMeasurement(NBuildData rec, BOOL bCheckDuplicate);
    int RemoveMeasurement(int nTableId, POSITION pos);
    int UpdateMeasurementName(int nTableId, POSITION pos, CString sName);

// Recalculation and averaging (ProjectDocAveraging.cpp)
    int Recalculate(int nHint);
    // The recalculation after the user left a field he edited in one of the
    // project's pages, the cursor still in that page: it brings up the
    // window chosen on the options page, this project's.
    int RecalculateEditedField(int nHint);
    // The recalculation under program-wide settings the user changed (a
    // correction toggled, the accuracy, the band range): the results follow,
    // the project itself is not changed, and the workspace stays unmodified.
    int RecalculateUnderNewSettings(int nHint);
    int AverageList(CMeasurementList* pList);
    int AverageDifferenceList(CMeasurementList* pList);
    int AverageIntensityList(CMeasurementList* pList, BOOL bFlag);
    int CalculateResults();

// The project file (ProjectDocArchive.cpp)
    void Serialize(CArchive& ar) override;
    // Equal while the user changed nothing of the project; a recalculation
    // leaves it as it was.
    unsigned long long UserContentHash();

// The project as the calculation engine sees it
    const CReportInfo& GetReportInfo() const override { return m_ReportInfo; }
    CArray<CCalc, CCalc&>& GetCalcSets() override { return m_CalcSets; }
    CCalcSettings GetCalcSettings() const override;
    void ShowCalcMessage(UINT nIdPrompt) override;
    void UpdateCalcViews(int nHint) override;

private:
    struct CStoredProject;
    enum class Averaging;

    static int HighestProjectNumberInUse();
    static void RaiseCounterTo(int nStoredCounter, int nNumberRead);
    static CString AverageTitle();
    static void EnsureSummaryRecord(CMeasurementList& list, int nTableId);
    void FitSummaryRecordsToMethod();
    void StoreList(CArchive& ar, int nTableId);
    void FileRecord(int nTableId, NBuildData& rec, bool bCheckDuplicate);
    bool IsDuplicate(const CMeasurementList& list, const NBuildData& rec) const;
    void TakeCurveDefaults(NBuildData& rec) const;
    Averaging AveragingOf(int nTableId) const;
    void AverageTable(int nTableId);
    template <class Accumulate>
    void AverageSummary(CMeasurementList* pList, CBandAccumulator::Mean eMean, Accumulate accumulate);
    void FinishSummary(NBuildData& summary) const;
    void UpdateViews(int nHint);
    // How a recalculation came about: after a change of the project, with or
    // without the window chosen to pop up, or under new program-wide
    // settings, which change no project.
    enum class RecalculationCause { projectChanged, fieldEdited, settingsChanged };
    int RecalculateFor(int nHint, RecalculationCause eCause);
    void MarkWorkspaceFor(RecalculationCause eCause);
    void ShowPopupWindow(bool bChosenWindow, int nHint, bool bResultTableToo);
    void SetWorkspaceModified();
    void Store(CArchive& ar);
    void StoreBody(CArchive& ar);
    void StoreUsersFields(CArchive& ar);
    void Load(CArchive& ar);
    CString IdentityOfContent();
    void TakeStoredProject(CStoredProject& stored);

    // Held apart, so that a read takes over the lists it filled aside
    // whole, without copying a record.
    std::unique_ptr<CMeasurementList[]> m_pMeasLists;
    CProjectTreeSink* m_pTree = nullptr;
    CProjectViewSink* m_pViews = nullptr;
};
