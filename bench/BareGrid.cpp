#include "BareGrid.h"

#include <cstdio>

const char CBareGrid::kClassName[] = "BareReferenceGrid";

HWND CBareGrid::Create(HWND hParent, int nColumns)
{
    RECT client;
    ::GetClientRect(hParent, &client);
    HWND hGrid = ::CreateWindowA(kClassName, "", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0,
                                 client.right, client.bottom, hParent, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    SetColumns(hGrid, nColumns);
    return hGrid;
}

void CBareGrid::SetColumns(HWND hGrid, int nColumns)
{
    ::SetWindowLongPtrA(hGrid, GWLP_USERDATA, nColumns);
    UpdateScrollRanges(hGrid);
    ::InvalidateRect(hGrid, nullptr, TRUE);
}

void CBareGrid::BeginEdit(HWND hGrid, int nCol, int nRow, const char* pszTyped)
{
    HWND hEdit = EditBox(hGrid);
    ::SetWindowTextA(hEdit, pszTyped);
    ::SetWindowPos(hEdit, HWND_TOP, nCol * kCellWidth, nRow * kCellHeight, kCellWidth, kCellHeight, SWP_SHOWWINDOW);
    ::SetFocus(hEdit);
}

void CBareGrid::CommitEdit(HWND hGrid, int nCol, int nRow)
{
    HWND hEdit = EditBox(hGrid);
    char szTyped[32];
    ::GetWindowTextA(hEdit, szTyped, sizeof(szTyped));
    ::ShowWindow(hEdit, SW_HIDE);
    ::SetFocus(hGrid);
    const RECT cells = CellPairRect(nCol, nRow);
    ::InvalidateRect(hGrid, &cells, TRUE);
}

RECT CBareGrid::CellPairRect(int nCol, int nRow)
{
    return {nCol * kCellWidth, nRow * kCellHeight, (nCol + 2) * kCellWidth, (nRow + 1) * kCellHeight};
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

int CBareGrid::Columns(HWND hWnd)
{
    return static_cast<int>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
}

void CBareGrid::UpdateScrollRanges(HWND hWnd)
{
    RECT client;
    ::GetClientRect(hWnd, &client);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = Columns(hWnd) * kCellWidth;
    info.nPage = static_cast<UINT>(client.right);
    ::SetScrollInfo(hWnd, SB_HORZ, &info, TRUE);
    info.nMax = kRows * kCellHeight;
    info.nPage = static_cast<UINT>(client.bottom);
    ::SetScrollInfo(hWnd, SB_VERT, &info, TRUE);
}

// The visible cells: a level in each, with the grid's lines.
void CBareGrid::Paint(HWND hWnd)
{
    PAINTSTRUCT paint;
    HDC hDC = ::BeginPaint(hWnd, &paint);
    const int nFirstCol = paint.rcPaint.left / kCellWidth;
    const int nLastCol = paint.rcPaint.right / kCellWidth;
    const int nFirstRow = paint.rcPaint.top / kCellHeight;
    const int nLastRow = paint.rcPaint.bottom / kCellHeight;
    const int nColumns = Columns(hWnd);
    ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hDC, TRANSPARENT);
    for (int nRow = nFirstRow; nRow <= nLastRow && nRow < kRows; ++nRow) {
        for (int nCol = nFirstCol; nCol <= nLastCol && nCol < nColumns; ++nCol) {
            RECT cell = {nCol * kCellWidth, nRow * kCellHeight, (nCol + 1) * kCellWidth, (nRow + 1) * kCellHeight};
            char szText[16];
            std::snprintf(szText, sizeof(szText), "%.1f", 40.0 + 0.1 * (nRow + nCol));
            ::DrawTextA(hDC, szText, -1, &cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            ::MoveToEx(hDC, cell.left, cell.bottom - 1, nullptr);
            ::LineTo(hDC, cell.right - 1, cell.bottom - 1);
            ::LineTo(hDC, cell.right - 1, cell.top - 1);
        }
    }
    ::EndPaint(hWnd, &paint);
}

LRESULT CALLBACK CBareGrid::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(hWnd);
        return 0;
    case WM_SIZE:
        UpdateScrollRanges(hWnd);
        return 0;
    default:
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    }
}
