// The verdict on a test program (tools/test-verdict.sh) names the file of
// gtest's report in the environment (GTEST_OUTPUT), which gtest has read by
// the time its tests start. The program takes the name out of its
// environment before its first test: a gtest program that a test starts
// (the program itself, a probe) would otherwise write its own report where
// this program's belongs, and a passing child's report would pass a parent
// that ended early. Linked into every test program of both trees as an
// object of its own, which registers itself before main.
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

class CReportPathOfThisRunOnly : public ::testing::Environment {
public:
    void SetUp() override
    {
#ifdef _WIN32
        ::SetEnvironmentVariableA("GTEST_OUTPUT", nullptr);
        _putenv("GTEST_OUTPUT=");
#else
        ::unsetenv("GTEST_OUTPUT");
#endif
    }
};

const ::testing::Environment* const s_pReportPathOfThisRunOnly =
    ::testing::AddGlobalTestEnvironment(new CReportPathOfThisRunOnly);

}  // namespace
