#pragma once
// Classes in this file: CRiroLinkFixture, the base of the link's tests under
// Wine: an application with a profile in memory pointing the link at the
// simulated analyser, short time-outs, the message boxes recorded and
// answered, and a healthy analyser holding a two-channel Leq measurement.

#include "RiroSimulator.h"

#include "instrument/RiroSetup.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Every failure ends well within this, the slow ones included: a silent or
// trickling analyser costs the byte time-out of the tests (0.4 s) and the
// reply's bound, not a wait per byte. A loaded machine stretches those
// seconds, so the bound is generous and the trickles are made to last
// twice as long (kTrickle): a link that waited for every byte ends past it.
constexpr unsigned long kFailureBoundMs = 15000;
// A reply trickling one byte each 150 ms, 30 s in all and no line end.
inline std::string TrickleReply(char chByte)
{
    return "@trickle:150:" + std::string(200, chByte);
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

private:
    std::deque<std::pair<int, std::function<void()>>> m_answers;
};
