#include "VestolarApp.h"

#include "ActiveDocServerDoc.h"
#include "ActiveDocServerView.h"
#include "ChildFrame.h"
#include "HiddenFrame.h"
#include "IpcVestolar.h"
#include "IpcVestolarIds.h"
#include "MainFrame.h"
#include "RegistrationSwitch.h"
#include "VestolarDoc.h"
#include "VestolarView.h"

#include "platform/measdata/ThirdOctaveBandLabels.h"
#include "res/resource.h"

#include "AfxIdleUpdate.h"
#include "AfxOleInit.h"
#include "COleDropTargetHold.h"
#include "COleMessageFilter.h"
#include "COleRemotingAhead.h"
#include "CTKSHBItemFormat.h"
#include "CTKWorkspaceState.h"
#include "CRegistryReadScope.h"

#include <clocale>
#include <cstring>

BEGIN_MESSAGE_MAP(CVestolarApp, CTKSkinnedApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
    ON_COMMAND(ID_FILE_CLOSE_WORKSPACE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_WINDOW_CLOSE_ALL, OnCloseAll)
    ON_COMMAND(ID_FILE_EXPORT_ALL_WORKBOOK, OnExportAll)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
    ON_COMMAND(ID_TOOLS_KELPORT, OnKelport)
    ON_COMMAND(ID_TOOLS_KELCHECK, OnKelcheck)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentWorkspace)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateWorkspaceCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateWorkspaceCommand)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_KELPORT, OnUpdateWorkspaceCommand)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_KELCHECK, OnUpdateWorkspaceCommand)
END_MESSAGE_MAP()

namespace {

const char kRegistryKey[] = "Kelvaron";
const UINT kRecentFileCount = 4;
const int kDecimalSeparatorSize = 10;
const char kInternationalKey[] = "Control Panel\\International";

// The automation classes of the program's COM server.
const CComClassEntry kComClasses[] = {
    {&CLSID_IpcVestolar, &CIpcVestolar::CreateInstance, kIpcVestolarDescription, kIpcVestolarProgID,
     kIpcVestolarVersionIndependentProgID},
};

// {5A7E4A0D-CAA2-4008-8138-3B52CB9F0526}: the workspace document's class.
const CLSID kDocumentClsid = {0x5a7e4a0d, 0xcaa2, 0x4008, {0x81, 0x38, 0x3b, 0x52, 0xcb, 0x9f, 0x05, 0x26}};

} // namespace

CVestolarApp& GetVestolarApp()
{
    return *static_cast<CVestolarApp*>(AfxGetApp());
}

CVestolarApp::CVestolarApp()
{
    CProjectHost::SetCurrent(this);
}

CVestolarApp::~CVestolarApp()
{
    CProjectHost::SetCurrent(nullptr);
}

// No document is opened at start: the user opens or makes a workspace.
// Nothing on the way to the main window's first paint needs OLE: a start the
// user sees starts it, the main thread's apartment, once the window is
// painted; a start for COM clients or for the registration, before it works
// with COM.
BOOL CVestolarApp::InitInstance()
{
    // The drag format of the toolkit's group lists, known to every list
    // from the start.
    CTKSHBItemFormat::Register();
    m_sWorkspacePath.Empty();
    m_sWorkspaceTitle = GetUntitledText();
    m_saProjectSuffixes.RemoveAll();
    m_bWorkspaceModified = false;

    SetRegistryKey(kRegistryKey);
    // Hundreds of values are read on the way to the main window: each
    // section's key is opened once for all of them.
    CRegistryReadScope startupRead;
    LoadStdProfileSettings(kRecentFileCount);
    LoadSettings();
    // The new workspace was named before the language library was loaded:
    // name it again, in the user's language.
    m_sWorkspaceTitle = GetUntitledText();
    std::setlocale(LC_ALL, "");
    UseSystemDecimalSeparator();
    SetCurrentSkin(m_sSkin);
    CreateTemplates();
    m_server.ConnectTemplate(kDocumentClsid, m_pMainTemplate, FALSE);

    // A drop cannot reach the frame's bars and lists before the frame
    // shows: their drop targets are registered once it does (or when the
    // start ends without showing it), which keeps the start of OLE's drag
    // and drop machinery off the way to the window.
    COleDropTargetHold dropTargetHold;
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    const bool bForClients = cmdInfo.m_bRunEmbedded || cmdInfo.m_bRunAutomated;
    // A start the user sees opens the window where the user left it, with
    // the bars as stored; a start for COM clients, as one without a stored
    // layout, makes it where a new window goes.
    CTKWorkspaceState layout;
    const bool bLayoutRead =
        !bForClients && layout.LoadFromRegistry(nullptr, nullptr, nullptr, HKEY_CURRENT_USER, FALSE);
    if (!LoadMainFrame(bLayoutRead ? layout.NormalWindowRect() : CRect()))
        return FALSE;

    if (HandleRegistrationSwitch())
        return FALSE;
    if (bForClients) {
        if (!InitOle())
            return FALSE;
        RegisterClassObjects();
        return TRUE;
    }
    // The drop targets and class objects registered after the show, and
    // OLE's start after the first paint, find COM's remoting opened
    // meanwhile by a thread of its own. It begins once the frame is made:
    // until the process has a second thread the C library takes no lock
    // per character read or block allocated, and making the frame reads
    // the display's whole compose table and sets up the fonts.
    COleRemotingAhead::Begin();
    cmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    // Put back while the frame is hidden, the bars and the stored show
    // command (m_nCmdShow) are the first ones the window shows with: it is
    // not laid out and painted once more right after its first paint.
    if (bLayoutRead)
        layout.ApplyLoadedProperties();
    // The bars show their commands' states from their first paint on: the
    // idle pass after it then finds nothing to grey and the toolbar is not
    // painted a second time.
    AfxSendIdleUpdate(*m_pMainWnd);
    m_pMainWnd->ShowWindow(m_nCmdShow);
    m_pMainWnd->UpdateWindow();
    if (!InitOle())
        return FALSE;
    dropTargetHold.End();
    ChooseHelpFile();
    RegisterClassObjects();
    return TRUE;
}

// Made at the stored normal place and size, the window is laid out once,
// at the size it shows with, and not moved and laid out again while hidden
// (an empty rectWindow: where a new window goes).
BOOL CVestolarApp::LoadMainFrame(const CRect& rectWindow)
{
    auto* pMainFrame = new CMainFrame(rectWindow);
    if (!CFrameWnd::LoadNewFrame(pMainFrame, IDR_MAINFRAME))
        return FALSE;
    m_pMainWnd = pMainFrame;
    SetMeasGraphHost(&m_GraphWindows);
    return TRUE;
}

int CVestolarApp::ExitInstance()
{
    if (m_bATLInited) {
        m_module.RevokeClassObjects();
        COleObjectFactory::RevokeAll();
        m_module.Term();
    }
    SetMeasGraphHost(nullptr);
    m_GraphWindows.CloseAll();
    SaveSettings();
    m_ProjectWindows.DeleteTemplates();
    FreeLanguageLibrary();
    return CTKSkinnedApp::ExitInstance();
}

// The tab strip rescans the windows twice a second. A rescan that changed no
// tab sets off no idle update of the commands: that update walks every
// window of the frame, the hidden frame of each open project included, and
// with hundreds of projects open it kept a processor busy while nothing
// happened.
BOOL CVestolarApp::IsIdleMessage(MSG* pMsg)
{
    auto* pMainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (pMainFrame != nullptr && pMainFrame->IsQuietTabRescan(*pMsg))
        return FALSE;
    return CTKSkinnedApp::IsIdleMessage(pMsg);
}

// OLE ends with the framework after ExitInstance. The message filter's busy
// and not-responding dialogs stay off: the program's own messages and
// recalculations must not have COM dialogs stacked on them.
BOOL CVestolarApp::InitOle()
{
    if (!AfxOleInit()) {
        AfxMessageBox(IDS_OLE_INIT_FAILED);
        return FALSE;
    }
    m_bATLInited = SUCCEEDED(m_module.Init(kComClasses, 1, APPID_Vestolar, kVestolarAppName));
    if (!m_bATLInited)
        return FALSE;
    COleMessageFilter* pFilter = AfxOleGetMessageFilter();
    pFilter->EnableBusyDialog(FALSE);
    pFilter->EnableNotRespondingDialog(FALSE);
    return TRUE;
}

// COM clients reach the class objects only through the message loop, which
// runs after the start-up: registering them is the start's last step, once
// the main window shows. Marshalling them loads the proxy library, which
// takes about as long as reading the whole profile.
void CVestolarApp::RegisterClassObjects()
{
    COleObjectFactory::RegisterAll();
    m_module.RegisterClassObjects(CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE);
}

// The main template is the only one registered for projects, so the
// framework's list of a project's template holds exactly the open projects;
// the second registered one embeds the data explorer's document. The
// templates of the project windows stay the application's own.
void CVestolarApp::CreateTemplates()
{
    m_pMainTemplate = new CProjectTemplate(IDR_VESTOLARTYPE, RUNTIME_CLASS(CVestolarDoc),
                                           RUNTIME_CLASS(CHiddenFrame), RUNTIME_CLASS(CVestolarView));
    m_pMainTemplate->SetContainerInfo(IDR_CNTR_INPLACE);
    AddDocTemplate(m_pMainTemplate);
    auto* pActiveDocTemplate = new CMultiDocTemplate(IDR_ACTIVEDOCSERVER, RUNTIME_CLASS(CActiveDocServerDoc),
                                                     RUNTIME_CLASS(CChildFrame),
                                                     RUNTIME_CLASS(CActiveDocServerView));
    pActiveDocTemplate->SetContainerInfo(IDR_CNTR_INPLACE);
    AddDocTemplate(pActiveDocTemplate);
    m_ProjectWindows.CreateTemplates(RUNTIME_CLASS(CVestolarDoc), IDR_VESTOLARTYPE);
}

// The band labels carry the system's decimal separator (a comma or not):
// the profile's "Intl" entry "sDecimal", which the system keeps in the
// user's International key. Read there in one step: the profile's read
// first looks up where the entry is kept (ten calls into the registry's
// server against three).
void CVestolarApp::UseSystemDecimalSeparator()
{
    char szDecimal[kDecimalSeparatorSize + 1] = {};
    DWORD nSize = kDecimalSeparatorSize;
    if (::RegGetValueA(HKEY_CURRENT_USER, kInternationalKey, "sDecimal", RRF_RT_REG_SZ, nullptr, szDecimal,
                       &nSize) != ERROR_SUCCESS) {
        std::strcpy(szDecimal, ".");
    }
    UseDecimalSeparatorInBandLabels(szDecimal);
}

// Returns TRUE when the command line asked to register or unregister: the
// program then ends without a window.
BOOL CVestolarApp::HandleRegistrationSwitch()
{
    const ERegistrationSwitch registration = RegistrationSwitchOf(m_lpCmdLine);
    if (registration == ERegistrationSwitch::none)
        return FALSE;
    if (!InitOle())
        return TRUE;
    if (registration == ERegistrationSwitch::registerServer)
        RegisterServer();
    else
        UnregisterServer();
    return TRUE;
}

void CVestolarApp::ChooseHelpFile()
{
    CString sHelpFile = "\\Vestolar.chm";
    if (m_sLanguage == "D")
        sHelpFile = "\\VestolarGer.chm";
    else if (m_sLanguage == "F")
        sHelpFile = "\\VestolarFra.chm";
    else if (m_sLanguage == "I")
        sHelpFile = "\\VestolarIta.chm";
    std::free(const_cast<char*>(m_pszHelpFilePath));
    m_pszHelpFilePath = ::_strdup(m_sAppDir + sHelpFile);
}

// --- the project model's host ---------------------------------------------

CCalcSettings CVestolarApp::GetCalcSettings() const
{
    CCalcSettings settings;
    settings.m_nLowerFreq = m_nLowerFreq;
    settings.m_nUpperFreq = m_nUpperFreq;
    settings.m_bBgnCorrection = m_bBgnCorrection;
    settings.m_bFtmCorrection = m_bFtmCorrection;
    settings.m_bCorrectionZezur = m_bCorrectionZezur;
    settings.m_bExactRating = m_bExactRating;
    return settings;
}

void CVestolarApp::GetCurveDefaults(int nCurve, int& rnColor, int& rnStyle, int& rnSize) const
{
    const CMultiplotDefaults& defaults = m_Multiplot.Defaults();
    const bool bCurve = nCurve >= 0 && nCurve < kMultiplotCurveCount;
    rnColor = bCurve ? defaults.m_aLineColor[nCurve] : 0;
    rnStyle = bCurve ? defaults.m_aLineStyle[nCurve] : 0;
    rnSize = bCurve ? defaults.m_aLineSize[nCurve] : 0;
}

CSettingsStore& CVestolarApp::GetProfile()
{
    return *GetSettingsStore();
}

// The window chosen on the options page; only the user's own edit of a
// field in a project brings it up (CProjectDoc::RecalculateEditedField).
int CVestolarApp::GetPopupWindow(const CProjectDoc&) const
{
    return m_nPopupWindow;
}

CString CVestolarApp::GetUntitledText() const
{
    CString sUntitled;
    sUntitled.LoadString(AFX_IDS_UNTITLED);
    return sUntitled;
}
