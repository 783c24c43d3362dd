/*
 * Keeps a list of plain item pointers that callers walk by position, and decides whether the two
 * paste commands are enabled from the clipboard's formats at each update.
 */
#include "COleDocument.h"

#include "AfxOleLock.h"
#include "CCmdUI.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(COleDocument, CDocument)

BEGIN_MESSAGE_MAP(COleDocument, CDocument)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdatePasteMenu)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE_LINK, OnUpdatePasteLinkMenu)
END_MESSAGE_MAP()

COleDocument::COleDocument()
{
    AfxOleLockApp();
}

COleDocument::~COleDocument()
{
    AfxOleUnlockApp();
}

void COleDocument::AddItem(COleClientItem* pItem)
{
    m_items.AddTail(pItem);
}

void COleDocument::RemoveItem(COleClientItem* pItem)
{
    // AddItem does not check for duplicates, so an item added twice needs two removals; an item
    // not in the list is ignored.
    POSITION pos = m_items.Find(pItem);
    if (pos != nullptr)
        m_items.RemoveAt(pos);
}

COleClientItem* COleDocument::GetNextClientItem(POSITION& pos) const
{
    // GetNext also moves pos on, to null after the last item, which ends the caller's loop; pos
    // must not be null on entry.
    return static_cast<COleClientItem*>(m_items.GetNext(pos));
}

namespace {

BOOL IsRegisteredFormatAvailable(LPCTSTR lpszFormat)
{
    // Registering a name that already exists returns its existing system-wide number, so this
    // finds the format other programs used.
    return ::IsClipboardFormatAvailable(::RegisterClipboardFormat(lpszFormat));
}

}  // namespace

// An object to embed, or a picture that becomes a static object.
void COleDocument::OnUpdatePasteMenu(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsRegisteredFormatAvailable("Embed Source") ||
                   IsRegisteredFormatAvailable("Embedded Object") ||
                   ::IsClipboardFormatAvailable(CF_METAFILEPICT) ||
                   ::IsClipboardFormatAvailable(CF_ENHMETAFILE) || ::IsClipboardFormatAvailable(CF_DIB) ||
                   ::IsClipboardFormatAvailable(CF_BITMAP));
}

void COleDocument::OnUpdatePasteLinkMenu(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsRegisteredFormatAvailable("Link Source"));
}
