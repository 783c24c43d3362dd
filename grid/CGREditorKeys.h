#pragma once
// Classes in this file: CGREditorKeys, the keys an in-cell editor (the cell's
// edit box, the masked edit, a drop list) keeps for itself while it has the
// focus. They reach it before any accelerator of a frame or dialog around
// the grid sees them, so that Ctrl+A selects the typed text instead of the
// table's cells, Ctrl+Z undoes the typing instead of storing it, and Esc
// closes the list or cancels the edit. The window and workspace keys
// (Ctrl+F4, Ctrl+F6, Ctrl+S, Ctrl+P, Ctrl+O, Ctrl+N, Alt+F4, F1, F10, Alt
// with a letter) still reach the frame, which ends the edit before its
// command.

#include "afxwin.h"

class CGREditorKeys {
public:
    // Whether an editor keeps the key: every key typed without Ctrl or Alt
    // but the function keys; with Ctrl the clipboard, undo and select-all
    // letters and the keys that move the caret, delete or break a line;
    // Ctrl with Alt (AltGr, which types a character); Alt+Backspace (undo)
    // and Shift+F10 (the editor's own menu).
    static bool IsEditorKey(UINT message, UINT nKey, bool bCtrl, bool bAlt, bool bShift);

    // A key message for hWndEditor that the editor keeps is translated and
    // dispatched to it at once: TRUE, and nothing else sees it.
    static BOOL DispatchToEditor(HWND hWndEditor, MSG* pMsg);

private:
    static bool IsFunctionKey(UINT nKey) { return nKey >= VK_F1 && nKey <= VK_F24; }
    static bool IsCtrlEditKey(UINT nKey);
};
