#pragma once
// Classes in this file: CGRUpdateHold, a grid's updates held for the life of
// the object (CGRCtrlCore::EnableUpdate), then laid out and repainted once;
// a grid held already stays held. The cells made and written meanwhile share
// one read of the system colours: a rebuild writes thousands of cells, each
// reading four colours, and under Wine each read is a call into the window
// system.

#include "CGRCtrlCore.h"
#include "CGRSysColorsSnapshot.h"

class CGRUpdateHold {
public:
    explicit CGRUpdateHold(CGRCtrlCore& grid) : m_grid(grid), m_nWasEnabled(grid.GetGridInfo()->m_bUpdateEnabled)
    {
        m_grid.EnableUpdate(0);
    }
    ~CGRUpdateHold() { m_grid.EnableUpdate(m_nWasEnabled); }
    CGRUpdateHold(const CGRUpdateHold&) = delete;
    CGRUpdateHold& operator=(const CGRUpdateHold&) = delete;

private:
    CGRSysColorsSnapshot m_systemColors;
    CGRCtrlCore& m_grid;
    int m_nWasEnabled;
};
