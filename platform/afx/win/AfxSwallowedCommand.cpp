#include "AfxSwallowedCommand.h"

namespace {

AfxSwallowedCommandWatch& Watch()
{
    static AfxSwallowedCommandWatch watch;
    return watch;
}

}  // namespace

void AfxSetSwallowedCommandWatch(AfxSwallowedCommandWatch watch)
{
    Watch() = std::move(watch);
}

void AfxNoteSwallowedCommand(HWND hWnd, UINT nID)
{
    if (Watch())
        Watch()(hWnd, nID);
}
