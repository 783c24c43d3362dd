#pragma once
// The text of an info tip that a shortcut bar's owner answers: the text it
// points to, else what it wrote into the tip record's buffer. Window-free.

#include "afx.h"

#include <cstddef>

// The text of the buffer up to its first zero, never past nBuffer bytes
// (an owner may fill all of it without a terminator).
CString TKInfoTipBufferText(const char* pBuffer, size_t nBuffer);
// Copies sText into pTarget of nTarget bytes, cut to leave room for the
// terminating zero.
void TKCopyInfoTipText(const CString& sText, char* pTarget, size_t nTarget);
