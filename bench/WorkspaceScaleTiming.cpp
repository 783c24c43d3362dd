// Times the workspace commands of the running application with workspaces of
// 10, 60 and 240 projects made from measurement files: the sample instrument
// files of the fixture writers, each project a field airborne project named
// after its hall, with the survey file (source and receiving rooms,
// background noise and decays, two positions each) dropped on each of its
// four table groups as the tree bar imports a dropped file, recalculated,
// and the workspace written with the program's own workspace writer (about
// 10 KB a project file).
//
// For each size: File > Open as the user gives it: the command sent to the
// main frame, the Open dialog shown by the system and answered from the
// keyboard (the workspace's path typed, then Enter), timed from the moment
// the Enter is queued until the application is at rest (the dialog gone,
// every message handled, every window repainted, the idle pass run and what
// it asked for painted; bench/InteractionTimer.h). The clock is the
// performance counter: elapsed wall-clock time, with whatever else the
// machine runs meanwhile; the program's own processor time over the same
// span is printed beside it. It ends when the program has handed its last
// paint to the system; the X server may draw it a little later, which only
// a camera on the screen would see. Then the processor time of the idle
// program over 5 s with one report window open, 21 saves each with one
// project changed (renamed, as from the tree; each checked to have written
// that one project file) and their median, File > Close, and the memory before,
// after open and after close. Then the largest workspace's first open in a
// program just started, three times, each by a new process of this program
// (what a user meets once in each program started: the heap grows and the
// code runs the first time), with the memory it took per project beside
// its file's size, counted from the Enter in the Open dialog (the dialog's
// own memory, the same for any folder, is no project's); then ten opens and closes of the largest workspace in
// this program, with the memory after each close, and the median of those
// repeat opens. The machine's load and the time of day are printed first,
// for the notes of a run.
//
// The application is started as the window tests start it, through their
// fixture, with its frame maximised and the window to pop up after a
// recalculation as shipped (the test report); the idle program runs the
// framework's own message loop with its idle processing.
#include "app/ShellWindowsFixture.h"
#include "app/TestWorkspace.h"
#include "app/WorkspaceFile.h"

#include "InteractionTimer.h"
#include "Stopwatch.h"
#include "SurveyProject.h"
#include "TimingSamples.h"
#include "TypedOpenDialog.h"

#include "model/ViewKinds.h"
#include "platform/afx/AfxFileSystem.h"
#include "res/resource.h"
#include "settings/AppSettings.h"
#include "tools/fixtures/CFixtureFolder.h"
#include "tools/fixtures/CSampleFiles.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kSizes[] = {10, 60, 240};
const DWORD kIdleMilliseconds = 5000;
const int kCycles = 10;  // unless the command line gives another count
const int kFreshOpens = 3;
// Saves of each workspace, each with one project renamed before it: a save
// takes some tens of milliseconds, of which a flush of the disk can take as
// many again at one save and none at the next, so the median of many.
const int kSaves = 21;
// The command line of this program started to open a workspace once, fresh.
const char kFreshOpenSwitch[] = "--fresh-open";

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

// The host's load averages over 1, 5 and 15 minutes (Wine shows the host's
// root as drive Z:); empty when they cannot be read.
std::string HostLoad()
{
    std::string sLoad;
    if (FILE* pFile = fopen("Z:\\proc\\loadavg", "r")) {
        double d1 = 0.0, d5 = 0.0, d15 = 0.0;
        if (fscanf(pFile, "%lf %lf %lf", &d1, &d5, &d15) == 3) {
            char szLoad[64];
            snprintf(szLoad, sizeof(szLoad), "%.2f %.2f %.2f", d1, d5, d15);
            sLoad = szLoad;
        }
        fclose(pFile);
    }
    return sLoad;
}

std::string UtcNow()
{
    const time_t now = time(nullptr);
    char szNow[32] = {};
    strftime(szNow, sizeof(szNow), "%Y-%m-%d %H:%M:%S UTC", gmtime(&now));
    return szNow;
}

int ProcessorCount()
{
    SYSTEM_INFO info = {};
    ::GetSystemInfo(&info);
    return static_cast<int>(info.dwNumberOfProcessors);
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

    // The workspace of nProjects projects, each imported from the survey
    // file, written to sPath; the average size of a project
    // file in rnProjectBytes. FALSE when a file did not import.
    BOOL WriteWorkspace(const CString& sPath, int nProjects, long long& rnProjectBytes)
    {
        const CReportInfo method = FieldAirborneMethod();
        CTestWorkspace workspace;
        for (int i = 0; i < nProjects; ++i) {
            if (!ImportSurvey(workspace.AddProject(""), method, i + 1))
                return FALSE;
        }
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

    // File > Open as the user gives it, the Open dialog answered from the
    // keyboard: the milliseconds from the Enter until the application is at
    // rest, and the program's processor time over them in rdProcessorMs.
    // Negative when the dialog never took the path.
    double Open(const CString& sPath, double& rdProcessorMs)
    {
        std::unique_ptr<CInteractionTimer> pFromEnter;
        double dProcessorAtEnter = 0.0;
        {
            CTypedOpenDialog user(sPath, [&] {
                dProcessorAtEnter = ProcessorMilliseconds();
                m_dPrivateAtEnterMb = PrivateMegabytes();
                pFromEnter = std::make_unique<CInteractionTimer>();
            });
            // Returns once the dialog is answered and the file opened.
            MainFrame().SendMessage(WM_COMMAND, ID_FILE_OPEN);
        }
        if (pFromEnter == nullptr)
            return -1.0;
        const double dMilliseconds = pFromEnter->UntilAtRest();
        rdProcessorMs = ProcessorMilliseconds() - dProcessorAtEnter;
        return dMilliseconds;
    }
    // The last project renamed, as the tree's rename does: the save that
    // follows has one project to write.
    void ChangeOneProject()
    {
        CVestolarDoc* pLast = LastProject();
        if (pLast != nullptr)
            pLast->GetProject().m_sName += " (renamed)";
        App().SetWorkspaceModified();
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
        if (CVestolarDoc* pLast = LastProject())
            pLast->ShowView(kViewKindReport, FALSE, TRUE);
        PumpMessages();
        RunIdleProcessing();
    }
    // The private bytes at the Enter of the last open: the Open dialog's
    // own (the system's file dialog loads its libraries at its first
    // showing, some 4.7 MB under Wine whether the folder holds 10 project
    // files or 240) are in them, the open's are not.
    double PrivateAtEnterMegabytes() const { return m_dPrivateAtEnterMb; }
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

    CVestolarDoc* LastProject()
    {
        CVestolarDoc* pLast = nullptr;
        for (POSITION pos = App().m_pMainTemplate->GetFirstDocPosition(); pos != nullptr;)
            pLast = static_cast<CVestolarDoc*>(App().m_pMainTemplate->GetNextDoc(pos));
        return pLast;
    }

    // What the framework's message loop does once the queue is empty: the
    // command states of every bar, then the temporary window objects freed.
    void RunIdleProcessing()
    {
        for (LONG nIdleCount = 0; App().OnIdle(nIdleCount); ++nIdleCount) {
        }
    }

private:
    // A project of the method named after its hall, with the survey file
    // dropped on each of its table groups as the tree bar imports a file
    // dropped there (that group's positions filed, the project
    // recalculated). FALSE when the import had something to say.
    BOOL ImportSurvey(CProjectDoc& project, const CReportInfo& method, int nHall)
    {
        project.m_ReportInfo = method;
        project.m_sName.Format("Hall %d", nHall);
        project.m_ReportInfo.m_sTreeTitle = project.m_sName + " - " + method.m_sTreeTitle;
        if (!m_bSamplesWritten)
            m_bSamplesWritten = CSampleFiles::WriteAll(m_measurementFiles.Path());
        return ImportSurveyInto(project, m_measurementFiles.PathOf(kSurveyFile).c_str());
    }

    CFixtureFolder m_measurementFiles;
    bool m_bSamplesWritten = false;
    double m_dPrivateAtEnterMb = 0.0;
};

struct CSizeFigures {
    int nProjects = 0;
    long long nProjectBytes = 0;
    int nOpened = 0;
    double dOpenMs = 0.0;
    double dOpenProcessorMs = 0.0;
    std::string sLoadAtOpen;
    double dIdlePercent = 0.0;
    double dSaveMs = 0.0;
    double dSaveProcessorMs = 0.0;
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

// The stamps of the project files numbered 1 to nProjects; a missing one's
// is empty.
std::vector<AfxFileStamp> ProjectFileStamps(const CString& sPath, int nProjects)
{
    std::vector<AfxFileStamp> aStamps(static_cast<size_t>(nProjects));
    for (int n = 1; n <= nProjects; ++n)
        AfxGetFileStamp(CProjectFile::PathOf(sPath, n), aStamps[static_cast<size_t>(n - 1)]);
    return aStamps;
}

int CountChanged(const std::vector<AfxFileStamp>& aBefore, const std::vector<AfxFileStamp>& aAfter)
{
    int nChanged = 0;
    for (size_t i = 0; i < aBefore.size(); ++i)
        nChanged += aBefore[i] != aAfter[i] ? 1 : 0;
    return nChanged;
}

// Saves onto the workspace's own file, each after one project was renamed:
// the median time and processor time. Each save must have written that one
// project file, else the figure would time another save (one that writes
// nothing, or every project); FALSE, said, when one did not.
BOOL MeasureSaves(CWorkspaceScaleTiming& timing, const CString& sPath, int nProjects, CSizeFigures& rFigures)
{
    CTimingSamples saves;
    CTimingSamples processor;
    for (int i = 0; i < kSaves; ++i) {
        const std::vector<AfxFileStamp> aBefore = ProjectFileStamps(sPath, nProjects);
        timing.ChangeOneProject();
        const double dProcessorBefore = ProcessorMilliseconds();
        saves.Add(timing.Save(sPath));
        processor.Add(ProcessorMilliseconds() - dProcessorBefore);
        const int nWritten = CountChanged(aBefore, ProjectFileStamps(sPath, nProjects));
        if (nWritten != 1) {
            printf("NO: a save of %d projects with one renamed wrote %d project files\n", nProjects, nWritten);
            return FALSE;
        }
    }
    rFigures.dSaveMs = saves.Median();
    rFigures.dSaveProcessorMs = processor.Median();
    return TRUE;
}

BOOL MeasureSize(CWorkspaceScaleTiming& timing, int nProjects, CSizeFigures& rFigures)
{
    const CString sPath = TempWorkspacePath(nProjects);
    rFigures.nProjects = nProjects;
    // A run that was stopped leaves its workspace, which the new one would
    // not replace without asking.
    RemoveWorkspaceFiles(sPath, nProjects);
    if (!timing.WriteWorkspace(sPath, nProjects, rFigures.nProjectBytes))
        return FALSE;
    const std::string sLoads = HostLoad();
    rFigures.sLoadAtOpen = sLoads.substr(0, sLoads.find(' '));  // the 1-minute load alone
    rFigures.dOpenMs = timing.Open(sPath, rFigures.dOpenProcessorMs);
    rFigures.nOpened = timing.ProjectCount();
    rFigures.dPrivateOpenMb = PrivateMegabytes();
    rFigures.dWorkingSetOpenMb = WorkingSetMegabytes();
    timing.ShowLastReport();
    rFigures.dIdlePercent = timing.IdleProcessorPercent(kIdleMilliseconds);
    const BOOL bSaved = MeasureSaves(timing, sPath, nProjects, rFigures);
    rFigures.dCloseMs = timing.Close();
    rFigures.dPrivateClosedMb = PrivateMegabytes();
    RemoveWorkspaceFiles(sPath, nProjects);
    return bSaved && rFigures.nOpened == nProjects;
}

// Each of the cycles of open and close: the open's time and processor
// time, and the private bytes after the close.
struct CCycleFigures {
    double dOpenMs = 0.0;
    double dOpenProcessorMs = 0.0;
    double dPrivateClosedMb = 0.0;
};

// The cycles on the workspace written at sPath, left on disk.
std::vector<CCycleFigures> OpenAndCloseCycles(CWorkspaceScaleTiming& timing, const CString& sPath, int nCycles)
{
    std::vector<CCycleFigures> aCycles;
    for (int i = 0; i < nCycles; ++i) {
        CCycleFigures cycle;
        cycle.dOpenMs = timing.Open(sPath, cycle.dOpenProcessorMs);
        timing.Close();
        cycle.dPrivateClosedMb = PrivateMegabytes();
        aCycles.push_back(cycle);
    }
    return aCycles;
}

// This program started again, to open the workspace at sPath once as a
// program just started does (FreshOpen); it prints its line into this
// program's output. FALSE when it did not start or the open failed.
BOOL RunFreshOpen(const CString& sPath)
{
    char szProgram[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, szProgram, MAX_PATH);
    std::string sCommand = std::string("\"") + szProgram + "\" " + kFreshOpenSwitch + " \"" +
                           static_cast<LPCSTR>(sPath) + "\"";
    fflush(stdout);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(nullptr, &sCommand[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &process)) {
        printf("the fresh program did not start (error %lu)\n", ::GetLastError());
        return FALSE;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD dwExitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &dwExitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return dwExitCode == 0;
}

// The application started on a desktop of the display's size; FALSE, said,
// when it did not come up.
BOOL StartOnTheDisplaysDesktop(CWorkspaceScaleTiming& timing)
{
    AfxUseVirtualDesktop(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    if (timing.Start())
        return TRUE;
    printf("the application did not start\n");
    timing.Stop();
    return FALSE;
}

// The open of the workspace at sPath as the first thing a program just
// started does, with what it took of the program's private bytes per
// project (from the Enter in the dialog) beside the size of a project file;
// 0 when every project the workspace lists opened.
int FreshOpen(const CString& sPath)
{
    const int nListed = static_cast<int>(CWorkspaceFile::Load(sPath).m_saProjectSuffixes.GetSize());
    CWorkspaceScaleTiming timing;
    if (!StartOnTheDisplaysDesktop(timing))
        return 1;
    const std::string sLoads = HostLoad();
    const double dPrivateBeforeMb = PrivateMegabytes();
    double dProcessorMs = 0.0;
    const double dOpenMs = timing.Open(sPath, dProcessorMs);
    const double dPrivateAtEnterMb = timing.PrivateAtEnterMegabytes();
    const double dPrivateAfterMb = PrivateMegabytes();
    const int nOpened = timing.ProjectCount();
    long long nFileBytes = 0;
    for (int n = 1; n <= nOpened; ++n)
        nFileBytes += FileBytes(CProjectFile::PathOf(sPath, n));
    timing.Stop();
    if (nOpened == 0 || nOpened != nListed) {
        printf("the first open in a program just started opened %d of the workspace's %d projects\n", nOpened,
               nListed);
        return 1;
    }
    const double dProjectKb = (dPrivateAfterMb - dPrivateAtEnterMb) * 1024.0 / nOpened;
    const double dFileKb = static_cast<double>(nFileBytes) / 1024.0 / nOpened;
    printf("first open of %d projects in a program just started: %.0f ms, cpu %.0f ms, load %s; private bytes "
           "%.1f, with the Open dialog %.1f, after the open %.1f MB: %.1f KB a project, %.1f times its file of "
           "%.1f KB\n",
           nOpened, dOpenMs, dProcessorMs, sLoads.substr(0, sLoads.find(' ')).c_str(), dPrivateBeforeMb,
           dPrivateAtEnterMb, dPrivateAfterMb, dProjectKb, dProjectKb / dFileKb, dFileKb);
    return dOpenMs >= 0.0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && strcmp(argv[1], kFreshOpenSwitch) == 0)
        return FreshOpen(argv[2]);
    const int nCycles = argc > 1 ? atoi(argv[1]) : kCycles;
    CWorkspaceScaleTiming timing;
    if (!StartOnTheDisplaysDesktop(timing))
        return 1;
    const double dPrivateBeforeMb = PrivateMegabytes();
    printf("%s, %d processors, load %s (1, 5, 15 min)\n", UtcNow().c_str(), ProcessorCount(), HostLoad().c_str());
    printf("workspaces of n projects, each a field airborne project with the sample files' %s dropped on each "
           "of its four table groups, in the running program; private bytes before: %.1f MB, working set %.1f MB\n",
           kSurveyFile, dPrivateBeforeMb, WorkingSetMegabytes());
    printf("open: File > Open sent to the main frame, the dialog answered by keys (the path typed, Enter); "
           "wall-clock ms from the Enter to the program at rest, its windows painted; cpu: the program's "
           "processor ms over the same span; load: the host's 1-minute load just before; save: one project "
           "renamed, then the workspace saved onto its own file, the median of %d such saves and of their "
           "processor ms\n", kSaves);
    printf("%9s %8s %6s %8s %8s %10s %8s %8s %9s %13s %15s %12s\n", "projects", "KB each", "load", "open ms",
           "cpu ms", "idle %core", "save ms", "save cpu", "close ms", "private open", "private closed",
           "working set");
    BOOL bDone = TRUE;
    std::vector<CSizeFigures> aSizes;
    for (int nProjects : kSizes) {
        CSizeFigures figures;
        bDone = MeasureSize(timing, nProjects, figures) && bDone;
        printf("%9d %8.1f %6s %8.0f %8.0f %10.2f %8.1f %8.0f %9.0f %10.1f MB %12.1f MB %9.1f MB\n",
               figures.nProjects, static_cast<double>(figures.nProjectBytes) / 1024.0, figures.sLoadAtOpen.c_str(),
               figures.dOpenMs, figures.dOpenProcessorMs, figures.dIdlePercent, figures.dSaveMs,
               figures.dSaveProcessorMs, figures.dCloseMs,
               figures.dPrivateOpenMb, figures.dPrivateClosedMb, figures.dWorkingSetOpenMb);
        aSizes.push_back(figures);
    }
    // A save costs what it writes: one project changed, whatever the
    // workspace holds.
    printf("save with one project changed (medians), %d projects against %d: %.2f times\n", aSizes.back().nProjects,
           aSizes.front().nProjects, aSizes.back().dSaveMs / std::max(aSizes.front().dSaveMs, 0.001));
    const int nLargest = kSizes[sizeof(kSizes) / sizeof(kSizes[0]) - 1];
    const CString sLargest = TempWorkspacePath(nLargest);
    long long nProjectBytes = 0;
    RemoveWorkspaceFiles(sLargest, nLargest);
    if (!timing.WriteWorkspace(sLargest, nLargest, nProjectBytes))
        bDone = FALSE;
    for (int i = 0; i < kFreshOpens; ++i)
        bDone = RunFreshOpen(sLargest) && bDone;
    const std::vector<CCycleFigures> aCycles = OpenAndCloseCycles(timing, sLargest, nCycles);
    RemoveWorkspaceFiles(sLargest, nLargest);
    printf("%d opens and closes of %d projects, open ms / cpu ms:", nCycles, nLargest);
    for (const CCycleFigures& cycle : aCycles)
        printf(" %.0f/%.0f", cycle.dOpenMs, cycle.dOpenProcessorMs);
    printf("\nprivate bytes after each close (MB):");
    for (const CCycleFigures& cycle : aCycles)
        printf(" %.1f", cycle.dPrivateClosedMb);
    printf("\n");
    if (aCycles.size() >= 2)
        printf("growth from the first close to the last: %.2f MB\n",
               aCycles.back().dPrivateClosedMb - aCycles.front().dPrivateClosedMb);
    CTimingSamples repeatOpens;
    for (const CCycleFigures& cycle : aCycles)
        repeatOpens.Add(cycle.dOpenMs);
    repeatOpens.Print("its repeat opens");
    printf("%s, load %s at the end\n", UtcNow().c_str(), HostLoad().c_str());
    timing.Stop();
    if (!bDone)
        printf("a workspace did not open with all its projects\n");
    return bDone ? 0 : 1;
}
