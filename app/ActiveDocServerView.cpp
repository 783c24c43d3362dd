/*
 * Passes the view's window events on to the one item its document holds. Insertion goes through
 * the document, which makes the item and shows it in its first view. The focus, size, cancel and
 * destroy handlers ask InPlaceActiveItem first and leave the item alone when it gives null. An
 * item made before the view was ready is activated by OnInitialUpdate.
 */
#include "ActiveDocServerView.h"

#include "ActiveDocServerDoc.h"
#include "ActiveDocServerItem.h"

#include "COleInsertDialog.h"

#include "res/resource.h"

IMPLEMENT_DYNCREATE(CActiveDocServerView, CView)

BEGIN_MESSAGE_MAP(CActiveDocServerView, CView)
    ON_COMMAND(ID_OLE_INSERT_NEW, OnInsertObject)
    ON_COMMAND(ID_CANCEL_EDIT, OnCancelEditCntr)
    ON_WM_SETFOCUS()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
END_MESSAGE_MAP()

CActiveDocServerDoc* CActiveDocServerView::GetDocument() const
{
    return static_cast<CActiveDocServerDoc*>(m_pDocument);
}

// A document opened from a file brings its item along: it is shown as soon
// as the view is ready.
void CActiveDocServerView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    CActiveDocServerItem* pItem = GetDocument()->GetItem();
    m_pSelection = pItem;
    if (pItem != nullptr)
        pItem->Activate(OLEIVERB_SHOW, this);
}

// The embedded document draws itself in its own window.
void CActiveDocServerView::OnDraw(CDC*) {}

// The document shows message 102 when the object cannot be made.
void CActiveDocServerView::OnInsertObject()
{
    COleInsertDialog dlg(COleInsertDialog::DocObjectsOnly, this);
    if (dlg.DoModal() != IDOK)
        return;
    if (dlg.GetSelectionType() == COleInsertDialog::insertFromFile)
        GetDocument()->CreateItemFromFile(dlg.GetPathName());
    else
        GetDocument()->CreateItemFromClass(dlg.GetClassID());
}

// Null when the document has no item or its item is not active in place in this very view, so
// callers check the result. The cast is needed because the document takes a non-const view.
COleClientItem* CActiveDocServerView::InPlaceActiveItem() const
{
    return GetDocument()->GetInPlaceActiveItem(const_cast<CActiveDocServerView*>(this));
}

void CActiveDocServerView::OnCancelEditCntr()
{
    COleClientItem* pItem = InPlaceActiveItem();
    if (pItem != nullptr)
        pItem->Close();
}

void CActiveDocServerView::OnSetFocus(CWnd* pOldWnd)
{
    COleClientItem* pItem = InPlaceActiveItem();
    HWND hWndItem = pItem != nullptr ? pItem->GetInPlaceWindow() : nullptr;
    // The focus moves on to the object's window only while that is visible; otherwise the view
    // keeps it through the default handling.
    if (hWndItem != nullptr && ::IsWindowVisible(hWndItem)) {
        ::SetFocus(hWndItem);
        return;
    }
    CView::OnSetFocus(pOldWnd);
}

void CActiveDocServerView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    COleClientItem* pItem = InPlaceActiveItem();
    if (pItem != nullptr)
        pItem->SetItemRects(CRect(0, 0, cx, cy));
}

void CActiveDocServerView::OnDestroy()
{
    // Deactivated before the base handling, while the view's window still exists.
    COleClientItem* pItem = InPlaceActiveItem();
    if (pItem != nullptr)
        pItem->Deactivate();
    CView::OnDestroy();
}
