#pragma once
// Classes in this file: CTKSHBItemBlock, the data of a group-list item on
// its way through a drag: the block of the clipboard format "Shortcut bar
// child window item". Laid out as
//     text, zero byte; item data (32 bits); icon count (32 bits, 0 to 2);
//     per icon: 0, list kind (0 normal, 1 small), byte length (32 bits each),
//         the bytes (an image list of the one icon in its archive form);
//     length of the owner's extra data (32 bits), the data.
// Numbers are little-endian. Window-free: any program may offer such a
// block, so the reader checks every length against the block's end.

#include "afx.h"

#include <cstddef>
#include <vector>

struct CTKSHBItemIcon {
    int nKind = 0;  // 0 the normal image list, 1 the small one
    std::vector<BYTE> bytes;
};

class CTKSHBItemBlock {
public:
    static const int kMaxIcons = 2;

    CString m_sText;
    DWORD m_dwData = 0;
    std::vector<CTKSHBItemIcon> m_icons;
    std::vector<BYTE> m_extra;

    std::vector<BYTE> Write() const;
    // FALSE, and this block unchanged, when the block is not one of ours:
    // a text without its zero, more than two icons, an unknown list kind or
    // a length reaching past the end. Bytes after the extra data are left
    // alone (a global memory block may be larger than what was written).
    BOOL Read(const BYTE* pData, size_t nSize);
};
