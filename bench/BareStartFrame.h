#pragma once
// Classes in this file: CBareStartFrame, the bare Win32 program that makes
// the same visible change as the program's start: a main window of the
// program's size with a menu bar of eight menus, a flat toolbar of 24
// buttons in eight groups, a pane at the left with an empty tree, a project
// area (an MDI client with its sunken edge) and a status bar with "Ready"
// and the three lock-key panes, made of the system's windows alone.

#include <windows.h>

class CBareStartFrame {
public:
    // Made, shown and updated; FALSE when a window could not be made.
    BOOL Create(int nWidth, int nHeight);

private:
    static LRESULT CALLBACK FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static HMENU CreateMenuBar();
    void CreateToolBar();
    void CreateStatusBar();
    void Layout();

    HWND m_hFrame = nullptr;
    HWND m_hToolBar = nullptr;
    HWND m_hTree = nullptr;
    HWND m_hClient = nullptr;
    HWND m_hStatusBar = nullptr;
};
