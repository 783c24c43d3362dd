// The grid's window tests run in a virtual desktop of their own: the switch
// runs before main, before the first window. On the display itself each test
// window's end took about two seconds under Xvfb, which has no window
// manager (seen, not traced to its cause).
#include "afxwin.h"

namespace {

const BOOL s_bVirtualDesktop = AfxUseVirtualDesktop();

}  // namespace
