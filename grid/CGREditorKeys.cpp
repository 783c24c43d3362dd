#include "CGREditorKeys.h"

namespace {

struct SHeldModifiers {
    bool bCtrl = false;
    bool bAlt = false;
    bool bShift = false;
};

// Only a key press's rule asks which modifiers are held (a character, a key
// let go or a mouse message does not), and the three are read in one
// question to the window system instead of one each: under Wine each is a
// call to its server, and every message to the editor passes here.
SHeldModifiers ModifiersOfAPress(const MSG& msg)
{
    SHeldModifiers held;
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return held;
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    held.bCtrl = (keys[VK_CONTROL] & 0x80) != 0;
    held.bAlt = (HIWORD(msg.lParam) & KF_ALTDOWN) != 0 || (keys[VK_MENU] & 0x80) != 0;
    held.bShift = (keys[VK_SHIFT] & 0x80) != 0;
    return held;
}

} // namespace

bool CGREditorKeys::IsCtrlEditKey(UINT nKey)
{
    switch (nKey) {
    case 'A':
    case 'C':
    case 'V':
    case 'X':
    case 'Z':
    case VK_INSERT:
    case VK_DELETE:
    case VK_BACK:
    case VK_RETURN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_CONTROL:
    case VK_SHIFT:
        return true;
    default:
        return false;
    }
}

bool CGREditorKeys::IsEditorKey(UINT message, UINT nKey, bool bCtrl, bool bAlt, bool bShift)
{
    switch (message) {
    case WM_CHAR:
        return true;
    case WM_SYSCHAR:
        return nKey == VK_BACK;
    case WM_SYSKEYDOWN:
        return (bAlt && nKey == VK_BACK) || (bShift && !bAlt && nKey == VK_F10);
    case WM_KEYDOWN:
        if (IsFunctionKey(nKey))
            return false;
        if (bCtrl && bAlt)
            return true;  // AltGr: a character of the keyboard's layout
        return !bCtrl || IsCtrlEditKey(nKey);
    default:
        return false;
    }
}

BOOL CGREditorKeys::DispatchToEditor(HWND hWndEditor, MSG* pMsg)
{
    if (pMsg->hwnd != hWndEditor || hWndEditor == nullptr)
        return FALSE;
    const SHeldModifiers held = ModifiersOfAPress(*pMsg);
    if (!IsEditorKey(pMsg->message, static_cast<UINT>(pMsg->wParam), held.bCtrl, held.bAlt, held.bShift))
        return FALSE;
    ::TranslateMessage(pMsg);
    ::DispatchMessage(pMsg);
    return TRUE;
}
