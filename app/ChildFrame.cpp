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
    ON_WM_SYSCOMMAND()
    ON_WM_SIZE()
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

void CChildFrame::ActivateFrame(int nCmdShow)
{
    CMDIChildWnd::ActivateFrame(nCmdShow);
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

void CChildFrame::OnSize(UINT nType, int cx, int cy)
{
    if (m_bDestroying) {
        CWnd::OnSize(nType, cx, cy);
        return;
    }
    CMDIChildWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MAXIMIZED || m_bUncoveredUpdatePending)
        return;
    // Posted: it runs before anything is painted, once the windows have
    // their final sizes and order.
    m_bUncoveredUpdatePending = PostMessage(kUpdateUncoveredReports) != FALSE;
}

LRESULT CChildFrame::OnUpdateUncoveredReports(WPARAM, LPARAM)
{
    m_bUncoveredUpdatePending = false;
    for (CWnd* pSibling = GetParent()->GetWindow(GW_CHILD); pSibling != nullptr;
         pSibling = pSibling->GetWindow(GW_HWNDNEXT)) {
        auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(pSibling->m_hWnd));
        if (auto* pReport = pFrame != nullptr ? dynamic_cast<CReportView*>(pFrame->GetActiveView()) : nullptr)
            pReport->UpdateIfUncovered();
    }
    return 0;
}
