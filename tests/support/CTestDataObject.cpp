/*
 * Packs test data into global memory blocks, one per call, and hands them to the data source base.
 * Text and file lists are first laid out as plain bytes, so both end in SetBytes.
 */
#include "CTestDataObject.h"

#include <shlobj.h>

#include <cstring>

namespace {

// DROPFILES, then each name with its zero, then one more zero.
std::vector<BYTE> DropFilesBytes(const std::vector<CString>& paths)
{
    DROPFILES header = {};
    // The names start right after the header, and fWide below marks them as ANSI text.
    header.pFiles = sizeof(DROPFILES);
    header.fWide = FALSE;
    std::vector<BYTE> bytes(sizeof(header));
    std::memcpy(bytes.data(), &header, sizeof(header));
    for (const CString& sPath : paths) {
        const char* psz = sPath;
        bytes.insert(bytes.end(), psz, psz + sPath.GetLength() + 1);
    }
    bytes.push_back(0);
    return bytes;
}

}  // namespace

void CTestDataObject::SetBytes(CLIPFORMAT cfFormat, const void* pData, size_t nSize)
{
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    if (hGlobal == nullptr)
        return;
    if (void* pCopy = ::GlobalLock(hGlobal)) {
        std::memcpy(pCopy, pData, nSize);
        ::GlobalUnlock(hGlobal);
    }
    // The block isn't freed here: the data source holds it from now on.
    CacheGlobalData(cfFormat, hGlobal);
}

void CTestDataObject::SetText(const CString& sText)
{
    SetBytes(CF_TEXT, static_cast<LPCTSTR>(sText), static_cast<size_t>(sText.GetLength()) + 1);
}

void CTestDataObject::SetFiles(const std::vector<CString>& paths)
{
    const std::vector<BYTE> bytes = DropFilesBytes(paths);
    SetBytes(CF_HDROP, bytes.data(), bytes.size());
}
