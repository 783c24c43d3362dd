/*
 * Paints popup menus and their items in a flat, tinted look and takes over the frame and shadow of
 * the popup windows. The item methods share one gutter fill and take their colours from m_pSkin or
 * the system. PopupWindowProc follows each popup while a menu is tracked: it registers the window,
 * enlarges it for the shadow and notes where it will go. The non-client paint and print handlers
 * then work out the join to the menu's button and paint frame and shadow around the client area.
 * That split works only while ClientArea and the size added for the shadow agree.
 */
#include "CTKMenuSkinXP.h"

#include "CTKBitmapMenu.h"
#include "CTKMemoryBitmapDC.h"
#include "CTKMenuShadow.h"
#include "CTKShadowedItemWnd.h"
#include "CTKSkinXP.h"
#include "CTKSystem.h"

#include <algorithm>

namespace {

// These are read by index: [9], 16 here, stands in for the image column width when no menu is
// being tracked.
const CTKMenuDimensions kXPDimensions = {{3, 5, 15, 12, 6, 10, 4, 3, 16, 16}};

// Room for the shadow at the right and bottom of a popup window.
const int kShadow = CTKMenuShadow::kWidth;
// The frame around a popup's items.
const int kFrame = 3;

// The popup's frame rectangle: the window less its shadow.
CRect FrameRect(CSize sizeWindow)
{
    return CRect(0, 0, sizeWindow.cx - kShadow, sizeWindow.cy - kShadow);
}

// The part of the window that holds the items, in window coordinates. Both frame painters exclude
// it from clipping, so a value that is too small would let the frame's fill run over the items.
CRect ClientArea(CSize sizeWindow)
{
    CRect rect = FrameRect(sizeWindow);
    rect.DeflateRect(kFrame, kFrame);
    return rect;
}

void FrameSolid(CDC* pDC, const CRect& rect, COLORREF cr)
{
    // CDC::FrameRect draws a border one unit thick with a brush, so thicker frames are made by
    // calling this on shrunken rectangles.
    CBrush brush(cr);
    pDC->FrameRect(&rect, &brush);
}

// The side the menu lies on, as the join window's shadow counts it.
int JoinShadowKind(int nSide)
{
    switch (nSide) {
    case CTKShadowedItemWnd::sideBelow:
        return 1;
    case CTKShadowedItemWnd::sideRight:
        return 2;
    case CTKShadowedItemWnd::sideLeft:
        return 3;
    case CTKShadowedItemWnd::sideAbove:
        return 4;
    default:
        // With 0, DrawButtonJoinWindow leaves without painting anything.
        return 0;
    }
}

}  // namespace

// The skin is kept as a plain pointer and asked for colours at each paint, so it must outlive this
// object.
CTKMenuSkinXP::CTKMenuSkinXP(CTKSkinXP* pSkin) : CTKMenuSkin(kXPDimensions), m_mapPositions(10), m_pSkin(pSkin)
{
}

CRect CTKMenuSkinXP::LayoutButton(const CRect& rectItem, const CTKImageInfo* pImage, CRect* pRectImage,
                                  CTKBitmapMenu* pMenu) const
{
    // With an image column of 16, an item from (0, 0) to (200, 22) gets a button from (1, 1) to
    // (21, 21), leaving a one-pixel margin at the left, top and bottom.
    const CRect rectButton(rectItem.left + 1, rectItem.top + 1, rectItem.left + 1 + GetImageColumnWidth(pMenu) + 4,
                           rectItem.bottom - 1);
    // Only a check mark is centred again, and only sideways. In a button from 1 to 21, a mark 13
    // wide goes to 1 + 7 / 2 - 1 = 3. An empty rectangle is left alone.
    if (pImage != nullptr && pImage->bCheckMark && !pRectImage->IsRectEmpty()) {
        const int nLeft = rectButton.left + (rectButton.Width() - pRectImage->Width()) / 2 - 1;
        pRectImage->OffsetRect(nLeft - pRectImage->left, 0);
    }
    return rectButton;
}

int CTKMenuSkinXP::GetGutterRight(CTKBitmapMenu* pMenu) const
{
    return GetDimensions()[1] + GetImageColumnWidth(pMenu) + GetDimensions()[2];
}

void CTKMenuSkinXP::FillItemGutter(CDC* pDC, const CRect& rectItem, BOOL bHidden, CTKBitmapMenu* pMenu)
{
    const CRect rectGutter(rectItem.left, rectItem.top, GetGutterRight(pMenu), rectItem.bottom);
    const COLORREF crGutter = bHidden ? CTKSkinXP::AdjustColor(SysColor(COLOR_BTNFACE), -8, -8, -8)
                                      : m_pSkin->GetToolbarBackgroundColor();
    pDC->FillSolidRect(&rectGutter, crGutter);
}

void CTKMenuSkinXP::DrawBackground(CDC* pDC, UINT nState, const CTKImageInfo* /*pImage*/, const CRect& rectItem,
                                   const CRect& /*rectButton*/, CTKBitmapMenu* pMenu)
{
    // A disabled item gets no highlight even when selected; it falls through to the plain
    // background and gutter.
    if ((nState & ODS_SELECTED) && !(nState & ODS_DISABLED)) {
        CPen pen(PS_SOLID, 1, m_pSkin->GetHotItemBorderColor());
        CBrush brush(m_pSkin->GetHotItemColor());
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        // Rectangle outlines with the pen and fills with the brush in one call, so the highlight
        // covers the whole item and no gutter is painted under it.
        pDC->Rectangle(&rectItem);
        // The old objects go back before the local pen and brush are destroyed, because GDI
        // objects must not be deleted while selected into a DC.
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        return;
    }
    pDC->FillSolidRect(&rectItem, m_pSkin->GetMenuBackgroundColor());
    FillItemGutter(pDC, rectItem, (nState & kTKMenuHiddenItem) != 0, pMenu);
}

// A disabled item gets no box: its greyed image or check mark shows the
// state, and the outlined box is the look of an enabled item.
void CTKMenuSkinXP::DrawButton(CDC* pDC, UINT nState, const CTKImageInfo* /*pImage*/, const CRect& rectButton,
                               CTKBitmapMenu* /*pMenu*/)
{
    if (!(nState & ODS_CHECKED) || (nState & ODS_DISABLED))
        return;
    CPen pen(PS_SOLID, 1, m_pSkin->GetHotItemBorderColor());
    // A checked item that is also selected lies on the highlight box, so it takes its own fill
    // colour to stay distinct.
    CBrush brush((nState & ODS_SELECTED) ? m_pSkin->GetCheckedHotItemColor() : m_pSkin->GetCheckedItemColor());
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Rectangle(&rectButton);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CTKMenuSkinXP::DrawImageAt(CDC* pDC, const CTKImageInfo* pImage, int nImage, CPoint pt)
{
    pImage->pImageList->Draw(pDC, nImage, pt, ILD_TRANSPARENT);
}

// An icon that cannot be made is skipped.
void CTKMenuSkinXP::DrawImageMono(CDC* pDC, const CTKImageInfo* pImage, int nImage, CPoint pt)
{
    // ExtractIcon creates a new icon that belongs to the caller, which is why it is destroyed
    // after drawing.
    HICON hIcon = pImage->pImageList->ExtractIcon(nImage);
    if (hIcon == nullptr)
        return;
    CBrush brush(SysColor(COLOR_3DSHADOW));
    ::DrawState(pDC->GetSafeHdc(), static_cast<HBRUSH>(brush.GetSafeHandle()), nullptr,
                reinterpret_cast<LPARAM>(hIcon), 0, pt.x, pt.y, 0, 0, DST_ICON | DSS_MONO);
    ::DestroyIcon(hIcon);
}

// The image's mask, black where the image is, is copied with raster
// operation PSDPxax: its black pixels take the brush, the rest keeps what is
// there.
void CTKMenuSkinXP::DrawImageShadow(CDC* pDC, const CTKImageInfo* pImage, int nImage, CPoint pt)
{
    IMAGEINFO info = {};
    if (!pImage->pImageList->GetImageInfo(nImage, &info))
        return;
    const CSize size(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    CTKMemoryBitmapDC mask(pDC, size.cx, size.cy);
    // White marks the pixels where the destination is kept, so the bitmap starts out white all
    // over.
    mask.m_dc.FillSolidRect(0, 0, size.cx, size.cy, RGB(255, 255, 255));
    pImage->pImageList->Draw(&mask.m_dc, nImage, CPoint(0, 0), ILD_MASK);
    CBrush brush(SysColor(COLOR_3DSHADOW));
    // The raster operation takes its pattern from the destination DC, so the brush is selected
    // into pDC and not into the mask's DC.
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->BitBlt(pt.x, pt.y, size.cx, size.cy, &mask.m_dc, 0, 0, 0x00B8074A);
    pDC->SelectObject(pOldBrush);
}

void CTKMenuSkinXP::DrawImage(CDC* pDC, UINT nState, const CTKImageInfo* pImage, const CRect& rectImage,
                              CTKBitmapMenu* /*pMenu*/)
{
    if (!IsImageShown(nState, pImage))
        return;
    const int nImage = ImageForState(nState, pImage);
    // Tested first, so a disabled item stays flat and grey even while it is selected.
    if (nState & ODS_DISABLED) {
        DrawImageMono(pDC, pImage, nImage, rectImage.TopLeft());
    } else if ((nState & ODS_SELECTED) && !(nState & ODS_CHECKED)) {
        // The image lifts off its shadow.
        DrawImageShadow(pDC, pImage, nImage, rectImage.TopLeft() + CSize(1, 1));
        // The shadow is one pixel down and right of the normal place and the image one pixel up
        // and left. For a place of (6, 4) they go to (7, 5) and (5, 3), the image last so that it
        // covers the shadow.
        DrawImageAt(pDC, pImage, nImage, rectImage.TopLeft() - CSize(1, 1));
    } else {
        // A checked item keeps its image in place under the mouse, since its box already marks it.
        DrawImageAt(pDC, pImage, nImage, rectImage.TopLeft());
    }
}

void CTKMenuSkinXP::DrawText(CDC* pDC, UINT nState, const CString& sText, const CRect& rectText,
                             const CRect& rectShortcut, CTKBitmapMenu* /*pMenu*/)
{
    // Selection does not change the text colour; only the disabled state does.
    const COLORREF crText = (nState & ODS_DISABLED) ? m_pSkin->GetMenuDisabledColor() : SysColor(COLOR_MENUTEXT);
    DrawItemText(pDC, sText, rectText, rectShortcut, crText, FALSE);
}

void CTKMenuSkinXP::DrawSeparator(CDC* pDC, const CRect& rectItem, CTKBitmapMenu* pMenu)
{
    pDC->FillSolidRect(&rectItem, m_pSkin->GetMenuBackgroundColor());
    FillItemGutter(pDC, rectItem, FALSE, pMenu);
    const int nLeft = GetDimensions()[3] + GetImageColumnWidth(pMenu) + GetDimensions()[1];
    // The line comes last because the two fills before it cover the whole height of the item. For
    // an item from 20 to 25 it lies on row 45 / 2 = 22.
    pDC->FillSolidRect(nLeft, (rectItem.top + rectItem.bottom) / 2, rectItem.right - nLeft, 1,
                       m_pSkin->GetSeparatorColor());
}

void CTKMenuSkinXP::DrawSelectionFrame(CDC* pDC, const CRect& rect, CTKBitmapMenu* /*pMenu*/)
{
    CRect rectFrame = rect;
    FrameSolid(pDC, rectFrame, SysColor(COLOR_BTNTEXT));
    // The second frame, one pixel further in, makes the line two pixels thick.
    rectFrame.DeflateRect(1, 1);
    FrameSolid(pDC, rectFrame, SysColor(COLOR_BTNTEXT));
}

void CTKMenuSkinXP::DrawSubmenuItem(CDC* pDC, UINT nState, const CString& sText, DWORD /*dwMenuValue*/,
                                    const CRect& rectItem, const CRect& rectButton, const CRect& rectText,
                                    const CRect& rectArrow, CTKBitmapMenu* pMenu)
{
    // There is no image to pass; DrawBackground does not read that argument, and an override of it
    // must accept null too.
    DrawBackground(pDC, nState, nullptr, rectItem, rectButton, pMenu);
    // The arrow's rectangle takes the place of the shortcut's; the arrow itself is not drawn here.
    DrawText(pDC, nState, sText, rectText, rectArrow, pMenu);
}

void CTKMenuSkinXP::DrawExpansionItem(CDC* pDC, const CRect& rectItem, UINT nState, CTKBitmapMenu* /*pMenu*/)
{
    const COLORREF crGlyph = (nState & ODS_DISABLED) ? m_pSkin->GetSeparatorColor() : SysColor(COLOR_MENUTEXT);
    // In the Marlett font the character 6 is a triangle pointing down.
    DrawMarlettGlyph(pDC, "6", rectItem, crGlyph);
}

// Makes the expansion item about half as high as it would be: 19 becomes 19 / 2 + 1 = 10. The
// added one keeps the height above zero.
void CTKMenuSkinXP::AdjustExpansionItemHeight(UINT* pnHeight, CTKBitmapMenu* /*pMenu*/)
{
    *pnHeight = *pnHeight / 2 + 1;
}

void CTKMenuSkinXP::DrawPopupGutter(CDC* pDC, const CRect& rect)
{
    pDC->FillSolidRect(&rect, m_pSkin->GetToolbarBackgroundColor());
}

void CTKMenuSkinXP::DrawJoinStrip(CDC* pDC, const CRect& rect)
{
    FrameSolid(pDC, rect, m_pSkin->GetToolbarBackgroundColor());
}

void CTKMenuSkinXP::FillGutter(HDC hDC, const CRect& rect)
{
    CDC dc;
    dc.Attach(hDC);
    dc.FillSolidRect(&rect, m_pSkin->GetToolbarBackgroundColor());
    // Without this the CDC's destructor would delete the caller's DC.
    dc.Detach();
}

// The popup window of the menu bar while it is customised: its menu is
// the one being tracked, if any.
void CTKMenuSkinXP::DrawPopupWindowFrame(CWnd* pWnd)
{
    CTKBitmapMenu* pMenu = CTKBitmapMenu::GetTrackedBitmapMenu();
    const int nImageColumn = pMenu != nullptr ? GetImageColumnWidth(pMenu) : GetDimensions()[9];
    CWindowDC dc(pWnd);
    CRect rectWindow;
    pWnd->GetWindowRect(&rectWindow);
    // A window DC has its origin at the window's corner, so the screen rectangle is moved to start
    // at (0, 0).
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    dc.FillSolidRect(&rectWindow, m_pSkin->GetMenuBackgroundColor());
    dc.FillSolidRect(0, 2, nImageColumn + GetDimensions()[1] + 7, rectWindow.Height() - 4,
                     m_pSkin->GetToolbarBackgroundColor());
    // Drawn after the gutter, which starts at column 0 and would otherwise cover the left line.
    FrameSolid(&dc, rectWindow, SysColor(COLOR_3DSHADOW));
}

void CTKMenuSkinXP::PaintJoinButton(CDC* /*pDC*/, CTKShadowedItemWnd* /*pWnd*/)
{
}

COLORREF CTKMenuSkinXP::GetJoinBorderColor() const
{
    return SysColor(COLOR_3DSHADOW);
}

void CTKMenuSkinXP::DrawButtonJoinWindow(CWnd* pWnd)
{
    CTKShadowedItemWnd* pJoinWnd = dynamic_cast<CTKShadowedItemWnd*>(pWnd);
    if (pJoinWnd == nullptr) {
        // Called before any CPaintDC is made here, since making one validates the window and would
        // leave the base class an empty paint region.
        CTKMenuSkin::DrawButtonJoinWindow(pWnd);
        return;
    }
    // Made before the side is checked, so the window is validated even when nothing is drawn;
    // otherwise WM_PAINT would keep coming back.
    CPaintDC dc(pWnd);
    const int nKind = JoinShadowKind(pJoinWnd->m_nSide);
    if (nKind == 0)
        return;
    CRect rectClient;
    pWnd->GetClientRect(&rectClient);
    const CSize size = rectClient.Size();
    const CRect rect(0, 0, size.cx - kShadow, size.cy - kShadow);
    PaintJoinButton(&dc, pJoinWnd);
    const COLORREF crBorder = GetJoinBorderColor();
    // Three edges get a border line and the one facing the menu stays open, so that button and
    // menu look like one shape. With the menu below, the bottom line is left out.
    const int nSide = pJoinWnd->m_nSide;
    if (nSide != CTKShadowedItemWnd::sideAbove)
        dc.FillSolidRect(rect.left, rect.top, rect.Width(), 1, crBorder);
    if (nSide != CTKShadowedItemWnd::sideBelow)
        dc.FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, crBorder);
    if (nSide != CTKShadowedItemWnd::sideLeft)
        dc.FillSolidRect(rect.left, rect.top, 1, rect.Height(), crBorder);
    if (nSide != CTKShadowedItemWnd::sideRight)
        dc.FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), crBorder);
    CTKMenuShadow::Run right;
    CTKMenuShadow::Run bottom;
    CTKMenuShadow::GetJoinWindowRuns(size, nKind, &right, &bottom);
    CPoint ptScreen(0, 0);
    pWnd->ClientToScreen(&ptScreen);
    CTKMenuShadow::Paint(&dc, size, ptScreen, &right, &bottom, nullptr, pJoinWnd->GetScreenBehind());
}

// Popup windows

CTKMenuJoin CTKMenuSkinXP::ComputeJoin(CTKBitmapMenu* pMenu, CSize sizeWindow, CPoint ptScreen)
{
    const CRect& rectButtonScreen = pMenu->m_rectButton;
    CRect rectButton = rectButtonScreen;
    // Screen to window coordinates: with the popup at (100, 40), a button from (100, 20) to (150,
    // 40) becomes (0, -20) to (50, 0), just above the window.
    rectButton.OffsetRect(-ptScreen.x, -ptScreen.y);
    CRect rectMonitor;
    BOOL bMonitorKnown = FALSE;
    // An empty rectangle means there is no button to find a monitor for. In that case, and when
    // the lookup fails, Compute is given null instead of a monitor rectangle.
    if (!rectButtonScreen.IsRectEmpty()) {
        MONITORINFO info = {};
        info.cbSize = sizeof(info);
        HMONITOR hMonitor = ::MonitorFromRect(&rectButtonScreen, MONITOR_DEFAULTTONEAREST);
        bMonitorKnown = hMonitor != nullptr && ::GetMonitorInfo(hMonitor, &info);
        if (bMonitorKnown)
            rectMonitor = info.rcMonitor;
    }
    return CTKMenuJoin::Compute(FrameRect(sizeWindow), rectButton, rectButtonScreen,
                                bMonitorKnown ? &rectMonitor : nullptr);
}

// The gutter stretch leaves one background row above and below it, between
// it and the frame line.
void CTKMenuSkinXP::PaintPopupFrame(CDC* pDC, CSize sizeWindow, const CTKMenuJoin& join, CTKBitmapMenu* pMenu)
{
    const CRect rectFrame = FrameRect(sizeWindow);
    pDC->FillSolidRect(&rectFrame, m_pSkin->GetMenuBackgroundColor());
    DrawPopupGutter(pDC, CRect(0, 2, GetImageColumnWidth(pMenu) + GetDimensions()[1] + 8, rectFrame.bottom - 2));
    // The order matters: the frame line covers the gutter's first column, and the join strip
    // afterwards replaces the line where the popup meets its button.
    FrameSolid(pDC, rectFrame, SysColor(COLOR_3DSHADOW));
    if (join.m_bHasStrip)
        DrawJoinStrip(pDC, join.m_rectStrip);
}

// A button below the menu or to its right lies in the shadow's path: its
// pixels stay as they are.
void CTKMenuSkinXP::PaintPopupShadow(CDC* pDC, CSize sizeWindow, CPoint ptScreen, const CTKMenuJoin& join,
                                     std::vector<COLORREF>* pCache)
{
    CTKMenuShadow::Run right = CTKMenuShadow::RightRun(sizeWindow);
    CTKMenuShadow::Run bottom = CTKMenuShadow::BottomRun(sizeWindow);
    // The kept range reaches one pixel past the strip at either end. A strip with left 10 and
    // right 60 covers columns 10 to 59 and sets 9 and 60. Other kinds of join leave both runs as
    // they were made.
    if (join.m_nShadowKind == CTKMenuJoin::shadowButtonBelow) {
        bottom.nKeepFirst = join.m_rectStrip.left - 1;
        bottom.nKeepLast = join.m_rectStrip.right;
    } else if (join.m_nShadowKind == CTKMenuJoin::shadowButtonRight) {
        right.nKeepFirst = join.m_rectStrip.top - 1;
        right.nKeepLast = join.m_rectStrip.bottom;
    }
    CTKMenuShadow::Paint(pDC, sizeWindow, ptScreen, &right, &bottom, pCache);
}

LRESULT CTKMenuSkinXP::PopupWindowProc(WNDPROC pfnPrevious, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Without a tracked menu there is nothing to draw for, and each message goes straight to the
    // previous procedure.
    CTKBitmapMenu* pMenu = CTKBitmapMenu::GetTrackedBitmapMenu();
    if (pMenu != nullptr) {
        switch (nMsg) {
        case WM_CREATE:
            pMenu->m_popupWnds.Add(hWnd);
            break;
        case WM_DESTROY:
            OnPopupDestroy(pMenu, hWnd);
            break;
        case WM_ERASEBKGND:
            // Zero says the background was not erased, and the previous procedure does not get to
            // erase it either.
            return 0;
        case WM_WINDOWPOSCHANGING: {
            WINDOWPOS* pPos = reinterpret_cast<WINDOWPOS*>(lParam);
            // The requested size has no room for the shadow, so it is added here and FrameRect
            // takes it off again. A call with SWP_NOSIZE carries no valid size and is left alone.
            if (!(pPos->flags & SWP_NOSIZE)) {
                pPos->cx += kShadow;
                pPos->cy += kShadow;
            }
            if (!(pPos->flags & SWP_NOMOVE))
                m_mapPositions[hWnd] = CPoint(pPos->x, pPos->y);
            // Breaking out passes the message on, so the previous procedure sees the enlarged
            // size.
            break;
        }
        case WM_NCPAINT:
            OnPopupNcPaint(pMenu, hWnd, reinterpret_cast<HRGN>(wParam));
            // The previous procedure is skipped, as its standard frame would paint over this one.
            return 0;
        case WM_PRINT:
            OnPopupPrint(pMenu, hWnd, reinterpret_cast<HDC>(wParam), lParam);
            return 0;
        default:
            break;
        }
    }
    return ::CallWindowProc(pfnPrevious, hWnd, nMsg, wParam, lParam);
}

// The 95 family does not repaint the frame of a popup uncovered by a
// closing submenu: the first popup still open is told to.
void CTKMenuSkinXP::OnPopupDestroy(CTKBitmapMenu* pMenu, HWND hWnd)
{
    // Removed before GetFirst is called, so the closing popup cannot be picked for the repaint.
    pMenu->m_popupWnds.Remove(hWnd);
    m_mapPositions.RemoveKey(hWnd);
    KTPOPUPWND* pFirst = pMenu->m_popupWnds.GetFirst();
    if (pFirst != nullptr && CTKSystem::Current().GetWindowsVersion().bWin95Family)
        ::SendMessage(pFirst->hWnd, WM_NCPAINT, 1, 0);
}

void CTKMenuSkinXP::OnPopupNcPaint(CTKBitmapMenu* pMenu, HWND hWnd, HRGN hUpdate)
{
    // A region value of 1 means the whole window needs painting and is not a real handle, so it
    // must not reach GetDCEx.
    HDC hDC = hUpdate == reinterpret_cast<HRGN>(1)
                  ? ::GetWindowDC(hWnd)
                  : ::GetDCEx(hWnd, hUpdate, DCX_WINDOW | DCX_INTERSECTRGN);
    if (hDC == nullptr)
        return;
    CDC dc;
    dc.Attach(hDC);
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    const CSize size = rectWindow.Size();
    const CRect rectClient = ClientArea(size);
    // The frame is painted by filling its whole rectangle; this keeps the fill off the items.
    dc.ExcludeClipRect(&rectClient);
    // The window now lies where it was going, so GetWindowRect is right and the noted position is
    // out of date.
    m_mapPositions.RemoveKey(hWnd);
    const CTKMenuJoin join = ComputeJoin(pMenu, size, rectWindow.TopLeft());
    KTPOPUPWND* pPopup = pMenu->m_popupWnds.Find(hWnd);
    // The colours cached for this popup go along if WM_CREATE registered it; otherwise the shadow
    // is painted without a cache.
    PaintPopupShadow(&dc, size, rectWindow.TopLeft(), join, pPopup != nullptr ? &pPopup->shadowColors : nullptr);
    PaintPopupFrame(&dc, size, join, pMenu);
    // The DC came from the window and must be released, not deleted, so the CDC lets go of it
    // first.
    dc.Detach();
    ::ReleaseDC(hWnd, hDC);
}

// A quit message taken from the queue is posted again, with its exit code,
// for the thread's own message loop; dispatching stops there, since the
// queue would hand it out again at once.
BOOL CTKMenuSkinXP::DispatchPendingMessages(HWND hWnd)
{
    MSG msg;
    // A null window takes messages for the whole thread, so the handlers run here can do anything,
    // including closing this popup.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
        // Checked after each message, so that no more are dispatched once the popup has gone.
        if (!::IsWindow(hWnd))
            return FALSE;
    }
    return ::IsWindow(hWnd);
}

// Printed before it is shown (as when the menu slides open), the popup is
// composed off screen; its shadow copies the screen where the window is
// about to go.
void CTKMenuSkinXP::OnPopupPrint(CTKBitmapMenu* pMenu, HWND hWnd, HDC hTarget, LPARAM /*lFlags*/)
{
    // Dispatching lets the windows behind the popup repaint first; the menu
    // may end meanwhile.
    if (!DispatchPendingMessages(hWnd) || CTKBitmapMenu::GetTrackedBitmapMenu() != pMenu)
        return;
    // Read only after dispatching, since a handler may have moved or resized the window.
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    const CSize size = rectWindow.Size();
    CDC dcTarget;
    dcTarget.Attach(hTarget);
    {
        // The enclosing block destroys the memory bitmap before dcTarget gives up the handle it
        // was made from.
        CTKMemoryBitmapDC memory(&dcTarget, size.cx, size.cy);
        // WM_PRINTCLIENT draws from the client's own origin, so the origin is moved in by the
        // frame's width. It is set back afterwards because the frame is painted in window
        // coordinates.
        memory.m_dc.SetViewportOrg(kFrame, kFrame);
        ::SendMessage(hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.m_dc.GetSafeHdc()), PRF_CLIENT);
        memory.m_dc.SetViewportOrg(0, 0);
        CPoint ptScreen;
        // A position noted by WM_WINDOWPOSCHANGING is where the popup is about to go, while
        // GetWindowRect may still give the old place. The entry is used once and dropped.
        if (m_mapPositions.Lookup(hWnd, ptScreen))
            m_mapPositions.RemoveKey(hWnd);
        else
            ptScreen = rectWindow.TopLeft();
        const CTKMenuJoin join = ComputeJoin(pMenu, size, ptScreen);
        const CRect rectClient = ClientArea(size);
        // The items are already in the bitmap, and the frame's fill would wipe them out without
        // this.
        memory.m_dc.ExcludeClipRect(&rectClient);
        PaintPopupFrame(&memory.m_dc, size, join, pMenu);
        PaintPopupShadow(&memory.m_dc, size, ptScreen, join, nullptr);
        // The clip region limits drawing into the memory DC, not reading from it, so frame, shadow
        // and items are all copied.
        dcTarget.BitBlt(0, 0, size.cx, size.cy, &memory.m_dc, 0, 0, SRCCOPY);
    }
    // The handle belongs to the sender of WM_PRINT and must outlive this CDC.
    dcTarget.Detach();
}
