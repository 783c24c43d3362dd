#pragma once
// Resources of the sizable toolbar's window tests (ids 10690 to 10699).

#define IDB_SIZETOOLBAR_TEST 10690
#define ID_SIZETOOLBAR_OPEN 10691
#define ID_SIZETOOLBAR_NO_TIP 10692
#define ID_SIZETOOLBAR_NO_STRING 10693
#define ID_SIZETOOLBAR_LONG_TIP 10694
