#include "BareGrid.h"

#include <cstdio>
#include <cstdlib>

const char CBareGrid::kClassName[] = "BareReferenceGrid";

namespace {

// What else the program's table shows changed after a level typed in a
// rated project's 100 Hz row and the Tab (the screen read before and after):
// the row's standard deviation beside the average (the average, the count,
// the sums and the signal-to-noise keep their shown digits), the mark
// beside the level, now framed as the current cell, and the Copy button.
const int kDeviationCol = 2;

} // namespace

// What the grid shows beside its generated levels: the current cell, and
// the level typed into a cell with what follows from it.
struct CBareGrid::SState {
    int nColumns = 0;
    int nCurrentCol = 0;
    int nCurrentRow = 0;
    int nTypedCol = -1;
    int nTypedRow = -1;
    char szTyped[32] = {};
};

HWND CBareGrid::Create(HWND hParent, int nColumns)
{
    RECT client;
    ::GetClientRect(hParent, &client);
    HWND hGrid = ::CreateWindowA(kClassName, "", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0,
                                 client.right, client.bottom, hParent, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    SetColumns(hGrid, nColumns);
    return hGrid;
}

CBareGrid::SState& CBareGrid::State(HWND hGrid)
{
    return *reinterpret_cast<SState*>(::GetWindowLongPtrA(hGrid, GWLP_USERDATA));
}

void CBareGrid::SetColumns(HWND hGrid, int nColumns)
{
    State(hGrid).nColumns = nColumns;
    UpdateScrollRanges(hGrid);
    ::InvalidateRect(hGrid, nullptr, TRUE);
}

void CBareGrid::BeginEdit(HWND hGrid, int nCol, int nRow, const char* pszTyped)
{
    SState& state = State(hGrid);
    InvalidateCell(hGrid, state.nCurrentCol, state.nCurrentRow);
    state.nCurrentCol = nCol;
    state.nCurrentRow = nRow;
    HWND hEdit = EditBox(hGrid);
    ::SetWindowTextA(hEdit, pszTyped);
    ::SetWindowPos(hEdit, HWND_TOP, nCol * kCellWidth, nRow * kCellHeight, kCellWidth, kCellHeight, SWP_SHOWWINDOW);
    ::SetFocus(hEdit);
}

void CBareGrid::CommitEdit(HWND hGrid)
{
    SState& state = State(hGrid);
    HWND hEdit = EditBox(hGrid);
    ::GetWindowTextA(hEdit, state.szTyped, sizeof(state.szTyped));
    state.nTypedCol = state.nCurrentCol;
    state.nTypedRow = state.nCurrentRow;
    ::ShowWindow(hEdit, SW_HIDE);
    ::SetFocus(hGrid);
    InvalidateCell(hGrid, state.nTypedCol, state.nTypedRow);
    InvalidateCell(hGrid, kDeviationCol, state.nTypedRow);
    ++state.nCurrentCol;
    InvalidateCell(hGrid, state.nCurrentCol, state.nCurrentRow);
}

void CBareGrid::InvalidateCell(HWND hGrid, int nCol, int nRow)
{
    const RECT cell = {nCol * kCellWidth, nRow * kCellHeight, (nCol + 1) * kCellWidth, (nRow + 1) * kCellHeight};
    ::InvalidateRect(hGrid, &cell, TRUE);
}

HWND CBareGrid::EditBox(HWND hGrid)
{
    HWND hEdit = ::GetDlgItem(hGrid, kEditId);
    if (hEdit == nullptr) {
        hEdit = ::CreateWindowA("EDIT", "", WS_CHILD | ES_RIGHT | ES_AUTOHSCROLL, 0, 0, 0, 0, hGrid,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), ::GetModuleHandleA(nullptr),
                                nullptr);
        ::SendMessageA(hEdit, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    }
    return hEdit;
}

void CBareGrid::UpdateScrollRanges(HWND hWnd)
{
    RECT client;
    ::GetClientRect(hWnd, &client);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = State(hWnd).nColumns * kCellWidth;
    info.nPage = static_cast<UINT>(client.right);
    ::SetScrollInfo(hWnd, SB_HORZ, &info, TRUE);
    info.nMax = kRows * kCellHeight;
    info.nPage = static_cast<UINT>(client.bottom);
    ::SetScrollInfo(hWnd, SB_VERT, &info, TRUE);
}

// A generated level; the typed one in its cell, and beside it a deviation
// that moves with it.
const char* CBareGrid::CellText(const SState& state, int nCol, int nRow, char* pszText, int nSize)
{
    if (nCol == state.nTypedCol && nRow == state.nTypedRow)
        return state.szTyped;
    double dLevel = 40.0 + 0.1 * (nRow + nCol);
    if (nCol == kDeviationCol && nRow == state.nTypedRow)
        dLevel += std::atof(state.szTyped) / 10.0;
    std::snprintf(pszText, static_cast<size_t>(nSize), "%.1f", dLevel);
    return pszText;
}

// A level in the cell, with the grid's lines; the current cell framed.
void CBareGrid::PaintCell(HDC hDC, const SState& state, int nCol, int nRow)
{
    RECT cell = {nCol * kCellWidth, nRow * kCellHeight, (nCol + 1) * kCellWidth, (nRow + 1) * kCellHeight};
    char szText[32];
    ::DrawTextA(hDC, CellText(state, nCol, nRow, szText, sizeof(szText)), -1, &cell,
                DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    ::MoveToEx(hDC, cell.left, cell.bottom - 1, nullptr);
    ::LineTo(hDC, cell.right - 1, cell.bottom - 1);
    ::LineTo(hDC, cell.right - 1, cell.top - 1);
    if (nCol == state.nCurrentCol && nRow == state.nCurrentRow) {
        RECT frame = {cell.left + 1, cell.top + 1, cell.right - 2, cell.bottom - 2};
        ::DrawFocusRect(hDC, &frame);
    }
}

void CBareGrid::Paint(HWND hWnd)
{
    PAINTSTRUCT paint;
    HDC hDC = ::BeginPaint(hWnd, &paint);
    const SState& state = State(hWnd);
    const int nFirstCol = paint.rcPaint.left / kCellWidth;
    const int nLastCol = paint.rcPaint.right / kCellWidth;
    const int nFirstRow = paint.rcPaint.top / kCellHeight;
    const int nLastRow = paint.rcPaint.bottom / kCellHeight;
    ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hDC, TRANSPARENT);
    for (int nRow = nFirstRow; nRow <= nLastRow && nRow < kRows; ++nRow) {
        for (int nCol = nFirstCol; nCol <= nLastCol && nCol < state.nColumns; ++nCol)
            PaintCell(hDC, state, nCol, nRow);
    }
    ::EndPaint(hWnd, &paint);
}

LRESULT CALLBACK CBareGrid::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new SState));
        break;
    case WM_NCDESTROY:
        delete &State(hWnd);
        ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
        break;
    case WM_PAINT:
        Paint(hWnd);
        return 0;
    case WM_SIZE:
        UpdateScrollRanges(hWnd);
        return 0;
    default:
        break;
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}
