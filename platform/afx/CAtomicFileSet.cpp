#include "CAtomicFileSet.h"
#include "AfxFileSystem.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>
#include <utility>

namespace {

const char kCommit[] = "commit";
// A journal line of a file the save removes starts with a character no file
// name holds.
const char kRemovedMark = '*';

// The folder part of a path, with its last separator; empty for a bare name.
CString FolderOf(const CString& sPath)
{
    const int nSlash = std::max(sPath.ReverseFind('\\'), sPath.ReverseFind('/'));
    return sPath.Left(nSlash + 1);
}

bool Exists(const CString& sPath)
{
    AfxFileInfo info;
    return AfxGetFileInfo(sPath, info);
}

bool IsListed(const CStringArray& saNames, const CString& sName)
{
    for (int i = 0; i < saNames.GetSize(); ++i) {
        if (saNames[i] == sName)
            return true;
    }
    return false;
}

// The journal's lines: the state, then one file name a line. A journal cut
// short by a kill reads as far as it goes; a line may end in CR LF (the
// journal opened and saved in an editor, or its state written over) as well
// as in LF.
std::vector<CString> LinesOf(const std::string& sText)
{
    std::vector<CString> aLines;
    size_t nStart = 0;
    for (size_t nEnd; (nEnd = sText.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1) {
        const size_t nLength = nEnd > nStart && sText[nEnd - 1] == '\r' ? nEnd - nStart - 1 : nEnd - nStart;
        aLines.push_back(sText.substr(nStart, nLength).c_str());
    }
    return aLines;
}

// Whether a journal line's name can be a file of the journal's folder: not
// empty, and none of the characters a file name cannot hold (a separator
// would lead out of the folder).
bool IsFileNameOfTheFolder(const CString& sName)
{
    if (sName.IsEmpty())
        return false;
    for (int i = 0; i < sName.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(sName[i]);
        if (ch < ' ' || std::strchr("\\/:*?\"<>|", ch) != nullptr)
            return false;
    }
    return true;
}

// The names a journal lists: the files written and, marked, the files
// removed. A journal only ever names files its owner allows: any other line
// (a journal made or changed by hand) is counted, and then nothing of the
// journal is used.
int SortJournalNames(const std::vector<CString>& aLines, const CAtomicFileSet::NameTest& mayName,
                     CStringArray& rsWritten, CStringArray& rsRemoved)
{
    int nForeign = 0;
    for (size_t i = 1; i < aLines.size(); ++i) {
        const bool bRemoved = aLines[i].Left(1) == CString(kRemovedMark);
        const CString sName = bRemoved ? aLines[i].Mid(1) : aLines[i];
        if (!IsFileNameOfTheFolder(sName) || !mayName(sName))
            ++nForeign;
        else if (bRemoved)
            rsRemoved.Add(sName);
        else
            rsWritten.Add(sName);
    }
    return nForeign;
}

void RemoveIfThere(const CString& sPath)
{
    AfxFileError error;
    if (!AfxRemoveFile(sPath, error) && error.m_nCause != CFileException::fileNotFound)
        AfxThrowFileException(error.m_nCause, error.m_lOsError, sPath);
}

// A file that cannot be removed (a folder in its place, say) stays: it is no
// part of the saved state, and must not keep the save from standing.
void RemoveOfTheSave(const CString& sPath)
{
    CAtomicFile::ReportSaveStep(CAtomicFile::stepBeforeRemove, sPath);
    AfxFileError ignored;
    AfxRemoveFile(sPath, ignored);
}

// A committed save's target is replaced by the file still beside it (none
// is there once replaced), as the save itself would have replaced it; a
// pending save's file beside goes. A file beside that is not there asks for
// nothing: its name may be one no file can have (longer than a path may
// be), or its folder gone. An earlier version's save wrote beside its
// targets under a longer name.
void RecoverTarget(const CString& sTarget, bool bCommitted)
{
    for (const CString& sBeside : {CAtomicFile::TempPathOf(sTarget), CAtomicFile::EarlierTempPathOf(sTarget)}) {
        if (!Exists(sBeside))
            continue;
        if (bCommitted)
            CAtomicFile::ReplaceTarget(sBeside, sTarget);
        else
            RemoveIfThere(sBeside);
    }
}

// The state word is written over "pending" in one write of the same length.
const char kPendingLine[] = "pending\n";
const char kCommitLine[] = "commit\r\n";

} // namespace

// A save that an earlier process left unfinished is finished (or undone)
// first, so that its files cannot mix with this one's; the journal, held,
// then starts anew.
CAtomicFileSet::CAtomicFileSet(LPCTSTR lpszJournalPath, JournalRules rules)
    : m_sJournal(lpszJournalPath), m_rules(std::move(rules))
{
    m_journal.Hold(m_sJournal, true);
    m_nPassedOver = RecoverHeld(m_journal, m_rules);
    RemoveEarlierJournalBeside(m_sJournal);
    m_journal.Empty();
    m_journal.Append(kPendingLine);
}

// Without Commit the save is abandoned: the files beside are removed, then
// the journal that names them. A committed save that could not be completed
// leaves its journal for the next reader.
CAtomicFileSet::~CAtomicFileSet()
{
    m_aFiles.clear();
    if (!m_journal.IsHeld())
        return;
    try {
        m_journal.RemoveAndRelease();
    } catch (const CFileException&) {
        // A journal that names no file beside (all removed) is finished by
        // the next reader at no cost.
    }
}

// The journal names the file before it exists, so that no file beside a
// target is ever left that no journal names.
CAtomicFile& CAtomicFileSet::Add(LPCTSTR lpszTargetPath)
{
    const CString sTarget = lpszTargetPath;
    m_saNames.Add(NameInFolderOf(m_sJournal, sTarget));
    m_journal.Append(m_saNames[m_saNames.GetSize() - 1] + "\n");
    m_aFiles.push_back(std::make_unique<CAtomicFile>());
    CFileException error;
    if (!m_aFiles.back()->Open(sTarget, &error))
        throw error;
    return *m_aFiles.back();
}

void CAtomicFileSet::Remove(LPCTSTR lpszPath)
{
    m_saRemoved.Add(NameInFolderOf(m_sJournal, lpszPath));
}

CString CAtomicFileSet::NameInFolderOf(const CString& sJournal, const CString& sPath)
{
    assert(FolderOf(sPath) == FolderOf(sJournal));
    return sPath.Mid(FolderOf(sPath).GetLength());
}

// Every file is complete on the disk, and so is the journal with the files
// the save removes, before the journal says "commit"; a target that could
// not be replaced (a folder or a read-only file in its place) stops the save
// before that. A replace that fails after it (an I/O error of the disk)
// leaves the rest beside their targets and the journal in place: the save
// stands, and the next reader of the folder finishes it.
BOOL CAtomicFileSet::Commit(CFileException* pError, const std::function<void(bool bAllPlaced)>& whileHeld)
{
    for (const auto& pFile : m_aFiles)
        pFile->Prepare();
    CheckTargetsReplaceable();
    for (int i = 0; i < m_saRemoved.GetSize(); ++i) {
        if (!IsListed(m_saNames, m_saRemoved[i]))
            m_journal.Append(CString(kRemovedMark) + m_saRemoved[i] + "\n");
    }
    m_journal.Commit();
    m_journal.WriteAtStart(kCommitLine);
    m_journal.Commit();
    bool bPlacedTold = false;
    const auto tellPlaced = [&whileHeld, &bPlacedTold](bool bAllPlaced) {
        if (whileHeld && !std::exchange(bPlacedTold, true))
            whileHeld(bAllPlaced);
    };
    try {
        ReplaceAll();
        RemoveAll();
        tellPlaced(true);
        m_journal.RemoveAndRelease();
    } catch (const CFileException& e) {
        tellPlaced(false);
        m_journal.Release();
        if (pError != nullptr)
            *pError = e;
        return FALSE;
    }
    return TRUE;
}

void CAtomicFileSet::CheckTargetsReplaceable() const
{
    for (const auto& pFile : m_aFiles) {
        AfxFileInfo info;
        if (AfxGetFileInfo(pFile->GetTargetPath(), info) && (info.m_bDirectory || info.m_bReadOnly))
            AfxThrowFileException(CFileException::accessDenied, 0, pFile->GetTargetPath());
    }
}

// The files beside that a failed replace leaves are forgotten, not removed:
// the journal names them for the reader that finishes the save.
void CAtomicFileSet::ReplaceAll()
{
    try {
        for (const auto& pFile : m_aFiles)
            pFile->Replace();
    } catch (const CFileException&) {
        for (const auto& pFile : m_aFiles)
            pFile->Release();
        m_aFiles.clear();
        throw;
    }
    m_aFiles.clear();
}

// The files are removed once every target is replaced.
void CAtomicFileSet::RemoveAll() const
{
    const CStringArray saRemoved = RemovedNames(m_saNames, m_saRemoved, m_rules.isRemovable);
    for (int i = 0; i < saRemoved.GetSize(); ++i)
        RemoveOfTheSave(FolderOf(m_sJournal) + saRemoved[i]);
}

// Of the files a save lists for removal, those its owner's rule allows and
// that it does not write itself: a name it writes may have been listed from
// an older state, and removing it would take the file just saved.
CStringArray CAtomicFileSet::RemovedNames(const CStringArray& saWritten, const CStringArray& saRemoved,
                                          const RemovableTest& isRemovable)
{
    CStringArray saNames;
    for (int i = 0; i < saRemoved.GetSize(); ++i) {
        if (isRemovable(saRemoved[i], saWritten) && !IsListed(saWritten, saRemoved[i]))
            saNames.Add(saRemoved[i]);
    }
    return saNames;
}

// A committed save replaces each target with the file still beside it, then
// removes what it removes; a pending one removes the files beside only.
// Every step is done again for every file the journal names: a kill during
// a recovery is finished by the next one.
int CAtomicFileSet::Recover(LPCTSTR lpszJournalPath, const JournalRules& rules)
{
    const CString sJournal = lpszJournalPath;
    int nPassedOver = 0;
    if (Exists(sJournal)) {
        CFileHold journal;
        try {
            journal.Hold(sJournal, false);
        } catch (const CFileException& e) {
            if (e.m_cause != CFileException::fileNotFound)
                throw;
        }
        if (journal.IsHeld()) {
            nPassedOver = RecoverHeld(journal, rules);
            journal.RemoveAndRelease();
        }
    }
    RemoveEarlierJournalBeside(sJournal);
    return nPassedOver;
}

// A damaged journal is passed over whole: a line naming another file may
// have been put there to reach it, and what the other lines say can no
// longer be trusted either. The files beside its targets stay.
int CAtomicFileSet::RecoverHeld(CFileHold& journal, const JournalRules& rules)
{
    const CString sFolder = FolderOf(journal.GetFilePath());
    const std::vector<CString> aLines = LinesOf(journal.ReadAll());
    const bool bCommitted = !aLines.empty() && aLines.front() == kCommit;
    CStringArray saWritten;
    CStringArray saRemoved;
    const int nForeign = SortJournalNames(aLines, rules.mayName, saWritten, saRemoved);
    if (nForeign > 0)
        return nForeign;
    for (int i = 0; i < saWritten.GetSize(); ++i)
        RecoverTarget(sFolder + saWritten[i], bCommitted);
    const CStringArray saRemovedNow = RemovedNames(saWritten, saRemoved, rules.isRemovable);
    for (int i = 0; bCommitted && i < saRemovedNow.GetSize(); ++i)
        RemoveOfTheSave(sFolder + saRemovedNow[i]);
    return 0;
}

// Earlier versions wrote their journal beside it and replaced it; a kill
// could leave the file beside.
void CAtomicFileSet::RemoveEarlierJournalBeside(const CString& sJournal)
{
    if (Exists(CAtomicFile::EarlierTempPathOf(sJournal)))
        RemoveIfThere(CAtomicFile::EarlierTempPathOf(sJournal));
}
