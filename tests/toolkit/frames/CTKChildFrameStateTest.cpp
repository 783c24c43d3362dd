// The child-frame records of the workspace state on the test main frame,
// with a child frame split in two rows: an untitled document reopens as a
// new untitled one with its place and splitter rows, an open document gets a
// second frame, a hidden frame comes back hidden, and a frame without
// splitter stores no rows.

#include "toolkit/frames/CTKChildFrameState.h"
#include "toolkit/frames/CTKSplitterColRowState.h"
#include "toolkit/frames/CTKWorkspaceState.h"

#include "CTestDoc.h"
#include "CTestView.h"
#include "TKFrameTestFixture.h"
#include "TestResources.h"

namespace {

// A child frame whose client is a splitter of two rows, one view each.
class CSplitChildFrame : public CMDIChildWnd {
    // The document template creates the frame through its runtime class, whose name is also what
    // the stored record keeps.
    DECLARE_DYNCREATE(CSplitChildFrame)
public:
    CSplitterWnd m_wndSplitter;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        // The base class is not called, so no single view is made beside the splitter. Both panes
        // use the template's view class and the same document, which gives every frame two views.
        // A failing step ends the chain and makes the frame's creation fail.
        return m_wndSplitter.CreateStatic(this, 2, 1) &&
            m_wndSplitter.CreateView(0, 0, pContext->m_pNewViewClass, CSize(100, 60), pContext) &&
            m_wndSplitter.CreateView(1, 0, pContext->m_pNewViewClass, CSize(100, 60), pContext);
    }
};

IMPLEMENT_DYNCREATE(CSplitChildFrame, CMDIChildWnd)

class CTKChildFrameStateTest : public TKFrameTestFixture {
protected:
    void SetUp() override
    {
        // Ends the set-up if the base fixture failed, before m_pApp is used.
        ASSERT_NO_FATAL_FAILURE(TKFrameTestFixture::SetUp());
        m_pSplitTemplate = new CMultiDocTemplate(IDR_TESTTABLE, RUNTIME_CLASS(CTestDoc),
                                                 RUNTIME_CLASS(CSplitChildFrame), RUNTIME_CLASS(CTestView));
        // The application owns the template from here on and deletes it, so the fixture keeps a
        // plain pointer.
        m_pApp->AddDocTemplate(m_pSplitTemplate);
    }

    void TearDown() override
    {
        // The documents and their frames have to go while the application and main window of the
        // base fixture still exist.
        m_pApp->CloseAllDocuments(TRUE);
        PumpMessages();
        TKFrameTestFixture::TearDown();
    }

    CSplitChildFrame* OpenUntitled()
    {
        // A null path makes the template create a new, untitled document.
        CDocument* pDoc = m_pSplitTemplate->OpenDocumentFile(nullptr, TRUE);
        EXPECT_NE(pDoc, nullptr);
        m_pDoc = pDoc;
        POSITION pos = pDoc->GetFirstViewPosition();
        // The view's direct parent is the splitter; GetParentFrame climbs past it to the child
        // frame.
        auto* pFrame = static_cast<CSplitChildFrame*>(pDoc->GetNextView(pos)->GetParentFrame());
        PumpMessages();
        return pFrame;
    }

    // The child frames of the main window, stored and read back.
    static std::unique_ptr<CTKWorkspaceState> StoreAndLoad()
    {
        // Bars and main window are left out, so only child frames are stored. Loading into a
        // second object means the tests see what survived the byte array, not the values first
        // computed.
        CTKWorkspaceState state;
        state.SetIncludeBars(FALSE);
        state.SetIncludeMainWindow(FALSE);
        EXPECT_TRUE(state.ComputeProperties());
        CByteArray data;
        EXPECT_TRUE(state.StoreToByteArray(data));
        auto pLoaded = std::make_unique<CTKWorkspaceState>();
        EXPECT_TRUE(pLoaded->LoadFromByteArray(data));
        return pLoaded;
    }

    static int CountFrames(CDocument* pDoc)
    {
        int nViews = 0;
        // GetNextView serves as the loop step, since it advances the position; the view it returns
        // is not needed.
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr; pDoc->GetNextView(pos))
            ++nViews;
        return nViews / 2;  // two views per split frame
    }

    CDocument* OnlyDocument()
    {
        POSITION pos = m_pSplitTemplate->GetFirstDocPosition();
        CDocument* pDoc = pos != nullptr ? m_pSplitTemplate->GetNextDoc(pos) : nullptr;
        // The position is null after the first document only if there is no second. With no
        // document at all it is null too, and the function returns null.
        EXPECT_EQ(pos, nullptr) << "one document";
        return pDoc;
    }

    CMultiDocTemplate* m_pSplitTemplate = nullptr;
    CDocument* m_pDoc = nullptr;  // of the last OpenUntitled
};

}  // namespace

TEST_F(CTKChildFrameStateTest, AnUntitledDocumentReopensNewWithItsPlaceAndSplitterRows)
{
    CSplitChildFrame* pFrame = OpenUntitled();
    pFrame->MoveWindow(10, 20, 300, 250);
    // Sets an ideal height of 90 and a minimum of 15, which the splitter applies only at the next
    // RecalcLayout.
    pFrame->m_wndSplitter.SetRowInfo(0, 90, 15);
    pFrame->m_wndSplitter.RecalcLayout();
    // Kept for the comparison at the end, because the frame itself is gone by then.
    WINDOWPLACEMENT placementStored = {};
    placementStored.length = sizeof(placementStored);
    pFrame->GetWindowPlacement(&placementStored);

    std::unique_ptr<CTKWorkspaceState> pState = StoreAndLoad();
    ASSERT_EQ(pState->m_pChildFrameStates->GetSize(), 1);
    const auto* pRecord = static_cast<CTKChildFrameState*>(pState->m_pChildFrameStates->GetAt(0));
    EXPECT_TRUE(pRecord->m_sPathName.IsEmpty());
    EXPECT_EQ(pRecord->m_sDocClassName, CString("CTestDoc"));
    EXPECT_EQ(pRecord->m_sFrameClassName, CString("CSplitChildFrame"));
    EXPECT_EQ(pRecord->m_sViewClassName, CString("CTestView"));
    EXPECT_EQ(pRecord->m_nVersion, 1);
    ASSERT_EQ(pRecord->m_pSplitterPaneStates->GetSize(), 3) << "two rows, one column";

    // With every document closed, the frame found below can only come from the record. pFrame must
    // not be used after this.
    m_pApp->CloseAllDocuments(TRUE);
    PumpMessages();
    ASSERT_TRUE(pState->ApplyChildFrames());
    PumpMessages();

    auto* pActive = static_cast<CSplitChildFrame*>(m_pFrame->MDIGetActive());
    ASSERT_NE(pActive, nullptr);
    // Checks the unchecked cast above before the splitter member is reached through it.
    ASSERT_TRUE(pActive->IsKindOf(RUNTIME_CLASS(CSplitChildFrame)));
    CDocument* pNewDoc = OnlyDocument();
    ASSERT_NE(pNewDoc, nullptr);
    EXPECT_TRUE(pNewDoc->GetPathName().IsEmpty());
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    pActive->GetWindowPlacement(&placement);
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(placementStored.rcNormalPosition));
    int cyIdeal = 0;
    int cyMin = 0;
    pActive->m_wndSplitter.GetRowInfo(0, cyIdeal, cyMin);
    // Only the minimum height is compared; the ideal height is read because GetRowInfo returns
    // both.
    EXPECT_EQ(cyMin, 15);
}

TEST_F(CTKChildFrameStateTest, AnOpenDocumentGetsASecondFrameAndAHiddenFrameComesBackHidden)
{
    CSplitChildFrame* pFrame = OpenUntitled();
    CDocument* pDoc = m_pDoc;
    // Only names the open document, without writing a file or adding to the recent files. The path
    // lets the record be matched with this document when it is applied.
    pDoc->SetPathName("C:\\Projects\\Wall 1.tst", FALSE);
    pFrame->ShowWindow(SW_HIDE);
    std::unique_ptr<CTKWorkspaceState> pState = StoreAndLoad();
    ASSERT_EQ(pState->m_pChildFrameStates->GetSize(), 1);
    EXPECT_EQ(static_cast<CTKChildFrameState*>(pState->m_pChildFrameStates->GetAt(0))->m_windowPlacement.showCmd,
              static_cast<UINT>(SW_HIDE));

    // The document is still open, so applying the record adds a frame to it: four views, hence two
    // frames, and still one document.
    ASSERT_TRUE(pState->ApplyChildFrames());
    PumpMessages();
    EXPECT_EQ(CountFrames(pDoc), 2);
    EXPECT_EQ(OnlyDocument(), pDoc);
    // Covers both frames, the one hidden by the test and the one made from the record.
    for (POSITION posView = pDoc->GetFirstViewPosition(); posView != nullptr;)
        EXPECT_FALSE(pDoc->GetNextView(posView)->GetParentFrame()->IsWindowVisible());
}

TEST_F(CTKChildFrameStateTest, AFrameWithoutSplitterStoresNoRows)
{
    CTKChildFrameState record;
    // Deletes itself when its window is destroyed at the end of the test.
    auto* pFrame = new CMDIChildWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "Plain", WS_CHILD | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150), m_pFrame));
    EXPECT_FALSE(record.ComputeProperties(pFrame)) << "no view, no document";
    EXPECT_EQ(record.m_pSplitterPaneStates->GetSize(), 0);
    // A frame without a splitter is no error for the pane reader by itself: it succeeds and adds
    // no records, while the record as a whole fails for lack of a view.
    EXPECT_TRUE(CTKSplitterColRowState::ComputeSplitterPanes(pFrame, *record.m_pSplitterPaneStates));
    EXPECT_EQ(record.m_pSplitterPaneStates->GetSize(), 0);
    pFrame->DestroyWindow();
}
