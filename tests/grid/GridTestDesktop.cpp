// The grid's window tests run in a virtual desktop of their own: the switch
// runs before main, before the first window. On the display itself each test
// window's end would wait for a window manager that Xvfb does not have.
#include "afxwin.h"

namespace {

const BOOL s_bVirtualDesktop = AfxUseVirtualDesktop();

}  // namespace
