#pragma once
// Classes in this file: COleDocObjectItem, a client item that hosts an
// active document: the object shows itself as a document view that fills
// the container's view, created on the object's request through the item's
// document site. An object that prints itself (IPrint) prints the job of a
// view of its document in the view's place.

#include "COleClientItem.h"

class CPrintInfo;

class COleDocObjectItem : public COleClientItem {
    DECLARE_DYNAMIC(COleDocObjectItem)
public:
    explicit COleDocObjectItem(COleDocument* pContainerDoc);
    ~COleDocObjectItem() override;

    IOleDocumentView* GetActiveView() const { return m_pActiveView; }

    void Deactivate() override;
    BOOL SetItemRects(const CRect& rectPos) override;
    BOOL CanActivateAsDocObject() const override { return TRUE; }
    HRESULT OnActivateDocObject(IOleDocumentView* pViewToActivate) override;

// Printing through the objects of the caller's document that print
// themselves, one after another, each its own pages.
    // Makes the job an active-document job (m_bDocObject) over their pages
    // when there is such an object; FALSE when the caller's document cannot
    // hold objects.
    static BOOL OnPreparePrinting(CView* pCaller, CPrintInfo* pInfo);
    // Each object prints its share of the chosen pages on the chosen
    // printer; FALSE, after the print-failed box, when one could not.
    static BOOL OnPrint(CView* pCaller, CPrintInfo* pInfo);

private:
    void CloseDocumentView();

    IOleDocumentView* m_pActiveView = nullptr;
};
