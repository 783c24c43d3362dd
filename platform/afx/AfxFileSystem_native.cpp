// The file-system calls of the native tree, on POSIX.

#include "AfxFileSystem.h"
#include "AfxPathLimit.h"
#include "CFileException.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

AfxFileError ErrorFromErrno()
{
    AfxFileError error;
    error.m_lOsError = errno;
    error.m_nCause = CFileException::ErrnoToException(errno);
    return error;
}

}

// POSIX has no mandatory locks, so the share bits are accepted and not enforced.
FILE* AfxOpenFileStream(LPCTSTR lpszPath, LPCTSTR lpszMode, UINT nShareFlags, AfxFileError& rError)
{
    if (!AfxIsWithinSystemPathLimit(lpszPath, rError))
        return nullptr;
    FILE* pStream = std::fopen(lpszPath, lpszMode);
    if (pStream == nullptr)
        rError = ErrorFromErrno();
    return pStream;
}

bool AfxSeekFileStream(FILE* pStream, LONGLONG nOffset, int nOrigin)
{
    return fseeko(pStream, static_cast<off_t>(nOffset), nOrigin) == 0;
}

LONGLONG AfxTellFileStream(FILE* pStream)
{
    return ftello(pStream);
}

bool AfxCommitFileStream(FILE* pStream)
{
    return std::fflush(pStream) == 0 && fsync(fileno(pStream)) == 0;
}

// rename() replaces the target in one step, so readers see the old file or
// the new one, never a mixture.
bool AfxReplaceFile(LPCTSTR lpszSource, LPCTSTR lpszTarget, AfxFileError& rError)
{
    if (!AfxIsWithinSystemPathLimit(lpszTarget, rError))
        return false;
    if (std::rename(lpszSource, lpszTarget) == 0)
        return true;
    rError = ErrorFromErrno();
    return false;
}

// A rename never replaces an existing file, as in the win tree; POSIX
// rename() would replace it silently.
bool AfxRenameFile(LPCTSTR lpszOldName, LPCTSTR lpszNewName, AfxFileError& rError)
{
    struct stat st;
    if (stat(lpszNewName, &st) == 0) {
        errno = EEXIST;
        rError = ErrorFromErrno();
        return false;
    }
    return AfxReplaceFile(lpszOldName, lpszNewName, rError);
}

bool AfxRemoveFile(LPCTSTR lpszPath, AfxFileError& rError)
{
    if (unlink(lpszPath) == 0)
        return true;
    rError = ErrorFromErrno();
    return false;
}

bool AfxGetFileInfo(LPCTSTR lpszPath, AfxFileInfo& rInfo)
{
    struct stat st;
    if (stat(lpszPath, &st) != 0)
        return false;
    rInfo.m_nSize = static_cast<ULONGLONG>(st.st_size);
    rInfo.m_ctime = st.st_ctime;
    rInfo.m_mtime = st.st_mtime;
    rInfo.m_atime = st.st_atime;
    rInfo.m_bDirectory = S_ISDIR(st.st_mode);
    rInfo.m_bReadOnly = (st.st_mode & S_IWUSR) == 0;
    char szFull[PATH_MAX];
    rInfo.m_sFullPath = realpath(lpszPath, szFull) != nullptr ? szFull : lpszPath;
    return true;
}

// A file is its device and inode: a folder that tells upper from lower case
// may hold "plant.vsp" and "Plant.vsp" as two files.
bool AfxIsSameFile(LPCTSTR lpszPath1, LPCTSTR lpszPath2)
{
    AfxFileStamp stamp1;
    AfxFileStamp stamp2;
    return AfxGetFileStamp(lpszPath1, stamp1) && AfxGetFileStamp(lpszPath2, stamp2) && stamp1.IsSameFile(stamp2);
}

namespace {

void StampFromStat(const struct stat& st, AfxFileStamp& rStamp)
{
    rStamp.m_nVolume = static_cast<ULONGLONG>(st.st_dev);
    rStamp.m_nIndex = static_cast<ULONGLONG>(st.st_ino);
    rStamp.m_nSize = static_cast<ULONGLONG>(st.st_size);
    rStamp.m_nWriteTime = static_cast<LONGLONG>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

}

bool AfxGetFileStamp(LPCTSTR lpszPath, AfxFileStamp& rStamp)
{
    struct stat st;
    if (stat(lpszPath, &st) != 0)
        return false;
    StampFromStat(st, rStamp);
    return true;
}

// Each name is stat'ed as AfxGetFileStamp stats its path, following a link.
bool AfxListFolder(LPCTSTR lpszFolder, std::vector<AfxFolderEntry>& rEntries)
{
    DIR* pFolder = opendir(*lpszFolder != '\0' ? lpszFolder : ".");
    if (pFolder == nullptr)
        return false;
    while (const dirent* pName = readdir(pFolder)) {
        AfxFolderEntry entry;
        entry.m_sName = pName->d_name;
        if (entry.m_sName == "." || entry.m_sName == "..")
            continue;
        struct stat st;
        entry.m_bStamped = fstatat(dirfd(pFolder), pName->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        if (entry.m_bStamped)
            StampFromStat(st, entry.m_stamp);
        rEntries.push_back(entry);
    }
    closedir(pFolder);
    return true;
}

// The device comes with every stat: nothing to spare.
bool AfxGetFileStampBeside(LPCTSTR lpszPath, const AfxFileStamp&, AfxFileStamp& rStamp)
{
    return AfxGetFileStamp(lpszPath, rStamp);
}

FILE* AfxOpenFileToHold(LPCTSTR lpszPath, bool bCreate, AfxFileError& rError)
{
    const int nFile = open(lpszPath, O_RDWR | O_CLOEXEC | (bCreate ? O_CREAT : 0), 0666);
    FILE* pStream = nFile >= 0 ? fdopen(nFile, "r+b") : nullptr;
    if (pStream != nullptr)
        return pStream;
    rError = ErrorFromErrno();
    if (nFile >= 0)
        close(nFile);
    return nullptr;
}

// flock() holds per open file, so two streams of one process exclude each
// other as two programs do.
bool AfxHoldFileStream(FILE* pStream, AfxFileError& rError)
{
    if (flock(fileno(pStream), LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno == EWOULDBLOCK) {
        rError.m_nCause = CFileException::sharingViolation;
        rError.m_lOsError = errno;
    } else {
        rError = ErrorFromErrno();
    }
    return false;
}

bool AfxTruncateFileStream(FILE* pStream, LONGLONG nLength)
{
    return std::fflush(pStream) == 0 && ftruncate(fileno(pStream), static_cast<off_t>(nLength)) == 0;
}

bool AfxGetFileStreamStamp(FILE* pStream, AfxFileStamp& rStamp)
{
    struct stat st;
    if (fstat(fileno(pStream), &st) != 0)
        return false;
    StampFromStat(st, rStamp);
    return true;
}

// The device comes with every stat: nothing to spare.
bool AfxGetFileStreamStampBeside(FILE* pStream, const AfxFileStamp&, AfxFileStamp& rStamp)
{
    return AfxGetFileStreamStamp(pStream, rStamp);
}
