#include "CAtomicFile.h"
#include "AfxFileSystem.h"
#include "CArchive.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The name earlier versions wrote beside a target.
const char kEarlierTempSuffix[] = ".~tmp";

// How long a file another program holds for a moment is waited for, from
// the first failure, and in what steps: the shell reads a file new on the
// desktop, a virus scanner or an indexer one just written, each for a
// fraction of a second. The attempts count into the wait.
const auto kHeldWaitLimit = std::chrono::seconds(3);
const auto kHeldWaitStep = std::chrono::milliseconds(100);

CAtomicFile::SaveStepHook g_pSaveStepHook = nullptr;

void SleepForHeldFile(int nMilliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
}

CAtomicFile::HeldFileWait g_pHeldFileWait = SleepForHeldFile;

// Whether a failure on the file sPath may end by itself once another
// program lets go of the file: a sharing or lock violation, or access
// denied to a plain file (Windows says so while another program has the
// target of a replace open). A folder or a read-only file stays in the way.
bool MayBeHeldForAMoment(const AfxFileError& error, const CString& sPath)
{
    if (error.m_nCause == CFileException::sharingViolation || error.m_nCause == CFileException::lockViolation)
        return true;
    AfxFileInfo info;
    return error.m_nCause == CFileException::accessDenied && AfxGetFileInfo(sPath, info) && !info.m_bDirectory &&
           !info.m_bReadOnly;
}

// Whether another program has the file open: a file opened for this
// program alone tells a file in use from one it may not write.
bool IsOpenElsewhere(const CString& sPath)
{
    AfxFileError error;
    if (std::FILE* pStream = AfxOpenFileStream(sPath, "rb", CFile::shareExclusive, error)) {
        std::fclose(pStream);
        return false;
    }
    return error.m_nCause == CFileException::sharingViolation;
}

using Clock = std::chrono::steady_clock;

// One step of the wait for a file another program holds, reported as a step
// of the save of sTarget; false once the wait, which starts at the first
// failure (bFirst), is over.
bool WaitAStep(bool bFirst, Clock::time_point& rGiveUpAt, const CString& sTarget)
{
    const Clock::time_point now = Clock::now();
    if (bFirst)
        rGiveUpAt = now + kHeldWaitLimit;
    if (now >= rGiveUpAt)
        return false;
    CAtomicFile::ReportSaveStep(CAtomicFile::stepWaitingForHeldFile, sTarget);
    const auto step = std::min<Clock::duration>(kHeldWaitStep, rGiveUpAt - now);
    g_pHeldFileWait(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(step).count()));
    return true;
}

// Runs attempt until it succeeds, fails for another cause than a file held
// for a moment, or the wait is over; each wait is reported as a step of
// the save of sTarget. False, with the last failure in rError, when it
// never succeeded; a file still held then is told as in use.
bool TryWhileHeld(const CString& sHeldPath, const CString& sTarget, AfxFileError& rError,
                  const std::function<bool(AfxFileError&)>& attempt)
{
    Clock::time_point giveUpAt;
    for (bool bFirst = true; !attempt(rError); bFirst = false) {
        if (!MayBeHeldForAMoment(rError, sHeldPath))
            return false;
        if (!WaitAStep(bFirst, giveUpAt, sTarget)) {
            if (rError.m_nCause == CFileException::accessDenied && IsOpenElsewhere(sHeldPath))
                rError.m_nCause = CFileException::sharingViolation;
            return false;
        }
    }
    return true;
}

}

// An uncommitted save is abandoned; the target is untouched.
CAtomicFile::~CAtomicFile()
{
    Abort();
}

// Beside the target, so that the final rename stays on one volume and
// cannot fall back to a copy, and as long as the target's path: the last dot
// of the name becomes a tilde (Plant.vsp.001 is written as Plant.vsp~001), so
// that a file whose path fits the system's limit can always be saved. A
// name without a dot takes a tilde at its end.
CString CAtomicFile::TempPathOf(LPCTSTR lpszTargetPath)
{
    CString sPath = lpszTargetPath;
    const int nNameStart = std::max(sPath.ReverseFind('\\'), sPath.ReverseFind('/')) + 1;
    const int nDot = sPath.ReverseFind('.');
    if (nDot <= nNameStart)
        return sPath + "~";
    sPath.SetAt(nDot, '~');
    return sPath;
}

CString CAtomicFile::EarlierTempPathOf(LPCTSTR lpszTargetPath)
{
    return CString(lpszTargetPath) + kEarlierTempSuffix;
}

void CAtomicFile::SetSaveStepHook(SaveStepHook pHook)
{
    g_pSaveStepHook = pHook;
}

void CAtomicFile::ReportSaveStep(SaveStep nStep, const CString& sTargetPath)
{
    if (g_pSaveStepHook != nullptr)
        g_pSaveStepHook(nStep, sTargetPath);
}

void CAtomicFile::SetHeldFileWait(HeldFileWait pWait)
{
    g_pHeldFileWait = pWait != nullptr ? pWait : SleepForHeldFile;
}

BOOL CAtomicFile::WaitUntilRead(const CString& sPath, const std::function<bool()>& read)
{
    Clock::time_point giveUpAt;
    for (bool bFirst = true; !read(); bFirst = false) {
        if (!WaitAStep(bFirst, giveUpAt, sPath))
            return FALSE;
    }
    return TRUE;
}

// A file beside the target that another program holds for a moment (it
// read one that an earlier save left) is waited for.
BOOL CAtomicFile::Open(LPCTSTR lpszTargetPath, CFileException* pError)
{
    assert(m_strTemp.IsEmpty());
    m_strTarget = lpszTargetPath;
    m_strTemp = TempPathOf(m_strTarget);
    CFileException failure;
    AfxFileError error;
    if (TryWhileHeld(m_strTemp, m_strTarget, error, [&](AfxFileError& rError) {
            if (m_file.Open(m_strTemp, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &failure))
                return true;
            rError.m_nCause = failure.m_cause;
            rError.m_lOsError = failure.m_lOsError;
            return false;
        }))
        return TRUE;
    m_strTemp.Empty();
    if (pError != nullptr) {
        *pError = failure;
        pError->m_strFileName = m_strTarget;
    }
    return FALSE;
}

// A write that fails (a full disk, say) is reported under the target's name:
// the user knows that file, not the one beside it.
void CAtomicFile::Store(const std::function<void(CArchive&)>& store, int nBufSize)
{
    NamingTheTarget([&] {
        CArchive ar(&m_file, CArchive::store, nBufSize);
        store(ar);
        ar.Close();
    });
}

// A replace that fails leaves nothing beside the target.
void CAtomicFile::Commit()
{
    Prepare();
    NamingTheTarget([&] { Replace(); });
}

// The data are forced to the disk before any replace, so that a power cut
// cannot leave a renamed but empty file.
void CAtomicFile::Prepare()
{
    assert(!m_strTemp.IsEmpty());
    NamingTheTarget([&] {
        m_file.Commit();
        m_file.Close();
    });
    ReportSaveStep(stepWrittenBeside, m_strTarget);
}

// A replace that fails keeps the file beside: in a set of files whose save
// is decided, the next reader of the folder puts it in place. A target that
// another program holds for a moment is waited for.
void CAtomicFile::Replace()
{
    assert(!m_strTemp.IsEmpty());
    ReportSaveStep(stepBeforeReplace, m_strTarget);
    ReplaceTarget(m_strTemp, m_strTarget);
    m_strTemp.Empty();
}

// A target another program holds for a moment is waited for, and one it
// holds on to is told as in use, whether the save replaces it now or a
// later reader finishes a save that was stopped.
void CAtomicFile::ReplaceTarget(LPCTSTR lpszBeside, LPCTSTR lpszTarget)
{
    const CString sTarget = lpszTarget;
    AfxFileError error;
    if (!TryWhileHeld(sTarget, sTarget, error,
                      [&](AfxFileError& rError) { return AfxReplaceFile(lpszBeside, sTarget, rError); }))
        AfxThrowFileException(error.m_nCause, error.m_lOsError, sTarget);
}

// A failure removes the temporary file and throws CFileException naming the
// target.
void CAtomicFile::NamingTheTarget(const std::function<void()>& action)
{
    try {
        action();
    } catch (CFileException& e) {
        Abort();
        e.m_strFileName = m_strTarget;
        throw;
    }
}

void CAtomicFile::Abort()
{
    m_file.Abort();
    if (m_strTemp.IsEmpty())
        return;
    AfxFileError ignored;
    AfxRemoveFile(m_strTemp, ignored);
    m_strTemp.Empty();
}

void CAtomicFile::Release()
{
    m_strTemp.Empty();
}
