#pragma once
// Functions in this file: the few file-system calls whose C-library forms
// differ between the two trees (sharing modes, 64-bit offsets, flushing to the
// disk, replacing and renaming, a file's identity). CFile and CAtomicFile are
// built on them; AfxFileSystem_native.cpp and AfxFileSystem_win.cpp hold the
// two versions.

#include "AfxTypes.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

// Why a call failed: a CFileException cause and the system's own error code.
struct AfxFileError {
    int m_nCause = 0;
    LONG m_lOsError = 0;
};

// What GetStatus reports of a path.
struct AfxFileInfo {
    ULONGLONG m_nSize = 0;
    time_t m_ctime = 0;
    time_t m_mtime = 0;
    time_t m_atime = 0;
    bool m_bDirectory = false;
    bool m_bReadOnly = false;
    std::string m_sFullPath;
};

// One version of a file: which file it is (the volume and file index, or
// the device and inode), its size and when it was last written. A file put
// in place by another save is another file, so its stamp differs even when
// its size and time do not.
struct AfxFileStamp {
    ULONGLONG m_nVolume = 0;
    ULONGLONG m_nIndex = 0;
    ULONGLONG m_nSize = 0;
    LONGLONG m_nWriteTime = 0;

    bool IsSameFile(const AfxFileStamp& other) const
    {
        return m_nVolume == other.m_nVolume && m_nIndex == other.m_nIndex;
    }
    bool operator==(const AfxFileStamp& other) const
    {
        return IsSameFile(other) && m_nSize == other.m_nSize && m_nWriteTime == other.m_nWriteTime;
    }
    bool operator!=(const AfxFileStamp& other) const { return !(*this == other); }
};

// A file of a folder as the folder's listing gives it: its name, its short
// (8.3) name where the system keeps one, and, for a plain file, its stamp
// (bStamped), the same AfxGetFileStamp takes. A folder or a link has its
// stamp asked of itself. bNameExact is false for a name this program's
// character set cannot spell, which then holds a stand-in.
struct AfxFolderEntry {
    std::string m_sName;
    std::string m_sShortName;
    AfxFileStamp m_stamp;
    bool m_bStamped = false;
    bool m_bNameExact = true;
};

// nShareFlags holds CFile's share bits; the native tree cannot enforce them.
FILE* AfxOpenFileStream(LPCTSTR lpszPath, LPCTSTR lpszMode, UINT nShareFlags, AfxFileError& rError);
bool AfxSeekFileStream(FILE* pStream, LONGLONG nOffset, int nOrigin);
LONGLONG AfxTellFileStream(FILE* pStream);
bool AfxCommitFileStream(FILE* pStream);
bool AfxReplaceFile(LPCTSTR lpszSource, LPCTSTR lpszTarget, AfxFileError& rError);
bool AfxRenameFile(LPCTSTR lpszOldName, LPCTSTR lpszNewName, AfxFileError& rError);
bool AfxRemoveFile(LPCTSTR lpszPath, AfxFileError& rError);
bool AfxGetFileInfo(LPCTSTR lpszPath, AfxFileInfo& rInfo);
// Whether two paths name one existing file, whatever their spelling; false
// when either is missing.
bool AfxIsSameFile(LPCTSTR lpszPath1, LPCTSTR lpszPath2);
// False when the file is missing.
bool AfxGetFileStamp(LPCTSTR lpszPath, AfxFileStamp& rStamp);
// The same stamp of a file in the folder of a file stamped already
// (besideStamp), which shares its volume: the volume is not asked again,
// which under Wine is a round trip through the mount manager's service for
// each file. False when the file is missing.
bool AfxGetFileStampBeside(LPCTSTR lpszPath, const AfxFileStamp& besideStamp, AfxFileStamp& rStamp);

// Every file of the folder (lpszFolder ends in a separator, or is empty for
// the current folder) in one pass: the volume is asked once for all of them.
// False when the folder cannot be listed.
bool AfxListFolder(LPCTSTR lpszFolder, std::vector<AfxFolderEntry>& rEntries);

// A file held by one program at a time, which every other program sees: the
// hold ends when the stream is closed or the process ends, killed or not, so
// a hold is never left behind. The file opens for reading and writing at its
// start; bCreate makes it when it is missing.
FILE* AfxOpenFileToHold(LPCTSTR lpszPath, bool bCreate, AfxFileError& rError);
// False, with a sharing violation, while another stream holds the file, in
// this program or another.
bool AfxHoldFileStream(FILE* pStream, AfxFileError& rError);
bool AfxTruncateFileStream(FILE* pStream, LONGLONG nLength);
// The stamp of the file the stream has open, whatever its path names now.
bool AfxGetFileStreamStamp(FILE* pStream, AfxFileStamp& rStamp);
// The same stamp with the volume of a file stamped already in the same
// folder (besideStamp), as AfxGetFileStampBeside gives it, from the stream's
// own handle: the file is not opened once more.
bool AfxGetFileStreamStampBeside(FILE* pStream, const AfxFileStamp& besideStamp, AfxFileStamp& rStamp);
