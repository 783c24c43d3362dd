// Behaviours of Tools > Kelport and Tools > Kelcheck with the data
// explorer's stand-in (tools/siblings) registered under the class ids each
// case needs: the explorer's document embedded in a window of the program,
// the module call that depends on the document's class, the boxes of the
// failures, the embedded window's focus, size, Escape and Insert New Object,
// and the project's main view printing through an embedded document.
//
// Not tested here: Kelcheck's set-up sequence (the serial link's tests).

#include "PrintScript.h"
#include "ShellWindowsFixture.h"
#include "StandInRegistration.h"

#include "app/ActiveDocServerDoc.h"
#include "app/ActiveDocServerItem.h"
#include "app/ActiveDocServerView.h"
#include "app/VestolarView.h"
#include "res/resource.h"
#include "tools/siblings/KelscopeIds.h"

#include "AfxOleLock.h"
#include "AfxOleText.h"
#include "COleDocObjectItem.h"
#include "COleInsertDialog.h"

#include <algorithm>
#include <string>

namespace {

const char kLastCallValue[] = "LastCall";
const char kLastPrintValue[] = "LastPrint";
// Expected word for word, with its two spaces, wherever an object cannot be made: Kelport without
// an explorer, a missing explorer file, and a class without a server in Insert New Object.
const char kFailedToCreate[] = "Failed to create object.  Make sure the object is entered in the system registry.";

// The stand-in's classes, registered as its installer would and removed
// again after each test.
class CSiblingsTest : public CShellWindowsTest {
protected:
    // The base class goes first, so the application and its embedded objects come down while their
    // classes are still registered. The classes are removed whether or not the test registered
    // them. Removing the key last also drops a FailWith value, which would otherwise make the next
    // test's calls fail.
    void TearDown() override
    {
        CShellWindowsTest::TearDown();
        for (const CLSID* pClsid : {&CLSID_KelscopeDocument, &CLSID_KelscopeDocumentOld})
            CStandInRegistration::Unregister("Kelscope.Document", *pClsid);
        CStandInRegistration::Unregister("Kelscope.KscApplication", CLSID_KscApplication);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kKelscopeStandInKey);
    }

    // The document's class id varies while its ProgID stays the same, because the module call
    // depends on the class found behind it. A case that needs a half-registered explorer calls
    // CStandInRegistration::Register itself.
    static void RegisterExplorer(REFCLSID documentClsid)
    {
        CStandInRegistration::Register("Kelscope.Document", documentClsid);
        CStandInRegistration::Register("Kelscope.KscApplication", CLSID_KscApplication);
    }
    static void FailModuleCallsWith(HRESULT hr)
    {
        const DWORD dwCode = static_cast<DWORD>(hr);
        ::RegSetKeyValueA(HKEY_CURRENT_USER, kKelscopeStandInKey, "FailWith", REG_DWORD, &dwCode, sizeof(dwCode));
    }
    static std::string LastModuleCall() { return LastCall(kLastCallValue); }
    static std::string LastPrint() { return LastCall(kLastPrintValue); }
    // Gives "(none)" whenever the value cannot be read as a string: the key or value is missing,
    // has another type, or does not fit the 256 characters with its terminator. A test can
    // therefore compare against "(none)" to show that nothing was called.
    static std::string LastCall(const char* lpszValue)
    {
        char szCall[256] = {};
        DWORD cbCall = sizeof(szCall);
        if (::RegGetValueA(HKEY_CURRENT_USER, kKelscopeStandInKey, lpszValue, RRF_RT_REG_SZ, nullptr, szCall,
                           &cbCall) != ERROR_SUCCESS)
            return "(none)";
        return szCall;
    }

    // Looks for the template whose document class is exactly CActiveDocServerDoc, and gives
    // nullptr when the application has none. GetNextDocTemplate moves pos on, which is why the
    // loop has no step of its own.
    CDocTemplate* ActiveDocTemplate()
    {
        for (POSITION pos = App().GetFirstDocTemplatePosition(); pos != nullptr;) {
            CDocTemplate* pTemplate = App().GetNextDocTemplate(pos);
            if (pTemplate->m_pDocClass == RUNTIME_CLASS(CActiveDocServerDoc))
                return pTemplate;
        }
        return nullptr;
    }
    // Takes the first open document of the template, or nullptr when none is open. Cases that run
    // several rows restart the application for each one, so that the first document is the one of
    // the current row.
    CActiveDocServerDoc* EmbeddedDocument()
    {
        CDocTemplate* pTemplate = ActiveDocTemplate();
        POSITION pos = pTemplate != nullptr ? pTemplate->GetFirstDocPosition() : nullptr;
        return pos != nullptr ? static_cast<CActiveDocServerDoc*>(pTemplate->GetNextDoc(pos)) : nullptr;
    }
    // Takes the first view unchecked: pDoc must be an open document that has its view.
    static CActiveDocServerView* ViewOf(CActiveDocServerDoc* pDoc)
    {
        POSITION pos = pDoc->GetFirstViewPosition();
        return static_cast<CActiveDocServerView*>(pDoc->GetNextView(pos));
    }
    // Gives nullptr both when the document holds no item and when its item has no window in place,
    // so callers need not ask for the item first.
    static HWND InPlaceWindow(CActiveDocServerDoc* pDoc)
    {
        return pDoc->GetItem() != nullptr ? pDoc->GetItem()->GetInPlaceWindow() : nullptr;
    }

    // A file of the explorer, which names its class inside; empty when it
    // cannot be written.
    static std::string WriteExplorerFile()
    {
        char szFolder[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, szFolder);
        // GetTempPathA ends the folder with a backslash, so the name is simply appended. The name
        // is fixed, and STGM_CREATE replaces a file left there earlier. The caller deletes the
        // file.
        const std::string sPath = std::string(szFolder) + "siblings-test.ksc";
        IStorage* pStorage = nullptr;
        if (FAILED(::StgCreateDocfile(AfxWideOf(sPath.c_str()).c_str(),
                                      STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &pStorage)))
            return std::string();
        ::WriteClassStg(pStorage, CLSID_KelscopeDocument);
        // The storage is open for exclusive use, and only its release lets the program open the
        // file. It was made without STGM_TRANSACTED, so the class id needs no commit.
        pStorage->Release();
        return sPath;
    }
    // Sets the default value of the subkey, which creates the subkey and the class key above it
    // when they are missing. A class that was never registered can be marked this way too.
    static void AddClassKey(REFCLSID clsid, const char* lpszSubKey)
    {
        const std::string sKey = "CLSID\\" + std::string(AfxGuidText(clsid)) + "\\" + lpszSubKey;
        ::RegSetKeyValueA(HKEY_CLASSES_ROOT, sKey.c_str(), nullptr, REG_SZ, "", 1);
    }
    // A project can have views of other classes, so the dynamic_cast picks out the first main
    // view. Gives nullptr when there is none.
    static CVestolarView* MainViewOf(CVestolarDoc* pDoc)
    {
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;) {
            if (auto* pView = dynamic_cast<CVestolarView*>(pDoc->GetNextView(pos)))
                return pView;
        }
        return nullptr;
    }
    // Insert New Object in the embedded window, the dialog answered by
    // answer; returns what the dialog offered to leave out.
    static std::vector<CLSID> InsertObject(CActiveDocServerView* pView,
                                           const std::function<INT_PTR(OLEUIINSERTOBJECTA&)>& answer)
    {
        std::vector<CLSID> excluded;
        // The hook stands in for running the dialog: its return value is the dialog's result, and
        // what answer writes into io is what the user would have entered. The cast holds because
        // the command sent below opens the insert dialog.
        AfxSetCommonDialogHook([&](CCommonDialog& dlg) {
            OLEUIINSERTOBJECTA& io = static_cast<COleInsertDialog&>(dlg).m_io;
            // Copied while the dialog exists, since the list is reached through the dialog's own
            // structure.
            excluded.assign(io.lpClsidExclude, io.lpClsidExclude + io.cClsidExclude);
            return answer(io);
        });
        SendCommand(*pView, ID_OLE_INSERT_NEW);
        // The hook refers to excluded and answer, which end with this call, so it must be gone
        // before the return.
        AfxSetCommonDialogHook({});
        return excluded;
    }

    // The command needs a project; the boxes of its recalculation are not
    // the command's.
    void StartKelport()
    {
        NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
        // Cleared between the project and the command, so that the boxes a test counts afterwards
        // come from Kelport alone.
        m_boxes.m_boxes.clear();
        Command(ID_TOOLS_KELPORT);
    }
};

// No explorer is registered here: the commands become enabled through the open project alone, and
// a missing explorer shows only when the command runs.
TEST_F(CSiblingsTest, KelportNeedsAProject)
{
    EXPECT_FALSE(IsCommandEnabled(ID_TOOLS_KELPORT));
    EXPECT_FALSE(IsCommandEnabled(ID_TOOLS_KELCHECK));
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    EXPECT_TRUE(IsCommandEnabled(ID_TOOLS_KELPORT));
    EXPECT_TRUE(IsCommandEnabled(ID_TOOLS_KELCHECK));
}

// The document's class decides which method starts the transfer module.
TEST_F(CSiblingsTest, KelportEmbedsTheExplorerAndStartsItsTransferModule)
{
    const struct {
        const char* lpszCase;
        const CLSID* pDocumentClsid;
        const char* lpszCall;
    } cases[] = {
        {"installed explorer", &CLSID_KelscopeDocument, "StartTransferModule(x, kelport)"},
        {"older explorer", &CLSID_KelscopeDocumentOld, "StartModule(x, kelport)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.lpszCase);
        // The restart closes the embedded document of the row before, which EmbeddedDocument would
        // otherwise find first. The macro is needed because a fatal failure inside a called
        // function leaves only that function, not the test.
        ASSERT_NO_FATAL_FAILURE(RestartApplication());
        RegisterExplorer(*row.pDocumentClsid);

        StartKelport();

        EXPECT_TRUE(m_boxes.m_boxes.empty());
        // The record is deleted at the end of each row, so the older explorer's row cannot pass on
        // the call the first row left.
        EXPECT_EQ(row.lpszCall, LastModuleCall());
        CActiveDocServerDoc* pDoc = EmbeddedDocument();
        ASSERT_NE(nullptr, pDoc);
        ASSERT_NE(nullptr, pDoc->GetItem());
        EXPECT_TRUE(pDoc->GetItem()->IsInPlaceActive());
        HWND hWndObject = InPlaceWindow(pDoc);
        ASSERT_NE(nullptr, hWndObject);
        // The object's window is a direct child of the view, with no window between them.
        EXPECT_EQ(ViewOf(pDoc)->GetSafeHwnd(), ::GetParent(hWndObject));
        EXPECT_TRUE(::IsWindowVisible(hWndObject));
        EXPECT_EQ(pDoc->GetItem(), ViewOf(pDoc)->m_pSelection);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kKelscopeStandInKey);
    }
}

// The embedded document holds the application while it is open, so the
// program does not end under it, and lets go when it closes.
TEST_F(CSiblingsTest, TheEmbeddedDocumentHoldsTheApplicationWhileOpen)
{
    RegisterExplorer(CLSID_KelscopeDocument);
    NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    // Counted after the project is open, so that only the embedded document can make the
    // difference. This is why the test does not use StartKelport, which runs both steps at once.
    const LONG nBefore = AfxOleGetLockCount();
    Command(ID_TOOLS_KELPORT);
    CActiveDocServerDoc* pDoc = EmbeddedDocument();
    ASSERT_NE(nullptr, pDoc);
    EXPECT_EQ(nBefore + 1, AfxOleGetLockCount());
    pDoc->OnCloseDocument();
    // Lets the work that closing has queued finish before the count is read again.
    PumpMessages();
    EXPECT_EQ(nBefore, AfxOleGetLockCount());
}

TEST_F(CSiblingsTest, TheEmbeddedWindowTakesTheObjectsIconAndName)
{
    RegisterExplorer(CLSID_KelscopeDocument);
    StartKelport();

    CActiveDocServerDoc* pDoc = EmbeddedDocument();
    ASSERT_NE(nullptr, pDoc);
    CFrameWnd* pFrame = ViewOf(pDoc)->GetParentFrame();
    EXPECT_EQ("Kelport", std::string(pDoc->GetTitle()));
    CString sCaption;
    pFrame->GetWindowText(sCaption);
    EXPECT_EQ("Kelport", std::string(sCaption));
    for (WPARAM nIcon : {ICON_BIG, ICON_SMALL}) {
        SCOPED_TRACE(nIcon);
        EXPECT_NE(0, pFrame->SendMessage(WM_GETICON, nIcon, 0));
    }

    // A maximized child window shows its title in brackets in the main window's caption, which
    // gives a second place to check the name.
    static_cast<CMDIChildWnd*>(pFrame)->MDIMaximize();
    PumpMessages();
    MainFrame().GetWindowText(sCaption);
    const std::string sMainCaption = static_cast<LPCTSTR>(sCaption);
    // "[Kelport]" is nine characters long, so the last nine of the caption are compared and the
    // text before them is left open.
    EXPECT_EQ("[Kelport]", sMainCaption.substr(sMainCaption.size() - 9)) << sMainCaption;
}

TEST_F(CSiblingsTest, TheObjectFillsTheViewAndTakesItsFocus)
{
    RegisterExplorer(CLSID_KelscopeDocument);
    StartKelport();
    CActiveDocServerDoc* pDoc = EmbeddedDocument();
    ASSERT_NE(nullptr, pDoc);
    CActiveDocServerView* pView = ViewOf(pDoc);

    // The frame is resized, not the view, so the new size has to pass from the frame to the view
    // and on to the object.
    pView->GetParentFrame()->MoveWindow(0, 0, 300, 200);
    PumpMessages();
    CRect rectView;
    pView->GetClientRect(&rectView);
    RECT rectObject = {};
    ::GetClientRect(InPlaceWindow(pDoc), &rectObject);
    // A client rectangle starts at 0,0, so its right and bottom are the object's width and height.
    EXPECT_EQ(rectView.Width(), rectObject.right);
    EXPECT_EQ(rectView.Height(), rectObject.bottom);

    // The focus goes to the tree first because the object may hold it already since Kelport ran.
    // Only then does the next line show that the view hands it on.
    MainFrame().GetTreeBar().SetFocus();
    pView->SetFocus();
    EXPECT_EQ(InPlaceWindow(pDoc), ::GetFocus());
}

TEST_F(CSiblingsTest, EscapeEndsTheInPlaceEditing)
{
    RegisterExplorer(CLSID_KelscopeDocument);
    StartKelport();
    CActiveDocServerDoc* pDoc = EmbeddedDocument();
    ASSERT_NE(nullptr, pDoc);
    // Kept from before the key press, since the item no longer gives this handle once the editing
    // has ended.
    HWND hWndObject = InPlaceWindow(pDoc);
    ASSERT_NE(nullptr, hWndObject);

    ::PostMessage(hWndObject, WM_KEYDOWN, VK_ESCAPE, 0);
    // The key was posted, not sent, so it passes through the message loop, where keys can be
    // handled before they reach the object's window.
    PumpMessages();

    // Escape destroys the object's window but keeps both the item and the document: the object is
    // only no longer active in place.
    EXPECT_FALSE(::IsWindow(hWndObject));
    ASSERT_NE(nullptr, pDoc->GetItem());
    EXPECT_FALSE(pDoc->GetItem()->IsInPlaceActive());
    EXPECT_EQ(pDoc, EmbeddedDocument());
}

TEST_F(CSiblingsTest, WithoutExplorerKelportShowsOneBoxAndCallsNothing)
{
    StartKelport();

    // Fatal, since the next line reads the first box.
    ASSERT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_EQ(kFailedToCreate, m_boxes.m_boxes[0].sText);
    EXPECT_EQ("(none)", LastModuleCall());
}

TEST_F(CSiblingsTest, WithoutApplicationClassKelportNamesCodeAndInterface)
{
    // Only the document's class is registered, so the embedding succeeds and the command fails one
    // step later, at the application object. The embedded window therefore stays open behind the
    // box, as the last lines check.
    CStandInRegistration::Register("Kelscope.Document", CLSID_KelscopeDocument);

    StartKelport();

    // The box gives the code as a signed decimal number: CO_E_CLASSSTRING is 0x800401F3 and
    // appears as -2147221005.
    ASSERT_EQ(1u, m_boxes.m_boxes.size());
    // The class is looked up by its ProgID, which is not registered.
    EXPECT_EQ("KelscopeLib.CreateInstance failed, error-code " + std::to_string(static_cast<long>(CO_E_CLASSSTRING)) +
                  ", IID {4B454C56-4152-4F4E-0002-4B5343415050}",
              m_boxes.m_boxes[0].sText);
    EXPECT_EQ(static_cast<UINT>(MB_OK), m_boxes.m_boxes[0].nType);
    CActiveDocServerDoc* pDoc = EmbeddedDocument();
    ASSERT_NE(nullptr, pDoc);
    EXPECT_NE(nullptr, InPlaceWindow(pDoc));
}

// A failing module call shows the COM error box: the code, its meaning
// (the dispatch error number when the system has no text), the error
// object's source and description.
TEST_F(CSiblingsTest, AFailingModuleCallShowsTheComErrorBox)
{
    // The dispatch error number is the distance of the code from 0x80040200: 0x80040205 gives 5.
    // The second row is the edge of that range, where the distance is 0 and the text falls back to
    // "Unknown error" with the code itself.
    const struct {
        HRESULT hr;
        const char* lpszCode;
        const char* lpszMeaning;
    } cases[] = {
        {static_cast<HRESULT>(0x80040205), "80040205", "IDispatch error #5"},
        {static_cast<HRESULT>(0x80040200), "80040200", "Unknown error 0x80040200"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.lpszCode);
        ASSERT_NO_FATAL_FAILURE(RestartApplication());
        RegisterExplorer(CLSID_KelscopeDocument);
        // Set anew for each row, replacing the code of the row before, and before StartKelport
        // makes the call.
        FailModuleCallsWith(row.hr);

        StartKelport();

        ASSERT_EQ(1u, m_boxes.m_boxes.size());
        EXPECT_EQ(std::string("Error:\n\tCode = ") + row.lpszCode + "\n\tCode meaning = " + row.lpszMeaning +
                      "\n\tSource = Kelscope.KscApplication\n\tDescription = The transfer module cannot start.\n",
                  m_boxes.m_boxes[0].sText);
        EXPECT_EQ(static_cast<UINT>(MB_OK), m_boxes.m_boxes[0].nType);
        m_boxes.m_boxes.clear();
    }
}

// An explorer file names its class inside; a missing file embeds nothing.
TEST_F(CSiblingsTest, OpeningAnExplorerFileEmbedsIt)
{
    RegisterExplorer(CLSID_KelscopeDocument);
    const std::string sPath = WriteExplorerFile();
    ASSERT_FALSE(sPath.empty());

    // Opened through the template without a project or the Kelport command, so the class can come
    // only from the file.
    CDocument* pDoc = ActiveDocTemplate()->OpenDocumentFile(sPath.c_str());

    EXPECT_TRUE(m_boxes.m_boxes.empty());
    ASSERT_NE(nullptr, pDoc);
    EXPECT_NE(nullptr, InPlaceWindow(static_cast<CActiveDocServerDoc*>(pDoc)));
    ::DeleteFileA(sPath.c_str());

    // The same path again, now that the file is deleted. The first opening was checked to show no
    // box, so the one counted below belongs to this call.
    EXPECT_EQ(nullptr, ActiveDocTemplate()->OpenDocumentFile(sPath.c_str()));
    ASSERT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_EQ(kFailedToCreate, m_boxes.m_boxes[0].sText);
}

// The project's main view prints through the objects embedded in its
// document that print themselves, on the printer and pages chosen, and
// without an object on its own (blank) page.
TEST_F(CSiblingsTest, TheProjectsMainViewPrintsThroughAnEmbeddedDocument)
{
    // From 0 to 0 means no page range was chosen: the object then prints its pages 1-3. An
    // object's pages appear in LastPrint and not on the script's printer, so nOwnPages is 1 only
    // in the row without an object, for the view's blank page.
    const struct {
        const char* lpszCase;
        bool bEmbedded;
        int nFrom, nTo;
        const char* lpszPrint;
        int nOwnPages;
    } cases[] = {
        {"no embedded document", false, 0, 0, "(none)", 1},
        {"all pages", true, 0, 0, "Vestolar Virtual A4: pages 1-3", 0},
        {"pages 2 to 3", true, 2, 3, "Vestolar Virtual A4: pages 2-3", 0},
    };
    RegisterExplorer(CLSID_KelscopeDocument);
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    m_boxes.m_boxes.clear();
    CVestolarView* pView = MainViewOf(pDoc);
    ASSERT_NE(nullptr, pView);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.lpszCase);
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kKelscopeStandInKey);
        // A new script for each row starts its counts of dialogs and pages at zero.
        CPrintScript script;
        script.AnswerPrintDialog(IDOK, row.nFrom, row.nTo);
        // The item belongs to the project's document for this row only. In the first row it stays
        // without an object, and the view prints its own page.
        COleDocObjectItem item(pDoc);
        if (row.bEmbedded) {
            ASSERT_TRUE(item.CreateNewItem(CLSID_KelscopeDocument));
        }

        pView->OnFilePrint();

        // The view's dialog is the only one: the object takes over the printer and the pages
        // chosen there.
        EXPECT_EQ(1, script.m_nDialogs);
        EXPECT_EQ(row.lpszPrint, LastPrint());
        EXPECT_EQ(row.nOwnPages, script.m_printer.GetPageCount());
    }
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(CSiblingsTest, AnEmbeddedDocumentThatCannotPrintGivesThePrintFailedBox)
{
    RegisterExplorer(CLSID_KelscopeDocument);
    CVestolarDoc* pDoc = NewProject({&CReportInfo::m_bField, &CReportInfo::m_bAirborne});
    m_boxes.m_boxes.clear();
    FailModuleCallsWith(E_FAIL);
    CPrintScript script;
    COleDocObjectItem item(pDoc);
    ASSERT_TRUE(item.CreateNewItem(CLSID_KelscopeDocument));

    MainViewOf(pDoc)->OnFilePrint();

    ASSERT_EQ(1u, m_boxes.m_boxes.size());
    EXPECT_EQ("The print job could not be started.", m_boxes.m_boxes[0].sText);
    // A failed object is not replaced by the view's blank page, unlike a document without an
    // object.
    EXPECT_EQ(0, script.m_printer.GetPageCount());
}

// The object chosen in the dialog replaces the embedded one; a class that
// cannot be made gives message 102 and, like a cancelled dialog, leaves the
// embedded one as it was.
TEST_F(CSiblingsTest, InsertNewObjectEmbedsTheChosenDocument)
{
    const CLSID kUnregistered = {0x4b454c56, 0x4152, 0x4f4e, {0x00, 0x09, 0, 0, 0, 0, 0, 0}};
    const std::string sFile = WriteExplorerFile();
    ASSERT_FALSE(sFile.empty());
    // The file row leaves the class null, so the class has to come from the file. The cancelled
    // row chooses the same class as the first row, so only the dialog's answer can make the
    // difference.
    const struct {
        const char* lpszCase;
        INT_PTR nAnswer;
        const CLSID* pChosen;
        const char* lpszFile;  // chosen in place of a class
        bool bReplaced;
        size_t nBoxes;
    } cases[] = {
        {"an active document", IDOK, &CLSID_KelscopeDocument, nullptr, true, 0},
        {"an explorer file", IDOK, &CLSID_NULL, sFile.c_str(), true, 0},
        {"a class without a server", IDOK, &kUnregistered, nullptr, false, 1},
        {"cancelled", IDCANCEL, &CLSID_KelscopeDocument, nullptr, false, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.lpszCase);
        ASSERT_NO_FATAL_FAILURE(RestartApplication());
        RegisterExplorer(CLSID_KelscopeDocument);
        StartKelport();
        CActiveDocServerDoc* pDoc = EmbeddedDocument();
        ASSERT_NE(nullptr, pDoc);
        // Kept only to compare the address later; the item may be gone once it is replaced, so it
        // must not be used through this pointer.
        const CActiveDocServerItem* pEmbedded = pDoc->GetItem();

        InsertObject(ViewOf(pDoc), [&](OLEUIINSERTOBJECTA& io) {
            io.clsid = *row.pChosen;
            if (row.lpszFile != nullptr) {
                // Swaps the choice "create new" for "from file" and keeps the dialog's other
                // flags. The path is then cut to the dialog's own buffer of cchFile characters.
                io.dwFlags = (io.dwFlags & ~IOF_SELECTCREATENEW) | IOF_SELECTCREATEFROMFILE;
                lstrcpynA(io.lpszFile, row.lpszFile, static_cast<int>(io.cchFile));
            }
            return row.nAnswer;
        });

        EXPECT_EQ(row.nBoxes, m_boxes.m_boxes.size());
        if (row.nBoxes != 0) {
            EXPECT_EQ(kFailedToCreate, m_boxes.m_boxes[0].sText);
        }
        // Holds for each row: whether the object was replaced or kept, the document ends with an
        // item that is shown in place and selected in the view.
        ASSERT_NE(nullptr, pDoc->GetItem());
        EXPECT_EQ(row.bReplaced, pEmbedded != pDoc->GetItem());
        EXPECT_NE(nullptr, InPlaceWindow(pDoc));
        EXPECT_EQ(pDoc->GetItem(), ViewOf(pDoc)->m_pSelection);
    }
    ::DeleteFileA(sFile.c_str());
}

// The dialog offers the classes that can be inserted as active documents
// only.
TEST_F(CSiblingsTest, InsertNewObjectOffersActiveDocumentsOnly)
{
    // Gets the Insertable key but no DocObject key, while the explorer's class gets both, so
    // DocObject alone decides which of the two is left out.
    const CLSID kPlainObject = {0x4b454c56, 0x4152, 0x4f4e, {0x00, 0x09, 0, 0, 0, 0, 0, 1}};
    RegisterExplorer(CLSID_KelscopeDocument);
    AddClassKey(CLSID_KelscopeDocument, "Insertable");
    AddClassKey(CLSID_KelscopeDocument, "DocObject");
    AddClassKey(kPlainObject, "Insertable");
    StartKelport();
    CActiveDocServerDoc* pDoc = EmbeddedDocument();
    ASSERT_NE(nullptr, pDoc);

    // Cancelled, since the list of excluded classes is filled before the dialog is answered and
    // nothing needs to be embedded.
    const std::vector<CLSID> excluded = InsertObject(ViewOf(pDoc), [](OLEUIINSERTOBJECTA&) { return IDCANCEL; });
    // TearDown knows only the explorer's classes, so this one is removed here.
    CStandInRegistration::Unregister("Vestolar.PlainObject", kPlainObject);

    auto isExcluded = [&](REFCLSID clsid) {
        return std::any_of(excluded.begin(), excluded.end(), [&](const CLSID& other) { return other == clsid; });
    };
    EXPECT_TRUE(isExcluded(kPlainObject));
    EXPECT_FALSE(isExcluded(CLSID_KelscopeDocument));
}

} // namespace
