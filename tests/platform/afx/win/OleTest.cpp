// OLE in the framework: initialisation, the message filter's answers, the
// data object over the real clipboard and over a drag's data, the drop
// target registered for a window, driven as OLE drives it, its registration
// held until the window can take drops, COM's remoting started ahead on a
// thread of its own, with the auto-scroll of a view, and the drop source from the press to the drop.
//
// Not tested here: busy and not-responding dialogs (there are none).
#include "AfxHeldFileWait.h"
#include "AfxModalState.h"
#include "CDragAutoScroll.h"
#include "COleDropSource.h"
#include "COleDropTargetHold.h"
#include "COleRemotingAhead.h"
#include "TestSupport.h"
#include "support/CTestDataObject.h"
#include "tests/support/SessionClipboard.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <atomic>
#include <cstring>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every test calls AfxOleInit again on the same thread, so the tests built on this fixture rely on
// a repeated call succeeding.
class OleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxOleInit()); }
};

// --- initialisation and message filter ------------------------------------------

TEST_F(OleTest, InitialisesOnceAndKeepsOneMessageFilter)
{
    // The pointer is compared before and after a second AfxOleInit: a new filter would lose the
    // busy states and replies set on the first.
    COleMessageFilter* pFilter = AfxOleGetMessageFilter();
    ASSERT_NE(pFilter, nullptr);
    EXPECT_TRUE(AfxOleInit());
    EXPECT_EQ(AfxOleGetMessageFilter(), pFilter);
    EXPECT_TRUE(AfxOleIsInitialized());
}

TEST(COleMessageFilter, TakesCallsUnlessBusyAndNewFromOutside)
{
    struct Row {
        int nBusyStates;
        DWORD dwCallType;
        DWORD dwExpected;
    };
    // While busy the filter puts off just the two top-level call types, which start something new
    // from outside. A nested call comes back while this thread waits for a call of its own, and
    // putting it off could leave both sides waiting, so it is handled even when busy; an
    // asynchronous one is handled too.
    const Row rows[] = {
        {0, CALLTYPE_TOPLEVEL, SERVERCALL_ISHANDLED},
        {0, CALLTYPE_NESTED, SERVERCALL_ISHANDLED},
        {1, CALLTYPE_TOPLEVEL, SERVERCALL_RETRYLATER},
        {1, CALLTYPE_TOPLEVEL_CALLPENDING, SERVERCALL_RETRYLATER},
        {1, CALLTYPE_NESTED, SERVERCALL_ISHANDLED},
        {1, CALLTYPE_ASYNC_CALLPENDING, SERVERCALL_ISHANDLED},
        {2, CALLTYPE_TOPLEVEL, SERVERCALL_RETRYLATER},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "busy " << row.nBusyStates << ", call type " << row.dwCallType);
        COleMessageFilter filter;
        for (int i = 0; i < row.nBusyStates; ++i)
            filter.BeginBusyState();
        EXPECT_EQ(filter.HandleInComingCall(row.dwCallType, nullptr, 0, nullptr), row.dwExpected);
    }
}

TEST(COleMessageFilter, StaysBusyUntilTheLastBusyStateEnds)
{
    COleMessageFilter filter;
    // The reply given while busy can be chosen; without this call it is SERVERCALL_RETRYLATER, as
    // the table above shows. Busy states are counted: two begun and one ended leave one, so the
    // call is still rejected, and the second end brings the count to 0 and the call is taken.
    filter.SetBusyReply(SERVERCALL_REJECTED);
    filter.BeginBusyState();
    filter.BeginBusyState();
    filter.EndBusyState();
    EXPECT_EQ(filter.HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr), DWORD(SERVERCALL_REJECTED));
    filter.EndBusyState();
    EXPECT_EQ(filter.HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr), DWORD(SERVERCALL_ISHANDLED));
}

TEST(COleMessageFilter, RetriesABusyServerAndGivesUpOnlyWhereTheUserCouldHaveChosen)
{
    // RetryRejectedCall answers COM with a number of milliseconds or with kCancelCall. COM takes a
    // value below 100, such as 25, as "try again at once", so the elapsed time in dwTickCount is
    // what ends the retries.
    const DWORD kRetry = 25;
    const DWORD kCancel = COleMessageFilter::kCancelCall;
    const DWORD kTimeout = COleMessageFilter::kRetryTimeout;
    struct Row {
        BOOL bBusyDialog;
        DWORD dwTickCount;
        DWORD dwRejectType;
        DWORD dwExpected;
    };
    // The limit is exact: with the busy dialog enabled the call is still retried at kTimeout - 1
    // and given up at kTimeout. With the dialog disabled it goes on being retried even at ten
    // times that. A server that rejects, instead of asking for a later try, is given up at once in
    // both settings.
    const Row rows[] = {
        {TRUE, 0, SERVERCALL_RETRYLATER, kRetry},
        {TRUE, kTimeout - 1, SERVERCALL_RETRYLATER, kRetry},
        {TRUE, kTimeout, SERVERCALL_RETRYLATER, kCancel},
        {FALSE, kTimeout, SERVERCALL_RETRYLATER, kRetry},
        {FALSE, 10 * kTimeout, SERVERCALL_RETRYLATER, kRetry},
        {TRUE, 0, SERVERCALL_REJECTED, kCancel},
        {FALSE, 0, SERVERCALL_REJECTED, kCancel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "dialog " << row.bBusyDialog << ", after " << row.dwTickCount
                                        << " ms, reject type " << row.dwRejectType);
        COleMessageFilter filter;
        filter.SetRetryReply(kRetry);
        filter.EnableBusyDialog(row.bBusyDialog);
        EXPECT_EQ(filter.RetryRejectedCall(nullptr, row.dwTickCount, row.dwRejectType), row.dwExpected);
    }
}

// --- data object ------------------------------------------------------------------

std::vector<std::string> DroppedFiles(HGLOBAL hDrop)
{
    // Copies the paths out of the drop handle and leaves the handle to the caller, who has to free
    // it. The index 0xFFFFFFFF asks DragQueryFileA for the number of files instead of a name.
    std::vector<std::string> files;
    const UINT nCount = ::DragQueryFileA(static_cast<HDROP>(hDrop), 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < nCount; ++i) {
        // Cleared for each file, so a query that fails adds an empty string and not the path
        // before it. A path that does not fit into MAX_PATH characters is cut off.
        char szPath[MAX_PATH] = {};
        ::DragQueryFileA(static_cast<HDROP>(hDrop), i, szPath, MAX_PATH);
        files.push_back(szPath);
    }
    return files;
}

// The file list on the clipboard, read through a data object; empty when
// the clipboard offers none.
std::vector<std::string> ClipboardFiles()
{
    COleDataObject data;
    // Three cases give the same empty list: no clipboard data to attach, no file list among the
    // formats, and a file list that is offered but cannot be delivered. A caller cannot tell them
    // apart.
    if (!data.AttachClipboard() || !data.IsDataAvailable(CF_HDROP))
        return {};
    HGLOBAL hDrop = data.GetGlobalData(CF_HDROP);
    if (hDrop == nullptr)
        return {};
    std::vector<std::string> files = DroppedFiles(hDrop);
    ::GlobalFree(hDrop);
    return files;
}

// Another program's call while a save waits for a held file: it reaches
// the thread as COM's message, and is answered while the wait goes on (the
// message filter tells it to retry later, which Wine's COM does not honour:
// the program's own objects check the modal state themselves); held until
// the wait ended, the caller waited the whole wait (3 s) for its answer.
// The caller here is another apartment of the process, whose calls come in
// as another program's do.
TEST_F(OleTest, ACallDuringAHeldFileWaitIsAnsweredWhileTheWaitGoesOn)
{
    CTestDataObject source;
    source.SetText("held");
    IStream* pStream = nullptr;
    // The source belongs to this thread's apartment, so its pointer cannot simply be handed to the
    // caller's. The stream carries it across, and the caller's CoGetInterfaceAndReleaseStream uses
    // the stream up.
    ASSERT_EQ(S_OK, ::CoMarshalInterThreadInterfaceInStream(IID_IDataObject, source.GetInterface(), &pStream));
    std::atomic<bool> bCalling{false}, bAnswered{false}, bDone{false};
    HRESULT hrCall = S_OK;
    std::thread caller([&] {
        ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        IDataObject* pData = nullptr;
        if (SUCCEEDED(::CoGetInterfaceAndReleaseStream(pStream, IID_IDataObject, reinterpret_cast<void**>(&pData)))) {
            FORMATETC format = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
            // Set right before the call and not after it, because the call blocks until this
            // test's thread handles COM's messages, and that thread does not start its wait before
            // it sees the flag.
            bCalling = true;
            hrCall = pData->QueryGetData(&format);
            bAnswered = true;
            pData->Release();
        }
        // Set once more for the case that unmarshalling failed; otherwise the loop below would
        // spin forever.
        bCalling = true;
        ::CoUninitialize();
        // Set last: the proxy's release and CoUninitialize may need an answer from the test's
        // thread as well, so that thread has to go on pumping until they are through.
        bDone = true;
    });
    // This loop sleeps without pumping, so the call cannot be answered here. Whatever answers it
    // before the flag is read below happened inside AfxWaitForHeldFile.
    while (!bCalling)
        ::Sleep(10);

    AfxWaitForHeldFile(3000);
    // Copied before the pumping below, which would answer a call the wait had held back and so
    // hide the failure.
    const bool bAnsweredWithinTheWait = bAnswered;

    // Pumps so that a call still pending can finish and the thread can be joined, for at most 10
    // seconds. The unsigned difference of the tick counts stays right when the counter wraps.
    for (const DWORD dwStart = ::GetTickCount(); !bDone && ::GetTickCount() - dwStart < 10000;) {
        PumpMessages(FALSE);
        ::Sleep(10);
    }
    ASSERT_TRUE(bDone) << "the caller never ended";
    caller.join();
    // What the call answered is not checked, since a refusal is an answer too; hrCall just goes
    // into the message. It is read after the join, when the caller no longer writes to it.
    EXPECT_TRUE(bAnsweredWithinTheWait) << "the call waited for the end of the wait, answered 0x" << std::hex
                                        << static_cast<unsigned long>(hrCall);
}

// Copies the text and leaves the block to the caller. A handle that cannot be locked, a null one
// included, gives an empty string, so a comparison fails instead of crashing.
std::string GlobalText(HGLOBAL hGlobal)
{
    const char* psz = static_cast<const char*>(::GlobalLock(hGlobal));
    std::string sText = psz != nullptr ? psz : "";
    ::GlobalUnlock(hGlobal);
    return sText;
}

// A fatal failure in here ends just this helper; the test that called it goes on to its own checks
// of the clipboard.
void PutTextOnClipboard(const char* pszText)
{
    ASSERT_TRUE(PutTextOnTheSessionClipboard(pszText));
}

TEST_F(OleTest, ReadsTextThatAProgramPutOnTheClipboard)
{
    PutTextOnClipboard("Measurement Setup");
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(data.IsDataAvailable(CF_HDROP));
    // The two ways to read data differ in who cleans up and how: GetGlobalData hands over a plain
    // memory handle for GlobalFree, GetData a storage medium for ReleaseStgMedium. For a format
    // that is not offered the first answers null and the second FALSE.
    HGLOBAL hText = data.GetGlobalData(CF_TEXT);
    ASSERT_NE(hText, nullptr);
    EXPECT_EQ(GlobalText(hText), "Measurement Setup");
    ::GlobalFree(hText);
    EXPECT_EQ(data.GetGlobalData(CF_HDROP), nullptr);

    STGMEDIUM medium;
    ASSERT_TRUE(data.GetData(CF_TEXT, &medium));
    ASSERT_EQ(medium.tymed, DWORD(TYMED_HGLOBAL));
    EXPECT_EQ(GlobalText(medium.hGlobal), "Measurement Setup");
    ::ReleaseStgMedium(&medium);
    EXPECT_FALSE(data.GetData(CF_HDROP, &medium));
}

TEST_F(OleTest, ListsTheClipboardFormats)
{
    PutTextOnClipboard("abc");
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    data.BeginEnumFormats();
    BOOL bText = FALSE;
    FORMATETC formatEtc;
    // The list is searched for CF_TEXT and not compared as a whole, because Windows adds formats
    // it can convert text into. A null ptd means the format is tied to no device, which also
    // leaves no device description to free.
    while (data.GetNextFormat(&formatEtc)) {
        EXPECT_EQ(formatEtc.ptd, nullptr);
        bText = bText || formatEtc.cfFormat == CF_TEXT;
    }
    EXPECT_TRUE(bText);
}

TEST_F(OleTest, ReadsAFileListThatOlePutOnTheClipboard)
{
    CTestDataObject source;
    source.SetFiles({"C:\\data\\a.vsf", "C:\\data\\room 2.sdf"});
    ASSERT_EQ(::OleSetClipboard(source.GetInterface()), S_OK);
    // The paths are copied into strings before the clipboard is cleared and compared after it, so
    // the clearing also happens when the list is wrong.
    const std::vector<std::string> files = ClipboardFiles();
    // The clipboard lets go of the source before the source goes.
    EXPECT_EQ(::OleSetClipboard(nullptr), S_OK);
    EXPECT_EQ(files, (std::vector<std::string>{"C:\\data\\a.vsf", "C:\\data\\room 2.sdf"}));
}

TEST_F(OleTest, ReleasesAnAttachedDataObjectOnlyWhenAskedTo)
{
    CTestDataObject source;
    IDataObject* pSource = source.GetInterface();
    for (BOOL bAutoRelease : {TRUE, FALSE}) {
        SCOPED_TRACE(bAutoRelease);
        // This reference stands for the one an attached object may own. With bAutoRelease the data
        // object gives it back when it is destroyed; without, it is still there and the test
        // releases it at the end of the round.
        pSource->AddRef();
        {
            COleDataObject data;
            data.Attach(pSource, bAutoRelease);
        }
        // AddRef answers the count with its own reference included, so one is taken off: 0 remain
        // after an automatic release, 1 without. The extra reference is dropped right away.
        const ULONG nRefsAfter = pSource->AddRef() - 1;
        pSource->Release();
        EXPECT_EQ(nRefsAfter, bAutoRelease ? 0u : 1u);
        if (!bAutoRelease)
            pSource->Release();
    }
}

// --- drop target ------------------------------------------------------------------

class CDropWnd : public CWnd {
public:
    // Visible and at a fixed place on the screen, because OLE looks for the drop target in the
    // window under the pointer.
    BOOL CreateTopLevel()
    {
        return CreateEx(0, AfxRegisterWndClass(0), "Drop", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                        200, nullptr, nullptr);
    }
};

// Answers as the test sets and records what it was given.
class CRecordingDropTarget : public COleDropTarget {
public:
    // Enter and over share m_answer, which a test may change between two steps to see which of
    // them decided the effect.
    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override
    {
        Record("enter", pWnd, pDataObject, point);
        return m_answer;
    }
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override
    {
        Record("over", pWnd, pDataObject, point);
        return m_answer;
    }
    // The files are read during the drop, while the data object is at hand, and kept as strings.
    // GetGlobalData gives a handle of this method's own, which is freed here.
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override
    {
        Record("drop", pWnd, pDataObject, point);
        m_dropEffect = dropEffect;
        HGLOBAL hDrop = pDataObject->GetGlobalData(CF_HDROP);
        if (hDrop != nullptr) {
            m_files = DroppedFiles(hDrop);
            ::GlobalFree(hDrop);
        }
        return m_bDropResult;
    }
    void OnDragLeave(CWnd* pWnd) override { m_log.push_back("leave"); }

    DROPEFFECT m_answer = DROPEFFECT_COPY;
    BOOL m_bDropResult = TRUE;
    std::vector<std::string> m_log;
    CPoint m_point;
    BOOL m_bFileList = FALSE;
    HWND m_hWndSeen = nullptr;
    DROPEFFECT m_dropEffect = DROPEFFECT_NONE;
    std::vector<std::string> m_files;

private:
    // The log grows with every step, while window, point and file list flag hold those of the last
    // step. After a drop they therefore tell about the drop, not the enter.
    void Record(const char* pszStep, CWnd* pWnd, COleDataObject* pDataObject, CPoint point)
    {
        m_log.push_back(pszStep);
        m_hWndSeen = pWnd->GetSafeHwnd();
        m_point = point;
        m_bFileList = pDataObject->IsDataAvailable(CF_HDROP);
    }
};

// A drag source that holds the pointer on its place: while the display has
// taken the pointer elsewhere (under load Wine takes a moved pointer back to
// the display's when its desktop lacks the X focus) it puts it back and goes
// on dragging, for some seconds; then the inner source decides, or without
// one it drops at once, as a user letting go of the button.
class CPointerHoldingSource : public IDropSource {
public:
    CPointerHoldingSource(CPoint place, IDropSource* pInner) : m_place(place), m_pInner(pInner) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) override
    {
        *ppvObject = IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropSource) ? this : nullptr;
        return *ppvObject != nullptr ? S_OK : E_NOINTERFACE;
    }
    // The counts are fixed and QueryInterface takes no reference: the object lives on the stack of
    // DragFilesOntoTheWindow and outlasts the DoDragDrop call that uses it, so nobody may delete
    // it through Release.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL bEscape, DWORD dwKeyState) override
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        // Looked at anew on each call, so the flag left after the drag tells whether the pointer
        // was in place when it was let go. S_OK keeps the drag going while the pointer is being
        // put back. After 100 put-backs the next look away from the place no longer delays the
        // end: the drag is decided as usual with m_bHeld FALSE, and DragFilesOntoTheWindow then
        // reports no effect.
        m_bHeld = cursor == m_place;
        if (!m_bHeld && ++m_nPutBacks <= kMaxPutBacks) {
            ::SetCursorPos(m_place.x, m_place.y);
            return S_OK;
        }
        return m_pInner != nullptr ? m_pInner->QueryContinueDrag(bEscape, dwKeyState) : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD dwEffect) override
    {
        return m_pInner != nullptr ? m_pInner->GiveFeedback(dwEffect) : DRAGDROP_S_USEDEFAULTCURSORS;
    }

    BOOL m_bHeld = FALSE;  // the pointer was on its place when the source last looked

private:
    static constexpr int kMaxPutBacks = 100;
    const CPoint m_place;
    IDropSource* const m_pInner;
    int m_nPutBacks = 0;
};

class DropTargetTest : public OleTest {
protected:
    // The target is registered after the window exists, since a registration belongs to a window
    // handle. Tests that need an unregistered window revoke it first.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OleTest::SetUp());
        ASSERT_TRUE(m_wnd.CreateTopLevel());
        ASSERT_TRUE(m_target.Register(&m_wnd));
        m_fileSource.SetFiles({"C:\\data\\a.vsf"});
    }
    void TearDown() override
    {
        // Some tests destroy the window themselves, and then there is no handle left to destroy.
        if (m_wnd.m_hWnd != nullptr)
            m_wnd.DestroyWindow();
    }

    // A screen point 10, 20 pixels into the window's client area.
    POINTL ScreenPoint() const
    {
        // The steps take screen points, as OLE passes them, while the target's members get client
        // points; a check for CPoint(10, 20) therefore covers the way there and back.
        POINT point = {10, 20};
        ::ClientToScreen(m_wnd.m_hWnd, &point);
        return {point.x, point.y};
    }

    // Drags the files through OLE from ScreenPoint(), the pointer held
    // there, and lets go as pInner says (at once without one): the drop's
    // effect, or none when the display kept its pointer elsewhere.
    std::optional<DWORD> DragFilesOntoTheWindow(IDropSource* pInner = nullptr)
    {
        const POINTL pt = ScreenPoint();
        CPointerHoldingSource source(CPoint(pt.x, pt.y), pInner);
        ::SetCursorPos(pt.x, pt.y);
        DWORD dwEffect = DROPEFFECT_NONE;
        // Expects the drag to end in a drop, also when the pointer went astray, so an inner source
        // that cancels does not fit here. The effect counts only if the pointer was held;
        // otherwise the drop may have gone to some other window.
        EXPECT_EQ(::DoDragDrop(Files(), &source, DROPEFFECT_COPY, &dwEffect), DRAGDROP_S_DROP);
        if (!source.m_bHeld)
            return std::nullopt;
        return dwEffect;
    }

    IDataObject* Files() { return m_fileSource.GetInterface(); }

    // First, so that it outlives the window and the target that may hold it.
    CTestDataObject m_fileSource;
    CDropWnd m_wnd;
    CRecordingDropTarget m_target;
};

TEST_F(DropTargetTest, GivesEachStepTheDataAndTheClientPoint)
{
    // The effect goes in as what the source allows and comes out as what the target takes, so it
    // has to be set again before every step. Left at COPY from the enter, the over could not show
    // that MOVE was dropped from the answer.
    DWORD dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(m_target.DragEnter(Files(), MK_LBUTTON, ScreenPoint(), &dwEffect), S_OK);
    EXPECT_EQ(dwEffect, DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(m_target.m_hWndSeen, m_wnd.m_hWnd);
    EXPECT_EQ(m_target.m_point, CPoint(10, 20));
    EXPECT_TRUE(m_target.m_bFileList);

    dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(m_target.DragOver(MK_LBUTTON, ScreenPoint(), &dwEffect), S_OK);
    EXPECT_EQ(dwEffect, DWORD(DROPEFFECT_COPY));
    EXPECT_TRUE(m_target.m_bFileList);

    dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(m_target.Drop(Files(), 0, ScreenPoint(), &dwEffect), S_OK);
    EXPECT_EQ(dwEffect, DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(m_target.m_dropEffect, DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(m_target.m_files, std::vector<std::string>{"C:\\data\\a.vsf"});
    // Drop asks OnDragOver once more before OnDrop, hence the second "over". The effect handed to
    // OnDrop comes from that last answer.
    EXPECT_EQ(m_target.m_log, (std::vector<std::string>{"enter", "over", "over", "drop"}));
}

TEST_F(DropTargetTest, AnswersOnlyWhatTheSourceAllows)
{
    struct Row {
        DROPEFFECT answer;
        DWORD dwAllowed;
        DWORD dwExpected;
    };
    // The answer is cut down to the effects the source allows: MOVE against COPY leaves nothing.
    // The scroll flag is exempt and passes although the source does not list it, because it
    // reports what the window is doing and not what happens to the data.
    const Row rows[] = {
        {DROPEFFECT_COPY, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY},
        {DROPEFFECT_MOVE, DROPEFFECT_COPY, DROPEFFECT_NONE},
        {DROPEFFECT_NONE, DROPEFFECT_COPY, DROPEFFECT_NONE},
        {DROPEFFECT_COPY | DROPEFFECT_SCROLL, DROPEFFECT_COPY, DROPEFFECT_COPY | DROPEFFECT_SCROLL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "answer " << row.answer << ", allowed " << row.dwAllowed);
        m_target.m_answer = row.answer;
        DWORD dwEffect = row.dwAllowed;
        m_target.DragEnter(Files(), MK_LBUTTON, ScreenPoint(), &dwEffect);
        EXPECT_EQ(dwEffect, row.dwExpected);
        // Ends the drag, so that the next row's DragEnter starts a new one and not a second enter
        // into this one.
        m_target.DragLeave();
    }
}

TEST_F(DropTargetTest, ADropWhereNothingIsTakenLeavesInsteadOfDropping)
{
    DWORD dwEffect = DROPEFFECT_COPY;
    m_target.DragEnter(Files(), MK_LBUTTON, ScreenPoint(), &dwEffect);
    // The window took the data on entering and refuses it now. The log's "over" shows that Drop
    // asked again and, on the refusal, left the target instead of relying on the first answer.
    m_target.m_answer = DROPEFFECT_NONE;
    dwEffect = DROPEFFECT_COPY;
    m_target.Drop(Files(), 0, ScreenPoint(), &dwEffect);
    EXPECT_EQ(dwEffect, DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(m_target.m_log, (std::vector<std::string>{"enter", "over", "leave"}));
}

// A drag over the window while a box, a dialog of another window or a
// wait of the program is up: the window takes nothing and the drop runs
// nothing, as a command beneath it does not run; a drop into the dialog's
// own window is taken. Once the state has ended the same drop runs.
TEST_F(DropTargetTest, AWindowBeneathABoxADialogOrAWaitTakesNoDrop)
{
    CDropWnd dialog;
    ASSERT_TRUE(dialog.CreateTopLevel());
    struct Row {
        const char* pszState;
        CModalState::Kind nKind;
        const CWnd* pModalWnd;
        std::vector<std::string> taken;
    };
    // Only a dialog can let a drop through, and just when the modal window is the one dragged
    // over. For the same kind with another window, and for the kinds that have no window, nothing
    // is taken.
    const Row rows[] = {
        {"a box", CModalState::kMessageBox, nullptr, {}},
        {"a dialog of another window", CModalState::kDialog, &dialog, {}},
        {"a dialog of this window", CModalState::kDialog, &m_wnd, {"enter", "over", "over", "drop"}},
        {"a save's wait", CModalState::kHeldFileWait, nullptr, {}},
        {"a wait for the user", CModalState::kWaitForTheUser, nullptr, {}},
    };
    // Each step gets its own effect variable that starts at COPY, so a step that failed to write
    // NONE would show up as COPY in the result.
    const auto dragAndDrop = [this] {
        DWORD dwEnter = DROPEFFECT_COPY, dwOver = DROPEFFECT_COPY, dwDrop = DROPEFFECT_COPY;
        m_target.DragEnter(Files(), MK_LBUTTON, ScreenPoint(), &dwEnter);
        m_target.DragOver(MK_LBUTTON, ScreenPoint(), &dwOver);
        m_target.Drop(Files(), 0, ScreenPoint(), &dwDrop);
        return std::vector<DWORD>{dwEnter, dwOver, dwDrop};
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszState);
        m_target.m_log.clear();
        m_target.m_files.clear();
        std::vector<DWORD> effects;
        {
            // The state lasts as long as this object: the braces end it before the second drag
            // below, which has to be taken again.
            const CModalState modal(row.nKind, row.pModalWnd);
            effects = dragAndDrop();
        }
        const DWORD dwTaken = row.taken.empty() ? DROPEFFECT_NONE : DROPEFFECT_COPY;
        EXPECT_EQ(std::vector<DWORD>(3, dwTaken), effects);
        // "leave" is left out of the comparison, as this test asks whether the data was shown to
        // the window or dropped, not whether the target was told that the drag had gone.
        std::vector<std::string> logged;
        for (const std::string& sStep : m_target.m_log) {
            if (sStep != "leave")
                logged.push_back(sStep);
        }
        EXPECT_EQ(row.taken, logged);
        EXPECT_EQ(!row.taken.empty(), !m_target.m_files.empty());

        m_target.m_log.clear();
        EXPECT_EQ(std::vector<DWORD>(3, DWORD(DROPEFFECT_COPY)), dragAndDrop()) << "once the state has ended";
        EXPECT_EQ((std::vector<std::string>{"enter", "over", "over", "drop"}), m_target.m_log);
    }
}

// Another program's drop while a save waits for a held file (or a box is
// up): the target is left, nothing dropped.
TEST_F(DropTargetTest, ADropBeneathTheModalStateTakesNothing)
{
    DWORD dwEffect = DROPEFFECT_COPY;
    m_target.DragEnter(Files(), MK_LBUTTON, ScreenPoint(), &dwEffect);
    {
        // The state begins between enter and drop, so the target knows of the drag and has to be
        // told that it is over. Compared with a refused drop the "over" is missing: the modal
        // state is looked at before the target is asked.
        const CModalState modal(CModalState::kHeldFileWait);
        dwEffect = DROPEFFECT_COPY;
        m_target.Drop(Files(), 0, ScreenPoint(), &dwEffect);
    }
    EXPECT_EQ(dwEffect, DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(m_target.m_log, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(DropTargetTest, AFailedDropHasNoEffect)
{
    m_target.m_bDropResult = FALSE;
    DWORD dwEffect = DROPEFFECT_COPY;
    // Dropped without an enter before it. OnDragOver still answers COPY, so the NONE at the end
    // comes from OnDrop's FALSE alone; the source must not believe that its data was taken.
    m_target.Drop(Files(), 0, ScreenPoint(), &dwEffect);
    EXPECT_EQ(dwEffect, DWORD(DROPEFFECT_NONE));
}

TEST_F(DropTargetTest, AWindowTakesOneTargetOnly)
{
    // The refused registration must leave no trace in the second target: were it to count as
    // registered, it could later revoke the first one's hold on the window.
    CRecordingDropTarget second;
    EXPECT_FALSE(second.Register(&m_wnd));
    EXPECT_FALSE(second.IsRegistered());
}

TEST_F(DropTargetTest, DestroyingTheWindowRevokesItsTarget)
{
    // Kept before the destruction, which clears the window object's own handle. The target object
    // survives its window and can be registered for another one.
    const HWND hWnd = m_wnd.m_hWnd;
    m_wnd.DestroyWindow();
    EXPECT_FALSE(m_target.IsRegistered());

    CDropWnd other;
    ASSERT_TRUE(other.CreateTopLevel());
    EXPECT_TRUE(m_target.Register(&other));
    EXPECT_NE(other.m_hWnd, hWnd);
    other.DestroyWindow();
}

TEST_F(DropTargetTest, OleDeliversADragOverTheWindowToItsTarget)
{
    const std::optional<DWORD> effect = DragFilesOntoTheWindow();
    if (!effect)
        GTEST_SKIP() << "the display kept its pointer elsewhere";
    EXPECT_EQ(*effect, DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(m_target.m_files, std::vector<std::string>{"C:\\data\\a.vsf"});
    EXPECT_EQ(m_target.m_point, CPoint(10, 20));
}

TEST_F(DropTargetTest, ATargetRegisteredWhileHeldTakesDropsOnceTheLastHoldEnds)
{
    // SetUp has registered the target with OLE already; that has to be undone, so that the
    // registration below is made under the hold.
    m_target.Revoke();
    CDropWnd gone;
    ASSERT_TRUE(gone.CreateTopLevel());
    CRecordingDropTarget goneTarget;
    CRecordingDropTarget second;

    COleDropTargetHold hold;
    // Under a hold Register succeeds and the target counts as registered, although OLE does not
    // know of it yet, which OleHasDropTarget shows further down. The limit of one target per
    // window applies to such waiting registrations as well.
    ASSERT_TRUE(m_target.Register(&m_wnd));
    EXPECT_TRUE(m_target.IsRegistered());
    EXPECT_FALSE(second.Register(&m_wnd));
    ASSERT_TRUE(goneTarget.Register(&gone));
    // A window that goes while its registration waits takes the registration with it; otherwise
    // the end of the hold would try to register a target for a dead handle.
    gone.DestroyWindow();
    EXPECT_FALSE(goneTarget.IsRegistered());
    {
        // Holds nest: the end of the inner one registers nothing, because the outer one is still
        // in force.
        COleDropTargetHold inner;
    }
    EXPECT_FALSE(OleHasDropTarget(m_wnd.m_hWnd));

    // The last hold ends and the waiting target becomes known to OLE, while the one whose window
    // has gone stays unregistered.
    hold.End();
    EXPECT_TRUE(OleHasDropTarget(m_wnd.m_hWnd));
    EXPECT_FALSE(goneTarget.IsRegistered());
    const std::optional<DWORD> effect = DragFilesOntoTheWindow();
    if (!effect)
        GTEST_SKIP() << "the display kept its pointer elsewhere";
    EXPECT_EQ(m_target.m_files, std::vector<std::string>{"C:\\data\\a.vsf"});
}

// --- COM's remoting started ahead ------------------------------------------------

// Whether a new thread that entered no apartment finds one all the same: the
// multithreaded apartment another thread left behind.
bool ANewThreadFindsAnApartment()
{
    bool bFound = true;
    // The thread never initialises COM, so by itself it gets CO_E_NOTINITIALIZED. If the process
    // has a multithreaded apartment, such a thread counts as part of it and the call succeeds. The
    // join makes the reference to the local variable valid for as long as the thread writes to it.
    std::thread([&bFound] {
        APTTYPE type = APTTYPE_CURRENT;
        APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
        bFound = ::CoGetApartmentType(&type, &qualifier) != CO_E_NOTINITIALIZED;
    }).join();
    return bFound;
}

TEST_F(DropTargetTest, RemotingStartedAheadOnAThreadLeavesNoApartmentAndTheWindowStillTakesDrops)
{
    m_target.Revoke();
    // Checked first, because with an apartment already open the same check after the start would
    // blame the wrong code.
    ASSERT_FALSE(ANewThreadFindsAnApartment());
    // The thread stays until it has been looked at: an apartment it left
    // open would end only with it.
    std::promise<void> started;
    // Two promises put the threads in order: the first tells the test that remoting has been
    // started, the second lets the thread end once the check is done.
    std::promise<void> lookedAt;
    std::thread ahead([&started, &lookedAt] {
        COleRemotingAhead::StartOnThisThread();
        started.set_value();
        lookedAt.get_future().wait();
    });
    started.get_future().wait();
    EXPECT_FALSE(ANewThreadFindsAnApartment());
    lookedAt.set_value();
    ahead.join();

    ASSERT_TRUE(m_target.Register(&m_wnd));
    const std::optional<DWORD> effect = DragFilesOntoTheWindow();
    if (!effect)
        GTEST_SKIP() << "the display kept its pointer elsewhere";
    EXPECT_EQ(m_target.m_files, std::vector<std::string>{"C:\\data\\a.vsf"});
}

// A view takes drops through its own members.
class CDropView : public CView {
public:
    // Needed because OnDraw is pure virtual in CView; nothing here draws.
    void OnDraw(CDC*) override {}
    // LINK marks the answer as the view's own: the recording target in this fixture answers COPY
    // unless told otherwise.
    DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD, CPoint point) override
    {
        m_point = point;
        return pDataObject->IsDataAvailable(CF_HDROP) ? DROPEFFECT_LINK : DROPEFFECT_NONE;
    }
    CPoint m_point;
};

TEST_F(DropTargetTest, AViewAnswersThroughItsOwnMembers)
{
    auto* pView = new CDropView;  // deletes itself with its window
    ASSERT_TRUE(pView->Create(nullptr, "View", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_wnd, 1));
    // A plain drop target, with no overrides: registered for a view, it passes the steps on to the
    // view's members, with the point in the view's client area.
    COleDropTarget target;
    ASSERT_TRUE(target.Register(pView));
    POINT point = {5, 6};
    ::ClientToScreen(pView->m_hWnd, &point);
    // LINK has to be among the allowed effects, or the view's answer would be cut to NONE and the
    // test could not tell whether it was asked.
    DWORD dwEffect = DROPEFFECT_COPY | DROPEFFECT_LINK;
    target.DragEnter(Files(), MK_LBUTTON, {point.x, point.y}, &dwEffect);
    EXPECT_EQ(dwEffect, DWORD(DROPEFFECT_LINK));
    EXPECT_EQ(pView->m_point, CPoint(5, 6));
    target.DragLeave();
}

// --- auto-scroll ------------------------------------------------------------------

// A view with both scroll bars in mid range; it records its scroll steps and
// drag steps.
class CScrollingView : public CView {
public:
    BOOL CreateIn(CWnd* pParent)
    {
        if (!Create(nullptr, "Scroll", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, CRect(0, 0, 200, 150),
                    pParent, 2))
            return FALSE;
        SetBar(SB_HORZ, 50, 10);
        SetBar(SB_VERT, 50, 10);
        return TRUE;
    }
    // With a range of 0 to 100 the last position a bar can reach is 100 - page + 1, so a page of
    // 10 ends at 91. SIF_DISABLENOSCROLL disables a bar whose page covers the whole range instead
    // of removing it, which keeps the client area, and so the edges the tests aim at, the same.
    void SetBar(int nBar, int nPos, UINT nPage)
    {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        info.nMax = 100;
        info.nPage = nPage;
        info.nPos = nPos;
        ::SetScrollInfo(m_hWnd, nBar, &info, FALSE);
    }
    CPoint ClientCentre() const
    {
        CRect rect;
        GetClientRect(&rect);
        return rect.CenterPoint();
    }
    void OnDraw(CDC*) override {}
    DROPEFFECT OnDragEnter(COleDataObject*, DWORD, CPoint) override
    {
        m_log.push_back("enter");
        return DROPEFFECT_COPY;
    }
    // Not logged, unlike enter and leave, so the log shows just when the drop feedback comes and
    // goes and the scroll steps between.
    DROPEFFECT OnDragOver(COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
    void OnDragLeave() override { m_log.push_back("leave"); }

    std::vector<std::string> m_log;

protected:
    // An entry is the bar's letter and the scroll code as a number: SB_LINEUP is 0, so a line up
    // reads "v0" and a line to the left "h0".
    afx_msg void OnHScroll(UINT nSBCode, UINT, CScrollBar*) { m_log.push_back("h" + std::to_string(nSBCode)); }
    afx_msg void OnVScroll(UINT nSBCode, UINT, CScrollBar*) { m_log.push_back("v" + std::to_string(nSBCode)); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScrollingView, CView)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

class AutoScrollTest : public DropTargetTest {
protected:
    // The client rectangle is read after the bars have been set up, since they take their share of
    // the view's 200 by 150 pixels.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DropTargetTest::SetUp());
        m_pView = new CScrollingView;  // deletes itself with its window
        ASSERT_TRUE(m_pView->CreateIn(&m_wnd));
        m_pView->GetClientRect(&m_rectClient);
    }
    // The point comes in by value, so the conversion changes the copy and the caller's client
    // point stays as it was.
    POINTL ScreenPointOf(CPoint point) const
    {
        ::ClientToScreen(m_pView->m_hWnd, &point);
        return {point.x, point.y};
    }

    CScrollingView* m_pView = nullptr;
    CRect m_rectClient;
};

TEST_F(AutoScrollTest, ScrollsTowardTheEdgeWithinTheInsetWhereABarCanMove)
{
    const int inset = CDragAutoScroll::ScrollInset();
    const CRect rect = m_rectClient;
    const WORD kNone = CDragAutoScroll::kNoScroll;
    struct Row {
        const char* pszCase;
        CPoint point;
        int nVertPos;   // the vertical bar's position
        UINT nVertPage; // and page
        WORD wExpected;
    };
    // A direction packs both axes into one word: the horizontal code in the low byte, the vertical
    // one in the high byte, and 0xFF for an axis that does not scroll. SB_LINEUP and SB_LINEDOWN
    // serve for left and right too. The band is inset pixels deep: inset - 1 is its last column on
    // the left, right - inset its first on the right. A point outside the client area does not
    // scroll.
    const Row rows[] = {
        {"inside the inset", rect.CenterPoint(), 50, 10, kNone},
        {"top edge", CPoint(rect.CenterPoint().x, 1), 50, 10, MAKEWORD(0xFF, SB_LINEUP)},
        {"bottom edge", CPoint(rect.CenterPoint().x, rect.bottom - 1), 50, 10, MAKEWORD(0xFF, SB_LINEDOWN)},
        {"left edge", CPoint(inset - 1, rect.CenterPoint().y), 50, 10, MAKEWORD(SB_LINEUP, 0xFF)},
        {"right edge", CPoint(rect.right - inset, rect.CenterPoint().y), 50, 10, MAKEWORD(SB_LINEDOWN, 0xFF)},
        {"top left corner", CPoint(0, 0), 50, 10, MAKEWORD(SB_LINEUP, SB_LINEUP)},
        {"outside the client area", CPoint(rect.CenterPoint().x, -1), 50, 10, kNone},
        {"top edge, bar at its top", CPoint(rect.CenterPoint().x, 1), 0, 10, kNone},
        {"bottom edge, bar at its end", CPoint(rect.CenterPoint().x, rect.bottom - 1), 91, 10, kNone},
        {"bottom edge, page larger than the range", CPoint(rect.CenterPoint().x, rect.bottom - 1), 0, 200, kNone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // Just the vertical bar changes from row to row. At position 0 it cannot go up and at 91
        // not down, and with a page of 200 there is nothing to scroll, so the same edge points
        // give no direction.
        m_pView->SetBar(SB_VERT, row.nVertPos, row.nVertPage);
        EXPECT_EQ(CDragAutoScroll::DirectionAt(m_pView, row.point), row.wExpected);
    }
}

TEST_F(AutoScrollTest, StepsAfterTheDelayThenAfterEachIntervalAndAgainAfterTheDelayOnANewDirection)
{
    const DWORD delay = static_cast<DWORD>(CDragAutoScroll::ScrollDelay());
    const DWORD interval = static_cast<DWORD>(CDragAutoScroll::ScrollInterval());
    const WORD up = MAKEWORD(0xFF, SB_LINEUP);
    const WORD left = MAKEWORD(SB_LINEUP, 0xFF);
    CDragAutoScroll scroll;
    EXPECT_FALSE(scroll.IsScrolling());
    struct Step {
        WORD wDirection;
        DWORD dwNow;
        size_t nSteps;  // scroll messages so far
    };
    // A step comes when more than the waiting time has passed, not at the exact end: none at 1000
    // + delay, the first one millisecond later. From there the interval counts, again exceeded by
    // one. The change to left at 1000 + delay + 3 + interval starts the long delay anew, so its
    // first step comes delay + 1 later, at 1000 + 2 * delay + 4 + interval.
    const Step steps[] = {
        {up, 1000, 0},
        {up, 1000 + delay, 0},
        {up, 1000 + delay + 1, 1},
        {up, 1000 + delay + 1 + interval, 1},
        {up, 1000 + delay + 2 + interval, 2},
        {left, 1000 + delay + 3 + interval, 2},
        {left, 1000 + 2 * delay + 4 + interval, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "at " << step.dwNow);
        // The time is passed in, so the test needs neither a timer nor a sleep. The steps have to
        // come in rising order, since the scroller remembers the last one.
        scroll.Advance(m_pView, step.wDirection, step.dwNow);
        EXPECT_EQ(m_pView->m_log.size(), step.nSteps);
    }
    EXPECT_EQ(m_pView->m_log, (std::vector<std::string>{"v0", "v0", "h0"}));
    EXPECT_TRUE(scroll.IsScrolling());
    scroll.Stop();
    EXPECT_FALSE(scroll.IsScrolling());
}

TEST(CDragAutoScroll, AnswersScrollWithTheEffectOfTheKeysHeld)
{
    struct Row {
        DWORD dwKeyState;
        DROPEFFECT expected;
    };
    // Control and Shift together mean a link, so that pair has to be tested before either key
    // alone; otherwise it would come out as a copy or a move. Alt moves like Shift, and without a
    // key the answer is the scroll flag alone.
    const Row rows[] = {
        {MK_LBUTTON, DROPEFFECT_SCROLL},
        {MK_LBUTTON | MK_CONTROL | MK_SHIFT, DROPEFFECT_SCROLL | DROPEFFECT_LINK},
        {MK_LBUTTON | MK_CONTROL, DROPEFFECT_SCROLL | DROPEFFECT_COPY},
        {MK_LBUTTON | MK_SHIFT, DROPEFFECT_SCROLL | DROPEFFECT_MOVE},
        {MK_LBUTTON | MK_ALT, DROPEFFECT_SCROLL | DROPEFFECT_MOVE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "keys " << row.dwKeyState);
        EXPECT_EQ(CDragAutoScroll::EffectFor(row.dwKeyState), row.expected);
    }
}

// Near an edge the view's drop feedback goes (a leave) and the drag answers
// scroll; back inside it comes again (an enter) and the view answers.
TEST_F(AutoScrollTest, AViewScrollsNearItsEdgesInPlaceOfItsDropFeedback)
{
    COleDropTarget target;
    ASSERT_TRUE(target.Register(m_pView));
    // The scroll flag is not among the allowed effects, and yet it has to reach the source in the
    // answer near the edge.
    const DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_LINK;
    DWORD dwEffect = allowed;
    target.DragEnter(Files(), MK_LBUTTON, ScreenPointOf(m_pView->ClientCentre()), &dwEffect);
    EXPECT_EQ(dwEffect, DWORD(DROPEFFECT_COPY));

    dwEffect = allowed;
    target.DragOver(MK_LBUTTON | MK_CONTROL | MK_SHIFT, ScreenPointOf(CPoint(m_pView->ClientCentre().x, 1)),
                    &dwEffect);
    EXPECT_EQ(dwEffect, DWORD(DROPEFFECT_SCROLL | DROPEFFECT_LINK));

    dwEffect = allowed;
    target.DragOver(MK_LBUTTON, ScreenPointOf(m_pView->ClientCentre()), &dwEffect);
    EXPECT_EQ(dwEffect, DWORD(DROPEFFECT_COPY));
    // No scroll step appears in the log: the one DragOver near the edge does no more than start
    // the delay, and the return to the centre comes before it has passed.
    EXPECT_EQ(m_pView->m_log, (std::vector<std::string>{"enter", "leave", "enter"}));
    target.DragLeave();
}

// --- drop source ------------------------------------------------------------------

// A drop source whose start rectangle the test sets, as a data source does.
class CTestDropSource : public COleDropSource {
public:
    void SetStartRect(const CRect& rectScreen) { m_rectStartDrag = rectScreen; }
};

class DropSourceTest : public DropTargetTest {
protected:
    // Posts the messages, then runs OnBeginDrag with a start rectangle of
    // 2 pixels around the client point 50, 50 of the window.
    BOOL BeginDrag(const std::vector<MSG>& messages)
    {
        // The messages have to be in the queue before OnBeginDrag runs, because it waits in a loop
        // of its own and takes them from there in this order; nobody could post them once it
        // waits.
        for (const MSG& msg : messages)
            m_wnd.PostMessage(msg.message, msg.wParam, msg.lParam);
        CPoint press(50, 50);
        m_wnd.ClientToScreen(&press);
        // The right and bottom edges of a rectangle are outside it, hence the 3: client points
        // from 48 to 52 lie inside on both axes. So 52, 52 still counts as in place, and 60, 50 as
        // moved out.
        m_source.SetStartRect(CRect(press.x - 2, press.y - 2, press.x + 3, press.y + 3));
        return m_source.OnBeginDrag(&m_wnd);
    }
    static MSG Mouse(UINT message, int x, int y)
    {
        MSG msg = {};
        msg.message = message;
        msg.lParam = MAKELPARAM(x, y);
        return msg;
    }
    static MSG Message(UINT message, WPARAM wParam)
    {
        MSG msg = {};
        msg.message = message;
        msg.wParam = wParam;
        return msg;
    }

    CTestDropSource m_source;
};

TEST_F(DropSourceTest, BeginsADragWhenTheMouseLeavesTheStartRectangleOrTheDelayEnds)
{
    struct Row {
        const char* pszCase;
        std::vector<MSG> messages;
        BOOL bStarted;
    };
    // Every row ends with a message that decides the wait, or OnBeginDrag would not return. The
    // foreign timer in the last row decides nothing, so it needs the release after it. In the rows
    // for Escape and the right button the move to 90, 90 would start a drag if the first message
    // had not already ended the wait.
    const Row rows[] = {
        {"moved out", {Mouse(WM_MOUSEMOVE, 51, 52), Mouse(WM_MOUSEMOVE, 60, 50)}, TRUE},
        {"held for the delay", {Mouse(WM_MOUSEMOVE, 52, 52), Message(WM_TIMER, COleDropSource::nDragDelayTimerID)},
         TRUE},
        {"released in place", {Mouse(WM_MOUSEMOVE, 51, 50), Mouse(WM_LBUTTONUP, 51, 50)}, FALSE},
        {"Escape", {Message(WM_KEYDOWN, VK_ESCAPE), Mouse(WM_MOUSEMOVE, 90, 90)}, FALSE},
        {"right button", {Mouse(WM_RBUTTONDOWN, 50, 50), Mouse(WM_MOUSEMOVE, 90, 90)}, FALSE},
        {"another window's timer", {Message(WM_TIMER, 1), Mouse(WM_LBUTTONUP, 50, 50)}, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_EQ(BeginDrag(row.messages), row.bStarted);
        // The wait captures the mouse and has to give it back whether a drag began or not; a
        // capture left behind would keep the mouse from other windows.
        EXPECT_EQ(::GetCapture(), nullptr);
        // Clears what the wait left unread, such as the move after Escape; the next row would
        // otherwise start with it.
        PumpMessages(FALSE);
    }
}

TEST_F(DropSourceTest, DropsOnTheReleaseOfItsButtonAndCancelsOnEscapeOrTheOtherButton)
{
    IDropSource* pSource = m_source.GetInterface();
    // Before the drag began, a release is no drop and the cursor stays.
    EXPECT_EQ(pSource->QueryContinueDrag(FALSE, 0), DRAGDROP_S_CANCEL);
    EXPECT_EQ(pSource->GiveFeedback(DROPEFFECT_COPY), S_OK);

    struct Row {
        BOOL bEscape;
        DWORD dwKeyState;
        HRESULT expected;
    };
    const Row rows[] = {
        {FALSE, MK_LBUTTON, S_OK},
        {FALSE, MK_LBUTTON | MK_CONTROL, S_OK},
        {FALSE, 0, DRAGDROP_S_DROP},
        {TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL},
        {FALSE, MK_LBUTTON | MK_RBUTTON, DRAGDROP_S_CANCEL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "escape " << row.bEscape << ", keys " << row.dwKeyState);
        // Each row begins a new drag, by a move to 90, 90, far outside the start rectangle. The
        // source then watches the left button: other keys held with it do not matter, its release
        // drops, and a right button pressed as well cancels.
        ASSERT_TRUE(BeginDrag({Mouse(WM_MOUSEMOVE, 90, 90)}));
        EXPECT_EQ(pSource->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
        EXPECT_EQ(pSource->QueryContinueDrag(row.bEscape, row.dwKeyState), row.expected);
    }
}

// The whole drag through OLE: the press becomes a drag, OLE asks the source,
// which drops where the button is up, onto the window's target.
TEST_F(DropSourceTest, ADragThatBeganDropsThroughOleOntoTheTarget)
{
    ASSERT_TRUE(BeginDrag({Mouse(WM_MOUSEMOVE, 90, 90)}));
    // The real source decides here in place of the default drop. The mouse messages were posted
    // and no button is actually down, so OLE reports the button as released and the source answers
    // with a drop at its first say.
    const std::optional<DWORD> effect = DragFilesOntoTheWindow(m_source.GetInterface());
    if (!effect)
        GTEST_SKIP() << "the display kept its pointer elsewhere";
    EXPECT_EQ(*effect, DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(m_target.m_files, std::vector<std::string>{"C:\\data\\a.vsf"});
}

}  // namespace
