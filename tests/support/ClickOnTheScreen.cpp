#include "ClickOnTheScreen.h"

// The pointer goes there, the button down and up. The press and the release
// carry the point too: under Wine the display's pointer, still where it was,
// may take the system's pointer back between the move and the press, which
// then went to the window there.
void ClickOnTheScreen(POINT point)
{
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT aInputs[3] = {};
    const DWORD aFlags[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int n = 0; n < 3; ++n) {
        aInputs[n].type = INPUT_MOUSE;
        aInputs[n].mi.dx = static_cast<LONG>((point.x * 65536LL + cxScreen / 2) / cxScreen);
        aInputs[n].mi.dy = static_cast<LONG>((point.y * 65536LL + cyScreen / 2) / cyScreen);
        aInputs[n].mi.dwFlags = aFlags[n] | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    }
    ::SendInput(3, aInputs, sizeof(INPUT));
}
