#pragma once
// The longest path the system takes. Windows refuses a path longer than
// MAX_PATH less the character that ends it; Wine and Linux take longer ones.
// A test of what the program does at that limit sets it here, and the
// framework's opens, renames and replaces then refuse a longer path as
// Windows does, before the system sees it.

#include "AfxFileSystem.h"

#include <cstddef>

// 0: the system's own limit alone.
void AfxSetSystemPathLimit(size_t nLongest);

// False, with the error Windows gives (a bad path, the file name too long),
// when the path is longer than the limit set.
bool AfxIsWithinSystemPathLimit(LPCTSTR lpszPath, AfxFileError& rError);
