#pragma once
// Classes in this file: CTKBarStateArchive, the byte layout of a toolbar's
// saved buttons and of its buttons that host windows, as the bar keeps them
// in the profile: archives in memory (little-endian DWORDs, a style BYTE,
// strings with the archive's length prefix). A stored blob is read whole
// or not at all: one that ends early, has bytes left over or counts more
// records than it holds gives nothing, so a bar never takes half of it.

#include "AfxTypes.h"
#include "CString.h"

#include <functional>
#include <vector>

class CArchive;

class CTKBarStateArchive {
public:
    // One button of the bar, in bar order.
    struct CButtonRecord {
        UINT nID = 0;
        int iImage = 0;
        BYTE fsStyle = 0;
        BOOL bHasText = FALSE;
        CString text;  // without bHasText: the text kept for an image-only button
    };
    // A button that hosts a window: its index and the window's control id.
    struct CHostPosition {
        int nIndex = 0;
        UINT nControlID = 0;
    };

    static std::vector<BYTE> StoreButtons(const std::vector<CButtonRecord>& buttons);
    static BOOL LoadButtons(const std::vector<BYTE>& blob, std::vector<CButtonRecord>& buttons);
    static std::vector<BYTE> StoreHostPositions(const std::vector<CHostPosition>& positions);
    static BOOL LoadHostPositions(const std::vector<BYTE>& blob, std::vector<CHostPosition>& positions);

    // The bytes that write puts into a storing archive.
    static std::vector<BYTE> Store(const std::function<void(CArchive&)>& write);
    // Runs read on a loading archive over blob; FALSE when it read past the
    // end, met a value the archive refuses or ran out of memory (no
    // exception leaves).
    static BOOL Load(const std::vector<BYTE>& blob, const std::function<void(CArchive&)>& read);

private:
    template <class TRecord>
    static std::vector<BYTE> StoreRecords(const std::vector<TRecord>& records,
                                          const std::function<void(CArchive&, const TRecord&)>& write);
    // Replaces records only when the whole blob reads.
    template <class TRecord>
    static BOOL LoadRecords(const std::vector<BYTE>& blob, DWORD nMinRecordBytes, std::vector<TRecord>& records,
                            const std::function<void(CArchive&, TRecord&)>& read);
};
