#include "CTKSkinnedApp.h"

#include "CTKSizableMiniDockFrameWnd.h"
#include "CTKSkin2003.h"
#include "CTKSkinClassic.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CTKSkinnedApp, CWinApp)

namespace {

// The skins every skinned application knows by name.
struct CSkinMaker {
    LPCTSTR lpszName;
    CTKSkin* (*pfnMake)();
};

template <class TSkin>
CTKSkin* MakeSkin()
{
    return new TSkin;
}

const CSkinMaker kSkinMakers[] = {
    {CTKSkinClassic::kName, MakeSkin<CTKSkinClassic>},
    {CTKSkinXP::kName, MakeSkin<CTKSkinXP>},
    {CTKSkin2003::kName, MakeSkin<CTKSkin2003>},
};

} // namespace

// Only the skin in use is made, when it is chosen or first drawn with: a
// skin costs its fonts and libraries (the classic one's two caption fonts,
// the 2003 one's theme library), and a run mostly keeps the skin it starts
// with.
CTKSkinnedApp::CTKSkinnedApp() : m_sCurrentSkin(CTKSkinXP::kName)
{
}

CTKSkinnedApp::~CTKSkinnedApp()
{
    POSITION pos = m_mapSkins.GetStartPosition();
    while (pos != nullptr) {
        CString sName;
        void* pSkin = nullptr;
        m_mapSkins.GetNextAssoc(pos, sName, pSkin);
        delete static_cast<CTKSkin*>(pSkin);
    }
    m_mapSkins.RemoveAll();
}

void CTKSkinnedApp::AddSkin(CTKSkin* pSkin)
{
    m_mapSkins.SetAt(pSkin->GetName(), pSkin);
}

CTKSkin* CTKSkinnedApp::GetCurrentSkin()
{
    if (m_pCurrentSkin == nullptr && !m_sCurrentSkin.IsEmpty()) {
        m_pCurrentSkin = SkinNamed(m_sCurrentSkin);
        m_nCurrentSkinType = m_pCurrentSkin->GetType();
    }
    return m_pCurrentSkin;
}

int CTKSkinnedApp::GetCurrentSkinType()
{
    GetCurrentSkin();
    return m_nCurrentSkinType;
}

// The name compares exactly, case and spaces included. An unknown name
// leaves the application without a skin: every toolkit window then draws
// with its own classic part skin. A live main window, its children and its
// floating bar frames are laid out and painted again at once, since the new
// part skins may have other metrics.
BOOL CTKSkinnedApp::SetCurrentSkin(LPCTSTR lpszSkinName)
{
    m_sCurrentSkin.Empty();
    m_pCurrentSkin = lpszSkinName != nullptr ? SkinNamed(lpszSkinName) : nullptr;
    if (m_pCurrentSkin == nullptr)
        return FALSE;
    m_sCurrentSkin = lpszSkinName;
    m_nCurrentSkinType = m_pCurrentSkin->GetType();
    CWinThread* pThread = AfxGetThread();
    CWnd* pMainWnd = pThread != nullptr ? pThread->GetMainWnd() : nullptr;
    if (pMainWnd != nullptr && ::IsWindow(pMainWnd->m_hWnd)) {
        RedrawFloatingFrames(pMainWnd);
        RedrawWindowTree(pMainWnd);
    }
    return TRUE;
}

CTKSkin* CTKSkinnedApp::SkinNamed(LPCTSTR lpszSkinName)
{
    void* pFound = nullptr;
    if (m_mapSkins.Lookup(lpszSkinName, pFound))
        return static_cast<CTKSkin*>(pFound);
    for (const CSkinMaker& maker : kSkinMakers) {
        if (std::strcmp(maker.lpszName, lpszSkinName) == 0) {
            CTKSkin* pSkin = maker.pfnMake();
            AddSkin(pSkin);
            return pSkin;
        }
    }
    return nullptr;
}

CTKSkinnedApp* CTKSkinnedApp::GetSkinnedApp()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || !pApp->IsKindOf(RUNTIME_CLASS(CTKSkinnedApp)))
        return nullptr;
    return static_cast<CTKSkinnedApp*>(pApp);
}

// A maximised window keeps its size, so it gets no WM_SIZE; every window is
// re-framed (its non-client area depends on the skin) and repainted.
void CTKSkinnedApp::RedrawWindowTree(CWnd* pWnd)
{
    CRect rectClient;
    pWnd->GetClientRect(&rectClient);
    if ((pWnd->GetStyle() & WS_MAXIMIZE) == 0)
        pWnd->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectClient.Width(), rectClient.Height()));
    pWnd->SetWindowPos(nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                           SWP_NOOWNERZORDER);
    pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (HWND hChild = ::GetWindow(pWnd->m_hWnd, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        RedrawWindowTree(CWnd::FromHandle(hChild));
    }
}

// The floating frames of the main window's docking bars are top-level
// windows of their own: the walk over the main window's children misses
// them.
void CTKSkinnedApp::RedrawFloatingFrames(CWnd* pMainWnd)
{
    for (HWND hTop = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hTop != nullptr;
         hTop = ::GetWindow(hTop, GW_HWNDNEXT)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hTop);
        if (pWnd != nullptr && pWnd != pMainWnd && AfxIsDescendant(pMainWnd->m_hWnd, hTop) &&
            pWnd->IsKindOf(RUNTIME_CLASS(CTKSizableMiniDockFrameWnd))) {
            RedrawWindowTree(pWnd);
        }
    }
}
