#pragma once
// Classes in this file: CTKMenuDockRows, how a dock bar keeps a menu bar on
// a row of its own: a bar in front of it in its row is ended by a row
// break, and on a horizontal dock bar so is the menu bar itself when bars
// follow it. The menu bars found are marked as laid out by their dock bar,
// which makes them span their rows.

#include "afxwin.h"

#include <vector>

class CTKMenuBar;

class CTKMenuDockRows {
public:
    // Marks the docked, visible menu bars that stretch to their rows and
    // gives each a row of its own; returns the marked bars.
    static std::vector<CTKMenuBar*> SeparateMenuBars(CDockBar& dockBar, BOOL bHorzDock);
    static void Unmark(const std::vector<CTKMenuBar*>& bars);
    // Puts the bar at the dock bar's first row, alone.
    static void MoveToFirstRow(CDockBar& dockBar, CControlBar* pBar);
};
