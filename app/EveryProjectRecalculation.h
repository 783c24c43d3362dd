#pragma once
// Classes in this file: CEveryProjectRecalculation, marks the workspace as
// recalculating every project at once (a correction toggle, a new band
// range, a workspace opened or merged) for the life of the object. Meanwhile
// only the active project brings up the window chosen to pop up after a
// recalculation: a workspace of 240 projects would otherwise open 240.

#include "Workspace.h"

class CEveryProjectRecalculation {
public:
    explicit CEveryProjectRecalculation(CWorkspace& workspace)
        : m_rbMarked(workspace.m_bRecalculatingEveryProject), m_bMarkedBefore(m_rbMarked)
    {
        m_rbMarked = true;
    }
    ~CEveryProjectRecalculation() { m_rbMarked = m_bMarkedBefore; }
    CEveryProjectRecalculation(const CEveryProjectRecalculation&) = delete;
    CEveryProjectRecalculation& operator=(const CEveryProjectRecalculation&) = delete;

private:
    bool& m_rbMarked;
    const bool m_bMarkedBefore;
};
