#pragma once
// Classes in this file: CTKItemInfo, what an owner-drawn item of a bitmap
// menu carries as its item data: the toolbar image of its command and its
// text (a tab separates the text from the shortcut).

#include "afxwin.h"

#include "CTKImageInfo.h"

struct CTKItemInfo {
    const CTKImageInfo* pImageInfo = nullptr;  // owned by the organizer
    CString sText;
};
