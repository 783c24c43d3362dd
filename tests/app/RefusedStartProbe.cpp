// The probe of a failed start inside a fixture's helper, built with a
// fixture's tests: the first test that runs finds the creation of every
// window of its thread refused, so the program's start fails in the
// fixture's SetUp. That test alone must fail, and the next one run and pass
// (CheckTestEnd.cmake); the probe is no test of the suite.
#include <gtest/gtest.h>

#include <windows.h>

namespace {

LRESULT CALLBACK RefuseEveryWindow(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND)
        return 1;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

class CRefusedFirstStart : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (!m_bRefused)
            m_hHook = ::SetWindowsHookEx(WH_CBT, &RefuseEveryWindow, nullptr, ::GetCurrentThreadId());
        m_bRefused = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (m_hHook != nullptr)
            ::UnhookWindowsHookEx(m_hHook);
        m_hHook = nullptr;
    }

private:
    bool m_bRefused = false;
    HHOOK m_hHook = nullptr;
};

// The test listeners own what they are given.
const bool s_bRefusingTheFirstStart = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CRefusedFirstStart);
    return true;
}();

} // namespace
