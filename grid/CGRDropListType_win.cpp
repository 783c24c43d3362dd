// The drop list in the window system: the list window below the cell, and
// the drawing of the cell with its button.
#include "CGRDropListType.h"

#include "afxwin.h"

#include "CGRCell.h"
#include "CGRCtrlCore.h"
#include "CGRLstBox.h"
#include "CGRSysColors.h"
#include "GridTheme.h"

#include <algorithm>

namespace {

const int kMostItemsShown = 15;
const int kDefaultItemHeight = 12;
const COLORREF kReadOnlyArrow = 0x808080;

// The item height a font promises before the list is made: its height in
// pixels, converted from points when negative.
int EstimatedItemHeight(CFont* pFont)
{
    // This only sizes the window for its creation; ShowList then replaces it with the list's own
    // item height.
    LOGFONT logFont = {};
    if (!pFont || !pFont->GetLogFont(&logFont) || logFont.lfHeight == 0)
        return kDefaultItemHeight;
    if (logFont.lfHeight > 0)
        return logFont.lfHeight;
    CWindowDC screen(nullptr);
    return MulDiv(-logFont.lfHeight, screen.GetDeviceCaps(LOGPIXELSY), 72);
}

int WidestItem(CWnd* pList, CFont* pFont, const CStringArray& items)
{
    CClientDC dc(pList);
    CScopedSaveDC saved(dc);
    if (pFont)
        dc.SelectObject(pFont);
    int nWidest = 0;
    for (int i = 0; i < items.GetSize(); ++i)
        nWidest = std::max(nWidest, static_cast<int>(dc.GetTextExtent(items[i]).cx));
    return nWidest;
}

// Shifted up or left back into the window, never past its top or left.
void KeepInside(CRect& rect, const CRect& client)
{
    // In a client area 200 high, a list from 180 to 260 moves up 60. One from 40 to 260 moves only
    // 40 and still reaches past the bottom, because the top must stay visible.
    if (rect.bottom > client.bottom)
        rect.OffsetRect(0, -std::min(rect.bottom - client.bottom, rect.top));
    if (rect.right > client.right)
        rect.OffsetRect(-std::min(rect.right - client.right, rect.left), 0);
}

void DropListTypeLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    // LineTo leaves out the end point, so callers pass one pixel past the last they want.
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

}

int CGRDropListType::ButtonWidth()
{
    return ::GetSystemMetrics(SM_CXVSCROLL);
}

// Below the cell, at most 15 items high, as wide as the widest item, kept
// inside the cell area. A grid without a window keeps the items unshown, as
// without a window system.
int CGRDropListType::ShowList(int nCol, int nRow)
{
    // The 0 counts as success: OpenList keeps the list cell and the items, while m_pList stays
    // null.
    CWnd* pArea = m_pCtrl->GetCellAreaWindow();
    if (!pArea || !pArea->GetSafeHwnd())
        return 0;
    CGRCell cell;
    m_pCtrl->GetCellIndirect(nCol, nRow, &cell);
    // The cell's own font comes first, then the grid's default, then the system font.
    CFont* pFont = cell.GetFont() ? cell.GetFont() : m_pCtrl->GetGridInfo()->m_pDefFont;
    if (!pFont)
        pFont = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(SYSTEM_FONT)));
    int nShown = std::min(static_cast<int>(m_items.GetSize()), kMostItemsShown);
    CRect cellRect;
    m_pCtrl->GetCellRect(nCol, nRow, &cellRect);
    CRect rect(cellRect.left + 10, cellRect.bottom, cellRect.right + 10,
               cellRect.bottom + EstimatedItemHeight(pFont) * nShown + 6);

    m_pList = new CGRLstBox(this);
    const DWORD kListStyle = WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    if (!m_pList->CreateEx(0, "LISTBOX", "", kListStyle, rect, pArea, CGRLstBox::kListID)) {
        // OpenList takes a non-null m_pList for an open list, so it must be cleared here; the 1
        // makes OpenList forget the list cell.
        delete m_pList;
        m_pList = nullptr;
        return 1;
    }
    // The font has to be set before the item height is asked for, since the list box derives the
    // height from it.
    m_pList->SetFont(pFont, FALSE);
    int nItemHeight = static_cast<int>(m_pList->SendMessage(LB_GETITEMHEIGHT, 0));
    // With 20 items of 16 pixels, 15 are shown: 15 * 16 + 6 = 246 pixels high.
    rect.bottom = rect.top + nItemHeight * nShown + 6;
    int nWidth = WidestItem(m_pList, pFont, m_items) + 10;
    if (m_items.GetSize() >= kMostItemsShown)
        nWidth += ::GetSystemMetrics(SM_CXVSCROLL);
    // Both edges started 10 pixels right of the cell's, so the list is never narrower than the
    // cell.
    rect.right = std::max(rect.right, rect.left + nWidth);
    CRect client;
    pArea->GetClientRect(&client);
    KeepInside(rect, client);
    m_pList->MoveWindow(&rect, FALSE);
    // The style has no LBS_SORT, so a line's index in the list is its index in m_items, which
    // ChooseItem relies on.
    for (int i = 0; i < m_items.GetSize(); ++i)
        m_pList->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(m_items[i])));
    m_pList->ShowWindow(SW_SHOW);
    m_pList->SetFocus();
    return 0;
}

void CGRDropListType::CloseList()
{
    // With no list open this does nothing, so the destructor and OnKillFocus can call it without
    // asking.
    if (m_pList && m_pList->GetSafeHwnd())
        m_pList->DestroyWindow();
    m_pList = nullptr;
}

// The button at the right (only on the current cell with its style), a
// separator left of it, a downward arrow; the text in the rest.
void CGRDropListType::OnDraw(CDC* pDC, CRect* pRect, int nCol, int nRow, CGRCell* pCell, int nSelected,
                             int nCurrent)
{
    long lStyle = pCell->GetCellTypeEx();
    if ((lStyle & kStyleButtonOnCurrent) && !nCurrent) {
        CGRCellType::OnDraw(pDC, pRect, nCol, nRow, pCell, nSelected, nCurrent);
        return;
    }
    // Only a printed button is scaled: 17 pixels at 2.5 become 42, the fraction dropped.
    double dScale = pDC->IsPrinting() ? m_dPrintScale : 1.0;
    int nButtonWidth = static_cast<int>(m_nButtonWidth * dScale);
    CRect inner;
    DrawBorder(pDC, pRect, &inner, pCell);
    CRect textRect = inner;
    // The extra pixel is for the separator. With inner.right 100 and a 17-pixel button the text
    // ends before 82, the separator is at 82 and the button starts at 83.
    textRect.right -= nButtonWidth + 1;
    DrawText(pDC, &textRect, 0, nCol, nRow, pCell, nSelected, nCurrent);

    CRect button(inner.right - nButtonWidth, inner.top, inner.right, inner.bottom);
    // When the theme paints the button, the frame, separator and arrow below are left out.
    if (GridTheme::DrawBackground(nullptr, pDC, pCell->GetThemeStyle(), 0, &button, nullptr))
        return;
    // A throwaway cell carries the border style to DrawBorder. One type object serves many cells,
    // so the pressed flag counts only for the current one.
    CGRCell frame;
    frame.SetBorderStyle(m_bButtonPressed && nCurrent ? kBorderSunken : kBorderRaised);
    CRect face;
    DrawBorder(pDC, &button, &face, &frame);
    pDC->FillSolidRect(&face, GRSysColor(COLOR_BTNFACE));
    CScopedSaveDC saved(*pDC);
    CPen facePen(PS_SOLID, 1, GRSysColor(COLOR_BTNFACE));
    pDC->SelectObject(&facePen);
    DropListTypeLine(pDC, button.left - 1, inner.top, button.left - 1, inner.bottom);
    CPoint centre = face.CenterPoint();
    if (pDC->IsPrinting()) {
        // At scale 2 nHalf is 6: the triangle's top edge lies 3 above the centre and 12 wide, its
        // tip 6 below.
        int nHalf = static_cast<int>(3 * dScale);
        POINT points[3] = {{centre.x - nHalf, centre.y - nHalf / 2}, {centre.x + nHalf, centre.y - nHalf / 2},
                           {centre.x, centre.y + nHalf}};
        pDC->SelectStockObject(BLACK_PEN);
        pDC->SelectStockObject(BLACK_BRUSH);
        pDC->Polygon(points, 3);
        DropListTypeLine(pDC, button.left, button.top, button.right, button.top);
        return;
    }
    bool bReadOnly = pCell->GetReadOnly() != 0;
    CPen arrowPen(PS_SOLID, 1, bReadOnly ? kReadOnlyArrow : RGB(0, 0, 0));
    CPen shadowPen(PS_SOLID, 1, RGB(255, 255, 255));
    // Rows of 5, 3 and 1 pixels, from the top down, make the arrow.
    const int kHalfWidths[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        int y = centre.y - 1 + i;
        // A read-only arrow gets a white shadow one pixel right and down. It is drawn before the
        // grey line, and the next grey row covers the part they share.
        if (bReadOnly) {
            pDC->SelectObject(&shadowPen);
            DropListTypeLine(pDC, centre.x - kHalfWidths[i] + 1, y + 1, centre.x + kHalfWidths[i] + 2, y + 1);
        }
        pDC->SelectObject(&arrowPen);
        DropListTypeLine(pDC, centre.x - kHalfWidths[i], y, centre.x + kHalfWidths[i] + 1, y);
    }
}

void CGRDropListType::GetBestSize(CDC* pDC, CSize* pSize, CGRCell* pCell)
{
    CGRCellType::GetBestSize(pDC, pSize, pCell);
    // A button shown only on the current cell adds nothing to the best width.
    if (!(pCell->GetCellTypeEx() & kStyleButtonOnCurrent))
        pSize->cx += m_nButtonWidth;
}
