/*
 * Rethrows archive errors met while reading a file as one that carries the file's path and message
 * id; the text is made on request.
 */
#include "DamagedFileException.h"

CDamagedFileException::CDamagedFileException(LPCTSTR lpszPath, UINT nIdMessage)
    : CArchiveException(badIndex, lpszPath), m_nIdMessage(nIdMessage)
{
}

CString CDamagedFileException::GetErrorText() const
{
    CString sText;
    AfxFormatString1(sText, m_nIdMessage, m_strFileName);
    return sText;
}

void CDamagedFileException::Naming(LPCTSTR lpszPath, UINT nIdMessage, const std::function<void()>& read,
                                  UINT nIdNewerMessage)
{
    try {
        read();
    } catch (const CDamagedFileException&) {
        // An inner call has named its file already; the clause below would replace that name.
        throw;
    } catch (const CArchiveException& e) {
        const bool bNewer = nIdNewerMessage != 0 && e.m_cause == CArchiveException::badSchema;
        throw CDamagedFileException(lpszPath, bNewer ? nIdNewerMessage : nIdMessage);
    }
}
