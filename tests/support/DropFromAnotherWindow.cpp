/*
 * Plays a whole drag in one call, at one unchanged point, with the files in a data object that
 * lives until the drop returns.
 */
#include "DropFromAnotherWindow.h"

#include "CTestDataObject.h"

std::vector<DWORD> DropFilesFromAnotherWindow(COleDropTarget& target, POINT screenPoint,
                                              const std::vector<CString>& paths)
{
    CTestDataObject files;
    files.SetFiles(paths);
    const POINTL pt = {screenPoint.x, screenPoint.y};
    std::vector<DWORD> effects(3, DROPEFFECT_COPY);
    target.DragEnter(files.GetInterface(), MK_LBUTTON, pt, &effects[0]);
    target.DragOver(MK_LBUTTON, pt, &effects[1]);
    // No key state: the button is up by now.
    target.Drop(files.GetInterface(), 0, pt, &effects[2]);
    return effects;
}
