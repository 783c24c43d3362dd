/*
 * Holds the measuring, layout and text drawing that every look shares, and leaves colours, buttons
 * and images to the derived skins. LayoutItem places the image, lets the look's LayoutButton set
 * the button around it, then places text and shortcut from the column widths kept in the menu and
 * the numbers in m_dimensions. DrawItemText splits an item at its tab and sends both halves
 * through DrawMenuLine, which relies on the menu font being selected in the DC already. The popup
 * window methods default to the system's own handling.
 */
#include "CTKMenuSkin.h"

#include "CTKBitmapMenu.h"
#include "CTKMenuMnemonics.h"
#include "CTKSystem.h"

#include <algorithm>
#include <vector>

namespace {

// A line of a menu item drawn at the advances the font reports, its mnemonic
// underlined below its letter. The system's prefix text places the line by
// those advances while Wine draws the glyphs by its own (the menu's Tahoma
// comes out narrower), which put the line of "Tes&t" under the space.
void DrawMenuLine(CDC* pDC, const CString& sText, int x, int y, COLORREF crText)
{
    const CString sShown = CTKMenuMnemonics::TextShown(sText);
    const int nLength = sShown.GetLength();
    if (nLength == 0)
        return;
    // The extents are running totals from the start of the line, so each advance is a total minus
    // the one before it: totals 7, 12, 20 give advances 7, 5, 8. The totals are kept as well,
    // because the underline is placed by them.
    std::vector<int> extents(static_cast<size_t>(nLength));
    SIZE size = {};
    ::GetTextExtentExPointA(pDC->GetSafeHdc(), sShown, nLength, 0, nullptr, extents.data(), &size);
    std::vector<int> advances(extents);
    for (int i = nLength - 1; i > 0; --i)
        advances[static_cast<size_t>(i)] -= extents[static_cast<size_t>(i - 1)];
    const COLORREF crOld = pDC->SetTextColor(crText);
    ::ExtTextOutA(pDC->GetSafeHdc(), x, y, 0, nullptr, sShown, static_cast<UINT>(nLength), advances.data());
    pDC->SetTextColor(crOld);
    const int nMark = CTKMenuMnemonics::MnemonicIndexShown(sText);
    // An index outside the shown text means there is no letter to underline.
    if (nMark < 0 || nMark >= nLength)
        return;
    TEXTMETRIC metrics = {};
    pDC->GetTextMetrics(&metrics);
    // The underline starts where the letters before the mnemonic end. For "Tes&t" the index is 3,
    // so it starts at x plus the total of "Tes".
    const int nLeft = x + (nMark > 0 ? extents[static_cast<size_t>(nMark - 1)] : 0);
    // One pixel short of the advance keeps the line clear of the next letter; a very narrow letter
    // still gets one pixel.
    const int nWidth = std::max(1, advances[static_cast<size_t>(nMark)] - 1);
    CBrush brush(crText);
    CRect rectLine(nLeft, y + metrics.tmAscent + 1, nLeft + nWidth, y + metrics.tmAscent + 2);
    pDC->FillRect(&rectLine, &brush);
}

// Embossed as the system draws disabled text: a highlight one pixel down
// and right, the shadow colour over it.
void DrawMenuText(CDC* pDC, const CString& sText, int x, int y, COLORREF crText, BOOL bEmbossed)
{
    if (!bEmbossed) {
        DrawMenuLine(pDC, sText, x, y, crText);
        return;
    }
    // The highlight has to go first, or it would cover the edges of the shadow-coloured text.
    // crText plays no part in embossed text.
    DrawMenuLine(pDC, sText, x + 1, y + 1, CTKSystem::Current().GetSysColor(COLOR_3DHILIGHT));
    DrawMenuLine(pDC, sText, x, y, CTKSystem::Current().GetSysColor(COLOR_3DSHADOW));
}

} // namespace

void CTKMenuSkin::SplitItemText(const CString& sItem, CString* psText, CString* psShortcut)
{
    // Only the first tab splits; a later one stays in the shortcut.
    const int nTab = sItem.Find('\t');
    *psText = nTab < 0 ? sItem : sItem.Left(nTab);
    *psShortcut = nTab < 0 ? CString() : sItem.Mid(nTab + 1);
}

int CTKMenuSkin::MeasureItemWidth(const CTKMenuDimensions& dims, int nImageColumn, int nTextWidth,
                                  int nShortcutWidth)
{
    // With the classic numbers, a 16 pixel image column and text 60 wide, this gives 60 + 3 + 8 +
    // 16 + 2 = 89; a shortcut 40 wide makes it 129, plus 2 for dims[4], so 131.
    int nWidth = nTextWidth + dims[5] + dims[3] + nImageColumn + dims[1] + nShortcutWidth;
    if (nShortcutWidth != 0)
        nWidth += dims[4];
    return nWidth;
}

// The fixed 2 pixels keep an image off the item's edges.
int CTKMenuSkin::MeasureItemHeight(const CTKMenuDimensions& dims, int nTextHeight, int nImageHeight)
{
    return std::max(dims[6] + nTextHeight, dims[7] + nImageHeight + 2);
}

int CTKMenuSkin::GetImageColumnWidth(CTKBitmapMenu* pMenu) const
{
    return std::max(pMenu->m_nImageExtent, m_dimensions[9]);
}

COLORREF CTKMenuSkin::SysColor(int nIndex)
{
    return CTKSystem::Current().GetSysColor(nIndex);
}

BOOL CTKMenuSkin::IsImageShown(UINT nState, const CTKImageInfo* pImage)
{
    // The null tests come first, so a caller that gets TRUE may use pImage and its list, as
    // ImageForState does without testing.
    return pImage != nullptr && pImage->pImageList != nullptr && (!pImage->bCheckMark || (nState & ODS_CHECKED));
}

int CTKMenuSkin::ImageForState(UINT nState, const CTKImageInfo* pImage)
{
    // An index of -1 means the image has no selected variant, and the normal one is used.
    if ((nState & ODS_SELECTED) && pImage->nSelectedImage != -1)
        return pImage->nSelectedImage;
    return pImage->nImage;
}

void CTKMenuSkin::LayoutItem(UINT nState, const CTKImageInfo* pImage, const CRect& rectItem, CRect* pRectButton,
                             CRect* pRectImage, CRect* pRectText, CRect* pRectShortcut, CTKBitmapMenu* pMenu)
{
    pRectImage->SetRectEmpty();
    // The image gets its place even when it is an unchecked check mark that IsImageShown would not
    // draw, so the layout stays the same when the check changes.
    if (pImage != nullptr && pImage->pImageList != nullptr) {
        IMAGEINFO info = {};
        pImage->pImageList->GetImageInfo(pImage->nImage, &info);
        const int cx = info.rcImage.right - info.rcImage.left;
        const int cy = info.rcImage.bottom - info.rcImage.top;
        const int x = rectItem.left + m_dimensions[1];
        // Centred vertically: a 16 pixel image in a 21 pixel item starts 2 pixels down.
        const int y = rectItem.top + (rectItem.Height() - cy) / 2;
        pRectImage->SetRect(x, y, x + cx, y + cy);
    }
    *pRectButton = LayoutButton(rectItem, pImage, pRectImage, pMenu);

    // The text starts after the full image column whether or not this item has an image, so the
    // texts of a menu line up.
    const int nTextLeft = rectItem.left + m_dimensions[3] + GetImageColumnWidth(pMenu) + m_dimensions[1];
    const int nTextInset = (rectItem.Height() - pMenu->m_nTextHeight) / 2;
    pRectText->SetRect(nTextLeft, rectItem.top + nTextInset, nTextLeft + pMenu->m_nTextWidth,
                       rectItem.bottom - nTextInset);

    const int nShortcutRight = rectItem.right - m_dimensions[5];
    pRectShortcut->SetRect(nShortcutRight - pMenu->m_nAccelWidth, pRectText->top, nShortcutRight,
                           pRectText->bottom);
    // The shortcut, first set against the right margin, moves back by half the gap to the text
    // column. If the text ends at 100 and the shortcut starts at 120, it moves 10 pixels left.
    pRectShortcut->OffsetRect(-(pRectShortcut->left - pRectText->right) / 2, 0);
}

void CTKMenuSkin::AdjustExpansionItemHeight(UINT* /*pnHeight*/, CTKBitmapMenu* /*pMenu*/)
{
}

void CTKMenuSkin::DrawInsertMark(CDC* pDC, const CRect& rectItem, BOOL bBefore, CTKBitmapMenu* /*pMenu*/)
{
    const int L = rectItem.left + 2;
    const int R = rectItem.right - 2;
    // The mark straddles the item's edge, from 2 pixels above it to 1 below. The mark after one
    // item therefore falls on the same rows as the mark before an item that starts at that edge.
    const int T = (bBefore ? rectItem.top : rectItem.bottom) - 2;
    const int B = T + 3;
    const POINT points[] = {{L, T},         {L + 1, T + 1}, {R - 1, T + 1}, {R, T},  {R, B},
                            {R - 1, B - 1}, {L + 1, B - 1}, {L, B},         {L, T}};
    pDC->Polyline(points, static_cast<int>(std::size(points)));
}

LRESULT CTKMenuSkin::PopupWindowProc(WNDPROC pfnPrevious, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return ::CallWindowProc(pfnPrevious, hWnd, nMsg, wParam, lParam);
}

void CTKMenuSkin::DrawPopupWindowFrame(CWnd* pWnd)
{
    // A wParam of 1 asks for the whole frame to be painted, not just a region.
    pWnd->DefWindowProc(WM_NCPAINT, 1, 0);
}

void CTKMenuSkin::DrawButtonJoinWindow(CWnd* pWnd)
{
    // The default handling validates the window without drawing; otherwise WM_PAINT would keep
    // coming.
    pWnd->DefWindowProc(WM_PAINT, 0, 0);
}

void CTKMenuSkin::DrawItemText(CDC* pDC, const CString& sItem, const CRect& rectText, const CRect& rectShortcut,
                               COLORREF crText, BOOL bEmbossed)
{
    CString sText;
    CString sShortcut;
    SplitItemText(sItem, &sText, &sShortcut);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    DrawMenuText(pDC, sText, rectText.left, rectText.top, crText, bEmbossed);
    if (!sShortcut.IsEmpty()) {
        // Measured without the prefix characters, as they take no room on the screen, so that the
        // shortcut ends exactly at the column's right edge.
        const int nWidth = pDC->GetTextExtent(CTKMenuMnemonics::TextShown(sShortcut)).cx;
        DrawMenuText(pDC, sShortcut, rectShortcut.right - nWidth, rectShortcut.top, crText, bEmbossed);
    }
    pDC->SetBkMode(nOldMode);
}

void CTKMenuSkin::DrawMarlettGlyph(CDC* pDC, LPCTSTR lpszGlyph, const CRect& rect, COLORREF crText)
{
    LOGFONT logFont = {};
    logFont.lfHeight = ::GetSystemMetrics(SM_CYMENUCHECK);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = SYMBOL_CHARSET;
    lstrcpy(logFont.lfFaceName, "Marlett");
    HFONT hFont = ::CreateFontIndirect(&logFont);
    // Without the font nothing is drawn, as another font would show an ordinary character in place
    // of the symbol.
    if (hFont == nullptr)
        return;
    HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), hFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(crText);
    CRect rectGlyph = rect;
    pDC->DrawText(lpszGlyph, -1, &rectGlyph, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    ::DeleteObject(hFont);
}
