#pragma once
// Classes in this file: CBareReferenceFigures, the times of the bare Win32
// reference (BareReferenceTiming), which makes the same visible change as
// each of a user's actions with nothing but the system's windows. The
// reference writes its median and 95th percentile of each action into a
// file in the folder it runs in; the program's timings, run after it in
// the same `make bench`, read them and print them beside their own with
// the ratio: the program's time over the bare one's.

#include "TimingSamples.h"

#include <cstdio>
#include <cstring>

class CBareReferenceFigures {
public:
    // The reference's action, e.g. "child-open", with its times.
    static void Write(FILE* pFile, const char* pszAction, const CTimingSamples& samples)
    {
        std::fprintf(pFile, "%s %.2f %.2f\n", pszAction, samples.Median(), samples.Percentile(0.95));
    }

    static FILE* OpenForWriting() { return std::fopen(kFileName, "w"); }

    // "  bare reference (child-open): median 20.1 ms, p95 24.3 ms; program / bare: median 2.1x, p95 1.9x",
    // or a note that the reference has not run.
    static void PrintBeside(const char* pszAction, const CTimingSamples& program)
    {
        double dMedian = 0.0;
        double dP95 = 0.0;
        if (!Read(pszAction, dMedian, dP95) || dMedian <= 0.0 || dP95 <= 0.0) {
            std::printf("  bare reference (%s): no figures (BareReferenceTiming runs first)\n", pszAction);
            return;
        }
        std::printf("  bare reference (%s): median %.1f ms, p95 %.1f ms; program / bare: median %.2fx, p95 %.2fx\n",
                    pszAction, dMedian, dP95, program.Median() / dMedian, program.Percentile(0.95) / dP95);
    }

private:
    static constexpr const char* kFileName = "BareReference.txt";

    static bool Read(const char* pszAction, double& dMedian, double& dP95)
    {
        FILE* pFile = std::fopen(kFileName, "r");
        if (pFile == nullptr)
            return false;
        char szAction[64];
        bool bFound = false;
        while (!bFound && std::fscanf(pFile, "%63s %lf %lf", szAction, &dMedian, &dP95) == 3)
            bFound = std::strcmp(szAction, pszAction) == 0;
        std::fclose(pFile);
        return bFound;
    }
};
