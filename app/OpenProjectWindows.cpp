/*
 * Records the windows open on a document, destroys them, and later opens windows of the same kinds
 * in the same stacking order. The constructor reads kind, frame, placement and depth while the
 * windows exist. Close destroys the frames, which leaves the stored frame pointers dangling: it
 * must not run twice on the same notes, and Reopen works from kinds and placements alone. Reopen
 * goes from back to front, so that the last window opened ends on top.
 */
#include "OpenProjectWindows.h"

#include "ProjectDocument.h"
#include "ProjectWindows.h"
#include "views/ProjectView.h"

#include "model/ProjectDoc.h"

#include <algorithm>

namespace {

// A measurement or multiplot table: its kind is its table id.
bool IsTableKind(int nViewKind)
{
    return nViewKind >= kFirstTableId && nViewKind <= kLastTableId;
}

CMDIFrameWnd* MainMDIFrame()
{
    return dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
}

}  // namespace

COpenProjectWindows::COpenProjectWindows(CDocument* pDoc, const std::function<bool(int nViewKind)>& isNoted)
{
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;) {
        auto* pView = dynamic_cast<CProjectView*>(pDoc->GetNextView(pos));
        CFrameWnd* pFrame = pView != nullptr ? pView->GetParentFrame() : nullptr;
        if (pFrame == nullptr || !isNoted(pView->GetViewKind()))
            continue;
        CNotedWindow window = {pView->GetViewKind(), pFrame, {}};
        // GetWindowPlacement needs the structure's length set beforehand.
        window.m_placement.length = sizeof(window.m_placement);
        ::GetWindowPlacement(pFrame->GetSafeHwnd(), &window.m_placement);
        m_aWindows.push_back(window);
    }
    // Without an MDI main window the notes stay in the document's view order and no front window
    // is recorded.
    CMDIFrameWnd* pMain = MainMDIFrame();
    if (pMain == nullptr)
        return;
    const std::vector<HWND> aFromTheFront = FramesFromTheFront(pMain->m_hWndMDIClient);
    // Depth 0 is the front window; a frame missing from the list gets the list's length and so
    // counts as the rearmost.
    const auto depthOf = [&](const CNotedWindow& window) {
        return std::find(aFromTheFront.begin(), aFromTheFront.end(), window.m_pFrame->GetSafeHwnd()) - aFromTheFront.begin();
    };
    // The deepest goes first: depths 0, 2, 1 become 2, 1, 0.
    std::stable_sort(m_aWindows.begin(), m_aWindows.end(),
                     [&](const CNotedWindow& a, const CNotedWindow& b) { return depthOf(a) > depthOf(b); });
    CMDIChildWnd* pFront = pMain->MDIGetActive();
    m_bHadTheFront = std::any_of(m_aWindows.begin(), m_aWindows.end(),
                                 [&](const CNotedWindow& window) { return window.m_pFrame == pFront; });
    // A handle is kept rather than a pointer, since this window may be destroyed before Reopen,
    // and IsWindow can test a handle.
    if (!m_bHadTheFront && pFront != nullptr)
        m_hFrontElsewhere = pFront->GetSafeHwnd();
}

void COpenProjectWindows::Close() const
{
    for (const CNotedWindow& window : m_aWindows)
        window.m_pFrame->DestroyWindow();
}

void COpenProjectWindows::Reopen(CDocument* pDoc) const
{
    CProjectDocument* pProject = CProjectDocument::FromDocument(pDoc);
    for (const CNotedWindow& window : m_aWindows) {
        pProject->ShowView(window.m_nViewKind, IsTableKind(window.m_nViewKind), TRUE);
        PlaceAsNoted(pDoc, window);
    }
    // Opening the windows above took the front, so a front window from outside the notes is
    // activated last, if it still exists.
    CMDIFrameWnd* pMain = MainMDIFrame();
    if (pMain != nullptr && m_hFrontElsewhere != nullptr && ::IsWindow(m_hFrontElsewhere))
        pMain->MDIActivate(CWnd::FromHandle(m_hFrontElsewhere));
}

// A window the user placed and sized (neither maximised nor minimised) opens
// where it stood: a new window would take the next place of the MDI client's
// cascade. The noted place lies in the MDI client, as a child's does.
void COpenProjectWindows::PlaceAsNoted(CDocument* pDoc, const CNotedWindow& window)
{
    CView* pView = CProjectWindows::FindView(pDoc, window.m_nViewKind);
    CFrameWnd* pFrame = pView != nullptr ? pView->GetParentFrame() : nullptr;
    // A frame that opened maximised or minimised is left so; sizing it to the noted rectangle
    // would upset that state.
    if (pFrame == nullptr || window.m_placement.showCmd != SW_SHOWNORMAL || pFrame->IsZoomed() || pFrame->IsIconic())
        return;
    const RECT& rect = window.m_placement.rcNormalPosition;
    pFrame->SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
}

// The MDI client's children are its frames, the front one first.
std::vector<HWND> COpenProjectWindows::FramesFromTheFront(HWND hMDIClient)
{
    std::vector<HWND> aFrames;
    if (hMDIClient == nullptr)
        return aFrames;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the next one below it, so the handles come
    // in stacking order.
    for (HWND hFrame = ::GetWindow(hMDIClient, GW_CHILD); hFrame != nullptr; hFrame = ::GetWindow(hFrame, GW_HWNDNEXT))
        aFrames.push_back(hFrame);
    return aFrames;
}
