#pragma once
// Classes in this file: CFolderStamps, the stamps of the files of one folder
// from one listing of the folder, for a caller that asks for many of them
// at once (a save of a workspace and its project files).
//
//     const CFolderStamps beside(sWorkspacePath);  // lists the file's folder
//     AfxFileStamp stamp;
//     if (beside.GetStamp(sProjectPath, stamp)) ...  // as AfxGetFileStamp

#include "AfxFileSystem.h"
#include "CString.h"

#include <set>
#include <string>
#include <vector>

class CFolderStamps {
public:
    // Lists nothing: every stamp is asked of its file.
    CFolderStamps() = default;
    // Lists the folder that holds the file lpszPathInFolder.
    explicit CFolderStamps(LPCTSTR lpszPathInFolder);

    // The stamp AfxGetFileStamp would take of the file, as it was when the
    // folder was listed; false when the file is missing.
    bool GetStamp(LPCTSTR lpszPath, AfxFileStamp& rStamp) const;

    // The stamp of one file of the listing, whose volume is every listed
    // file's; false when it stamped none.
    bool GetStampOfAFile(AfxFileStamp& rStamp) const;

private:
    bool IsInFolder(LPCTSTR lpszPath) const;
    const AfxFolderEntry* FindExactName(LPCTSTR lpszName) const;
    bool IsSurelyMissing(const std::string& sName) const;

    CString m_sFolder;
    bool m_bListed = false;
    // Whether a name of the listing may match others than by ASCII case.
    bool m_bAnyNameUnfoldable = false;
    // The entries of the listing whose names are spelt exactly, by name: a
    // save of hundreds of projects finds each of its files here, and a
    // sorted array costs it no allocation a file beyond the listing's own.
    std::vector<AfxFolderEntry> m_entries;
    // The names and short names of the listing in upper case, made when a
    // name the listing does not hold is first asked about.
    mutable std::set<std::string> m_foldedNames;
    mutable bool m_bFolded = false;
};
