#pragma once
// Functions in this file: when the tree bar offers Rename, Import (with
// Read in Kel620), Swap, Export (with Export All), Open and Add Measurement
// for the selected item.

#include "import/TreeClipboardHost.h"

// A project node, or a measurement leaf other than a table's summary leaf
// (which a multiplot project may rename too). Label editing follows it.
bool IsRenameOffered(const CTreeItemView& item, bool bFirstInList);
// A project node, folder or group of a project that is not a multiplot
// project, other than the results folder and the facility tables.
bool IsImportOffered(const CTreeItemView& item, int nProjectCounter);
// Any item of a project that has both room tables to swap.
bool IsSwapOffered(const CTreeItemView& item, int nProjectCounter);
// Any item but the workspace's of a project that is not a multiplot project.
bool IsExportOffered(const CTreeItemView& item, int nProjectCounter);
// The "Multiplot" group of a multiplot project: it stands for the project's
// multiplot table, which has no summary leaf to open it by.
bool IsMultiplotTableItem(const CTreeItemView& item);
// A node or leaf without children, or the multiplot group (its table).
bool IsOpenOffered(const CTreeItemView& item);
// Any item of a multiplot project whose table has room for another curve.
bool IsAddCurveOffered(const CTreeItemView& item);
