#pragma once
// Starting a program beside the running test program, as tests of programs
// and COM servers do.

#include <windows.h>

#include <string>

// The path of a file in the running test program's folder.
std::string SiblingPath(const char* pszFile);
// Runs the program with the arguments and waits for its end; its exit code,
// or the error of its start, which it also prints: the two look alike to a
// check. Under Wine a start fails with 1359 (ERROR_INTERNAL_ERROR) when the
// new process ends before its start is done.
DWORD RunAndWait(const std::string& sProgram, const char* pszArguments);
// Stops the COM service of the Wine prefix (RpcSs) and waits, some seconds
// at most, until it has stopped; COM starts it afresh with the next call
// that needs it. ERROR_SUCCESS, or why it did not stop. The service knows
// every class object a process registered, and Wine's keeps that of a
// process that ended without revoking it (killed): each later client is
// handed that one and fails with "RPC server unavailable". Only for a test
// program that runs alone: the class objects of every program still running
// are forgotten as well.
DWORD StopComService();
