// Times the workspace commands of the running application with workspaces of
// 6, 60 and 240 projects: six kinds of project (field airborne and impact,
// laboratory airborne, absorption, reverberation, multiplot) repeated, each
// the catalogue's method as File > New makes it, with the room data a user
// enters (so that the rated kinds are rated) and measurements in every
// table, the receiving room below the source room and the background noise
// below both, written with the program's own project and workspace
// writers. For each size: File > Open (the menu command posted, the Open
// dialog answered with the workspace's file by the common dialogs' hook, so
// no dialog is drawn) from the dialog's end until the application is at
// rest (every window repainted, the idle pass run and what it asked for
// painted): the program's own part of the open, not the user's wait from
// Enter in a shown dialog; then the
// processor time of the idle program over 5 s with one report window open,
// Save, File > Close, and the memory before, after open and after close; then ten opens and closes of
// the largest workspace, with the memory after each close.
//
// The application is started as the window tests start it, through their
// fixture, with its frame maximised and the window to pop up after a
// recalculation as shipped (the test report); the idle program runs the
// framework's own message loop with its idle processing.
#include "app/ShellWindowsFixture.h"
#include "app/TestWorkspace.h"

#include "InteractionTimer.h"
#include "Stopwatch.h"

#include "model/TableGroups.h"
#include "model/ViewKinds.h"
#include "newproject/MethodCatalogue.h"
#include "res/resource.h"
#include "settings/AppSettings.h"
#include "tables/NewMeasurement.h"

#include "CCommonDialog.h"
#include "CFileDialog.h"

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kSizes[] = {6, 60, 240};
const int kMeasurementsPerTable = 3;
const int kFirstBand = 8;
const int kLastBand = 43;
const DWORD kIdleMilliseconds = 5000;
const int kCycles = 10;  // unless the command line gives another count

// The six kinds, each the catalogue's first method of its kind.
const std::vector<std::function<bool(const CReportInfo&)>>& ProjectKinds()
{
    static const std::vector<std::function<bool(const CReportInfo&)>> kinds = {
        [](const CReportInfo& m) { return m.m_bField && m.m_bAirborne && m.m_bISO && !m.m_bFacade; },
        [](const CReportInfo& m) { return m.m_bField && m.m_bImpact && m.m_bISO; },
        [](const CReportInfo& m) { return m.m_bLab && m.m_bAirborne && m.m_bISO; },
        [](const CReportInfo& m) { return m.m_bAbsorption; },
        [](const CReportInfo& m) { return m.m_bReverberation; },
        [](const CReportInfo& m) { return m.m_bMultiplot; },
    };
    return kinds;
}

std::vector<CReportInfo> SixMethods()
{
    const CMethodCatalogue catalogue(3, std::vector<CReportInfo>());
    std::vector<CReportInfo> aMethods;
    for (const auto& isKind : ProjectKinds()) {
        for (const CReportInfo& method : catalogue.GetMethods()) {
            if (isKind(method)) {
                aMethods.push_back(method);
                break;
            }
        }
    }
    return aMethods;
}

double ProcessorMilliseconds()
{
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME& t) {
        return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
    };
    return (ticks(kernel) + ticks(user)) / 10000.0;
}

// The process's memory: its working set, and its private bytes (what it
// allocated and touched, which is where anything kept after a close shows).
PROCESS_MEMORY_COUNTERS_EX MemoryCounters()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof(counters));
    return counters;
}

double Megabytes(SIZE_T nBytes)
{
    return static_cast<double>(nBytes) / (1024.0 * 1024.0);
}

double WorkingSetMegabytes()
{
    return Megabytes(MemoryCounters().WorkingSetSize);
}

double PrivateMegabytes()
{
    return Megabytes(MemoryCounters().PagefileUsage);
}

long long FileBytes(const CString& sPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!::GetFileAttributesExA(sPath, GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

class CWorkspaceScaleTiming : public CShellWindowsTest {
public:
    // FALSE when the application did not come up. The tests' fixture pops
    // up no window after a recalculation; a user has the shipped option.
    BOOL Start()
    {
        SetUp();
        if (HasFatalFailure())
            return FALSE;
        App().m_nPopupWindow = CAppSettings().m_nPopupWindow;
        MainFrame().ShowWindow(SW_SHOWMAXIMIZED);
        PumpMessages();
        return TRUE;
    }
    void Stop() { TearDown(); }

    // The workspace of nProjects projects written to sPath; the average
    // size of a project file in rnProjectBytes.
    BOOL WriteWorkspace(const CString& sPath, int nProjects, long long& rnProjectBytes)
    {
        const std::vector<CReportInfo> aMethods = SixMethods();
        if (aMethods.size() != ProjectKinds().size())
            return FALSE;
        CTestWorkspace workspace;
        for (int i = 0; i < nProjects; ++i)
            FillProject(workspace.AddProject(""), aMethods[static_cast<size_t>(i) % aMethods.size()]);
        workspace.m_nActiveProject = 1;
        if (!workspace.SaveWorkspace(sPath))
            return FALSE;
        App().m_bWorkspaceModified = false;  // filing the records marked the program's workspace
        long long nBytes = 0;
        for (int i = 0; i < nProjects; ++i)
            nBytes += FileBytes(CProjectFile::PathOf(sPath, workspace.Project(i).m_nProjectNumber));
        rnProjectBytes = nBytes / nProjects;
        return TRUE;
    }

    // File > Open of the workspace from the menu, the Open dialog
    // answered with its file: from the dialog's end until the application
    // is at rest. Negative when no Open dialog came.
    double Open(const CString& sPath)
    {
        std::unique_ptr<CInteractionTimer> pFromTheDialogsEnd;
        AfxSetCommonDialogHook([&](CCommonDialog& dlg) -> INT_PTR {
            auto* pFile = dynamic_cast<CFileDialog*>(&dlg);
            if (pFile == nullptr)
                return IDCANCEL;
            lstrcpynA(pFile->m_ofn.lpstrFile, sPath, static_cast<int>(pFile->m_ofn.nMaxFile));
            pFromTheDialogsEnd = std::make_unique<CInteractionTimer>();
            return IDOK;
        });
        MainFrame().PostMessage(WM_COMMAND, ID_FILE_OPEN);
        CInteractionTimer().UntilAtRest();
        AfxSetCommonDialogHook(nullptr);
        return pFromTheDialogsEnd != nullptr ? pFromTheDialogsEnd->UntilAtRest() : -1.0;
    }
    double Save(const CString& sPath)
    {
        CStopwatch watch;
        App().SaveWorkspaceTo(sPath);
        PumpMessages();
        RunIdleProcessing();
        return watch.Milliseconds();
    }
    double Close()
    {
        CStopwatch watch;
        App().OnFileClose();
        PumpMessages();
        MainFrame().UpdateWindow();
        RunIdleProcessing();
        return watch.Milliseconds();
    }
    // The test report of the last project, as the user opens it from the
    // tree: one window shows among the hidden frames of all projects.
    void ShowLastReport()
    {
        CVestolarDoc* pLast = nullptr;
        for (POSITION pos = App().m_pMainTemplate->GetFirstDocPosition(); pos != nullptr;)
            pLast = static_cast<CVestolarDoc*>(App().m_pMainTemplate->GetNextDoc(pos));
        if (pLast != nullptr)
            pLast->ShowView(kViewKindReport, FALSE, TRUE);
        PumpMessages();
        RunIdleProcessing();
    }
    int ProjectCount()
    {
        int nCount = 0;
        for (POSITION pos = App().m_pMainTemplate->GetFirstDocPosition(); pos != nullptr; ++nCount)
            App().m_pMainTemplate->GetNextDoc(pos);
        return nCount;
    }

    // The processor time the program takes while nothing happens, in percent
    // of one core: the framework's message loop, with its idle processing,
    // for the given time. The loop starts waiting, as the framework's does
    // once its idle processing is done (ShowLastReport ends with it): the
    // next idle processing runs after the next message that asks for it.
    double IdleProcessorPercent(DWORD nMilliseconds)
    {
        const double dStartProcessor = ProcessorMilliseconds();
        CStopwatch watch;
        BOOL bIdle = FALSE;
        LONG nIdleCount = 0;
        MSG msg;
        for (double dElapsed = 0.0; dElapsed < nMilliseconds; dElapsed = watch.Milliseconds()) {
            while (bIdle && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
                if (!App().OnIdle(nIdleCount++))
                    bIdle = FALSE;
            }
            ::MsgWaitForMultipleObjectsEx(0, nullptr, nMilliseconds - static_cast<DWORD>(dElapsed), QS_ALLINPUT,
                                          MWMO_INPUTAVAILABLE);
            while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (!App().PreTranslateMessage(&msg)) {
                    ::TranslateMessage(&msg);
                    ::DispatchMessage(&msg);
                }
                if (App().IsIdleMessage(&msg)) {
                    bIdle = TRUE;
                    nIdleCount = 0;
                }
            }
        }
        return 100.0 * (ProcessorMilliseconds() - dStartProcessor) / watch.Milliseconds();
    }

protected:
    void TestBody() override {}

    // What the framework's message loop does once the queue is empty: the
    // command states of every bar, then the temporary window objects freed.
    void RunIdleProcessing()
    {
        for (LONG nIdleCount = 0; App().OnIdle(nIdleCount); ++nIdleCount) {
        }
    }

private:
    // A project of the method with kMeasurementsPerTable measurements in
    // each of its tables, named as File > New names it, with a 50 m³
    // receiving room and a 10 m² partition, and recalculated.
    void FillProject(CProjectDoc& project, const CReportInfo& method)
    {
        project.m_ReportInfo = method;
        project.m_ReportInfo.m_dVolume = 50.0;
        project.m_ReportInfo.m_dArea = 10.0;
        CString sNumber;
        sNumber.Format("%d", project.m_nProjectNumber);
        project.m_sName = "Project" + sNumber;
        project.m_ReportInfo.m_sTreeTitle = project.m_sName + " - " + method.m_sTreeTitle;
        for (int nTableId : TableGroupsOf(method)) {
            for (int i = 0; i < kMeasurementsPerTable; ++i)
                project.AddMeasurement(Measurement(project, nTableId, i), FALSE);
        }
        project.Recalculate(0);
    }

    NBuildData Measurement(const CProjectDoc& project, int nTableId, int i)
    {
        CString sTitle;
        sTitle.Format("Pos %d", i + 1);
        NBuildData rec = CNewMeasurement::Build(nTableId, project.m_ReportInfo, sTitle, App());
        rec.m_Spectrum = NSpectrum(kFirstBand, kLastBand);
        rec.m_Spectrum.SetTitle(sTitle);
        const bool bReverberation = nTableId == 124 || nTableId == 126;
        rec.m_Spectrum.SetType(bReverberation ? NSpectrum::kTypeReverberation : 0);
        for (int nBand = kFirstBand; nBand <= kLastBand; ++nBand)
            rec.m_Spectrum.InsertSpecLine(nBand, BandValue(nTableId, nBand, i), 1, 0);
        return rec;
    }

    // A reverberation time near a second, or a level: the receiving room
    // 40 dB below the source room, the background noise 8 dB below the
    // receiving room.
    static double BandValue(int nTableId, int nBand, int i)
    {
        const double dSource = 80.0 - 0.4 * nBand + 0.3 * i;
        switch (nTableId) {
        case 124:
        case 126:
            return 1.5 - 0.02 * nBand + 0.01 * i;
        case 123:
        case 129:
            return dSource - 40.0;
        case 125:
            return dSource - 48.0;
        default:
            return dSource;
        }
    }
};

struct CSizeFigures {
    int nProjects = 0;
    long long nProjectBytes = 0;
    int nOpened = 0;
    double dOpenMs = 0.0;
    double dIdlePercent = 0.0;
    double dSaveMs = 0.0;
    double dCloseMs = 0.0;
    double dPrivateOpenMb = 0.0;
    double dPrivateClosedMb = 0.0;
    double dWorkingSetOpenMb = 0.0;
};

CString TempWorkspacePath(int nProjects)
{
    char szFolder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szFolder);
    CString sPath;
    sPath.Format("%sVestolarScale%d.vsp", szFolder, nProjects);
    return sPath;
}

void RemoveWorkspaceFiles(const CString& sPath, int nProjects)
{
    ::DeleteFileA(sPath);
    for (int n = 1; n <= nProjects; ++n)
        ::DeleteFileA(CProjectFile::PathOf(sPath, n));
}

BOOL MeasureSize(CWorkspaceScaleTiming& timing, int nProjects, CSizeFigures& rFigures)
{
    const CString sPath = TempWorkspacePath(nProjects);
    rFigures.nProjects = nProjects;
    if (!timing.WriteWorkspace(sPath, nProjects, rFigures.nProjectBytes))
        return FALSE;
    rFigures.dOpenMs = timing.Open(sPath);
    rFigures.nOpened = timing.ProjectCount();
    rFigures.dPrivateOpenMb = PrivateMegabytes();
    rFigures.dWorkingSetOpenMb = WorkingSetMegabytes();
    timing.ShowLastReport();
    rFigures.dIdlePercent = timing.IdleProcessorPercent(kIdleMilliseconds);
    rFigures.dSaveMs = timing.Save(sPath);
    rFigures.dCloseMs = timing.Close();
    rFigures.dPrivateClosedMb = PrivateMegabytes();
    RemoveWorkspaceFiles(sPath, nProjects);
    return rFigures.nOpened == nProjects;
}

// The private bytes after each of nCycles opens and closes, in MB.
std::vector<double> PrivateAfterCycles(CWorkspaceScaleTiming& timing, int nProjects, int nCycles)
{
    const CString sPath = TempWorkspacePath(nProjects);
    long long nProjectBytes = 0;
    std::vector<double> aPrivateMb;
    if (!timing.WriteWorkspace(sPath, nProjects, nProjectBytes))
        return aPrivateMb;
    for (int i = 0; i < nCycles; ++i) {
        timing.Open(sPath);
        timing.Close();
        aPrivateMb.push_back(PrivateMegabytes());
    }
    RemoveWorkspaceFiles(sPath, nProjects);
    return aPrivateMb;
}

} // namespace

int main(int argc, char* argv[])
{
    const int nCycles = argc > 1 ? atoi(argv[1]) : kCycles;
    AfxUseVirtualDesktop(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CWorkspaceScaleTiming timing;
    if (!timing.Start()) {
        printf("the application did not start\n");
        timing.Stop();
        return 1;
    }
    const double dPrivateBeforeMb = PrivateMegabytes();
    printf("workspace of n projects (six kinds repeated), in the running program; private bytes before: %.1f MB, working set %.1f MB\n",
           dPrivateBeforeMb, WorkingSetMegabytes());
    printf("open: from the end of the Open dialog, answered by a hook, to rest (the program's part, not the "
           "user's wait from Enter)\n");
    printf("%9s %9s %10s %10s %9s %10s %12s %12s %12s\n", "projects", "KB each", "open ms", "idle %core",
           "save ms", "close ms", "private open", "private closed", "working set");
    BOOL bDone = TRUE;
    for (int nProjects : kSizes) {
        CSizeFigures figures;
        bDone = MeasureSize(timing, nProjects, figures) && bDone;
        printf("%9d %9.1f %10.0f %10.2f %9.0f %10.0f %9.1f MB %9.1f MB %9.1f MB\n", figures.nProjects,
               static_cast<double>(figures.nProjectBytes) / 1024.0, figures.dOpenMs, figures.dIdlePercent,
               figures.dSaveMs, figures.dCloseMs, figures.dPrivateOpenMb, figures.dPrivateClosedMb,
               figures.dWorkingSetOpenMb);
    }
    const int nLargest = kSizes[sizeof(kSizes) / sizeof(kSizes[0]) - 1];
    const std::vector<double> aPrivateMb = PrivateAfterCycles(timing, nLargest, nCycles);
    printf("private bytes after each of %d opens and closes of %d projects (MB):", nCycles, nLargest);
    for (double dMb : aPrivateMb)
        printf(" %.1f", dMb);
    printf("\n");
    if (aPrivateMb.size() >= 2)
        printf("growth from the first close to the last: %.2f MB\n", aPrivateMb.back() - aPrivateMb.front());
    timing.Stop();
    if (!bDone)
        printf("a workspace did not open with all its projects\n");
    return bDone ? 0 : 1;
}
