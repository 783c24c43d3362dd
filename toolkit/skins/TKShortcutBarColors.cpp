/*
 * Takes the red, green and blue bytes apart and treats them alike; new colours are rebuilt with
 * RGB, which leaves the high byte 0.
 */
#include "TKShortcutBarColors.h"

#include <algorithm>
#include <cstdlib>

namespace {

int ShiftedChannel(int nChannel, int nAmount)
{
    // Without the clamp RGB would cut the sum to a byte: 250 + 10 would give 4 instead of 255.
    return std::clamp(nChannel + nAmount, 0, 255);
}

int ChannelDistance(int n1, int n2)
{
    return std::abs(n1 - n2);
}

}  // namespace

COLORREF UpdateColor(COLORREF cr, int nAmount)
{
    return RGB(ShiftedChannel(GetRValue(cr), nAmount), ShiftedChannel(GetGValue(cr), nAmount),
               ShiftedChannel(GetBValue(cr), nAmount));
}

COLORREF InvertColor(COLORREF cr)
{
    return RGB(255 - GetRValue(cr), 255 - GetGValue(cr), 255 - GetBValue(cr));
}

// The mean is taken in whole numbers (the sum divided by 3, rounded down).
BOOL IsColorSimilar(COLORREF cr1, COLORREF cr2, int nThreshold)
{
    const int nSum = ChannelDistance(GetRValue(cr1), GetRValue(cr2)) + ChannelDistance(GetGValue(cr1), GetGValue(cr2)) +
                     ChannelDistance(GetBValue(cr1), GetBValue(cr2));
    // Differences of 10, 10 and 12 sum to 32, giving 10, which passes a threshold of 10.
    return nSum / 3 <= nThreshold;
}
