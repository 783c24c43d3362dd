/*
 * Runs a flat toolbar whose separators can carry child windows, and which can be edited in place,
 * dragged by its body and painted by a skin. The hosted windows are kept in a map keyed by button
 * index, so WindowProc catches inserts, deletes and moves and renumbers the map after the control
 * has made the change. UpdateSizes then places the windows and lays out the docking frame, unless
 * m_bInsertingSeparator holds it back during compound edits. Work caused by position changes is
 * noted in m_nUpdateFlags and done in the next idle pass.
 */
#include "CTKCoolToolBar.h"

#include "AfxWindowGeometry.h"
#include "CToolBarCmdUI.h"
#include "CTKCustomButtonRegistry.h"
#include "CTKHostedControl.h"
#include "CTKSizeDockBar.h"
#include "CTKSystem.h"
#include "CTKToolBarProfile.h"

#include <algorithm>
#include <cstring>
#include <functional>

IMPLEMENT_DYNAMIC(CTKCoolToolBar, CMFCToolBar)

namespace {

// The drag-and-drop steps the bar's drop target hands to the bar.
const UINT kDragEnter = 0x80AD;
const UINT kDragLeave = 0x80AE;
const UINT kDragOver = 0x80AF;
const UINT kDrop = 0x80B1;

// From this version of the common controls on, the toolbar keeps the
// drop-down arrows in its extended style and can be transparent.
const DWORD kComCtl471 = 0x00040047;

// The update work left for the next idle pass.
const UINT kUpdateSizes = 1;
const UINT kUpdateHostedWindows = 2;

// A hosted window sits 2 pixels inside its separator on either side; a
// combo box is placed for a 22-pixel button.
const int kHostedWindowInset = 2;
const int kComboButtonHeight = 22;

// The version is packed with the major number in the high word, so a plain comparison orders it:
// 4.71 is 0x00040047 and passes, 4.70 is 0x00040046 and does not, 5.80 is 0x00050050 and passes.
BOOL HasExtendedStyles()
{
    return CTKSystem::Current().GetComCtlVersion() >= kComCtl471;
}

BOOL IsSeparator(const TBBUTTON& button)
{
    return (button.fsStyle & TBSTYLE_SEP) != 0;
}

CString LoadText(UINT nID)
{
    CString text;
    if (nID != 0)
        text.LoadString(nID);
    return text;
}

// A command's string is its prompt, a line feed and its tip.
CString PromptOf(UINT nID)
{
    const CString text = LoadText(nID);
    // "Open a file\nOpen" has its line feed at 11, so Left(11) gives "Open a file". A string
    // without a line feed is all prompt.
    const int nNewLine = text.Find('\n');
    return nNewLine >= 0 ? text.Left(nNewLine) : text;
}

CString TipOf(UINT nID)
{
    const CString text = LoadText(nID);
    const int nNewLine = text.Find('\n');
    // With the line feed at 11, Mid(12) starts just after it. A string without one has no tip, and
    // callers test for the empty result.
    return nNewLine >= 0 ? text.Mid(nNewLine + 1) : CString();
}

// Looks the command up in the main window's menu, submenus included, since MF_BYCOMMAND searches
// them too. No main window, no menu or no such item gives an empty text.
CString MenuTextOf(UINT nID)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    HMENU hMenu = pMainWnd != nullptr ? ::GetMenu(pMainWnd->m_hWnd) : nullptr;
    if (hMenu == nullptr)
        return CString();
    char szText[256] = {};
    if (::GetMenuStringA(hMenu, nID, szText, sizeof(szText), MF_BYCOMMAND) <= 0)
        return CString();
    CString text(szText);
    // The shortcut after the tab is dropped: "Open\tCtrl+O" becomes "Open".
    const int nTab = text.Find('\t');
    return nTab >= 0 ? text.Left(nTab) : text;
}

CString TextOfType(UINT nID, int nTextType)
{
    switch (nTextType) {
    case kTKTextPrompt:
        return PromptOf(nID);
    case kTKTextTip:
        return TipOf(nID);
    case kTKTextMenu:
        return MenuTextOf(nID);
    default:
        return CString();
    }
}

// The room the small icon takes at the bar's start.
CSize IconSpace(HICON hIcon, BOOL bHorz)
{
    if (hIcon == nullptr)
        return CSize(0, 0);
    // The room is taken along the bar's length and the other axis stays 0: a 16-pixel icon takes
    // 18 pixels of width on a horizontal bar, or 18 of height on a vertical one.
    return bHorz ? CSize(::GetSystemMetrics(SM_CXSMICON) + 2, 0) : CSize(0, ::GetSystemMetrics(SM_CYSMICON) + 2);
}

// The new index of a button after an edit of the control; -1: it is gone.
using CIndexMap = std::function<int(int)>;

int Remap(int nIndex, const CIndexMap& newIndex)
{
    // An index of -1 means that no button is chosen; it bypasses the mapping so that it stays -1
    // whatever the edit was.
    return nIndex >= 0 ? newIndex(nIndex) : -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTKCoolToolBar, CMFCToolBar)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_NOTIFY_REFLECT(TBN_DROPDOWN, OnDropDown)
    ON_NOTIFY_REFLECT(TBN_QUERYINSERT, OnQueryInsertDelete)
    ON_NOTIFY_REFLECT(TBN_QUERYDELETE, OnQueryInsertDelete)
    ON_NOTIFY_REFLECT(TBN_BEGINDRAG, OnBeginEndDrag)
    ON_NOTIFY_REFLECT(TBN_ENDDRAG, OnBeginEndDrag)
    ON_NOTIFY_REFLECT(TBN_TOOLBARCHANGE, OnToolBarChange)
    ON_NOTIFY_REFLECT(TBN_GETBUTTONINFOA, OnGetButtonInfo)
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETTINGCHANGE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(kDragEnter, OnDragEnter)
    ON_MESSAGE(kDragOver, OnDragOver)
    ON_MESSAGE(kDragLeave, OnDragLeave)
    ON_MESSAGE(kDrop, OnDrop)
END_MESSAGE_MAP()

CTKCoolToolBar::CTKCoolToolBar() : m_toolbarSkin(&CTKSkin::GetToolbarSkin)
{
    const CTKWindowsVersion version = CTKSystem::Current().GetWindowsVersion();
    m_bWindowsNTRunning = !version.bWin95Family && version.dwMajor >= 4;
}

// --- creation -------------------------------------------------------------

BOOL CTKCoolToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder),
                    nID);
}

// Flat always; from comctl32 4.71 on also transparent (except in an MDI
// child, whose background is not the frame's), without borders and with
// the drop-down arrows asked for before (SetDropDownArrow), by default
// with them. The control is made with its styles: each change after is a
// layout and a repaint of the control.
BOOL CTKCoolToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    const BOOL bExtended = HasExtendedStyles();
    if (bExtended) {
        // Keeps the bar's own painting out of the areas its hosted windows cover.
        dwStyle |= WS_CLIPCHILDREN;
        rcBorders.SetRectEmpty();
    }
    // A missing parent counts as one that is not an MDI child, so such a bar becomes transparent.
    const BOOL bTransparent =
        bExtended && !(pParentWnd != nullptr && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)));
    const DWORD dwFlatStyles = bTransparent ? (TBSTYLE_FLAT | TBSTYLE_TRANSPARENT) : TBSTYLE_FLAT;
    if (!CMFCToolBar::CreateEx(pParentWnd, dwCtrlStyle | dwFlatStyles, dwStyle, rcBorders, nID))
        return FALSE;
    // Some controls make every flat bar transparent themselves.
    ModifyStyle(bTransparent ? 0 : TBSTYLE_TRANSPARENT, dwFlatStyles);
    if (bExtended)
        SetDropDownArrow(m_bDropDownArrow);
    // TB_ADDSTRING takes a list of zero-terminated strings closed by one more zero, hence two
    // bytes for an empty text.
    static const char kNoStrings[2] = {};
    SendMessage(TB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNoStrings));
    return TRUE;
}

void CTKCoolToolBar::EnableDocking(DWORD dwDockStyle, BOOL bFlag)
{
    CMFCToolBar::EnableDocking(dwDockStyle);
    m_bDockContextFlag = bFlag;
}

// --- buttons --------------------------------------------------------------

int CTKCoolToolBar::ButtonCount() const
{
    return static_cast<int>(::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0));
}

TBBUTTON CTKCoolToolBar::GetButton(int nIndex) const
{
    // The block is filled beforehand so that a call that writes nothing still gives defined
    // values: command 0, no style bits and no string.
    TBBUTTON button = {};
    button.iString = -1;
    ::SendMessage(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&button));
    return button;
}

// The control copies a text cut to the buffer it is given: the buffer
// grows until the text is shorter than it.
CString CTKCoolToolBar::GetButtonText(int nIndex) const
{
    const size_t kMaxTextBuffer = 0x10000;
    std::vector<char> text(256);
    for (;;) {
        TBBUTTONINFOA info = {};
        info.cbSize = sizeof(info);
        info.dwMask = TBIF_TEXT | TBIF_BYINDEX;
        info.pszText = text.data();
        info.cchText = static_cast<int>(text.size());
        // Emptied before each call, so that a button whose text the control does not write reads
        // as empty and not as the remains of the pass before.
        text[0] = '\0';
        if (::SendMessage(m_hWnd, TB_GETBUTTONINFOA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info)) < 0)
            return CString();
        text.back() = '\0';
        // A text that fills the buffer may have been cut, so it is read again. One of 300
        // characters comes back as 255 from the first pass, 256 is not below 256, and the second
        // pass with 512 bytes returns it whole. At kMaxTextBuffer the text is returned even if
        // cut, which ends the loop.
        if (std::strlen(text.data()) + 1 < text.size() || text.size() >= kMaxTextBuffer)
            return CString(text.data());
        text.assign(text.size() * 2, '\0');
    }
}

void CTKCoolToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    TBBUTTONINFOA info = {};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_TEXT | TBIF_BYINDEX;
    // The structure serves reading and writing alike and so wants a writable pointer; when
    // setting, the control just reads from it.
    info.pszText = const_cast<LPSTR>(lpszText);
    SendMessage(TB_SETBUTTONINFOA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info));
}

// Places the hosted windows first, even on a hidden bar, so that they are right when it is shown;
// the layout and painting are left out until then. With bRecalcLayout the docking frame is laid
// out again; bRedraw adds a new frame calculation. Inside a guarded edit the call does nothing,
// and whoever holds the guard has to call again afterwards.
void CTKCoolToolBar::UpdateSizes(BOOL bRecalcLayout, BOOL bRedraw)
{
    if (m_bInsertingSeparator)
        return;
    PlaceCustomButtons();
    if (!IsWindowVisible())
        return;
    if (bRecalcLayout && LayOutDockingFrame()) {
        // RedrawButton has just painted the button at once, so its rectangle is validated to keep
        // the next WM_PAINT from painting it a second time.
        for (int i = 0; i < ButtonCount(); ++i) {
            RedrawButton(i);
            CRect rect;
            GetItemRect(i, &rect);
            ValidateRect(&rect);
        }
    }
    // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE even though size and place stay, which
    // is how a new icon gets its room in OnNcCalcSize.
    if (bRedraw)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    else if (!bRecalcLayout)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

BOOL CTKCoolToolBar::LayOutDockingFrame()
{
    CFrameWnd* pFrame = GetDockingFrame();
    if (pFrame == nullptr || !IsWindowVisible())
        return FALSE;
    // While the flag is set, OnWindowPosChanged records a change between floating and docked but
    // does not act on it; acting would call UpdateSizes and so start another layout inside this
    // one.
    m_bRecalcLayout = TRUE;
    pFrame->RecalcLayout();
    m_bRecalcLayout = FALSE;
    return TRUE;
}

void CTKCoolToolBar::RedrawButton(int nIndex)
{
    // Callers pass -1 for "no button", for example the old selection when nothing was selected, so
    // an index out of range is a normal case here.
    if (nIndex < 0 || nIndex >= ButtonCount())
        return;
    CRect rect;
    GetItemRect(nIndex, &rect);
    const UINT nFlags = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
    RedrawWindow(&rect, nullptr, nFlags);
    auto it = m_mapCustomButtons.find(nIndex);
    CWnd* pWnd = it != m_mapCustomButtons.end() ? it->second.pControl->GetHostedWindow() : nullptr;
    if (pWnd != nullptr && pWnd->m_hWnd != nullptr)
        pWnd->RedrawWindow(&rect, nullptr, nFlags);
}

void CTKCoolToolBar::SetTextType(UINT nFirstID, UINT nLastID, int nTextType)
{
    // A type outside the known range becomes kTKTextNone. The type is kept because OnToolBarChange
    // applies it again after the buttons have been changed.
    m_nTextType = (nTextType >= kTKTextPrompt && nTextType <= kTKTextNone) ? nTextType : kTKTextNone;
    if (m_nTextType != kTKTextUnchanged)
        ApplyTextType(nFirstID, nLastID);
}

void CTKCoolToolBar::ApplyTextType(UINT nFirstID, UINT nLastID)
{
    for (int i = 0; i < ButtonCount(); ++i) {
        const TBBUTTON button = GetButton(i);
        const UINT nID = static_cast<UINT>(button.idCommand);
        // Both ends of the command range are included; separators keep whatever they have,
        // whatever their command number.
        if (!IsSeparator(button) && nID >= nFirstID && nID <= nLastID)
            SetButtonText(i, TextOfType(nID, m_nTextType));
    }
}

// The Marlett "6", as high as a menu check mark: the system's own arrow.
// Measured when a drop-down button is first laid out or drawn, not with
// every toolbar: most have none, and each measuring takes a screen context.
int CTKCoolToolBar::GetDropDownArrowWidth() const
{
    // A negative width means not measured yet. OnSettingChange sets it back to -1, so the next
    // layout or drawing that needs the width measures it anew.
    if (m_nDropDownArrowWidth < 0)
        m_nDropDownArrowWidth = MeasureDropDownArrow();
    return m_nDropDownArrowWidth;
}

int CTKCoolToolBar::MeasureDropDownArrow()
{
    CFont font;
    font.CreateFont(::GetSystemMetrics(SM_CYMENUCHECK), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                    SYMBOL_CHARSET, 0, 0, 0, 0, "Marlett");
    const HDC hDC = ::GetDC(nullptr);
    // The old font has to go back into the screen context before the local CFont is destroyed, as
    // a font still selected into a context cannot be deleted.
    const HGDIOBJ hOldFont = ::SelectObject(hDC, font.GetSafeHandle());
    SIZE size = {};
    ::GetTextExtentPoint32(hDC, "6", 1, &size);
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(nullptr, hDC);
    return size.cx;
}

void CTKCoolToolBar::SetDropDownArrow(BOOL bDropDownArrow)
{
    // The wish is stored before the window is checked, so it can be set on a bar not created yet;
    // CreateEx calls this method again to hand it to the control.
    m_bDropDownArrow = bDropDownArrow;
    if (!HasExtendedStyles() || m_hWnd == nullptr)
        return;
    const DWORD dwOld = static_cast<DWORD>(SendMessage(TB_GETEXTENDEDSTYLE));
    const DWORD dwNew = bDropDownArrow ? dwOld | TBSTYLE_EX_DRAWDDARROWS : dwOld & ~TBSTYLE_EX_DRAWDDARROWS;
    // Sent on a real change alone, since setting the style makes the control lay itself out again.
    if (dwNew != dwOld)
        SendMessage(TB_SETEXTENDEDSTYLE, 0, dwNew);
}

BOOL CTKCoolToolBar::IsDropDownArrow() const
{
    // Once there is a window with extended styles, the control's own style decides and not the
    // stored wish, so a style set directly on the control counts too.
    if (!HasExtendedStyles() || m_hWnd == nullptr)
        return m_bDropDownArrow;
    return (::SendMessage(m_hWnd, TB_GETEXTENDEDSTYLE, 0, 0) & TBSTYLE_EX_DRAWDDARROWS) != 0;
}

void CTKCoolToolBar::SetIcon(HICON hIcon)
{
    m_hIcon = hIcon;
    // Asks for layout and redraw together: the icon needs room in the bar's size as well as a new
    // non-client area to be drawn in.
    if (m_hWnd != nullptr)
        UpdateSizes(TRUE, TRUE);
}

// --- keeping the hosted windows, selection and mark in step ---------------

LRESULT CTKCoolToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Catching the messages rather than wrapping methods means that a sender outside this class
    // also keeps the map, the selection and the mark in step. The three button messages go on to
    // the control inside their handlers.
    switch (message) {
    case TB_INSERTBUTTONA:
    case TB_INSERTBUTTONW:
        return OnInsertButton(message, wParam, lParam);
    case TB_DELETEBUTTON:
        return OnDeleteButton(wParam);
    case TB_MOVEBUTTON:
        return OnMoveButton(wParam, lParam);
    case TB_SETDISABLEDIMAGELIST:
        // Pictures prepared from the old image list would go on being drawn after the change, so
        // they are dropped before the control takes the new list.
        m_disabledPictures.Forget();
        return CMFCToolBar::WindowProc(message, wParam, lParam);
    case TB_SETIMAGELIST:
    case TB_ADDBITMAP:
    case TB_REPLACEBITMAP:
        m_enabledPictures.Forget();
        return CMFCToolBar::WindowProc(message, wParam, lParam);
    default:
        return CMFCToolBar::WindowProc(message, wParam, lParam);
    }
}

BOOL CTKCoolToolBar::DrawDisabledImage(HDC hDC, int nImage, int x, int y)
{
    // The list is asked of the control at each drawing, so no handle is held here that a later
    // TB_SETDISABLEDIMAGELIST could replace.
    const auto hList = reinterpret_cast<HIMAGELIST>(SendMessage(TB_GETDISABLEDIMAGELIST));
    return m_disabledPictures.Draw(hList, nImage, hDC, x, y);
}

BOOL CTKCoolToolBar::DrawEnabledImage(HDC hDC, int nImage, int x, int y)
{
    const auto hList = reinterpret_cast<HIMAGELIST>(SendMessage(TB_GETIMAGELIST));
    return m_enabledPictures.Draw(hList, nImage, hDC, x, y);
}

void CTKCoolToolBar::WithSizesHeld(const std::function<void()>& changes)
{
    // The former value is put back instead of FALSE, so that calls can be nested: an inner one
    // must not end the hold of the outer one. No layout is done at the end; that is up to the
    // caller.
    const BOOL bGuarded = m_bInsertingSeparator;
    m_bInsertingSeparator = TRUE;
    changes();
    m_bInsertingSeparator = bGuarded;
}

void CTKCoolToolBar::RemapButtons(const std::function<int(int)>& newIndex)
{
    // Built as a second map because renumbering in place could overwrite a neighbour: with windows
    // at 2 and 3 and an insert at 2, moving 2 to 3 first would lose the one already there. Entries
    // mapped below 0 are dropped.
    std::map<int, KTCUSTOMBUTTONDESCRIPTOR> remapped;
    for (const auto& entry : m_mapCustomButtons) {
        const int nIndex = newIndex(entry.first);
        if (nIndex >= 0)
            remapped[nIndex] = entry.second;
    }
    m_mapCustomButtons.swap(remapped);
}

LRESULT CTKCoolToolBar::OnInsertButton(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = CMFCToolBar::WindowProc(message, wParam, lParam);
    if (!lResult)
        return lResult;
    m_nCount = ButtonCount();
    // An index beyond the end makes the control append: index 99 on a bar of 5 buttons gives a
    // count of 6, and min(99, 5) is 5, the place the button really has.
    const int nInserted = std::min(static_cast<int>(wParam), m_nCount - 1);
    // Entries at or after the new button move up by one: after an insert at 3, a window hosted at
    // 3 is found at 4 and one at 2 stays.
    const auto newIndex = [nInserted](int nIndex) { return nIndex >= nInserted ? nIndex + 1 : nIndex; };
    RemapButtons(newIndex);
    m_nCustomizedButtonIndex = Remap(m_nCustomizedButtonIndex, newIndex);
    m_nMarkedButtonIndex = Remap(m_nMarkedButtonIndex, newIndex);
    UpdateSizes(TRUE, TRUE);
    return lResult;
}

LRESULT CTKCoolToolBar::OnDeleteButton(WPARAM wParam)
{
    const int nDeleted = static_cast<int>(wParam);
    // Taken before the delete, as bWasLast below compares the deleted index with the old last one.
    const int nCountBefore = ButtonCount();
    const LRESULT lResult = CMFCToolBar::WindowProc(TB_DELETEBUTTON, wParam, 0);
    if (!lResult)
        return lResult;
    m_nCount = ButtonCount();
    auto it = m_mapCustomButtons.find(nDeleted);
    if (it != m_mapCustomButtons.end()) {
        // The hosted control is told while its entry still exists; the entry is then erased, ahead
        // of the renumbering.
        it->second.pControl->OnButtonDeleted();
        m_mapCustomButtons.erase(it);
    }
    // After deleting 2, index 1 stays 1, 2 becomes -1 and 3 becomes 2. A selection or mark on the
    // deleted button is cleared this way.
    const auto newIndex = [nDeleted](int nIndex) {
        return nIndex == nDeleted ? -1 : (nIndex > nDeleted ? nIndex - 1 : nIndex);
    };
    RemapButtons(newIndex);
    m_nCustomizedButtonIndex = Remap(m_nCustomizedButtonIndex, newIndex);
    m_nMarkedButtonIndex = Remap(m_nMarkedButtonIndex, newIndex);
    // Runs before UpdateSizes, so that the edge separators are gone when the bar is laid out, once
    // for the whole edit.
    DeleteEdgeSeparators(nDeleted == 0, nDeleted == nCountBefore - 1);
    UpdateSizes(TRUE, TRUE);
    return lResult;
}

// A separator left at either end after a delete goes too, unless it holds
// a window. Deletes the bar makes itself leave the ends as they are.
void CTKCoolToolBar::DeleteEdgeSeparators(BOOL bWasFirst, BOOL bWasLast)
{
    if (m_bInsertingSeparator)
        return;
    // The delete sent below comes back through OnDeleteButton; the guard keeps that inner call
    // from trimming edges or laying out again, while it still renumbers the map. As the method is
    // entered with the guard down, it can simply be lowered at the end.
    m_bInsertingSeparator = TRUE;
    // Both flags are set together just when the bar's single button was deleted; the range check
    // then turns away index -1 and index 0 on the empty bar.
    const auto deleteIfPlainSeparator = [this](int nIndex) {
        if (nIndex >= 0 && nIndex < ButtonCount() && IsSeparator(GetButton(nIndex)) && !IsCustomButton(nIndex))
            SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(nIndex));
    };
    if (bWasLast)
        deleteIfPlainSeparator(ButtonCount() - 1);
    if (bWasFirst)
        deleteIfPlainSeparator(0);
    m_bInsertingSeparator = FALSE;
}

LRESULT CTKCoolToolBar::OnMoveButton(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = CMFCToolBar::WindowProc(TB_MOVEBUTTON, wParam, lParam);
    if (!lResult)
        return lResult;
    const int nFrom = static_cast<int>(wParam);
    const int nTo = static_cast<int>(lParam);
    // The buttons between the two places close the gap: moving 1 to 4 turns 2, 3 and 4 into 1, 2
    // and 3. Moving 4 to 1 turns 1, 2 and 3 into 2, 3 and 4.
    RemapButtons([nFrom, nTo](int nIndex) {
        if (nIndex == nFrom)
            return nTo;
        if (nFrom < nTo && nIndex > nFrom && nIndex <= nTo)
            return nIndex - 1;
        if (nTo < nFrom && nIndex >= nTo && nIndex < nFrom)
            return nIndex + 1;
        return nIndex;
    });
    // Indexes outside the two ends have not changed, so just the windows between them are placed
    // again.
    PlaceCustomButtons(std::min(nFrom, nTo), std::max(nFrom, nTo));
    return lResult;
}

BOOL CTKCoolToolBar::InsertSeparator(int nIndex, int nWidth)
{
    const int kControlGap = 8;
    TBBUTTON separator = {};
    // For a separator the control reads iBitmap as a width in pixels, not as an image; a width of
    // 0 or less gives the 8-pixel gap.
    separator.iBitmap = nWidth > 0 ? nWidth : kControlGap;
    separator.fsStyle = TBSTYLE_SEP;
    separator.iString = -1;
    return static_cast<BOOL>(SendMessage(TB_INSERTBUTTON, static_cast<WPARAM>(nIndex),
                                         reinterpret_cast<LPARAM>(&separator)));
}

BOOL CTKCoolToolBar::DeleteButton(int nIndex)
{
    // Sent to the bar's own window, so the delete passes through WindowProc and OnDeleteButton
    // does the renumbering.
    return static_cast<BOOL>(SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(nIndex)));
}

// --- profile --------------------------------------------------------------

BOOL CTKCoolToolBar::SaveBarState(LPCTSTR pszProfileName, LPCTSTR pszBarName, BOOL bProperties)
{
    return CTKToolBarProfile(*this, pszProfileName, pszBarName).Save(bProperties);
}

BOOL CTKCoolToolBar::LoadBarState(LPCTSTR pszProfileName, LPCTSTR pszBarName, BOOL bProperties)
{
    return CTKToolBarProfile(*this, pszProfileName, pszBarName).Load(bProperties);
}

// --- hosted windows -------------------------------------------------------

BOOL CTKCoolToolBar::IsCustomButton(int nIndex) const
{
    return m_mapCustomButtons.count(nIndex) != 0;
}

// Inserts a separator, obtains the control for it and enters the pair in the map, in this order.
// If the control cannot be had, the separator is taken out again, so a FALSE after that step
// leaves the button row as it was.
BOOL CTKCoolToolBar::InsertCustomButton(int nIndex, int nDescriptor, DWORD dwStyle, DWORD dwValue,
                                        LPCTSTR lpszClassName, LPCTSTR lpszWindowName)
{
    // An index equal to the button count is allowed and appends.
    if (nIndex < 0 || nIndex > ButtonCount() || nDescriptor < 0 ||
        nDescriptor >= CTKCustomButtonRegistry::GetCount())
        return FALSE;
    // The profile loader holds the guard across several insertions.
    const BOOL bGuarded = m_bInsertingSeparator;
    m_bInsertingSeparator = TRUE;
    if (!InsertHostSeparator(nIndex)) {
        m_bInsertingSeparator = bGuarded;
        return FALSE;
    }
    KTCUSTOMBUTTONDESCRIPTOR descriptor;
    const BOOL bObtained = ObtainHostedControl(nDescriptor, dwStyle, dwValue, lpszClassName, lpszWindowName, descriptor);
    // Undone while the guard is still held, so that this delete does not trim the bar's edge
    // separators or lay the bar out.
    if (!bObtained)
        SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(nIndex));
    m_bInsertingSeparator = bGuarded;
    if (!bObtained)
        return FALSE;
    // Entered after the insertion has moved later entries up, so the index is free. The map has to
    // hold the entry before UpdateSizes, which gives the separator its width and places the
    // window. If a caller holds the guard, that is left to the caller.
    m_mapCustomButtons[nIndex] = descriptor;
    UpdateSizes(TRUE, TRUE);
    return TRUE;
}

BOOL CTKCoolToolBar::InsertHostSeparator(int nIndex)
{
    // The width given here is provisional; PlaceCustomButton sets the descriptor's width when the
    // hosted window is to show.
    TBBUTTON separator = {};
    separator.iBitmap = -1;
    separator.fsStyle = TBSTYLE_SEP;
    separator.iString = -1;
    return static_cast<BOOL>(
        SendMessage(TB_INSERTBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&separator)));
}

// The first bar hosts the registered template control; once its window
// exists, another bar gets a copy of it.
BOOL CTKCoolToolBar::ObtainHostedControl(int nDescriptor, DWORD dwStyle, DWORD dwValue, LPCTSTR lpszClassName,
                                         LPCTSTR lpszWindowName, KTCUSTOMBUTTONDESCRIPTOR& result)
{
    KTCUSTOMBUTTONDESCRIPTOR* pRegistered =
        CTKCustomButtonRegistry::Find(CTKCustomButtonRegistry::GetCommand(nDescriptor));
    if (pRegistered == nullptr || pRegistered->pControl == nullptr)
        return FALSE;
    // Whether the template's window exists decides between the two ways: a live window means that
    // the control is already in use, so this bar needs a copy.
    CWnd* pTemplateWnd = pRegistered->pControl->GetHostedWindow();
    if (pTemplateWnd != nullptr && ::IsWindow(pTemplateWnd->m_hWnd)) {
        CTKHostedControl* pCopy = pRegistered->pControl->CreateCopy(this);
        if (pCopy == nullptr)
            return FALSE;
        // The descriptor is copied and just its control pointer replaced, so the registry's entry
        // goes on pointing to the template control.
        result = *pRegistered;
        result.pControl = pCopy;
        return TRUE;
    }
    if (!pRegistered->pControl->CreateHostedWindow(pRegistered->nID, this, dwStyle, dwValue, lpszClassName,
                                                   lpszWindowName))
        return FALSE;
    // Here the bar's descriptor shares the control pointer with the registry, unlike the entry
    // made from a copy above.
    result = *pRegistered;
    return TRUE;
}

void CTKCoolToolBar::PlaceCustomButtons(int nFirst, int nLast)
{
    if (m_hWnd == nullptr)
        return;
    // A negative nLast stands for the last button.
    if (nLast < 0)
        nLast = ButtonCount() - 1;
    // Walks a copy, because placing sends messages to the control and the hosted windows; a change
    // to the map on the way would otherwise break the running iterator.
    const std::map<int, KTCUSTOMBUTTONDESCRIPTOR> buttons = m_mapCustomButtons;
    for (const auto& entry : buttons)
        if (entry.first >= nFirst && entry.first <= nLast)
            PlaceCustomButton(entry.first, entry.second);
}

BOOL CTKCoolToolBar::ShowsHostedWindow(const KTCUSTOMBUTTONDESCRIPTOR& descriptor) const
{
    // Compared with the full mask, so a descriptor that has just some of its bits does not count
    // as showing everywhere. After that, floating is tested before the direction of the bar.
    if ((descriptor.nShowMask & kTKShowAlways) == kTKShowAlways)
        return TRUE;
    if (IsFloating())
        return (descriptor.nShowMask & kTKShowFloating) != 0;
    if (IsHorizontalBar())
        return (descriptor.nShowMask & kTKShowDockedTopBottom) != 0;
    return (descriptor.nShowMask & kTKShowDockedSide) != 0;
}

void CTKCoolToolBar::SetButtonKind(int nIndex, UINT nID, BYTE fsStyle, int iImage)
{
    TBBUTTONINFOA info = {};
    info.cbSize = sizeof(info);
    // Command, style and image change in one message, so the button is not seen half changed. With
    // TBIF_BYINDEX the first parameter is a position, and for a separator iImage carries the
    // width.
    info.dwMask = TBIF_COMMAND | TBIF_STYLE | TBIF_IMAGE | TBIF_BYINDEX;
    info.idCommand = static_cast<int>(nID);
    info.fsStyle = fsStyle;
    info.iImage = iImage;
    SendMessage(TB_SETBUTTONINFOA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info));
}

// Where the window shows, its button is a separator of the descriptor's
// width under it; elsewhere an ordinary button with the descriptor's image
// stands in for it.
void CTKCoolToolBar::PlaceCustomButton(int nIndex, const KTCUSTOMBUTTONDESCRIPTOR& descriptor)
{
    CWnd* pWnd = descriptor.pControl != nullptr ? descriptor.pControl->GetHostedWindow() : nullptr;
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr)
        return;
    // The visible style is read before the button is changed and put back at the end if it
    // differs, without a redraw, so that placing a window neither shows nor hides the bar.
    const BOOL bVisible = (GetStyle() & WS_VISIBLE) != 0;
    const UINT nID = static_cast<UINT>(pWnd->GetDlgCtrlID());
    const TBBUTTON button = GetButton(nIndex);
    if (ShowsHostedWindow(descriptor)) {
        // Sent just when kind or width differ; a placement with nothing to change then costs the
        // control no new layout.
        if (!IsSeparator(button) || button.iBitmap != descriptor.nWidth)
            SetButtonKind(nIndex, nID, TBSTYLE_SEP, descriptor.nWidth);
        CRect rect;
        GetItemRect(nIndex, &rect);
        // A button from 10 to 110, 40 pixels high, with a window height of 22, gives a window from
        // 12 to 108: the top moves down by (40 - 22) / 2 = 9 and the bottom is 31. A window as
        // high as the button or higher keeps the top, and a height of 0 fills the button.
        rect.DeflateRect(kHostedWindowInset, 0);
        if (descriptor.nHeight > 0 && descriptor.nHeight < rect.Height())
            rect.top += (rect.Height() - descriptor.nHeight) / 2;
        if (descriptor.nHeight > 0)
            rect.bottom = rect.top + descriptor.nHeight;
        // A drop-down combo box counts its list in the window height, so the centring above may
        // not apply to it. It is shifted by the first button's bottom instead: 28 gives (28 - 22)
        // / 2 + 1 = 4 pixels, 22 gives 1.
        if (pWnd->IsKindOf(RUNTIME_CLASS(CComboBox))) {
            CRect rectFirst;
            GetItemRect(0, &rectFirst);
            rect.OffsetRect(0, (rectFirst.bottom - kComboButtonHeight) / 2 + 1);
        }
        pWnd->MoveWindow(&rect, bVisible);
        // Shows the window without activating it, so the focus stays where the user has it.
        pWnd->ShowWindow(SW_SHOWNA);
    } else {
        if (IsSeparator(button) || static_cast<UINT>(button.idCommand) != nID)
            SetButtonKind(nIndex, nID, TBSTYLE_BUTTON | TBSTYLE_AUTOSIZE, descriptor.nImage);
        pWnd->ShowWindow(SW_HIDE);
    }
    const BOOL bVisibleNow = (GetStyle() & WS_VISIBLE) != 0;
    if (bVisibleNow != bVisible)
        ModifyStyle(bVisible ? 0 : WS_VISIBLE, bVisible ? WS_VISIBLE : 0, SWP_NOREDRAW);
}

// --- layout ---------------------------------------------------------------

// An auto-size button is as wide as the control made it, a drop-down
// button wider by its arrow; a row never ends on a drop-down button nor
// just before a hosted window.
CToolBar::CButtonLayout CTKCoolToolBar::GetButtonLayout(const CButtons& buttons, int nIndex) const
{
    CButtonLayout layout = CMFCToolBar::GetButtonLayout(buttons, nIndex);
    const TBBUTTON& button = buttons[static_cast<size_t>(nIndex)];
    if (!IsSeparator(button)) {
        if (button.fsStyle & TBSTYLE_AUTOSIZE) {
            CRect rect;
            GetItemRect(nIndex, &rect);
            layout.cx = rect.Width();
        }
        if ((button.fsStyle & TBSTYLE_DROPDOWN) && IsDropDownArrow())
            layout.cx += GetDropDownArrowWidth();
    }
    // The flag sits on the later of two buttons and ties it to the one before, so a row cannot
    // break between them. Index 0 has none before it and is tied just when it hosts a window
    // itself.
    BOOL bAfterDropDown = FALSE;
    if (nIndex > 0) {
        const TBBUTTON& previous = buttons[static_cast<size_t>(nIndex - 1)];
        bAfterDropDown = !IsSeparator(previous) && (previous.fsStyle & TBSTYLE_DROPDOWN) != 0;
    }
    layout.bKeepWithPrevious = bAfterDropDown || IsCustomButton(nIndex);
    return layout;
}

CSize CTKCoolToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // The rectangles have to be read before the base class lays out the buttons; MoveHostedWindows
    // needs the old places to tell how far each button went.
    const std::map<int, CRect> before = HostedButtonRects();
    const CSize size = CMFCToolBar::CalcFixedLayout(bStretch, bHorz);
    MoveHostedWindows(before);
    return size;
}

CSize CTKCoolToolBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    const std::map<int, CRect> before = HostedButtonRects();
    const CSize size = CMFCToolBar::CalcDynamicLayout(nLength, dwMode);
    MoveHostedWindows(before);
    return size;
}

std::map<int, CRect> CTKCoolToolBar::HostedButtonRects() const
{
    std::map<int, CRect> rects;
    for (const auto& entry : m_mapCustomButtons) {
        CRect rect;
        GetItemRect(entry.first, &rect);
        rects[entry.first] = rect;
    }
    return rects;
}

// A hosted window moves with its button when the layout wraps the rows
// anew.
void CTKCoolToolBar::MoveHostedWindows(const std::map<int, CRect>& before)
{
    for (const auto& entry : before) {
        auto it = m_mapCustomButtons.find(entry.first);
        CWnd* pWnd = it != m_mapCustomButtons.end() ? it->second.pControl->GetHostedWindow() : nullptr;
        if (pWnd == nullptr || pWnd->m_hWnd == nullptr)
            continue;
        CRect rectNow;
        GetItemRect(entry.first, &rectNow);
        // The window is moved by its button's shift and not placed anew, which keeps its insets: a
        // button going from (100, 0) to (4, 24) moves its window by (-96, 24).
        const CSize sizeShift = rectNow.TopLeft() - entry.second.TopLeft();
        if (sizeShift == CSize(0, 0))
            continue;
        CRect rectWnd;
        pWnd->GetWindowRect(&rectWnd);
        // SetWindowPos takes a child's place in the parent's client coordinates, while
        // GetWindowRect gives screen coordinates.
        ScreenToClient(&rectWnd);
        rectWnd.OffsetRect(sizeShift);
        pWnd->SetWindowPos(nullptr, rectWnd.left, rectWnd.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CTKCoolToolBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    CMFCToolBar::CalcInsideRect(rect, bHorz);
    // Reserves the same room as OnNcCalcSize does in a rebar, so that the buttons start after the
    // icon in either setting.
    const CSize sizeIcon = IconSpace(m_hIcon, bHorz);
    rect.left += sizeIcon.cx;
    rect.top += sizeIcon.cy;
}

// In a rebar the control measures itself; a flat one then sits 2 pixels off
// the band's edge.
void CTKCoolToolBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    if (!m_bCool) {
        CMFCToolBar::OnNcCalcSize(bCalcValidRects, lpncsp);
        return;
    }
    // The control's own calculation has to come first: it leaves the new client rectangle in
    // rgrc[0], which the lines below then shift and cut.
    Default();
    CRect& rect = *reinterpret_cast<CRect*>(&lpncsp->rgrc[0]);
    const BOOL bHorz = IsHorizontalBar();
    if (GetStyle() & TBSTYLE_FLAT)
        rect.OffsetRect(bHorz ? 0 : 2, bHorz ? 2 : 0);
    const CSize sizeIcon = IconSpace(m_hIcon, bHorz);
    rect.left += sizeIcon.cx;
    rect.top += sizeIcon.cy;
}

void CTKCoolToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateButtons(pTarget, bDisableIfNoHndler, nullptr);
    // The windows the bar hosts are its only children. The walk over a
    // window's children asks the window system at each step: 0.04 ms of
    // every idle pass for a bar that hosts none.
    if (!m_mapCustomButtons.empty())
        UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

// The idle pass's update of the buttons of the commands pTakes names, now;
// of every button without it.
void CTKCoolToolBar::UpdateButtons(CFrameWnd* pTarget, BOOL bDisableIfNoHndler, bool (*pTakes)(UINT nID))
{
    // One state object walks the buttons, as m_nIndex tells it which one it stands for. Plain
    // separators have no command and are left out, while a separator under a hosted window is
    // updated.
    CToolBarCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(ButtonCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const int nIndex = static_cast<int>(state.m_nIndex);
        const TBBUTTON button = GetButton(nIndex);
        if ((IsSeparator(button) && !IsCustomButton(nIndex)) ||
            (pTakes != nullptr && !pTakes(static_cast<UINT>(button.idCommand))))
            continue;
        state.TakeShownState(button);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

void CTKCoolToolBar::UpdateButtonsOf(bool (*pTakes)(UINT nID))
{
    CFrameWnd* pTarget = GetDockingFrame();
    // A hidden bar, or one without a docking frame, is left alone. The TRUE disables buttons whose
    // command has no handler.
    if (IsWindowVisible() && pTarget != nullptr)
        UpdateButtons(pTarget, TRUE, pTakes);
}

// --- drawing through the skin ---------------------------------------------

void CTKCoolToolBar::DrawGripper(CDC* pDC, CRect* pRect)
{
    GetToolbarSkin()->DrawGripper(pDC, pRect, this);
}

void CTKCoolToolBar::DrawSeparator(CDC* pDC, CRect* pRect)
{
    GetToolbarSkin()->DrawSeparator(pDC, pRect, this);
}

void CTKCoolToolBar::DrawSelectionFrame(CDC* pDC, CRect* pRect)
{
    GetToolbarSkin()->DrawSelectionFrame(pDC, pRect, this);
}

void CTKCoolToolBar::DrawNonClientArea(CDC* pDC, CRect* pRect)
{
    GetToolbarSkin()->DrawNonClientArea(pDC, pRect, this);
}

// The small icon near the bar's start: 10 pixels in on a docked bar whose
// area starts at the edge, 3 otherwise; pRect then starts 1 pixel after it.
void CTKCoolToolBar::DrawIcon(CDC* pDC, CRect* pRect)
{
    if (m_hIcon == nullptr)
        return;
    const int cx = ::GetSystemMetrics(SM_CXSMICON);
    const int cy = ::GetSystemMetrics(SM_CYSMICON);
    CPoint pt;
    if (IsHorizontalBar()) {
        // On a docked bar 28 pixels high, starting at 0, a 16-pixel icon goes to x = 10 and y =
        // (28 - 16) / 2 = 6, and the rectangle then starts at 10 + 16 + 1 = 27. Elsewhere it sits
        // 3 pixels in from the left and the top.
        const BOOL bAtEdge = pRect->left == 0 && !IsFloating();
        pt.x = pRect->left + (bAtEdge ? 10 : 3);
        pt.y = bAtEdge ? pRect->top + (pRect->Height() - cy) / 2 : pRect->top + 3;
    } else {
        const BOOL bAtEdge = pRect->top == 0 && !IsFloating();
        pt.x = pRect->left + (pRect->Width() - cx) / 2;
        pt.y = pRect->top + (bAtEdge ? 10 : 3);
    }
    m_rectIcon = CRect(pt, CSize(cx, cy));
    ::DrawIconEx(pDC->GetSafeHdc(), pt.x, pt.y, m_hIcon, cx, cy, 0, nullptr, DI_NORMAL);
    if (IsHorizontalBar())
        pRect->left = m_rectIcon.right + 1;
    else
        pRect->top = m_rectIcon.bottom + 1;
}

void CTKCoolToolBar::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    GetToolbarSkin()->OnCustomDraw(pNMHDR, pResult, this);
}

// The border, the background around the buttons, the gripper and the icon,
// in window coordinates; the client area is left to the custom draw.
void CTKCoolToolBar::OnNcPaint()
{
    if (m_bCool) {
        Default();
        return;
    }
    CWindowDC dc(this);
    CRect rectWindow = AfxWindowRectInWindow(this);
    const CRect rectClient = AfxClientRectInWindow(this);
    // Cutting the client area out of the context keeps the background from being painted over the
    // buttons, which would make them flicker.
    dc.ExcludeClipRect(&rectClient);
    // The three steps share one rectangle and their order counts: the background would cover a
    // gripper or icon drawn before it.
    DrawNonClientArea(&dc, &rectWindow);
    if ((GetStyle() & TBSTYLE_FLAT) && (m_dwStyle & CBRS_GRIPPER))
        DrawGripper(&dc, &rectWindow);
    DrawIcon(&dc, &rectWindow);
}

BOOL CTKCoolToolBar::OnEraseBkgnd(CDC*)
{
    // A skin that does not use the default background gets no erase from the control, so the
    // buttons are not wiped between two drawings.
    if (GetToolbarSkin()->UseDefaultBackground())
        return static_cast<BOOL>(Default());
    return FALSE;
}

void CTKCoolToolBar::OnSettingChange(UINT, LPCTSTR)
{
    Default();
    // The arrow's size follows a system metric that may have changed. It is forgotten before
    // UpdateSizes, whose layout may ask for it.
    m_nDropDownArrowWidth = -1;
    UpdateSizes(TRUE, TRUE);
}

// --- docking state --------------------------------------------------------

void CTKCoolToolBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CMFCToolBar::OnWindowPosChanged(lpwndpos);
    const int nFloating = IsFloating() ? 1 : 0;
    const DWORD dwAlignment = m_dwStyle & CBRS_ALIGN_ANY;
    // A change between floating and docked takes precedence, so one move does not report a new
    // dock side as well. The new state is stored before the handler runs, as the handler can move
    // the bar and lead back here.
    if (nFloating != m_nFloatingState) {
        m_nFloatingState = nFloating;
        if (!m_bRecalcLayout)
            OnFloatingDocking(nFloating);
    } else if (dwAlignment != m_dwAlignment) {
        OnChangeDockSide(dwAlignment);
    }
    m_dwAlignment = dwAlignment;
    // Hosted windows are just marked for placing, so a series of moves costs one placement in the
    // next idle pass.
    if (!m_mapCustomButtons.empty())
        m_nUpdateFlags |= kUpdateHostedWindows;
    // The gripper and borders are drawn again at the new place; a bar that
    // does not show (its frame still being made) draws them at its show.
    if (IsWindowVisible())
        SendMessage(WM_NCPAINT);
}

void CTKCoolToolBar::OnFloatingDocking(BOOL)
{
    if (!m_mapCustomButtons.empty())
        UpdateSizes(TRUE, TRUE);
}

void CTKCoolToolBar::OnChangeDockSide(DWORD)
{
    // Left to the idle pass because this is called from within a position change, which may itself
    // be part of a running layout.
    if (!m_mapCustomButtons.empty())
        m_nUpdateFlags |= kUpdateSizes;
}

LRESULT CTKCoolToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    // A hidden bar keeps its flags, so the work is done in the first idle pass after it is shown.
    if (IsWindowVisible() && m_nUpdateFlags != 0) {
        const UINT nFlags = m_nUpdateFlags;
        // Cleared before the work, since the work can move the bar and set new flags; clearing
        // afterwards would lose them.
        m_nUpdateFlags = 0;
        // UpdateSizes places the hosted windows itself, so the second flag needs no work of its
        // own when both are set.
        if (nFlags & kUpdateSizes)
            UpdateSizes(TRUE, FALSE);
        else if (nFlags & kUpdateHostedWindows)
            PlaceCustomButtons();
    }
    return CMFCToolBar::OnIdleUpdateCmdUI(wParam, lParam);
}

// --- editing mode ---------------------------------------------------------

BOOL CTKCoolToolBar::IsCustomizable(BOOL bAdvanced) const
{
    if (bAdvanced)
        return m_bAdvancedCustomizable;
    return (GetStyle() & CCS_ADJUSTABLE) != 0;
}

// Without commands to offer, the bar is not customisable; the control's own
// customise dialog serves the plain kind, the bar's editing mode the
// advanced one.
void CTKCoolToolBar::SetCustomizable(BOOL bCustomizable, BOOL bAdvanced)
{
    // The command list therefore has to be set with SetCustomizeButtons before this call; with an
    // empty list both kinds are switched off.
    if (m_arrCustomizeButtons.empty())
        bCustomizable = FALSE;
    // The two kinds exclude each other: asking for the advanced one clears CCS_ADJUSTABLE, and
    // asking for the plain one clears m_bAdvancedCustomizable.
    const BOOL bControlDialog = bCustomizable && !bAdvanced;
    ModifyStyle(bControlDialog ? 0 : CCS_ADJUSTABLE, bControlDialog ? CCS_ADJUSTABLE : 0);
    m_bAdvancedCustomizable = bCustomizable && bAdvanced;
}

void CTKCoolToolBar::SetCustomizeButtons(const UINT* pIDs, int nCount)
{
    // Replaces the former list; a negative count is taken as 0 and empties it.
    m_arrCustomizeButtons.assign(pIDs, pIDs + std::max(nCount, 0));
}

void CTKCoolToolBar::SetCustomizationMode(BOOL bCustomizing, HWND hWndNotify)
{
    if (bCustomizing) {
        if (!IsCustomizable(TRUE))
            SetCustomizable(TRUE, TRUE);
    } else {
        // The selection is cleared before the redraw, so that the button is drawn with nothing
        // selected.
        const int nOld = m_nCustomizedButtonIndex;
        m_nCustomizedButtonIndex = -1;
        RedrawButton(nOld);
    }
    m_bCustomizing = bCustomizing;
    // Receives the customise notifications from now on; with a null handle they go to the bar's
    // parent.
    m_hWndNotify = hWndNotify;
    for (const auto& entry : m_mapCustomButtons)
        entry.second.pControl->OnCustomizationMode(bCustomizing);
}

int CTKCoolToolBar::HitTestAny(CPoint point) const
{
    return static_cast<int>(::SendMessage(m_hWnd, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
}

// A hit on a button, or on a separator that hosts a window, selects it;
// any other point clears the selection.
void CTKCoolToolBar::SelectAt(CPoint point)
{
    const int nHit = HitTestAny(point);
    if (nHit >= 0)
        SelectButton(nHit);
    else if (IsCustomButton(-nHit))
        SelectButton(-nHit);
    else
        SelectButton(-1);
}

void CTKCoolToolBar::SelectButton(int nIndex)
{
    const int nOld = m_nCustomizedButtonIndex;
    // Stored before the redraws, so that the old button is drawn without the selection and the new
    // one with it. Clearing the selection sends no notification.
    m_nCustomizedButtonIndex = nIndex;
    if (nIndex >= 0)
        SetButtonState(nIndex, GetButtonState(nIndex) & ~TBSTATE_PRESSED);
    RedrawButton(nOld);
    RedrawButton(nIndex);
    if (nIndex >= 0)
        NotifyCustomizeCommand(ID_TK_TB_SELECTED);
}

LRESULT CTKCoolToolBar::NotifyCustomizeCommand(UINT nCommand)
{
    TKNMCUSTOMIZE notify = {};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = kTKNotifyCustomizeCommand;
    notify.nCommand = nCommand;
    // The message is sent and not posted, so the block on the stack lives until the answer is
    // back; OnCustomizeCommand takes an answer other than 0 as "handled".
    HWND hWndTarget = m_hWndNotify != nullptr ? m_hWndNotify : ::GetParent(m_hWnd);
    return ::SendMessage(hWndTarget, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

BOOL CTKCoolToolBar::BuildCustomizeButtonMenu(CMenu& menu) const
{
    const int nIndex = m_nCustomizedButtonIndex;
    const int nCount = ButtonCount();
    // The menu is created last in the condition, so an index out of range leaves the caller's
    // CMenu without a handle.
    if (nIndex < 0 || nIndex >= nCount || !menu.CreatePopupMenu())
        return FALSE;
    menu.AppendMenu(MF_STRING, ID_TK_TB_DELETE, LoadText(IDS_TK_TB_DELETE));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_TK_TB_BUTTON_APPEARANCE, LoadText(IDS_TK_TB_BUTTON_APPEARANCE));
    // A hosted window has neither image nor text to choose between, so its menu goes without these
    // two items.
    if (!IsCustomButton(nIndex)) {
        const TBBUTTON button = GetButton(nIndex);
        const BOOL bHasText = !GetButtonText(nIndex).IsEmpty();
        menu.AppendMenu(MF_STRING | (bHasText ? 0 : MF_CHECKED), ID_TK_TB_IMAGE_ONLY,
                        LoadText(IDS_TK_TB_IMAGE_ONLY));
        menu.AppendMenu(MF_STRING | (bHasText && button.iString != -1 ? MF_CHECKED : 0), ID_TK_TB_IMAGE_AND_TEXT,
                        LoadText(IDS_TK_TB_IMAGE_AND_TEXT));
    }
    menu.AppendMenu(MF_SEPARATOR);
    // Greyed at the bar's ends and beside a separator, so the menu adds none at an edge or next to
    // another. The end is tested first, which keeps GetButton from being asked for index -1, or
    // for the count below.
    const BOOL bNoSeparatorBefore = nIndex == 0 || IsSeparator(GetButton(nIndex - 1));
    const BOOL bNoSeparatorAfter = nIndex == nCount - 1 || IsSeparator(GetButton(nIndex + 1));
    menu.AppendMenu(MF_STRING | (bNoSeparatorBefore ? MF_GRAYED : 0), ID_TK_TB_SEPARATOR_BEFORE,
                    LoadText(IDS_TK_TB_SEPARATOR_BEFORE));
    menu.AppendMenu(MF_STRING | (bNoSeparatorAfter ? MF_GRAYED : 0), ID_TK_TB_SEPARATOR_AFTER,
                    LoadText(IDS_TK_TB_SEPARATOR_AFTER));
    return TRUE;
}

void CTKCoolToolBar::DisplayCustomizeButtonContextMenu(CPoint ptScreen)
{
    CMenu menu;
    if (!BuildCustomizeButtonMenu(menu))
        return;
    const UINT nCommand = static_cast<UINT>(
        ::TrackPopupMenu(menu.m_hMenu, TPM_RIGHTBUTTON | TPM_RETURNCMD, ptScreen.x, ptScreen.y, 0, m_hWnd, nullptr));
    // With TPM_RETURNCMD the choice comes back as the result and no WM_COMMAND is sent; 0 means
    // that the menu was closed without one.
    if (nCommand != 0)
        OnCustomizeCommand(nCommand);
}

void CTKCoolToolBar::OnCustomizeCommand(UINT nCommand)
{
    // The notified window has the first say and can take over any command. The index is read
    // afterwards and checked again, as its handler may have changed the buttons.
    if (NotifyCustomizeCommand(nCommand) != 0)
        return;
    const int nIndex = m_nCustomizedButtonIndex;
    if (nIndex < 0 || nIndex >= ButtonCount())
        return;
    switch (nCommand) {
    case ID_TK_TB_DELETE:
        DeleteButton(nIndex);
        break;
    case ID_TK_TB_IMAGE_ONLY:
        SetImageOnly(nIndex, TRUE);
        break;
    case ID_TK_TB_IMAGE_AND_TEXT:
        SetImageOnly(nIndex, FALSE);
        break;
    case ID_TK_TB_SEPARATOR_BEFORE:
        // Inserting at the selected index pushes the selected button on, and OnInsertButton moves
        // the selection along: with 3 selected, the separator becomes 3 and the selection 4.
        // Inserting after it leaves the selection at 3.
        InsertSeparator(nIndex);
        break;
    case ID_TK_TB_SEPARATOR_AFTER:
        InsertSeparator(nIndex + 1);
        break;
    // The appearance command ends up here, so it has an effect just when the notified window
    // handles it.
    default:
        break;
    }
}

// The text of a button made image-only is kept for its way back; without
// one, the command's tip serves.
void CTKCoolToolBar::SetImageOnly(int nIndex, BOOL bImageOnly)
{
    const UINT nID = static_cast<UINT>(GetButton(nIndex).idCommand);
    if (bImageOnly) {
        // Stored under the command and not the index, so the text is still found after buttons
        // have been moved or inserted.
        m_mapButtonText[nID] = GetButtonText(nIndex);
        SetButtonText(nIndex, "");
    } else {
        auto it = m_mapButtonText.find(nID);
        SetButtonText(nIndex, it != m_mapButtonText.end() ? it->second : TipOf(nID));
    }
    UpdateSizes(TRUE, TRUE);
}

// --- mouse ----------------------------------------------------------------

void CTKCoolToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsEditing()) {
        SelectAt(point);
        // The control gets the click after the selection is made, and it may press the button; the
        // pressed state is taken off again afterwards. The point is tested anew because the
        // control may have changed the row meanwhile.
        Default();
        const int nHit = HitTestAny(point);
        if (nHit >= 0)
            SetButtonState(nHit, GetButtonState(nHit) & ~TBSTATE_PRESSED);
        return;
    }
    if (!m_bAcceptClicksOffButtons && HitTestAny(point) < 0)
        return;
    CWnd* pMainWnd = AfxGetMainWnd();
    // The main window decides whether bars move by their body; without a main window, or with an
    // answer of 0, the base class handles the click.
    if (pMainWnd == nullptr || pMainWnd->SendMessage(kTKQueryBodyMove) == 0) {
        CMFCToolBar::OnLButtonDown(nFlags, point);
        return;
    }
    // A body move starts on a docked bar and off its buttons; a floating bar or a click on a
    // button falls through to the control.
    if (m_pDockBar != nullptr && !IsFloating() && HitTestButton(point) < 0) {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        StartBodyMove(ptScreen, rectWindow);
        return;
    }
    Default();
}

void CTKCoolToolBar::StartBodyMove(CPoint ptScreen, const CRect& rectMoving)
{
    // Distance from the bar's corner to the pointer, in screen coordinates: pointer (210, 105) and
    // corner (200, 100) give (10, 5). When the pointer reaches (300, 200), MoveBarByBody puts the
    // corner at (290, 195).
    m_sizeBodyDragOffset = ptScreen - rectMoving.TopLeft();
    m_bMovingBar = TRUE;
    // With the capture the moves go on arriving when the pointer has left the bar.
    SetCapture();
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
}

void CTKCoolToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bMovingBar) {
        MoveBarByBody(nFlags, point);
        return;
    }
    CMFCToolBar::OnMouseMove(nFlags, point);
}

// The bar docks where a sizable dock bar under the point takes it (Ctrl
// held: never), and floats there otherwise.
void CTKCoolToolBar::MoveBarByBody(UINT nFlags, CPoint point)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    // Paints what the last step uncovered before the bar moves on, so that no trail is left behind
    // it.
    if (pMainWnd != nullptr)
        pMainWnd->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Ends the move even when the release of the button was not seen by this window.
    if (!(nFlags & MK_LBUTTON)) {
        EndBodyMove();
        return;
    }
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    const CPoint ptTopLeft = ptScreen - m_sizeBodyDragOffset;
    // Without a dock context the bar cannot dock and goes straight to floating.
    if (m_pDockContext != nullptr && !(nFlags & MK_CONTROL)) {
        CTKSizeDockBar* pDockBar = CTKSizeDockBar::FindDockBarAtPoint(ptScreen, this);
        if (pDockBar != nullptr) {
            CRect rectWindow;
            GetWindowRect(&rectWindow);
            const CRect rectDock(ptTopLeft, rectWindow.Size());
            pDockBar->DockControlBar(this, &rectDock);
            return;
        }
    }
    CFrameWnd* pFrame = m_pDockSite != nullptr ? m_pDockSite : GetDockingFrame();
    if (pFrame != nullptr)
        pFrame->FloatControlBar(this, ptTopLeft, CBRS_ALIGN_TOP);
}

void CTKCoolToolBar::EndBodyMove()
{
    // Lowered before the capture is released, since ReleaseCapture sends a message at once. The
    // capture is given up just when this bar holds it.
    m_bMovingBar = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CTKCoolToolBar::OnLButtonUp(UINT, CPoint)
{
    if (m_bMovingBar) {
        EndBodyMove();
        return;
    }
    Default();
    // Updates the buttons right after the click instead of at the next idle pass, so that a
    // changed check or enabled state shows at once.
    if (!IsEditing())
        SendMessage(WM_IDLEUPDATECMDUI, TRUE);
}

void CTKCoolToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (IsEditing() || (!m_bAcceptClicksOffButtons && HitTestAny(point) < 0))
        return;
    CMFCToolBar::OnLButtonDblClk(nFlags, point);
}

void CTKCoolToolBar::OnRButtonDown(UINT, CPoint point)
{
    // Selects on the way down, so that OnRButtonUp opens its menu for the button under the
    // pointer.
    if (IsEditing())
        SelectAt(point);
    else
        Default();
}

void CTKCoolToolBar::OnMButtonDown(UINT, CPoint point)
{
    if (IsEditing())
        SelectAt(point);
    else
        Default();
}

void CTKCoolToolBar::OnRButtonUp(UINT, CPoint point)
{
    if (!IsEditing() || m_nCustomizedButtonIndex < 0) {
        Default();
        return;
    }
    // The mouse message gives client coordinates, while the menu is placed in screen coordinates.
    ClientToScreen(&point);
    DisplayCustomizeButtonContextMenu(point);
}

// --- notifications of the control ----------------------------------------

void CTKCoolToolBar::OnDropDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    // For this notification iItem is the button's command, not its index.
    m_nDroppedButtonID = reinterpret_cast<NMTOOLBAR*>(pNMHDR)->iItem;
    *pResult = 0;
}

void CTKCoolToolBar::OnQueryInsertDelete(NMHDR*, LRESULT* pResult)
{
    *pResult = TRUE;
}

void CTKCoolToolBar::OnBeginEndDrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void CTKCoolToolBar::OnToolBarChange(NMHDR*, LRESULT* pResult)
{
    // Buttons put in by the customise dialog do not have the bar's kind of text yet, so it is
    // applied again; the range covers all 16-bit command numbers.
    SetTextType(0, 0xFFFF, m_nTextType);
    *pResult = 0;
}

// The control's customise dialog asks for the commands it may offer, one
// index at a time, until the bar answers FALSE.
void CTKCoolToolBar::OnGetButtonInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pInfo = reinterpret_cast<NMTOOLBARA*>(pNMHDR);
    if (pInfo->iItem < 0 || pInfo->iItem >= static_cast<int>(m_arrCustomizeButtons.size())) {
        *pResult = FALSE;
        return;
    }
    const UINT nID = m_arrCustomizeButtons[static_cast<size_t>(pInfo->iItem)];
    pInfo->tbButton = TBBUTTON{};
    // The image index is the position in the command list, so the list given to
    // SetCustomizeButtons has to follow the order of the images.
    pInfo->tbButton.iBitmap = pInfo->iItem;
    pInfo->tbButton.idCommand = static_cast<int>(nID);
    pInfo->tbButton.fsState = TBSTATE_ENABLED;
    pInfo->tbButton.iString = -1;
    if (pInfo->pszText != nullptr && pInfo->cchText > 0) {
        CString text = TipOf(nID);
        // A command without a tip would otherwise appear as a blank row in the dialog. The copy
        // below is cut to the dialog's buffer, its closing zero included.
        if (text.IsEmpty())
            text = "???";
        lstrcpynA(pInfo->pszText, text, pInfo->cchText);
    }
    *pResult = TRUE;
}

// --- drag and drop --------------------------------------------------------
// The drop target hands each step to the bar; the base bar takes no drop,
// and the zero-filled answer block says so.

LRESULT CTKCoolToolBar::OnDragEnter(WPARAM wParam, LPARAM lParam)
{
    if (!IsCustomizable(TRUE))
        return 0;
    m_bDragOver = TRUE;
    return OnDragOver(wParam, lParam);
}

LRESULT CTKCoolToolBar::OnDragOver(WPARAM, LPARAM)
{
    return IsCustomizable(TRUE) ? 1 : 0;
}

LRESULT CTKCoolToolBar::OnDragLeave(WPARAM, LPARAM)
{
    if (!IsCustomizable(TRUE))
        return 0;
    // An index of -1 takes the insertion mark off the bar.
    TBINSERTMARK mark = {-1, 0};
    SendMessage(TB_SETINSERTMARK, 0, reinterpret_cast<LPARAM>(&mark));
    // While a drag of the bar's own is running, the flag stays set although the pointer has left.
    if (!m_bDragging)
        m_bDragOver = FALSE;
    return 1;
}

LRESULT CTKCoolToolBar::OnDrop(WPARAM, LPARAM)
{
    if (!IsCustomizable(TRUE))
        return 0;
    m_bDragOver = FALSE;
    return 1;
}
