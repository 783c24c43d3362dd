#pragma once
// Classes in this file: CProjectFile, the project file of one project of a
// workspace on disk: its name, its saving and its loading. Failures throw
// the framework's file and archive exceptions; the caller shows them.

#include "afx.h"
#include "platform/afx/AfxFileSystem.h"

class CProjectDoc;

class CProjectFile {
public:
    // The suffix of a project file: a point and the project number with at
    // least three digits (".007").
    static CString SuffixOf(int nProjectNumber);
    static CString PathOf(const CString& sWorkspacePath, int nProjectNumber);
    static void Save(CProjectDoc& doc, LPCTSTR lpszPath);
    // Writes the project beside the target of save, which replaces it.
    static void Write(CProjectDoc& doc, CAtomicFile& save);
    static void Load(CProjectDoc& doc, LPCTSTR lpszPath);
    // Load, and the file's stamp as the read finds it (rStamp), with the
    // volume of besideStamp, a file stamped in the same folder: taken from
    // the read's own handle before the project is read, so that one open of
    // the file serves both. A stamp that cannot be had is left empty.
    static void Load(CProjectDoc& doc, LPCTSTR lpszPath, const AfxFileStamp& besideStamp, AfxFileStamp& rStamp);

private:
    static void Read(CProjectDoc& doc, CFile& file, LPCTSTR lpszPath);
};
