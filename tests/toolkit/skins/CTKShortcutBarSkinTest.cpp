// Tests of the shortcut-bar part skins, by the pixels they draw: each
// look's kind and stacking, the classic header's frames per state, the 2003
// header's gradient and line, the bold caption of the expanded group, the
// drop-target mark, the item frames of the group lists and the 2003 title
// band.
//
// Not tested here: the headers drawn from a live bar (the bar's own tests),
// the group image.

#include "CTKTestCanvas.h"
#include "CTKTestSystem.h"

#include "toolkit/extras/CTKSHBListCtrl.h"
#include "toolkit/skins/CTKShortcutBarSkin2003.h"
#include "toolkit/skins/CTKSkin2003.h"
#include "toolkit/skins/CTKSkinClassic.h"
#include "toolkit/skins/TKShortcutBarColors.h"

#include <gtest/gtest.h>

namespace {

using HeaderLook = CTKSHBHeaderLook;

// The two shades below are this colour with 64 added to or 128 taken from each channel, kept
// within 0 to 255. Light: 250 + 64 is cut to 255, 10 becomes 74 and 128 becomes 192. Dark: 250
// becomes 122, 10 - 128 is raised to 0 and 128 becomes 0. A change to the face needs both worked
// out again.
const COLORREF kHeaderFace = RGB(250, 10, 128);
const COLORREF kHeaderLight = RGB(255, 74, 192);
const COLORREF kHeaderDark = RGB(122, 0, 0);

// The order of the members matters: system is built before the skins and destroyed after them, so
// they find the test system in place for their whole life.
struct ShortcutBarSkinTest : ::testing::Test {
    CTKTestSystem system;
    CTKSkinClassic classic;
    CTKSkinXP xp;
    CTKSkin2003 skin2003;

    // Setting this after the skins are built is early enough, because Msimg32 is loaded at the
    // first gradient and not when a skin is made.
    void SetUp() override { system.m_bMsimg32 = FALSE; }  // line gradients: exact start colours

    // A header in its plain state with black text on the face colour; each test then changes only
    // the fields it is about.
    static CTKSHBHeaderInfo Header(bool bHotPressStyle = false)
    {
        CTKSHBHeaderInfo info;
        info.sCaption = "WWWW";
        info.crBackground = kHeaderFace;
        info.crText = RGB(0, 0, 0);
        // A negative height asks GDI for the height of the characters, not of the whole cell.
        info.lfHeader.lfHeight = -11;
        lstrcpyA(info.lfHeader.lfFaceName, "Tahoma");
        info.state.bHotPressStyle = bHotPressStyle;
        return info;
    }
    // Counts exact matches only, so a pixel that font smoothing has tinted is left out. The right
    // and bottom edges are exclusive, as in any CRect.
    static int CountPixels(CTKTestCanvas& canvas, const CRect& rect, COLORREF cr)
    {
        int nCount = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x)
                nCount += canvas.m_dc.GetPixel(x, y) == cr ? 1 : 0;
        }
        return nCount;
    }
};

}  // namespace

TEST_F(ShortcutBarSkinTest, EachLookHasItsKindStackingAndHeaderHeight)
{
    // The XP look has its own kind but shares the stacking and the height of 18 with the classic
    // one; only the 2003 look differs in all three.
    EXPECT_EQ(0, classic.GetShortcutBarSkin()->GetType());
    EXPECT_EQ(1, xp.GetShortcutBarSkin()->GetType());
    EXPECT_EQ(2, skin2003.GetShortcutBarSkin()->GetType());
    EXPECT_TRUE(classic.GetShortcutBarSkin()->AreHeadersStacked());
    EXPECT_TRUE(xp.GetShortcutBarSkin()->AreHeadersStacked());
    EXPECT_FALSE(skin2003.GetShortcutBarSkin()->AreHeadersStacked());
    EXPECT_EQ(18, classic.GetShortcutBarSkin()->GetDefaultHeaderHeight());
    EXPECT_EQ(18, xp.GetShortcutBarSkin()->GetDefaultHeaderHeight());
    EXPECT_EQ(32, skin2003.GetShortcutBarSkin()->GetDefaultHeaderHeight());
}

// Outer frame at the edge, inner frame one pixel in: their top-left and
// bottom-right colours in shades of the header colour.
TEST_F(ShortcutBarSkinTest, ClassicHeaderFramesShowTheHotAndPressedState)
{
    struct Row {
        const char* lpszCase;
        bool bStyle;
        HeaderLook::Pressed nPressed;
        bool bHot;
        COLORREF outerTopLeft;
        COLORREF outerBottomRight;
        COLORREF innerTopLeft;
        COLORREF innerBottomRight;
    };
    // The two sunken frames appear only when the header is both pressed and hot. Either one alone
    // keeps the outer frame raised and darkens just the inner bottom-right, and a press on another
    // header flattens the inner frame.
    const Row rows[] = {
        {"without the style", false, HeaderLook::pressedNone, false, kHeaderLight, kHeaderDark, kHeaderLight,
         kHeaderDark},
        {"hot", true, HeaderLook::pressedNone, true, kHeaderLight, kHeaderDark, kHeaderFace, kHeaderDark},
        {"pressed", true, HeaderLook::pressedThis, false, kHeaderLight, kHeaderDark, kHeaderFace, kHeaderDark},
        {"pressed and hot", true, HeaderLook::pressedThis, true, kHeaderDark, kHeaderFace, kHeaderDark,
         kHeaderLight},
        {"another pressed", true, HeaderLook::pressedOther, true, kHeaderLight, kHeaderDark, kHeaderFace,
         kHeaderFace},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTKSHBHeaderInfo info = Header(row.bStyle);
        info.state.nPressed = row.nPressed;
        info.state.bHot = row.bHot;
        // Without a caption no glyph can cover the pixel at (30, 9), which is read as plain
        // background.
        info.sCaption.Empty();
        // A new canvas for each row, so that no pixel of the row before can satisfy a check.
        CTKTestCanvas canvas(60, 18);
        classic.GetShortcutBarSkin()->PaintGroupHeader(&canvas.m_dc, CRect(0, 0, 60, 18), info);
        EXPECT_EQ(row.outerTopLeft, canvas.m_dc.GetPixel(0, 0));
        // CRect's right and bottom are exclusive: in 60 by 18 the last pixel is (59, 17), and the
        // inner frame's is (58, 16).
        EXPECT_EQ(row.outerBottomRight, canvas.m_dc.GetPixel(59, 17));
        EXPECT_EQ(row.innerTopLeft, canvas.m_dc.GetPixel(1, 1));
        EXPECT_EQ(row.innerBottomRight, canvas.m_dc.GetPixel(58, 16));
        EXPECT_EQ(kHeaderFace, canvas.m_dc.GetPixel(30, 9));
    }
}

TEST_F(ShortcutBarSkinTest, ADraggedHeaderIsDrawnInTheInvertedColour)
{
    CTKSHBHeaderInfo info = Header(true);
    info.state.bDragged = true;
    info.sCaption.Empty();
    CTKTestCanvas canvas(60, 18);
    classic.GetShortcutBarSkin()->PaintGroupHeader(&canvas.m_dc, CRect(0, 0, 60, 18), info);
    // The middle of an empty header shows the fill alone, clear of the frames and of any text.
    EXPECT_EQ(InvertColor(kHeaderFace), canvas.m_dc.GetPixel(30, 9));
}

TEST_F(ShortcutBarSkinTest, TheExpandedGroupsCaptionIsBold)
{
    CTKTestCanvas normal(80, 18);
    CTKTestCanvas bold(80, 18);
    CTKSHBHeaderInfo info = Header();
    classic.GetShortcutBarSkin()->PaintGroupHeader(&normal.m_dc, CRect(0, 0, 80, 18), info);
    // Only the weight changes between the two drawings, so any extra black pixels come from the
    // bolder strokes.
    info.bBold = TRUE;
    classic.GetShortcutBarSkin()->PaintGroupHeader(&bold.m_dc, CRect(0, 0, 80, 18), info);
    // Leaves out two pixels on each side, the width of the outer and inner frames. The strict
    // comparison also fails if neither caption is drawn, as 0 is not greater than 0.
    const CRect rectInside(2, 2, 78, 16);
    EXPECT_GT(CountPixels(bold, rectInside, RGB(0, 0, 0)), CountPixels(normal, rectInside, RGB(0, 0, 0)));
}

TEST_F(ShortcutBarSkinTest, TheDropTargetIsFramedInRedOrInBlueOnARedHeader)
{
    struct Row {
        COLORREF crHeader;
        COLORREF crMark;
    };
    // The second header has the usual mark's own colour, on which a red frame could not be seen.
    const Row rows[] = {{RGB(212, 208, 200), RGB(255, 0, 0)}, {RGB(255, 0, 0), RGB(0, 0, 255)}};
    for (const Row& row : rows) {
        // A COLORREF holds red in its lowest byte, so the trace shows the grey header as c8d0d4
        // and the red one as ff.
        SCOPED_TRACE(::testing::Message() << std::hex << row.crHeader);
        // The casts give both pointers one type, without which the braced list could not be
        // deduced.
        for (CTKSkin* pSkin : {static_cast<CTKSkin*>(&classic), static_cast<CTKSkin*>(&skin2003)}) {
            CTKSHBHeaderInfo info = Header(true);
            info.crBackground = row.crHeader;
            info.bDropTarget = TRUE;
            // With the target above, the arrows point up. In a header of 100 by 30 this puts the
            // left tip at (7, 4) and the stem over x 6 to 8 and y 8 to 13, where the last two
            // checks read.
            info.bTargetAbove = TRUE;
            CTKTestCanvas canvas(100, 30);
            pSkin->GetShortcutBarSkin()->PaintGroupHeader(&canvas.m_dc, CRect(0, 0, 100, 30), info);
            EXPECT_EQ(row.crMark, canvas.m_dc.GetPixel(0, 0));
            EXPECT_EQ(row.crMark, canvas.m_dc.GetPixel(99, 29));
            EXPECT_EQ(row.crMark, canvas.m_dc.GetPixel(7, 4));  // the left arrow's tip
            EXPECT_EQ(row.crMark, canvas.m_dc.GetPixel(7, 10));  // its stem
        }
    }
}

// The gradient starts in its top colour (line fills without Msimg32) above
// the dark blue line.
TEST_F(ShortcutBarSkinTest, The2003HeaderGradientFollowsTheStateAboveABlueLine)
{
    struct Row {
        bool bExpanded;
        bool bHot;
        COLORREF crTop;
    };
    // The colours are asked of the skin itself, so the rows hold for whichever theme state the
    // test system reports. Three rows share a top colour because their states differ only at the
    // bottom corner, which is not read here.
    const Row rows[] = {
        {false, false, skin2003.GetMenuGradientLightColor()},
        {true, false, skin2003.GetMenuGradientLightColor()},
        {true, true, skin2003.GetDarkOrangeColor()},
        {false, true, skin2003.GetMenuGradientLightColor()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "expanded " << row.bExpanded << ", hot " << row.bHot);
        CTKSHBHeaderInfo info = Header();
        info.sCaption.Empty();
        info.state.bExpanded = row.bExpanded;
        info.state.bHot = row.bHot;
        CTKTestCanvas canvas(100, 32);
        skin2003.GetShortcutBarSkin()->PaintGroupHeader(&canvas.m_dc, CRect(0, 0, 100, 32), info);
        EXPECT_EQ(row.crTop, canvas.m_dc.GetPixel(50, 0));
        // Row 31 is the last of the 32, so the line lies inside the header's rectangle and not
        // below it.
        EXPECT_EQ(RGB(0, 45, 150), canvas.m_dc.GetPixel(50, 31));
    }
}

TEST_F(ShortcutBarSkinTest, The2003TitleBandIs25PixelsHighAndClippedOut)
{
    // The cast is unchecked and holds only as long as the 2003 skin returns a
    // CTKShortcutBarSkin2003 here.
    auto* pSkin = static_cast<CTKShortcutBarSkin2003*>(skin2003.GetShortcutBarSkin());
    CTKTestCanvas canvas(120, 60);
    LOGFONT lf = {};
    lf.lfHeight = -11;
    pSkin->PaintTitleBand(&canvas.m_dc, CRect(0, 0, 120, 60), "Group", lf);
    // The fill asks for the whole canvas, so the clip region left by PaintTitleBand is all that
    // keeps the band. Row 24 is the last to survive and row 25 the first to turn green.
    canvas.m_dc.FillSolidRect(0, 0, 120, 60, RGB(0, 255, 0));  // reaches only below the band
    // Read at the right edge, where the short caption at the left does not reach.
    EXPECT_EQ(RGB(85, 131, 211), canvas.m_dc.GetPixel(119, 0));
    EXPECT_NE(RGB(0, 255, 0), canvas.m_dc.GetPixel(119, 24));
    EXPECT_EQ(RGB(0, 255, 0), canvas.m_dc.GetPixel(119, 25));
    EXPECT_GT(CountPixels(canvas, CRect(6, 2, 60, 25), RGB(255, 255, 255)), 0);  // the caption
}

// The frames of a stand-alone list's items: classic in shades of the list's
// background, XP as a flat box.
TEST_F(ShortcutBarSkinTest, ItemFramesShowHotAndPressedItems)
{
    ASSERT_TRUE(AfxOleInit());
    CWnd parent;
    // The parent is created without WS_VISIBLE, so nothing appears on the screen although the list
    // has that style.
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "List", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    CTKSHBListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 200, 200), &parent, 10702));
    // With the header face as the list's background, the frame shades are the same kHeaderLight
    // and kHeaderDark as above.
    list.SendMessage(LVM_SETBKCOLOR, 0, kHeaderFace);
    struct Row {
        BOOL bHot;
        BOOL bPressed;
        COLORREF crTopLeft;
        COLORREF crBottomRight;
    };
    // Pressed wins over hot and gives the sunken frame with or without it. An item that is neither
    // gets no frame at all, so the canvas keeps its sentinel colour.
    const Row rows[] = {
        {TRUE, FALSE, kHeaderLight, kHeaderDark},
        {TRUE, TRUE, kHeaderDark, kHeaderLight},
        {FALSE, TRUE, kHeaderDark, kHeaderLight},
        {FALSE, FALSE, CTKTestCanvas::kSentinel, CTKTestCanvas::kSentinel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "hot " << row.bHot << ", pressed " << row.bPressed);
        CTKTestCanvas canvas(40, 40);
        classic.GetShortcutBarSkin()->DrawItemFrame(&canvas.m_dc, CRect(0, 0, 40, 40), row.bHot, row.bPressed, &list);
        EXPECT_EQ(row.crTopLeft, canvas.m_dc.GetPixel(0, 0));
        EXPECT_EQ(row.crBottomRight, canvas.m_dc.GetPixel(39, 39));
    }
    // All three XP states are drawn on this one canvas; each call fills the box again, so the
    // middle pixel shows the latest state.
    CTKTestCanvas box(40, 40);
    xp.GetShortcutBarSkin()->DrawItemFrame(&box.m_dc, CRect(0, 0, 40, 40), TRUE, FALSE, &list);
    EXPECT_EQ(xp.GetHotItemBorderColor(), box.m_dc.GetPixel(0, 0));
    EXPECT_EQ(xp.GetHotItemColor(), box.m_dc.GetPixel(20, 20));
    xp.GetShortcutBarSkin()->DrawItemFrame(&box.m_dc, CRect(0, 0, 40, 40), TRUE, TRUE, &list);
    EXPECT_EQ(xp.GetCheckedHotItemColor(), box.m_dc.GetPixel(20, 20));
    xp.GetShortcutBarSkin()->DrawItemFrame(&box.m_dc, CRect(0, 0, 40, 40), FALSE, TRUE, &list);
    EXPECT_EQ(xp.GetCheckedItemColor(), box.m_dc.GetPixel(20, 20));
    // Takes the child list's window down with it, while both C++ objects are still alive.
    parent.DestroyWindow();
}
