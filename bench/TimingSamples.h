#pragma once
// Classes in this file: CTimingSamples, the times of one interaction run
// again and again, and what a user feels of them: the median (the usual
// wait), the 95th percentile (the wait of one time in twenty) and the
// slowest. A mean would hide the slow times among the quick ones. The
// machine's load (the one-minute figure of /proc/loadavg, read through
// Wine's Z: drive) is printed beside them, since a loaded machine stretches
// every figure.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

class CTimingSamples {
public:
    void Add(double dMilliseconds) { m_aMilliseconds.push_back(dMilliseconds); }

    int Count() const { return static_cast<int>(m_aMilliseconds.size()); }

    // The time not exceeded by dFraction of the samples (nearest rank);
    // 0 without samples.
    double Percentile(double dFraction) const
    {
        if (m_aMilliseconds.empty())
            return 0.0;
        std::vector<double> aSorted = m_aMilliseconds;
        std::sort(aSorted.begin(), aSorted.end());
        const double dRank = std::ceil(dFraction * static_cast<double>(aSorted.size()));
        const size_t nIndex = static_cast<size_t>(std::max(1.0, dRank)) - 1;
        return aSorted[std::min(nIndex, aSorted.size() - 1)];
    }
    double Median() const { return Percentile(0.5); }
    double Slowest() const { return Percentile(1.0); }

    // "<interaction>: median 12.3 ms, p95 15.1 ms, max 17.9 ms (40 runs, load 1.52)"
    void Print(const char* pszInteraction) const
    {
        std::printf("%s: median %.1f ms, p95 %.1f ms, max %.1f ms (%d runs, load %s)\n", pszInteraction, Median(),
                    Percentile(0.95), Slowest(), Count(), MachineLoad());
    }

    // The machine's one-minute load, negative when it cannot be read.
    static double CurrentLoad()
    {
        float fLoad = -1.0F;
        if (FILE* pFile = std::fopen("Z:\\proc\\loadavg", "r")) {
            if (std::fscanf(pFile, "%f", &fLoad) != 1)
                fLoad = -1.0F;
            std::fclose(pFile);
        }
        return fLoad;
    }

private:
    static const char* MachineLoad()
    {
        static char szLoad[32];
        std::snprintf(szLoad, sizeof(szLoad), "unknown");
        const double dLoad = CurrentLoad();
        if (dLoad >= 0.0)
            std::snprintf(szLoad, sizeof(szLoad), "%.2f", dLoad);
        return szLoad;
    }

    std::vector<double> m_aMilliseconds;
};
