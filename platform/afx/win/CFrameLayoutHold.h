#pragma once
// Classes in this file: CFrameLayoutHold, a frame's layout held for the life
// of the object: the frame's layouts meanwhile only note that one is due, and
// the end of the last hold lays the frame out once. A frame that docks,
// shows and attaches many bars in a row (as while it is made) so measures
// its bars once instead of at every step. A frame whose creation failed
// under the hold may have deleted itself: then there is nothing to release.

#include "CFrameWnd.h"
#include "CWndLifeWatch.h"

class CFrameLayoutHold {
public:
    explicit CFrameLayoutHold(CFrameWnd& frame) : m_frame(frame), m_watch(frame) { m_frame.HoldLayout(); }
    ~CFrameLayoutHold()
    {
        if (m_watch.IsAlive())
            m_frame.ReleaseLayout();
    }
    CFrameLayoutHold(const CFrameLayoutHold&) = delete;
    CFrameLayoutHold& operator=(const CFrameLayoutHold&) = delete;

private:
    CFrameWnd& m_frame;
    CWndLifeWatch m_watch;
};
