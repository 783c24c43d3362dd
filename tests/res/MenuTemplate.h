// Classes in this file: CMenuTemplate, a compiled menu template read into
// its items in order; SMenuItem, one item with its depth in the menu.
#pragma once

#include "ResourceBytesReader.h"

struct SMenuItem {
    int nDepth = 0;
    uint16_t nFlags = 0;
    uint16_t nId = 0;
    std::u16string sText;

    bool IsPopup() const;
};

class CMenuTemplate {
public:
    bool Read(const std::vector<uint8_t>& aData);

    const std::vector<SMenuItem>& Items() const { return m_aItems; }

private:
    bool ReadLevel(CResourceBytesReader& reader, int nDepth);

    std::vector<SMenuItem> m_aItems;
};
