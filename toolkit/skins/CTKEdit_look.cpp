// CTKEdit: its look — the colours of its states, its own copy of its font,
// and the tooltip over its client area.
#include "CTKEdit.h"

namespace {

constexpr UINT_PTR kToolId = 1;

// One brush for every such control, made anew in the colour of each call:
// the control paints with it before the next one asks.
CBrush& SharedBackgroundBrush()
{
    static CBrush brush;
    return brush;
}

}  // namespace

void CTKEdit::SetColors(COLORREF crText, COLORREF crBack)
{
    m_crText = crText;
    m_crBack = crBack;
    if (m_hWnd != nullptr)
        Invalidate();
}

void CTKEdit::SetReadOnlyColors(COLORREF crText, COLORREF crBack)
{
    m_crReadOnlyText = crText;
    m_crReadOnlyBack = crBack;
    if (m_hWnd != nullptr)
        Invalidate();
}

void CTKEdit::SetToolTipText(LPCTSTR lpszText)
{
    m_sToolTip = lpszText != nullptr ? lpszText : "";
    if (m_toolTip.GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    GetClientRect(&rect);
    UpdateTool(rect);
}

COLORREF CTKEdit::GetTextColor() const
{
    return m_crText;
}

// A disabled control is grey on the button face whatever it was given, a
// read-only one takes its read-only colours.
HBRUSH CTKEdit::CtlColor(CDC* pDC, UINT)
{
    COLORREF crText = GetTextColor();
    COLORREF crBack = m_crBack;
    if (!IsWindowEnabled()) {
        crText = ::GetSysColor(COLOR_GRAYTEXT);
        crBack = ::GetSysColor(COLOR_BTNFACE);
    } else if (IsReadOnly()) {
        crText = m_crReadOnlyText;
        crBack = m_crReadOnlyBack;
    }
    pDC->SetTextColor(crText);
    pDC->SetBkColor(crBack);
    if (m_font.GetSafeHandle() != nullptr)
        pDC->SelectObject(&m_font);
    CBrush& brush = SharedBackgroundBrush();
    brush.DeleteObject();
    brush.CreateSolidBrush(crBack);
    return brush;
}

// The control keeps a font of its own, so that it still draws in it when
// whoever gave it the font has deleted it.
void CTKEdit::CopyFont(CFont* pFont)
{
    LOGFONT logFont = {};
    if (pFont == nullptr || pFont->GetLogFont(&logFont) == 0)
        return;
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&logFont);
}

LRESULT CTKEdit::OnSetFont(WPARAM wParam, LPARAM)
{
    LRESULT lResult = Default();
    if (!m_bInFocusHandling && wParam != 0)
        CopyFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
    return lResult;
}

void CTKEdit::ApplyOwnFont()
{
    if (m_font.GetSafeHandle() == nullptr)
        return;
    m_bInFocusHandling = TRUE;
    SetFont(&m_font);
    m_bInFocusHandling = FALSE;
}

void CTKEdit::CreateToolTip()
{
    if (m_toolTip.GetSafeHwnd() != nullptr || !m_toolTip.Create(this))
        return;
    CRect rect;
    GetClientRect(&rect);
    m_toolTip.AddTool(this, m_sToolTip, &rect, kToolId);
    UpdateTool(rect);
}

// The tool covers the client area and watches the control's mouse messages
// itself.
void CTKEdit::UpdateTool(const CRect& rect)
{
    TOOLINFO info = {};
    if (!m_toolTip.GetToolInfo(info, this, kToolId))
        return;
    info.uFlags |= TTF_SUBCLASS;
    info.rect = rect;
    info.lpszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(m_sToolTip));
    m_toolTip.SetToolInfo(&info);
}

void CTKEdit::OnSize(UINT nType, int cx, int cy)
{
    CEdit::OnSize(nType, cx, cy);
    if (m_toolTip.GetSafeHwnd() != nullptr)
        UpdateTool(CRect(0, 0, cx, cy));
}

void CTKEdit::OnDestroy()
{
    if (m_toolTip.GetSafeHwnd() != nullptr) {
        m_toolTip.DelTool(this, kToolId);
        m_toolTip.DestroyWindow();
    }
    CEdit::OnDestroy();
}
