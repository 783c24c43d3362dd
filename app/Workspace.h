#pragma once
// Classes in this file: CWorkspace, the set of projects open together and
// the rules of its file: saving every project and then the workspace file,
// opening a workspace in place of the open one, and merging another
// workspace's projects into it. The application object is the workspace;
// it supplies the open projects and the messages through the overridables.
//
// Every rule keeps what is open and on disk consistent when something fails:
//   - a workspace file and its project files are read whole before anything
//     open changes; a workspace that cannot be read leaves the open one as
//     it was;
//   - a save writes the project files and the workspace file beside their
//     targets and replaces them as one, so that after a failure or a kill
//     the workspace opens as it was or as saved (docs/saving.md); the files
//     of removed projects go only after the new workspace file is in place,
//     and so do the project files of another workspace the save replaces;
//   - a save removes no file but those: not a project another instance of
//     the program added to the same workspace, nor one the save writes;
//   - a save holds the workspace's journal from its start to its end, so
//     another program's save or open waits for it or gives up, and never
//     finishes or undoes it;
//   - a project file is this workspace's own only while it is the file this
//     workspace last read or wrote there (a stamp per file): a save writes
//     the projects the user changed here, never writes over a file another
//     program saved unless the user agreed to replace exactly that one, and
//     keeps listing the projects another program saved into the same
//     workspace; what it does is decided in one place (CSaveDecision) from
//     one reading of the disk (CSaveFacts), a file it cannot read being
//     busy, not another project's;
//   - one project has one file: an open gives a copy of a project listed
//     twice an identity and a file of its own, and a save never writes two
//     projects into one file;
//   - a save stopped after its decision stands: its files are this
//     workspace's own;
//   - a project is known by its identity, not by its number: a file of
//     another identity is never this project's version, and a project not
//     changed here whose file another program saved is not written again;
//     this workspace takes the other's version after the save, in the
//     project's place and with its windows (ReplaceProject);
//   - a save goes only over the file the user agreed to, checked again
//     under the hold of the journal: its own file as last read or written,
//     or what the user saw when asked, "no file" for a new name included; a
//     save that finds another file writes nothing and says so (IsOvertaken),
//     so that two saves at once never list a project twice nor remove the
//     other's files;
//   - a merge never touches the open workspace's path, title, suffixes or
//     active project, and leaves the project counter above every number it
//     handed out.

#include "SaveDecision.h"

#include "WorkspaceFile.h"

#include "afx.h"
#include "platform/afx/AfxFileSystem.h"

#include <map>
#include <string>
#include <vector>

class CProjectDoc;

class CWorkspace {
public:
    CWorkspace() = default;
    CWorkspace(const CWorkspace&) = delete;
    CWorkspace& operator=(const CWorkspace&) = delete;
    virtual ~CWorkspace() = default;

// Attributes
    CString m_sWorkspacePath;
    CString m_sWorkspaceTitle;
    CStringArray m_saProjectSuffixes;
    CStringArray m_saDeletedProjectFiles;
    int m_nActiveProject = -1;
    bool m_bWorkspaceModified = false;

// Operations. Failures are shown through ShowError.
    // No project, no path, the given title, project counter 0.
    void ClearWorkspace(const CString& sUntitled);
    // Returns FALSE when the files could not be written, and every file on
    // disk stays as it was; or when the save stopped after its decision: its
    // files are then this workspace's, and the next open or save completes
    // them.
    BOOL SaveWorkspace(const CString& sPath);
    // Returns the last project, or null when the file could not be read.
    CProjectDoc* ReadWorkspace(const CString& sPath);
    // What the last open has to tell once the workspace shows: a line for
    // each project it opened as a copy of its own; empty when none.
    const CString& GetOpenNotice() const { return m_sOpenNotice; }
    // Adds the other workspace's projects; 0, or -1 for the open workspace's
    // own file.
    int MergeWorkspace(const CString& sPath);

// Whether sPath names the file the workspace was read from or saved to.
    BOOL IsOwnFile(const CString& sPath) const;
// A project file a question before a save names.
    typedef CSaveDecision::ProjectChangedElsewhere ProjectChangedElsewhere;
// What a save onto sPath would do and what its question names, from one
// reading of the files there and this window's projects as the user last
// saw them: the question takes its words and the stamp the user agrees to
// from it, and the save, under its journal's hold, makes its own.
    CSaveDecision SaveDecisionFor(const CString& sPath) const;
// The user's Yes to a question (CSaveDecision::AgreementTo), for the next
// save only. A save writes only over the file the user saw.
    void AgreeToSaveOver(const CSaveDecision::Agreement& agreement);
// The user has agreed to nothing yet: a command that saves starts so.
    void ForgetAgreements();
// Whether the last save wrote nothing because, once it held the journal, the
// workspace file was another than the one this workspace knew or the user
// agreed to save over: the caller asks again.
    BOOL IsOvertaken() const { return m_bOvertaken; }
// Finishes or undoes the save a killed program left in the workspace's
// journal; FALSE, told, when it cannot (another program is saving now).
    BOOL FinishUnfinishedSave(const CString& sPath);

// The name a save proposes for a workspace without a file: the title up to
// the first character a file name cannot hold, plus the extension.
    static CString ProposedFileName(const CString& sTitle, const CString& sExtension);

protected:
// The open projects, in the order they were made
    virtual int GetProjectCount() const = 0;
    virtual CProjectDoc& GetProject(int nIndex) const = 0;
    // Opens a project file as a new project and gives the file's stamp as
    // the read found it, its volume that of workspaceStamp, the workspace
    // file beside it (CProjectFile::Load); throws the framework's file and
    // archive exceptions, and then leaves no project behind.
    virtual CProjectDoc* OpenProject(const CString& sPath, const AfxFileStamp& workspaceStamp,
                                     AfxFileStamp& rStamp) = 0;
    // Title, tree and recalculation of a project just made or loaded.
    virtual void SetUpProject(CProjectDoc& project, const CString& sTitle) = 0;
    // A project now lives in its file sPath and shows the workspace title.
    virtual void ProjectSaved(CProjectDoc& project, const CString& sPath, const CString& sTitle) = 0;
    virtual void CloseAllProjects() = 0;
    // Closes one project with its windows and tree items.
    virtual void CloseProject(CProjectDoc& project) = 0;
    // The version another program saved of a project (replacement, just
    // opened) takes the project's place: set up as SetUpProject does, it
    // stands where the project stood among the projects and in the tree,
    // and the windows open on the project open on it; the project closes.
    virtual void ReplaceProject(CProjectDoc& project, CProjectDoc& replacement, const CString& sTitle) = 0;
    virtual void MarkActiveProject(int nProjectNumber) = 0;
    // The workspace was read from or written to sPath.
    virtual void WorkspaceFileUsed(const CString& sPath) = 0;
    virtual void ShowError(const CString& sMessage) = 0;

private:
    typedef CSaveDecision::Plan SavePlan;
    // What this workspace last read from or wrote to a project file.
    struct ProjectFileVersion {
        AfxFileStamp m_stamp;
        unsigned long long m_nContent = 0;  // CProjectDoc::UserContentHash
        // The open made the project a copy of its own: its file still holds
        // the project it copies, and the next save writes it.
        bool m_bCopyToWrite = false;
    };
    CSaveDecision::Window WindowAsLastSeen() const;
    void MoveToFreeNumber(const CString& sPath, CProjectDoc& project);
    void WithdrawPlan(SavePlan& rPlan);
    BOOL IsChangedHere(CProjectDoc& project) const;
    void TakeVersionSavedElsewhere(const CString& sPath, CProjectDoc& project);
    void BringBackProjectSavedElsewhere(const CString& sPath, const CString& sSuffix);
    static AfxFileStamp StampOfSaved(const CString& sTarget, const AfxFileStamp* pBeside, bool bPlaced);
    void RememberProjectFile(CProjectDoc& project, const AfxFileStamp& stamp, unsigned long long nContent);
    // A project the save wrote was changed since its file was written.
    bool IsChangedSinceWritten(const SavePlan& plan) const;
    void FinishUnfinishedSaveOrThrow(const CString& sPath);
    BOOL ReadWorkspaceFile(const CString& sPath, CWorkspaceFile& rFile, AfxFileStamp& rStamp);
    // Whether a save wrote its files, or decided and then stopped before it
    // put them all in place, or wrote nothing.
    enum class SaveOutcome { written, decidedOnly, nothingWritten };
    SaveOutcome WriteWorkspaceFiles(const CString& sPath, SavePlan& rPlan);
    static void StampWrittenFiles(const CString& sPath, SavePlan& rPlan, bool bAllPlaced);
    void KeepSavedFiles(const CString& sPath, const SavePlan& plan);
    void ShowProjectsSaved(const CString& sPath);
    void ShowProjectsSaved(const CString& sPath, const std::vector<CProjectDoc*>& aWritten);
    void ShowProjectSaved(const CString& sPath, CProjectDoc& project);
    CString TakeListedFiles(const CString& sPath, const CStringArray& saSuffixes,
                            const std::vector<AfxFileStamp>& aStamps);
    void DropProjectDeletedElsewhere(CProjectDoc& project);
    void TakeProjectsAsShown();
    void TellLinesPassedOver(int nPassedOver, const CString& sJournal);
    CStringArray DeletedProjectSuffixes() const;
    static BOOL ReadListedProjectSuffixes(const CString& sPath, CStringArray& rsSuffixes);
    static CString JournalPathOf(const CString& sPath);
    static CAtomicFileSet::JournalRules ProjectFileTestOf(const CString& sPath);
    void RemoveDeletedProjectFiles();
    CProjectDoc* TryOpenProject(const CString& sWorkspacePath, const CString& sSuffix,
                                const AfxFileStamp& workspaceStamp, AfxFileStamp& rStamp);
    BOOL OpenProjectsBesideTheOpenOnes(const CString& sPath, const CStringArray& saSuffixes,
                                       const AfxFileStamp& workspaceStamp, std::vector<AfxFileStamp>& rStamps);
    void CloseProjects(int nFirst, int nCount);
    void TakeActiveProject(int nStoredActiveProject);

    // The workspace file as this workspace last read or wrote it, its
    // identity (CWorkspaceFile::m_sIdentity, m_bIdentityOfBytes), and the
    // active project the open or the save left.
    AfxFileStamp m_fileStamp;
    CString m_sIdentity;
    bool m_bIdentityOfBytes = false;
    int m_nActiveProjectAsShown = -1;
    // Each project file as this workspace last read or wrote it, by suffix.
    std::map<std::string, ProjectFileVersion> m_projectFiles;
    // The file the user agreed to save over, as he saw it, for the next save.
    CSaveDecision::Agreement m_agreement;
    bool m_bOvertaken = false;
    CString m_sOpenNotice;
};
