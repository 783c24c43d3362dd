#pragma once
// Classes in this file: CBareGrid, the bare reference's stand-in for a
// table window's grid: a child window of cells drawn with plain GDI text
// and lines, with its own scroll bars, whose ranges follow the number of
// columns, and a current cell framed as the program frames its own. It
// uses nothing of the program. Its window class is registered with
// WindowProc under kClassName.

#include <windows.h>

class CBareGrid {
public:
    static const char kClassName[];
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    // A grid filling the MDI child hParent.
    static HWND Create(HWND hParent, int nColumns);

    // The columns changed (a paste, a delete): the scroll ranges set again
    // and the cells repainted.
    static void SetColumns(HWND hGrid, int nColumns);
    // The cell current and an edit box over it, holding the typed text and
    // the focus, as the grid's cell editor holds a level being typed.
    static void BeginEdit(HWND hGrid, int nCol, int nRow, const char* pszTyped);
    // The typed text taken from the edit box into its cell, the box hidden
    // and the focus back in the grid, the next cell current; repainted are
    // the cells whose look changes as in the program's table: the typed
    // one, the row's deviation and the next one.
    static void CommitEdit(HWND hGrid);

    static const int kRows = 42;

private:
    struct SState;
    static SState& State(HWND hGrid);
    static void Paint(HWND hWnd);
    static void PaintCell(HDC hDC, const SState& state, int nCol, int nRow);
    static const char* CellText(const SState& state, int nCol, int nRow, char* pszText, int nSize);
    static void InvalidateCell(HWND hGrid, int nCol, int nRow);
    static void UpdateScrollRanges(HWND hWnd);
    // The grid's edit box, made on the first edit.
    static HWND EditBox(HWND hGrid);

    static const int kCellWidth = 64;
    static const int kCellHeight = 18;
    static const int kEditId = 1;
};
