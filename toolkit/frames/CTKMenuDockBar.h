#pragma once
// Classes in this file: CTKMenuDockBar, a dock bar of the class TDockBar on
// which a menu bar keeps a row of its own and spans it.

#include "CTKMenuDockRows.h"

template <class TDockBar>
class CTKMenuDockBar : public TDockBar {
public:
    CTKMenuDockBar() = default;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override
    {
        const BOOL bHorzDock = (this->m_dwStyle & CBRS_ORIENT_HORZ) != 0 || this->m_bFloating;
        const std::vector<CTKMenuBar*> marked = CTKMenuDockRows::SeparateMenuBars(*this, bHorzDock);
        const CSize size = TDockBar::CalcFixedLayout(bStretch, bHorz);
        CTKMenuDockRows::Unmark(marked);
        return size;
    }
};
