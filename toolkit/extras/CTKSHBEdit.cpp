/*
 * Runs an in-place edit as one cycle: StartEdit checks the parameters, makes the window anew,
 * fills it and takes focus and capture; FinishEdit releases the capture, notifies the parent and
 * hides the window. Keys, the loss of the focus and clicks outside all lead to FinishEdit, and
 * m_bEditing lets just the first of them through. During the edit WindowProc sorts mouse messages
 * by position, and text changes may widen the window through GrowToText. m_params and m_sText
 * outlast the edit, because painting and growing read them.
 */
#include "CTKSHBEdit.h"

#include "ShortcutBarRecords.h"

#include <windowsx.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CTKSHBEdit, CEdit)

BEGIN_MESSAGE_MAP(CTKSHBEdit, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
    ON_WM_KILLFOCUS()
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT(EN_CHANGE, OnTextChanged)
END_MESSAGE_MAP()

namespace {

bool HasEditParam(const EditParameters& params, UINT nFlag)
{
    return (params.nFlags & nFlag) != 0;
}

bool BoundsContain(const CRect& rectOuter, const CRect& rectInner)
{
    // Shared edges count as inside.
    return rectInner.left >= rectOuter.left && rectInner.top >= rectOuter.top && rectInner.right <= rectOuter.right &&
           rectInner.bottom <= rectOuter.bottom;
}

bool SelectsWholeText(int nStart, int nEnd)
{
    return nStart == 0 && nEnd == -1;
}

bool IsMousePress(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

}  // namespace

// --- parameters ------------------------------------------------------------------

BOOL CTKSHBEdit::CheckParameters(const EditParameters& params, const CString& sCurrentText, const CRect& rectCurrent)
{
    // An unknown flag refuses the whole request instead of being ignored.
    if ((params.nFlags & ~kEditParamAllFlags) != 0)
        return FALSE;
    if (HasEditParam(params, kEditParamGrow) && !HasEditParam(params, kEditParamBoundRect))
        return FALSE;
    // The selection is measured against the text the edit will show, which is the current one when
    // the parameters bring none.
    const int nLength = HasEditParam(params, kEditParamText) && params.pszText != nullptr
                            ? static_cast<int>(lstrlenA(params.pszText))
                            : sCurrentText.GetLength();
    // For "abc" the selection 0 to 2 passes and 0 to 3 is refused; 0 to -1, the whole text, passes
    // even when the text is empty.
    if (HasEditParam(params, kEditParamSelection) && !SelectsWholeText(params.nSelStart, params.nSelEnd) &&
        (params.nSelStart == -1 || params.nSelStart >= nLength || params.nSelEnd >= nLength))
        return FALSE;
    const CRect rect = HasEditParam(params, kEditParamRect) ? params.rect : rectCurrent;
    if (rect.IsRectEmpty())
        return FALSE;
    if (HasEditParam(params, kEditParamMinRect) && params.rectMin.IsRectEmpty())
        return FALSE;
    if (HasEditParam(params, kEditParamBoundRect)) {
        if (!BoundsContain(params.rectBounds, rect))
            return FALSE;
        // StartEdit joins both rectangles, and the union of two rectangles inside the bounds stays
        // inside them.
        if (HasEditParam(params, kEditParamMinRect) && !BoundsContain(params.rectBounds, params.rectMin))
            return FALSE;
    }
    return TRUE;
}

// --- starting and finishing --------------------------------------------------------

// The window is made anew, so that a style of the parameters takes effect.
BOOL CTKSHBEdit::StartEdit(const EditParameters& params)
{
    // Text, rectangle and style must be read before Recreate destroys the window that holds them.
    CString sCurrentText;
    GetWindowText(sCurrentText);
    const CRect rectCurrent = CurrentRect();
    if (!CheckParameters(params, sCurrentText, rectCurrent))
        return FALSE;
    m_params = params;
    m_sText = HasEditParam(params, kEditParamText) && params.pszText != nullptr ? CString(params.pszText) : sCurrentText;
    // The stored parameters point at the editor's own copy, so the caller's string may go away
    // after the start. Changing m_sText later would leave this pointer stale.
    m_params.pszText = m_sText;
    CRect rect = HasEditParam(params, kEditParamRect) ? params.rect : rectCurrent;
    // The union keeps both places, not just the larger size: 10 to 50 joined with 30 to 80 gives
    // 10 to 80.
    if (HasEditParam(params, kEditParamMinRect))
        rect = rect | params.rectMin;
    const DWORD dwStyle = HasEditParam(params, kEditParamStyle) ? params.dwStyle : GetStyle();
    if (!Recreate(dwStyle, rect))
        return FALSE;

    // The font is copied from its description, so the editor does not depend on the caller's font
    // object during the edit.
    if (HasEditParam(params, kEditParamFont) && params.pFont != nullptr) {
        LOGFONT lf = {};
        params.pFont->GetLogFont(&lf);
        m_font.DeleteObject();
        m_font.CreateFontIndirect(&lf);
        SetFont(&m_font, FALSE);
    }
    SetWindowText(m_sText);
    m_brush.DeleteObject();
    // CtlColor returns this brush and sets the same colour behind the characters, so text and
    // empty area match.
    m_brush.CreateSolidBrush(HasEditParam(params, kEditParamBkColor) ? params.crBackground : ::GetSysColor(COLOR_WINDOW));
    if (HasEditParam(params, kEditParamSelection))
        SetSel(params.nSelStart, params.nSelEnd);
    CRect rectClient;
    GetClientRect(&rectClient);
    // Only a multi-line edit control heeds EM_SETRECT; its text then uses the full client area.
    SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(static_cast<LPRECT>(&rectClient)));
    // Set after text and selection are in place, so that on a fresh start OnTextChanged ignores
    // the filling.
    m_bEditing = TRUE;
    ShowWindow(SW_SHOW);
    SetFocus();
    SetCapture();
    return TRUE;
}

CRect CTKSHBEdit::CurrentRect() const
{
    // GetWindowRect gives screen coordinates, while Create and MoveWindow expect those of the
    // parent's client area.
    CRect rect;
    GetWindowRect(&rect);
    if (GetParent() != nullptr)
        GetParent()->ScreenToClient(&rect);
    return rect;
}

BOOL CTKSHBEdit::Recreate(DWORD dwStyle, const CRect& rect)
{
    // Parent and id are read first, as they cannot be asked of a destroyed window. The new window
    // starts hidden whatever the style says; StartEdit shows it once it is filled.
    CWnd* pParent = GetParent();
    const UINT nID = static_cast<UINT>(GetDlgCtrlID());
    DestroyWindow();
    return Create((dwStyle | WS_CHILD) & ~WS_VISIBLE, rect, pParent, nID);
}

void CTKSHBEdit::FinishEdit(BOOL bSave)
{
    if (!m_bEditing)
        return;
    // Cleared before anything else: the parent's handler and the hiding can take the focus away,
    // and OnKillFocus would otherwise finish the edit a second time.
    m_bEditing = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ShortcutBarNotify notify;
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = kSHBNotifyEditEnded;
    // The flag only travels to the parent; the editor itself neither stores nor restores text. The
    // message is sent before the window hides, and SendMessage returns when the parent has handled
    // it.
    notify.lParam = bSave;
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
    ShowWindow(SW_HIDE);
}

// --- keys and focus ------------------------------------------------------------------

void CTKSHBEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bEditing && (nChar == VK_RETURN || nChar == VK_ESCAPE)) {
        FinishEdit(nChar == VK_RETURN);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Return and Escape end the edit on their key press; their characters
// would only add a line or beep.
void CTKSHBEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == '\r' || nChar == VK_ESCAPE)
        return;
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

UINT CTKSHBEdit::OnGetDlgCode()
{
    // Inside a dialog this brings Return, Escape and Tab to the editor instead of the dialog's own
    // key handling.
    return DLGC_WANTALLKEYS;
}

void CTKSHBEdit::OnKillFocus(CWnd* pNewWnd)
{
    // The capture is asked before the base class runs, so nothing done there can change the
    // answer. Without the capture, losing the focus does not end the edit.
    const BOOL bHeldCapture = ::GetCapture() == m_hWnd;
    CEdit::OnKillFocus(pNewWnd);
    if (m_bEditing && bHeldCapture)
        FinishEdit(TRUE);
}

HBRUSH CTKSHBEdit::CtlColor(CDC* pDC, UINT)
{
    if (HasEditParam(m_params, kEditParamTextColor))
        pDC->SetTextColor(m_params.crText);
    pDC->SetBkColor(HasEditParam(m_params, kEditParamBkColor) ? m_params.crBackground : ::GetSysColor(COLOR_WINDOW));
    // m_brush keeps ownership of the handle and must live as long as the window paints with it.
    return static_cast<HBRUSH>(m_brush.GetSafeHandle());
}

// --- growing with the text -------------------------------------------------------------

void CTKSHBEdit::OnTextChanged()
{
    if (m_bEditing && HasEditParam(m_params, kEditParamGrow) && HasEditParam(m_params, kEditParamBoundRect) && m_params.bGrow)
        GrowToText();
}

// The text is measured in the editor's font; the editor widens (and, with
// several lines, grows down) to take it in, never beyond the bounding
// rectangle, keeping its left edge, centre or right edge as its alignment
// says.
void CTKSHBEdit::GrowToText()
{
    CString sText;
    GetWindowText(sText);
    const CRect rectNow = CurrentRect();
    const CRect& rectBounds = m_params.rectBounds;
    const BOOL bMultiLine = (GetStyle() & ES_MULTILINE) != 0;
    // A single line is measured for its full width; several lines wrap at the present width, so
    // that they grow mainly in height.
    CRect rectText(0, 0, bMultiLine ? rectNow.Width() : rectBounds.Width(), 0);
    {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(GetFont());
        // Empty text is measured as a space, which still has the height of a line.
        dc.DrawText(sText.IsEmpty() ? CString(" ") : sText, &rectText,
                    DT_CALCRECT | DT_CENTER | DT_VCENTER | (bMultiLine ? DT_WORDBREAK : DT_SINGLELINE));
        dc.SelectObject(pOldFont);
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    const int nBorderX = rectNow.Width() - rectClient.Width() + 4;
    const int nBorderY = rectNow.Height() - rectClient.Height();
    // The present size is the lower limit, so deleting text never shrinks the editor. With a
    // window 100 wide, a client area of 96 and text of 150, the border is 8 and the wish 158;
    // bounds 130 wide cut it to 130.
    const int cx = std::min(std::max(rectNow.Width(), rectText.Width() + nBorderX), rectBounds.Width());
    const int cy = std::min(std::max(rectNow.Height(), rectText.Height() + nBorderY), rectBounds.Height());
    CRect rect(rectNow.left, rectNow.top, rectNow.left + cx, rectNow.top + cy);
    const DWORD dwAlign = GetStyle() & (ES_CENTER | ES_RIGHT);
    // Growing 100 to 200 to a width of 140 gives 80 to 220 when centred and 60 to 200 when
    // right-aligned.
    if (dwAlign == ES_CENTER)
        rect.OffsetRect((rectNow.left + rectNow.right - cx) / 2 - rect.left, 0);
    else if (dwAlign == ES_RIGHT)
        rect.OffsetRect(rectNow.right - rect.right, 0);
    // Bounds starting at 90 push 80 to 220 on to 90 to 230. The size already fits the bounds, so
    // the second shift, back from the right and bottom, cannot undo the first.
    rect.OffsetRect(std::max(0, static_cast<int>(rectBounds.left - rect.left)), std::max(0, static_cast<int>(rectBounds.top - rect.top)));
    rect.OffsetRect(std::min(0, static_cast<int>(rectBounds.right - rect.right)), std::min(0, static_cast<int>(rectBounds.bottom - rect.bottom)));
    if (rect != rectNow)
        MoveWindow(&rect);
}

// --- the mouse ------------------------------------------------------------------------

// While the editor edits it holds the mouse: inside it the I-beam shows and
// the edit control works as usual; outside it the arrow shows, a click ends
// the edit with its text kept, and the message goes on to the window under
// the cursor.
LRESULT CTKSHBEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The range ends before the wheel messages, which go to the edit control wherever the cursor
    // is.
    if (!m_bEditing || message < WM_MOUSEFIRST || message > WM_MBUTTONDBLCLK)
        return CEdit::WindowProc(message, wParam, lParam);
    // The coordinates are signed: left of or above the editor they are negative, which LOWORD
    // would turn into large positive numbers.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    CRect rectClient;
    GetClientRect(&rectClient);
    if (rectClient.PtInRect(point)) {
        ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
        return CEdit::WindowProc(message, wParam, lParam);
    }
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    // Finishing comes before forwarding, so the window under the cursor gets the click with the
    // capture free and the editor already hidden.
    if (IsMousePress(message))
        FinishEdit(TRUE);
    ForwardMouseMessage(message, wParam, point);
    return 0;
}

// A window that answers other than HTCLIENT there gets the non-client
// message with the hit-test code; then it sets its cursor.
void CTKSHBEdit::ForwardMouseMessage(UINT message, WPARAM wParam, CPoint pointClient)
{
    POINT ptScreen = {pointClient.x, pointClient.y};
    ::ClientToScreen(m_hWnd, &ptScreen);
    const HWND hTarget = ::WindowFromPoint(ptScreen);
    // Over the editor's own border the message stops here; sent back to the editor, it would
    // arrive in WindowProc again and be forwarded without end.
    if (hTarget == nullptr || hTarget == m_hWnd)
        return;
    const LPARAM lParamScreen = MAKELPARAM(ptScreen.x, ptScreen.y);
    const LRESULT nHit = ::SendMessage(hTarget, WM_NCHITTEST, 0, lParamScreen);
    // Client and non-client mouse messages are numbered in the same order, so one offset converts
    // them: WM_LBUTTONDOWN becomes WM_NCLBUTTONDOWN. Non-client messages carry screen coordinates,
    // client messages those of the target.
    if (nHit != HTCLIENT) {
        ::SendMessage(hTarget, message - WM_MOUSEMOVE + WM_NCMOUSEMOVE, static_cast<WPARAM>(nHit), lParamScreen);
    } else {
        POINT ptTarget = ptScreen;
        ::ScreenToClient(hTarget, &ptTarget);
        ::SendMessage(hTarget, message, wParam, MAKELPARAM(ptTarget.x, ptTarget.y));
    }
    ::SendMessage(hTarget, WM_SETCURSOR, reinterpret_cast<WPARAM>(hTarget), MAKELPARAM(nHit, message));
}
