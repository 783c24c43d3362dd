#pragma once
// Files dragged from another program's window onto a drop target and let go
// at a point of the screen, as OLE hands them to the target: its drag
// enter, one drag over and the drop.

#include "COleDropTarget.h"

#include <vector>

// The effects the target answered to the enter, the move and the drop.
std::vector<DWORD> DropFilesFromAnotherWindow(COleDropTarget& target, POINT screenPoint,
                                              const std::vector<CString>& paths);
