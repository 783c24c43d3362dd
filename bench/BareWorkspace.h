#pragma once
// Classes in this file: CBareWorkspace, the bare reference's main window:
// a toolbar, a tab strip over an MDI client, a tree at the left, and MDI
// children that each hold a grid (CBareGrid), made of the system's windows
// alone. Its actions make the same visible change as a user's actions in
// the program: a window opened maximised and closed, the next window
// brought forward, a grid's columns filled or emptied, a typed level
// committed from its edit box, every window closed. Each action arrives as a command posted
// to the main window, as a picked menu item or a key arrives.

#include <windows.h>

#include <commctrl.h>

class CBareWorkspace {
public:
    enum EAction : UINT {
        kOpenChild = 100,      // a maximised child with a grid of kFilledColumns
        kCloseChild,           // the active child closed
        kNextChild,            // the next child brought forward
        kNextChildRefilled,    // the same, its grid repainted whole
        kFillGrid,             // the active grid's columns filled, 50 tree items added
        kEmptyGrid,            // the active grid's columns emptied, the tree items removed
        kBeginEdit,            // a level typed into an edit box over a cell of the active grid
        kTypeValue,            // the typed level committed: the edit box hidden, the cell and the next repainted
        kCloseAll,             // every child and tree item removed
    };
    static const int kFilledColumns = 201;

    // FALSE when the windows could not be made.
    BOOL Create(int cx, int cy);

    // The action, as a command posted to the main window.
    void Post(EAction action) const { ::PostMessageA(m_hFrame, WM_COMMAND, action, 0); }

private:
    static LRESULT CALLBACK FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ChildProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static CBareWorkspace* From(HWND hFrame);

    void Act(UINT nAction);
    void Layout();
    void OpenChild();
    void CloseChild();
    void NextChild(bool bRefilled);
    void SetGridColumns(int nColumns);
    void RemoveTreeItems();
    void CloseAll();
    HWND ActiveChild() const;
    HWND ActiveGrid() const;
    void HighlightTabOfActiveChild();
    LRESULT TabOf(HWND hChild) const;

    HWND m_hFrame = nullptr;
    HWND m_hToolBar = nullptr;
    HWND m_hTabs = nullptr;
    HWND m_hTree = nullptr;
    HWND m_hClient = nullptr;
    HTREEITEM m_hProject = nullptr;
    int m_nOpened = 0;
};
