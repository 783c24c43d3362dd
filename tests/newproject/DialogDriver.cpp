// DialogDriver: messages as the user's mouse and keyboard would send them.

#include "DialogDriver.h"

#include <windowsx.h>

void PumpMessages()
{
    MSG msg;
    // PeekMessage returns at once on an empty queue, so the loop ends instead of waiting; messages
    // posted by the handlers meanwhile are still taken.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

void Click(HWND hWnd, POINT point)
{
    // A tree view handles the button-down in a loop of its own until the button-up arrives.
    // SendMessage returns only after that, so a button-up posted later would come too late.
    const LPARAM lParam = MAKELPARAM(point.x, point.y);
    ::PostMessage(hWnd, WM_LBUTTONUP, 0, lParam);
    ::SendMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    PumpMessages();
}

void PressKey(UINT nKey)
{
    // Read once, so the key-up reaches the same window even when the key-down moves the focus.
    const HWND hFocus = ::GetFocus();
    ::SendMessage(hFocus, WM_KEYDOWN, nKey, 1);
    ::SendMessage(hFocus, WM_KEYUP, nKey, 0xC0000001);
    PumpMessages();
}

namespace {

void HoldAltKey(bool bHeld)
{
    BYTE aKeys[256] = {};
    ::GetKeyboardState(aKeys);
    // The high bit of a key's byte marks it as down. The other keys keep the state just read.
    aKeys[VK_MENU] = bHeld ? 0x80 : 0;
    ::SetKeyboardState(aKeys);
}

}  // namespace

void TypeKey(UINT nKey, bool bAlt)
{
    const HWND hFocus = ::GetFocus();
    // KF_ALTDOWN is 0x2000; shifted by 16 it sets bit 29, the Alt flag of a key message.
    const LPARAM lAltDown = bAlt ? static_cast<LPARAM>(KF_ALTDOWN) << 16 : 0;
    const LPARAM lKeyUp = static_cast<LPARAM>(0xC0000000);
    const UINT nDown = bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const UINT nUp = bAlt ? WM_SYSKEYUP : WM_KEYUP;
    if (bAlt)
        ::PostMessage(hFocus, WM_SYSKEYDOWN, VK_MENU, 1 | lAltDown);
    ::PostMessage(hFocus, nDown, nKey, 1 | lAltDown);
    ::PostMessage(hFocus, nUp, nKey, 1 | lAltDown | lKeyUp);
    // Posted messages leave the key state table alone, so Alt is set there before the handlers run
    // and may ask for it.
    HoldAltKey(bAlt);
    PumpMessages();
    HoldAltKey(false);
    // The typed key may have moved the focus, so Alt's release goes to the window that has it now.
    if (bAlt) {
        ::PostMessage(::GetFocus(), WM_KEYUP, VK_MENU, 1 | lKeyUp);
        PumpMessages();
    }
}

POINT ItemTextCentre(HWND hTree, HTREEITEM hItem)
{
    // Expands the parents and scrolls; an item out of view has no rectangle to read.
    TreeView_EnsureVisible(hTree, hItem);
    RECT rect = {};
    TreeView_GetItemRect(hTree, hItem, &rect, TRUE);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT ItemButton(HWND hTree, HTREEITEM hItem)
{
    const POINT centre = ItemTextCentre(hTree, hItem);
    // Tries the pixels left of the text's centre one by one until the tree reports this item's
    // button.
    for (int x = 0; x < centre.x; x++) {
        TVHITTESTINFO hit = {};
        hit.pt = POINT{x, centre.y};
        if (TreeView_HitTest(hTree, &hit) == hItem && (hit.flags & TVHT_ONITEMBUTTON))
            return hit.pt;
    }
    return POINT{-1, -1};
}

namespace {

std::function<void(HWND)> s_innerAction;

void CALLBACK RunInnerAction(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    ::KillTimer(nullptr, nIDEvent);
    // Emptied before the call, so the action may itself register the next one.
    const std::function<void(HWND)> action = std::move(s_innerAction);
    s_innerAction = nullptr;
    if (action)
        action(::GetActiveWindow());
}

}  // namespace

// A thread timer is dispatched only by a message loop, here the inner
// dialog's, which runs once that dialog is up and active.
void OnNextInnerDialog(std::function<void(HWND hDlg)> action)
{
    s_innerAction = std::move(action);
    ::SetTimer(nullptr, 0, 0, &RunInnerAction);
}
