/*
 * Keeps one process-wide path length limit and tests paths against it, filling in the error itself
 * since no system call has failed.
 */
#include "AfxPathLimit.h"

#include "CFileException.h"

#include <cerrno>
#include <cstring>

namespace {

size_t s_nLongest = 0;

#ifdef _WIN32
const LONG kNameTooLong = ERROR_FILENAME_EXCED_RANGE;
#else
const LONG kNameTooLong = ENAMETOOLONG;
#endif

}  // namespace

void AfxSetSystemPathLimit(size_t nLongest)
{
    s_nLongest = nLongest;
}

bool AfxIsWithinSystemPathLimit(LPCTSTR lpszPath, AfxFileError& rError)
{
    // The terminating null is not counted: with a limit of 259, a 259-byte path passes and 260
    // fails.
    if (s_nLongest == 0 || std::strlen(lpszPath) <= s_nLongest)
        return true;
    rError.m_nCause = CFileException::badPath;
    rError.m_lOsError = kNameTooLong;
    return false;
}
