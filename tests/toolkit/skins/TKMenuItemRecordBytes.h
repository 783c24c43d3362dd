#pragma once
// TKMenuItemRecordBytes: one packed menu item record as the menus read it
// (little-endian id, the text and its zero, five filler bytes, the
// continuation code), and TKJoinBytes to chain records into a buffer.

#include "AfxTypes.h"

#include <initializer_list>
#include <string>
#include <vector>

inline void TKAppendRecordDword(std::vector<BYTE>& bytes, DWORD dwValue)
{
    for (int nShift = 0; nShift < 32; nShift += 8)
        bytes.push_back(static_cast<BYTE>(dwValue >> nShift));
}

inline std::vector<BYTE> TKMenuItemRecordBytes(DWORD dwID, const std::string& text, DWORD dwCode)
{
    std::vector<BYTE> bytes;
    TKAppendRecordDword(bytes, dwID);
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    bytes.insert(bytes.end(), 5, 0xCC);
    TKAppendRecordDword(bytes, dwCode);
    return bytes;
}

inline std::vector<BYTE> TKJoinBytes(std::initializer_list<std::vector<BYTE>> parts)
{
    std::vector<BYTE> bytes;
    for (const auto& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}
