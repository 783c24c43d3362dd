#pragma once
// Classes in this file: CBareWorkspace, the bare reference's main window:
// a toolbar, a tab strip over an MDI client, a tree at the left
// (CBareTree), and MDI children that each hold a grid (CBareGrid), made of
// the system's windows alone. The program beside it describes its own
// windows (how many children, the active grid filled or not, the tree's
// items), and the workspace takes the same state; its actions then make
// the same visible change as a user's actions in the program, painting
// only what a well-made program must (nothing a maximised window covers):
// a window opened maximised and closed, the next window brought forward
// (each named in the main window's caption, as the program's front window is),
// a grid's columns filled or emptied with the measurements' tree leaves,
// a typed level committed from its edit box, the project's windows and
// tree closed. Each action arrives as a command posted to the main window,
// as a picked menu item or a key arrives.

#include "BareTree.h"

#include <windows.h>

#include <commctrl.h>

class CBareWorkspace {
public:
    enum EAction : UINT {
        kOpenChild = 100,   // a maximised child with a filled grid, three toolbar buttons greyed
        kCloseChild,        // the active child closed, the three buttons enabled again
        kNextChild,         // the next child brought forward
        kNextChildRefilled, // the same, its grid repainted whole
        kFillGrid,          // the active grid's columns filled, 50 leaves added to the tree's group
        kEmptyGrid,         // the active grid's columns emptied, the group's last 50 leaves removed
        kBeginEdit,         // a level typed into an edit box over a cell of the active grid, Copy disabled
        kTypeValue,         // the typed level committed: the edit box hidden, the cell, the row's deviation
                            // and the next (current) cell repainted, Copy enabled again
        kCloseAll,          // every child, tab and tree item removed
    };
    static const int kFilledColumns = 201;

    // Maximised on the desktop; FALSE when the windows could not be made.
    BOOL Create();

    // The action, as a command posted to the main window.
    void Post(EAction action) const { ::PostMessageA(m_hFrame, WM_COMMAND, action, 0); }

    // The program's state taken, untimed: nChildren maximised children,
    // the active one's grid filled or empty (a table in front: every
    // toolbar button enabled), and the tree nTreeWidth wide.
    void SetChildren(int nChildren, bool bActiveGridFilled);
    void SetTreeWidth(int nTreeWidth);
    CBareTree& Tree() { return m_tree; }
    HWND Frame() const { return m_hFrame; }

private:
    static LRESULT CALLBACK FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ChildProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static CBareWorkspace* From(HWND hFrame);

    void Act(UINT nAction);
    void Layout();
    void OpenChild();
    void CloseChild();
    void EnableFrontChildButtons(bool bEnable);
    void NextChild(bool bRefilled);
    void SetGridColumns(int nColumns);
    void CloseAll();
    void ShowActiveChildInCaption();
    // The children behind the maximised active one keep no paint to do.
    void DropPaintsBehindMaximizedChild();
    int ChildCount() const;
    HWND ActiveChild() const;
    HWND ActiveGrid() const;
    void HighlightTabOfActiveChild();
    LRESULT TabOf(HWND hChild) const;

    HWND m_hFrame = nullptr;
    HWND m_hToolBar = nullptr;
    HWND m_hTabs = nullptr;
    HWND m_hClient = nullptr;
    CBareTree m_tree;
    int m_nTreeWidth = 240;
    int m_nOpened = 0;
    int m_nTyped = 0;
};
