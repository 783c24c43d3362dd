#pragma once
// Classes in this file: TKFramesTest, the fixture of the toolkit frame
// tests that measure where the bars lie in the frame.

#include "TKFrameTestFixture.h"

// Docked bars lie in the frame's dock bars: their places are measured in
// the client area of the frame (or the window named).
inline CRect RectIn(const CWnd& wnd, const CWnd& wndArea)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    wndArea.ScreenToClient(&rect);
    return rect;
}

class TKFramesTest : public TKFrameTestFixture {
protected:
    CRect RectInFrame(CWnd& wnd) { return RectIn(wnd, *m_pFrame); }
    // What the bars leave for the project windows: the tab strip's place,
    // with the MDI client inside it.
    CRect WindowAreaRect() { return RectInFrame(m_pFrame->m_tabClient.GetWorkspace()); }
};
