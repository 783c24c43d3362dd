#include "SaveFacts.h"

#include "model/ProjectDoc.h"
#include "model/ProjectFile.h"

#include <algorithm>

namespace {

bool IsThere(const CString& sPath)
{
    AfxFileInfo info;
    return AfxGetFileInfo(sPath, info);
}

} // namespace

// A suffix nobody gathered has no file the save knows of.
const CSaveFacts::ProjectFile& CSaveFacts::FileUnder(const CString& sSuffix) const
{
    static const ProjectFile kNone;
    const auto it = m_projectFiles.find(static_cast<LPCTSTR>(sSuffix));
    return it != m_projectFiles.end() ? it->second : kNone;
}

// A file there is read for who and what it holds once, when first asked:
// most files of a large workspace are the ones this window knows, and
// need no reading.
const CSaveFacts::ProjectFile& CSaveFacts::StoredUnder(const CString& sSuffix) const
{
    const auto it = m_projectFiles.find(static_cast<LPCTSTR>(sSuffix));
    if (it == m_projectFiles.end())
        return FileUnder(sSuffix);
    ProjectFile& rFile = it->second;
    if (rFile.m_bThere && rFile.m_eStored == Stored::notRead)
        rFile.m_eStored = ReadStoredProject(m_sPath + sSuffix, rFile);
    return rFile;
}

bool CSaveFacts::IsFileUnder(int nNumber) const
{
    const auto it = m_projectFiles.find(static_cast<LPCTSTR>(CWorkspaceFile::SuffixOf(nNumber)));
    if (it != m_projectFiles.end())
        return it->second.m_bThere;
    return m_isFileUnderNumber && m_isFileUnderNumber(nNumber);
}

CString CSaveFacts::FileNameUnder(const CString& sSuffix) const
{
    const int nSlash = std::max(m_sPath.ReverseFind('\\'), m_sPath.ReverseFind('/'));
    return m_sPath.Mid(nSlash + 1) + sSuffix;
}

// The workspace file's stamp is taken before it is read: a save elsewhere
// in between shows as a change when the save compares, never as none. A
// workspace file that cannot be read lists nothing.
CSaveFacts CSaveFacts::Gather(const CString& sPath, bool bOwnFile, const CStringArray& saMore)
{
    CSaveFacts facts;
    facts.m_sPath = sPath;
    facts.m_bOwnFile = bOwnFile;
    facts.m_bStamped = AfxGetFileStamp(sPath, facts.m_stamp);
    facts.m_bThere = facts.m_bStamped || IsThere(sPath);
    try {
        facts.m_listed = CWorkspaceFile::Load(sPath);
        facts.m_bRead = true;
    } catch (const CFileException&) {
    } catch (const CArchiveException&) {
    }
    const auto gather = [&](const CString& sSuffix) {
        if (facts.m_projectFiles.count(static_cast<LPCTSTR>(sSuffix)) == 0)
            facts.m_projectFiles[static_cast<LPCTSTR>(sSuffix)] = GatherProjectFile(sPath + sSuffix);
    };
    for (int i = 0; i < facts.m_listed.m_saProjectSuffixes.GetSize(); ++i)
        gather(facts.m_listed.m_saProjectSuffixes[i]);
    for (int i = 0; i < saMore.GetSize(); ++i)
        gather(saMore[i]);
    facts.m_isFileUnderNumber = [sPath](int nNumber) { return IsThere(CProjectFile::PathOf(sPath, nNumber)); };
    return facts;
}

CSaveFacts::ProjectFile CSaveFacts::GatherProjectFile(const CString& sFile)
{
    ProjectFile file;
    file.m_bStamped = AfxGetFileStamp(sFile, file.m_stamp);
    file.m_bThere = file.m_bStamped || IsThere(sFile);
    return file;
}

// Who the project in the file is and its title. Reading it leaves the
// project counter as it was.
CSaveFacts::Stored CSaveFacts::ReadStoredProject(const CString& sFile, ProjectFile& rFile)
{
    const int nCounter = CProjectDoc::GetProjectCounter();
    Stored eRead = Stored::read;
    {
        CProjectDoc stored;
        try {
            CProjectFile::Load(stored, sFile);
            rFile.m_sIdentity = stored.m_sIdentity;
            rFile.m_sTitle = stored.m_sName;
        } catch (const CFileException&) {
            eRead = Stored::busy;
        } catch (const CArchiveException&) {
            eRead = Stored::damaged;
        }
    }
    CProjectDoc::SetProjectCounter(nCounter);
    return eRead;
}
