/*
 * Paints tab controls and their scroll arrows flat, composing each picture in memory before
 * copying it to the window. PaintTabCtrl lays down the area, frame and strip, then sends each tab
 * through DrawItem and DrawItemBorder, which take all they need from a DRAWITEMSTRUCT. The fills
 * and the separator are virtual, so a derived look changes colours while the geometry and drawing
 * order stay here. The pens, brush and font made in the constructor are shared by the paints, so a
 * method that selects one into a DC puts the old object back afterwards.
 */
#include "CTKTabSkinXP.h"

#include "AfxWindowGeometry.h"
#include "CTK3DTabViewContainer.h"
#include "CTKMemoryBitmapDC.h"
#include "CTKSkinXP.h"
#include "CTKSkinnedTabCtrl.h"
#include "CTKSystem.h"

#include <algorithm>

namespace {

const int kTabSkinXPMaxTabText = 255;
const int kStripGap = 3;       // between the display area and the strip's line
const int kThinBorder = 8;     // AdjustClientRect widens over borders thinner than this
const int kHiddenMargin = 3;   // a tab ending this close to the left edge is scrolled away
const char kSpinClass[] = "msctls_updown32";

// The tab control's scroll arrows, when it has them.
HWND FindSpinChild(CWnd* pTabCtrl)
{
    for (HWND hChild = ::GetWindow(pTabCtrl->m_hWnd, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        // The limit of 16 passed below counts the terminating zero, so the 15 characters of
        // kSpinClass just fit.
        char szClass[17] = {};
        ::GetClassName(hChild, szClass, 16);
        if (lstrcmpi(szClass, kSpinClass) == 0)
            return hChild;
    }
    return nullptr;
}

// The first paint of a skinned tab control gives its scroll arrows the
// skinned spin control, so that they paint flat and show their hover look.
void SubclassSpin(CTabCtrl* pTabCtrl)
{
    // A control that has no skinned spin object, or whose object is already attached to a window,
    // is left alone. That makes the call harmless on later paints, and arrows that appear only
    // after the first paint are still picked up.
    CTKSkinnedSpinCtrl* pSpin = CTKSkinnedTabCtrl::GetSpinCtrl(pTabCtrl);
    if (pSpin == nullptr || pSpin->m_hWnd != nullptr)
        return;
    if (HWND hSpin = FindSpinChild(pTabCtrl))
        pSpin->SubclassWindow(hSpin);
}

CRect GetDisplayArea(CTabCtrl* pTabCtrl)
{
    CRect rect;
    pTabCtrl->GetClientRect(&rect);
    // FALSE asks for the display area that belongs to a given window rectangle; TRUE would compute
    // the reverse.
    pTabCtrl->AdjustRect(FALSE, &rect);
    return rect;
}

void DrawLine(CDC* pDC, CPen* pPen, int x1, int y1, int x2, int y2)
{
    // LineTo leaves out its end point, so a line from x 0 to x 50 colours pixels 0 to 49. Callers
    // can therefore pass a rectangle's right edge as it is.
    CPen* pOld = pDC->SelectObject(pPen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOld);
}

CPen* StockPen(int nIndex)
{
    return CPen::FromHandle(static_cast<HPEN>(::GetStockObject(nIndex)));
}

}  // namespace

CTKTabSkinXP::CTKTabSkinXP(CTKSkinXP* pSkin) : m_pSkin(pSkin)
{
    // The pens and the brush keep the colours read here, whereas the fills ask for theirs at each
    // paint.
    m_penShadow.CreatePen(PS_SOLID, 1, CTKSkinXP::SysColor(COLOR_BTNSHADOW));
    NONCLIENTMETRICS ncm = {};
    ncm.cbSize = sizeof(ncm);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
    m_fontTab.CreateFontIndirect(&ncm.lfMenuFont);
    // The skin is called while this part is being constructed, so it must already be able to give
    // its inactive text colour.
    m_brushArrow.CreateSolidBrush(pSkin->GetInactiveTabTextColor());
    m_penArrow.CreatePen(PS_SOLID, 1, pSkin->GetInactiveTabTextColor());
}

void CTKTabSkinXP::DrawTabCtrl(CTabCtrl* pTabCtrl)
{
    // The paint DC validates the update region; without it Windows would keep sending WM_PAINT.
    CPaintDC dc(pTabCtrl);
    PaintTabCtrl(&dc, pTabCtrl);
    // The arrows are a child window lying over the strip. They are asked to repaint after the
    // tabs, so that the copied picture does not stay on top of them.
    const HWND hSpin = FindSpinChild(pTabCtrl);
    if (hSpin != nullptr && ::IsWindowVisible(hSpin))
        ::InvalidateRect(hSpin, nullptr, TRUE);
}

// The picture is built off screen: every tab is drawn whole into one bitmap
// and only its visible part copied into the other, so that tabs scrolled
// under the arrows never show through them, and the selected tab is drawn
// last, over its neighbours. The bitmaps cover only what pDC lets through:
// the workspace's strip is as large as the MDI area, and a paint asks for a
// few tabs of it.
void CTKTabSkinXP::PaintTabCtrl(CDC* pDC, CTabCtrl* pTabCtrl)
{
    CRect rectClient;
    pTabCtrl->GetClientRect(&rectClient);
    CRect rectPaint;
    if (!CTKMemoryBitmapDC::PartToPaint(pDC, rectClient, rectPaint))
        return;
    CTKMemoryBitmapDC picture(pDC, rectPaint);
    // Both bitmaps are drawn in the control's client coordinates, which is why the copy between
    // them uses the same position for source and target.
    CTKMemoryBitmapDC items(pDC, rectPaint);
    CDC& dcPicture = picture.m_dc;
    CDC& dcItems = items.m_dc;

    SubclassSpin(pTabCtrl);
    FillTabArea(&dcPicture, &rectClient, pTabCtrl);
    const CRect rectDisplay = GetDisplayArea(pTabCtrl);
    // A view container frames its page, which lies inside the display area.
    CRect rectFrame = rectDisplay;
    rectFrame.bottom -= 1;
    if (auto* pContainer = dynamic_cast<CTK3DTabViewContainer*>(pTabCtrl)) {
        rectFrame = pContainer->GetPageRect();
        // One pixel outwards, so the frame surrounds the page instead of covering its edge.
        rectFrame.InflateRect(1, 1);
    }
    CBrush brushShadow(CTKSkinXP::SysColor(COLOR_BTNSHADOW));
    dcPicture.FrameRect(&rectFrame, &brushShadow);

    const BOOL bBottom = (pTabCtrl->GetStyle() & TCS_BOTTOM) != 0;
    // With several rows the strip and its line are left out, and the tabs lie directly on the
    // area's fill.
    if (pTabCtrl->GetRowCount() < 2) {
        if (bBottom) {
            FillTabStrip(&dcPicture, CRect(rectClient.left, rectDisplay.bottom + kStripGap,
                                           rectClient.right, rectClient.bottom), TRUE);
            // The line sits just above the strip: with the display area ending at 100, the strip
            // starts at 103 and the line is at 102.
            const int y = rectDisplay.bottom + kStripGap - 1;
            DrawLine(&dcPicture, StockPen(BLACK_PEN), rectClient.left, y, rectClient.right, y);
        } else {
            FillTabStrip(&dcPicture, CRect(rectClient.left, rectClient.top, rectClient.right,
                                           rectDisplay.top - kStripGap), FALSE);
            // The strip's bottom is exclusive, so the line falls directly below it: with the
            // display area starting at 24, the strip fills up to row 20 and the line is at 21.
            const int y = rectDisplay.top - kStripGap;
            DrawLine(&dcPicture, StockPen(WHITE_PEN), rectClient.left, y, rectClient.right, y);
        }
    }

    // Tabs right of this limit lie under the scroll arrows.
    int nLimit = rectClient.right;
    const HWND hSpin = FindSpinChild(pTabCtrl);
    const BOOL bSpinShown = hSpin != nullptr && ::IsWindowVisible(hSpin);
    if (bSpinShown) {
        CRect rectSpin;
        ::GetWindowRect(hSpin, &rectSpin);
        // In a control 300 wide with arrows 34 wide, the tabs may show up to 266.
        nLimit = rectClient.Width() - rectSpin.Width();
    }
    const int nSelected = pTabCtrl->GetCurSel();
    const int nCount = pTabCtrl->GetItemCount();
    for (int nOrder = 0; nOrder < nCount; ++nOrder) {
        // Every other tab in index order, the selected one last.
        int nItem = nOrder;
        // With four tabs and tab 1 selected, the order is 0, 2, 3, 1. With no selection (-1) it is
        // plain index order.
        if (nSelected >= 0)
            nItem = nOrder == nCount - 1 ? nSelected : nOrder + (nOrder >= nSelected ? 1 : 0);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_TAB;
        dis.CtlID = pTabCtrl->GetDlgCtrlID();
        dis.itemID = nItem;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = nItem == nSelected ? ODS_SELECTED : 0;
        dis.hwndItem = pTabCtrl->m_hWnd;
        dis.hDC = dcItems.GetSafeHdc();
        pTabCtrl->GetItemRect(nItem, &dis.rcItem);
        DrawItem(&dis, pTabCtrl);
        // The border goes over the face, so it has to follow DrawItem, whose fill covers the whole
        // tab rectangle.
        DrawItemBorder(&dis, pTabCtrl);
        CRect rectCopy = dis.rcItem;
        if (bSpinShown) {
            // Such a tab exists only in the items bitmap and never reaches the picture.
            if (rectCopy.left > nLimit || rectCopy.right <= rectClient.left + kHiddenMargin)
                continue;
            // With a limit of 266, a tab from 240 to 300 is copied from 240 to 266, although it
            // was drawn whole. Its text therefore stays centred on the full tab and is cut, not
            // squeezed.
            rectCopy.right = std::min<LONG>(rectCopy.right, nLimit);
        }
        dcPicture.BitBlt(rectCopy.left, rectCopy.top, rectCopy.Width(), rectCopy.Height(), &dcItems,
                         rectCopy.left, rectCopy.top, SRCCOPY);
    }

    picture.CopyTo(pDC, rectPaint);
}

void CTKTabSkinXP::FillTabArea(CDC* pDC, CRect* pRect, CTabCtrl*)
{
    pDC->FillSolidRect(pRect, CTKSkinXP::SysColor(COLOR_BTNFACE));
}

void CTKTabSkinXP::FillTabStrip(CDC* pDC, const CRect& rect, BOOL)
{
    pDC->FillSolidRect(&rect, CTKSkinXP::GetLightButtonFaceColor());
}

// Face and text colour are chosen together, so that an override cannot change one and leave text
// meant for the other.
COLORREF CTKTabSkinXP::FillItem(CDC* pDC, const CRect& rect, BOOL bSelected, BOOL)
{
    if (bSelected) {
        pDC->FillSolidRect(&rect, CTKSkinXP::SysColor(COLOR_BTNFACE));
        return CTKSkinXP::SysColor(COLOR_BTNTEXT);
    }
    pDC->FillSolidRect(&rect, CTKSkinXP::GetLightButtonFaceColor());
    return m_pSkin->GetInactiveTabTextColor();
}

void CTKTabSkinXP::DrawItem(LPDRAWITEMSTRUCT lpDis, CTabCtrl* pTabCtrl)
{
    CDC* pDC = CDC::FromHandle(lpDis->hDC);
    const CRect rect(lpDis->rcItem);
    const BOOL bSelected = (lpDis->itemState & ODS_SELECTED) != 0;
    const COLORREF clrText = FillItem(pDC, rect, bSelected, (pTabCtrl->GetStyle() & TCS_BOTTOM) != 0);
    DrawItemTexts(pDC, lpDis, pTabCtrl, clrText);
}

void CTKTabSkinXP::DrawItemTexts(CDC* pDC, LPDRAWITEMSTRUCT lpDis, CTabCtrl* pTabCtrl, COLORREF clrText)
{
    // The zeroed buffer has one character more than the control may fill, so the text is
    // terminated in any case.
    char szText[kTabSkinXPMaxTabText + 1] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = szText;
    item.cchTextMax = kTabSkinXPMaxTabText;
    pTabCtrl->GetItem(static_cast<int>(lpDis->itemID), &item);

    const CRect rect(lpDis->rcItem);
    CRect rectText = rect;
    rectText.top += 3;
    const HIMAGELIST hImages = reinterpret_cast<HIMAGELIST>(pTabCtrl->SendMessage(TCM_GETIMAGELIST));
    int cxImage = 0;
    int cyImage = 0;
    if (item.iImage >= 0 && hImages != nullptr && ImageList_GetIconSize(hImages, &cxImage, &cyImage)) {
        ImageList_Draw(hImages, item.iImage, pDC->GetSafeHdc(), rect.left + 3, rect.top + 2,
                       ILD_TRANSPARENT);
        // A 16-pixel image moves the text's left edge by 19, and the text is centred in what
        // remains of the tab.
        rectText.left += cxImage + 3;
    }
    CFont* pOldFont = pDC->SelectObject(&m_fontTab);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(szText, -1, &rectText, DT_CENTER);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);

    // The focus frame depends on the selection and the style, not on whether the control has the
    // focus now.
    if ((lpDis->itemState & ODS_SELECTED) && !(pTabCtrl->GetStyle() & TCS_FOCUSNEVER)) {
        CRect rectFocus = rectText;
        // Takes back the 3 pixels added for the text, so the frame is inset evenly: a tab from 0
        // to 20 gets one from 2 to 18.
        rectFocus.top -= 3;
        rectFocus.DeflateRect(2, 2);
        // DrawFocusRect inverts pixels, so a second call on the same spot would erase the frame.
        // It relies on the face having been filled anew.
        pDC->DrawFocusRect(&rectFocus);
    }
}

void CTKTabSkinXP::DrawTabSeparator(CDC* pDC, const CRect& rect)
{
    DrawLine(pDC, &m_penShadow, rect.right - 1, rect.top + 3, rect.right - 1, rect.bottom - 3);
}

// The selected tab is raised with a white and a black edge; the others get
// a separator and the line that joins them to the display area.
void CTKTabSkinXP::DrawItemBorder(LPDRAWITEMSTRUCT lpDis, CTabCtrl* pTabCtrl)
{
    CDC* pDC = CDC::FromHandle(lpDis->hDC);
    const CRect r(lpDis->rcItem);
    const BOOL bBottom = (pTabCtrl->GetStyle() & TCS_BOTTOM) != 0;
    CPen* pWhite = StockPen(WHITE_PEN);
    CPen* pBlack = StockPen(BLACK_PEN);
    if (lpDis->itemState & ODS_SELECTED) {
        CPen* pOld = pDC->SelectObject(pWhite);
        if (bBottom) {
            pDC->MoveTo(r.left, r.top);
            pDC->LineTo(r.left, r.bottom - 1);
            pDC->SelectObject(pBlack);
            // Selecting another pen keeps the current position, so the black bottom edge goes on
            // from where the white left edge ended. The side towards the display area stays open.
            pDC->LineTo(r.right, r.bottom - 1);
            pDC->MoveTo(r.right - 1, r.top);
            pDC->LineTo(r.right - 1, r.bottom - 1);
        } else {
            pDC->MoveTo(r.left, r.bottom - 1);
            pDC->LineTo(r.left, r.top);
            pDC->LineTo(r.right, r.top);
            pDC->SelectObject(pBlack);
            // Starts one pixel lower, to leave the white top edge whole at the corner.
            pDC->MoveTo(r.right - 1, r.top + 1);
            pDC->LineTo(r.right - 1, r.bottom - 1);
        }
        pDC->SelectObject(pOld);
        return;
    }
    // The tab before the selected one gets no separator, because the raised edge already divides
    // them: with tab 3 selected, tab 2 goes without.
    if (static_cast<int>(lpDis->itemID) + 1 != pTabCtrl->GetCurSel())
        DrawTabSeparator(pDC, r);
    const CRect rectDisplay = GetDisplayArea(pTabCtrl);
    CPen* pPen = &m_penShadow;
    int y = r.top;
    if (bBottom) {
        // The gap tells the rows apart. With the display area ending at 200, a tab starting at 202
        // is in the nearest row and gets a black line along its top; one starting at 220 gets the
        // shadow pen there.
        const int nGap = r.top - rectDisplay.bottom;
        if (nGap < 0)
            y = r.bottom - 1;
        else if (nGap < 4)
            pPen = pBlack;
    } else {
        // On top the gap includes the tab's own height. For a tab 18 high, a gap of 1 to 21 means
        // the nearest row and a white line along its bottom; from 22 on it is a row further out,
        // with a shadow line.
        const int nGap = rectDisplay.top - r.top;
        if (nGap > r.Height() + 3) {
            y = r.bottom - 1;
        } else if (nGap > 0) {
            y = r.bottom - 1;
            pPen = pWhite;
        }
    }
    DrawLine(pDC, pPen, r.left, y, r.right, y);
}

void CTKTabSkinXP::DrawSpinCtrl(CSpinButtonCtrl* pSpinCtrl)
{
    CPaintDC dc(pSpinCtrl);
    PaintSpinCtrl(&dc, pSpinCtrl);
}

void CTKTabSkinXP::PaintSpinCtrl(CDC* pDC, CSpinButtonCtrl* pSpinCtrl)
{
    CRect rectClient;
    pSpinCtrl->GetClientRect(&rectClient);
    CTKMemoryBitmapDC canvas(pDC, rectClient.Width(), rectClient.Height());
    // The background must come first, since a hollow arrow lets it show through.
    FillSpinBackground(&canvas.m_dc, rectClient, pSpinCtrl);
    DrawArrows(&canvas.m_dc, pSpinCtrl, rectClient);
    pDC->BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &canvas.m_dc, 0, 0, SRCCOPY);
}

void CTKTabSkinXP::FillSpinBackground(CDC* pDC, const CRect& rect, CSpinButtonCtrl*)
{
    pDC->FillSolidRect(&rect, CTKSkinXP::GetLightButtonFaceColor());
}

// Two flat triangles; an arrow that cannot scroll further is hollow, and the
// one under the mouse gets a raised frame, sunken while the button is down.
void CTKTabSkinXP::DrawArrows(CDC* pDC, CSpinButtonCtrl* pSpinCtrl, const CRect& rectClient)
{
    CRect rect = rectClient;
    CWnd* pParent = pSpinCtrl->GetParent();
    if (pParent != nullptr && (pParent->GetStyle() & TCS_BOTTOM))
        rect.bottom -= 2;
    else
        rect.top += 2;
    rect.left += 2;
    rect.right -= 2;
    const int w = rect.Width();
    const CRect rectLeft(rect.left, rect.top, rect.left + w / 2 - 1, rect.bottom);
    const CRect rectRight(w / 2, rect.top, (w & ~1) - 1, rect.bottom);

    // The low word is the position; the high word is an error flag and is dropped.
    const int nPos = LOWORD(pSpinCtrl->SendMessage(UDM_GETPOS));
    int nLower = 0;
    int nUpper = 0;
    pSpinCtrl->GetRange32(nLower, nUpper);
    const BOOL bLeftLive = nPos != 0;
    const BOOL bRightLive = nPos != nUpper;

    CPen* pOldPen = pDC->SelectObject(&m_penArrow);
    for (const BOOL bLeft : {TRUE, FALSE}) {
        const CRect& btn = bLeft ? rectLeft : rectRight;
        const int cx = btn.left + (btn.Width() - 4) / 2;
        const int cy = btn.top + (btn.Height() - 8) / 2;
        const int xTip = bLeft ? cx : cx + 4;
        const int xBase = bLeft ? cx + 4 : cx;
        // The tip is level with the middle of the base: for cy 5 the base runs from 4 to 12 and
        // the tip is at 8. Left and right differ only in which side, 4 pixels apart, has the tip.
        const POINT pts[] = {{xTip, cy + 3}, {xBase, cy - 1}, {xBase, cy + 7}};
        CBrush* pBrush = (bLeft ? bLeftLive : bRightLive)
                             ? &m_brushArrow
                             : CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)));
        CBrush* pOldBrush = pDC->SelectObject(pBrush);
        pDC->Polygon(pts, 3);
        pDC->SelectObject(pOldBrush);
    }
    pDC->SelectObject(pOldPen);

    // The cursor comes from the current CTKSystem, so a replaced system also decides which arrow
    // looks hot.
    CPoint ptCursor = CTKSystem::Current().GetCursorPos();
    pSpinCtrl->ScreenToClient(&ptCursor);
    // An arrow that cannot scroll never becomes hot, even with the mouse over it.
    const CRect* pHot = rectRight.PtInRect(ptCursor) && bRightLive  ? &rectRight
                        : rectLeft.PtInRect(ptCursor) && bLeftLive ? &rectLeft
                                                                   : nullptr;
    if (pHot == nullptr)
        return;
    CRect rectHot = *pHot;
    rectHot.DeflateRect(1, 1);
    const COLORREF clrWhite = RGB(255, 255, 255);
    const COLORREF clrBlack = RGB(0, 0, 0);
    // A negative value means the key is down; swapping the two colours makes the frame look
    // sunken.
    if (::GetKeyState(VK_LBUTTON) < 0)
        pDC->Draw3dRect(&rectHot, clrBlack, clrWhite);
    else
        pDC->Draw3dRect(&rectHot, clrWhite, clrBlack);
}

void CTKTabSkinXP::DrawWorkspaceBorder(CDC* pDC, CRect* pRect, CWnd*)
{
    const COLORREF clrBorder = m_pSkin->GetBorderColor();
    pDC->Draw3dRect(pRect, clrBorder, clrBorder);
}

void CTKTabSkinXP::DrawClientEdge(CWnd* pMDIClient)
{
    // The default painting runs first, because the two frames below are drawn over its edge.
    pMDIClient->DefWindowProc(WM_NCPAINT, 1, 0);
    CWindowDC dc(pMDIClient);
    CRect rectWindow = AfxWindowRectInWindow(pMDIClient);
    const CRect rectClient = AfxClientRectInWindow(pMDIClient);
    // Keeps the frames out of the client area, whatever the width of the edge.
    dc.ExcludeClipRect(&rectClient);
    CBrush brushFace(CTKSkinXP::SysColor(COLOR_BTNFACE));
    dc.FrameRect(&rectWindow, &brushFace);
    // The dark frame lies one pixel inside the face-coloured one, giving an edge two pixels wide.
    rectWindow.DeflateRect(1, 1);
    CBrush brushDark(CTKSkinXP::SysColor(COLOR_3DDKSHADOW));
    dc.FrameRect(&rectWindow, &brushDark);
}

// Where the tab control's own border is thin, the client grows over it.
void CTKTabSkinXP::AdjustClientRect(CRect* pRect, CTabCtrl* pTabCtrl)
{
    CRect rectClient;
    pTabCtrl->GetClientRect(&rectClient);
    const CRect rectDisplay = GetDisplayArea(pTabCtrl);
    // Each side is judged by itself. With borders of 4 on three sides and 24 above for the tabs,
    // the rectangle grows by 4 on those three sides and its top stays, so the tabs are not
    // covered.
    const int nLeft = rectDisplay.left - rectClient.left;
    const int nTop = rectDisplay.top - rectClient.top;
    const int nRight = rectClient.right - rectDisplay.right;
    const int nBottom = rectClient.bottom - rectDisplay.bottom;
    if (nLeft < kThinBorder)
        pRect->left -= nLeft;
    if (nTop < kThinBorder)
        pRect->top -= nTop;
    if (nRight < kThinBorder)
        pRect->right += nRight;
    if (nBottom < kThinBorder)
        pRect->bottom += nBottom;
}
