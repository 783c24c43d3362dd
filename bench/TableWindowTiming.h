#pragma once
// Classes in this file: CTableWindowTiming, the base of the timing programs
// that drive a table window (measurement or multiplot) in the running
// application through the rated project fixture: the application's start
// (its main window maximised on the desktop of the display's size, as
// `make run` shows it, the window to pop up after a recalculation as
// shipped) and stop, the bare reference started beside it, a full update
// and a typed band value timed, each until the application is at rest
// again.

#include "tables/RatedProjectFixture.h"

#include "app/MainFrame.h"
#include "app/ProjectDocument.h"
#include "app/TreeDlg.h"
#include "settings/AppSettings.h"

#include "BareReference.h"
#include "FrontWindow.h"
#include "InteractionTimer.h"
#include "PairedSamples.h"
#include "PostedInput.h"
#include "TimingSamples.h"

class CTableWindowTiming : public CRatedProjectTest {
public:
    void Stop() { TearDown(); }
    CBareReference& Bare() { return m_bare; }

protected:
    // FALSE when the application did not come up. The tests' fixture pops
    // up no window after a recalculation; a user has the shipped option
    // (the test report).
    BOOL StartApplication()
    {
        SetUp();
        if (HasFatalFailure())
            return FALSE;
        App().m_nPopupWindow = CAppSettings().m_nPopupWindow;
        MainFrame().ShowWindow(SW_SHOWMAXIMIZED);
        PumpMessages();
        return TRUE;
    }

    // The bare reference takes the state of the program's windows, the
    // group of table nTableId of pDoc (none without a document) marked as
    // the one whose leaves its fill and empty add and remove.
    void MirrorToBare(bool bActiveGridFilled, CVestolarDoc* pDoc = nullptr, int nTableId = 0)
    {
        HTREEITEM hGroup =
            pDoc != nullptr ? CProjectDocument::FromDocument(pDoc)->GetTreeItems().GetTableItem(nTableId) : nullptr;
        m_bare.Mirror(MainFrame(), TreeBar().GetTreeCtrl(), hGroup, bActiveGridFilled);
    }

    // The bare reference started beside the program, on its desktop;
    // without it the program's times are printed with no ratio.
    void StartBareReference() { m_bare.Start(); }

    // The program's main window in front of the bare reference's, for the
    // timings the reference has no pair for.
    static void BringProgramToFront()
    {
        CFrontWindow::Bring(AfxGetMainWnd()->GetSafeHwnd());
        PumpMessages();
    }

    // nRuns full updates (hint 0) of the window, each until the window is
    // repainted and the idle pass run.
    static CTimingSamples FullUpdates(CView& view, int nRuns)
    {
        BringProgramToFront();
        CTimingSamples samples;
        for (int i = 0; i < nRuns; ++i) {
            CInteractionTimer timer;
            view.OnUpdate(nullptr, 0, nullptr);
            samples.Add(timer.UntilAtRest());
        }
        return samples;
    }

    // nRuns levels typed at 100 Hz in column nCol, each from its commit
    // (Tab, sent straight to the edit) until the window is repainted and
    // the idle pass run. Each level differs from the one before, so each
    // commit changes the record and recalculates.
    static CTimingSamples TypedValues(CTabGrid& grid, int nCol, int nRuns)
    {
        BringProgramToFront();
        CTimingSamples samples;
        for (int i = 0; i < nRuns; ++i) {
            FocusCell(grid, nCol, kRow100Hz);
            Chars(TypedLevel(i).lpszTyped);
            samples.Add(TimedTab());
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

    // nRuns levels typed at 100 Hz in column nCol as TypedValues types them
    // with the Tab through the message loop, each beside the bare
    // reference's typed level committed from its edit box.
    CPairedSamples PairedTypedValues(CTabGrid& grid, int nCol, int nRuns)
    {
        CPairedSamples pairs(m_bare, "type-value");
        MirrorToBare(true);
        for (int i = 0; i < nRuns; ++i) {
            m_bare.Do("begin-edit");
            pairs.Add([&grid, nCol, i] {
                FocusCell(grid, nCol, kRow100Hz);
                Chars(TypedLevel(i).lpszTyped);
                return CPostedInput::TimedKey(VK_TAB);
            });
        }
        return pairs;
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

    CBareReference m_bare;
};
