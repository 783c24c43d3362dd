#pragma once
// Classes in this file: CHangReport, the test listener that reports a win
// test running far longer than any test takes: which test, whether its
// thread works or waits, and the windows it has up, printed while the test
// still runs (a hung test program is ended at ctest's time limit without
// saying what it waited for).

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

// A part of the test program that knows what a test may wait for (the state
// of a test tool) adds its lines to every hang report: print is called on
// the report's own thread and sends no message to the test's.
void AddToTheHangReport(void (*print)());

class CHangReport : public ::testing::EmptyTestEventListener {
public:
    CHangReport();
    ~CHangReport() override;
    CHangReport(const CHangReport&) = delete;
    CHangReport& operator=(const CHangReport&) = delete;

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    static DWORD WINAPI Watch(LPVOID pParam);
    void StartWatching();
    void ReportIfOverdue(ULONGLONG ullCpuMsLately);
    void PrintWhatTheThreadShows(const std::string& sTest, DWORD dwRunningMs, ULONGLONG ullCpuMsLately) const;

    CRITICAL_SECTION m_lock;
    HANDLE m_hStop = nullptr;
    HANDLE m_hWatch = nullptr;
    HANDLE m_hTestThread = nullptr;
    DWORD m_dwTestThreadId = 0;
    std::string m_sTest;        // empty between tests
    DWORD m_dwStart = 0;
    DWORD m_dwLastReport = 0;
};
