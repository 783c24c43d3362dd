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

// A project file is stamped the first time it is asked about.
const CSaveFacts::ProjectFile& CSaveFacts::FileUnder(const CString& sSuffix) const
{
    const auto it = m_projectFiles.find(KeyOf(sSuffix));
    if (it != m_projectFiles.end())
        return it->second;
    ProjectFile& rFile = m_projectFiles[KeyOf(sSuffix)];
    if (m_bOnDisk) {
        const CString sFile = m_sPath + sSuffix;
        if (!m_folder)
            m_folder.emplace(m_sPath);
        rFile.m_bStamped = m_folder->GetStamp(sFile, rFile.m_stamp);
        rFile.m_bThere = rFile.m_bStamped || IsThere(sFile);
    }
    return rFile;
}

// A file there is read for who and what it holds once, when first asked:
// most files of a large workspace are the ones this window knows, and
// need no reading.
const CSaveFacts::ProjectFile& CSaveFacts::StoredUnder(const CString& sSuffix) const
{
    FileUnder(sSuffix);
    ProjectFile& rFile = m_projectFiles[KeyOf(sSuffix)];
    if (m_bOnDisk && rFile.m_bThere && rFile.m_eStored == Stored::notRead)
        rFile.m_eStored = ReadStoredProject(m_sPath + sSuffix, rFile);
    return rFile;
}

bool CSaveFacts::IsFileUnder(int nNumber) const
{
    return FileUnder(CWorkspaceFile::SuffixOf(nNumber)).m_bThere;
}

CString CSaveFacts::FileNameUnder(const CString& sSuffix) const
{
    const int nSlash = std::max(m_sPath.ReverseFind('\\'), m_sPath.ReverseFind('/'));
    return m_sPath.Mid(nSlash + 1) + sSuffix;
}

bool CSaveFacts::GetStampInFolder(AfxFileStamp& rStamp) const
{
    if (m_bStamped)
        rStamp = m_stamp;
    return m_bStamped || (m_folder && m_folder->GetStampOfAFile(rStamp));
}

// A workspace file that is there and cannot be read now (another program
// holds it, or a copy still writes it) is tried again for a few seconds, as
// a file held is when a save writes it; one that cannot be read even then
// lists nothing, and the decision knows it as unread.
CSaveFacts CSaveFacts::Gather(const CString& sPath, bool bOwnFile)
{
    CSaveFacts facts;
    facts.m_sPath = sPath;
    facts.m_bOwnFile = bOwnFile;
    facts.m_bOnDisk = true;
    CAtomicFile::WaitUntilRead(sPath, [&facts] { return facts.ReadWorkspaceFile(); });
    return facts;
}

// The workspace file's stamp is taken before it is read, and asked of the
// file itself, never of a listing made later: a save elsewhere in between
// shows as a change when the save compares, never as none. Whether the
// file was read, or is not there.
bool CSaveFacts::ReadWorkspaceFile()
{
    m_bStamped = AfxGetFileStamp(m_sPath, m_stamp);
    m_bThere = m_bStamped || IsThere(m_sPath);
    try {
        m_listed = CWorkspaceFile::Load(m_sPath);
        m_bRead = true;
    } catch (const CFileException&) {
    } catch (const CArchiveException&) {
    }
    return m_bRead || !m_bThere;
}

// Who the project in the file is and its title. Reading it leaves the
// project counter as it was.
CSaveFacts::Stored CSaveFacts::ReadStoredProject(const CString& sFile, ProjectFile& rFile)
{
    const int nCounter = CProjectDoc::GetProjectCounter();
    Stored eRead = Stored::read;
    {
        CProjectDoc stored{CProjectDoc::ToBeRead{}};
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
