#pragma once
// Classes in this file: CSaveDecision, what a save onto one workspace file
// does and what the question before it names, decided in one place from
// three kinds of facts: the files on disk as read once (CSaveFacts), this
// window's projects as the user last saw them, and what he agreed to. Each
// project and the file under its number go by the table of CProjectFilePair;
// the list, the removals, the workspace file and the question's words follow
// from the same pairs. Nothing in memory changes here: the numbers and
// identities the decision plans (CProjectNumbering) are given to the
// projects by CWorkspace when it writes, and taken back when it writes
// nothing.

#include "ProjectFilePair.h"
#include "ProjectNumbering.h"
#include "SaveFacts.h"
#include "SortedKeys.h"

#include "afx.h"
#include "platform/afx/AfxFileSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CProjectDoc;
class CWorkspaceFile;

class CSaveDecision {
public:
    // A project file the question names: the title the file holds (empty
    // when it cannot be read), its name without the folder, its suffix and
    // its stamp.
    struct ProjectChangedElsewhere {
        CString m_sProjectName;
        CString m_sFileName;
        CString m_sSuffix;
        AfxFileStamp m_stamp;
    };
    // The user's Yes to saving over the file at m_sPath as it was when asked
    // (m_fileStamp; none, m_bFileThere false, for a name no file had) and to
    // replacing exactly those versions; none when m_sPath is empty.
    struct Agreement {
        CString m_sPath;
        bool m_bFileThere = false;
        AfxFileStamp m_fileStamp;
        std::vector<ProjectChangedElsewhere> m_aReplacements;
    };
    // This window as the user last saw it: its projects and whether he
    // changed one since this window read or wrote its file, the workspace
    // file and each project file (by suffix) as it last read or wrote them,
    // the list it last read or wrote, the projects deleted here, its title
    // and the active project the open or the last save showed; and his Yes.
    // The workspace's identity is the one of the file it last read or wrote;
    // m_bIdentityOfBytes where that file holds none, and the identity is
    // that of its bytes (CWorkspaceFile::m_bIdentityOfBytes).
    struct Window {
        std::vector<CProjectDoc*> m_aProjects;
        std::function<bool(CProjectDoc& project)> m_isChangedHere;
        AfxFileStamp m_fileStamp;
        CString m_sIdentity;
        bool m_bIdentityOfBytes = false;
        // The stamp of the project file under a suffix's key
        // (CSaveFacts::KeyOf); none where this window knows no file there.
        std::function<const AfxFileStamp*(const std::string& sKey)> m_knownStampOf;
        CStringArray m_saListed;
        CStringArray m_saDeletedHere;
        CString m_sTitle;
        int m_nActiveProjectAsShown = -1;
        Agreement m_agreement;
    };
    // What a save writes, removes, and leaves to another program's version,
    // and the numbers and identities it gives; and a stamp of a file in the
    // folder it writes into, as the decision read it, whose volume the files
    // written share.
    struct Plan {
        CWorkspaceFile* m_pFile = nullptr;
        std::optional<AfxFileStamp> m_folderStamp;
        CStringArray m_saRemovedFiles;
        std::vector<CProjectDoc*> m_aWritten;
        std::vector<CProjectDoc*> m_aSavedElsewhere;
        std::vector<CProjectDoc*> m_aDroppedHere;
        // The suffixes of projects deleted here whose files another program
        // saved since: the save lists them, and this window opens them again.
        CStringArray m_saBroughtBack;
        std::optional<CProjectNumbering> m_numbering;
        // The stamps of the files written, taken while the save holds the
        // journal: the workspace file's, and a project file's for each of
        // m_aWritten.
        AfxFileStamp m_workspaceStamp;
        std::vector<AfxFileStamp> m_aWrittenStamps;
        // The content number of each of m_aWritten as it was written: a
        // change made while the save waited is no part of the file.
        std::vector<unsigned long long> m_aWrittenContents;
    };

    CSaveDecision(CSaveFacts disk, Window window);

// The workspace file the save goes over
    bool IsWorkspaceFileThere() const { return m_pDisk->m_bStamped; }
    // There, and not read even after the wait: held, cut short or damaged.
    bool IsWorkspaceFileUnread() const { return m_pDisk->m_bThere && !m_pDisk->m_bRead; }
    bool IsChangedOnDisk() const;
    bool IsAnotherWorkspaceSavedOverIt() const { return m_bAnotherWorkspaceSavedOver; }
    bool IsAsAgreed() const;
    bool IsChangedSinceAgreed() const;
    bool IsMadeSinceNameChosen() const;
    bool LeavesNothingToDecide() const;
    // Yes to this question: the file as read, and those versions replaced.
    Agreement AgreementTo(const std::vector<ProjectChangedElsewhere>& aReplaced) const;

// What the question names
    std::vector<ProjectChangedElsewhere> ProjectFilesNotHeld() const;
    std::vector<ProjectChangedElsewhere> ProjectsChangedElsewhere() const;
    std::vector<ProjectChangedElsewhere> ProjectsDeletedElsewhere(bool bChangedHere) const;
    std::vector<ProjectChangedElsewhere> ProjectsDeletedHereSavedElsewhere() const;

// What the save does. PlanInto throws a sharing violation for a project file
// whose project it cannot tell.
    void PlanInto(Plan& rPlan) const;
    int ActiveProjectListed(const Plan& plan, int nActiveProject) const;
    bool IsWorkspaceFileToWrite(const Plan& plan, int nActiveProject) const;

private:
    bool IsStillAs(const AfxFileStamp& stamp) const;
    bool IsAgreedPath() const;
    bool IsThisWorkspacesFile() const;
    bool IsKnownByItsIdentity() const;
    bool ListsAProjectOfThisWorkspace() const;
    CString IdentityToWrite() const;
    bool IsDeletedHereAndSavedElsewhere(const CString& sSuffix) const;
    const AfxFileStamp* KnownStampUnder(const CString& sSuffix) const;
    bool IsKnownStamp(const CString& sSuffix, const AfxFileStamp& stamp) const;
    bool IsChangedElsewhere(const CString& sSuffix) const;
    bool IsAgreedReplacement(const CString& sSuffix, const AfxFileStamp& stamp) const;
    std::map<std::string, const CProjectDoc*> ProjectsBySuffix() const;
    bool IsHeldByAnotherProject(const std::map<std::string, const CProjectDoc*>& projectsHere,
                                const CString& sSuffix) const;
    CProjectFilePair::File FileUnder(const CString& sSuffix, const CString& sIdentity, bool bSavedElsewhere) const;
    bool IsChangedHere(CProjectDoc& project) const;
    CProjectFilePair PairOf(CProjectDoc& project, int nNumber) const;
    std::vector<ProjectChangedElsewhere> ProjectsWhosePair(
        const std::function<bool(const CString& sSuffix, const CProjectFilePair& pair)>& isNamed) const;
    ProjectChangedElsewhere NamedFile(const CString& sSuffix) const;
    CSortedKeys<int> NumbersInUse() const;
    void TakeFreeProjectNumbers(CProjectNumbering& rNumbering) const;
    void PlanProjectFiles(Plan& rPlan) const;
    bool PlanOwnProjectFile(CProjectDoc& project, Plan& rPlan) const;
    CStringArray ProjectFilesRemovedBy(const CWorkspaceFile& file) const;

    std::shared_ptr<const CSaveFacts> m_pDisk;
    Window m_window;
    // Another program saved a version of this workspace onto its file since
    // this window read or wrote it; or another workspace onto its name.
    bool m_bThisWorkspaceSavedElsewhere = false;
    bool m_bAnotherWorkspaceSavedOver = false;
    mutable std::map<const CProjectDoc*, bool> m_changedHere;
};
