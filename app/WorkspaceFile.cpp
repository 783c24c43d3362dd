#include "WorkspaceFile.h"

#include "model/DamagedFileException.h"
#include "model/MarkedIdentity.h"
#include "model/ProjectFile.h"
#include "res/resource.h"

namespace {

const UINT kCurrentSchema = 2;
const UINT kFirstSchemaWithActiveProject = 2;
const int kArchiveBufferSize = 4096;
const char kRecordClassName[] = "CVestolarApp";
const IdentityMark kIdentityMark = {'V', 'W', 'I', 'D'};

} // namespace

// The workspace file keeps the class record under the name of the program's
// application class, so that the files of every version read back.
CObject* CWorkspaceFile::CreateObject()
{
    return new CWorkspaceFile;
}
CRuntimeClass CWorkspaceFile::classCWorkspaceFile = {
    kRecordClassName, sizeof(CWorkspaceFile), VERSIONABLE_SCHEMA | kCurrentSchema,
    CWorkspaceFile::CreateObject, RUNTIME_CLASS(CObject), nullptr};
CRuntimeClass* CWorkspaceFile::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CWorkspaceFile);
}
static const AFX_CLASSINIT afxInitCWorkspaceFile(RUNTIME_CLASS(CWorkspaceFile));

void CWorkspaceFile::Serialize(CArchive& ar)
{
    m_saProjectSuffixes.Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteClass(RUNTIME_CLASS(CWorkspaceFile));
        ar << m_sWorkspaceTitle;
        ar << m_nActiveProject;
        WriteMarkedIdentity(ar, kIdentityMark, m_sIdentity);
    } else {
        LoadRecord(ar);
    }
}

// Schema 1 had no active project; schema 0 and every schema above ours are
// refused.
void CWorkspaceFile::LoadRecord(CArchive& ar)
{
    UINT nSchema = 0;
    ar.ReadClass(RUNTIME_CLASS(CWorkspaceFile), &nSchema);
    if (nSchema < 1 || nSchema > kCurrentSchema)
        AfxThrowUnreadableSchema(nSchema, kCurrentSchema, kRecordClassName);
    ar >> m_sWorkspaceTitle;
    m_nActiveProject = -1;
    if (nSchema >= kFirstSchemaWithActiveProject) {
        ar >> m_nActiveProject;
        m_sIdentity = ReadMarkedIdentity(ar, kIdentityMark);
    }
}

// A file that cannot be read whole is told by its name, not by the record
// that was damaged. A file without an identity takes that of its bytes,
// read while no one may write them.
CWorkspaceFile CWorkspaceFile::Load(LPCTSTR lpszPath)
{
    CWorkspaceFile workspace;
    CFile file(lpszPath, CFile::modeRead | CFile::shareDenyWrite);
    {
        CArchive ar(&file, CArchive::load, kArchiveBufferSize);
        CDamagedFileException::Naming(lpszPath, IDS_DAMAGED_WORKSPACE_FILE, [&] { workspace.Serialize(ar); },
                                      IDS_NEWER_VERSION_FILE);
    }
    if (workspace.m_sIdentity.IsEmpty()) {
        workspace.m_sIdentity = IdentityOfBytes(file);
        workspace.m_bIdentityOfBytes = true;
    }
    return workspace;
}

void CWorkspaceFile::Save(LPCTSTR lpszPath) const
{
    CAtomicFile save;
    CFileException error;
    if (!save.Open(lpszPath, &error))
        throw error;
    Write(save);
    save.Commit();
}

void CWorkspaceFile::Write(CAtomicFile& save) const
{
    save.Store([&](CArchive& ar) { const_cast<CWorkspaceFile*>(this)->Serialize(ar); }, kArchiveBufferSize);
}

CString CWorkspaceFile::SuffixOf(int nProjectNumber)
{
    return CProjectFile::SuffixOf(nProjectNumber);
}

bool CWorkspaceFile::IsListed(const CStringArray& saList, const CString& sName)
{
    for (int i = 0; i < saList.GetSize(); ++i) {
        if (saList[i] == sName)
            return true;
    }
    return false;
}

bool CWorkspaceFile::IsProjectSuffix(const CString& sSuffix)
{
    const CString sNumber = sSuffix.Mid(1);
    return sSuffix.Left(1) == "." && sNumber.GetLength() >= 3 && sNumber.SpanIncluding("0123456789") == sNumber;
}
