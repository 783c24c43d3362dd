#pragma once
// Classes in this file: COwnDCEdit, an edit box that draws on a device
// context of its own: the system's edit box made with CS_OWNDC, for a box
// that is shown, typed into and hidden again and again (a grid's in-cell
// edit).

#include "CEdit.h"
#include "CRgn.h"

class COwnDCEdit : public CEdit {
    DECLARE_DYNAMIC(COwnDCEdit)
public:
    BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The class of such boxes; the system's edit box when it cannot be made.
    static LPCTSTR ClassName();

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool HasNonClientArea() const;
    void DropClipRegion();

    HDC m_hOwnDC = nullptr;
    CRgn m_rgnClip;
};
