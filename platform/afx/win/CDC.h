/*
 * Wraps a GDI device context handle in an object that covers state, coordinates, clipping,
 * drawing, text, bitmaps and print jobs. It keeps two handles, one to draw on and one to measure
 * with, and the inline helpers set and clear them together. Drawing depends on what was set
 * earlier on the same context: selected objects, colours, map mode and origins stay in force until
 * changed, so callers save them or put the old ones back. Apart from the destructor no method is
 * declared virtual here, so a derived class cannot change what a call through a CDC pointer does.
 */
#pragma once
// Classes in this file: CDC, a device context. A CDC made by CreateDC or
// CreateCompatibleDC (or given one by Attach) deletes it; the paint, client
// and window DCs release theirs; wrappers from FromHandle leave it alone.
//
// Device capabilities, map modes and the page calls go through the CDC so
// that a test printer (CVirtualPrinter) can stand in for a real one: every
// page measurement of the program reads the printer through here.

#include "afx.h"
#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"

// Pointers are all this header needs of these classes, so their headers stay out; CPoint and CSize
// are returned by value and are included.
class CBitmap;
class CBrush;
class CFont;
class CGdiObject;
class CPen;
class CRgn;
class CWnd;

class CDC : public CObject {
    DECLARE_DYNCREATE(CDC)
public:
    CDC() = default;
    ~CDC() override;
    // A copy would hold the same handle, and two objects could then each release it.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Code that sets the handles directly must change both, or text would be measured on another
    // context than it is drawn on.
    HDC m_hDC = nullptr;        // where drawing goes
    HDC m_hAttribDC = nullptr;  // what is measured; the same DC here
    // Kept apart from the handles: the temporary handle calls below leave it as it was.
    BOOL m_bPrinting = FALSE;

// Handles
    static CDC* FromHandle(HDC hDC);
    static void DeleteTempMap();
    BOOL Attach(HDC hDC);
    HDC Detach();
    HDC GetSafeHdc() const;
    operator HDC() const { return m_hDC; }
    // The old handles are overwritten without being released, so this is for an object that owns
    // none.
    void SetTempHandle(HDC hDC) { m_hDC = m_hAttribDC = hDC; }
    // Only forgets the handles; the device context itself lives on with its owner.
    void ReleaseTempHandle() { m_hDC = m_hAttribDC = nullptr; }

// Creation
    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                  const DEVMODE* lpInitData);
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    BOOL IsPrinting() const { return m_bPrinting; }
    CWnd* GetWindow() const;

// State
    int SaveDC();
    // GDI numbers saved states from 1 and takes -1 for the latest. Restoring state 1 after saves 1
    // and 2 discards 2 as well.
    BOOL RestoreDC(int nSavedDC);
    int GetDeviceCaps(int nIndex) const;
    // Each typed overload returns the type it takes, so the old object can be selected again
    // without a cast. A bare nullptr does not compile here, as it fits several overloads equally
    // well.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    // Returns an int because GDI answers a region with its complexity, not with the region
    // selected before.
    int SelectObject(CRgn* pRgn);
    CGdiObject* SelectObject(CGdiObject* pObject);
    // The kind of object depends on nIndex, hence the base pointer; the CGdiObject overload above
    // takes it back.
    CGdiObject* SelectStockObject(int nIndex);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

// Colours and modes
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    int SetROP2(int nDrawMode);
    int SetStretchBltMode(int nStretchMode);
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const;
    int SetTextCharacterExtra(int nCharExtra);
    int SetPolyFillMode(int nPolyFillMode);

// Coordinates
    int SetMapMode(int nMapMode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint GetWindowOrg() const;
    // GDI heeds extents only in MM_ISOTROPIC and MM_ANISOTROPIC, and the isotropic mode wants the
    // window extent set before the viewport's. With origins at 0, a window extent of 1000 and a
    // viewport extent of 500 put logical 200 at device 100.
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size);
    CSize GetWindowExt() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point);
    CPoint GetViewportOrg() const;
    CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size);
    CSize GetViewportExt() const;
    // The points are converted in place; a caller that still needs the device values keeps a copy.
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;
    void DPtoLP(LPSIZE lpSize) const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void LPtoDP(LPSIZE lpSize) const;

// Clipping
    int SelectClipRgn(CRgn* pRgn);
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int GetClipBox(LPRECT lpRect) const;
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(LPCRECT lpRect) const;

// Lines and shapes
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point);
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    // cx and cy are a size, not a corner as in Rectangle: 10, 20, 30, 40 ends at x 40 and y 60.
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void DrawFocusRect(LPCRECT lpRect);
    // The rectangle is not const because BF_ADJUST shrinks it to the space inside the edge.
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);
    // Inverts the frame of lpRect, size thick, after inverting the frame
    // drawn last (lpRectLast, sizeLast) again; a null brush is the halftone.
    void DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast,
                      CBrush* pBrush = nullptr, CBrush* pBrushLast = nullptr);
    // Inverting the same pixels twice restores them, so a drag must hand back exactly the
    // rectangle, size and brush of its last step, or traces of the old frame remain.
    void InvertFrame(LPCRECT lpRect, SIZE size, CBrush* pBrush);
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;

// Text
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                    LPINT lpDxWidths);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str,
                    LPINT lpDxWidths);
    // DT_CALCRECT writes the measured size into lpRect and draws nothing, so such a caller passes
    // a rectangle it can afford to lose.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    CSize GetOutputTextExtent(const CString& str) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    int GetTextFace(int nCount, LPTSTR lpszFacename) const;
    BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const;

// Bitmaps and metafiles
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    int StretchDIBits(int x, int y, int nWidth, int nHeight, int xSrc, int ySrc, int nSrcWidth,
                      int nSrcHeight, const void* lpBits, const BITMAPINFO* lpBitsInfo,
                      UINT nUsage, DWORD dwRop);
    BOOL ScrollDC(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* pRgnUpdate,
                  LPRECT lpRectUpdate);
    BOOL PlayMetaFile(HENHMETAFILE hEnhMF, LPCRECT lpBounds);

// Printing
    int StartDoc(LPDOCINFO lpDocInfo);
    int StartDoc(LPCTSTR lpszDocName);
    // GDI expects StartDoc first, then StartPage and EndPage around each page, and EndDoc last;
    // AbortDoc takes the place of EndDoc when the job is given up.
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    // GDI refuses this between StartPage and EndPage, so paper or orientation changes belong
    // between pages.
    BOOL ResetDC(const DEVMODE* lpDevMode);
    // The input is plain bytes even in a Unicode build, and nCount counts bytes.
    int Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData);
};
