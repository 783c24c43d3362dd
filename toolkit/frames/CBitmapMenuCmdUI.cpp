/*
 * Sends a new text to the item info of an owner-drawn item with item data, which must be a
 * CTKItemInfo pointer, else to the base class.
 */
#include "CBitmapMenuCmdUI.h"

#include "CTKItemInfo.h"

void CBitmapMenuCmdUI::SetText(LPCTSTR lpszText)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    if (m_pMenu == nullptr || !m_pMenu->GetMenuItemInfo(m_nIndex, &info, TRUE) ||
        (info.fType & MFT_OWNERDRAW) == 0 || info.dwItemData == 0) {
        CCmdUI::SetText(lpszText);
        return;
    }
    reinterpret_cast<CTKItemInfo*>(info.dwItemData)->sText = lpszText;
}
