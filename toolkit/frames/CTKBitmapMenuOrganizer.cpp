/*
 * Replaces the window procedure of a frame and turns the popup menus that open under it into
 * owner-drawn ones, with images copied from the frame's toolbars. WindowProc is the way in: the
 * opening of a popup leads to its conversion, and the measure, draw, letter and command messages
 * are then answered from the converted menus until they are restored. In recently-used mode a
 * conversion takes out the items held as hidden and appends an expander item; choosing it restores
 * the menus and opens the popup again in full. The open popups, their windows and the current
 * depth are shared by the message handlers and the hooks, so the order in which these are updated
 * matters. A frame has to be attached before its images can be collected.
 */
#include "CTKBitmapMenuOrganizer.h"

#include "CTKBitmapMenu.h"
#include "CTKBitmapMenuPopupWnd.h"
#include "CTKMenuSkin.h"

#include <algorithm>
#include <cctype>

namespace {

// The organizers by the frame windows they are attached to.
std::map<HWND, CTKBitmapMenuOrganizer*>& AttachedOrganizers()
{
    // Keyed by window because the window procedure is static and gets only a handle. A local
    // static is built at its first use, so no order of start-up matters.
    static std::map<HWND, CTKBitmapMenuOrganizer*> s_organizers;
    return s_organizers;
}

// The thread hooks while a menu in recently-used mode is open, shared by all
// organizers.
HHOOK s_hMouseHook = nullptr;
HHOOK s_hKeyboardHook = nullptr;
// The thread's message filter while a converted popup is open: it sees the
// keys the menu loop reads.
HHOOK s_hMenuKeyHook = nullptr;

// The text buffers are one character longer than this, for the terminator.
const int kMaxConvertedItemText = 300;
// System commands shown in a maximised child's menu, as the toolkit's own ids.
const UINT kRestoreCommand = 28137;
const UINT kMinimizeCommand = 28138;
const UINT kCloseCommand = 28139;
// What a key message to a popup window carries as repeat count and scan code.
const LPARAM kEscapeKeyData = 0x00010001;
// The low word is the repeat count 1, bits 16 to 23 the scan code: 0x1C here. In the Down value
// below, 0x0150 is scan code 0x50 with bit 24, the extended-key flag, set.
const LPARAM kReturnKeyData = 0x001C0001;
const LPARAM kDownKeyData = 0x01500001;  // an extended key
// The most hidden submenus and the deepest path a stored state may hold:
// far beyond any menu, small enough to refuse a damaged value.
const DWORD kMaxStoredSubmenus = 4096;
const size_t kMaxPathDepth = 32;
// Closes each stored path. It cannot be taken for a position, since positions are non-negative
// ints.
const DWORD kPathEnd = 0xFFFFFFFF;
const char kSectionSuffix[] = "RecentlyUsedSubmenuItems";
const char kContentsEntry[] = "RUContents";
const char kSizeEntry[] = "RUItemsDataSize";

// Every field of an item, its text into szText.
BOOL GetFullItemInfo(CMenu* pMenu, int nPos, MENUITEMINFO& info, char (&szText)[kMaxConvertedItemText + 1])
{
    // The structure has to be filled anew before each call: the system writes the text through
    // dwTypeData and the text's length over cch. Afterwards dwTypeData points into the caller's
    // buffer, so whoever keeps the structure longer than the buffer must keep the text separately.
    info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_FTYPE | MIIM_STRING | MIIM_DATA;
    szText[0] = 0;
    info.dwTypeData = szText;
    info.cch = kMaxConvertedItemText;
    return pMenu->GetMenuItemInfo(nPos, &info, TRUE);
}

// A bitmap of the system's check-mark glyph nState (DFCS_MENUCHECK or
// DFCS_MENUBULLET), cx by cy, black on white.
void DrawCheckGlyph(CBitmap& bitmap, int cx, int cy, UINT nState)
{
    CClientDC dcScreen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    // Made from the screen DC, not from dc: a new memory DC holds a monochrome bitmap, and a
    // bitmap compatible with it would have no colours.
    bitmap.CreateCompatibleBitmap(&dcScreen, cx, cy);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    CRect rect(0, 0, cx, cy);
    // White is the colour SetMenuCheckImages passes as the mask, so this background becomes
    // transparent.
    dc.FillSolidRect(&rect, RGB(255, 255, 255));
    ::DrawFrameControl(dc.GetSafeHdc(), &rect, DFC_MENU, nState);
    // The bitmap must leave the DC before the caller adds it to an image list, which cannot use a
    // bitmap that is still selected.
    dc.SelectObject(pOld);
}

}  // namespace

CTKBitmapMenuOrganizer::CTKBitmapMenuOrganizer() = default;

// Detaching comes first, since it also restores the converted menus. The popups made by
// CreateOwnedPopupMenu are destroyed last, when no converted object is attached to them any more.
CTKBitmapMenuOrganizer::~CTKBitmapMenuOrganizer()
{
    DetachFrameWnd();
    for (CTKBitmapMenu* pMenu : std::vector<CTKBitmapMenu*>(m_convertedMenus))
        RestoreMenu(pMenu, TRUE);
    for (auto& pMenu : m_createdMenuObjects)
        pMenu->DestroyMenu();
}

// --- attaching -------------------------------------------------------------------

BOOL CTKBitmapMenuOrganizer::AttachFrameWnd(CFrameWnd* pFrameWnd)
{
    // An organizer serves one frame at a time, and the frame must have its window already.
    if (pFrameWnd == nullptr || m_pFrameWnd != nullptr || pFrameWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    m_pFrameWnd = pFrameWnd;
    m_hWndFrame = pFrameWnd->GetSafeHwnd();
    // WindowProc passes on to this procedure what it doesn't answer itself.
    m_pfnPrevious = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(m_hWndFrame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FrameWndProc)));
    AttachedOrganizers()[m_hWndFrame] = this;
    return TRUE;
}

// Returns the frame that was attached, null when there was none. A second call finds no window and
// no converted menu and so does nothing.
CFrameWnd* CTKBitmapMenuOrganizer::DetachFrameWnd()
{
    CFrameWnd* pFrame = m_pFrameWnd;
    if (m_hWndFrame != nullptr) {
        // The old procedure goes back only while ours is the outermost. If something else has
        // replaced the procedure since, writing the old one would cut that out of the chain.
        if (::IsWindow(m_hWndFrame) &&
            ::GetWindowLongPtr(m_hWndFrame, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&FrameWndProc))
            ::SetWindowLongPtr(m_hWndFrame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnPrevious));
        AttachedOrganizers().erase(m_hWndFrame);
    }
    m_pFrameWnd = nullptr;
    m_hWndFrame = nullptr;
    RestoreAllMenus();
    return pFrame;
}

CTKBitmapMenuOrganizer* CTKBitmapMenuOrganizer::FromWindow(HWND hWnd)
{
    auto it = AttachedOrganizers().find(hWnd);
    return it == AttachedOrganizers().end() ? nullptr : it->second;
}

// The hook procedures receive no object, so they find theirs through the main window: keys and
// clicks in menus reach only the organizer attached to it.
CTKBitmapMenuOrganizer* CTKBitmapMenuOrganizer::FromMainWindow()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd != nullptr ? FromWindow(pMainWnd->GetSafeHwnd()) : nullptr;
}

// Maps the three system commands to toolkit ids, SC_CLOSE to 28139 for instance, and leaves other
// ids as they are. An id that was mapped before comes out unchanged, so converting an item twice
// does no harm.
UINT CTKBitmapMenuOrganizer::ToolkitCommandOf(UINT nID)
{
    switch (nID) {
    case SC_MINIMIZE:
        return kMinimizeCommand;
    case SC_CLOSE:
        return kCloseCommand;
    case SC_RESTORE:
        return kRestoreCommand;
    default:
        return nID;
    }
}

// The inverse of ToolkitCommandOf: 28139 gives SC_CLOSE again, and other ids pass through.
UINT CTKBitmapMenuOrganizer::SystemCommandOf(UINT nID)
{
    switch (nID) {
    case kMinimizeCommand:
        return SC_MINIMIZE;
    case kCloseCommand:
        return SC_CLOSE;
    case kRestoreCommand:
        return SC_RESTORE;
    default:
        return nID;
    }
}

// --- images ----------------------------------------------------------------------

BOOL CTKBitmapMenuOrganizer::SetMenuCheckImages(int cx, int cy, UINT nCheckBitmapID, UINT nBulletBitmapID)
{
    // Both sizes zero stand for the system's check-mark size; a zero bitmap id below stands for
    // the system's own glyph.
    if (cx == 0 && cy == 0) {
        cx = ::GetSystemMetrics(SM_CXMENUCHECK);
        cy = ::GetSystemMetrics(SM_CYMENUCHECK);
    }
    // The image list is made again inside the same object, so image infos that hold its address
    // remain valid.
    m_checkImages.DeleteImageList();
    m_checkImages.Create(cx, cy, ILC_MASK | ILC_COLOR24, 2, 0);
    // The order fixes the image indexes: 0 is the check mark, which ImageInfoFor uses, and 1 the
    // bullet.
    const UINT nIDs[2] = {nCheckBitmapID, nBulletBitmapID};
    const UINT nGlyphs[2] = {DFCS_MENUCHECK, DFCS_MENUBULLET};
    for (int n = 0; n < 2; ++n) {
        CBitmap bitmap;
        if (nIDs[n] != 0)
            bitmap.LoadBitmap(nIDs[n]);
        else
            DrawCheckGlyph(bitmap, cx, cy, nGlyphs[n]);
        m_checkImages.Add(&bitmap, RGB(255, 255, 255));
    }
    return TRUE;
}

// The system's glyphs are drawn when a menu first needs a check mark, not
// when the frame is made: drawing them takes milliseconds of the start.
CImageList& CTKBitmapMenuOrganizer::CheckImages()
{
    if (m_checkImages.GetSafeHandle() == nullptr)
        SetMenuCheckImages(0, 0, 0, 0);
    return m_checkImages;
}

void CTKBitmapMenuOrganizer::ClearImages()
{
    // The infos point into the lists, so they go first.
    m_imageInfos.clear();
    m_imageLists.clear();
}

BOOL CTKBitmapMenuOrganizer::AutoSetMenuImage()
{
    if (m_pFrameWnd == nullptr)
        return FALSE;
    // The items of converted menus were given image infos that ClearImages frees, so the menus are
    // restored before that.
    RestoreAllMenus();
    ClearImages();
    POSITION pos = m_pFrameWnd->m_listControlBars.GetHeadPosition();
    while (pos != nullptr) {
        CControlBar* pBar = static_cast<CControlBar*>(m_pFrameWnd->m_listControlBars.GetNext(pos));
        // Toolbars that are disabled at this moment give no images.
        if (pBar->IsKindOf(RUNTIME_CLASS(CToolBar)) && pBar->IsWindowEnabled())
            AddToolBarImages(pBar);
    }
    return TRUE;
}

void CTKBitmapMenuOrganizer::AddToolBarImages(CWnd* pBar)
{
    HIMAGELIST hImages = reinterpret_cast<HIMAGELIST>(pBar->SendMessage(TB_GETIMAGELIST));
    if (hImages == nullptr)
        return;
    // The menus draw from a copy, so they don't depend on how long the toolbar keeps its own list.
    HIMAGELIST hCopy = ImageList_Duplicate(hImages);
    if (hCopy == nullptr)
        return;
    auto pCopy = std::make_unique<CImageList>();
    pCopy->Attach(hCopy);
    // Counted before the hot images are appended, because it is the offset at which they start.
    const int nNormalImages = pCopy->GetImageCount();
    HIMAGELIST hHot = reinterpret_cast<HIMAGELIST>(pBar->SendMessage(TB_GETHOTIMAGELIST));
    if (hHot != nullptr) {
        const int nHotImages = ImageList_GetImageCount(hHot);
        for (int n = 0; n < nHotImages; ++n) {
            // The list copies the icon it is given, so each extracted icon is destroyed here.
            HICON hIcon = ImageList_ExtractIcon(nullptr, hHot, n);
            pCopy->Add(hIcon);
            ::DestroyIcon(hIcon);
        }
    }
    const int nButtons = static_cast<int>(pBar->SendMessage(TB_BUTTONCOUNT));
    for (int n = 0; n < nButtons; ++n) {
        TBBUTTON button = {};
        pBar->SendMessage(TB_GETBUTTON, n, reinterpret_cast<LPARAM>(&button));
        // The iBitmap of a separator is its width, not an image index.
        if (button.fsStyle & TBSTYLE_SEP)
            continue;
        auto pInfo = std::make_unique<CTKImageInfo>();
        pInfo->pImageList = pCopy.get();
        pInfo->nImage = button.iBitmap;
        pInfo->bCheckMark = FALSE;
        // With 10 normal images, a button whose iBitmap is 3 gets image 3 and selected image 13,
        // the fourth of the appended hot images. Without a hot list the selected image is -1.
        pInfo->nSelectedImage = hHot != nullptr ? button.iBitmap + nNormalImages : -1;
        // When two bars hold the same command, the bar visited later replaces the earlier image.
        m_imageInfos[static_cast<UINT>(button.idCommand)] = std::move(pInfo);
    }
    // Moving the pointer leaves the list object where it is, so the addresses stored in the infos
    // above stay valid.
    m_imageLists.push_back(std::move(pCopy));
}

const CTKImageInfo* CTKBitmapMenuOrganizer::GetImageInfo(UINT nID) const
{
    // Only looks: an unknown command gives null and no entry is made, unlike in ImageInfoFor.
    auto it = m_imageInfos.find(nID);
    return it == m_imageInfos.end() ? nullptr : it->second.get();
}

const CTKImageInfo* CTKBitmapMenuOrganizer::ImageInfoFor(UINT nID)
{
    // The lookup makes an empty entry for an unknown id, which is filled with the check-mark image
    // and kept. Submenu items ask with id -1 and therefore share one entry.
    auto& pInfo = m_imageInfos[nID];
    if (pInfo == nullptr) {
        pInfo = std::make_unique<CTKImageInfo>();
        pInfo->pImageList = &CheckImages();
        pInfo->nImage = 0;
        pInfo->bCheckMark = TRUE;
        pInfo->nSelectedImage = -1;
    }
    return pInfo.get();
}

// --- menus -----------------------------------------------------------------------

CTKBitmapMenu* CTKBitmapMenuOrganizer::FindConvertedMenu(HMENU hMenu) const
{
    auto it = std::find_if(m_convertedMenus.begin(), m_convertedMenus.end(),
                           [hMenu](CTKBitmapMenu* pMenu) { return pMenu->m_hMenu == hMenu; });
    return it == m_convertedMenus.end() ? nullptr : *it;
}

CMenu* CTKBitmapMenuOrganizer::CreateOwnedPopupMenu()
{
    // The caller gets a plain pointer but not the ownership: the menu lives as long as the
    // organizer. Null means the system could not create it.
    auto pMenu = std::make_unique<CMenu>();
    if (!pMenu->CreatePopupMenu())
        return nullptr;
    m_createdMenuObjects.push_back(std::move(pMenu));
    return m_createdMenuObjects.back().get();
}

void CTKBitmapMenuOrganizer::OnInitMenuPopup(CMenu* pPopupMenu, UINT /*nIndex*/, BOOL /*bSysMenu*/)
{
    if (pPopupMenu == nullptr || pPopupMenu->m_hMenu == nullptr)
        return;
    CTKBitmapMenu* pMenu = dynamic_cast<CTKBitmapMenu*>(pPopupMenu);
    if (pMenu == nullptr)
        pMenu = FindConvertedMenu(pPopupMenu->m_hMenu);
    // A menu converted earlier and not restored since is used again. ConvertMenu needs to know the
    // difference, because it takes items out of new menus only.
    const BOOL bNew = pMenu == nullptr;
    if (bNew) {
        pMenu = new CTKBitmapMenu;
        // The object now holds a handle that belongs to someone else, and a CMenu destroys its
        // handle when it is deleted. RestoreMenu must therefore detach it before the object goes.
        pMenu->Attach(pPopupMenu->m_hMenu);
        m_convertedMenus.push_back(pMenu);
    }
    // The update handlers run before the conversion, so that the states and texts they set are the
    // ones it reads.
    if (m_pFrameWnd != nullptr)
        pMenu->UpdateCommandUI(m_pFrameWnd);
    ConvertMenu(pMenu, bNew);
    if (m_bCustomize) {
        pMenu->m_bCustomizable = TRUE;
        pMenu->m_pNotifyWnd = m_pCustomizeNotifyWnd;
        pMenu->m_bCustomizeMode = m_bCustomize;
    } else {
        pMenu->m_nCurrentItem = -1;
    }
}

// A letter one item holds runs it; a letter several share highlights the
// next of them (the message filter has normally moved there already).
LRESULT CTKBitmapMenuOrganizer::OnMenuChar(UINT nChar, UINT /*nFlags*/, CMenu* pMenu)
{
    // Answers in the form of WM_MENUCHAR, with the item's position in the low word and the action
    // in the high word: a letter held only by the item at position 4 gives 4 and MNC_EXECUTE. An
    // answer of 0 is MNC_IGNORE, used for menus that aren't converted and for letters no item
    // holds.
    CTKBitmapMenu* pBitmapMenu = pMenu != nullptr ? FindConvertedMenu(pMenu->m_hMenu) : nullptr;
    if (pBitmapMenu == nullptr)
        return 0;
    const char chKey = static_cast<char>(nChar);
    const std::vector<int> items = pBitmapMenu->Mnemonics().ItemsOf(chKey);
    if (items.empty())
        return 0;
    if (items.size() == 1)
        return MAKELRESULT(items.front(), MNC_EXECUTE);
    return MAKELRESULT(pBitmapMenu->Mnemonics().NextItem(chKey, pBitmapMenu->GetHighlightedItem()), MNC_SELECT);
}

// A letter that several items of the menu with the keyboard share moves the
// highlight to the next of them by the presses of Down that take it there,
// and the letter goes no further: the system's menu loop would run the
// first of them (Wine's runs it even when told to select it only).
BOOL CTKBitmapMenuOrganizer::OnMenuKey(const MSG& msg)
{
    // TRUE makes MenuKeyHookProc swallow the message. A letter held by fewer than two items is
    // left to the menu loop, which then asks through WM_MENUCHAR.
    if (msg.message != WM_CHAR && msg.message != WM_SYSCHAR)
        return FALSE;
    const CTKBitmapMenu* pMenu = FindConvertedMenu(m_hKeyMenu);
    const char chKey = static_cast<char>(msg.wParam);
    if (pMenu == nullptr || pMenu->Mnemonics().ItemsOf(chKey).size() < 2)
        return FALSE;
    const int nTarget = pMenu->Mnemonics().NextItem(chKey, pMenu->GetHighlightedItem());
    // With items at 0 and 2, a separator at 1 and the highlight on 0, one press reaches the item
    // at 2. The presses are posted because the menu loop takes its keys from the message queue.
    for (int nPresses = pMenu->DownPressesTo(nTarget); nPresses > 0; --nPresses)
        ::PostMessage(msg.hwnd, WM_KEYDOWN, VK_DOWN, kDownKeyData);
    return TRUE;
}

CMenu* CTKBitmapMenuOrganizer::FindMenuWithItem(CMenu* pMenu, UINT nID) const
{
    // Searches a whole level before any submenu of it, so an id that occurs twice is found in the
    // shallower place first along each branch.
    const int nCount = static_cast<int>(pMenu->GetMenuItemCount());
    // GetMenuItemID answers -1 for an item that opens a submenu, so this id names no particular
    // item and the first menu that has items is taken.
    if (nID == static_cast<UINT>(-1) && nCount > 0)
        return pMenu;
    for (int nPos = 0; nPos < nCount; ++nPos) {
        if (pMenu->GetMenuItemID(nPos) == nID)
            return pMenu;
    }
    for (int nPos = 0; nPos < nCount; ++nPos) {
        // MFC may return a temporary object here, which it deletes later at idle time. Callers
        // should use its handle at once and not keep the pointer.
        CMenu* pSubMenu = pMenu->GetSubMenu(nPos);
        CMenu* pFound = pSubMenu != nullptr ? FindMenuWithItem(pSubMenu, nID) : nullptr;
        if (pFound != nullptr)
            return pFound;
    }
    return nullptr;
}

LRESULT CTKBitmapMenuOrganizer::OnMeasureItem(int /*nIDCtl*/, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // The item info names its menu; an item without one is looked for by id.
    auto itOwner = std::find_if(m_convertedMenus.begin(), m_convertedMenus.end(), [&](CTKBitmapMenu* pMenu) {
        return pMenu->OwnsItemInfo(lpMeasureItemStruct->itemData);
    });
    // Three tries in order: the menu that owns the item info, then a search by command id, then
    // the innermost popup on record. If all fail the answer is 0, which WindowProc returns without
    // asking the previous procedure.
    CTKBitmapMenu* pFound = itOwner != m_convertedMenus.end() ? *itOwner : nullptr;
    for (CTKBitmapMenu* pMenu : m_convertedMenus) {
        if (pFound != nullptr)
            break;
        CMenu* pHolder = FindMenuWithItem(pMenu, lpMeasureItemStruct->itemID);
        pFound = pHolder != nullptr ? FindConvertedMenu(pHolder->m_hMenu) : nullptr;
    }
    if (pFound == nullptr && !m_openPopups.empty())
        pFound = FindConvertedMenu(m_openPopups.back());
    if (pFound == nullptr)
        return 0;
    pFound->MeasureItem(lpMeasureItemStruct);
    return TRUE;
}

BOOL CTKBitmapMenuOrganizer::IsItemToRemove(CMenu* pMenu, int nPos, const MENUITEMINFO& info,
                                            BOOL& bDropSeparators) const
{
    // A submenu is judged by its handle, another item by its id. Id 0, which plain separators
    // have, never counts as hidden.
    const BOOL bHidden = info.hSubMenu != nullptr ? !IsRecentlyUsedSubmenu(info.hSubMenu)
                                                  : info.wID != 0 && !IsRecentlyUsedCommand(info.wID);
    if (bHidden) {
        // A hidden item straight after a separator makes the following separators go until an item
        // is shown, so that no two are left side by side. In "Open, separator, hidden, separator,
        // Close" the first separator stays, the hidden item sets the flag, the second separator
        // goes and Close clears the flag. Looking at nPos - 1 works because ConvertMenu removes
        // nothing before its scan is over.
        if ((info.fType & MFT_SEPARATOR) == 0 && !bDropSeparators && nPos >= 1 && pMenu->GetMenuItemID(nPos - 1) == 0)
            bDropSeparators = TRUE;
        return TRUE;
    }
    if ((info.fType & MFT_SEPARATOR) && bDropSeparators)
        return TRUE;
    bDropSeparators = FALSE;
    return FALSE;
}

void CTKBitmapMenuOrganizer::ConvertItem(CTKBitmapMenu* pMenu, int nPos, MENUITEMINFO& info, const CString& sText)
{
    // Tells whether the info's text still counts. An item that has its info but is no longer
    // owner-drawn was given a new type since, for instance by an update handler that set its text,
    // and the info takes over the text just read.
    const BOOL bWasOwnerDrawn = (info.fType & MFT_OWNERDRAW) != 0;
    CTKItemInfo* pItem = pMenu->OwnsItemInfo(info.dwItemData) ? reinterpret_cast<CTKItemInfo*>(info.dwItemData) : nullptr;
    if (pItem == nullptr)
        pItem = pMenu->AddItemInfo(sText, ImageInfoFor(info.hSubMenu != nullptr ? static_cast<UINT>(-1) : info.wID));
    else if (!bWasOwnerDrawn)
        pItem->sText = sText;
    MENUITEMINFO update = {};
    update.cbSize = sizeof(update);
    update.fMask = MIIM_ID | MIIM_DATA | MIIM_FTYPE;
    // The other type bits are kept, so a separator remains recognisable as one after it becomes
    // owner-drawn.
    update.fType = info.fType | MFT_OWNERDRAW;
    update.wID = ToolkitCommandOf(info.wID);
    update.dwItemData = reinterpret_cast<ULONG_PTR>(pItem);
    pMenu->SetMenuItemInfo(nPos, &update, TRUE);
    pMenu->Mnemonics().Add(pItem->sText, nPos);
}

void CTKBitmapMenuOrganizer::ConvertMenu(CTKBitmapMenu* pMenu, BOOL bIsNew)
{
    pMenu->Mnemonics().Clear();
    // Only a first conversion takes items out. A menu opened again has them in m_savedItems
    // already, and its expander is in place.
    const BOOL bRemoveHidden = bIsNew && m_bRecentlyUsedMode && !m_bShowAll && !m_bCustomize;
    std::vector<SavedMenuItem> saved;
    // Starts as TRUE so that separators ahead of the first shown item go too.
    BOOL bDropSeparators = TRUE;
    const int nCount = static_cast<int>(pMenu->GetMenuItemCount());
    for (int nPos = 0; nPos < nCount; ++nPos) {
        char szText[kMaxConvertedItemText + 1];
        MENUITEMINFO info;
        if (!GetFullItemInfo(pMenu, nPos, info, szText))
            continue;
        if (bRemoveHidden && IsItemToRemove(pMenu, nPos, info, bDropSeparators)) {
            SavedMenuItem item;
            item.nPos = nPos;
            // The copied structure points to szText, which ends with this pass of the loop. The
            // text is kept in sText, and RestoreMenu sets the pointer again from there.
            item.info = info;
            item.sText = szText;
            saved.push_back(item);
            continue;
        }
        ConvertItem(pMenu, nPos, info, szText);
    }
    if (!saved.empty()) {
        CTKItemInfo* pExpander = pMenu->AddItemInfo(CString(), ImageInfoFor(kTKMenuExpanderID));
        // Appended behind all other items, so the positions saved above still hold for the removal
        // below.
        pMenu->AppendMenu(MF_OWNERDRAW, kTKMenuExpanderID, reinterpret_cast<LPCTSTR>(pExpander));
    }
    if (bIsNew) {
        // Backwards, so that a removal doesn't shift the items still to be removed: of positions 2
        // and 3, 3 goes first and 2 is still right. RemoveMenu, unlike DeleteMenu, leaves a
        // submenu's handle alive for putting it back.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            pMenu->RemoveMenu(it->nPos, MF_BYPOSITION);
        // Stored for new menus only: on a later conversion the list is empty and would wipe out
        // the items saved by the first.
        m_savedItems[pMenu] = std::move(saved);
    }
    // Measured last, when the items that will be shown are settled.
    pMenu->CalcExtents();
}

void CTKBitmapMenuOrganizer::RestoreMenu(CTKBitmapMenu* pMenu, BOOL bFull)
{
    // Leaves the list at once, so a caller that loops over m_convertedMenus has to loop over a
    // copy.
    m_convertedMenus.erase(std::remove(m_convertedMenus.begin(), m_convertedMenus.end(), pMenu),
                           m_convertedMenus.end());
    const int nLast = static_cast<int>(pMenu->GetMenuItemCount()) - 1;
    // ConvertMenu puts the expander last, so only the last item needs a look. It was added by the
    // conversion and is deleted for good.
    const BOOL bExpanderDeleted = nLast >= 0 && pMenu->GetMenuItemID(nLast) == kTKMenuExpanderID;
    if (bExpanderDeleted)
        pMenu->DeleteMenu(nLast, MF_BYPOSITION);
    const int nCount = static_cast<int>(pMenu->GetMenuItemCount());
    for (int nPos = 0; nPos < nCount; ++nPos) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_DATA;
        pMenu->GetMenuItemInfo(nPos, &info, TRUE);
        if ((info.fType & MFT_OWNERDRAW) == 0 || !pMenu->OwnsItemInfo(info.dwItemData))
            continue;
        // The item infos go with the menu object: no item keeps pointing at one.
        const CString sText = reinterpret_cast<CTKItemInfo*>(info.dwItemData)->sText;
        // The structure is used again for writing, and fMask decides what is written. Without
        // bFull only the item data is cleared and the item stays owner-drawn.
        info.fMask = MIIM_DATA;
        info.dwItemData = 0;
        if (bFull) {
            info.fMask |= MIIM_FTYPE;
            info.fType &= ~MFT_OWNERDRAW;
            // A separator has no text to get back, so only its type is restored.
            if ((info.fType & MFT_SEPARATOR) == 0) {
                info.fMask |= MIIM_STRING;
                info.dwTypeData = const_cast<LPTSTR>(static_cast<LPCTSTR>(sText));
            }
        }
        pMenu->SetMenuItemInfo(nPos, &info, TRUE);
    }
    auto itSaved = m_savedItems.find(pMenu);
    if (itSaved != m_savedItems.end()) {
        // Forwards, in contrast to the removal: with 2 and 3 taken out, inserting at 2 and then at
        // 3 puts both back where they were, because everything before each position is already
        // complete.
        for (SavedMenuItem& item : itSaved->second) {
            item.info.dwTypeData = const_cast<LPTSTR>(static_cast<LPCTSTR>(item.sText));
            if (item.info.fType & MFT_SEPARATOR)
                item.info.fMask &= ~MIIM_STRING;
            ::InsertMenuItem(pMenu->m_hMenu, item.nPos, TRUE, &item.info);
        }
        m_savedItems.erase(itSaved);
    }
    // Must come before the object is released: deleting an attached CMenu would destroy the
    // application's menu.
    pMenu->Detach();
    ReleaseMenuObject(pMenu, bExpanderDeleted);
}

// The menu being tracked (the menu bar's, restored while its popup is
// open, as the expander does) still serves its tracking and the skins that
// paint its popup: it waits for the end of the menu loop.
void CTKBitmapMenuOrganizer::ReleaseMenuObject(CTKBitmapMenu* pMenu, BOOL bHold)
{
    // m_pHeldMenu keeps a single object: holding another deletes the one held before. The handle
    // is detached by now, so deleting the object leaves the menu itself alone.
    if (pMenu == CTKBitmapMenu::GetTrackedBitmapMenu())
        m_menusAwaitingLoopEnd.emplace_back(pMenu);
    else if (bHold)
        m_pHeldMenu.reset(pMenu);
    else
        delete pMenu;
}

void CTKBitmapMenuOrganizer::RestoreAllMenus()
{
    // Loops over a copy because RestoreMenu erases from m_convertedMenus.
    for (CTKBitmapMenu* pMenu : std::vector<CTKBitmapMenu*>(m_convertedMenus))
        RestoreMenu(pMenu, TRUE);
}

// --- recently used items -------------------------------------------------------------

void CTKBitmapMenuOrganizer::ShowOnlyRecentlyUsedItems(BOOL bOnly)
{
    if (bOnly == m_bRecentlyUsedMode)
        return;
    // Set before the popups are laid out again, so they find the new mode.
    m_bRecentlyUsedMode = bOnly;
    for (CTKBitmapMenu* pMenu : m_convertedMenus) {
        CTKBitmapMenuPopupWnd* pPopup = pMenu->GetPopupWnd();
        if (pPopup != nullptr && pPopup->GetSafeHwnd() != nullptr) {
            pPopup->RecalcLayout();
            pPopup->RedrawWindow();
        }
    }
}

BOOL CTKBitmapMenuOrganizer::ExcludeFromRecentlyUsed(UINT nID)
{
    // The sets hold what is hidden, so a command counts as recently used until it is excluded.
    // TRUE means that something changed. Id 0 is refused, since separators carry it.
    return nID != 0 && m_hiddenCommands.insert(nID).second;
}

BOOL CTKBitmapMenuOrganizer::ExcludeSubmenuFromRecentlyUsed(HMENU hMenu)
{
    return hMenu != nullptr && m_hiddenSubmenus.insert(hMenu).second;
}

BOOL CTKBitmapMenuOrganizer::AddToRecentlyUsed(UINT nID)
{
    // TRUE only when the command was hidden until now; OnMenuCommand relies on this to tell the
    // frame about real changes only.
    return m_hiddenCommands.erase(nID) != 0;
}

BOOL CTKBitmapMenuOrganizer::AddSubmenuToRecentlyUsed(HMENU hMenu)
{
    return m_hiddenSubmenus.erase(hMenu) != 0;
}

BOOL CTKBitmapMenuOrganizer::IsRecentlyUsed(CMenu* pMenu, int nPos) const
{
    // Position -1, no item, counts as used.
    if (nPos == -1)
        return TRUE;
    CMenu* pSubMenu = pMenu->GetSubMenu(nPos);
    if (pSubMenu != nullptr)
        return IsRecentlyUsedSubmenu(pSubMenu->m_hMenu);
    return IsRecentlyUsedCommand(pMenu->GetMenuItemID(nPos));
}

void CTKBitmapMenuOrganizer::SaveRUCommands(CArchive& ar)
{
    // The count goes first, then the ids, each as a DWORD; LoadRUCommands reads the same layout.
    ar << static_cast<DWORD>(m_hiddenCommands.size());
    for (UINT nID : m_hiddenCommands)
        ar << static_cast<DWORD>(nID);
}

void CTKBitmapMenuOrganizer::LoadRUCommands(CArchive& ar)
{
    DWORD dwCount = 0;
    ar >> dwCount;
    // Checked before any memory is taken for the ids, so a damaged count cannot ask for a huge
    // block. The set in use stays as it is.
    if (dwCount > kMaxStoredSubmenus)
        return;
    std::vector<DWORD> ids(dwCount);
    // All ids are read before the old set is cleared, so a read that throws leaves the old set in
    // place.
    for (DWORD& dwID : ids)
        ar >> dwID;
    m_hiddenCommands.clear();
    for (DWORD dwID : ids)
        ExcludeFromRecentlyUsed(dwID);
}

BOOL CTKBitmapMenuOrganizer::FindSubmenuPath(HMENU hMenu, HMENU hTarget, std::vector<DWORD>& path) const
{
    // Fills path with the positions that lead from hMenu to hTarget: the submenu at position 3 of
    // the submenu at position 1 gives 1, 3. When nothing is found, path is left as it came in. An
    // invalid menu has a count of -1 and the loop doesn't run.
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int nPos = 0; nPos < nCount; ++nPos) {
        HMENU hSubMenu = ::GetSubMenu(hMenu, nPos);
        if (hSubMenu == nullptr)
            continue;
        path.push_back(static_cast<DWORD>(nPos));
        // Goes deeper only below the limit, so a path has at most kMaxPathDepth positions, the
        // most LoadRUSubmenus accepts.
        if (hSubMenu == hTarget || (path.size() < kMaxPathDepth && FindSubmenuPath(hSubMenu, hTarget, path)))
            return TRUE;
        path.pop_back();
    }
    return FALSE;
}

void CTKBitmapMenuOrganizer::SaveRUSubmenus(HMENU hRoot, CArchive& ar)
{
    // Submenus are stored as paths of positions, because their handles mean nothing in the next
    // run of the program.
    ar << static_cast<DWORD>(m_hiddenSubmenus.size());
    for (HMENU hMenu : m_hiddenSubmenus) {
        std::vector<DWORD> path;
        if (::IsMenu(hMenu) && FindSubmenuPath(hRoot, hMenu, path)) {
            for (DWORD dwPos : path)
                ar << dwPos;
        }
        // Written even when no path was found, so the number of paths matches the count. A submenu
        // at path 1, 3 and one that is gone are stored as 2, 1, 3, end, end when they come in that
        // order.
        ar << kPathEnd;
    }
}

BOOL CTKBitmapMenuOrganizer::LoadRUSubmenus(HMENU hRoot, CArchive& ar)
{
    // The whole stream is read here before the current set is touched, so an early return of FALSE
    // keeps the old set.
    std::vector<std::vector<DWORD>> paths;
    try {
        DWORD dwCount = 0;
        ar >> dwCount;
        if (dwCount > kMaxStoredSubmenus)
            return FALSE;
        paths.resize(dwCount);
        for (auto& path : paths) {
            for (DWORD dwPos = 0;;) {
                ar >> dwPos;
                if (dwPos == kPathEnd)
                    break;
                if (path.size() >= kMaxPathDepth)
                    return FALSE;
                path.push_back(dwPos);
            }
        }
    } catch (const CException&) {
        return FALSE;
    }
    m_hiddenSubmenus.clear();
    for (const auto& path : paths) {
        // An empty path belongs to a submenu that wasn't found when saving. It becomes null, not
        // the root, and is skipped.
        HMENU hMenu = path.empty() ? nullptr : hRoot;
        for (DWORD dwPos : path) {
            // Follows the path one level for each position. If the menu has changed and a position
            // no longer opens a submenu, the path is dropped without failing the load.
            hMenu = dwPos > static_cast<DWORD>(INT_MAX) ? nullptr : ::GetSubMenu(hMenu, static_cast<int>(dwPos));
            if (hMenu == nullptr)
                break;
        }
        if (hMenu != nullptr)
            ExcludeSubmenuFromRecentlyUsed(hMenu);
    }
    return TRUE;
}

namespace {

CString RecentlyUsedSection(const CString& sSection)
{
    // "Main" gives "Main_RecentlyUsedSubmenuItems"; an empty name gives the suffix alone.
    return sSection.IsEmpty() ? CString(kSectionSuffix) : sSection + "_" + kSectionSuffix;
}

}  // namespace

void CTKBitmapMenuOrganizer::SaveRUProfile(HMENU hRoot, const CString& sSection)
{
    CMemFile file(1024);
    {
        CArchive ar(&file, CArchive::store, 4096);
        SaveRUSubmenus(hRoot, ar);
        // Closing writes the archive's buffer into the file; before that the length read below
        // would be too small.
        ar.Close();
    }
    const UINT nLength = static_cast<UINT>(file.GetLength());
    std::vector<BYTE> bytes(nLength);
    // Writing left the file position at the end, so it goes back to the start for reading.
    file.Seek(0, CFile::begin);
    file.Read(bytes.data(), nLength);
    const CString sRUSection = RecentlyUsedSection(sSection);
    CWinApp* pApp = AfxGetApp();
    pApp->WriteProfileBinary(sRUSection, kContentsEntry, bytes.data(), nLength);
    // LoadRUProfile takes this entry as the sign that a state was stored and as the number of
    // bytes to use.
    pApp->WriteProfileInt(sRUSection, kSizeEntry, static_cast<int>(nLength));
}

BOOL CTKBitmapMenuOrganizer::LoadRUProfile(HMENU hRoot, const CString& sSection)
{
    const CString sRUSection = RecentlyUsedSection(sSection);
    CWinApp* pApp = AfxGetApp();
    // The default of -1 tells a missing entry from a stored size.
    const int nSize = static_cast<int>(pApp->GetProfileInt(sRUSection, kSizeEntry, -1));
    if (nSize == -1)
        return FALSE;
    LPBYTE pData = nullptr;
    UINT nBytes = 0;
    if (!pApp->GetProfileBinary(sRUSection, kContentsEntry, &pData, &nBytes))
        return FALSE;
    // GetProfileBinary allocates the block with new[] and leaves it to the caller; the owner frees
    // it on each return below.
    std::unique_ptr<BYTE[]> pOwned(pData);
    // Only the stored size is read, and only when the value holds it all.
    if (nSize < 0 || static_cast<UINT>(nSize) > nBytes)
        return FALSE;
    CMemFile file(1024);
    file.Write(pData, static_cast<UINT>(nSize));
    // Back to the start, so the archive reads what was just written.
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load, 4096);
    return LoadRUSubmenus(hRoot, ar);
}

// --- the frame's window procedure -----------------------------------------------------

LRESULT CALLBACK CTKBitmapMenuOrganizer::FrameWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // A window without an entry in the map gets the default handling.
    CTKBitmapMenuOrganizer* pOrganizer = FromWindow(hWnd);
    if (pOrganizer == nullptr)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    return pOrganizer->WindowProc(nMsg, wParam, lParam);
}

LRESULT CTKBitmapMenuOrganizer::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Copied because a handler may detach the frame, which clears m_hWndFrame, or destroy this
    // object. After the call below, members are used only once the check has passed.
    const HWND hWnd = m_hWndFrame;
    const WNDPROC pfnPrevious = m_pfnPrevious;
    if (nMsg == WM_NCDESTROY) {
        // The frame goes: it gets its own procedure back for its last message.
        DetachFrameWnd();
        return ::CallWindowProc(pfnPrevious, hWnd, nMsg, wParam, lParam);
    }
    // Controls send the same measure and draw messages, so CtlType is checked for a menu.
    if (nMsg == WM_MEASUREITEM && reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)->CtlType == ODT_MENU)
        return OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    if (nMsg == WM_DRAWITEM) {
        LPDRAWITEMSTRUCT pDraw = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
        CTKBitmapMenu* pMenu =
            pDraw->CtlType == ODT_MENU ? FindConvertedMenu(reinterpret_cast<HMENU>(pDraw->hwndItem)) : nullptr;
        // A menu that isn't converted falls through to the previous procedure.
        if (pMenu != nullptr) {
            pMenu->DrawItem(pDraw);
            return TRUE;
        }
    }
    // The frame's own procedure runs first, so its handling of an opening popup is finished before
    // the menu is converted.
    LRESULT lResult = ::CallWindowProc(pfnPrevious, hWnd, nMsg, wParam, lParam);
    // The frame may have been destroyed, and this organizer with it.
    if (!::IsWindow(hWnd) || FromWindow(hWnd) != this)
        return lResult;
    switch (nMsg) {
    case WM_MENUCHAR:
        // The letter is lowered before the lookup, and the answer replaces the one the previous
        // procedure gave.
        lResult = OnMenuChar(static_cast<UINT>(std::tolower(static_cast<unsigned char>(LOWORD(wParam)))),
                             HIWORD(wParam), CMenu::FromHandle(reinterpret_cast<HMENU>(lParam)));
        break;
    case WM_INITMENUPOPUP:
        OnInitMenuPopupMessage(reinterpret_cast<HMENU>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_MENUSELECT:
        // A message without a menu, as sent when a menu closes, leaves the last menu in place.
        // OnMenuKey looks up the letters in this one.
        if (lParam != 0)
            m_hKeyMenu = reinterpret_cast<HMENU>(lParam);
        if (!m_openPopups.empty() && reinterpret_cast<HMENU>(lParam) == m_openPopups.back())
            OnMenuSelectMessage(reinterpret_cast<HMENU>(lParam));
        break;
    case WM_EXITMENULOOP:
        OnExitMenuLoop(static_cast<BOOL>(wParam));
        break;
    case WM_COMMAND:
        // Menu commands have both values zero; an accelerator has 1 in the high word and a control
        // passes its handle in lParam.
        if (HIWORD(wParam) == 0 && lParam == 0)
            OnMenuCommand(LOWORD(wParam));
        break;
    case kTKSaveRecentlyUsed:
        // lParam points to the section name, which is read while the message is handled, so the
        // string must live until then. The same goes for the load message below.
        if (wParam != 0)
            SaveRUProfile(reinterpret_cast<HMENU>(wParam), reinterpret_cast<LPCTSTR>(lParam));
        break;
    case kTKLoadRecentlyUsed:
        if (wParam != 0)
            LoadRUProfile(reinterpret_cast<HMENU>(wParam), reinterpret_cast<LPCTSTR>(lParam));
        break;
    default:
        break;
    }
    return lResult;
}

void CTKBitmapMenuOrganizer::RefreshOpenDepth()
{
    // Counts from the outermost popup and stops at the first whose window is unknown, gone or
    // hidden: with a depth of 3 and the second popup closed the depth becomes 1. It only lowers
    // the depth; the stale entries stay until the next popup opens.
    int nOpen = 0;
    for (HMENU hMenu : m_openPopups) {
        auto it = m_popupWindows.find(hMenu);
        if (it == m_popupWindows.end() || !::IsWindow(it->second) || !::IsWindowVisible(it->second))
            break;
        ++nOpen;
    }
    m_nDepth = std::min(m_nDepth, nOpen);
}

void CTKBitmapMenuOrganizer::OnInitMenuPopupMessage(HMENU hMenu, UINT nIndex, BOOL bSysMenu)
{
    RefreshOpenDepth();
    // Drops the popups deeper than the one about to open. With three entries and a depth of 1, the
    // third goes here, the second hands over its window below and goes too, and the new popup
    // becomes the second entry at depth 2.
    while (static_cast<int>(m_openPopups.size()) > m_nDepth + 1) {
        m_popupWindows.erase(m_openPopups.back());
        m_openPopups.pop_back();
    }
    if (static_cast<int>(m_openPopups.size()) == m_nDepth + 1) {
        // A popup opening in place of the one at this depth takes its window.
        auto it = m_popupWindows.find(m_openPopups.back());
        if (it != m_popupWindows.end()) {
            // Read before the erase, which makes the iterator invalid.
            const HWND hPopupWnd = it->second;
            m_popupWindows.erase(it);
            m_popupWindows[hMenu] = hPopupWnd;
        }
        m_openPopups.pop_back();
    }
    ++m_nDepth;
    // The system menu is not converted.
    if (bSysMenu)
        return;
    OnInitMenuPopup(CMenu::FromHandle(hMenu), nIndex, FALSE);
    m_hKeyMenu = hMenu;
    // One hook serves all popups of the loop: the first sets it and RemoveHooks takes it away when
    // the loop ends.
    if (s_hMenuKeyHook == nullptr)
        s_hMenuKeyHook = ::SetWindowsHookEx(WH_MSGFILTER, &MenuKeyHookProc, nullptr, ::GetCurrentThreadId());
    // A menu tracked under the menu bar is the tracked menu already.
    if (m_nDepth == 1 && CTKBitmapMenu::GetTrackedBitmapMenu() == nullptr)
        CTKBitmapMenu::SetTrackedMenu(FindConvertedMenu(hMenu));
    // Added after the conversion, so until then the list holds only the popups that were open
    // before.
    m_openPopups.push_back(hMenu);
}

void CTKBitmapMenuOrganizer::OnMenuSelectMessage(HMENU hMenu)
{
    // When an item of the innermost popup is selected, the topmost window is taken as that popup's
    // window. RefreshOpenDepth, OnMouseButton and OnExpanderChosen depend on this record.
    HWND hPopupWnd = ::GetTopWindow(nullptr);
    if (hPopupWnd != nullptr)
        m_popupWindows[hMenu] = hPopupWnd;
    if (!m_bRecentlyUsedMode)
        return;
    // Set once for each menu loop; the null check keeps further selections from adding a second
    // hook.
    if (s_hMouseHook == nullptr)
        s_hMouseHook = ::SetWindowsHookEx(WH_MOUSE, &MouseHookProc, nullptr, ::GetCurrentThreadId());
    if (s_hKeyboardHook == nullptr)
        s_hKeyboardHook = ::SetWindowsHookEx(WH_KEYBOARD, &KeyboardHookProc, nullptr, ::GetCurrentThreadId());
}

// bTrackedPopup: the system's message from within the tracking of a popup,
// whose menu object is still in use until the tracking returns.
void CTKBitmapMenuOrganizer::OnExitMenuLoop(BOOL bTrackedPopup)
{
    // Showing everything lasts for one menu loop. The menus are restored so that their next
    // opening is a first conversion, which takes the hidden items out again.
    if (m_bShowAll) {
        m_bShowAll = FALSE;
        if (m_bRecentlyUsedMode)
            RestoreAllMenus();
    }
    m_nDepth = 0;
    m_hKeyMenu = nullptr;
    // Stands between the restore and the clearing: a tracked menu restored above was put on the
    // waiting list, and the pointer to it must be dropped before that list deletes it.
    CTKBitmapMenu::SetTrackedMenu(nullptr);
    if (!bTrackedPopup)
        m_menusAwaitingLoopEnd.clear();
    RemoveHooks();
}

void CTKBitmapMenuOrganizer::RemoveHooks()
{
    if (s_hMouseHook != nullptr)
        ::UnhookWindowsHookEx(s_hMouseHook);
    if (s_hKeyboardHook != nullptr)
        ::UnhookWindowsHookEx(s_hKeyboardHook);
    if (s_hMenuKeyHook != nullptr)
        ::UnhookWindowsHookEx(s_hMenuKeyHook);
    // Cleared so that the next menu loop sets the hooks again.
    s_hMouseHook = s_hKeyboardHook = s_hMenuKeyHook = nullptr;
}

void CTKBitmapMenuOrganizer::OnMenuCommand(UINT nID)
{
    if (nID == kTKMenuExpanderID) {
        OnExpanderChosen();
        return;
    }
    // The list of open popups isn't emptied when the loop ends, so it can still tell the path that
    // led to the command.
    if (nID < 1 || !m_bRecentlyUsedMode || m_openPopups.empty())
        return;
    BOOL bChanged = AddToRecentlyUsed(nID);
    // Starts at 1: the outermost popup is left out, and the submenus opened below it become
    // recently used. The call stands left of || so that it runs for each of them, even after a
    // change was found.
    for (size_t n = 1; n < m_openPopups.size(); ++n)
        bChanged = AddSubmenuToRecentlyUsed(m_openPopups[n]) || bChanged;
    if (bChanged)
        ::SendMessage(m_hWndFrame, kTKRecentlyUsedChanged, 0, 0);
}

void CTKBitmapMenuOrganizer::OnExpanderChosen()
{
    // Puts the hidden items back. With m_bShowAll set, the conversion at the next opening leaves
    // them in.
    RestoreAllMenus();
    m_bShowAll = TRUE;
    RefreshOpenDepth();
    // Without a popup still visible there is nothing to close and open again.
    if (m_nDepth == 0 || m_nDepth > static_cast<int>(m_openPopups.size()))
        return;
    const BOOL bOwnMenu = ::GetMenu(m_hWndFrame) != nullptr;
    // Holds back the painting of the frame while the popup closes. The call fails when another
    // window is locked already, and then bLocked is FALSE and no unlock is due.
    const BOOL bLocked = !bOwnMenu && m_nDepth == 1 && ::LockWindowUpdate(m_hWndFrame);
    const HMENU hInner = m_openPopups[m_nDepth - 1];
    const HWND hInnerWnd = m_popupWindows[hInner];
    // Escape closes the innermost popup, and Return to the window one level up opens it again. At
    // depth 2 the inner popup is entry 1 and Return goes to the window of entry 0; at depth 1 it
    // goes to the frame.
    const HWND hReopenWnd = m_nDepth < 2 ? m_hWndFrame : m_popupWindows[m_openPopups[m_nDepth - 2]];
    if (bOwnMenu)
        ::PostMessage(hInnerWnd, WM_KEYDOWN, VK_ESCAPE, kEscapeKeyData);
    else
        ::SendMessage(hInnerWnd, WM_KEYDOWN, VK_ESCAPE, kEscapeKeyData);
    if (bLocked)
        ::LockWindowUpdate(nullptr);
    // Menus may have been converted again while the Escape was handled. They are restored too,
    // except the innermost one while its popup window still exists.
    for (CTKBitmapMenu* pMenu : std::vector<CTKBitmapMenu*>(m_convertedMenus)) {
        auto it = m_popupWindows.find(pMenu->m_hMenu);
        if (!::IsMenu(pMenu->m_hMenu) || it == m_popupWindows.end() || !::IsWindow(it->second) ||
            pMenu->m_hMenu != hInner)
            RestoreMenu(pMenu, TRUE);
    }
    if (bLocked)
        return;
    if (bOwnMenu)
        ::PostMessage(hReopenWnd, WM_KEYDOWN, VK_RETURN, kReturnKeyData);
    else
        ::SendMessage(hReopenWnd, WM_KEYDOWN, VK_RETURN, kReturnKeyData);
}

void CTKBitmapMenuOrganizer::OnMouseButton(UINT nMsg, CPoint ptScreen)
{
    const HWND hWndUnder = ::WindowFromPoint(ptScreen);
    for (size_t nLevel = 0; nLevel < m_openPopups.size(); ++nLevel) {
        const HMENU hMenu = m_openPopups[nLevel];
        auto it = m_popupWindows.find(hMenu);
        if (it == m_popupWindows.end() || it->second != hWndUnder)
            continue;
        // Closes the popups above the clicked one, innermost first: with three open and the click
        // in entry 0, entry 2 and then entry 1 get an Escape.
        for (size_t nAbove = m_openPopups.size(); nAbove-- > nLevel + 1;) {
            auto itAbove = m_popupWindows.find(m_openPopups[nAbove]);
            if (itAbove != m_popupWindows.end())
                ::SendMessage(itAbove->second, WM_KEYDOWN, VK_ESCAPE, kEscapeKeyData);
        }
        // The clicked popup is now the innermost, so a popup opened from it replaces the old
        // entries above it.
        m_nDepth = static_cast<int>(nLevel) + 1;
        const int nItem = ::MenuItemFromPoint(nullptr, hMenu, ptScreen);
        // A press on the expander does nothing yet; the release or a double click chooses it. The
        // command is posted, so it runs after the hook has returned.
        const BOOL bButtonDown = nMsg == WM_LBUTTONDOWN || nMsg == WM_RBUTTONDOWN;
        if (nItem >= 0 && ::GetMenuItemID(hMenu, nItem) == kTKMenuExpanderID && !bButtonDown)
            ::PostMessage(m_hWndFrame, WM_COMMAND, kTKMenuExpanderID, 0);
        return;
    }
}

LRESULT CALLBACK CTKBitmapMenuOrganizer::MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // The hook rules require that a negative code is passed on without being looked at.
    if (nCode >= 0) {
        switch (wParam) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK: {
            CTKBitmapMenuOrganizer* pOrganizer = FromMainWindow();
            if (pOrganizer != nullptr)
                pOrganizer->OnMouseButton(static_cast<UINT>(wParam), reinterpret_cast<MOUSEHOOKSTRUCT*>(lParam)->pt);
            break;
        }
        default:
            break;
        }
    }
    return ::CallNextHookEx(s_hMouseHook, nCode, wParam, lParam);
}

LRESULT CALLBACK CTKBitmapMenuOrganizer::MenuKeyHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // This kind of hook also sees the messages of dialogs and message boxes, so only those of a
    // menu are examined. Returning TRUE keeps the message from the menu loop.
    if (nCode == MSGF_MENU) {
        CTKBitmapMenuOrganizer* pOrganizer = FromMainWindow();
        if (pOrganizer != nullptr && pOrganizer->OnMenuKey(*reinterpret_cast<const MSG*>(lParam)))
            return TRUE;
    }
    return ::CallNextHookEx(s_hMenuKeyHook, nCode, wParam, lParam);
}

LRESULT CALLBACK CTKBitmapMenuOrganizer::KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    return ::CallNextHookEx(s_hKeyboardHook, nCode, wParam, lParam);
}
