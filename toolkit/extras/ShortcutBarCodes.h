#pragma once
// The numbers the shortcut bar, its group lists and the label editor share:
// group handles, the masks of a group info, the flags of a group descriptor,
// the bar's style word, the notification codes sent to the owner and the
// private messages the bar sends to the child window of a group.

#include "afxwin.h"

// An opaque non-zero group handle; 0 stands for no group.
using HSHBGROUP = UINT;

// ShortcutBarGroupInfo::nMask: which fields are valid.
constexpr UINT kSHBGroupText = 0x10000;
constexpr UINT kSHBGroupImage = 0x20000;
constexpr UINT kSHBGroupExpandedImage = 0x40000;
constexpr UINT kSHBGroupUserData = 0x80000;
constexpr UINT kSHBGroupOrder = 0x100000;
constexpr UINT kSHBGroupView = 0x200000;
constexpr UINT kSHBGroupDescriptor = 0x400000;
constexpr UINT kSHBGroupChildWnd = 0x800000;
constexpr UINT kSHBGroupAllFields = 0xFF0000;

// Special orders of a group being inserted.
constexpr int kSHBOrderFirst = -1;
constexpr int kSHBOrderLast = -2;
constexpr int kSHBOrderSorted = -3;

// Views of a group.
constexpr int kSHBViewLargeIcons = 1;
constexpr int kSHBViewSmallIcons = 2;

// GroupDescriptor::dwFlags: which fields are set.
constexpr DWORD kSHBDescBkColor = 0x01;
constexpr DWORD kSHBDescTextColor = 0x02;
constexpr DWORD kSHBDescHeaderBkColor = 0x04;
constexpr DWORD kSHBDescHeaderTextColor = 0x08;
constexpr DWORD kSHBDescHeaderTextFormat = 0x10;
constexpr DWORD kSHBDescItemFont = 0x20;
constexpr DWORD kSHBDescHeaderFont = 0x40;
constexpr DWORD kSHBDescHeaderHeight = 0x80;

// The bar's style word.
constexpr DWORD kSHBStyleNoItemDrag = 0x0001;
constexpr DWORD kSHBStyleNoDrop = 0x0002;
constexpr DWORD kSHBStyleEditHeaders = 0x0004;
constexpr DWORD kSHBStyleEditItems = 0x0008;
constexpr DWORD kSHBStyleInfoTips = 0x0010;
constexpr DWORD kSHBStyleNoScrollButtons = 0x0020;
constexpr DWORD kSHBStyleBoldExpanded = 0x0040;
constexpr DWORD kSHBStyleUnderlineHot = 0x0080;
constexpr DWORD kSHBStyleShowSelected = 0x0100;
constexpr DWORD kSHBStyleNoHeaderDrag = 0x0200;
constexpr DWORD kSHBStyleHeaderDragImage = 0x0400;
constexpr DWORD kSHBStyleItemDragImage = 0x0800;
constexpr DWORD kSHBStyleHoverScroll = 0x1000;
constexpr DWORD kSHBStyleAnimate = 0x2000;
constexpr DWORD kSHBStyleHoverExpand = 0x4000;
constexpr DWORD kSHBStyleHotHeaders = 0x8000;
// The style of a bar that subclasses a window.
constexpr DWORD kSHBStyleDefault = 0x020F;

// Notification codes (WM_NOTIFY with a ShortcutBarNotify record). A non-zero
// answer means the owner handled the event or refuses it.
constexpr UINT kSHBNotifyDragEnter = 0x80A4;
constexpr UINT kSHBNotifyDragLeave = 0x80A5;
constexpr UINT kSHBNotifyDragOver = 0x80A6;
constexpr UINT kSHBNotifyDrop = 0x80A8;
// From the label editor to its parent; lParam the save flag.
constexpr UINT kSHBNotifyEditEnded = 0x80CF;
constexpr UINT kSHBNotifyHeaderDrag = 0x80D0;
constexpr UINT kSHBNotifyBeginHeaderEdit = 0x80D1;
constexpr UINT kSHBNotifyDeleteGroup = 0x80D2;
constexpr UINT kSHBNotifyEndHeaderEdit = 0x80D3;
constexpr UINT kSHBNotifyHeaderInfoTip = 0x80D4;
constexpr UINT kSHBNotifyGroupExpanded = 0x80D5;
constexpr UINT kSHBNotifyGroupExpanding = 0x80D7;
constexpr UINT kSHBNotifyDrawHeader = 0x80D8;
constexpr UINT kSHBNotifyHeaderDrop = 0x80D9;
constexpr UINT kSHBNotifyInsertGroup = 0x80DA;
constexpr UINT kSHBNotifyPrepareItemDrag = 0x80DB;
constexpr UINT kSHBNotifyBeginItemEdit = 0x80DC;
constexpr UINT kSHBNotifyDeleteAllItems = 0x80DD;
constexpr UINT kSHBNotifyDeleteItem = 0x80DE;
constexpr UINT kSHBNotifyEndItemEdit = 0x80DF;
constexpr UINT kSHBNotifyItemInfoTip = 0x80E0;
constexpr UINT kSHBNotifyItemInserted = 0x80E1;
constexpr UINT kSHBNotifyPressedItem = 0x80E2;
constexpr UINT kSHBNotifySelectedItem = 0x80E3;
constexpr UINT kSHBNotifyHotItem = 0x80E4;
constexpr UINT kSHBNotifyDrawItem = 0x80E5;
constexpr UINT kSHBNotifyGetDropTarget = 0x80E6;
constexpr UINT kSHBNotifyGetDropSource = 0x80E7;
constexpr UINT kSHBNotifyBeginItemDrag = 0x80E8;
constexpr UINT kSHBNotifyGetDragData = 0x80E9;
constexpr UINT kSHBNotifyDroppedData = 0x80EA;
constexpr UINT kSHBNotifyEndItemDrag = 0x80EB;
constexpr UINT kSHBNotifyContextMenu = 0x80EC;

// Private messages of the bar to a group's child window (wParam 0).
constexpr UINT kSHBMsgContextMenu = 0x80EE;    // lParam ShortcutBarContextMenu*
constexpr UINT kSHBMsgSetGroup = 0x80EF;       // lParam the group handle
constexpr UINT kSHBMsgGroupChanged = 0x80F0;   // lParam the changed mask
constexpr UINT kSHBMsgStyleChanged = 0x80F1;   // lParam the changed style bits
constexpr UINT kSHBMsgGroupDeleted = 0x80F2;
// A group list to itself: start dragging item wParam with data source lParam.
constexpr UINT kSHBMsgStartDragItem = 0x80F4;

// The bar's timers.
constexpr UINT_PTR kSHBTimerDrag = 2;
constexpr UINT_PTR kSHBTimerHover = 3;
constexpr UINT_PTR kSHBTimerHot = 4;

// The control id of the bar's header editor.
constexpr UINT kSHBHeaderEditId = 0xFFFF;
