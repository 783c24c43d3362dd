#include "CTKSHBListCtrl.h"

#include "CTKDropParams.h"
#include "CTKSHBEdit.h"
#include "CTKSHBItemBlock.h"
#include "CTKSHBItemFormat.h"
#include "CTKShortcutBar.h"
#include "CTKSystem.h"
#include "ShortcutBarRecords.h"
#include "TKInfoTipText.h"
#include "TKShortcutBarColors.h"

#include "res/resource.h"

#include "CArchive.h"
#include "CMemFile.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CTKSHBListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CTKSHBListCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnNeedToolText)
    ON_MESSAGE(LVM_INSERTITEMA, OnInsertItem)
    ON_MESSAGE(LVM_DELETEITEM, OnDeleteItem)
    ON_MESSAGE(LVM_DELETEALLITEMS, OnDeleteAllItems)
    ON_MESSAGE(LVM_SETITEMA, OnItemChanged)
    ON_MESSAGE(LVM_SETITEMTEXTA, OnItemChanged)
    ON_MESSAGE(LVM_SORTITEMS, OnSortItems)
    ON_MESSAGE(LVM_HITTEST, OnHitTest)
    ON_MESSAGE(LVM_GETITEMRECT, OnGetItemRect)
    ON_MESSAGE(LVM_GETITEMPOSITION, OnGetItemPosition)
    ON_MESSAGE(LVM_GETVIEWRECT, OnGetViewRect)
    ON_MESSAGE(LVM_GETORIGIN, OnGetOrigin)
    ON_MESSAGE(LVM_GETTOPINDEX, OnGetTopIndex)
    ON_MESSAGE(LVM_GETCOUNTPERPAGE, OnGetCountPerPage)
    ON_MESSAGE(LVM_FINDITEMA, OnFindItem)
    ON_MESSAGE(LVM_ENSUREVISIBLE, OnEnsureVisible)
    ON_MESSAGE(LVM_SCROLL, OnScroll)
    ON_MESSAGE(LVM_REDRAWITEMS, OnRedrawItems)
    ON_MESSAGE(LVM_UPDATE, OnUpdate)
    ON_MESSAGE(LVM_EDITLABELA, OnEditLabel)
    ON_MESSAGE(LVM_GETEDITCONTROL, OnGetEditControl)
    ON_MESSAGE(LVM_CREATEDRAGIMAGE, OnCreateDragImage)
    ON_MESSAGE(LVM_GETHOTITEM, OnGetHotItem)
    ON_MESSAGE(LVM_SETHOTITEM, OnSetHotItem)
    ON_MESSAGE(LVM_GETBKCOLOR, OnGetBkColor)
    ON_MESSAGE(LVM_SETBKCOLOR, OnSetBkColor)
    ON_MESSAGE(LVM_GETTEXTBKCOLOR, OnGetBkColor)
    ON_MESSAGE(LVM_SETTEXTBKCOLOR, OnSetBkColor)
    ON_MESSAGE(LVM_GETTEXTCOLOR, OnGetTextColor)
    ON_MESSAGE(LVM_SETTEXTCOLOR, OnSetTextColor)
    ON_MESSAGE(kSHBMsgSetGroup, OnSetGroup)
    ON_MESSAGE(kSHBMsgGroupChanged, OnGroupChanged)
    ON_MESSAGE(kSHBMsgStyleChanged, OnStyleChanged)
    ON_MESSAGE(kSHBMsgContextMenu, OnContextMenuEntries)
    ON_MESSAGE(kSHBMsgStartDragItem, OnStartDragItem)
    ON_MESSAGE(kTKDropMsgDragEnter, OnDropDragEnter)
    ON_MESSAGE(kTKDropMsgDragOver, OnDropDragOver)
    ON_MESSAGE(kTKDropMsgDragLeave, OnDropDragLeave)
    ON_MESSAGE(kTKDropMsgDrop, OnDropDrop)
    ON_MESSAGE(kTKDropMsgBeginDrag, OnDropBeginDrag)
END_MESSAGE_MAP()

namespace {

// The comctl32 version from which the list-view sends its own context menu.
const DWORD kListViewMenuComCtl = 0x00040047;
const UINT kLabelEditorId = 0xFFFF;
const int kMinLabelEditWidth = 10;
// Large icons: a bordered, centred editor of several lines; small icons: a
// bordered one-line editor.
const DWORD kLargeIconEditStyle = WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_CENTER;
const DWORD kSmallIconEditStyle = WS_BORDER | ES_AUTOHSCROLL;
const UINT kLargeIconTextFormat = DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS;
const UINT kSmallIconTextFormat = DT_VCENTER | DT_SINGLELINE;

CString ListItemText(const CListCtrl* pList, int nItem)
{
    return pList->GetItemText(nItem, 0);
}

int ListItemImage(CListCtrl* pList, int nItem)
{
    LVITEMA item = {};
    item.mask = LVIF_IMAGE;
    item.iItem = nItem;
    return pList->SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) ? item.iImage : -1;
}

DWORD ListItemData(CListCtrl* pList, int nItem)
{
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    return pList->SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) ? static_cast<DWORD>(item.lParam) : 0;
}

CSize IconSizeOf(CImageList* pImages)
{
    int cx = 0;
    int cy = 0;
    if (pImages != nullptr)
        ImageList_GetIconSize(pImages->GetSafeHandle(), &cx, &cy);
    return CSize(cx, cy);
}

// An image list of one icon, in its archive form.
std::vector<BYTE> IconBytes(CImageList* pImages, int nImage)
{
    const CSize size = IconSizeOf(pImages);
    CImageList single;
    if (!single.Create(size.cx, size.cy, ILC_COLOR32 | ILC_MASK, 1, 0))
        return {};
    HICON hIcon = pImages->ExtractIcon(nImage);
    single.Add(hIcon);
    ::DestroyIcon(hIcon);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        single.Write(&ar);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.Seek(0, CFile::begin);
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

HGLOBAL GlobalBlockOf(const void* pData, size_t nSize)
{
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    if (hGlobal != nullptr) {
        std::memcpy(::GlobalLock(hGlobal), pData, nSize);
        ::GlobalUnlock(hGlobal);
    }
    return hGlobal;
}

void DrawListItemFrame3d(CDC* pDC, const CRect& rect, COLORREF crBackground, BOOL bSunken)
{
    const COLORREF crLight = UpdateColor(crBackground, 64);
    const COLORREF crDark = UpdateColor(crBackground, -128);
    pDC->Draw3dRect(&rect, bSunken ? crDark : crLight, bSunken ? crLight : crDark);
}

}  // namespace

CTKSHBListCtrl::CTKSHBListCtrl() = default;
CTKSHBListCtrl::~CTKSHBListCtrl() = default;

// --- the bar and the switches ------------------------------------------------------

DWORD CTKSHBListCtrl::GetSwitches() const
{
    if (m_pBar != nullptr)
        return m_pBar->GetBarStyle();
    const DWORD dwStyle = GetStyle();
    const DWORD dwExStyle = GetExStyle();
    DWORD dwSwitches = 0;
    dwSwitches |= (dwStyle & LVS_EDITLABELS) != 0 ? kSHBStyleEditItems : 0;
    dwSwitches |= (dwExStyle & 0x400) != 0 ? kSHBStyleInfoTips : 0;
    dwSwitches |= (dwStyle & LVS_NOSCROLL) != 0 ? kSHBStyleNoScrollButtons : 0;
    dwSwitches |= (dwExStyle & 0x800) != 0 ? kSHBStyleUnderlineHot : 0;
    dwSwitches |= (dwStyle & LVS_SHOWSELALWAYS) != 0 ? kSHBStyleShowSelected : 0;
    return dwSwitches;
}

int CTKSHBListCtrl::GetView() const
{
    if (m_pBar != nullptr)
        return m_pBar->GetGroupView(m_hGroup);
    return (GetStyle() & LVS_TYPEMASK) == LVS_SMALLICON ? kSHBViewSmallIcons : kSHBViewLargeIcons;
}

COLORREF CTKSHBListCtrl::GetBkColor() const
{
    return static_cast<COLORREF>(const_cast<CTKSHBListCtrl*>(this)->SendMessage(LVM_GETBKCOLOR));
}

COLORREF CTKSHBListCtrl::GetTextColor() const
{
    return static_cast<COLORREF>(const_cast<CTKSHBListCtrl*>(this)->SendMessage(LVM_GETTEXTCOLOR));
}

CSize CTKSHBListCtrl::GetScrollButtonSize() const
{
    return m_pBar != nullptr ? m_pBar->GetScrollButtonSize() : CSize(16, 16);
}

// The group's item font, else the list's own.
void CTKSHBListCtrl::GetItemFont(LOGFONT& lf) const
{
    if (m_pBar != nullptr) {
        m_pBar->GetGroupFont(m_hGroup, lf);
        return;
    }
    CFont* pFont = GetFont();
    if (pFont != nullptr && pFont->GetSafeHandle() != nullptr)
        pFont->GetLogFont(&lf);
    else
        ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
}

CImageList* CTKSHBListCtrl::ViewImageList() const
{
    return GetImageList(GetView() == kSHBViewSmallIcons ? LVSIL_SMALL : LVSIL_NORMAL);
}

LRESULT CTKSHBListCtrl::Notify(UINT nCode, int nItem, LPARAM lParam)
{
    if (m_pBar != nullptr)
        return m_pBar->SendNotify(nCode, m_hGroup, nItem, lParam);
    ShortcutBarNotify notify;
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = nCode;
    notify.iItem = nItem;
    notify.lParam = lParam;
    CWnd* pOwner = GetOwner() != nullptr ? GetOwner() : GetParent();
    if (pOwner == nullptr)
        return 0;
    return pOwner->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

// --- creation ------------------------------------------------------------------------

int CTKSHBListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    Initialise();
    return 0;
}

// The list-view stays in its icon view: the list lays the items out itself.
void CTKSHBListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    ModifyStyle(LVS_TYPEMASK, LVS_ICON);
    Initialise();
}

void CTKSHBListCtrl::Initialise()
{
    CreateEditControl();
    EnableToolTips(TRUE);
    m_pRegisteredTarget = GetDropTarget();
    if (m_pRegisteredTarget != nullptr)
        m_pRegisteredTarget->Register(this);
}

BOOL CTKSHBListCtrl::CreateEditControl()
{
    m_pEdit = std::make_unique<CTKSHBEdit>();
    return m_pEdit->Create(WS_CHILD | WS_BORDER, CRect(0, 0, 0, 0), this, kLabelEditorId);
}

void CTKSHBListCtrl::OnDestroy()
{
    KillTimer(kScrollTimer);
    KillTimer(kHotTrackTimer);
    CListCtrl::OnDestroy();
}

// The owner may hand over a drop target or source of its own.
COleDropTarget* CTKSHBListCtrl::GetDropTarget()
{
    COleDropTarget* pTarget = nullptr;
    Notify(kSHBNotifyGetDropTarget, -1, reinterpret_cast<LPARAM>(&pTarget));
    return pTarget != nullptr ? pTarget : &m_dropTarget;
}

COleDropSource* CTKSHBListCtrl::GetDropSource()
{
    COleDropSource* pSource = nullptr;
    Notify(kSHBNotifyGetDropSource, -1, reinterpret_cast<LPARAM>(&pSource));
    if (pSource != nullptr)
        return pSource;
    m_dropSource.m_pOwner = this;
    return &m_dropSource;
}

// --- layout ---------------------------------------------------------------------------

void CTKSHBListCtrl::CalculateItemRects()
{
    CRect rectClient;
    GetClientRect(&rectClient);
    const int nView = GetView();
    CImageList* pImages = ViewImageList();
    const CSize sizeIcon = IconSizeOf(pImages);
    LOGFONT lf = {};
    GetItemFont(lf);
    CFont font;
    font.CreateFontIndirect(&lf);
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&font);
    std::vector<CTKSHBItemMeasure> measures;
    const int nCount = GetItemCount();
    for (int i = 0; i < nCount; ++i) {
        CTKSHBItemMeasure measure;
        const int nImage = ListItemImage(this, i);
        measure.bImage = pImages != nullptr && nImage >= 0;
        measure.sizeImage = sizeIcon;
        const CString sText = ListItemText(this, i);
        measure.bText = !sText.IsEmpty();
        if (measure.bText) {
            const BOOL bLarge = nView != kSHBViewSmallIcons;
            CRect rectText(0, 0, bLarge ? rectClient.Width() - 4 : 0, 0);
            dc.DrawText(sText, &rectText,
                        DT_CALCRECT | DT_VCENTER |
                            (bLarge ? DT_WORDBREAK | DT_EDITCONTROL | DT_CENTER : 0));
            measure.sizeText = rectText.Size();
        }
        measures.push_back(measure);
    }
    dc.SelectObject(pOldFont);
    m_geometry = CTKSHBListGeometry(rectClient, CTKSHBListGeometry::LayoutItems(nView, rectClient, measures),
                                    m_geometry.ScrollOffset());
    CalculateScrollRects();
}

void CTKSHBListCtrl::CalculateScrollRects()
{
    m_geometry.ScrollButtons(GetScrollButtonSize(), m_rectUp, m_rectDown);
}

void CTKSHBListCtrl::Relayout()
{
    CalculateItemRects();
    if (!m_bInsertingDrop)
        Invalidate();
}

void CTKSHBListCtrl::OnSize(UINT nType, int cx, int cy)
{
    CListCtrl::OnSize(nType, cx, cy);
    CalculateItemRects();
}

CRect CTKSHBListCtrl::ItemRectInClient(int nItem) const
{
    CRect rect = m_geometry.Items()[nItem].rectItem;
    rect.OffsetRect(-m_geometry.ScrollOffset());
    return rect;
}

CRect CTKSHBListCtrl::TextRectInClient(int nItem) const
{
    CRect rect = m_geometry.Items()[nItem].TextInContent();
    rect.OffsetRect(-m_geometry.ScrollOffset());
    return rect;
}

CRect CTKSHBListCtrl::BoundsInClient(int nItem) const
{
    CRect rect = m_geometry.Items()[nItem].Bounds();
    rect.OffsetRect(-m_geometry.ScrollOffset());
    return rect;
}

int CTKSHBListCtrl::HitTestPoint(CPoint point, int& nWhere) const
{
    const BOOL bButtons = (GetSwitches() & kSHBStyleNoScrollButtons) == 0;
    return m_geometry.HitTest(point, bButtons != FALSE, GetScrollButtonSize(), nWhere);
}

// --- scrolling ------------------------------------------------------------------------

BOOL CTKSHBListCtrl::ScrollBy(int dx, int dy)
{
    if (!m_geometry.ScrollBy(dx, dy))
        return FALSE;
    CalculateScrollRects();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

BOOL CTKSHBListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    const CPoint ptBefore = m_geometry.ScrollOffset();
    const BOOL bVisible = m_geometry.EnsureVisible(nItem, bPartialOK != FALSE);
    if (m_geometry.ScrollOffset() != ptBefore) {
        CalculateScrollRects();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return bVisible;
}

void CTKSHBListCtrl::ScrollOneItem(BOOL bUp)
{
    ScrollBy(0, m_geometry.OneItemScroll(bUp != FALSE));
}

// A press on a button scrolls one item at once, then one more per tick of
// the scroll timer; during an OLE drag the ticks come four times as often
// and do all the scrolling.
void CTKSHBListCtrl::StartScrolling(BOOL bUp, BOOL bAuto)
{
    StopScrolling();
    SetPressedItem(-1);
    m_bScrollingUp = bUp;
    m_bScrollingDown = !bUp;
    m_bAutoScrolling = bAuto;
    InvalidateScrollButtons();
    if (!m_bOleDragOver)
        ScrollOneItem(bUp);
    UINT nDelay = bAuto ? (m_pBar != nullptr ? m_pBar->GetAutoScrollDelay() : 400)
                        : (m_pBar != nullptr ? m_pBar->GetScrollDelay() : 200);
    if (m_bOleDragOver)
        nDelay /= 4;
    SetTimer(kScrollTimer, nDelay);
}

void CTKSHBListCtrl::StopScrolling()
{
    KillTimer(kScrollTimer);
    if (m_bScrollingUp || m_bScrollingDown)
        InvalidateScrollButtons();
    m_bScrollingUp = FALSE;
    m_bScrollingDown = FALSE;
    m_bAutoScrolling = FALSE;
}

void CTKSHBListCtrl::OnScrollTimer()
{
    const CRect& rectButton = m_bScrollingUp ? m_rectUp : m_rectDown;
    if (rectButton.IsRectEmpty() || (!m_bScrollingUp && !m_bScrollingDown)) {
        StopScrolling();
        return;
    }
    POINT cursor = CTKSystem::Current().GetCursorPos();
    ScreenToClient(&cursor);
    if (m_bOleDragOver || rectButton.PtInRect(CPoint(cursor.x, cursor.y)))
        ScrollOneItem(m_bScrollingUp);
}

void CTKSHBListCtrl::InvalidateScrollButtons()
{
    InvalidateRect(&m_rectUp, FALSE);
    InvalidateRect(&m_rectDown, FALSE);
}

// --- painting -------------------------------------------------------------------------

BOOL CTKSHBListCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

BOOL CTKSHBListCtrl::HasOwnBkColor() const
{
    const GroupDescriptor* pDescriptor = m_pBar != nullptr ? m_pBar->GetGroupDescriptor(m_hGroup) : nullptr;
    return pDescriptor != nullptr && (pDescriptor->dwFlags & kSHBDescBkColor) != 0;
}

// With a bar through its skin, in the group's own colour where it has one;
// stand-alone in the list's colour.
void CTKSHBListCtrl::FillListBackground(CDC* pDC, const CRect& rect)
{
    if (m_pBar != nullptr)
        m_pBar->GetShortcutBarSkin()->FillBackground(pDC, rect, this, HasOwnBkColor(), GetBkColor());
    else
        pDC->FillSolidRect(&rect, GetBkColor());
}

void CTKSHBListCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    if ((GetSwitches() & kSHBStyleNoScrollButtons) == 0) {
        DrawScrollButtons(&dc);
        dc.ExcludeClipRect(&m_rectUp);
        dc.ExcludeClipRect(&m_rectDown);
    }
    const int nSaved = dc.SaveDC();
    for (int i = 0; i < m_geometry.Count(); ++i)
        dc.ExcludeClipRect(ItemRectInClient(i));
    FillListBackground(&dc, rectClient);
    dc.RestoreDC(nSaved);
    for (int i = 0; i < m_geometry.Count(); ++i) {
        CRect rectVisible;
        if (rectVisible.IntersectRect(ItemRectInClient(i), rectClient))
            PaintItem(&dc, i);
    }
    DrawDropPlaceholder(&dc);
}

// Each item is composed in a bitmap of its size, whose origin is that of the
// list's client area, and copied in one piece.
void CTKSHBListCtrl::PaintItem(CDC* pDC, int nItem)
{
    const CRect rectItem = ItemRectInClient(nItem);
    CDC dcMemory;
    CBitmap bitmap;
    if (!dcMemory.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, rectItem.Width(), rectItem.Height()))
        return;
    CBitmap* pOldBitmap = dcMemory.SelectObject(&bitmap);
    dcMemory.SetViewportOrg(-rectItem.left, -rectItem.top);
    FillListBackground(&dcMemory, rectItem);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTVIEW;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
    dis.itemID = static_cast<UINT>(nItem);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = 0x20;
    dis.hwndItem = m_hWnd;
    dis.hDC = dcMemory.GetSafeHdc();
    dis.rcItem = rectItem;
    DrawItem(&dis);
    dcMemory.SetViewportOrg(0, 0);
    pDC->BitBlt(rectItem.left, rectItem.top, rectItem.Width(), rectItem.Height(), &dcMemory, 0, 0, SRCCOPY);
    dcMemory.SelectObject(pOldBitmap);
}

void CTKSHBListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!m_bDrawingDragImage && Notify(kSHBNotifyDrawItem, static_cast<int>(lpDrawItemStruct->itemID),
                                       reinterpret_cast<LPARAM>(lpDrawItemStruct)) != 0)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    CRect rectImage = m_geometry.Items()[nItem].ImageInContent();
    rectImage.OffsetRect(-m_geometry.ScrollOffset());
    rectImage.DeflateRect(1, 1);
    if (!m_bDrawingDragImage)
        DrawImageFrame(pDC, nItem, rectImage);
    rectImage.DeflateRect(2, 2);
    CImageList* pImages = ViewImageList();
    const int nImage = ListItemImage(this, nItem);
    if (pImages != nullptr && nImage >= 0)
        pImages->Draw(pDC, nImage, rectImage.TopLeft(), ILD_TRANSPARENT);
    DrawItemText(pDC, nItem, TextRectInClient(nItem));
}

// The hot item's frame (pressed while its button is down), the selected
// item's where the switch keeps it.
void CTKSHBListCtrl::DrawImageFrame(CDC* pDC, int nItem, const CRect& rectImage)
{
    CTKShortcutBarSkin* pSkin = m_pBar != nullptr ? m_pBar->GetShortcutBarSkin() : nullptr;
    if (nItem == m_nHotItem) {
        const BOOL bPressed = nItem == m_nPressedItem && ::GetKeyState(VK_LBUTTON) < 0;
        if (pSkin != nullptr)
            pSkin->DrawItemFrame(pDC, rectImage, TRUE, bPressed, this);
        else
            DrawListItemFrame3d(pDC, rectImage, GetBkColor(), bPressed);
    } else if (nItem == m_nSelectedItem && (GetSwitches() & kSHBStyleShowSelected) != 0) {
        if (pSkin != nullptr)
            pSkin->DrawItemFrame(pDC, rectImage, FALSE, TRUE, this);
        else
            DrawListItemFrame3d(pDC, rectImage, GetBkColor(), TRUE);
    }
}

void CTKSHBListCtrl::DrawItemText(CDC* pDC, int nItem, const CRect& rectText)
{
    const CString sText = ListItemText(this, nItem);
    if (rectText.IsRectEmpty() || sText.IsEmpty())
        return;
    LOGFONT lf = {};
    GetItemFont(lf);
    if (nItem == m_nHotItem && (GetSwitches() & kSHBStyleUnderlineHot) != 0)
        lf.lfUnderline = TRUE;
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetTextColor());
    CRect rect = rectText;
    if (GetView() == kSHBViewSmallIcons) {
        pDC->DrawText(sText, &rect, kSmallIconTextFormat);
    } else {
        rect.DeflateRect(2, 2);
        pDC->DrawText(sText, &rect, kLargeIconTextFormat);
    }
    pDC->SelectObject(pOldFont);
}

void CTKSHBListCtrl::DrawScrollButtons(CDC* pDC)
{
    POINT cursor = CTKSystem::Current().GetCursorPos();
    ScreenToClient(&cursor);
    const BOOL bHeld = ::GetKeyState(VK_LBUTTON) < 0 || m_bAutoScrolling;
    struct Button {
        CRect rect;
        UINT nState;
        BOOL bScrolling;
    };
    const Button buttons[] = {{m_rectUp, DFCS_SCROLLUP, m_bScrollingUp}, {m_rectDown, DFCS_SCROLLDOWN, m_bScrollingDown}};
    for (const Button& button : buttons) {
        if (button.rect.IsRectEmpty())
            continue;
        CRect rect = button.rect;
        const BOOL bPushed = rect.PtInRect(CPoint(cursor.x, cursor.y)) && button.bScrolling && bHeld;
        pDC->DrawFrameControl(&rect, DFC_SCROLL, button.nState | (bPushed ? DFCS_PUSHED : 0));
    }
}

CRect CTKSHBListCtrl::DropPlaceholderRect(int nIndex) const
{
    return m_geometry.DropLine(nIndex).Area();
}

// A line across the list with wedges at both ends, black, or white on a
// dark background.
void CTKSHBListCtrl::DrawDropPlaceholder(CDC* pDC)
{
    if (m_nDropIndex < 0)
        return;
    const CTKSHBDropLine line = m_geometry.DropLine(m_nDropIndex);
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rectVisible;
    if (!rectVisible.IntersectRect(line.Area(), rectClient))
        return;
    const COLORREF crLine = IsColorSimilar(GetBkColor(), RGB(0, 0, 0), 64) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    pDC->FillSolidRect(line.left, line.y, line.right - line.left, 1, crLine);
    for (int i = 1; i <= line.nWedge; ++i) {
        const int nWidth = line.nWedge - i + 1;
        if (line.bUp) {
            pDC->FillSolidRect(line.left, line.y - i, nWidth / 2 + 1, 1, crLine);
            pDC->FillSolidRect(line.right - nWidth / 2 - 1, line.y - i, nWidth / 2 + 1, 1, crLine);
        }
        if (line.bDown) {
            pDC->FillSolidRect(line.left, line.y + i, nWidth / 2 + 1, 1, crLine);
            pDC->FillSolidRect(line.right - nWidth / 2 - 1, line.y + i, nWidth / 2 + 1, 1, crLine);
        }
    }
}

void CTKSHBListCtrl::InvalidateItem(int nItem)
{
    if (nItem >= 0 && nItem < m_geometry.Count()) {
        const CRect rect = ItemRectInClient(nItem);
        InvalidateRect(&rect, FALSE);
    }
}

// --- hot, pressed and selected items -------------------------------------------------------

// The owner may refuse the change.
BOOL CTKSHBListCtrl::SetPressedItem(int nItem)
{
    if (nItem == m_nPressedItem)
        return TRUE;
    if (Notify(kSHBNotifyPressedItem, nItem) != 0)
        return FALSE;
    InvalidateItem(m_nPressedItem);
    m_nPressedItem = nItem;
    InvalidateItem(nItem);
    return TRUE;
}

void CTKSHBListCtrl::SetHotItem(int nItem)
{
    if (nItem == m_nHotItem || Notify(kSHBNotifyHotItem, nItem) != 0)
        return;
    InvalidateItem(m_nHotItem);
    m_nPrevHotItem = m_nHotItem;
    m_nHotItem = nItem;
    InvalidateItem(nItem);
}

// The item whose image or text lies under the point.
void CTKSHBListCtrl::UpdateHotItem(CPoint point)
{
    int nWhere = 0;
    const int nItem = HitTestPoint(point, nWhere);
    const BOOL bOnItem = nWhere == CTKSHBListGeometry::kHitImage || nWhere == CTKSHBListGeometry::kHitText;
    SetHotItem(bOnItem ? nItem : -1);
}

// --- the mouse ---------------------------------------------------------------------------------

void CTKSHBListCtrl::OnLButtonDown(UINT, CPoint point)
{
    int nWhere = 0;
    const int nItem = HitTestPoint(point, nWhere);
    if (nItem >= 0 && SetPressedItem(nItem) && (GetSwitches() & kSHBStyleNoItemDrag) == 0) {
        m_nDragCandidate = nItem;
        m_ptButtonDown = point;
        if ((GetSwitches() & kSHBStyleItemDragImage) != 0) {
            CRect rectImage = m_geometry.Items()[nItem].ImageInContent();
            rectImage.OffsetRect(-m_geometry.ScrollOffset());
            m_ptDragOffset = point - CSize(rectImage.left, rectImage.top);
        }
    }
    if (nWhere == CTKSHBListGeometry::kHitUpButton)
        StartScrolling(TRUE, FALSE);
    else if (nWhere == CTKSHBListGeometry::kHitDownButton)
        StartScrolling(FALSE, FALSE);
    else if (m_bAutoScrolling)
        StopScrolling();
}

void CTKSHBListCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

// A release on the pressed item selects it.
void CTKSHBListCtrl::OnLButtonUp(UINT, CPoint point)
{
    m_nDragCandidate = -1;
    int nWhere = 0;
    const int nItem = HitTestPoint(point, nWhere);
    if (nItem >= 0 && nItem == m_nPressedItem && nItem != m_nSelectedItem &&
        Notify(kSHBNotifySelectedItem, nItem) == 0) {
        InvalidateItem(m_nSelectedItem);
        m_nSelectedItem = nItem;
        InvalidateItem(nItem);
    }
    StopScrolling();
}

void CTKSHBListCtrl::OnRButtonDown(UINT, CPoint)
{
}

void CTKSHBListCtrl::OnRButtonUp(UINT, CPoint point)
{
    if (CTKSystem::Current().GetComCtlVersion() >= kListViewMenuComCtl) {
        Default();
        return;
    }
    ClientToScreen(&point);
    PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(point.x, point.y));
}

void CTKSHBListCtrl::OnMButtonDown(UINT, CPoint)
{
}

void CTKSHBListCtrl::OnMButtonUp(UINT, CPoint)
{
}

void CTKSHBListCtrl::OnMouseMove(UINT, CPoint point)
{
    const BOOL bEditing = (m_pEdit != nullptr && m_pEdit->IsEditing()) ||
                          (m_pBar != nullptr && m_pBar->IsEditingGroupHeader());
    if (bEditing)
        return;
    if (!m_bMouseInside) {
        m_bMouseInside = TRUE;
        SetTimer(kHotTrackTimer, kHotTrackDelay);
    }
    UpdateHotItem(point);
    if (m_nDragItem < 0 && m_nDragCandidate >= 0 && (GetSwitches() & kSHBStyleNoItemDrag) == 0) {
        int nWhere = 0;
        const CSize sizeMoved = point - m_ptButtonDown;
        if (HitTestPoint(point, nWhere) == m_nDragCandidate && std::abs(sizeMoved.cx) + std::abs(sizeMoved.cy) > kDragDistance) {
            m_ptDragOffset += sizeMoved;
            const int nItem = m_nDragCandidate;
            m_nDragCandidate = -1;
            PrepareItemDrag(nItem);
            return;
        }
    }
    if ((GetSwitches() & kSHBStyleHoverScroll) != 0 && m_nDragItem < 0) {
        if (m_rectUp.PtInRect(point) && !m_bScrollingUp)
            StartScrolling(TRUE, TRUE);
        else if (m_rectDown.PtInRect(point) && !m_bScrollingDown)
            StartScrolling(FALSE, TRUE);
        else if (m_bAutoScrolling && !m_rectUp.PtInRect(point) && !m_rectDown.PtInRect(point))
            StopScrolling();
    }
}

void CTKSHBListCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kScrollTimer)
        OnScrollTimer();
    else if (nIDEvent == kHotTrackTimer)
        OnHotTrackTimer();
    else
        CListCtrl::OnTimer(nIDEvent);
}

// While the cursor rests over the enabled list the hot item follows it (none
// while the left button is down); once it left, tracking ends.
void CTKSHBListCtrl::OnHotTrackTimer()
{
    if (m_bOleDragOver)
        return;
    const POINT cursor = CTKSystem::Current().GetCursorPos();
    if (::WindowFromPoint(cursor) == m_hWnd && IsWindowEnabled()) {
        POINT point = cursor;
        ScreenToClient(&point);
        if (::GetKeyState(VK_LBUTTON) < 0)
            SetHotItem(-1);
        else
            UpdateHotItem(CPoint(point.x, point.y));
        return;
    }
    KillTimer(kHotTrackTimer);
    m_bMouseInside = FALSE;
    SetHotItem(-1);
}

// --- the list-view's messages ------------------------------------------------------------------

LRESULT CTKSHBListCtrl::OnInsertItem(WPARAM, LPARAM lParam)
{
    const LRESULT nItem = Default();
    if (nItem < 0)
        return nItem;
    Notify(kSHBNotifyItemInserted, static_cast<int>(nItem), lParam);
    if (m_nPressedItem >= nItem)
        ++m_nPressedItem;
    if (m_nSelectedItem >= nItem)
        ++m_nSelectedItem;
    Relayout();
    return nItem;
}

LRESULT CTKSHBListCtrl::OnDeleteItem(WPARAM wParam, LPARAM)
{
    const int nItem = static_cast<int>(wParam);
    Notify(kSHBNotifyDeleteItem, nItem);
    if (!Default())
        return FALSE;
    for (int* pnIndex : {&m_nPressedItem, &m_nSelectedItem}) {
        if (*pnIndex == nItem)
            *pnIndex = -1;
        else if (*pnIndex > nItem)
            --*pnIndex;
    }
    CalculateItemRects();
    if (m_geometry.TopIndex() < 0) {
        m_geometry.SetScrollOffset(CPoint(0, 0));
        CalculateScrollRects();
    }
    if (!m_bInsertingDrop)
        Invalidate();
    return TRUE;
}

LRESULT CTKSHBListCtrl::OnDeleteAllItems(WPARAM, LPARAM)
{
    Notify(kSHBNotifyDeleteAllItems, -1);
    const LRESULT bResult = Default();
    m_geometry.SetScrollOffset(CPoint(0, 0));
    m_nPressedItem = -1;
    m_nSelectedItem = -1;
    Relayout();
    return bResult;
}

LRESULT CTKSHBListCtrl::OnItemChanged(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    Relayout();
    return lResult;
}

LRESULT CTKSHBListCtrl::OnSortItems(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    m_nPressedItem = -1;
    m_nSelectedItem = -1;
    Relayout();
    return lResult;
}

LRESULT CTKSHBListCtrl::OnHitTest(WPARAM, LPARAM lParam)
{
    auto* pInfo = reinterpret_cast<LVHITTESTINFO*>(lParam);
    int nWhere = 0;
    pInfo->iItem = HitTestPoint(CPoint(pInfo->pt.x, pInfo->pt.y), nWhere);
    pInfo->flags = static_cast<UINT>(nWhere);
    return pInfo->iItem;
}

// Code 0 the image and text together, 1 the image, 2 the text, -1 the
// whole item; client coordinates.
LRESULT CTKSHBListCtrl::OnGetItemRect(WPARAM wParam, LPARAM lParam)
{
    const int nItem = static_cast<int>(wParam);
    auto* pRect = reinterpret_cast<RECT*>(lParam);
    if (pRect == nullptr || nItem < 0 || nItem >= m_geometry.Count())
        return FALSE;
    CRect rect;
    switch (pRect->left) {
    case LVIR_BOUNDS:
        rect = BoundsInClient(nItem);
        break;
    case LVIR_ICON:
        rect = m_geometry.Items()[nItem].ImageInContent();
        rect.OffsetRect(-m_geometry.ScrollOffset());
        break;
    case LVIR_LABEL:
        rect = TextRectInClient(nItem);
        break;
    case -1:
        rect = ItemRectInClient(nItem);
        break;
    default:
        return FALSE;
    }
    *pRect = rect;
    return TRUE;
}

LRESULT CTKSHBListCtrl::OnGetItemPosition(WPARAM wParam, LPARAM lParam)
{
    const int nItem = static_cast<int>(wParam);
    if (nItem < 0 || nItem >= m_geometry.Count())
        return FALSE;
    const CRect rect = ItemRectInClient(nItem);
    *reinterpret_cast<POINT*>(lParam) = {rect.left, rect.top};
    return TRUE;
}

LRESULT CTKSHBListCtrl::OnGetViewRect(WPARAM, LPARAM lParam)
{
    *reinterpret_cast<RECT*>(lParam) = m_geometry.ViewRect();
    return TRUE;
}

LRESULT CTKSHBListCtrl::OnGetOrigin(WPARAM, LPARAM lParam)
{
    const CPoint ptScroll = m_geometry.ScrollOffset();
    *reinterpret_cast<POINT*>(lParam) = {ptScroll.x, ptScroll.y};
    return TRUE;
}

LRESULT CTKSHBListCtrl::OnGetTopIndex(WPARAM, LPARAM)
{
    return m_geometry.TopIndex();
}

LRESULT CTKSHBListCtrl::OnGetCountPerPage(WPARAM, LPARAM)
{
    return m_geometry.CountPerPage();
}

LRESULT CTKSHBListCtrl::OnFindItem(WPARAM wParam, LPARAM lParam)
{
    const auto* pInfo = reinterpret_cast<const LVFINDINFOA*>(lParam);
    if ((pInfo->flags & LVFI_NEARESTXY) == 0)
        return Default();
    const int nDirection = pInfo->vkDirection == VK_UP ? -1 : pInfo->vkDirection == VK_DOWN ? 1 : 0;
    return m_geometry.FindNearest(CPoint(pInfo->pt.x, pInfo->pt.y), static_cast<int>(wParam),
                                  (pInfo->flags & LVFI_WRAP) != 0, nDirection);
}

LRESULT CTKSHBListCtrl::OnEnsureVisible(WPARAM wParam, LPARAM lParam)
{
    return EnsureVisible(static_cast<int>(wParam), static_cast<BOOL>(lParam));
}

LRESULT CTKSHBListCtrl::OnScroll(WPARAM wParam, LPARAM lParam)
{
    return ScrollBy(static_cast<int>(wParam), static_cast<int>(lParam));
}

LRESULT CTKSHBListCtrl::OnRedrawItems(WPARAM wParam, LPARAM lParam)
{
    for (int i = static_cast<int>(wParam); i <= static_cast<int>(lParam); ++i)
        InvalidateItem(i);
    return TRUE;
}

LRESULT CTKSHBListCtrl::OnUpdate(WPARAM wParam, LPARAM)
{
    CalculateItemRects();
    InvalidateItem(static_cast<int>(wParam));
    return TRUE;
}

LRESULT CTKSHBListCtrl::OnEditLabel(WPARAM wParam, LPARAM)
{
    CTKSHBEdit* pEdit = EditLabel(static_cast<int>(wParam));
    return reinterpret_cast<LRESULT>(pEdit != nullptr ? pEdit->m_hWnd : nullptr);
}

LRESULT CTKSHBListCtrl::OnGetEditControl(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_pEdit != nullptr && m_pEdit->IsEditing() ? m_pEdit->m_hWnd : nullptr);
}

// The item drawn as for a drag image (no frame, no owner drawing) in a
// masked image list of the size of its image and text; the caller owns it.
LRESULT CTKSHBListCtrl::OnCreateDragImage(WPARAM wParam, LPARAM lParam)
{
    const int nItem = static_cast<int>(wParam);
    if (nItem < 0 || nItem >= m_geometry.Count())
        return 0;
    const CRect rectBounds = BoundsInClient(nItem);
    if (rectBounds.IsRectEmpty())
        return 0;
    CClientDC dcScreen(this);
    CDC dcMemory;
    CBitmap bitmap;
    if (!dcMemory.CreateCompatibleDC(&dcScreen) ||
        !bitmap.CreateCompatibleBitmap(&dcScreen, rectBounds.Width(), rectBounds.Height()))
        return 0;
    CBitmap* pOldBitmap = dcMemory.SelectObject(&bitmap);
    const COLORREF crMask = GetBkColor();
    dcMemory.FillSolidRect(0, 0, rectBounds.Width(), rectBounds.Height(), crMask);
    dcMemory.SetViewportOrg(-rectBounds.left, -rectBounds.top);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_LISTVIEW;
    dis.itemID = static_cast<UINT>(nItem);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hDC = dcMemory.GetSafeHdc();
    dis.rcItem = ItemRectInClient(nItem);
    m_bDrawingDragImage = TRUE;
    DrawItem(&dis);
    m_bDrawingDragImage = FALSE;
    dcMemory.SetViewportOrg(0, 0);
    dcMemory.SelectObject(pOldBitmap);
    CImageList images;
    if (!images.Create(rectBounds.Width(), rectBounds.Height(), ILC_COLOR24 | ILC_MASK, 1, 0))
        return 0;
    images.Add(&bitmap, crMask);
    if (lParam != 0)
        *reinterpret_cast<POINT*>(lParam) = {rectBounds.left, rectBounds.top};
    return reinterpret_cast<LRESULT>(images.Detach());
}

LRESULT CTKSHBListCtrl::OnGetHotItem(WPARAM, LPARAM)
{
    return m_nHotItem;
}

LRESULT CTKSHBListCtrl::OnSetHotItem(WPARAM wParam, LPARAM)
{
    const int nOld = m_nHotItem;
    SetHotItem(static_cast<int>(wParam));
    return nOld;
}

// Inside a bar the colours are the group's; the text background is the
// background.
LRESULT CTKSHBListCtrl::OnGetBkColor(WPARAM, LPARAM)
{
    if (m_pBar != nullptr)
        return m_pBar->GetGroupBkColor(m_hGroup);
    return DefWindowProc(LVM_GETBKCOLOR, 0, 0);
}

LRESULT CTKSHBListCtrl::OnSetBkColor(WPARAM, LPARAM lParam)
{
    const COLORREF cr = static_cast<COLORREF>(lParam);
    if (m_pBar != nullptr)
        return m_pBar->SetGroupBkColor(m_hGroup, cr);
    DefWindowProc(LVM_SETTEXTBKCOLOR, 0, lParam);
    return DefWindowProc(LVM_SETBKCOLOR, 0, lParam);
}

LRESULT CTKSHBListCtrl::OnGetTextColor(WPARAM, LPARAM)
{
    if (m_pBar != nullptr)
        return m_pBar->GetGroupTextColor(m_hGroup);
    return Default();
}

LRESULT CTKSHBListCtrl::OnSetTextColor(WPARAM, LPARAM lParam)
{
    if (m_pBar != nullptr)
        return m_pBar->SetGroupTextColor(m_hGroup, static_cast<COLORREF>(lParam));
    return Default();
}

// --- the bar's messages ---------------------------------------------------------------------

LRESULT CTKSHBListCtrl::OnSetGroup(WPARAM, LPARAM lParam)
{
    m_pBar = dynamic_cast<CTKShortcutBar*>(GetParent());
    m_hGroup = static_cast<HSHBGROUP>(lParam);
    Relayout();
    return 0;
}

// A new view starts at the top again.
LRESULT CTKSHBListCtrl::OnGroupChanged(WPARAM, LPARAM lParam)
{
    if ((lParam & kSHBGroupView) != 0)
        m_geometry.SetScrollOffset(CPoint(0, 0));
    if ((lParam & (kSHBGroupView | kSHBGroupDescriptor)) != 0)
        Relayout();
    return 0;
}

LRESULT CTKSHBListCtrl::OnStyleChanged(WPARAM, LPARAM lParam)
{
    if ((lParam & kSHBStyleNoScrollButtons) != 0)
        Relayout();
    else if ((lParam & kSHBStyleNoItemDrag) != 0)
        CalculateItemRects();
    return 0;
}

// On an item of this list, with labels editable: "Rename Item" and "Remove
// Item" after a separator.
LRESULT CTKSHBListCtrl::OnContextMenuEntries(WPARAM, LPARAM lParam)
{
    const auto* pRecord = reinterpret_cast<const ShortcutBarContextMenu*>(lParam);
    if (pRecord == nullptr || pRecord->pMenu == nullptr || pRecord->pBar != m_pBar || pRecord->hGroup != m_hGroup)
        return 0;
    CPoint point = pRecord->point;
    ScreenToClient(&point);
    int nWhere = 0;
    if (HitTestPoint(point, nWhere) < 0 || (GetSwitches() & kSHBStyleEditItems) == 0)
        return 0;
    CMenu* pMenu = pRecord->pMenu;
    if (pMenu->GetMenuItemCount() > 0)
        pMenu->AppendMenu(MF_SEPARATOR);
    CString sText;
    sText.LoadString(IDS_TK_SHB_RENAME_ITEM);
    pMenu->AppendMenu(MF_STRING, ID_TK_SHB_RENAME_ITEM, sText);
    sText.LoadString(IDS_TK_SHB_REMOVE_ITEM);
    pMenu->AppendMenu(MF_STRING, ID_TK_SHB_REMOVE_ITEM, sText);
    return 0;
}

// --- label editing -------------------------------------------------------------------------------

// The editor starts over the item's text (a space's room for an empty
// label), all of it selected, in the item font; large icons edit several
// centred lines down to the list's bottom, small icons one line to its right
// edge. A label narrower than 10 pixels gets an editor 10 wide.
CTKSHBEdit* CTKSHBListCtrl::EditLabel(int nItem)
{
    if ((GetSwitches() & kSHBStyleEditItems) == 0 || nItem < 0 || nItem >= m_geometry.Count() || m_pEdit == nullptr)
        return nullptr;
    EndLabelEdit(TRUE);
    const CString sText = ListItemText(this, nItem);
    if (Notify(kSHBNotifyBeginItemEdit, nItem, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(sText))) != 0)
        return nullptr;
    CRect rectText = TextRectInClient(nItem);
    LOGFONT lf = {};
    GetItemFont(lf);
    CFont font;
    font.CreateFontIndirect(&lf);
    if (sText.IsEmpty()) {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(&font);
        const CSize sizeSpace = dc.GetTextExtent(" ", 1);
        dc.SelectObject(pOldFont);
        CTKSHBItemMeasure measure;
        measure.bText = true;
        measure.sizeText = sizeSpace;
        const CTKSHBItemRects& rects = m_geometry.Items()[nItem];
        measure.bImage = !rects.rectImage.IsRectEmpty();
        measure.sizeImage = CSize(rects.rectImage.Width() - 6, rects.rectImage.Height() - 6);
        const CTKSHBItemRects spaced = CTKSHBListGeometry::LayoutItem(GetView(), m_geometry.ClientRect().Width(), measure);
        rectText = spaced.rectText;
        rectText.OffsetRect(ItemRectInClient(nItem).TopLeft());
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rectInner = rectClient;
    rectInner.DeflateRect(0, CTKSHBListGeometry::kBorder);
    if ((rectText & rectInner) != rectText || rectText.IsRectEmpty())
        return nullptr;

    EditParameters params;
    params.nFlags = 0xFF;
    params.bGrow = TRUE;
    params.pszText = sText;
    params.nSelStart = 0;
    params.nSelEnd = -1;
    params.pFont = &font;
    if (GetView() == kSHBViewSmallIcons) {
        rectText.OffsetRect(-2, 0);
        params.dwStyle = kSmallIconEditStyle;
        params.rectMin = rectText;
        params.rectBounds.SetRect(rectText.left, rectText.top, rectClient.right, rectText.bottom);
        if (rectText.Width() < kMinLabelEditWidth) {
            params.rectMin.right = rectText.left + kMinLabelEditWidth;
            params.rectBounds.right = std::max(params.rectBounds.right, params.rectMin.right);
        }
    } else {
        params.dwStyle = kLargeIconEditStyle;
        params.rectMin = rectText;
        params.rectBounds.SetRect(rectClient.left, rectText.top, rectClient.right, rectClient.bottom - 2);
        if (rectText.Width() < kMinLabelEditWidth) {
            params.rectMin.left = (rectText.left + rectText.right - kMinLabelEditWidth) / 2;
            params.rectMin.right = params.rectMin.left + kMinLabelEditWidth;
            params.rectBounds.left = std::min(params.rectBounds.left, params.rectMin.left);
            params.rectBounds.right = std::max(params.rectBounds.right, params.rectMin.right);
        }
    }
    params.rect = rectText;
    if (!m_pEdit->StartEdit(params))
        return nullptr;
    m_nEditItem = nItem;
    return m_pEdit.get();
}

void CTKSHBListCtrl::EndLabelEdit(BOOL bSave)
{
    if (m_pEdit != nullptr && m_pEdit->IsEditing())
        m_pEdit->FinishEdit(bSave);
}

// The editor's end: a kept text goes to the owner, which may refuse it.
BOOL CTKSHBListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->code != kSHBNotifyEditEnded || m_pEdit == nullptr || pHeader->hwndFrom != m_pEdit->m_hWnd)
        return CListCtrl::OnNotify(wParam, lParam, pResult);
    const auto* pNotify = reinterpret_cast<const ShortcutBarNotify*>(lParam);
    const int nItem = std::exchange(m_nEditItem, -1);
    if (pNotify->lParam != 0 && nItem >= 0) {
        CString sText;
        m_pEdit->GetWindowText(sText);
        if (Notify(kSHBNotifyEndItemEdit, nItem, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(sText))) == 0)
            SetItemText(nItem, 0, sText);
    }
    *pResult = 0;
    return TRUE;
}

// --- info tips -----------------------------------------------------------------------------------

INT_PTR CTKSHBListCtrl::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if ((GetSwitches() & kSHBStyleInfoTips) == 0)
        return -1;
    int nWhere = 0;
    const int nItem = HitTestPoint(point, nWhere);
    const BOOL bOnItem = nWhere == CTKSHBListGeometry::kHitImage || nWhere == CTKSHBListGeometry::kHitText ||
                         nWhere == CTKSHBListGeometry::kHitBetweenImageAndText;
    if (nItem < 0 || !bOnItem)
        return -1;
    if (pTI != nullptr) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(nItem + 1);
        pTI->rect = BoundsInClient(nItem);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nItem + 1;
}

// The owner answers with a text of its own or fills the record's buffer; a
// buffer filled to its end is cut to leave room for the terminator.
BOOL CTKSHBListCtrl::OnNeedToolText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pDispInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    const int nTool = static_cast<int>(pNMHDR->idFrom);
    if (pNMHDR->hwndFrom == nullptr || nTool <= 0)
        return FALSE;
    ShortcutBarInfoTip tip;
    Notify(kSHBNotifyItemInfoTip, nTool - 1, reinterpret_cast<LPARAM>(&tip));
    const CString sText = tip.pszText != nullptr ? CString(tip.pszText) : TKInfoTipBufferText(tip.szText, sizeof(tip.szText));
    TKCopyInfoTipText(sText, pDispInfo->szText, sizeof(pDispInfo->szText));
    pDispInfo->lpszText = pDispInfo->szText;
    pDispInfo->hinst = tip.hInstance;
    *pResult = 0;
    return TRUE;
}

// --- dragging an item out -----------------------------------------------------------------

// The item's text as CF_TEXT and its whole record (text, data, icons, the
// owner's extra data) in the list's own format.
std::unique_ptr<COleDataSource> CTKSHBListCtrl::MakeItemData(int nItem)
{
    auto pSource = std::make_unique<COleDataSource>();
    Notify(kSHBNotifyPrepareItemDrag, nItem, reinterpret_cast<LPARAM>(pSource.get()));
    CTKSHBItemBlock block;
    block.m_sText = ListItemText(this, nItem);
    block.m_dwData = ListItemData(this, nItem);
    const int nImage = ListItemImage(this, nItem);
    const int kinds[] = {LVSIL_NORMAL, LVSIL_SMALL};
    for (int nKind = 0; nKind < 2 && nImage >= 0; ++nKind) {
        CImageList* pImages = GetImageList(kinds[nKind]);
        if (pImages != nullptr && nImage < pImages->GetImageCount())
            block.m_icons.push_back({nKind, IconBytes(pImages, nImage)});
    }
    ShortcutBarExtraData extra;
    Notify(kSHBNotifyGetDragData, nItem, reinterpret_cast<LPARAM>(&extra));
    if (extra.pData != nullptr && extra.dwSize > 0) {
        const BYTE* pBytes = static_cast<const BYTE*>(extra.pData);
        block.m_extra.assign(pBytes, pBytes + extra.dwSize);
    }
    const std::vector<BYTE> bytes = block.Write();
    pSource->CacheGlobalData(CF_TEXT, GlobalBlockOf(static_cast<LPCTSTR>(block.m_sText), block.m_sText.GetLength() + 1));
    if (CTKSHBItemFormat::Get() != 0)
        pSource->CacheGlobalData(CTKSHBItemFormat::Get(), GlobalBlockOf(bytes.data(), bytes.size()));
    return pSource;
}

// The drag itself runs after the mouse message that started it.
void CTKSHBListCtrl::PrepareItemDrag(int nItem)
{
    PostMessage(kSHBMsgStartDragItem, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(MakeItemData(nItem).release()));
}

LRESULT CTKSHBListCtrl::OnStartDragItem(WPARAM wParam, LPARAM lParam)
{
    StartDragItem(static_cast<int>(wParam), reinterpret_cast<COleDataSource*>(lParam));
    return 0;
}

// A move takes the item out of this list; when it was dropped into this
// same list before itself, it now lies one further down.
void CTKSHBListCtrl::StartDragItem(int nItem, COleDataSource* pDataSource)
{
    std::unique_ptr<COleDataSource> pOwned(pDataSource);
    if (Notify(kSHBNotifyBeginItemDrag, nItem) != 0)
        return;
    InvalidateItem(nItem);
    m_bDragSource = TRUE;
    m_nDragItem = nItem;
    m_nLastDropIndex = -1;
    if ((GetSwitches() & kSHBStyleItemDragImage) != 0) {
        POINT ptOrigin = {0, 0};
        m_pDragImage = std::make_unique<CImageList>();
        m_pDragImage->Attach(reinterpret_cast<HIMAGELIST>(SendMessage(LVM_CREATEDRAGIMAGE, nItem,
                                                                      reinterpret_cast<LPARAM>(&ptOrigin))));
        if (m_pDragImage->GetSafeHandle() != nullptr)
            m_pDragImage->BeginDrag(0, m_ptDragOffset);
    }
    const DROPEFFECT effect = pOwned->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, nullptr, GetDropSource());
    const BOOL bDroppedHere = m_nLastDropIndex >= 0;
    if ((effect & DROPEFFECT_MOVE) != 0) {
        const int nSource = bDroppedHere && m_nLastDropIndex <= nItem ? nItem + 1 : nItem;
        DeleteItem(nSource);
    }
    SetDropIndex(-1);
    if (m_pDragImage != nullptr) {
        CImageList::EndDrag();
        m_pDragImage.reset();
    }
    pOwned.reset();
    m_bDragSource = FALSE;
    m_nDragItem = -1;
    if ((effect & DROPEFFECT_MOVE) != 0 || bDroppedHere)
        Invalidate();
    POINT cursor = CTKSystem::Current().GetCursorPos();
    ScreenToClient(&cursor);
    WPARAM nKeys = 0;
    nKeys |= ::GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0;
    nKeys |= ::GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0;
    SendMessage(WM_LBUTTONUP, nKeys, MAKELPARAM(cursor.x, cursor.y));
    Notify(kSHBNotifyEndItemDrag, nItem, static_cast<LPARAM>(effect));
}

// The mouse has already moved far enough: the drag begins at once.
LRESULT CTKSHBListCtrl::OnDropBeginDrag(WPARAM, LPARAM lParam)
{
    reinterpret_cast<CTKDropParams*>(lParam)->dwResult = TRUE;
    return TRUE;
}

// --- dropping an item in -----------------------------------------------------------------------

LRESULT CTKSHBListCtrl::OnDropDragEnter(WPARAM, LPARAM lParam)
{
    auto& params = *reinterpret_cast<CTKDropParams*>(lParam);
    params.dwResult = OnDragEnter(params);
    return TRUE;
}

LRESULT CTKSHBListCtrl::OnDropDragOver(WPARAM, LPARAM lParam)
{
    auto& params = *reinterpret_cast<CTKDropParams*>(lParam);
    params.dwResult = OnDragOver(params);
    return TRUE;
}

LRESULT CTKSHBListCtrl::OnDropDragLeave(WPARAM, LPARAM lParam)
{
    OnDragLeave(*reinterpret_cast<CTKDropParams*>(lParam));
    return TRUE;
}

LRESULT CTKSHBListCtrl::OnDropDrop(WPARAM, LPARAM lParam)
{
    auto& params = *reinterpret_cast<CTKDropParams*>(lParam);
    params.dwResult = OnDrop(params);
    return TRUE;
}

DROPEFFECT CTKSHBListCtrl::OnDragEnter(CTKDropParams& params)
{
    if ((GetSwitches() & kSHBStyleNoDrop) != 0)
        return DROPEFFECT_NONE;
    m_bOleDragOver = TRUE;
    SetHotItem(-1);
    if (Notify(kSHBNotifyDragEnter, -1, reinterpret_cast<LPARAM>(&params)) != 0)
        return params.dwResult;
    if (m_pDragImage != nullptr && m_bDragSource) {
        POINT point = {params.point.x, params.point.y};
        ClientToScreen(&point);
        CImageList::DragEnter(CWnd::GetDesktopWindow(), CPoint(point.x, point.y));
    }
    return OnDragOver(params);
}

// Our own items only, moved, or copied with Ctrl; between items or beyond
// the first or last one. Near the top or bottom edge the list scrolls.
DROPEFFECT CTKSHBListCtrl::OnDragOver(CTKDropParams& params)
{
    if ((GetSwitches() & kSHBStyleNoDrop) != 0)
        return DROPEFFECT_NONE;
    if (Notify(kSHBNotifyDragOver, -1, reinterpret_cast<LPARAM>(&params)) != 0)
        return params.dwResult;
    if (m_pDragImage != nullptr && m_bDragSource) {
        POINT point = {params.point.x, params.point.y};
        ClientToScreen(&point);
        CImageList::DragMove(CPoint(point.x, point.y));
    }
    const CLIPFORMAT cfItem = CTKSHBItemFormat::Get();
    if (cfItem == 0 || params.pDataObject == nullptr || !params.pDataObject->IsDataAvailable(cfItem)) {
        SetDropIndex(-1);
        return DROPEFFECT_NONE;
    }
    UpdateDragScroll(params.point);
    const int nIndex = m_geometry.DropIndex(params.point);
    SetDropIndex(nIndex);
    if (nIndex < 0)
        return DROPEFFECT_NONE;
    return (params.dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CTKSHBListCtrl::UpdateDragScroll(CPoint point)
{
    const int nDirection = m_geometry.DragScrollDirection(point);
    if (nDirection < 0 && !m_rectUp.IsRectEmpty()) {
        if (!m_bScrollingUp)
            StartScrolling(TRUE, TRUE);
    } else if (nDirection > 0 && !m_rectDown.IsRectEmpty()) {
        if (!m_bScrollingDown)
            StartScrolling(FALSE, TRUE);
    } else if (IsScrolling()) {
        StopScrolling();
    }
}

void CTKSHBListCtrl::SetDropIndex(int nIndex)
{
    if (nIndex == m_nDropIndex)
        return;
    if (m_nDropIndex >= 0) {
        const CRect rectOld = DropPlaceholderRect(m_nDropIndex);
        InvalidateRect(&rectOld, FALSE);
    }
    m_nDropIndex = nIndex;
    if (nIndex >= 0) {
        const CRect rectNew = DropPlaceholderRect(nIndex);
        InvalidateRect(&rectNew, FALSE);
    }
}

void CTKSHBListCtrl::OnDragLeave(CTKDropParams& params)
{
    Notify(kSHBNotifyDragLeave, -1, reinterpret_cast<LPARAM>(&params));
    if (m_pDragImage != nullptr && m_bDragSource)
        CImageList::DragLeave(CWnd::GetDesktopWindow());
    SetDropIndex(-1);
    StopScrolling();
    m_bOleDragOver = FALSE;
}

// FALSE, and nothing inserted, when the dropped data is not a whole item.
BOOL CTKSHBListCtrl::OnDrop(CTKDropParams& params)
{
    m_bOleDragOver = FALSE;
    StopScrolling();
    if (Notify(kSHBNotifyDrop, -1, reinterpret_cast<LPARAM>(&params)) != 0)
        return static_cast<BOOL>(params.dwResult);
    const int nIndex = m_nDropIndex;
    BOOL bDropped = FALSE;
    if ((params.dropEffect & (DROPEFFECT_COPY | DROPEFFECT_MOVE)) != 0 && nIndex >= 0 && params.pDataObject != nullptr)
        bDropped = InsertDroppedItem(params.pDataObject);
    SetDropIndex(-1);
    if (bDropped && !m_bDragSource)
        Notify(kSHBNotifyEndItemDrag, -1, static_cast<LPARAM>(params.dropEffect));
    return bDropped;
}

// The block is read whole before anything changes: its icons go into the
// list's normal or small image list (a spare one of the list's own where it
// has none), then the item is inserted at the drop index.
BOOL CTKSHBListCtrl::InsertDroppedItem(COleDataObject* pDataObject)
{
    HGLOBAL hData = pDataObject->GetGlobalData(CTKSHBItemFormat::Get());
    if (hData == nullptr)
        return FALSE;
    CTKSHBItemBlock block;
    const void* pData = ::GlobalLock(hData);
    const BOOL bRead = block.Read(static_cast<const BYTE*>(pData), ::GlobalSize(hData));
    ::GlobalUnlock(hData);
    ::GlobalFree(hData);
    if (!bRead)
        return FALSE;
    std::vector<std::unique_ptr<CImageList>> icons;
    for (const CTKSHBItemIcon& icon : block.m_icons) {
        CMemFile file;
        file.Write(icon.bytes.data(), static_cast<UINT>(icon.bytes.size()));
        file.Seek(0, CFile::begin);
        CArchive ar(&file, CArchive::load);
        auto pIcon = std::make_unique<CImageList>();
        if (!pIcon->Read(&ar) || pIcon->GetImageCount() < 1)
            return FALSE;
        icons.push_back(std::move(pIcon));
    }
    int nImage = -1;
    for (size_t i = 0; i < icons.size(); ++i)
        nImage = AddDroppedIcon(icons[i].get(), block.m_icons[i].nKind);

    const int nIndex = m_nDropIndex;
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE | (m_bDragSource ? LVIF_PARAM : 0);
    item.iItem = nIndex;
    item.pszText = const_cast<LPSTR>(static_cast<LPCTSTR>(block.m_sText));
    item.iImage = nImage;
    item.lParam = static_cast<LPARAM>(block.m_dwData);
    m_bInsertingDrop = TRUE;
    const int nInserted = static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    m_bInsertingDrop = FALSE;
    if (nInserted < 0)
        return FALSE;
    if (m_bDragSource)
        m_nLastDropIndex = nInserted;
    ShortcutBarExtraData extra;
    extra.dwSize = static_cast<DWORD>(block.m_extra.size());
    extra.pData = block.m_extra.empty() ? nullptr : block.m_extra.data();
    Notify(kSHBNotifyDroppedData, nInserted, reinterpret_cast<LPARAM>(&extra));
    Invalidate();
    return TRUE;
}

int CTKSHBListCtrl::AddDroppedIcon(CImageList* pIcon, int nKind)
{
    const int nList = nKind == 0 ? LVSIL_NORMAL : LVSIL_SMALL;
    CImageList* pImages = GetImageList(nList);
    if (pImages == nullptr) {
        CImageList& spare = nKind == 0 ? m_spareNormalImages : m_spareSmallImages;
        const CSize size = IconSizeOf(pIcon);
        spare.DeleteImageList();
        if (!spare.Create(size.cx, size.cy, ILC_COLOR32 | ILC_MASK, 1, 4))
            return -1;
        SetImageList(&spare, nList);
        pImages = &spare;
    }
    HICON hIcon = pIcon->ExtractIcon(0);
    const int nImage = pImages->Add(hIcon);
    ::DestroyIcon(hIcon);
    return nImage;
}
