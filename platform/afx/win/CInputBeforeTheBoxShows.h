#pragma once
// Classes in this file: CInputBeforeTheBoxShows, for the life of the
// object (around a message box): a box is made active and hidden, and its
// loop shows it once it finds nothing due. A key or click that reaches the
// loop before, or that was given before the box first showed, was given
// before the user could see the box: the box takes none of them. Nor does
// it take a keystroke begun before it showed: while a key held down then
// (Alt of an Alt+F4), or pressed before and read only after, stays down,
// the keys given with it are dropped, and its release too.

#include "afx.h"

#include <vector>

class CInputBeforeTheBoxShows {
public:
    CInputBeforeTheBoxShows();
    ~CInputBeforeTheBoxShows();
    CInputBeforeTheBoxShows(const CInputBeforeTheBoxShows&) = delete;
    CInputBeforeTheBoxShows& operator=(const CInputBeforeTheBoxShows&) = delete;

private:
    static LRESULT CALLBACK Filter(int nCode, WPARAM wParam, LPARAM lParam);
    bool IsGivenBeforeTheShow(const MSG& msg);
    void NoteTheShow();
    void NoteAKeyHeldBefore(const MSG& msg);
    void HoldBack(UINT nKey);
    bool IsOfAKeystrokeBegunBefore(const MSG& msg);

    CInputBeforeTheBoxShows* const m_pOuter;
    const HHOOK m_hHook;
    bool m_bShown = false;
    DWORD m_dwShownAt = 0;
    // The keys held down when the box showed, until each is let go.
    std::vector<UINT> m_aHeldAtTheShow;
};
