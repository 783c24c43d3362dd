#pragma once
// Functions in this file: the correction toggles as a project's own window
// offers them: which kinds refuse a toggle and which check mark it shows.
// The measurement tables, the result windows (result table and correction
// tables) and the test report each have rules of their own; all differ from
// the main frame's, which follow the project selected in the tree.

#include "FrameCommandRules.h"

// The kinds of project window whose toggles follow rules of their own.
enum class EToggleWindow { Table, Result, Report };

// The rules a window of this view kind follows: the report's, a result or
// correction table's, or else a measurement table's.
EToggleWindow ToggleWindowOf(int nViewKind);

// True when a window of this kind, for a project of this kind, disables the toggle.
bool IsViewToggleRefused(UINT nToggleId, const CReportInfo& info, EToggleWindow window);
// The mark and state of the toggle in a window of this kind for a project
// of this kind, given the application's flag.
CToggleMark ViewToggleMarkFor(UINT nToggleId, const CReportInfo& info, bool bFlag, EToggleWindow window);
// The check mark of the toggle in the window's context menu: the window's
// mark, except that a single-loudspeaker project of any kind shows the
// flanking correction unchecked.
bool ContextToggleChecked(UINT nToggleId, const CReportInfo& info, bool bFlag, EToggleWindow window);
