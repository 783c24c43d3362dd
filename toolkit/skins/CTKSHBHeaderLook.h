#pragma once
// Classes in this file: CTKSHBHeaderLook, the choices the shortcut-bar
// skins make for a group header from its state: the classic skin's two
// nested 3-D frames, the "Office 2003" gradient's colours, the bold
// caption's weight and the drop-target mark of a header drag with its
// arrows. Window-free, so that each state's look is tested without
// drawing.

#include "afx.h"
#include "CRect.h"

#include <vector>

class CTKSHBHeaderLook {
public:
    // The shades of the header colour c a frame is drawn in.
    enum Shade { shadeLight, shadeDark, shadeFace };
    struct Frame3D {
        Shade topLeft;
        Shade bottomRight;
        bool operator==(const Frame3D& other) const
        {
            return topLeft == other.topLeft && bottomRight == other.bottomRight;
        }
    };

    enum Pressed { pressedNone, pressedThis, pressedOther };
    struct HeaderState {
        bool bHotPressStyle = false;  // the bar's style 0x8000
        bool bDragged = false;        // this header is being dragged
        bool bDragImage = false;      // a drag image is being drawn
        bool bHot = false;
        bool bExpanded = false;
        Pressed nPressed = pressedNone;
    };

    // The colour slots of the "Office 2003" skin a header's gradient uses.
    enum Slot2003 { slotMenuGradientLight, slotDarkOrange, slotLightOrange, slotHalfHighlight };

    // The outer and the inner frame.
    static void ClassicFrames(const HeaderState& state, Frame3D& outer, Frame3D& inner);
    // The colours of the gradient's top corners and of its bottom corners.
    static void Corners2003(const HeaderState& state, Slot2003& top, Slot2003& bottom);
    // A bold caption's weight: 300 more (from 400 where unset), at most 1000.
    static int BoldWeight(int nWeight);
    // Red, or blue on a header whose colour is close to red.
    static COLORREF DropMarkColor(COLORREF crHeader);
    // The two arrows of the drop-target mark, as rectangles to fill: at the
    // left and right ends of the header shrunk by 4, pointing up at its top
    // edge (bUp) or down at its bottom edge. Each is a head of lines 1, 3, 5
    // and 7 pixels wide from its tip on, then a stem 3 wide and 6 long.
    static std::vector<CRect> DropArrowRects(const CRect& rectHeader, bool bUp);
};
