// Times what the program does when its View menu opens, before the system
// shows it: the main frame's menu (on the menu bar) with the program's two
// toolbars whose images the organizer collected; the frame receives
// WM_INITMENUPOPUP for the View popup (the organizer runs the command
// update pass, converts every item to an owner-drawn item with its image
// and measures the columns) and then WM_MEASUREITEM for each item. Timed
// twice: the first opening, which makes the bitmap menu (each run restores
// the menu afterwards, inside the timing), and a later opening of the menu
// already converted, as every opening after the first.
#include "BatchTiming.h"

#include "res/resource.h"
#include "toolkit/frames/CTKBitmapMenu.h"
#include "toolkit/frames/CTKBitmapMenuOrganizer.h"
#include "toolkit/frames/CTKCoolToolBar.h"
#include "toolkit/frames/CTKMenuBarFrame.h"
#include "toolkit/frames/CTKSizeDockBar.h"

#include <cstdio>

namespace {

const int kBatches = 5;
const int kOpensPerBatch = 100;
const int kViewMenuPosition = 2;
const DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC;

typedef CTKMenuBarFrame<CMDIFrameWnd, CTKSizeDockBar> CViewMenuFrameBase;

// The program's main frame as far as its menus see it.
class CViewMenuFrame : public CViewMenuFrameBase {
public:
    CTKCoolToolBar m_wndToolBar;
    CTKCoolToolBar m_wndWordToolBar;
    CTKBitmapMenuOrganizer m_menuOrganizer;

    BOOL CreateBars()
    {
        if (!CreateToolBar(m_wndToolBar, IDR_MAINFRAME) || !CreateToolBar(m_wndWordToolBar, IDR_WORDTOOLBAR))
            return FALSE;
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar, AFX_IDW_DOCKBAR_TOP);
        DockControlBar(&m_wndWordToolBar, AFX_IDW_DOCKBAR_TOP);
        RecalcLayout(TRUE);
        return m_menuOrganizer.AttachFrameWnd(this) && m_menuOrganizer.AutoSetMenuImage();
    }

private:
    BOOL CreateToolBar(CTKCoolToolBar& bar, UINT nIDResource)
    {
        if (!bar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
            !bar.LoadToolBar(nIDResource))
            return FALSE;
        bar.EnableDocking(CBRS_ALIGN_ANY, TRUE);
        return TRUE;
    }
};

// One opening: the popup message, then each item measured as the system
// asks before it shows the menu.
void OpenMenu(CWnd* pFrame, HMENU hPopup)
{
    pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), kViewMenuPosition);
    const int nItems = ::GetMenuItemCount(hPopup);
    for (int nPos = 0; nPos < nItems; ++nPos) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_DATA;
        ::GetMenuItemInfo(hPopup, static_cast<UINT>(nPos), TRUE, &info);
        MEASUREITEMSTRUCT measure = {};
        measure.CtlType = ODT_MENU;
        measure.itemID = info.wID;
        measure.itemData = info.dwItemData;
        pFrame->SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    }
}

}  // namespace

int main()
{
    CWinApp app("View menu timing");
    static char szNoArguments[] = "";
    if (!AfxWinInit(::GetModuleHandle(nullptr), szNoArguments, SW_SHOWNORMAL))
        return 1;
    AfxUseVirtualDesktop();
    auto* pFrame = new CViewMenuFrame;  // deletes itself with its window
    if (!pFrame->LoadFrame(IDR_MAINFRAME))
        return 1;
    app.m_pMainWnd = pFrame;
    pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER | SWP_SHOWWINDOW);
    if (!pFrame->CreateBars())
        return 1;
    HMENU hView = ::GetSubMenu(pFrame->GetMenuBar().GetMenu(), kViewMenuPosition);
    if (hView == nullptr)
        return 1;
    CTKBitmapMenuOrganizer& organizer = pFrame->m_menuOrganizer;

    std::printf("View menu, %d items, %d openings each\n", ::GetMenuItemCount(hView), kBatches * kOpensPerBatch);
    PrintBatchTiming("first opening (bitmap menu made, then restored)", kBatches, kOpensPerBatch, [&] {
        OpenMenu(pFrame, hView);
        organizer.RestoreMenu(organizer.FindConvertedMenu(hView), TRUE);
    }, "opening");
    PrintBatchTiming(
        "later opening (bitmap menu kept)", kBatches, kOpensPerBatch, [&] { OpenMenu(pFrame, hView); }, "opening");

    pFrame->DestroyWindow();
    return 0;
}
