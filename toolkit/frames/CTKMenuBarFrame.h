#pragma once
// Classes in this file: CTKMenuBarFrame, a menu-bar host whose edges hold
// dock bars of the class TDockBar, each a CTKMenuDockBar: sizable bars
// share their rows, the menu bar keeps a row of its own across the frame,
// and bars float in sizable floating frames. The MDI client's menus go to
// the menu bar, and the bar stays usable in context-help mode.
//
// A class derived from it names its base through a typedef in its message
// map, since the template's comma would split the macro's arguments.

#include "CTKMenuBarHost.h"
#include "CTKMenuDockBar.h"
#include "CTKSizableMiniDockFrameWnd.h"

template <class TBase, class TDockBar>
class CTKMenuBarFrame : public CTKMenuBarHost<TBase> {
    static_assert(std::is_base_of<CFrameWnd, TBase>::value, "a menu-bar frame is a frame");

public:
    CTKMenuBarFrame() { this->m_pFloatingFrameClass = RUNTIME_CLASS(CTKSizableMiniDockFrameWnd); }

    // The sides (CBRS_ALIGN_) bars may dock on: each gets a dock bar, top
    // and bottom first so that they run the frame's width.
    void EnableDocking(DWORD dwDockStyle)
    {
        static const struct {
            UINT nID;
            DWORD dwBarStyle;
        } kSides[] = {
            {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM},
            {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP},
            {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT},
            {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT},
        };
        this->m_pFloatingFrameClass = RUNTIME_CLASS(CTKSizableMiniDockFrameWnd);
        this->m_dwDockStyle |= dwDockStyle & CBRS_ALIGN_ANY;
        for (const auto& side : kSides) {
            if (!(dwDockStyle & side.dwBarStyle & CBRS_ALIGN_ANY) || this->GetControlBar(side.nID) != nullptr)
                continue;
            auto* pDockBar = new CTKMenuDockBar<TDockBar>;
            if (!pDockBar->Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | side.dwBarStyle,
                                  side.nID)) {
                delete pDockBar;
                AfxThrowResourceException();
            }
            pDockBar->m_bAutoDelete = TRUE;
        }
    }

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override
    {
        if (!TBase::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
            return FALSE;
        if (this->m_hostCore.HasMenuBar())
            this->m_hMenuDefault = this->m_hostCore.GetMenuBar().GetMenu();
        return TRUE;
    }

    // A second layout when the menu bar's row no longer spans the frame.
    void RecalcLayout(BOOL bNotify = TRUE) override
    {
        TBase::RecalcLayout(bNotify);
        if (this->m_hostCore.NeedsSecondLayout())
            TBase::RecalcLayout(bNotify);
    }

    // An MDI frame's menus reach the bar through its client window.
    void OnUpdateFrameMenu(HMENU hMenuAlt) override
    {
        if (this->m_hostCore.m_bIsMDIFrame) {
            TBase::OnUpdateFrameMenu(hMenuAlt);
            return;
        }
        this->SetMenu(CMenu::FromHandle(hMenuAlt != nullptr ? hMenuAlt : this->m_hMenuDefault));
    }

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        const BOOL bCreated = TBase::OnCreateClient(lpcs, pContext);
        if (bCreated)
            this->m_hostCore.SubclassMDIClient();
        return bCreated;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT lResult = 0;
        if (message == kTKQueryMainFrame)
            return this->OnWndMsg(message, wParam, lParam, &lResult) ? lResult : this->m_hostCore.m_nQueryReply;
        this->m_hostCore.PreFrameMessage(message, wParam);
        lResult = CTKMenuBarHost<TBase>::WindowProc(message, wParam, lParam);
        if (message == WM_CREATE && lResult != -1)
            DockMenuBar();
        return lResult;
    }

    BOOL FilterHelpMsg(MSG& msg, DWORD* pContext) override
    {
        BOOL bContinue = TRUE;
        if (this->m_hostCore.FilterHelpMsg(msg, &bContinue)) {
            *pContext = 0;
            return bContinue;
        }
        return TBase::FilterHelpMsg(msg, pContext);
    }

    // The menu bar is made in the dock bar it docks in (DockMenuBar): moved
    // there once made, it would change its parent, at which the display
    // driver fetches the window's icons anew.
    CWnd* MenuBarParent(LRESULT lCreateResult) override
    {
        const DWORD dwDockStyle = this->m_hostCore.m_dwMenuBarDockStyle;
        if (lCreateResult == -1 || dwDockStyle == 0)
            return this;
        EnableDocking(dwDockStyle);
        CDockBar* pDockBar = this->GetDockBarOfStyle(kTKMenuBarStyle);
        return pDockBar != nullptr ? static_cast<CWnd*>(pDockBar) : this;
    }

private:
    // The menu bar docks on the first side its style allows, at the top
    // of that edge.
    void DockMenuBar()
    {
        CTKMenuBarHostCore& core = this->m_hostCore;
        if (!core.HasMenuBar())
            return;
        if (core.m_bIsMDIFrame)
            this->SendMessage(WM_IDLEUPDATECMDUI);
        CTKMenuBar& bar = core.GetMenuBar();
        bar.EnableDocking(core.m_dwMenuBarDockStyle, TRUE);
        if (core.m_dwMenuBarDockStyle == 0)
            return;
        EnableDocking(core.m_dwMenuBarDockStyle);
        this->DockControlBar(&bar);
        if (bar.m_pDockBar != nullptr)
            CTKMenuDockRows::MoveToFirstRow(*bar.m_pDockBar, &bar);
        this->RecalcLayout(TRUE);
    }
};
