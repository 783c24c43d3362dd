#pragma once
// Classes in this file: CTableWindowTiming, the base of the timing programs
// that drive a table window (measurement or multiplot) in the running
// application through the rated project fixture: the application's start
// (with the window to pop up after a recalculation as shipped) and stop, a
// full update and a typed band value timed, each until the application is
// at rest again.

#include "tables/RatedProjectFixture.h"

#include "settings/AppSettings.h"

#include "InteractionTimer.h"
#include "PostedInput.h"
#include "TimingSamples.h"

class CTableWindowTiming : public CRatedProjectTest {
public:
    void Stop() { TearDown(); }

protected:
    // FALSE when the application did not come up. The tests' fixture pops
    // up no window after a recalculation; a user has the shipped option
    // (the test report).
    BOOL StartApplication()
    {
        SetUp();
        App().m_nPopupWindow = CAppSettings().m_nPopupWindow;
        return !HasFatalFailure();
    }

    // nRuns full updates (hint 0) of the window, each until the window is
    // repainted and the idle pass run.
    static CTimingSamples FullUpdates(CView& view, int nRuns)
    {
        CTimingSamples samples;
        for (int i = 0; i < nRuns; ++i) {
            CInteractionTimer timer;
            view.OnUpdate(nullptr, 0, nullptr);
            samples.Add(timer.UntilAtRest());
        }
        return samples;
    }

    // nRuns levels typed at 100 Hz in column nCol, each from its commit
    // (Tab) until the window is repainted and the idle pass run. Each level
    // differs from the one before, so each commit changes the record and
    // recalculates.
    // With bThroughTheLoop the Tab is posted as the keyboard gives it, after
    // a pause, and read by the message loop through the accelerators;
    // otherwise it is sent straight to the edit.
    static CTimingSamples TypedValues(CTabGrid& grid, int nCol, int nRuns, bool bThroughTheLoop = false)
    {
        CTimingSamples samples;
        for (int i = 0; i < nRuns; ++i) {
            FocusCell(grid, nCol, kRow100Hz);
            Chars(TypedLevel(i).lpszTyped);
            samples.Add(bThroughTheLoop ? CPostedInput::TimedKey(VK_TAB) : TimedTab());
        }
        return samples;
    }

    // The Tab key sent to the focused window, timed until the application
    // is at rest; its messages left to the timer: the fixture's KeyDown
    // pumps them and runs an idle pass itself, and the timer would run a
    // second.
    static double TimedTab()
    {
        CInteractionTimer timer;
        HWND hFocus = ::GetFocus();
        ::SendMessageA(hFocus, WM_KEYDOWN, VK_TAB, 1);
        ::SendMessageA(hFocus, WM_KEYUP, VK_TAB, 0xC0000001);
        return timer.UntilAtRest();
    }

    // The level stored by the last of nRuns typed values.
    static double LastTypedLevel(int nRuns) { return TypedLevel(nRuns - 1).dStored; }

    void TestBody() override {}

private:
    // The levels typed in turn at 100 Hz, as typed and as stored.
    struct STypedLevel {
        const char* lpszTyped;
        double dStored;
    };
    static const STypedLevel& TypedLevel(int i)
    {
        static const STypedLevel levels[] = {{"55.5", 55.5}, {"56.5", 56.5}};
        return levels[i % 2];
    }
};
