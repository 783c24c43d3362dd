#pragma once
// Functions in this file: AppendFormatted, printf-style text written onto the
// end of a string, for texts built from many numbers.

#include "CString.h"

void AppendFormatted(CString& sText, LPCTSTR lpszFormat, ...) AFX_PRINTF_FORMAT(2, 3);
