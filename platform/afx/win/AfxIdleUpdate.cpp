#include "AfxIdleUpdate.h"

#include "AfxMessageMap.h"
#include "CFrameWnd.h"
#include "CMDIFrameWnd.h"
#include "CWnd.h"

namespace {

// The MDI client and its active child while an idle pass runs.
HWND s_hWndIdleClient = nullptr;
HWND s_hWndIdleActive = nullptr;

// Only windows with an object of their own take the update.
void SendIdleUpdate(HWND hWnd)
{
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd))
        AfxCallWndProc(pWnd, hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
}

void SendIdleUpdateToFrameBehind(HWND hWndFrame)
{
    SendIdleUpdate(hWndFrame);
    auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hWndFrame));
    if (pFrame == nullptr)
        return;
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        auto* pBar = static_cast<CWnd*>(pFrame->m_listControlBars.GetNext(pos));
        if (pBar->m_hWnd != nullptr)
            SendIdleUpdate(pBar->m_hWnd);
    }
}

void SendIdleUpdateBelow(HWND hWndParent, HWND hWndMDIClient)
{
    HWND hWndActiveChild = nullptr;
    if (hWndParent == hWndMDIClient)
        AfxIdleActiveChild(hWndMDIClient, &hWndActiveChild);
    for (HWND hWnd = ::GetTopWindow(hWndParent); hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (hWndParent == hWndMDIClient && hWnd != hWndActiveChild) {
            SendIdleUpdateToFrameBehind(hWnd);
            continue;
        }
        SendIdleUpdate(hWnd);
        if (::GetTopWindow(hWnd) != nullptr)
            SendIdleUpdateBelow(hWnd, hWndMDIClient);
    }
}

} // namespace

void AfxSendIdleUpdate(CWnd& mainWnd)
{
    auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(&mainWnd);
    HWND hWndMDIClient = pMDIFrame != nullptr ? pMDIFrame->m_hWndMDIClient : nullptr;
    if (hWndMDIClient != nullptr)
        s_hWndIdleActive = reinterpret_cast<HWND>(::SendMessage(hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    s_hWndIdleClient = hWndMDIClient;
    AfxCallWndProc(&mainWnd, mainWnd.m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
    SendIdleUpdateBelow(mainWnd.m_hWnd, hWndMDIClient);
    s_hWndIdleClient = nullptr;
    s_hWndIdleActive = nullptr;
}

BOOL AfxIdleActiveChild(HWND hWndMDIClient, HWND* phWndActive)
{
    if (hWndMDIClient == nullptr || hWndMDIClient != s_hWndIdleClient)
        return FALSE;
    *phWndActive = s_hWndIdleActive;
    return TRUE;
}
