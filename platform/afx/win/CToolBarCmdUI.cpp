/*
 * Works out a toolbar button's new state bits from the ones last read or written, and sends them
 * only if they differ. TakeShownState has to run first for each button, because Enable and
 * SetCheck change their own bits of m_fsShown and keep the rest.
 */
#include "CToolBarCmdUI.h"

#include "CWnd.h"

void CToolBarCmdUI::TakeShownState(const TBBUTTON& button)
{
    m_nID = static_cast<UINT>(button.idCommand);
    m_fsShown = button.fsState;
}

void CToolBarCmdUI::Enable(BOOL bOn)
{
    SetState(static_cast<BYTE>(bOn ? (m_fsShown | TBSTATE_ENABLED) : (m_fsShown & ~TBSTATE_ENABLED)));
    m_bEnableChanged = TRUE;
}

void CToolBarCmdUI::SetCheck(int nCheck)
{
    // Both bits are cleared first, so at most one ends up set; 0, or a value other than 1 and 2,
    // leaves the button unchecked.
    BYTE fsState = static_cast<BYTE>(m_fsShown & ~(TBSTATE_CHECKED | TBSTATE_INDETERMINATE));
    if (nCheck == 1)
        fsState |= TBSTATE_CHECKED;
    else if (nCheck == 2)
        fsState |= TBSTATE_INDETERMINATE;
    SetState(fsState);
}

// An unchanged state is not written: the control would repaint the button.
void CToolBarCmdUI::SetState(BYTE fsState)
{
    if (fsState == m_fsShown)
        return;
    m_fsShown = fsState;
    TBBUTTONINFO info = {};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_STATE | TBIF_BYINDEX;
    info.fsState = fsState;
    m_pOther->SendMessage(TB_SETBUTTONINFO, m_nIndex, reinterpret_cast<LPARAM>(&info));
}
