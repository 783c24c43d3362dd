#pragma once
// Classes in this file: COleDocument, a document that can hold OLE items: it
// keeps the application alive while it exists (one application lock), lists
// the client items made for it, and enables Paste and Paste Link when the
// clipboard holds an object to embed or link.

#include "CDocument.h"
#include "CPtrList.h"

class CCmdUI;
class COleClientItem;

class COleDocument : public CDocument {
    DECLARE_DYNAMIC(COleDocument)
public:
    COleDocument();
    ~COleDocument() override;

// Items: each client item joins its document's list when it is made and
// leaves it when destroyed; the list does not own them.
    void AddItem(COleClientItem* pItem);
    void RemoveItem(COleClientItem* pItem);
    POSITION GetStartPosition() const { return m_items.GetHeadPosition(); }
    COleClientItem* GetNextClientItem(POSITION& pos) const;

protected:
    afx_msg void OnUpdatePasteMenu(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePasteLinkMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    CPtrList m_items;
};
