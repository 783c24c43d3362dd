/*
 * Carries an archive failure as a cause number plus a file or class name, and turns them into
 * message text only when asked.
 */
#include "CArchiveException.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName != nullptr ? lpszArchiveName : "")
{
}

// Each cause has its message; the ids follow the cause numbers.
CString CArchiveException::GetErrorText() const
{
    // A cause outside the id range, such as -1, falls back to the generic message.
    const bool bKnown = m_cause >= 0 && m_cause <= AFX_IDP_ARCH_BADSCHEMA - AFX_IDP_ARCH_NONE;
    return MessageNaming(bKnown ? AFX_IDP_ARCH_NONE + m_cause : AFX_IDP_ARCH_GENERIC, m_strFileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw CArchiveException(cause, lpszArchiveName);
}

void AfxThrowUnreadableSchema(UINT nSchema, UINT nCurrentSchema, LPCTSTR lpszClassName)
{
    // Nothing here tests whether the schema is readable: with current 4, 5 gives badSchema, but 4
    // itself gives badIndex.
    const int cause = nSchema > nCurrentSchema ? CArchiveException::badSchema : CArchiveException::badIndex;
    throw CArchiveException(cause, lpszClassName);
}
