/*
 * Shows a popup tip for the tool under the mouse and paints it itself. RelayEvent has to be fed
 * the mouse moves: it chooses the current tool and starts the delay timer, whose tick checks the
 * cursor again and calls ShowTip; a display timer then polls until the tip is to go. These steps
 * share m_pCurrentTool, a plain pointer into m_tools, which HideTip clears. A text with a carriage
 * return has a short and an extended part, and a click on the tip switches between them. Create
 * must come first, since RelayEvent does nothing without a window.
 */
#include "CTKToolTipCtrl.h"

#include "AfxHandleMap.h"
#include "CTKSystem.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CTKToolTipCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace {

// The gap between the short and the extended part, where the triangle sits.
const char kGap[] = "  ";

// Leaves the other LOGFONT fields out, so fonts that differ only in underline or character set
// count as the same.
BOOL IsSameFont(const LOGFONT& a, const LOGFONT& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && lstrcmp(a.lfFaceName, b.lfFaceName) == 0;
}

}  // namespace

CTKToolTipCtrl::CTKToolTipCtrl()
{
    SetTipFont(StatusFont());
}

// Destroys the window while this class's message map still applies, so that OnDestroy runs and
// stops the timers.
CTKToolTipCtrl::~CTKToolTipCtrl()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

LOGFONT CTKToolTipCtrl::StatusFont()
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return metrics.lfStatusFont;
}

// The old font goes first because a CFont must be empty before it creates another. A font equal to
// the status font, even one set explicitly, follows later changes of the system's settings.
void CTKToolTipCtrl::SetTipFont(const LOGFONT& lf)
{
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&lf);
    m_bStatusFont = IsSameFont(lf, StatusFont());
}

BOOL CTKToolTipCtrl::Create(CWnd* pParent)
{
    m_pParent = pParent;
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, AfxRegisterWndClass(CS_SAVEBITS), "", WS_POPUP, 0, 0, 0, 0,
                    pParent != nullptr ? pParent->GetSafeHwnd() : nullptr, nullptr);
}

// The owner is kept as a plain pointer, so its CWnd must outlive the tool. Owner and id together
// name a tool: lookups stop at the first match in the order of adding.
BOOL CTKToolTipCtrl::AddTool(CWnd* pOwner, UINT_PTR nID, const CRect& rect, LPCTSTR lpszText, int nMaxWidth,
                             COLORREF crText, COLORREF crBack)
{
    if (pOwner == nullptr)
        return FALSE;
    auto pTool = std::make_unique<CTKToolTipTool>();
    pTool->pOwner = pOwner;
    pTool->nID = nID;
    pTool->rect = rect;
    // The callback marker is a special pointer value, not a string, and must not be copied as
    // text.
    pTool->bTextCallback = lpszText == LPSTR_TEXTCALLBACK;
    if (!pTool->bTextCallback && lpszText != nullptr)
        pTool->sText = lpszText;
    pTool->nMaxWidth = nMaxWidth;
    pTool->crText = crText;
    pTool->crBack = crBack;
    m_tools.push_back(std::move(pTool));
    return TRUE;
}

void CTKToolTipCtrl::RemoveTool(CWnd* pOwner, UINT_PTR nID)
{
    auto it = std::find_if(m_tools.begin(), m_tools.end(),
                           [&](const auto& pTool) { return pTool->pOwner == pOwner && pTool->nID == nID; });
    if (it == m_tools.end())
        return;
    // Clears m_pCurrentTool before the erase frees the tool it points to.
    if (m_pCurrentTool == it->get())
        HideTip();
    m_tools.erase(it);
}

void CTKToolTipCtrl::RelayEvent(const MSG* pMsg)
{
    if (pMsg->message != WM_MOUSEMOVE || GetSafeHwnd() == nullptr)
        return;
    // The casts keep the sign: 0xFFFF is -1, a point just left of or above the client area.
    CPoint pt(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    ::ClientToScreen(pMsg->hwnd, &pt);
    CTKToolTipTool* pTool = ToolFromPoint(pt);
    if (pTool == m_pCurrentTool)
        return;
    // HideTip clears the current tool and sets the hidden flag, so both are set again only after
    // it.
    if (IsWindowVisible())
        HideTip();
    m_pCurrentTool = pTool;
    m_bHiddenSinceShown = FALSE;
    // Setting a running timer again restarts it, so each newly entered tool gets the full delay.
    if (pTool != nullptr)
        SetTimer(kDelayTimer, m_nInitialDelay, nullptr);
}

// Takes a point in pWnd's client coordinates and returns the first hit in the order of adding.
// pInfo may be null when only the answer matters.
BOOL CTKToolTipCtrl::FindTool(CWnd* pWnd, CPoint point, TOOLINFO* pInfo) const
{
    for (const auto& pTool : m_tools) {
        const HWND hOwner = pTool->pOwner->GetSafeHwnd();
        if (hOwner == pWnd->GetSafeHwnd()) {
            if (!pTool->rect.PtInRect(point))
                continue;
            if (pInfo != nullptr)
                FillToolInfo(*pTool, pInfo);
            return TRUE;
        }
        // A tool of a child: the search goes on in the child, with the point
        // in the child's coordinates.
        if (!AfxIsSameWindow(::GetParent(hOwner), pWnd->GetSafeHwnd()))
            continue;
        CPoint ptChild = point;
        pWnd->ClientToScreen(&ptChild);
        pTool->pOwner->ScreenToClient(&ptChild);
        if (pTool->rect.PtInRect(ptChild) && FindTool(pTool->pOwner, ptChild, pInfo))
            return TRUE;
    }
    return FALSE;
}

void CTKToolTipCtrl::FillToolInfo(const CTKToolTipTool& tool, TOOLINFO* pInfo)
{
    memset(pInfo, 0, sizeof(*pInfo));
    pInfo->cbSize = sizeof(*pInfo);
    pInfo->uFlags = tool.uFlags;
    pInfo->hwnd = tool.pOwner->GetSafeHwnd();
    pInfo->uId = tool.nID;
    pInfo->rect = tool.rect;
    pInfo->hinst = AfxGetResourceHandle();
    // Points into the tool's own string, so the result is good only while the tool and its text
    // stay unchanged.
    pInfo->lpszText = tool.bTextCallback ? LPSTR_TEXTCALLBACK : const_cast<LPTSTR>(static_cast<LPCTSTR>(tool.sText));
    pInfo->lParam = tool.lParam;
}

CTKToolTipTool* CTKToolTipCtrl::ToolFromPoint(CPoint ptScreen) const
{
    if (m_pParent == nullptr)
        return nullptr;
    HWND hWnd = ::WindowFromPoint(ptScreen);
    if (hWnd == m_pParent->GetSafeHwnd()) {
        CPoint ptParent = ptScreen;
        m_pParent->ScreenToClient(&ptParent);
        // WindowFromPoint passes over disabled windows and gives the parent instead; this second
        // look finds a disabled child, so its tip can still show.
        hWnd = ::ChildWindowFromPointEx(hWnd, ptParent, CWP_SKIPINVISIBLE);
    }
    // The tip is a popup and no child of the parent, so a cursor over the tip itself yields no
    // tool.
    if (hWnd == nullptr || (hWnd != m_pParent->GetSafeHwnd() && !::IsChild(m_pParent->GetSafeHwnd(), hWnd)))
        return nullptr;
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    CPoint pt = ptScreen;
    pWnd->ScreenToClient(&pt);
    TOOLINFO info = {};
    if (!FindTool(pWnd, pt, &info))
        return nullptr;
    for (const auto& pTool : m_tools) {
        if (pTool->pOwner->GetSafeHwnd() == info.hwnd && pTool->nID == info.uId)
            return pTool.get();
    }
    return nullptr;
}

CString CTKToolTipCtrl::GetToolText(CTKToolTipTool* pTool)
{
    if (pTool == nullptr)
        return CString();
    if (!pTool->bTextCallback)
        return pTool->sText;
    CWnd* pParent = pTool->pOwner->GetParent();
    if (pParent == nullptr)
        return CString();
    NMTTDISPINFO info = {};
    info.hdr.hwndFrom = GetSafeHwnd();
    info.hdr.idFrom = static_cast<UINT_PTR>(pTool->pOwner->GetDlgCtrlID());
    info.hdr.code = TTN_NEEDTEXT;
    // The owner's parent supplies the text. The tool's id travels in wParam, while idFrom holds
    // the owner's control id.
    pParent->SendMessage(WM_NOTIFY, pTool->nID, reinterpret_cast<LPARAM>(&info));
    if (info.hinst != nullptr && IS_INTRESOURCE(info.lpszText)) {
        char szText[513] = {};
        if (::LoadString(info.hinst, static_cast<UINT>(reinterpret_cast<UINT_PTR>(info.lpszText)), szText, 512) <= 0)
            return CString();
        return CString(szText);
    }
    if (info.lpszText != nullptr && !IS_INTRESOURCE(info.lpszText))
        return CString(info.lpszText);
    // An answer left in the buffer arrives here; with no answer the zeroed buffer gives an empty
    // text, and ShowTip then shows nothing.
    return CString(info.szText);
}

// Splits at the first carriage return: "Open\rOpens a file" gives "Open" plus the gap in short
// mode, and the gap plus "Opens a file" in extended mode.
CString CTKToolTipCtrl::GetDisplayText(CTKToolTipTool* pTool, BOOL bExtended, BOOL* pbHasExtended)
{
    const CString sText = GetToolText(pTool);
    const int nReturn = sText.Find('\r');
    if (pbHasExtended != nullptr)
        *pbHasExtended = nReturn >= 0;
    if (nReturn < 0)
        return sText;
    return bExtended ? CString(kGap) + sText.Mid(nReturn + 1) : sText.Left(nReturn) + kGap;
}

void CTKToolTipCtrl::ShowTip(CPoint ptScreen, BOOL bExtended)
{
    if (!m_bActive || m_pCurrentTool == nullptr)
        return;
    m_bExtendedShown = bExtended;
    const CString sText = GetDisplayText(m_pCurrentTool, bExtended, &m_bHasExtended);
    if (sText.IsEmpty())
        return;
    CRect rect = CalcTipRect(sText, m_pCurrentTool->nMaxWidth);
    rect = CalcTipPosition(rect, m_pCurrentTool, ptScreen);
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOCOPYBITS);
    // Switching parts can leave the size unchanged, so the repaint has to be asked for.
    Invalidate();
}

// Leaves the timers to its callers. The flag and the cleared tool make a late delay tick do
// nothing, and the next mouse move over the same tool starts a new delay.
void CTKToolTipCtrl::HideTip()
{
    if (GetSafeHwnd() != nullptr)
        ShowWindow(SW_HIDE);
    m_bHiddenSinceShown = TRUE;
    m_pCurrentTool = nullptr;
}

CRect CTKToolTipCtrl::CalcTipRect(const CString& sText, int nMaxWidth)
{
    CClientDC dc(GetSafeHwnd() != nullptr ? this : nullptr);
    CFont* pOldFont = dc.SelectObject(&m_font);
    int nWidth = nMaxWidth;
    // Without a given width the widest line decides. For "ab\nc" the passes measure two characters
    // from 0 and one from 3, then nStart is 5 and the loop ends.
    if (nWidth == 0) {
        int nStart = 0;
        while (nStart <= sText.GetLength()) {
            int nEnd = sText.Find('\n', nStart);
            if (nEnd < 0)
                nEnd = sText.GetLength();
            SIZE size = {};
            ::GetTextExtentPoint32(dc.GetSafeHdc(), static_cast<LPCTSTR>(sText) + nStart, nEnd - nStart, &size);
            nWidth = std::max(nWidth, static_cast<int>(size.cx));
            nStart = nEnd + 1;
        }
    }
    CRect rect(0, 0, nWidth, 0);
    dc.DrawText(sText, &rect, m_nDrawFormat | DT_CALCRECT);
    dc.SelectObject(pOldFont);
    return CRect(0, 0, rect.Width() + m_rectMargins.left + m_rectMargins.right,
                 rect.Height() + m_rectMargins.top + m_rectMargins.bottom);
}

CRect CTKToolTipCtrl::CalcTipPosition(CRect rect, CTKToolTipTool* pTool, CPoint point)
{
    rect.OffsetRect(point - rect.TopLeft());
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    CRect rectMonitor(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    if (::GetMonitorInfo(::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor))
        rectMonitor = monitor.rcMonitor;
    // The left edge is checked last, so it wins when the tip is wider than the monitor. On a
    // monitor ending at 1920, a tip from 1900 to 2000 moves left by 80.
    if (rect.right > rectMonitor.right)
        rect.OffsetRect(rectMonitor.right - rect.right, 0);
    if (rect.left < rectMonitor.left)
        rect.OffsetRect(rectMonitor.left - rect.left, 0);
    // A tip too low goes above the owner's window: with the bottom at 1090 and the owner's top at
    // 1000 it moves up by 90.
    if (rect.bottom > rectMonitor.bottom && pTool != nullptr && pTool->pOwner != nullptr) {
        CRect rectOwner;
        pTool->pOwner->GetWindowRect(&rectOwner);
        rect.OffsetRect(0, rectOwner.top - rect.bottom);
    }
    return rect;
}

// Needs the tip's font selected in pDC, since the gap is measured with it. The height is made even
// so that half of it is whole: an ascent of 13 and a gap of 8 give height 6 and width 3, set 2
// pixels in from the text's outer edge.
CRect CTKToolTipCtrl::GetTriangleRect(CDC* pDC, const CRect& rectText) const
{
    TEXTMETRIC metrics = {};
    pDC->GetTextMetrics(&metrics);
    SIZE sizeGap = {};
    ::GetTextExtentPoint32(pDC->GetSafeHdc(), kGap, 2, &sizeGap);
    int nHeight = std::min(static_cast<int>(metrics.tmAscent) / 2, static_cast<int>(sizeGap.cx) - 2);
    nHeight -= nHeight % 2;
    const int nWidth = nHeight / 2;
    const int nTop = rectText.top + (metrics.tmHeight - nHeight) / 2;
    if (m_bExtendedShown) {
        const int nLeft = rectText.left + (sizeGap.cx - nWidth) / 2;
        return CRect(nLeft, nTop, nLeft + nWidth, nTop + nHeight);
    }
    const int nRight = rectText.right - (sizeGap.cx - nWidth) / 2;
    return CRect(nRight - nWidth, nTop, nRight, nTop + nHeight);
}

// The tool's colour comes first, then the control's default, then the system's, which is read at
// each call.
COLORREF CTKToolTipCtrl::TextColor() const
{
    COLORREF cr = m_pCurrentTool != nullptr ? m_pCurrentTool->crText : m_crDefaultText;
    if (cr == kTKTipSystemColor)
        cr = m_crDefaultText;
    return cr == kTKTipSystemColor ? ::GetSysColor(COLOR_INFOTEXT) : cr;
}

COLORREF CTKToolTipCtrl::BackColor() const
{
    COLORREF cr = m_pCurrentTool != nullptr ? m_pCurrentTool->crBack : m_crDefaultBack;
    if (cr == kTKTipSystemColor)
        cr = m_crDefaultBack;
    return cr == kTKTipSystemColor ? ::GetSysColor(COLOR_INFOBK) : cr;
}

void CTKToolTipCtrl::OnPaint()
{
    // Constructed before the early returns, because it validates the window; otherwise WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    if (m_pCurrentTool == nullptr)
        return;
    const CString sText = GetDisplayText(m_pCurrentTool, m_bExtendedShown);
    if (sText.IsEmpty())
        return;
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, BackColor());
    CBrush brushFrame(RGB(0, 0, 0));
    dc.FrameRect(&rect, &brushFrame);
    CFont* pOldFont = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TextColor());
    // Takes off the margins CalcTipRect added, so the text is drawn in the area it was measured
    // for.
    CRect rectText(rect.left + m_rectMargins.left, rect.top + m_rectMargins.top, rect.right - m_rectMargins.right,
                   rect.bottom - m_rectMargins.bottom);
    dc.DrawText(sText, &rectText, m_nDrawFormat);
    if (m_bHasExtended) {
        const CRect rectTriangle = GetTriangleRect(&dc, rectText);
        const int nMiddle = (rectTriangle.top + rectTriangle.bottom) / 2;
        // Pointing right (to the extended part) in short mode, left in
        // extended mode.
        const POINT points[3] = {
            {m_bExtendedShown ? rectTriangle.right : rectTriangle.left, rectTriangle.top},
            {m_bExtendedShown ? rectTriangle.left : rectTriangle.right, nMiddle},
            {m_bExtendedShown ? rectTriangle.right : rectTriangle.left, rectTriangle.bottom}};
        CBrush brushTriangle(RGB(0, 0, 0));
        CBrush* pOldBrush = dc.SelectObject(&brushTriangle);
        dc.Polygon(points, 3);
        dc.SelectObject(pOldBrush);
    }
    dc.SelectObject(pOldFont);
}

BOOL CTKToolTipCtrl::IsCursorOverTool(CTKToolTipTool* pTool) const
{
    return pTool != nullptr && ToolFromPoint(CTKSystem::Current().GetCursorPos()) == pTool;
}

void CTKToolTipCtrl::OnTimer(UINT_PTR nIDEvent)
{
    const CPoint ptCursor = CTKSystem::Current().GetCursorPos();
    if (nIDEvent == kDelayTimer) {
        if (m_pCurrentTool == nullptr || m_bHiddenSinceShown)
            return;
        KillTimer(kDelayTimer);
        // The cursor may have left without a move being relayed. Clearing the tool lets a later
        // move over it start afresh.
        if (!IsCursorOverTool(m_pCurrentTool)) {
            m_pCurrentTool = nullptr;
            return;
        }
        ShowTip(ptCursor + m_sizeCursorOffset, FALSE);
        SetTimer(kDisplayTimer, m_nTickPeriod, nullptr);
        m_nElapsed = 0;
    } else if (nIDEvent == kDisplayTimer) {
        // Time is counted in ticks: with a period of 200 and a display time of 1000, the fifth
        // tick is the first to get past the check below.
        m_nElapsed += m_nTickPeriod;
        CTKToolTipTool* pToolUnder = ToolFromPoint(ptCursor);
        if (pToolUnder != nullptr && pToolUnder != m_pCurrentTool) {
            KillTimer(kDisplayTimer);
            HideTip();
            return;
        }
        if (pToolUnder == m_pCurrentTool && m_nElapsed < m_nDisplayTime)
            return;
        CRect rectTip;
        GetWindowRect(&rectTip);
        // A cursor resting on the tip keeps it up past its time, so that it can be read or
        // clicked.
        if (IsWindowVisible() && rectTip.PtInRect(ptCursor))
            return;
        KillTimer(kDisplayTimer);
        HideTip();
    }
}

void CTKToolTipCtrl::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/)
{
    if (!IsWindowVisible() || !m_bHasExtended || m_pCurrentTool == nullptr)
        return;
    CRect rect;
    GetWindowRect(&rect);
    // The window's own corner is passed without the cursor offset, so the other part opens in the
    // same place unless it has to be moved to fit the monitor.
    ShowTip(rect.TopLeft(), !m_bExtendedShown);
    if (m_hWndFocusBefore != nullptr && ::IsWindow(m_hWndFocusBefore))
        ::SetFocus(m_hWndFocusBefore);
}

int CTKToolTipCtrl::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    // Keeps the active window as it is but still delivers the click, which OnLButtonDown needs.
    return MA_NOACTIVATE;
}

void CTKToolTipCtrl::OnSetFocus(CWnd* pOldWnd)
{
    // Remembered so that OnLButtonDown can hand the focus back after a click.
    m_hWndFocusBefore = pOldWnd->GetSafeHwnd();
}

void CTKToolTipCtrl::OnDestroy()
{
    KillTimer(kDelayTimer);
    KillTimer(kDisplayTimer);
    CWnd::OnDestroy();
}

void CTKToolTipCtrl::OnSettingChange(UINT /*uFlags*/, LPCTSTR /*lpszSection*/)
{
    if (m_bStatusFont)
        SetTipFont(StatusFont());
}

// Copies the font's description instead of keeping the caller's handle. A null or unusable handle
// brings back the status font.
LRESULT CTKToolTipCtrl::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    Default();
    LOGFONT lf = {};
    if (wParam == 0 || ::GetObject(reinterpret_cast<HFONT>(wParam), sizeof(lf), &lf) == 0)
        lf = StatusFont();
    SetTipFont(lf);
    if (LOWORD(lParam) != 0)
        Invalidate();
    return 0;
}

LRESULT CTKToolTipCtrl::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // This is the control's own font, not the handle given to WM_SETFONT, and the next SetTipFont
    // deletes it.
    return reinterpret_cast<LRESULT>(m_font.GetSafeHandle());
}
