/*
 * Holds one watch for the whole process and, while it is set, passes each noted command to it.
 */
#include "AfxSwallowedCommand.h"

namespace {

AfxSwallowedCommandWatch& Watch()
{
    static AfxSwallowedCommandWatch watch;
    return watch;
}

}  // namespace

AfxSwallowedCommandWatch AfxSetSwallowedCommandWatch(AfxSwallowedCommandWatch watch)
{
    // After the swap the parameter holds the previous watch.
    std::swap(Watch(), watch);
    return watch;
}

void AfxNoteSwallowedCommand(HWND hWnd, UINT nID)
{
    if (Watch())
        Watch()(hWnd, nID);
}
