#pragma once
// Classes in this file: CTKBitmapMenuOrganizer, which shows the images of a
// frame's toolbar buttons beside the commands of its menus. Stand-in: it
// records the frame it is attached to; the menus stay plain.

#include "afxwin.h"

class CTKBitmapMenuOrganizer {
public:
    CTKBitmapMenuOrganizer() = default;
    virtual ~CTKBitmapMenuOrganizer();
    CTKBitmapMenuOrganizer(const CTKBitmapMenuOrganizer&) = delete;
    CTKBitmapMenuOrganizer& operator=(const CTKBitmapMenuOrganizer&) = delete;

    // FALSE when already attached or without a frame.
    BOOL AttachFrameWnd(CFrameWnd* pFrameWnd);
    void DetachFrameWnd();
    // Collects the toolbar images for the menus; FALSE without a frame.
    BOOL AutoSetMenuImage();
    CFrameWnd* GetFrameWnd() const { return m_pFrameWnd; }

    // The organizer attached to the frame window hWnd; null when none is.
    static CTKBitmapMenuOrganizer* FromWindow(HWND hWnd);
    // Prepares a popup about to be shown: a menu that is not a bitmap menu
    // yet gets one owning its handle, kept in the organizer's list, and its
    // items are converted to owner-drawn items with images.
    virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

private:
    CFrameWnd* m_pFrameWnd = nullptr;
};
