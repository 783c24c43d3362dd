// Tests of the mini-frame part skins on a real floating frame: the XP
// frame's border, caption and close button (plain, under the mouse,
// pressed), the answers of the XP and classic skins, and the frame's own
// classic skin without a skinned application.
//
// Not tested here: the frame's routing of WM_NCMOUSEMOVE and of a press on
// the close box (Wine's hit test of a tool caption is not the skin's square).

#include "AfxWindowGeometry.h"
#include "CTKTestCanvas.h"
#include "CTKTestSystem.h"

#include "support/CTextRecorder.h"
#include "toolkit/frames/CTKSizableMiniDockFrameWnd.h"
#include "toolkit/skins/CTKMiniFrameSkinClassic.h"
#include "toolkit/skins/CTKMiniFrameSkinXP.h"
#include "toolkit/skins/CTKSkinXP.h"

#include <gtest/gtest.h>

namespace {

// The fixture puts a real mini frame beside a real main frame and paints skins onto test canvases.
// Members are constructed in the order written, so system exists before xp and outlives it. The
// two frames are created with new and have no delete here: an MFC frame window deletes its own
// object once its window is destroyed, so the DestroyWindow calls in TearDown also end the
// objects.
struct MiniFrameSkinTest : ::testing::Test {
    CTKTestSystem system;
    CTKSkinXP xp;
    CFrameWnd* pFrame = new CFrameWnd;
    CTKSizableMiniDockFrameWnd* pMiniFrame = new CTKSizableMiniDockFrameWnd;
    BYTE keysBefore[256] = {};

    // The keyboard state is saved before anything can fail, because gtest runs TearDown even after
    // a failed ASSERT in SetUp, and TearDown writes that table back.
    void SetUp() override
    {
        ::GetKeyboardState(keysBefore);
        ASSERT_TRUE(pFrame->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
        ASSERT_TRUE(pMiniFrame->Create(pFrame, CBRS_ALIGN_TOP));
        pMiniFrame->SetWindowText("Floating");
        // The fixed size of 200 by 120 matters to the tests: sample points such as x = 100 must
        // fall on the middle of the frame, away from its corners.
        pMiniFrame->SetWindowPos(nullptr, 100, 100, 200, 120, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    void TearDown() override
    {
        ::SetKeyboardState(keysBefore);
        // The mini frame goes first. Destroying a window also destroys the windows it owns, so in
        // the other order pMiniFrame could already point to a deleted object here.
        pMiniFrame->DestroyWindow();
        pFrame->DestroyWindow();
    }

    CTKMiniFrameSkinXP* Skin() { return static_cast<CTKMiniFrameSkinXP*>(xp.GetMiniFrameSkin()); }

    CSize WindowSize()
    {
        CRect rect;
        pMiniFrame->GetWindowRect(&rect);
        return rect.Size();
    }

    // Sets the left button in the thread's key table, where the high bit 0x80 means "down". The
    // table is read first so that the other 255 entries keep their state.
    static void SetLeftButton(BOOL bDown)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_LBUTTON] = bDown ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }
};

}  // namespace

TEST_F(MiniFrameSkinTest, XPFrameHasAFlatBorderWithRoundedInnerCornersAndItsCaption)
{
    const CSize size = WindowSize();
    // The rectangle is in window coordinates, counted from the outer corner of the frame and not
    // from its client area.
    const CRect rectCaption = CTKMiniFrameSkinXP::CaptionRect(pMiniFrame);
    ASSERT_GT(rectCaption.Height(), 8);
    const CRect rectClient = AfxClientRectInWindow(pMiniFrame);
    ASSERT_FALSE(rectClient.IsRectEmpty());
    // The canvas has exactly the window's size, so a window coordinate is also a canvas pixel and
    // the rectangles above can be used without an offset.
    CTKTestCanvas canvas(size.cx, size.cy);
    Skin()->PaintNonClient(&canvas.m_dc, pMiniFrame);
    const COLORREF crBorder = xp.GetMiniFrameBorderColor();
    const COLORREF crBackground = xp.GetMiniFrameBackgroundColor();
    // At 200 by 120 the inner corners are sampled at (2,2) and (197,117). They have the border
    // colour while their neighbour (3,2) is already background, which is what makes a two pixel
    // border look rounded inside. A CRect's bottom is exclusive: bottom - 1 is the caption's last
    // row and bottom the first row below it. The client row expects the sentinel because the
    // non-client painting must leave that area alone.
    struct Row {
        const char* pszWhere;
        CPoint pt;
        COLORREF cr;
    } rows[] = {
        {"outer corner", {0, 0}, crBorder},
        {"border", {1, size.cy / 2}, crBorder},
        {"inner corner top left", {2, 2}, crBorder},
        {"inner corner bottom right", {size.cx - 3, size.cy - 3}, crBorder},
        {"inside the border", {3, 2}, crBackground},
        {"inside the border, bottom", {100, size.cy - 3}, crBackground},
        {"caption before the title", {4, rectCaption.bottom - 1}, xp.GetMiniFrameCaptionColor()},
        {"between caption and client", {100, rectCaption.bottom}, crBackground},
        {"client", rectClient.CenterPoint(), CTKTestCanvas::kSentinel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszWhere);
        EXPECT_EQ(canvas.m_dc.GetPixel(row.pt.x, row.pt.y), row.cr);
    }
}

TEST_F(MiniFrameSkinTest, XPCaptionTitleIsInTheCaptionTextColourAndTahomaBold)
{
    // The caption is painted into an enhanced metafile, since the text, its colour and the font
    // can be read from the records but hardly from pixels. Detach hands the handle back before the
    // metafile is closed, so the CDC no longer refers to it.
    CDC dc;
    dc.Attach(::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr));
    Skin()->PaintCaption(&dc, pMiniFrame);
    HENHMETAFILE hRecorded = ::CloseEnhMetaFile(dc.Detach());
    CTextRecorder recorder(hRecorded);
    ::DeleteEnhMetaFile(hRecorded);
    const TextCall* pTitle = recorder.Find("Floating");
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->crText, xp.GetMiniFrameCaptionTextColor());
    // The recorded name carries the weight as well, so this one entry checks both face and
    // boldness.
    EXPECT_NE(std::find(recorder.m_createdFaces.begin(), recorder.m_createdFaces.end(), "Tahoma BOLD"),
              recorder.m_createdFaces.end());
}

TEST_F(MiniFrameSkinTest, XPCloseButtonIsPlainHotOrPressed)
{
    const CRect rectButton = CTKMiniFrameSkinXP::CloseButtonRect(pMiniFrame);
    ASSERT_EQ(rectButton.Width(), rectButton.Height());
    CRect rectWindow;
    pMiniFrame->GetWindowRect(&rectWindow);
    // The button's rectangle is relative to the window but the cursor is in screen coordinates,
    // hence the window's origin in each point. ptOver lies on bottom - 2, the last row that still
    // counts as over the button. The next two points lie inside the CRect, on right - 1 and bottom
    // - 1, yet must leave the button plain: the sensitive square is one pixel smaller on those
    // sides.
    const CPoint ptOver(rectWindow.left + rectButton.left, rectWindow.top + rectButton.bottom - 2);
    const CPoint ptLastColumn(rectWindow.left + rectButton.right - 1, rectWindow.top + rectButton.top + 2);
    const CPoint ptLastRow(rectWindow.left + rectButton.left + 2, rectWindow.top + rectButton.bottom - 1);
    // A plain button has the caption's colour for both edge and fill, so just the cross is
    // visible. A pressed mouse button changes the look only together with the cursor over the
    // square, which the "away, button down" row checks.
    struct Row {
        const char* pszCase;
        CPoint ptCursor;
        BOOL bLeftButton;
        COLORREF crEdge;
        COLORREF crFill;
        COLORREF crCross;
    } rows[] = {
        {"away", {0, 0}, FALSE, xp.GetMiniFrameCaptionColor(), xp.GetMiniFrameCaptionColor(),
         xp.GetMiniFrameCaptionTextColor()},
        {"away, button down", {0, 0}, TRUE, xp.GetMiniFrameCaptionColor(), xp.GetMiniFrameCaptionColor(),
         xp.GetMiniFrameCaptionTextColor()},
        {"on its last column", ptLastColumn, FALSE, xp.GetMiniFrameCaptionColor(), xp.GetMiniFrameCaptionColor(),
         xp.GetMiniFrameCaptionTextColor()},
        {"on its last row", ptLastRow, FALSE, xp.GetMiniFrameCaptionColor(), xp.GetMiniFrameCaptionColor(),
         xp.GetMiniFrameCaptionTextColor()},
        {"over it", ptOver, FALSE, xp.GetHotItemBorderColor(), xp.GetHotItemColor(), RGB(0, 0, 0)},
        {"pressed", ptOver, TRUE, xp.GetHotItemBorderColor(), xp.GetCheckedHotItemColor(), RGB(255, 255, 255)},
    };
    const CSize size = WindowSize();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // Cursor and key state have to be set before the painting call, which takes no state as an
        // argument.
        system.m_ptCursor = row.ptCursor;
        SetLeftButton(row.bLeftButton);
        // A fresh canvas for each row keeps the pixels of the previous state from satisfying the
        // checks of this one.
        CTKTestCanvas canvas(size.cx, size.cy);
        Skin()->PaintCloseButton(&canvas.m_dc, pMiniFrame);
        EXPECT_EQ(canvas.m_dc.GetPixel(rectButton.left, rectButton.top), row.crEdge);
        EXPECT_EQ(canvas.m_dc.GetPixel(rectButton.left + 1, rectButton.top + 1), row.crFill);
        // Both diagonals start 4 pixels in, the second pass a pixel right.
        for (CPoint pt : {CPoint(4, 4), CPoint(5, 4), CPoint(4, rectButton.Height() - 5)})
            EXPECT_EQ(canvas.m_dc.GetPixel(rectButton.left + pt.x, rectButton.top + pt.y), row.crCross);
    }
}

TEST_F(MiniFrameSkinTest, XPSkinHandlesTheCloseButtonAndAnswersActivationItselfClassicDoesNot)
{
    EXPECT_TRUE(Skin()->DrawCloseButton(pMiniFrame));
    EXPECT_TRUE(Skin()->OnNcActivate(TRUE, pMiniFrame));
    EXPECT_TRUE(Skin()->OnNcActivate(FALSE, pMiniFrame));

    // Without a skinned application the frame draws with a classic skin of
    // its own.
    CTKMiniFrameSkin* pOwn = pMiniFrame->GetMiniFrameSkin();
    ASSERT_NE(dynamic_cast<CTKMiniFrameSkinClassic*>(pOwn), nullptr);
    EXPECT_FALSE(pOwn->DrawCloseButton(pMiniFrame));
}
