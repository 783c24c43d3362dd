#include "CAtomicFileSet.h"
#include "AfxFileSystem.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace {

const char kPending[] = "pending";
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

// The journal's lines: the state, then one file name a line. A journal cut
// short by a kill reads as far as it goes.
std::vector<CString> ReadLines(const CString& sPath)
{
    CFile file(sPath, CFile::modeRead | CFile::shareDenyWrite);
    std::string sText(static_cast<size_t>(file.GetLength()), '\0');
    sText.resize(file.Read(&sText[0], static_cast<UINT>(sText.size())));
    std::vector<CString> aLines;
    size_t nStart = 0;
    for (size_t nEnd; (nEnd = sText.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1)
        aLines.push_back(sText.substr(nStart, nEnd - nStart).c_str());
    return aLines;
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

} // namespace

// A save that an earlier process left unfinished is finished (or undone)
// first, so that its files cannot mix with this one's.
CAtomicFileSet::CAtomicFileSet(LPCTSTR lpszJournalPath) : m_sJournal(lpszJournalPath)
{
    Recover(m_sJournal);
}

// Without Commit the save is abandoned: the files beside are removed, then
// the journal that names them.
CAtomicFileSet::~CAtomicFileSet()
{
    if (m_aFiles.empty())
        return;
    m_aFiles.clear();
    AfxFileError ignored;
    AfxRemoveFile(m_sJournal, ignored);
}

// The journal names the file before it exists, so that no file beside a
// target is ever left that no journal names.
CAtomicFile& CAtomicFileSet::Add(LPCTSTR lpszTargetPath)
{
    const CString sTarget = lpszTargetPath;
    m_saNames.Add(NameInFolderOf(m_sJournal, sTarget));
    WriteJournal(kPending);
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

// Every file is complete on the disk before the journal says "commit"; a
// target that could not be replaced (a folder or a read-only file in its
// place) stops the save before that.
void CAtomicFileSet::Commit()
{
    for (const auto& pFile : m_aFiles)
        pFile->Prepare();
    CheckTargetsReplaceable();
    WriteJournal(kCommit);
    ReplaceAll();
    m_aFiles.clear();
    RemoveAll();
    AfxFileError error;
    if (!AfxRemoveFile(m_sJournal, error))
        AfxThrowFileException(error.m_nCause, error.m_lOsError, m_sJournal);
}

void CAtomicFileSet::CheckTargetsReplaceable() const
{
    for (const auto& pFile : m_aFiles) {
        AfxFileInfo info;
        if (AfxGetFileInfo(pFile->GetTargetPath(), info) && (info.m_bDirectory || info.m_bReadOnly))
            AfxThrowFileException(CFileException::accessDenied, 0, pFile->GetTargetPath());
    }
}

// A replace that fails after the commit leaves the rest beside their
// targets and the journal in place: the save stands, and the next reader
// of the folder finishes it.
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
}

// The files are removed once every target is replaced.
void CAtomicFileSet::RemoveAll() const
{
    for (int i = 0; i < m_saRemoved.GetSize(); ++i)
        RemoveOfTheSave(FolderOf(m_sJournal) + m_saRemoved[i]);
}

void CAtomicFileSet::WriteJournal(LPCTSTR lpszState) const
{
    CString sText = CString(lpszState) + "\n";
    for (int i = 0; i < m_saNames.GetSize(); ++i)
        sText += m_saNames[i] + "\n";
    for (int i = 0; i < m_saRemoved.GetSize(); ++i)
        sText += CString(kRemovedMark) + m_saRemoved[i] + "\n";
    CAtomicFile journal;
    CFileException error;
    if (!journal.Open(m_sJournal, &error))
        throw error;
    journal.GetFile().Write(static_cast<LPCTSTR>(sText), static_cast<UINT>(sText.GetLength()));
    journal.Commit();
}

// Replacing and removing are done again for every file the journal names: a
// kill during a recovery is finished by the next one.
void CAtomicFileSet::Recover(LPCTSTR lpszJournalPath)
{
    const CString sJournal = lpszJournalPath;
    if (Exists(sJournal)) {
        const std::vector<CString> aLines = ReadLines(sJournal);
        const bool bCommitted = !aLines.empty() && aLines.front() == kCommit;
        for (size_t i = 1; i < aLines.size(); ++i)
            RecoverLine(FolderOf(sJournal), aLines[i], bCommitted);
        RemoveIfThere(sJournal);
    }
    RemoveIfThere(CAtomicFile::TempPathOf(sJournal));
}

// A committed save replaces the target with the file still beside it and
// removes what it removes; a pending one removes the file beside only. A
// journal only ever names files of its own folder: a line that leads out of
// it (a journal made by hand) is passed over.
void CAtomicFileSet::RecoverLine(const CString& sFolder, const CString& sLine, bool bCommitted)
{
    if (sLine.FindOneOf("\\/") >= 0)
        return;
    if (sLine.Left(1) == CString(kRemovedMark)) {
        if (bCommitted)
            RemoveOfTheSave(sFolder + sLine.Mid(1));
        return;
    }
    const CString sTarget = sFolder + sLine;
    const CString sBeside = CAtomicFile::TempPathOf(sTarget);
    AfxFileError error;
    if (bCommitted && Exists(sBeside) && !AfxReplaceFile(sBeside, sTarget, error))
        AfxThrowFileException(error.m_nCause, error.m_lOsError, sTarget);
    if (!bCommitted)
        RemoveIfThere(sBeside);
}
