#pragma once
// Classes in this file: CSentMessageCount, the messages of one kind sent to
// one window while the object lives, counted by a WH_CALLWNDPROC hook of the
// thread. One count at a time.

#include <windows.h>

class CSentMessageCount {
public:
    CSentMessageCount(HWND hWnd, UINT nMessage);
    ~CSentMessageCount();
    CSentMessageCount(const CSentMessageCount&) = delete;
    CSentMessageCount& operator=(const CSentMessageCount&) = delete;

    int Count() const { return s_nCount; }

private:
    static LRESULT CALLBACK CountMessage(int nCode, WPARAM wParam, LPARAM lParam);

    static HWND s_hWnd;
    static UINT s_nMessage;
    static int s_nCount;
    HHOOK m_hHook;
};
