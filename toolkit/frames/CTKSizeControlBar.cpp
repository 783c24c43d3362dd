/*
 * Runs a control bar that has its own caption, close and expand buttons, and separate sizes for
 * floating and for each docked direction. Docked, the whole window counts as client area, so
 * caption presses arrive as ordinary mouse messages and are turned into window coordinates to test
 * the buttons. A press then becomes a button click, an immediate drag or the framework's own drag.
 * The skin computes the client area and paints; the dock bar handles tabs, rows and expansion, and
 * a bar must leave its tab group before it leaves that dock bar. All size bars share one mouse
 * hook, and bars with the shared-list style also share a static list.
 */
#include "CTKSizeControlBar.h"

#include "AfxIdleUpdate.h"
#include "AfxWindowGeometry.h"
#include "CTKDragDockContext.h"
#include "CTKMDIFloatWnd.h"
#include "CTKMDIFrameWndSizeDock.h"
#include "CTKSharedMouseHook.h"
#include "CTKSizableMiniDockFrameWnd.h"
#include "CTKSizeDockBar.h"
#include "CTKSizeViewBar.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CTKSizeControlBar, CControlBar)

BEGIN_MESSAGE_MAP(CTKSizeControlBar, CControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CONTEXTMENU()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(TKSBM_FILLCONTEXTMENU, OnFillContextMenu)
    ON_MESSAGE(TKSBM_REFRESHFRAME, OnRefreshFrame)
END_MESSAGE_MAP()

std::unique_ptr<std::vector<CTKSizeControlBar*>> CTKSizeControlBar::s_pBarList;

namespace {

const int kSizeControlBarDragThreshold = 4;  // pixels the mouse moves before an immediate drag starts
const int kLeastGrabOffset = 5;
const int kGrabOffsetRightMargin = 20;
const int kDockedGrabOffsetY = 10;

// Declared ahead because the two need each other: the hook procedure calls this function, whose
// static object is built with that procedure.
CTKSharedMouseHook& SizeBarMouseHook();

LRESULT CALLBACK SizeBarMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    return SizeBarMouseHook().OnHook(nCode, wParam, lParam);
}

// The size bar a window is, or lies in.
CTKSizeControlBar* SizeBarOf(HWND hWnd)
{
    return static_cast<CTKSizeControlBar*>(
        CTKSharedMouseHook::FindWindowOfClass(hWnd, RUNTIME_CLASS(CTKSizeControlBar)));
}

// A bar gets no mouse move once the pointer is over another window, so the hook has its buttons
// drawn again. A move between two windows of the same bar changes nothing and is skipped.
void RedrawButtonsOfBarLeft(HWND hWndLeft, HWND hWndNow)
{
    CTKSizeControlBar* pLeft = SizeBarOf(hWndLeft);
    if (pLeft != nullptr && pLeft != SizeBarOf(hWndNow) && pLeft->m_hWnd != nullptr) {
        CWindowDC dc(pLeft);
        if (!(pLeft->GetSizeBarStyle() & TKSBS_NOCLOSEBUTTON))
            pLeft->DrawCloseButton(&dc);
        if (!(pLeft->GetSizeBarStyle() & TKSBS_NOEXPANDBUTTON))
            pLeft->DrawExpandButton(&dc);
    }
}

CTKSharedMouseHook& SizeBarMouseHook()
{
    static CTKSharedMouseHook s_hook(&SizeBarMouseHookProc, &RedrawButtonsOfBarLeft);
    return s_hook;
}

// The size-dock MDI frame a bar belongs to (the top-level frame of a
// floating bar), or null.
CTKMDIFrameWndSizeDock* SizeDockFrameOf(const CControlBar* pBar)
{
    CFrameWnd* pFrame = pBar->IsFloating() ? pBar->GetTopLevelFrame() : pBar->GetDockingFrame();
    if (pFrame == nullptr || !pFrame->IsKindOf(RUNTIME_CLASS(CTKMDIFrameWndSizeDock)))
        return nullptr;
    return static_cast<CTKMDIFrameWndSizeDock*>(pFrame);
}

BOOL IsFocusIn(HWND hWnd, HWND hFocus)
{
    // IsChild is false for the window itself, hence the separate comparison.
    return hFocus != nullptr && (hFocus == hWnd || ::IsChild(hWnd, hFocus));
}

}  // namespace

CTKSizeControlBar::CTKSizeControlBar(DWORD dwSizeBarStyle) : m_dwSizeBarStyle(dwSizeBarStyle)
{
    // CControlBar starts with borders of its own; they are cleared because the skin's client
    // rectangle decides the margins here.
    m_cxLeftBorder = m_cxRightBorder = 0;
    m_cyTopBorder = m_cyBottomBorder = 0;
    if (dwSizeBarStyle & TKSBS_SHAREDLIST) {
        if (!s_pBarList)
            s_pBarList = std::make_unique<std::vector<CTKSizeControlBar*>>();
        s_pBarList->push_back(this);
    }
}

// The window goes first, while the bar is still whole for its messages.
CTKSizeControlBar::~CTKSizeControlBar()
{
    // Virtual calls made during this DestroyWindow stop at this class, since the derived part is
    // already gone. A derived bar that needs its own overrides at that time has to destroy the
    // window in its own destructor.
    if (m_hWnd != nullptr)
        DestroyWindow();
    if (!s_pBarList)
        return;
    // A bar without the shared-list style is simply not found. The step with next and base turns
    // the reverse iterator into a forward one for the same element: in A, B, C with B found,
    // it.base() points at C and next(it).base() at B.
    auto it = std::find(s_pBarList->rbegin(), s_pBarList->rend(), this);
    if (it != s_pBarList->rend())
        s_pBarList->erase(std::next(it).base());
    // The list goes with its last bar, so code that destroys bars while walking it must test the
    // pointer again.
    if (s_pBarList->empty())
        s_pBarList.reset();
}

const CTKSharedMouseHook& CTKSizeControlBar::GetMouseHook()
{
    return SizeBarMouseHook();
}

// --- creation -----------------------------------------------------------------

BOOL CTKSizeControlBar::Create(CWnd* pParentWnd, LPCTSTR lpszTitle, UINT nID, DWORD dwStyle, const RECT& rect)
{
    return Create(nullptr, lpszTitle, dwStyle, rect, pParentWnd, nID, nullptr);
}

BOOL CTKSizeControlBar::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                               CWnd* pParentWnd, UINT nID, CCreateContext*)
{
    const DWORD dwWindowStyle = SplitBarStyle(dwStyle);
    CRect rectBar(rect);
    // The default rectangle becomes the lower right part of the parent, half its width and a
    // quarter of its height: a client area of 801 by 600 gives left 401 and top 450, a bar of 400
    // by 150.
    if (rectBar == CFrameWnd::rectDefault && pParentWnd != nullptr) {
        CRect rectParent;
        pParentWnd->GetClientRect(&rectParent);
        const int nWidth = rectParent.Width();
        const int nHeight = rectParent.Height();
        rectBar.SetRect(nWidth - nWidth / 2, nHeight - nHeight / 4, nWidth, nHeight);
    }
    // All three sizes start from the one rectangle, with the sides swapped for vertical docking:
    // 400 by 150 becomes 150 by 400.
    m_FloatSize = m_HorzDockSize = rectBar.Size();
    m_VertDockSize = CSize(rectBar.Height(), rectBar.Width());
    LPCTSTR lpszClass = lpszClassName != nullptr ? lpszClassName : AfxDefaultWndClass(COLOR_BTNFACE);
    // WS_CLIPCHILDREN keeps the fill in OnEraseBkgnd from painting over the bar's children.
    if (!CreateEx(0, lpszClass, lpszWindowName, dwWindowStyle | WS_CLIPCHILDREN, rectBar, pParentWnd, nID))
        return FALSE;
    AttachToFrame(pParentWnd);
    return TRUE;
}

int CTKSizeControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    SizeBarMouseHook().AddWindow();
    return 0;
}

// The hook stays while any size bar has a window.
void CTKSizeControlBar::OnDestroy()
{
    SizeBarMouseHook().RemoveWindow();
    // The frame must not keep a pointer to a bar that is going. It is looked up before the base
    // handler, which detaches the bar from its dock site.
    if (CTKMDIFrameWndSizeDock* pFrame = SizeDockFrameOf(this); pFrame != nullptr && pFrame->m_pActiveSizeBar == this)
        pFrame->m_pActiveSizeBar = nullptr;
    CControlBar::OnDestroy();
}

// --- attributes ---------------------------------------------------------------

void CTKSizeControlBar::SetSizeBarStyle(DWORD dwStyle)
{
    m_dwSizeBarStyle = dwStyle;
    // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE, so the skin works out the client area
    // again for the new style although neither place nor size changes.
    if (m_hWnd != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

CTKSizeDockBar* CTKSizeControlBar::GetSizeDockBar() const
{
    if (m_pDockBar == nullptr || !m_pDockBar->IsKindOf(RUNTIME_CLASS(CTKSizeDockBar)))
        return nullptr;
    return static_cast<CTKSizeDockBar*>(m_pDockBar);
}

CTKMDIFloatWnd* CTKSizeControlBar::GetMDIFloatWnd() const
{
    CFrameWnd* pFrame = m_hWnd != nullptr ? GetParentFrame() : nullptr;
    if (pFrame == nullptr || !pFrame->IsKindOf(RUNTIME_CLASS(CTKMDIFloatWnd)))
        return nullptr;
    return static_cast<CTKMDIFloatWnd*>(pFrame);
}

// A strip that holds the bar is made already.
CTKDockTabCtrl* CTKSizeControlBar::GetDockTabCtrl() const
{
    // The strip belongs to the whole dock bar, so a bar without a tab of its own gets null even
    // when its neighbours are tabbed.
    CTKSizeDockBar* pDockBar = GetSizeDockBar();
    if (pDockBar == nullptr || pDockBar->GetDockTabCtrl().FindBar(const_cast<CTKSizeControlBar*>(this)) < 0)
        return nullptr;
    return &pDockBar->MakeDockTabCtrl();
}

BOOL CTKSizeControlBar::CanExpand() const
{
    CTKSizeDockBar* pDockBar = GetSizeDockBar();
    if (pDockBar == nullptr || IsFloating())
        return FALSE;
    // Tabs anywhere in the dock bar rule out expanding, even if this bar is not one of them.
    if (pDockBar->GetDockTabCtrl().GetTabCount() > 0)
        return FALSE;
    CRect rect;
    GetWindowRect(&rect);
    return pDockBar->CountBarsInRowAt(const_cast<CTKSizeControlBar*>(this), rect) >= 1;
}

// --- docking and layout -------------------------------------------------------

void CTKSizeControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & (CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
    // The context is made once, so a later call, such as the one from ToggleAllowDocking, keeps
    // the remembered floating position.
    if (m_pDockContext == nullptr)
        m_pDockContext = new CTKDragDockContext(this);
    if (GetOwner() == nullptr && GetParent() != nullptr)
        SetOwner(GetParent());
}

// A framework dock bar stretches a bar alone in its row along its edge;
// the size dock bars give the sizes themselves.
CSize CTKSizeControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // The framework answers a stretch with 32767 along the edge and 0 across it. A horizontal bar
    // of 400 by 150 in a framework dock bar thus becomes 32767 by 150: the larger value wins on
    // each side, so the thickness stays the bar's own.
    const CSize sizeStretched = CControlBar::CalcFixedLayout(bStretch, bHorz);
    if (IsFloating())
        return m_FloatSize;
    CSize size = bHorz ? m_HorzDockSize : m_VertDockSize;
    if (bStretch && GetSizeDockBar() == nullptr) {
        size.cx = std::max<LONG>(size.cx, sizeStretched.cx);
        size.cy = std::max<LONG>(size.cy, sizeStretched.cy);
    }
    return size;
}

void CTKSizeControlBar::OnSizedOrDocked(int, int, BOOL, int)
{
}

// --- non-client area and caption -----------------------------------------------

CPoint CTKSizeControlBar::ClientToWindow(CPoint point) const
{
    // The skin decides where the client area starts, so the way goes through screen coordinates.
    // With the window at (100, 200) and the client origin at (103, 220), a caption point of (-1,
    // -10) is (102, 210) on the screen and (2, 10) in the window.
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    ClientToScreen(&point);
    return CPoint(point.x - rectWindow.left, point.y - rectWindow.top);
}

void CTKSizeControlBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    Default();
    // Read after Default, so whatever the system takes off for its own frame is already gone. The
    // skin works on a rectangle that starts at 0, 0, and the result is moved back to the
    // coordinates the message uses. Only the first rectangle is touched, which is valid in both
    // forms of the message.
    CRect rectWindow(lpncsp->rgrc[0]);
    CRect rectClient(0, 0, rectWindow.Width(), rectWindow.Height());
    GetDockbarSkin()->CalcClientRect(this, &rectClient);
    rectClient.OffsetRect(rectWindow.TopLeft());
    lpncsp->rgrc[0] = rectClient;
}

void CTKSizeControlBar::OnNcPaint()
{
    DrawNonClient();
}

void CTKSizeControlBar::DrawNonClient()
{
    CWindowDC dc(this);
    const CRect rectWindow = AfxWindowRectInWindow(this);
    const CRect rectClient = AfxClientRectInWindow(this);
    // The client area is left out of the clip, so the background fill, which covers the whole
    // window rectangle, cannot paint over the content. The background comes first because the
    // caption and buttons lie on it.
    dc.ExcludeClipRect(&rectClient);
    dc.IntersectClipRect(&rectWindow);
    CTKDockbarSkin* pSkin = GetDockbarSkin();
    pSkin->DrawBackground(&dc, &rectWindow, this);
    pSkin->LayoutCaption(this);
    if (!(m_dwSizeBarStyle & TKSBS_NOCAPTION))
        DrawCaption(&dc);
    if (!(m_dwSizeBarStyle & TKSBS_NOCLOSEBUTTON))
        DrawCloseButton(&dc);
    if (!(m_dwSizeBarStyle & TKSBS_NOEXPANDBUTTON))
        DrawExpandButton(&dc);
    if (m_bHighlight) {
        CRect rectFrame = rectWindow;
        rectFrame.InflateRect(1, 1);
        CBrush brush(pSkin->GetFrameColor());
        dc.FrameRect(&rectFrame, &brush);
    }
}

void CTKSizeControlBar::DrawCaption(CDC* pDC)
{
    GetDockbarSkin()->DrawCaption(pDC, this);
}

void CTKSizeControlBar::DrawCloseButton(CDC* pDC)
{
    GetDockbarSkin()->DrawCloseButton(pDC, this);
}

void CTKSizeControlBar::DrawExpandButton(CDC* pDC)
{
    GetDockbarSkin()->DrawExpandButton(pDC, this);
}

void CTKSizeControlBar::OnPaint()
{
    // Nothing is drawn here, but the area must be marked valid or the system would go on sending
    // WM_PAINT.
    ValidateRect(nullptr);
}

BOOL CTKSizeControlBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

// Reports a new size or floating state once; any move or resize ends the
// expanded look.
void CTKSizeControlBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CControlBar::OnWindowPosChanged(lpwndpos);
    CRect rectClient;
    GetClientRect(&rectClient);
    // A bar that is in no dock bar yet counts as floating.
    const int nFloating = (m_pDockBar == nullptr || IsFloating()) ? 1 : 0;
    // Bit 1 stands for a new client size and bit 2 for a new floating state: a plain move gives 0,
    // floating at the same size 2, and floating with a resize 3.
    int nFlags = 0;
    if (rectClient.Width() != m_nLastCx || rectClient.Height() != m_nLastCy)
        nFlags |= 1;
    if (nFloating != m_nLastFloating)
        nFlags |= 2;
    if (nFlags != 0) {
        // The new values are stored before the report, so a position change made inside
        // OnSizedOrDocked is compared with them and the same change is not reported again.
        m_nLastCx = rectClient.Width();
        m_nLastCy = rectClient.Height();
        m_nLastFloating = nFloating;
        OnSizedOrDocked(m_nLastCx, m_nLastCy, nFloating, nFlags);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    }
    GetDockbarSkin()->LayoutCaption(this);
    // Code that expands a bar has to set this flag after its last move or resize of the bar, or
    // the flag is lost here.
    if (m_bExpanded) {
        m_bExpanded = FALSE;
        CWindowDC dc(this);
        DrawExpandButton(&dc);
    }
}

// Docked, the caption and border belong to the bar's mouse handling.
LRESULT CTKSizeControlBar::OnNcHitTest(CPoint point)
{
    if (IsFloating())
        return Default();
    CRect rect;
    GetWindowRect(&rect);
    return rect.PtInRect(point) ? HTCLIENT : HTNOWHERE;
}

BOOL CTKSizeControlBar::OnSetCursor(CWnd* pWnd, UINT, UINT)
{
    // A child's WM_SETCURSOR passes through its parent first; FALSE lets the child choose its own
    // cursor.
    if (pWnd != this)
        return FALSE;
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

// --- caption buttons and the immediate drag -------------------------------------

BOOL CTKSizeControlBar::IsImmediateDragAllowed()
{
    // A main window that does not know the message answers 0, so the framework's drag is the
    // default.
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd != nullptr && pMainWnd->SendMessage(TKSBM_QUERYIMMEDIATEDRAG) != 0;
}

void CTKSizeControlBar::RedrawCaptionButtons()
{
    CWindowDC dc(this);
    if (!(m_dwSizeBarStyle & TKSBS_NOCLOSEBUTTON))
        DrawCloseButton(&dc);
    if (!(m_dwSizeBarStyle & TKSBS_NOEXPANDBUTTON))
        DrawExpandButton(&dc);
}

void CTKSizeControlBar::PressCaptionButton(CPoint ptWindow)
{
    // A press on an expand button that cannot expand falls to the return: no capture is taken and
    // nothing shows pushed.
    if (m_rectCloseButton.PtInRect(ptWindow))
        m_nPressedButton = TKSB_PRESSED_CLOSE;
    else if (m_rectExpandButton.PtInRect(ptWindow) && CanExpand())
        m_nPressedButton = TKSB_PRESSED_EXPAND;
    else
        return;
    // m_nButtonDown keeps the button where the press began until the release, while
    // m_nPressedButton holds only the present look and follows the mouse. The capture brings the
    // release here even when it happens outside the bar.
    m_nButtonDown = m_nPressedButton;
    SetCapture();
    RedrawCaptionButtons();
}

// The button pressed shows pushed only while the mouse is over it.
void CTKSizeControlBar::TrackPressedButton(CPoint ptWindow)
{
    if (m_nButtonDown == TKSB_PRESSED_CLOSE && m_rectCloseButton.PtInRect(ptWindow))
        m_nPressedButton = TKSB_PRESSED_CLOSE;
    else if (m_nButtonDown == TKSB_PRESSED_EXPAND && m_rectExpandButton.PtInRect(ptWindow) && CanExpand())
        m_nPressedButton = TKSB_PRESSED_EXPAND;
    else
        m_nPressedButton = TKSB_PRESSED_NONE;
}

// A press that starts and ends on the close button hides the bar; on the
// expand button it expands the bar in its row, or gives the row back.
void CTKSizeControlBar::ReleaseCaptionButton(CPoint ptWindow)
{
    // Copied first, because both fields are cleared before the redraw so that the button shows as
    // released.
    const int nButtonDown = m_nButtonDown;
    m_nButtonDown = TKSB_PRESSED_NONE;
    m_nPressedButton = TKSB_PRESSED_NONE;
    RedrawCaptionButtons();
    // If the capture went elsewhere since the press, the click is dropped.
    if (GetCapture() != this)
        return;
    ReleaseCapture();
    if (nButtonDown == TKSB_PRESSED_CLOSE && m_rectCloseButton.PtInRect(ptWindow)) {
        ShowBar(FALSE);
    } else if (nButtonDown == TKSB_PRESSED_EXPAND && m_rectExpandButton.PtInRect(ptWindow) && IsDocked()) {
        if (CTKSizeDockBar* pDockBar = GetSizeDockBar())
            pDockBar->ExpandBar(this, !m_bExpanded);
    }
}

void CTKSizeControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!IsDocked()) {
        CControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    m_nPressedButton = TKSB_PRESSED_NONE;
    // The bar's whole window answers as client area, so a point in the caption can have negative
    // client coordinates; the button rectangles are in window coordinates.
    const CPoint ptWindow = ClientToWindow(point);
    if (m_rectCloseButton.PtInRect(ptWindow) || m_rectExpandButton.PtInRect(ptWindow)) {
        PressCaptionButton(ptWindow);
        return;
    }
    // The press is only remembered here, so a click or double click without movement does not
    // start a drag.
    if (IsImmediateDragAllowed()) {
        m_ptDown = point;
        m_bDragPending = TRUE;
        return;
    }
    CControlBar::OnLButtonDown(nFlags, point);
}

void CTKSizeControlBar::OnMouseMove(UINT nFlags, CPoint point)
{
    m_bHadPointer = TRUE;
    if (m_bDragging) {
        MoveImmediateDrag(point, (nFlags & MK_CONTROL) != 0);
        return;
    }
    // No capture is held while a drag is pending, so the release may have gone to another window;
    // a move without the button down therefore cancels it. From a press at (50, 10), a move to
    // (53, 12) does nothing and one to (54, 10) starts the drag.
    if (m_bDragPending) {
        if (!(nFlags & MK_LBUTTON))
            m_bDragPending = FALSE;
        else if (std::abs(point.x - m_ptDown.x) >= kSizeControlBarDragThreshold || std::abs(point.y - m_ptDown.y) >= kSizeControlBarDragThreshold)
            StartImmediateDrag(point);
        return;
    }
    if (GetCapture() == this)
        TrackPressedButton(ClientToWindow(point));
    // Drawn on each plain move, so the buttons keep up with the pointer and with the state
    // TrackPressedButton has just set.
    RedrawCaptionButtons();
    CControlBar::OnMouseMove(nFlags, point);
}

void CTKSizeControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bDragPending = FALSE;
    // The last move has already docked or floated the bar, so the release only ends the drag.
    if (m_bDragging) {
        m_bDragging = FALSE;
        ReleaseCapture();
        return;
    }
    if (m_nButtonDown == TKSB_PRESSED_NONE) {
        CControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    ReleaseCaptionButton(ClientToWindow(point));
}

// A bar that leaves its dock bar leaves its tab there too, whichever way it
// leaves: a stale tab would hide and move a bar docked elsewhere.
void CTKSizeControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A double click on a control inside the bar is not one on the caption, and goes to the
    // framework.
    if (!IsDocked() || OnToolHitTest(point, nullptr) != -1) {
        CControlBar::OnLButtonDblClk(nFlags, point);
        return;
    }
    LeaveTabGroup();
    if (m_pDockContext != nullptr)
        m_pDockContext->ToggleDocking();
}

void CTKSizeControlBar::LeaveTabGroup()
{
    // This asks for the present dock bar, so it has to run before the bar is floated or docked
    // elsewhere. For a floating bar it does nothing.
    CTKSizeDockBar* pDockBar = GetSizeDockBar();
    if (pDockBar != nullptr && !IsFloating())
        pDockBar->UngroupBar(this);
}

// Finds where the floating bar should lie under the mouse, as a share of its width. A bar docked
// horizontally is measured from its bottom upward, any other from its left. Grabbed 30 pixels
// above the bottom of a height of 150, the share is 0.2; a floating width of 400 then gives 80,
// within the limits 5 and 380. A side of zero gives a share of 0 instead of a division by zero.
void CTKSizeControlBar::CalcGrabOffset(CPoint point)
{
    CRect rect;
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    const int nFloatWidth = m_FloatSize.cx;
    double dShare = 0;
    if (IsDocked() && (m_dwStyle & CBRS_ORIENT_HORZ))
        dShare = rect.Height() != 0 ? double(rect.bottom - point.y) / rect.Height() : 0;
    else
        dShare = rect.Width() != 0 ? double(point.x - rect.left) / rect.Width() : 0;
    const int cx = static_cast<int>(nFloatWidth * dShare);
    m_sizeGrabOffset.cx = std::min(std::max(cx, kLeastGrabOffset), nFloatWidth - kGrabOffsetRightMargin);
    m_sizeGrabOffset.cy = IsDocked() ? kDockedGrabOffsetY : point.y - rect.top;
}

void CTKSizeControlBar::StartImmediateDrag(CPoint point)
{
    m_bDragPending = FALSE;
    // Measured once, while the bar still lies where it was grabbed; later moves reuse the offset.
    CalcGrabOffset(point);
    m_bDragging = TRUE;
    SetCapture();
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
}

// The bar follows the mouse: docked into the size dock bar under it unless
// Ctrl is held, else floating with the grab offset under the mouse.
void CTKSizeControlBar::MoveImmediateDrag(CPoint point, BOOL bControl)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    CFrameWnd* pFrame = GetDockingFrame();
    if (pMainWnd == nullptr || !pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) || pFrame == nullptr) {
        m_bDragging = FALSE;
        ReleaseCapture();
        return;
    }
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    MSG msg;
    // The system hands out WM_PAINT only when no other input waits, so a steady run of mouse moves
    // would hold painting back. Pending paints are dispatched here before the bar moves again.
    while (::PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        ::DispatchMessage(&msg);
    // Without a dock context, which EnableDocking makes, the bar can only float, with its corner
    // at the mouse.
    if (m_pDockContext == nullptr) {
        pFrame->FloatControlBar(this, ptScreen, CBRS_ALIGN_TOP);
        return;
    }
    CTKSizeDockBar* pDockBar = bControl ? nullptr : CTKSizeDockBar::FindDockBarAtPoint(ptScreen, this);
    if (pDockBar != nullptr) {
        CRect rectBar;
        GetWindowRect(&rectBar);
        // The drop rectangle has its top left corner at the mouse and the bar's present window
        // size.
        CRect rectDrop(ptScreen, rectBar.Size());
        pDockBar->DockControlBar(this, &rectDrop);
        return;
    }
    LeaveTabGroup();
    // With the mouse at (500, 300) and an offset of (80, 10), the bar floats at (420, 290).
    pFrame->FloatControlBar(this, ptScreen - m_sizeGrabOffset, CBRS_ALIGN_TOP);
}

// --- show, hide and focus -------------------------------------------------------

void CTKSizeControlBar::ShowBar(BOOL bShow)
{
    // The negations make any two nonzero values equal. IsVisible counts a delayed show or hide as
    // done, so asking again before the frame has carried it out changes nothing.
    if (!bShow == !IsVisible())
        return;
    CFrameWnd* pFrame = GetDockingFrame();
    CTKSizeDockBar* pDockBar = IsDocked() ? GetSizeDockBar() : nullptr;
    if (pFrame == nullptr)
        return;
    if (bShow) {
        // A bar that still has a tab is only hidden behind another one, so selecting its tab shows
        // it.
        if (CTKDockTabCtrl* pTabs = GetDockTabCtrl()) {
            pTabs->SelectBar(this);
            return;
        }
        pFrame->ShowControlBar(this, TRUE, TRUE);
        // A bar hidden as a tab returns to its old position in the strip, but only if its row
        // holds another bar to share the tabs with.
        if (pDockBar != nullptr && m_nSavedTabIndex >= 0 && pDockBar->GetRowBarCount(this) > 1)
            pDockBar->GroupBar(this, m_nSavedTabIndex, TRUE);
        return;
    }
    pFrame->ShowControlBar(this, FALSE, TRUE);
    if (pDockBar == nullptr)
        return;
    if (pDockBar->GetDockTabCtrl().GetTabCount() > 0) {
        CTKDockTabCtrl& tabs = pDockBar->MakeDockTabCtrl();
        // The index is read before the tab is removed. It is negative for a bar without a tab,
        // which keeps a later show from grouping it.
        m_nSavedTabIndex = tabs.FindBar(this);
        tabs.RemoveBar(this);
    }
}

void CTKSizeControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // The focus can move among the bar's children without a message to the bar, so it is compared
    // here each time the frame updates its controls.
    const BOOL bFocusInside = IsFocusIn(m_hWnd, AfxIdleFocus());
    if (bFocusInside != m_bActive)
        SetActive(bFocusInside, FALSE);
}

void CTKSizeControlBar::SetActive(BOOL bActive, BOOL bDeactivateOthers)
{
    // Taken before the field changes; the negations again compare truth values.
    const BOOL bChanged = !bActive != !m_bActive;
    m_bActive = bActive;
    if (bActive && !IsFocusIn(m_hWnd, ::GetFocus()))
        GiveFocusInside();
    if (bDeactivateOthers)
        DeactivateOtherBars();
    // Only activation is recorded: a bar that loses the focus stays the frame's active size bar
    // until another takes its place or it is destroyed.
    if (CTKMDIFrameWndSizeDock* pFrame = SizeDockFrameOf(this); pFrame != nullptr && bActive)
        pFrame->m_pActiveSizeBar = this;
    if (bChanged)
        RedrawCaption();
}

// The bar, then its first child, that child's first child and so on, until
// one keeps the focus or hands it on inside the bar.
void CTKSizeControlBar::GiveFocusInside()
{
    for (CWnd* pWnd = this; pWnd != nullptr; pWnd = pWnd->GetWindow(GW_CHILD)) {
        pWnd->SetFocus();
        HWND hFocus = ::GetFocus();
        if (hFocus == pWnd->m_hWnd || (hFocus != nullptr && ::IsChild(m_hWnd, hFocus)))
            return;
    }
}

void CTKSizeControlBar::DeactivateOtherBars()
{
    CFrameWnd* pFrame = GetDockingFrame();
    if (pFrame == nullptr)
        return;
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        auto* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
        if (pBar == this || !pBar->IsKindOf(RUNTIME_CLASS(CTKSizeControlBar)))
            continue;
        auto* pSizeBar = static_cast<CTKSizeControlBar*>(pBar);
        // The second argument is FALSE so that the bars do not deactivate each other in turn. View
        // bars are left as they are.
        if (pSizeBar->m_bActive && !pSizeBar->IsKindOf(RUNTIME_CLASS(CTKSizeViewBar)))
            pSizeBar->SetActive(FALSE, FALSE);
    }
}

// Of the bar, only a caption that shows the focus changes with it: that
// caption alone is drawn again, straight into the window's DC. Redrawn
// through the system, the whole non-client area was drawn (background,
// buttons, frame) each time the focus went into the tree, a delete of
// measurements among those times, in the looks whose caption never changes.
void CTKSizeControlBar::RedrawCaption()
{
    CTKDockbarSkin* pSkin = GetDockbarSkin();
    if (m_hWnd == nullptr || !pSkin->ShowsActiveCaption(this))
        return;
    const CRect rectClient = AfxClientRectInWindow(this);
    CWindowDC dc(this);
    dc.ExcludeClipRect(&rectClient);
    dc.IntersectClipRect(&m_rectCaption);
    // The background is drawn again under the caption, so nothing of the former look shows
    // through.
    pSkin->DrawBackground(&dc, &m_rectCaption, this);
    DrawCaption(&dc);
}

// --- the shared bar list ------------------------------------------------------------

void CTKSizeControlBar::DestroyBarsOfFrame(CFrameWnd* pFrame)
{
    if (!s_pBarList)
        return;
    // Runs from the end because destroying and deleting bars shortens the list, and losing the
    // last bar removes the list itself. If the bar at index 3 of 4 takes another with it, two are
    // left: index 2 is skipped and the walk goes on at 1.
    for (size_t i = s_pBarList->size(); i-- > 0;) {
        if (!s_pBarList || i >= s_pBarList->size())
            continue;
        CTKSizeControlBar* pBar = (*s_pBarList)[i];
        // The bar is read again after its window is destroyed, so a listed bar must outlive its
        // window. Listed bars without a window are deleted whichever frame they belonged to, so
        // they have to be made with new.
        if (pBar->m_hWnd != nullptr && pBar->GetTopLevelFrame() == pFrame)
            pBar->DestroyWindow();
        if (pBar->m_hWnd == nullptr)
            delete pBar;
    }
}

// --- context menu -------------------------------------------------------------------

void CTKSizeControlBar::FillContextMenu(CMenu* pMenu)
{
    CString sText;
    const BOOL bInMDIFloatWnd = GetMDIFloatWnd() != nullptr;
    if ((m_dwSizeBarStyle & TKSBS_MDIFLOAT) && m_pDockContext != nullptr) {
        sText.LoadString(ID_TKSB_FLOAT_AS_MDI);
        pMenu->AppendMenu(MF_STRING | (bInMDIFloatWnd ? MF_CHECKED : MF_UNCHECKED), ID_TKSB_FLOAT_AS_MDI, sText);
    }
    const BOOL bDockingEnabled = (m_dwDockStyle & CBRS_ALIGN_ANY) != 0;
    // Once docking is switched off the dock style is 0, and the saved style keeps the item in the
    // menu, unchecked, so that it can be switched on again.
    if (!bInMDIFloatWnd && (bDockingEnabled || m_dwSavedDockStyle != 0)) {
        sText.LoadString(ID_TKSB_ALLOW_DOCKING);
        pMenu->AppendMenu(MF_STRING | (bDockingEnabled ? MF_CHECKED : MF_UNCHECKED), ID_TKSB_ALLOW_DOCKING, sText);
    }
    sText.LoadString(ID_TKSB_HIDE);
    pMenu->AppendMenu(MF_STRING, ID_TKSB_HIDE, sText);
}

void CTKSizeControlBar::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!(m_dwSizeBarStyle & TKSBS_CONTEXTMENU)) {
        Default();
        return;
    }
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    FillContextMenu(&menu);
    // The bar owns the menu, so the chosen command arrives in OnCommand.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

LRESULT CTKSizeControlBar::OnFillContextMenu(WPARAM, LPARAM lParam)
{
    FillContextMenu(CMenu::FromHandle(reinterpret_cast<HMENU>(lParam)));
    return 1;
}

LRESULT CTKSizeControlBar::OnRefreshFrame(WPARAM, LPARAM)
{
    CWnd* pFrame = GetParentFrame();
    // Called for its effect on the frame's border and system menu; the kind it returns is not
    // needed.
    if (pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CTKSizableMiniDockFrameWnd)))
        static_cast<CTKSizableMiniDockFrameWnd*>(pFrame)->GetFrameKind();
    return 1;
}

// The context menu's commands are the bar's own, before the frame's.
BOOL CTKSizeControlBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A zero lParam marks a menu or accelerator command. A child control sends its window handle
    // there, so a control with the same number is not taken for a menu item.
    if (lParam == 0 && LOWORD(wParam) == ID_TKSB_HIDE) {
        HideFromMenu();
        return TRUE;
    }
    if (lParam == 0 && LOWORD(wParam) == ID_TKSB_ALLOW_DOCKING) {
        ToggleAllowDocking();
        return TRUE;
    }
    if (lParam == 0 && LOWORD(wParam) == ID_TKSB_FLOAT_AS_MDI) {
        ToggleFloatAsMDIWindow();
        return TRUE;
    }
    return CControlBar::OnCommand(wParam, lParam);
}

// A bar floating as an MDI window is hidden with its window, and the next
// MDI child takes the activation.
void CTKSizeControlBar::HideFromMenu()
{
    if (CTKMDIFloatWnd* pFloatWnd = GetMDIFloatWnd()) {
        // Hidden at once, not delayed, so the bar is already gone when the next child is
        // activated.
        pFloatWnd->ShowControlBar(this, FALSE, FALSE);
        CFrameWnd* pTopFrame = pFloatWnd->GetTopLevelFrame();
        if (pTopFrame != nullptr && pTopFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
            ::SendMessage(static_cast<CMDIFrameWnd*>(pTopFrame)->m_hWndMDIClient, WM_MDINEXT, 0, 0);
        return;
    }
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->ShowControlBar(this, FALSE, FALSE);
}

// Through the main window, when that is a size-dock MDI frame.
void CTKSizeControlBar::ToggleFloatAsMDIWindow()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (m_pDockContext == nullptr || pMainWnd == nullptr || !pMainWnd->IsKindOf(RUNTIME_CLASS(CTKMDIFrameWndSizeDock)))
        return;
    auto* pFrame = static_cast<CTKMDIFrameWndSizeDock*>(pMainWnd);
    const CPoint point = m_pDockContext->m_ptMRUFloatPos;
    if (GetMDIFloatWnd() == nullptr)
        pFrame->FloatControlBarInMDIChild(this, point, CBRS_ALIGN_TOP, TRUE);
    else
        pFrame->UnFloatInMDIChild(this, point, CBRS_ALIGN_TOP);
}

// Off: the dock style is kept and a docked bar floats; on: the kept style
// comes back.
void CTKSizeControlBar::ToggleAllowDocking()
{
    if (m_dwDockStyle & CBRS_ALIGN_ANY) {
        // Saved before anything changes, and the bar is floated while its dock style is still in
        // force; only then is the style cleared.
        m_dwSavedDockStyle = m_dwDockStyle;
        if (IsDocked() && m_pDockContext != nullptr)
            m_pDockContext->ToggleDocking();
        m_dwDockStyle = 0;
        return;
    }
    // The saved style is not cleared, so the item can be switched again and again.
    EnableDocking(m_dwSavedDockStyle);
}
