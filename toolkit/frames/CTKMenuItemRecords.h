#pragma once
// Classes in this file: CTKMenuItemRecords, the packed item records that
// menus are filled from: per item a little-endian DWORD command id (0 a
// separator, 0xFFFFFFFF a popup), the text with its terminating zero, five
// bytes of no use here and a DWORD continuation code. The list ends after a
// record whose code is 0 or 2; a popup whose code is not 0 has its own
// items next. A buffer is read whole or not at all: a record cut short, a
// list that does not end within the buffer or popups nested deeper than
// kMaxDepth give nothing.

#include "AfxTypes.h"
#include "CString.h"

#include <cstddef>
#include <vector>

struct CTKMenuItemRecord {
    DWORD dwID = 0;
    CString sText;
    std::vector<CTKMenuItemRecord> items;  // a popup's items
};

class CTKMenuItemRecords {
public:
    static constexpr DWORD kPopupID = 0xFFFFFFFF;
    static constexpr int kMaxDepth = 16;

    // Reads one list, with its popups' lists, from the nSize bytes at pData;
    // on success nUsed is the number of bytes it took (the rest may hold
    // something else). FALSE, with records and nUsed untouched, otherwise.
    static BOOL Read(const BYTE* pData, size_t nSize, std::vector<CTKMenuItemRecord>& records, size_t& nUsed);

private:
    static BOOL ReadList(const BYTE*& pCursor, const BYTE* pEnd, int nDepth, std::vector<CTKMenuItemRecord>& records);
};
