#include "COwnDCEdit.h"

#include "AfxResourceHandle.h"

IMPLEMENT_DYNAMIC(COwnDCEdit, CEdit)

namespace {

const char kOwnDCEditClass[] = "AfxOwnDCEdit";

}  // namespace

// The system's edit box with a context of its own. Under Wine each of the
// system's cached contexts stays tied to the window it last drew on, and a
// hide or a move of that window frees it again with a check of the display
// set-up: three requests to the Wine server for each of the box's paint,
// its caret and its frame, at the end of every edit. Its own context is
// not freed by a hide.
LPCTSTR COwnDCEdit::ClassName()
{
    static const LPCTSTR lpszClass = [] {
        WNDCLASSA wc = {};
        if (!::GetClassInfoA(nullptr, "EDIT", &wc))
            return "EDIT";
        wc.style |= CS_OWNDC;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = kOwnDCEditClass;
        const bool bRegistered = ::RegisterClassA(&wc) || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
        return bRegistered ? kOwnDCEditClass : "EDIT";
    }();
    return lpszClass;
}

BOOL COwnDCEdit::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CWnd::CreateEx(dwExStyle, ClassName(), "", dwStyle, rect, pParentWnd, nID))
        return FALSE;
    if (::GetClassLongPtrA(m_hWnd, GCL_STYLE) & CS_OWNDC) {
        m_hOwnDC = ::GetDC(m_hWnd);
        ::ReleaseDC(m_hWnd, m_hOwnDC);
    }
    return TRUE;
}

// The system's edit procedure leaves the clip region of its drawing (its
// text's rectangle) in the context: a cached context starts every drawing
// without one, and so does the own one once the procedure is done. Kept,
// it would clip the box's next drawing to the cell it was last drawn in.
// A box without a frame or scroll bars has nothing to paint outside its
// client area; the system's paint of that area would take a cached
// context and tie it to the box.
LRESULT COwnDCEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCPAINT && !HasNonClientArea())
        return 0;
    const LRESULT lResult = CEdit::DefWindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY)
        m_hOwnDC = nullptr;
    else
        DropClipRegion();
    return lResult;
}

// The styles that give a window a frame, an edge or a scroll bar.
bool COwnDCEdit::HasNonClientArea() const
{
    const DWORD kFramesAndBars = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL;
    const DWORD kEdges = WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE;
    return (GetStyle() & kFramesAndBars) != 0 || (GetExStyle() & kEdges) != 0;
}

void COwnDCEdit::DropClipRegion()
{
    if (m_hOwnDC == nullptr)
        return;
    if (m_rgnClip.GetSafeHandle() == nullptr && !m_rgnClip.CreateRectRgn(0, 0, 0, 0))
        return;
    if (::GetClipRgn(m_hOwnDC, m_rgnClip) == 1)
        ::SelectClipRgn(m_hOwnDC, nullptr);
}
