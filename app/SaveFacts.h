#pragma once
// Classes in this file: CSaveFacts, the files a save onto one workspace file
// finds, read once: the workspace file (its stamp taken before it is read)
// and, under each project number that counts, the project file's stamp and,
// where the decision needs it, who and what it holds. The
// question before a save and the save under its journal's hold each decide
// from one such reading (CSaveDecision), so that the words the user is shown
// and the stamp he agrees to are of the same files.

#include "WorkspaceFile.h"

#include "afx.h"
#include "platform/afx/AfxFileSystem.h"

#include <functional>
#include <map>
#include <string>

class CSaveFacts {
public:
    // What a project file read for its identity gave: a file that cannot be
    // opened (another program holds it) is busy, one that cannot be read
    // whole is damaged.
    enum class Stored { notRead, read, busy, damaged };
    struct ProjectFile {
        bool m_bThere = false;
        bool m_bStamped = false;
        AfxFileStamp m_stamp;
        Stored m_eStored = Stored::notRead;
        CString m_sIdentity;
        CString m_sTitle;
    };

// The workspace file
    CString m_sPath;
    bool m_bOwnFile = false;  // the file this window read or wrote, however its path is spelt
    bool m_bThere = false;
    bool m_bStamped = false;
    AfxFileStamp m_stamp;
    bool m_bRead = false;
    CWorkspaceFile m_listed;
// The project files, by suffix; a file is read for what it holds the first
// time StoredUnder asks, and only then.
    mutable std::map<std::string, ProjectFile> m_projectFiles;
    // Whether a file lies under a number nobody lists or holds (a free
    // number the save looks for); none when empty.
    std::function<bool(int nNumber)> m_isFileUnderNumber;

    const ProjectFile& FileUnder(const CString& sSuffix) const;
    const ProjectFile& StoredUnder(const CString& sSuffix) const;
    bool IsFileUnder(int nNumber) const;
    // The name of the project file under the suffix, without its folder.
    CString FileNameUnder(const CString& sSuffix) const;

    // The workspace file sPath, then the stamp of each project file it lists
    // and of each of saMore.
    static CSaveFacts Gather(const CString& sPath, bool bOwnFile, const CStringArray& saMore);

private:
    static ProjectFile GatherProjectFile(const CString& sFile);
    static Stored ReadStoredProject(const CString& sFile, ProjectFile& rFile);
};
