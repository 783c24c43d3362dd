#pragma once
// Classes in this file: COpenProjectWindows, the windows open on a project,
// noted by kind from the back to the front, with whether the front window of
// the main window was one of them. What closes with a project, or for a
// moment (multiple print), opens again from the notes: on the same project,
// or on the version of it that took its place, the front one in front again.

#include "afxwin.h"

#include <functional>
#include <vector>

class CDocument;

class COpenProjectWindows {
public:
    // Notes the windows open on pDoc whose view kind isNoted takes.
    COpenProjectWindows(CDocument* pDoc, const std::function<bool(int nViewKind)>& isNoted);

    // Closes the windows noted; the notes stay.
    void Close() const;
    // Opens a window of each kind noted on pDoc, from the back to the front,
    // one shown at a size of its own at its noted place and size (a
    // maximised one maximised again with the others). The front window of
    // the main window is the one it was: the last one opened when it was one
    // of the notes, else the window that was in front, while it is still
    // open.
    void Reopen(CDocument* pDoc) const;
    // Whether the front window of the main window was one of the notes.
    bool HadTheFront() const { return m_bHadTheFront; }

private:
    struct CNotedWindow {
        int m_nViewKind;
        CFrameWnd* m_pFrame;
        WINDOWPLACEMENT m_placement;
    };
    static std::vector<HWND> FramesFromTheFront(HWND hMDIClient);
    static void PlaceAsNoted(CDocument* pDoc, const CNotedWindow& window);

    std::vector<CNotedWindow> m_aWindows;  // from the back to the front
    bool m_bHadTheFront = false;
    // The front window when it was none of the notes, or null.
    HWND m_hFrontElsewhere = nullptr;
};
