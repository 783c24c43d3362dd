// Every dialog of the program shows its texts whole in the font Windows
// gives it (Tahoma for "MS Shell Dlg", with Wine's own fonts in the prefix):
// each label, check box, radio button, push button and group box is wide
// enough for its text, and a label that wraps is high enough for its lines.
#include "ControlTextFit.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

BOOL CALLBACK CollectDialog(HMODULE, LPCSTR, LPSTR lpszName, LONG_PTR lParam)
{
    reinterpret_cast<std::vector<LPCSTR>*>(lParam)->push_back(lpszName);
    return TRUE;
}

INT_PTR CALLBACK SilentDialogProc(HWND, UINT nMessage, WPARAM, LPARAM)
{
    return nMessage == WM_INITDIALOG;
}

std::string TextOf(HWND hWnd)
{
    char szText[512] = {};
    ::GetWindowTextA(hWnd, szText, sizeof(szText));
    return szText;
}

// The size the control's text needs in its own font: wrapped to the
// control's width where the control wraps, on one line otherwise, plus the
// room of the button's parts. Empty for controls that show no fixed text.
SIZE NeededSize(HWND hControl, const RECT& rectClient)
{
    wchar_t szClass[64] = {};
    wchar_t szText[512] = {};
    ::GetClassNameW(hControl, szClass, 64);
    ::GetWindowTextW(hControl, szText, 512);
    const SControlTextLayout layout = ControlTextLayout(szClass, ::GetWindowLongW(hControl, GWL_STYLE));
    if (!layout.bMeasured || szText[0] == L'\0')
        return {0, 0};
    HDC hDC = ::GetDC(hControl);
    const SIZE needed = NeededTextSize(hDC, reinterpret_cast<HFONT>(::SendMessageW(hControl, WM_GETFONT, 0, 0)),
        szText, layout, rectClient.right);
    ::ReleaseDC(hControl, hDC);
    return needed;
}

// "dialog 104: 'text' needs 270 x 13 px, has 247 x 13" for every cut text.
std::vector<std::string> CutTexts(LPCSTR lpszDialog, HWND hDlg)
{
    std::vector<std::string> aCut;
    for (HWND hControl = ::GetWindow(hDlg, GW_CHILD); hControl != nullptr;
         hControl = ::GetWindow(hControl, GW_HWNDNEXT)) {
        RECT rectClient;
        ::GetClientRect(hControl, &rectClient);
        const SIZE needed = NeededSize(hControl, rectClient);
        if (needed.cx <= rectClient.right && needed.cy <= rectClient.bottom)
            continue;
        std::ostringstream line;
        line << "dialog " << reinterpret_cast<UINT_PTR>(lpszDialog) << ": '" << TextOf(hControl) << "' needs "
             << needed.cx << " x " << needed.cy << " px, has " << rectClient.right << " x " << rectClient.bottom;
        aCut.push_back(line.str());
    }
    return aCut;
}

}  // namespace

TEST(ProgramDialogs, ShowEveryTextWhole)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    HMODULE hModule = ::GetModuleHandleA(nullptr);
    std::vector<LPCSTR> aDialogs;
    ::EnumResourceNamesA(hModule, RT_DIALOG, CollectDialog, reinterpret_cast<LONG_PTR>(&aDialogs));
    ASSERT_FALSE(aDialogs.empty());
    // Child dialogs (the tree bar, property pages) need a parent window.
    HWND hParent = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, hModule, nullptr);

    std::vector<std::string> aCut;
    for (LPCSTR lpszDialog : aDialogs) {
        SCOPED_TRACE(reinterpret_cast<UINT_PTR>(lpszDialog));
        HWND hDlg = ::CreateDialogParamA(hModule, lpszDialog, hParent, SilentDialogProc, 0);
        ASSERT_NE(hDlg, nullptr);
        for (const std::string& sCut : CutTexts(lpszDialog, hDlg))
            aCut.push_back(sCut);
        ::DestroyWindow(hDlg);
    }
    ::DestroyWindow(hParent);

    for (const std::string& sCut : aCut)
        ADD_FAILURE() << sCut;
}
