// The text of a static, check box, radio button, push button or group box
// as the control draws it: a label wraps at word breaks unless it is
// SS_LEFTNOWORDWRAP, a button wraps only with BS_MULTILINE, '&' marks the
// access key unless SS_NOPREFIX; a button's text shares the control with
// the check mark or radio circle and its gap, or with a push button's edges;
// a group box's caption starts 8 pixels in and keeps as much from the right
// corner, so that the box's top line still closes it.
#include "ControlTextFit.h"

namespace {

constexpr int kCheckMarkRoom = 17;
constexpr int kPushButtonEdges = 6;
constexpr int kGroupBoxCorners = 16;

bool IsCheckOrRadio(DWORD dwType)
{
    return dwType == BS_CHECKBOX || dwType == BS_AUTOCHECKBOX || dwType == BS_RADIOBUTTON ||
        dwType == BS_AUTORADIOBUTTON || dwType == BS_3STATE || dwType == BS_AUTO3STATE;
}

SControlTextLayout StaticTextLayout(DWORD dwStyle)
{
    SControlTextLayout layout;
    const DWORD dwType = dwStyle & SS_TYPEMASK;
    if (dwType > SS_RIGHT && dwType != SS_LEFTNOWORDWRAP)
        return layout;
    layout.bMeasured = true;
    layout.nFormat = DT_EXPANDTABS | (dwType == SS_LEFTNOWORDWRAP ? DT_SINGLELINE : DT_WORDBREAK) |
        ((dwStyle & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    return layout;
}

SControlTextLayout ButtonTextLayout(DWORD dwStyle)
{
    SControlTextLayout layout;
    const DWORD dwType = dwStyle & BS_TYPEMASK;
    if (dwStyle & (BS_BITMAP | BS_ICON))
        return layout;
    if (IsCheckOrRadio(dwType))
        layout.nRoom = kCheckMarkRoom;
    else if (dwType == BS_PUSHBUTTON || dwType == BS_DEFPUSHBUTTON)
        layout.nRoom = kPushButtonEdges;
    else if (dwType == BS_GROUPBOX)
        layout.nRoom = kGroupBoxCorners;
    else
        return layout;
    layout.bMeasured = true;
    const bool bWraps = (dwStyle & BS_MULTILINE) && dwType != BS_GROUPBOX;
    layout.nFormat = DT_EXPANDTABS | (bWraps ? DT_WORDBREAK : DT_SINGLELINE);
    return layout;
}

}  // namespace

SControlTextLayout ControlTextLayout(const std::wstring& sClass, DWORD dwStyle)
{
    if (_wcsicmp(sClass.c_str(), L"Static") == 0)
        return StaticTextLayout(dwStyle);
    if (_wcsicmp(sClass.c_str(), L"Button") == 0)
        return ButtonTextLayout(dwStyle);
    return {};
}

// Width and, for wrapping text, height the text needs with the control's
// room, when it may use nWidth pixels of the control; a word longer than
// the line makes the width exceed nWidth. Height 0 for one-line text.
SIZE NeededTextSize(HDC hDC, HFONT hFont, const std::wstring& sText, const SControlTextLayout& layout, int nWidth)
{
    RECT rectText = {0, 0, nWidth - layout.nRoom, 0};
    HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
    ::DrawTextW(hDC, sText.c_str(), -1, &rectText, layout.nFormat | DT_CALCRECT);
    ::SelectObject(hDC, hOldFont);
    return {rectText.right + layout.nRoom, (layout.nFormat & DT_WORDBREAK) ? rectText.bottom : 0};
}
