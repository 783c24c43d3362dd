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
    return Store([&buttons](CArchive& ar) {
        ar << static_cast<DWORD>(buttons.size());
        for (const CButtonRecord& button : buttons)
            ar << static_cast<DWORD>(button.nID) << static_cast<DWORD>(button.iImage) << button.fsStyle
               << static_cast<DWORD>(button.bHasText ? 1 : 0) << button.text;
    });
}

BOOL CTKBarStateArchive::LoadButtons(const std::vector<BYTE>& blob, std::vector<CButtonRecord>& buttons)
{
    std::vector<CButtonRecord> loaded;
    const BOOL bLoaded = Load(blob, [&blob, &loaded](CArchive& ar) {
        const DWORD nCount = ReadCount(ar, blob.size(), kMinButtonRecordBytes);
        for (DWORD i = 0; i < nCount; ++i) {
            CButtonRecord button;
            DWORD nHasText = 0;
            ar >> button.nID >> button.iImage >> button.fsStyle >> nHasText >> button.text;
            button.bHasText = nHasText != 0;
            loaded.push_back(button);
        }
        ExpectEnd(ar);
    });
    if (bLoaded)
        buttons.swap(loaded);
    return bLoaded;
}

std::vector<BYTE> CTKBarStateArchive::StoreHostPositions(const std::vector<CHostPosition>& positions)
{
    return Store([&positions](CArchive& ar) {
        ar << static_cast<DWORD>(positions.size());
        for (const CHostPosition& position : positions)
            ar << static_cast<DWORD>(position.nIndex) << static_cast<DWORD>(position.nControlID);
    });
}

BOOL CTKBarStateArchive::LoadHostPositions(const std::vector<BYTE>& blob, std::vector<CHostPosition>& positions)
{
    std::vector<CHostPosition> loaded;
    const BOOL bLoaded = Load(blob, [&blob, &loaded](CArchive& ar) {
        const DWORD nCount = ReadCount(ar, blob.size(), kHostPositionBytes);
        for (DWORD i = 0; i < nCount; ++i) {
            CHostPosition position;
            ar >> position.nIndex >> position.nControlID;
            loaded.push_back(position);
        }
        ExpectEnd(ar);
    });
    if (bLoaded)
        positions.swap(loaded);
    return bLoaded;
}
