// Behaviours of the automation class in the program's own process (the
// calls a client makes, without the marshalling): the push of a measurement
// archive into the active project and what it opens, its failures, a push
// while the user types in a field, the main window's handle, and calls from
// outside told to retry later while a box is up or a push runs. The out-of-process client: IpcClientTest.cpp.

#include "PushedFile.h"
#include "ShellWindowsFixture.h"

#include "app/IpcVestolar.h"
#include "app/ProjectWindows.h"
#include "app/ReportView.h"
#include "model/ViewKinds.h"
#include "reports/ReportGrid.h"
#include "import/MeasArchiveFile.h"
#include "model/ProjectDoc.h"

#include "AfxOleInit.h"
#include "CComObject.h"

#include "support/ClickOnTheScreen.h"
#include "support/WindowOfAnotherThread.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

enum { kSource = 122, kReceiving = 123, kBackground = 125 };

// One record of an archive: the channels active with their role and level.
struct CPushedRecord {
    int nRole1 = -999;  // not given: channel 1 not active
    int nRole2 = -999;
    int nMode = 0;
    int nMinute = 0;  // the measurement's time: 10:nMinute on 1 June 2024
    double dLevel1 = 70.0;
    double dLevel2 = 50.0;
};

NMeasCtrlData MakeRecord(const CPushedRecord& pushed)
{
    NMeasCtrlData record;
    record.m_MeasSetup.SetMeasurementMode(pushed.nMode);
    const struct {
        int nChannel;
        int nRole;
        double dLevel;
    } channels[] = {{1, pushed.nRole1, pushed.dLevel1}, {2, pushed.nRole2, pushed.dLevel2}};
    for (const auto& channel : channels) {
        if (channel.nRole == -999)
            continue;
        record.m_MeasSetup.SetChannelActivated(channel.nChannel, TRUE);
        record.m_MeasSetup.SetDescription(channel.nRole, channel.nChannel);
        for (int nBand = 8; nBand <= 43; ++nBand)
            record.m_aLevel[channel.nChannel - 1].InsertData(nBand, channel.dLevel);
    }
    record.m_Time = CTime(2024, 6, 1, 10, pushed.nMinute, 0);
    return record;
}

class CMeasurementPushTest : public CShellWindowsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CShellWindowsTest::SetUp());
        m_sPath = FreshTemporaryFile("VestolarPush.tmp");
        App().m_nPopupWindow = 0;  // no report placeholder after each recalculation
        ASSERT_EQ(S_OK, CIpcVestolar::CreateInstance(IID_IIpcVestolar, reinterpret_cast<void**>(&m_pServer)));
    }
    void TearDown() override
    {
        if (m_pServer != nullptr)
            m_pServer->Release();
        ::DeleteFileA(m_sPath);
        CShellWindowsTest::TearDown();
    }

    void WriteArchive(const std::vector<CPushedRecord>& records)
    {
        CMeasCtrlList list;
        for (const CPushedRecord& pushed : records) {
            NMeasCtrlData record = MakeRecord(pushed);
            list.AddTail(record);
        }
        ASSERT_TRUE(CMeasArchiveFile::Write(m_sPath, FALSE, list));
    }

    // The call as another program makes it; what the program does after
    // the call is left in the queue.
    HRESULT CallPush(LPCTSTR lpszPath)
    {
        BSTR path = CallersPath(lpszPath);
        const HRESULT hr = m_pServer->ImportMeasurementFile(path);
        ::SysFreeString(path);
        return hr;
    }
    HRESULT Push(LPCTSTR lpszPath)
    {
        const HRESULT hr = CallPush(lpszPath);
        PumpMessages();
        return hr;
    }

    CString StatusLine()
    {
        CString sLine;
        MainFrame().GetMessageBar()->GetWindowText(sLine);
        return sLine;
    }
    static CString StringOf(UINT nID)
    {
        CString sText;
        sText.LoadString(nID);
        return sText;
    }

    // An archive of a source-room record and a receiving-room one, cut in
    // the middle of the second record.
    void WriteCutArchive()
    {
        WriteArchive({{kRoleSource, -999, 0, 1}, {kRoleReceiving, -999, 0, 2}});
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        ASSERT_TRUE(::GetFileAttributesExA(m_sPath, GetFileExInfoStandard, &data));
        HANDLE hFile = ::CreateFileA(m_sPath, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
        ::SetFilePointer(hFile, static_cast<LONG>(data.nFileSizeLow - 20), nullptr, FILE_BEGIN);
        ::SetEndOfFile(hFile);
        ::CloseHandle(hFile);
    }


    // The roles of a table's measurements in list order (position 0 is the
    // table's summary).
    static std::vector<int> Channels(CVestolarDoc* pDoc, int nTableId)
    {
        std::vector<int> aChannels;
        CMeasurementList* pList = pDoc->GetProject().GetMeasurementList(nTableId);
        POSITION pos = pList->GetHeadPosition();
        for (pList->GetNext(pos); pos != nullptr;) {
            const NBuildData& rec = pList->GetNext(pos);
            aChannels.push_back(rec.m_MeasSetup.IsChannelActivated(1) ? 1 : 2);
        }
        return aChannels;
    }

    static int MeasurementCount(CVestolarDoc* pDoc, int nTableId)
    {
        return static_cast<int>(pDoc->GetProject().GetMeasurementList(nTableId)->GetCount()) - 1;
    }

    // The table windows open for the project.
    static std::vector<int> OpenTables(CDocument* pDoc)
    {
        std::vector<int> aTables;
        for (int nTable = 122; nTable <= 132; ++nTable) {
            if (CProjectWindows::FindView(pDoc, nTable) != nullptr)
                aTables.push_back(nTable);
        }
        return aTables;
    }

    // The boxes that report on the archive (the recalculation of the test's
    // projects has its own).
    int BoxesNamingTheArchive() const
    {
        int nBoxes = 0;
        for (const CMessageBoxRecorder::Box& box : m_boxes.m_boxes)
            nBoxes += box.sText.find(static_cast<LPCTSTR>(m_sPath)) != std::string::npos ? 1 : 0;
        return nBoxes;
    }

    // A new project of field airborne insulation; the boxes of its making
    // (the report's placeholder) are forgotten.
    CVestolarDoc* NewAirborneProject()
    {
        CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
        m_boxes.m_boxes.clear();
        return pDoc;
    }

    CString m_sPath;
    IIpcVestolar* m_pServer = nullptr;
};

TEST_F(CMeasurementPushTest, RefusesAPushWhileTheWorkspaceNeverHadAProject)
{
    WriteArchive({{kSource}});
    EXPECT_EQ(E_FAIL, Push(m_sPath));
    EXPECT_EQ(E_FAIL, m_pServer->ImportMeasurementFile(nullptr));
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(CMeasurementPushTest, ANullPathReadsNothing)
{
    CVestolarDoc* pDoc = NewAirborneProject();
    App().m_bWorkspaceModified = false;
    EXPECT_EQ(S_OK, m_pServer->ImportMeasurementFile(nullptr));
    EXPECT_EQ(0, MeasurementCount(pDoc, kSource));
    EXPECT_FALSE(App().m_bWorkspaceModified);
}

// Both channels of a record become measurements, channel 1 first; the
// projects are recalculated and the newest measurement's table opens.
TEST_F(CMeasurementPushTest, FilesEveryActiveChannelAndOpensTheNewestMeasurementsTable)
{
    CVestolarDoc* pDoc = NewAirborneProject();
    App().m_bWorkspaceModified = false;
    WriteArchive({{kRoleSource, kRoleSource, 0, 5}, {kRoleReceiving, -999, 0, 9}, {kRoleBackground, -999, 5, 7}});

    EXPECT_EQ(S_OK, Push(m_sPath));

    EXPECT_EQ(std::vector<int>({1, 2}), Channels(pDoc, kSource));
    EXPECT_EQ(1, MeasurementCount(pDoc, kReceiving));
    EXPECT_EQ(1, MeasurementCount(pDoc, kBackground));
    EXPECT_TRUE(App().m_bWorkspaceModified) << "recalculated";
    EXPECT_EQ(std::vector<int>({kReceiving}), OpenTables(pDoc));
    EXPECT_EQ(0, BoxesNamingTheArchive());
}

// At the same time channel 2 decides the table; its own set-up only when
// its channel 2 measured in the receiving room.
TEST_F(CMeasurementPushTest, AtEqualTimesTheTableFollowsChannel2)
{
    struct CCase {
        const char* szName;
        std::vector<CPushedRecord> records;
        std::vector<int> aOpened;
    };
    const CCase cases[] = {
        {"one record, channel 2 receiving", {{kRoleSource, kRoleReceiving, 0, 5}}, {kReceiving}},
        {"one record, channel 2 background", {{kRoleSource, kRoleBackground, 0, 5}}, {kBackground}},
        {"a later record's channel 2 at the same time, background: the kept set-up has no channel 2",
         {{kRoleSource, -999, 0, 5}, {kRoleReceiving, kRoleBackground, 0, 5}},
         {}},
        {"an older record after the newest", {{kRoleReceiving, -999, 0, 9}, {kRoleSource, kRoleSource, 0, 5}},
         {kReceiving}},
    };
    for (const CCase& row : cases) {
        SCOPED_TRACE(row.szName);
        CVestolarDoc* pDoc = NewAirborneProject();
        App().m_nActiveProject = pDoc->GetProject().m_nProjectNumber;
        WriteArchive(row.records);
        EXPECT_EQ(S_OK, Push(m_sPath));
        EXPECT_EQ(row.aOpened, OpenTables(pDoc));
        pDoc->OnCloseDocument();
        PumpMessages();
    }
}

// A correction selected for channel 2 goes into the correction spectrum of
// channel-2 measurements only; the level stays as measured.
TEST_F(CMeasurementPushTest, AddsTheCorrectionsOfEachChannelToTheCorrectionSpectrum)
{
    CVestolarDoc* pDoc = NewAirborneProject();
    App().m_Corrections.Selection().SetSize(10);
    App().m_Corrections.Spectra().SetSize(10);
    for (int i = 0; i < 10; ++i)
        App().m_Corrections.Selection()[i] = 0;
    App().m_Corrections.Selection()[3] = 2;
    App().m_Corrections.Spectra()[3] = NSpectrum();
    App().m_Corrections.Spectra()[3].InsertData(20, 1.5);
    WriteArchive({{kRoleSource, kRoleSource, 0, 5, 70.0, 60.0}});

    EXPECT_EQ(S_OK, Push(m_sPath));

    CMeasurementList* pList = pDoc->GetProject().GetMeasurementList(kSource);
    ASSERT_EQ(3, pList->GetCount());
    POSITION pos = pList->GetHeadPosition();
    pList->GetNext(pos);
    const NBuildData& channel1 = pList->GetNext(pos);
    const NBuildData& channel2 = pList->GetNext(pos);
    EXPECT_TRUE(IsMissingValue(channel1.m_CorrSpectrum.GetSpecLine(20)));
    EXPECT_DOUBLE_EQ(70.0, channel1.m_Spectrum.GetSpecLine(20));
    EXPECT_DOUBLE_EQ(1.5, channel2.m_CorrSpectrum.GetSpecLine(20));
    EXPECT_DOUBLE_EQ(60.0, channel2.m_Spectrum.GetSpecLine(20));
}

TEST_F(CMeasurementPushTest, AnEmptyArchiveFilesNothingRecalculatesNothingAndOpensNoTable)
{
    CVestolarDoc* pDoc = NewAirborneProject();
    App().m_bWorkspaceModified = false;
    WriteArchive({});
    EXPECT_EQ(S_OK, Push(m_sPath));
    EXPECT_FALSE(App().m_bWorkspaceModified);
    EXPECT_TRUE(OpenTables(pDoc).empty());
}

// Without an active project the last project takes the measurements, and
// no window opens.
TEST_F(CMeasurementPushTest, WithoutAnActiveProjectTheLastProjectTakesThePushUnseen)
{
    CVestolarDoc* pFirst = NewAirborneProject();
    CVestolarDoc* pLast = NewAirborneProject();
    App().m_nActiveProject = -1;
    WriteArchive({{kRoleReceiving}});
    EXPECT_EQ(S_OK, Push(m_sPath));
    EXPECT_EQ(0, MeasurementCount(pFirst, kReceiving));
    EXPECT_EQ(1, MeasurementCount(pLast, kReceiving));
    EXPECT_TRUE(OpenTables(pLast).empty());
}

// A push while the user types into a report field leaves his edit alone:
// the call is told to retry later, nothing is filed, and the edit goes on
// with what he typed ("6" is to become "61.2"). Once he ended it, the
// same push goes in. No window opens for a project that is not active, so
// nothing else takes the focus from the edit.
TEST_F(CMeasurementPushTest, WaitsWhileTheUserTypesInAField)
{
    CVestolarDoc* pDoc = NewAirborneProject();
    pDoc->ShowView(kViewKindReport, FALSE, TRUE);
    PumpMessages();
    auto* pView = dynamic_cast<CReportView*>(CProjectWindows::FindView(pDoc, kViewKindReport));
    ASSERT_NE(nullptr, pView);
    CReportGrid& grid = *pView->GetReportGrid();
    const CFieldPos field = grid.GetFields().m_receivingVolume.value;
    MainFrame().SetForegroundWindow();
    grid.GetCellArea()->SetFocus();
    grid.GotoCell(field.nCol, field.nRow);
    const auto typeChars = [&grid](const char* lpszText) {
        for (const char* p = lpszText; *p != '\0'; ++p)
            ::SendMessageA(::GetFocus(), WM_CHAR, static_cast<BYTE>(*p == '.' ? grid.m_cDecimal : *p), 1);
    };
    typeChars("6");
    ASSERT_TRUE(grid.IsEditing());
    const double dVolumeBefore = pDoc->GetProject().m_ReportInfo.m_dVolume;
    App().m_nActiveProject = -1;
    WriteArchive({{kRoleReceiving}});

    EXPECT_EQ(RPC_E_SERVERCALL_RETRYLATER, Push(m_sPath));

    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(0, MeasurementCount(pDoc, kReceiving));
    EXPECT_DOUBLE_EQ(dVolumeBefore, pDoc->GetProject().m_ReportInfo.m_dVolume);
    typeChars("1.2");
    ::SendMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
    PumpMessages();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_DOUBLE_EQ(61.2, pDoc->GetProject().m_ReportInfo.m_dVolume);

    EXPECT_EQ(S_OK, Push(m_sPath));
    EXPECT_EQ(1, MeasurementCount(pDoc, kReceiving));
}

// A file the push cannot read, missing or damaged, fails the call with its
// error and shows no box inside the call: the caller reads the failure
// from the result. The user is told once, naming the file: at once while he
// works in the program; while he works in another program, the main
// window's status line says that a message waits, and he is told at his
// click on the program's caption, however often the push came meanwhile. A
// missing file is not made; the records before a damage are filed.
TEST_F(CMeasurementPushTest, AFileThePushCannotReadFailsTheCallAndIsToldWhereTheUserIs)
{
    const struct {
        const char* lpszFile;
        std::function<void()> make;
        HRESULT hrExpected;
        int nSourceRecordsFiled;
    } aFiles[] = {
        {"missing", [] {}, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), 0},
        {"damaged", [this] { WriteCutArchive(); }, E_FAIL, 1},
    };
    CWindowOfAnotherThread otherProgram([] { PumpMessages(); });
    for (const auto& file : aFiles) {
        for (const bool bUserElsewhere : {false, true}) {
            SCOPED_TRACE(std::string(file.lpszFile) + (bUserElsewhere ? ", the user elsewhere" : ", the user here"));
            CVestolarDoc* pDoc = NewAirborneProject();
            ::DeleteFileA(m_sPath);
            file.make();
            MainFrame().SetForegroundWindow();
            PumpMessages();
            if (bUserElsewhere) {
                ASSERT_TRUE(otherProgram.TakeTheKeyboard()) << "the other window did not come to the front";
            }
            const int nPushes = bUserElsewhere ? 2 : 1;
            for (int nPush = 1; nPush <= nPushes; ++nPush) {
                EXPECT_EQ(file.hrExpected, CallPush(m_sPath));
                EXPECT_EQ(0, BoxesNamingTheArchive()) << "a box inside the call";
                if (nPush == 1) {
                    EXPECT_EQ(file.nSourceRecordsFiled, MeasurementCount(pDoc, kSource));
                }
            }
            if (bUserElsewhere) {
                PumpAWhileUnless([&] { return BoxesNamingTheArchive() > 0; });
                EXPECT_EQ(0, BoxesNamingTheArchive()) << "a box while the user is in another program";
                EXPECT_EQ(otherProgram.GetSafeHwnd(), ::GetForegroundWindow()) << "the program took the front";
                EXPECT_EQ(StringOf(AFX_IDS_MESSAGE_WAITING), StatusLine()) << "nothing says that a message waits";
                ClickOnTheScreen(CaptionPoint());
            }
            EXPECT_TRUE(PumpUntil([&] { return BoxesNamingTheArchive() > 0; })) << "the failure was not told";
            PumpAWhileUnless([&] { return BoxesNamingTheArchive() > 1; });
            EXPECT_EQ(1, BoxesNamingTheArchive());
            EXPECT_EQ(StringOf(AFX_IDS_IDLEMESSAGE), StatusLine());
            EXPECT_EQ(0, MeasurementCount(pDoc, kReceiving));
            if (file.nSourceRecordsFiled == 0) {
                EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(m_sPath));
            }
            pDoc->OnCloseDocument();
            PumpMessages();
        }
    }
}

TEST_F(CMeasurementPushTest, FailsWhenNoProjectIsLeft)
{
    CVestolarDoc* pDoc = NewAirborneProject();
    pDoc->OnCloseDocument();
    PumpMessages();
    WriteArchive({{kRoleSource}});
    EXPECT_EQ(E_FAIL, Push(m_sPath));
}

TEST_F(CMeasurementPushTest, GivesTheMainWindowAndRefusesANullPointer)
{
    LONG nWnd = 0;
    EXPECT_EQ(S_OK, m_pServer->GetMainWindow(&nWnd));
    EXPECT_EQ(MainFrame().m_hWnd, reinterpret_cast<HWND>(static_cast<LONG_PTR>(nWnd)));
    EXPECT_EQ(E_POINTER, m_pServer->GetMainWindow(nullptr));
}

// A call from another program comes in as the push opens the table of its
// measurement (the first window the push makes); its answer is noted.
HHOOK g_hTableOpenHook = nullptr;
std::function<DWORD()> g_incomingCall;
DWORD g_dwCallDuringThePush = SERVERCALL_ISHANDLED;

LRESULT CALLBACK AnswerACallAsTheTableOpens(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND && g_incomingCall) {
        g_dwCallDuringThePush = g_incomingCall();
        g_incomingCall = nullptr;
    }
    return ::CallNextHookEx(g_hTableOpenHook, nCode, wParam, lParam);
}

// A call from outside while a dialog or box is up, or while a push runs, is
// told to retry later; afterwards it is taken.
TEST_F(CMeasurementPushTest, CallsFromOutsideWaitWhileADialogOrBoxIsUpOrAPushRuns)
{
    COleMessageFilter* pFilter = AfxOleGetMessageFilter();
    ASSERT_NE(nullptr, pFilter);
    auto incoming = [&] { return pFilter->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr); };
    EXPECT_EQ(DWORD(SERVERCALL_ISHANDLED), incoming());

    m_boxes.ShowTheBoxesForReal();  // they come up as dialogs here
    UseMissingHelpFile();
    std::vector<DWORD> aDuringModal;
    {
        CModalDialogWatch watch([&](HWND hDlg) {
            aDuringModal.push_back(incoming());
            ::PostMessage(hDlg, WM_COMMAND, IDOK, 0);
        });
        Command(ID_HELP_CONTENTS);  // no help file: a box names it
        Command(ID_APP_ABOUT);
    }
    EXPECT_EQ(std::vector<DWORD>(2, SERVERCALL_RETRYLATER), aDuringModal);

    m_boxes.RecordTheBoxesAgain();  // the push's own boxes
    NewAirborneProject();
    WriteArchive({{kRoleSource}});
    g_dwCallDuringThePush = SERVERCALL_ISHANDLED;
    g_incomingCall = incoming;
    g_hTableOpenHook = ::SetWindowsHookEx(WH_CBT, AnswerACallAsTheTableOpens, nullptr, ::GetCurrentThreadId());
    EXPECT_EQ(S_OK, Push(m_sPath));
    ::UnhookWindowsHookEx(g_hTableOpenHook);
    g_incomingCall = nullptr;
    EXPECT_EQ(DWORD(SERVERCALL_RETRYLATER), g_dwCallDuringThePush);
    EXPECT_EQ(DWORD(SERVERCALL_ISHANDLED), incoming());
}

} // namespace
