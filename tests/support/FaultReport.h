#pragma once
// Classes in this file: CFaultReport, the end of a win test program at its
// first fault in any thread: an access violation, an illegal instruction, a
// division by zero, ... in its own code, or in the system's code that its
// own called and that the system does not handle itself; a C++ exception
// that leaves the program's code into the system's (a window procedure's,
// a timer callback's); a stack overflow anywhere. It prints the fault's
// kind, code and address, its callers, the test it came in and the windows
// of the tests' thread, and ends the program at once with the fault's code
// as its status. Under Wine the message dispatch swallows a fault or an
// exception inside a window procedure or a thread timer's callback, and the
// test went on without the rest of its callback, often waiting for ever; a
// program that died of a fault may even end with status 0.

#include <windows.h>

class CFaultReport {
public:
    // First in line for every exception of the process.
    static void Install();

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* pPointers);
    static void DescribeFault(const EXCEPTION_RECORD& record, const char* pszName);
    static DWORD WINAPI PrintReport(LPVOID);
};
