/*
 * Parses a byte buffer into a tree of menu items by recursive descent. Read and the nested
 * ReadList calls share one cursor by reference, so a parent list resumes right after its popup's
 * last record. The tree grows in a local vector that is handed over at the end, which keeps the
 * caller's data intact on failure.
 */
#include "CTKMenuItemRecords.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The bytes after a record's text terminator that the menus skip.
const size_t kSkippedRecordBytes = 5;

BOOL ReadRecordDword(const BYTE*& pCursor, const BYTE* pEnd, DWORD& dwValue)
{
    if (static_cast<size_t>(pEnd - pCursor) < sizeof(DWORD))
        return FALSE;
    dwValue = static_cast<DWORD>(pCursor[0]) | static_cast<DWORD>(pCursor[1]) << 8 |
        static_cast<DWORD>(pCursor[2]) << 16 | static_cast<DWORD>(pCursor[3]) << 24;
    pCursor += sizeof(DWORD);
    return TRUE;
}

BOOL IsLastRecord(DWORD dwCode)
{
    return dwCode == 0 || dwCode == 2;
}

}  // namespace

BOOL CTKMenuItemRecords::Read(const BYTE* pData, size_t nSize, std::vector<CTKMenuItemRecord>& records,
                              size_t& nUsed)
{
    if (pData == nullptr)
        return FALSE;
    const BYTE* pCursor = pData;
    std::vector<CTKMenuItemRecord> read;
    if (!ReadList(pCursor, pData + nSize, 0, read))
        return FALSE;
    records = std::move(read);
    nUsed = static_cast<size_t>(pCursor - pData);
    return TRUE;
}

BOOL CTKMenuItemRecords::ReadList(const BYTE*& pCursor, const BYTE* pEnd, int nDepth,
                                  std::vector<CTKMenuItemRecord>& records)
{
    // The outermost list is depth 0, so popups nested 16 deep pass and a 17th level fails.
    if (nDepth > kMaxDepth)
        return FALSE;
    for (;;) {
        CTKMenuItemRecord record;
        if (!ReadRecordDword(pCursor, pEnd, record.dwID))
            return FALSE;
        const BYTE* pTextEnd = std::find(pCursor, pEnd, 0);
        // Without a terminator std::find returns pEnd, leaving 0 bytes, so this test refuses
        // unterminated text too.
        if (static_cast<size_t>(pEnd - pTextEnd) < 1 + kSkippedRecordBytes)
            return FALSE;
        record.sText = CString(reinterpret_cast<const char*>(pCursor), static_cast<int>(pTextEnd - pCursor));
        pCursor = pTextEnd + 1 + kSkippedRecordBytes;
        DWORD dwCode = 0;
        if (!ReadRecordDword(pCursor, pEnd, dwCode))
            return FALSE;
        // Code 2 on a popup reads its items and then ends this list as well; code 0 ends it
        // without items.
        if (record.dwID == kPopupID && dwCode != 0 && !ReadList(pCursor, pEnd, nDepth + 1, record.items))
            return FALSE;
        records.push_back(std::move(record));
        if (IsLastRecord(dwCode))
            return TRUE;
    }
}
