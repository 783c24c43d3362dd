#pragma once
// Classes in this file: COleRemotingAhead, the start of this process's COM
// remoting made on a thread of its own while the main window is shown.
//
// Under Wine the first object the process hands to COM for other processes
// (the first drop target, the first class object registered as a local
// server) waits for two things the main thread needs only once: the
// process's connection to the system's COM service, for which the service
// starts a thread of its own, and the process's listening for remote calls,
// for which the process starts its server thread. Both belong to the
// process, not to an apartment: a thread of its own opens them while the
// main window is shown, and the main thread's first drop target and
// registration find them open. Nothing it does stays registered: the
// placeholder object it marshals is taken back, and its multithreaded
// apartment ends with it. When it comes late or fails, the main thread's
// first remote use opens both itself, as it would without it.

#include <windows.h>
#include <objbase.h>

class COleRemotingAhead : public IUnknown {
public:
    // Starts the thread and returns at once.
    static void Begin();
    // The thread's work, made on the calling thread, which must not be in
    // an apartment yet; it leaves none.
    static void StartOnThisThread();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

private:
    static DWORD WINAPI ThreadMain(LPVOID);
    static void OpenComServiceLink();
    static void StartListening();
};
