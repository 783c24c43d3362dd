/*
 * Paints docking bars in a flat style: captions, their buttons, splitters and the dock bar's
 * border. The base class decides whether a bar has a caption, which way it runs and whether it is
 * solid, and draws the title; the rectangles come from the bar. Colours come from the skin object
 * or from SysColor. The virtual colour getters and FillDockBarNonClient let a derived look
 * recolour the parts while the drawing here stays shared.
 */
#include "CTKDockbarSkinXP.h"

#include "AfxWindowGeometry.h"
#include "CTKSizeControlBar.h"
#include "CTKSizeDockBar.h"
#include "CTKSkinXP.h"
#include "CTKSplitterRect.h"
#include "CScopedSaveDC.h"

#include <algorithm>

namespace {

// A splitter's far end is cut here: the 95 family fills no wider.
const int kFarthestSplitterEnd = 8000;

}  // namespace

// The skin is kept as a plain pointer and used without a null check, so it must outlive this
// object.
CTKDockbarSkinXP::CTKDockbarSkinXP(CTKSkinXP* pSkin) : CTKDockbarSkinClassic(3), m_pSkin(pSkin)
{
    // The size is in tenths of a point. This font is separate from the base class's private member
    // of the same name.
    m_fontCaption.CreatePointFont(85, "Tahoma BOLD");
}

// --- caption ----------------------------------------------------------------

void CTKDockbarSkinXP::DrawCaption(CDC* pDC, CTKSizeControlBar* pBar)
{
    if (!HasCaption(pBar))
        return;
    const BOOL bVertical = IsVerticalStrip(pBar);
    CRect rectCaption = pBar->m_rectCaption;
    if (IsSolidCaption(pBar)) {
        CRect rectFill;
        // The fill runs under the buttons too. UnionRect ignores an empty rectangle, so a button
        // without one adds nothing.
        rectFill.UnionRect(rectCaption, pBar->m_rectCloseButton);
        rectFill.UnionRect(CRect(rectFill), pBar->m_rectExpandButton);
        rectFill.InflateRect(3, 3);
        // Together with the inflation this grows a top caption by 2 pixels left, right and below
        // and 1 above: 10 to 100 across is filled from 8 to 102. A vertical strip grows only 1 to
        // the left.
        rectFill.DeflateRect(bVertical ? 2 : 1, 2, 1, 1);
        pDC->FillSolidRect(&rectFill, SysColor(COLOR_INACTIVECAPTION));
        DrawTitle(pDC, pBar, rectCaption, m_fontCaption, SysColor(COLOR_CAPTIONTEXT));
        return;
    }
    if (bVertical)
        rectCaption.DeflateRect(2, 0);
    else
        rectCaption.DeflateRect(4, 2);
    // The title goes first because its reach decides where the gripper lines begin.
    const int nUsed = DrawTitle(pDC, pBar, rectCaption, m_fontCaption, SysColor(COLOR_WINDOWTEXT));
    DrawGripperLines(pDC, GripperSpace(rectCaption, bVertical, nUsed), bVertical);
}

// The caption keeps its look whether the focus is inside the bar or not;
// so does the Office 2003 look's gradient.
BOOL CTKDockbarSkinXP::ShowsActiveCaption(CTKSizeControlBar*)
{
    return FALSE;
}

// Four lines of one pixel, 2 pixels apart.
void CTKDockbarSkinXP::DrawGripperLines(CDC* pDC, const CRect& rectSpace, BOOL bVertical)
{
    if (rectSpace.IsRectEmpty())
        return;
    const COLORREF cr = m_pSkin->GetGripperColor();
    // The offsets 0, 2, 4 and 6 make a band 7 pixels thick, measured from the left or top edge and
    // not centred.
    for (int nAcross = 0; nAcross < 8; nAcross += 2) {
        if (bVertical)
            pDC->FillSolidRect(rectSpace.left + nAcross, rectSpace.top, 1, rectSpace.Height(), cr);
        else
            pDC->FillSolidRect(rectSpace.left, rectSpace.top + nAcross, rectSpace.Width(), 1, cr);
    }
}

// --- caption buttons --------------------------------------------------------

COLORREF CTKDockbarSkinXP::GetButtonBackground(CTKSizeControlBar* pBar, BOOL& bInverted) const
{
    bInverted = IsSolidCaption(pBar);
    // On a solid caption this has to match the fill in DrawCaption, or the button would stand out
    // as a patch.
    return SysColor(bInverted ? COLOR_INACTIVECAPTION : COLOR_BTNFACE);
}

void CTKDockbarSkinXP::DrawButton(CDC* pDC, CTKSizeControlBar* pBar, const CRect& rectButton, UINT nState)
{
    if (!HasCaption(pBar) || rectButton.IsRectEmpty())
        return;
    CRect rect = rectButton;
    // A 14-pixel square becomes 17 pixels wide and high, reaching one pixel further right and down
    // than left and up.
    rect.InflateRect(1, 1, 2, 2);
    BOOL bInverted = FALSE;
    const COLORREF crBackground = GetButtonBackground(pBar, bInverted);
    m_pSkin->DrawFrameButton(pDC, rect, nState, FALSE, bInverted, crBackground, pBar, pBar->HasHadPointer());
}

void CTKDockbarSkinXP::DrawCloseButton(CDC* pDC, CTKSizeControlBar* pBar)
{
    DrawButton(pDC, pBar, pBar->m_rectCloseButton, DFCS_CAPTIONCLOSE);
}

void CTKDockbarSkinXP::DrawExpandButton(CDC* pDC, CTKSizeControlBar* pBar)
{
    UINT nState = pBar->m_bExpanded ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX;
    // A bar that cannot expand still gets its button, drawn with the inactive state added.
    if (!pBar->CanExpand())
        nState |= DFCS_INACTIVE;
    DrawButton(pDC, pBar, pBar->m_rectExpandButton, nState);
}

// --- splitters and dock bar -------------------------------------------------

COLORREF CTKDockbarSkinXP::GetSplitterColor() const
{
    return SysColor(COLOR_BTNFACE);
}

COLORREF CTKDockbarSkinXP::GetSplitterLineColor() const
{
    return m_pSkin->GetSeparatorColor();
}

void CTKDockbarSkinXP::DrawSplitter(CDC* pDC, CTKSplitterRect* pSplitter, CTKSizeDockBar*)
{
    CRect rect = pSplitter->m_rect;
    rect.right = std::min<LONG>(rect.right, kFarthestSplitterEnd);
    rect.bottom = std::min<LONG>(rect.bottom, kFarthestSplitterEnd);
    pDC->FillSolidRect(&rect, GetSplitterColor());
    const COLORREF crLine = GetSplitterLineColor();
    // The line runs along the middle: a vertical strip from x 100 to 104 gets it at 102.
    if (pSplitter->m_nType == CTKSplitterRect::kVerticalStrip)
        pDC->FillSolidRect(rect.CenterPoint().x, rect.top, 1, rect.Height(), crLine);
    else
        pDC->FillSolidRect(rect.left, rect.CenterPoint().y, rect.Width(), 1, crLine);
}

void CTKDockbarSkinXP::FillDockBarNonClient(CDC* pDC, const CRect& rectWindow, CTKSizeDockBar*)
{
    pDC->FillSolidRect(&rectWindow, m_pSkin->GetDockbarBackgroundColor());
}

void CTKDockbarSkinXP::DrawDockBarBorder(CTKSizeDockBar* pDockBar)
{
    CWindowDC dc(pDockBar);
    PaintDockBarBorder(&dc, pDockBar);
}

void CTKDockbarSkinXP::PaintDockBarBorder(CDC* pDC, CTKSizeDockBar* pDockBar)
{
    CScopedSaveDC saved(*pDC);
    // With the client area cut out of the clip, filling the whole window rectangle reaches only
    // the border. The DC is saved beforehand because this changes the caller's clip.
    pDC->ExcludeClipRect(AfxClientRectInWindow(pDockBar));
    FillDockBarNonClient(pDC, AfxWindowRectInWindow(pDockBar), pDockBar);
}

COLORREF CTKDockbarSkinXP::GetFrameColor()
{
    return m_pSkin->GetBorderColor();
}
