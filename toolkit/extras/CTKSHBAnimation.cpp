#include "CTKSHBAnimation.h"

namespace {

const int kSHBSlowStep = 20;
const int kSHBFastStep = 40;
const int kSHBAnimationMillis = 100;

}  // namespace

// One step of 20 pixels per 20 pixels of child area; past half way the
// steps double and count twice. Counting twice can step over the last
// count, so the passes end when the count reaches or passes it.
CTKSHBAnimation::CTKSHBAnimation(int nChildAreaHeight)
{
    int nSteps = nChildAreaHeight / kSHBSlowStep;
    if (nSteps < 2)
        return;
    m_nPassDelay = kSHBAnimationMillis / nSteps;
    int nStep = kSHBSlowStep;
    int nCount = 0;
    do {
        if (nCount > nSteps / 2) {
            nStep = kSHBFastStep;
            ++nCount;
        }
        m_passSteps.push_back(nStep);
        ++nCount;
    } while (nCount < nSteps - 1);
}
