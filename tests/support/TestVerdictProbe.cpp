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
