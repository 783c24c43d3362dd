#include "TestProcess.h"

#include <cstdio>

std::string SiblingPath(const char* pszFile)
{
    char szPath[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    const std::string sPath = szPath;
    return sPath.substr(0, sPath.rfind('\\') + 1) + pszFile;
}

DWORD RunAndWait(const std::string& sProgram, const char* pszArguments)
{
    std::string sCommand = "\"" + sProgram + "\" " + pszArguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(nullptr, &sCommand[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        const DWORD dwError = ::GetLastError();
        std::fprintf(stderr, "%s did not start: error %lu\n", sCommand.c_str(), dwError);
        return dwError;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD dwExitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &dwExitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return dwExitCode;
}

namespace {

// Waits while the service is on its way to stopping, for a minute at most
// (a loaded machine's Wine takes seconds); its state at the end.
DWORD WaitWhileStopping(SC_HANDLE hService)
{
    SERVICE_STATUS status = {};
    for (int nTry = 0; nTry < 1200; ++nTry) {
        if (!::QueryServiceStatus(hService, &status))
            return SERVICE_STOPPED;
        if (status.dwCurrentState != SERVICE_STOP_PENDING)
            break;
        ::Sleep(50);  // waits for the service's process, not for a result
    }
    return status.dwCurrentState;
}

// A service that is not running counts as stopped. One that did not answer
// the stop in the time the service manager gives it may still be stopping.
DWORD StopService(SC_HANDLE hService)
{
    SERVICE_STATUS status = {};
    if (!::ControlService(hService, SERVICE_CONTROL_STOP, &status)) {
        const DWORD dwError = ::GetLastError();
        if (dwError != ERROR_SERVICE_NOT_ACTIVE && dwError != ERROR_SERVICE_REQUEST_TIMEOUT)
            return dwError;
    }
    return WaitWhileStopping(hService) == SERVICE_STOPPED ? ERROR_SUCCESS : ERROR_SERVICE_REQUEST_TIMEOUT;
}

}  // namespace

DWORD StopComService()
{
    const SC_HANDLE hManager = ::OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (hManager == nullptr)
        return ::GetLastError();
    const SC_HANDLE hService = ::OpenServiceA(hManager, "RpcSs", SERVICE_STOP | SERVICE_QUERY_STATUS);
    const DWORD dwResult = hService != nullptr ? StopService(hService) : ::GetLastError();
    if (hService != nullptr)
        ::CloseServiceHandle(hService);
    ::CloseServiceHandle(hManager);
    return dwResult;
}
