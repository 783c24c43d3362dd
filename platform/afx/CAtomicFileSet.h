#pragma once
// Classes in this file: CAtomicFileSet, several files of one folder saved as
// one: whether the save fails or the process is killed at any point, the
// files read afterwards either all as they were or all as saved.
//
//     CAtomicFileSet save(journalPath, isRemovable);  // finishes an earlier save
//     save.Add(path1).Store(...);
//     save.Add(path2).Store(...);
//     save.Remove(path3);                    // goes with the save
//     if (!save.Commit(&error)) ...          // decided, completed later
//
// A journal file records the save (docs/saving.md): "pending" with the
// names of the files being written beside their targets and of the files
// the save removes, then, once every one is complete on the disk, "commit"
// in place of "pending": from then on the save stands and any later reader
// finishes the replacing and the removing. The save holds its journal from
// start to end (CFileHold), so no other program finishes or undoes a save
// that is running: it waits a moment, then meets a sharing violation naming
// the journal. Recover() completes a committed save nobody holds and removes
// the files beside the targets of a pending one. Whatever a journal says, a
// save removes only the files its owner's rule allows and never a file it
// writes; a journal that names a file its owner does not allow it to name
// is damaged, and nothing of it is applied.

#include "CAtomicFile.h"
#include "CFileHold.h"
#include "CStringArray.h"

#include <functional>
#include <memory>
#include <vector>

class CFileException;

class CAtomicFileSet {
public:
    // Whether a save that writes the files so named (names in the journal's
    // folder) may remove the file of that folder named sFileName; asked once
    // every file written is in place.
    typedef std::function<bool(const CString& sFileName, const CStringArray& saWrittenNames)> RemovableTest;
    // Whether a journal may name the file of its folder named sFileName.
    typedef std::function<bool(const CString& sFileName)> NameTest;
    // The files a journal may name and those its save may remove, as the
    // owner of the folder's files rules.
    struct JournalRules {
        NameTest mayName;
        RemovableTest isRemovable;
    };

    // Holds the journal and finishes the save an earlier process left in it.
    CAtomicFileSet(LPCTSTR lpszJournalPath, JournalRules rules);
    CAtomicFileSet(const CAtomicFileSet&) = delete;
    CAtomicFileSet& operator=(const CAtomicFileSet&) = delete;
    ~CAtomicFileSet();

// Operations. Failures throw CFileException naming the target.
    // The file beside a target in the journal's folder, open for writing.
    CAtomicFile& Add(LPCTSTR lpszTargetPath);
    // A file of the journal's folder that goes once the save is committed,
    // and stays when it is not. A file that cannot be removed then stays.
    void Remove(LPCTSTR lpszPath);
    // FALSE, with the failure in pError, when the save stands but a target
    // could not be replaced after the decision: the next Recover completes it.
    // whileHeld runs once the files are in place (bAllPlaced), or as far as
    // the replace got, before the journal is let go: what it reads of them
    // no other save has written over yet.
    BOOL Commit(CFileException* pError = nullptr, const std::function<void(bool bAllPlaced)>& whileHeld = nullptr);

    // The number of lines of the earlier journal that name a file the rules
    // do not allow; when there is one, nothing of that journal was applied.
    int GetLinesPassedOver() const { return m_nPassedOver; }

    // Finishes the save a journal nobody holds records. Returns the number
    // of its lines that name a file the rules do not allow: when there is
    // one, the journal is damaged, nothing of it is applied, and it goes.
    static int Recover(LPCTSTR lpszJournalPath, const JournalRules& rules);

private:
    static int RecoverHeld(CFileHold& journal, const JournalRules& rules);
    static void RemoveEarlierJournalBeside(const CString& sJournal);
    void CheckTargetsReplaceable() const;
    void ReplaceAll();
    void RemoveAll() const;
    static CString NameInFolderOf(const CString& sJournal, const CString& sPath);
    static CStringArray RemovedNames(const CStringArray& saWritten, const CStringArray& saRemoved,
                                     const RemovableTest& isRemovable);

    CString m_sJournal;
    CFileHold m_journal;
    int m_nPassedOver = 0;
    JournalRules m_rules;
    CStringArray m_saNames;
    CStringArray m_saRemoved;
    std::vector<std::unique_ptr<CAtomicFile>> m_aFiles;
};
