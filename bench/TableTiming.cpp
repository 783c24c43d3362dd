// Times the level table window of a field airborne project with 50
// measurements in the source-room table (122), in the running application:
// a full rebuild of the table (an update with hint 0), and one typed band
// value from its commit. Then the 50 measurements, copied, are pasted into
// the receiving-room table (123) of a new project, again and again; the
// first paste's number of recalculations is printed. Each
// time runs until the application is at rest again (windows repainted,
// idle pass run); the median, 95th percentile and slowest of many runs are
// printed in milliseconds.
//
// The application is started, the project made and the window driven as the
// table window's tests do, through their fixture.
#include "tables/CountingViewSink.h"

#include "res/resource.h"

#include "InteractionTimer.h"
#include "TableWindowTiming.h"
#include "TimingSamples.h"

#include <cstdio>

namespace {

const int kTable = 122;
const int kPasteTable = 123;
const int kMeasurements = 50;
const int kRebuilds = 40;
const int kTypedValues = 50;
const int kPastes = 30;
// The first measurement's level column.
const int kFirstLevelCol = 4;

class CTableTiming : public CTableWindowTiming {
public:
    // FALSE when the application or the table window did not come up.
    BOOL Start()
    {
        if (!StartApplication())
            return FALSE;
        m_pDoc = FieldAirborneProject();
        for (int i = 0; i < kMeasurements; ++i)
            AddMeasurement(m_pDoc, kTable, MeasurementTitle(i), BandLevels(i));
        m_pView = OpenTable(m_pDoc, kTable);
        return m_pView != nullptr;
    }

    CTimingSamples Rebuilds() { return FullUpdates(*m_pView, kRebuilds); }

    // Each commit recalculates the averages too.
    CTimingSamples TypedValues()
    {
        return CTableWindowTiming::TypedValues(*m_pView->m_pGrid, kFirstLevelCol, kTypedValues);
    }

    // Whether the last typed value reached the first measurement's record.
    bool LastValueCommitted() const
    {
        const double dStored = RecordAt(m_pDoc, kTable, 1).m_Spectrum.GetSpecLine(kBand100Hz);
        return dStored == LastTypedLevel(kTypedValues);
    }

    int ColumnCount() const { return m_pView->m_pGrid->GetColCount(); }

    // kPastes pastes of the table's measurements, each with its own time,
    // from the copy buffer into table 123 of a new project through the
    // window's Paste; the project is closed after each paste. The first
    // paste's recalculations and measurements pasted are counted.
    CTimingSamples PastesOfCopies(int& nRecalculations, INT_PTR& nPasted)
    {
        FillCopyBuffer();
        CTimingSamples samples;
        for (int i = 0; i < kPastes; ++i) {
            CVestolarDoc* pTargetDoc = FieldAirborneProject();
            CTabView* pTarget = OpenTable(pTargetDoc, kPasteTable);
            pTarget->m_pGrid->SetClipboardText("\tS\tN");
            FocusCell(*pTarget->m_pGrid, 1, 0);
            const int nUpdates = TimedPaste(pTargetDoc, samples);
            if (i == 0) {
                nRecalculations = nUpdates;
                nPasted = pTargetDoc->GetProject().GetMeasurementList(kPasteTable)->GetCount() - 1;
            }
            pTargetDoc->OnCloseDocument();
            PumpMessages();
        }
        return samples;
    }

private:
    // The recalculations of the paste into the project's focused table. The
    // command is sent, not given to the fixture's Command, which pumps the
    // messages and runs an idle pass itself: the timer would run a second.
    int TimedPaste(CVestolarDoc* pDoc, CTimingSamples& samples)
    {
        CCountingViewSink updates(pDoc);
        CInteractionTimer timer;
        MainFrame().SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
        samples.Add(timer.UntilAtRest());
        return updates.m_nUpdates;
    }

    void FillCopyBuffer()
    {
        CMeasurementList& buffer = App().m_lCopyBuffer;
        buffer.RemoveAll();
        for (int i = 1; i <= kMeasurements; ++i) {
            NBuildData rec = RecordAt(m_pDoc, kTable, i);
            rec.m_Time = CTime(2024, 1, 1, 0, 0, 0) + CTimeSpan(0, 0, 0, i);
            buffer.AddTail(rec);
        }
    }

    static CString MeasurementTitle(int i)
    {
        CString sTitle;
        sTitle.Format("Pos %d", i + 1);
        return sTitle;
    }

    CVestolarDoc* m_pDoc = nullptr;
    CTabView* m_pView = nullptr;
};

} // namespace

int main()
{
    AfxUseVirtualDesktop();
    CTableTiming timing;
    if (!timing.Start()) {
        printf("the table window did not open\n");
        timing.Stop();
        return 1;
    }
    const CTimingSamples rebuilds = timing.Rebuilds();
    const CTimingSamples typedValues = timing.TypedValues();
    printf("table %d with %d measurements (%d columns)\n", kTable, kMeasurements, timing.ColumnCount());
    rebuilds.Print("full rebuild (update with hint 0)");
    typedValues.Print("one typed value, commit to repaint");
    const bool bCommitted = timing.LastValueCommitted();
    if (!bCommitted)
        printf("the typed values did not reach the measurement\n");
    int nRecalculations = 0;
    INT_PTR nPasted = 0;
    const CTimingSamples pastes = timing.PastesOfCopies(nRecalculations, nPasted);
    char szPaste[80];
    snprintf(szPaste, sizeof(szPaste), "paste of %d copied measurements", kMeasurements);
    pastes.Print(szPaste);
    printf("first paste: %d recalculation(s), %d pasted\n", nRecalculations, static_cast<int>(nPasted));
    timing.Stop();
    return bCommitted && nPasted == kMeasurements ? 0 : 1;
}
