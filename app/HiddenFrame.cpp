#include "HiddenFrame.h"

IMPLEMENT_DYNCREATE(CHiddenFrame, CMDIChildWnd)

namespace {

constexpr DWORD kFrameDecorations = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

} // namespace

BEGIN_MESSAGE_MAP(CHiddenFrame, CMDIChildWnd)
    ON_WM_CLOSE()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

// Without a caption, a system menu or a sizing border: a frame never shown
// needs none of them, and under Wine they made each child the MDI client
// creates about a millisecond slower, once for every project shown. The MDI
// client keeps the styles its children are made with. Nor
// does it need a place among the windows shown: the MDI client sizes it.
BOOL CHiddenFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~(FWS_ADDTOTITLE | kFrameDecorations);
    cs.x = cs.y = 0;
    return CMDIChildWnd::PreCreateWindow(cs);
}

// Whatever show command is asked for, even from the Window menu.
void CHiddenFrame::ActivateFrame(int nCmdShow)
{
    CMDIChildWnd::ActivateFrame(SW_HIDE);
}

// Never shown, with a view that draws nothing: nothing to lay out. Placing
// the view (once as the frame is made, again at the size the frame gets
// just after) cost about a millisecond a frame under Wine.
void CHiddenFrame::RecalcLayout(BOOL)
{
}

// Ctrl+F4, the system menu's Close and Close All reach only the windows the
// user sees; the frame goes with its project.
void CHiddenFrame::OnClose()
{
}

// The MDI client shows a child it activates or maximises.
void CHiddenFrame::OnWindowPosChanging(WINDOWPOS* pPos)
{
    pPos->flags &= ~SWP_SHOWWINDOW;
    CMDIChildWnd::OnWindowPosChanging(pPos);
}
