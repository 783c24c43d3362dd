/*
 * Runs a frame window whose posted commands reach FrameProc, which hands them to Act and then
 * refreshes the caption and discards paints hidden by a maximised child. The MDI client is the
 * authority on which child is active: the other methods ask it afresh, and a tab is tied to its
 * child by the window handle in its lParam. SetChildren and SetTreeWidth change the same state by
 * direct calls, so SetChildren repeats the steps that follow a command. Create must succeed before
 * any of this is used, as the handles are null until then.
 */
#include "BareWorkspace.h"

#include "BareGrid.h"

#include <cstdio>
#include <cstring>

namespace {

const char kFrameClass[] = "BareReferenceFrame";
const char kFrameTitle[] = "Bare reference";
const char kChildClass[] = "BareReferenceChild";
const int kTabHeight = 24;
// Their commands run from 1000 to 1029, clear of the action commands, which start at 100.
const int kToolButtons = 30;
// The buttons greyed while an opened window is in front and enabled again
// at its close: three, as the program greys Paste, the measurement's Add
// and the table's button for its result window (Paste, Undo and Redo here).
const int kFrontChildButtons[] = {1002, 1003, 1004};
// The measurements a paste adds and a delete removes, and their leaves'
// picture (a level measurement's).
const int kMeasurements = 50;
const int kLevelImage = 7;
// The cell a level is typed into, and the levels typed in turn.
const int kTypedCol = 4;
const int kTypedRow = 14;
// Alternated by m_nTyped, so two edits in a row type different levels.
const char* const kTypedLevels[] = {"55.5", "56.5"};
// The button that stands for the program's Copy (the system's Copy picture):
// disabled while a level is typed (the edit holds no selection), enabled
// again once it is committed.
const int kCopyButton = 1000 + 1;

// False when the system refuses the class, as it does for a name already registered in the
// process.
bool RegisterClass(const char* pszName, WNDPROC proc, HINSTANCE hInstance, int nBackground)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = hInstance;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    // A system colour is passed as its index plus one, so that index 0 is not taken for a null
    // brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(nBackground + 1));
    windowClass.lpszClassName = pszName;
    return ::RegisterClassA(&windowClass) != 0;
}

// The standard small pictures on 30 buttons.
HWND CreateToolBar(HWND hFrame)
{
    // No size is given, as TB_AUTOSIZE sets it here and again in Layout. The structure size must
    // be sent before buttons are added, since the control reads it to know the layout of TBBUTTON.
    HWND hToolBar = ::CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT, 0, 0, 0, 0,
                                      hFrame, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ::SendMessageA(hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    ::SendMessageA(hToolBar, TB_LOADIMAGES, IDB_STD_SMALL_COLOR, reinterpret_cast<LPARAM>(HINST_COMMCTRL));
    TBBUTTON buttons[kToolButtons] = {};
    for (int i = 0; i < kToolButtons; ++i) {
        // The standard set has 15 pictures, so the second 15 buttons repeat them: button 16 shows
        // the same picture as button 1.
        buttons[i].iBitmap = i % 15;
        buttons[i].idCommand = 1000 + i;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = BTNS_BUTTON;
    }
    ::SendMessageA(hToolBar, TB_ADDBUTTONSA, kToolButtons, reinterpret_cast<LPARAM>(buttons));
    ::SendMessageA(hToolBar, TB_AUTOSIZE, 0, 0);
    return hToolBar;
}

} // namespace

BOOL CBareWorkspace::Create()
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_TREEVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    HINSTANCE hInstance = ::GetModuleHandleA(nullptr);
    if (!RegisterClass(kFrameClass, FrameProc, hInstance, COLOR_APPWORKSPACE) ||
        !RegisterClass(kChildClass, ChildProc, hInstance, COLOR_APPWORKSPACE) ||
        !RegisterClass(CBareGrid::kClassName, CBareGrid::WindowProc, hInstance, COLOR_WINDOW))
        return FALSE;
    // The object travels as the creation parameter, and FrameProc stores it before the frame's
    // later messages need it.
    m_hFrame = ::CreateWindowA(kFrameClass, kFrameTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, hInstance, this);
    if (m_hFrame == nullptr)
        return FALSE;
    m_hToolBar = CreateToolBar(m_hFrame);
    m_hTabs = ::CreateWindowA(WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, m_hFrame,
                              nullptr, hInstance, nullptr);
    // No window menu, and child window identifiers counted from 1.
    CLIENTCREATESTRUCT client = {nullptr, 1};
    m_hClient = ::CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", "",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0,
                                  m_hFrame, nullptr, hInstance, &client);
    if (m_hClient == nullptr || !m_tree.Create(m_hFrame))
        return FALSE;
    // The tabs, client and tree were made with no size and get their places here; showing the
    // frame maximised lays them out again through WM_SIZE.
    Layout();
    ::ShowWindow(m_hFrame, SW_SHOWMAXIMIZED);
    ::UpdateWindow(m_hFrame);
    return TRUE;
}

CBareWorkspace* CBareWorkspace::From(HWND hFrame)
{
    return reinterpret_cast<CBareWorkspace*>(::GetWindowLongPtrA(hFrame, GWLP_USERDATA));
}

LRESULT CALLBACK CBareWorkspace::FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The pointer is stored here and the message still goes on to DefFrameProc, whose result lets
    // creation continue. Messages that come earlier find a null pointer and are handled with no
    // client.
    if (message == WM_NCCREATE) {
        auto* pCreate = reinterpret_cast<CREATESTRUCTA*>(lParam);
        ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
    }
    CBareWorkspace* pWorkspace = From(hWnd);
    HWND hClient = pWorkspace != nullptr ? pWorkspace->m_hClient : nullptr;
    switch (message) {
    case WM_SIZE:
        // While the frame is being created there is no client to lay out. Returning 0 also keeps
        // DefFrameProc from stretching the client over the whole frame, tree and tabs included.
        if (hClient != nullptr)
            pWorkspace->Layout();
        return 0;
    case WM_COMMAND:
        // The range covers the EAction values 100 to 108. Other commands, the toolbar's among
        // them, go to DefFrameProc.
        if (LOWORD(wParam) >= kOpenChild && LOWORD(wParam) <= kCloseAll) {
            pWorkspace->Act(LOWORD(wParam));
            // The caption and the dropped paints depend on which child the action left in front,
            // so both come after it.
            pWorkspace->ShowActiveChildInCaption();
            pWorkspace->DropPaintsBehindMaximizedChild();
            return 0;
        }
        break;
    default:
        break;
    }
    return ::DefFrameProcA(hWnd, hClient, message, wParam, lParam);
}

// The child's grid fills it.
LRESULT CALLBACK CBareWorkspace::ChildProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Created with the child, the grid is its first child window, which is how the resize below
    // and ActiveGrid find it.
    if (message == WM_CREATE)
        CBareGrid::Create(hWnd, kFilledColumns);
    // The message goes on to DefMDIChildProc as well, which needs it to keep track of maximised
    // children.
    if (message == WM_SIZE) {
        HWND hGrid = ::GetWindow(hWnd, GW_CHILD);
        if (hGrid != nullptr)
            ::MoveWindow(hGrid, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    }
    return ::DefMDIChildProcA(hWnd, message, wParam, lParam);
}

// The tree takes the left side below the toolbar; tabs and client share the rest. With a frame of
// 1000 x 700, a toolbar 30 high and a tree 240 wide, the tree is 240 x 670, the tabs are 760 x 24
// at (240, 30) and the client is 760 x 646 at (240, 54).
void CBareWorkspace::Layout()
{
    RECT client;
    ::GetClientRect(m_hFrame, &client);
    ::SendMessageA(m_hToolBar, TB_AUTOSIZE, 0, 0);
    RECT bar;
    ::GetWindowRect(m_hToolBar, &bar);
    // The rectangle is in screen coordinates, so only its height is used.
    const int nTop = bar.bottom - bar.top;
    ::MoveWindow(m_tree.Window(), 0, nTop, m_nTreeWidth, client.bottom - nTop, TRUE);
    ::MoveWindow(m_hTabs, m_nTreeWidth, nTop, client.right - m_nTreeWidth, kTabHeight, TRUE);
    ::MoveWindow(m_hClient, m_nTreeWidth, nTop + kTabHeight, client.right - m_nTreeWidth,
                 client.bottom - nTop - kTabHeight, TRUE);
}

void CBareWorkspace::Act(UINT nAction)
{
    switch (nAction) {
    case kOpenChild:
        OpenChild();
        // Done here and not in OpenChild, because SetChildren also opens children and leaves the
        // buttons enabled.
        EnableFrontChildButtons(false);
        break;
    case kCloseChild:
        CloseChild();
        EnableFrontChildButtons(true);
        break;
    case kNextChild:
    case kNextChildRefilled:
        NextChild(nAction == kNextChildRefilled);
        break;
    case kFillGrid:
        // Grid and tree change in one command, so their paints fall together. If the tree has no
        // target group, the grid alone changes.
        SetGridColumns(kFilledColumns);
        m_tree.AddLeaves(kMeasurements, kLevelImage);
        break;
    case kEmptyGrid:
        // An emptied grid keeps one column.
        SetGridColumns(1);
        m_tree.RemoveLeaves(kMeasurements);
        break;
    case kBeginEdit:
        // The first edit types "55.5", the second "56.5", the third "55.5" again.
        CBareGrid::BeginEdit(ActiveGrid(), kTypedCol, kTypedRow, kTypedLevels[m_nTyped++ % 2]);
        ::SendMessageA(m_hToolBar, TB_ENABLEBUTTON, kCopyButton, MAKELONG(FALSE, 0));
        break;
    case kTypeValue:
        CBareGrid::CommitEdit(ActiveGrid());
        ::SendMessageA(m_hToolBar, TB_ENABLEBUTTON, kCopyButton, MAKELONG(TRUE, 0));
        break;
    // FrameProc lets through no value outside the enumeration, so this case is kCloseAll.
    default:
        CloseAll();
        break;
    }
}

// Maximised, with its tab highlighted.
void CBareWorkspace::OpenChild()
{
    char szTitle[32];
    // The number counts openings and does not fall at a close, so a title is not used twice: after
    // Window 3 is closed the next is Window 4.
    std::snprintf(szTitle, sizeof(szTitle), "Window %d", ++m_nOpened);
    HWND hChild = ::CreateMDIWindowA(kChildClass, szTitle, WS_MAXIMIZE | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, m_hClient, ::GetModuleHandleA(nullptr), 0);
    TCITEMA tab = {};
    tab.mask = TCIF_TEXT | TCIF_PARAM;
    tab.pszText = szTitle;
    // The handle ties the tab to its child; TabOf searches for it, so tabs may be deleted without
    // renumbering the others.
    tab.lParam = reinterpret_cast<LPARAM>(hChild);
    // The count is the index after the last tab, so tabs stand in order of opening.
    const LRESULT nCount = ::SendMessageA(m_hTabs, TCM_GETITEMCOUNT, 0, 0);
    ::SendMessageA(m_hTabs, TCM_INSERTITEMA, nCount, reinterpret_cast<LPARAM>(&tab));
    HighlightTabOfActiveChild();
}

void CBareWorkspace::EnableFrontChildButtons(bool bEnable)
{
    for (int nCommand : kFrontChildButtons)
        ::SendMessageA(m_hToolBar, TB_ENABLEBUTTON, static_cast<WPARAM>(nCommand), MAKELONG(bEnable, 0));
}

void CBareWorkspace::CloseChild()
{
    // Kept in a variable, since the client activates another child once this one is destroyed. The
    // tab is looked up and deleted while the handle is still valid, and the highlight then moves
    // to the new active child.
    HWND hChild = ActiveChild();
    ::SendMessageA(m_hTabs, TCM_DELETEITEM, TabOf(hChild), 0);
    ::SendMessageA(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hChild), 0);
    HighlightTabOfActiveChild();
}

void CBareWorkspace::NextChild(bool bRefilled)
{
    ::SendMessageA(m_hClient, WM_MDINEXT, 0, 0);
    HighlightTabOfActiveChild();
    // The grid is marked for a whole repaint, which comes with its next paint message.
    if (bRefilled)
        ::InvalidateRect(ActiveGrid(), nullptr, TRUE);
}

void CBareWorkspace::SetGridColumns(int nColumns)
{
    CBareGrid::SetColumns(ActiveGrid(), nColumns);
}

void CBareWorkspace::CloseAll()
{
    // The active child is asked for again on each turn, as the client brings another forward after
    // a destroy. The tabs are cleared together at the end, so no highlight moves in between.
    while (ActiveChild() != nullptr)
        ::SendMessageA(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(ActiveChild()), 0);
    ::SendMessageA(m_hTabs, TCM_DELETEALLITEMS, 0, 0);
    m_tree.RemoveAll();
}

void CBareWorkspace::SetChildren(int nChildren, bool bActiveGridFilled)
{
    // At most one of the two loops does anything: with 3 children open and 5 wanted, two are
    // opened; with 1 wanted, the active child is closed twice.
    while (ChildCount() < nChildren)
        OpenChild();
    while (ChildCount() > nChildren)
        CloseChild();
    if (ActiveChild() != nullptr)
        SetGridColumns(bActiveGridFilled ? kFilledColumns : 1);
    // These three steps otherwise follow a command in Act and FrameProc, which a direct call does
    // not pass through.
    EnableFrontChildButtons(true);
    ShowActiveChildInCaption();
    DropPaintsBehindMaximizedChild();
}

void CBareWorkspace::SetTreeWidth(int nTreeWidth)
{
    // An unchanged width must not reach Layout, which repaints the windows it moves.
    if (nTreeWidth == m_nTreeWidth)
        return;
    m_nTreeWidth = nTreeWidth;
    Layout();
}

// "Bare reference - [Window 3]" with a maximised child in front, as the
// program's main window names its front window; the caption is set, and
// its frame repainted, only when it changes.
void CBareWorkspace::ShowActiveChildInCaption()
{
    // Filled in by the client through lParam, in the same call that returns the active child.
    BOOL bMaximized = FALSE;
    HWND hActive =
        reinterpret_cast<HWND>(::SendMessageA(m_hClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized)));
    char szCaption[128];
    std::snprintf(szCaption, sizeof(szCaption), "%s", kFrameTitle);
    if (hActive != nullptr && bMaximized) {
        // A title is cut at 63 characters, so the longest caption has 82 and fits its buffer.
        char szChild[64] = {};
        ::GetWindowTextA(hActive, szChild, sizeof(szChild));
        std::snprintf(szCaption, sizeof(szCaption), "%s - [%s]", kFrameTitle, szChild);
    }
    // Read back from the window, so no copy of the last caption has to be kept in step.
    char szShown[128] = {};
    ::GetWindowTextA(m_hFrame, szShown, sizeof(szShown));
    if (std::strcmp(szShown, szCaption) != 0)
        ::DefWindowProcA(m_hFrame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(szCaption));
}

// A child shows again only by coming to the front or by the maximised one
// being restored, and either paints what it uncovers.
void CBareWorkspace::DropPaintsBehindMaximizedChild()
{
    BOOL bMaximized = FALSE;
    HWND hActive =
        reinterpret_cast<HWND>(::SendMessageA(m_hClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized)));
    // Without a maximised child the others may be in view, and their paints must stay.
    if (hActive == nullptr || !bMaximized)
        return;
    // Only the pending paint of the children behind is validated, with that of the grids inside
    // them; the active child keeps its own.
    for (HWND hChild = ::GetWindow(m_hClient, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (hChild != hActive)
            ::RedrawWindow(hChild, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
    }
}

// Counts the client's direct children. The grids lie one level deeper and are not counted.
int CBareWorkspace::ChildCount() const
{
    int nCount = 0;
    for (HWND hChild = ::GetWindow(m_hClient, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        ++nCount;
    return nCount;
}

HWND CBareWorkspace::ActiveChild() const
{
    return reinterpret_cast<HWND>(::SendMessageA(m_hClient, WM_MDIGETACTIVE, 0, 0));
}

HWND CBareWorkspace::ActiveGrid() const
{
    HWND hChild = ActiveChild();
    // Null when no child is open.
    return hChild != nullptr ? ::GetWindow(hChild, GW_CHILD) : nullptr;
}

// Setting the selection by message sends no change notice to the frame, so the highlight follows
// the active child and does not activate one. An index of -1 leaves no tab selected.
void CBareWorkspace::HighlightTabOfActiveChild()
{
    ::SendMessageA(m_hTabs, TCM_SETCURSEL, TabOf(ActiveChild()), 0);
}

// The index of the child's tab, -1 when it has none.
LRESULT CBareWorkspace::TabOf(HWND hChild) const
{
    const LRESULT nCount = ::SendMessageA(m_hTabs, TCM_GETITEMCOUNT, 0, 0);
    for (LRESULT i = 0; i < nCount; ++i) {
        TCITEMA tab = {};
        // Only the handle is asked for, so no text buffer is needed.
        tab.mask = TCIF_PARAM;
        ::SendMessageA(m_hTabs, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&tab));
        if (reinterpret_cast<HWND>(tab.lParam) == hChild)
            return i;
    }
    return -1;
}
