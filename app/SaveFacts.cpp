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
CSaveFacts CSaveFacts::Gather(const CString& sPath, bool bOwnFile, const CStringArray& saMore,
                              const std::function<bool(const CString& sSuffix, const AfxFileStamp& stamp)>& isToRead)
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
            facts.m_projectFiles[static_cast<LPCTSTR>(sSuffix)] = GatherProjectFile(sPath + sSuffix, sSuffix, isToRead);
    };
    for (int i = 0; i < facts.m_listed.m_saProjectSuffixes.GetSize(); ++i)
        gather(facts.m_listed.m_saProjectSuffixes[i]);
    for (int i = 0; i < saMore.GetSize(); ++i)
        gather(saMore[i]);
    facts.m_isFileUnderNumber = [sPath](int nNumber) { return IsThere(CProjectFile::PathOf(sPath, nNumber)); };
    return facts;
}

CSaveFacts::ProjectFile CSaveFacts::GatherProjectFile(
    const CString& sFile, const CString& sSuffix,
    const std::function<bool(const CString&, const AfxFileStamp&)>& isToRead)
{
    ProjectFile file;
    file.m_bStamped = AfxGetFileStamp(sFile, file.m_stamp);
    file.m_bThere = file.m_bStamped || IsThere(sFile);
    if (file.m_bThere && (!file.m_bStamped || isToRead(sSuffix, file.m_stamp)))
        file.m_eStored = ReadStoredProject(sFile, file);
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
