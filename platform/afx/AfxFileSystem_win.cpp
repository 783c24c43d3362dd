// The file-system calls of the win tree: the C runtime where it suffices,
// Win32 for sharing errors, flushing and the atomic replace.

#include "AfxFileSystem.h"
#include "AfxPathLimit.h"
#include "CFile.h"

#include <winternl.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

namespace {

int CauseFromOsError(DWORD dwError)
{
    switch (dwError) {
    case ERROR_FILE_NOT_FOUND:
        return CFileException::fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
        return CFileException::badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return CFileException::tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return CFileException::accessDenied;
    case ERROR_INVALID_HANDLE:
        return CFileException::invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return CFileException::removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return CFileException::directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return CFileException::badSeek;
    case ERROR_SHARING_VIOLATION:
        return CFileException::sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return CFileException::lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return CFileException::diskFull;
    case ERROR_HANDLE_EOF:
        return CFileException::endOfFile;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
        return CFileException::hardIO;
    default:
        return CFileException::genericException;
    }
}

// A file (or folder) opened only to ask what it is, whoever has it open.
HANDLE OpenToAskOf(LPCTSTR lpszPath)
{
    return CreateFileA(lpszPath, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The volume and the index of a file, which no other file of the system
// shares; false when it cannot be opened.
bool GetFileIdentity(LPCTSTR lpszPath, BY_HANDLE_FILE_INFORMATION& rInfo)
{
    HANDLE hFile = OpenToAskOf(lpszPath);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    const BOOL bKnown = GetFileInformationByHandle(hFile, &rInfo);
    CloseHandle(hFile);
    return bKnown != FALSE;
}

AfxFileError ErrorFromOsError(DWORD dwError)
{
    AfxFileError error;
    error.m_lOsError = static_cast<LONG>(dwError);
    error.m_nCause = CauseFromOsError(dwError);
    return error;
}

// The C runtime maps a sharing violation to EACCES; _doserrno keeps the
// Win32 code that tells the two apart.
AfxFileError ErrorFromRuntime()
{
    if (_doserrno != 0)
        return ErrorFromOsError(_doserrno);
    AfxFileError error;
    error.m_lOsError = errno;
    error.m_nCause = CFileException::ErrnoToException(errno);
    return error;
}

int RuntimeShareFlag(UINT nShareFlags)
{
    switch (nShareFlags & (CFile::shareDenyNone | CFile::shareExclusive | CFile::shareDenyWrite)) {
    case CFile::shareDenyWrite:
        return _SH_DENYWR;
    case CFile::shareDenyRead:
        return _SH_DENYRD;
    case CFile::shareDenyNone:
        return _SH_DENYNO;
    default: // shareExclusive, and shareCompat, which the framework treats alike
        return _SH_DENYRW;
    }
}

}

FILE* AfxOpenFileStream(LPCTSTR lpszPath, LPCTSTR lpszMode, UINT nShareFlags, AfxFileError& rError)
{
    if (!AfxIsWithinSystemPathLimit(lpszPath, rError))
        return nullptr;
    _doserrno = 0;
    FILE* pStream = _fsopen(lpszPath, lpszMode, RuntimeShareFlag(nShareFlags));
    if (pStream == nullptr)
        rError = ErrorFromRuntime();
    return pStream;
}

bool AfxSeekFileStream(FILE* pStream, LONGLONG nOffset, int nOrigin)
{
    return _fseeki64(pStream, nOffset, nOrigin) == 0;
}

LONGLONG AfxTellFileStream(FILE* pStream)
{
    return _ftelli64(pStream);
}

bool AfxCommitFileStream(FILE* pStream)
{
    return std::fflush(pStream) == 0 && _commit(_fileno(pStream)) == 0;
}

bool AfxReplaceFile(LPCTSTR lpszSource, LPCTSTR lpszTarget, AfxFileError& rError)
{
    if (!AfxIsWithinSystemPathLimit(lpszTarget, rError))
        return false;
    if (MoveFileExA(lpszSource, lpszTarget, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    rError = ErrorFromOsError(GetLastError());
    return false;
}

bool AfxRenameFile(LPCTSTR lpszOldName, LPCTSTR lpszNewName, AfxFileError& rError)
{
    if (!AfxIsWithinSystemPathLimit(lpszNewName, rError))
        return false;
    if (MoveFileA(lpszOldName, lpszNewName))
        return true;
    rError = ErrorFromOsError(GetLastError());
    return false;
}

bool AfxRemoveFile(LPCTSTR lpszPath, AfxFileError& rError)
{
    if (DeleteFileA(lpszPath))
        return true;
    rError = ErrorFromOsError(GetLastError());
    return false;
}

bool AfxGetFileInfo(LPCTSTR lpszPath, AfxFileInfo& rInfo)
{
    struct _stat64 st;
    if (_stat64(lpszPath, &st) != 0)
        return false;
    rInfo.m_nSize = static_cast<ULONGLONG>(st.st_size);
    rInfo.m_ctime = st.st_ctime;
    rInfo.m_mtime = st.st_mtime;
    rInfo.m_atime = st.st_atime;
    rInfo.m_bDirectory = (st.st_mode & _S_IFDIR) != 0;
    rInfo.m_bReadOnly = (st.st_mode & _S_IWRITE) == 0;
    char szFull[MAX_PATH];
    rInfo.m_sFullPath = _fullpath(szFull, lpszPath, MAX_PATH) != nullptr ? szFull : lpszPath;
    return true;
}

// Names alone cannot tell: a folder may or may not tell upper from lower
// case, and one file has a short and a long name.
bool AfxIsSameFile(LPCTSTR lpszPath1, LPCTSTR lpszPath2)
{
    AfxFileStamp stamp1;
    AfxFileStamp stamp2;
    return AfxGetFileStamp(lpszPath1, stamp1) && AfxGetFileStamp(lpszPath2, stamp2) && stamp1.IsSameFile(stamp2);
}

namespace {

void StampFromInfo(const BY_HANDLE_FILE_INFORMATION& info, AfxFileStamp& rStamp)
{
    rStamp.m_nVolume = info.dwVolumeSerialNumber;
    rStamp.m_nIndex = (static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    rStamp.m_nSize = (static_cast<ULONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    rStamp.m_nWriteTime = static_cast<LONGLONG>(
        (static_cast<ULONGLONG>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime);
}

HANDLE HandleOf(FILE* pStream)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pStream)));
}

// The file's index, size and last write, asked of the file alone; the
// volume's serial number, which GetFileInformationByHandle asks as well, is
// the neighbour's.
bool GetHandleStampBeside(HANDLE hFile, const AfxFileStamp& besideStamp, AfxFileStamp& rStamp)
{
    IO_STATUS_BLOCK io = {};
    FILE_INTERNAL_INFORMATION index = {};
    FILE_BASIC_INFO basic = {};
    LARGE_INTEGER size = {};
    if (!NT_SUCCESS(NtQueryInformationFile(hFile, &io, &index, sizeof(index), FileInternalInformation)) ||
        !GetFileInformationByHandleEx(hFile, FileBasicInfo, &basic, sizeof(basic)) || !GetFileSizeEx(hFile, &size))
        return false;
    rStamp.m_nVolume = besideStamp.m_nVolume;
    rStamp.m_nIndex = static_cast<ULONGLONG>(index.IndexNumber.QuadPart);
    rStamp.m_nSize = static_cast<ULONGLONG>(size.QuadPart);
    rStamp.m_nWriteTime = basic.LastWriteTime.QuadPart;
    return true;
}

}

bool AfxGetFileStamp(LPCTSTR lpszPath, AfxFileStamp& rStamp)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileIdentity(lpszPath, info))
        return false;
    StampFromInfo(info, rStamp);
    return true;
}

bool AfxGetFileStampBeside(LPCTSTR lpszPath, const AfxFileStamp& besideStamp, AfxFileStamp& rStamp)
{
    HANDLE hFile = OpenToAskOf(lpszPath);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    const bool bKnown = GetHandleStampBeside(hFile, besideStamp, rStamp);
    CloseHandle(hFile);
    return bKnown;
}

namespace {

// A name of the listing in this program's character set; a name it cannot
// spell would reach another file by a best-fit stand-in, so it is told.
std::string NameFromListing(const WCHAR* pszName, DWORD nBytes, bool& rbExact)
{
    const int nChars = static_cast<int>(nBytes / sizeof(WCHAR));
    std::string sName(static_cast<size_t>(nChars) * 2, '\0');
    BOOL bStandIn = FALSE;
    const int nLength = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, pszName, nChars, &sName[0],
                                            static_cast<int>(sName.size()), nullptr, &bStandIn);
    sName.resize(static_cast<size_t>(std::max(nLength, 0)));
    rbExact = nLength > 0 && !bStandIn;
    return sName;
}

AfxFolderEntry EntryFromListing(const FILE_ID_BOTH_DIR_INFO& info, DWORD dwVolume)
{
    AfxFolderEntry entry;
    bool bShortExact = true;
    entry.m_sName = NameFromListing(info.FileName, info.FileNameLength, entry.m_bNameExact);
    entry.m_sShortName = NameFromListing(info.ShortName, info.ShortNameLength, bShortExact);
    entry.m_bStamped = (info.FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    entry.m_stamp.m_nVolume = dwVolume;
    entry.m_stamp.m_nIndex = static_cast<ULONGLONG>(info.FileId.QuadPart);
    entry.m_stamp.m_nSize = static_cast<ULONGLONG>(info.EndOfFile.QuadPart);
    entry.m_stamp.m_nWriteTime = info.LastWriteTime.QuadPart;
    return entry;
}

void AddListedEntries(const BYTE* pBuffer, DWORD dwVolume, std::vector<AfxFolderEntry>& rEntries)
{
    for (;;) {
        const auto& info = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(pBuffer);
        AfxFolderEntry entry = EntryFromListing(info, dwVolume);
        if (entry.m_sName != "." && entry.m_sName != "..")
            rEntries.push_back(std::move(entry));
        if (info.NextEntryOffset == 0)
            return;
        pBuffer += info.NextEntryOffset;
    }
}

}

// The folder's volume serves every file of it, as the volume of a
// neighbour serves AfxGetFileStampBeside.
bool AfxListFolder(LPCTSTR lpszFolder, std::vector<AfxFolderEntry>& rEntries)
{
    HANDLE hFolder = CreateFileA(*lpszFolder != '\0' ? lpszFolder : ".", FILE_LIST_DIRECTORY,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (hFolder == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION folder;
    bool bListed = GetFileInformationByHandle(hFolder, &folder) != FALSE;
    // The entries are read into 8-byte aligned memory, as they are laid out.
    std::vector<ULONGLONG> buffer(8 * 1024);
    const DWORD dwBytes = static_cast<DWORD>(buffer.size() * sizeof(ULONGLONG));
    for (FILE_INFO_BY_HANDLE_CLASS eClass = FileIdBothDirectoryRestartInfo;
         bListed && GetFileInformationByHandleEx(hFolder, eClass, buffer.data(), dwBytes);
         eClass = FileIdBothDirectoryInfo)
        AddListedEntries(reinterpret_cast<const BYTE*>(buffer.data()), folder.dwVolumeSerialNumber, rEntries);
    bListed = bListed && GetLastError() == ERROR_NO_MORE_FILES;
    CloseHandle(hFolder);
    return bListed;
}

// Every program may open the file while another holds it: the hold is the
// lock, which Wine also keeps as a lock of the host's file, so that programs
// of two Wine sessions on one folder see each other's. No program can remove
// it while another has it open.
FILE* AfxOpenFileToHold(LPCTSTR lpszPath, bool bCreate, AfxFileError& rError)
{
    HANDLE hFile = CreateFileA(lpszPath, GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, bCreate ? OPEN_ALWAYS : OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        rError = ErrorFromOsError(GetLastError());
        return nullptr;
    }
    const int nFile = _open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_RDWR | _O_BINARY);
    FILE* pStream = nFile >= 0 ? _fdopen(nFile, "r+b") : nullptr;
    if (pStream != nullptr)
        return pStream;
    rError = ErrorFromOsError(ERROR_TOO_MANY_OPEN_FILES);
    if (nFile >= 0)
        _close(nFile);
    else
        CloseHandle(hFile);
    return nullptr;
}

bool AfxHoldFileStream(FILE* pStream, AfxFileError& rError)
{
    OVERLAPPED start = {};
    if (LockFileEx(HandleOf(pStream), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start))
        return true;
    const DWORD dwError = GetLastError();
    rError = ErrorFromOsError(dwError == ERROR_IO_PENDING ? ERROR_LOCK_VIOLATION : dwError);
    if (rError.m_nCause == CFileException::lockViolation)
        rError.m_nCause = CFileException::sharingViolation;
    return false;
}

bool AfxTruncateFileStream(FILE* pStream, LONGLONG nLength)
{
    return std::fflush(pStream) == 0 && _chsize_s(_fileno(pStream), nLength) == 0;
}

bool AfxGetFileStreamStamp(FILE* pStream, AfxFileStamp& rStamp)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(HandleOf(pStream), &info))
        return false;
    StampFromInfo(info, rStamp);
    return true;
}

bool AfxGetFileStreamStampBeside(FILE* pStream, const AfxFileStamp& besideStamp, AfxFileStamp& rStamp)
{
    return GetHandleStampBeside(HandleOf(pStream), besideStamp, rStamp);
}
