// Behaviours of CWorkspace: saving projects and the workspace file, opening
// in place of the open workspace, merging another workspace, and what each
// leaves behind when a file cannot be read or written.

#include "TestWorkspace.h"

#include "RatedProject.h"

#include "model/ProjectHost.h"

#include "platform/afx/ArchiveBytes.h"
#include "platform/afx/AfxPathLimit.h"
#include "platform/afx/BlockedReplace.h"
#include "platform/afx/CFileHold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

typedef std::vector<std::string> Texts;

// A saved workspace of three projects numbered 1, 2 and 5, project 2 active.
std::string SaveThreeProjects(CTestFiles& files, const char* lpszName)
{
    const std::string sPath = files.Workspace(lpszName);
    CTestWorkspace workspace;
    workspace.AddProject("Hall");
    workspace.AddProject("Stairs");
    CProjectDoc::SetProjectCounter(4);
    workspace.AddProject("Roof");
    workspace.m_nActiveProject = 2;
    EXPECT_TRUE(workspace.SaveWorkspace(sPath.c_str()));
    return sPath;
}

// A folder of the working folder, named with chFill, in which the path of
// the workspace file ws.vsp is nLength characters long.
std::filesystem::path FolderForAWorkspaceOfLength(size_t nLength, char chFill)
{
    const std::filesystem::path base = std::filesystem::current_path();
    const size_t nFolderName = nLength - base.string().size() - std::string("/f/ws.vsp").size() + 1;
    const std::filesystem::path folder = base / std::string(nFolderName, chFill);
    std::filesystem::create_directory(folder);
    return folder;
}

// Another program on the same workspace (one runs per opened file): it opens
// the workspace, adds a project and saves. Returns the project's number.
int AnotherProgramAddsAProject(const std::string& sPath, const char* lpszName)
{
    CTestWorkspace elsewhere;
    EXPECT_NE(nullptr, elsewhere.ReadWorkspace(sPath.c_str()));
    const int nNumber = elsewhere.AddProject(lpszName).m_nProjectNumber;
    EXPECT_TRUE(elsewhere.SaveWorkspace(sPath.c_str()));
    return nNumber;
}

TEST(CWorkspace, SavesOneFilePerProjectAndTheListOfTheirSuffixes)
{
    CTestFiles files;
    const std::string sPath = files.Workspace("ws");
    CTestWorkspace workspace;
    workspace.AddProject("Hall");
    workspace.AddProject("Stairs");
    CProjectDoc::SetProjectCounter(4);
    workspace.AddProject("Roof");
    workspace.m_bWorkspaceModified = true;

    ASSERT_TRUE(workspace.SaveWorkspace(sPath.c_str()));

    EXPECT_TRUE(FileExists(sPath + ".001"));
    EXPECT_TRUE(FileExists(sPath + ".002"));
    EXPECT_TRUE(FileExists(sPath + ".005"));
    EXPECT_EQ((Texts{".001", ".002", ".005"}), workspace.Suffixes());
    EXPECT_EQ(CString(sPath.c_str()), workspace.m_sWorkspacePath);
    EXPECT_EQ(CString((std::string("SavesOneFilePerProjectAndTheListOfTheirSuffixes_ws.vsp")).c_str()),
              workspace.m_sWorkspaceTitle);
    EXPECT_FALSE(workspace.m_bWorkspaceModified);
    EXPECT_EQ(Texts{sPath}, workspace.m_aRecentFiles);
    const CWorkspaceFile file = CWorkspaceFile::Load(sPath.c_str());
    EXPECT_EQ(3, file.m_saProjectSuffixes.GetSize());
}

TEST(CWorkspace, ReopensWithTheSameProjectsNumbersTitleAndActiveProject)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "ws");
    CTestWorkspace workspace;
    workspace.AddProject("Open before");
    workspace.m_saDeletedProjectFiles.Add("other.vsp.004");

    ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));

    EXPECT_EQ((Texts{"Hall", "Stairs", "Roof"}), workspace.Names());
    EXPECT_EQ((std::vector<int>{1, 2, 5}), workspace.Numbers());
    EXPECT_EQ(2, workspace.m_nActiveProject);
    EXPECT_EQ(2, workspace.m_nMarkedActive);
    const std::string sTitle = "ReopensWithTheSameProjectsNumbersTitleAndActiveProject_ws.vsp";
    EXPECT_EQ(CString(sTitle.c_str()), workspace.m_sWorkspaceTitle);
    EXPECT_EQ((Texts{sTitle, sTitle, sTitle}), workspace.m_aTitles);
    EXPECT_FALSE(workspace.m_bWorkspaceModified);
    EXPECT_TRUE(workspace.m_aErrors.empty());
    EXPECT_EQ(0, workspace.m_saDeletedProjectFiles.GetSize());
    // A new project takes a number no open project has.
    EXPECT_EQ(6, workspace.AddProject("New").m_nProjectNumber);
}

TEST(CWorkspace, OpensAFileOfTheFirstSchemaWithTheLastProjectActive)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "ws");
    WriteFileBytes(sPath.c_str(), Bytes{3, 0, 4} + ".001" + Bytes{4} + ".002" + Bytes{4} + ".005" +
                                      Bytes{0xFF, 0xFF, 1, 0, 12, 0} + "CVestolarApp" + Bytes{2} + "ws");
    CTestWorkspace workspace;

    ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));

    EXPECT_EQ(5, workspace.m_nActiveProject);
    EXPECT_EQ(5, workspace.m_nMarkedActive);
}

TEST(CWorkspace, LeavesTheOpenWorkspaceAsItWasWhenTheFileCannotBeRead)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "ws");
    const Bytes corrupt = Bytes{3, 0, 4} + ".001" + Bytes{4} + ".002" + Bytes{4} + ".005" +
                          Bytes{0xFF, 0xFF, 7, 0, 12, 0} + "CVestolarApp" + Bytes{2} + "ws";
    WriteFileBytes(sPath.c_str(), corrupt);
    CTestWorkspace workspace;
    workspace.AddProject("Kept");
    workspace.m_sWorkspacePath = "kept.vsp";
    workspace.m_sWorkspaceTitle = "kept";
    workspace.m_saProjectSuffixes.Add(".001");
    workspace.m_nActiveProject = 1;

    EXPECT_EQ(nullptr, workspace.ReadWorkspace(sPath.c_str()));

    EXPECT_EQ(Texts{"Kept"}, workspace.Names());
    EXPECT_EQ(CString("kept.vsp"), workspace.m_sWorkspacePath);
    EXPECT_EQ(CString("kept"), workspace.m_sWorkspaceTitle);
    EXPECT_EQ(Texts{".001"}, workspace.Suffixes());
    EXPECT_EQ(1, workspace.m_nActiveProject);
    ASSERT_EQ(1u, workspace.m_aErrors.size());
    EXPECT_NE(std::string::npos, workspace.m_aErrors[0].find(sPath + " cannot be read")) << workspace.m_aErrors[0];
    EXPECT_EQ(std::string::npos, workspace.m_aErrors[0].find("CVestolarApp")) << workspace.m_aErrors[0];
    EXPECT_TRUE(workspace.m_aRecentFiles.empty());
}

// The ways a saved workspace of three projects can be damaged on disk.
void TruncateFile(const std::string& sPath, size_t nKeep)
{
    Bytes bytes = ReadFileBytes(sPath.c_str());
    bytes.resize(nKeep);
    WriteFileBytes(sPath.c_str(), bytes);
}

void TruncateSecondProjectFile(const std::string& sPath)
{
    const std::string sProject = sPath + ".002";
    TruncateFile(sProject, ReadFileBytes(sProject.c_str()).size() / 2);
}

void RemoveLastProjectFile(const std::string& sPath)
{
    std::remove((sPath + ".005").c_str());
}

// Count 3, the first suffix, then half of the second.
void CutWorkspaceFileInsideItsSuffixes(const std::string& sPath)
{
    TruncateFile(sPath, 3 + 5 + 3);
}

TEST(CWorkspace, AWorkspaceThatCannotBeReadWholeLeavesTheOpenWorkspaceAndTheFileAsTheyWere)
{
    struct Row {
        const char* lpszDamage;
        void (*damage)(const std::string& sPath);
    };
    const Row rows[] = {
        {"truncated project file", TruncateSecondProjectFile},
        {"missing project file", RemoveLastProjectFile},
        {"workspace file cut inside its suffixes", CutWorkspaceFileInsideItsSuffixes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszDamage);
        CTestFiles files;
        const std::string sPath = SaveThreeProjects(files, "broken");
        row.damage(sPath);
        const Bytes brokenFile = ReadFileBytes(sPath.c_str());
        CTestWorkspace workspace;
        workspace.AddProject("Kept");
        workspace.AddProject("Also kept");
        workspace.m_sWorkspaceTitle = "Untitled";
        workspace.m_nActiveProject = 2;
        workspace.m_bWorkspaceModified = true;

        EXPECT_EQ(nullptr, workspace.ReadWorkspace(sPath.c_str()));

        EXPECT_EQ((Texts{"Kept", "Also kept"}), workspace.Names());
        EXPECT_TRUE(workspace.m_sWorkspacePath.IsEmpty());
        EXPECT_EQ(CString("Untitled"), workspace.m_sWorkspaceTitle);
        EXPECT_EQ(0, workspace.m_saProjectSuffixes.GetSize());
        EXPECT_EQ(2, workspace.m_nActiveProject);
        EXPECT_TRUE(workspace.m_bWorkspaceModified);
        EXPECT_EQ(1u, workspace.m_aErrors.size());
        EXPECT_TRUE(workspace.m_aTitles.empty());
        EXPECT_TRUE(workspace.m_aRecentFiles.empty());
        // The next project is numbered on from the open workspace's.
        EXPECT_EQ(3, workspace.AddProject("Next").m_nProjectNumber);
        EXPECT_EQ(brokenFile, ReadFileBytes(sPath.c_str()));
    }
}

TEST(CWorkspace, DoesNotWriteTheWorkspaceFileWhenAProjectFileCannotBeSaved)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "ws");
    const Bytes before = ReadFileBytes(sPath.c_str());
    CTestWorkspace workspace;
    ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));
    workspace.AddProject("Cellar");  // number 6, whose file cannot be written beside its place
    files.Track(sPath + ".006");
    MakeFolder(std::string(CAtomicFile::TempPathOf((sPath + ".006").c_str())));

    EXPECT_FALSE(workspace.SaveWorkspace(sPath.c_str()));

    EXPECT_EQ(before, ReadFileBytes(sPath.c_str()));
    EXPECT_EQ((Texts{".001", ".002", ".005"}), workspace.Suffixes());
    ASSERT_EQ(1u, workspace.m_aErrors.size());
    EXPECT_NE(std::string::npos, workspace.m_aErrors[0].find(sPath + ".006 could not be saved"));
}

TEST(CWorkspace, RemovesTheFilesOfDeletedProjectsOnlyAfterTheWorkspaceFileWasWritten)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "ws");
    CTestWorkspace workspace;
    ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));
    workspace.RemoveProject(1);
    workspace.m_saDeletedProjectFiles.Add((sPath + ".002").c_str());
    workspace.m_saDeletedProjectFiles.Add((sPath + ".009").c_str());  // already gone

    MakeFolder(std::string(CAtomicFile::TempPathOf(sPath.c_str())));  // the workspace file cannot be written
    EXPECT_FALSE(workspace.SaveWorkspace(sPath.c_str()));
    EXPECT_TRUE(FileExists(sPath + ".002"));
    EXPECT_EQ(2, workspace.m_saDeletedProjectFiles.GetSize());

    files.Track(sPath);  // removes the folder
    ASSERT_TRUE(workspace.SaveWorkspace(sPath.c_str()));
    EXPECT_FALSE(FileExists(sPath + ".002"));
    EXPECT_EQ(0, workspace.m_saDeletedProjectFiles.GetSize());
    EXPECT_EQ((Texts{".001", ".005"}), workspace.Suffixes());
    EXPECT_EQ(1u, workspace.m_aErrors.size());
}

TEST(CWorkspace, SaveUnderANewNameLeavesTheFilesOfDeletedProjectsAlone)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "ws");
    const std::string sNewPath = files.Workspace("copy");
    CTestWorkspace workspace;
    ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));
    workspace.RemoveProject(1);
    workspace.m_saDeletedProjectFiles.Add((sPath + ".002").c_str());

    ASSERT_TRUE(workspace.SaveWorkspace(sNewPath.c_str()));

    EXPECT_TRUE(FileExists(sPath + ".002"));
    EXPECT_TRUE(FileExists(sNewPath + ".005"));
    EXPECT_EQ(0, workspace.m_saDeletedProjectFiles.GetSize());
}

// Saving onto another workspace's file: the project files that file listed
// and the save does not write go with the save; nothing else beside it does.
TEST(CWorkspace, SavingOverAnotherWorkspaceRemovesOnlyTheProjectFilesItListed)
{
    struct Row {
        const char* lpszCase;
        Texts aListed;      // the suffixes the replaced file lists; none: no workspace file
        Texts aRemoved;
        Texts aKept;
    };
    const Row rows[] = {
        {"projects 1, 2 and 5", {".001", ".002", ".005"}, {".005"}, {}},
        {"a project numbered above 999", {".001", ".1000"}, {".1000"}, {}},
        {"names that are no project file's", {".txt", ".05", ".005x", "/../x.005"}, {}, {".txt", ".05", ".005x"}},
        {"no workspace file in the place", {}, {}, {".005"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = files.Workspace("other");
        for (const Texts& aSuffixes : {row.aKept, row.aRemoved}) {
            for (const std::string& sSuffix : aSuffixes) {
                files.Track(sPath + sSuffix);
                WriteFileBytes((sPath + sSuffix).c_str(), Bytes{} + "a file of the other workspace");
            }
        }
        CWorkspaceFile replaced;
        for (const std::string& sSuffix : row.aListed)
            replaced.m_saProjectSuffixes.Add(sSuffix.c_str());
        if (row.aListed.empty())
            WriteFileBytes(sPath.c_str(), Bytes{} + "no workspace file");
        else
            replaced.Save(sPath.c_str());
        CTestWorkspace workspace;
        workspace.AddProject("Hall");
        workspace.AddProject("Stairs");

        ASSERT_TRUE(workspace.SaveOver(sPath));

        for (const std::string& sSuffix : row.aRemoved)
            EXPECT_FALSE(FileExists(sPath + sSuffix)) << sSuffix;
        for (const std::string& sSuffix : row.aKept)
            EXPECT_TRUE(FileExists(sPath + sSuffix)) << sSuffix;
        EXPECT_TRUE(workspace.m_aErrors.empty());
        EXPECT_FALSE(FileExists(sPath + ".~sv"));
        CTestWorkspace reopened;
        ASSERT_NE(nullptr, reopened.ReadWorkspace(sPath.c_str()));
        EXPECT_EQ((Texts{"Hall", "Stairs"}), reopened.Names());
    }
}

// A file of the replaced workspace that cannot be removed stays, is told,
// and is tried again by the next save; the save itself stands.
TEST(CWorkspace, AReplacedProjectFileThatCannotBeRemovedIsToldAndTriedAgain)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "other");
    std::remove((sPath + ".005").c_str());
    MakeFolder(sPath + ".005");
    CTestWorkspace workspace;
    workspace.AddProject("Hall");

    ASSERT_TRUE(workspace.SaveOver(sPath));

    EXPECT_FALSE(FileExists(sPath + ".002"));
    EXPECT_TRUE(FileExists(sPath + ".005"));
    ASSERT_EQ(1u, workspace.m_aErrors.size());
    EXPECT_NE(std::string::npos, workspace.m_aErrors[0].find(sPath + ".005")) << workspace.m_aErrors[0];
    ASSERT_EQ(1, workspace.m_saDeletedProjectFiles.GetSize());
    EXPECT_EQ(CString((sPath + ".005").c_str()), workspace.m_saDeletedProjectFiles[0]);
    EXPECT_FALSE(FileExists(sPath + ".~sv"));
}

// A committed save that a kill left unfinished removes, at the next open,
// the files it removes; a journal with a line that names a file of another
// folder (a journal made by hand) removes nothing at all.
TEST(CWorkspace, AnUnfinishedSaveRemovesOnlyFilesOfTheWorkspacesFolder)
{
    for (const bool bOtherFolderNamed : {false, true}) {
        SCOPED_TRACE(bOtherFolderNamed ? "a file of another folder named too" : "the workspace's file only");
        CTestFiles files;
        const std::string sPath = SaveThreeProjects(files, "ws");
        const std::string sFolder = sPath + "_folder";
        files.Track(sFolder + "/victim");
        files.Track(sFolder);
        MakeFolder(sFolder);
        WriteFileBytes((sFolder + "/victim").c_str(), Bytes{} + "kept");
        WriteFileBytes((sPath + ".009").c_str(), Bytes{} + "removed");
        files.Track(sPath + ".~sv");
        WriteFileBytes((sPath + ".~sv").c_str(), Bytes{} + "commit\n*" + sPath + ".009\n" +
                                                     (bOtherFolderNamed ? "*" + sFolder + "/victim\n" : ""));
        CTestWorkspace workspace;

        ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));

        EXPECT_EQ(bOtherFolderNamed, FileExists(sPath + ".009"));
        EXPECT_TRUE(FileExists(sFolder + "/victim"));
        EXPECT_FALSE(FileExists(sPath + ".~sv"));
    }
}

// Another instance of the program (one runs per opened file) saved the same
// workspace with a new project meanwhile: a plain Save here removes the file
// of the project deleted here, and keeps that project, listed.
TEST(CWorkspace, APlainSaveKeepsTheFileOfAProjectAnotherInstanceAdded)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "ws");
    CTestWorkspace here;
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
    EXPECT_EQ(6, AnotherProgramAddsAProject(sPath, "Cellar"));
    here.RemoveProject(1);
    here.m_saDeletedProjectFiles.Add((sPath + ".002").c_str());
    here.SayYesToTheQuestion(sPath);

    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

    EXPECT_FALSE(FileExists(sPath + ".002"));
    EXPECT_TRUE(FileExists(sPath + ".006"));
    EXPECT_TRUE(here.m_aErrors.empty());
    CTestWorkspace reopened;
    ASSERT_NE(nullptr, reopened.ReadWorkspace(sPath.c_str()));
    EXPECT_EQ((Texts{"Hall", "Roof", "Cellar"}), reopened.Names());
}

// Saved onto another workspace whose project file could not be removed just
// then, the workspace keeps that name for the next save; a new project whose
// number that file still holds takes the next free number, and the next
// save removes the file.
TEST(CWorkspace, ANameKeptForRemovalGoesWithTheNextSaveAndNoNewProjectTakesIt)
{
    CTestFiles files;
    const std::string sPath = files.Workspace("other");
    {
        CTestWorkspace other;
        for (const char* lpszName : {"A", "B", "C"})
            other.AddProject(lpszName);
        ASSERT_TRUE(other.SaveWorkspace(sPath.c_str()));
    }
    std::remove((sPath + ".003").c_str());
    MakeFolder(sPath + ".003");  // in use elsewhere: it cannot be removed now
    CTestWorkspace workspace;
    workspace.AddProject("Hall");
    workspace.AddProject("Stairs");
    ASSERT_TRUE(workspace.SaveOver(sPath));  // the user agreed to replace it
    ASSERT_EQ(1, workspace.m_saDeletedProjectFiles.GetSize());

    files.Track(sPath + ".003");  // no longer in use
    WriteFileBytes((sPath + ".003").c_str(), Bytes{} + "the other workspace's project");
    CProjectDoc& cellar = workspace.AddProject("Cellar");
    EXPECT_EQ(3, cellar.m_nProjectNumber);
    ASSERT_TRUE(workspace.SaveWorkspace(sPath.c_str()));

    EXPECT_EQ(4, cellar.m_nProjectNumber);
    EXPECT_FALSE(FileExists(sPath + ".003"));
    EXPECT_EQ(0, workspace.m_saDeletedProjectFiles.GetSize());
    EXPECT_EQ(1u, workspace.m_aErrors.size());  // the first save's
    CTestWorkspace reopened;
    ASSERT_NE(nullptr, reopened.ReadWorkspace(sPath.c_str()));
    EXPECT_EQ((Texts{"Hall", "Stairs", "Cellar"}), reopened.Names());
}

// A committed journal made or changed by hand: the next open finishes the
// save and removes the workspace's own project files it names, and no
// other file of the folder.
TEST(CWorkspace, AnUnfinishedSaveRemovesNothingButTheWorkspacesProjectFiles)
{
    struct Row {
        const char* lpszCase;
        const char* lpszFile;  // "$" stands for the workspace file, "@" for another one's
        bool bRemoved;
    };
    const Row rows[] = {
        {"a project file of the workspace", "$.009", true},
        {"a project numbered above 999", "$.1000", true},
        {"the workspace's notes", "$_notes.txt", false},
        {"the workspace file", "$", false},
        {"two digits", "$.05", false},
        {"a copy of a project file", "$.009.bak", false},
        {"another workspace's project file", "@.004", false},
        {"a project file the same save writes", "$.001", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = SaveThreeProjects(files, "ws");
        std::string sFile = row.lpszFile;
        sFile.replace(0, 1, sFile[0] == '$' ? sPath : files.Workspace("other"));
        if (!FileExists(sFile)) {
            files.Track(sFile);
            WriteFileBytes(sFile.c_str(), Bytes{} + "a file beside the workspace");
        }
        files.Track(sPath + ".~sv");
        WriteFileBytes((sPath + ".~sv").c_str(), Bytes{} + "commit\n" + sPath + ".001\n" + sPath + "\n*" + sFile + "\n");
        CTestWorkspace workspace;

        ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));

        EXPECT_EQ(!row.bRemoved, FileExists(sFile));
        EXPECT_EQ((Texts{"Hall", "Stairs", "Roof"}), workspace.Names());
        EXPECT_FALSE(FileExists(sPath + ".~sv"));
    }
}

// Whether a save goes onto the workspace's own file decides what it removes
// and whether the user is asked first. Names that differ in case only are
// one file or two as the folder keeps them (two in a Linux folder, which
// Wine shows as it is; one where names are looked up whatever their case).
TEST(CWorkspace, TellsItsOwnFileByTheFileNotByItsName)
{
    CTestFiles files;
    const std::string sPlant = files.Workspace("plant");
    const std::string sPlantUpper = files.Workspace("Plant");
    const std::string sOther = files.Workspace("other");
    WriteFileBytes(sPlant.c_str(), Bytes{} + "plant");
    WriteFileBytes(sPlantUpper.c_str(), Bytes{} + "Plant");
    WriteFileBytes(sOther.c_str(), Bytes{} + "other");
    const bool bFolderTellsCase = ReadFileBytes(sPlant.c_str()) == Bytes{} + "plant";

    struct Row {
        const char* lpszCase;
        std::string sOpen;  // the workspace's file; empty: never saved
        std::string sTarget;
        bool bOwnFile;
    };
    const Row rows[] = {
        {"the same name", sPlant, sPlant, true},
        {"another spelling of the path", sPlant, "./" + sPlant, true},
        {"a name that differs in case only", sPlant, sPlantUpper, !bFolderTellsCase},
        {"another workspace's file", sPlant, sOther, false},
        {"a file not there yet", sPlant, files.Workspace("new"), false},
        {"a workspace never saved", "", sPlant, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestWorkspace workspace;
        workspace.m_sWorkspacePath = row.sOpen.c_str();

        EXPECT_EQ(row.bOwnFile, workspace.IsOwnFile(row.sTarget.c_str()) != FALSE);
    }
}

// A project file that cannot be put in place after the save was decided: the
// message says that the next open completes the save, and it does, the
// deleted project's file included.
TEST(CWorkspace, ASaveThatFailsAfterItsDecisionSaysTheNextOpenCompletesIt)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "ws");
    files.Track(sPath + ".~sv");
    CTestWorkspace workspace;
    ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));
    workspace.Project(0).m_sName = "Hall 2";
    workspace.RemoveProject(1);
    workspace.m_saDeletedProjectFiles.Add((sPath + ".002").c_str());
    workspace.m_bWorkspaceModified = true;
    BOOL bSaved = TRUE;
    {
        CBlockedReplace blocked(sPath + ".001");
        bSaved = workspace.SaveWorkspace(sPath.c_str());
    }

    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(workspace.m_bWorkspaceModified);
    ASSERT_EQ(1u, workspace.m_aErrors.size());
    const std::string& sMessage = workspace.m_aErrors[0];
    EXPECT_NE(std::string::npos, sMessage.find(sPath + ".001")) << sMessage;
    EXPECT_NE(std::string::npos,
              sMessage.find("The save of " + sPath +
                            " could not be completed now. It will be completed the next time the workspace is opened."))
        << sMessage;
    EXPECT_EQ(std::string::npos, sMessage.find("not saved")) << sMessage;

    std::filesystem::remove(sPath + ".001");  // the disk works again
    CTestWorkspace reopened;
    ASSERT_NE(nullptr, reopened.ReadWorkspace(sPath.c_str()));
    EXPECT_EQ((Texts{"Hall 2", "Roof"}), reopened.Names());
    EXPECT_FALSE(FileExists(sPath + ".002"));
    EXPECT_FALSE(FileExists(sPath + ".~sv"));
}

// A copy of a workspace made outside the program (its files renamed) shows
// the name of the file opened, not the one its file was saved under.
TEST(CWorkspace, ARenamedCopyShowsTheNameOfTheFileOpened)
{
    CTestFiles files;
    const std::string sPlant = SaveThreeProjects(files, "Plant");
    const std::string sCopy = files.Workspace("Site2");
    for (const char* lpszSuffix : {"", ".001", ".002", ".005"})
        WriteFileBytes((sCopy + lpszSuffix).c_str(), ReadFileBytes((sPlant + lpszSuffix).c_str()));
    CTestWorkspace workspace;

    ASSERT_NE(nullptr, workspace.ReadWorkspace(sCopy.c_str()));

    EXPECT_EQ(CString(sCopy.c_str()), workspace.m_sWorkspaceTitle);
    EXPECT_EQ((Texts{sCopy, sCopy, sCopy}), workspace.m_aTitles);
}

TEST(CWorkspace, MergedProjectsTakeTheNextNumbersAndLeaveTheOpenWorkspaceAsItWas)
{
    CTestFiles files;
    const std::string sOther = files.Workspace("other");
    {
        CTestWorkspace other;
        other.AddProject("A");
        other.AddProject("B");
        ASSERT_TRUE(other.SaveWorkspace(sOther.c_str()));
    }
    CTestWorkspace workspace;
    workspace.AddProject("Open");
    CProjectDoc::SetProjectCounter(4);
    workspace.m_sWorkspacePath = "open.vsp";
    workspace.m_sWorkspaceTitle = "open";
    workspace.m_saProjectSuffixes.Add(".001");
    workspace.m_nActiveProject = 1;

    EXPECT_EQ(0, workspace.MergeWorkspace(sOther.c_str()));

    EXPECT_EQ((Texts{"Open", "A", "B"}), workspace.Names());
    EXPECT_EQ((std::vector<int>{1, 5, 6}), workspace.Numbers());
    EXPECT_EQ(6, CProjectDoc::GetProjectCounter());
    EXPECT_EQ((Texts{"open", "open"}), workspace.m_aTitles);
    EXPECT_EQ(CString("open.vsp"), workspace.m_sWorkspacePath);
    EXPECT_EQ(CString("open"), workspace.m_sWorkspaceTitle);
    EXPECT_EQ(Texts{".001"}, workspace.Suffixes());
    EXPECT_EQ(1, workspace.m_nActiveProject);
    EXPECT_TRUE(workspace.m_bWorkspaceModified);
    EXPECT_TRUE(workspace.m_aRecentFiles.empty());
}

// Opening or merging a workspace sets up every project with the active
// project known from the first project on.
TEST(CWorkspace, SetsUpTheProjectsWithTheActiveProjectKnown)
{
    struct Row {
        const char* lpszCase;
        bool bFirstSchema;  // a file of the first schema names no active project
        bool bMerge;
        Texts aSetUpStates;
    };
    const Row rows[] = {
        {"opened", false, false, Texts(3, "active 2")},
        {"opened, first schema", true, false, Texts(3, "active 5")},
        {"merged", false, true, Texts(3, "active 1")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = SaveThreeProjects(files, "ws");
        if (row.bFirstSchema)
            WriteFileBytes(sPath.c_str(), Bytes{3, 0, 4} + ".001" + Bytes{4} + ".002" + Bytes{4} + ".005" +
                                              Bytes{0xFF, 0xFF, 1, 0, 12, 0} + "CVestolarApp" + Bytes{2} + "ws");
        CTestWorkspace workspace;
        workspace.AddProject("Open");
        workspace.m_nActiveProject = 1;

        if (row.bMerge)
            EXPECT_EQ(0, workspace.MergeWorkspace(sPath.c_str()));
        else
            EXPECT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));

        EXPECT_EQ(row.aSetUpStates, workspace.m_aSetUpStates);
    }
}

TEST(CWorkspace, AMergeThatStopsKeepsTheProjectsOpenedAndTheCounterAboveThem)
{
    CTestFiles files;
    const std::string sOther = SaveThreeProjects(files, "other");
    std::remove((sOther + ".002").c_str());
    CTestWorkspace workspace;
    workspace.AddProject("Open");
    workspace.m_sWorkspacePath = "open.vsp";
    workspace.m_sWorkspaceTitle = "open";
    workspace.m_nActiveProject = 1;

    EXPECT_EQ(0, workspace.MergeWorkspace(sOther.c_str()));

    EXPECT_EQ((Texts{"Open", "Hall"}), workspace.Names());
    EXPECT_EQ((std::vector<int>{1, 2}), workspace.Numbers());
    EXPECT_EQ(2, CProjectDoc::GetProjectCounter());
    EXPECT_EQ(CString("open.vsp"), workspace.m_sWorkspacePath);
    EXPECT_EQ(CString("open"), workspace.m_sWorkspaceTitle);
    EXPECT_EQ(1, workspace.m_nActiveProject);
    ASSERT_EQ(1u, workspace.m_aErrors.size());
    EXPECT_NE(std::string::npos, workspace.m_aErrors[0].find(sOther + ".002"));
}

TEST(CWorkspace, AMergeOfAnUnreadableFileChangesNothing)
{
    CTestFiles files;
    const std::string sOther = files.Workspace("other");
    WriteFileBytes(sOther.c_str(), Bytes{2, 0, 4} + ".001");
    CTestWorkspace workspace;
    workspace.AddProject("Open");
    workspace.m_sWorkspaceTitle = "open";

    EXPECT_EQ(0, workspace.MergeWorkspace(sOther.c_str()));

    EXPECT_EQ(Texts{"Open"}, workspace.Names());
    EXPECT_EQ(1, CProjectDoc::GetProjectCounter());
    EXPECT_EQ(CString("open"), workspace.m_sWorkspaceTitle);
    EXPECT_FALSE(workspace.m_bWorkspaceModified);
    EXPECT_EQ(1u, workspace.m_aErrors.size());
}

// Merged, the workspace's own file would give each of its projects twice.
TEST(CWorkspace, RefusesToMergeItsOwnFileHoweverItsPathIsSpelt)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "own");
    for (const std::string& sSpelling : {sPath, "./" + sPath}) {
        SCOPED_TRACE(sSpelling);
        CTestWorkspace workspace;
        ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));

        EXPECT_EQ(-1, workspace.MergeWorkspace(sSpelling.c_str()));

        EXPECT_EQ((Texts{"Hall", "Stairs", "Roof"}), workspace.Names());
        EXPECT_FALSE(workspace.m_bWorkspaceModified);
        EXPECT_TRUE(workspace.m_aErrors.empty());
    }
}

TEST(CWorkspace, ClearingLeavesANewWorkspace)
{
    CTestWorkspace workspace;
    workspace.AddProject("Hall");
    workspace.m_sWorkspacePath = "x.vsp";
    workspace.m_saProjectSuffixes.Add(".001");
    workspace.m_saDeletedProjectFiles.Add("x.vsp.002");
    workspace.m_nActiveProject = 1;
    workspace.m_bWorkspaceModified = true;

    workspace.ClearWorkspace("Untitled");

    EXPECT_TRUE(workspace.Names().empty());
    EXPECT_TRUE(workspace.m_sWorkspacePath.IsEmpty());
    EXPECT_EQ(CString("Untitled"), workspace.m_sWorkspaceTitle);
    EXPECT_EQ(0, workspace.m_saProjectSuffixes.GetSize());
    EXPECT_EQ(0, workspace.m_saDeletedProjectFiles.GetSize());
    EXPECT_EQ(-1, workspace.m_nActiveProject);
    EXPECT_FALSE(workspace.m_bWorkspaceModified);
    EXPECT_EQ(1, workspace.AddProject("Next").m_nProjectNumber);
}

// Two programs on one workspace of six projects, each counting its projects
// from the files it read: the other adds a project and saves. This program's
// next save sees the change and names the other's project; saved over all
// the same (the user said Yes), it neither drops the other's file nor
// writes over it, and a project new here takes a number free on disk.
TEST(CWorkspace, TwoProgramsOnOneWorkspaceNeitherDropNorWriteOverTheOthersProject)
{
    struct Row {
        const char* lpszCase;
        bool bNewProjectHere;
        Texts aReopened;
    };
    const Texts aSix = {"P1", "P2", "P3", "P4", "P5", "P6"};
    const Row rows[] = {
        {"a plain save with nothing changed here", false, {"P1", "P2", "P3", "P4", "P5", "P6", "Cellar"}},
        {"a project new here", true, {"P1", "P2", "P3", "P4", "P5", "P6", "Attic", "Cellar"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = files.Workspace("W");
        {
            CTestWorkspace saved;
            for (const std::string& sName : aSix)
                saved.AddProject(sName.c_str());
            ASSERT_TRUE(saved.SaveWorkspace(sPath.c_str()));
        }
        CTestWorkspace here;
        ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
        EXPECT_EQ(7, AnotherProgramAddsAProject(sPath, "Cellar"));
        const Bytes otherProject = ReadFileBytes((sPath + ".007").c_str());
        CProjectDoc::SetProjectCounter(6);  // this program's own counter
        if (row.bNewProjectHere) {
            EXPECT_EQ(7, here.AddProject("Attic").m_nProjectNumber);
        }

        EXPECT_TRUE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
        const auto aNotHeld = here.SaveDecisionFor(sPath.c_str()).ProjectFilesNotHeld();
        ASSERT_EQ(1u, aNotHeld.size());
        EXPECT_EQ(CString((sPath + ".007").c_str()), aNotHeld[0].m_sFileName);
        EXPECT_EQ(CString("Cellar"), aNotHeld[0].m_sProjectName);
        EXPECT_EQ(Texts{}, here.SayYesToTheQuestion(sPath));
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

        EXPECT_FALSE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
        EXPECT_EQ(otherProject, ReadFileBytes((sPath + ".007").c_str()));
        CTestWorkspace reopened;
        ASSERT_NE(nullptr, reopened.ReadWorkspace(sPath.c_str()));
        EXPECT_EQ(row.aReopened, reopened.Names());
    }
}

// What happened to the workspace's file since this workspace read it
// decides whether its next save asks.
TEST(CWorkspace, TellsWhetherAnotherSaveReplacedItsFileSinceItWasReadOrWritten)
{
    struct Row {
        const char* lpszCase;
        std::function<void(CTestWorkspace& here, const std::string& sPath)> happen;
        bool bChanged;
    };
    const Row rows[] = {
        {"nothing", [](CTestWorkspace&, const std::string&) {}, false},
        {"its own save", [](CTestWorkspace& here, const std::string& sPath) { here.SaveWorkspace(sPath.c_str()); },
         false},
        {"another program's save of a rename",
         [](CTestWorkspace&, const std::string& sPath) {
             CTestWorkspace other;
             other.ReadWorkspace(sPath.c_str());
             other.Project(0).m_sName = "Renamed there";
             other.SaveWorkspace(sPath.c_str());
         },
         true},
        {"another program's save of nothing changed, which writes no file",
         [](CTestWorkspace&, const std::string& sPath) {
             CTestWorkspace other;
             other.ReadWorkspace(sPath.c_str());
             other.SaveWorkspace(sPath.c_str());
         },
         false},
        {"another workspace saved onto it",
         [](CTestWorkspace&, const std::string& sPath) {
             CTestWorkspace other;
             other.AddProject("Elsewhere");
             other.SaveOver(sPath);
         },
         true},
        {"the file removed", [](CTestWorkspace&, const std::string& sPath) { std::remove(sPath.c_str()); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = SaveThreeProjects(files, "ws");
        CTestWorkspace here;
        ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));

        row.happen(here, sPath);

        EXPECT_EQ(row.bChanged, here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
        EXPECT_FALSE(here.SaveDecisionFor(files.Workspace("another").c_str()).IsChangedOnDisk());
    }
}

// A workspace whose program, told by a save that a project lives in its
// file, lets something happen once: another program's file written at that
// moment, right after the save let go of the workspace's journal.
class CWorkspaceWithWorkAfterSave : public CTestWorkspace {
public:
    std::function<void()> m_afterSave;

protected:
    void ProjectSaved(CProjectDoc&, const CString&, const CString&) override
    {
        if (m_afterSave)
            std::exchange(m_afterSave, nullptr)();
    }
};

// The stamps a save keeps of the files it wrote are taken of its own
// writing before the program goes on: a file written over once the save let
// go of the journal is not taken for this window's, and the next save writes
// nothing over it.
TEST(CWorkspace, AFileWrittenOverRightAfterASaveIsNotTakenForItsOwn)
{
    struct Row {
        const char* lpszCase;
        const char* lpszSuffix;
    };
    const Row rows[] = {
        {"the project file the save wrote", ".002"},
        {"the workspace file", ""},
    };
    const std::string sTheirs = "written over by another program";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = files.Workspace("ws");
        const std::string sFile = sPath + row.lpszSuffix;
        CWorkspaceWithWorkAfterSave here;
        here.AddProject("P1");
        here.AddProject("P2");
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
        here.Project(1).m_sName = "P2 renamed";
        here.m_afterSave = [&] { WriteFileBytes(sFile.c_str(), Bytes(sTheirs.begin(), sTheirs.end())); };
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

        here.Project(1).m_sName = "P2 renamed again";
        here.SaveWorkspace(sPath.c_str());

        EXPECT_TRUE(Bytes(sTheirs.begin(), sTheirs.end()) == ReadFileBytes(sFile.c_str()));
    }
}

// The path limit of a Windows program (259 characters): the workspace file
// and its project files fit it, so the files a save writes for itself must
// fit it too; at 255 characters a project file's path is 259 long. Nothing
// of a save stays behind.
TEST(CWorkspace, AWorkspaceWhoseProjectFilesFitThePathLimitOpensAndSaves)
{
    for (const size_t nLength : {size_t(250), size_t(255)}) {
        SCOPED_TRACE(nLength);
        const std::filesystem::path folder = FolderForAWorkspaceOfLength(nLength, 'f');
        const std::string sPath = (folder / "ws.vsp").string();
        ASSERT_EQ(nLength, sPath.size());
        {
            CTestWorkspace workspace;
            workspace.AddProject("Hall");
            workspace.AddProject("Stairs");
            EXPECT_TRUE(workspace.SaveWorkspace(sPath.c_str()));
            EXPECT_EQ(Texts{}, workspace.m_aErrors);

            CTestWorkspace reopened;
            EXPECT_NE(nullptr, reopened.ReadWorkspace(sPath.c_str()));
            EXPECT_EQ((Texts{"Hall", "Stairs"}), reopened.Names());
            reopened.Project(0).m_sName = "Hall 2";
            EXPECT_TRUE(reopened.SaveWorkspace(sPath.c_str()));
            EXPECT_EQ(Texts{}, reopened.m_aErrors);
        }
        CTestWorkspace saved;
        EXPECT_NE(nullptr, saved.ReadWorkspace(sPath.c_str()));
        EXPECT_EQ((Texts{"Hall 2", "Stairs"}), saved.Names());
        Texts aFiles;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            aFiles.push_back(entry.path().filename().string());
        std::sort(aFiles.begin(), aFiles.end());
        EXPECT_EQ((Texts{"ws.vsp", "ws.vsp.001", "ws.vsp.002"}), aFiles);
        std::filesystem::remove_all(folder);
    }
}

// The file of another project named Stairs, beside sFile as a save killed
// before it put it in place leaves it.
void WriteStairsBeside(const std::string& sFile)
{
    CProjectDoc stairs;
    stairs.m_sName = "Stairs";
    CProjectFile::Save(stairs, (sFile + ".~tmp").c_str());
}

// A journal a kill left behind, opened and saved in an editor or changed by
// hand: the next open finishes one that names only the workspace's files,
// applies nothing of one with any other line, and never stays blocked. The
// workspace lists Hall, Stairs and Roof (.001, .002, .005); the file of
// another project named Stairs waits beside .001.
TEST(CWorkspace, AJournalLineTheProgramCannotUseNeverBlocksTheWorkspace)
{
    struct Row {
        const char* lpszCase;
        const char* lpszJournal;  // "$" stands for the workspace file's name
        const char* lpszJournalSuffix;
        Texts aNames;
        bool bRoofFileKept;
        size_t nMessages;
        // A workspace file without Roof beside the workspace file, as a save
        // killed before its replace leaves it.
        bool bWorkspaceFileBeside = true;
    };
    const Row rows[] = {
        {"CR LF line ends", "commit\r\n$.001\r\n", ".~sv", {"Stairs", "Stairs", "Roof"}, true, 0},
        {"a name Windows does not allow", "commit\na?b\n$.001\n", ".~sv", {"Hall", "Stairs", "Roof"}, true, 1},
        {"a name leading out of the folder", "commit\nsub/x\n*sub/$.001\n$.001\n", ".~sv",
         {"Hall", "Stairs", "Roof"}, true, 1},
        {"an empty line", "commit\n\n$.001\n", ".~sv", {"Hall", "Stairs", "Roof"}, true, 1},
        {"another file of the folder", "commit\n$.001\n$_notes.txt\n", ".~sv", {"Hall", "Stairs", "Roof"}, true,
         1},
        {"a removal of another file of the folder", "commit\n$.001\n*$_notes.txt\n", ".~sv",
         {"Hall", "Stairs", "Roof"}, true, 1},
        {"another file in an earlier version's journal", "commit\n$.001\n$_notes.txt\n", ".~save",
         {"Hall", "Stairs", "Roof"}, true, 1},
        {"the journal of an earlier version", "commit\n$.001\n", ".~save", {"Stairs", "Stairs", "Roof"}, true, 0},
        {"a removal of a listed project without the workspace file", "commit\n*$.005\n", ".~sv",
         {"Hall", "Stairs", "Roof"}, true, 0},
        {"a removal of a listed project with the workspace file", "commit\n$\n*$.005\n", ".~sv", {"Hall", "Stairs"},
         false, 0},
        {"a removal of a listed project naming a workspace file that still lists it", "commit\n$\n*$.005\n", ".~sv",
         {"Hall", "Stairs", "Roof"}, true, 0, false},
        {"two such removals in CR LF", "commit\r\n$\r\n*$.002\r\n*$.005\r\n", ".~sv", {"Hall", "Stairs", "Roof"},
         true, 0, false},
        {"such a removal in an earlier version's journal", "commit\n$\n*$.005\n", ".~save", {"Hall", "Stairs", "Roof"},
         true, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = SaveThreeProjects(files, "ws");
        const std::string sJournal = sPath + row.lpszJournalSuffix;
        files.Track(sJournal);
        std::string sLines = row.lpszJournal;
        for (size_t n; (n = sLines.find('$')) != std::string::npos;)
            sLines.replace(n, 1, sPath);
        WriteFileBytes(sJournal.c_str(), Bytes{} + sLines);
        WriteStairsBeside(sPath + ".001");
        CWorkspaceFile withoutRoof;
        withoutRoof.m_saProjectSuffixes.Add(".001");
        withoutRoof.m_saProjectSuffixes.Add(".002");
        if (row.bWorkspaceFileBeside)
            withoutRoof.Save((sPath + ".~tmp").c_str());
        CTestWorkspace workspace;

        ASSERT_NE(nullptr, workspace.ReadWorkspace(sPath.c_str()));

        EXPECT_EQ(row.aNames, workspace.Names());
        EXPECT_EQ(row.bRoofFileKept, FileExists(sPath + ".005"));
        EXPECT_FALSE(FileExists(sJournal));
        ASSERT_EQ(row.nMessages, workspace.m_aErrors.size());
        if (row.nMessages > 0) {
            EXPECT_EQ("The save journal " + sJournal +
                          " names files that are not this workspace's own. Nothing of it was applied, and it was "
                          "removed; the files of the workspace stay as they were.",
                      workspace.m_aErrors[0]);
        }
    }
}

// A committed journal keeps the spelling of the program that saved; the
// next program may open the workspace spelt otherwise ("WS.VSP" for
// "ws.vsp", where the folder looks names up whatever their case) and
// finishes that save all the same. Skipped where the folder tells case.
TEST(CWorkspace, AnUnfinishedSaveIsFinishedWhenTheWorkspaceIsOpenedInAnotherCase)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "ws");
    std::string sOtherCase = sPath;
    for (char& ch : sOtherCase)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (ReadFileBytes(sOtherCase.c_str()).empty())
        GTEST_SKIP() << "the folder tells names apart by their case";
    files.Track(sPath + ".~sv");
    WriteFileBytes((sPath + ".~sv").c_str(), Bytes{} + "commit\n" + sPath + ".001\n");
    WriteStairsBeside(sPath + ".001");
    CTestWorkspace workspace;

    ASSERT_NE(nullptr, workspace.ReadWorkspace(sOtherCase.c_str()));

    EXPECT_EQ((Texts{"Stairs", "Stairs", "Roof"}), workspace.Names());
    EXPECT_TRUE(workspace.m_aErrors.empty());
    EXPECT_FALSE(FileExists(sPath + ".~sv"));
}

// A committed journal whose removal line stands beside a workspace file
// that cannot be read (cut short by a copy, say) or is gone: nothing shows
// that the workspace no longer lists the project, so its file stays, and
// the workspace opens whole once its file is back.
TEST(CWorkspace, AJournalsRemovalBesideAWorkspaceFileThatCannotBeReadRemovesNothing)
{
    for (const bool bCut : {true, false}) {
        SCOPED_TRACE(bCut ? "the workspace file cut in half" : "the workspace file gone");
        CTestFiles files;
        const std::string sPath = SaveThreeProjects(files, "ws");
        const Bytes workspaceFile = ReadFileBytes(sPath.c_str());
        const Bytes roofFile = ReadFileBytes((sPath + ".005").c_str());
        std::remove(sPath.c_str());
        if (bCut)
            WriteFileBytes(sPath.c_str(), Bytes(workspaceFile.begin(), workspaceFile.begin() + workspaceFile.size() / 2));
        files.Track(sPath + ".~sv");
        WriteFileBytes((sPath + ".~sv").c_str(), Bytes{} + "commit\n*" + sPath + ".005\n");
        CTestWorkspace workspace;

        EXPECT_EQ(nullptr, workspace.ReadWorkspace(sPath.c_str()));

        EXPECT_EQ(roofFile, ReadFileBytes((sPath + ".005").c_str()));
        WriteFileBytes(sPath.c_str(), workspaceFile);
        CTestWorkspace reopened;
        ASSERT_NE(nullptr, reopened.ReadWorkspace(sPath.c_str()));
        EXPECT_EQ((Texts{"Hall", "Stairs", "Roof"}), reopened.Names());
    }
}

// A workspace file so near the path limit that its project files and its
// journal, named after it with four characters more, are longer than the
// system takes: the save says that the path is too long and what to do, and
// writes nothing. Windows refuses such paths; Wine and Linux take them, and
// refuse them here only as Windows does, by the limit set.
TEST(CWorkspace, ASaveWhoseProjectFilesPassThePathLimitSaysSo)
{
    struct CWindowsPathLimit {
        CWindowsPathLimit() { AfxSetSystemPathLimit(259); }
        ~CWindowsPathLimit() { AfxSetSystemPathLimit(0); }
    } limit;
    for (const size_t nLength : {size_t(258), size_t(259)}) {
        SCOPED_TRACE(nLength);
        const std::filesystem::path folder = FolderForAWorkspaceOfLength(nLength, 'g');
        const std::string sPath = (folder / "ws.vsp").string();
        ASSERT_EQ(nLength, sPath.size());
        CTestWorkspace workspace;
        workspace.AddProject("Hall");

        EXPECT_FALSE(workspace.SaveWorkspace(sPath.c_str()));

        EXPECT_EQ(Texts{sPath + " cannot be saved: the paths of its project files, its own path and four characters "
                                "more, would be longer than the 259 characters Windows allows. Save the workspace "
                                "under a shorter name or in a folder with a shorter path."},
                  workspace.m_aErrors);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        std::filesystem::remove_all(folder);
    }
}

// Each message names a file the user knows and why it failed: never a file
// the program writes for itself, never "damaged" for a file of a later
// version, and for a workspace file renamed without its projects, why its
// project file is missing.
TEST(CWorkspace, MessagesNameTheFileTheUserKnowsAndTheCause)
{
    const auto MovedAway = [](CTestFiles&, const std::string& sPath) { return sPath + "_moved/ws.vsp"; };
    const char* const kFolderMissing = "The folder of $ was not found: it was moved, renamed or removed, or its "
                                       "name holds a character this program cannot use.";
    const char* const kNotAProjectFile =
        "$.002 cannot be read: it is damaged, or it is not a project file of this program.";
    const auto JournalIsAFolder = [](CTestFiles& files, const std::string& sPath) {
        files.Track(sPath + ".~sv");
        MakeFolder(sPath + ".~sv");
        return sPath;
    };
    const char* const kJournalUnusable = "Access to $.~sv was denied.\n\nThe workspace $ cannot be opened or saved "
                                         "while its save journal $.~sv cannot be used. Move $.~sv out of the "
                                         "folder, then try again.";
    struct Row {
        const char* lpszCase;
        std::function<std::string(CTestFiles& files, const std::string& sPath)> prepare;  // returns the file opened
        bool bSave;
        const char* lpszExpected;  // "$" stands for the workspace file
    };
    const Row rows[] = {
        {"the save's journal cannot be used, at a save", JournalIsAFolder, true, kJournalUnusable},
        {"the save's journal cannot be used, at an open", JournalIsAFolder, false, kJournalUnusable},
        {"a project file of a later version",
         [](CTestFiles&, const std::string& sPath) {
             WriteFileBytes((sPath + ".002").c_str(), Bytes{0, 0, 0, 0, 0xFF, 0xFF, 99, 0, 12, 0} +
                                                          "CVestolarDoc" + Bytes(16, 0));
             return sPath;
         },
         false, "$.002 cannot be read: it was written by a newer version of this program."},
        {"a folder in place of a project file",
         [](CTestFiles&, const std::string& sPath) {
             std::remove((sPath + ".002").c_str());
             MakeFolder(sPath + ".002");
             return sPath;
         },
         false, kNotAProjectFile},
        {"a workspace file renamed without its projects",
         [](CTestFiles& files, const std::string& sPath) {
             const std::string sRenamed = files.Workspace("renamed");
             std::rename(sPath.c_str(), sRenamed.c_str());
             return sRenamed;
         },
         false,
         "$.001 was not found. The workspace $ lists it as one of its project files; a workspace file that was "
         "renamed or moved without its project files no longer finds them."},
        {"opened from a folder moved away", MovedAway, false, kFolderMissing},
        {"saved into a folder moved away", MovedAway, true, kFolderMissing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sSaved = SaveThreeProjects(files, "ws");
        CTestWorkspace workspace;
        ASSERT_NE(nullptr, workspace.ReadWorkspace(sSaved.c_str()));
        const std::string sPath = row.prepare(files, sSaved);

        CTestWorkspace opened;
        if (row.bSave)
            EXPECT_FALSE(workspace.SaveWorkspace(sPath.c_str()));
        else
            EXPECT_EQ(nullptr, opened.ReadWorkspace(sPath.c_str()));

        std::string sExpected = row.lpszExpected;
        for (size_t n; (n = sExpected.find('$')) != std::string::npos;)
            sExpected.replace(n, 1, sPath);
        EXPECT_EQ(Texts{sExpected}, row.bSave ? workspace.m_aErrors : opened.m_aErrors);
    }
}

// Save As onto P.vsp in a folder that also holds p.vsp (a folder that tells
// upper from lower case): only files named after P.vsp are written or
// removed.
TEST(CWorkspace, ASaveOntoAWorkspaceLeavesItsCaseTwinAlone)
{
    CTestFiles files;
    const std::string sLower = files.Workspace("p");
    const std::string sUpper = files.Workspace("P");
    {
        CTestWorkspace lower;
        for (const char* lpszName : {"L1", "L2", "L3", "L4", "L5"})
            lower.AddProject(lpszName);
        ASSERT_TRUE(lower.SaveWorkspace(sLower.c_str()));
    }
    if (FileExists(sUpper))
        GTEST_SKIP() << "the folder does not tell upper from lower case";
    {
        CTestWorkspace upper;
        upper.AddProject("U1");
        upper.AddProject("U2");
        ASSERT_TRUE(upper.SaveWorkspace(sUpper.c_str()));
    }
    std::vector<Bytes> aLowerBefore;
    for (const char* lpszSuffix : {"", ".001", ".002", ".003", ".004", ".005"})
        aLowerBefore.push_back(ReadFileBytes((sLower + lpszSuffix).c_str()));
    CTestWorkspace workspace;
    for (const char* lpszName : {"A", "B", "C", "D"})
        workspace.AddProject(lpszName);

    ASSERT_TRUE(workspace.SaveOver(sUpper));  // the user agreed to replace it

    size_t i = 0;
    for (const char* lpszSuffix : {"", ".001", ".002", ".003", ".004", ".005"})
        EXPECT_EQ(aLowerBefore[i++], ReadFileBytes((sLower + lpszSuffix).c_str())) << lpszSuffix;
    CTestWorkspace reopened;
    ASSERT_NE(nullptr, reopened.ReadWorkspace(sUpper.c_str()));
    EXPECT_EQ((Texts{"A", "B", "C", "D"}), reopened.Names());
}

TEST(CWorkspace, ProposesTheTitleUpToTheFirstCharacterAFileNameCannotHold)
{
    struct Row {
        const char* lpszTitle;
        const char* lpszProposed;
    };
    const Row rows[] = {
        {"Plant: east wing", "Plant.vsp"}, {"Untitled", "Untitled.vsp"}, {"a/b", "a.vsp"},
        {"x|y", "x.vsp"},  {"\"q\"", ".vsp"},  {"name?", "name.vsp"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszTitle);
        EXPECT_EQ(CString(row.lpszProposed), CWorkspace::ProposedFileName(row.lpszTitle, ".vsp"));
    }
}

// A new workspace of projects so named, saved as the file sPath (the user
// agreed to replace the file there).
void SaveNewWorkspace(const std::string& sPath, const Texts& aNames)
{
    CTestWorkspace workspace;
    for (const std::string& sName : aNames)
        workspace.AddProject(sName.c_str());
    EXPECT_TRUE(workspace.SaveOver(sPath));
}

// A new workspace W of projects of those names, saved and open in rHere.
std::string OpenNewWorkspace(CTestFiles& files, const Texts& aNames, CTestWorkspace& rHere)
{
    const std::string sPath = files.Workspace("W");
    SaveNewWorkspace(sPath, aNames);
    EXPECT_NE(nullptr, rHere.ReadWorkspace(sPath.c_str()));
    return sPath;
}

// The names of a workspace's projects in alphabetical order, as reopened.
Texts ReopenedNames(const std::string& sPath)
{
    CTestWorkspace reopened;
    EXPECT_NE(nullptr, reopened.ReadWorkspace(sPath.c_str()));
    EXPECT_EQ(Texts{}, reopened.m_aErrors);
    EXPECT_TRUE(reopened.GetOpenNotice().IsEmpty()) << reopened.GetOpenNotice();
    Texts aNames = reopened.Names();
    std::sort(aNames.begin(), aNames.end());
    return aNames;
}

// Two programs hold the workspace of P1, P2 and P3; the other saves first,
// then this one, after the question the program asks and the answer given.
// Whatever the order, each project's latest saved version stays in a file
// the workspace lists, unless the question named it and the user agreed to
// replace it.
TEST(CWorkspace, TwoProgramsSavingInTurnKeepEveryProjectsLatestVersion)
{
    struct Row {
        const char* lpszCase;
        std::function<void(const std::string& sPath)> otherSaves;
        std::function<void(CTestWorkspace& here)> changeHere;
        Texts aNamedInTheQuestion;
        bool bYesToReplacing;
        Texts aReopened;
    };
    const auto renameP1AndAddP4 = [](const std::string& sPath) {
        CTestWorkspace other;
        ASSERT_NE(nullptr, other.ReadWorkspace(sPath.c_str()));
        other.Project(0).m_sName = "P1 there";
        other.AddProject("P4");
        ASSERT_TRUE(other.SaveWorkspace(sPath.c_str()));
    };
    const auto nothingHere = [](CTestWorkspace&) {};
    const auto renameP1Here = [](CTestWorkspace& here) { here.Project(0).m_sName = "P1 here"; };
    const Row rows[] = {
        {"another workspace of two projects saved onto it",
         [](const std::string& sPath) { SaveNewWorkspace(sPath, {"X1", "X2"}); },
         nothingHere, {}, true, {"P1", "P2", "P3", "X1", "X2"}},
        {"a project renamed there, nothing changed here", renameP1AndAddP4, nothingHere, {}, true,
         {"P1 there", "P2", "P3", "P4"}},
        {"a project renamed in both, Yes to replacing it", renameP1AndAddP4, renameP1Here, {"P1 there"}, true,
         {"P1 here", "P2", "P3", "P4"}},
        {"a project renamed in both, replaced by neither", renameP1AndAddP4, renameP1Here, {"P1 there"}, false,
         {"P1 here", "P1 there", "P2", "P3", "P4"}},
        {"a project new here whose number the other took", renameP1AndAddP4,
         [](CTestWorkspace& here) { here.AddProject("Attic"); }, {}, true,
         {"Attic", "P1 there", "P2", "P3", "P4"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = files.Workspace("W");
        SaveNewWorkspace(sPath, {"P1", "P2", "P3"});
        CTestWorkspace here;
        ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
        const int nCounter = CProjectDoc::GetProjectCounter();
        row.otherSaves(sPath);
        CProjectDoc::SetProjectCounter(nCounter);  // this program's own counter
        row.changeHere(here);

        ASSERT_TRUE(here.FinishUnfinishedSave(sPath.c_str()));
        EXPECT_TRUE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
        EXPECT_EQ(row.aNamedInTheQuestion, here.SayYesToTheQuestion(sPath, row.bYesToReplacing));
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

        EXPECT_EQ(Texts{}, here.m_aErrors);
        EXPECT_EQ(row.aReopened, ReopenedNames(sPath));
    }
}

// Stops a save once it is decided, before it puts its first file in place,
// as a program killed there would.
void StopBeforeReplace(CAtomicFile::SaveStep nStep, const CString& sTargetPath)
{
    if (nStep == CAtomicFile::stepBeforeReplace)
        AfxThrowFileException(CFileException::hardIO, 0, sTargetPath);
}

// Another program's save of a new project 3 stopped after its decision; this
// program holds a new project 3 of its own. The check before the save
// finishes the other's first, so that the save sees the number taken.
TEST(CWorkspace, AnotherProgramsDecidedSaveIsFinishedBeforeTheCheck)
{
    CTestFiles files;
    const std::string sPath = files.Workspace("W");
    SaveNewWorkspace(sPath, {"P1", "P2"});
    CTestWorkspace here;
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
    {
        CTestWorkspace other;
        ASSERT_NE(nullptr, other.ReadWorkspace(sPath.c_str()));
        other.AddProject("Theirs");
        CAtomicFile::SetSaveStepHook(StopBeforeReplace);
        EXPECT_FALSE(other.SaveWorkspace(sPath.c_str()));
        CAtomicFile::SetSaveStepHook(nullptr);
    }
    CProjectDoc::SetProjectCounter(2);
    here.AddProject("Mine");

    ASSERT_TRUE(here.FinishUnfinishedSave(sPath.c_str()));
    EXPECT_TRUE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
    here.SayYesToTheQuestion(sPath);
    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

    EXPECT_EQ((Texts{"Mine", "P1", "P2", "Theirs"}), ReopenedNames(sPath));
    EXPECT_FALSE(FileExists(sPath + ".~sv"));
}

// A save holds the workspace's journal while it runs: another program's
// save or open waits a moment, then says so and changes nothing.
TEST(CWorkspace, ASaveOrOpenWhileAnotherProgramSavesChangesNothing)
{
    CTestFiles files;
    const std::string sPath = SaveThreeProjects(files, "W");
    const Bytes before = ReadFileBytes(sPath.c_str());
    CFileHold running;
    running.Hold((sPath + ".~sv").c_str(), true);
    const std::string sMessage =
        "Another program is saving " + sPath + " just now. Nothing was changed; try again in a moment.";

    CTestWorkspace here;
    EXPECT_EQ(nullptr, here.ReadWorkspace(sPath.c_str()));
    here.AddProject("Attic");
    EXPECT_FALSE(here.SaveWorkspace(sPath.c_str()));
    EXPECT_FALSE(here.FinishUnfinishedSave(sPath.c_str()));

    EXPECT_EQ(Texts(3, sMessage), here.m_aErrors);
    EXPECT_EQ(before, ReadFileBytes(sPath.c_str()));
    EXPECT_FALSE(FileExists(sPath + ".006"));
    running.RemoveAndRelease();
    EXPECT_EQ((Texts{"Hall", "Roof", "Stairs"}), ReopenedNames(sPath));
}

// Another program opens the workspace, marks every project's name " there"
// and saves; this program's project counter stays as it was.
void AnotherProgramChangesEveryProject(const std::string& sPath)
{
    const int nCounter = CProjectDoc::GetProjectCounter();
    {
        CTestWorkspace other;
        ASSERT_NE(nullptr, other.ReadWorkspace(sPath.c_str()));
        for (int i = 0; i < static_cast<int>(other.Names().size()); ++i)
            other.Project(i).m_sName += " there";
        ASSERT_TRUE(other.SaveWorkspace(sPath.c_str()));
    }
    CProjectDoc::SetProjectCounter(nCounter);
}

// This program holds W of six projects and changes all six; another program,
// started empty, saves a workspace of two projects of its own as W. Whatever
// the user answers, the other's files are no version of this window's
// projects: the question names them by their titles as files this window
// does not hold, names nothing to replace, and the save keeps them byte for
// byte, this window's six under free numbers.
TEST(CWorkspace, AnotherWorkspaceSavedOntoThisOneKeepsItsFilesWhateverTheAnswer)
{
    struct Row {
        const char* lpszCase;
        bool bReplace;
    };
    const Row rows[] = {
        {"Yes to the file and every version it names", true},
        {"Yes to the file alone", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = files.Workspace("W");
        SaveNewWorkspace(sPath, {"P1", "P2", "P3", "P4", "P5", "P6"});
        CTestWorkspace here;
        ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
        const int nCounter = CProjectDoc::GetProjectCounter();
        for (int i = 0; i < 6; ++i)
            here.Project(i).m_sName += " here";
        SaveNewWorkspace(sPath, {"CASE237.PRJ", "CASE117.PRJ"});
        CProjectDoc::SetProjectCounter(nCounter);  // this program's own counter
        const Bytes aForeign[] = {ReadFileBytes((sPath + ".001").c_str()), ReadFileBytes((sPath + ".002").c_str())};

        Texts aNotHeld;
        for (const auto& file : here.SaveDecisionFor(sPath.c_str()).ProjectFilesNotHeld())
            aNotHeld.push_back(std::string(file.m_sProjectName) + " in " + std::string(file.m_sFileName));
        EXPECT_EQ((Texts{"CASE237.PRJ in " + sPath + ".001", "CASE117.PRJ in " + sPath + ".002"}), aNotHeld);
        EXPECT_EQ(Texts{}, here.SayYesToTheQuestion(sPath, row.bReplace));
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

        EXPECT_EQ(aForeign[0], ReadFileBytes((sPath + ".001").c_str()));
        EXPECT_EQ(aForeign[1], ReadFileBytes((sPath + ".002").c_str()));
        EXPECT_EQ((Texts{"CASE117.PRJ", "CASE237.PRJ", "P1 here", "P2 here", "P3 here", "P4 here", "P5 here",
                         "P6 here"}),
                  ReopenedNames(sPath));
    }
}

// Two programs hold W and change every project. This one checks whether
// another program saved W (no), then the other saves, and then this one's
// save takes the hold: it finds W other than checked, writes nothing and
// says so, and the question asked again names every project the other
// saved. Yes then replaces them: W lists each project once.
TEST(CWorkspace, ASaveThatAnotherSaveOvertookAfterTheCheckWritesNothingAndAsksAgain)
{
    CTestFiles files;
    const std::string sPath = files.Workspace("W");
    SaveNewWorkspace(sPath, {"P1", "P2", "P3"});
    CTestWorkspace here;
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
    for (int i = 0; i < 3; ++i)
        here.Project(i).m_sName += " here";
    ASSERT_TRUE(here.FinishUnfinishedSave(sPath.c_str()));
    ASSERT_FALSE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
    AnotherProgramChangesEveryProject(sPath);
    const Texts aFiles = {"", ".001", ".002", ".003"};
    const std::vector<Bytes> aSavedThere = FilesOf(sPath, aFiles);

    EXPECT_FALSE(here.SaveWorkspace(sPath.c_str()));

    EXPECT_TRUE(here.IsOvertaken());
    EXPECT_EQ(Texts{}, here.m_aErrors);
    EXPECT_TRUE(aSavedThere == FilesOf(sPath, aFiles));
    EXPECT_FALSE(FileExists(sPath + ".004"));
    EXPECT_FALSE(FileExists(sPath + ".~sv"));
    EXPECT_TRUE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
    EXPECT_EQ((Texts{"P1 there", "P2 there", "P3 there"}), here.SayYesToTheQuestion(sPath));
    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
    EXPECT_FALSE(here.IsOvertaken());
    EXPECT_EQ((Texts{"P1 here", "P2 here", "P3 here"}), ReopenedNames(sPath));
}

// Two programs hold W of six projects. The other changes all six and saves;
// this one adds a project and saves after Yes. It writes only its new
// project: the other's six stay as the other saved them, each title once,
// and this window shows the other's versions, each in its project's place.
TEST(CWorkspace, ASaveWritesOnlyTheProjectsChangedHere)
{
    CTestFiles files;
    const std::string sPath = files.Workspace("W");
    const Texts aSix = {"P1", "P2", "P3", "P4", "P5", "P6"};
    SaveNewWorkspace(sPath, aSix);
    CTestWorkspace here;
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
    AnotherProgramChangesEveryProject(sPath);
    const Texts aFiles = {".001", ".002", ".003", ".004", ".005", ".006"};
    const std::vector<Bytes> aSavedThere = FilesOf(sPath, aFiles);
    here.AddProject("Attic");

    EXPECT_EQ(Texts{}, here.SayYesToTheQuestion(sPath));
    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

    const Texts aListed = {"Attic", "P1 there", "P2 there", "P3 there", "P4 there", "P5 there", "P6 there"};
    EXPECT_EQ(aListed, ReopenedNames(sPath));
    EXPECT_TRUE(aSavedThere == FilesOf(sPath, aFiles));
    // Each version taken stands in its project's place.
    EXPECT_EQ((Texts{"P1 there", "P2 there", "P3 there", "P4 there", "P5 there", "P6 there", "Attic"}), here.Names());
    EXPECT_EQ(Texts{}, here.m_aErrors);
    EXPECT_FALSE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
    // The version taken is this window's own now: a change here replaces it.
    const Texts aNames = here.Names();
    const auto itTaken = std::find(aNames.begin(), aNames.end(), "P1 there");
    ASSERT_NE(aNames.end(), itTaken);
    here.Project(static_cast<int>(itTaken - aNames.begin())).m_sName = "P1 here";
    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
    EXPECT_EQ((Texts{"Attic", "P1 here", "P2 there", "P3 there", "P4 there", "P5 there", "P6 there"}),
              ReopenedNames(sPath));
}

// A project is known by its identity: Save As keeps it, and a merge (a copy
// of another workspace's projects) gives new ones.
TEST(CWorkspace, AProjectKeepsItsIdentityThroughSaveAsAndAMergedCopyTakesANewOne)
{
    CTestFiles files;
    const std::string sPath = files.Workspace("W");
    const std::string sCopy = files.Workspace("Copy");
    SaveNewWorkspace(sPath, {"P1", "P2"});
    CTestWorkspace here;
    ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
    const CString sIdentity = here.Project(0).m_sIdentity;
    EXPECT_NE(sIdentity, here.Project(1).m_sIdentity);

    ASSERT_TRUE(here.SaveWorkspace(sCopy.c_str()));
    CTestWorkspace copy;
    ASSERT_NE(nullptr, copy.ReadWorkspace(sCopy.c_str()));
    EXPECT_EQ(sIdentity, copy.Project(0).m_sIdentity);

    CTestWorkspace merging;
    EXPECT_EQ(0, merging.MergeWorkspace(sPath.c_str()));
    ASSERT_EQ(2u, merging.Names().size());
    EXPECT_NE(sIdentity, merging.Project(0).m_sIdentity);
}

// The file a save goes over is the one the user agreed to: what this window
// last read or wrote there, or what the user saw when asked, no file
// included. Another program's save between the question and the save makes
// it write nothing and ask again; the other's files stay byte for byte.
TEST(CWorkspace, ASaveGoesOnlyOverTheFileTheUserAgreedTo)
{
    struct Row {
        const char* lpszCase;
        bool bOtherWorkspaceThere;  // when this window chooses the file
        bool bOwnFile;              // this window opened it
        bool bOtherSavesMeanwhile;
    };
    const Row rows[] = {
        {"a new name, taken by another program's save", false, false, true},
        {"a new name nobody took", false, false, false},
        {"another workspace agreed to replace, saved again", true, false, true},
        {"another workspace agreed to replace, as it was", true, false, false},
        {"its own file, saved by another program", true, true, true},
        {"its own file, as it was", true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = files.Workspace("W");
        if (row.bOtherWorkspaceThere)
            SaveNewWorkspace(sPath, {"W1", "W2"});
        CTestWorkspace here;
        ASSERT_NO_FATAL_FAILURE(ChooseTheFileToSaveOver(here, sPath, row.bOwnFile));
        const int nCounter = CProjectDoc::GetProjectCounter();
        if (row.bOtherSavesMeanwhile) {
            CTestWorkspace other;
            other.AddProject("A1");
            other.AddProject("A2");
            ASSERT_TRUE(other.SaveOver(sPath));
        }
        CProjectDoc::SetProjectCounter(nCounter);  // this program's own counter
        const std::vector<Bytes> aThere = FilesOf(sPath, {"", ".001", ".002"});

        EXPECT_EQ(!row.bOtherSavesMeanwhile, here.SaveWorkspace(sPath.c_str()) != FALSE);

        EXPECT_EQ(row.bOtherSavesMeanwhile, here.IsOvertaken() != FALSE);
        EXPECT_EQ(Texts{}, here.m_aErrors);
        if (row.bOtherSavesMeanwhile) {
            EXPECT_TRUE(aThere == FilesOf(sPath, {"", ".001", ".002"}));
            EXPECT_FALSE(here.SaveDecisionFor(sPath.c_str()).IsAsAgreed());
            EXPECT_EQ((Texts{"A1", "A2"}), ReopenedNames(sPath));
        } else {
            EXPECT_EQ(row.bOwnFile ? (Texts{"W1 here", "W2"}) : (Texts{"H1", "H2"}), ReopenedNames(sPath));
        }
    }
}

// A project file as the save of a program of the given name wrote it.
void SaveRenamedProject(const std::string& sProjectFile, const char* lpszName)
{
    const int nCounter = CProjectDoc::GetProjectCounter();
    {
        CProjectDoc other;
        CProjectFile::Load(other, sProjectFile.c_str());
        other.m_sName = lpszName;
        CProjectFile::Save(other, sProjectFile.c_str());
    }
    CProjectDoc::SetProjectCounter(nCounter);
}

// The settings the calculation reads, as the program's toggles set them;
// the engine's result pass runs.
class CSettingsHost : public CDefaultProjectHost {
public:
    CSettingsHost() { CProjectHost::SetCurrent(this); }
    CSettingsHost(const CSettingsHost&) = delete;
    CSettingsHost& operator=(const CSettingsHost&) = delete;
    ~CSettingsHost() override { CProjectHost::SetCurrent(nullptr); }
    CCalcSettings GetCalcSettings() const override { return m_Settings; }

    CCalcSettings m_Settings;
};

// The bytes the project's file would hold.
Bytes StoredBytes(CProjectDoc& project)
{
    return StoreBytes([&](CArchive& ar) { project.Serialize(ar); });
}

// A workspace W of two rated projects, P1 and P2, saved and opened here,
// under settings a test may change.
struct CRatedWorkspaceOpened {
    CRatedWorkspaceOpened()
    {
        {
            CTestWorkspace saved;
            MakeRated(saved.AddProject("P1"));
            MakeRated(saved.AddProject("P2"));
            EXPECT_TRUE(saved.SaveWorkspace(sPath.c_str()));
        }
        bOpened = here.ReadWorkspace(sPath.c_str()) != nullptr;
    }

    CSettingsHost host;
    CTestFiles files;
    const std::string sPath = files.Workspace("W");
    CTestWorkspace here;
    bool bOpened = false;
};

// A program-wide setting recalculates every project: no change the user
// made to any of them. With one program the next save writes no project
// file; with another program that renamed a project meanwhile, the question
// names none of them and this window takes the other's version. A
// recalculation under the same settings is the control.
TEST(CWorkspace, ARecalculationAfterAProgramWideSettingIsNoChangeMadeHere)
{
    struct Row {
        const char* lpszCase;
        bool CCalcSettings::*pToggle;
    };
    const Row rows[] = {
        {"background noise correction", &CCalcSettings::m_bBgnCorrection},
        {"1/10 dB accuracy", &CCalcSettings::m_bExactRating},
        {"no setting changed", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CRatedWorkspaceOpened opened;
        ASSERT_TRUE(opened.bOpened);
        const std::string& sPath = opened.sPath;
        CTestWorkspace& here = opened.here;
        const Bytes before = StoredBytes(here.Project(1));
        const std::vector<Bytes> aFiles = FilesOf(sPath, {".001", ".002"});
        if (row.pToggle != nullptr)
            opened.host.m_Settings.*row.pToggle = true;
        for (int i = 0; i < 2; ++i)
            here.Project(i).Recalculate(kViewKindReport);
        EXPECT_EQ(row.pToggle == nullptr, before == StoredBytes(here.Project(1)));

        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
        EXPECT_TRUE(aFiles == FilesOf(sPath, {".001", ".002"}));

        SaveRenamedProject(sPath + ".001", "P1 there");
        CWorkspaceFile::Load(sPath.c_str()).Save(sPath.c_str());
        opened.host.m_Settings = CCalcSettings();
        for (int i = 0; i < 2; ++i)
            here.Project(i).Recalculate(kViewKindReport);
        ASSERT_TRUE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
        EXPECT_EQ(Texts{}, here.SayYesToTheQuestion(sPath));
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

        EXPECT_EQ((Texts{"P1 there", "P2"}), ReopenedNames(sPath));
        EXPECT_EQ((Texts{"P1 there", "P2"}), here.Names());
        EXPECT_EQ(Texts{}, here.m_aErrors);
    }
}

// The second record of the project's first table: its first measurement,
// behind the summary record.
NBuildData& FirstMeasurementOf(CProjectDoc& project)
{
    CMeasurementList& list = *project.GetMeasurementList(kFirstTableId);
    POSITION pos = list.GetHeadPosition();
    list.GetNext(pos);
    return list.GetAt(pos);
}

// Each kind of change the user makes to a project is a change made here:
// the save writes that project's file, with the change, and no other. A
// recalculation under the same settings is none.
TEST(CWorkspace, EveryKindOfChangeToAProjectIsSavedAndARecalculationIsNot)
{
    struct Row {
        const char* lpszCase;
        std::function<void(CProjectDoc&)> change;
        bool bWritten;
    };
    const Row rows[] = {
        {"a band's level typed",
         [](CProjectDoc& p) {
             FirstMeasurementOf(p).m_Spectrum.InsertData(20, 61.5);
             p.RecalculateEditedField(kViewKindReport);
         },
         true},
        {"a measurement pasted", [](CProjectDoc& p) { FileMeasurements(p, 0, 0, 80.0); p.Recalculate(0); }, true},
        {"a measurement renamed",
         [](CProjectDoc& p) {
             CMeasurementList& list = *p.GetMeasurementList(kFirstTableId);
             list.GetTail().m_Spectrum.SetTitle("Renamed");
             p.UpdateMeasurementName(kFirstTableId, list.GetTailPosition(), "Renamed");
         },
         true},
        {"a measurement deleted",
         [](CProjectDoc& p) {
             p.RemoveMeasurement(kFirstTableId, p.GetMeasurementList(kFirstTableId)->GetTailPosition());
         },
         true},
        {"the project renamed", [](CProjectDoc& p) { p.m_sName = "P1 renamed"; }, true},
        {"the receiving room's volume", [](CProjectDoc& p) { p.m_ReportInfo.m_dVolume = 55.0; p.Recalculate(0); },
         true},
        {"a measurement's instrument", [](CProjectDoc& p) { FirstMeasurementOf(p).m_MeasSetup.SetNameInstrument("Meter 2", 1); },
         true},
        {"a curve's colour", [](CProjectDoc& p) { FirstMeasurementOf(p).m_nLineColor = 3; }, true},
        {"the multiplot's graph type", [](CProjectDoc& p) { p.m_nMultiplotGraphType = 1; }, true},
        {"recalculated", [](CProjectDoc& p) { p.Recalculate(kViewKindReport); }, false},
        {"nothing", [](CProjectDoc&) {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CRatedWorkspaceOpened opened;
        ASSERT_TRUE(opened.bOpened);
        CProjectDoc& changed = opened.here.Project(0);
        ASSERT_GE(changed.GetMeasurementList(kFirstTableId)->GetCount(), 3);
        const std::vector<Bytes> aBefore = FilesOf(opened.sPath, {".001", ".002"});
        row.change(changed);

        ASSERT_TRUE(opened.here.SaveWorkspace(opened.sPath.c_str()));

        const std::vector<Bytes> aAfter = FilesOf(opened.sPath, {".001", ".002"});
        EXPECT_EQ(row.bWritten, aBefore[0] != aAfter[0]);
        if (row.bWritten) {
            EXPECT_TRUE(StoredBytes(changed) == aAfter[0]);
        }
        EXPECT_TRUE(aBefore[1] == aAfter[1]);
        EXPECT_EQ(Texts{}, opened.here.m_aErrors);
    }
}

#ifdef _WIN32
// Another program holds a file (a virus scanner, the other program reading
// it): no one else opens it while this lives, or, with dwShare
// FILE_SHARE_READ (a backup or search tool), only readers do.
class CHeldByAnotherProgram {
public:
    explicit CHeldByAnotherProgram(const std::string& sPath, DWORD dwShare = 0)
        : m_hFile(::CreateFileA(sPath.c_str(), GENERIC_READ, dwShare, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr))
    {
        EXPECT_NE(INVALID_HANDLE_VALUE, m_hFile) << sPath;
    }
    CHeldByAnotherProgram(const CHeldByAnotherProgram&) = delete;
    CHeldByAnotherProgram& operator=(const CHeldByAnotherProgram&) = delete;
    ~CHeldByAnotherProgram()
    {
        if (m_hFile != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_hFile);
    }

private:
    HANDLE m_hFile;
};
#else
// The native tree cannot keep another process from opening a file.
struct CHeldByAnotherProgram {
    explicit CHeldByAnotherProgram(const std::string&) {}
};
#endif

// A workspace W of P1 and P2, opened here, P1 renamed so.
std::string OpenAndRenameP1(CTestFiles& files, CTestWorkspace& here, const char* lpszName)
{
    const std::string sPath = files.Workspace("W");
    files.Track(sPath + ".~sv");
    SaveNewWorkspace(sPath, {"P1", "P2"});
    if (here.ReadWorkspace(sPath.c_str()) == nullptr)
        ADD_FAILURE() << sPath << " did not open";
    else
        here.Project(0).m_sName = lpszName;
    return sPath;
}

// A save stopped after its decision (a project file held while it is put
// in place) stands: once the next save completes it, its files are this
// window's own, and that save asks nothing, writes each project once, and
// needs no look at the file held again.
TEST(CWorkspace, AStoppedSaveKnowsItsOwnFilesOnceCompleted)
{
    CTestFiles files;
    CTestWorkspace here;
    const std::string sPath = OpenAndRenameP1(files, here, "P1 renamed");
    {
        CBlockedReplace blocked(sPath + ".001");
        EXPECT_FALSE(here.SaveWorkspace(sPath.c_str()));
    }
    ASSERT_EQ(1u, here.m_aErrors.size());
    EXPECT_NE(std::string::npos, here.m_aErrors[0].find("could not be completed now")) << here.m_aErrors[0];
    std::filesystem::remove(sPath + ".001");  // the other program lets go

    ASSERT_TRUE(here.FinishUnfinishedSave(sPath.c_str()));
    EXPECT_FALSE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
    EXPECT_TRUE(here.SaveDecisionFor(sPath.c_str()).ProjectFilesNotHeld().empty());
    EXPECT_TRUE(here.SaveDecisionFor(sPath.c_str()).ProjectsChangedElsewhere().empty());
    here.Project(1).m_sName = "P2 renamed";
    {
        // Held again: this window's own file needs no look.
        const CHeldByAnotherProgram held(sPath + ".001");
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
    }

    EXPECT_EQ((Texts{".001", ".002"}), here.Suffixes());
    EXPECT_EQ((Texts{"P1 renamed", "P2 renamed"}), ReopenedNames(sPath));
    EXPECT_FALSE(FileExists(sPath + ".003"));
}

#ifdef _WIN32
// Another program saved a version of a project changed here and holds its
// file: under the hold the save cannot read it, so it cannot tell whose
// project the file holds. The question does not name it among the files
// this window does not hold; the save writes nothing and names the file as
// in use. Once it is let go, the question names it and both versions stay.
TEST(CWorkspace, AProjectFileAnotherProgramHoldsIsBusyNotAnotherProjects)
{
    CTestFiles files;
    CTestWorkspace here;
    const std::string sPath = OpenAndRenameP1(files, here, "P1 here");
    SaveRenamedProject(sPath + ".001", "P1 there");
    CWorkspaceFile::Load(sPath.c_str()).Save(sPath.c_str());
    const std::vector<Bytes> aThere = FilesOf(sPath, {"", ".001", ".002"});
    std::vector<CWorkspace::ProjectChangedElsewhere> aNotHeld;
    BOOL bSaved = TRUE;
    {
        const CHeldByAnotherProgram held(sPath + ".001");
        aNotHeld = here.SaveDecisionFor(sPath.c_str()).ProjectFilesNotHeld();
        here.SayYesToTheQuestion(sPath);
        bSaved = here.SaveWorkspace(sPath.c_str());
    }

    EXPECT_TRUE(aNotHeld.empty());
    EXPECT_FALSE(bSaved);
    ASSERT_EQ(1u, here.m_aErrors.size());
    EXPECT_EQ(0u, here.m_aErrors[0].find(sPath + ".001 is in use by another program.")) << here.m_aErrors[0];
    EXPECT_TRUE(aThere == FilesOf(sPath, {"", ".001", ".002"}));
    EXPECT_FALSE(FileExists(sPath + ".003"));
    EXPECT_EQ(Texts{"P1 there"}, here.SayYesToTheQuestion(sPath, false));
    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
    EXPECT_EQ((Texts{"P1 here", "P1 there", "P2"}), ReopenedNames(sPath));
}

// Another program adds P3 to the workspace of P1 and P2 and saves; a third
// holds the workspace file while this program's save reads it. One that
// lets other readers in (a backup or search tool) keeps nothing from the
// save: the question names P3, which stays listed. One that lets no one in
// is waited for, then asked about as a file that cannot be read, naming
// nothing: nothing is written over it unasked.
TEST(CWorkspace, AWorkspaceFileAnotherProgramHoldsIsReadWhereItLetsReadersIn)
{
    struct Row {
        const char* lpszCase;
        DWORD dwShare;
        bool bUnread;
    };
    const Row rows[] = {
        {"held for reading, readers let in", FILE_SHARE_READ, false},
        {"held for itself alone", 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        CTestWorkspace here;
        const std::string sPath = OpenAndRenameP1(files, here, "P1 here");
        {
            CTestWorkspace other;
            ASSERT_NE(nullptr, other.ReadWorkspace(sPath.c_str()));
            other.AddProject("P3");
            ASSERT_TRUE(other.SaveWorkspace(sPath.c_str()));
        }
        CProjectDoc::SetProjectCounter(2);
        std::vector<CWorkspace::ProjectChangedElsewhere> aNotHeld;
        bool bUnread = false;
        {
            const CHeldByAnotherProgram held(sPath, row.dwShare);
            const CSaveDecision decision = here.SaveDecisionFor(sPath.c_str());
            EXPECT_FALSE(decision.IsAsAgreed());
            EXPECT_FALSE(decision.LeavesNothingToDecide());
            bUnread = decision.IsWorkspaceFileUnread();
            aNotHeld = decision.ProjectFilesNotHeld();
        }
        EXPECT_EQ(row.bUnread, bUnread);
        EXPECT_EQ(row.bUnread ? 0u : 1u, aNotHeld.size());
        here.SayYesToTheQuestion(sPath);
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
        EXPECT_EQ((Texts{"P1 here", "P2", "P3"}), ReopenedNames(sPath));
    }
}
#endif

// Two listed files that hold one project (a file copied by hand over
// another, a restored backup), or one file listed twice: the open shows
// two projects, the later a copy of its own under a number of its own, and
// says so in one line; saves then list each file once, one project each,
// also after both copies changed.
TEST(CWorkspace, TwoListedFilesOfOneProjectOpenAsTwoProjectsOfAFileEach)
{
    struct Row {
        const char* lpszCase;
        std::function<void(const std::string& sPath)> copy;
        const char* lpszCopyFile;  // the file the copy is saved as
        Texts aSuffixes;           // listed after the saves
        Texts aReopened;
    };
    const auto listing = [](const std::string& sPath, const Texts& aSuffixes) {
        CWorkspaceFile file = CWorkspaceFile::Load(sPath.c_str());
        file.m_saProjectSuffixes.RemoveAll();
        for (const std::string& sSuffix : aSuffixes)
            file.m_saProjectSuffixes.Add(sSuffix.c_str());
        file.Save(sPath.c_str());
    };
    const Row rows[] = {
        {"a file copied over another",
         [](const std::string& sPath) { WriteFileBytes((sPath + ".002").c_str(), ReadFileBytes((sPath + ".001").c_str())); },
         ".002", {".001", ".002"}, {"P1 first", "P1 second"}},
        {"a copy listed under a number of its own",
         [&](const std::string& sPath) {
             WriteFileBytes((sPath + ".007").c_str(), ReadFileBytes((sPath + ".001").c_str()));
             listing(sPath, {".001", ".002", ".007"});
         },
         ".007", {".001", ".002", ".007"}, {"P1 first", "P1 second", "P2"}},
        {"one file listed twice", [&](const std::string& sPath) { listing(sPath, {".001", ".001", ".002"}); },
         ".003", {".001", ".003", ".002"}, {"P1 first", "P1 second", "P2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = files.Workspace("W");
        files.Track(sPath + ".~sv");
        SaveNewWorkspace(sPath, {"P1", "P2"});
        row.copy(sPath);
        const std::string sName = sPath.substr(sPath.find_last_of("/\\") + 1);

        CTestWorkspace here;
        ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
        EXPECT_EQ("The project of " + sName + ".001 is listed twice in the workspace: the second opens as a copy of "
                  "its own, saved as " + sName + row.lpszCopyFile + ".",
                  std::string(here.GetOpenNotice()));
        EXPECT_EQ(Texts{}, here.m_aErrors);
        std::vector<int> aNumbers = here.Numbers();
        std::sort(aNumbers.begin(), aNumbers.end());
        EXPECT_EQ(aNumbers.end(), std::adjacent_find(aNumbers.begin(), aNumbers.end()));
        EXPECT_TRUE(here.m_bWorkspaceModified);
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
        {
            CTestWorkspace saved;
            ASSERT_NE(nullptr, saved.ReadWorkspace(sPath.c_str()));
            EXPECT_TRUE(saved.GetOpenNotice().IsEmpty()) << saved.GetOpenNotice();
        }
        for (const std::string& sCopy : {std::string("P1 first"), std::string("P1 second")}) {
            const Texts aNames = here.Names();
            here.Project(static_cast<int>(std::find(aNames.begin(), aNames.end(), "P1") - aNames.begin())).m_sName =
                sCopy.c_str();
        }
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

        EXPECT_EQ(Texts{}, here.m_aErrors);
        EXPECT_EQ(row.aSuffixes, here.Suffixes());
        EXPECT_EQ(row.aReopened, ReopenedNames(sPath));
        CTestWorkspace reopened;
        ASSERT_NE(nullptr, reopened.ReadWorkspace(sPath.c_str()));
        EXPECT_TRUE(reopened.GetOpenNotice().IsEmpty());
        EXPECT_NE(reopened.Project(0).m_sIdentity, reopened.Project(1).m_sIdentity);
    }
}

// Another program deletes the second of three projects and saves. This
// window's next save onto the workspace keeps the deletion where the user
// did not change that project here: the question names it as closing here
// too, the list and the disk keep it deleted and this window closes it. A
// project changed here is named as saved again, and is.
TEST(CWorkspace, AProjectAnotherProgramDeletedStaysDeletedUnlessChangedHere)
{
    struct Row {
        const char* lpszCase;
        std::function<void(CTestWorkspace& here)> changeHere;
        Texts aClosingHere;
        Texts aSavedAgain;
        Texts aReopened;
        Texts aSuffixes;
    };
    const Row rows[] = {
        {"nothing changed here", [](CTestWorkspace&) {}, {"P2"}, {}, {"P1", "P3"}, {".001", ".003"}},
        {"another project changed here", [](CTestWorkspace& here) { here.Project(0).m_sName = "P1 here"; },
         {"P2"}, {}, {"P1 here", "P3"}, {".001", ".003"}},
        {"the deleted project changed here", [](CTestWorkspace& here) { here.Project(1).m_sName = "P2 here"; },
         {}, {"P2 here"}, {"P1", "P2 here", "P3"}, {".001", ".002", ".003"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        CTestWorkspace here;
        const std::string sPath = OpenNewWorkspace(files, {"P1", "P2", "P3"}, here);
        here.m_nActiveProject = 2;
        ASSERT_TRUE(AnotherProgramDeletesAProject(sPath, 1));
        row.changeHere(here);

        ASSERT_TRUE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
        const auto NamesOf = [](const std::vector<CWorkspace::ProjectChangedElsewhere>& aProjects) {
            Texts aNames;
            for (const auto& project : aProjects)
                aNames.push_back(static_cast<LPCTSTR>(project.m_sProjectName));
            return aNames;
        };
        EXPECT_EQ(row.aClosingHere, NamesOf(here.SaveDecisionFor(sPath.c_str()).ProjectsDeletedElsewhere(false)));
        EXPECT_EQ(row.aSavedAgain, NamesOf(here.SaveDecisionFor(sPath.c_str()).ProjectsDeletedElsewhere(true)));
        EXPECT_EQ(Texts{}, here.SayYesToTheQuestion(sPath));
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));

        EXPECT_EQ(Texts{}, here.m_aErrors);
        EXPECT_EQ(row.aReopened, ReopenedNames(sPath));
        EXPECT_EQ(row.aSuffixes, here.Suffixes());
        EXPECT_EQ(row.aSavedAgain.empty(), !FileExists(sPath + ".002"));
        Texts aHere = here.Names();
        std::sort(aHere.begin(), aHere.end());
        EXPECT_EQ(row.aReopened, aHere);
        EXPECT_FALSE(here.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
    }
}

// What the open does to set a project up (a title for a project stored
// without one, an empty multiplot project's display from this program's
// settings) is no change the user made: the save that follows writes no
// file at all, and where another program renamed such a project meanwhile,
// the question names none and this window takes the rename.
TEST(CWorkspace, AnOpenThatSetsUpAProjectIsNoChangeMadeHere)
{
    struct Row {
        const char* lpszCase;
        std::function<void(CProjectDoc&)> setUp;
    };
    const Row rows[] = {
        {"a multiplot display taken from this program's settings",
         [](CProjectDoc& project) { SeedMultiplotDisplay(project, 35.0); }},
        {"a title given to a project stored without one",
         [](CProjectDoc& project) {
             if (project.m_sName.IsEmpty())
                 project.m_sName = "Project2";
         }},
        {"nothing set up", nullptr},
    };
    const Texts aFiles = {"", ".001", ".002"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        CTestFiles files;
        const std::string sPath = files.Workspace("W");
        {
            CTestWorkspace saved;
            saved.AddProject("P1");
            saved.AddProject("").m_ReportInfo.m_bMultiplot = TRUE;
            ASSERT_TRUE(saved.SaveWorkspace(sPath.c_str()));
        }
        CTestWorkspace here;
        here.m_setUp = row.setUp;
        ASSERT_NE(nullptr, here.ReadWorkspace(sPath.c_str()));
        EXPECT_FALSE(here.m_bWorkspaceModified);
        const std::vector<AfxFileStamp> aStamps = StampsOf(sPath, aFiles);

        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
        EXPECT_TRUE(aStamps == StampsOf(sPath, aFiles));

        SaveRenamedProject(sPath + ".002", "MP there");
        CWorkspaceFile::Load(sPath.c_str()).Save(sPath.c_str());
        EXPECT_EQ(Texts{}, here.SayYesToTheQuestion(sPath));
        ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
        EXPECT_EQ((Texts{"MP there", "P1"}), ReopenedNames(sPath));
        EXPECT_EQ(Texts{}, here.m_aErrors);
    }
}

// A save plans new numbers (a project changed in both programs kept as a
// copy of its own, a project whose number another project took) and gives
// them only when it writes its files: a save that writes nothing leaves
// every project's number and identity, the active project and the counter
// as they were, and the next save plans anew.
TEST(CWorkspace, ASaveThatWritesNothingLeavesTheProjectsAsTheyWere)
{
    CTestFiles files;
    CTestWorkspace here;
    const std::string sPath = OpenNewWorkspace(files, {"P1", "P2"}, here);
    here.m_nActiveProject = 1;
    AnotherProgramChangesEveryProject(sPath);
    here.Project(0).m_sName = "P1 here";
    const std::vector<int> aNumbers = here.Numbers();
    const CString sIdentity = here.Project(0).m_sIdentity;
    const int nCounter = CProjectDoc::GetProjectCounter();
    EXPECT_EQ((Texts{"P1 there"}), here.SayYesToTheQuestion(sPath, false));
    MakeFolder(std::string(CAtomicFile::TempPathOf(sPath.c_str())));

    EXPECT_FALSE(here.SaveWorkspace(sPath.c_str()));

    EXPECT_EQ(aNumbers, here.Numbers());
    EXPECT_EQ(sIdentity, here.Project(0).m_sIdentity);
    EXPECT_EQ(1, here.m_nActiveProject);
    EXPECT_EQ(nCounter, CProjectDoc::GetProjectCounter());
    std::filesystem::remove(std::string(CAtomicFile::TempPathOf(sPath.c_str())));
    here.SayYesToTheQuestion(sPath, false);
    ASSERT_TRUE(here.SaveWorkspace(sPath.c_str()));
    EXPECT_EQ((Texts{"P1 here", "P1 there", "P2 there"}), ReopenedNames(sPath));
    EXPECT_NE(sIdentity, here.Project(0).m_sIdentity);
    EXPECT_NE(1, here.Project(0).m_nProjectNumber);
    EXPECT_EQ(here.Project(0).m_nProjectNumber, here.m_nActiveProject);
}

// The user agreed to replace another workspace's file; another save
// replaced it since: the question asked again is told so.
TEST(CWorkspace, KnowsWhetherTheFileAgreedToChangedSince)
{
    CTestFiles files;
    const std::string sPath = files.Workspace("W");
    SaveNewWorkspace(sPath, {"W1"});
    CTestWorkspace here;
    here.AddProject("H1");
    here.AgreeToTheFileThere(sPath);
    EXPECT_FALSE(here.SaveDecisionFor(sPath.c_str()).IsChangedSinceAgreed());
    SaveNewWorkspace(sPath, {"A1"});
    EXPECT_TRUE(here.SaveDecisionFor(sPath.c_str()).IsChangedSinceAgreed());

    EXPECT_FALSE(here.SaveWorkspace(sPath.c_str()));
    EXPECT_TRUE(here.IsOvertaken());
    EXPECT_TRUE(here.SaveDecisionFor(sPath.c_str()).IsChangedSinceAgreed());
    here.ForgetAgreements();
    EXPECT_FALSE(here.SaveDecisionFor(sPath.c_str()).IsChangedSinceAgreed());
}


} // namespace
