// The application object: the command line, shell commands, the profile
// over the settings store and the registry, the recent-file list and its
// menu, the file dialog's filter, message boxes (hooked and real), a
// language library's texts in place of the built-in ones, and a template's
// menu and keys read with its first frame.
//
// Not tested here: WinHelp (no help viewer under Wine's test prefix).
#include "TestApplicationFixture.h"
#include "TestEvents.h"
#include "TestResources.h"

#include <memory>

namespace {

// The first popup of the frame's menu bar. The handle belongs to that menu, so callers do not
// destroy it.
HMENU FilePopup(HWND hWndFrame)
{
    return ::GetSubMenu(::GetMenu(hWndFrame), 0);
}

// Reads an item by position, not by command id. A separator has no text and gives an empty string,
// as does a position that does not exist, because the buffer starts zeroed.
std::string MenuText(HMENU hMenu, UINT nPosition)
{
    char szText[128] = {};
    ::GetMenuStringA(hMenu, nPosition, szText, sizeof(szText), MF_BYPOSITION);
    return szText;
}

// Reads HKEY_CURRENT_USER directly, past the application's profile functions, so a test can see
// where a value really went. A missing value, one that is not a string and one too long for the
// buffer all give "<missing>".
std::string RegistryText(const char* lpszKey, const char* lpszValue)
{
    char szText[256] = {};
    // Holds the buffer size on entry; the call overwrites it with the size of the data.
    DWORD nSize = sizeof(szText);
    if (::RegGetValueA(HKEY_CURRENT_USER, lpszKey, lpszValue, RRF_RT_REG_SZ, nullptr, szText, &nSize) != ERROR_SUCCESS)
        return "<missing>";
    return szText;
}

}  // namespace

using Application = CTestApplicationTest;

TEST_F(Application, ParsesTheCommandLine)
{
    // One command line and the state expected after parsing it. The rows cover both switch
    // characters, either case, a quoted path with blanks, and a switch word without its prefix,
    // which counts as a file name. After /pt come file, printer, driver and port; the printer name
    // is the one checked.
    struct Row {
        const char* lpszCommandLine;
        int nShellCommand;
        const char* lpszFileName;
        BOOL bEmbedded;
        BOOL bAutomated;
        const char* lpszPrinter;
    } rows[] = {
        {"", CCommandLineInfo::FileNew, "", FALSE, FALSE, ""},
        {"project.vsp", CCommandLineInfo::FileOpen, "project.vsp", FALSE, FALSE, ""},
        {"\"C:\\My Files\\a b.vsp\"", CCommandLineInfo::FileOpen, "C:\\My Files\\a b.vsp", FALSE, FALSE, ""},
        {"/Embedding", CCommandLineInfo::FileNew, "", TRUE, FALSE, ""},
        {"-automation", CCommandLineInfo::FileNew, "", FALSE, TRUE, ""},
        {"/p x.vsp", CCommandLineInfo::FilePrint, "x.vsp", FALSE, FALSE, ""},
        {"/pt x.vsp Laser drv port", CCommandLineInfo::FilePrintTo, "x.vsp", FALSE, FALSE, "Laser"},
        {"/UNREGSERVER", CCommandLineInfo::AppUnregister, "", FALSE, FALSE, ""},
        {"-regserver", CCommandLineInfo::AppRegister, "", FALSE, FALSE, ""},
        {"REGSERVER", CCommandLineInfo::FileOpen, "REGSERVER", FALSE, FALSE, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCommandLine);
        // The application's command-line pointer is not const, so it gets a writable copy that
        // lives through the parse.
        std::string sCommandLine = row.lpszCommandLine;
        App().m_lpCmdLine = &sCommandLine[0];
        CCommandLineInfo info;
        // An embedding or automation row turns this flag off, so it is set again before each
        // parse.
        AfxOleSetUserCtrl(TRUE);

        App().ParseCommandLine(info);

        EXPECT_EQ(info.m_nShellCommand, row.nShellCommand);
        EXPECT_EQ(info.m_strFileName, row.lpszFileName);
        EXPECT_EQ(info.m_bRunEmbedded, row.bEmbedded);
        EXPECT_EQ(info.m_bRunAutomated, row.bAutomated);
        EXPECT_EQ(info.m_strPrinterName, row.lpszPrinter);
        EXPECT_EQ(AfxOleGetUserCtrl(), !row.bEmbedded && !row.bAutomated);  // COM's program, not the user's
    }
    // The flag outlives the loop, so it is put back for the code that runs afterwards.
    AfxOleSetUserCtrl(TRUE);
}

TEST_F(Application, TheShellCommandNothingOpensNoDocument)
{
    CCommandLineInfo info;
    // Doing nothing still counts as success. The same object is then switched to FileNew, which
    // shows that the document count does move when a command opens one.
    info.m_nShellCommand = CCommandLineInfo::FileNothing;

    EXPECT_TRUE(App().ProcessShellCommand(info));
    EXPECT_EQ(App().GetOpenDocumentCount(), 0);

    info.m_nShellCommand = CCommandLineInfo::FileNew;
    EXPECT_TRUE(App().ProcessShellCommand(info));
    EXPECT_EQ(App().GetOpenDocumentCount(), 1);
}

TEST_F(Application, ProfileFunctionsWriteUnderTheRegistryKey)
{
    // Without a company key the application has no registry key to give.
    EXPECT_EQ(App().GetAppRegistryKey(), nullptr);
    // From here on a section is stored under Software, then this name, then the application's
    // name, as the full path checked below shows.
    App().SetRegistryKey("AfxTest Company");

    ASSERT_TRUE(App().WriteProfileString("Settings\\Nested", "m_sName", "Kelvin"));
    ASSERT_TRUE(App().WriteProfileInt("Settings", "m_nCount", -3));

    EXPECT_EQ(RegistryText("Software\\AfxTest Company\\Test Application\\Settings\\Nested", "m_sName"), "Kelvin");
    EXPECT_EQ(App().GetProfileString("Settings\\Nested", "m_sName"), "Kelvin");
    EXPECT_EQ(static_cast<int>(App().GetProfileInt("Settings", "m_nCount", 5)), -3);
    EXPECT_EQ(App().GetProfileInt("Settings", "missing", 5), 5u);
    // The caller owns this handle and has to close it. It stands for the application's own key, so
    // sections are read relative to it.
    HKEY hAppKey = App().GetAppRegistryKey();
    ASSERT_NE(hAppKey, nullptr);
    DWORD dwCount = 0;
    DWORD cbData = sizeof(dwCount);
    EXPECT_EQ(::RegGetValueA(hAppKey, "Settings", "m_nCount", RRF_RT_REG_DWORD, nullptr, &dwCount, &cbData),
              ERROR_SUCCESS);
    // The number is stored as a DWORD; the cast turns the unsigned value back into -3.
    EXPECT_EQ(static_cast<int>(dwCount), -3);
    ::RegCloseKey(hAppKey);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\AfxTest Company");
}

TEST_F(Application, RecentFilesKeepTheLatestFirstAndFillTheFileMenu)
{
    // Gives the list four places.
    App().LoadStdProfileSettings(4);
    HMENU hFile = FilePopup(MainFrame().m_hWnd);
    // Windows sends this message when a popup is about to open, and the frame then updates the
    // items. The test never opens the menu, so it sends the message itself, and again after the
    // list has changed.
    MainFrame().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hFile), 0);
    // With an empty list the menu keeps its placeholder, greyed, at position 1.
    EXPECT_EQ(MenuText(hFile, 1), "Recent File");
    EXPECT_TRUE(::GetMenuState(hFile, 1, MF_BYPOSITION) & MF_GRAYED);

    // Six paths go into four places. After the fifth the list is e, d, c, b and a has dropped out.
    // The sixth equals b but for its case, so it moves to the front in its new spelling and pushes
    // nothing out: B, e, d, c.
    for (const char* lpszPath : {"C:\\a.tst", "C:\\b.tst", "C:\\c.tst", "C:\\d.tst", "C:\\e.tst", "C:\\B.TST"})
        App().AddToRecentFileList(lpszPath);
    MainFrame().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hFile), 0);

    // The positions from 1 on: the placeholder has grown into four numbered items, and the
    // separator, shown as the empty text, and Exit have moved down behind them.
    const char* expected[] = {"&1 C:\\B.TST", "&2 C:\\e.tst", "&3 C:\\d.tst", "&4 C:\\c.tst", "", "E&xit"};
    for (UINT i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MenuText(hFile, i + 1), expected[i]);
    }
    EXPECT_FALSE(::GetMenuState(hFile, 1, MF_BYPOSITION) & MF_GRAYED);
    // Writes the list to the profile, with File1 as the latest.
    App().SaveStdProfileSettings();
    EXPECT_EQ(App().GetProfileString("Recent File List", "File1"), "C:\\B.TST");
    EXPECT_EQ(App().GetProfileString("Recent File List", "File4"), "C:\\c.tst");
}

TEST_F(Application, TheFileDialogListsTheTemplatesFileTypes)
{
    CString sDefaultExt;
    // The filter is a row of pairs, a description and a pattern, each part closed by a bar, with
    // one more bar at the end. The default extension comes back without its dot.
    EXPECT_EQ(App().BuildFileDialogFilter(nullptr, &sDefaultExt),
              "Test Files (*.tst)|*.tst|All Files (*.*)|*.*|");
    EXPECT_EQ(sDefaultExt, "tst");

    std::string sTitle;
    std::string sFirstType;
    // The command below does not return while the dialog is open, so the watch has to be in place
    // first. It copies the texts while the window exists and then posts the Cancel, which is
    // handled after the callback has returned.
    CModalDialogWatch watch([&](HWND hDlg) {
        char szText[128] = {};
        ::GetWindowTextA(hDlg, szText, sizeof(szText));
        sTitle = szText;
        // cmb1 is the common dialog's list of file types; its entry 0 shows only the description
        // half of the first pair.
        HWND hWndTypes = ::GetDlgItem(hDlg, cmb1);
        ::SendMessageA(hWndTypes, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(szText));
        sFirstType = szText;
        ::PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    });
    SendCommand(MainFrame(), ID_FILE_OPEN);

    EXPECT_EQ(watch.GetDialogCount(), 1);
    EXPECT_EQ(sTitle, "Open");
    EXPECT_EQ(sFirstType, "Test Files (*.tst)");
    // Cancelling leaves no document behind.
    EXPECT_EQ(App().GetOpenDocumentCount(), 0);
}

TEST_F(Application, MessageBoxesCarryTheApplicationsTitleAndAnIcon)
{
    struct Row {
        UINT nType;
        UINT nExpectedIcon;
    } rows[] = {
        {MB_OK, MB_ICONEXCLAMATION},
        {MB_YESNO, MB_ICONQUESTION},
        {MB_OK | MB_ICONSTOP, MB_ICONSTOP},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nType);
        // The record gathers boxes across rows, so it is emptied for the size check below to mean
        // this row's box.
        m_boxes.m_boxes.clear();
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE, row.nType);
        ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes.m_boxes[0].sText, "The command failed.");
        EXPECT_EQ(m_boxes.m_boxes[0].sCaption, "Test Application");
        // The mask strips the button bits, which share the value with the icon.
        EXPECT_EQ(m_boxes.m_boxes[0].nType & MB_ICONMASK, row.nExpectedIcon);
    }
}

TEST_F(Application, ATestCanAnswerARealMessageBox)
{
    // From here the fixture no longer answers in place of the box, so a real window opens and the
    // watch has to close it.
    m_boxes.ShowTheBoxesForReal();
    std::string sText;
    CModalDialogWatch watch([&](HWND hBox) {
        char szText[128] = {};
        ::GetDlgItemTextA(hBox, 0xFFFF, szText, sizeof(szText));
        sText = szText;
        ::PostMessageA(hBox, WM_COMMAND, IDNO, 0);
    });

    // Blocks until the watch posts IDNO. A Yes/No box has no Cancel button, so the answer has to
    // be one of its own.
    int nAnswer = AfxMessageBox("Keep the measurements?", MB_YESNO);

    EXPECT_EQ(nAnswer, IDNO);
    EXPECT_EQ(sText, "Keep the measurements?");
}

TEST_F(Application, ALanguageLibraryReplacesTheBuiltInTexts)
{
    HINSTANCE hLanguage = ::LoadLibraryA("AfxTestLanguage.dll");
    ASSERT_NE(hLanguage, nullptr);
    // Resource lookups go to the library from here on. All results are gathered into locals first
    // and checked only after the handle is reset and the library freed, so a failed check there
    // cannot leave the library in use.
    AfxSetResourceHandle(hLanguage);

    CString sIdle;
    sIdle.LoadString(AFX_IDS_IDLEMESSAGE);
    CTestDoc* pDoc = NewDocument();
    pDoc->SetTitle("Projekt 1");
    // An unmodified document would be closed without the question whose text is wanted here.
    pDoc->SetModifiedFlag();
    m_boxes.Answer({IDNO});
    pDoc->SaveModified();
    // Flags of 0xFFFF with no menu handle are how Windows reports that a menu was closed; the
    // message bar then goes back to its idle text.
    MainFrame().SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    CString sMessageBar;
    MainFrame().m_wndMessageBar.GetWindowText(sMessageBar);
    auto pTemplate = std::make_unique<CMultiDocTemplate>(IDR_TESTTABLE, RUNTIME_CLASS(CTestDoc),
                                                         RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestView));
    CString sDocName;
    pTemplate->GetDocString(sDocName, CDocTemplate::docName);
    std::string sMenu = MenuText(pTemplate->GetSharedMenu(), 0);

    AfxSetResourceHandle(nullptr);
    // The template holds a menu taken from the library, so it goes before the library is unloaded.
    pTemplate.reset();
    ::FreeLibrary(hLanguage);

    EXPECT_EQ(sIdle, "Bereit");
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    // The document's title is filled into the library's sentence, so both the text and its
    // placeholder are checked.
    EXPECT_EQ(m_boxes.m_boxes[0].sText, "Aenderungen an Projekt 1 speichern?");
    EXPECT_EQ(sMessageBar, "Bereit");
    EXPECT_EQ(sDocName, "Tabelle");
    EXPECT_EQ(sMenu, "&Tabelle");
}

// A template reads its menu and accelerators when its first frame is made,
// from the resource handle of that moment, and keeps them: registered before
// the language library was set, it shows the library's menu and keys, and
// still does once the built-in resources are back.
// A text loaded from the resources holds no room beyond itself, though it is
// loaded into a buffer of 256 characters.
TEST_F(Application, ALoadedTextKeepsNoRoomBeyondItself)
{
    CString sDocStrings;
    ASSERT_TRUE(sDocStrings.LoadString(IDR_TESTDOC));
    // The resource holds seven fields divided by line feeds, the first of them empty; LoadString
    // returns them unsplit.
    EXPECT_EQ("\nTestDoc\nTest Document\nTest Files (*.tst)\n.tst\nTest.Document\nTest Document", sDocStrings);
    // The allocated length must equal the text length, so the loading buffer has to be trimmed.
    EXPECT_EQ(sDocStrings.GetLength(), sDocStrings.GetAllocLength());
}

TEST_F(Application, ATemplateLoadsItsMenuAndKeysWithItsFirstFrame)
{
    auto pTemplate = std::make_unique<CMultiDocTemplate>(IDR_TESTTABLE, RUNTIME_CLASS(CTestDoc),
                                                         RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestView));
    // Runs while the built-in resources are still in force; the menu must not be fixed at this
    // point.
    pTemplate->LoadTemplate();  // what registering it does
    HINSTANCE hLanguage = ::LoadLibraryA("AfxTestLanguage.dll");
    ASSERT_NE(hLanguage, nullptr);
    AfxSetResourceHandle(hLanguage);
    CTestDoc* pDoc = NewDocument();
    // The first frame of this template, made while the library's handle is set, so this call
    // decides which menu and keys it keeps.
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDoc, nullptr);
    // Reset before the menu and keys are looked at, so that they can only come from what the
    // template kept.
    AfxSetResourceHandle(nullptr);
    ASSERT_NE(pFrame, nullptr);
    pTemplate->InitialUpdateFrame(pFrame, pDoc, TRUE);
    PumpMessages();

    // The main window shows the menu of the active child frame, so it must be the template's own
    // handle, not a copy.
    HMENU hShown = ::GetMenu(MainFrame().m_hWnd);
    const std::string sShown = MenuText(hShown, 0);
    const HMENU hTemplateMenu = pTemplate->GetSharedMenu();
    std::vector<WPARAM> commandKeys;
    for (WPARAM nKey : {VK_F11, VK_F7}) {
        // Emptied for each key, so an event from the first cannot be counted for the second.
        TestEvents().clear();
        // Posted, not sent: accelerators are translated in the message loop, which a sent message
        // would bypass.
        pFrame->GetActiveView()->PostMessage(WM_KEYDOWN, nKey, 0x00010001);
        PumpMessages();
        if (TestEvents() == std::vector<std::string>{"view only"})
            commandKeys.push_back(nKey);
    }
    // The frame uses the template's menu and keys, so it goes first, then the template, then the
    // library.
    pFrame->DestroyWindow();
    PumpMessages();
    pTemplate.reset();
    ::FreeLibrary(hLanguage);

    EXPECT_EQ(sShown, "&Tabelle");
    EXPECT_EQ(hShown, hTemplateMenu);
    EXPECT_EQ(commandKeys, std::vector<WPARAM>{VK_F7}) << "the library's key, not the built-in one";
}
