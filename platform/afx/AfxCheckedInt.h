#pragma once
// The one conversion of a floating-point value read from outside (a file, a
// clipboard text, a reply) to an integer.

// True when dValue is finite and its integer part (the value cut towards
// zero, as a cast cuts it) lies in nLowest..nHighest; rnValue is then that
// integer, and untouched otherwise.
bool AfxCheckedInt(double dValue, int nLowest, int nHighest, int& rnValue);
