#pragma once
// Classes in this file: CResponsiveWait, waits of the link that keep the
// program's windows painted, and calls of other programs answered, while
// the GUI thread is held.

#include "afx.h"

class CResponsiveWait {
public:
    static void PaintAndAnswerCalls();
    static void Wait(DWORD dwMilliseconds);
};
