/*
 * Wraps a Windows device context so that drawing code calls members instead of GDI functions.
 * Output goes to m_hDC, while measuring text, converting coordinates and reading device
 * capabilities go to m_hAttribDC; Attach makes the two the same handle. Calls that matter to
 * printing first ask CVirtualPrinter::FromHDC whether the handle is one of its own: job, page, map
 * mode and capability calls are then answered by the printer instead of GDI, while text and save
 * or restore calls still run in GDI and the printer is told as well. A print job runs StartDoc,
 * then StartPage, drawing and EndPage for each page, then EndDoc or AbortDoc.
 */
#include "CDC.h"

#include "AfxHandleMap.h"
#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "CRgn.h"
#include "CVirtualPrinter.h"
#include "CVirtualPrinterTexts.h"
#include "CWnd.h"

#include <cassert>
#include <utility>

IMPLEMENT_DYNCREATE(CDC, CObject)

CDC::~CDC()
{
    // Whatever handle is still attached gets deleted, so code that only borrowed a handle must
    // Detach it before the object goes.
    DeleteDC();
}

CDC* CDC::FromHandle(HDC hDC)
{
    // The wrapper comes from the shared handle map and may be a temporary one, so a caller should
    // not keep the pointer past the next DeleteTempMap.
    return CHandleMap<HDC, CDC>::FromHandle(hDC);
}

void CDC::DeleteTempMap()
{
    CHandleMap<HDC, CDC>::DeleteTemps();
}

BOOL CDC::Attach(HDC hDC)
{
    // The object must be empty here: overwriting a held handle would lose the only reference
    // through which it is deleted.
    assert(m_hDC == nullptr);
    // A null handle is stored too and reported as FALSE, which is how the Create functions pass on
    // a failed creation while leaving the object empty.
    m_hDC = m_hAttribDC = hDC;
    return hDC != nullptr;
}

HDC CDC::Detach()
{
    m_hAttribDC = nullptr;
    // Both members are null afterwards and the caller owns the returned handle. A separate
    // attribute handle is not returned, so whoever set one must keep track of it.
    return std::exchange(m_hDC, nullptr);
}

HDC CDC::GetSafeHdc() const
{
    return this == nullptr ? nullptr : m_hDC;
}

// A printer DC is made by the virtual printer when the driver names it.
BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                   const DEVMODE* lpInitData)
{
    if (CVirtualPrinter::IsVirtualDriver(lpszDriverName)) {
        // With no virtual printer installed the result is FALSE; the call does not fall through to
        // GDI, which is not asked about this driver name.
        CVirtualPrinter* pPrinter = CVirtualPrinter::GetInstalled();
        return pPrinter != nullptr && Attach(pPrinter->CreateDC(lpInitData));
    }
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, lpInitData));
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // A null pDC asks GDI for a memory DC that matches the screen. A new memory DC holds a
    // monochrome bitmap of one pixel, so a real bitmap must be selected before drawing in it.
    return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC()
{
    // Makes a second call harmless, such as the destructor's after an explicit DeleteDC.
    if (m_hDC == nullptr)
        return FALSE;
    // The printer lets go of the DC while the handle still exists. After ::DeleteDC Windows may
    // give the same handle value to another DC.
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC))
        pPrinter->ReleaseDC(m_hDC);
    // Detach runs first, so the members no longer name the handle by the time GDI deletes it.
    return ::DeleteDC(Detach());
}

CWnd* CDC::GetWindow() const
{
    // Only a display DC belongs to a window; for a memory or printer DC WindowFromDC returns a
    // null handle.
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

// --- state ----------------------------------------------------------------

int CDC::SaveDC()
{
    int nSaved = ::SaveDC(m_hDC);
    CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC);
    // The printer is told only of a save that GDI made (0 means failure), so that its own record
    // stays in step with GDI's stack of saved states.
    if (pPrinter != nullptr && nSaved != 0)
        pPrinter->OnSaveDC(m_hDC);
    return nSaved;
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL bRestored = ::RestoreDC(m_hDC, nSavedDC);
    CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC);
    // The printer gets nSavedDC as the caller gave it, so a relative value such as -1, the latest
    // save, reaches it unconverted.
    if (pPrinter != nullptr && bRestored)
        pPrinter->OnRestoreDC(m_hDC, nSavedDC);
    return bRestored;
}

int CDC::GetDeviceCaps(int nIndex) const
{
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hAttribDC))
        return pPrinter->GetDeviceCaps(m_hAttribDC, nIndex);
    return ::GetDeviceCaps(m_hAttribDC, nIndex);
}

CPen* CDC::SelectObject(CPen* pPen)
{
    // This and the overloads below return the object that was selected before. The caller selects
    // it back before destroying the new one, since GDI should not delete a pen, brush, font or
    // bitmap still selected in a DC. The argument is dereferenced and must not be null.
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pPen->m_hObject)));
}
CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, pBrush->m_hObject)));
}
CFont* CDC::SelectObject(CFont* pFont)
{
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, pFont->m_hObject)));
}
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    // GDI accepts a bitmap only in a memory DC, and in one DC at a time.
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, pBitmap->m_hObject)));
}
int CDC::SelectObject(CRgn* pRgn)
{
    // For a region GDI returns a code for its kind (empty, simple, complex) and not the former
    // object, hence the cast to int. The DC takes a copy, so the region itself stays free for
    // other use.
    return static_cast<int>(reinterpret_cast<INT_PTR>(::SelectObject(m_hDC, pRgn->m_hObject)));
}
CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject->m_hObject));
}
CGdiObject* CDC::SelectStockObject(int nIndex)
{
    // Stock objects belong to the system, so selecting one is a handy way to free an own pen,
    // brush or font for deletion.
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
}
CPen* CDC::GetCurrentPen() const
{
    return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}
CBrush* CDC::GetCurrentBrush() const
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}
CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}
CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

// --- colours and modes ----------------------------------------------------

COLORREF CDC::SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
// The getters in this group read the attribute DC while the setters change the output DC. A value
// just set is read back only while both handles are the same.
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
COLORREF CDC::SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
int CDC::SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }
int CDC::SetStretchBltMode(int nStretchMode) { return ::SetStretchBltMode(m_hDC, nStretchMode); }
UINT CDC::SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
int CDC::SetTextCharacterExtra(int nCharExtra) { return ::SetTextCharacterExtra(m_hDC, nCharExtra); }
int CDC::SetPolyFillMode(int nPolyFillMode) { return ::SetPolyFillMode(m_hDC, nPolyFillMode); }

// --- coordinates ----------------------------------------------------------

int CDC::SetMapMode(int nMapMode)
{
    // The printer handles the mode entirely and GDI's SetMapMode is not called from here;
    // GetMapMode must therefore ask the printer too, or the two would disagree.
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC))
        return pPrinter->SetMapMode(m_hDC, nMapMode);
    return ::SetMapMode(m_hDC, nMapMode);
}

int CDC::GetMapMode() const
{
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hAttribDC))
        return pPrinter->GetMapMode(m_hAttribDC);
    return ::GetMapMode(m_hAttribDC);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    // Stays (0, 0) if the GDI call fails, so the result does not tell a failure from an origin at
    // zero. The other origin and extent functions work the same way.
    POINT old = {};
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}
CPoint CDC::SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
CPoint CDC::GetWindowOrg() const
{
    POINT point = {};
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return CPoint(point);
}

// In a fixed map mode the extents belong to the mode, as on a real device.
CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE old = {};
    CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC);
    // Nothing is changed and the present extent is returned as the old one, so a caller that later
    // puts back the returned value still gets the state it expects.
    if (pPrinter != nullptr && pPrinter->IsFixedMapMode(m_hDC))
        return GetWindowExt();
    ::SetWindowExtEx(m_hDC, cx, cy, &old);
    return CSize(old);
}
CSize CDC::SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
CSize CDC::GetWindowExt() const
{
    SIZE size = {};
    ::GetWindowExtEx(m_hAttribDC, &size);
    return CSize(size);
}
CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT old = {};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}
CPoint CDC::SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
CPoint CDC::GetViewportOrg() const
{
    POINT point = {};
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return CPoint(point);
}
CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT old = {};
    ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &old);
    return CPoint(old);
}
CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE old = {};
    CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC);
    // Same rule as in SetWindowExt: both extents have to stay put, because the scale of a map mode
    // is the ratio between them.
    if (pPrinter != nullptr && pPrinter->IsFixedMapMode(m_hDC))
        return GetViewportExt();
    ::SetViewportExtEx(m_hDC, cx, cy, &old);
    return CSize(old);
}
CSize CDC::SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
CSize CDC::GetViewportExt() const
{
    SIZE size = {};
    ::GetViewportExtEx(m_hAttribDC, &size);
    return CSize(size);
}
void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }
// A RECT is laid out as two points, left-top and right-bottom, which are converted separately. The
// result is not normalised: in a map mode whose y axis points up, top comes out greater than
// bottom.
void CDC::DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }
void CDC::LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }

// A size converts as the distance between two converted points.
void CDC::DPtoLP(LPSIZE lpSize) const
{
    // Subtracting the converted zero point cancels the origins, and abs drops the sign of an
    // upward y axis. With the viewport origin at (50, 20) in MM_TEXT, LPtoDP of the size 30 x 10
    // gives the points (50, 20) and (80, 30), so the size stays 30 x 10; converting one point
    // alone would give 80 x 30.
    POINT points[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    DPtoLP(points, 2);
    lpSize->cx = abs(points[1].x - points[0].x);
    lpSize->cy = abs(points[1].y - points[0].y);
}
void CDC::LPtoDP(LPSIZE lpSize) const
{
    POINT points[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    LPtoDP(points, 2);
    lpSize->cx = abs(points[1].x - points[0].x);
    lpSize->cy = abs(points[1].y - points[0].y);
}

// --- clipping -------------------------------------------------------------

int CDC::SelectClipRgn(CRgn* pRgn)
{
    // A null region removes the clipping. GDI copies the region, so the caller may destroy it at
    // once; its coordinates are device units, unlike those of IntersectClipRect and
    // ExcludeClipRect, which are logical.
    return ::SelectClipRgn(m_hDC, pRgn ? static_cast<HRGN>(pRgn->m_hObject) : nullptr);
}
int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    // GDI accepts a null region here only with RGN_COPY, where it removes the clipping.
    return ::ExtSelectClipRgn(m_hDC, pRgn ? static_cast<HRGN>(pRgn->m_hObject) : nullptr, nMode);
}
int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
int CDC::ExcludeClipRect(LPCRECT lpRect)
{
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
BOOL CDC::RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }

// --- lines and shapes -----------------------------------------------------

CPoint CDC::MoveTo(int x, int y)
{
    POINT old = {};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}
CPoint CDC::MoveTo(POINT point) { return MoveTo(point.x, point.y); }
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
BOOL CDC::LineTo(POINT point) { return LineTo(point.x, point.y); }
BOOL CDC::Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
BOOL CDC::Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
// The brush is dereferenced to get its handle, so unlike the region of SelectClipRgn it must not
// be null.
void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, *pBrush); }
void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) { ::FrameRect(m_hDC, lpRect, *pBrush); }
void CDC::InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }

// An opaque ExtTextOut of no text fills with the background colour without
// needing a brush; the colour is put back afterwards.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // The global ExtTextOut is used and not the member, so a fill is not reported to the virtual
    // printer as a text.
    COLORREF clrOld = ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, clrOld);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, clrTopLeft, clrBottomRight);
}
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The top and left lines stop one pixel short, leaving the top-right and bottom-left corners
    // to clrBottomRight. For x = 10, y = 10, cx = 20, cy = 5 the top line covers columns 10 to 28
    // of row 10, and the left line rows 10 to 13 of column 10.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // The negative width spans from x + cx back to x + cx - 1, which keeps the line inside the
    // rectangle: with x = 10 and cx = 20 it runs from 30 to 29 and fills column 29. The bottom
    // line does the same with its height.
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}
void CDC::DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags); }
BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState)
{
    return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
}
BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) { return ::FillRgn(m_hDC, *pRgn, *pBrush); }
BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    return ::FrameRgn(m_hDC, *pRgn, *pBrush, nWidth, nHeight);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

// The outline a drag leaves on screen, drawn by inverting: drawing a frame
// again with the same brush removes it, so the last frame is removed first
// (with the brush it was drawn with) and the new one drawn. A halftone
// frame inverts every other pixel: removed with another brush, the other
// half of its pixels would stay inverted.
void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast,
                       CBrush* pBrush, CBrush* pBrushLast)
{
    CBrush halftone;
    // The halftone brush stands in for either brush that is missing, and is not built when both
    // are given.
    if (pBrush == nullptr || pBrushLast == nullptr) {
        WORD pattern[8];
        // Even rows get 0x5555 and odd rows 0xAAAA, a checkerboard. The rows are WORDs because
        // CreateBitmap wants each scan line padded to 16 bits; only the first 8 bits of each are
        // used.
        for (int i = 0; i < 8; ++i)
            pattern[i] = static_cast<WORD>(0x5555 << (i & 1));
        CBitmap bitmap;
        bitmap.CreateBitmap(8, 8, 1, 1, pattern);
        // The brush keeps its own copy of the pattern, so the bitmap may go at the end of this
        // block.
        halftone.CreatePatternBrush(&bitmap);
    }
    // On the first step of a drag there is no last frame, and only the new one is drawn.
    if (lpRectLast != nullptr)
        InvertFrame(lpRectLast, sizeLast, pBrushLast != nullptr ? pBrushLast : &halftone);
    InvertFrame(lpRect, size, pBrush != nullptr ? pBrush : &halftone);
}

// Inverts the frame of rect with the brush: size.cx wide left and right,
// size.cy top and bottom.
void CDC::InvertFrame(LPCRECT lpRect, SIZE size, CBrush* pBrush)
{
    CRect outer(*lpRect);
    CRect inner(outer);
    inner.DeflateRect(size.cx, size.cy);
    // A frame thicker than half the rectangle turns inner inside out: 10 wide with size.cx = 6
    // gives left 6 and right 4. The intersection makes that an empty rectangle, so there is no
    // hole and the whole of outer is inverted.
    inner.IntersectRect(inner, outer);
    CRgn frame;
    frame.CreateRectRgnIndirect(&outer);
    CRgn hole;
    hole.CreateRectRgnIndirect(&inner);
    // The hole lies within the outer rectangle, so XOR leaves just the border between them.
    frame.CombineRgn(&frame, &hole, RGN_XOR);

    // RestoreDC below brings back both the clip region and the former brush. The brush must be out
    // of the DC on return, since DrawDragRect may pass a local one that is destroyed right
    // afterwards.
    int nSaved = SaveDC();
    SelectClipRgn(&frame);
    SelectObject(pBrush);
    // The clip region limits the inversion to the frame. A region counts in device units and
    // PatBlt in logical ones, so the rectangle must mean the same in both, as in MM_TEXT with
    // unmoved origins. A monochrome pattern takes the DC's text and background colours, so those
    // must not change between drawing a frame and removing it.
    PatBlt(outer.left, outer.top, outer.Width(), outer.Height(), PATINVERT);
    RestoreDC(nSaved);
}

// --- text -----------------------------------------------------------------

// The virtual printer keeps the texts of its pages for the tests.
BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    // The text is only reported here; GDI draws it as well. TextOut has no clipping rectangle,
    // hence the null at the end.
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC))
        CVirtualPrinterTexts::OnTextOut(*pPrinter, m_hDC, x, y, lpszString, nCount, nullptr);
    return ::TextOut(m_hDC, x, y, lpszString, nCount);
}
BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     LPINT lpDxWidths)
{
    // The rectangle is passed on only when it cuts the text. With ETO_OPAQUE alone it is just a
    // background to fill, and the text may run beyond it.
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC))
        CVirtualPrinterTexts::OnTextOut(*pPrinter, m_hDC, x, y, lpszString, static_cast<int>(nCount),
                                        (nOptions & ETO_CLIPPED) ? lpRect : nullptr);
    return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths)
{
    return ExtTextOut(x, y, nOptions, lpRect, str, static_cast<UINT>(str.GetLength()), lpDxWidths);
}
int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC);
    // DT_CALCRECT only measures and draws nothing, so reporting it would record a text that is not
    // on the page, or one twice when the caller measures first and then draws.
    if (pPrinter != nullptr && !(nFormat & DT_CALCRECT))
        CVirtualPrinterTexts::OnDrawText(*pPrinter, m_hDC, lpszString, nCount, *lpRect, nFormat);
    return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
}
int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    // Measured with the font of the attribute DC. SelectObject puts a font into the output DC
    // only, so when the two handles differ GetOutputTextExtent is the one that sees it.
    SIZE size = {};
    ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, &size);
    return CSize(size);
}
CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
CSize CDC::GetOutputTextExtent(const CString& str) const
{
    SIZE size = {};
    ::GetTextExtentPoint32(m_hDC, str, str.GetLength(), &size);
    return CSize(size);
}
BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hAttribDC, lpMetrics); }
int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const { return ::GetTextFace(m_hAttribDC, nCount, lpszFacename); }
BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
{
    // lpBuffer must hold nLastChar - nFirstChar + 1 integers, as both ends count: 'A' to 'Z' needs
    // 26.
    return ::GetCharWidth32(m_hAttribDC, nFirstChar, nLastChar, lpBuffer);
}

// --- bitmaps and metafiles ------------------------------------------------

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
}
BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
}
BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}
int CDC::StretchDIBits(int x, int y, int nWidth, int nHeight, int xSrc, int ySrc, int nSrcWidth,
                       int nSrcHeight, const void* lpBits, const BITMAPINFO* lpBitsInfo, UINT nUsage,
                       DWORD dwRop)
{
    return ::StretchDIBits(m_hDC, x, y, nWidth, nHeight, xSrc, ySrc, nSrcWidth, nSrcHeight, lpBits,
                           lpBitsInfo, nUsage, dwRop);
}
BOOL CDC::ScrollDC(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* pRgnUpdate,
                   LPRECT lpRectUpdate)
{
    // The update region is optional; when given it must already be a created region, because GDI
    // fills an existing one.
    return ::ScrollDC(m_hDC, dx, dy, lpRectScroll, lpRectClip,
                      pRgnUpdate ? static_cast<HRGN>(pRgnUpdate->m_hObject) : nullptr, lpRectUpdate);
}
BOOL CDC::PlayMetaFile(HENHMETAFILE hEnhMF, LPCRECT lpBounds)
{
    return ::PlayEnhMetaFile(m_hDC, hEnhMF, lpBounds);
}

// --- printing -------------------------------------------------------------

int CDC::StartDoc(LPDOCINFO lpDocInfo)
{
    // The virtual printer receives the document name alone; the other fields of the DOCINFO, such
    // as an output file, do not reach it.
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC))
        return pPrinter->StartDoc(m_hDC, lpDocInfo->lpszDocName);
    return ::StartDoc(m_hDC, lpDocInfo);
}
int CDC::StartDoc(LPCTSTR lpszDocName)
{
    // Zeroed so that the fields not set below mean their defaults: no output file, no data type.
    DOCINFO info = {};
    info.cbSize = sizeof(info);
    info.lpszDocName = lpszDocName;
    return StartDoc(&info);
}
int CDC::StartPage()
{
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC)) {
        const int nResult = pPrinter->StartPage(m_hDC);
        // Told after the printer has begun the page, so that texts reported from here on follow
        // the start of that page.
        CVirtualPrinterTexts::OnStartPage(*pPrinter);
        return nResult;
    }
    return ::StartPage(m_hDC);
}
int CDC::EndPage()
{
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC))
        return pPrinter->EndPage(m_hDC);
    return ::EndPage(m_hDC);
}
int CDC::EndDoc()
{
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC))
        return pPrinter->EndDoc(m_hDC);
    return ::EndDoc(m_hDC);
}
int CDC::AbortDoc()
{
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hDC))
        return pPrinter->AbortDoc(m_hDC);
    return ::AbortDoc(m_hDC);
}
BOOL CDC::ResetDC(const DEVMODE* lpDevMode)
{
    // New settings such as paper size or orientation are applied between pages, since GDI refuses
    // ResetDC between StartPage and EndPage.
    if (CVirtualPrinter* pPrinter = CVirtualPrinter::FromHDC(m_hAttribDC))
        return pPrinter->ResetDC(m_hAttribDC, lpDevMode);
    // On success GDI returns the same handle it was given, so there is nothing to store and the
    // result shrinks to a BOOL.
    return ::ResetDC(m_hAttribDC, lpDevMode) != nullptr;
}
int CDC::Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData)
{
    // Goes to GDI for any DC, including one of the virtual printer, which is not told of it.
    return ::Escape(m_hDC, nEscape, nCount, lpszInData, lpOutData);
}
