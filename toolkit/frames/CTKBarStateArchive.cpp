/*
 * Turns button and host-window records into bytes and back through an archive over a memory file.
 * The public pairs supply only the field order; StoreRecords and LoadRecords add the leading count
 * and the loop, while Store and Load own the file and the archive. On loading, the count is
 * checked first, the records gather in a local vector, and the end is checked last. The bytes
 * carry no field tags, so each store lambda and its load lambda must agree on order and width.
 */
#include "CTKBarStateArchive.h"

#include "CArchive.h"
#include "CMemFile.h"

#include <exception>

namespace {

// A record's count is a DWORD and each record takes at least this many
// bytes, so a count the blob cannot hold is refused before any record.
const DWORD kMinButtonRecordBytes = 4 + 4 + 1 + 4 + 1;
const DWORD kHostPositionBytes = 4 + 4;

// Reads the record count and checks that the rest of the blob can hold it.
DWORD ReadCount(CArchive& ar, size_t nBlobBytes, DWORD nMinRecordBytes)
{
    DWORD nCount = 0;
    ar >> nCount;
    // A blob shorter than four bytes has already failed in the read above, so this cannot wrap.
    // For buttons, 32 bytes leave 28, which at 14 each hold two records at most; a count of 3 is
    // refused.
    const size_t nRest = nBlobBytes - sizeof(DWORD);
    if (nCount > nRest / nMinRecordBytes)
        AfxThrowArchiveException(CArchiveException::badIndex, "");
    return nCount;
}

// Bytes after the last record mean the blob is not what the count says.
void ExpectEnd(CArchive& ar)
{
    BYTE byExtra = 0;
    if (ar.Read(&byExtra, 1) != 0)
        AfxThrowArchiveException(CArchiveException::badIndex, "");
}

}  // namespace

std::vector<BYTE> CTKBarStateArchive::Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        // Closing flushes the archive's own buffer into the file; a length taken before that could
        // miss the last bytes.
        ar.Close();
    }
    std::vector<BYTE> blob(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!blob.empty())
        file.Read(blob.data(), static_cast<UINT>(blob.size()));
    return blob;
}

BOOL CTKBarStateArchive::Load(const std::vector<BYTE>& blob, const std::function<void(CArchive&)>& read)
{
    try {
        CMemFile file;
        if (!blob.empty())
            file.Write(blob.data(), static_cast<UINT>(blob.size()));
        file.SeekToBegin();
        // Declared after the file, so the archive is destroyed before the file it reads from.
        CArchive ar(&file, CArchive::load);
        read(ar);
        return TRUE;
    } catch (const CException&) {
        return FALSE;
    } catch (const std::exception&) {
        return FALSE;
    }
}

std::vector<BYTE> CTKBarStateArchive::StoreButtons(const std::vector<CButtonRecord>& buttons)
{
    return StoreRecords<CButtonRecord>(buttons, [](CArchive& ar, const CButtonRecord& button) {
        // The text is written even when bHasText is clear, so LoadButtons can always read the same
        // five fields.
        ar << static_cast<DWORD>(button.nID) << static_cast<DWORD>(button.iImage) << button.fsStyle
           << static_cast<DWORD>(button.bHasText ? 1 : 0) << button.text;
    });
}

BOOL CTKBarStateArchive::LoadButtons(const std::vector<BYTE>& blob, std::vector<CButtonRecord>& buttons)
{
    return LoadRecords<CButtonRecord>(blob, kMinButtonRecordBytes, buttons, [](CArchive& ar, CButtonRecord& button) {
        DWORD nHasText = 0;
        ar >> button.nID >> button.iImage >> button.fsStyle >> nHasText >> button.text;
        button.bHasText = nHasText != 0;
    });
}

std::vector<BYTE> CTKBarStateArchive::StoreHostPositions(const std::vector<CHostPosition>& positions)
{
    return StoreRecords<CHostPosition>(positions, [](CArchive& ar, const CHostPosition& position) {
        ar << static_cast<DWORD>(position.nIndex) << static_cast<DWORD>(position.nControlID);
    });
}

BOOL CTKBarStateArchive::LoadHostPositions(const std::vector<BYTE>& blob, std::vector<CHostPosition>& positions)
{
    return LoadRecords<CHostPosition>(blob, kHostPositionBytes, positions,
                                      [](CArchive& ar, CHostPosition& position) {
                                          ar >> position.nIndex >> position.nControlID;
                                      });
}

// A DWORD count, then the records.
template <class TRecord>
std::vector<BYTE> CTKBarStateArchive::StoreRecords(const std::vector<TRecord>& records,
                                                   const std::function<void(CArchive&, const TRecord&)>& write)
{
    return Store([&records, &write](CArchive& ar) {
        ar << static_cast<DWORD>(records.size());
        for (const TRecord& record : records)
            write(ar, record);
    });
}

template <class TRecord>
BOOL CTKBarStateArchive::LoadRecords(const std::vector<BYTE>& blob, DWORD nMinRecordBytes,
                                     std::vector<TRecord>& records,
                                     const std::function<void(CArchive&, TRecord&)>& read)
{
    // Records collect here, not in the caller's vector, because read may throw after some of them
    // were already taken.
    std::vector<TRecord> loaded;
    const BOOL bLoaded = Load(blob, [&blob, nMinRecordBytes, &loaded, &read](CArchive& ar) {
        const DWORD nCount = ReadCount(ar, blob.size(), nMinRecordBytes);
        for (DWORD i = 0; i < nCount; ++i) {
            TRecord record;
            read(ar, record);
            loaded.push_back(record);
        }
        ExpectEnd(ar);
    });
    if (bLoaded)
        records.swap(loaded);
    return bLoaded;
}
