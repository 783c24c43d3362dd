// A menu template as the resource compiler writes a MENU statement: a header
// (version 0 and the offset of the items), then the items of the top level.
// An item has its flags, an id unless it opens a pop-up, and its text; a
// pop-up's items follow it at once, and the flag MF_END marks the last item
// of each level. Extended menus (version 1) are not read.
#include "MenuTemplate.h"

namespace {

constexpr uint16_t kPopupFlag = 0x10;  // MF_POPUP
constexpr uint16_t kEndFlag = 0x80;    // MF_END
// Nesting deeper than any real menu: a template that claims more is broken.
constexpr int kDeepestLevel = 16;

}  // namespace

bool SMenuItem::IsPopup() const
{
    return (nFlags & kPopupFlag) != 0;
}

bool CMenuTemplate::Read(const std::vector<uint8_t>& aData)
{
    CResourceBytesReader reader(aData);
    m_aItems.clear();
    const uint16_t nVersion = reader.Word();
    const uint16_t nOffset = reader.Word();
    if (nVersion != 0)
        return false;
    reader.Skip(nOffset);
    return ReadLevel(reader, 0) && reader.IsIntact();
}

bool CMenuTemplate::ReadLevel(CResourceBytesReader& reader, int nDepth)
{
    if (nDepth > kDeepestLevel)
        return false;
    for (;;) {
        SMenuItem item;
        item.nDepth = nDepth;
        item.nFlags = reader.Word();
        if (!item.IsPopup())
            item.nId = reader.Word();
        item.sText = reader.String();
        if (!reader.IsIntact())
            return false;
        m_aItems.push_back(item);
        if (item.IsPopup() && !ReadLevel(reader, nDepth + 1))
            return false;
        if (item.nFlags & kEndFlag)
            return true;
    }
}
