#pragma once
// Classes in this file: CPairedSamples, the times of one user action in the
// program and of the bare reference's same visible change (CBareReference),
// taken by turns in one run: the program's action, then the reference's,
// run after run, each after the same settling pause, with the machine's
// load at each. Printed as the program's median, 95th percentile and
// slowest, the reference's under it and the ratio program / bare, naming
// the run and the load of both sides. Without the reference running no
// ratio is printed: a ratio comes only from the same interleaved run.

#include "BareReference.h"
#include "TimingSamples.h"

#include <cstdio>
#include <cstring>

class CPairedSamples {
public:
    CPairedSamples(CBareReference& bare, const char* pszBareAction) : m_bare(bare), m_pszBareAction(pszBareAction) {}

    // The program's time of one run, then the reference's same change
    // timed; its state (CBareReference::Mirror) is taken before the
    // program's action.
    void Add(double dProgramMilliseconds)
    {
        m_program.Add(dProgramMilliseconds);
        m_programLoad.Add(CTimingSamples::CurrentLoad());
        if (!m_bare.IsRunning())
            return;
        const double dBareMilliseconds = m_bare.Timed(m_pszBareAction);
        if (dBareMilliseconds < 0.0)
            return;
        m_reference.Add(dBareMilliseconds);
        m_referenceLoad.Add(CTimingSamples::CurrentLoad());
    }

    const CTimingSamples& Program() const { return m_program; }

    // "<interaction>: median 64.1 ms, p95 82.6 ms, max 90.2 ms (30 runs, load 1.10)", then
    // "  bare reference (fill), same run (TableTiming started 22:40:03), by turns: median 47.6 ms, p95 54.1 ms,
    //  max 60.0 ms (30 runs, load 1.09); program / bare: median 1.35x, p95 1.53x"
    void Print(const char* pszInteraction) const
    {
        std::printf("%s: median %.1f ms, p95 %.1f ms, max %.1f ms (%d runs, load %.2f)\n", pszInteraction,
                    m_program.Median(), m_program.Percentile(0.95), m_program.Slowest(), m_program.Count(),
                    m_programLoad.Median());
        if (m_reference.Count() != m_program.Count()) {
            std::printf("  bare reference (%s): not run beside every run of the program; no ratio\n", m_pszBareAction);
            return;
        }
        std::printf("  bare reference (%s), same run (%s), by turns: median %.1f ms, p95 %.1f ms, max %.1f ms "
                    "(%d runs, load %.2f); program / bare: median %.2fx, p95 %.2fx\n",
                    m_pszBareAction, RunName(), m_reference.Median(), m_reference.Percentile(0.95),
                    m_reference.Slowest(), m_reference.Count(), m_referenceLoad.Median(),
                    m_program.Median() / m_reference.Median(),
                    m_program.Percentile(0.95) / m_reference.Percentile(0.95));
    }

private:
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
};
