// Times the level table window of a rated field airborne project with 50
// measurements in the source-room table (122) and 50 in the receiving-room
// table (123), room data, reverberation times and background noise, in the
// running application, the window to pop up after a recalculation as
// shipped (the test report):
// a full rebuild of the table (an update with hint 0), and one typed band
// value from its commit, with the Tab sent to the edit and with the Tab
// posted through the message loop. Then, as a user gives them (keys and
// menu commands posted through the message loop, a pause before each): the
// 50 measurements, copied, pasted with Ctrl+V into the receiving-room table
// (123) of a new project, again and again (the first paste's number of
// recalculations is printed), the background correction toggled from the
// Extras menu with the table window in front, the result table window
// opened from the menu and closed with Ctrl+F4, Ctrl+F6 between the
// project's two filled, maximised table windows, the 50 measurements selected and deleted with the Delete key
// (the question answered Yes, no box shown), and the project closed from the File menu
// (its saving declined). The desktop has the display's size and the main
// window is maximised, as the program shows them when started with `make
// run`; the bare reference's window shares the desktop, and each side is
// timed with its own window in front. Each time runs until the application is at rest again (windows
// repainted, idle pass run); the median, 95th percentile and slowest of
// many runs are printed in milliseconds. Each action that has a pair in the
// bare reference runs by turns with the reference's same visible change,
// which side goes first alternating from run to run, the reference given
// the state of the program's windows before each run, and both are printed
// with the ratio and whether a screenshot showed each side in front.
//
// The application is started, the projects made and the window driven as
// the table window's tests do, through their fixture; a test checks that
// these projects are rated.
#include "tables/CountingViewSink.h"
#include "tables/TableColumns.h"

#include "app/ProjectWindows.h"
#include "model/ViewKinds.h"

#include "res/resource.h"

#include "PairedSamples.h"
#include "PostedInput.h"
#include "TableWindowTiming.h"
#include "TimingSamples.h"

#include <cstdio>
#include <initializer_list>

namespace {

const int kTable = 122;
const int kPasteTable = 123;
const int kMeasurements = 50;
const int kRebuilds = 40;
// The quickest action timed (4 to 5 ms), where one slow moment of the
// machine weighs most: its 95th percentile is the tenth slowest of 200,
// not the third of 50, which one run's hiccups decided.
const int kTypedValues = 200;
const int kPastes = 30;
const int kOpenings = 30;
const int kSwitches = 40;
// Its 95th percentile is the fourth slowest of 60: of 20 it was the second,
// and two slow runs of one side moved the ratio from 1.0 to 1.56.
const int kDeletes = 60;
const int kCloses = 20;
const int kToggles = 30;
// The first measurement's level column.
const int kFirstLevelCol = 4;

class CTableTiming : public CTableWindowTiming {
public:
    // FALSE when the application or the table window did not come up.
    BOOL Start()
    {
        if (!StartApplication())
            return FALSE;
        m_pDoc = RatedFieldAirborneProject(kMeasurements, kMeasurements);
        m_pView = OpenTable(m_pDoc, kTable);
        StartBareReference();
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
    // from the copy buffer into table 123 of a new project with Ctrl+V; the
    // project is closed after each paste. The first paste's recalculations
    // and measurements pasted are counted.
    CPairedSamples PastesOfCopies(int& nRecalculations, INT_PTR& nPasted)
    {
        FillCopyBuffer();
        CPairedSamples samples(Bare(), "fill");
        for (int i = 0; i < kPastes; ++i) {
            CVestolarDoc* pTargetDoc = RatedFieldAirborneProject(kMeasurements, 0);
            CTabView* pTarget = OpenTable(pTargetDoc, kPasteTable);
            pTarget->m_pGrid->SetClipboardText("\tS\tN");
            MirrorToBare(false, pTargetDoc, kPasteTable);
            const int nUpdates = TimedPaste(*pTarget->m_pGrid, pTargetDoc, samples);
            if (i == 0) {
                nRecalculations = nUpdates;
                nPasted = pTargetDoc->GetProject().GetMeasurementList(kPasteTable)->GetCount() - 1;
            }
            pTargetDoc->OnCloseDocument();
            PumpMessages();
        }
        return samples;
    }

    CPairedSamples TypedValuesThroughTheLoop()
    {
        return PairedTypedValues(*m_pView->m_pGrid, kFirstLevelCol, kTypedValues);
    }

    // The background correction toggled from the Extras menu with the
    // table window in front: the project recalculated. A toggle brings no
    // window up, whatever the pop-up option, so nothing on the screen but
    // the menu's mark changes, and the reference has no pair for it.
    CTimingSamples CorrectionToggles()
    {
        BringProgramToFront();
        CTimingSamples samples;
        for (int i = 0; i < kToggles; ++i) {
            m_pView->GetParentFrame()->ActivateFrame();
            samples.Add(CPostedInput::TimedCommand(ID_EXTRAS_BGN_CORRECTION));
        }
        return samples;
    }

    // The result table window opened from the View menu with the table
    // window in front, and closed again with Ctrl+F4.
    // FALSE when the window did not open.
    BOOL ResultWindowOpenedAndClosed(CPairedSamples& openings, CPairedSamples& closings)
    {
        for (int i = 0; i < kOpenings; ++i) {
            m_pView->GetParentFrame()->ActivateFrame();
            MirrorToBare(true);
            openings.Add([] { return CPostedInput::TimedCommand(ID_VIEW_OPEN_RESULT_TABLE); });
            if (CProjectWindows::FindView(m_pDoc, kViewKindResultTable) == nullptr)
                return FALSE;
            closings.Add([] { return CPostedInput::TimedKey(VK_F4, true); });
        }
        return TRUE;
    }

    // Ctrl+F6 from one filled, maximised table window of the project to
    // the other, the project's report window closed first.
    CPairedSamples SwitchesBetweenTables()
    {
        if (CView* pReport = CProjectWindows::FindView(m_pDoc, kViewKindReport)) {
            pReport->GetParentFrame()->SendMessage(WM_CLOSE);
            PumpMessages();
        }
        CTabView* pSecond = OpenTable(m_pDoc, kPasteTable);
        MirrorToBare(true);
        CPairedSamples samples(Bare(), "next-child");
        for (int i = 0; i < kSwitches && pSecond != nullptr; ++i)
            samples.Add([] { return CPostedInput::TimedKey(VK_F6, true); });
        return samples;
    }

    // In a new project's table of 50 measurements, all of them selected and
    // deleted with the Delete key, the question answered Yes. The answer
    // comes from the boxes' hook before any box is made, so the delete is
    // timed without a box on both sides: the reference's empty shows none
    // either. Whether every delete emptied its table.
    bool Deletes(CPairedSamples& samples)
    {
        bool bAllDeleted = true;
        for (int i = 0; i < kDeletes; ++i) {
            CVestolarDoc* pDoc = RatedFieldAirborneProject(kMeasurements, kMeasurements);
            CTabGrid& grid = *OpenTable(pDoc, kTable)->m_pGrid;
            MirrorToBare(true, pDoc, kTable);
            samples.Add([&] {
                SelectAllMeasurements(grid);
                AnswerNextBoxes({IDYES});
                return CPostedInput::TimedKey(VK_DELETE);
            });
            bAllDeleted = bAllDeleted && pDoc->GetProject().GetMeasurementList(kTable)->GetCount() == 1;
            pDoc->OnCloseDocument();
            PumpMessages();
        }
        return bAllDeleted;
    }

    // A project with its table of 50 measurements open, closed from the
    // File menu, its saving declined. The timing's own project goes first.
    CPairedSamples Closes()
    {
        m_pDoc->OnCloseDocument();
        m_pDoc = nullptr;
        PumpMessages();
        CPairedSamples samples(Bare(), "close-all");
        for (int i = 0; i < kCloses; ++i) {
            OpenTable(RatedFieldAirborneProject(kMeasurements, kMeasurements), kTable);
            AnswerNextBoxes({IDNO});
            MirrorToBare(true);
            samples.Add([] { return CPostedInput::TimedCommand(ID_FILE_CLOSE_WORKSPACE); });
        }
        return samples;
    }

private:
    // The answers of the boxes the next action asks, the boxes of the
    // actions before forgotten.
    void AnswerNextBoxes(std::initializer_list<int> answers)
    {
        m_boxes.Clear();
        m_boxes.Answer(answers);
    }

    // Every measurement's group selected, as Ctrl-clicks on their headings
    // leave it, and the cell area focused.
    static void SelectAllMeasurements(CTabGrid& grid)
    {
        FocusCell(grid, kFirstLevelCol, 0);
        const CTableColumns columns(grid.GetDlgCtrlID());
        grid.SelectRange(columns.FirstColOf(1), 0, columns.FirstColOf(kMeasurements) + columns.GroupWidth() - 1,
                         grid.GetRowCount() - 1);
        grid.m_arrSelMeas.RemoveAll();
        for (int nPosition = 1; nPosition <= kMeasurements; ++nPosition)
            grid.m_arrSelMeas.Add(static_cast<UINT>(nPosition));
        grid.m_bMeasSelected = 1;
    }

    // The recalculations of the paste into the grid's project, its first
    // cell focused and Ctrl+V pressed as a user presses it.
    static int TimedPaste(CTabGrid& grid, CVestolarDoc* pDoc, CPairedSamples& samples)
    {
        CCountingViewSink updates(pDoc);
        samples.Add([&grid] {
            FocusCell(grid, 1, 0);
            return CPostedInput::TimedKey('V', true);
        });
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

    CVestolarDoc* m_pDoc = nullptr;
    CTabView* m_pView = nullptr;
};

} // namespace

int main()
{
    AfxUseVirtualDesktop(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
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
    const CPairedSamples typedThroughTheLoop = timing.TypedValuesThroughTheLoop();
    typedThroughTheLoop.Print("one typed value, Tab through the message loop");
    const bool bCommittedThroughTheLoop = timing.LastValueCommitted();
    if (!bCommittedThroughTheLoop)
        printf("the typed values did not reach the measurement through the message loop\n");
    const CTimingSamples toggles = timing.CorrectionToggles();
    toggles.Print("background correction toggled with the table window in front");
    CPairedSamples openings(timing.Bare(), "open-child");
    CPairedSamples closings(timing.Bare(), "close-child");
    const BOOL bResultWindow = timing.ResultWindowOpenedAndClosed(openings, closings);
    if (!bResultWindow)
        printf("the result table window did not open\n");
    openings.Print("result table window opened from the menu");
    closings.Print("result table window closed with Ctrl+F4");
    int nRecalculations = 0;
    INT_PTR nPasted = 0;
    const CPairedSamples pastes = timing.PastesOfCopies(nRecalculations, nPasted);
    char szPaste[80];
    snprintf(szPaste, sizeof(szPaste), "paste of %d copied measurements", kMeasurements);
    pastes.Print(szPaste);
    printf("first paste: %d recalculation(s), %d pasted\n", nRecalculations, static_cast<int>(nPasted));
    const CPairedSamples switches = timing.SwitchesBetweenTables();
    switches.Print("Ctrl+F6 between two filled, maximised table windows");
    CPairedSamples deletes(timing.Bare(), "empty");
    const bool bDeleted = timing.Deletes(deletes);
    snprintf(szPaste, sizeof(szPaste), "delete of %d selected measurements, question answered", kMeasurements);
    deletes.Print(szPaste);
    if (!bDeleted)
        printf("a delete left measurements behind\n");
    snprintf(szPaste, sizeof(szPaste), "project with its table of %d measurements closed", kMeasurements);
    const CPairedSamples closes = timing.Closes();
    closes.Print(szPaste);
    timing.Stop();
    bool bSeen = true;
    const std::initializer_list<const CPairedSamples*> allPairs = {&typedThroughTheLoop, &openings, &closings, &pastes,
                                                                   &switches, &deletes, &closes};
    for (const CPairedSamples* pPairs : allPairs)
        bSeen = bSeen && pPairs->WasSeen();
    if (!bSeen)
        printf("a timed window was not in front\n");
    return bCommitted && bCommittedThroughTheLoop && bResultWindow && bDeleted && nPasted == kMeasurements && bSeen
        ? 0
        : 1;
}
