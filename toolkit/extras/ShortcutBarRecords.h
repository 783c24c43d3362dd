#pragma once
// Records of the shortcut bar: ShortcutBarGroupInfo (group properties passed
// in and out), GroupDescriptor (colours, fonts and sizes of a group),
// ShortcutBarNotify (every notification of the bar and its group lists),
// ShortcutBarInfoTip and ShortcutBarContextMenu (what some notifications
// carry).

#include "afxwin.h"

#include "ShortcutBarCodes.h"

class CTKShortcutBar;

struct GroupDescriptor {
    COLORREF crBackground = 0;
    COLORREF crText = 0;
    COLORREF crHeaderBackground = 0;
    COLORREF crHeaderText = 0;
    UINT nHeaderTextFormat = 0;
    LOGFONT lfItem = {};
    LOGFONT lfHeader = {};
    int nHeaderHeight = 0;
    DWORD dwFlags = 0;  // kSHBDesc...
};

struct ShortcutBarGroupInfo {
    LPSTR pszText = nullptr;
    int cchText = 0;  // bytes of the caption
    int iImage = -1;
    int iExpandedImage = -1;
    DWORD dwUserData = 0;
    int nOrder = kSHBOrderLast;
    int nView = kSHBViewLargeIcons;
    GroupDescriptor* pDescriptor = nullptr;
    HWND hWndChild = nullptr;
    UINT nMask = 0;       // kSHBGroup...
    BOOL bOwnsText = FALSE;
};

struct ShortcutBarNotify {
    NMHDR hdr = {};
    HSHBGROUP hGroup = 0;
    int iItem = -1;  // -1 for group notifications
    LPARAM lParam = 0;
};

struct ShortcutBarInfoTip {
    LPSTR pszText = nullptr;
    char szText[80] = {};
    HINSTANCE hInstance = nullptr;
};

struct ShortcutBarContextMenu {
    CMenu* pMenu = nullptr;
    CTKShortcutBar* pBar = nullptr;
    HSHBGROUP hGroup = 0;
    CPoint point;  // screen
};
