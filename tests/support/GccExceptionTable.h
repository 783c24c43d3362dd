#pragma once
// Reads the exception table that g++ writes for a function with try blocks
// or objects to destroy (the language-specific data of its unwind entry),
// for the fault report of a win test program: whether a C++ exception
// thrown through a call of the function is caught there.

#include <windows.h>

// Whether the function that begins at qwFunctionStart, whose table is
// pTable, handles an exception thrown through the code at qwCode: a catch
// clause of any type (the table alone does not tell which types a throw
// matches), a list of allowed throws, or a call the table does not list
// (the runtime then ends the program). Only cleanups there: false.
bool GccTableHandlesThrowAt(const void* pTable, DWORD64 qwFunctionStart, DWORD64 qwCode);
