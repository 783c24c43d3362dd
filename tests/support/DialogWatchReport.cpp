// Linked into every window test program as an object of its own (with the
// virtual desktop's switch), the state of the dialog watch joins the report
// of a test that hangs: a dialog that stands open may never have reached
// the watch, be pending while its timer no longer comes, or be in the
// hands of an action that did not end it.
#include "HangReport.h"
#include "ThreadWindowsReport.h"

#include "CModalDialogWatch.h"

#include <cstdio>

namespace {

const char* WatchYesNo(bool b)
{
    return b ? "yes" : "no";
}

void PrintWatchTimer(const CModalDialogWatch::CState& state)
{
    std::printf("      its timer set %s, called %d times", WatchYesNo(state.bTimerSet), state.nTimerCalls);
    if (state.nTimerCalls > 0)
        std::printf(", the last %lu ms ago", ::GetTickCount() - state.dwLastTimerCall);
    std::printf("\n");
}

void PrintDialogWatch()
{
    CModalDialogWatch::CState state;
    if (!CModalDialogWatch::ReadState(state)) {
        std::printf("   dialog watch: none living (or its thread held its state)\n");
        return;
    }
    std::printf("   dialog watch: pending %s\n", DescribeWindow(state.hWndPending).c_str());
    if (state.hWndPending != nullptr)
        std::printf("      made (its WM_INITDIALOG returned) %s\n", WatchYesNo(state.bPendingMade));
    PrintWatchTimer(state);
    std::printf("      dialogs handed to the action %d, the last %s\n", state.nDialogs,
                DescribeWindow(state.hWndLastHandedOver).c_str());
    std::printf("      the action still runs on %s\n", DescribeWindow(state.hWndInAction).c_str());
    std::printf("      passed over (activated while another was pending or in the action) %s\n",
                DescribeWindow(state.hWndPassedOver).c_str());
}

const bool s_bInTheHangReport = (AddToTheHangReport(&PrintDialogWatch), true);

} // namespace
