#pragma once
// Classes in this file: CPairedSamples, the times of one user action in the
// program and of the bare reference's same visible change (CBareReference),
// taken by turns in one run, each after the same settling pause and with
// its own main window in front of the desktop both share (CFrontWindow):
// run after run, the program's action and the reference's, the program
// first in one run and the reference first in the next, with the
// machine's load at each. The first run of each side is checked with a
// screenshot: the display must show the timed side's window in front.
// Printed as the program's median, 95th percentile and slowest, the
// reference's under it and the ratio program / bare, naming the run and the
// load of both sides. Without the reference running no ratio is printed: a
// ratio comes only from the same interleaved run.

#include "BareReference.h"
#include "FrontWindow.h"
#include "TimingSamples.h"

#include "afxwin.h"

#include <cstdio>
#include <cstring>
#include <functional>

class CPairedSamples {
public:
    CPairedSamples(CBareReference& bare, const char* pszBareAction) : m_bare(bare), m_pszBareAction(pszBareAction) {}

    // One run of both sides, in turn order: timeProgram makes the
    // program's input ready and returns its time (e.g.
    // CPostedInput::TimedKey), run with the program's main window brought
    // to the front; the reference's same change is timed in front too. The
    // reference's state (CBareReference::Mirror) is taken before the run.
    void Add(const std::function<double()>& timeProgram)
    {
        const bool bReferenceFirst = m_program.Count() % 2 == 1;
        if (bReferenceFirst)
            AddReference();
        AddProgram(timeProgram);
        if (!bReferenceFirst)
            AddReference();
    }

    const CTimingSamples& Program() const { return m_program; }

    // Whether every screenshot showed the timed side's window in front.
    bool WasSeen() const { return m_bProgramSeen && m_bReferenceSeen; }

    // "<interaction>: median 64.1 ms, p95 82.6 ms, max 90.2 ms (30 runs, load 1.10)", then
    // "  bare reference (fill), same run (TableTiming started 22:40:03), by turns: median 47.6 ms, p95 54.1 ms,
    //  max 60.0 ms (30 runs, load 1.09); program / bare: median 1.35x, p95 1.53x" and
    // "  in front when timed (screenshot of each side's first run): program yes, bare reference yes"
    void Print(const char* pszInteraction) const
    {
        std::printf("%s: median %.1f ms, p95 %.1f ms, max %.1f ms (%d runs, load %.2f)\n", pszInteraction,
                    m_program.Median(), m_program.Percentile(0.95), m_program.Slowest(), m_program.Count(),
                    m_programLoad.Median());
        const bool bPaired = m_reference.Count() == m_program.Count();
        if (!bPaired)
            std::printf("  bare reference (%s): not run beside every run of the program; no ratio\n", m_pszBareAction);
        else
            std::printf("  bare reference (%s), same run (%s), by turns: median %.1f ms, p95 %.1f ms, max %.1f ms "
                        "(%d runs, load %.2f); program / bare: median %.2fx, p95 %.2fx\n",
                        m_pszBareAction, RunName(), m_reference.Median(), m_reference.Percentile(0.95),
                        m_reference.Slowest(), m_reference.Count(), m_referenceLoad.Median(),
                        m_program.Median() / m_reference.Median(),
                        m_program.Percentile(0.95) / m_reference.Percentile(0.95));
        std::printf("  in front when timed (screenshot of each side's first run): program %s, bare reference %s\n",
                    m_bProgramSeen ? "yes" : "NO", !bPaired ? "not run" : m_bReferenceSeen ? "yes" : "NO");
    }

private:
    void AddProgram(const std::function<double()>& timeProgram)
    {
        CWnd* pMain = AfxGetMainWnd();
        CFrontWindow::Bring(pMain->GetSafeHwnd());
        m_program.Add(timeProgram());
        m_programLoad.Add(CTimingSamples::CurrentLoad());
        if (m_program.Count() == 1)
            m_bProgramSeen = CFrontWindow::IsSeen(pMain->GetSafeHwnd());
    }

    // Nothing when the reference is not running or did not answer.
    void AddReference()
    {
        if (!m_bare.IsRunning())
            return;
        const double dBareMilliseconds = m_bare.Timed(m_pszBareAction);
        if (dBareMilliseconds < 0.0)
            return;
        m_reference.Add(dBareMilliseconds);
        m_referenceLoad.Add(CTimingSamples::CurrentLoad());
        if (m_reference.Count() == 1)
            m_bReferenceSeen = m_bare.IsInFront();
    }

    // The timing program and the time it started, e.g. "TableTiming started 22:40:03".
    static const char* RunName()
    {
        static char szRun[128];
        char szPath[MAX_PATH] = {};
        ::GetModuleFileNameA(nullptr, szPath, MAX_PATH);
        const char* pszName = szPath;
        for (const char* p = szPath; *p != '\0'; ++p) {
            if (*p == '\\' || *p == '/')
                pszName = p + 1;
        }
        FILETIME created;
        FILETIME unused;
        SYSTEMTIME utc = {};
        SYSTEMTIME local = {};
        if (::GetProcessTimes(::GetCurrentProcess(), &created, &unused, &unused, &unused))
            ::FileTimeToSystemTime(&created, &utc);
        ::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
        std::snprintf(szRun, sizeof(szRun), "%.*s started %02u:%02u:%02u", static_cast<int>(std::strcspn(pszName, ".")),
                      pszName, local.wHour, local.wMinute, local.wSecond);
        return szRun;
    }

    CBareReference& m_bare;
    const char* m_pszBareAction;
    CTimingSamples m_program;
    CTimingSamples m_reference;
    // The loads at the runs, kept as samples for their median.
    CTimingSamples m_programLoad;
    CTimingSamples m_referenceLoad;
    bool m_bProgramSeen = true;
    bool m_bReferenceSeen = true;
};
