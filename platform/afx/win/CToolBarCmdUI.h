#pragma once
// Classes in this file: CToolBarCmdUI, the idle update of one toolbar
// button: its command's update handler decides the enable and check state,
// which is written to the control only when it changes. The state the
// control shows is read once per button and pass (TakeShownState), not again
// for every Enable and SetCheck: an idle pass follows every action, and each
// read is a message to the control.

#include "CCmdUI.h"

#include <commctrl.h>

class CToolBarCmdUI : public CCmdUI {
public:
    // The button m_nIndex of the bar m_pOther as the control shows it now.
    void TakeShownState(const TBBUTTON& button);

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;

private:
    void SetState(BYTE fsState);

    BYTE m_fsShown = 0;
};
