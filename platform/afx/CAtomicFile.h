#pragma once
// Classes in this file: CAtomicFile, the way every save writes a file: the
// data go to a temporary file beside the target, and only a complete file
// replaces the target. A save that fails or is abandoned leaves the target
// as it was.
//
//     CAtomicFile save;
//     if (!save.Open(path, &error)) ...
//     save.Store([&](CArchive& ar) { doc.Serialize(ar); });
//     save.Commit();
//
// A file another program holds for a moment (the shell, a virus scanner)
// is tried again for about three seconds before the failure is told.
//
// Commit is Prepare (the file beside is complete on the disk) and Replace;
// CAtomicFileSet calls the two apart to save several files as one. A failed
// Commit removes the file beside; a failed Replace keeps it until Abort or
// the destructor, or for good after Release.

#include "CFile.h"

#include <functional>

class CArchive;

class CAtomicFile {
public:
    CAtomicFile() = default;
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;
    ~CAtomicFile();

// Attributes
    CFile& GetFile() { return m_file; }
    CString GetTargetPath() const { return m_strTarget; }
    CString GetTempPath() const { return m_strTemp; }
    static CString TempPathOf(LPCTSTR lpszTargetPath);
    // The name earlier versions of the program wrote beside the target,
    // longer than the target's; a save they left unfinished still has it.
    static CString EarlierTempPathOf(LPCTSTR lpszTargetPath);

// Operations
    BOOL Open(LPCTSTR lpszTargetPath, CFileException* pError = nullptr);
    void Store(const std::function<void(CArchive&)>& store, int nBufSize = 4096);
    void Commit();
    void Prepare();
    void Replace();
    void Abort();
    // Forgets the file beside without removing it: someone else finishes it.
    void Release();
    // Puts a file beside lpszTarget in its place, as Replace does; throws
    // CFileException naming the target.
    static void ReplaceTarget(LPCTSTR lpszBeside, LPCTSTR lpszTarget);

// The steps of a save, reported to a hook that tests use to stop the
// process between them. A set of files also removes files (CAtomicFileSet).
// A file another program holds is waited for a few seconds, in steps.
    enum SaveStep { stepWrittenBeside, stepBeforeReplace, stepBeforeRemove, stepWaitingForHeldFile };
    typedef void (*SaveStepHook)(SaveStep nStep, const CString& sTargetPath);
    static void SetSaveStepHook(SaveStepHook pHook);
    static void ReportSaveStep(SaveStep nStep, const CString& sTargetPath);
// How a step of that wait is waited: a sleep, unless a program with windows
// keeps them alive meanwhile (null: a sleep again).
    typedef void (*HeldFileWait)(int nMilliseconds);
    static void SetHeldFileWait(HeldFileWait pWait);
// Tries read until it succeeds, waiting between the tries as for a file
// another program holds (each wait a step of the save of sPath): a file
// that another program holds, or is still writing in place (a copy), may
// be read a moment later. FALSE once the wait is over.
    static BOOL WaitUntilRead(const CString& sPath, const std::function<bool()>& read);

private:
    void NamingTheTarget(const std::function<void()>& action);

    CFile m_file;
    CString m_strTarget;
    CString m_strTemp;
};
