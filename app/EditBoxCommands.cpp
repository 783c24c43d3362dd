/*
 * Gives the Edit menu's commands to the edit box that has the focus, as window messages the box
 * handles itself. Route checks the command and its code first, then looks for the box, and either
 * sets the menu item's state or carries the command out; FALSE means it did neither.
 */
#include "EditBoxCommands.h"

#include "res/resource.h"

#include "CCmdUI.h"

namespace {

bool HasSelection(HWND hEdit)
{
    DWORD dwStart = 0, dwEnd = 0;
    ::SendMessage(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    // Equal positions are a bare caret, such as 5 and 5, with nothing to copy.
    return dwStart != dwEnd;
}

bool IsReadOnly(HWND hEdit)
{
    return (::GetWindowLongA(hEdit, GWL_STYLE) & ES_READONLY) != 0;
}

} // namespace

bool CEditBoxCommands::IsEditBoxCommand(UINT nID)
{
    switch (nID) {
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
    case ID_EDIT_PASTE:
    case ID_EDIT_UNDO:
    case ID_EDIT_SELECT_ALL:
        return true;
    default:
        return false;
    }
}

bool CEditBoxCommands::CanCarryOut(HWND hEdit, UINT nID)
{
    switch (nID) {
    case ID_EDIT_COPY:
        return HasSelection(hEdit);
    case ID_EDIT_CUT:
        return HasSelection(hEdit) && !IsReadOnly(hEdit);
    case ID_EDIT_PASTE:
        return ::IsClipboardFormatAvailable(CF_TEXT) && !IsReadOnly(hEdit);
    case ID_EDIT_UNDO:
        return ::SendMessage(hEdit, EM_CANUNDO, 0, 0) != 0;
    // Only Select All gets here, since Route lets no other id through; an id added to
    // IsEditBoxCommand without its own case here and in CarryOut would act as Select All.
    default:
        return ::GetWindowTextLengthA(hEdit) > 0;
    }
}

void CEditBoxCommands::CarryOut(HWND hEdit, UINT nID)
{
    switch (nID) {
    case ID_EDIT_COPY:
        ::SendMessage(hEdit, WM_COPY, 0, 0);
        break;
    case ID_EDIT_CUT:
        ::SendMessage(hEdit, WM_CUT, 0, 0);
        break;
    case ID_EDIT_PASTE:
        ::SendMessage(hEdit, WM_PASTE, 0, 0);
        break;
    case ID_EDIT_UNDO:
        ::SendMessage(hEdit, WM_UNDO, 0, 0);
        break;
    // From 0 to -1 is the whole text, whatever its length.
    default:
        ::SendMessage(hEdit, EM_SETSEL, 0, -1);
        break;
    }
}

BOOL CEditBoxCommands::Route(UINT nID, int nCode, void* pExtra)
{
    if (!IsEditBoxCommand(nID) || (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI))
        return FALSE;
    const HWND hEdit = CEdit::GetFocusedEditBox();
    if (hEdit == nullptr)
        return FALSE;
    if (nCode == CN_UPDATE_COMMAND_UI)
        static_cast<CCmdUI*>(pExtra)->Enable(CanCarryOut(hEdit, nID));
    else
        CarryOut(hEdit, nID);
    return TRUE;
}
