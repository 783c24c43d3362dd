/*
 * Turns a header's state into plain values a skin can draw from: pairs of shades, colour slots, a
 * font weight and lists of rectangles. No device context or window is touched and nothing is kept
 * between calls, so the same input gives the same look. The skins call these functions while
 * painting and map the shades and slots to real colours themselves.
 */
#include "CTKSHBHeaderLook.h"

#include "TKShortcutBarColors.h"

#include <algorithm>

namespace {

const CTKSHBHeaderLook::Frame3D kRaised = {CTKSHBHeaderLook::shadeLight, CTKSHBHeaderLook::shadeDark};
const CTKSHBHeaderLook::Frame3D kFlat = {CTKSHBHeaderLook::shadeFace, CTKSHBHeaderLook::shadeFace};
const CTKSHBHeaderLook::Frame3D kFaceOverDark = {CTKSHBHeaderLook::shadeFace, CTKSHBHeaderLook::shadeDark};

const int kArrowStemWidth = 3;
const int kArrowStemLength = 6;
const int kArrowHeadLines = 4;
const int kArrowMargin = 4;

// One arrow whose tip lies at yTip, centred on x, running away from the tip
// in nStep (1 downward, -1 upward).
void AddArrow(std::vector<CRect>& rects, int x, int yTip, int nStep)
{
    for (int i = 0; i < kArrowHeadLines; ++i) {
        // With yTip 10 and nStep 1 the head fills rows 10 to 13 and yStemNear becomes 14; with
        // nStep -1 it fills rows 10 down to 7 and the stem starts at 6.
        const int y = yTip + nStep * i;
        rects.emplace_back(x - i, y, x + i + 1, y + 1);
    }
    const int yStemNear = yTip + nStep * kArrowHeadLines;
    const int yStemFar = yStemNear + nStep * kArrowStemLength;
    // A CRect excludes its bottom row, so min and max put the edges in order for both directions.
    // From yTip 10 downward the stem is 14 to 20, from yTip 29 upward it is 20 to 26, six rows
    // each.
    rects.emplace_back(x - kArrowStemWidth / 2, std::min(yStemNear, yStemFar + 1), x + kArrowStemWidth / 2 + 1,
                       std::max(yStemNear + 1, yStemFar));
}

}  // namespace

// Without the hot-and-pressed style every header is raised twice. With it
// the outer frame is raised and the inner one shows the state; a header
// pressed with the cursor on it is sunk.
void CTKSHBHeaderLook::ClassicFrames(const HeaderState& state, Frame3D& outer, Frame3D& inner)
{
    outer = kRaised;
    if (!state.bHotPressStyle) {
        inner = kRaised;
        return;
    }
    // Tested before bHot, so a drag or a press on another header keeps this one from lighting up
    // under the cursor.
    if (state.bDragged || state.bDragImage || state.nPressed == pressedOther) {
        inner = kFlat;
        return;
    }
    if (state.nPressed == pressedNone) {
        inner = state.bHot ? kFaceOverDark : kFlat;
        return;
    }
    // The press began here but the cursor has left: the frame falls back to the look of a header
    // that is merely hot.
    if (!state.bHot) {
        inner = kFaceOverDark;
        return;
    }
    outer = {shadeDark, shadeFace};
    inner = {shadeDark, shadeLight};
}

void CTKSHBHeaderLook::Corners2003(const HeaderState& state, Slot2003& top, Slot2003& bottom)
{
    top = slotMenuGradientLight;
    if (state.bExpanded && state.bHot) {
        top = slotDarkOrange;
        bottom = slotMenuGradientLight;
    } else if (state.bExpanded) {
        bottom = slotDarkOrange;
    } else {
        bottom = state.bHot ? slotLightOrange : slotHalfHighlight;
    }
}

int CTKSHBHeaderLook::BoldWeight(int nWeight)
{
    const int kNormal = 400;
    // An unset weight of 0 gives 700, 700 gives 1000, and 900 is held at 1000 instead of reaching
    // 1200.
    return std::min((nWeight == 0 ? kNormal : nWeight) + 300, 1000);
}

COLORREF CTKSHBHeaderLook::DropMarkColor(COLORREF crHeader)
{
    const COLORREF crRed = RGB(255, 0, 0);
    return IsColorSimilar(crHeader, crRed, 64) ? RGB(0, 0, 255) : crRed;
}

std::vector<CRect> CTKSHBHeaderLook::DropArrowRects(const CRect& rectHeader, bool bUp)
{
    CRect rect = rectHeader;
    rect.DeflateRect(kArrowMargin, kArrowMargin);
    // The widest head line reaches 3 pixels to each side of the centre, so the centres move in by
    // that much and the heads end flush with the shrunk rectangle. A header 100 wide gives centres
    // 7 and 92, with heads over 4 to 11 and 89 to 96.
    const int nHalfHead = kArrowHeadLines - 1;
    const int yTip = bUp ? rect.top : rect.bottom - 1;
    const int nStep = bUp ? 1 : -1;
    std::vector<CRect> rects;
    AddArrow(rects, rect.left + nHalfHead, yTip, nStep);
    AddArrow(rects, rect.right - 1 - nHalfHead, yTip, nStep);
    return rects;
}
