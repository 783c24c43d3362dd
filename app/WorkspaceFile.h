#pragma once
// Classes in this file: CWorkspaceFile, the contents of a workspace file
// (".vsp"): the suffixes of the project files, the workspace title and the
// active project. The file is the application object's archive, so its class
// record names the program's application class, "CVestolarApp", schema 2:
//   1. the suffix list (count, then each string),
//   2. the class record,
//   3. the title,
//   4. the active project's number (schema 2 only; -1 after schema 1),
//   5. the workspace's identity: the mark "VWID" and a string, after every
//      field an earlier version reads, which therefore never reaches it.
//      A file of an earlier version ends before it, and a damaged identity
//      is none: such a file is known by the identity of its bytes.
// Reading goes into a fresh object that the caller takes over only when the
// whole file was read; a file that cannot be read is told by its name.

#include "afx.h"

class CWorkspaceFile : public CObject {
    DECLARE_SERIAL(CWorkspaceFile)
public:
    CWorkspaceFile() = default;

    CStringArray m_saProjectSuffixes;
    CString m_sWorkspaceTitle;
    int m_nActiveProject = -1;
    // Which workspace this is: kept by every save onto its file, new for a
    // save under another name (CProjectDoc::NewIdentity). A file that holds
    // none (an earlier version wrote it, or its identity is damaged) is
    // read with the identity of its bytes (m_bIdentityOfBytes), which every
    // program that reads the same file gives it.
    CString m_sIdentity;
    bool m_bIdentityOfBytes = false;

    void Serialize(CArchive& ar) override;

// Whole files. Failures throw the framework's file and archive exceptions;
// a failed save leaves the previous file as it was. A file is read with
// other readers let in (a backup or search tool reading it too), writers
// kept out while it is read.
    static CWorkspaceFile Load(LPCTSTR lpszPath);
    void Save(LPCTSTR lpszPath) const;
    // Writes the workspace file beside the target of save, which replaces it.
    void Write(CAtomicFile& save) const;

// The suffix of a project file (CProjectFile::SuffixOf).
    static CString SuffixOf(int nProjectNumber);
    // A point and at least three digits, as SuffixOf makes them.
    static bool IsProjectSuffix(const CString& sSuffix);
    // Whether a list of suffixes (or of files) names that one.
    static bool IsListed(const CStringArray& saList, const CString& sName);

private:
    void LoadRecord(CArchive& ar);
};
