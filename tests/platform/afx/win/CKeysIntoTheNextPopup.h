#pragma once
// Classes in this file: CKeysIntoTheNextPopup, keys typed into the next popup
// menu of the thread. While the object lives, the first popup made ready
// (its owner has handled WM_INITMENUPOPUP) gets the keys queued on the
// keyboard, each pressed and let go, for the menu loop tracking it to read:
// no timer's tick has to find the menu still open.
//
//     CKeysIntoTheNextPopup keys({'T', 'T', VK_RETURN});
//     TypeOnTheKeyboard({{VK_MENU, false}, {'V', false}, {'V', true}, {VK_MENU, true}});

#include "afxwin.h"

#include <vector>

class CKeysIntoTheNextPopup {
public:
    explicit CKeysIntoTheNextPopup(std::vector<UINT> keys);
    ~CKeysIntoTheNextPopup();
    CKeysIntoTheNextPopup(const CKeysIntoTheNextPopup&) = delete;
    CKeysIntoTheNextPopup& operator=(const CKeysIntoTheNextPopup&) = delete;

private:
    static LRESULT CALLBACK TypeIntoTheReadyPopup(int nCode, WPARAM wParam, LPARAM lParam);

    HHOOK m_hHook = nullptr;
};
