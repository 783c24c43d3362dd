// A window test program ends at an exception the framework did not expect
// (one that a window procedure or a COM method let out): the program would
// show its internal-error box, which nobody answers in a test, and wait
// until ctest's limit. The test program instead names the exception and
// the test, and ends at once with a failing status, which the verdict on
// the program (tools/test-verdict.sh) reads as a fault. Linked into each
// window test executable as an object of its own, beside the virtual
// desktop's switch; the handler is set before main.
#include "AfxInternalFailure.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <exception>
#include <string>

namespace {

// The status of a program ended so, as of one that aborted.
constexpr UINT kInternalFailureStatus = 3;

std::string CurrentException()
{
    if (!std::current_exception())
        return "none in flight";
    try {
        throw;
    } catch (const std::exception& e) {
        return std::string("std::exception: ") + e.what();
    } catch (...) {
        return "of no standard type";
    }
}

void EndTheTestProgram()
{
    const ::testing::TestInfo* pTest = ::testing::UnitTest::GetInstance()->current_test_info();
    std::fflush(stdout);
    std::printf("\n== A fault ended the test program: an exception the framework did not expect (%s),"
                " where the program shows its internal-error box\n   in test %s%s%s\n",
                CurrentException().c_str(), pTest ? pTest->test_suite_name() : "(none: between tests)",
                pTest ? "." : "", pTest ? pTest->name() : "");
    std::fflush(stdout);
    ::TerminateProcess(::GetCurrentProcess(), kInternalFailureStatus);
}

const bool s_bHandlerSet = (AfxSetInternalFailureHandler(&EndTheTestProgram), true);

}  // namespace
