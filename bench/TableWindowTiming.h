#pragma once
// Classes in this file: CTableWindowTiming, the base of the timing programs
// that drive a table window (measurement or multiplot) in the running
// application through the table window tests' fixture: the application's
// start and stop, a full update and a typed band value timed, each until
// the application is at rest again, and a level for every band of a table.

#include "tables/TableWindowFixture.h"

#include "InteractionTimer.h"
#include "PostedInput.h"
#include "TimingSamples.h"

#include <utility>
#include <vector>

class CTableWindowTiming : public CTableWindowTest {
public:
    void Stop() { TearDown(); }

protected:
    // FALSE when the application did not come up.
    BOOL StartApplication()
    {
        SetUp();
        return !HasFatalFailure();
    }

    // A field airborne project whose method rates its results (apparent
    // sound reduction index by the ISO rules): each recalculation runs the
    // calculation and the rating that a user's project runs.
    CVestolarDoc* RatedFieldAirborneProject()
    {
        return NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne, &CReportInfo::m_bISO,
                           &CReportInfo::m_bElements, &CReportInfo::m_bReduction});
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

    // Every band of a table with a level, a little higher for each i.
    static std::vector<std::pair<int, double>> BandLevels(int i)
    {
        std::vector<std::pair<int, double>> aBands;
        for (int nBand = 8; nBand <= 43; ++nBand)
            aBands.emplace_back(nBand, 70.0 - 0.5 * nBand + 0.1 * i);
        return aBands;
    }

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
