#pragma once
// Classes in this file: CEditBoxCommands, the Edit menu's commands given
// while an edit box has the focus (a cell's or a field's in-place edit, the
// tree's label edit): Copy copies the box's selected text, Cut cuts it,
// Paste pastes into the box, Undo undoes its last change and Select All
// selects its text, as in any program. With the focus elsewhere they are
// the windows' own commands (the table's copy of measurements, its Select
// All of cells).

#include "afxwin.h"

class CEditBoxCommands {
public:
    // TRUE when the focus is an edit box and nID is one of the commands it
    // takes: the command is carried out in the box (CN_COMMAND), or its
    // menu item is enabled as the box can carry it out
    // (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI).
    static BOOL Route(UINT nID, int nCode, void* pExtra);
    // Whether nID is one of the commands an edit box with the focus takes.
    static bool IsEditBoxCommand(UINT nID);

private:
    static bool CanCarryOut(HWND hEdit, UINT nID);
    static void CarryOut(HWND hEdit, UINT nID);
};
