// The probe of the verdict on a test program (tools/test-verdict.sh), in
// both trees: each test but the first ends its program in a way the verdict
// must count as failed, although gtest's summary, or a summary printed by
// the program itself, says that every test passed. CheckTestEnd.cmake runs
// one test at a time; the probe is no test of the suite itself.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

// A program that ends before main, as one whose start failed: with the
// status the environment names, before gtest has printed anything.
const bool s_bEndedBeforeMain = [] {
    if (const char* pszStatus = std::getenv("VESTOLAR_PROBE_END_BEFORE_MAIN"))
        std::_Exit(std::atoi(pszStatus));
    return false;
}();

// The control: the verdict passes it.
TEST(TestVerdictProbe, Passes)
{
    SUCCEED();
}

// The summary is printed, then the program dies while it ends, as a static
// object's destructor may make it.
TEST(TestVerdictProbe, AbortAfterTheSummary)
{
    std::atexit([] { std::abort(); });
}

TEST(TestVerdictProbe, TerminateAfterTheSummary)
{
    std::atexit([] { std::terminate(); });
}

TEST(TestVerdictProbe, ExitWithStatusSevenAfterTheSummary)
{
    std::atexit([] { std::_Exit(7); });
}

// A summary line in the program's own output, then an end with one of three
// tests run.
TEST(TestVerdictProbe, EchoedSummaryThenAFailingEnd)
{
    std::printf("[==========] 3 tests from 1 test suite ran. (1 ms total)\n[  PASSED  ] 3 tests.\n");
    std::fflush(stdout);
    std::_Exit(1);
}

// gtest's summary echoed by a test, which then ends the program with
// status 0 before the tests after it ran.
TEST(TestVerdictProbe, EchoedSummaryThenStatusZero)
{
    std::printf("[==========] 2 tests from 1 test suite ran. (1 ms total)\n[  PASSED  ] 2 tests.\n");
    std::fflush(stdout);
    std::_Exit(0);
}

// A passing test whose output looks like a failure's: the verdict reads no
// line a test prints.
TEST(TestVerdictProbe, PrintsLinesThatLookLikeFailures)
{
    std::printf("[  FAILED  ] TestVerdictProbe.Elsewhere (0 ms)\n"
                "Probe.cpp:1:2: runtime error: quoted from a log\n"
                "Unhandled exception: page fault, quoted from a log\n");
}

// Only run when asked for: a program of such tests runs none.
TEST(TestVerdictProbe, DISABLED_RunsOnlyWhenAskedFor)
{
    SUCCEED();
}

// The program's one test fails, or is skipped: gtest's summary then says
// that no test passed, as it says of a filter that matched none.
TEST(TestVerdictProbe, Fails)
{
    ADD_FAILURE() << "on purpose";
}

TEST(TestVerdictProbe, Skipped)
{
    GTEST_SKIP() << "on purpose";
}

// Undefined behaviour, which the native tree's sanitizer reports.
TEST(TestVerdictProbe, SignedOverflow)
{
    volatile int nLargest = INT_MAX;
    const int nBeyond = nLargest + 1;
    std::printf("%d\n", nBeyond);
}

namespace {

// Runs this program again with the arguments given and waits for its end,
// as a test that starts a gtest program of its own.
void RunThisProgram(const std::string& sArguments)
{
#ifdef _WIN32
    char szPath[MAX_PATH] = {};
    ASSERT_NE(0u, ::GetModuleFileNameA(nullptr, szPath, MAX_PATH));
    std::string sCommand = "\"" + std::string(szPath) + "\" " + sArguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(::CreateProcessA(szPath, &sCommand[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                 &process));
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
#else
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        ::execl("/proc/self/exe", "TestVerdictProbe", sArguments.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int nStatus = 0;
    ::waitpid(child, &nStatus, 0);
#endif
}

const char* s_pszReportText = "";

// Puts the text in place of the report gtest wrote when its run ended.
void ReplaceTheReport()
{
    std::string sPath = GTEST_FLAG_GET(output);
    sPath.erase(0, sPath.find(':') + 1);
    if (std::FILE* pFile = std::fopen(sPath.c_str(), "w")) {
        std::fputs(s_pszReportText, pFile);
        std::fclose(pFile);
    }
}

void ReplaceTheReportAtTheEnd(const char* pszText)
{
    s_pszReportText = pszText;
    std::atexit(&ReplaceTheReport);
}

}  // namespace

// A gtest program the test starts, here the probe's control, writes its
// report; the test then ends the program with status 0 before gtest's
// summary. The child's report is none of this program's.
TEST(TestVerdictProbe, ChildsReportThenStatusZero)
{
    RunThisProgram("--gtest_filter=TestVerdictProbe.Passes");
    std::_Exit(0);
}

// Reports of a failed test that the report's reader cannot make sense of:
// a count that is no number, a failed test without a name, and the XML of
// another tool.
TEST(TestVerdictProbe, ReportWithACountThatIsNoNumber)
{
    ReplaceTheReportAtTheEnd("<?xml version=\"1.0\"?>\n<testsuites tests=\"three\" failures=\"1\" disabled=\"0\">"
                             "<testsuite name=\"TestVerdictProbe\" tests=\"1\"><testcase name=\"Fails\" "
                             "status=\"run\" result=\"completed\"><failure message=\"on purpose\"/></testcase>"
                             "</testsuite></testsuites>\n");
}

TEST(TestVerdictProbe, ReportWithAFailedTestWithoutAName)
{
    ReplaceTheReportAtTheEnd("<?xml version=\"1.0\"?>\n<testsuites tests=\"1\" failures=\"1\" disabled=\"0\">"
                             "<testsuite name=\"TestVerdictProbe\" tests=\"1\"><testcase status=\"run\" "
                             "result=\"completed\"><failure message=\"on purpose\"/></testcase></testsuite>"
                             "</testsuites>\n");
}

TEST(TestVerdictProbe, ReportOfAnotherTool)
{
    ReplaceTheReportAtTheEnd("<?xml version=\"1.0\"?>\n<testsuite name=\"other\" tests=\"0\"/>\n");
}
