#include "CFileHold.h"
#include "AfxFileSystem.h"
#include "CFileException.h"

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// How long a hold waits for another program's, and in what steps: a save of
// a few projects holds its journal for a fraction of a second.
const int kHoldWaitSteps = 40;
const auto kHoldWaitStep = std::chrono::milliseconds(25);

}

CFileHold::~CFileHold()
{
    Release();
}

void CFileHold::Hold(LPCTSTR lpszPath, bool bCreate)
{
    Release();
    m_strPath = lpszPath;
    for (int nStep = 0; !TryHold(bCreate); ++nStep) {
        if (nStep == kHoldWaitSteps)
            AfxThrowFileException(CFileException::sharingViolation, 0, m_strPath);
        std::this_thread::sleep_for(kHoldWaitStep);
    }
}

// FALSE while another program holds the file, or after it removed the file
// that this stream opened: the hold must be on the file its path names.
bool CFileHold::TryHold(bool bCreate)
{
    AfxFileError error;
    m_pStream = AfxOpenFileToHold(m_strPath, bCreate, error);
    if (m_pStream == nullptr) {
        if (error.m_nCause == CFileException::sharingViolation)
            return false;
        AfxThrowFileException(error.m_nCause, error.m_lOsError, m_strPath);
    }
    if (!AfxHoldFileStream(m_pStream, error)) {
        Release();
        if (error.m_nCause == CFileException::sharingViolation)
            return false;
        AfxThrowFileException(error.m_nCause, error.m_lOsError, m_strPath);
    }
    // Both lie in one folder, on one volume, which is not asked (under Wine a
    // round trip through two other processes for each).
    const AfxFileStamp sameVolume;
    AfxFileStamp held;
    AfxFileStamp named;
    if (AfxGetFileStreamStampBeside(m_pStream, sameVolume, held) &&
        AfxGetFileStampBeside(m_strPath, sameVolume, named) && held.IsSameFile(named))
        return true;
    Release();
    if (!bCreate)
        AfxThrowFileException(CFileException::fileNotFound, ENOENT, m_strPath);
    return false;
}

std::string CFileHold::ReadAll()
{
    Check(AfxSeekFileStream(m_pStream, 0, SEEK_SET));
    std::string sText;
    char buffer[4096];
    for (size_t nRead; (nRead = std::fread(buffer, 1, sizeof(buffer), m_pStream)) > 0;)
        sText.append(buffer, nRead);
    Check(!std::ferror(m_pStream));
    return sText;
}

void CFileHold::Append(const CString& sText)
{
    Check(AfxSeekFileStream(m_pStream, 0, SEEK_END));
    Check(std::fwrite(static_cast<LPCTSTR>(sText), 1, sText.GetLength(), m_pStream) ==
          static_cast<size_t>(sText.GetLength()));
    Check(std::fflush(m_pStream) == 0);
}

void CFileHold::WriteAtStart(const CString& sText)
{
    Check(AfxSeekFileStream(m_pStream, 0, SEEK_SET));
    Check(std::fwrite(static_cast<LPCTSTR>(sText), 1, sText.GetLength(), m_pStream) ==
          static_cast<size_t>(sText.GetLength()));
    Check(std::fflush(m_pStream) == 0);
}

void CFileHold::Commit()
{
    Check(AfxCommitFileStream(m_pStream));
}

void CFileHold::Empty()
{
    Check(AfxTruncateFileStream(m_pStream, 0));
}

// A system that lets a held file go (POSIX) removes it while held: whoever
// opened it meanwhile finds its path names another file, or none, and opens
// anew. Windows refuses that while any program has it open; it goes once
// released, unless another program opened it meanwhile, which then finds it
// empty and carries on with it.
void CFileHold::RemoveAndRelease()
{
    Empty();
    AfxFileError error;
    bool bRemoved = AfxRemoveFile(m_strPath, error);
    Release();
    if (!bRemoved && error.m_nCause == CFileException::sharingViolation)
        bRemoved = AfxRemoveFile(m_strPath, error);
    if (!bRemoved && error.m_nCause != CFileException::fileNotFound &&
        error.m_nCause != CFileException::sharingViolation)
        AfxThrowFileException(error.m_nCause, error.m_lOsError, m_strPath);
}

void CFileHold::Release()
{
    if (m_pStream != nullptr)
        std::fclose(m_pStream);
    m_pStream = nullptr;
}

void CFileHold::Check(bool bDone) const
{
    if (!bDone)
        ThrowLastError(CFileException::genericException);
}

void CFileHold::ThrowLastError(int nCause) const
{
    const int nErrno = errno;
    AfxThrowFileException(nErrno != 0 ? CFileException::ErrnoToException(nErrno) : nCause, nErrno, m_strPath);
}
