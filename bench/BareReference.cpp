/*
 * Runs the reference as a child process with its standard input and output on two pipes, and talks
 * to it in strict turns: one request written, one answer line read before the next. Start has to
 * succeed before the other calls have an effect. The request pipe's handle doubles as the running
 * flag, so once Stop has cleared it, Send and Receive give up at once and callers need no check of
 * their own. Mirror turns the live windows into request text; Do and Timed name an action.
 */
#include "BareReference.h"

#include "BareTree.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char kReferenceProgram[] = "BareReferenceTiming.exe";

// The reference's program, in the folder of this one.
std::string ReferencePath()
{
    char szPath[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    std::string sPath = szPath;
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the bare file name
    // is left.
    return sPath.substr(0, sPath.find_last_of("\\/") + 1) + kReferenceProgram;
}

// The name of the desktop this thread's windows are on.
std::string DesktopName()
{
    char szName[256] = {};
    DWORD dwNeeded = 0;
    ::GetUserObjectInformationA(::GetThreadDesktop(::GetCurrentThreadId()), UOI_NAME, szName, sizeof(szName),
                                &dwNeeded);
    return szName;
}

// A pipe whose end kept here is not inherited by the reference.
bool MakePipe(HANDLE& hRead, HANDLE& hWrite, bool bReferenceReads)
{
    // TRUE makes both ends inheritable; the kept end loses that flag below. If the child inherited
    // the write end of its own input, it would never see that input end.
    SECURITY_ATTRIBUTES inherited = {sizeof(inherited), nullptr, TRUE};
    if (!::CreatePipe(&hRead, &hWrite, &inherited, 0))
        return false;
    ::SetHandleInformation(bReferenceReads ? hWrite : hRead, HANDLE_FLAG_INHERIT, 0);
    return true;
}

UINT ItemFlags(CTreeCtrl& tree, HTREEITEM hItem, HTREEITEM hTargetGroup)
{
    const UINT nState = tree.GetItemState(hItem, TVIS_EXPANDED | TVIS_BOLD);
    UINT nFlags = 0;
    if (nState & TVIS_EXPANDED)
        nFlags |= CBareTree::kExpanded;
    if (nState & TVIS_BOLD)
        nFlags |= CBareTree::kBold;
    if (hItem == tree.GetSelectedItem())
        nFlags |= CBareTree::kSelected;
    if (hItem == tree.GetFirstVisibleItem())
        nFlags |= CBareTree::kFirstVisible;
    if (hItem == hTargetGroup)
        nFlags |= CBareTree::kTargetGroup;
    return nFlags;
}

// An item's line: depth, pictures, flags and text; a picture the tree asks
// its owner for is taken as a closed folder's.
std::string ItemLine(CTreeCtrl& tree, HTREEITEM hItem, int nDepth, HTREEITEM hTargetGroup)
{
    // A negative index marks a picture supplied on request, which has no number to send.
    const int kClosedFolder = 5;
    int nImage = 0;
    int nSelectedImage = 0;
    tree.GetItemImage(hItem, nImage, nSelectedImage);
    char szHead[64];
    // The text comes last because it may hold spaces. Depth 2, pictures 3 and -1 and no flags give
    // "2 3 5 0 " before it.
    std::snprintf(szHead, sizeof(szHead), "%d %d %d %u ", nDepth, nImage < 0 ? kClosedFolder : nImage,
                  nSelectedImage < 0 ? kClosedFolder : nSelectedImage, ItemFlags(tree, hItem, hTargetGroup));
    return szHead + std::string(static_cast<LPCTSTR>(tree.GetItemText(hItem))) + "\n";
}

// Parents go before their children, so depth alone is enough to rebuild the tree from the lines.
void AddItemsOf(CTreeCtrl& tree, HTREEITEM hParent, int nDepth, HTREEITEM hTargetGroup, std::string& sLines)
{
    for (HTREEITEM hItem = tree.GetChildItem(hParent); hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem)) {
        sLines += ItemLine(tree, hItem, nDepth, hTargetGroup);
        AddItemsOf(tree, hItem, nDepth + 1, hTargetGroup, sLines);
    }
}

} // namespace

CBareReference::~CBareReference()
{
    Stop();
}

BOOL CBareReference::Start()
{
    HANDLE hReferenceInput = nullptr;
    HANDLE hReferenceOutput = nullptr;
    if (!MakePipe(hReferenceInput, m_hRequests, true) || !MakePipe(m_hAnswers, hReferenceOutput, false)) {
        std::printf("bare reference: no pipe to it could be made; no ratio\n");
        return FALSE;
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = hReferenceInput;
    startup.hStdOutput = hReferenceOutput;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    std::string sCommand = "\"" + ReferencePath() + "\" " + DesktopName();
    // TRUE lets the child inherit its pipe ends. The copies here are closed straight after,
    // started or not: with the answer pipe's write end still open here, a read would go on waiting
    // after the child had ended.
    const BOOL bStarted = ::CreateProcessA(nullptr, &sCommand[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                           &startup, &process);
    ::CloseHandle(hReferenceInput);
    ::CloseHandle(hReferenceOutput);
    if (!bStarted) {
        std::printf("bare reference: %s could not be started; no ratio\n", kReferenceProgram);
        Stop();
        return FALSE;
    }
    ::CloseHandle(process.hThread);
    m_hProcess = process.hProcess;
    // Blocks until the child has made its windows; an error line or a closed pipe counts as
    // failure too.
    if (Receive() != "ready") {
        std::printf("bare reference: its windows did not come up; no ratio\n");
        Stop();
        return FALSE;
    }
    return TRUE;
}

void CBareReference::Stop()
{
    // The pipes are closed before the wait because the end of its input is what makes the child
    // leave its loop. Cleared handles make a second call harmless.
    for (HANDLE* pHandle : {&m_hRequests, &m_hAnswers}) {
        if (*pHandle != nullptr)
            ::CloseHandle(*pHandle);
        *pHandle = nullptr;
    }
    if (m_hProcess != nullptr) {
        ::WaitForSingleObject(m_hProcess, 10000);
        ::CloseHandle(m_hProcess);
        m_hProcess = nullptr;
    }
}

void CBareReference::Mirror(CMDIFrameWnd& frame, CTreeCtrl& tree, HTREEITEM hTargetGroup, bool bActiveGridFilled)
{
    int nChildren = 0;
    for (CWnd* pChild = CWnd::FromHandle(frame.m_hWndMDIClient)->GetWindow(GW_CHILD); pChild != nullptr;
         pChild = pChild->GetNextWindow())
        nChildren += pChild->IsWindowVisible() ? 1 : 0;
    char szChildren[64];
    std::snprintf(szChildren, sizeof(szChildren), "children %d %d\n", nChildren, bActiveGridFilled ? 1 : 0);
    Request(szChildren);
    CRect treeRect;
    tree.GetWindowRect(&treeRect);
    // The whole tree is one request with a single "ok" after "end". A hidden tree sends just its
    // width and no items.
    std::string sTree = "tree " + std::to_string(treeRect.Width()) + "\n";
    if (tree.IsWindowVisible())
        AddItemsOf(tree, TVI_ROOT, 0, hTargetGroup, sTree);
    Request(sTree + "end\n");
}

void CBareReference::Do(const char* pszAction)
{
    Request(std::string("do ") + pszAction + "\n");
}

double CBareReference::Timed(const char* pszAction)
{
    if (!Send(std::string("time ") + pszAction + "\n"))
        return -1.0;
    // An answer of "12.345" becomes 12.345; an empty one means the pipe ended.
    const std::string sAnswer = Receive();
    if (sAnswer.empty()) {
        Stop();
        return -1.0;
    }
    return std::atof(sAnswer.c_str());
}

bool CBareReference::IsInFront()
{
    return Send("in-front\n") && Receive() == "yes";
}

void CBareReference::Request(const std::string& sLines)
{
    // Waiting for "ok" keeps the next request back until the reference has handled its waiting
    // messages.
    if (Send(sLines) && Receive() != "ok")
        Stop();
}

bool CBareReference::Send(const std::string& sLines)
{
    DWORD dwWritten = 0;
    // A partial write counts as failure.
    return IsRunning() &&
        ::WriteFile(m_hRequests, sLines.data(), static_cast<DWORD>(sLines.size()), &dwWritten, nullptr) &&
        dwWritten == sLines.size();
}

std::string CBareReference::Receive()
{
    std::string sLine;
    char c = 0;
    DWORD dwRead = 0;
    // Read byte by byte so that nothing beyond the newline is taken from the next answer. The '\r'
    // that text-mode output adds is dropped, or comparisons such as "ready" would fail.
    while (IsRunning() && ::ReadFile(m_hAnswers, &c, 1, &dwRead, nullptr) && dwRead == 1 && c != '\n') {
        if (c != '\r')
            sLine += c;
    }
    return sLine;
}
