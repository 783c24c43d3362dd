// CWorkspace saving when the process dies or the disk refuses: a workspace
// of several projects saved by a child process that is killed at each step
// of the save (each file written beside its target, each replace), and a
// save that runs out of disk space. Afterwards the workspace opens as it was
// or as saved, never as a mix, and no file beside a target stays after the
// next save. Native tree only: it forks and limits the file size.

#include "TestWorkspace.h"

#include "platform/afx/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

typedef std::vector<std::string> Texts;

struct CSavedState {
    Texts m_aNames;
    std::vector<int> m_aNumbers;
    bool operator==(const CSavedState& other) const
    {
        return m_aNames == other.m_aNames && m_aNumbers == other.m_aNumbers;
    }
};

std::ostream& operator<<(std::ostream& out, const CSavedState& state)
{
    for (size_t i = 0; i < state.m_aNames.size(); ++i)
        out << state.m_aNumbers[i] << ":" << state.m_aNames[i] << " ";
    return out;
}

// Before: three projects. Saved: the first renamed, the second removed, the
// third renamed, a fourth added.
const CSavedState kBefore = {{"Hall", "Stairs", "Roof"}, {1, 2, 3}};
const CSavedState kSaved = {{"Hall 2", "Roof 2", "Cellar"}, {1, 3, 4}};
// Saved as: another workspace of two projects in place of the three.
const CSavedState kSavedOver = {{"Cellar", "Attic"}, {1, 2}};

std::string SaveBefore(CTestFiles& files)
{
    const std::string sPath = files.Workspace("ws");
    files.Track(sPath + ".~sv");
    CTestWorkspace workspace;
    for (const std::string& sName : kBefore.m_aNames)
        workspace.AddProject(sName.c_str());
    EXPECT_TRUE(workspace.SaveWorkspace(sPath.c_str()));
    return sPath;
}

// The user's changes, made to the workspace opened from sPath.
void ChangeToSaved(CTestWorkspace& workspace, const std::string& sPath)
{
    ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));
    workspace.Project(0).m_sName = "Hall 2";
    workspace.Project(2).m_sName = "Roof 2";
    workspace.RemoveProject(1);
    workspace.m_saDeletedProjectFiles.Add((sPath + ".002").c_str());
    workspace.AddProject("Cellar");
}

// Another workspace, saved as the file sPath once the user agreed to
// replace it.
void MakeAnotherWorkspace(CTestWorkspace& workspace, const std::string& sPath)
{
    for (const std::string& sName : kSavedOver.m_aNames)
        workspace.AddProject(sName.c_str());
    workspace.AgreeToTheFileThere(sPath);
}

// A save of a workspace that a kill interrupts: the user's changes, saved
// onto the workspace's own file (the files of deleted projects go) or onto
// another workspace's file, and what the save leaves.
struct CKilledSave {
    void (*change)(CTestWorkspace& workspace, const std::string& sPath);
    CSavedState saved;
    const char* lpszLeftOver;  // the project file that goes with the save
};

const CKilledSave kSaveOfChanges = {ChangeToSaved, kSaved, ".002"};
const CKilledSave kSaveAsOverTheWorkspace = {MakeAnotherWorkspace, kSavedOver, ".003"};

CSavedState Open(const std::string& sPath)
{
    CTestWorkspace workspace;
    EXPECT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));
    EXPECT_EQ(Texts{}, workspace.m_aErrors);
    return {workspace.Names(), workspace.Numbers()};
}

// Files of the workspace's save that are not the workspace's own: files
// beside a target (the workspace file's is named without its extension's
// dot) and the save's journal.
Texts StrayFiles(const std::string& sPath)
{
    const std::string sStem = sPath.substr(0, sPath.rfind('.'));
    Texts aStray;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string sName = entry.path().filename().string();
        if (sName.compare(0, sStem.size(), sStem) == 0 && sName.find('~') != std::string::npos)
            aStray.push_back(sName);
    }
    return aStray;
}

int g_nKillAtStep = 0;
int g_nStep = 0;

void KillAtChosenStep(CAtomicFile::SaveStep, const CString&)
{
    if (++g_nStep == g_nKillAtStep)
        std::raise(SIGKILL);
}

// Saves in a child process that is killed at step nStep of the save. False
// when the save ended before that step.
bool SaveKilledAtStep(const CKilledSave& save, const std::string& sPath, int nStep)
{
    const pid_t pid = fork();
    if (pid == 0) {
        g_nKillAtStep = nStep;
        CAtomicFile::SetSaveStepHook(KillAtChosenStep);
        CTestWorkspace workspace;
        save.change(workspace, sPath);
        const bool bSaved =
            !::testing::Test::HasFailure() && workspace.SaveWorkspace(sPath.c_str());
        _exit(bSaved ? 0 : 1);
    }
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    if (WIFSIGNALED(nStatus))
        return WTERMSIG(nStatus) == SIGKILL;
    EXPECT_EQ(0, WEXITSTATUS(nStatus));
    return false;
}

// After each kill the workspace opens as before or as saved, the project
// file that goes with the save is there exactly when the workspace opens as
// before, and a following save leaves nothing beside the files.
void ExpectBeforeOrSavedAtEveryKill(const CKilledSave& save)
{
    std::vector<CSavedState> aOpened;
    for (int nStep = 1;; ++nStep) {
        SCOPED_TRACE("killed at step " + std::to_string(nStep));
        CTestFiles files;
        const std::string sPath = SaveBefore(files);
        const bool bKilled = SaveKilledAtStep(save, sPath, nStep);

        aOpened.push_back(Open(sPath));
        EXPECT_TRUE(aOpened.back() == kBefore || aOpened.back() == save.saved) << aOpened.back();
        EXPECT_EQ(aOpened.back() == kBefore, FileExists(sPath + save.lpszLeftOver));
        CTestWorkspace workspace;
        ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));
        ASSERT_TRUE(workspace.SaveWorkspace(sPath.c_str()));
        EXPECT_EQ(Texts{}, StrayFiles(sPath));
        if (!bKilled)
            break;
    }
    // The first kill comes before anything is decided, the save that ran
    // through wrote the changes.
    EXPECT_EQ(kBefore, aOpened.front());
    EXPECT_EQ(save.saved, aOpened.back());
}

// The bytes of a pipe until every writer closed it, at most nMax.
ssize_t ReadAll(int nFrom, char* pBuffer, size_t nMax)
{
    size_t nRead = 0;
    ssize_t nNow = 0;
    while (nRead < nMax && (nNow = read(nFrom, pBuffer + nRead, nMax - nRead)) > 0)
        nRead += static_cast<size_t>(nNow);
    return static_cast<ssize_t>(nRead);
}

// One of two programs saving at one moment: makes its changes and checks,
// as Save does, what it saves over (prepare, false when the check fails);
// says so through nReady, waits for the word to save, then saves. Ends with
// 0 when saved, 1 when told that the other program was saving or saved
// after the check, 2 otherwise.
pid_t StartProgramSaving(const std::string& sPath, const std::function<bool(CTestWorkspace&)>& prepare, int nReady,
                         int nGo)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    CTestWorkspace workspace;
    if (!prepare(workspace))
        _exit(2);
    char go = 0;
    const bool bReady = write(nReady, "r", 1) == 1;
    close(nReady);
    if (!bReady || read(nGo, &go, 1) != 1)
        _exit(2);
    if (workspace.SaveWorkspace(sPath.c_str()))
        _exit(0);
    const bool bOtherSaving = workspace.m_aErrors.size() == 1 &&
                              workspace.m_aErrors[0].find("Another program is saving") == 0;
    const bool bOvertaken = workspace.m_aErrors.empty() && workspace.IsOvertaken();
    _exit(bOtherSaving || bOvertaken ? 1 : 2);
}

// Starts the two programs, lets them save at once once both are ready, and
// returns which of them saved.
std::vector<int> SaveAtOnce(const std::string& sPath, const std::function<bool(CTestWorkspace&)> aPrepare[2])
{
    int ready[2];
    int go[2];
    std::vector<int> aSaved;
    if (pipe(ready) != 0 || pipe(go) != 0) {
        ADD_FAILURE() << "no pipe";
        return aSaved;
    }
    const pid_t aPrograms[] = {StartProgramSaving(sPath, aPrepare[0], ready[1], go[0]),
                               StartProgramSaving(sPath, aPrepare[1], ready[1], go[0])};
    close(ready[1]);  // each program closes its end once it checked, or ends
    char aReady[3] = {};
    EXPECT_EQ(2, ReadAll(ready[0], aReady, sizeof(aReady)));
    EXPECT_EQ(2, write(go[1], "gg", 2));
    for (int i = 0; i < 2; ++i) {
        int nStatus = 0;
        waitpid(aPrograms[i], &nStatus, 0);
        EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) != 2) << "program " << i;
        if (WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0)
            aSaved.push_back(i);
    }
    for (int nEnd : {ready[0], go[0], go[1]})
        close(nEnd);
    return aSaved;
}

// Renames every project of the workspace opened with its mark and checks,
// as Save does, that no other program saved it since it was opened.
bool RenameEveryProject(CTestWorkspace& workspace, const std::string& sPath, const std::string& sMark)
{
    if (workspace.ReadWorkspace(sPath.c_str()) == nullptr)
        return false;
    for (size_t i = 0; i < workspace.Names().size(); ++i)
        workspace.Project(static_cast<int>(i)).m_sName += sMark.c_str();
    return workspace.FinishUnfinishedSave(sPath.c_str()) && !workspace.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk();
}

// Two programs hold a workspace of 30 projects, each changes every project
// and checks that no one else saved it since, and both save at the same
// moment: one save goes through; the other waits for it and finds the
// workspace saved after its check, or is told that the other is saving, and
// writes nothing. The workspace opens whole with each project once, as the
// save that went through wrote it, and no file of a save stays behind.
TEST(CWorkspaceSaveFaults, TwoSavesAtTheSameMomentEndAsOneSaveAndNeitherListsAProjectTwice)
{
    for (int nTry = 0; nTry < 4; ++nTry) {
        SCOPED_TRACE("try " + std::to_string(nTry));
        CTestFiles files;
        // Each program that opens the workspace gives its 30 projects free
        // numbers of their own, above those of the files there.
        const std::string sPath = files.Workspace("W", 99);
        files.Track(sPath + ".~sv");
        Texts aOriginal;
        {
            CTestWorkspace first;
            for (int i = 1; i <= 30; ++i) {
                aOriginal.push_back("P" + std::to_string(i));
                first.AddProject(aOriginal.back().c_str());
            }
            ASSERT_TRUE(first.SaveWorkspace(sPath.c_str()));
        }
        const char* aMarks[] = {" A", " B"};
        const std::function<bool(CTestWorkspace&)> aPrepare[2] = {
            [&](CTestWorkspace& workspace) { return RenameEveryProject(workspace, sPath, aMarks[0]); },
            [&](CTestWorkspace& workspace) { return RenameEveryProject(workspace, sPath, aMarks[1]); }};
        const std::vector<int> aSaved = SaveAtOnce(sPath, aPrepare);

        ASSERT_EQ(1u, aSaved.size());
        Texts aSavedNames;
        for (const std::string& sName : aOriginal)
            aSavedNames.push_back(sName + aMarks[aSaved[0]]);
        std::sort(aSavedNames.begin(), aSavedNames.end());
        CTestWorkspace reopened;
        ASSERT_NE(nullptr, reopened.ReadWorkspace(sPath.c_str()));
        EXPECT_EQ(Texts{}, reopened.m_aErrors);
        Texts aNames = reopened.Names();
        std::sort(aNames.begin(), aNames.end());
        EXPECT_EQ(aSavedNames, aNames);
        EXPECT_EQ(Texts{}, StrayFiles(sPath));
    }
}

// Two programs, each with two new projects of its own, chose one new name
// in the save dialog, no file being there, and save at the same moment: one
// save goes through, the other finds the file there once it holds the
// journal, or is told that the other is saving, and writes nothing. The
// workspace holds the two projects of the save that went through, and no
// file of a save stays behind.
TEST(CWorkspaceSaveFaults, TwoSavesUnderOneNewNameAtOnceEndAsOneSave)
{
    for (int nTry = 0; nTry < 10; ++nTry) {
        SCOPED_TRACE("try " + std::to_string(nTry));
        CTestFiles files;
        const std::string sPath = files.Workspace("N");
        files.Track(sPath + ".~sv");
        const char* aMarks[] = {"A", "B"};
        const auto chooseTheName = [&](CTestWorkspace& workspace, const char* lpszMark) {
            workspace.AddProject((std::string(lpszMark) + "1").c_str());
            workspace.AddProject((std::string(lpszMark) + "2").c_str());
            workspace.AgreeToTheFileThere(sPath);
            return !FileExists(sPath);
        };
        const std::function<bool(CTestWorkspace&)> aPrepare[2] = {
            [&](CTestWorkspace& workspace) { return chooseTheName(workspace, aMarks[0]); },
            [&](CTestWorkspace& workspace) { return chooseTheName(workspace, aMarks[1]); }};

        const std::vector<int> aSaved = SaveAtOnce(sPath, aPrepare);

        ASSERT_EQ(1u, aSaved.size());
        const std::string sSaver = aMarks[aSaved[0]];
        EXPECT_EQ((CSavedState{{sSaver + "1", sSaver + "2"}, {1, 2}}), Open(sPath));
        EXPECT_EQ(Texts{}, StrayFiles(sPath));
    }
}

// A workspace of projects of those names, saved at sPath by a program
// before this one.
void SaveAnEarlierWorkspace(const std::string& sPath, const Texts& aNames)
{
    CTestWorkspace earlier;
    for (const std::string& sName : aNames)
        earlier.AddProject(sName.c_str());
    ASSERT_TRUE(earlier.SaveWorkspace(sPath.c_str()));
}

// Starts act in another process, as another program on the same folder.
pid_t StartAnotherProgram(const std::function<bool()>& act)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(act() ? 0 : 1);
    return pid;
}

// Waits for the other program's end: whether its act succeeded.
bool EndOfAnotherProgram(pid_t pid)
{
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
}

bool InAnotherProgram(const std::function<bool()>& act)
{
    return EndOfAnotherProgram(StartAnotherProgram(act));
}

// Another program opens the workspace sPath, makes its change and saves.
bool AnotherProgramSaves(const std::string& sPath, const std::function<void(CTestWorkspace&)>& change)
{
    return InAnotherProgram([&] {
        CTestWorkspace other;
        if (other.ReadWorkspace(sPath.c_str()) == nullptr)
            return false;
        change(other);
        return other.SaveWorkspace(sPath.c_str()) != FALSE;
    });
}

// A workspace of two projects, P1 and P2, saved at sPath and read here,
// where the second is renamed "P2 here".
void ReadTwoProjectsAndRenameTheSecond(const std::string& sPath, CTestWorkspace& here)
{
    {
        CTestWorkspace saved;
        saved.AddProject("P1");
        saved.AddProject("P2");
        ASSERT_TRUE(saved.SaveWorkspace(sPath.c_str()));
    }
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
    here.Project(1).m_sName = "P2 here";
}

// This window has read a workspace of two projects and renamed the second:
// the start of each race with another program below.
class CWorkspaceSaveRace : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_files.Track(m_sPath + ".~sv");
        ASSERT_NO_FATAL_FAILURE(ReadTwoProjectsAndRenameTheSecond(m_sPath, m_here));
    }

    CTestFiles m_files;
    const std::string m_sPath = m_files.Workspace("W");
    CTestWorkspace m_here;
};

// Another program saves two projects of its own onto the file this program
// is about to save over, after this one's question was answered and before
// its save holds the journal: a new name, another workspace the user agreed
// to replace, this workspace's own file. This save writes nothing and the
// question comes again; the other program's files stay byte for byte.
TEST(CWorkspaceSaveFaults, AnotherProgramsSaveAfterTheQuestionIsNeverSavedOver)
{
    struct Row {
        const char* lpszCase;
        bool bWorkspaceThere;
        bool bOwnFile;
    };
    const Row rows[] = {
        {"a new name", false, false},
        {"another workspace agreed to replace", true, false},
        {"its own file", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = files.Workspace("W");
        files.Track(sPath + ".~sv");
        if (row.bWorkspaceThere) {
            ASSERT_NO_FATAL_FAILURE(SaveAnEarlierWorkspace(sPath, {"W1", "W2"}));
        }
        CTestWorkspace here;
        ASSERT_NO_FATAL_FAILURE(ChooseTheFileToSaveOver(here, sPath, row.bOwnFile));

        ASSERT_TRUE(InAnotherProgram([&] {
            CTestWorkspace other;
            other.AddProject("A1");
            other.AddProject("A2");
            return other.SaveOver(sPath) != FALSE;
        }));
        const std::vector<Bytes> aTheirs = FilesOf(sPath, {"", ".001", ".002"});

        EXPECT_FALSE(here.SaveWorkspace(sPath.c_str()));
        EXPECT_TRUE(here.IsOvertaken());
        EXPECT_EQ(Texts{}, here.m_aErrors);
        EXPECT_FALSE(here.SaveDecisionFor(sPath.c_str()).IsAsAgreed());
        EXPECT_TRUE(aTheirs == FilesOf(sPath, {"", ".001", ".002"}));
        EXPECT_EQ((CSavedState{{"A1", "A2"}, {1, 2}}), Open(sPath));
        EXPECT_EQ(Texts{}, StrayFiles(sPath));
    }
}

// The replace question asked again after another program saved between this
// program's Yes and its hold knows why it asks: the file the user agreed to
// replace changed since, or, where he chose a name no file had, a file was
// made there since, which he never agreed to replace. Either way it names
// the other's project files. Only a Yes given to the other program's save
// lets this save go over it, and then this program's projects stand there.
TEST(CWorkspaceSaveFaults, AReplaceQuestionAskedAgainAfterAnotherProgramsSaveKnowsWhy)
{
    struct Row {
        const char* lpszCase;
        bool bFileThere;  // when the user chose the name
        bool bChangedSinceAgreed;
        bool bMadeSinceNameChosen;
    };
    const Row rows[] = {
        {"another workspace's file, saved again", true, true, false},
        {"a new name, a file made there (the loser of a new-name race)", false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = files.Workspace("W");
        files.Track(sPath + ".~sv");
        if (row.bFileThere) {
            ASSERT_NO_FATAL_FAILURE(SaveAnEarlierWorkspace(sPath, {"W1"}));
        }
        CTestWorkspace here;
        here.AddProject("H1");
        here.AgreeToTheFileThere(sPath);
        ASSERT_TRUE(here.SaveDecisionFor(sPath.c_str()).IsAsAgreed());

        ASSERT_TRUE(InAnotherProgram([&] {
            CTestWorkspace other;
            other.AddProject("A1");
            other.AddProject("A2");
            return other.SaveOver(sPath) != FALSE;
        }));

        EXPECT_FALSE(here.SaveWorkspace(sPath.c_str()));
        EXPECT_TRUE(here.IsOvertaken());
        const CSaveDecision asked = here.SaveDecisionFor(sPath.c_str());
        EXPECT_EQ(row.bChangedSinceAgreed, asked.IsChangedSinceAgreed());
        EXPECT_EQ(row.bMadeSinceNameChosen, asked.IsMadeSinceNameChosen());
        EXPECT_EQ(2u, asked.ProjectFilesNotHeld().size());
        EXPECT_EQ((CSavedState{{"A1", "A2"}, {1, 2}}), Open(sPath));

        here.AgreeToSaveOver(asked.AgreementTo({}));
        const CSaveDecision agreed = here.SaveDecisionFor(sPath.c_str());
        EXPECT_FALSE(agreed.IsChangedSinceAgreed());
        EXPECT_FALSE(agreed.IsMadeSinceNameChosen());
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
        EXPECT_EQ((CSavedState{{"H1"}, {1}}), Open(sPath));
        EXPECT_EQ(Texts{}, StrayFiles(sPath));
    }
}

// Another program renames the first project and saves; here the second is
// renamed: the question about the other's save would name nothing, and the
// save agrees to the file as it is (as Yes to it does). Before
// this save holds the workspace, the other program saves again with a third
// project: the save writes nothing, and the question asked again knows why
// and names the file this window does not hold. The second Yes saves this
// window's rename beside both of the other's changes.
TEST_F(CWorkspaceSaveRace, AnotherProgramsSaveBetweenTheQuestionAndTheHoldIsAskedAbout)
{
    ASSERT_TRUE(AnotherProgramSaves(m_sPath, [](CTestWorkspace& other) { other.Project(0).m_sName = "P1 there"; }));
    EXPECT_TRUE(m_here.SaveDecisionFor(m_sPath.c_str()).LeavesNothingToDecide());
    EXPECT_EQ(Texts{}, m_here.SayYesToTheQuestion(m_sPath));

    ASSERT_TRUE(AnotherProgramSaves(m_sPath, [](CTestWorkspace& other) { other.AddProject("A3"); }));
    const std::vector<Bytes> aTheirs = FilesOf(m_sPath, {"", ".001", ".002", ".003"});
    EXPECT_FALSE(m_here.SaveWorkspace(m_sPath.c_str()));
    EXPECT_TRUE(m_here.IsOvertaken());
    EXPECT_TRUE(aTheirs == FilesOf(m_sPath, {"", ".001", ".002", ".003"}));
    const CSaveDecision again = m_here.SaveDecisionFor(m_sPath.c_str());
    EXPECT_TRUE(again.IsChangedSinceAgreed());
    ASSERT_EQ(1u, again.ProjectFilesNotHeld().size());
    EXPECT_EQ(CString("A3"), again.ProjectFilesNotHeld()[0].m_sProjectName);

    EXPECT_EQ(Texts{}, m_here.SayYesToTheQuestion(m_sPath));
    ASSERT_TRUE(m_here.SaveWorkspace(m_sPath.c_str()));
    EXPECT_EQ(Texts{}, m_here.m_aErrors);
    EXPECT_EQ((CSavedState{{"P1 there", "P2 here", "A3"}, {1, 2, 3}}), Open(m_sPath));
    EXPECT_EQ(Texts{}, StrayFiles(m_sPath));
}

// Another program deletes the first project and saves: the question here
// names it. Before this save holds the workspace, the other program deletes
// the last project it had and saves again, its list now empty. The file is
// still this workspace's: this save writes nothing, and the question asked
// again knows why and names the project this window changed and the other
// deleted. Yes keeps this window's change and the other's first deletion.
TEST_F(CWorkspaceSaveRace, AnotherProgramsDeletionOfEveryProjectBetweenTheQuestionAndTheHoldIsAskedAbout)
{
    ASSERT_TRUE(InAnotherProgram([&] { return AnotherProgramDeletesAProject(m_sPath, 0); }));
    ASSERT_EQ(1u, m_here.SaveDecisionFor(m_sPath.c_str()).ProjectsDeletedElsewhere(false).size());
    m_here.SayYesToTheQuestion(m_sPath);

    ASSERT_TRUE(InAnotherProgram([&] { return AnotherProgramDeletesAProject(m_sPath, 0); }));
    const std::vector<Bytes> aTheirs = FilesOf(m_sPath, {"", ".001", ".002"});
    EXPECT_FALSE(m_here.SaveWorkspace(m_sPath.c_str()));
    EXPECT_TRUE(m_here.IsOvertaken());
    EXPECT_TRUE(aTheirs == FilesOf(m_sPath, {"", ".001", ".002"}));
    const CSaveDecision again = m_here.SaveDecisionFor(m_sPath.c_str());
    EXPECT_TRUE(again.IsChangedSinceAgreed());
    EXPECT_EQ(1u, again.ProjectsDeletedElsewhere(true).size());

    m_here.SayYesToTheQuestion(m_sPath);
    ASSERT_TRUE(m_here.SaveWorkspace(m_sPath.c_str()));
    EXPECT_EQ(Texts{}, m_here.m_aErrors);
    EXPECT_EQ((CSavedState{{"P2 here"}, {2}}), Open(m_sPath));
    EXPECT_EQ(Texts{}, StrayFiles(m_sPath));
}

// The question stamps the workspace file before it reads its list, and
// lists the folder only once it asks about a project file. Another
// program's save between the two shows in the project files the listing
// finds, never in the stamp the user agrees to: the save under the journal's
// hold finds another file than the one agreed to, writes nothing and asks
// again.
TEST_F(CWorkspaceSaveRace, AnotherProgramsSaveBeforeTheQuestionListsTheFolderIsNotAgreedTo)
{
    const CSaveFacts asked = CSaveFacts::Gather(m_sPath.c_str(), true);

    ASSERT_TRUE(AnotherProgramSaves(m_sPath, [](CTestWorkspace& other) { other.AddProject("A3"); }));
    const std::vector<Bytes> aTheirs = FilesOf(m_sPath, {"", ".001", ".002", ".003"});

    EXPECT_TRUE(asked.IsFileUnder(3));
    m_here.AgreeToSaveOver(CSaveDecision(asked, CSaveDecision::Window()).AgreementTo({}));
    EXPECT_FALSE(m_here.SaveWorkspace(m_sPath.c_str()));
    EXPECT_TRUE(m_here.IsOvertaken());
    EXPECT_TRUE(aTheirs == FilesOf(m_sPath, {"", ".001", ".002", ".003"}));
}

// The other program's signal to open the workspace, given once by this
// program's save as it puts its files in place, under the journal's hold.
int s_nOpenSignal = -1;

void LetTheOtherProgramOpen(CAtomicFile::SaveStep, const CString&)
{
    if (s_nOpenSignal < 0)
        return;
    const char cGo = 1;
    EXPECT_EQ(1, write(s_nOpenSignal, &cGo, 1));
    close(std::exchange(s_nOpenSignal, -1));
    usleep(300 * 1000);  // lets the other program reach the journal, not for a result
}

// This window saves; another program, told once the save holds the journal,
// opens the workspace (waiting for the save) and then does what act does.
// True when the save went through and the other program read the
// workspace and act succeeded.
bool SaveWhileAnotherProgramOpens(CTestWorkspace& here, const std::string& sPath,
                                  const std::function<bool(CTestWorkspace& there)>& act)
{
    int aSignal[2] = {-1, -1};
    if (pipe(aSignal) != 0)
        return false;
    const pid_t other = StartAnotherProgram([&] {
        close(aSignal[1]);
        char cGo = 0;
        CTestWorkspace there;
        return read(aSignal[0], &cGo, 1) == 1 && there.ReadWorkspace(sPath.c_str()) != nullptr && act(there);
    });
    close(aSignal[0]);
    s_nOpenSignal = aSignal[1];
    CAtomicFile::SetSaveStepHook(LetTheOtherProgramOpen);
    const BOOL bSaved = here.SaveWorkspace(sPath.c_str());
    CAtomicFile::SetSaveStepHook(nullptr);
    if (s_nOpenSignal >= 0)
        close(std::exchange(s_nOpenSignal, -1));
    const bool bOtherDone = EndOfAnotherProgram(other);
    return bSaved && bOtherDone;
}

// Another program opens the workspace while this window's save holds the
// journal: it waits for the save, reads what it wrote, renames a project and
// saves. This window keeps the stamps of its own files, taken before it let
// go of the journal, so its next save finds the other's and writes nothing
// over it.
TEST_F(CWorkspaceSaveRace, AnotherProgramsSaveWaitingForThisSavesHoldIsNotTakenForThisWindows)
{
    ASSERT_TRUE(SaveWhileAnotherProgramOpens(m_here, m_sPath, [&](CTestWorkspace& there) {
        there.Project(0).m_sName = "P1 there";
        return there.SaveWorkspace(m_sPath.c_str()) != FALSE;
    }));
    EXPECT_EQ((CSavedState{{"P1 there", "P2 here"}, {1, 2}}), Open(m_sPath));

    const std::vector<Bytes> aTheirs = FilesOf(m_sPath, {"", ".001", ".002"});
    m_here.Project(1).m_sName = "P2 here again";
    EXPECT_FALSE(m_here.SaveWorkspace(m_sPath.c_str()));
    EXPECT_TRUE(aTheirs == FilesOf(m_sPath, {"", ".001", ".002"}));
}

// Another program opens the workspace while this window's save holds the
// journal, and only reads it. The stamps this window took of the files it
// had just put in place are its own files', so its next save goes through.
TEST_F(CWorkspaceSaveRace, AnotherProgramsOpenWaitingForThisSavesHoldLeavesTheNextSaveFree)
{
    ASSERT_TRUE(SaveWhileAnotherProgramOpens(m_here, m_sPath, [](CTestWorkspace&) { return true; }));

    m_here.Project(1).m_sName = "P2 here again";
    EXPECT_TRUE(m_here.SaveWorkspace(m_sPath.c_str()));
    EXPECT_EQ((CSavedState{{"P1", "P2 here again"}, {1, 2}}), Open(m_sPath));
}

// Two programs whose multiplot settings differ open a workspace with an
// empty multiplot project; each shows that project with its own settings.
// The other program renames it and saves; here a program-wide setting
// recalculates every project, then Save: the question names no project as
// changed in both, no project file is written here, and the rename stays.
TEST(CWorkspaceSaveFaults, AnotherProgramsRenameOfAnUntouchedMultiplotProjectStays)
{
    CTestFiles files;
    const std::string sPath = files.Workspace("W");
    files.Track(sPath + ".~sv");
    {
        CTestWorkspace saved;
        saved.AddProject("P1");
        saved.AddProject("MP").m_ReportInfo.m_bMultiplot = TRUE;
        ASSERT_TRUE(saved.SaveWorkspace(sPath.c_str()));
    }
    CTestWorkspace here;
    here.m_setUp = [](CProjectDoc& project) { SeedMultiplotDisplay(project, 35.0); };
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));

    ASSERT_TRUE(InAnotherProgram([&] {
        CTestWorkspace other;
        other.m_setUp = [](CProjectDoc& project) { SeedMultiplotDisplay(project, 80.0); };
        if (other.ReadWorkspace(sPath.c_str()) == nullptr)
            return false;
        other.Project(1).m_sName = "MP renamed by B";
        return other.SaveWorkspace(sPath.c_str()) != FALSE;
    }));
    const std::vector<Bytes> aTheirs = FilesOf(sPath, {".001", ".002"});
    for (int i = 0; i < 2; ++i)
        here.Project(i).RecalculateUnderNewSettings(0);

    EXPECT_FALSE(here.m_bWorkspaceModified);
    EXPECT_TRUE(here.SaveDecisionFor(sPath.c_str()).LeavesNothingToDecide());
    EXPECT_EQ(Texts{}, here.SayYesToTheQuestion(sPath));
    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

    EXPECT_EQ(Texts{}, here.m_aErrors);
    EXPECT_TRUE(aTheirs == FilesOf(sPath, {".001", ".002"}));
    EXPECT_EQ((CSavedState{{"P1", "MP renamed by B"}, {1, 2}}), Open(sPath));
    EXPECT_EQ((Texts{"P1", "MP renamed by B"}), here.Names());
}

// Another program deletes the second of three projects and saves; this
// program's next save, with nothing changed here, keeps it deleted.
TEST(CWorkspaceSaveFaults, AProjectAnotherProgramDeletedDoesNotComeBack)
{
    CTestFiles files;
    const std::string sPath = files.Workspace("W");
    files.Track(sPath + ".~sv");
    {
        CTestWorkspace saved;
        for (const char* lpszName : {"P1", "P2", "P3"})
            saved.AddProject(lpszName);
        ASSERT_TRUE(saved.SaveWorkspace(sPath.c_str()));
    }
    CTestWorkspace here;
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));

    ASSERT_TRUE(InAnotherProgram([&] { return AnotherProgramDeletesAProject(sPath, 1); }));
    here.SayYesToTheQuestion(sPath);
    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

    EXPECT_EQ(Texts{}, here.m_aErrors);
    EXPECT_EQ((CSavedState{{"P1", "P3"}, {1, 3}}), Open(sPath));
    EXPECT_FALSE(FileExists(sPath + ".002"));
    EXPECT_EQ((Texts{"P1", "P3"}), here.Names());
}

// What one program and another did to the projects of one workspace, and
// what this program's save then asks, names, writes, removes and lists, and
// which projects this window holds afterwards, for every pair of doings.
namespace decision_table {

enum class Here { unchanged, changed, deleted };
enum class There { unchanged, changed, deleted, madeNew };

// What happens to one project both programs acted on; "%s" is its name.
struct Cell {
    Here eHere;
    There eThere;
    const char* lpszNamed;  // how the question names it; "" not at all
    const char* lpszAfter;  // its name in this window afterwards; "" closed
    bool bBroughtBack;      // opened here again, after the others
    bool bWrittenHere;
    bool bRemovedHere;
};

// A change outweighs a deletion on either side; a project the other program
// made stays listed (named); a project deleted on both sides, or changed on
// one side only, asks nothing.
const Cell kCells[] = {
    {Here::unchanged, There::unchanged, "", "%s", false, false, false},
    {Here::unchanged, There::changed, "", "%s there", false, false, false},
    {Here::unchanged, There::deleted, "%s", "", false, false, false},
    {Here::unchanged, There::madeNew, "", "%s", false, false, false},
    {Here::changed, There::unchanged, "", "%s here", false, true, false},
    {Here::changed, There::changed, "%s there", "%s here", false, true, false},
    {Here::changed, There::deleted, "%s here", "%s here", false, true, false},
    {Here::changed, There::madeNew, "", "%s here", false, true, false},
    {Here::deleted, There::unchanged, "", "", false, false, true},
    {Here::deleted, There::changed, "%s there", "%s there", true, false, false},
    {Here::deleted, There::deleted, "", "", false, false, false},
    {Here::deleted, There::madeNew, "", "", false, false, true},
};

// The projects acted on: the one of a workspace of one, the second of
// three, or every one of three.
struct Scope {
    const char* lpszName;
    int nProjects;
    std::vector<int> aActedOn;
};
const Scope kScopes[] = {{"one project", 1, {0}}, {"some", 3, {1}}, {"every project", 3, {0, 1, 2}}};

std::string Formatted(const char* lpszPattern, const std::string& sName)
{
    std::string sText = lpszPattern;
    const size_t nAt = sText.find("%s");
    return nAt == std::string::npos ? sText : sText.replace(nAt, 2, sName);
}

// Deletes the projects at those indexes as the tree's Delete does: the
// project closes, and its file goes at the next save.
void DeleteProjects(CTestWorkspace& workspace, const std::string& sPath, const std::vector<int>& aIndexes)
{
    for (auto it = aIndexes.rbegin(); it != aIndexes.rend(); ++it) {
        const int nNumber = workspace.Project(*it).m_nProjectNumber;
        workspace.RemoveProject(*it);
        workspace.m_saDeletedProjectFiles.Add((sPath + static_cast<LPCTSTR>(CWorkspaceFile::SuffixOf(nNumber))).c_str());
    }
}

void RenameProjects(CTestWorkspace& workspace, const std::vector<int>& aIndexes, const char* lpszMark)
{
    for (int nIndex : aIndexes)
        workspace.Project(nIndex).m_sName += lpszMark;
}

void ActThere(CTestWorkspace& other, const std::string& sPath, There eThere, const std::vector<int>& aActedOn)
{
    if (eThere == There::changed)
        RenameProjects(other, aActedOn, " there");
    else if (eThere == There::deleted)
        DeleteProjects(other, sPath, aActedOn);
    else if (eThere == There::madeNew)
        other.AddProject("New");
}

void ActHere(CTestWorkspace& here, const std::string& sPath, Here eHere, const std::vector<int>& aActedOn)
{
    if (eHere == Here::changed)
        RenameProjects(here, aActedOn, " here");
    else if (eHere == Here::deleted)
        DeleteProjects(here, sPath, aActedOn);
}

// What the save is expected to leave, worked out project by project from
// the cell.
struct Expected {
    std::set<std::string> named;
    Texts aHere;
    CSavedState opened;
    std::set<std::string> written;  // suffixes; "" the workspace file
    std::set<std::string> removed;
};

// The projects of state listed in the order of those numbers.
CSavedState InTheOrderOf(const std::vector<int>& aNumbers, const CSavedState& state)
{
    CSavedState ordered;
    for (int nNumber : aNumbers) {
        const auto it = std::find(state.m_aNumbers.begin(), state.m_aNumbers.end(), nNumber);
        ordered.m_aNumbers.push_back(nNumber);
        ordered.m_aNames.push_back(state.m_aNames[static_cast<size_t>(it - state.m_aNumbers.begin())]);
    }
    return ordered;
}

Expected ExpectedOf(const Cell& cell, const Scope& scope)
{
    Expected expected;
    Texts aBroughtBack;
    std::vector<int> aBroughtBackNumbers;
    for (int i = 0; i < scope.nProjects; ++i) {
        const std::string sName = "P" + std::to_string(i + 1);
        const std::string sSuffix = static_cast<LPCTSTR>(CWorkspaceFile::SuffixOf(i + 1));
        const bool bActedOn = std::count(scope.aActedOn.begin(), scope.aActedOn.end(), i) > 0;
        const std::string sAfter = bActedOn ? Formatted(cell.lpszAfter, sName) : sName;
        if (bActedOn && cell.lpszNamed[0] != 0)
            expected.named.insert(Formatted(cell.lpszNamed, sName));
        if (bActedOn && cell.bWrittenHere)
            expected.written.insert(sSuffix);
        if (bActedOn && cell.bRemovedHere)
            expected.removed.insert(sSuffix);
        if (sAfter.empty())
            continue;
        Texts& rNames = bActedOn && cell.bBroughtBack ? aBroughtBack : expected.aHere;
        rNames.push_back(sAfter);
        (bActedOn && cell.bBroughtBack ? aBroughtBackNumbers : expected.opened.m_aNumbers).push_back(i + 1);
    }
    expected.opened.m_aNames = expected.aHere;
    expected.opened.m_aNames.insert(expected.opened.m_aNames.end(), aBroughtBack.begin(), aBroughtBack.end());
    expected.opened.m_aNumbers.insert(expected.opened.m_aNumbers.end(), aBroughtBackNumbers.begin(),
                                      aBroughtBackNumbers.end());
    expected.aHere.insert(expected.aHere.end(), aBroughtBack.begin(), aBroughtBack.end());
    if (cell.eThere == There::madeNew) {
        expected.named.insert("New");
        expected.opened.m_aNames.push_back("New");
        expected.opened.m_aNumbers.push_back(scope.nProjects + 1);
    }
    // The workspace file is written when the files listed change or a
    // project file is written or removed; the order alone is no change, and
    // the file keeps the other program's.
    std::vector<int> aListedThere;
    for (int i = 0; i < scope.nProjects; ++i) {
        const bool bActedOn = std::count(scope.aActedOn.begin(), scope.aActedOn.end(), i) > 0;
        if (!bActedOn || cell.eThere != There::deleted)
            aListedThere.push_back(i + 1);
    }
    if (cell.eThere == There::madeNew)
        aListedThere.push_back(scope.nProjects + 1);
    if (!expected.written.empty() || !expected.removed.empty() ||
        std::set<int>(aListedThere.begin(), aListedThere.end()) !=
            std::set<int>(expected.opened.m_aNumbers.begin(), expected.opened.m_aNumbers.end()))
        expected.written.insert("");
    else
        expected.opened = InTheOrderOf(aListedThere, expected.opened);
    return expected;
}

// The workspace as a third program opens it; one without projects too.
CSavedState OpenedAfresh(const std::string& sPath)
{
    CTestWorkspace workspace;
    workspace.ReadWorkspace(sPath.c_str());
    EXPECT_EQ(Texts{}, workspace.m_aErrors);
    return {workspace.Names(), workspace.Numbers()};
}

// Every name the question before the save gives, by the project's title.
std::set<std::string> NamedBy(const CSaveDecision& decision)
{
    std::set<std::string> named;
    for (const auto& aFiles :
         {decision.ProjectFilesNotHeld(), decision.ProjectsChangedElsewhere(), decision.ProjectsDeletedElsewhere(false),
          decision.ProjectsDeletedElsewhere(true), decision.ProjectsDeletedHereSavedElsewhere()}) {
        for (const CSaveDecision::ProjectChangedElsewhere& file : aFiles)
            named.insert(static_cast<LPCTSTR>(file.m_sProjectName));
    }
    return named;
}

const std::vector<std::string> kFiles = {"", ".001", ".002", ".003", ".004"};

} // namespace decision_table

// This program and another hold one workspace; each leaves a project
// unchanged, changes it (a rename) or deletes it, and the other may make a
// new one; the other saves first. This program's save asks exactly when the
// question names something, names what Yes does, and Yes leaves the files,
// the list a third program opens and this window's projects as the table
// says: for a workspace of one project, for one project of three and for
// every project of three. Every deletion of the other program stays
// however many it deletes, and a deletion here is never undone unseen.
TEST(CWorkspaceSaveFaults, ASaveDecidesWhatEachProgramDidToEachProjectOfTheWorkspace)
{
    using namespace decision_table;
    int nRow = 0;
    for (const Scope& scope : kScopes) {
        for (const Cell& cell : kCells) {
            SCOPED_TRACE(std::string(scope.lpszName) + ", here " + std::to_string(static_cast<int>(cell.eHere)) +
                         ", there " + std::to_string(static_cast<int>(cell.eThere)));
            CTestFiles files;
            const std::string sPath = files.Workspace(("W" + std::to_string(++nRow)).c_str());
            files.Track(sPath + ".~sv");
            Texts aNames;
            for (int i = 0; i < scope.nProjects; ++i)
                aNames.push_back("P" + std::to_string(i + 1));
            ASSERT_NO_FATAL_FAILURE(SaveAnEarlierWorkspace(sPath, aNames));
            CTestWorkspace here;
            ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
            if (cell.eThere != There::unchanged) {
                ASSERT_TRUE(AnotherProgramSaves(
                    sPath, [&](CTestWorkspace& other) { ActThere(other, sPath, cell.eThere, scope.aActedOn); }));
            }
            ActHere(here, sPath, cell.eHere, scope.aActedOn);
            const std::vector<AfxFileStamp> aBefore = StampsOf(sPath, kFiles);
            const Expected expected = ExpectedOf(cell, scope);

            const CSaveDecision decision = here.SaveDecisionFor(sPath.c_str());
            const bool bAsks = !decision.IsAsAgreed() && !decision.LeavesNothingToDecide();
            EXPECT_EQ(!expected.named.empty(), bAsks);
            EXPECT_EQ(expected.named, NamedBy(decision));
            here.SayYesToTheQuestion(sPath);
            ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

            EXPECT_EQ(Texts{}, here.m_aErrors);
            EXPECT_EQ(expected.aHere, here.Names());
            EXPECT_EQ(expected.opened, OpenedAfresh(sPath));
            const std::vector<AfxFileStamp> aAfter = StampsOf(sPath, kFiles);
            std::set<std::string> written;
            std::set<std::string> removed;
            for (size_t i = 0; i < kFiles.size(); ++i) {
                const bool bThere = FileExists(sPath + kFiles[i]);
                if (bThere && !(aBefore[i] == aAfter[i]))
                    written.insert(kFiles[i]);
                if (!bThere && !(aBefore[i] == AfxFileStamp()))
                    removed.insert(kFiles[i]);
            }
            EXPECT_EQ(expected.written, written);
            EXPECT_EQ(expected.removed, removed);
        }
    }
}

// What this program reads of the workspace file is all the save decides
// on, and one workspace keeps one identity, whatever two programs do in
// turn.
namespace read_and_known {

using decision_table::kFiles;
using decision_table::NamedBy;
using decision_table::OpenedAfresh;

// The files of kFiles that differ between two sets of stamps, and those
// gone: a file written again, even with the same bytes, has another stamp.
std::set<std::string> WrittenBetween(const std::string& sPath, const std::vector<AfxFileStamp>& aBefore)
{
    const std::vector<AfxFileStamp> aAfter = StampsOf(sPath, kFiles);
    std::set<std::string> written;
    for (size_t i = 0; i < kFiles.size(); ++i) {
        if (!(aBefore[i] == aAfter[i]))
            written.insert(kFiles[i]);
    }
    return written;
}

// A workspace of P1, P2 and P3 saved at a path of the test's own.
std::string SavedThreeProjects(CTestFiles& files, const std::string& sName)
{
    const std::string sPath = files.Workspace(sName.c_str());
    files.Track(sPath + ".~sv");
    SaveAnEarlierWorkspace(sPath, {"P1", "P2", "P3"});
    return sPath;
}

// Whether the save onto sPath asks the user first.
bool Asks(const CSaveDecision& decision)
{
    return !decision.IsAsAgreed() && !decision.LeavesNothingToDecide();
}

// File > Save as the user gives it, Yes to the question where it asks;
// whether the save asked is rAsked. False when it failed.
bool SaveSayingYes(CTestWorkspace& workspace, const std::string& sPath, bool& rAsked)
{
    const CSaveDecision decision = workspace.SaveDecisionFor(sPath.c_str());
    rAsked = Asks(decision);
    workspace.AgreeToSaveOver(decision.AgreementTo(decision.ProjectsChangedElsewhere()));
    return workspace.SaveWorkspace(sPath.c_str()) != FALSE && workspace.m_aErrors.empty();
}

// Another program that keeps its workspace open between its acts, each done
// when told, in turn: its window remembers what it read and wrote, as a
// program the user goes back to does.
class CAnotherProgramAtWork {
public:
    typedef std::function<bool(CTestWorkspace& there)> Act;

    explicit CAnotherProgramAtWork(std::vector<Act> acts)
    {
        int aToIt[2] = {-1, -1};
        int aFromIt[2] = {-1, -1};
        EXPECT_EQ(0, pipe(aToIt));
        EXPECT_EQ(0, pipe(aFromIt));
        m_pid = StartAnotherProgram([&] {
            close(aToIt[1]);
            close(aFromIt[0]);
            CTestWorkspace there;
            char cGo = 0;
            for (const Act& act : acts) {
                if (read(aToIt[0], &cGo, 1) != 1)
                    return false;
                const char cDone = act(there) ? 1 : 0;
                if (write(aFromIt[1], &cDone, 1) != 1)
                    return false;
            }
            return true;
        });
        close(aToIt[0]);
        close(aFromIt[1]);
        m_nToIt = aToIt[1];
        m_nFromIt = aFromIt[0];
    }
    CAnotherProgramAtWork(const CAnotherProgramAtWork&) = delete;
    CAnotherProgramAtWork& operator=(const CAnotherProgramAtWork&) = delete;
    ~CAnotherProgramAtWork()
    {
        close(m_nToIt);
        close(m_nFromIt);
        EndOfAnotherProgram(m_pid);
    }

    // Its next act: whether it did what it was to do.
    bool DoesItsNextAct()
    {
        const char cGo = 1;
        char cDone = 0;
        return write(m_nToIt, &cGo, 1) == 1 && read(m_nFromIt, &cDone, 1) == 1 && cDone == 1;
    }

private:
    pid_t m_pid = -1;
    int m_nToIt = -1;
    int m_nFromIt = -1;
};

// The workspace file's bytes as the save finds them, made from the file
// another program saved: as it is, cut short in its list, cut in its
// identity, its identity of other characters.
Bytes AsSaved(const Bytes& bytes)
{
    return bytes;
}

Bytes CutInItsList(const Bytes& bytes)
{
    return Bytes(bytes.begin(), bytes.begin() + 6);
}

// The identity is the last 37 bytes: the mark, its length and 32 digits.
Bytes CutInItsIdentity(const Bytes& bytes)
{
    return Bytes(bytes.begin(), bytes.end() - 20);
}

Bytes IdentityOfOtherCharacters(const Bytes& bytes)
{
    Bytes damaged = bytes;
    damaged[damaged.size() - 1] = 'z';
    return damaged;
}

// A file cut short that a copy still writes: it is whole again once the
// save has waited a step for it.
std::string s_sCopiedPath;
Bytes s_copiedBytes;

void FinishTheCopy(CAtomicFile::SaveStep nStep, const CString&)
{
    if (nStep != CAtomicFile::stepWaitingForHeldFile || s_sCopiedPath.empty())
        return;
    WriteFileBytes(s_sCopiedPath.c_str(), s_copiedBytes);
    s_sCopiedPath.clear();
}

} // namespace read_and_known

// Three projects; here the first is renamed; another program adds a fourth
// and saves. The save here reads the workspace file as that program left
// it, or cut short, or with its identity damaged: a file it can read (a
// damaged identity is none, and its list tells it is this workspace's) is
// asked about by what it lists, the fourth project kept; one it cannot read
// even after its wait is asked about as such, naming nothing, and Yes saves
// this window's projects over it, the fourth project's file left on disk. A
// copy that finishes during the wait is read whole.
TEST(CWorkspaceSaveFaults, ASaveDecidesOnlyOnWhatItReadOfTheWorkspaceFile)
{
    using namespace read_and_known;
    struct Row {
        const char* lpszCase;
        Bytes (*spoil)(const Bytes& bytes);
        bool bCopyFinishes;
        bool bUnread;
    };
    const Row rows[] = {
        {"as the other program saved it", AsSaved, false, false},
        {"cut short in its list", CutInItsList, false, true},
        {"cut short, the copy finishing during the wait", CutInItsList, true, false},
        {"cut in its identity", CutInItsIdentity, false, false},
        {"its identity of other characters", IdentityOfOtherCharacters, false, false},
    };
    int nRow = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = SavedThreeProjects(files, "W" + std::to_string(++nRow));
        ASSERT_FALSE(HasFatalFailure());
        CTestWorkspace here;
        ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
        here.Project(0).m_sName = "P1 here";
        ASSERT_TRUE(AnotherProgramSaves(sPath, [](CTestWorkspace& other) { other.AddProject("P4"); }));
        const Bytes saved = ReadFileBytes(sPath.c_str());
        WriteFileBytes(sPath.c_str(), row.spoil(saved));
        s_sCopiedPath = row.bCopyFinishes ? sPath : std::string();
        s_copiedBytes = saved;
        CAtomicFile::SetSaveStepHook(FinishTheCopy);
        const std::vector<AfxFileStamp> aBefore = StampsOf(sPath, kFiles);

        const CSaveDecision decision = here.SaveDecisionFor(sPath.c_str());
        CAtomicFile::SetSaveStepHook(nullptr);
        EXPECT_TRUE(Asks(decision));
        EXPECT_EQ(row.bUnread, decision.IsWorkspaceFileUnread());
        EXPECT_FALSE(decision.IsAnotherWorkspaceSavedOverIt());
        EXPECT_EQ(row.bUnread ? std::set<std::string>{} : std::set<std::string>{"P4"}, NamedBy(decision));
        here.AgreeToSaveOver(decision.AgreementTo({}));
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

        EXPECT_EQ(Texts{}, here.m_aErrors);
        const CSavedState opened = row.bUnread ? CSavedState{{"P1 here", "P2", "P3"}, {1, 2, 3}}
                                               : CSavedState{{"P1 here", "P2", "P3", "P4"}, {1, 2, 3, 4}};
        EXPECT_EQ(opened, OpenedAfresh(sPath));
        EXPECT_EQ((std::set<std::string>{"", ".001"}), WrittenBetween(sPath, aBefore));
        EXPECT_TRUE(FileExists(sPath + ".004"));
    }
}

// A workspace folder copied by hand: this program opens the copy; another
// opens the original and saves it as the copy (Yes to replacing it). The
// file there is now the other program's workspace, of another identity:
// every later save of either program onto it asks first, and the user's
// answer stands; no deletion of one comes back in the other unseen.
TEST(CWorkspaceSaveFaults, ASaveAsOntoAWorkspaceAnotherProgramHoldsLeavesEachKnowingWhichIsWhich)
{
    using namespace read_and_known;
    CTestFiles files;
    const std::string sOriginal = SavedThreeProjects(files, "W");
    ASSERT_FALSE(HasFatalFailure());
    const std::string sFolder = ::testing::UnitTest::GetInstance()->current_test_info()->name() + std::string("_copy");
    const std::string sPath = sFolder + "/" + sOriginal;
    files.Track(sPath);
    files.Track(sPath + ".~sv");
    for (int n = 1; n <= 9; ++n)
        files.Track(sPath + static_cast<LPCTSTR>(CWorkspaceFile::SuffixOf(n)));
    files.Track(sFolder);
    MakeFolder(sFolder);
    for (const char* lpszSuffix : {"", ".001", ".002", ".003"})
        WriteFileBytes((sPath + lpszSuffix).c_str(), ReadFileBytes((sOriginal + lpszSuffix).c_str()));
    CTestWorkspace here;
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));

    // Its Save As, then its Ctrl+S, which asks: the user cancels.
    CAnotherProgramAtWork other({[&](CTestWorkspace& there) {
                                     return there.ReadWorkspace(sOriginal.c_str()) != nullptr &&
                                            there.SaveOver(sPath) != FALSE;
                                 },
                                 [&](CTestWorkspace& there) {
                                     const CSaveDecision decision = there.SaveDecisionFor(sPath.c_str());
                                     return Asks(decision) && decision.IsAnotherWorkspaceSavedOverIt();
                                 }});
    ASSERT_TRUE(other.DoesItsNextAct());

    // Here, nothing changed: asked, the user cancels, and nothing is written.
    const CSaveDecision unchanged = here.SaveDecisionFor(sPath.c_str());
    EXPECT_TRUE(Asks(unchanged));
    EXPECT_TRUE(unchanged.IsAnotherWorkspaceSavedOverIt());

    // Here P2 deleted: asked, naming P2 as saved there since; Yes keeps it.
    const std::vector<AfxFileStamp> aBefore = StampsOf(sPath, kFiles);
    decision_table::DeleteProjects(here, sPath, {1});
    const CSaveDecision deleted = here.SaveDecisionFor(sPath.c_str());
    EXPECT_TRUE(Asks(deleted));
    EXPECT_EQ(std::set<std::string>{"P2"}, NamedBy(deleted));
    here.AgreeToSaveOver(deleted.AgreementTo({}));
    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
    EXPECT_EQ(Texts{}, here.m_aErrors);
    EXPECT_EQ((std::set<std::string>{""}), WrittenBetween(sPath, aBefore));
    const CSavedState listed = {{"P1", "P3", "P2"}, {1, 3, 2}};
    EXPECT_EQ(listed, OpenedAfresh(sPath));

    // The other program's Ctrl+S asks too, and its Cancel writes nothing.
    const std::vector<AfxFileStamp> aHere = StampsOf(sPath, kFiles);
    EXPECT_TRUE(other.DoesItsNextAct());
    EXPECT_EQ(std::set<std::string>{}, WrittenBetween(sPath, aHere));
    EXPECT_EQ(listed, OpenedAfresh(sPath));
}

// A workspace file of an earlier version (no identity) that two programs
// opened is one workspace to both: the other deletes every project and
// saves; this program's save, nothing changed here, asks about each and
// Yes closes them, writing nothing; saves after that in either program
// write nothing either.
TEST(CWorkspaceSaveFaults, AnEarlierVersionsFileOpenedByTwoProgramsKeepsOneIdentity)
{
    using namespace read_and_known;
    CTestFiles files;
    const std::string sPath = SavedThreeProjects(files, "W");
    ASSERT_FALSE(HasFatalFailure());
    const Bytes saved = ReadFileBytes(sPath.c_str());
    WriteFileBytes(sPath.c_str(), Bytes(saved.begin(), saved.end() - 37));
    CTestWorkspace here;
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
    bool bAsked = false;
    CAnotherProgramAtWork other({[&](CTestWorkspace& there) {
                                     if (there.ReadWorkspace(sPath.c_str()) == nullptr)
                                         return false;
                                     decision_table::DeleteProjects(there, sPath, {0, 1, 2});
                                     return SaveSayingYes(there, sPath, bAsked) && !bAsked;
                                 },
                                 [&](CTestWorkspace& there) {
                                     return SaveSayingYes(there, sPath, bAsked) && !bAsked;
                                 }});
    ASSERT_TRUE(other.DoesItsNextAct());
    const std::vector<AfxFileStamp> aBefore = StampsOf(sPath, kFiles);

    const CSaveDecision decision = here.SaveDecisionFor(sPath.c_str());
    EXPECT_TRUE(Asks(decision));
    EXPECT_EQ((std::set<std::string>{"P1", "P2", "P3"}), NamedBy(decision));
    here.AgreeToSaveOver(decision.AgreementTo({}));
    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
    EXPECT_EQ(Texts{}, here.m_aErrors);
    EXPECT_EQ(Texts{}, here.Names());
    EXPECT_EQ(std::set<std::string>{}, WrittenBetween(sPath, aBefore));
    EXPECT_EQ(CSavedState{}, OpenedAfresh(sPath));

    EXPECT_TRUE(other.DoesItsNextAct());
    EXPECT_TRUE(SaveSayingYes(here, sPath, bAsked));
    EXPECT_FALSE(bAsked);
    EXPECT_EQ(std::set<std::string>{}, WrittenBetween(sPath, aBefore));
}

// Each program adds a project and saves, the second saying Yes to the
// question that names the first's; from then on a save in either with
// nothing changed writes no file, whatever order each lists the projects
// in, and the list a third program opens stays.
TEST(CWorkspaceSaveFaults, ASaveWithNothingToWriteWritesNoFile)
{
    using namespace read_and_known;
    CTestFiles files;
    const std::string sPath = SavedThreeProjects(files, "W");
    ASSERT_FALSE(HasFatalFailure());
    CTestWorkspace here;
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
    bool bAsked = false;
    const CAnotherProgramAtWork::Act save = [&](CTestWorkspace& there) { return SaveSayingYes(there, sPath, bAsked); };
    CAnotherProgramAtWork other({[&](CTestWorkspace& there) {
                                     if (there.ReadWorkspace(sPath.c_str()) == nullptr)
                                         return false;
                                     there.AddProject("There");
                                     return SaveSayingYes(there, sPath, bAsked);
                                 },
                                 save, save});
    ASSERT_TRUE(other.DoesItsNextAct());
    here.AddProject("Here");
    ASSERT_TRUE(SaveSayingYes(here, sPath, bAsked));
    EXPECT_TRUE(bAsked);
    const CSavedState listed = OpenedAfresh(sPath);
    EXPECT_EQ((Texts{"P1", "P2", "P3", "Here", "There"}), listed.m_aNames);

    for (int nRound = 0; nRound < 2; ++nRound) {
        SCOPED_TRACE(nRound);
        const std::vector<AfxFileStamp> aBefore = StampsOf(sPath, kFiles);
        EXPECT_TRUE(other.DoesItsNextAct());
        EXPECT_TRUE(SaveSayingYes(here, sPath, bAsked));
        EXPECT_FALSE(bAsked);
        EXPECT_EQ(std::set<std::string>{}, WrittenBetween(sPath, aBefore));
        EXPECT_EQ(listed, OpenedAfresh(sPath));
    }
}

} // namespace

TEST(CWorkspaceSaveFaults, OpensAsBeforeOrAsSavedWhenKilledAtAnyStepOfASave)
{
    ExpectBeforeOrSavedAtEveryKill(kSaveOfChanges);
}

// Save As onto another workspace's file: its project file that the save
// does not write goes with the save, never before it stands.
TEST(CWorkspaceSaveFaults, OpensAsBeforeOrAsSavedWhenKilledAtAnyStepOfASaveOverAnotherWorkspace)
{
    ExpectBeforeOrSavedAtEveryKill(kSaveAsOverTheWorkspace);
}

// The projects' files outgrow what the disk takes: the message names the file
// that could not be written, and every file stays as it was.
TEST(CWorkspaceSaveFaults, KeepsEveryFileWhenTheDiskIsFull)
{
    CTestFiles files;
    const std::string sPath = SaveBefore(files);
    std::vector<Bytes> aBefore;
    for (const char* lpszSuffix : {"", ".001", ".002", ".003"})
        aBefore.push_back(ReadFileBytes((sPath + lpszSuffix).c_str()));
    CTestWorkspace workspace;
    ChangeToSaved(workspace, sPath);
    workspace.Project(0).m_sName = CString('x', 200000);

    // A file may grow no larger than 64 KB: writing beyond fails as on a full disk.
    rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    const BOOL bSaved = workspace.SaveWorkspace(sPath.c_str());
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(bSaved);
    ASSERT_EQ(1u, workspace.m_aErrors.size());
    EXPECT_NE(std::string::npos, workspace.m_aErrors[0].find(sPath + ".001 could not be saved"))
        << workspace.m_aErrors[0];
    std::vector<Bytes> aAfter;
    for (const char* lpszSuffix : {"", ".001", ".002", ".003"})
        aAfter.push_back(ReadFileBytes((sPath + lpszSuffix).c_str()));
    EXPECT_TRUE(aBefore == aAfter);
    EXPECT_EQ(Texts{}, StrayFiles(sPath));
    EXPECT_EQ(kBefore, Open(sPath));
}
