#include "ProjectFile.h"

#include "DamagedFileException.h"
#include "ProjectDoc.h"

#include "res/resource.h"

#include <charconv>
#include <iterator>
#include <string>

namespace {

const int kArchiveBufferSize = 4096;

} // namespace

// Made without the C runtime's formatting: a save of hundreds of projects
// makes several suffixes for each. Project numbers are never negative.
CString CProjectFile::SuffixOf(int nProjectNumber)
{
    char szDigits[16];
    const char* pEnd = std::to_chars(std::begin(szDigits), std::end(szDigits), nProjectNumber).ptr;
    const size_t nDigits = static_cast<size_t>(pEnd - szDigits);
    std::string sSuffix = ".";
    sSuffix.append(nDigits < 3 ? 3 - nDigits : 0, '0');
    sSuffix.append(szDigits, nDigits);
    return sSuffix;
}

CString CProjectFile::PathOf(const CString& sWorkspacePath, int nProjectNumber)
{
    return sWorkspacePath + SuffixOf(nProjectNumber);
}

// The project is written to a file beside the target, which replaces the
// target only when complete: a save that fails leaves the previous project
// file as it was.
void CProjectFile::Save(CProjectDoc& doc, LPCTSTR lpszPath)
{
    CAtomicFile save;
    CFileException error;
    if (!save.Open(lpszPath, &error))
        throw error;
    Write(doc, save);
    save.Commit();
}

void CProjectFile::Write(CProjectDoc& doc, CAtomicFile& save)
{
    save.Store([&](CArchive& ar) { doc.Serialize(ar); }, kArchiveBufferSize);
}

// A file that cannot be read whole leaves the document as it was; its
// message names the file, not the record that was damaged, and says when a
// later version of the program wrote it.
void CProjectFile::Load(CProjectDoc& doc, LPCTSTR lpszPath)
{
    CFile file(lpszPath, CFile::modeRead | CFile::shareDenyWrite);
    Read(doc, file, lpszPath);
}

void CProjectFile::Load(CProjectDoc& doc, LPCTSTR lpszPath, const AfxFileStamp& besideStamp, AfxFileStamp& rStamp)
{
    CFile file(lpszPath, CFile::modeRead | CFile::shareDenyWrite);
    if (!file.GetStampBeside(besideStamp, rStamp))
        rStamp = AfxFileStamp();
    Read(doc, file, lpszPath);
}

void CProjectFile::Read(CProjectDoc& doc, CFile& file, LPCTSTR lpszPath)
{
    CArchive ar(&file, CArchive::load, kArchiveBufferSize);
    CDamagedFileException::Naming(lpszPath, IDS_DAMAGED_PROJECT_FILE, [&] { doc.Serialize(ar); },
                                  IDS_NEWER_VERSION_FILE);
}
