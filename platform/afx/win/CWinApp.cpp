/*
 * Runs the application object from start-up to exit and provides the services built on it:
 * settings, documents, command line, printing, messages and shell registration. The constructor
 * puts the object in the state AfxGetWinState returns, and the free functions find it there, so it
 * must exist before AfxWinMain runs. AfxWinMain calls AfxWinInit, InitApplication and
 * InitInstance, then Run, or ExitInstance when InitInstance fails. File commands walk the template
 * list to find a reader, profile calls go to one replaceable settings store, and print calls share
 * one pair of DEVMODE and DEVNAMES handles that the object owns.
 */
#include "CWinApp.h"

#include "AfxHandleMap.h"
#include "AfxHeldFileWait.h"
#include "CAtomicFile.h"
#include "AfxMessageBox.h"
#include "AfxOleInit.h"
#include "AfxOleLock.h"
#include "AfxWinState.h"
#include "CCmdUI.h"
#include "CCommonDialogLibrary.h"
#include "CCommandLineInfo.h"
#include "CDC.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CFileDialog.h"
#include "CFrameWnd.h"
#include "COleClassRegistration.h"
#include "CPrintDialog.h"
#include "CRecentFileList.h"
#include "CShellLibrary.h"
#include "CView.h"
#include "CVirtualPrinter.h"
#include "CWnd.h"
#include "res/resource.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
END_MESSAGE_MAP()

namespace {

// The section and entry names locate the recent files in the settings, so changing either one
// leaves an already saved list unread.
const char kRecentFileSection[] = "Recent File List";
const char kRecentFileEntry[] = "File%d";

// The copy comes from the C heap and must be released with free, which FreeString does; delete
// would not match. Null stays null, which AfxWinInit reads as "not set yet".
char* DuplicateString(LPCTSTR lpsz)
{
    return lpsz ? ::_strdup(lpsz) : nullptr;
}

// The pointer is taken by reference so that it is null afterwards and a second call does no harm.
void FreeString(LPCTSTR& lpsz)
{
    std::free(const_cast<char*>(lpsz));
    lpsz = nullptr;
}

// The icon by its resource id (a negative index), print and print-to.
LONG RegisterCompatibleShellEntries(const CString& sTypeId, UINT nIDIcon)
{
    char szModule[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, szModule, MAX_PATH);
    CString sIcon;
    // With icon id 128 and module C:\App\editor.exe this gives "C:\App\editor.exe,-128".
    sIcon.Format("%s,-%u", szModule, nIDIcon);
    const CString sServer = COleClassRegistration::GetServerCommand();
    LONG nResult = COleClassRegistration::SetClassesKey(sTypeId + "\\DefaultIcon", sIcon);
    // A step runs only when the one before succeeded, so the first error code is what the caller
    // gets. The quotes around %1 keep a path with spaces one argument.
    if (nResult == ERROR_SUCCESS)
        nResult = COleClassRegistration::SetClassesKey(sTypeId + "\\shell\\print\\command", sServer + " /p \"%1\"");
    if (nResult == ERROR_SUCCESS) {
        // The shell fills in the document, printer, driver and port, in that order.
        nResult = COleClassRegistration::SetClassesKey(sTypeId + "\\shell\\printto\\command",
                                                       sServer + " /pt \"%1\" \"%2\" \"%3\" \"%4\"");
    }
    return nResult;
}

}  // namespace

CWinApp* AfxGetApp()
{
    return AfxGetWinState().pApp;
}

CWnd* AfxGetMainWnd()
{
    // Null both before an application object exists and while it has no main window.
    CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->GetMainWnd() : nullptr;
}

LPCTSTR AfxGetAppName()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pszAppName != nullptr)
        return pApp->m_pszAppName;
    // The string is static because the caller keeps a pointer into it after the return. If the
    // resource fails to load it stays empty, and the next call tries again.
    static CString sTitle;
    if (sTitle.IsEmpty())
        sTitle.LoadString(AFX_IDS_APP_TITLE);
    return sTitle;
}

// Settings start in a memory store, so the profile functions have a store to call before
// SetRegistryKey or SetSettingsStore chooses another.
CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pSettingsStore(std::make_unique<CMemorySettingsStore>())
{
    assert(AfxGetWinState().pApp == nullptr);  // one application object
    AfxGetWinState().pApp = this;
    // The name is copied, so the caller's string need not outlive the constructor. A null name is
    // filled in later by AfxWinInit.
    m_pszAppName = DuplicateString(lpszAppName);
}

// The registered templates belong to the application and go with it.
CWinApp::~CWinApp()
{
    // A template leaves the list before it is deleted, so the list holds no dangling pointer while
    // a template's destructor runs.
    while (!m_templateList.IsEmpty())
        delete m_templateList.RemoveHead();
    // Deleting the list does not write it; saving happens earlier, in ExitInstance.
    delete m_pRecentFileList;
    if (m_hDevMode != nullptr)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames != nullptr)
        ::GlobalFree(m_hDevNames);
    FreeString(m_pszAppName);
    FreeString(m_pszExeName);
    FreeString(m_pszHelpFilePath);
    FreeString(m_pszProfileName);
    FreeString(m_pszRegistryKey);
    // Cleared only when it still points here, so another object's registration is left alone.
    if (AfxGetWinState().pApp == this)
        AfxGetWinState().pApp = nullptr;
}

// Fills in the instance data and those names that are still null. A name set earlier, for example
// in the constructor, is kept.
BOOL AfxWinInit(HINSTANCE hInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return FALSE;
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES;
    ::InitCommonControlsEx(&controls);
    CAtomicFile::SetHeldFileWait(AfxWaitForHeldFile);

    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    char szModule[MAX_PATH] = {};
    ::GetModuleFileNameA(hInstance, szModule, MAX_PATH);
    CString sModule(szModule);
    // Without a backslash ReverseFind gives -1, so Mid starts at 0 and takes the whole string.
    CString sExeName = sModule.Mid(sModule.ReverseFind('\\') + 1);
    // "editor.exe" becomes "editor". The test is > 0 rather than >= 0 so that a name that merely
    // begins with a dot does not become empty.
    if (sExeName.ReverseFind('.') > 0)
        sExeName = sExeName.Left(sExeName.ReverseFind('.'));
    if (pApp->m_pszExeName == nullptr)
        pApp->m_pszExeName = DuplicateString(sExeName);
    if (pApp->m_pszAppName == nullptr) {
        CString sTitle;
        // The title resource comes first, and the executable's name stands in when there is none.
        if (!sTitle.LoadString(AFX_IDS_APP_TITLE))
            sTitle = sExeName;
        pApp->m_pszAppName = DuplicateString(sTitle);
    }
    if (pApp->m_pszHelpFilePath == nullptr) {
        // C:\App\editor.exe gives C:\App\editor.HLP, next to the program.
        CString sHelp = sModule.Left(sModule.ReverseFind('.') > 0 ? sModule.ReverseFind('.') : sModule.GetLength());
        pApp->m_pszHelpFilePath = DuplicateString(sHelp + ".HLP");
    }
    // This must come after the application name is settled, because the profile name defaults to
    // it.
    if (pApp->m_pszProfileName == nullptr)
        pApp->m_pszProfileName = DuplicateString(pApp->m_pszAppName);
    return TRUE;
}

// When InitInstance fails the main window (if any) goes and the exit code is
// ExitInstance's.
int AfxWinMain(HINSTANCE hInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    // The order matters: InitApplication and InitInstance can rely on the names and handles
    // AfxWinInit stored. A failure here returns -1 without calling InitInstance or ExitInstance.
    if (pApp == nullptr || !AfxWinInit(hInstance, lpCmdLine, nCmdShow) || !pApp->InitApplication())
        return -1;
    int nResult = 0;
    if (pApp->InitInstance()) {
        nResult = pApp->Run();
    } else {
        // InitInstance may have failed before or after making a window, so both the object and its
        // handle are checked.
        if (pApp->m_pMainWnd != nullptr && pApp->m_pMainWnd->m_hWnd != nullptr)
            pApp->m_pMainWnd->DestroyWindow();
        nResult = pApp->ExitInstance();
    }
    // Reached after a normal run and after a failed InitInstance alike, once the windows and
    // documents have had their chance to close.
    AfxOleTerm();
    return nResult;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    // The recent files are written here, so an override that does not call this one loses the
    // changes of the session.
    if (m_pRecentFileList != nullptr)
        SaveStdProfileSettings();
    return CWinThread::ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

// --- profile --------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    FreeString(m_pszRegistryKey);
    m_pszRegistryKey = DuplicateString(lpszRegistryKey);
    if (m_pszProfileName == nullptr)
        m_pszProfileName = DuplicateString(m_pszAppName);
    // The new store replaces the old one, and nothing is copied across. Call this before
    // LoadStdProfileSettings, or the recent files are read before the registry store is in place.
    m_pSettingsStore = std::make_unique<CRegistrySettingsStore>(m_pszRegistryKey, m_pszProfileName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString sKey;
    sKey.LoadString(nIDRegistryKey);
    SetRegistryKey(sKey);
}

HKEY CWinApp::GetAppRegistryKey() const
{
    // Both names are needed to form the path: key "Acme" and profile "Editor" give
    // Software\Acme\Editor under HKEY_CURRENT_USER.
    if (m_pszRegistryKey == nullptr || m_pszProfileName == nullptr)
        return nullptr;
    CString sPath = CString("Software\\") + m_pszRegistryKey + "\\" + m_pszProfileName;
    HKEY hKey = nullptr;
    // Creates the key when it is absent and opens it otherwise. The caller owns the returned
    // handle and closes it with RegCloseKey.
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, sPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                          &hKey, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return hKey;
}

void CWinApp::SetSettingsStore(std::unique_ptr<CSettingsStore> pStore)
{
    // Ownership moves to the application and the former store is destroyed. The profile functions
    // use the store without a check, so it must not be null.
    m_pSettingsStore = std::move(pStore);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    return m_pSettingsStore->GetInt(lpszSection, lpszEntry, nDefault);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    // A null default is turned into an empty string before it reaches the store.
    return m_pSettingsStore->GetString(lpszSection, lpszEntry, lpszDefault ? lpszDefault : "");
}

// On success the caller owns *ppData and releases it with delete[]. On failure the outputs are
// null and 0, since they are cleared first.
BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    *ppData = nullptr;
    *pBytes = 0;
    std::vector<BYTE> data;
    if (!m_pSettingsStore->GetBinary(lpszSection, lpszEntry, data))
        return FALSE;
    *ppData = new BYTE[data.size() ? data.size() : 1];
    std::memcpy(*ppData, data.data(), data.size());
    *pBytes = static_cast<UINT>(data.size());
    // An entry that exists but is empty also succeeds: one byte is allocated, so *ppData is not
    // null, while *pBytes is 0.
    return TRUE;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return m_pSettingsStore->WriteInt(lpszSection, lpszEntry, nValue);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return m_pSettingsStore->WriteString(lpszSection, lpszEntry, lpszValue);
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    return m_pSettingsStore->WriteBinary(lpszSection, lpszEntry, pData, nBytes);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // A second call starts afresh: the old list is dropped unsaved and read again from the
    // settings. With nMaxMRU 0 there is no list, and the other recent-file functions test for
    // that.
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU == 0)
        return;
    // The limit of 16 matches the command range ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE16 in the
    // message map. A request for 20 gives 16, since further entries would have no command.
    m_pRecentFileList = new CRecentFileList(0, kRecentFileSection, kRecentFileEntry,
                                            static_cast<int>(std::min<UINT>(nMaxMRU, 16)));
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList();
}

// --- documents ------------------------------------------------------------

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // The template loads its resources before it joins the list, so a search through the list does
    // not meet it unloaded. From here the application owns it, and the destructor deletes it.
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_templateList.GetHeadPosition();
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPos) const
{
    // Returns the template at rPos and moves rPos on, to null after the last one. rPos must not be
    // null on entry.
    return m_templateList.GetNext(rPos);
}

// An open document of that path is activated; else the template that knows
// the file's extension (or the first) reads it.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CDocTemplate* pBestTemplate = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != nullptr) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CDocument* pOpenDocument = nullptr;
        CDocTemplate::Confidence match = pTemplate->MatchDocType(lpszFileName, pOpenDocument);
        // An open document ends the search at once, whatever an earlier template answered. If it
        // has no view there is no frame to activate, and it is still returned.
        if (match == CDocTemplate::yesAlreadyOpen) {
            POSITION posView = pOpenDocument->GetFirstViewPosition();
            if (posView != nullptr) {
                CView* pView = pOpenDocument->GetNextView(posView);
                if (CFrameWnd* pFrame = pView->GetParentFrame())
                    pFrame->ActivateFrame();
            }
            return pOpenDocument;
        }
        // The comparison is strict, so of two equal matches the template registered first wins.
        // One that answers noAttempt is not chosen.
        if (match > bestMatch) {
            bestMatch = match;
            pBestTemplate = pTemplate;
        }
    }
    // Reached with no templates, or when none made an attempt. The user is told here, so callers
    // need only test for null.
    if (pBestTemplate == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    return pBestTemplate->OpenDocumentFile(lpszFileName);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::SaveAllModified()
{
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != nullptr) {
        // The first refusal stops the walk. Documents of templates already asked may have been
        // saved by then.
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    POSITION pos = GetFirstDocTemplatePosition();
    // The position moves on before the template closes its documents, so the walk does not depend
    // on what closing does.
    while (pos != nullptr)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

int CWinApp::GetOpenDocumentCount() const
{
    int nCount = 0;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != nullptr) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        POSITION posDoc = pTemplate->GetFirstDocPosition();
        // GetNextDoc is called just to advance posDoc; its result is not needed, and the loop
        // header does the counting.
        for (; posDoc != nullptr; ++nCount)
            pTemplate->GetNextDoc(posDoc);
    }
    return nCount;
}

namespace {

// "Name (*.ext)|*.ext|" for a template with a file type; *pstrDefaultExt
// takes the first extension (without its dot).
void AppendTemplateFilter(CString& sFilter, CDocTemplate* pTemplate, CString* pstrDefaultExt)
{
    CString sName;
    CString sExt;
    // A template without a filter name or an extension adds nothing, which keeps half-filled pairs
    // out of the filter.
    if (!pTemplate->GetDocString(sName, CDocTemplate::filterName) || sName.IsEmpty() ||
        !pTemplate->GetDocString(sExt, CDocTemplate::filterExt) || sExt.IsEmpty())
        return;
    // The emptiness test lets the first template with a file type decide: ".txt" gives "txt", and
    // later templates leave it alone.
    if (pstrDefaultExt != nullptr && pstrDefaultExt->IsEmpty())
        *pstrDefaultExt = sExt.Mid(1);
    sFilter += sName;
    sFilter += '|';
    sFilter += "*" + sExt;
    sFilter += '|';
}

}  // namespace

CString CWinApp::BuildFileDialogFilter(CDocTemplate* pTemplate, CString* pstrDefaultExt) const
{
    CString sFilter;
    // A given template limits the list to its own type; null lists the types of all registered
    // templates in order of registration.
    if (pTemplate != nullptr) {
        AppendTemplateFilter(sFilter, pTemplate, pstrDefaultExt);
    } else {
        POSITION pos = GetFirstDocTemplatePosition();
        while (pos != nullptr)
            AppendTemplateFilter(sFilter, GetNextDocTemplate(pos), pstrDefaultExt);
    }
    // The all-files entry goes last, so the document types are offered before it.
    CString sAll;
    sAll.LoadString(AFX_IDS_ALLFILTER);
    sFilter += sAll + "|*.*|";
    return sFilter;
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                               BOOL bOpenFileDialog, CDocTemplate* pTemplate)
{
    CString sDefaultExt;
    CString sFilter = BuildFileDialogFilter(pTemplate, &sDefaultExt);
    // fileName is both input and output: it is the name first offered, and it changes only when
    // the user confirms.
    CFileDialog dlg(bOpenFileDialog, sDefaultExt.IsEmpty() ? nullptr : static_cast<LPCTSTR>(sDefaultExt),
                    fileName, lFlags, sFilter);
    CString sTitle;
    sTitle.LoadString(nIDSTitle);
    // The dialog structure holds a bare pointer into sTitle, so sTitle must live until DoModal
    // returns.
    dlg.m_ofn.lpstrTitle = sTitle;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    fileName = dlg.GetPathName();
    return TRUE;
}

CString CWinApp::GetFileDialogFolder() const
{
    char szFolder[MAX_PATH] = {};
    // Asks for the user's documents folder. On failure the result is an empty string.
    if (FAILED(CShellLibrary::Get().SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, szFolder)))
        return CString();
    return szFolder;
}

// --- command line ---------------------------------------------------------

// A word that starts with '-' or '/' is a switch. A program started by COM
// (embedded or for automation) is not the user's: it ends when its last
// client lets go.
void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    const std::vector<CString> words = AfxSplitCommandLine(m_lpCmdLine);
    // The words go to ParseParam in order, with the last one marked: "/p a.txt" gives ("p", TRUE,
    // FALSE) and then ("a.txt", FALSE, TRUE). An empty command line makes no call, so rCmdInfo
    // keeps its initial values.
    for (size_t i = 0; i < words.size(); ++i) {
        const CString& sWord = words[i];
        // The emptiness test comes first because a quoted empty argument has no first character to
        // look at.
        const BOOL bFlag = !sWord.IsEmpty() && (sWord[0] == '-' || sWord[0] == '/');
        rCmdInfo.ParseParam(bFlag ? static_cast<LPCTSTR>(sWord) + 1 : static_cast<LPCTSTR>(sWord), bFlag,
                            i + 1 == words.size());
    }
    if (rCmdInfo.m_bRunEmbedded || rCmdInfo.m_bRunAutomated)
        AfxOleSetUserCtrl(FALSE);
}

// "Nothing" opens no document and makes no empty one.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNothing:
        return TRUE;
    case CCommandLineInfo::FileNew:
        // The command is routed first so that a handler in the message map can take it; OnFileNew
        // is the fallback when none does.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        // Neither route reports whether a document was made, so the presence of a main window
        // counts as success.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
        CDocument* pDocument = OpenDocumentFile(rCmdInfo.m_strFileName);
        if (pDocument == nullptr)
            return FALSE;
        // SendMessage returns after the handler has run, so the print command is handled before
        // this function returns. Posting it would let the program end first.
        if (m_pMainWnd != nullptr)
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        // When InitInstance passes this FALSE on, AfxWinMain destroys the main window and calls
        // ExitInstance.
        return FALSE;  // the program ends after printing
    }
    default:
        return FALSE;  // registration and DDE are the shell server's business
    }
}

// --- command handlers -----------------------------------------------------

// The first registered template makes the new document.
void CWinApp::OnFileNew()
{
    POSITION pos = GetFirstDocTemplatePosition();
    // A null path asks the template for a new, empty document.
    if (pos != nullptr)
        GetNextDocTemplate(pos)->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString sFileName;
    if (DoPromptFileName(sFileName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        OpenDocumentFile(sFileName);
}

// The printer and device mode chosen here are where every later print job
// starts, direct printing included.
void CWinApp::OnFilePrintSetup()
{
    // TRUE asks for the setup form of the dialog. DoPrintDialog stores what was chosen, so nothing
    // has to be read back here.
    CPrintDialog dlg(TRUE);
    DoPrintDialog(&dlg);
}

void CWinApp::OnAppExit()
{
    // Closing goes through the window's own WM_CLOSE handling, which can still refuse, instead of
    // ending the message loop directly.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

// A recent file that cannot be opened leaves the list.
BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (m_pRecentFileList == nullptr)
        return FALSE;
    // The first menu id maps to entry 0 and the third to entry 2. The range test below also covers
    // a list shorter than the menu's id range.
    int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[nIndex].IsEmpty())
        return FALSE;
    // The path is copied because opening a file can change the list while the name is still in
    // use.
    CString sPath = (*m_pRecentFileList)[nIndex];
    if (OpenDocumentFile(sPath) == nullptr)
        m_pRecentFileList->Remove(nIndex);
    // TRUE means the command was handled, even when the file could not be opened.
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == nullptr)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

// --- printing -------------------------------------------------------------

namespace {

BOOL IsVirtualDevNames(HGLOBAL hDevNames)
{
    if (hDevNames == nullptr)
        return FALSE;
    // wDriverOffset counts characters from the start of the structure. They are single bytes here,
    // hence the char pointer. The block stays locked while the name is compared.
    auto* pDevNames = static_cast<DEVNAMES*>(::GlobalLock(hDevNames));
    BOOL bVirtual = CVirtualPrinter::IsVirtualDriver(reinterpret_cast<const char*>(pDevNames) +
                                                     pDevNames->wDriverOffset);
    ::GlobalUnlock(hDevNames);
    return bVirtual;
}

}  // namespace

// An installed virtual printer is the default printer; else the system's.
void CWinApp::UpdatePrinterSelection(BOOL bForceDefaults)
{
    CVirtualPrinter* pVirtual = CVirtualPrinter::GetInstalled();
    const BOOL bVirtualCurrent = IsVirtualDevNames(m_hDevNames);
    // The present choice stays when it is of the right kind: virtual while a virtual printer is
    // installed, real otherwise. If one is installed while the handles name a real printer, they
    // are replaced; likewise after it is uninstalled.
    if (!bForceDefaults && m_hDevNames != nullptr && (pVirtual != nullptr) == bVirtualCurrent)
        return;
    if (m_hDevMode != nullptr)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames != nullptr)
        ::GlobalFree(m_hDevNames);
    // Both handles are cleared after being freed, so when no default is found below the
    // application has no printer instead of stale handles.
    m_hDevMode = m_hDevNames = nullptr;
    if (pVirtual != nullptr) {
        m_hDevMode = pVirtual->CreateDevMode();
        m_hDevNames = pVirtual->CreateDevNames();
        return;
    }
    // PD_RETURNDEFAULT fetches the default printer without showing a dialog. It requires both
    // handles to be null on entry, which the zeroed structure ensures.
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_RETURNDEFAULT;
    if (CCommonDialogLibrary::Get().PrintDlgA(&pd)) {
        // The application takes over both blocks and frees them at the next change of printer or
        // in the destructor.
        m_hDevMode = pd.hDevMode;
        m_hDevNames = pd.hDevNames;
    }
}

// The dialog data share the application's device mode, so a change made for
// one job (the orientation, say) stays for the next.
BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg)
{
    UpdatePrinterSelection(FALSE);
    if (m_hDevNames == nullptr)
        return FALSE;
    // The handles are lent, not copied. The caller must not free them, and a later change of
    // printer makes them invalid.
    pPrintDlg->hDevMode = m_hDevMode;
    pPrintDlg->hDevNames = m_hDevNames;
    return TRUE;
}

int CWinApp::DoPrintDialog(CPrintDialog* pPD)
{
    UpdatePrinterSelection(FALSE);
    pPD->m_pd.hDevMode = m_hDevMode;
    pPD->m_pd.hDevNames = m_hDevNames;
    int nResult = static_cast<int>(pPD->DoModal());
    // The handles are taken back whatever the user pressed, because the dialog may free or
    // reallocate the blocks it was given. Keeping the old values could leave the application with
    // freed memory.
    m_hDevMode = pPD->m_pd.hDevMode;
    m_hDevNames = pPD->m_pd.hDevNames;
    return nResult;
}

HDC CWinApp::CreatePrinterDC(CDC& dc)
{
    // The selection is refreshed first, so a virtual printer installed since the last job is
    // picked up.
    UpdatePrinterSelection(FALSE);
    dc.Attach(AfxCreateDC(m_hDevNames, m_hDevMode));
    return dc.m_hDC;
}

// --- resources and messages -----------------------------------------------

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const
{
    // A null instance selects the cursors that Windows itself provides, such as IDC_ARROW;
    // LoadCursor above searches the program's resources.
    return ::LoadCursor(nullptr, lpszCursorName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const
{
    return ::LoadIcon(nullptr, lpszIconName);
}

// The box belongs to the main window (or its open popup), carries the
// application's name as caption, and gets an icon when the caller gave none.
int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND hWndOwner = nullptr;
    // Owning the box by the last active popup keeps it in front of an open dialog. With no popup
    // open, Windows returns the main window itself.
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
        hWndOwner = ::GetLastActivePopup(m_pMainWnd->m_hWnd);
    if ((nType & MB_ICONMASK) == 0) {
        UINT nButtons = nType & MB_TYPEMASK;
        // Yes/No and Yes/No/Cancel get the question mark, and other button sets the exclamation
        // mark: a plain MB_OK becomes MB_OK with MB_ICONEXCLAMATION. The buttons stay as they
        // were.
        nType |= (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    return AfxShowMessageBox(hWndOwner, lpszPrompt, m_pszAppName ? m_pszAppName : AfxGetAppName(), nType);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // Help can be asked for before there is a main window; it then has no owner.
    HWND hWndMain = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (!::WinHelpA(hWndMain, m_pszHelpFilePath, nCmd, dwData))
        AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP);
}

// The program goes out of sight while COM clients still hold it: its main
// window and the windows it owns hide, and the window goes to the bottom so
// that another program becomes the active one.
void CWinApp::HideApplication()
{
    if (m_pMainWnd == nullptr || m_pMainWnd->m_hWnd == nullptr)
        return;
    ::ShowOwnedPopups(m_pMainWnd->m_hWnd, FALSE);
    m_pMainWnd->ShowWindow(SW_HIDE);
    ::SetWindowPos(m_pMainWnd->m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// --- shell ----------------------------------------------------------------

// Opening from the shell reaches the program through its command line; the
// program takes no DDE conversation, so there is nothing to start here.
void CWinApp::EnableShellOpen()
{
}

// Each registered template with a registry id: its document type with name
// and open command, and its extension pointing at the type. The compatible
// form adds the template's icon and the print and print-to commands.
BOOL CWinApp::RegisterShellFileTypes(BOOL bCompat)
{
    const CString sServer = COleClassRegistration::GetServerCommand();
    LONG nResult = ERROR_SUCCESS;
    POSITION pos = GetFirstDocTemplatePosition();
    // The first failure ends the loop. Entries written before it stay in the registry.
    while (pos != nullptr && nResult == ERROR_SUCCESS) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CString sTypeId, sTypeName, sExt;
        pTemplate->GetDocString(sTypeId, CDocTemplate::regFileTypeId);
        pTemplate->GetDocString(sTypeName, CDocTemplate::regFileTypeName);
        pTemplate->GetDocString(sExt, CDocTemplate::filterExt);
        // A template without a type id has no key to register under. The position has already
        // moved on, so continue goes to the next template.
        if (sTypeId.IsEmpty())
            continue;
        // The type's default value is the name shown to the user, with the id standing in when
        // there is no name.
        nResult = COleClassRegistration::SetClassesKey(sTypeId, sTypeName.IsEmpty() ? sTypeId : sTypeName);
        if (nResult == ERROR_SUCCESS)
            nResult = COleClassRegistration::SetClassesKey(sTypeId + "\\shell\\open\\command", sServer + " \"%1\"");
        if (nResult == ERROR_SUCCESS && bCompat)
            nResult = RegisterCompatibleShellEntries(sTypeId, pTemplate->m_nIDResource);
        // The extension is linked last, after the type it points to is complete: ".txt" gets the
        // type id as its value. Without a leading dot it would not be an extension key, so it is
        // skipped.
        if (nResult == ERROR_SUCCESS && !sExt.IsEmpty() && sExt[0] == '.')
            nResult = COleClassRegistration::SetClassesKey(sExt, sTypeId);
    }
    return nResult == ERROR_SUCCESS;
}
