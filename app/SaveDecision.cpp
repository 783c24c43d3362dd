#include "SaveDecision.h"

#include "WorkspaceFile.h"

#include "model/ProjectDoc.h"
#include "model/ProjectFile.h"

#include <utility>

namespace {

// The names of a list, to look each up at once: a workspace of hundreds of
// projects asks of each listed file whether another list names it too.
CSortedKeys<std::string> NamesOf(const CStringArray& saNames)
{
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(saNames.GetSize()));
    for (int i = 0; i < saNames.GetSize(); ++i)
        names.push_back(static_cast<LPCTSTR>(saNames[i]));
    return CSortedKeys<std::string>(std::move(names));
}

bool IsNamed(const CSortedKeys<std::string>& names, const CString& sName)
{
    return names.Contains(static_cast<LPCTSTR>(sName));
}

bool NamesEvery(const CSortedKeys<std::string>& names, const CStringArray& saNames)
{
    for (int i = 0; i < saNames.GetSize(); ++i) {
        if (!IsNamed(names, saNames[i]))
            return false;
    }
    return true;
}

// Two lists of the same files, in whatever order: two programs list their
// own projects first, and the order alone is no change to write.
bool ListsTheSameFiles(const CStringArray& saOne, const CStringArray& saOther)
{
    return saOne.GetSize() == saOther.GetSize() && NamesEvery(NamesOf(saOne), saOther) &&
           NamesEvery(NamesOf(saOther), saOne);
}

// A project file that cannot be opened under the save's hold: the save
// cannot tell whose project it holds, and writes nothing.
void ThrowBusy(const CString& sFile)
{
    AfxThrowFileException(CFileException::sharingViolation, -1, sFile);
}

} // namespace

// Whether the workspace file another program saved is a version of this
// workspace or another workspace saved onto its name is decided once, from
// the same reading as the rest; a file not read is neither.
CSaveDecision::CSaveDecision(CSaveFacts disk, Window window)
    : m_pDisk(std::make_shared<const CSaveFacts>(std::move(disk))), m_window(std::move(window))
{
    if (!m_pDisk->m_bRead || !IsChangedOnDisk())
        return;
    m_bThisWorkspaceSavedElsewhere = IsThisWorkspacesFile();
    m_bAnotherWorkspaceSavedOver = !m_bThisWorkspaceSavedElsewhere;
}

// The workspace's own file, which another save (another instance of the
// program, a colleague on a shared folder) replaced since this window read
// or wrote it: a save onto it asks first.
bool CSaveDecision::IsChangedOnDisk() const
{
    return m_pDisk->m_bOwnFile && !IsStillAs(m_window.m_fileStamp);
}

// The file a save goes over is the one the user agreed to: the file as he
// saw it when asked (none, for a name no file had), else the workspace's
// own file as this window last read or wrote it. Another path without a
// question has no file the user agreed to replace, and neither has a file
// that could not be read: it may list projects of another program.
bool CSaveDecision::IsAsAgreed() const
{
    if (IsAgreedPath())
        return IsStillAs(m_window.m_agreement.m_fileStamp);
    if (IsWorkspaceFileUnread())
        return false;
    if (m_pDisk->m_bOwnFile)
        return !IsChangedOnDisk();
    return !m_pDisk->m_bThere;
}

// The user agreed to save over the file and another save replaced it since:
// the question, asked again, says so.
bool CSaveDecision::IsChangedSinceAgreed() const
{
    return IsAgreedPath() && m_window.m_agreement.m_bFileThere && !IsStillAs(m_window.m_agreement.m_fileStamp);
}

// The user chose a name no file had, and another program saved a file
// under it since: he never agreed to replace anything there.
bool CSaveDecision::IsMadeSinceNameChosen() const
{
    return IsAgreedPath() && !m_window.m_agreement.m_bFileThere && m_pDisk->m_bThere;
}

// Another program saved a version of this workspace onto its file, and the
// question would name nothing: no file this window does not hold, no
// project changed in both, deleted there or deleted here and saved there.
// Every project is then either this window's to write (its file still the
// one this window knew, or none) or the other program's version to take;
// asked, the user would have nothing to decide. A file that could not be
// read, or another workspace saved onto the name, always asks.
bool CSaveDecision::LeavesNothingToDecide() const
{
    return m_bThisWorkspaceSavedElsewhere && ProjectFilesNotHeld().empty() && ProjectsChangedElsewhere().empty() &&
           ProjectsDeletedElsewhere(false).empty() && ProjectsDeletedElsewhere(true).empty() &&
           ProjectsDeletedHereSavedElsewhere().empty();
}

CSaveDecision::Agreement CSaveDecision::AgreementTo(const std::vector<ProjectChangedElsewhere>& aReplaced) const
{
    Agreement agreement;
    agreement.m_sPath = m_pDisk->m_sPath;
    agreement.m_bFileThere = m_pDisk->m_bThere;
    agreement.m_fileStamp = m_pDisk->m_stamp;
    agreement.m_aReplacements = aReplaced;
    return agreement;
}

// Whether the workspace file is missing or has that stamp.
bool CSaveDecision::IsStillAs(const AfxFileStamp& stamp) const
{
    return !m_pDisk->m_bStamped || m_pDisk->m_stamp == stamp;
}

bool CSaveDecision::IsAgreedPath() const
{
    return !m_window.m_agreement.m_sPath.IsEmpty() && m_pDisk->m_sPath == m_window.m_agreement.m_sPath;
}

// The workspace file another program saved is a version of this workspace
// when it carries this workspace's identity, whatever it lists: every
// project deleted there, or only new ones listed, it is still this
// workspace; so is the very file whose bytes gave this window its identity.
// Where the file or this window has no stored identity (a file an earlier
// version wrote, or one whose identity is damaged), the file tells by what
// it lists.
bool CSaveDecision::IsThisWorkspacesFile() const
{
    const CWorkspaceFile& listed = m_pDisk->m_listed;
    if (!listed.m_sIdentity.IsEmpty() && listed.m_sIdentity == m_window.m_sIdentity)
        return true;
    return !IsKnownByItsIdentity() && ListsAProjectOfThisWorkspace();
}

// Whether both the file and this window hold a stored identity.
bool CSaveDecision::IsKnownByItsIdentity() const
{
    const CWorkspaceFile& listed = m_pDisk->m_listed;
    return !listed.m_sIdentity.IsEmpty() && !listed.m_bIdentityOfBytes && !m_window.m_sIdentity.IsEmpty() &&
           !m_window.m_bIdentityOfBytes;
}

// Without identities, a workspace file another program saved is a version
// of this workspace when it lists a file this window knows, or one that
// holds a version of one of its projects. Another workspace saved onto it
// lists none.
bool CSaveDecision::ListsAProjectOfThisWorkspace() const
{
    const CStringArray& saListed = m_pDisk->m_listed.m_saProjectSuffixes;
    std::vector<std::string> identitiesHere;
    for (const CProjectDoc* pProject : m_window.m_aProjects)
        identitiesHere.push_back(CSaveFacts::KeyOf(pProject->m_sIdentity));
    const CSortedKeys<std::string> identities(std::move(identitiesHere));
    for (int i = 0; i < saListed.GetSize(); ++i) {
        const CSaveFacts::ProjectFile& file = m_pDisk->FileUnder(saListed[i]);
        if (file.m_bStamped && IsKnownStamp(saListed[i], file.m_stamp))
            return true;
    }
    for (int i = 0; i < saListed.GetSize(); ++i) {
        const CSaveFacts::ProjectFile& file = m_pDisk->StoredUnder(saListed[i]);
        if (file.m_eStored == CSaveFacts::Stored::read && identities.Contains(CSaveFacts::KeyOf(file.m_sIdentity)))
            return true;
    }
    return false;
}

// The stamp of the file this window last read or wrote under the suffix;
// none where it knows no file there.
const AfxFileStamp* CSaveDecision::KnownStampUnder(const CString& sSuffix) const
{
    return m_window.m_knownStampOf ? m_window.m_knownStampOf(CSaveFacts::KeyOf(sSuffix)) : nullptr;
}

bool CSaveDecision::IsKnownStamp(const CString& sSuffix, const AfxFileStamp& stamp) const
{
    const AfxFileStamp* pKnown = KnownStampUnder(sSuffix);
    return pKnown != nullptr && *pKnown == stamp;
}

// Whether another program saved the project file of that suffix since this
// window read or wrote it.
bool CSaveDecision::IsChangedElsewhere(const CString& sSuffix) const
{
    const CSaveFacts::ProjectFile& file = m_pDisk->FileUnder(sSuffix);
    return KnownStampUnder(sSuffix) != nullptr && file.m_bStamped && !IsKnownStamp(sSuffix, file.m_stamp);
}

bool CSaveDecision::IsAgreedReplacement(const CString& sSuffix, const AfxFileStamp& stamp) const
{
    for (const ProjectChangedElsewhere& change : m_window.m_agreement.m_aReplacements) {
        if (change.m_sSuffix == sSuffix && change.m_stamp == stamp)
            return true;
    }
    return false;
}

// This window's projects by the suffix of their number; the first of a
// number where two share one.
std::map<std::string, const CProjectDoc*> CSaveDecision::ProjectsBySuffix() const
{
    std::map<std::string, const CProjectDoc*> projects;
    for (const CProjectDoc* pProject : m_window.m_aProjects)
        projects.emplace(static_cast<LPCTSTR>(CWorkspaceFile::SuffixOf(pProject->m_nProjectNumber)), pProject);
    return projects;
}

// Whether another program saved an unrelated project under the number of
// a project this window holds. Whose file it is does not depend on what was
// changed or agreed to.
bool CSaveDecision::IsHeldByAnotherProject(const std::map<std::string, const CProjectDoc*>& projectsHere,
                                           const CString& sSuffix) const
{
    const auto it = projectsHere.find(static_cast<LPCTSTR>(sSuffix));
    return it != projectsHere.end() &&
           CProjectFilePair(FileUnder(sSuffix, it->second->m_sIdentity, false), false, false).IsAnotherProjectsFile();
}

// What lies under the suffix for the project of that identity. A file this
// window knew that is gone, and that the workspace file another program
// saved of this workspace no longer lists, was deleted there; where the
// workspace file is still this window's own, or missing, or another
// workspace's saved onto it, a missing project file is only missing. A
// damaged file is another project's; one not read cannot be told.
CProjectFilePair::File CSaveDecision::FileUnder(const CString& sSuffix, const CString& sIdentity,
                                                bool bSavedElsewhere) const
{
    const CSaveFacts::ProjectFile& file = m_pDisk->FileUnder(sSuffix);
    if (!file.m_bStamped) {
        const bool bDeletedElsewhere = bSavedElsewhere && KnownStampUnder(sSuffix) != nullptr &&
                                       !CWorkspaceFile::IsListed(m_pDisk->m_listed.m_saProjectSuffixes, sSuffix);
        return bDeletedElsewhere ? CProjectFilePair::File::deletedElsewhere : CProjectFilePair::File::none;
    }
    if (IsKnownStamp(sSuffix, file.m_stamp))
        return CProjectFilePair::File::known;
    switch (m_pDisk->StoredUnder(sSuffix).m_eStored) {
    case CSaveFacts::Stored::read:
        return file.m_sIdentity == sIdentity ? CProjectFilePair::File::thisProject
                                             : CProjectFilePair::File::anotherProject;
    case CSaveFacts::Stored::damaged:
        return CProjectFilePair::File::anotherProject;
    case CSaveFacts::Stored::busy:
    case CSaveFacts::Stored::notRead:
        break;
    }
    return CProjectFilePair::File::busy;
}

// Asked once per project, and only of those whose file the decision looks
// at.
bool CSaveDecision::IsChangedHere(CProjectDoc& project) const
{
    const auto it = m_changedHere.find(&project);
    if (it != m_changedHere.end())
        return it->second;
    return m_changedHere[&project] = m_window.m_isChangedHere(project);
}

// The pair of the project and the file under the number nNumber.
CProjectFilePair CSaveDecision::PairOf(CProjectDoc& project, int nNumber) const
{
    const CString sSuffix = CWorkspaceFile::SuffixOf(nNumber);
    const CProjectFilePair::File eFile = FileUnder(sSuffix, project.m_sIdentity, m_bThisWorkspaceSavedElsewhere);
    return CProjectFilePair(eFile, IsChangedHere(project),
                            IsAgreedReplacement(sSuffix, m_pDisk->FileUnder(sSuffix).m_stamp));
}

// The project files the workspace file lists that this window does not
// hold: those another save added, or saved with an unrelated project under
// the number of one held here.
std::vector<CSaveDecision::ProjectChangedElsewhere> CSaveDecision::ProjectFilesNotHeld() const
{
    const CStringArray& saListed = m_pDisk->m_listed.m_saProjectSuffixes;
    const CSortedKeys<std::string> listedHere = NamesOf(m_window.m_saListed);
    const std::map<std::string, const CProjectDoc*> projectsHere = ProjectsBySuffix();
    std::vector<ProjectChangedElsewhere> aFiles;
    for (int i = 0; i < saListed.GetSize(); ++i) {
        if (!IsNamed(listedHere, saListed[i]) || IsHeldByAnotherProject(projectsHere, saListed[i]))
            aFiles.push_back(NamedFile(saListed[i]));
    }
    return aFiles;
}

// The projects changed here whose files another save replaced since this
// window read or wrote them with a version of the same project: a save
// writes over one only once the user agreed, and then only that version.
std::vector<CSaveDecision::ProjectChangedElsewhere> CSaveDecision::ProjectsChangedElsewhere() const
{
    return ProjectsWhosePair([&](const CString& sSuffix, const CProjectFilePair& pair) {
        return CWorkspaceFile::IsListed(m_pDisk->m_listed.m_saProjectSuffixes, sSuffix) && pair.IsChangedInBoth();
    });
}

// The projects whose files another save removed, and dropped from the
// workspace file, since this window read or wrote them: those not changed
// here (bChangedHere false) close with the save, those changed here are
// saved again.
std::vector<CSaveDecision::ProjectChangedElsewhere> CSaveDecision::ProjectsDeletedElsewhere(bool bChangedHere) const
{
    return ProjectsWhosePair([&](const CString&, const CProjectFilePair& pair) {
        return pair.IsDeletedElsewhere() &&
               pair.Decide() == (bChangedHere ? CProjectFilePair::Action::write : CProjectFilePair::Action::dropHere);
    });
}

// The projects deleted here whose files another program saved since this
// window read or wrote them, and that the workspace file still lists: the
// other's version stays in the workspace, and this window opens it again.
std::vector<CSaveDecision::ProjectChangedElsewhere> CSaveDecision::ProjectsDeletedHereSavedElsewhere() const
{
    std::vector<ProjectChangedElsewhere> aFiles;
    const CStringArray& saListed = m_pDisk->m_listed.m_saProjectSuffixes;
    for (int i = 0; m_pDisk->m_bOwnFile && i < saListed.GetSize(); ++i) {
        if (IsDeletedHereAndSavedElsewhere(saListed[i]))
            aFiles.push_back(NamedFile(saListed[i]));
    }
    return aFiles;
}

bool CSaveDecision::IsDeletedHereAndSavedElsewhere(const CString& sSuffix) const
{
    return CWorkspaceFile::IsListed(m_window.m_saDeletedHere, sSuffix) && IsChangedElsewhere(sSuffix);
}

// The projects of this window, saved onto its own file, whose pair with the
// file under their number is as named; each by the title the file holds,
// or this window's where there is no file.
std::vector<CSaveDecision::ProjectChangedElsewhere> CSaveDecision::ProjectsWhosePair(
    const std::function<bool(const CString& sSuffix, const CProjectFilePair& pair)>& isNamed) const
{
    std::vector<ProjectChangedElsewhere> aProjects;
    if (!m_pDisk->m_bOwnFile)
        return aProjects;
    for (CProjectDoc* pProject : m_window.m_aProjects) {
        const int nNumber = pProject->m_nProjectNumber;
        const CString sSuffix = CWorkspaceFile::SuffixOf(nNumber);
        if (!isNamed(sSuffix, PairOf(*pProject, nNumber)))
            continue;
        ProjectChangedElsewhere named = NamedFile(sSuffix);
        if (named.m_sProjectName.IsEmpty())
            named.m_sProjectName = pProject->m_sName;
        aProjects.push_back(named);
    }
    return aProjects;
}

// A file by the title it holds, its name and its stamp as read.
CSaveDecision::ProjectChangedElsewhere CSaveDecision::NamedFile(const CString& sSuffix) const
{
    const CSaveFacts::ProjectFile& file = m_pDisk->StoredUnder(sSuffix);
    ProjectChangedElsewhere named;
    named.m_sProjectName = file.m_sTitle;
    named.m_sFileName = m_pDisk->FileNameUnder(sSuffix);
    named.m_sSuffix = sSuffix;
    named.m_stamp = file.m_stamp;
    return named;
}

// The save's plan: the project files it writes under which numbers, the
// list, the title, the files it removes, and the volume of its folder. The
// workspace takes the name of its file, as its project files show it.
void CSaveDecision::PlanInto(Plan& rPlan) const
{
    CWorkspaceFile& rFile = *rPlan.m_pFile;
    PlanProjectFiles(rPlan);
    rFile.m_sIdentity = IdentityToWrite();
    const CWorkspaceFile& listed = m_pDisk->m_listed;
    rFile.m_bIdentityOfBytes = listed.m_bIdentityOfBytes && listed.m_sIdentity == rFile.m_sIdentity;
    rFile.m_sWorkspaceTitle = m_window.m_aProjects.empty() ? m_window.m_sTitle : m_pDisk->FileNameUnder("");
    rPlan.m_saRemovedFiles.Copy(ProjectFilesRemovedBy(rFile));
    AfxFileStamp folderStamp;
    if (m_pDisk->GetStampInFolder(folderStamp))
        rPlan.m_folderStamp = folderStamp;
}

// Every save onto the workspace's own file keeps its identity. Where this
// window has none stored (it read a file that holds none, and knows it by
// the file's bytes), it takes the identity of the version of this workspace
// another program saved meanwhile, stored or of its bytes, so that every
// program that reads that file knows it as one; else, and for a save under
// another name, the workspace gets a new one.
CString CSaveDecision::IdentityToWrite() const
{
    if (!m_pDisk->m_bOwnFile)
        return CProjectDoc::NewIdentity();
    const CString& sOnDisk = m_pDisk->m_listed.m_sIdentity;
    const bool bStoredHere = !m_window.m_sIdentity.IsEmpty() && !m_window.m_bIdentityOfBytes;
    if (m_bThisWorkspaceSavedElsewhere && !bStoredHere && !sOnDisk.IsEmpty())
        return sOnDisk;
    return !m_window.m_sIdentity.IsEmpty() ? m_window.m_sIdentity : CProjectDoc::NewIdentity();
}

// Onto the workspace's own file a project is written where its file is still
// the one this window knows and only when it changed here, or where the
// user agreed to replace another program's version, or under a free number;
// a project not changed here whose file another program saved is not
// written: the other's version stays the only one. The workspace file keeps
// listing the projects another program saved into it, but those deleted
// here that are still as this window knew them: one deleted here that
// another program saved since stays, and this window opens it again (a
// change, here or there, outweighs a deletion). Onto another file every
// project is written, and the file lists this window's projects only.
// One file holds one project, and the list names each file once.
void CSaveDecision::PlanProjectFiles(Plan& rPlan) const
{
    CWorkspaceFile& rFile = *rPlan.m_pFile;
    const bool bOwnFile = m_pDisk->m_bOwnFile;
    const std::shared_ptr<const CSaveFacts> pDisk = m_pDisk;
    rPlan.m_numbering.emplace(NumbersInUse(), [pDisk](int nNumber) { return pDisk->IsFileUnder(nNumber); });
    CProjectNumbering& rNumbering = *rPlan.m_numbering;
    if (!bOwnFile)
        TakeFreeProjectNumbers(rNumbering);
    CSortedKeys<int> numbersListed;
    for (CProjectDoc* pProject : m_window.m_aProjects) {
        CProjectDoc& project = *pProject;
        if (numbersListed.Contains(rNumbering.NumberOf(project)))
            rNumbering.TakeFreeNumber(project);
        const bool bListed = !bOwnFile || PlanOwnProjectFile(project, rPlan);
        if (!bOwnFile)
            rPlan.m_aWritten.push_back(&project);
        numbersListed.Insert(rNumbering.NumberOf(project));
        if (bListed)
            rFile.m_saProjectSuffixes.Add(CWorkspaceFile::SuffixOf(rNumbering.NumberOf(project)));
    }
    if (!bOwnFile)
        return;
    const CStringArray& saListed = m_pDisk->m_listed.m_saProjectSuffixes;
    CSortedKeys<std::string> listedNow = NamesOf(rFile.m_saProjectSuffixes);
    for (int i = 0; i < saListed.GetSize(); ++i) {
        const bool bDeletedHere = CWorkspaceFile::IsListed(m_window.m_saDeletedHere, saListed[i]);
        const bool bBroughtBack = IsDeletedHereAndSavedElsewhere(saListed[i]);
        if ((bDeletedHere && !bBroughtBack) || !listedNow.Insert(static_cast<LPCTSTR>(saListed[i])))
            continue;
        rFile.m_saProjectSuffixes.Add(saListed[i]);
        if (bBroughtBack)
            rPlan.m_saBroughtBack.Add(saListed[i]);
    }
}

// A project of the workspace saved onto its own file (CProjectFilePair);
// whether the workspace file lists it.
bool CSaveDecision::PlanOwnProjectFile(CProjectDoc& project, Plan& rPlan) const
{
    switch (PairOf(project, rPlan.m_numbering->NumberOf(project)).Decide()) {
    case CProjectFilePair::Action::keep:
        return true;
    case CProjectFilePair::Action::takeTheirs:
        rPlan.m_aSavedElsewhere.push_back(&project);
        return true;
    case CProjectFilePair::Action::dropHere:
        rPlan.m_aDroppedHere.push_back(&project);
        return false;
    case CProjectFilePair::Action::stop:
        ThrowBusy(CProjectFile::PathOf(m_pDisk->m_sPath, project.m_nProjectNumber));
        return false;
    case CProjectFilePair::Action::writeElsewhere:
        rPlan.m_numbering->TakeFreeNumber(project);
        break;
    case CProjectFilePair::Action::writeAsCopy:
        // Both versions stay: this one as a project of its own.
        rPlan.m_numbering->TakeFreeNumberAsCopy(project);
        break;
    case CProjectFilePair::Action::write:
        break;
    }
    rPlan.m_aWritten.push_back(&project);
    return true;
}

CSortedKeys<int> CSaveDecision::NumbersInUse() const
{
    std::vector<int> numbersInUse;
    numbersInUse.reserve(m_window.m_aProjects.size());
    for (const CProjectDoc* pProject : m_window.m_aProjects)
        numbersInUse.push_back(pProject->m_nProjectNumber);
    return CSortedKeys<int>(std::move(numbersInUse));
}

// A project's file is written only where it is this window's own: for
// another workspace's file the user agreed to replace, a project that file
// lists, or a name no file has. Any other project takes the next number that
// is free in memory and on disk.
void CSaveDecision::TakeFreeProjectNumbers(CProjectNumbering& rNumbering) const
{
    const CSortedKeys<std::string> listed = NamesOf(m_pDisk->m_listed.m_saProjectSuffixes);
    for (CProjectDoc* pProject : m_window.m_aProjects) {
        const int nNumber = pProject->m_nProjectNumber;
        if (!IsNamed(listed, CWorkspaceFile::SuffixOf(nNumber)) &&
            m_pDisk->IsFileUnder(nNumber))
            rNumbering.TakeFreeNumber(*pProject);
    }
}

// A save onto the workspace's own file removes the files of the projects
// the user deleted since the last save, and no other: another instance of
// the program may have saved the same workspace with a new project
// meanwhile, or a later version of a deleted one, which stays. A save onto
// another workspace's file, which the user agreed to replace, removes the
// projects that file lists. Neither removes a file the save writes: a name
// kept from an earlier save may belong to a new project by now; nor one
// that is gone already (deleted in another program too).
CStringArray CSaveDecision::ProjectFilesRemovedBy(const CWorkspaceFile& file) const
{
    const bool bOwnFile = m_pDisk->m_bOwnFile;
    const CStringArray& saSuffixes = bOwnFile ? m_window.m_saDeletedHere : m_pDisk->m_listed.m_saProjectSuffixes;
    CStringArray saFiles;
    // Most saves remove nothing: the names of hundreds of projects are not
    // gathered for them.
    if (saSuffixes.IsEmpty())
        return saFiles;
    const CSortedKeys<std::string> written = NamesOf(file.m_saProjectSuffixes);
    CSortedKeys<std::string> removed;
    for (int i = 0; i < saSuffixes.GetSize(); ++i) {
        const CString& sSuffix = saSuffixes[i];
        const CString sFile = m_pDisk->m_sPath + sSuffix;
        if (CWorkspaceFile::IsProjectSuffix(sSuffix) && !IsNamed(written, sSuffix) &&
            m_pDisk->FileUnder(sSuffix).m_bThere && (!bOwnFile || !IsChangedElsewhere(sSuffix)) &&
            removed.Insert(static_cast<LPCTSTR>(sFile)))
            saFiles.Add(sFile);
    }
    return saFiles;
}

// The active project, unless the save drops it here: the other program's
// deletion stands, and the workspace file names no project that it does not
// list.
int CSaveDecision::ActiveProjectListed(const Plan& plan, int nActiveProject) const
{
    for (const CProjectDoc* pProject : plan.m_aDroppedHere) {
        if (pProject->m_nProjectNumber == nActiveProject)
            return -1;
    }
    return nActiveProject;
}

// The workspace file is written unless the save goes onto its own file,
// writes and removes no project file, and the file on disk already holds
// what it would, its identity included, its list in whatever order: a save
// after an open, or after a recalculation of every project (a program-wide
// setting), writes nothing, nor does one that would only put the projects
// of two programs in another order or store the identity of the bytes of a
// file that holds none. The active project counts where the user chose
// another than the open or the last save showed him.
bool CSaveDecision::IsWorkspaceFileToWrite(const Plan& plan, int nActiveProject) const
{
    const CWorkspaceFile& file = *plan.m_pFile;
    const CWorkspaceFile& listed = m_pDisk->m_listed;
    const bool bActiveChosen =
        listed.m_nActiveProject != file.m_nActiveProject && nActiveProject != m_window.m_nActiveProjectAsShown;
    return !m_pDisk->m_bOwnFile || !m_pDisk->m_bRead || listed.m_sIdentity != file.m_sIdentity ||
           !plan.m_aWritten.empty() ||
           plan.m_saRemovedFiles.GetSize() > 0 || !ListsTheSameFiles(listed.m_saProjectSuffixes, file.m_saProjectSuffixes) ||
           listed.m_sWorkspaceTitle != file.m_sWorkspaceTitle || bActiveChosen;
}
