#include "CGREditorKeys.h"

namespace {

bool IsKeyDown(int nVirtualKey)
{
    return (::GetKeyState(nVirtualKey) & 0x8000) != 0;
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
    const bool bAlt = (HIWORD(pMsg->lParam) & KF_ALTDOWN) != 0 || IsKeyDown(VK_MENU);
    const UINT nKey = static_cast<UINT>(pMsg->wParam);
    if (!IsEditorKey(pMsg->message, nKey, IsKeyDown(VK_CONTROL), bAlt, IsKeyDown(VK_SHIFT)))
        return FALSE;
    ::TranslateMessage(pMsg);
    ::DispatchMessage(pMsg);
    return TRUE;
}
