#pragma once
// Classes in this file: CFileHold, a small file that one program at a time
// holds while it works on what the file stands for (a save's journal): every
// other program, in this process or another, and in another Wine session on
// the same folder, sees the hold and waits for it or gives up. The hold ends
// with the object, or when the process ends however it ends, so a killed
// program never leaves one behind.
//
//     CFileHold journal;
//     journal.Hold(path, true);      // throws a sharing violation while held
//     journal.ReadAll(); journal.Append("..."); journal.Commit();
//     journal.RemoveAndRelease();
//
// Failures throw CFileException naming the file.

#include "CString.h"

#include <cstdio>
#include <string>

class CFileHold {
public:
    CFileHold() = default;
    CFileHold(const CFileHold&) = delete;
    CFileHold& operator=(const CFileHold&) = delete;
    ~CFileHold();

// Attributes
    BOOL IsHeld() const { return m_pStream != nullptr; }
    CString GetFilePath() const { return m_strPath; }

// Operations
    // Holds the file, made when bCreate and missing. While another holds it,
    // waits up to a second in small steps, then throws a sharing
    // violation. A file removed by its holder meanwhile is opened anew.
    void Hold(LPCTSTR lpszPath, bool bCreate);
    std::string ReadAll();
    void Append(const CString& sText);
    // Writes over the start of the file: one short write, whole or not at all.
    void WriteAtStart(const CString& sText);
    // Everything written is on the disk.
    void Commit();
    void Empty();
    // The file goes, emptied first, so that whoever opened it meanwhile
    // finds nothing to do; then the hold ends.
    void RemoveAndRelease();
    void Release();

private:
    bool TryHold(bool bCreate);
    [[noreturn]] void ThrowLastError(int nCause) const;
    void Check(bool bDone) const;

    FILE* m_pStream = nullptr;
    CString m_strPath;
};
