#pragma once
// Classes in this file: CSaveFacts, the files a save onto one workspace file
// finds, each read once: the workspace file (its stamp taken before it is
// read; one that cannot be read is tried again for a few seconds, and then
// known as unread) and, under each project number the decision asks about, the project
// file's stamp and, where the decision needs them, who and what it holds.
// The question before a save and the save under its journal's hold each
// decide from one such reading (CSaveDecision), so that the words the user
// is shown and the stamp he agrees to are of the same files. A project file
// is looked at only when first asked about: a save that finds its workspace
// file as it left it looks at no other.

#include "WorkspaceFile.h"

#include "afx.h"
#include "platform/afx/AfxFileSystem.h"
#include "platform/afx/CFolderStamps.h"

#include <map>
#include <optional>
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
    bool m_bRead = false;  // false for a file there that could not be read (held, cut short, damaged)
    CWorkspaceFile m_listed;
// The project files, by suffix, as far as they were looked at. Facts made
// by hand (m_bOnDisk false) have no file but those given.
    mutable std::map<std::string, ProjectFile> m_projectFiles;
    bool m_bOnDisk = false;
    // The stamps of the files beside the workspace file, from one listing of
    // its folder, made when a project file is first asked about: under Wine
    // a file's own stamp asks another process for its volume, a few
    // milliseconds a file, and the listing a few microseconds a file. A save
    // that finds the workspace file as agreed lists nothing.
    mutable std::optional<CFolderStamps> m_folder;

    const ProjectFile& FileUnder(const CString& sSuffix) const;
    const ProjectFile& StoredUnder(const CString& sSuffix) const;
    bool IsFileUnder(int nNumber) const;
    // The name of the project file under the suffix, without its folder.
    CString FileNameUnder(const CString& sSuffix) const;
    // A stamp of a file in the workspace file's folder as this reading took
    // it, whose volume every file of the folder shares: the workspace file's,
    // else one of the folder's listing; false when it took none.
    bool GetStampInFolder(AfxFileStamp& rStamp) const;
    // A suffix or an identity as the key of a map.
    static std::string KeyOf(const CString& sText) { return static_cast<LPCTSTR>(sText); }

    // The workspace file sPath as it is now.
    static CSaveFacts Gather(const CString& sPath, bool bOwnFile);

private:
    bool ReadWorkspaceFile();
    static Stored ReadStoredProject(const CString& sFile, ProjectFile& rFile);
};
