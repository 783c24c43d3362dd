// A window test program ends at an exception the framework did not expect
// (one that a window procedure or a COM method let out): the program would
// show its internal-error box, which nobody answers in a test, and wait
// until ctest's limit; so would one of the framework's own exceptions that
// a window procedure caught, whose text the program shows in a box, where
// the test does not script its boxes (AfxSetMessageBoxHook). The test
// program instead names the exception and
// the test, and ends at once with a failing status, which the verdict on
// the program (tools/test-verdict.sh) reads as a fault. Linked into each
// window test executable as an object of its own, beside the virtual
// desktop's switch; the handler is set before main.
#include "AfxInternalFailure.h"
#include "CException.h"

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

void EndTheTestProgram(const std::string& sWhat)
{
    const ::testing::TestInfo* pTest = ::testing::UnitTest::GetInstance()->current_test_info();
    std::fflush(stdout);
    std::printf("\n== A fault ended the test program: %s\n   in test %s%s%s\n", sWhat.c_str(),
                pTest ? pTest->test_suite_name() : "(none: between tests)", pTest ? "." : "", pTest ? pTest->name() : "");
    std::fflush(stdout);
    ::TerminateProcess(::GetCurrentProcess(), kInternalFailureStatus);
}

void EndAtAnInternalFailure()
{
    EndTheTestProgram("an exception the framework did not expect (" + CurrentException() +
                      "), where the program shows its internal-error box");
}

// One of the framework's own exceptions that a window procedure caught,
// where no test scripts the boxes: the program would show its text in a box
// that nobody answers.
void EndAtAWindowException(const CException& e)
{
    EndTheTestProgram("an exception of the framework left a window procedure (\"" +
                      std::string(static_cast<LPCTSTR>(e.GetErrorText())) +
                      "\"), where the program shows it in a box no test answers");
}

const bool s_bHandlerSet = (AfxSetInternalFailureHandler(&EndAtAnInternalFailure),
                            AfxSetWindowExceptionHandler(&EndAtAWindowException), true);

}  // namespace
