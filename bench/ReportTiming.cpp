// Times the test report window in the running application: one update of
// a field report (the page filled, the graph exported and taken by its
// cell, the page redrawn), and one correction toggle with ten reports open
// (every project recalculated and every report updated), with the windows
// as they open (cascaded) and with the last one maximised, each until the
// application is at rest again (windows repainted, idle pass run). The
// median, 95th percentile and slowest of many runs are printed in
// milliseconds.
//
// The application is started and the projects made as the window tests do,
// through their fixture.
#include "app/ShellWindowsFixture.h"

#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "model/ViewKinds.h"
#include "reports/ReportGrid.h"
#include "res/resource.h"

#include "InteractionTimer.h"
#include "TimingSamples.h"

#include <cstdio>
#include <functional>

namespace {

const int kUpdates = 40;
const int kReports = 10;
const int kToggles = 40;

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

class CReportTiming : public CShellWindowsTest {
public:
    // FALSE when the application or a report window did not come up.
    BOOL Start()
    {
        SetUp();
        if (HasFatalFailure())
            return FALSE;
        for (int i = 0; i < kReports; ++i) {
            CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bISO});
            pDoc->ShowView(kViewKindReport, FALSE, TRUE);
            PumpMessages();
            m_pView = dynamic_cast<CReportView*>(CProjectWindows::FindView(pDoc, kViewKindReport));
            if (m_pView == nullptr)
                return FALSE;
        }
        return TRUE;
    }
    void Stop() { TearDown(); }

    CTimingSamples Updates()
    {
        return Runs(kUpdates, [this] { m_pView->OnUpdate(nullptr, 0, nullptr); });
    }

    CTimingSamples Toggles()
    {
        // Sent, not given to the fixture's Command: that pumps the messages
        // and runs an idle pass itself, and the timer would run a second.
        return Runs(kToggles, [this] { MainFrame().SendMessage(WM_COMMAND, ID_EXTRAS_BGN_CORRECTION, 0); });
    }

    // The last report's window fills the main window, the others behind it.
    void MaximiseLast()
    {
        MainFrame().MDIMaximize(m_pView->GetParentFrame());
        PumpMessages();
    }

    bool HasPicture() const { return m_pView->GetReportGrid()->GetGraphCellType().GetMetaFile().GetHandle() != nullptr; }

protected:
    void TestBody() override {}

private:
    CReportView* m_pView = nullptr;
};

} // namespace

int main()
{
    AfxUseVirtualDesktop();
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
    const bool bPicture = timing.HasPicture();
    if (!bPicture)
        printf("the report's graph cell holds no picture\n");
    timing.Stop();
    return bPicture ? 0 : 1;
}
