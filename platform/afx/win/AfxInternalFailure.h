#pragma once
// AfxReportInternalFailure: what the framework does with an exception it
// did not expect, caught where no exception may pass on (a window
// procedure, a COM method): a box says that an internal error ended the
// operation, and the program goes on. A program where nobody answers a box
// (a test program) sets a handler of its own, which tells the exception and
// ends the program.

#include <functional>

// Called inside the catch block, so that a handler may rethrow the
// exception to name it.
void AfxReportInternalFailure();

using AfxInternalFailureHandler = void (*)();
// Null brings the box back.
void AfxSetInternalFailureHandler(AfxInternalFailureHandler pHandler);

class CException;

// What the framework does with one of its own exceptions caught where no
// exception may pass on (a window procedure): a box shows its text, and the
// program goes on. A program where nobody answers a box sets a handler of
// its own, called in place of a box that no hook answers (a test that
// scripts its boxes gets the box).
void AfxReportWindowException(const CException& e);

using AfxWindowExceptionHandler = void (*)(const CException& e);
// Null brings the box back.
void AfxSetWindowExceptionHandler(AfxWindowExceptionHandler pHandler);

// Whoever needs to know that a window procedure caught one of the
// framework's exceptions watches here: a test that sends a command and
// checks that it ran to its end, and a test's box recorder, which tells the
// box of such an exception from the boxes the code means to show. The watch
// is called before anything else is done with the exception; bReported:
// the framework shows its text next (AfxReportWindowException), where a
// CUserException's thrower has told the user already.
using AfxWindowExceptionWatch = std::function<void(const CException& e, bool bReported)>;

// The watch before, which the caller puts back when its watching ends; an
// empty watch watches nothing.
AfxWindowExceptionWatch AfxSetWindowExceptionWatch(AfxWindowExceptionWatch watch);

// Called by the window procedure that caught the exception.
void AfxNoteWindowException(const CException& e, bool bReported);
