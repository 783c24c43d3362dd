/*
 * Starts and ends the application inside the test process and gives the window tests their tools
 * for driving it and reading its state. SetUp clears the registry profile and starts an
 * application object, and TearDown ends and destroys it; the helpers in between work on that one
 * object and its main frame. Actions are sent or posted as window messages and then pumped, so
 * that their effects are there when a helper returns. Toolbar and menu pictures are compared pixel
 * by pixel. Context menus are caught by a timer that notes their corner and closes them, passing
 * its results through two global points.
 */
#include "ShellWindowsFixture.h"

#include "CUserPresence.h"
#include "ScreenPixels.h"
#include "support/WindowOfAnotherThread.h"

#include <climits>
#include <cstdlib>

namespace {

// The profile of the application in this test program: named after the test
// program's file, under the program's own company key, so that the window
// test programs run side by side each on a profile of their own.
std::string TestProfileName()
{
    char szModule[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, szModule, MAX_PATH);
    // A path such as C:\bin\ShellTests.exe becomes "ShellTests". Without a backslash find_last_of
    // gives npos, and npos + 1 is 0, so nothing is erased; without a dot the whole name is kept.
    std::string sName(szModule);
    sName.erase(0, sName.find_last_of('\\') + 1);
    return sName.substr(0, sName.rfind('.'));
}

} // namespace

// Each test is a fresh start of the program: no profile, no project made.
// The window to pop up after a recalculation is "No change", so that a test
// finds only the windows it opened (the pop-up window's tests choose one).
void CShellWindowsTest::SetUp()
{
    ::RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\Kelvaron\\" + TestProfileName()).c_str());
    // A fatal assertion leaves only the function it stands in, so without this wrapper SetUp would
    // carry on after a failed start.
    ASSERT_NO_FATAL_FAILURE(StartApplication());
    m_pApp->m_nPopupWindow = 0;
}

void CShellWindowsTest::StartApplication()
{
    // The counter is static and outlives the application object, so it has to be set back for each
    // start within this process.
    CProjectDoc::SetProjectCounter(0);
    m_pApp = std::make_unique<CVestolarApp>();
    // MFC releases this string with free when the application object is destroyed, so it must be a
    // heap copy and not a pointer into the temporary string.
    m_pApp->m_pszProfileName = ::_strdup(TestProfileName().c_str());
    ASSERT_TRUE(StartTestApplication(*m_pApp));
}

void CShellWindowsTest::TearDown()
{
    // With no application there is nothing to end, which makes a second call harmless.
    if (m_pApp == nullptr)
        return;
    EndTestApplication(*m_pApp);
    m_pApp.reset();
    DiscardMessages();
}

void CShellWindowsTest::RestartApplication()
{
    // Unlike SetUp, a restart leaves the registry profile in place, so the new application meets
    // the settings of the old one. It does not set m_nPopupWindow to 0 again either.
    TearDown();
    StartApplication();
}

CVestolarDoc* CShellWindowsTest::NewProject(const std::vector<bool CReportInfo::*>& aFlags)
{
    CReportInfo method;
    for (bool CReportInfo::*pFlag : aFlags)
        method.*pFlag = true;
    method.m_sTreeTitle = "Method";
    CVestolarDoc* pDoc = App().NewProject(method, TRUE);
    PumpMessages();
    return pDoc;
}

void CShellWindowsTest::Command(UINT nID)
{
    SendCommand(MainFrame(), nID);
    PumpMessages();
}

void CShellWindowsTest::DisabledCommand(UINT nID)
{
    SendDisabledCommand(MainFrame(), nID);
    PumpMessages();
}

BOOL CShellWindowsTest::SaveWorkspaceOver(const CString& sPath)
{
    // The agreement is built from the save decision for this same path and handed over before the
    // save starts.
    App().AgreeToSaveOver(App().SaveDecisionFor(sPath).AgreementTo({}));
    return App().SaveWorkspaceTo(sPath);
}

std::string CShellWindowsTest::UseHelpFileOfTheWorkingFolder()
{
    char szFolder[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, szFolder);
    return UseHelpFile(std::string(szFolder) + "\\HelpTest_Vestolar.chm");
}

std::string CShellWindowsTest::UseMissingHelpFile()
{
    char szFolder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szFolder);
    // GetTempPath returns its folder with a closing backslash, so none is added here. The file is
    // then deleted in case an earlier run left one behind.
    const std::string sHelpFile = std::string(szFolder) + "VestolarMissingHelp.chm";
    ::DeleteFileA(sHelpFile.c_str());
    return UseHelpFile(sHelpFile);
}

std::string CShellWindowsTest::UseHelpFile(const std::string& sHelpFile)
{
    // The application owns this string and holds it on the C heap, so the old one is freed and a
    // fresh copy takes its place.
    std::free(const_cast<char*>(App().m_pszHelpFilePath));
    App().m_pszHelpFilePath = ::_strdup(sHelpFile.c_str());
    return sHelpFile;
}

namespace {

// Stands in for a menu item or button: the update handler's call to Enable is written down here
// instead of changing a control.
class CEnableRecorder : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        // CCmdUI::DoUpdate reads this flag to learn whether a handler has decided. If it stayed
        // FALSE, DoUpdate would call Enable again according to whether a command handler exists,
        // and a command just disabled would be recorded as enabled.
        m_bEnableChanged = TRUE;
    }

    BOOL m_bEnabled = TRUE;
};

} // namespace

bool CShellWindowsTest::PumpUntil(const std::function<bool()>& condition)
{
    return PumpMessagesUntil([] { PumpMessages(); }, condition);
}

void CShellWindowsTest::PumpAWhileUnless(const std::function<bool()>& condition)
{
    // Past the user's pause and the look after it that tells what is due.
    const DWORD dwEnd = ::GetTickCount() + CUserPresence::kPauseMs + 2 * CUserPresence::kPresenceRecheckMs;
    // The signed difference stays right when the tick count wraps around: with an end at 5 and a
    // present count of 0xFFFFFFF0 it is -21, so the time is not over. The result of the wait is
    // dropped, so callers must check their condition themselves.
    PumpUntil([&] { return condition() || static_cast<LONG>(::GetTickCount() - dwEnd) > 0; });
}

CPoint CShellWindowsTest::CaptionPoint()
{
    CRect frame;
    MainFrame().GetWindowRect(&frame);
    // A third of the way across keeps clear of the icon on the left and the buttons on the right;
    // vertically the point is half a caption height below the frame border.
    return CPoint(frame.left + frame.Width() / 3,
                  frame.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2);
}

bool CShellWindowsTest::IsCommandEnabled(UINT nID)
{
    CEnableRecorder state;
    state.m_nID = nID;
    // TRUE asks DoUpdate to disable a command that has no handler, so such a command is reported
    // as not enabled.
    state.DoUpdate(&MainFrame(), TRUE);
    return state.m_bEnabled != FALSE;
}

std::vector<std::string> CShellWindowsTest::ChildTexts(HTREEITEM hParent)
{
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    std::vector<std::string> aTexts;
    for (HTREEITEM hItem = tree.GetChildItem(hParent); hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem))
        aTexts.push_back(static_cast<LPCTSTR>(tree.GetItemText(hItem)));
    return aTexts;
}

// Looks at direct children only and returns the first match in tree order, or null when no child
// has the text.
HTREEITEM CShellWindowsTest::ChildWithText(HTREEITEM hParent, const char* lpszText)
{
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    for (HTREEITEM hItem = tree.GetChildItem(hParent); hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem)) {
        if (tree.GetItemText(hItem) == lpszText)
            return hItem;
    }
    return nullptr;
}

HTREEITEM CShellWindowsTest::LastLeaf(CVestolarDoc* pDoc, int nTableId)
{
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    HTREEITEM hLeaf = tree.GetChildItem(pDoc->GetTreeItems().GetTableItem(nTableId));
    // Stops on the item without a next sibling. A table item without children gives null at once.
    while (hLeaf != nullptr && tree.GetNextSiblingItem(hLeaf) != nullptr)
        hLeaf = tree.GetNextSiblingItem(hLeaf);
    return hLeaf;
}

void CShellWindowsTest::DragInTheTree(HTREEITEM hDragged, HTREEITEM hTarget)
{
    CMultiTree& tree = TreeBar().GetTreeCtrl();
    // Scrolling has to come before the rectangle is read: an item out of view has none, and
    // scrolling moves those in view.
    tree.EnsureVisible(hTarget);
    CRect rect;
    tree.GetItemRect(hTarget, &rect, TRUE);
    const CPoint target = rect.CenterPoint();
    // The tree control would send this notification to its parent when the user starts to drag, so
    // it is built by hand with the fields a handler may read.
    NMTREEVIEW notify = {};
    notify.hdr.hwndFrom = tree.GetSafeHwnd();
    notify.hdr.idFrom = static_cast<UINT_PTR>(tree.GetDlgCtrlID());
    notify.hdr.code = TVN_BEGINDRAG;
    notify.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
    notify.itemNew.hItem = hDragged;
    notify.itemNew.lParam = static_cast<LPARAM>(tree.GetItemData(hDragged));
    ::SendMessageA(::GetParent(tree.GetSafeHwnd()), WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
    // The moves are posted in the tree's client coordinates after the notification has returned,
    // so the drag is already under way when PumpMessages delivers them.
    tree.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(target.x, target.y));
    tree.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
    PumpMessages();
}

CPoint CShellWindowsTest::ScreenPointOf(HTREEITEM hItem)
{
    CTreeCtrl& tree = TreeBar().GetTreeCtrl();
    tree.EnsureVisible(hItem);
    CRect rect;
    tree.GetItemRect(hItem, &rect, TRUE);
    CPoint point = rect.CenterPoint();
    tree.ClientToScreen(&point);
    return point;
}

int CShellWindowsTest::ViewCount(CDocument* pDoc)
{
    int nCount = 0;
    // GetNextView moves pos on and sets it to null after the last view; the view it returns is not
    // needed.
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr; ++nCount)
        pDoc->GetNextView(pos);
    return nCount;
}

std::vector<CControlBar*> CShellWindowsTest::ToolBars()
{
    std::vector<CControlBar*> aBars;
    CMainFrame& frame = MainFrame();
    for (POSITION pos = frame.m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        auto* pBar = static_cast<CControlBar*>(frame.m_listControlBars.GetNext(pos));
        // Other control bars of the frame, such as a status bar, have different IDs and are left
        // out. Hidden toolbars are included, so callers filter with IsShown.
        if (pBar->GetDlgCtrlID() == AFX_IDW_TOOLBAR)
            aBars.push_back(pBar);
    }
    return aBars;
}

bool CShellWindowsTest::IsShown(CControlBar* pBar)
{
    // Reads the bar's own style bit, which, unlike IsWindowVisible, does not depend on the parent
    // windows being visible.
    return (pBar->GetStyle() & WS_VISIBLE) != 0;
}

void CShellWindowsTest::ExpectTheShownToolbarsDrawn()
{
    for (CControlBar* pBar : ToolBars()) {
        if (IsShown(pBar)) {
            EXPECT_EQ("", ScreenShowsWhatAWholePaintShows(pBar->GetSafeHwnd())) << "a toolbar";
        }
    }
}

std::vector<COLORREF> ListPicturePixels(HIMAGELIST hImages, int nImage, COLORREF crBack, UINT nStyle)
{
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(hImages, &cx, &cy);
    const HDC hScreen = ::GetDC(nullptr);
    const HDC hDC = ::CreateCompatibleDC(hScreen);
    // Made from the screen's context, because a new memory context holds a monochrome bitmap and
    // one compatible with it would lose the colours.
    const HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, cx, cy);
    ::ReleaseDC(nullptr, hScreen);
    const HGDIOBJ hOldBitmap = ::SelectObject(hDC, hBitmap);
    const RECT rect = {0, 0, cx, cy};
    const HBRUSH hBack = ::CreateSolidBrush(crBack);
    ::FillRect(hDC, &rect, hBack);
    ::DeleteObject(hBack);
    ImageList_Draw(hImages, nImage, hDC, 0, 0, nStyle);
    // Pixels are stored row by row: in an image 16 wide, the pixel at x = 3, y = 2 has index 2 *
    // 16 + 3 = 35.
    std::vector<COLORREF> aPixels;
    for (int y = 0; y < cy; ++y) {
        for (int x = 0; x < cx; ++x)
            aPixels.push_back(::GetPixel(hDC, x, y));
    }
    ::SelectObject(hDC, hOldBitmap);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
    return aPixels;
}

void CShellWindowsTest::RestartWithExportTarget(int nExportTyp)
{
    // Set on the running application, which the restart then destroys, so the choice can reach the
    // new one only through what was stored in between.
    App().m_nExportTyp = nExportTyp;
    RestartApplication();
}

namespace {

// The pixels of one image of the list, drawn on white.
std::vector<COLORREF> ImagePixels(HIMAGELIST hImages, int nImage)
{
    return ListPicturePixels(hImages, nImage, RGB(255, 255, 255), ILD_NORMAL);
}

std::vector<TBBUTTON> ImageButtons(CControlBar* pToolBar)
{
    std::vector<TBBUTTON> aButtons;
    const int nButtons = static_cast<int>(pToolBar->SendMessage(TB_BUTTONCOUNT));
    for (int n = 0; n < nButtons; ++n) {
        TBBUTTON button = {};
        pToolBar->SendMessage(TB_GETBUTTON, n, reinterpret_cast<LPARAM>(&button));
        // In a separator iBitmap holds a width and not an image index, so it must not be used to
        // draw a picture.
        if (!(button.fsStyle & TBSTYLE_SEP))
            aButtons.push_back(button);
    }
    return aButtons;
}

HIMAGELIST ToolBarImages(CControlBar* pToolBar)
{
    return reinterpret_cast<HIMAGELIST>(pToolBar->SendMessage(TB_GETIMAGELIST));
}

} // namespace

// The message chooses which image list is read, for example TB_GETIMAGELIST for the normal
// pictures. The result follows the button order with separators left out.
std::vector<std::vector<COLORREF>> CShellWindowsTest::ButtonImages(CControlBar* pToolBar, UINT nListMessage)
{
    const auto hImages = reinterpret_cast<HIMAGELIST>(pToolBar->SendMessage(nListMessage));
    std::vector<std::vector<COLORREF>> aImages;
    for (const TBBUTTON& button : ImageButtons(pToolBar))
        aImages.push_back(ImagePixels(hImages, button.iBitmap));
    return aImages;
}

void CShellWindowsTest::ExpectMenuImagesOf(CControlBar* pToolBar)
{
    const CTKBitmapMenuOrganizer* pOrganizer = CTKBitmapMenuOrganizer::FromWindow(MainFrame().m_hWnd);
    ASSERT_NE(nullptr, pOrganizer);
    const std::vector<TBBUTTON> aButtons = ImageButtons(pToolBar);
    // Without this check a toolbar with no buttons would pass without a single comparison.
    ASSERT_FALSE(aButtons.empty());
    for (const TBBUTTON& button : aButtons) {
        SCOPED_TRACE(button.idCommand);
        const CTKImageInfo* pInfo = pOrganizer->GetImageInfo(static_cast<UINT>(button.idCommand));
        ASSERT_NE(nullptr, pInfo);
        EXPECT_FALSE(pInfo->bCheckMark);
        // Compares drawn pixels, since the menu may keep the same picture in another list under
        // another index.
        EXPECT_EQ(ImagePixels(ToolBarImages(pToolBar), button.iBitmap),
                  ImagePixels(pInfo->pImageList->GetSafeHandle(), pInfo->nImage));
    }
}

namespace {

// A timer procedure has no parameter for the caller's data, so the results travel through these
// globals.
CPoint g_menuCorner;
CPoint g_cursorAtMenu;

// Runs once, from the message loop of the open menu, because it removes its own timer first.
// "#32768" is the window class of menus; hidden ones are passed over.
void CALLBACK RecordAndCloseMenu(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    ::KillTimer(nullptr, nTimer);
    ::EndMenu();
    ::GetCursorPos(&g_cursorAtMenu);
    for (HWND hMenu = ::FindWindowExA(nullptr, nullptr, "#32768", nullptr); hMenu != nullptr;
         hMenu = ::FindWindowExA(nullptr, hMenu, "#32768", nullptr)) {
        CRect rect;
        if (::IsWindowVisible(hMenu) && ::GetWindowRect(hMenu, &rect))
            g_menuCorner = rect.TopLeft();
    }
}

} // namespace

// No menu appears at this point, and it differs from (0, 0) and (-1, -1), which the checks below
// must be able to recognise as wrong corners.
const CPoint CShellWindowsTest::kNoMenu(INT_MIN, INT_MIN);

const CShellWindowsTest::CContextMenuKey CShellWindowsTest::kContextMenuKeys[2] = {
    {"Shift+F10", [] { PressShiftF10OnTheKeyboard(); }}, {"the menu key", [] { PressOnTheKeyboard({VK_APPS}); }}};

CPoint CShellWindowsTest::ContextMenuCorner(const std::function<void()>& ask)
{
    // Both points are reset so that a menu of an earlier call cannot be taken for this one. The
    // timer must be set before asking, because an open menu runs its own message loop and ask may
    // not return until the menu is closed. If none opens, kNoMenu is returned.
    g_menuCorner = g_cursorAtMenu = kNoMenu;
    ::SetTimer(nullptr, 0, 1, RecordAndCloseMenu);
    ask();
    PumpMessages();
    return g_menuCorner;
}

CPoint CShellWindowsTest::KeyboardContextMenuCorner(CWnd* pWnd, LPARAM lKeyboardPoint, CPoint cursor,
                                                    CPoint& cursorAtMenu)
{
    ::SetCursorPos(cursor.x, cursor.y);
    const CPoint menuCorner = ContextMenuCorner([&] {
        pWnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), lKeyboardPoint);
    });
    // Reports where the cursor really was, since the mouse can be moved between SetCursorPos and
    // the menu.
    cursorAtMenu = g_cursorAtMenu;
    return menuCorner;
}

void CShellWindowsTest::ExpectKeyboardContextMenusAtTheCursor(CWnd* pWnd, CPoint cursor)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    // A context menu asked for by keyboard carries no mouse position. Taken as coordinates, 0
    // would mean (0, 0) and -1 would mean (-1, -1), so the checks reject both corners as well as
    // the window's own. The cursor passed in must therefore be none of these points.
    for (LPARAM lKeyboardPoint : {LPARAM(0), LPARAM(-1)}) {
        SCOPED_TRACE(lKeyboardPoint);
        CPoint cursorAtMenu;
        const CPoint menuCorner = KeyboardContextMenuCorner(pWnd, lKeyboardPoint, cursor, cursorAtMenu);
        ASSERT_NE(kNoMenu, menuCorner) << "no menu came up";
        EXPECT_NE(CPoint(0, 0), menuCorner);
        EXPECT_NE(CPoint(-1, -1), menuCorner);
        EXPECT_NE(rect.TopLeft(), menuCorner);
        // The exact position is compared only if the cursor was still where it had been put; a
        // mouse moved meanwhile does not fail the test.
        if (cursorAtMenu == cursor) {
            EXPECT_EQ(cursor, menuCorner);
        }
    }
}
