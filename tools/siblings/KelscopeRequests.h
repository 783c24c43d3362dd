#pragma once
// What a test asked of the explorer's stand-in and what the stand-in was
// asked, both under kKelscopeStandInKey.

#include <objbase.h>

#include <string>

// The failure of the DWORD "FailWith"; S_OK when none was asked for.
HRESULT KelscopeRequestedFailure();
// Writes the text of a call under the value name.
void KelscopeRecordCall(const char* lpszValue, const std::string& sCall);
