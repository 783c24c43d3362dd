#pragma once
// Classes in this file: CShellWindowsTest, the fixture of the tests that
// drive the program's windows: it starts the application object as the
// program does, records message boxes, and takes everything down again.
// The skins see the cursor parked off every window: what the program draws
// and shows does not follow the display's one pointer, which other test
// programs move.

#include "app/MainFrame.h"
#include "app/VestolarApp.h"
#include "app/VestolarDoc.h"

#include "TestSupport.h"
#include "tests/toolkit/skins/CTKParkedCursorSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CShellWindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Ends the program as the framework ends it and starts it again on the
    // profile it left behind.
    void RestartApplication();

    CVestolarApp& App() { return *m_pApp; }
    CMainFrame& MainFrame() { return *static_cast<CMainFrame*>(m_pApp->m_pMainWnd); }
    CTreeDlg& TreeBar() { return MainFrame().GetTreeBar(); }

    // A new project of the kind these flags make, as File > New makes it.
    CVestolarDoc* NewProject(const std::vector<bool CReportInfo::*>& aFlags);
    void Command(UINT nID);
    // A command the test expects disabled, then the queued messages.
    void DisabledCommand(UINT nID);
    // A save onto sPath as Save As makes it once the user said Yes to
    // replacing the file there, if any: a test's save onto a file of its own
    // earlier steps.
    BOOL SaveWorkspaceOver(const CString& sPath);
    // The program folder holds the help files the build made: a test of the
    // help names a help file of the working folder instead, which it may
    // write and remove, and which is missing until it does. Returns its path.
    std::string UseHelpFileOfTheWorkingFolder();
    // A help file that is missing, in the temporary folder: a test that
    // needs the box of a missing help file whatever lies beside the program
    // or in the working folder (another test program of the same folder
    // writes the one above there for a while). Returns its path.
    std::string UseMissingHelpFile();
    // Whether the menu would show the command enabled.
    bool IsCommandEnabled(UINT nID);

    // Handles the messages until the condition holds, or some seconds passed.
    static bool PumpUntil(const std::function<bool()>& condition);
    // Handles the messages until the condition holds, or for longer than
    // the user's pause before the program tells him what is due: what the
    // program would do of its own accord meanwhile is done.
    static void PumpAWhileUnless(const std::function<bool()>& condition);
    // A point of the main window's caption on the screen, clear of its icon
    // and buttons.
    CPoint CaptionPoint();

    // The texts of the children of hParent, in order.
    std::vector<std::string> ChildTexts(HTREEITEM hParent);
    HTREEITEM ChildWithText(HTREEITEM hParent, const char* lpszText);
    // The last leaf of the group of table nTableId of the project.
    HTREEITEM LastLeaf(CVestolarDoc* pDoc, int nTableId);
    // The middle of hItem in screen coordinates, scrolled into view.
    CPoint ScreenPointOf(HTREEITEM hItem);
    // A drag in the tree as the tree control reports it: the begin-drag
    // notification to its parent, then the mouse moved onto the target and
    // the button let go there. The tree does not take the focus.
    void DragInTheTree(HTREEITEM hDragged, HTREEITEM hTarget);
    static int ViewCount(CDocument* pDoc);
    // The standard and the Word toolbar, in the order the frame made them.
    std::vector<CControlBar*> ToolBars();
    static bool IsShown(CControlBar* pBar);
    // Each shown toolbar shows on the screen what a whole paint of it shows
    // (a part paint of a changed button left nothing behind).
    void ExpectTheShownToolbarsDrawn();
    // The export target as the profile holds it for the next start.
    void RestartWithExportTarget(int nExportTyp);
    // The pictures of the buttons in button order, from the toolbar's image list (or the one
    // that nListMessage asks for, e.g. TB_GETDISABLEDIMAGELIST), on white.
    static std::vector<std::vector<COLORREF>> ButtonImages(CControlBar* pToolBar,
                                                           UINT nListMessage = TB_GETIMAGELIST);
    // Each button of the toolbar gives its command's menu image.
    void ExpectMenuImagesOf(CControlBar* pToolBar);
    // The keyboard's keys for the context menu, typed on the keyboard.
    struct CContextMenuKey {
        const char* pszKey;
        void (*press)();
    };
    static const CContextMenuKey kContextMenuKeys[2];
    // Where the menu that ask brings up came up, closed as soon as it
    // showed (kNoMenu when none did); ask may queue keys: the messages are
    // pumped after it. It leaves the display's pointer alone.
    static CPoint ContextMenuCorner(const std::function<void()>& ask);
    // A context menu asked for from the keyboard (WM_CONTEXTMENU with
    // lKeyboardPoint: the system's -1 for Shift+F10 and the menu key, or the
    // 0 our own windows forward) of pWnd with the cursor put at cursor,
    // closed as soon as it shows: where it came up (kNoMenu when none did),
    // and in cursorAtMenu where the cursor was then. It moves the display's
    // pointer: its test program joins the ScreenCursor lock.
    static const CPoint kNoMenu;
    CPoint KeyboardContextMenuCorner(CWnd* pWnd, LPARAM lKeyboardPoint, CPoint cursor, CPoint& cursorAtMenu);
    // Both keyboard points of pWnd's context menu bring it up at the cursor
    // put at cursor, never at the screen's or the window's corner. Wine
    // takes a moved cursor back to the display's pointer when its desktop
    // lacks the X focus (other test programs' desktops can take it), so the
    // exact place is checked only when the cursor stayed where it was put.
    void ExpectKeyboardContextMenusAtTheCursor(CWnd* pWnd, CPoint cursor);

    CMessageBoxRecorder m_boxes;
    // Where the skins see the pointer; parked off every window.
    CTKParkedCursorSystem& Cursor() { return m_cursor; }

private:
    // The application on the test program's own profile, as the program
    // starts it.
    void StartApplication();
    // Names sHelpFile as the application's help file; returns it.
    std::string UseHelpFile(const std::string& sHelpFile);

    CTKParkedCursorSystem m_cursor;
    std::unique_ptr<CVestolarApp> m_pApp;
};

// The pixels of one picture of the list drawn with the style given (ILD_…)
// over a square of crBack as large as the picture, row by row.
std::vector<COLORREF> ListPicturePixels(HIMAGELIST hImages, int nImage, COLORREF crBack, UINT nStyle);
