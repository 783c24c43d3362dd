#pragma once
// Reads the exception table that g++ writes for a function with try blocks
// or objects to destroy (the language-specific data of its unwind entry),
// for the fault report of a win test program: whether a C++ exception
// thrown through a call of the function is caught there.

#include <windows.h>

#include <typeinfo>

// A g++ throw in flight: the type of its object, and the object (null
// both for an exception of another language).
struct CGccThrow {
    const std::type_info* pType = nullptr;
    void* pObject = nullptr;
};

// Whether the function that begins at qwFunctionStart, whose table is
// pTable, handles the throw through the code at qwCode: a catch clause that
// takes its type (its own, a public base of it, or any type), a list of
// allowed throws, or a call the table does not list (the runtime then ends
// the program). Only cleanups there, or catch clauses of other types:
// false. A throw of no known type: a catch clause of any type counts.
bool GccTableHandlesThrowAt(const void* pTable, DWORD64 qwFunctionStart, DWORD64 qwCode, const CGccThrow& thrown);

// The throw of an exception record (whose first parameter is the unwind
// header the runtime put before the object).
CGccThrow GccThrowOf(const EXCEPTION_RECORD& record);
