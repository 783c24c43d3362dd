#include "SerialPort.h"

#include "ResponsiveWait.h"

#include <windows.h>

namespace {

constexpr DWORD kDefaultByteTimeout = 5000 + 5000;
// Reads and writes wait in slices, and the windows are repainted between
// them: a silent analyser, or one that stops reading, must not leave a
// frozen, unpainted window for seconds.
constexpr DWORD kSlice = 100;

DWORD& ByteTimeout()
{
    static DWORD dwTimeout = kDefaultByteTimeout;
    return dwTimeout;
}

struct CWriteTimeout {
    DWORD dwPerByteMs = 1000;
    DWORD dwConstantMs = 5000;
};

CWriteTimeout& WriteTimeout()
{
    static CWriteTimeout timeout;
    return timeout;
}

// A write or read slice that ran out is no failure: the wait goes on.
bool IsSliceTimeout(DWORD dwError)
{
    return dwError == ERROR_TIMEOUT || dwError == ERROR_SEM_TIMEOUT || dwError == ERROR_COUNTER_TIMEOUT;
}

void ConfigureLine(DCB& dcb)
{
    dcb.BaudRate = CBR_9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fOutxCtsFlow = TRUE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
    dcb.fAbortOnError = FALSE;
    dcb.XonLim = 512;
    dcb.XoffLim = 128;
    dcb.XonChar = 0x11;
    dcb.XoffChar = 0x13;
    dcb.ErrorChar = 0;
}

} // namespace

CSerialPort::~CSerialPort()
{
    Close();
}

void CSerialPort::SetByteTimeout(DWORD dwMilliseconds)
{
    ByteTimeout() = dwMilliseconds;
}

DWORD CSerialPort::GetByteTimeout()
{
    return ByteTimeout();
}

void CSerialPort::SetWriteTimeout(DWORD dwPerByteMs, DWORD dwConstantMs)
{
    WriteTimeout() = {dwPerByteMs, dwConstantMs};
}

// After a failed configuration the handle stays open: the caller closes it.
CSerialPort::EOpen CSerialPort::Open(LPCTSTR lpszDevice)
{
    Close();
    HANDLE hPort = ::CreateFileA(lpszDevice, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hPort == INVALID_HANDLE_VALUE)
        return kNoDevice;
    m_hPort = hPort;
    DCB dcb = {};
    dcb.DCBlength = sizeof(dcb);
    if (!::GetCommState(m_hPort, &dcb))
        return kNoState;
    ConfigureLine(dcb);
    if (!::SetCommState(m_hPort, &dcb))
        return kStateRefused;
    COMMTIMEOUTS timeouts = {};
    timeouts.ReadTotalTimeoutConstant = kSlice;
    timeouts.WriteTotalTimeoutConstant = kSlice;
    if (!::SetCommTimeouts(m_hPort, &timeouts))
        return kTimeoutsRefused;
    return kOpened;
}

// FALSE when the system refuses to close the handle; the port counts as
// closed all the same.
BOOL CSerialPort::Close()
{
    if (m_hPort == nullptr)
        return TRUE;
    const BOOL bClosed = ::CloseHandle(m_hPort);
    m_hPort = nullptr;
    return bClosed;
}

// Success is the whole text written within 1000 ms per byte plus 5000 ms,
// in slices with the windows repainted between them. The thread's last
// error is looked at only after a failed call: a successful one leaves
// whatever an earlier call put there.
bool CSerialPort::Write(const CString& sText)
{
    if (m_hPort == nullptr)
        return false;
    const DWORD dwLength = static_cast<DWORD>(sText.GetLength());
    const DWORD dwLimit = WriteTimeout().dwPerByteMs * dwLength + WriteTimeout().dwConstantMs;
    const DWORD dwStart = ::GetTickCount();
    LPCTSTR lpszText = sText;
    for (DWORD dwDone = 0; dwDone < dwLength;) {
        DWORD dwWritten = 0;
        const BOOL bWritten = ::WriteFile(m_hPort, lpszText + dwDone, dwLength - dwDone, &dwWritten, nullptr);
        dwDone += dwWritten;
        if (!bWritten && !IsSliceTimeout(::GetLastError()))
            return false;
        if (dwDone < dwLength && ::GetTickCount() - dwStart >= dwLimit)
            return false;
        CResponsiveWait::PaintAndAnswerCalls();
    }
    return true;
}

CSerialPort::ERead CSerialPort::ReadByte(char& rch)
{
    return ReadByte(rch, ByteTimeout());
}

// One byte within dwWaitMs.
CSerialPort::ERead CSerialPort::ReadByte(char& rch, DWORD dwWaitMs)
{
    const DWORD dwStart = ::GetTickCount();
    do {
        DWORD dwRead = 0;
        if (!::ReadFile(m_hPort, &rch, 1, &dwRead, nullptr))
            return kFailed;
        if (dwRead == 1)
            return kByte;
        CResponsiveWait::PaintAndAnswerCalls();
    } while (::GetTickCount() - dwStart < dwWaitMs);
    return kTimedOut;
}

// Drops what the analyser sent unasked, or too late for an earlier query:
// read as the next reply, it would shift every reply after it.
void CSerialPort::PurgeInput()
{
    if (m_hPort != nullptr)
        ::PurgeComm(m_hPort, PURGE_RXCLEAR);
}

// Reads and drops bytes until none came for dwSilenceMs, dwLimitMs at most:
// a reply that is late for its query still ends up here, not in the next
// query's reply.
void CSerialPort::DrainUntilSilent(DWORD dwSilenceMs, DWORD dwLimitMs)
{
    if (m_hPort == nullptr)
        return;
    const DWORD dwStart = ::GetTickCount();
    char ch = 0;
    while (::GetTickCount() - dwStart < dwLimitMs && ReadByte(ch, dwSilenceMs) == kByte) {
    }
}
