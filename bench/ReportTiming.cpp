// Times the test report window in the running application: one update of
// a field report (the page filled, the graph exported and taken by its
// cell, the page redrawn), and one correction toggle with ten reports open
// (every project recalculated and every report updated), with the windows
// as they open (cascaded) and with the last one maximised, each until the
// application is at rest again (windows repainted, idle pass run). With one
// maximised, after each toggle the next report is brought forward with
// Ctrl+F6 through the message loop, as a user looks at another report: the
// report refilled then, since a report behind the maximised one waits for
// that. The median, 95th percentile and slowest of many runs are printed in
// milliseconds.
//
// Each project is rated as a user's is: 50 measurements in its source-room
// and in its receiving-room table, room data, three reverberation times and
// three background-noise measurements, so every report shows a rating and
// the toggle recalculates it (a test checks that these projects are rated).
// The toggle is given from the Extras menu through the message loop, the
// window to pop up after a recalculation as shipped (the test report). The
// application is started and the projects made as the window tests do,
// through their fixture, on a desktop of the display's size, the main
// window maximised. The report brought forward runs by turns with the bare
// reference's same visible change, the reference given the state of the
// program's windows first, and both are printed with the ratio.

#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "model/ViewKinds.h"
#include "reports/ReportGrid.h"
#include "res/resource.h"

#include "InteractionTimer.h"
#include "PairedSamples.h"
#include "PostedInput.h"
#include "TableWindowTiming.h"
#include "TimingSamples.h"

#include <cstdio>
#include <functional>

namespace {

const int kUpdates = 40;
const int kReports = 10;
const int kToggles = 40;
const int kMeasurements = 50;

// nRuns runs of run, each until the application is at rest again.
CTimingSamples Runs(int nRuns, const std::function<void()>& run)
{
    CTimingSamples samples;
    for (int i = 0; i < nRuns; ++i) {
        CInteractionTimer timer;
        run();
        samples.Add(timer.UntilAtRest());
    }
    return samples;
}

class CReportTiming : public CTableWindowTiming {
public:
    // FALSE when the application or a report window did not come up.
    BOOL Start()
    {
        if (!StartApplication())
            return FALSE;
        for (int i = 0; i < kReports; ++i) {
            CVestolarDoc* pDoc = RatedFieldAirborneProject(kMeasurements, kMeasurements);
            pDoc->ShowView(kViewKindReport, FALSE, TRUE);
            PumpMessages();
            m_pView = dynamic_cast<CReportView*>(CProjectWindows::FindView(pDoc, kViewKindReport));
            if (m_pView == nullptr)
                return FALSE;
        }
        StartBareReference();
        return TRUE;
    }
    CTimingSamples Updates()
    {
        BringProgramToFront();
        return Runs(kUpdates, [this] { m_pView->OnUpdate(nullptr, 0, nullptr); });
    }

    static CTimingSamples Toggles()
    {
        BringProgramToFront();
        CTimingSamples samples;
        for (int i = 0; i < kToggles; ++i)
            samples.Add(CPostedInput::TimedCommand(ID_EXTRAS_BGN_CORRECTION));
        return samples;
    }

    // After a toggle (untimed), Ctrl+F6 to the next maximised report.
    CPairedSamples ReportsBroughtForward()
    {
        MirrorToBare(true);
        CPairedSamples samples(Bare(), "next-child-refilled");
        for (int i = 0; i < kToggles; ++i) {
            CPostedInput::Command(ID_EXTRAS_BGN_CORRECTION);
            samples.Add([] { return CPostedInput::TimedKey(VK_F6, true); });
        }
        return samples;
    }

    // The last report's window fills the main window, the others behind it.
    void MaximiseLast()
    {
        MainFrame().MDIMaximize(m_pView->GetParentFrame());
        PumpMessages();
    }

    bool HasPicture() const { return m_pView->GetReportGrid()->GetGraphCellType().GetMetaFile().GetHandle() != nullptr; }

private:
    CReportView* m_pView = nullptr;
};

} // namespace

int main()
{
    AfxUseVirtualDesktop(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CReportTiming timing;
    if (!timing.Start()) {
        printf("the report windows did not open\n");
        timing.Stop();
        return 1;
    }
    timing.Updates().Print("one report update (fill, chart, redraw)");
    char szToggle[80];
    snprintf(szToggle, sizeof(szToggle), "one correction toggle with %d reports open, cascaded", kReports);
    timing.Toggles().Print(szToggle);
    timing.MaximiseLast();
    snprintf(szToggle, sizeof(szToggle), "one correction toggle with %d reports open, one maximised", kReports);
    timing.Toggles().Print(szToggle);
    const CPairedSamples broughtForward = timing.ReportsBroughtForward();
    broughtForward.Print("another report brought forward with Ctrl+F6 after a toggle, one maximised");
    const bool bPicture = timing.HasPicture();
    if (!bPicture)
        printf("the report's graph cell holds no picture\n");
    if (!broughtForward.WasSeen())
        printf("a timed window was not in front\n");
    timing.Stop();
    return bPicture && broughtForward.WasSeen() ? 0 : 1;
}
