#pragma once
// Classes in this file: CTKMenuStateBlob, the stored form of a menu's items
// (the profile value "MenuItems"): per level an int32 count, then per item
// its type, a has-popup flag, its command id (0xFFFFFFFF for a popup) and
// its text as an archive string, a popup's own level following at once.
// All numbers are little-endian. Reading checks every count and length
// against the bytes stored, so a damaged value is refused whole.

#include "afxwin.h"

#include <cstddef>
#include <vector>

struct CTKMenuStateItem {
    UINT nType = 0;       // the item's fType (MFT_SEPARATOR for a separator)
    BOOL bPopup = FALSE;
    UINT nID = 0;         // 0xFFFFFFFF for a popup
    CString sText;
    std::vector<CTKMenuStateItem> items;  // a popup's items
};

class CTKMenuStateBlob {
public:
    // A menu deeper than this is refused when read.
    static constexpr int kMaxDepth = 16;

    static std::vector<BYTE> Write(const std::vector<CTKMenuStateItem>& items);
    // FALSE, and items untouched, unless the nSize bytes at pData hold
    // exactly one well-formed level with its popups.
    static BOOL Read(const BYTE* pData, size_t nSize, std::vector<CTKMenuStateItem>& items);

    // The items of a live menu, its popups' items included.
    static std::vector<CTKMenuStateItem> FromMenu(HMENU hMenu);
};
