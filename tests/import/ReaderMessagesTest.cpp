// What each reader of files says of a damaged input, in every language of
// the program: the message names the file and says what the file should
// have been (for the import: which kinds of file it reads), and never names
// a record or class of the program. The win tree reads the texts of the
// three language libraries beside the test as well as the English ones.

#include "ImportFixture.h"

#include "app/WorkspaceFile.h"
#include "import/MeasArchiveFile.h"
#include "model/ProjectFile.h"
#include "platform/afx/ArchiveBytes.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

namespace {

// Names of the program's records and readers that no message may show.
const char* const kInternalNames[] = {"NSpectrum", "NMeasCtrlData", "NBuildData", "CProjectDoc", "CReportInfo",
                                      "CVestolarApp", "CCalc", "Kel270Converter", "CReadKelFile", "CArchive"};

// 64 bytes of the middle of the file overwritten.
void DamageTheMiddle(const std::string& sPath)
{
    Bytes bytes = ReadFileBytes(sPath.c_str());
    ASSERT_GT(bytes.size(), 128u);
    std::fill(bytes.begin() + bytes.size() / 2 - 32, bytes.begin() + bytes.size() / 2 + 32, BYTE(0xA5));
    WriteFileBytes(sPath.c_str(), bytes);
}

void CutInHalf(const std::string& sPath)
{
    Bytes bytes = ReadFileBytes(sPath.c_str());
    bytes.resize(bytes.size() / 2);
    WriteFileBytes(sPath.c_str(), bytes);
}

// The text of the file or archive error that read throws.
std::string ErrorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const CException& e) {
        return static_cast<LPCTSTR>(e.GetErrorText());
    }
    return "(read without error)";
}

// An archive of measurements of one record a room, with its header.
void WriteMeasurementArchive(const std::string& sPath)
{
    CMeasCtrlList records;
    for (int nRoom = 1; nRoom <= 4; ++nRoom) {
        NMeasCtrlData control;
        control.m_MeasSetup.SetActivateChannel(1);
        control.m_MeasSetup.SetDescription(kRoleSource, nRoom);
        control.m_aLevel[0].InsertData(20, 75.0);
        records.AddTail(control);
    }
    ASSERT_TRUE(CMeasArchiveFile::Write(sPath.c_str(), TRUE, records));
}

// A saved project whose levels came from a measurement archive.
void WriteProjectFile(CImportFixture& fixture, const std::string& sPath)
{
    WriteMeasurementArchive(fixture.PathOf("levels.zuz"));
    fixture.Import({"levels.zuz"});
    CProjectFile::Save(fixture.m_doc, sPath.c_str());
}

// A project file as an earlier version wrote it (without the identity at
// its end: the mark, the identity's length and its 32 digits), damaged.
void WriteDamagedProjectFile(CImportFixture& fixture, const std::string& sPath)
{
    WriteProjectFile(fixture, sPath);
    Bytes bytes = ReadFileBytes(sPath.c_str());
    bytes.resize(bytes.size() - (4 + 1 + 32));
    WriteFileBytes(sPath.c_str(), bytes);
    DamageTheMiddle(sPath);
}

void WriteCutProjectFile(CImportFixture& fixture, const std::string& sPath)
{
    WriteProjectFile(fixture, sPath);
    CutInHalf(sPath);
}

// The document's schema is the word after the item count and the new-class
// tag.
void WriteProjectFileOfSchema(CImportFixture& fixture, const std::string& sPath, BYTE nSchema)
{
    WriteProjectFile(fixture, sPath);
    Bytes bytes = ReadFileBytes(sPath.c_str());
    bytes[6] = nSchema;
    WriteFileBytes(sPath.c_str(), bytes);
}

void WriteProjectFileOfALaterVersion(CImportFixture& fixture, const std::string& sPath)
{
    WriteProjectFileOfSchema(fixture, sPath, 99);
}

// No version of the program wrote schema 0.
void WriteProjectFileOfSchema0(CImportFixture& fixture, const std::string& sPath)
{
    WriteProjectFileOfSchema(fixture, sPath, 0);
}

void WriteWorkspaceOfSchema(const std::string& sPath, BYTE nSchema)
{
    WriteFileBytes(sPath.c_str(),
                   Bytes{1, 0, 4} + ".001" + Bytes{0xFF, 0xFF, nSchema, 0, 12, 0} + "CVestolarApp" + Bytes{2} + "ws");
}

void WriteWorkspaceOfALaterVersion(CImportFixture&, const std::string& sPath)
{
    WriteWorkspaceOfSchema(sPath, 7);
}

void WriteWorkspaceOfSchema0(CImportFixture&, const std::string& sPath)
{
    WriteWorkspaceOfSchema(sPath, 0);
}

void WriteWorkspaceCutInItsList(CImportFixture&, const std::string& sPath)
{
    WriteFileBytes(sPath.c_str(), Bytes{3, 0, 4} + ".001" + Bytes{4} + ".0");
}

void WriteDamagedArchive(CImportFixture&, const std::string& sPath)
{
    WriteMeasurementArchive(sPath);
    DamageTheMiddle(sPath);
}

std::string LoadProject(CImportFixture&, const std::string& sPath)
{
    CProjectDoc doc;
    return ErrorOf([&] { CProjectFile::Load(doc, sPath.c_str()); });
}

std::string LoadWorkspace(CImportFixture&, const std::string& sPath)
{
    return ErrorOf([&] { CWorkspaceFile::Load(sPath.c_str()); });
}

// The import's first message for the file.
std::string ImportTheFile(CImportFixture& fixture, const std::string& sPath)
{
    fixture.Import({sPath.substr(sPath.find_last_of("/\\") + 1)});
    return fixture.m_host.m_aMessages.empty() ? "(no message)" : fixture.m_host.m_aMessages.front();
}

// A damaged input of one reader, and the message it gives for it.
struct CReaderCase {
    const char* lpszCase;
    const char* lpszFile;
    const char* lpszText;  // the file's text, or null: write makes the file
    void (*write)(CImportFixture& fixture, const std::string& sPath);
    std::string (*read)(CImportFixture& fixture, const std::string& sPath);
    UINT nIdMessage;        // the message, "%1" the file's path
    bool bTellsTheFormats;  // the message lists the kinds of file the import reads
};

const CReaderCase kReaderCases[] = {
    {"project file with 64 damaged bytes", "site.vsp.001", nullptr, WriteDamagedProjectFile, LoadProject,
     IDS_DAMAGED_PROJECT_FILE, false},
    {"project file cut short", "site.vsp.002", nullptr, WriteCutProjectFile, LoadProject, IDS_DAMAGED_PROJECT_FILE,
     false},
    {"project file that is a text", "notes.vsp.001", "a letter, not a project\n", nullptr, LoadProject,
     IDS_DAMAGED_PROJECT_FILE, false},
    {"project file of a later version", "site.vsp.003", nullptr, WriteProjectFileOfALaterVersion, LoadProject,
     IDS_NEWER_VERSION_FILE, false},
    {"project file whose schema reads 0", "site.vsp.004", nullptr, WriteProjectFileOfSchema0, LoadProject,
     IDS_DAMAGED_PROJECT_FILE, false},
    {"workspace file of a later version", "site.vsp", nullptr, WriteWorkspaceOfALaterVersion, LoadWorkspace,
     IDS_NEWER_VERSION_FILE, false},
    {"workspace file whose schema reads 0", "zero.vsp", nullptr, WriteWorkspaceOfSchema0, LoadWorkspace,
     IDS_DAMAGED_WORKSPACE_FILE, false},
    {"workspace file cut in its list of projects", "cut.vsp", nullptr, WriteWorkspaceCutInItsList, LoadWorkspace,
     IDS_DAMAGED_WORKSPACE_FILE, false},
    {"measurement archive with 64 damaged bytes", "site.zuz", nullptr, WriteDamagedArchive, ImportTheFile,
     IDS_DAMAGED_MEASUREMENT_ARCHIVE, false},
    {"measurement archive of another program", "other.kcd", "\x10Other.Document and more", nullptr, ImportTheFile,
     IDS_DAMAGED_MEASUREMENT_ARCHIVE, false},
    {"analyser file that is a text", "level.sdf", "not an instrument file\n", nullptr, ImportTheFile,
     IDS_NOT_A_MEASUREMENT_FILE, true},
    {"building-acoustics file that is a text", "room.vsf", "not an instrument file\n", nullptr, ImportTheFile,
     IDS_NOT_A_MEASUREMENT_FILE, true},
    {"INI project of another program", "p.prj", "[GENERAL]\nFile Type=Spreadsheet\nFile Version=3.0\n", nullptr,
     ImportTheFile, IDS_NOT_A_MEASUREMENT_FILE, true},
    {"converter file that is a text", "field.config", "<settings/>\n", nullptr, ImportTheFile,
     IDS_NOT_A_MEASUREMENT_FILE, true},
    {"file of an extension the import does not read", "notes.txt", "notes\n", nullptr, ImportTheFile,
     IDS_UNKNOWN_IMPORT_EXTENSION, true},
};

std::string Formatted(UINT nId, const std::string& sPath)
{
    CString sText;
    AfxFormatString1(sText, nId, sPath.c_str());
    return static_cast<LPCTSTR>(sText);
}

// The message of every reader case, checked in the language whose texts
// the string table gives now.
void ExpectEveryReaderNamesTheFileAndWhatItExpected()
{
    for (const CReaderCase& c : kReaderCases) {
        SCOPED_TRACE(c.lpszCase);
        CImportFixture fixture;
        const std::string sPath = fixture.PathOf(c.lpszFile);

        if (c.lpszText != nullptr)
            std::ofstream(sPath) << c.lpszText;
        else
            c.write(fixture, sPath);

        const std::string sMessage = c.read(fixture, sPath);

        EXPECT_EQ(0u, sMessage.rfind(Formatted(c.nIdMessage, sPath), 0)) << sMessage;
        EXPECT_EQ(c.bTellsTheFormats, sMessage.find(StringOf(IDS_IMPORTED_FORMATS)) != std::string::npos) << sMessage;
        for (const char* lpszName : kInternalNames)
            EXPECT_EQ(std::string::npos, sMessage.find(lpszName)) << sMessage;
    }
}

TEST(ReaderMessages, EveryReaderNamesTheDamagedFileAndWhatItShouldHaveBeen)
{
    ExpectEveryReaderNamesTheFileAndWhatItExpected();
}

#ifdef _WIN32
// The same in each language library: its own texts, not the English ones.
TEST(ReaderMessages, EveryReaderNamesTheDamagedFileInEveryLanguage)
{
    const HINSTANCE hBuiltIn = AfxGetResourceHandle();
    const UINT aIds[] = {IDS_DAMAGED_PROJECT_FILE, IDS_DAMAGED_WORKSPACE_FILE, IDS_DAMAGED_MEASUREMENT_ARCHIVE,
                         IDS_NOT_A_MEASUREMENT_FILE, IDS_UNKNOWN_IMPORT_EXTENSION, IDS_IMPORTED_FORMATS};
    std::vector<std::string> aEnglish;
    for (UINT nId : aIds)
        aEnglish.push_back(StringOf(nId));
    for (const char* lpszLibrary : {"VestolarGer.dll", "VestolarFra.dll", "VestolarIta.dll"}) {
        SCOPED_TRACE(lpszLibrary);
        const HINSTANCE hLanguage = ::LoadLibraryA(lpszLibrary);
        ASSERT_NE(nullptr, hLanguage);
        AfxSetResourceHandle(hLanguage);
        for (size_t i = 0; i < aEnglish.size(); ++i)
            EXPECT_NE(aEnglish[i], StringOf(aIds[i]));
        ExpectEveryReaderNamesTheFileAndWhatItExpected();
        AfxSetResourceHandle(hBuiltIn);
        ::FreeLibrary(hLanguage);
    }
}
#endif

} // namespace
