// CAtomicFile against a target another program holds open, as the shell
// holds a file new on the desktop for a moment: only the win tree can hold
// a file so that it cannot be replaced.
#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

namespace {

// Another program's handle on a file, shared for reading and writing but
// not for deleting, so that a replace of the file fails while it is open.
// A thread of its own opens it and closes it once let go; with a moment
// given, it lets go that long after a save first waited for the file.
class CHeldFile {
public:
    CHeldFile(const std::string& sPath, DWORD dwMoment) : m_dwMoment(dwMoment)
    {
        s_hSaveWaits = m_hSaveWaits;
        CAtomicFile::SetSaveStepHook(TellSaveWaits);
        m_holder = std::thread([this, sPath] { Hold(sPath); });
        ::WaitForSingleObject(m_hHeld, INFINITE);
    }
    CHeldFile(const CHeldFile&) = delete;
    CHeldFile& operator=(const CHeldFile&) = delete;
    ~CHeldFile()
    {
        LetGo();
        CAtomicFile::SetSaveStepHook(nullptr);
        s_hSaveWaits = nullptr;
        for (HANDLE hEvent : {m_hHeld, m_hSaveWaits, m_hLetGo})
            ::CloseHandle(hEvent);
    }

    bool IsOpen() const { return m_bOpen; }
    void LetGo()
    {
        ::SetEvent(m_hLetGo);
        if (m_holder.joinable())
            m_holder.join();
    }

private:
    void Hold(const std::string& sPath)
    {
        HANDLE hFile = ::CreateFileA(sPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        m_bOpen = hFile != INVALID_HANDLE_VALUE;
        ::SetEvent(m_hHeld);
        if (m_dwMoment != INFINITE) {
            const HANDLE aEvents[] = {m_hSaveWaits, m_hLetGo};
            if (::WaitForMultipleObjects(2, aEvents, FALSE, INFINITE) == WAIT_OBJECT_0)
                ::Sleep(m_dwMoment);
        } else {
            ::WaitForSingleObject(m_hLetGo, INFINITE);
        }
        if (m_bOpen)
            ::CloseHandle(hFile);
    }
    static void TellSaveWaits(CAtomicFile::SaveStep nStep, const CString&)
    {
        if (nStep == CAtomicFile::stepWaitingForHeldFile && s_hSaveWaits != nullptr)
            ::SetEvent(s_hSaveWaits);
    }

    static HANDLE s_hSaveWaits;
    const DWORD m_dwMoment;
    HANDLE m_hHeld = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE m_hSaveWaits = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE m_hLetGo = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    bool m_bOpen = false;
    std::thread m_holder;
};

HANDLE CHeldFile::s_hSaveWaits = nullptr;

void SaveText(const char* lpszPath, const std::string& sText)
{
    CAtomicFile save;
    ASSERT_TRUE(save.Open(lpszPath));
    save.GetFile().Write(sText.data(), static_cast<UINT>(sText.size()));
    save.Commit();
}

// The text saved by a save of several files that was stopped once it had
// decided, with the text beside its target, finished by the next reader.
void FinishStoppedSave(const char* lpszPath, const std::string& sText)
{
    const CString sJournal = CString(lpszPath) + ".~sv";
    WriteFileBytes(CAtomicFile::TempPathOf(lpszPath), Bytes(sText.begin(), sText.end()));
    WriteFileBytes(sJournal, Bytes{} + "commit\r\n" + lpszPath + "\n");
    CAtomicFileSet::JournalRules rules;
    rules.mayName = [sTarget = CString(lpszPath)](const CString& sName) { return sName == sTarget; };
    rules.isRemovable = [](const CString&, const CStringArray&) { return false; };
    try {
        CAtomicFileSet::Recover(sJournal, rules);
    } catch (const CFileException&) {
        std::remove(static_cast<LPCTSTR>(sJournal));
        std::remove(static_cast<LPCTSTR>(CAtomicFile::TempPathOf(lpszPath)));
        throw;
    }
}

} // namespace

// Held for a moment (300 ms after the save first found it held), the
// target is replaced once let go; held throughout, the save fails with a
// message naming the target as in use, which keeps its bytes, and leaves
// nothing beside it. A save stopped after its decision is finished by the
// next reader the same way.
TEST(CAtomicFile, WaitsForATargetAnotherProgramHoldsForAMomentAndNamesOneItHoldsOn)
{
    struct Row {
        const char* lpszCase;
        void (*save)(const char*, const std::string&);
        DWORD dwMoment;
        bool bReplaced;
    };
    const Row rows[] = {
        {"a save, held for a moment", SaveText, 300, true},
        {"a save, held throughout", SaveText, INFINITE, false},
        {"a stopped save finished, held for a moment", FinishStoppedSave, 300, true},
        {"a stopped save finished, held throughout", FinishStoppedSave, INFINITE, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFilePath path(".txt");
        WriteFileBytes(path.Get(), Bytes{} + "before");
        CString sMessage;
        {
            CHeldFile held(path.Get(), row.dwMoment);
            ASSERT_TRUE(held.IsOpen());
            try {
                row.save(path.Get(), "saved");
            } catch (const CFileException& e) {
                sMessage = e.GetErrorText();
            }
        }

        EXPECT_EQ(Bytes{} + (row.bReplaced ? "saved" : "before"), ReadFileBytes(path.Get()));
        EXPECT_EQ(row.bReplaced ? CString() : CString(path.Get()) + " is in use by another program.", sMessage);
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(CAtomicFile::TempPathOf(path.Get())));
    }
}
