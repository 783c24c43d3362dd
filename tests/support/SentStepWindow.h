#pragma once
// Classes in this file: CSentStepWindow, a test's step run on a message
// another thread sends: a save's wait for a held file, and anything else
// that answers only what is sent to the thread, runs it at its next look.
//
//     const CSentStepWindow step([&] { /* within the wait */ });
//     step.SendFromAnotherThread();
//     AfxWaitForHeldFile(50);

#include <windows.h>

#include <functional>

class CSentStepWindow {
public:
    explicit CSentStepWindow(std::function<void()> step);
    ~CSentStepWindow();
    CSentStepWindow(const CSentStepWindow&) = delete;
    CSentStepWindow& operator=(const CSentStepWindow&) = delete;

    // Sent from another thread, without waiting for the answer: the step
    // runs once, at this thread's next look at what was sent to it.
    void SendFromAnotherThread() const;

private:
    static LRESULT CALLBACK RunSentStep(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;
};
