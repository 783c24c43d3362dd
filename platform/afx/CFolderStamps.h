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

#include <map>
#include <set>
#include <string>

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
    bool IsSurelyMissing(const std::string& sName) const;

    CString m_sFolder;
    bool m_bListed = false;
    // Whether a name of the listing may match others than by ASCII case.
    bool m_bAnyNameUnfoldable = false;
    std::map<std::string, AfxFolderEntry> m_entries;
    std::set<std::string> m_foldedNames;
};
