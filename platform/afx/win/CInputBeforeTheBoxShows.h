#pragma once
// Classes in this file: CInputBeforeTheBoxShows, for the life of the
// object (around a message box): a box is made active and hidden, and its
// loop shows it once it finds nothing due. A key or click that reaches the
// loop before, or that was given before the box first showed, was given
// before the user could see the box: the box takes none of them.

#include "afx.h"

class CInputBeforeTheBoxShows {
public:
    CInputBeforeTheBoxShows();
    ~CInputBeforeTheBoxShows();
    CInputBeforeTheBoxShows(const CInputBeforeTheBoxShows&) = delete;
    CInputBeforeTheBoxShows& operator=(const CInputBeforeTheBoxShows&) = delete;

private:
    static LRESULT CALLBACK Filter(int nCode, WPARAM wParam, LPARAM lParam);
    bool IsGivenBeforeTheShow(const MSG& msg);

    CInputBeforeTheBoxShows* const m_pOuter;
    const HHOOK m_hHook;
    bool m_bShown = false;
    DWORD m_dwShownAt = 0;
};
