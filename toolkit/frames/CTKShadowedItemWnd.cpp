/*
 * Copies part of a top-level window into a memory DC once, then erases the background from that
 * copy; OnPaint leaves the rest to the menu skin.
 */
#include "CTKShadowedItemWnd.h"

#include "CTKBitmapMenu.h"
#include "CTKMenuSkin.h"

BEGIN_MESSAGE_MAP(CTKShadowedItemWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CTKShadowedItemWnd::CopyScreenBehind(CWnd* pUnder, const CRect& rectScreen)
{
    CWnd* pTop = pUnder != nullptr ? CWnd::FromHandle(::GetAncestor(pUnder->GetSafeHwnd(), GA_ROOT)) : nullptr;
    if (pTop == nullptr || m_dcBehind.GetSafeHdc() != nullptr)
        return;
    CRect rectTop;
    pTop->GetWindowRect(&rectTop);
    CWindowDC dcTop(pTop);
    if (!m_dcBehind.CreateCompatibleDC(&dcTop) ||
        !m_bmpBehind.CreateCompatibleBitmap(&dcTop, rectScreen.Width(), rectScreen.Height()))
        return;
    m_dcBehind.SelectObject(&m_bmpBehind);
    // A window DC starts at the window's own corner, so screen positions are made relative to it:
    // with the window at 100, a left of 130 reads from 30.
    m_dcBehind.BitBlt(0, 0, rectScreen.Width(), rectScreen.Height(), &dcTop, rectScreen.left - rectTop.left,
                      rectScreen.top - rectTop.top, SRCCOPY);
    // Set only after the copy, as GetScreenBehind takes a positive width to mean one exists.
    m_sizeBehind = rectScreen.Size();
}

CDC* CTKShadowedItemWnd::GetScreenBehind()
{
    return m_sizeBehind.cx > 0 ? &m_dcBehind : nullptr;
}

BOOL CTKShadowedItemWnd::OnEraseBkgnd(CDC* pDC)
{
    if (GetScreenBehind() == nullptr)
        return CWnd::OnEraseBkgnd(pDC);
    pDC->BitBlt(0, 0, m_sizeBehind.cx, m_sizeBehind.cy, &m_dcBehind, 0, 0, SRCCOPY);
    return TRUE;
}

void CTKShadowedItemWnd::OnPaint()
{
    CTKBitmapMenu::GetMenuSkin()->DrawButtonJoinWindow(this);
}
