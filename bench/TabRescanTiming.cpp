// Times one rescan of the MDI tab strip, which its timer runs every 500 ms:
// an MDI frame with the tab client attached and 40 visible child windows,
// each with its tab. Timed three times: a rescan that finds nothing changed
// (the common case: every child is compared with its tab), one after a
// child's title changed (its tab text is set and the frame laid out anew),
// and a rescan that finds nothing changed once 240 hidden children (the
// frames of a large workspace's projects) lie beside the shown ones.
#include "BatchTiming.h"

#include "toolkit/frames/CTKTabClientWnd.h"
#include "toolkit/frames/CTKTabWorkspace.h"

#include <cstdio>

namespace {

const int kChildren = 40;
const int kHiddenChildren = 240;
const int kBatches = 5;
const int kRescansPerBatch = 100;

void PumpPending()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
}

}  // namespace

int main()
{
    CWinApp app("Tab rescan timing");
    static char szNoArguments[] = "";
    if (!AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL))
        return 1;
    AfxUseVirtualDesktop();
    auto* pFrame = new CMDIFrameWnd;  // deletes itself with its window
    if (!pFrame->Create(nullptr, "Tab rescan timing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1024, 768)))
        return 1;
    app.m_pMainWnd = pFrame;
    pFrame->ShowWindow(SW_SHOW);
    CTKTabClientWnd tabClient;
    if (!tabClient.Attach(pFrame, TCS_HOTTRACK))
        return 1;
    CMDIChildWnd* pLast = nullptr;
    for (int i = 0; i < kChildren; ++i) {
        auto* pChild = new CMDIChildWnd;  // deletes itself with its window
        CString sTitle;
        sTitle.Format("Project %d - Receiving Room Table", i + 1);
        if (!pChild->Create(nullptr, sTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200),
                            pFrame))
            return 1;
        pChild->ShowWindow(SW_SHOW);
        pFrame->MDIActivate(pChild);
        pLast = pChild;
    }
    PumpPending();
    CTKTabWorkspace& workspace = tabClient.GetWorkspace();
    workspace.UpdateContents(TRUE, FALSE);
    workspace.KillTimer(CTKTabWorkspace::kRescanTimer);  // no rescan of its own during the timing
    PumpPending();
    if (workspace.GetItemCount() != kChildren)
        return 1;

    std::printf("%d child windows, %d tabs, %d rescans each\n", kChildren, workspace.GetItemCount(),
                kBatches * kRescansPerBatch);
    PrintBatchTiming(
        "rescan, nothing changed", kBatches, kRescansPerBatch, [&] { workspace.UpdateContents(TRUE, FALSE); },
        "rescan");
    int nRename = 0;
    PrintBatchTiming("rescan after a title changed", kBatches, kRescansPerBatch, [&] {
        CString sTitle;
        sTitle.Format("Project %d - Renamed", ++nRename);
        ::SetWindowText(pLast->m_hWnd, sTitle);
        workspace.UpdateContents(TRUE, FALSE);
    }, "rescan");

    for (int i = 0; i < kHiddenChildren; ++i) {
        auto* pChild = new CMDIChildWnd;  // deletes itself with its window
        if (!pChild->Create(nullptr, "Hidden project", WS_CHILD | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), pFrame))
            return 1;
    }
    pFrame->MDIActivate(pLast);
    PumpPending();
    workspace.UpdateContents(TRUE, FALSE);
    std::printf("%d hidden child windows besides\n", kHiddenChildren);
    PrintBatchTiming(
        "rescan, nothing changed", kBatches, kRescansPerBatch, [&] { workspace.UpdateContents(TRUE, FALSE); },
        "rescan");

    tabClient.Detach();
    pFrame->DestroyWindow();
    return 0;
}
