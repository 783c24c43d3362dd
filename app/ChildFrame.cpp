#include "ChildFrame.h"

#include "ReportView.h"
#include "VestolarApp.h"

namespace {

constexpr int kWindowSizeMaximized = 2;
constexpr int kWindowSizeNormal = 0;
// The reports of the windows a restored or minimised window uncovered are
// brought up to date.
constexpr UINT kUpdateUncoveredReports = WM_USER + 102;

int& WindowSizeSetting()
{
    return GetVestolarApp().m_nWindowSize;
}

} // namespace

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_SYSCOMMAND()
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_MESSAGE(WM_SETREDRAW, OnSetRedraw)
    ON_MESSAGE(kUpdateUncoveredReports, OnUpdateUncoveredReports)
END_MESSAGE_MAP()

// The views write their own captions, so the document title stays out of it.
BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    cs.style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
    if (WindowSizeSetting() == kWindowSizeMaximized)
        cs.style |= WS_MAXIMIZE;
    cs.style &= ~FWS_ADDTOTITLE;
    return TRUE;
}

// The window is made hidden at the MDI client's default size and shown
// maximised, most often: laid out at both sizes, its view would size and
// measure its page twice. Its layout waits until it shows; the view is
// filled meanwhile at no size.
int CChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    HoldLayout();
    m_bLayoutHeldUntilShown = true;
    return CMDIChildWnd::OnCreate(lpCreateStruct);
}

// A window hidden again at once (made for printing) is laid out then.
void CChildFrame::ActivateFrame(int nCmdShow)
{
    CMDIChildWnd::ActivateFrame(nCmdShow);
    EndLayoutHeldUntilShown();
}

// The size a window shows at comes with its showing (a WM_SIZE sent by the
// default handling).
void CChildFrame::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CMDIChildWnd::OnWindowPosChanged(lpwndpos);
    if ((lpwndpos->flags & SWP_SHOWWINDOW) != 0)
        EndLayoutHeldUntilShown();
}

void CChildFrame::EndLayoutHeldUntilShown()
{
    if (!m_bLayoutHeldUntilShown)
        return;
    m_bLayoutHeldUntilShown = false;
    ReleaseLayout();
}

// Minimising leaves the remembered size alone; the low four bits of a
// system command belong to the system.
void CChildFrame::OnSysCommand(UINT nID, LPARAM lParam)
{
    const UINT nCommand = nID & 0xFFF0;
    if (nCommand == SC_MAXIMIZE)
        WindowSizeSetting() = kWindowSizeMaximized;
    else if (nCommand == SC_RESTORE)
        WindowSizeSetting() = kWindowSizeNormal;
    CMDIChildWnd::OnSysCommand(nID, lParam);
}

// Set before the MDI client destroys the window: the child and everything
// in it are gone when the call returns.
BOOL CChildFrame::DestroyWindow()
{
    m_bDestroying = true;
    return CMDIChildWnd::DestroyWindow();
}

LRESULT CChildFrame::OnSetRedraw(WPARAM wParam, LPARAM)
{
    m_bRedrawHeld = wParam == FALSE;
    return Default();
}

void CChildFrame::OnSize(UINT nType, int cx, int cy)
{
    if (m_bDestroying) {
        CWnd::OnSize(nType, cx, cy);
        return;
    }
    if (m_bRedrawHeld && nType == SIZE_RESTORED) {
        CWnd::OnSize(nType, cx, cy);
        m_bLayoutDeferred = true;
    } else {
        CMDIChildWnd::OnSize(nType, cx, cy);
        m_bLayoutDeferred = false;
    }
    if (nType == SIZE_MAXIMIZED || m_bUncoveredUpdatePending)
        return;
    // Posted: it runs before anything is painted, once the windows have
    // their final sizes and order.
    m_bUncoveredUpdatePending = PostMessage(kUpdateUncoveredReports) != FALSE;
}

void CChildFrame::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CMDIChildWnd::OnShowWindow(bShow, nStatus);
    if (bShow)
        LayOutIfDeferred();
}

// The screen under a covered window shows the window in front: moved or
// sized, it is not to copy that along as its own picture.
void CChildFrame::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CMDIChildWnd::OnWindowPosChanging(lpwndpos);
    if (m_bLayoutDeferred)
        lpwndpos->flags |= SWP_NOCOPYBITS;
}

void CChildFrame::LayOutIfDeferred()
{
    if (!m_bLayoutDeferred || IsBehindMaximisedWindow(this))
        return;
    m_bLayoutDeferred = false;
    RecalcLayout();
}

bool CChildFrame::IsBehindMaximisedWindow(CMDIChildWnd* pFrame)
{
    if (pFrame == nullptr || !pFrame->IsWindowVisible())
        return false;
    BOOL bMaximized = FALSE;
    const CMDIChildWnd* pActive = pFrame->GetMDIFrame()->MDIGetActive(&bMaximized);
    return bMaximized && pActive != nullptr && pActive != pFrame;
}

// The windows uncovered are laid out if their layout waited, then their
// reports brought up to date.
LRESULT CChildFrame::OnUpdateUncoveredReports(WPARAM, LPARAM)
{
    m_bUncoveredUpdatePending = false;
    for (CWnd* pSibling = GetParent()->GetWindow(GW_CHILD); pSibling != nullptr;
         pSibling = pSibling->GetWindow(GW_HWNDNEXT)) {
        auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(pSibling->m_hWnd));
        if (auto* pChildFrame = dynamic_cast<CChildFrame*>(pFrame))
            pChildFrame->LayOutIfDeferred();
        if (auto* pReport = pFrame != nullptr ? dynamic_cast<CReportView*>(pFrame->GetActiveView()) : nullptr)
            pReport->UpdateIfUncovered();
    }
    return 0;
}
