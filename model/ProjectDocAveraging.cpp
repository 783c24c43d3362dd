// Recalculation of CProjectDoc: after every change its owner calls
// Recalculate with a hint naming what changed (0 for everything, a table id,
// or a view kind). The lists the hint names are re-averaged into their
// summary records, in a fixed order, then the result pass runs and the views
// are told. The averaging routines are the only writers of summary records.
// A recalculation of everything or of the report that the user started by
// leaving a field he edited then shows the window he chose to see after a
// recalculation (the host decides which); any other recalculation (a
// toggle, the options, a command, an import, an opened workspace) moves no
// window.

#include "ProjectDoc.h"

#include "NeutralSetup.h"
#include "NSpectrumAverage.h"
#include "ProjectHost.h"
#include "ProjectViewSink.h"

enum class CProjectDoc::Averaging { kSum, kDifference, kIntensityWeighted, kIntensityPlain };

namespace {

// The order in which the lists are averaged; 127 holds curves, never averaged.
const int kAveragingOrder[] = {122, 123, 125, 132, 124, 126, 128, 129, 130, 131};

const int kReverbTableId = 124;

// A summary record spans every band a table shows: 6.3 Hz to 20 kHz.
constexpr int kSummaryLowerBand = 8;
constexpr int kSummaryUpperBand = 43;

bool HintApplies(int nHint, int nTarget)
{
    return nHint == 0 || nHint == nTarget;
}

// Bands outside the application's band range take no part in any result.
// A spectrum that starts at band 0 or below is left as it is.
void TrimToBandRange(NSpectrum& spectrum, const CCalcSettings& settings)
{
    if (spectrum.GetLowerFreq() <= 0)
        return;
    for (int nBand = spectrum.GetLowerFreq(); nBand <= spectrum.GetUpperFreq(); ++nBand) {
        if (nBand < settings.m_nLowerFreq || nBand > settings.m_nUpperFreq)
            spectrum.InsertData(nBand, kMissingValue);
    }
}

NSpectrum CorrectedLevel(const NBuildData& rec)
{
    return rec.m_Spectrum.AddCorrection(rec.m_CorrSpectrum);
}

void AddCorrectedLevel(NSpectrumAverage& average, NBuildData&, const NBuildData& rec)
{
    average.Add(CorrectedLevel(rec), 0.0);
}

// Measurements are averaged by the mean of their summary's type.
CBandAccumulator::Mean TypeMeanOf(const CMeasurementList* pList)
{
    if (pList == nullptr || pList->IsEmpty())
        return CBandAccumulator::kEnergetic;
    return pList->GetHead().m_Spectrum.GetTypeMean();
}

} // namespace

int CProjectDoc::Recalculate(int nHint)
{
    return RecalculateFor(nHint, RecalculationCause::projectChanged);
}

int CProjectDoc::RecalculateEditedField(int nHint)
{
    return RecalculateFor(nHint, RecalculationCause::fieldEdited);
}

int CProjectDoc::RecalculateUnderNewSettings(int nHint)
{
    return RecalculateFor(nHint, RecalculationCause::settingsChanged);
}

int CProjectDoc::RecalculateFor(int nHint, RecalculationCause eCause)
{
    const bool bChosenWindow = eCause == RecalculationCause::fieldEdited;
    if (m_ReportInfo.m_bMultiplot) {
        UpdateViews(nHint);
        ShowPopupWindow(bChosenWindow, nHint, false);
        MarkWorkspaceFor(eCause);
        return 0;
    }
    if (m_ReportInfo.m_bReverberation || m_ReportInfo.m_bTotalLossFactor) {
        if (HintApplies(nHint, kReverbTableId))
            AverageList(GetMeasurementList(kReverbTableId));
        CalculateResults();
        UpdateViews(nHint);
        ShowPopupWindow(bChosenWindow, nHint, false);
        MarkWorkspaceFor(eCause);
        return 0;
    }
    for (int nTableId : kAveragingOrder) {
        if (HintApplies(nHint, nTableId))
            AverageTable(nTableId);
    }
    CalculateResults();
    UpdateViews(nHint);
    MarkWorkspaceFor(eCause);
    ShowPopupWindow(bChosenWindow, nHint, true);
    return 0;
}

// A project changed makes its workspace modified; new program-wide
// settings change no project.
void CProjectDoc::MarkWorkspaceFor(RecalculationCause eCause)
{
    if (eCause != RecalculationCause::settingsChanged)
        SetWorkspaceModified();
}

// The report comes forward again, or opens, when it is the window chosen to
// pop up; so does the result table of a project that has one to show (not a
// reverberation or multiplot project).
void CProjectDoc::ShowPopupWindow(bool bChosenWindow, int nHint, bool bResultTableToo)
{
    if (!bChosenWindow || m_pViews == nullptr || !HintApplies(nHint, kViewKindReport))
        return;
    const int nViewKind = CProjectHost::GetCurrent().GetPopupWindow(*this);
    if (nViewKind == kViewKindReport || (bResultTableToo && nViewKind == kViewKindResultTable))
        m_pViews->ShowView(nViewKind, FALSE, TRUE);
}

int CProjectDoc::CalculateResults()
{
    CProjectHost::GetCurrent().CalculateResults(*this, m_Calc);
    return 0;
}

CProjectDoc::Averaging CProjectDoc::AveragingOf(int nTableId) const
{
    const CReportInfo& info = m_ReportInfo;
    if (nTableId == 123 && info.m_bIntensity)
        return Averaging::kIntensityWeighted;
    if (nTableId == 129 && info.m_bIntensity)
        return Averaging::kIntensityPlain;
    if (nTableId == 130 && info.m_bSingleLoudspeaker && info.m_bAirborne)
        return Averaging::kDifference;
    return Averaging::kSum;
}

void CProjectDoc::AverageTable(int nTableId)
{
    CMeasurementList* pList = GetMeasurementList(nTableId);
    switch (AveragingOf(nTableId)) {
    case Averaging::kSum:
        AverageList(pList);
        break;
    case Averaging::kDifference:
        AverageDifferenceList(pList);
        break;
    case Averaging::kIntensityWeighted:
        AverageIntensityList(pList, TRUE);
        break;
    case Averaging::kIntensityPlain:
        AverageIntensityList(pList, FALSE);
        break;
    }
}

int CProjectDoc::AverageList(CMeasurementList* pList)
{
    AverageSummary(pList, TypeMeanOf(pList), AddCorrectedLevel);
    return 0;
}

int CProjectDoc::AverageDifferenceList(CMeasurementList* pList)
{
    AverageSummary(pList, CBandAccumulator::kLevelDifference, AddCorrectedLevel);
    return 0;
}

// The summary's area becomes the sum of the records' present areas, or
// missing when no record has one.
int CProjectDoc::AverageIntensityList(CMeasurementList* pList, BOOL bFlag)
{
    if (pList != nullptr && !pList->IsEmpty())
        pList->GetHead().m_dArea = kMissingValue;
    const CBandAccumulator::Mean eMean = bFlag ? CBandAccumulator::kAreaWeighted : CBandAccumulator::kEnergetic;
    AverageSummary(pList, eMean, [bFlag](NSpectrumAverage& average, NBuildData& summary, const NBuildData& rec) {
        average.Add(CorrectedLevel(rec), bFlag ? NSpectrumAverage::AreaWeight(rec.m_dArea) : 0.0);
        if (IsMissingValue(rec.m_dArea))
            return;
        summary.m_dArea = IsMissingValue(summary.m_dArea) ? rec.m_dArea : summary.m_dArea + rec.m_dArea;
    });
    return 0;
}

// Rebuilds the list's first record from the records after it, in place. The
// average leaves out excluded records and flagged bands, and forms each band's
// mean once, after the last record.
template <class Accumulate>
void CProjectDoc::AverageSummary(CMeasurementList* pList, CBandAccumulator::Mean eMean, Accumulate accumulate)
{
    if (pList == nullptr || pList->IsEmpty())
        return;
    POSITION pos = pList->GetHeadPosition();
    NBuildData& summary = pList->GetNext(pos);
    summary.m_Spectrum.SetStatus(NSpectrum::kIncluded);
    summary.m_Spectrum.RemoveAll();
    NSpectrumAverage average(eMean);
    while (pos != nullptr)
        accumulate(average, summary, pList->GetNext(pos));
    average.WriteInto(summary.m_Spectrum);
    TrimToBandRange(summary.m_Spectrum, GetCalcSettings());
    FinishSummary(summary);
}

// Reverberation times keep 2 decimals (loss-factor projects 3), levels 1.
void CProjectDoc::FinishSummary(NBuildData& summary) const
{
    NSpectrum& spectrum = summary.m_Spectrum;
    if (spectrum.GetType() == NSpectrum::kTypeReverberation) {
        spectrum.Round(m_ReportInfo.m_bTotalLossFactor ? 3 : 2);
        summary.m_MeasSetup.SetMeasurementMode(3);
    } else {
        spectrum.Round(1);
        summary.m_MeasSetup.SetMeasurementMode(0);
    }
    spectrum.SetTitle(AverageTitle());
    summary.m_Time = CTime::GetCurrentTime();
    // A summary record carries no instrument, channel or measurement settings
    // of its own: the records it averages may disagree on every one of them.
    SetNeutralSetup(summary.m_MeasSetup, kSummaryLowerBand, kSummaryUpperBand, CMeasSetup::kNotGiven);
    summary.m_saTexts.RemoveAll();
    summary.m_SNSpectrum.SetStatus(NSpectrum::kExcluded);
}
