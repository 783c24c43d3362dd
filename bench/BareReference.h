#pragma once
// Classes in this file: CBareReference, the bare Win32 reference
// (BareReferenceTiming.exe, beside the timing program) started beside the
// running program, on its desktop, and driven through a pipe, action by action interleaved
// with the program's own: it takes the state of the program's windows (how
// many MDI children, the active grid filled or not, the tree's items with
// their pictures, expanded states, selection and scroll) and makes the same
// visible change as the program's timed action, after the same settling
// pause, so that both sides run in the same minutes under the same load.

#include "afxwin.h"

#include <string>

class CBareReference {
public:
    CBareReference() = default;
    CBareReference(const CBareReference&) = delete;
    CBareReference& operator=(const CBareReference&) = delete;
    // The reference ends at the end of its input.
    ~CBareReference();

    // FALSE, with the reason printed, when the reference could not be
    // started or did not come up; then no ratio is printed.
    BOOL Start();
    bool IsRunning() const { return m_hRequests != nullptr; }

    // The state of the program's windows taken by the reference, untimed:
    // the shown children of the main window's MDI client, all maximised, the
    // active one's grid filled or empty, and the tree as it stands, its
    // group hTargetGroup the one whose leaves the reference's fill and
    // empty add and remove.
    void Mirror(CMDIFrameWnd& frame, CTreeCtrl& tree, HTREEITEM hTargetGroup, bool bActiveGridFilled);
    // The reference's action (see BareReferenceTiming.cpp), untimed.
    void Do(const char* pszAction);
    // After its settling pause, the reference's action timed until it is
    // at rest; its milliseconds, or a negative figure when the reference
    // did not answer (it is stopped then).
    double Timed(const char* pszAction);
    // Whether the display shows the reference's main window in front
    // (CFrontWindow::IsSeen); false when it did not answer.
    bool IsInFront();

private:
    void Stop();
    bool Send(const std::string& sLines);
    // The reference's answer, one line; empty when it did not answer.
    std::string Receive();
    // The request sent and "ok" back; the reference stopped otherwise.
    void Request(const std::string& sLines);

    HANDLE m_hProcess = nullptr;
    HANDLE m_hRequests = nullptr;
    HANDLE m_hAnswers = nullptr;
};
