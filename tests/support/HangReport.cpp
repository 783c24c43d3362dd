// Linked into every win test program as an object of its own, the report
// adds itself to the test listeners before main.
#include "HangReport.h"

#include "ThreadWindowsReport.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// No test of the suite takes this long even on a loaded machine; ctest's
// limit (900 s) leaves room for two reports.
const DWORD kReportEveryMs = 300 * 1000;
const DWORD kLookEveryMs = 5 * 1000;

ULONGLONG ThreadCpuMs(HANDLE hThread)
{
    FILETIME created, ended, kernel, user;
    if (!::GetThreadTimes(hThread, &created, &ended, &kernel, &user))
        return 0;
    const auto ToMs = [](const FILETIME& ft) {
        return ((static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime) / 10000;
    };
    return ToMs(kernel) + ToMs(user);
}

std::vector<void (*)()>& PartsOfTheReport()
{
    static std::vector<void (*)()> parts;
    return parts;
}

// The test listeners own what they are given and delete it as the program
// ends.
const bool s_bListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CHangReport);
    return true;
}();

} // namespace

void AddToTheHangReport(void (*print)())
{
    PartsOfTheReport().push_back(print);
}

CHangReport::CHangReport()
{
    ::InitializeCriticalSection(&m_lock);
    m_hStop = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

CHangReport::~CHangReport()
{
    ::SetEvent(m_hStop);
    if (m_hWatch != nullptr) {
        ::WaitForSingleObject(m_hWatch, INFINITE);
        ::CloseHandle(m_hWatch);
        ::CloseHandle(m_hTestThread);
    }
    ::CloseHandle(m_hStop);
    ::DeleteCriticalSection(&m_lock);
}

void CHangReport::OnTestStart(const ::testing::TestInfo& test)
{
    if (m_hWatch == nullptr)
        StartWatching();
    ::EnterCriticalSection(&m_lock);
    m_sTest = std::string(test.test_suite_name()) + "." + test.name();
    m_dwStart = ::GetTickCount();
    m_dwLastReport = m_dwStart;
    ::LeaveCriticalSection(&m_lock);
}

void CHangReport::OnTestEnd(const ::testing::TestInfo&)
{
    ::EnterCriticalSection(&m_lock);
    m_sTest.clear();
    ::LeaveCriticalSection(&m_lock);
}

// Started with the first test, on the thread that runs the tests.
void CHangReport::StartWatching()
{
    m_dwTestThreadId = ::GetCurrentThreadId();
    m_hTestThread = ::OpenThread(THREAD_QUERY_INFORMATION, FALSE, m_dwTestThreadId);
    m_hWatch = ::CreateThread(nullptr, 0, &CHangReport::Watch, this, 0, nullptr);
}

DWORD WINAPI CHangReport::Watch(LPVOID pParam)
{
    auto* pReport = static_cast<CHangReport*>(pParam);
    // A new thread starts on the process's first desktop; the windows to
    // list lie on the test thread's own (virtual) one.
    ::SetThreadDesktop(::GetThreadDesktop(pReport->m_dwTestThreadId));
    ULONGLONG ullCpuBefore = ThreadCpuMs(pReport->m_hTestThread);
    while (::WaitForSingleObject(pReport->m_hStop, kLookEveryMs) == WAIT_TIMEOUT) {
        const ULONGLONG ullCpu = ThreadCpuMs(pReport->m_hTestThread);
        pReport->ReportIfOverdue(ullCpu - ullCpuBefore);
        ullCpuBefore = ullCpu;
    }
    return 0;
}

void CHangReport::ReportIfOverdue(ULONGLONG ullCpuMsLately)
{
    ::EnterCriticalSection(&m_lock);
    const DWORD dwNow = ::GetTickCount();
    const bool bOverdue = !m_sTest.empty() && dwNow - m_dwLastReport >= kReportEveryMs;
    const std::string sTest = m_sTest;
    const DWORD dwRunning = dwNow - m_dwStart;
    if (bOverdue)
        m_dwLastReport = dwNow;
    ::LeaveCriticalSection(&m_lock);
    if (bOverdue)
        PrintWhatTheThreadShows(sTest, dwRunning, ullCpuMsLately);
}

void CHangReport::PrintWhatTheThreadShows(const std::string& sTest, DWORD dwRunningMs,
                                          ULONGLONG ullCpuMsLately) const
{
    std::printf("\n== %s has run for %lu s; its thread used %llu ms of processor time in the last %lu s "
                "(near all of it: a loop that never rests; near none: a wait)\n",
                sTest.c_str(), dwRunningMs / 1000, ullCpuMsLately, kLookEveryMs / 1000);
    PrintThreadWindows(m_dwTestThreadId);
    for (const auto print : PartsOfTheReport())
        print();
    std::fflush(stdout);
}
