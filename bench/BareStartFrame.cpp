/*
 * Builds a main window from system controls alone and shows it once everything is in place. Create
 * makes the frame first, since the toolbar, status bar, tree and MDI client are its children, then
 * has Layout place them before the first showing. After that FrameProc calls Layout again on each
 * size change, finding the object through the pointer stored in the window. The object therefore
 * has to outlive its window.
 */
#include "BareStartFrame.h"

#include <commctrl.h>

namespace {

const char kFrameClass[] = "StartupTimingBareFrame";
const int kTreeWidth = 170;
const char* const kMenus[] = {"&File", "&Edit", "&View", "&Project", "&Tools", "E&xtras", "&Window", "&Help"};
// The program's toolbar: buttons per group, a separator between groups.
const int kButtonGroups[] = {3, 1, 2, 6, 7, 1, 2, 1};
const char* const kLockKeyPanes[] = {"CAP", "NUM", "SCRL"};
const int kLockKeyPaneWidth = 40;

} // namespace

BOOL CBareStartFrame::Create(int nWidth, int nHeight)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    HINSTANCE hInstance = ::GetModuleHandleA(nullptr);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = FrameProc;
    windowClass.hInstance = hInstance;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    // A class background given as a system colour is its index plus one, so that index 0 differs
    // from no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kFrameClass;
    // Registering the same class name twice in a process fails, so a second Create returns FALSE
    // here.
    if (!::RegisterClassA(&windowClass))
        return FALSE;
    // The object's address travels as the creation parameter, and FrameProc picks it up in
    // WM_NCCREATE.
    m_hFrame = ::CreateWindowA(kFrameClass, "Bare frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                               CW_USEDEFAULT, nWidth, nHeight, nullptr, CreateMenuBar(), hInstance, this);
    if (m_hFrame == nullptr)
        return FALSE;
    CreateToolBar();
    CreateStatusBar();
    // Made with no size; Layout gives the tree and the client theirs.
    m_hTree = ::CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, 0, 0, 0,
                                0, m_hFrame, nullptr, hInstance, nullptr);
    // No window menu to list the children in, and child identifiers starting at 1.
    CLIENTCREATESTRUCT client = {nullptr, 1};
    m_hClient = ::CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0,
                                  0, m_hFrame, nullptr, hInstance, &client);
    if (m_hToolBar == nullptr || m_hStatusBar == nullptr || m_hTree == nullptr || m_hClient == nullptr)
        return FALSE;
    // Laid out while still hidden, so the window first appears with its parts in their final
    // places.
    Layout();
    ::ShowWindow(m_hFrame, SW_SHOW);
    ::UpdateWindow(m_hFrame);
    return TRUE;
}

LRESULT CALLBACK CBareStartFrame::FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Some messages arrive before WM_NCCREATE, so the pointer read below can still be null.
    if (message == WM_NCCREATE) {
        auto* pCreate = reinterpret_cast<CREATESTRUCTA*>(lParam);
        ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
    }
    auto* pFrame = reinterpret_cast<CBareStartFrame*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    switch (message) {
    case WM_SIZE:
        // The client is the last child made; until it exists there is nothing complete to lay out.
        if (pFrame != nullptr && pFrame->m_hClient != nullptr)
            pFrame->Layout();
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    }
}

HMENU CBareStartFrame::CreateMenuBar()
{
    HMENU hMenuBar = ::CreateMenu();
    for (const char* pszMenu : kMenus) {
        // Each popup belongs to the bar once appended, and the bar goes with the window, so
        // neither is destroyed by hand.
        HMENU hPopup = ::CreatePopupMenu();
        ::AppendMenuA(hPopup, MF_STRING, 1, "&Item");
        ::AppendMenuA(hMenuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), pszMenu);
    }
    return hMenuBar;
}

// The system's small standard pictures, greyed as the program's are while
// no project is open, but for New, Open and the About box's.
void CBareStartFrame::CreateToolBar()
{
    m_hToolBar = ::CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS,
                                   0, 0, 0, 0, m_hFrame, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    // The structure size is sent before the first button because the control needs it to read
    // TBBUTTON.
    if (m_hToolBar == nullptr)
        return;
    ::SendMessageA(m_hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    ::SendMessageA(m_hToolBar, TB_LOADIMAGES, IDB_STD_SMALL_COLOR, reinterpret_cast<LPARAM>(HINST_COMMCTRL));
    int nCommand = 1000;
    for (int nButtons : kButtonGroups) {
        // The number is still 1000 at the first group, so a separator goes between groups and not
        // in front.
        if (nCommand > 1000) {
            TBBUTTON separator = {};
            separator.fsStyle = BTNS_SEP;
            ::SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&separator));
        }
        for (int i = 0; i < nButtons; ++i, ++nCommand) {
            TBBUTTON button = {};
            // Keeps the picture index within 0 to 14: command 1004 takes 14, command 1005 takes 0.
            button.iBitmap = nCommand % 15;
            button.idCommand = nCommand;
            // Enabled are 1000 and 1001 and the buttons alone in their group: 1003, 1019 and 1022.
            const bool bEnabled = nCommand < 1002 || nButtons == 1;
            button.fsState = bEnabled ? TBSTATE_ENABLED : 0;
            button.fsStyle = BTNS_BUTTON;
            ::SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
        }
    }
    ::SendMessageA(m_hToolBar, TB_AUTOSIZE, 0, 0);
}

void CBareStartFrame::CreateStatusBar()
{
    m_hStatusBar = ::CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0,
                                     m_hFrame, nullptr, ::GetModuleHandleA(nullptr), nullptr);
}

void CBareStartFrame::Layout()
{
    RECT client;
    ::GetClientRect(m_hFrame, &client);
    ::SendMessageA(m_hToolBar, TB_AUTOSIZE, 0, 0);
    ::SendMessageA(m_hStatusBar, WM_SIZE, 0, 0);
    // Right edges of the four parts, -1 reaching the border. A client 1000 wide gives 880, 920 and
    // 960. The parts are set before the texts that go into them.
    int nPartEnds[] = {client.right - 3 * kLockKeyPaneWidth, client.right - 2 * kLockKeyPaneWidth,
                       client.right - kLockKeyPaneWidth, -1};
    ::SendMessageA(m_hStatusBar, SB_SETPARTS, 4, reinterpret_cast<LPARAM>(nPartEnds));
    ::SendMessageA(m_hStatusBar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>("Ready"));
    for (int i = 0; i < 3; ++i)
        ::SendMessageA(m_hStatusBar, SB_SETTEXTA, i + 1, reinterpret_cast<LPARAM>(kLockKeyPanes[i]));
    // Both bars have sized themselves above, so their heights can now be measured; screen
    // coordinates do no harm in a difference.
    RECT bar;
    ::GetWindowRect(m_hToolBar, &bar);
    const int nTop = bar.bottom - bar.top;
    ::GetWindowRect(m_hStatusBar, &bar);
    // What the bars leave: of 700 with bars of 28 and 22, 650 remain, shared by the tree at the
    // left and the client beside it.
    const int nHeight = client.bottom - nTop - (bar.bottom - bar.top);
    ::MoveWindow(m_hTree, 0, nTop, kTreeWidth, nHeight, TRUE);
    ::MoveWindow(m_hClient, kTreeWidth, nTop, client.right - kTreeWidth, nHeight, TRUE);
}
