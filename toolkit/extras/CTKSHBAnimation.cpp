#include "CTKSHBAnimation.h"

namespace {

const int kSHBAnimSlowStep = 20;
const int kSHBAnimFastStep = 40;
const int kSHBAnimMillis = 100;

}  // namespace

// One step of 20 pixels per 20 pixels of child area; past half way the
// steps double and count twice. Counting twice can step over the last
// count, so the passes end when the count reaches or passes it.
CTKSHBAnimation::CTKSHBAnimation(int nChildAreaHeight)
{
    int nSteps = nChildAreaHeight / kSHBAnimSlowStep;
    if (nSteps < 2)
        return;
    m_nPassDelay = kSHBAnimMillis / nSteps;
    int nStep = kSHBAnimSlowStep;
    int nCount = 0;
    do {
        if (nCount > nSteps / 2) {
            nStep = kSHBAnimFastStep;
            ++nCount;
        }
        m_passSteps.push_back(nStep);
        ++nCount;
    } while (nCount < nSteps - 1);
}
