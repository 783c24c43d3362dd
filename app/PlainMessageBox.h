#pragma once
// Functions in this file: a message box with an OK button and no icon, over
// the program's window, for news that is neither a warning nor a question.

#include "afx.h"

void ShowPlainMessage(const CString& sText);
