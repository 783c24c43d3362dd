#pragma once
// Classes in this file: COleDropTargetHold, the drop targets of this thread
// held from the object's construction to its end or its destruction: a
// target registered meanwhile takes part in OLE's drag and drop only from
// the end of the last hold. A drop cannot reach a window that is not yet
// shown, so a start holds the registrations of its main window's bars and
// lists until the window shows, and the first registration's start of
// OLE's machinery is not on the way to the window.

#include "COleDropTarget.h"

class COleDropTargetHold {
public:
    COleDropTargetHold() { COleDropTarget::HoldRegistrations(); }
    ~COleDropTargetHold() { End(); }
    COleDropTargetHold(const COleDropTargetHold&) = delete;
    COleDropTargetHold& operator=(const COleDropTargetHold&) = delete;

    // Ends the hold before the object does; once only.
    void End()
    {
        if (!m_bHeld)
            return;
        m_bHeld = false;
        COleDropTarget::ReleaseRegistrations();
    }

private:
    bool m_bHeld = true;
};
