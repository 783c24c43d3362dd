/*
 * Fills a new project with synthetic measurements whose values are computed from table, band and
 * index alone, so repeated runs file equal input. Each measurement goes through
 * FileNumberedMeasurement, which pairs a numbered title with the values from BandLevels. The two
 * public filing steps then recalculate the project and pump messages, after which Rating can read
 * the stored result.
 */
#include "RatedProjectFixture.h"

namespace {

const int kFirstBand = 8;
const int kLastBand = 43;
const int kReverberationTimes = 3;
const int kBackgroundNoises = 3;

// The source-room level of the band, a little higher for each i.
double SourceLevel(int nBand, int i)
{
    return 70.0 - 0.5 * nBand + 0.1 * i;
}

double TableLevel(int nTableId, int nBand, int i)
{
    // Band 20 with i = 0 gives 60 in the source room, 20 here, 12 for the background and 0.54 for
    // the reverberation time; at band 43 the background is still 0.5.
    const double dReceiving = SourceLevel(nBand, i) - 40.0;
    switch (nTableId) {
    case 123:
        return dReceiving;
    case 124:
        return 0.5 + 0.01 * i + 0.002 * nBand;
    case 125:
        return dReceiving - 8.0;
    // Table 122 lands here, as does an id not listed above.
    default:
        return SourceLevel(nBand, i);
    }
}

} // namespace

CVestolarDoc* CRatedProjectTest::RatedFieldAirborneProject(int nSourceRoom, int nReceivingRoom)
{
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bISO,
                                     &CReportInfo::m_bElements, &CReportInfo::m_bReduction});
    CReportInfo& info = pDoc->GetProject().m_ReportInfo;
    info.m_dVolume = 50.0;
    info.m_dArea = 10.0;
    for (int i = 0; i < nSourceRoom; ++i)
        FileNumberedMeasurement(pDoc, 122, i);
    for (int i = 0; i < nReceivingRoom; ++i)
        FileNumberedMeasurement(pDoc, 123, i);
    for (int i = 0; i < kReverberationTimes; ++i)
        FileNumberedMeasurement(pDoc, 124, i);
    for (int i = 0; i < kBackgroundNoises; ++i)
        FileNumberedMeasurement(pDoc, 125, i);
    pDoc->GetProject().Recalculate(0);
    PumpMessages();
    return pDoc;
}

void CRatedProjectTest::AddMeasurements(CVestolarDoc* pDoc, int nTableId, int nCount)
{
    // The index restarts at 0 on each call, so a second call for the same table repeats titles and
    // values; a count of 0 still recalculates.
    for (int i = 0; i < nCount; ++i)
        FileNumberedMeasurement(pDoc, nTableId, i);
    pDoc->GetProject().Recalculate(0);
    PumpMessages();
}

double CRatedProjectTest::Rating(CVestolarDoc* pDoc)
{
    return pDoc->GetProject().m_Calc.m_dRating;
}

std::vector<std::pair<int, double>> CRatedProjectTest::BandLevels(int nTableId, int i)
{
    std::vector<std::pair<int, double>> aBands;
    for (int nBand = kFirstBand; nBand <= kLastBand; ++nBand)
        aBands.emplace_back(nBand, TableLevel(nTableId, nBand, i));
    return aBands;
}

void CRatedProjectTest::FileNumberedMeasurement(CVestolarDoc* pDoc, int nTableId, int i)
{
    CString sTitle;
    sTitle.Format("Pos %d", i + 1);
    CTableWindowTest::FileMeasurement(pDoc, nTableId, sTitle, BandLevels(nTableId, i));
}
