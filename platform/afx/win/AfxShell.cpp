/*
 * Sends shell execution and the beep through a std::function each, or straight to the real call
 * while that function is empty. Both hooks are process-wide statics built on first use, so one can
 * be set even during static initialisation.
 */
#include "AfxShell.h"

#include "CShellLibrary.h"

namespace {

AfxShellExecuteHook& ShellExecuteHook()
{
    static AfxShellExecuteHook hook;
    return hook;
}

AfxMessageBeepHook& MessageBeepHook()
{
    static AfxMessageBeepHook hook;
    return hook;
}

}  // namespace

void AfxSetShellExecuteHook(AfxShellExecuteHook hook)
{
    ShellExecuteHook() = std::move(hook);
}

void AfxSetMessageBeepHook(AfxMessageBeepHook hook)
{
    MessageBeepHook() = std::move(hook);
}

HINSTANCE AfxShellExecute(HWND hWnd, LPCTSTR lpszVerb, LPCTSTR lpszFile, LPCTSTR lpszParameters,
                          LPCTSTR lpszDirectory, int nShowCmd)
{
    // The hook's HINSTANCE is returned unchanged, so a test imitates a failure with a value of 32
    // or less.
    if (ShellExecuteHook())
        return ShellExecuteHook()(hWnd, lpszVerb, lpszFile, lpszParameters, lpszDirectory, nShowCmd);
    return CShellLibrary::Get().ShellExecuteA(hWnd, lpszVerb, lpszFile, lpszParameters, lpszDirectory, nShowCmd);
}

void AfxMessageBeep(UINT nType)
{
    if (MessageBeepHook())
        MessageBeepHook()(nType);
    else
        ::MessageBeep(nType);
}
