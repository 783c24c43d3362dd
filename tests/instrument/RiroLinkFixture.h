#pragma once
// Classes in this file: CRiroLinkFixture, the base of the link's tests under
// Wine: an application with a profile in memory pointing the link at the
// simulated analyser, short time-outs, the message boxes recorded and
// answered, a main window in front, and a healthy analyser holding a
// two-channel Leq measurement.

#include "RiroSimulator.h"
#include "TestSupport.h"

#include "instrument/RiroSetup.h"

#include "afxwin.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A reply trickling one byte each 150 ms, 30 s in all and no line end. It
// costs the link the byte time-out of the tests (0.4 s) and the reply's
// bound, not a wait per byte: when the link has given up, the analyser is
// still trickling and the rest of the reply is still due (a loaded machine
// stretches the link's seconds and the trickle's alike).
inline std::string TrickleReply(char chByte)
{
    return "@trickle:150:" + std::string(200, chByte);
}

// Whether one of the rules trickles its reply.
inline bool Trickles(const CRiroSimulator::CRules& rules)
{
    for (const auto& rule : rules) {
        if (rule.second.rfind("@trickle:", 0) == 0)
            return true;
    }
    return false;
}

class CRiroLinkFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The answers of the next boxes (IDOK once used up); a box may also run
    // an action first, to change the analyser while the user reads it.
    void Answer(int nAnswer, std::function<void()> action = nullptr);
    // A healthy analyser changed by the rules, and No to a retry.
    void StartFailureCase(const CRiroSimulator::CRules& rules);
    static std::string Text(UINT nID);
    static std::string LeqBands(int nFirstValue, int nFlagged = -1, char chFlag = ' ');
    static void PressButton(HWND hDlg, int nID);

    CRiroSimulator m_analyser;
    std::vector<std::string> m_boxes;
    // The program's main window, in front as the user starts the link from
    // its menu; the link's dialogs take it for their owner.
    CFrameWnd* m_pMainWindow = nullptr;

private:
    // Fails the test on a box of an exception a window procedure caught.
    CMessageBoxRecorder m_recorder;
    std::deque<std::pair<int, std::function<void()>>> m_answers;
};
