// Drives the program's application object in the test process as the
// program runs it: start-up with its settings and language, the workspace
// commands, and the end with the settings written back.
//
// Not tested here yet: the COM registration of the automation server.

#include "RatedProject.h"
#include "app/MainFrame.h"
#include "app/ProjectWindows.h"
#include "app/VestolarApp.h"
#include "app/VestolarDoc.h"
#include "app/WorkspaceFile.h"
#include "import/TreeItemData.h"
#include "model/ProjectFile.h"
#include "model/ViewKinds.h"
#include "AfxHeldFileWait.h"
#include "AfxMessageBox.h"
#include "AfxModalState.h"
#include "AfxOleInit.h"
#include "CModalDialogWatch.h"
#include "COleMessageFilter.h"
#include "CTKSHBItemFormat.h"
#include "platform/measdata/ThirdOctaveBandLabels.h"
#include "platform/measdata/MeasGraphWnd.h"
#include "newproject/MethodCatalogue.h"
#include "res/resource.h"

#include "ScreenPixels.h"
#include "TestSupport.h"
#include "support/DropFromAnotherWindow.h"
#include "support/SentStepWindow.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kFileNameCombo = 0x47C;  // cmb13 of the system's file dialogs

// The save dialog makes the folder it shows the current one; the test's
// files lie in the working folder, which this puts back.
class CWorkingFolderKept {
public:
    CWorkingFolderKept() { ::GetCurrentDirectoryA(MAX_PATH, m_szFolder); }
    ~CWorkingFolderKept() { ::SetCurrentDirectoryA(m_szFolder); }
    CWorkingFolderKept(const CWorkingFolderKept&) = delete;
    CWorkingFolderKept& operator=(const CWorkingFolderKept&) = delete;

private:
    char m_szFolder[MAX_PATH] = {};
};

// Types a file name into the save dialog and presses its OK button.
void TypeFileName(HWND hDlg, const std::string& sPath)
{
    HWND hNameEdit = reinterpret_cast<HWND>(::SendDlgItemMessageA(hDlg, kFileNameCombo, CBEM_GETEDITCONTROL, 0, 0));
    ::SetWindowTextA(hNameEdit, sPath.c_str());
    ::PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
}

const char kProfileKey[] = "Software\\Kelvaron\\Vestolar";
const char kMachineKey[] = "Software\\Kelvaron\\Vestolar";

std::string InWorkingFolder(const char* lpszName)
{
    char szFolder[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, szFolder);
    return std::string(szFolder) + "\\" + lpszName;
}

DWORD ProfileNumber(const char* lpszSection, const char* lpszValue)
{
    DWORD nValue = 0xdeadbeef;
    DWORD nSize = sizeof(nValue);
    const std::string sKey = std::string(kProfileKey) + "\\" + lpszSection;
    ::RegGetValueA(HKEY_CURRENT_USER, sKey.c_str(), lpszValue, RRF_RT_REG_DWORD, nullptr, &nValue, &nSize);
    return nValue;
}

std::string ProfileText(const char* lpszSection, const char* lpszValue)
{
    char szValue[256] = "(missing)";
    DWORD nSize = sizeof(szValue);
    const std::string sKey = std::string(kProfileKey) + "\\" + lpszSection;
    ::RegGetValueA(HKEY_CURRENT_USER, sKey.c_str(), lpszValue, RRF_RT_REG_SZ, nullptr, szValue, &nSize);
    return szValue;
}

void SetMachineLanguage(const char* lpszLanguage)
{
    HKEY hKey = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_LOCAL_MACHINE, kMachineKey, 0, nullptr, 0, KEY_WRITE, nullptr,
                                               &hKey, nullptr));
    if (lpszLanguage != nullptr)
        ::RegSetValueExA(hKey, "m_sLanguage", 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszLanguage),
                         static_cast<DWORD>(std::strlen(lpszLanguage) + 1));
    else
        ::RegDeleteValueA(hKey, "m_sLanguage");
    ::RegCloseKey(hKey);
}

std::vector<char> FileBytes(const std::string& sPath)
{
    std::vector<char> bytes;
    if (FILE* pFile = std::fopen(sPath.c_str(), "rb")) {
        char buffer[4096];
        for (size_t nRead; (nRead = std::fread(buffer, 1, sizeof(buffer), pFile)) > 0;)
            bytes.insert(bytes.end(), buffer, buffer + nRead);
        std::fclose(pFile);
    }
    return bytes;
}

void WriteBytes(const std::string& sPath, const char* pBytes, size_t nCount)
{
    FILE* pFile = std::fopen(sPath.c_str(), "wb");
    ASSERT_NE(nullptr, pFile);
    std::fwrite(pBytes, 1, nCount, pFile);
    std::fclose(pFile);
}

void CopyFileBytes(const std::string& sFrom, const std::string& sTo)
{
    const std::vector<char> bytes = FileBytes(sFrom);
    WriteBytes(sTo, bytes.data(), bytes.size());
}

// Another program saves the workspace sPath with one project more: a copy
// of one of its project files under the suffix given.
void AnotherProgramAddsAProjectFile(const std::string& sPath, const char* lpszSuffix, const char* lpszCopyOf)
{
    CWorkspaceFile other = CWorkspaceFile::Load(sPath.c_str());
    other.m_saProjectSuffixes.Add(lpszSuffix);
    other.Save(sPath.c_str());
    CopyFileBytes(sPath + lpszCopyOf, sPath + lpszSuffix);
}

// Another program renames the project of the file sProjectFile and saves
// the workspace sPath with it; its own counter leaves this one's as it was.
void AnotherProgramRenamesAProject(const std::string& sPath, const std::string& sProjectFile, const char* lpszName)
{
    const int nCounter = CProjectDoc::GetProjectCounter();
    {
        CProjectDoc other;
        CProjectFile::Load(other, sProjectFile.c_str());
        other.m_sName = lpszName;
        other.m_ReportInfo.m_sTreeTitle = lpszName;
        CProjectFile::Save(other, sProjectFile.c_str());
    }
    CWorkspaceFile::Load(sPath.c_str()).Save(sPath.c_str());
    CProjectDoc::SetProjectCounter(nCounter);
}

// Another program deletes every project of the workspace sPath, which lists
// the first nProjects, and saves it: the workspace file lists nothing.
void AnotherProgramDeletesEveryProject(const std::string& sPath, int nProjects)
{
    CWorkspaceFile other = CWorkspaceFile::Load(sPath.c_str());
    other.m_saProjectSuffixes.RemoveAll();
    other.Save(sPath.c_str());
    for (int i = 1; i <= nProjects; ++i)
        std::remove((sPath + static_cast<LPCTSTR>(CWorkspaceFile::SuffixOf(i))).c_str());
}

void CutFileInHalf(const std::string& sPath)
{
    const std::vector<char> bytes = FileBytes(sPath);
    WriteBytes(sPath, bytes.data(), bytes.size() / 2);
}

// Another program's handle on a file for as long as this lives, shared for
// reading and writing but not for deleting, as the shell or a virus scanner
// holds a file it reads: a replace of the file fails meanwhile.
class CHeldByAnotherProgram {
public:
    explicit CHeldByAnotherProgram(const std::string& sPath)
        : m_hFile(::CreateFileA(sPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    CHeldByAnotherProgram(const CHeldByAnotherProgram&) = delete;
    CHeldByAnotherProgram& operator=(const CHeldByAnotherProgram&) = delete;
    ~CHeldByAnotherProgram()
    {
        if (IsHeld())
            ::CloseHandle(m_hFile);
    }

    bool IsHeld() const { return m_hFile != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_hFile;
};

class ShellApp : public ::testing::Test {
protected:
    // Each test is a fresh start of the program: no profile, no project made.
    void SetUp() override
    {
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kProfileKey);
        CProjectDoc::SetProjectCounter(0);
    }

    void TearDown() override
    {
        m_pHeld.reset();
        if (m_pApp != nullptr)
            EndProgram();
        for (const std::string& sPath : m_aFiles)
            std::remove(sPath.c_str());
    }

    CVestolarApp& StartProgram()
    {
        m_pApp = std::make_unique<CVestolarApp>();
        AfxWinInit(::GetModuleHandleA(nullptr), m_szCommandLine, SW_SHOW);
        EXPECT_TRUE(m_pApp->InitInstance());
        return *m_pApp;
    }

    // As the program ends: the projects close with the main window, then the
    // application writes its settings, then the framework ends OLE.
    void EndProgram()
    {
        m_pApp->CloseAllDocuments(TRUE);
        if (m_pApp->m_pMainWnd != nullptr)
            m_pApp->m_pMainWnd->DestroyWindow();
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message != WM_QUIT)
                ::DispatchMessageA(&msg);
        }
        m_pApp->ExitInstance();
        m_pApp.reset();
        AfxOleTerm();
    }

    // A workspace file of the test, removed before and afterwards with its
    // projects and with what a stopped save leaves (the journal, the files
    // beside their targets): the next run's save would complete it first.
    std::string Workspace(const char* lpszName)
    {
        const std::string sPath = InWorkingFolder(lpszName);
        for (const char* lpszSuffix : {"", ".001", ".002", ".003", ".004", ".005"}) {
            const std::string sFile = sPath + lpszSuffix;
            for (const CString& sLeft : {CString(sFile.c_str()), CAtomicFile::TempPathOf(sFile.c_str()),
                                         CAtomicFile::EarlierTempPathOf(sFile.c_str())})
                RemoveNowAndAfter(static_cast<LPCTSTR>(sLeft));
        }
        for (const char* lpszJournal : {".~sv", ".~save"})
            RemoveNowAndAfter(sPath + lpszJournal);
        return sPath;
    }
    void RemoveNowAndAfter(const std::string& sFile)
    {
        m_aFiles.push_back(sFile);
        std::remove(sFile.c_str());
    }

    std::vector<CVestolarDoc*> Projects() const
    {
        std::vector<CVestolarDoc*> aDocs;
        for (POSITION pos = m_pApp->m_pMainTemplate->GetFirstDocPosition(); pos != nullptr;)
            aDocs.push_back(static_cast<CVestolarDoc*>(m_pApp->m_pMainTemplate->GetNextDoc(pos)));
        return aDocs;
    }
    std::vector<int> ProjectNumbers() const
    {
        std::vector<int> aNumbers;
        for (CVestolarDoc* pDoc : Projects())
            aNumbers.push_back(pDoc->GetProject().m_nProjectNumber);
        return aNumbers;
    }
    CTreeCtrl& Tree() const { return static_cast<CMainFrame*>(m_pApp->m_pMainWnd)->GetTreeBar().GetTreeCtrl(); }
    // The texts of the tree's top-level items that name a project.
    std::vector<std::string> ProjectItems() const
    {
        std::vector<std::string> aTexts;
        for (HTREEITEM hItem = Tree().GetRootItem(); hItem != nullptr; hItem = Tree().GetNextSiblingItem(hItem)) {
            const std::string sText = static_cast<LPCTSTR>(Tree().GetItemText(hItem));
            if (sText.rfind("Project", 0) == 0)
                aTexts.push_back(sText.substr(0, sText.find(" - ") + 3));
        }
        return aTexts;
    }
    // The top-level items after the workspace item: one per project.
    std::vector<HTREEITEM> ProjectNodes() const
    {
        std::vector<HTREEITEM> aNodes;
        for (HTREEITEM hItem = Tree().GetNextSiblingItem(Tree().GetRootItem()); hItem != nullptr;
             hItem = Tree().GetNextSiblingItem(hItem))
            aNodes.push_back(hItem);
        return aNodes;
    }
    std::vector<std::string> ProjectNodeTexts() const
    {
        std::vector<std::string> aTexts;
        for (HTREEITEM hNode : ProjectNodes())
            aTexts.push_back(static_cast<LPCTSTR>(Tree().GetItemText(hNode)));
        return aTexts;
    }
    // The item and those under it as the tree shows them: "+" open, "-"
    // closed, each item's children in brackets.
    std::string OpenAndClosed(HTREEITEM hItem) const
    {
        std::string sShown = (Tree().GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0 ? "+" : "-";
        HTREEITEM hChild = Tree().GetChildItem(hItem);
        if (hChild == nullptr)
            return sShown;
        sShown += "(";
        for (; hChild != nullptr; hChild = Tree().GetNextSiblingItem(hChild))
            sShown += OpenAndClosed(hChild);
        return sShown + ")";
    }
    int ImageOf(HTREEITEM hItem) const
    {
        int nImage = -1;
        int nSelectedImage = -1;
        Tree().GetItemImage(hItem, nImage, nSelectedImage);
        return nImage;
    }
    // The captions of the windows shown in the main window, the front one
    // first.
    std::vector<std::string> WindowsFromTheFront() const
    {
        std::vector<std::string> aCaptions;
        const HWND hClient = static_cast<CMDIFrameWnd*>(m_pApp->m_pMainWnd)->m_hWndMDIClient;
        for (HWND hFrame = ::GetWindow(hClient, GW_CHILD); hFrame != nullptr; hFrame = ::GetWindow(hFrame, GW_HWNDNEXT)) {
            char szCaption[256] = {};
            ::GetWindowTextA(hFrame, szCaption, sizeof(szCaption));
            if (::IsWindowVisible(hFrame))
                aCaptions.push_back(szCaption);
        }
        return aCaptions;
    }
    // Where the project's window of that kind lies in the main window's
    // client area (left, top, right, bottom); none when it is not open.
    std::vector<LONG> PlaceOf(CDocument* pDoc, int nViewKind) const
    {
        CView* pView = CProjectWindows::FindView(pDoc, nViewKind);
        if (pView == nullptr)
            return {};
        CRect rect;
        pView->GetParentFrame()->GetWindowRect(&rect);
        ::MapWindowPoints(nullptr, static_cast<CMDIFrameWnd*>(m_pApp->m_pMainWnd)->m_hWndMDIClient,
                          reinterpret_cast<POINT*>(&rect), 2);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
    std::string ActiveWindowCaption() const
    {
        CMDIChildWnd* pActive = static_cast<CMDIFrameWnd*>(m_pApp->m_pMainWnd)->MDIGetActive();
        char szCaption[256] = {};
        if (pActive != nullptr)
            ::GetWindowTextA(pActive->GetSafeHwnd(), szCaption, sizeof(szCaption));
        return szCaption;
    }
    std::vector<std::string> RecentFiles() const
    {
        std::vector<std::string> aPaths;
        for (int i = 0; i < m_pApp->m_pRecentFileList->GetSize(); ++i) {
            if (!(*m_pApp->m_pRecentFileList)[i].IsEmpty())
                aPaths.push_back(static_cast<LPCTSTR>((*m_pApp->m_pRecentFileList)[i]));
        }
        return aPaths;
    }
    // File > Recent File on the entry of that path.
    void OpenRecent(const std::string& sPath)
    {
        const std::vector<std::string> aPaths = RecentFiles();
        const auto it = std::find(aPaths.begin(), aPaths.end(), sPath);
        ASSERT_NE(aPaths.end(), it);
        SendCommand(*m_pApp->m_pMainWnd, ID_FILE_MRU_FILE1 + static_cast<UINT>(it - aPaths.begin()));
    }
    std::string Caption() const
    {
        char szCaption[256] = {};
        ::GetWindowTextA(m_pApp->m_pMainWnd->GetSafeHwnd(), szCaption, sizeof(szCaption));
        return szCaption;
    }

    // A project of the catalogue's first method, added to the open ones as
    // File > New adds it once the method is chosen.
    void AddProject()
    {
        const CMethodCatalogue catalogue(3, std::vector<CReportInfo>());
        ASSERT_NE(nullptr, m_pApp->NewProject(catalogue.GetMethods().front(), TRUE));
    }

    // Three projects, the second one active, saved.
    void SaveThreeProjects(const std::string& sPath)
    {
        for (int i = 0; i < 3; ++i)
            AddProject();
        m_pApp->m_nActiveProject = 2;
        ASSERT_TRUE(m_pApp->SaveWorkspaceTo(sPath.c_str())) << (m_Boxes.m_boxes.empty() ? "no box" : m_Boxes.m_boxes.back().sText);
    }

    // The box recorded at nIndex says sText among its words.
    void ExpectBoxSays(size_t nIndex, const std::string& sText) const
    {
        const std::string& sBox = m_Boxes.m_boxes.at(nIndex).sText;
        EXPECT_NE(std::string::npos, sBox.find(sText)) << sBox;
    }

    // The program started on three projects saved at sPath, numbered from 1.
    CVestolarApp& StartWithThreeProjectsSaved(const std::string& sPath)
    {
        CProjectDoc::SetProjectCounter(0);
        CVestolarApp& app = StartProgram();
        SaveThreeProjects(sPath);
        return app;
    }

    // nCount rated projects, saved.
    void SaveRatedProjects(const std::string& sPath, int nCount)
    {
        for (int i = 0; i < nCount; ++i) {
            AddProject();
            MakeRated(Projects().back()->GetProject());
        }
        ASSERT_TRUE(m_pApp->SaveWorkspaceTo(sPath.c_str()));
    }

    // The program started with three projects saved and the first renamed
    // here, whose file another program holds: the next save waits for it.
    void StartWithTheFirstProjectFileHeld(const std::string& sPath)
    {
        StartProgram();
        ASSERT_NO_FATAL_FAILURE(SaveThreeProjects(sPath));
        Projects().front()->GetProject().m_sName = "Renamed";
        m_pApp->m_bWorkspaceModified = true;
        m_pHeld = std::make_unique<CHeldByAnotherProgram>(sPath + ".001");
        ASSERT_TRUE(m_pHeld->IsHeld());
    }

    std::unique_ptr<CVestolarApp> m_pApp;
    char m_szCommandLine[1] = "";
    std::vector<std::string> m_aFiles;
    CMessageBoxRecorder m_Boxes;
    std::unique_ptr<CHeldByAnotherProgram> m_pHeld;
};

TEST_F(ShellApp, TheFirstStartWritesTheSettingsDefaults)
{
    StartProgram();
    EndProgram();

    struct NumberRow {
        const char* lpszSection;
        const char* lpszValue;
        DWORD nExpected;
    };
    const NumberRow numbers[] = {
        {"Settings", "m_nLowerFreq", 17},
        {"Settings", "m_nUpperFreq", 37},
        {"Settings", "m_nReverbImport", 2},
        {"Settings", "m_bShowColSatus", 1},
        {"Settings", "m_PageSetup_MeasTab.m_nTopMargin", 30},
        {"Settings", "m_PageSetup_Result.m_nLeftMargin", 13},
        {"Settings", "m_nExportTyp", 11},
        {"Settings", "m_nPopupWindow", 102},
        {"Settings", "m_bLaunchExcel", 1},
        {"Multiplot", "m_bMultiplotAutoScale", 1},
        {"Corrections\\CorrSpec #9", "Channel Selection", 0},
    };
    for (const NumberRow& row : numbers) {
        SCOPED_TRACE(row.lpszValue);
        EXPECT_EQ(row.nExpected, ProfileNumber(row.lpszSection, row.lpszValue));
    }
    struct TextRow {
        const char* lpszSection;
        const char* lpszValue;
        const char* lpszExpected;
    };
    const TextRow texts[] = {
        {"Settings", "m_sSkin", "Office XP"},
        {"Settings", "m_sFirm", "Company:"},
        {"Settings", "m_sTextBgnTooHigh", "Background noise too high"},
        {"Settings", "m_PageSetup_MeasTab.m_sHeaderLeft", ""},
        {"Corrections\\CorrSpec #0", "Title", "Untitled"},
        {"Corrections\\CorrSpec #0", "17", "-999.9"},
        {"Multiplot", "m_dMultiplotRange", "60"},
    };
    for (const TextRow& row : texts) {
        SCOPED_TRACE(row.lpszValue);
        EXPECT_EQ(row.lpszExpected, ProfileText(row.lpszSection, row.lpszValue));
    }
    EXPECT_EQ(0xdeadbeef, ProfileNumber("Settings", "nMaxMruRepInfo"));
}

// The program's own messages and recalculations must not get the COM busy
// dialogs stacked on them.
TEST_F(ShellApp, StartsOleWithTheBusyDialogsOff)
{
    StartProgram();

    ASSERT_TRUE(AfxOleIsInitialized());
    EXPECT_FALSE(AfxOleGetMessageFilter()->IsBusyDialogEnabled());
    EXPECT_FALSE(AfxOleGetMessageFilter()->IsNotRespondingDialogEnabled());
}

// The paints the thread's windows are sent, and how many of them came
// while OLE ran on the thread.
class CPaintsBeforeOle {
public:
    CPaintsBeforeOle()
    {
        s_pLog = this;
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, Record, nullptr, ::GetCurrentThreadId());
    }
    ~CPaintsBeforeOle()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pLog = nullptr;
    }

    int m_nPaints = 0;
    int m_nPaintsWithOle = 0;

private:
    static LRESULT CALLBACK Record(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && s_pLog != nullptr && pMsg->message == WM_PAINT) {
            ++s_pLog->m_nPaints;
            s_pLog->m_nPaintsWithOle += AfxOleIsInitialized() ? 1 : 0;
        }
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    static CPaintsBeforeOle* s_pLog;
    HHOOK m_hHook = nullptr;
};

CPaintsBeforeOle* CPaintsBeforeOle::s_pLog = nullptr;

// Nothing the window shows needs OLE: the start paints the window before it
// starts OLE, and the screen then shows the window's whole look, as a paint
// with OLE running shows it. The start has started OLE when it ends.
TEST_F(ShellApp, PaintsTheWholeWindowBeforeOleStarts)
{
    {
        CPaintsBeforeOle paints;
        StartProgram();
        EXPECT_GT(paints.m_nPaints, 0);
        EXPECT_EQ(0, paints.m_nPaintsWithOle);
    }
    EXPECT_TRUE(AfxOleIsInitialized());
    EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(m_pApp->m_pMainWnd->GetSafeHwnd()));
}

TEST_F(ShellApp, RegistersTheGroupListItemFormatAtStart)
{
    StartProgram();
    EXPECT_NE(CTKSHBItemFormat::Get(), 0);
    EXPECT_EQ(CTKSHBItemFormat::Get(), ::RegisterClipboardFormatA("Shortcut bar child window item"));
}

// The windows of the main frame with a drop target of their own.
BOOL CALLBACK CollectDropTargetWindow(HWND hWnd, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != nullptr && pWnd->m_pDropTarget != nullptr)
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

// The bars' drop targets are registered with OLE only once the frame shows;
// when the start is over, OLE knows every one.
TEST_F(ShellApp, TheMainFramesBarsTakeDropsOnceTheProgramHasStarted)
{
    StartProgram();
    std::vector<HWND> aWindows;
    ::EnumChildWindows(m_pApp->m_pMainWnd->GetSafeHwnd(), CollectDropTargetWindow,
                       reinterpret_cast<LPARAM>(&aWindows));
    ASSERT_FALSE(aWindows.empty());
    for (HWND hWnd : aWindows)
        EXPECT_TRUE(OleHasDropTarget(hWnd));
}

// The visible windows of the main frame that wait for a paint.
BOOL CALLBACK CollectWindowToRepaint(HWND hWnd, LPARAM lParam)
{
    char szClass[64] = {};
    if (::IsWindowVisible(hWnd) && ::GetUpdateRect(hWnd, nullptr, FALSE) && ::GetClassNameA(hWnd, szClass, 64) > 0)
        reinterpret_cast<std::vector<std::string>*>(lParam)->push_back(szClass);
    return TRUE;
}

// The status bar shows the idle prompt in the window's first paint: when the
// start has painted the window, before the message loop runs, the bar's
// first pane holds the prompt, waits for no repaint, and the screen shows
// its text there.
TEST_F(ShellApp, TheStatusBarShowsTheIdlePromptFromTheFirstPaint)
{
    StartProgram();
    auto* pStatusBar = dynamic_cast<CStatusBar*>(
        static_cast<CFrameWnd*>(m_pApp->m_pMainWnd)->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(nullptr, pStatusBar);
    EXPECT_EQ("Ready", std::string(pStatusBar->GetPaneText(0)));
    EXPECT_FALSE(::GetUpdateRect(pStatusBar->GetSafeHwnd(), nullptr, FALSE));
    CRect rectPane;
    pStatusBar->GetItemRect(0, &rectPane);
    EXPECT_GT(CWindowPixels::FromScreen(pStatusBar->GetSafeHwnd()).InkIn(rectPane), 0);
}

// The bars show their commands' states from the window's first paint on:
// once the start's paints are done, the first idle pass greys or checks no
// button, so no bar is painted again.
TEST_F(ShellApp, TheFirstIdlePassLeavesTheBarsAsTheStartPaintedThem)
{
    StartProgram();
    PumpMessages(FALSE);
    m_pApp->OnIdle(0);
    std::vector<std::string> aToRepaint;
    ::EnumChildWindows(m_pApp->m_pMainWnd->GetSafeHwnd(), CollectWindowToRepaint,
                       reinterpret_cast<LPARAM>(&aToRepaint));
    EXPECT_EQ(std::vector<std::string>(), aToRepaint);
}

BOOL CALLBACK CollectToolTipWindow(HWND hWnd, LPARAM lParam)
{
    char szClass[64] = {};
    if (::GetClassNameA(hWnd, szClass, 64) > 0 && ::lstrcmpiA(szClass, TOOLTIPS_CLASSA) == 0)
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

// The tool tip windows of this thread: top-level popups, each one more
// window the start would make and nobody sees until the pointer rests.
std::vector<HWND> ThreadToolTips()
{
    std::vector<HWND> aTips;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectToolTipWindow, reinterpret_cast<LPARAM>(&aTips));
    std::sort(aTips.begin(), aTips.end());
    return aTips;
}

// No bar of the main window makes its tool tip on the way to the first
// paint: the toolbar makes it when the pointer first comes over it, and the
// tip then names the button under the pointer. Counted before the loop
// runs: the display's one pointer, which the window tests running beside
// this one move, may come over the toolbar once it does.
TEST_F(ShellApp, TheToolbarMakesItsTipWhenThePointerFirstComesOverIt)
{
    const std::vector<HWND> aTipsBefore = ThreadToolTips();
    StartProgram();
    EXPECT_EQ(aTipsBefore, ThreadToolTips());

    CControlBar* pToolBar = static_cast<CFrameWnd*>(m_pApp->m_pMainWnd)->GetControlBar(AFX_IDW_TOOLBAR);
    ASSERT_NE(nullptr, pToolBar);
    CRect rectButton;
    pToolBar->SendMessage(TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rectButton));
    const CPoint point = rectButton.CenterPoint();
    pToolBar->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    PumpMessages(FALSE);

    std::vector<HWND> aTipsMade;
    const std::vector<HWND> aTipsAfter = ThreadToolTips();
    std::set_difference(aTipsAfter.begin(), aTipsAfter.end(), aTipsBefore.begin(), aTipsBefore.end(),
                        std::back_inserter(aTipsMade));
    ASSERT_EQ(1u, aTipsMade.size());
    EXPECT_EQ(reinterpret_cast<HWND>(pToolBar->SendMessage(TB_GETTOOLTIPS)), aTipsMade[0]);
    TTHITTESTINFOW hit = {};
    hit.hwnd = pToolBar->GetSafeHwnd();
    hit.pt = point;
    hit.ti.cbSize = sizeof(hit.ti);
    ASSERT_TRUE(::SendMessage(aTipsMade[0], TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit)));
    wchar_t szText[80] = {};
    TTTOOLINFOW tool = hit.ti;
    tool.lpszText = szText;
    ::SendMessage(aTipsMade[0], TTM_GETTEXTW, std::size(szText), reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(L"New", szText);
}

TEST_F(ShellApp, PrintSetupShowsThePrinterSetupDialog)
{
    StartProgram();
    std::vector<DWORD> aFlags;
    AfxSetCommonDialogHook([&aFlags](CCommonDialog& dlg) {
        aFlags.push_back(static_cast<CPrintDialog&>(dlg).m_pd.Flags);
        return static_cast<INT_PTR>(IDCANCEL);
    });

    SendCommand(*m_pApp->m_pMainWnd, ID_FILE_PRINT_SETUP);
    AfxSetCommonDialogHook({});

    ASSERT_EQ(1u, aFlags.size());
    EXPECT_NE(0u, aFlags[0] & PD_PRINTSETUP);
}

TEST_F(ShellApp, TheMachineWideLanguageChoosesTheLanguageLibrary)
{
    struct Row {
        const char* lpszLanguage;
        const char* lpszLibrary;
        const char* lpszHelpFile;
    };
    const Row rows[] = {
        {"F", "VestolarFra.dll", "\\VestolarFra.chm"},
        {"D", "VestolarGer.dll", "\\VestolarGer.chm"},
        {"I", "VestolarIta.dll", "\\VestolarIta.chm"},
        {"E", nullptr, "\\Vestolar.chm"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszLanguage);
        SetMachineLanguage(row.lpszLanguage);
        CVestolarApp& app = StartProgram();

        EXPECT_EQ(CString(row.lpszLanguage), app.m_sLanguage);
        const HINSTANCE hLibrary = row.lpszLibrary != nullptr ? ::GetModuleHandleA(row.lpszLibrary) : nullptr;
        EXPECT_EQ(hLibrary, app.m_hLangResource);
        EXPECT_EQ(hLibrary != nullptr ? hLibrary : ::GetModuleHandleA(nullptr), AfxGetResourceHandle());
        CString sTitle;
        EXPECT_TRUE(sTitle.LoadString(AFX_IDS_APP_TITLE));
        EXPECT_EQ(CString("Vestolar"), sTitle);
        CString sUntitled;
        sUntitled.LoadString(AFX_IDS_UNTITLED);
        EXPECT_EQ(sUntitled, app.m_sWorkspaceTitle);
        EXPECT_EQ(app.m_sAppDir + row.lpszHelpFile, CString(app.m_pszHelpFilePath));

        EndProgram();
        if (row.lpszLibrary != nullptr) {
            EXPECT_EQ(nullptr, ::GetModuleHandleA(row.lpszLibrary));
        }
    }
    SetMachineLanguage(nullptr);
}

TEST_F(ShellApp, ASystemDecimalCommaGoesIntoTheBandLabels)
{
    CString aSaved[kBandLabelCount];
    for (int n = 0; n < kBandLabelCount; ++n)
        aSaved[n] = ThirdOctaveBandLabels[n];
    ::WriteProfileStringA("Intl", "sDecimal", ",");

    StartProgram();

    EXPECT_EQ(CString("1,0"), ThirdOctaveBandLabels[0]);
    EXPECT_EQ(CString("3,15"), ThirdOctaveBandLabels[5]);
    EXPECT_EQ(CString("20,0k"), ThirdOctaveBandLabels[43]);
    ::WriteProfileStringA("Intl", "sDecimal", ".");
    for (int n = 0; n < kBandLabelCount; ++n)
        ThirdOctaveBandLabels[n] = aSaved[n];
}

// The pixels an icon draws over white at the given size, row by row.
std::vector<DWORD> PixelsOfIcon(HICON hIcon, int cx, int cy)
{
    const BITMAPINFO info = TopDownPictureInfo(CSize(cx, cy));
    const HDC hDC = ::CreateCompatibleDC(nullptr);
    void* pBits = nullptr;
    const HBITMAP hBitmap = ::CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    const HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    ::PatBlt(hDC, 0, 0, cx, cy, WHITENESS);
    ::DrawIconEx(hDC, 0, 0, hIcon, cx, cy, 0, nullptr, DI_NORMAL);
    ::GdiFlush();
    const auto* pPixels = static_cast<const DWORD*>(pBits);
    std::vector<DWORD> aPixels(pPixels, pPixels + cx * cy);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
    return aPixels;
}

// The width and height of an icon's image.
CSize SizeOfIcon(HICON hIcon)
{
    ICONINFO info = {};
    if (!::GetIconInfo(hIcon, &info))
        return CSize(0, 0);
    BITMAP bitmap = {};
    ::GetObject(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    const int nHeight = info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2;
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return CSize(bitmap.bmWidth, nHeight);
}

// The main window's class is given its small icon, loaded from the icon
// resource at the small size: the same pixels the system makes from the
// large icon for a class given none. Each icon keeps its own size.
TEST_F(ShellApp, TheMainWindowsSmallIconIsItsIconResourceAtTheSmallSize)
{
    CVestolarApp& app = StartProgram();
    const HWND hFrame = app.m_pMainWnd->GetSafeHwnd();
    const int cx = ::GetSystemMetrics(SM_CXSMICON);
    const int cy = ::GetSystemMetrics(SM_CYSMICON);
    const auto hSmall = reinterpret_cast<HICON>(::GetClassLongPtrA(hFrame, GCLP_HICONSM));
    const auto hLarge = reinterpret_cast<HICON>(::GetClassLongPtrA(hFrame, GCLP_HICON));

    EXPECT_EQ(CSize(cx, cy), SizeOfIcon(hSmall));
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)), SizeOfIcon(hLarge));
    const auto hMadeBySystem = static_cast<HICON>(::CopyImage(hLarge, IMAGE_ICON, cx, cy, LR_COPYFROMRESOURCE));
    ASSERT_NE(nullptr, hMadeBySystem);
    EXPECT_EQ(PixelsOfIcon(hMadeBySystem, cx, cy), PixelsOfIcon(hSmall, cx, cy));
    ::DestroyIcon(hMadeBySystem);
}

// Properties and the tables' graph commands reach the program's graph
// windows; the program closes those still open when it ends.
TEST_F(ShellApp, AGraphOpensItsWindowUntilTheProgramEnds)
{
    CVestolarApp& app = StartProgram();
    NBuildData record;
    record.m_Spectrum.InsertData(20, 50.0);

    ASSERT_TRUE(record.ShowGraph("Pos 1", 17, 37, TRUE));

    ASSERT_EQ(1u, app.m_GraphWindows.GetWindows().size());
    const HWND hGraph = app.m_GraphWindows.GetWindows()[0]->GetSafeHwnd();
    char szTitle[32] = {};
    ::GetWindowTextA(hGraph, szTitle, sizeof(szTitle));
    EXPECT_STREQ("Pos 1", szTitle);
    EndProgram();
    EXPECT_FALSE(::IsWindow(hGraph));
    EXPECT_FALSE(record.ShowGraph("Pos 1", 17, 37, TRUE));
}

TEST_F(ShellApp, AWorkspaceOfThreeProjectsSavesClosesAndReopensAsItWas)
{
    const std::string sPath = Workspace("Three.vsp");
    CVestolarApp& app = StartProgram();
    SaveThreeProjects(sPath);
    EXPECT_EQ("Vestolar - Three.vsp", Caption());

    SendCommand(*app.m_pMainWnd, ID_FILE_CLOSE_WORKSPACE);
    EXPECT_TRUE(Projects().empty());
    EXPECT_EQ(0u, Tree().GetCount());
    EXPECT_EQ("Vestolar", Caption());
    EXPECT_EQ(CString("Untitled"), app.m_sWorkspaceTitle);

    ASSERT_NE(nullptr, app.OpenDocumentFile(sPath.c_str()));

    EXPECT_EQ((std::vector<int>{1, 2, 3}), ProjectNumbers());
    for (CVestolarDoc* pDoc : Projects()) {
        SCOPED_TRACE(pDoc->GetProject().m_nProjectNumber);
        EXPECT_EQ(CString("Three.vsp"), pDoc->GetTitle());
        CString sName;
        sName.Format("Project%d", pDoc->GetProject().m_nProjectNumber);
        EXPECT_EQ(sName, pDoc->GetProject().m_sName);
    }
    EXPECT_EQ((std::vector<std::string>{"Project1 - ", "Project2 - ", "Project3 - "}), ProjectItems());
    EXPECT_EQ(2, app.m_nActiveProject);
    EXPECT_EQ(CString("Three.vsp"), app.m_sWorkspaceTitle);
    EXPECT_FALSE(app.m_bWorkspaceModified);
    EXPECT_EQ("Vestolar - Three.vsp", Caption());
    EXPECT_TRUE(m_Boxes.m_boxes.empty());
}

TEST_F(ShellApp, CancelInTheSaveQueryKeepsTheWorkspaceAndTheProgramOpen)
{
    const std::string sPath = Workspace("Kept.vsp");
    CVestolarApp& app = StartProgram();
    SaveThreeProjects(sPath);
    app.m_bWorkspaceModified = true;
    m_Boxes.Answer({IDCANCEL, IDCANCEL});

    app.OnFileClose();
    app.m_pMainWnd->SendMessage(WM_CLOSE);

    ASSERT_EQ(2u, m_Boxes.m_boxes.size());
    EXPECT_EQ("Save changes to Kept.vsp?", m_Boxes.m_boxes[0].sText);
    EXPECT_EQ("Save changes to Kept.vsp?", m_Boxes.m_boxes[1].sText);
    EXPECT_EQ(3u, Projects().size());
    EXPECT_EQ(CString(sPath.c_str()), app.m_sWorkspacePath);
    EXPECT_TRUE(::IsWindow(app.m_pMainWnd->GetSafeHwnd()));
}

TEST_F(ShellApp, AWorkspaceMergesIntoAnother)
{
    const std::string sPath = Workspace("Merged.vsp");
    CVestolarApp& app = StartProgram();
    SaveThreeProjects(sPath);
    app.OnFileClose();
    AddProject();
    app.m_bWorkspaceModified = false;

    EXPECT_EQ(0, app.OpenWorkspace(sPath.c_str()));

    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), ProjectNumbers());
    EXPECT_EQ(4, CProjectDoc::GetProjectCounter());
    EXPECT_TRUE(app.m_sWorkspacePath.IsEmpty());
    EXPECT_EQ(CString("Untitled"), app.m_sWorkspaceTitle);
    EXPECT_EQ(1, app.m_nActiveProject);
    EXPECT_TRUE(app.m_bWorkspaceModified);
    EXPECT_EQ(CString("Untitled"), Projects()[3]->GetTitle());
    EXPECT_TRUE(m_Boxes.m_boxes.empty());
}

// The entry goes only with its file: not when the workspace is open already,
// when the save question is cancelled, or when the workspace has no project.
TEST_F(ShellApp, ARecentWorkspaceLeavesTheListOnlyWhenItsFileCannotBeRead)
{
    const std::string sPlant = Workspace("Plant.vsp");
    const std::string sEmpty = Workspace("Empty.vsp");
    const std::string sGone = Workspace("Gone.vsp");
    CVestolarApp& app = StartProgram();
    ASSERT_TRUE(app.SaveWorkspaceTo(sEmpty.c_str()));
    SaveThreeProjects(sPlant);
    app.m_pRecentFileList->Add(sGone.c_str());
    const std::vector<std::string> aAll = {sGone, sPlant, sEmpty};
    ASSERT_EQ(aAll, RecentFiles());

    OpenRecent(sPlant);
    EXPECT_EQ(aAll, RecentFiles());
    EXPECT_EQ(3u, Projects().size());

    app.m_bWorkspaceModified = true;
    m_Boxes.Answer({IDCANCEL});
    OpenRecent(sEmpty);
    EXPECT_EQ(aAll, RecentFiles());
    EXPECT_EQ(CString(sPlant.c_str()), app.m_sWorkspacePath);
    EXPECT_EQ(1u, m_Boxes.m_boxes.size());

    app.m_bWorkspaceModified = false;
    OpenRecent(sEmpty);
    EXPECT_EQ((std::vector<std::string>{sEmpty, sGone, sPlant}), RecentFiles());
    EXPECT_EQ(CString(sEmpty.c_str()), app.m_sWorkspacePath);
    EXPECT_TRUE(Projects().empty());

    OpenRecent(sGone);
    EXPECT_EQ((std::vector<std::string>{sEmpty, sPlant}), RecentFiles());
    EXPECT_EQ(2u, m_Boxes.m_boxes.size());
    EXPECT_EQ(CString(sEmpty.c_str()), app.m_sWorkspacePath);
}

// Opened or merged again by another spelling of its path (the name in
// other case, as Windows finds it), the open workspace stays as it is: no
// save question, no project twice.
TEST_F(ShellApp, TheOpenWorkspaceOpenedOrMergedByAnotherSpellingStaysAsItIs)
{
    const std::string sPlant = Workspace("Plant.vsp");
    const std::string sSpeltOtherwise = Workspace("PLANT.vsp");
    CVestolarApp& app = StartProgram();
    SaveThreeProjects(sPlant);
    app.m_bWorkspaceModified = true;

    EXPECT_EQ(nullptr, app.OpenDocumentFile(sSpeltOtherwise.c_str()));
    EXPECT_EQ(-1, app.OpenWorkspace(sSpeltOtherwise.c_str()));

    EXPECT_TRUE(m_Boxes.m_boxes.empty());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), ProjectNumbers());
    EXPECT_EQ(CString(sPlant.c_str()), app.m_sWorkspacePath);
    EXPECT_TRUE(app.m_bWorkspaceModified);
}

TEST_F(ShellApp, ACorruptWorkspaceFileGivesItsMessageAndChangesNothingOpen)
{
    const std::string sPath = Workspace("Open.vsp");
    const std::string sCorrupt = Workspace("Corrupt.vsp");
    {
        FILE* pFile = std::fopen(sCorrupt.c_str(), "wb");
        ASSERT_NE(nullptr, pFile);
        const unsigned char bytes[] = {1, 0, 4, '.', '0', '0', '1', 0xFF, 0xFF, 7, 0, 12, 0,
                                       'C', 'V', 'e', 's', 't', 'o', 'l', 'a', 'r', 'A', 'p', 'p', 0};
        std::fwrite(bytes, 1, sizeof(bytes), pFile);
        std::fclose(pFile);
    }
    CVestolarApp& app = StartProgram();
    SaveThreeProjects(sPath);

    EXPECT_EQ(nullptr, app.OpenDocumentFile(sCorrupt.c_str()));

    ASSERT_EQ(1u, m_Boxes.m_boxes.size());
    // Its class record is of schema 7, which a later version would write.
    EXPECT_EQ(sCorrupt + " cannot be read: it was written by a newer version of this program.",
              m_Boxes.m_boxes[0].sText);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), ProjectNumbers());
    EXPECT_EQ(CString(sPath.c_str()), app.m_sWorkspacePath);
    EXPECT_EQ(CString("Open.vsp"), app.m_sWorkspaceTitle);
    EXPECT_EQ(3, app.m_saProjectSuffixes.GetSize());
    EXPECT_EQ("Vestolar - Open.vsp", Caption());
}

// A workspace whose project file was cut short does not open: the workspace
// open before keeps its projects, tree, caption, path and counter, and Save
// writes that workspace's files, never over the file that failed.
TEST_F(ShellApp, AWorkspaceWithADamagedProjectFileLeavesTheOpenWorkspaceAsItWas)
{
    const std::string sOpen = Workspace("Open.vsp");
    const std::string sBroken = Workspace("Broken.vsp");
    CVestolarApp& app = StartProgram();
    SaveThreeProjects(sBroken);
    CutFileInHalf(sBroken + ".002");
    const std::vector<char> brokenProject = FileBytes(sBroken + ".002");
    app.OnFileClose();
    AddProject();
    AddProject();
    ASSERT_TRUE(app.SaveWorkspaceTo(sOpen.c_str()));

    EXPECT_EQ(nullptr, app.OpenDocumentFile(sBroken.c_str()));

    ASSERT_EQ(1u, m_Boxes.m_boxes.size());
    EXPECT_EQ(sBroken + ".002 cannot be read: it is damaged, or it is not a project file of this program.",
              m_Boxes.m_boxes[0].sText);
    EXPECT_EQ((std::vector<int>{1, 2}), ProjectNumbers());
    EXPECT_EQ((std::vector<std::string>{"Project1 - ", "Project2 - "}), ProjectItems());
    EXPECT_EQ(CString(sOpen.c_str()), app.m_sWorkspacePath);
    EXPECT_EQ(CString("Open.vsp"), app.m_sWorkspaceTitle);
    EXPECT_EQ("Vestolar - Open.vsp", Caption());
    EXPECT_EQ(2, CProjectDoc::GetProjectCounter());
    EXPECT_FALSE(app.m_bWorkspaceModified);
    ASSERT_FALSE(RecentFiles().empty());
    EXPECT_EQ(sOpen, RecentFiles().front());

    app.m_bWorkspaceModified = true;
    app.OnFileSave();
    EXPECT_FALSE(app.m_bWorkspaceModified);
    EXPECT_EQ(brokenProject, FileBytes(sBroken + ".002"));
}

// The project's test report open, with the keyboard in its page, as a
// user leaves it before closing the program.
void OpenReportWithTheFocus(CVestolarDoc* pDoc)
{
    pDoc->ShowView(kViewKindReport, FALSE, TRUE);
    PumpMessages();
    CView* pView = CProjectWindows::FindView(pDoc, kViewKindReport);
    ASSERT_NE(nullptr, pView);
    CWnd* pPage = pView->GetDlgItem(kViewKindReport);
    ASSERT_NE(nullptr, pPage);
    pPage->SetFocus();
    PumpMessages();
}

// Alt+F4 on a modified workspace asks once, while the window shows. No ends
// the program; Cancel keeps it open and visible with the workspace as it was.
TEST_F(ShellApp, ClosingAModifiedWorkspaceAsksOnceWhileTheWindowShows)
{
    struct Row {
        const char* lpszAnswer;
        int nAnswer;
        bool bStaysOpen;
    };
    const Row rows[] = {{"No", IDNO, false}, {"Cancel", IDCANCEL, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszAnswer);
        CVestolarApp& app = StartProgram();
        AddProject();
        OpenReportWithTheFocus(Projects().front());
        app.m_bWorkspaceModified = true;
        const HWND hMainWnd = app.m_pMainWnd->GetSafeHwnd();
        std::vector<bool> shownAtQuestion;
        m_Boxes.AnswerEachBox([&](const CMessageBoxRecorder::Box&) {
            shownAtQuestion.push_back(::IsWindowVisible(hMainWnd) != FALSE);
            return row.nAnswer;
        });

        ::SendMessageA(hMainWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        PumpMessages();
        m_Boxes.AnswerEachBox(nullptr);

        EXPECT_EQ(std::vector<bool>{true}, shownAtQuestion);
        EXPECT_EQ(row.bStaysOpen, ::IsWindow(hMainWnd) != FALSE);
        if (row.bStaysOpen) {
            EXPECT_TRUE(::IsWindowVisible(hMainWnd));
            EXPECT_EQ(1u, Projects().size());
            EXPECT_TRUE(app.m_bWorkspaceModified);
        }
        EndProgram();
    }
}

// Opening a saved workspace's test report, moving about in it and closing
// the program changes nothing: no question comes.
TEST_F(ShellApp, OpeningAndLeavingATestReportLeavesTheWorkspaceUnmodified)
{
    const std::string sPath = Workspace("Unchanged.vsp");
    CVestolarApp& app = StartProgram();
    AddProject();
    ASSERT_TRUE(app.SaveWorkspaceTo(sPath.c_str()));
    app.OnFileClose();
    ASSERT_NE(nullptr, app.OpenDocumentFile(sPath.c_str()));
    PumpMessages();

    OpenReportWithTheFocus(Projects().front());
    EXPECT_FALSE(app.m_bWorkspaceModified);
    for (UINT nKey : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_UP})
        ::SendMessageA(::GetFocus(), WM_KEYDOWN, nKey, 0);
    PumpMessages();
    app.m_pMainWnd->SetFocus();
    PumpMessages();
    EXPECT_FALSE(app.m_bWorkspaceModified);

    const HWND hMainWnd = app.m_pMainWnd->GetSafeHwnd();
    ::SendMessageA(hMainWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpMessages();

    EXPECT_TRUE(m_Boxes.m_boxes.empty());
    EXPECT_FALSE(::IsWindow(hMainWnd));
}

// Save As onto another workspace, and Save of a new workspace onto an
// existing file, ask first. No goes back to the save dialog and leaves both
// workspaces as they were; Yes replaces the other workspace, and none of its
// project files stays behind.
TEST_F(ShellApp, SavingOntoAnotherWorkspaceAsksBeforeReplacingIt)
{
    struct Row {
        const char* lpszCase;
        bool bSaveAs;  // of a saved workspace; else Save of a new one
        int nAnswer;
    };
    const Row rows[] = {
        {"Save As, No", true, IDNO},
        {"Save As, Yes", true, IDYES},
        {"Save of a new workspace, No", false, IDNO},
        {"Save of a new workspace, Yes", false, IDYES},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        const std::string sOther = Workspace("Other.vsp");
        const std::string sMine = Workspace("Mine.vsp");
        CVestolarApp& app = StartProgram();
        SaveThreeProjects(sOther);
        app.OnFileClose();
        AddProject();
        if (row.bSaveAs) {
            ASSERT_TRUE(app.SaveWorkspaceTo(sMine.c_str()));
        }
        const CString sPathBefore = app.m_sWorkspacePath;
        const std::vector<std::string> aFiles = {sOther, sOther + ".001", sOther + ".002", sOther + ".003",
                                                 sMine, sMine + ".001"};
        std::vector<std::vector<char>> aBefore;
        for (const std::string& sFile : aFiles)
            aBefore.push_back(FileBytes(sFile));
        m_Boxes.Answer({row.nAnswer});
        const CWorkingFolderKept kept;
        CModalDialogWatch watch([&](HWND hDlg) {
            if (m_Boxes.m_boxes.empty())
                TypeFileName(hDlg, sOther);
            else
                ::PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
        });

        if (row.bSaveAs)
            app.OnFileSaveAs();
        else
            app.OnFileSave();

        ASSERT_EQ(1u, m_Boxes.m_boxes.size());
        EXPECT_EQ(sOther + " already exists.\nDo you want to replace it and its project files?",
                  m_Boxes.m_boxes[0].sText);
        if (row.nAnswer == IDNO) {
            EXPECT_EQ(2, watch.GetDialogCount());
            for (size_t i = 0; i < aFiles.size(); ++i)
                EXPECT_EQ(aBefore[i], FileBytes(aFiles[i])) << aFiles[i];
            EXPECT_EQ(sPathBefore, app.m_sWorkspacePath);
        } else {
            EXPECT_EQ(1, watch.GetDialogCount());
            EXPECT_EQ(CString(sOther.c_str()), app.m_sWorkspacePath);
            EXPECT_EQ("Vestolar - Other.vsp", Caption());
            EXPECT_FALSE(FileBytes(sOther + ".001").empty());
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA((sOther + ".002").c_str()));
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA((sOther + ".003").c_str()));
            for (size_t i = 4; i < aFiles.size(); ++i)
                EXPECT_EQ(aBefore[i], FileBytes(aFiles[i])) << aFiles[i];
        }
        EndProgram();
        m_Boxes.m_boxes.clear();
    }
}

// Save of a new workspace onto another workspace's file; while the question
// whether to replace it is up, another program saves that workspace with
// one project more. Yes finds the file other than the user saw, writes
// nothing and asks again, saying why and naming every project file Yes now
// removes or replaces; No goes back to the save dialog (cancelled here),
// and every file stays as the other program saved it.
TEST_F(ShellApp, AReplaceAnotherProgramOvertookWhileTheQuestionWasUpAsksAgain)
{
    const std::string sOther = Workspace("Other.vsp");
    CVestolarApp& app = StartProgram();
    SaveThreeProjects(sOther);
    app.OnFileClose();
    AddProject();
    const std::vector<std::string> aFiles = {sOther, sOther + ".001", sOther + ".002", sOther + ".003",
                                             sOther + ".004"};
    std::vector<std::vector<char>> aSavedThere;
    m_Boxes.WhileTheNextBoxIsUp([&] {
        AnotherProgramAddsAProjectFile(sOther, ".004", ".003");
        for (const std::string& sFile : aFiles)
            aSavedThere.push_back(FileBytes(sFile));
    });
    m_Boxes.Answer({IDYES, IDNO});
    const CWorkingFolderKept kept;
    CModalDialogWatch watch([&](HWND hDlg) {
        if (m_Boxes.m_boxes.empty())
            TypeFileName(hDlg, sOther);
        else
            ::PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    });

    app.OnFileSave();

    ASSERT_EQ(2u, m_Boxes.m_boxes.size());
    EXPECT_EQ(sOther + " already exists.\nDo you want to replace it and its project files?", m_Boxes.m_boxes[0].sText);
    const std::string sName = sOther.substr(sOther.find_last_of('\\') + 1);
    EXPECT_EQ(sOther + " has been saved by another program since you agreed to replace it.\n\nYes now removes or "
                       "replaces these project files: \"Project1\" (" + sName + ".001), \"Project2\" (" + sName +
                  ".002), \"Project3\" (" + sName + ".003), \"Project3\" (" + sName +
                  ".004)\n\nDo you still want to replace it and its project files?",
              m_Boxes.m_boxes[1].sText);
    EXPECT_EQ(2, watch.GetDialogCount());
    ASSERT_EQ(aFiles.size(), aSavedThere.size());
    for (size_t i = 0; i < aFiles.size(); ++i)
        EXPECT_EQ(aSavedThere[i], FileBytes(aFiles[i])) << aFiles[i];
    EXPECT_TRUE(app.m_sWorkspacePath.IsEmpty());
}

// Three rated projects saved, the first one's test report open; another
// program renames the first and saves. Here Extras > Background noise
// correction or 1/10 dB Accuracy recalculates every project (the rating
// moves), which is no change the user made: File > Save has nothing to ask
// about the other's save and writes none of the projects: this window takes
// the other's rename and keeps the other files as they were. Extras > Shifted Reference Curve, which changes no
// stored result, is the control. Without a window open the toggles rest.
TEST_F(ShellApp, ACorrectionToggledChangesNoProjectASaveWrites)
{
    struct Row {
        const char* lpszCase;
        UINT nToggle;
        bool CAppSettings::*pbFlag;
        bool bRatingMoves;
    };
    const Row rows[] = {
        {"background noise correction", ID_EXTRAS_BGN_CORRECTION, &CAppSettings::m_bBgnCorrection, true},
        {"1/10 dB accuracy", ID_EXTRAS_TENTH_DB_ACCURACY, &CAppSettings::m_bExactRating, true},
        {"shifted reference curve", ID_EXTRAS_SHIFTED_REF_CURVE, &CAppSettings::m_bShiftedRefCurve, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        const std::string sPath = Workspace("W.vsp");
        CProjectDoc::SetProjectCounter(0);
        CVestolarApp& app = StartProgram();
        for (int i = 0; i < 3; ++i) {
            AddProject();
            MakeRated(Projects().back()->GetProject());
        }
        ASSERT_TRUE(app.SaveWorkspaceTo(sPath.c_str()));
        ASSERT_NO_FATAL_FAILURE(OpenReportWithTheFocus(Projects().front()));
        AnotherProgramRenamesAProject(sPath, sPath + ".001", "Renamed there");
        const std::vector<char> aOthers[] = {FileBytes(sPath + ".001"), FileBytes(sPath + ".002"),
                                             FileBytes(sPath + ".003")};
        const bool bFlagBefore = app.*row.pbFlag;
        const double dRatingBefore = Projects().back()->GetProject().m_Calc.m_dRating;

        SendCommand(*app.m_pMainWnd, row.nToggle);
        ASSERT_NE(bFlagBefore, app.*row.pbFlag);
        const double dRatingAfter = Projects().back()->GetProject().m_Calc.m_dRating;
        EXPECT_EQ(row.bRatingMoves, dRatingAfter != dRatingBefore) << dRatingBefore << " -> " << dRatingAfter;
        SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

        EXPECT_EQ(0u, m_Boxes.m_boxes.size());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(aOthers[i], FileBytes(sPath + ".00" + std::to_string(i + 1))) << i;
        EXPECT_EQ(CString("Renamed there"), Projects().front()->GetProject().m_sName);
        EXPECT_EQ(3, CWorkspaceFile::Load(sPath.c_str()).m_saProjectSuffixes.GetSize());
        SendCommand(*app.m_pMainWnd, row.nToggle);
        EXPECT_EQ(bFlagBefore, app.*row.pbFlag);
        EndProgram();
        m_Boxes.m_boxes.clear();
    }
}

// Another program saved the workspace with a fourth project after this one
// opened it: File > Save asks first, naming the workspace and the other's
// project file. Cancel saves nothing; No opens the save dialog for another
// name (cancelled here); Yes saves into it and keeps the other's file,
// listed.
TEST_F(ShellApp, ASaveOntoAWorkspaceAnotherProgramSavedAsksFirst)
{
    struct Row {
        const char* lpszCase;
        int nAnswer;
        int nDialogs;
        bool bSaved;
    };
    const Row rows[] = {
        {"Cancel", IDCANCEL, 0, false},
        {"No, then the save dialog cancelled", IDNO, 1, false},
        {"Yes", IDYES, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        const std::string sPath = Workspace("W.vsp");
        CProjectDoc::SetProjectCounter(0);
        CVestolarApp& app = StartProgram();
        SaveThreeProjects(sPath);
        AnotherProgramAddsAProjectFile(sPath, ".004", ".003");
        const std::vector<char> otherFile = FileBytes(sPath);
        const std::vector<char> otherProject = FileBytes(sPath + ".004");
        m_Boxes.Answer({row.nAnswer});
        const CWorkingFolderKept kept;
        CModalDialogWatch watch([&](HWND hDlg) { ::PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0); });

        SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

        ASSERT_EQ(1u, m_Boxes.m_boxes.size());
        EXPECT_EQ(sPath +
                      " has been saved by another program, or by another window of Vestolar, since this window "
                      "opened or saved it.\n\nIt now lists project files that this window does not hold, which stay "
                      "in the workspace: \"Project3\" (W.vsp.004)\n\nYes saves the projects changed in this window "
                      "into it. Every project the other program saved there stays in the workspace; a project "
                      "changed in this window whose file the other program saved or took, and that Yes does not "
                      "replace, is saved under a free "
                      "number, so that both versions stay. No saves this workspace under another name. Cancel saves "
                      "nothing.",
                  m_Boxes.m_boxes[0].sText);
        EXPECT_EQ(row.nDialogs, watch.GetDialogCount());
        EXPECT_EQ(row.bSaved, !app.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
        EXPECT_EQ(otherFile.size(), FileBytes(sPath).size());  // still four projects listed
        EXPECT_EQ(otherProject, FileBytes(sPath + ".004"));
        EndProgram();
        m_Boxes.m_boxes.clear();
    }
}

// Another program saved the workspace with a fourth project, and the file
// is then cut short (a copy that stopped halfway): File > Save waits for it,
// then asks, saying it cannot be read and may list projects of another
// program. Cancel leaves it as it is; Yes saves this window's projects over
// it, the other's project file left on disk.
TEST_F(ShellApp, AWorkspaceFileThatCannotBeReadIsAskedAboutBeforeItIsSavedOver)
{
    struct Row {
        const char* lpszCase;
        int nAnswer;
        bool bSaved;
    };
    const Row rows[] = {
        {"Cancel", IDCANCEL, false},
        {"Yes", IDYES, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        const std::string sPath = Workspace("W.vsp");
        CVestolarApp& app = StartWithThreeProjectsSaved(sPath);
        ASSERT_FALSE(HasFatalFailure());
        AnotherProgramAddsAProjectFile(sPath, ".004", ".003");
        const std::vector<char> whole = FileBytes(sPath);
        const std::vector<char> cut(whole.begin(), whole.begin() + 6);
        WriteBytes(sPath, cut.data(), cut.size());
        m_Boxes.Answer({row.nAnswer});

        SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

        ASSERT_EQ(1u, m_Boxes.m_boxes.size());
        ExpectBoxSays(0, sPath + " cannot be read now: another program holds it, or it is cut short or damaged. It "
                                 "may list projects that another program saved into the workspace.\n\nYes saves");
        if (row.bSaved)
            EXPECT_EQ(3, CWorkspaceFile::Load(sPath.c_str()).m_saProjectSuffixes.GetSize());
        else
            EXPECT_EQ(cut, FileBytes(sPath));
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA((sPath + ".004").c_str()));
        EndProgram();
        m_Boxes.m_boxes.clear();
    }
}

// Another program saves the workspace again while the question about its
// first save is up: Yes finds the workspace other than asked about once the
// save holds it, writes nothing, and asks again, naming the other's second
// project too. Yes then saves and keeps both; Cancel leaves every file as
// the other program saved it.
TEST_F(ShellApp, ASaveAnotherProgramOvertookWhileTheQuestionWasUpAsksAgain)
{
    struct Row {
        const char* lpszCase;
        int nSecondAnswer;
        bool bSaved;
    };
    const Row rows[] = {
        {"Yes, then Yes", IDYES, true},
        {"Yes, then Cancel", IDCANCEL, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        const std::string sPath = Workspace("W.vsp");
        CProjectDoc::SetProjectCounter(0);
        CVestolarApp& app = StartProgram();
        SaveThreeProjects(sPath);
        AnotherProgramAddsAProjectFile(sPath, ".004", ".003");
        m_Boxes.WhileTheNextBoxIsUp([&] { AnotherProgramAddsAProjectFile(sPath, ".005", ".002"); });
        m_Boxes.Answer({IDYES, row.nSecondAnswer});

        SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

        ASSERT_EQ(2u, m_Boxes.m_boxes.size());
        EXPECT_EQ(std::string::npos, m_Boxes.m_boxes[0].sText.find("W.vsp.005")) << m_Boxes.m_boxes[0].sText;
        EXPECT_NE(std::string::npos, m_Boxes.m_boxes[1].sText.find("(W.vsp.004), \"Project2\" (W.vsp.005)"))
            << m_Boxes.m_boxes[1].sText;
        EXPECT_EQ(row.bSaved, !app.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
        EXPECT_EQ(5, CWorkspaceFile::Load(sPath.c_str()).m_saProjectSuffixes.GetSize());
        EXPECT_EQ(FileBytes(sPath + ".003"), FileBytes(sPath + ".004"));
        EXPECT_EQ(FileBytes(sPath + ".002"), FileBytes(sPath + ".005"));
        EndProgram();
        m_Boxes.m_boxes.clear();
    }
}

// Another program deleted every project of the workspace and saved it,
// leaving a workspace file that lists nothing. File > Save here, where
// nothing changed, asks first, naming the three projects the other
// deleted; Yes closes them here too, and none of their files comes back.
TEST_F(ShellApp, EveryProjectAnotherProgramDeletedIsNamedAndStaysDeleted)
{
    const std::string sPath = Workspace("W.vsp");
    CVestolarApp& app = StartWithThreeProjectsSaved(sPath);
    ASSERT_FALSE(HasFatalFailure());
    AnotherProgramDeletesEveryProject(sPath, 3);
    m_Boxes.Answer({IDYES});

    SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

    ASSERT_EQ(1u, m_Boxes.m_boxes.size());
    ExpectBoxSays(0, "The other program deleted these projects, which were not changed in this window: \"Project1\" "
                     "(W.vsp.001), \"Project2\" (W.vsp.002), \"Project3\" (W.vsp.003). Yes closes them here too.");
    EXPECT_TRUE(Projects().empty());
    EXPECT_EQ(0, CWorkspaceFile::Load(sPath.c_str()).m_saProjectSuffixes.GetSize());
    for (const char* lpszSuffix : {".001", ".002", ".003"})
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA((sPath + lpszSuffix).c_str())) << lpszSuffix;
    EXPECT_FALSE(app.m_bWorkspaceModified);
}

// The second of three projects is deleted here through the tree; another
// program renames it and saves. File > Save names it as deleted here and
// saved by the other program since; Yes keeps the other's version, listed,
// and this window shows it again after the others, as a fresh open would.
TEST_F(ShellApp, AProjectDeletedHereThatAnotherProgramSavedSinceIsNamedAndOpensAgain)
{
    const std::string sPath = Workspace("W.vsp");
    CVestolarApp& app = StartWithThreeProjectsSaved(sPath);
    ASSERT_FALSE(HasFatalFailure());
    Tree().SelectItem(ProjectNodes()[1]);
    m_Boxes.Answer({IDYES, IDYES});
    SendCommand(static_cast<CMainFrame*>(app.m_pMainWnd)->GetTreeBar(), ID_EDIT_DELETE_MEASUREMENT);
    ASSERT_EQ((std::vector<int>{1, 3}), ProjectNumbers());
    AnotherProgramRenamesAProject(sPath, sPath + ".002", "Renamed there");
    const std::vector<char> theirs = FileBytes(sPath + ".002");

    SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

    ASSERT_EQ(2u, m_Boxes.m_boxes.size());
    ExpectBoxSays(1, "These projects were deleted in this window, and the other program saved them since: "
                     "\"Renamed there\" (W.vsp.002). Yes keeps the other program's version in the workspace and "
                     "opens it here again.");
    EXPECT_EQ((std::vector<int>{1, 3, 2}), ProjectNumbers());
    EXPECT_EQ(CString("Renamed there"), Projects().back()->GetProject().m_sName);
    EXPECT_EQ(theirs, FileBytes(sPath + ".002"));
    const CWorkspaceFile listed = CWorkspaceFile::Load(sPath.c_str());
    ASSERT_EQ(3, listed.m_saProjectSuffixes.GetSize());
    EXPECT_EQ(CString(".002"), listed.m_saProjectSuffixes[2]);
    EXPECT_FALSE(app.m_bWorkspaceModified);
}

// A project renamed here and renamed back is no change: another program
// renames another project and saves, and File > Save asks nothing, writes
// no project file and takes the other's rename.
TEST_F(ShellApp, AChangeChangedBackLeavesNothingToAskAbout)
{
    const std::string sPath = Workspace("W.vsp");
    CVestolarApp& app = StartWithThreeProjectsSaved(sPath);
    ASSERT_FALSE(HasFatalFailure());
    CProjectDoc& second = Projects()[1]->GetProject();
    const CString sName = second.m_sName;
    second.m_sName = "Renamed here";
    app.SetWorkspaceModified();
    second.m_sName = sName;
    AnotherProgramRenamesAProject(sPath, sPath + ".001", "Renamed there");
    const std::vector<char> aFiles[] = {FileBytes(sPath + ".001"), FileBytes(sPath + ".002"),
                                        FileBytes(sPath + ".003")};

    SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

    for (const auto& box : m_Boxes.m_boxes)
        ADD_FAILURE() << box.sText;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(aFiles[i], FileBytes(sPath + ".00" + std::to_string(i + 1))) << i;
    EXPECT_EQ(CString("Renamed there"), Projects().front()->GetProject().m_sName);
    EXPECT_FALSE(app.m_bWorkspaceModified);
}

// Another program saved its version of the middle one of three projects,
// renamed there and not changed here, whose measurement table and test
// report are open here, the report opened first, beside the first project's
// result table. File > Save takes the other's version in its place: the
// tree lists the three projects in their order, the middle one under the
// other's name, its folders open and the selection as they were; the same
// two windows show the other's version where they stood, the table where
// the user moved it; the window in front, whichever project it shows, and
// the order behind it stay; the project stays the active one.
TEST_F(ShellApp, AProjectTakingAnotherProgramsVersionKeepsItsPlaceAndItsWindows)
{
    struct Row {
        const char* lpszCase;
        int nFrontProject;
        int nFrontKind;
    };
    const Row rows[] = {
        {"the middle project's report in front", 1, kViewKindReport},
        {"the first project's result table in front", 0, kViewKindResultTable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        const std::string sPath = Workspace("W.vsp");
        CProjectDoc::SetProjectCounter(0);
        CVestolarApp& app = StartProgram();
        SaveThreeProjects(sPath);
        CVestolarDoc* pMiddle = Projects()[1];
        Projects()[0]->ShowView(kViewKindResultTable, FALSE, TRUE);
        pMiddle->ShowView(kViewKindReport, FALSE, TRUE);
        pMiddle->ShowView(kFirstTableId, TRUE, TRUE);
        CView* pTable = CProjectWindows::FindView(pMiddle, kFirstTableId);
        CView* pFront = CProjectWindows::FindView(Projects()[static_cast<size_t>(row.nFrontProject)], row.nFrontKind);
        ASSERT_NE(nullptr, pTable);
        ASSERT_NE(nullptr, pFront);
        static_cast<CMDIFrameWnd*>(app.m_pMainWnd)->MDIActivate(pFront->GetParentFrame());
        ASSERT_FALSE(pTable->GetParentFrame()->IsZoomed());
        pTable->GetParentFrame()->SetWindowPos(nullptr, 40, 30, 420, 310, SWP_NOZORDER | SWP_NOACTIVATE);
        const std::vector<LONG> tablePlace = PlaceOf(pMiddle, kFirstTableId);
        const std::vector<LONG> reportPlace = PlaceOf(pMiddle, kViewKindReport);
        const HTREEITEM hMiddle = ProjectNodes()[1];
        const HTREEITEM hMeasurementData = Tree().GetNextSiblingItem(Tree().GetChildItem(hMiddle));
        Tree().Expand(hMeasurementData, TVE_EXPAND);
        Tree().SelectItem(hMeasurementData);
        const CString sMeasurementData = Tree().GetItemText(hMeasurementData);
        const std::vector<std::string> aNodesBefore = ProjectNodeTexts();
        const std::string sShownBefore = OpenAndClosed(hMiddle);
        std::vector<std::string> aWindowsBefore = WindowsFromTheFront();
        ASSERT_EQ(3u, aWindowsBefore.size());
        ASSERT_EQ(aWindowsBefore[0], ActiveWindowCaption());
        AnotherProgramRenamesAProject(sPath, sPath + ".002", "Site B");

        SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

        EXPECT_EQ(0u, m_Boxes.m_boxes.size());  // nothing changed here, nothing to decide
        EXPECT_FALSE(app.SaveDecisionFor(sPath.c_str()).IsChangedOnDisk());
        EXPECT_EQ((std::vector<int>{1, 2, 3}), ProjectNumbers());
        EXPECT_EQ(CString("Site B"), Projects()[1]->GetProject().m_sName);
        EXPECT_EQ((std::vector<std::string>{aNodesBefore[0], "Site B", aNodesBefore[2]}), ProjectNodeTexts());
        const HTREEITEM hTaken = ProjectNodes()[1];
        EXPECT_EQ(sShownBefore, OpenAndClosed(hTaken));
        EXPECT_EQ(hTaken, Tree().GetParentItem(Tree().GetSelectedItem()));
        EXPECT_EQ(sMeasurementData, Tree().GetItemText(Tree().GetSelectedItem()));
        for (std::string& sCaption : aWindowsBefore) {
            if (sCaption.rfind("Project2 - ", 0) == 0)
                sCaption.replace(0, std::string("Project2").size(), "Site B");
        }
        EXPECT_EQ(aWindowsBefore, WindowsFromTheFront());
        EXPECT_EQ(aWindowsBefore[0], ActiveWindowCaption());
        EXPECT_EQ(tablePlace, PlaceOf(Projects()[1], kFirstTableId));
        EXPECT_EQ(reportPlace, PlaceOf(Projects()[1], kViewKindReport));
        EXPECT_EQ(2, app.m_nActiveProject);
        EXPECT_EQ(kImageActiveProject, ImageOf(hTaken));
        EndProgram();
        m_Boxes.m_boxes.clear();
    }
}

// Save As onto the workspace's own file replaces nothing of another: no
// question comes.
TEST_F(ShellApp, SaveAsOntoTheWorkspacesOwnFileAsksNothing)
{
    const std::string sMine = Workspace("Mine.vsp");
    CVestolarApp& app = StartProgram();
    AddProject();
    ASSERT_TRUE(app.SaveWorkspaceTo(sMine.c_str()));
    const CWorkingFolderKept kept;
    bool bTyped = false;
    CModalDialogWatch watch([&](HWND hDlg) {
        if (bTyped)
            ::PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
        else
            TypeFileName(hDlg, sMine);
        bTyped = true;
    });

    app.OnFileSaveAs();

    EXPECT_EQ(1, watch.GetDialogCount());
    EXPECT_TRUE(m_Boxes.m_boxes.empty());
    EXPECT_EQ(CString(sMine.c_str()), app.m_sWorkspacePath);
}

// A copy of a workspace made outside the program, its files renamed, opens
// under the copy's name in the caption and the tree.
TEST_F(ShellApp, ARenamedCopyOfAWorkspaceOpensUnderTheCopysName)
{
    const std::string sPlant = Workspace("Plant.vsp");
    const std::string sCopy = Workspace("Site2.vsp");
    CVestolarApp& app = StartProgram();
    SaveThreeProjects(sPlant);
    app.OnFileClose();
    for (const char* lpszSuffix : {"", ".001", ".002", ".003"})
        ASSERT_TRUE(::CopyFileA((sPlant + lpszSuffix).c_str(), (sCopy + lpszSuffix).c_str(), FALSE));

    ASSERT_NE(nullptr, app.OpenDocumentFile(sCopy.c_str()));

    EXPECT_EQ("Vestolar - Site2.vsp", Caption());
    EXPECT_EQ(CString("Site2.vsp"), Tree().GetItemText(Tree().GetRootItem()));
    for (CVestolarDoc* pDoc : Projects())
        EXPECT_EQ(CString("Site2.vsp"), pDoc->GetTitle());
}

// Each project lives in its file under the workspace's title after every
// save, those the save did not write too: saved onto its own file, onto the
// same file named in other letters, and as another file.
TEST_F(ShellApp, EveryProjectLivesInItsFileAfterASave)
{
    struct Row {
        const char* lpszCase;
        std::string sPath;
    };
    const std::string sCapitals = Workspace("PLANT.VSP");
    const std::string sPlant = Workspace("Plant.vsp");
    const Row rows[] = {
        {"its own file", sPlant},
        {"its own file named in capitals", sCapitals},
        {"another file", Workspace("Site2.vsp")},
    };
    CVestolarApp& app = StartProgram();
    SaveThreeProjects(sPlant);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        Projects().front()->GetProject().m_sName += " renamed";

        ASSERT_TRUE(app.SaveWorkspaceTo(row.sPath.c_str()));

        for (CVestolarDoc* pDoc : Projects()) {
            const int nNumber = pDoc->GetProject().m_nProjectNumber;
            EXPECT_EQ(CProjectFile::PathOf(row.sPath.c_str(), nNumber), pDoc->GetPathName()) << nNumber;
            EXPECT_EQ(app.m_sWorkspaceTitle, pDoc->GetTitle()) << nNumber;
        }
    }
}

std::string LowerCase(std::string sText)
{
    std::transform(sText.begin(), sText.end(), sText.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return sText;
}

// The folder the save dialog of Save As starts in, in lower case.
std::string SaveAsStartFolder(CVestolarApp& app)
{
    std::string sFolder;
    CModalDialogWatch watch([&](HWND hDlg) {
        char szFolder[MAX_PATH] = {};
        ::SendMessageA(hDlg, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(szFolder));
        sFolder = szFolder;
        ::PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    });
    app.OnFileSaveAs();
    return LowerCase(sFolder);
}

// Save As of a workspace without a file starts in the user's documents
// folder, of a saved one in the workspace's folder: never in the program's
// folder, where a user cannot write.
TEST_F(ShellApp, SaveAsStartsInTheWorkspacesFolderElseInTheDocumentsFolder)
{
    char szDocuments[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(::SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, szDocuments)));
    const std::string sPath = Workspace("Placed.vsp");
    CVestolarApp& app = StartProgram();
    AddProject();

    EXPECT_EQ(LowerCase(szDocuments), SaveAsStartFolder(app));

    ASSERT_TRUE(app.SaveWorkspaceTo(sPath.c_str()));
    EXPECT_EQ(LowerCase(sPath.substr(0, sPath.rfind('\\'))), SaveAsStartFolder(app));
}

// Runs act once, on the save's own thread, when a save first waits for a
// file another program holds; afterwards tells whether a key was queued
// for the thread at a later step of the wait.
class COnTheFirstWait {
public:
    explicit COnTheFirstWait(std::function<void()> act)
    {
        s_act = std::move(act);
        s_bKeyQueued = false;
        CAtomicFile::SetSaveStepHook(Step);
    }
    COnTheFirstWait(const COnTheFirstWait&) = delete;
    COnTheFirstWait& operator=(const COnTheFirstWait&) = delete;
    ~COnTheFirstWait()
    {
        CAtomicFile::SetSaveStepHook(nullptr);
        s_act = nullptr;
    }

    static bool WasAKeyQueued() { return s_bKeyQueued; }

private:
    static void Step(CAtomicFile::SaveStep nStep, const CString&)
    {
        if (nStep != CAtomicFile::stepWaitingForHeldFile)
            return;
        MSG msg;
        s_bKeyQueued = s_bKeyQueued || ::PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) != FALSE;
        if (s_act) {
            const std::function<void()> act = std::move(s_act);
            s_act = nullptr;
            act();
        }
    }

    static std::function<void()> s_act;
    static bool s_bKeyQueued;
};

std::function<void()> COnTheFirstWait::s_act;
bool COnTheFirstWait::s_bKeyQueued = false;

// The main window's answers to messages another thread sends it while a
// save waits for a held file. The other thread sends them at the wait's
// first step without waiting for their answers (SendNotifyMessage), so all
// of them are queued before the wait goes on; the window's procedure,
// subclassed here, records whether each answer came within the first
// save's wait (no box of it shown yet) or only later. Order, not time: a
// window that did not answer while it waits answers them all after it.
class CAnswersWhileASaveWaits {
public:
    CAnswersWhileASaveWaits(HWND hWnd, const CMessageBoxRecorder& boxes) : m_hWnd(hWnd), m_boxes(boxes)
    {
        s_pAnswers = this;
        m_pfnWindow = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Answer)));
    }
    CAnswersWhileASaveWaits(const CAnswersWhileASaveWaits&) = delete;
    CAnswersWhileASaveWaits& operator=(const CAnswersWhileASaveWaits&) = delete;
    ~CAnswersWhileASaveWaits()
    {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnWindow));
        s_pAnswers = nullptr;
    }

    // From another thread, as the user and the system may: asks for a
    // second save, asks whether the session may end, and asks the window
    // for an answer (WM_NULL, as the system asks before it calls a window
    // not responding) kQuestions times.
    void AskFromAnotherThread()
    {
        const HWND hWnd = m_hWnd;
        std::thread([hWnd] {
            ::PostMessageA(hWnd, WM_COMMAND, ID_FILE_SAVE, 0);
            ::SendNotifyMessageA(hWnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
            for (int i = 0; i < kQuestions; ++i)
                ::SendNotifyMessageA(hWnd, WM_NULL, 0, kQuestionMark);
        }).join();
    }

    static constexpr int kQuestions = 5;
    int m_nAnsweredWithinTheFirstWait = 0;
    int m_nAnsweredLater = 0;
    bool m_bEndSessionAnsweredWithinTheFirstWait = false;
    LRESULT m_lEndSessionAnswer = -1;

private:
    static constexpr LPARAM kQuestionMark = 0x5EED;

    static LRESULT CALLBACK Answer(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        CAnswersWhileASaveWaits& self = *s_pAnswers;
        const LRESULT lResult = ::CallWindowProcA(self.m_pfnWindow, hWnd, nMsg, wParam, lParam);
        const bool bWithinTheFirstWait = CModalState::IsEntered(CModalState::kHeldFileWait) && self.m_boxes.m_boxes.empty();
        if (nMsg == WM_NULL && lParam == kQuestionMark)
            ++(bWithinTheFirstWait ? self.m_nAnsweredWithinTheFirstWait : self.m_nAnsweredLater);
        if (nMsg == WM_QUERYENDSESSION) {
            self.m_bEndSessionAnsweredWithinTheFirstWait = bWithinTheFirstWait;
            self.m_lEndSessionAnswer = lResult;
        }
        return lResult;
    }

    static CAnswersWhileASaveWaits* s_pAnswers;
    const HWND m_hWnd;
    const CMessageBoxRecorder& m_boxes;
    WNDPROC m_pfnWindow = nullptr;
};

CAnswersWhileASaveWaits* CAnswersWhileASaveWaits::s_pAnswers = nullptr;

// A project file another program holds throughout two saves. The first
// save waits for it with the window answering (and refusing the end of the
// session: a save is running), then says that the save will be completed
// later; the save asked for meanwhile runs only after it, finds the stopped
// save, waits the same way, and names the held file in use as the first did.
TEST_F(ShellApp, ASaveWaitingForAHeldFileKeepsTheWindowAnsweringAndTheNextSaveWaitsItsTurn)
{
    const std::string sPath = Workspace("Held.vsp");
    ASSERT_NO_FATAL_FAILURE(StartWithTheFirstProjectFileHeld(sPath));
    CVestolarApp& app = *m_pApp;
    CAnswersWhileASaveWaits answers(app.m_pMainWnd->GetSafeHwnd(), m_Boxes);
    const COnTheFirstWait ask([&answers] { answers.AskFromAnotherThread(); });

    SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);
    PumpMessages();

    EXPECT_EQ(CAnswersWhileASaveWaits::kQuestions, answers.m_nAnsweredWithinTheFirstWait);
    EXPECT_EQ(0, answers.m_nAnsweredLater);
    EXPECT_TRUE(answers.m_bEndSessionAnsweredWithinTheFirstWait);
    EXPECT_EQ(FALSE, static_cast<BOOL>(answers.m_lEndSessionAnswer));
    ASSERT_EQ(2u, m_Boxes.m_boxes.size());
    const std::string sInUse = sPath + ".001 is in use by another program.\n\n";
    EXPECT_EQ(sInUse + "The save of " + sPath +
                  " could not be completed now. It will be completed the next time the workspace is opened.",
              m_Boxes.m_boxes[0].sText);
    EXPECT_EQ(sInUse + "The workspace was not saved, because its project file " + sPath +
                  ".001 could not be saved.",
              m_Boxes.m_boxes[1].sText);
    EXPECT_TRUE(app.m_bWorkspaceModified);
}


// A project file another program holds through a save: Enter pressed while
// the save waits for it stays queued meanwhile, and is no answer to the box
// that then says the save could not be completed: the box finds no key
// that the user typed before it showed.
TEST_F(ShellApp, AKeyTypedWhileASaveWaitsForAHeldFileDoesNotAnswerTheFailureBox)
{
    const std::string sPath = Workspace("Held.vsp");
    ASSERT_NO_FATAL_FAILURE(StartWithTheFirstProjectFileHeld(sPath));
    CVestolarApp& app = *m_pApp;
    bool bKeyAtTheBox = true;
    m_Boxes.WhileTheNextBoxIsUp([&] {
        MSG msg;
        bKeyAtTheBox = ::PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) != FALSE;
    });
    // Enter as the window's queue holds it while the save waits.
    const HWND hMain = app.m_pMainWnd->GetSafeHwnd();
    const COnTheFirstWait typeEnter([hMain] {
        ::PostMessageA(hMain, WM_KEYDOWN, VK_RETURN, 0x001C0001);
        ::PostMessageA(hMain, WM_KEYUP, VK_RETURN, 0xC01C0001);
    });

    SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

    EXPECT_TRUE(COnTheFirstWait::WasAKeyQueued());
    ASSERT_EQ(1u, m_Boxes.m_boxes.size());
    EXPECT_NE(std::string::npos, m_Boxes.m_boxes[0].sText.find("could not be completed now"));
    EXPECT_FALSE(bKeyAtTheBox);
}

// Alt+F4 as the window's queue holds it, typed while a save waits for a
// held file: at a step of the wait (its first, its fifteenth) or after
// each step, so that the last comes as the wait has ended and before the
// failure box shows.
class CAltF4DuringTheWait {
public:
    CAltF4DuringTheWait(HWND hWnd, int nAtStep) { s_hWnd = hWnd; s_nAtStep = nAtStep; s_nStep = 0; }
    CAltF4DuringTheWait(const CAltF4DuringTheWait&) = delete;
    CAltF4DuringTheWait& operator=(const CAltF4DuringTheWait&) = delete;
    ~CAltF4DuringTheWait() { CAtomicFile::SetHeldFileWait(AfxWaitForHeldFile); }

    static constexpr int kAfterEachStep = -1;
    void Arm() const { CAtomicFile::SetHeldFileWait(WaitAndType); }

private:
    static void WaitAndType(int nMilliseconds)
    {
        ++s_nStep;
        AfxWaitForHeldFile(nMilliseconds);
        if (s_nAtStep == kAfterEachStep || s_nAtStep == s_nStep) {
            ::PostMessageA(s_hWnd, WM_SYSKEYDOWN, VK_MENU, 0x20380001);
            ::PostMessageA(s_hWnd, WM_SYSKEYDOWN, VK_F4, 0x203E0001);
        }
    }

    static HWND s_hWnd;
    static int s_nAtStep;
    static int s_nStep;
};

HWND CAltF4DuringTheWait::s_hWnd = nullptr;
int CAltF4DuringTheWait::s_nAtStep = 0;
int CAltF4DuringTheWait::s_nStep = 0;

// However late in the wait Alt+F4 is typed, the failure box finds no key
// the user typed before it showed: it cannot be closed unseen.
TEST_F(ShellApp, AltF4TypedWhileASaveWaitsForAHeldFileDoesNotCloseTheFailureBox)
{
    const struct {
        const char* lpszWhen;
        int nAtStep;
    } aRows[] = {{"at the start of the wait", 1},
                 {"in the middle of the wait", 15},
                 {"as the wait ends", CAltF4DuringTheWait::kAfterEachStep}};
    const std::string sPath = Workspace("Held.vsp");
    ASSERT_NO_FATAL_FAILURE(StartWithTheFirstProjectFileHeld(sPath));
    CVestolarApp& app = *m_pApp;
    for (const auto& row : aRows) {
        SCOPED_TRACE(row.lpszWhen);
        m_Boxes.Clear();
        bool bKeyAtTheBox = true;
        m_Boxes.WhileTheNextBoxIsUp([&] {
            MSG msg;
            bKeyAtTheBox = ::PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) != FALSE;
        });
        const CAltF4DuringTheWait altF4(app.m_pMainWnd->GetSafeHwnd(), row.nAtStep);
        altF4.Arm();

        SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

        ASSERT_FALSE(m_Boxes.m_boxes.empty());
        EXPECT_NE(std::string::npos, m_Boxes.m_boxes[0].sText.find("is in use by another program"));
        EXPECT_FALSE(bKeyAtTheBox);
    }
}

// Another program sends File > Close to the window while a save waits for
// a held file: the close does not run inside the save (it would close the
// projects the save is writing); the save ends as it would without it and
// the workspace stays open.
TEST_F(ShellApp, ACommandSentWhileASaveWaitsDoesNotRunInsideTheSave)
{
    const std::string sPath = Workspace("Held.vsp");
    ASSERT_NO_FATAL_FAILURE(StartWithTheFirstProjectFileHeld(sPath));
    CVestolarApp& app = *m_pApp;
    m_Boxes.Answer({IDOK, IDNO});
    const HWND hMain = app.m_pMainWnd->GetSafeHwnd();
    // Sent without waiting for the answer, so that it is queued before the
    // wait goes on.
    const COnTheFirstWait sendClose([hMain] {
        std::thread([hMain] { ::SendNotifyMessageA(hMain, WM_COMMAND, ID_FILE_CLOSE_WORKSPACE, 0); }).join();
    });

    SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);
    PumpMessages();

    ASSERT_EQ(1u, m_Boxes.m_boxes.size());
    EXPECT_NE(std::string::npos, m_Boxes.m_boxes[0].sText.find("could not be completed now"));
    EXPECT_EQ(3u, Projects().size());
    EXPECT_EQ(CString(sPath.c_str()), app.m_sWorkspacePath);
}

// The tree bar, docked or left floating, with the focus on the first
// project's node, beneath the save's question about a workspace another
// program saved and beneath the save's wait for a file another program
// holds: Del typed on the keyboard and files dropped on the project from
// another window run nothing (no question to delete, no file imported, no
// project gone), and the save ends as it would without them. The windows
// the user could reach are disabled while the question is up and enabled
// again after it; the wait leaves them as they are, and handles no key:
// what the user typed meanwhile stays queued, and the failure box after it
// drops it.
TEST_F(ShellApp, NothingTypedOrDroppedInTheTreeBarRunsBeneathTheSavesQuestionOrItsWait)
{
    const std::string sQuestionPath = Workspace("BeneathTheQuestion.vsp");
    const std::string sWaitPath = Workspace("BeneathTheWait.vsp");
    using CDuring = std::function<void()>;
    struct Kind {
        const char* lpszName;
        bool bUpForTheUser;  // a box: it disables the windows and its loop handles the keys
        std::function<void()> start;
        std::function<void(const CDuring&)> run;
    };
    const Kind kinds[] = {
        {"the save's question", true,
         [&] {
             StartWithThreeProjectsSaved(sQuestionPath);
             AnotherProgramAddsAProjectFile(sQuestionPath, ".004", ".003");
         },
         [&](const CDuring& during) {
             m_Boxes.Answer({IDCANCEL});
             m_Boxes.WhileTheNextBoxIsUp(during);
             SendCommand(*m_pApp->m_pMainWnd, ID_FILE_SAVE);
         }},
        {"the save's wait for a held file", false,
         [&] {
             CProjectDoc::SetProjectCounter(0);
             StartWithTheFirstProjectFileHeld(sWaitPath);
         },
         [&](const CDuring& during) {
             const CSentStepWindow step(during);
             const COnTheFirstWait send([&step] { step.SendFromAnotherThread(); });
             m_Boxes.Answer({IDOK, IDOK});
             SendCommand(*m_pApp->m_pMainWnd, ID_FILE_SAVE);
         }},
    };
    for (const Kind& kind : kinds) {
        ASSERT_NO_FATAL_FAILURE(kind.start());
        CMainFrame& frame = *static_cast<CMainFrame*>(m_pApp->m_pMainWnd);
        CTreeDlg& bar = frame.GetTreeBar();
        CVestolarDoc* pProject = Projects().front();
        const HTREEITEM hProject = pProject->GetTreeItems().GetProjectItem();
        const auto typeDel = [&] {
            QueueOnTheKeyboard({{VK_DELETE, false}, {VK_DELETE, true}});
            if (kind.bUpForTheUser)
                PumpMessages(FALSE);
        };
        const auto dropAFile = [&] {
            CRect rect;
            bar.GetTreeCtrl().GetItemRect(hProject, &rect, TRUE);
            CPoint point = rect.CenterPoint();
            bar.GetTreeCtrl().ClientToScreen(&point);
            EXPECT_EQ(std::vector<DWORD>(3, DWORD(DROPEFFECT_NONE)),
                      DropFilesFromAnotherWindow(*bar.m_pDropTarget, point,
                                                 {"C:\\windows\\temp\\VestolarNoSuchMeasurement.vsf"}));
        };
        const std::pair<const char*, CDuring> actions[] = {{"Del", typeDel}, {"a drop", dropAFile}};
        for (const bool bFloating : {false, true}) {
            if (bFloating) {
                CRect rectMain;
                frame.GetWindowRect(&rectMain);
                frame.FloatControlBar(&bar, rectMain.TopLeft() + CSize(12, 90));
                PumpMessages();
                ASSERT_TRUE(bar.IsFloating());
            }
            const auto enabled = [&] {
                std::vector<bool> aEnabled = {frame.IsWindowEnabled() != FALSE};
                if (bFloating)
                    aEnabled.push_back(bar.GetParentFrame()->IsWindowEnabled() != FALSE);
                return aEnabled;
            };
            for (const auto& action : actions) {
                SCOPED_TRACE(std::string(action.first) + " in the " + (bFloating ? "floating" : "docked") +
                             " tree bar beneath " + kind.lpszName);
                bar.GetTreeCtrl().SetFocus();
                bar.GetTreeCtrl().SelectItem(hProject);
                bar.m_bActive = true;
                PumpMessages();
                m_Boxes.Clear();
                const std::vector<bool> aEnabledBefore = enabled();
                std::vector<bool> aEnabledWithin;
                size_t nBoxesWithin = 0;
                kind.run([&] {
                    aEnabledWithin = enabled();
                    const size_t nBoxesBefore = m_Boxes.m_boxes.size();
                    action.second();
                    nBoxesWithin = m_Boxes.m_boxes.size() - nBoxesBefore;
                });
                PumpMessages();
                EXPECT_EQ(0u, nBoxesWithin);
                EXPECT_EQ(std::vector<bool>(aEnabledBefore.size(), !kind.bUpForTheUser), aEnabledWithin);
                EXPECT_EQ(aEnabledBefore, enabled());
                EXPECT_EQ(3u, Projects().size());
                EXPECT_EQ(pProject, Projects().front());
            }
        }
        EndProgram();
    }
}

// The workspace's files and their stamps, one per suffix given: a file
// written again has another stamp, even with the same bytes.
std::vector<AfxFileStamp> StampsOf(const std::string& sPath, const std::vector<std::string>& aSuffixes)
{
    std::vector<AfxFileStamp> aStamps(aSuffixes.size());
    for (size_t i = 0; i < aSuffixes.size(); ++i)
        AfxGetFileStamp((sPath + aSuffixes[i]).c_str(), aStamps[i]);
    return aStamps;
}

// Another program sends Edit > Add Measurement to the first project's
// source-room table, to the table's window and to the main window while a
// save waits for the held file, and then lets the file go: nothing is filed
// beneath the save, which completes with the workspace unmodified; the
// same command afterwards files the record. (What is posted meanwhile waits
// for the save's end, as the user's input does.)
TEST_F(ShellApp, ACommandSentToATableWhileASaveWaitsFilesNothing)
{
    const std::string sPath = Workspace("Held.vsp");
    ASSERT_NO_FATAL_FAILURE(StartWithTheFirstProjectFileHeld(sPath));
    CVestolarApp& app = *m_pApp;
    CVestolarDoc* pFirst = Projects().front();
    pFirst->ShowView(kFirstTableId, TRUE, TRUE);
    CView* pTable = CProjectWindows::FindView(pFirst, kFirstTableId);
    ASSERT_NE(nullptr, pTable);
    const CMeasurementList& list = *pFirst->GetProject().GetMeasurementList(kFirstTableId);
    const INT_PTR nRecordsBefore = list.GetCount();
    const HWND aTargets[] = {pTable->GetSafeHwnd(), pTable->GetParentFrame()->GetSafeHwnd(),
                             app.m_pMainWnd->GetSafeHwnd()};
    const COnTheFirstWait sendAndLetGo([&] {
        std::thread([&aTargets] {
            for (HWND hTarget : aTargets)
                ::SendNotifyMessageA(hTarget, WM_COMMAND, ID_EDIT_ADD_MEASUREMENT, 0);
        }).join();
        m_pHeld.reset();
    });

    SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);
    PumpMessages();

    EXPECT_EQ(0u, m_Boxes.m_boxes.size());
    EXPECT_EQ(nRecordsBefore, list.GetCount());
    EXPECT_FALSE(app.m_bWorkspaceModified);
    SendCommand(*pTable, ID_EDIT_ADD_MEASUREMENT);
    EXPECT_EQ(nRecordsBefore + 1, list.GetCount()) << "once the save has ended";
}

// A project changed while a save waits for its file, written before the
// wait: the file holds the project as it was written, so the workspace
// stays modified and the next save writes the project again.
TEST_F(ShellApp, AProjectChangedWhileASaveWaitsStaysChangedAndTheNextSaveWritesIt)
{
    const std::string sPath = Workspace("Held.vsp");
    ASSERT_NO_FATAL_FAILURE(StartWithTheFirstProjectFileHeld(sPath));
    CVestolarApp& app = *m_pApp;
    const COnTheFirstWait changeAndLetGo([&] {
        Projects().front()->GetProject().m_sName = "Changed during the wait";
        m_pHeld.reset();
    });

    SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);

    EXPECT_EQ(0u, m_Boxes.m_boxes.size());
    EXPECT_TRUE(app.m_bWorkspaceModified);
    const std::vector<AfxFileStamp> aWritten = StampsOf(sPath, {".001"});
    SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);
    EXPECT_NE(aWritten, StampsOf(sPath, {".001"})) << "the next save wrote nothing";
    EXPECT_FALSE(app.m_bWorkspaceModified);
}

// A project of every method of the catalogue, saved with a multiplot
// display and a correction setting other than this program's at the next
// open. Open is no change: the workspace is not modified, Save asks nothing
// and writes no file, and Close asks nothing.
TEST_F(ShellApp, AnOpenOfEveryProjectKindIsNoChangeASaveWritesNothing)
{
    const std::string sPath = Workspace("Every.vsp");
    CVestolarApp& app = StartProgram();
    const CMethodCatalogue catalogue(3, std::vector<CReportInfo>());
    std::vector<std::string> aSuffixes = {""};
    for (const CReportInfo& method : catalogue.GetMethods()) {
        CVestolarDoc* pDoc = app.NewProject(method, TRUE);
        ASSERT_NE(nullptr, pDoc);
        CProjectDoc& project = pDoc->GetProject();
        project.m_dMultiplotRange += 7.0;
        project.m_nMultiplotGraphType = 1 - project.m_nMultiplotGraphType;
        project.m_ReportInfo.m_sGraphTitle = "Axis of another program";
        char szSuffix[8] = {};
        std::snprintf(szSuffix, sizeof(szSuffix), ".%03d", project.m_nProjectNumber);
        aSuffixes.push_back(szSuffix);
        RemoveNowAndAfter(sPath + szSuffix);
    }
    ASSERT_NO_FATAL_FAILURE(OpenReportWithTheFocus(Projects().front()));
    SendCommand(*app.m_pMainWnd, ID_EXTRAS_BGN_CORRECTION);
    ASSERT_TRUE(app.SaveWorkspaceTo(sPath.c_str()));
    SendCommand(*app.m_pMainWnd, ID_EXTRAS_BGN_CORRECTION);
    app.OnFileClose();
    m_Boxes.Clear();
    ASSERT_NE(nullptr, app.OpenDocumentFile(sPath.c_str()));
    ASSERT_EQ(aSuffixes.size() - 1, Projects().size());
    const std::vector<AfxFileStamp> aStamps = StampsOf(sPath, aSuffixes);

    EXPECT_FALSE(app.m_bWorkspaceModified);
    SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);
    EXPECT_TRUE(aStamps == StampsOf(sPath, aSuffixes));
    SendCommand(*app.m_pMainWnd, ID_FILE_CLOSE_WORKSPACE);

    for (const auto& box : m_Boxes.m_boxes)
        ADD_FAILURE() << box.sText;
    EXPECT_TRUE(Projects().empty());
}

// Three rated projects saved and open, a report among them; Extras >
// Background noise correction or 1/10 dB Accuracy recalculates every
// project, whose rating moves but whose file does not change: the workspace
// stays unmodified, Close asks nothing, and Save writes no file.
TEST_F(ShellApp, AToggleLeavesTheWorkspaceUnmodified)
{
    for (const UINT nToggle : {ID_EXTRAS_BGN_CORRECTION, ID_EXTRAS_TENTH_DB_ACCURACY}) {
        SCOPED_TRACE(nToggle);
        const std::string sPath = Workspace("W.vsp");
        CProjectDoc::SetProjectCounter(0);
        CVestolarApp& app = StartProgram();
        ASSERT_NO_FATAL_FAILURE(SaveRatedProjects(sPath, 3));
        ASSERT_NO_FATAL_FAILURE(OpenReportWithTheFocus(Projects().front()));
        const std::vector<std::string> aSuffixes = {"", ".001", ".002", ".003"};
        const std::vector<AfxFileStamp> aStamps = StampsOf(sPath, aSuffixes);
        const double dRatingBefore = Projects().back()->GetProject().m_Calc.m_dRating;

        SendCommand(*app.m_pMainWnd, nToggle);
        ASSERT_NE(dRatingBefore, Projects().back()->GetProject().m_Calc.m_dRating);
        EXPECT_FALSE(app.m_bWorkspaceModified);
        SendCommand(*app.m_pMainWnd, ID_FILE_SAVE);
        EXPECT_TRUE(aStamps == StampsOf(sPath, aSuffixes));
        SendCommand(*app.m_pMainWnd, nToggle);
        SendCommand(*app.m_pMainWnd, ID_FILE_CLOSE_WORKSPACE);

        for (const auto& box : m_Boxes.m_boxes)
            ADD_FAILURE() << box.sText;
        EXPECT_TRUE(Projects().empty());
        EndProgram();
        m_Boxes.Clear();
    }
}

} // namespace
