// Documents, views and their frames in a running MDI application: the
// hidden frame, closing with the last view, UpdateAllViews, closing without
// prompts, captions, frames of another template, menus per template, saving
// beside the old file, the load and save error messages, hiding the active
// frame (no hidden frame stays the active one) and close procedures.
//
// Not tested here: the ":n" numbering of a document's second window beyond
// the caption of the main frame.
#include "CTestChildFrame.h"
#include "TestApplicationFixture.h"
#include "TestEvents.h"
#include "TestResources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

CFrameWnd* FrameOf(CView* pView)
{
    return pView->GetParentFrame();
}

std::string WindowText(HWND hWnd)
{
    // The zeroed buffer makes a failed read come back as an empty string. A caption longer than
    // 255 characters is cut there.
    char szText[256] = {};
    ::GetWindowTextA(hWnd, szText, sizeof(szText));
    return szText;
}

// A file that can't be opened reads as empty, with no error, so a test comparing contents must
// know the file exists.
std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps line ends and zero bytes as they are on disk, so two reads can be compared
    // byte for byte.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of the test's own, removed with its files at the end.
class CTempFolder {
public:
    CTempFolder()
    {
        // The process id keeps test programs running at the same time apart. Within one process
        // the name is the same each time, so only one such folder may exist at once: the first
        // destroyed takes the files of both.
        m_path = std::filesystem::temp_directory_path() / ("afxwin-test-" + std::to_string(::GetCurrentProcessId()));
        std::filesystem::create_directories(m_path);
    }
    ~CTempFolder() { std::filesystem::remove_all(m_path); }
    // Only puts the path together; the file need not exist and is not created.
    std::string File(const char* lpszName) const { return (m_path / lpszName).string(); }
    size_t FileCount() const
    {
        // Counts the entries directly in the folder, whatever their names, so a leftover temporary
        // file shows up without the test knowing what it is called.
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(m_path),
                                                 std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path m_path;
};

// A frame asks its close procedure before it acts on WM_CLOSE, and FALSE ends the closing there.
BOOL CALLBACK DeclineClose(CFrameWnd*)
{
    return FALSE;
}

// The windows of the thread in the order they got WM_DESTROY.
std::vector<HWND> g_destroyedInOrder;
// A hook procedure is handed no data of its installer, so the handle and the list it fills have to
// be globals.
HHOOK g_hDestroyHook = nullptr;

// Windows calls a WH_CALLWNDPROC hook before the window procedure gets the sent message, so the
// list shows the order in which the destruction reaches the windows, not the order in which they
// finish with it.
LRESULT CALLBACK NoteDestroy(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pCall = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The code is tested first because lParam is to be read as a message only for HC_ACTION.
    // Handles go through AfxCanonicalHwnd here and in PlaceInOrder, so that both sides compare the
    // same form.
    if (nCode == HC_ACTION && pCall->message == WM_DESTROY)
        g_destroyedInOrder.push_back(AfxCanonicalHwnd(pCall->hwnd));
    return ::CallNextHookEx(g_hDestroyHook, nCode, wParam, lParam);
}

// A window that was never noted gets the size of the list, which is behind every noted one.
// Callers have to rule that out before they compare two places.
size_t PlaceInOrder(HWND hWnd)
{
    const auto it = std::find(g_destroyedInOrder.begin(), g_destroyedInOrder.end(), AfxCanonicalHwnd(hWnd));
    return static_cast<size_t>(it - g_destroyedInOrder.begin());
}

}  // namespace

using DocView = CTestApplicationTest;

TEST_F(DocView, NewDocumentHasAHiddenViewThatActivateFrameKeepsHidden)
{
    CTestDoc* pDoc = NewDocument();
    ASSERT_NE(pDoc, nullptr);
    CTestView* pView = FirstView(pDoc);
    ASSERT_NE(pView, nullptr);
    CFrameWnd* pFrame = FrameOf(pView);
    EXPECT_FALSE(pFrame->IsWindowVisible());
    // The view gets its initial update once even though its frame is never shown.
    EXPECT_EQ(pView->m_nInitialUpdates, 1);

    // Both the default show command and an explicit one must leave the frame hidden.
    pFrame->ActivateFrame();
    pFrame->ActivateFrame(SW_SHOWNORMAL);
    PumpMessages();

    EXPECT_FALSE(pFrame->IsWindowVisible());
    EXPECT_NE(MainFrame().MDIGetActive(), pFrame);
}

TEST_F(DocView, AVisibleViewPaintsAndReceivesItsTimers)
{
    CTestView* pView = ShowTableView(NewDocument());
    pView->Invalidate();
    // UpdateWindow sends WM_PAINT at once instead of leaving it to the queue, so the paint count
    // and the pixel can be checked without pumping messages.
    pView->UpdateWindow();
    CClientDC dc(pView);
    EXPECT_GT(pView->m_nPaints, 0);
    EXPECT_EQ(dc.GetPixel(5, 5), CTestView::kScreenColour);

    pView->SetTimer(1, 10);
    DWORD dwStart = ::GetTickCount();
    // Subtracting the unsigned tick counts stays right when the counter wraps round to zero.
    // Waiting at most 100 ms for a message keeps the loop from spinning, and the 10 seconds bound
    // a run whose timer never fires.
    while (pView->m_nTimerTicks < 3 && ::GetTickCount() - dwStart < 10000) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        PumpMessages(FALSE);
    }
    EXPECT_EQ(pView->m_nTimerTicks, 3);
}

TEST_F(DocView, DocumentClosesOnlyWithItsLastView)
{
    CTestDoc* pDoc = NewDocument();
    CTestView* pTable = ShowTableView(pDoc);
    ASSERT_NE(pTable, nullptr);
    // One view is the hidden one that came with the document, the other the table just shown.
    ASSERT_EQ(ViewCount(pDoc), 2);
    ASSERT_EQ(CTestDoc::s_nInstances, 1);

    FrameOf(pTable)->DestroyWindow();
    PumpMessages();
    EXPECT_EQ(CTestDoc::s_nInstances, 1);
    EXPECT_EQ(ViewCount(pDoc), 1);

    // The hidden view is now the last one, and its frame takes the document along. pDoc dangles
    // from here on, so the checks use the instance count and the application.
    FrameOf(FirstView(pDoc))->DestroyWindow();
    PumpMessages();
    EXPECT_EQ(CTestDoc::s_nInstances, 0);
    EXPECT_EQ(App().GetOpenDocumentCount(), 0);
}

TEST_F(DocView, ClosingAFrameByItsCloseBoxLeavesTheDocumentToItsOtherViews)
{
    CTestDoc* pDoc = NewDocument();
    // Only a modified document would ask to be saved, so without this flag the empty list of boxes
    // below would prove nothing.
    pDoc->SetModifiedFlag();
    CTestView* pTable = ShowTableView(pDoc);

    FrameOf(pTable)->SendMessage(WM_CLOSE);
    PumpMessages();

    EXPECT_TRUE(m_boxes.m_boxes.empty()) << "another view still shows the document";
    EXPECT_EQ(ViewCount(pDoc), 1);
    EXPECT_EQ(CTestDoc::s_nInstances, 1);
}

TEST_F(DocView, UpdateAllViewsReachesHiddenViewsButNotTheSender)
{
    CTestDoc* pDoc = NewDocument();
    CTestView* pHidden = FirstView(pDoc);
    CTestView* pTable = ShowTableView(pDoc, FALSE);
    CTestView* pSender = ShowTableView(pDoc);

    // The sender is left out because it is taken to know of the change already. The value 125 only
    // has to differ from what the views hold after their creation.
    pDoc->UpdateAllViews(pSender, 125);

    EXPECT_EQ(pHidden->m_lLastHint, 125);
    EXPECT_EQ(pTable->m_lLastHint, 125);
    EXPECT_NE(pSender->m_lLastHint, 125);
}

TEST_F(DocView, CloseAllDocumentsWithoutPromptClosesModifiedDocuments)
{
    CTestDoc* pFirst = NewDocument();
    ShowTableView(pFirst);
    // This document has nothing but its hidden view while the first has a visible one too, so both
    // kinds are closed while modified.
    NewDocument()->SetModifiedFlag();
    pFirst->SetModifiedFlag();

    App().CloseAllDocuments(FALSE);
    PumpMessages();

    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_EQ(CTestDoc::s_nInstances, 0);
    EXPECT_EQ(MainFrame().MDIGetActive(), nullptr);
}

TEST_F(DocView, FrameWithoutAddToTitleKeepsTheCaptionItsViewGave)
{
    struct Row {
        BOOL bOwnCaption;
        const char* lpszExpected;
    } rows[] = {
        {TRUE, "Own caption"},
        {FALSE, "Project 7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszExpected);
        CTestChildFrame::s_bOwnCaption = row.bOwnCaption;
        CTestDoc* pDoc = NewDocument();
        CFrameWnd* pFrame = FrameOf(ShowTableView(pDoc));
        // Both rows start from the same caption, so the result shows whether OnUpdateFrameTitle
        // replaced it.
        pFrame->SetWindowText("Own caption");

        pDoc->SetTitle("Project 7");
        pFrame->OnUpdateFrameTitle(TRUE);
        PumpMessages();

        EXPECT_EQ(WindowText(pFrame->m_hWnd), row.lpszExpected);
        // Closes the document with its frames and without a question, so the next row starts
        // afresh. pDoc is gone afterwards.
        pDoc->OnCloseDocument();
    }
}

TEST_F(DocView, AFrameOfAnotherTemplateShowsTheDocumentWithoutOwningIt)
{
    CTestDoc* pDoc = NewDocument();
    CTestView* pTable = ShowTableView(pDoc);

    EXPECT_EQ(pTable->GetDocument(), pDoc);
    EXPECT_EQ(pDoc->GetDocTemplate(), App().m_pMainTemplate);
    // The document stays in the list of the template that created it. Listed under the table
    // template as well, it would be counted twice by the application.
    EXPECT_EQ(App().m_pTableTemplate->GetFirstDocPosition(), nullptr);
    EXPECT_EQ(App().GetOpenDocumentCount(), 1);
    EXPECT_TRUE(FrameOf(pTable)->IsWindowVisible());
    EXPECT_EQ(MainFrame().MDIGetActive(), FrameOf(pTable));
}

TEST_F(DocView, AFrameAskedMaximisedOpensMaximisedAndSoDoFramesAfterIt)
{
    CTestDoc* pDoc = NewDocument();
    CTestChildFrame::s_bMaximized = TRUE;
    CFrameWnd* pFirst = FrameOf(ShowTableView(pDoc));
    // The second frame does not ask to be maximised. It opens so because the MDI client passes the
    // maximised state on to the child that becomes active.
    CTestChildFrame::s_bMaximized = FALSE;
    CFrameWnd* pSecond = FrameOf(ShowTableView(pDoc));
    PumpMessages();

    EXPECT_TRUE(pSecond->IsZoomed());
    EXPECT_EQ(MainFrame().MDIGetActive(), pSecond);
    // Only the active child is maximised at a time, so the first frame can be checked only once it
    // is active again.
    pFirst->ActivateFrame();
    EXPECT_TRUE(pFirst->IsZoomed());
}

TEST_F(DocView, EachOpenDocumentHoldsOneApplicationLock)
{
    const LONG nBefore = AfxOleGetLockCount();
    CTestDoc* pFirst = NewDocument();
    NewDocument();
    EXPECT_EQ(AfxOleGetLockCount(), nBefore + 2);
    EXPECT_TRUE(pFirst->IsAutomationEnabled());

    App().CloseAllDocuments(FALSE);
    // No messages are pumped before this check: the locks must be released by the time
    // CloseAllDocuments returns.
    EXPECT_EQ(AfxOleGetLockCount(), nBefore);
}

TEST_F(DocView, TheMainFrameShowsTheMenuOfTheActiveFramesTemplate)
{
    HMENU hDefault = ::GetMenu(MainFrame().m_hWnd);
    CTestDoc* pDoc = NewDocument();
    EXPECT_EQ(::GetMenu(MainFrame().m_hWnd), hDefault) << "a hidden frame changes no menu";

    CTestView* pTable = ShowTableView(pDoc);
    PumpMessages();
    EXPECT_EQ(::GetMenu(MainFrame().m_hWnd), App().m_pTableTemplate->GetSharedMenu());

    // The document's hidden frame is still in the client. It must not become active in place of
    // the table, or the default menu would not come back.
    FrameOf(pTable)->DestroyWindow();
    PumpMessages();
    EXPECT_EQ(::GetMenu(MainFrame().m_hWnd), hDefault);
}

TEST_F(DocView, SaveModifiedAsksWithTheDocumentsTitle)
{
    struct Row {
        int nAnswer;
        BOOL bExpected;
    } rows[] = {
        {IDCANCEL, FALSE},
        {IDNO, TRUE},
    };
    CTestDoc* pDoc = NewDocument();
    pDoc->SetTitle("Project 3");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nAnswer);
        // Drops the box of the row before, so that the count of one and index 0 refer to this row.
        m_boxes.m_boxes.clear();
        // The answer has to be waiting before SaveModified opens its box.
        m_boxes.Answer({row.nAnswer});
        pDoc->SetModifiedFlag();

        EXPECT_EQ(pDoc->SaveModified(), row.bExpected);
        ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes.m_boxes[0].sText, "Save changes to Project 3?");
        EXPECT_EQ(m_boxes.m_boxes[0].sCaption, "Test Application");
        // The mask leaves only the choice of buttons, so icon and default button flags don't
        // matter.
        EXPECT_EQ(m_boxes.m_boxes[0].nType & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
    }
}

TEST_F(DocView, SaveReplacesTheFileOnlyWithACompleteOne)
{
    CTempFolder folder;
    const std::string sPath = folder.File("project.tst");
    CTestDoc* pDoc = NewDocument();
    pDoc->m_nValue = 42;
    pDoc->m_sText = "first";
    ASSERT_TRUE(pDoc->OnSaveDocument(sPath.c_str()));
    const std::string sSaved = ReadFile(sPath);

    // The value differs from the saved 42, so any part of the failed save that reached the file
    // would show.
    pDoc->m_nValue = 43;
    pDoc->m_bFailWhileStoring = TRUE;
    pDoc->SetModifiedFlag();
    EXPECT_FALSE(pDoc->OnSaveDocument(sPath.c_str()));

    EXPECT_EQ(ReadFile(sPath), sSaved);
    EXPECT_EQ(folder.FileCount(), 1u) << "no temporary file stays behind";
    EXPECT_TRUE(pDoc->IsModified());
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_NE(m_boxes.m_boxes[0].sText.find(sPath), std::string::npos) << m_boxes.m_boxes[0].sText;

    // A second document reads the file back, which shows that it still loads and not merely that
    // its bytes are unchanged.
    CTestDoc* pCopy = NewDocument();
    ASSERT_TRUE(pCopy->OnOpenDocument(sPath.c_str()));
    EXPECT_EQ(pCopy->m_nValue, 42);
    EXPECT_EQ(pCopy->m_sText, "first");
}

TEST_F(DocView, OpeningADamagedFileReportsItAndLeavesNoDocument)
{
    CTempFolder folder;
    const std::string sPath = folder.File("damaged.tst");
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before it is opened below. The length is given because the second byte is zero.
    std::ofstream(sPath, std::ios::binary).write("\x2A\x00", 2);

    CDocument* pDoc = App().OpenDocumentFile(sPath.c_str());

    EXPECT_EQ(pDoc, nullptr);
    EXPECT_EQ(CTestDoc::s_nInstances, 0);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_NE(m_boxes.m_boxes[0].sText.find(sPath), std::string::npos) << m_boxes.m_boxes[0].sText;
}

TEST_F(DocView, OpeningAFileTwiceGivesTheOpenDocument)
{
    CTempFolder folder;
    const std::string sPath = folder.File("twice.tst");
    CTestDoc* pDoc = NewDocument();
    ASSERT_TRUE(pDoc->OnSaveDocument(sPath.c_str()));
    // OnSaveDocument only writes the file. The path set here is what lets the application
    // recognise the document as the one already open, and it also gives the title.
    pDoc->SetPathName(sPath.c_str());

    EXPECT_EQ(App().OpenDocumentFile(sPath.c_str()), pDoc);
    EXPECT_EQ(CTestDoc::s_nInstances, 1);
    EXPECT_EQ(pDoc->GetTitle(), "twice.tst");
}

TEST_F(DocView, HidingTheOnlyVisibleChildLeavesNoActiveChildUntilItShowsAgain)
{
    CFrameWnd* pChild = ShowTableView(NewDocument())->GetParentFrame();
    HMENU hTableMenu = ::GetMenu(MainFrame().m_hWnd);
    ASSERT_EQ(MainFrame().MDIGetActive(), pChild);

    pChild->ActivateFrame(SW_HIDE);
    TestEvents().clear();
    MainFrame().SendMessage(WM_COMMAND, ID_TEST_ROUTE);

    EXPECT_EQ(MainFrame().MDIGetActive(), nullptr);
    EXPECT_EQ(::GetMenu(MainFrame().m_hWnd), MainFrame().m_hMenuDefault);
    // With no active child the command goes from the main frame straight to the application; no
    // view, document or child frame sees it.
    EXPECT_EQ(TestEvents(), (std::vector<std::string>{"main frame", "application"}));

    // The default show command brings this frame back, while it leaves the never shown frame of a
    // new document hidden.
    pChild->ActivateFrame(-1);
    TestEvents().clear();
    MainFrame().SendMessage(WM_COMMAND, ID_TEST_ROUTE);

    EXPECT_EQ(MainFrame().MDIGetActive(), pChild);
    EXPECT_EQ(::GetMenu(MainFrame().m_hWnd), hTableMenu);
    EXPECT_EQ(TestEvents().front(), "view");
}

TEST_F(DocView, HidingTheActiveChildActivatesAnotherVisibleOne)
{
    CTestDoc* pDoc = NewDocument();
    CFrameWnd* pFirst = ShowTableView(pDoc)->GetParentFrame();
    CFrameWnd* pSecond = ShowTableView(pDoc)->GetParentFrame();
    ASSERT_EQ(MainFrame().MDIGetActive(), pSecond);

    pSecond->ActivateFrame(SW_HIDE);

    // The client also holds the document's own hidden frame, which must be passed over.
    EXPECT_EQ(MainFrame().MDIGetActive(), pFirst);
}

TEST_F(DocView, AFramesCloseProcedureMayKeepItOpen)
{
    CFrameWnd* pChild = ShowTableView(NewDocument())->GetParentFrame();
    // The handle is taken beforehand because the frame object would be deleted with its window if
    // the close went through.
    HWND hWndChild = pChild->m_hWnd;
    pChild->m_lpfnCloseProc = DeclineClose;

    pChild->SendMessage(WM_CLOSE);
    PumpMessages();

    EXPECT_TRUE(::IsWindow(hWndChild));
    // Lets the frame close normally when the test is cleaned up.
    pChild->m_lpfnCloseProc = nullptr;
}

// A frame that goes with child frames still in its client (a program
// closed with a window hidden, a test's end) destroys them through the
// client before the client itself goes. The system's client lets go of its
// list of children at its own WM_DESTROY, which the cascade sends before
// the children's; a child's default procedure then read the freed list, and
// gave windows of other programs the ids of Window menu entries.
TEST_F(DocView, AFrameThatGoesDestroysTheChildrenOfItsClientBeforeTheClient)
{
    auto* pFrame = new CMDIFrameWnd;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_TESTMAIN));
    const HWND hWndClient = pFrame->m_hWndMDIClient;
    HWND aChildren[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* pChild = new CMDIChildWnd;
        // The first child is visible and the second hidden, since both kinds have to go before the
        // client.
        const DWORD dwVisible = i == 0 ? WS_VISIBLE : 0;
        ASSERT_TRUE(pChild->Create(nullptr, "Child", WS_CHILD | dwVisible | WS_OVERLAPPEDWINDOW,
                                   CFrameWnd::rectDefault, pFrame));
        // The child objects delete themselves with their windows, so only the handles can be used
        // after the destruction.
        aChildren[i] = pChild->m_hWnd;
    }
    g_destroyedInOrder.clear();
    // Installed after the windows are made and for this thread only, so the list holds just what
    // the destruction below causes.
    g_hDestroyHook = ::SetWindowsHookEx(WH_CALLWNDPROC, &NoteDestroy, nullptr, ::GetCurrentThreadId());

    pFrame->DestroyWindow();
    ::UnhookWindowsHookEx(g_hDestroyHook);
    PumpMessages();

    // Without this check a client that was never noted would get the place behind all others and
    // the comparisons below would pass for nothing.
    ASSERT_LT(PlaceInOrder(hWndClient), g_destroyedInOrder.size());
    for (HWND hWndChild : aChildren) {
        EXPECT_FALSE(::IsWindow(hWndChild));
        // Noted as child, child, client, the places are 0, 1 and 2 and both children pass. A child
        // that was never noted gets the size of the list and fails.
        EXPECT_LT(PlaceInOrder(hWndChild), PlaceInOrder(hWndClient));
    }
}
