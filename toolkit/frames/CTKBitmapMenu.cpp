/*
 * Measures, draws, customises and places owner-drawn popup menus, leaving their look to one shared
 * skin. CalcExtents gathers the widths and text height of the whole menu; MeasureItem builds item
 * sizes from them, and HitTest and GetItemRect add up the heights to turn points into positions
 * and back. Deletions, separators and the recently-used toggle ask the notify window first, change
 * the menu, then call Refresh. TrackUnderMenuBar records the tracked menu for its thread while the
 * popup is up. Item data is read as a CTKItemInfo pointer, so other values must not be stored
 * there.
 */
#include "CTKBitmapMenu.h"

#include "CBitmapMenuCmdUI.h"
#include "CTKBitmapMenuOrganizer.h"
#include "CTKBitmapMenuPopupWnd.h"
#include "CTKMenuBar.h"
#include "CTKMenuSkin.h"
#include "CTKMenuSkinClassic.h"
#include "CTKPartSkinSlot.h"
#include "CTKShadowedItemWnd.h"
#include "res/resource.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTKBitmapMenu, CMenu)

namespace {

// One thread shows menus; a menu is tracked by one thread at a time.
thread_local CMenu* t_pTrackedMenu = nullptr;

// The procedure of the system's popup-menu class before this program
// registered the class again; null until then.
WNDPROC s_pfnSystemPopupProc = nullptr;

// In characters; ItemText cuts a longer menu string to this.
const int kMaxItemText = 300;
// The recent-file commands and the first framework command id: their items
// cannot be customised.
const UINT kFirstRecentFile = 57616;
const UINT kLastRecentFile = 57631;
const UINT kFirstFrameworkID = 65280;

// The system's procedure goes along with every message, so the skin can pass on what it does not
// handle itself.
LRESULT CALLBACK SkinnedPopupProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return CTKBitmapMenu::GetMenuSkin()->PopupWindowProc(s_pfnSystemPopupProc, hWnd, nMsg, wParam, lParam);
}

// The system's popup-menu class registered again for this program, its
// windows handed to the skin; once per process. Where the system refuses,
// the menus stay plain owner-drawn popups.
void RegisterSkinnedPopupClass()
{
    static bool s_bTried = false;
    if (s_bTried)
        return;
    // Set before the attempt, so a failure is not tried again by the next menu that is
    // constructed.
    s_bTried = true;
    WNDCLASS wc = {};
    if (!::GetClassInfo(nullptr, "#32768", &wc))
        return;
    // Saved before registering, because SkinnedPopupProc needs it from the first message of the
    // first popup on. If registering fails it goes back to null, which IsPopupClassSkinned reports
    // as not skinned.
    s_pfnSystemPopupProc = wc.lpfnWndProc;
    // Takes off the system's drop shadow and lets the system keep the screen behind the popup, to
    // restore it when the popup closes; the other style bits stay as they were.
    wc.style = (wc.style & ~CS_DROPSHADOW) | CS_SAVEBITS;
    wc.lpfnWndProc = SkinnedPopupProc;
    wc.hInstance = AfxGetInstanceHandle();
    if (::RegisterClass(&wc) == 0)
        s_pfnSystemPopupProc = nullptr;
}

CString ItemText(CMenu* pMenu, int nPos)
{
    CString sText;
    pMenu->GetMenuString(nPos, sText, MF_BYPOSITION);
    return sText.Left(kMaxItemText);
}

// Measuring and drawing share this test, so that they agree on what a separator is; DrawItem also
// looks for a submenu before it draws one.
BOOL IsSeparatorID(UINT nID)
{
    return nID == 0 || nID == 0xFFFF;
}

// The width and height of text drawn on one line in the DC's font.
CSize MeasureLine(CDC* pDC, const CString& sText)
{
    CRect rect;
    // DT_CALCRECT only fills the rectangle and draws nothing. An ampersand marks the next letter
    // and takes no width, so "&File" measures like "File".
    pDC->DrawText(sText, &rect, DT_CALCRECT | DT_SINGLELINE);
    return rect.Size();
}

}  // namespace

CTKBitmapMenu::CTKBitmapMenu()
{
    // Each menu asks, but only the first one in the process gets to register the class.
    RegisterSkinnedPopupClass();
}

CTKBitmapMenu::~CTKBitmapMenu()
{
    // Without this, GetTrackedBitmapMenu would cast a dangling pointer. The record is per thread,
    // so only the one of the destroying thread is cleared.
    if (t_pTrackedMenu == this)
        t_pTrackedMenu = nullptr;
}

BOOL CTKBitmapMenu::IsPopupClassSkinned()
{
    return s_pfnSystemPopupProc != nullptr;
}

CTKMenuSkin* CTKBitmapMenu::GetMenuSkin()
{
    // Built at the first call and shared by all menus of the process.
    static CTKPartSkinSlot<CTKMenuSkin, CTKMenuSkinClassic> s_menuSkin(&CTKSkin::GetMenuSkin);
    return s_menuSkin.Get();
}

// Returns a checkerboard brush of the two colours that the caller must delete, or null when the
// bitmap or the brush cannot be created.
HBRUSH CTKBitmapMenu::CreateDitherBrush(COLORREF crFirst, COLORREF crSecond)
{
    // BITMAPINFO declares room for one colour only, while a bitmap of one bit per pixel needs two.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = 8;
    info.header.biHeight = 8;
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    // RGBQUAD starts with blue and COLORREF with red, so the channels are picked one by one
    // instead of copying the value.
    info.colors[0] = {GetBValue(crFirst), GetGValue(crFirst), GetRValue(crFirst), 0};
    info.colors[1] = {GetBValue(crSecond), GetGValue(crSecond), GetRValue(crSecond), 0};
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pBits,
                                         nullptr, 0);
    if (hBitmap == nullptr)
        return nullptr;
    // Each 1-bpp row is padded to 32 bits: the pattern's byte 0x55 or 0xAA
    // leads, the rest pads.
    DWORD* pRows = static_cast<DWORD*>(pBits);
    // The lowest byte of each DWORD comes first in memory, so even rows begin with 0xAA (10101010)
    // and odd rows with 0x55 (01010101). The shift by one pixel from row to row gives the
    // checkerboard.
    for (int nRow = 0; nRow < 8; ++nRow)
        pRows[nRow] = nRow % 2 == 0 ? 0x5555AAAA : 0xAAAA5555;
    // The brush does not depend on the bitmap once it is created, so the bitmap can be deleted
    // right after, whether or not this succeeds.
    HBRUSH hBrush = ::CreatePatternBrush(hBitmap);
    ::DeleteObject(hBitmap);
    return hBrush;
}

void CTKBitmapMenu::SetTrackedMenu(CMenu* pMenu)
{
    t_pTrackedMenu = pMenu;
}

CTKBitmapMenu* CTKBitmapMenu::GetTrackedBitmapMenu()
{
    // Null when nothing is tracked on this thread, and also when the tracked menu is a plain
    // CMenu.
    return dynamic_cast<CTKBitmapMenu*>(t_pTrackedMenu);
}

// --- items ------------------------------------------------------------------

CTKItemInfo* CTKBitmapMenu::AddItemInfo(const CString& sText, const CTKImageInfo* pImageInfo)
{
    // Each info is allocated on its own, so its address, which menu items hold as item data, stays
    // valid when the vector grows. The image info is only pointed to and must outlive the item.
    auto pInfo = std::make_unique<CTKItemInfo>();
    pInfo->sText = sText;
    pInfo->pImageInfo = pImageInfo;
    m_itemInfos.push_back(std::move(pInfo));
    return m_itemInfos.back().get();
}

BOOL CTKBitmapMenu::OwnsItemInfo(ULONG_PTR dwItemData) const
{
    // Compares addresses and never dereferences dwItemData, so any value may be passed, even data
    // that belongs to someone else.
    return dwItemData != 0 &&
           std::any_of(m_itemInfos.begin(), m_itemInfos.end(), [dwItemData](const auto& pInfo) {
               return reinterpret_cast<ULONG_PTR>(pInfo.get()) == dwItemData;
           });
}

int CTKBitmapMenu::GetHighlightedItem() const
{
    // An invalid menu handle gives a count of -1; the loop then does not run and the answer is -1,
    // as for no highlight.
    const int nCount = static_cast<int>(::GetMenuItemCount(m_hMenu));
    for (int nPos = 0; nPos < nCount; ++nPos) {
        if (::GetMenuState(m_hMenu, static_cast<UINT>(nPos), MF_BYPOSITION) & MF_HILITE)
            return nPos;
    }
    return -1;
}

// Nothing highlighted, the first Down highlights the first item.
int CTKBitmapMenu::DownPressesTo(int nTarget) const
{
    const int nCount = static_cast<int>(::GetMenuItemCount(m_hMenu));
    // Also keeps an empty menu away from the modulo below, where a count of zero would divide by
    // zero.
    if (nTarget < 0 || nTarget >= nCount)
        return 0;
    int nPresses = 0;
    int nPos = GetHighlightedItem();
    // Steps first and tests afterwards, so a target that is already highlighted takes a full lap.
    // With item 1 highlighted, item 2 a separator and target 3, the walk passes 2 without counting
    // and returns 1. With no highlight, -1 + 1 starts it at item 0.
    do {
        nPos = (nPos + 1) % nCount;
        if (!(::GetMenuState(m_hMenu, static_cast<UINT>(nPos), MF_BYPOSITION) & MF_SEPARATOR))
            ++nPresses;
    } while (nPos != nTarget);
    return nPresses;
}

void CTKBitmapMenu::CalcExtents()
{
    // Starts again from zero, since the values only grow in the loop. MeasureItem uses these
    // fields as it finds them, so this has to run first and again after the items change.
    m_nImageExtent = m_nTextHeight = m_nAccelWidth = m_nTextWidth = 0;
    const CTKMenuDimensions& dims = GetMenuSkin()->GetDimensions();
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    CFont fontMenu;
    fontMenu.CreateFontIndirect(&metrics.lfMenuFont);
    LOGFONT lfBold = metrics.lfMenuFont;
    lfBold.lfWeight = FW_BOLD;
    CFont fontDefault;
    fontDefault.CreateFontIndirect(&lfBold);

    CWnd* pMainWnd = AfxGetMainWnd();
    CClientDC dc(pMainWnd);
    // By position; with no default item this is the largest UINT, which matches no position, so no
    // item is measured in bold.
    const UINT nDefault = ::GetMenuDefaultItem(m_hMenu, TRUE, 0);
    const int nCount = static_cast<int>(GetMenuItemCount());
    for (int nPos = 0; nPos < nCount; ++nPos) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_SUBMENU;
        GetMenuItemInfo(nPos, &info, TRUE);
        // Separators have neither text nor image and must not widen a column.
        if (info.fType & MFT_SEPARATOR)
            continue;
        const CTKItemInfo* pItem = reinterpret_cast<const CTKItemInfo*>(info.dwItemData);
        int nImageWidth = 0;
        if (pItem != nullptr && pItem->pImageInfo != nullptr && pItem->pImageInfo->pImageList != nullptr) {
            IMAGEINFO image = {};
            pItem->pImageInfo->pImageList->GetImageInfo(pItem->pImageInfo->nImage, &image);
            nImageWidth = image.rcImage.right - image.rcImage.left;
        }
        // The skin's dims[9] is the lower limit, so items without an image still reserve an image
        // column.
        m_nImageExtent = std::max(m_nImageExtent, std::max(nImageWidth, dims[9]));

        // The text of an owner-drawn item is in its item info; other items are read from the menu
        // itself.
        const CString sItem = (pItem != nullptr && (info.fType & MFT_OWNERDRAW)) ? pItem->sText : ItemText(this, nPos);
        CString sText, sShortcut;
        CTKMenuSkin::SplitItemText(sItem, &sText, &sShortcut);
        // A submenu item without a shortcut reserves the width of a "W" in the shortcut column,
        // which is where DrawItem places its arrow.
        if (sItem.Find('\t') < 0 && info.hSubMenu != nullptr)
            sShortcut = "W";
        // The default item is measured in bold because the same text is usually wider that way.
        CFont* pOldFont = dc.SelectObject(static_cast<UINT>(nPos) == nDefault ? &fontDefault : &fontMenu);
        m_nTextWidth = std::max(m_nTextWidth, static_cast<int>(MeasureLine(&dc, sText).cx));
        if (!sShortcut.IsEmpty())
            m_nAccelWidth = std::max(m_nAccelWidth, static_cast<int>(MeasureLine(&dc, sShortcut).cx));
        dc.SelectObject(pOldFont);
    }
    CSize sizeA;
    ::GetTextExtentPoint32(dc.GetSafeHdc(), "A", 1, &sizeA);
    m_nTextHeight = sizeA.cy;
}

void CTKBitmapMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const CTKMenuDimensions& dims = GetMenuSkin()->GetDimensions();
    const CTKItemInfo* pItem = reinterpret_cast<const CTKItemInfo*>(lpMeasureItemStruct->itemData);
    const UINT nID = lpMeasureItemStruct->itemID;
    if (IsSeparatorID(nID)) {
        // Only the height is set; the width stays as the caller passed it.
        lpMeasureItemStruct->itemHeight = dims[8];
        return;
    }
    if (pItem == nullptr) {
        // A submenu item's id is its submenu's handle.
        if (::IsMenu(reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID))))
            lpMeasureItemStruct->itemHeight = dims[6] + m_nTextHeight;
        return;
    }
    // Built from the widest image, text and shortcut of the menu, not from this item's own, so the
    // columns of all items line up.
    lpMeasureItemStruct->itemWidth = CTKMenuSkin::MeasureItemWidth(dims, m_nImageExtent, m_nTextWidth, m_nAccelWidth);
    int nImageHeight = 0;
    if (pItem->pImageInfo != nullptr && pItem->pImageInfo->pImageList != nullptr) {
        IMAGEINFO image = {};
        pItem->pImageInfo->pImageList->GetImageInfo(pItem->pImageInfo->nImage, &image);
        nImageHeight = image.rcImage.bottom - image.rcImage.top;
    }
    // The height, unlike the width, depends on the item's own image, so items of one menu can
    // differ.
    UINT nHeight = CTKMenuSkin::MeasureItemHeight(dims, m_nTextHeight, nImageHeight);
    if (nID == kTKMenuExpanderID)
        GetMenuSkin()->AdjustExpansionItemHeight(&nHeight, this);
    lpMeasureItemStruct->itemHeight = nHeight;
}

UINT CTKBitmapMenu::GetDrawState(UINT nItemState, int nPos, UINT nID)
{
    CTKBitmapMenuOrganizer* pOrganizer = CTKBitmapMenuOrganizer::FromMainWindow();
    // The state passes unchanged when there is no organizer, the mode is off, the position is
    // unknown, the item is recently used or it is the expander.
    if (pOrganizer == nullptr || !pOrganizer->IsRecentlyUsedMode() || nPos < 0 ||
        pOrganizer->IsRecentlyUsed(this, nPos) || nID == kTKMenuExpanderID)
        return nItemState;
    UINT nState = nItemState | kTKMenuHiddenItem;
    // Lines mark where a run of hidden items meets recently used ones. In the order used, hidden,
    // hidden, used, item 1 gets the line above and item 2 the line below; a single hidden item
    // between two used ones gets both.
    if (nPos > 0 && pOrganizer->IsRecentlyUsed(this, nPos - 1))
        nState |= kTKMenuLineAbove;
    if (nPos + 1 < static_cast<int>(GetMenuItemCount()) && pOrganizer->IsRecentlyUsed(this, nPos + 1))
        nState |= kTKMenuLineBelow;
    return nState;
}

void CTKBitmapMenu::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rectItem(lpDrawItemStruct->rcItem);
    const CTKItemInfo* pItem = reinterpret_cast<const CTKItemInfo*>(lpDrawItemStruct->itemData);
    const CTKImageInfo* pImage = pItem != nullptr ? pItem->pImageInfo : nullptr;
    const UINT nID = lpDrawItemStruct->itemID;
    // The draw record has no position, only an id that several items may share, so the position is
    // found from the middle of the item's rectangle.
    const int nPos = HitTest(rectItem.CenterPoint());
    const UINT nState = GetDrawState(lpDrawItemStruct->itemState, nPos, nID);
    CTKMenuSkin* pSkin = GetMenuSkin();
    CRect rectButton, rectImage, rectText, rectShortcut;
    if (!IsSeparatorID(nID))
        pSkin->LayoutItem(nState, pImage, rectItem, &rectButton, &rectImage, &rectText, &rectShortcut, this);
    const CString sText = pItem != nullptr ? pItem->sText : CString();

    CMenu* pSubMenu = nPos >= 0 ? GetSubMenu(nPos) : nullptr;
    // A submenu item whose id looks like a separator's is still drawn as a submenu item.
    if (IsSeparatorID(nID) && pSubMenu == nullptr) {
        pSkin->DrawSeparator(pDC, rectItem, this);
    } else if (pSubMenu != nullptr) {
        // The arrow takes the shortcut column and runs on to the item's right edge, over the full
        // height.
        CRect rectArrow(rectShortcut.left, rectItem.top, rectItem.right, rectItem.bottom);
        pSkin->DrawSubmenuItem(pDC, nState, sText, 0, rectItem, rectButton, rectText, rectArrow, this);
    } else {
        pSkin->DrawBackground(pDC, nState, pImage, rectItem, rectButton, this);
        pSkin->DrawButton(pDC, nState, pImage, rectButton, this);
        pSkin->DrawImage(pDC, nState, pImage, rectImage, this);
        if (nID == kTKMenuExpanderID)
            pSkin->DrawExpansionItem(pDC, rectItem, nState, this);
        else
            pSkin->DrawText(pDC, nState, sText, rectText, rectShortcut, this);
    }
    // The frame and the insert mark come after the item, since the background would paint over
    // them.
    if (m_nCurrentItem >= 0 && m_nCurrentItem == nPos)
        pSkin->DrawSelectionFrame(pDC, rectItem, this);
    if (m_nInsertMark >= 0 && m_nInsertMark == nPos)
        pSkin->DrawInsertMark(pDC, rectItem, TRUE, this);
    else if (m_nInsertMark >= 0 && m_nInsertMark == nPos + 1 && nPos + 1 == static_cast<int>(GetMenuItemCount()))
        pSkin->DrawInsertMark(pDC, rectItem, FALSE, this);
}

MEASUREITEMSTRUCT CTKBitmapMenu::MeasureItemAt(int nPos)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID | MIIM_DATA;
    GetMenuItemInfo(nPos, &info, TRUE);
    // Starts at zero, so an item whose size MeasureItem leaves alone counts with no height.
    MEASUREITEMSTRUCT measure = {};
    measure.CtlType = ODT_MENU;
    measure.itemID = info.wID;
    measure.itemData = info.dwItemData;
    MeasureItem(&measure);
    return measure;
}

int CTKBitmapMenu::HitTest(CPoint point, BOOL* pbUpperHalf)
{
    const int nCount = static_cast<int>(GetMenuItemCount());
    int nTop = 0;
    for (int nPos = 0; nPos < nCount; ++nPos) {
        const int nBottom = nTop + static_cast<int>(MeasureItemAt(nPos).itemHeight);
        // A point on a shared edge belongs to the upper item, and x is not looked at. With two
        // items 20 high, y = 20 gives item 0, while y = 25 gives item 1 in its upper half, as 25 <
        // 30. A point above the menu gives item 0, one below it -1.
        if (nBottom >= point.y) {
            if (pbUpperHalf != nullptr)
                *pbUpperHalf = point.y < (nTop + nBottom) / 2;
            return nPos;
        }
        nTop = nBottom;
    }
    return -1;
}

CRect CTKBitmapMenu::GetItemRect(int nPos)
{
    CRect rect;
    // An empty rectangle stands for no live popup window or a position out of range;
    // InvalidateItem relies on that.
    if (m_pPopupWnd == nullptr || m_pPopupWnd->GetSafeHwnd() == nullptr || nPos < 0 ||
        nPos >= static_cast<int>(GetMenuItemCount()))
        return CRect();
    m_pPopupWnd->GetClientRect(&rect);
    // The top is the sum of the heights before the item, each measured anew, so a change of items
    // needs no cache update here.
    int nTop = 0;
    for (int n = 0; n < nPos; ++n)
        nTop += static_cast<int>(MeasureItemAt(n).itemHeight);
    return CRect(rect.left, nTop, rect.right, nTop + static_cast<int>(MeasureItemAt(nPos).itemHeight));
}

void CTKBitmapMenu::UpdateCommandUI(CFrameWnd* pFrame)
{
    CBitmapMenuCmdUI state;
    state.m_pMenu = this;
    state.m_nIndexMax = GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue;
        // An id of -1 means a popup. It has no command of its own, so the first item of the
        // submenu stands in for it, unless that is a separator or another popup.
        if (state.m_nID == static_cast<UINT>(-1)) {
            state.m_pSubMenu = GetSubMenu(static_cast<int>(state.m_nIndex));
            if (state.m_pSubMenu == nullptr)
                continue;
            state.m_nID = state.m_pSubMenu->GetMenuItemID(0);
            if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
                continue;
            // FALSE keeps a submenu from being greyed just because nobody handles its first
            // command.
            state.DoUpdate(pFrame, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            // Ids from 0xF000 on are system commands, which the frame's automatic greying must
            // leave alone.
            state.DoUpdate(pFrame, pFrame->m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // A handler that removed or added items moves the walk with them.
        const UINT nCount = GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {
            // With ten items at index 5, removing three gives index 2, and the loop's own step
            // goes on at 3. The inner loop passes items that still have the id just handled, so
            // their handler does not run again.
            state.m_nIndex -= state.m_nIndexMax - nCount;
            while (state.m_nIndex < nCount && GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        state.m_nIndexMax = nCount;
    }
}

// --- customisation -------------------------------------------------------------

BOOL CTKBitmapMenu::BuildCustomizationMenu(int nPos, CMenu* pMenu)
{
    const UINT nID = GetMenuItemID(nPos);
    const BOOL bSubMenu = GetSubMenu(nPos) != nullptr;
    // A popup's id reads as -1, which as a UINT lies above kFirstFrameworkID; the submenu test
    // keeps popups customisable.
    if ((nID >= kFirstRecentFile && nID <= kLastRecentFile) || (nID >= kFirstFrameworkID && !bSubMenu))
        return FALSE;
    if (!pMenu->CreatePopupMenu())
        return FALSE;
    CString sText;
    sText.LoadString(IDS_TK_MENU_DELETE);
    pMenu->AppendMenu(MF_STRING, ID_TK_MENU_DELETE, sText);
    // A separator can only be deleted, so its menu ends here.
    if (nID == 0)
        return TRUE;
    pMenu->AppendMenu(MF_SEPARATOR);
    sText.LoadString(IDS_TK_MENU_APPEARANCE);
    pMenu->AppendMenu(MF_STRING, ID_TK_MENU_APPEARANCE, sText);
    pMenu->AppendMenu(MF_SEPARATOR);
    CTKBitmapMenuOrganizer* pOrganizer = CTKBitmapMenuOrganizer::FromMainWindow();
    if (pOrganizer != nullptr && pOrganizer->IsRecentlyUsedMode()) {
        sText.LoadString(IDS_TK_MENU_RECENTLY_USED);
        const UINT nCheck = pOrganizer->IsRecentlyUsed(this, nPos) ? MF_CHECKED : MF_UNCHECKED;
        pMenu->AppendMenu(MF_STRING | nCheck, ID_TK_MENU_RECENTLY_USED, sText);
        pMenu->AppendMenu(MF_SEPARATOR);
    }
    const int nLast = static_cast<int>(GetMenuItemCount()) - 1;
    sText.LoadString(IDS_TK_MENU_SEPARATOR_BEFORE);
    // Greyed where the separator would come first in the menu or next to an existing one; the
    // entry for the place after the item follows the same rule.
    const BOOL bGrayBefore = nPos == 0 || GetMenuItemID(nPos - 1) == 0;
    pMenu->AppendMenu(MF_STRING | (bGrayBefore ? MF_GRAYED : 0), ID_TK_MENU_SEPARATOR_BEFORE, sText);
    sText.LoadString(IDS_TK_MENU_SEPARATOR_AFTER);
    const BOOL bGrayAfter = nPos >= nLast || GetMenuItemID(nPos + 1) == 0;
    pMenu->AppendMenu(MF_STRING | (bGrayAfter ? MF_GRAYED : 0), ID_TK_MENU_SEPARATOR_AFTER, sText);
    return TRUE;
}

BOOL CTKBitmapMenu::ShowCustomizationMenu(int nPos, int x, int y)
{
    CMenu menu;
    if (!BuildCustomizationMenu(nPos, &menu))
        return FALSE;
    CWnd* pOwner = m_pPopupWnd != nullptr ? static_cast<CWnd*>(m_pPopupWnd) : AfxGetMainWnd();
    // Without TPM_RETURNCMD the choice reaches the owner as a WM_COMMAND. TRUE from this method
    // therefore says that the menu was shown, not that something was chosen.
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, x, y, pOwner);
    return TRUE;
}

BOOL CTKBitmapMenu::OnDragEnter(CWnd* pWnd, CPoint point, DROPEFFECT* pEffect)
{
    if (!IsCustomizable())
        return FALSE;
    m_bDragOver = TRUE;
    return OnDragOver(pWnd, point, pEffect);
}

BOOL CTKBitmapMenu::OnDragOver(CWnd* /*pWnd*/, CPoint /*point*/, DROPEFFECT* pEffect)
{
    if (!IsCustomizable())
        return FALSE;
    *pEffect = DROPEFFECT_NONE;
    // TRUE says the drag was handled, although the effect tells the source that nothing can be
    // dropped here.
    return TRUE;
}

BOOL CTKBitmapMenu::OnDragLeave(CWnd* /*pWnd*/)
{
    if (!IsCustomizable())
        return FALSE;
    // The mark goes before the flag is cleared, so the receiver of its notification still finds
    // the drag marked as active.
    SetInsertMark(-1);
    m_bDragOver = FALSE;
    return TRUE;
}

BOOL CTKBitmapMenu::OnDrop(CWnd* /*pWnd*/, CPoint /*point*/, DROPEFFECT* pEffect)
{
    if (!IsCustomizable())
        return FALSE;
    *pEffect = DROPEFFECT_NONE;
    m_bDragOver = FALSE;
    return TRUE;
}

LRESULT CTKBitmapMenu::Notify(UINT nAction)
{
    CWnd* pReceiver = m_pNotifyWnd != nullptr ? m_pNotifyWnd : AfxGetMainWnd();
    // With nobody to ask the answer is 0, which IsActionAllowed takes as consent.
    if (pReceiver == nullptr || pReceiver->GetSafeHwnd() == nullptr)
        return 0;
    NMTKMENUCUSTOMIZE notify = {};
    notify.hdr.hwndFrom = m_pPopupWnd != nullptr ? m_pPopupWnd->GetSafeHwnd() : nullptr;
    notify.hdr.idFrom = static_cast<UINT_PTR>(pReceiver->GetDlgCtrlID());
    notify.hdr.code = kTKMenuCustomizeNotify;
    notify.dwAction = nAction;
    // SendMessage returns only after the receiver has answered, so the record can live on the
    // stack.
    return pReceiver->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

void CTKBitmapMenu::Refresh()
{
    CTKBitmapMenuOrganizer* pOrganizer = CTKBitmapMenuOrganizer::FromMainWindow();
    // The organizer converts the menu before the popup window lays it out again, so the layout
    // works with the converted items.
    if (pOrganizer != nullptr)
        pOrganizer->ConvertMenu(this, FALSE);
    if (m_pPopupWnd != nullptr && m_pPopupWnd->GetSafeHwnd() != nullptr)
        m_pPopupWnd->RecalcLayout();
}

BOOL CTKBitmapMenu::IsActionAllowed(UINT nAction)
{
    // The receiver forbids an action by answering anything but 0.
    return Notify(nAction) == 0;
}

void CTKBitmapMenu::OnDeleteItem()
{
    // The receiver is asked before the current item is tested, so a handler that changes the
    // current item is taken into account.
    if (!IsActionAllowed(ID_TK_MENU_DELETE) || m_nCurrentItem < 0)
        return;
    DeleteMenu(m_nCurrentItem, MF_BYPOSITION);
    // Set directly, so no notification about the current item goes out; the position now belongs
    // to the next item or to none.
    m_nCurrentItem = -1;
    Refresh();
}

void CTKBitmapMenu::OnItemAppearance()
{
    Notify(ID_TK_MENU_APPEARANCE);
}

void CTKBitmapMenu::OnSeparatorBefore()
{
    if (!IsActionAllowed(ID_TK_MENU_SEPARATOR_BEFORE) || m_nCurrentItem < 0)
        return;
    // The separator takes the current position and pushes the item down: item 3 becomes 4, and the
    // last call moves the selection after it. Refresh comes before that, so the repaint finds the
    // new layout.
    InsertMenu(m_nCurrentItem, MF_BYPOSITION | MF_SEPARATOR);
    Refresh();
    SetCurrentItem(m_nCurrentItem + 1);
}

void CTKBitmapMenu::OnSeparatorAfter()
{
    if (!IsActionAllowed(ID_TK_MENU_SEPARATOR_AFTER) || m_nCurrentItem < 0)
        return;
    // Inserted behind the current item, so that item keeps its position and the selection needs no
    // change.
    InsertMenu(m_nCurrentItem + 1, MF_BYPOSITION | MF_SEPARATOR);
    Refresh();
}

void CTKBitmapMenu::OnToggleRecentlyUsed()
{
    CTKBitmapMenuOrganizer* pOrganizer = CTKBitmapMenuOrganizer::FromMainWindow();
    if (!IsActionAllowed(ID_TK_MENU_RECENTLY_USED) || m_nCurrentItem < 0 || pOrganizer == nullptr)
        return;
    CMenu* pSubMenu = GetSubMenu(m_nCurrentItem);
    const UINT nID = GetMenuItemID(m_nCurrentItem);
    const BOOL bUsed = pOrganizer->IsRecentlyUsed(this, m_nCurrentItem);
    // A popup has no command id to be remembered by, so it is recorded by its menu handle and a
    // command by its id.
    if (pSubMenu != nullptr) {
        if (bUsed)
            pOrganizer->ExcludeSubmenuFromRecentlyUsed(pSubMenu->GetSafeHmenu());
        else
            pOrganizer->AddSubmenuToRecentlyUsed(pSubMenu->GetSafeHmenu());
    } else if (bUsed) {
        pOrganizer->ExcludeFromRecentlyUsed(nID);
    } else {
        pOrganizer->AddToRecentlyUsed(nID);
    }
    Refresh();
}

void CTKBitmapMenu::InvalidateItem(int nPos)
{
    const CRect rect = GetItemRect(nPos);
    // A rectangle that is not empty proves that the popup window exists. Position -1 gives an
    // empty one, so callers need not check for it.
    if (!rect.IsRectEmpty())
        m_pPopupWnd->RedrawWindow(&rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

int CTKBitmapMenu::SetCurrentItem(int nPos)
{
    const int nPrevious = m_nCurrentItem;
    // Stored before the repaint, because InvalidateItem redraws at once and DrawItem reads this
    // field to place the frame.
    m_nCurrentItem = nPos;
    if (m_pPopupWnd == nullptr || m_pPopupWnd->GetSafeHwnd() == nullptr)
        return nPrevious;
    if (nPrevious != nPos) {
        InvalidateItem(nPrevious);
        InvalidateItem(nPos);
    }
    // Sent even when the position stays the same, but not without a popup window, where the method
    // has already returned.
    Notify(kTKMenuCurrentItemChanged);
    return nPrevious;
}

int CTKBitmapMenu::SetInsertMark(int nPos)
{
    const int nPrevious = m_nInsertMark;
    // An unchanged mark causes neither a repaint nor a notification.
    if (nPrevious == nPos)
        return nPrevious;
    m_nInsertMark = nPos;
    if (m_pPopupWnd != nullptr && m_pPopupWnd->GetSafeHwnd() != nullptr) {
        const int nCount = static_cast<int>(GetMenuItemCount());
        // Both the old and the new mark need a repaint, and a mark touches the items on either
        // side of it. From 2 to 3 this redraws items 2 and 1 for the old mark and item 3 for the
        // new one; item 2 is not redrawn again, which is what the nOther test is for.
        for (int nMark : {nPrevious, nPos}) {
            if (nMark < 0)
                continue;
            const int nOther = nMark == nPrevious ? nPos : nPrevious;
            InvalidateItem(nMark == nCount ? nCount - 1 : nMark);
            if (nMark != 0 && nMark != nCount && nMark != nOther + 1)
                InvalidateItem(nMark - 1);
        }
    }
    Notify(kTKMenuInsertMarkChanged);
    return nPrevious;
}

// The stream is read whole before anything is inserted: a stream cut short
// or never ending leaves the menu as it was.
void CTKBitmapMenu::InsertItemsFromData(const BYTE*& pCursor, const BYTE* pEnd, CMenu* pMenu, int nPos)
{
    std::vector<CTKMenuItemRecord> records;
    size_t nUsed = 0;
    // The order of the pointers is checked before they are subtracted, as a negative distance
    // would become a huge size. After a failed read the caller's cursor stays where it was.
    if (pCursor == nullptr || pEnd < pCursor ||
        !CTKMenuItemRecords::Read(pCursor, static_cast<size_t>(pEnd - pCursor), records, nUsed))
        return;
    pCursor += nUsed;
    // Must come before the insertion, which copies the texts into the menu.
    ResolveRecordTexts(records);
    CTKBitmapMenuOrganizer* pOrganizer = CTKBitmapMenuOrganizer::FromMainWindow();
    // Without an organizer this gives null for each submenu; InsertRecords then leaves those
    // records out and still inserts the others.
    InsertRecords(pMenu->m_hMenu, static_cast<UINT>(nPos), records, [pOrganizer]() -> HMENU {
        CMenu* pPopup = pOrganizer != nullptr ? pOrganizer->CreateOwnedPopupMenu() : nullptr;
        return pPopup != nullptr ? pPopup->m_hMenu : nullptr;
    });
    // A plain CMenu gets the organizer's popup initialisation here; Refresh below handles this
    // menu, which need not be the one that was filled.
    if (pOrganizer != nullptr && dynamic_cast<CTKBitmapMenu*>(pMenu) == nullptr)
        pOrganizer->OnInitMenuPopup(pMenu, 0, FALSE);
    Refresh();
}

// An empty text of a command takes the command's string, the part after
// its first line feed (the tip's, without the prompt).
void CTKBitmapMenu::ResolveRecordTexts(std::vector<CTKMenuItemRecord>& records)
{
    for (CTKMenuItemRecord& record : records) {
        if (record.sText.IsEmpty() && record.dwID != 0 && record.dwID != CTKMenuItemRecords::kPopupID) {
            record.sText.LoadString(record.dwID);
            // "Open a file\nOpen" becomes "Open"; a string without a line feed is kept whole.
            const int nNewline = record.sText.Find('\n');
            if (nNewline >= 0)
                record.sText = record.sText.Mid(nNewline + 1);
        }
        // Commands inside submenus get their texts the same way, to any depth.
        ResolveRecordTexts(record.items);
    }
}

void CTKBitmapMenu::InsertRecords(HMENU hMenu, UINT nPos, const std::vector<CTKMenuItemRecord>& records,
                                  const std::function<HMENU()>& createPopup)
{
    // nPos must be a real position. The value -1, which the system takes as append, would step to
    // 0 for the second record.
    for (const CTKMenuItemRecord& record : records) {
        if (record.dwID == CTKMenuItemRecords::kPopupID) {
            HMENU hPopup = createPopup();
            // A skipped submenu does not advance nPos, so the records behind it close up without a
            // gap.
            if (hPopup == nullptr)
                continue;
            // The submenu is filled from position 0 before it is attached to its parent.
            InsertRecords(hPopup, 0, record.items, createPopup);
            ::InsertMenu(hMenu, nPos, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), record.sText);
        } else {
            ::InsertMenu(hMenu, nPos, MF_BYPOSITION | (record.dwID == 0 ? MF_SEPARATOR : MF_STRING), record.dwID,
                         record.sText);
        }
        ++nPos;
    }
}

// --- placement -------------------------------------------------------------------

CSize CTKBitmapMenu::EstimateMenuSize(CMenu* pMenu, CWnd* pOwner)
{
    CTKBitmapMenu* pBitmapMenu = dynamic_cast<CTKBitmapMenu*>(pMenu);
    int nWidth = 0;
    int nHeight = 0;
    const int nCount = pMenu != nullptr ? static_cast<int>(pMenu->GetMenuItemCount()) : 0;
    for (int nPos = 0; nPos < nCount; ++nPos) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_DATA | MIIM_FTYPE;
        pMenu->GetMenuItemInfo(nPos, &info, TRUE);
        MEASUREITEMSTRUCT measure = {};
        measure.CtlType = ODT_MENU;
        measure.itemID = info.wID;
        measure.itemData = info.dwItemData;
        // A bitmap menu measures its own items with the extents that CalcExtents left; another
        // menu's owner-drawn items are measured by the owner window, as the system would ask it.
        if (pBitmapMenu != nullptr)
            pBitmapMenu->MeasureItem(&measure);
        else if (pOwner != nullptr && (info.fType & MFT_OWNERDRAW))
            pOwner->SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        // Items that nobody measured get fixed heights. Two plain commands and a separator make 17
        // + 17 + 8 = 42.
        if (measure.itemHeight == 0 && pBitmapMenu == nullptr)
            measure.itemHeight = (info.fType & MFT_SEPARATOR) ? 8 : 17;
        nWidth = std::max(nWidth, static_cast<int>(measure.itemWidth));
        nHeight += static_cast<int>(measure.itemHeight);
    }
    // A fixed margin is added in both directions, so those three items give 18 by 48 and a null
    // menu gives 18 by 6.
    return CSize(nWidth + 18, nHeight + 6);
}

CPoint CTKBitmapMenu::PlacePopup(const CRect& rectButton, const CRect& rectWork, const CRect& rectMonitor,
                                 CSize sizeMenu, DWORD dwBarAlign, UINT& nFlags, int* pnSide)
{
    const int w = sizeMenu.cx;
    const int h = sizeMenu.cy;
    int nSide = 0;
    CPoint pt;
    // On a horizontal bar the menu opens below or above the button, otherwise to its right or
    // left. Alignment bits are only added to nFlags, so the caller must not pass ones that
    // contradict the result.
    if (dwBarAlign & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) {
        pt.x = std::max(static_cast<int>(rectButton.left), static_cast<int>(rectMonitor.left));
        if (pt.x + w > rectMonitor.right) {
            pt.x = rectMonitor.right - 1;
        } else if (pt.x + w + 1 >= rectWork.right) {
            pt.x += w;
            if (pt.x == 0)
                pt.x = -1;
        }
        // With the button's bottom at 40, a height of 200 and a work area down to 1040, the menu
        // fits below and starts at 39, overlapping the button by one pixel. Where it does not fit,
        // its bottom edge is aligned to the button's top instead.
        if (rectButton.bottom + h <= rectWork.bottom) {
            nSide = CTKShadowedItemWnd::sideBelow;
            pt.y = rectButton.bottom - 1;
            nFlags |= TPM_TOPALIGN;
        } else {
            nSide = CTKShadowedItemWnd::sideAbove;
            pt.y = rectButton.top + 1;
            nFlags |= TPM_BOTTOMALIGN;
        }
        nFlags |= TPM_LEFTALIGN;
    } else {
        // With the button's right edge at 100, a width of 200 and a monitor up to 1920, the menu
        // opens to the right at 100. Otherwise its right edge is aligned to the button's left.
        if (rectButton.right + w <= rectMonitor.right) {
            nSide = CTKShadowedItemWnd::sideRight;
            pt.x = rectButton.right;
            if (rectButton.right + w + 1 >= rectWork.right)
                pt.x = rectButton.right + w;
            if (pt.x == 0)
                pt.x = -1;
            nFlags |= TPM_LEFTALIGN;
        } else {
            nSide = CTKShadowedItemWnd::sideLeft;
            pt.x = rectButton.left;
            nFlags |= TPM_RIGHTALIGN;
        }
        pt.y = std::max(static_cast<int>(rectButton.top) + 1, static_cast<int>(rectWork.top));
        // Moves the menu up until it ends at the work area's bottom: top 901, height 300 and
        // bottom 1040 give 740.
        if (pt.y + h > rectWork.bottom)
            pt.y = rectWork.bottom - h;
        nFlags |= TPM_TOPALIGN;
    }
    if (pnSide != nullptr)
        *pnSide = nSide;
    return pt;
}

CPoint CTKBitmapMenu::GetPopupPosition(CMenu* pPopupMenu, const CRect& rectButton, DWORD dwBarAlign, UINT& nFlags)
{
    // The primary screen serves as both areas if the monitor nearest to the button cannot be
    // queried.
    CRect rectWork(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CRect rectMonitor = rectWork;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (::GetMonitorInfo(::MonitorFromRect(&rectButton, MONITOR_DEFAULTTONEAREST), &monitor)) {
        rectWork = monitor.rcWork;
        rectMonitor = monitor.rcMonitor;
    }
    const CSize sizeMenu = EstimateMenuSize(pPopupMenu, AfxGetMainWnd());
    return PlacePopup(rectButton, rectWork, rectMonitor, sizeMenu, dwBarAlign, nFlags);
}

// Finds the button the menu belongs to, joins it with a shadow window and shows the menu until it
// closes. The result is that of TrackPopupMenu.
BOOL CTKBitmapMenu::TrackUnderMenuBar(CTKMenuBar* pMenuBar, UINT nFlags, int x, int y, CWnd* pOwner)
{
    int nButton = -1;
    const int nCount = static_cast<int>(pMenuBar->SendMessage(TB_BUTTONCOUNT));
    for (int n = 0; n < nCount && nButton < 0; ++n) {
        TBBUTTON button = {};
        pMenuBar->SendMessage(TB_GETBUTTON, n, reinterpret_cast<LPARAM>(&button));
        if (pMenuBar->SendMessage(TB_ISBUTTONPRESSED, button.idCommand))
            nButton = n;
    }
    // With no button pressed, the bar's active item is taken, provided it is still within the
    // button count.
    if (nButton < 0 && pMenuBar->m_nActiveItem >= 0 && pMenuBar->m_nActiveItem < nCount)
        nButton = pMenuBar->m_nActiveItem;
    m_rectButton.SetRectEmpty();
    if (nButton >= 0) {
        pMenuBar->SendMessage(TB_GETITEMRECT, nButton, reinterpret_cast<LPARAM>(&m_rectButton));
        pMenuBar->ClientToScreen(&m_rectButton);
    } else if (pMenuBar->m_hChildIcon != nullptr && !pMenuBar->m_rectIcon.IsRectEmpty()) {
        // The maximised child's system menu joins the icon it drops from.
        pMenuBar->GetMenuItemRect(pMenuBar->GetItemCount(), &m_rectButton);
        m_rectButton.InflateRect(3, 3);
        pMenuBar->ClientToScreen(&m_rectButton);
    }
    MSG msg;
    // Dispatches what is waiting, paints included, before the screen behind the shadow is copied
    // further down.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);

    const DWORD dwAlign = pMenuBar->GetBarStyle() & CBRS_ALIGN_ANY;
    int nSide = CTKShadowedItemWnd::sideBelow;
    if (!m_rectButton.IsRectEmpty()) {
        // Only the side is wanted here, to tell the shadow where the menu meets the button; the
        // position and flags are dropped, since the caller passed its own.
        UINT nIgnored = 0;
        CRect rectScreen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        PlacePopup(m_rectButton, rectScreen, rectScreen, EstimateMenuSize(this, pOwner), dwAlign, nIgnored, &nSide);
    }
    CTKShadowedItemWnd wndShadow(pMenuBar, nButton, nSide);
    if (!m_rectButton.IsRectEmpty()) {
        CRect rectShadow = m_rectButton;
        // The shadow reaches four pixels past the button to the right. A button of (10, 5, 60, 25)
        // gives (10, 6, 64, 28).
        rectShadow.DeflateRect(0, 1);
        rectShadow.right += 4;
        rectShadow.bottom += 4;
        wndShadow.CopyScreenBehind(pMenuBar, rectShadow);
        wndShadow.CreateEx(WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT, AfxRegisterWndClass(0), "",
                           WS_CHILD | WS_VISIBLE, rectShadow, CWnd::GetDesktopWindow(), 0);
    }
    // TrackPopupMenu returns only when the menu has closed, so the record holds for just that
    // time. It keeps one menu, not a stack: afterwards it is null, whatever it held before.
    SetTrackedMenu(this);
    const BOOL bResult = ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pOwner->GetSafeHwnd(), nullptr);
    SetTrackedMenu(nullptr);
    if (wndShadow.GetSafeHwnd() != nullptr)
        wndShadow.DestroyWindow();
    // The rectangle is filled only while the menu is tracked, so a later popup cannot pick up an
    // old button.
    m_rectButton.SetRectEmpty();
    return bResult;
}
