/*
 * Supplies the colours, gradients, grippers and button backgrounds that the part skins paint with.
 * Most colour getters read the current theme on each call and fall back to system or XP colours
 * when no theme opens, so a change of theme needs no notice here. Gradients use GradientFill from
 * Msimg32.dll, loaded at first need and kept until the destructor, or are drawn line by line when
 * it cannot be had. The constructor creates the part skins, and each gets a pointer back to this
 * object for its colours.
 */
#include "CTKSkin2003.h"

#include "CTKCoolToolBar.h"
#include "CTKMenuSkin2003.h"
#include "CTKFrameSkin2003.h"
#include "CTKDockbarSkin2003.h"
#include "CTKMiniFrameSkinXP.h"
#include "CTKSizeControlBar.h"
#include "CTKStatusbarSkin2003.h"
#include "CTKSystem.h"
#include "CTKTabSkin2003.h"
#include "CTKToolbarSkin2003.h"
#include "CTKToolbarSkinXP.h"
#include "CTKShortcutBarSkin2003.h"

#include <algorithm>

namespace {

// Theme colour indexes of GetThemeSysColor.
const int kThemeHighlight = COLOR_HIGHLIGHT;
const int kThemeActiveCaption = COLOR_ACTIVECAPTION;

using GradientFillProc = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

// A gradient vertex: each 16-bit channel holds the 8-bit value in its high
// byte.
TRIVERTEX Vertex(LONG x, LONG y, COLORREF cr)
{
    TRIVERTEX vertex{};
    vertex.x = x;
    vertex.y = y;
    // A full channel of 255 becomes 65280, the form GradientFill expects.
    vertex.Red = static_cast<COLOR16>(GetRValue(cr) << 8);
    vertex.Green = static_cast<COLOR16>(GetGValue(cr) << 8);
    vertex.Blue = static_cast<COLOR16>(GetBValue(cr) << 8);
    return vertex;
}

int Interpolate(int nStart, int nEnd, int i, int n)
{
    // Multiplying before dividing keeps the fraction: from 0 to 255 in 4 steps gives 0, 63, 127
    // and 191. n must not be 0.
    return nStart + (nEnd - nStart) * i / n;
}

void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    // LineTo leaves out its end point, so callers pass the coordinate just past the last pixel.
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

}  // namespace

const char CTKSkin2003::kName[] = "Office 2003";

// The menu bar's toolbar keeps the XP look.
CTKSkin2003::CTKSkin2003() : CTKSkin(kName), CTKSkinXP(NoPartSkins{})
{
    // The part skins are handed this while it is still being constructed, so their constructors
    // should store the pointer and not ask for colours yet; CTKShortcutBarSkin2003 does just that.
    // The unique_ptr members own them and delete them with the skin.
    m_pToolbarSkin = std::make_unique<CTKToolbarSkin2003>(this);
    m_pMenuBarToolbarSkin = std::make_unique<CTKToolbarSkinXP>(this);
    m_pMenuSkin = std::make_unique<CTKMenuSkin2003>(this);
    m_pTabSkin = std::make_unique<CTKTabSkin2003>(this);
    m_pStatusbarSkin = std::make_unique<CTKStatusbarSkin2003>(this);
    m_pFrameSkin = std::make_unique<CTKFrameSkin2003>(this);
    m_pDockbarSkin = std::make_unique<CTKDockbarSkin2003>(this);
    m_pMiniFrameSkin = std::make_unique<CTKMiniFrameSkinXP>(this);
    m_pShortcutBarSkin = std::make_unique<CTKShortcutBarSkin2003>(this);
}

CTKSkin2003::~CTKSkin2003()
{
    // The part skins are members of the CTKSkin base and are destroyed after this body, so their
    // destructors must not paint gradients: m_pfnGradientFill may then point into an unloaded
    // library.
    if (m_hMsimg32 != nullptr)
        CTKSystem::Current().FreeLibrary(m_hMsimg32);
}

// The theme data is closed again at once: the colours are read at every
// paint of every item, and a handle kept open per call would pile up for
// as long as the program runs.
CTKSkin2003::ThemeColors CTKSkin2003::ReadThemeColors() const
{
    ThemeColors colors;
    HTHEME hTheme = m_uxTheme.OpenThemeData(nullptr, "button");
    // Without a theme nothing is read, and callers that find bThemed unset use their own fallback.
    if (hTheme == nullptr)
        return colors;
    colors.bThemed = TRUE;
    // Both colours have to be read before the handle is closed below.
    colors.crHighlight = m_uxTheme.GetThemeSysColor(hTheme, kThemeHighlight);
    colors.crCaption = m_uxTheme.GetThemeSysColor(hTheme, kThemeActiveCaption);
    m_uxTheme.CloseThemeData(hTheme);
    return colors;
}

// The common pattern of the getters below: a mix of the window colour and the theme's highlight,
// or crUnthemed as it stands. The weights come in the order of the colours and the callers here
// make them add up to 1, such as 0.95 and 0.05. crUnthemed is an argument and is therefore worked
// out even when a theme is open.
COLORREF CTKSkin2003::WindowHighlightBlend(float wWindow, float wHighlight, COLORREF crUnthemed) const
{
    ThemeColors theme = ReadThemeColors();
    return theme.bThemed ? BlendColors(SysColor(COLOR_WINDOW), theme.crHighlight, 0, wWindow, wHighlight, 0)
                         : crUnthemed;
}

COLORREF CTKSkin2003::WindowFaceBlend(float wWindow, float wFace)
{
    // The third colour has weight 0 and adds nothing. This mix reads no theme, which makes it fit
    // as the unthemed fallback of WindowHighlightBlend.
    return BlendColors(SysColor(COLOR_WINDOW), SysColor(COLOR_BTNFACE), 0, wWindow, wFace, 0);
}

COLORREF CTKSkin2003::GetHotItemColor() const
{
    // With a theme open the highlight is a fixed colour, the same for every colour scheme; the
    // theme only decides whether it is used.
    return ReadThemeColors().bThemed ? RGB(255, 238, 194) : HotItemColorXP();
}

COLORREF CTKSkin2003::GetCheckedItemColor() const
{
    return ReadThemeColors().bThemed ? RGB(255, 192, 111) : CheckedItemColorXP();
}

COLORREF CTKSkin2003::GetCheckedHotItemColor() const
{
    return ReadThemeColors().bThemed ? RGB(254, 128, 62) : CheckedHotItemColorXP();
}

COLORREF CTKSkin2003::GetHotItemBorderColor() const
{
    ThemeColors theme = ReadThemeColors();
    // The border is derived from the theme's caption colour, unlike the fixed fills of hot and
    // checked items, so it does change with the scheme.
    return theme.bThemed ? AdjustColor(theme.crCaption, 0, -84, -99) : SysColor(COLOR_HIGHLIGHT);
}

COLORREF CTKSkin2003::GetMenuBackgroundColor() const
{
    return ReadThemeColors().bThemed ? RGB(246, 246, 246) : CTKSkinXP::GetMenuBackgroundColor();
}

COLORREF CTKSkin2003::GetMenuBorderColor() const
{
    ThemeColors theme = ReadThemeColors();
    // The second colour, 0, is black: 0.45 of it darkens the caption colour.
    return theme.bThemed ? BlendColors(theme.crCaption, 0, 0, 0.55f, 0.45f, 0) : SysColor(COLOR_BTNSHADOW);
}

COLORREF CTKSkin2003::GetDockbarBackgroundColor() const
{
    // GetMenuBarLightColor has a fallback of its own, a blend of window and face; testing the
    // theme here first gives the plain face colour instead.
    return ReadThemeColors().bThemed ? GetMenuBarLightColor() : SysColor(COLOR_BTNFACE);
}

COLORREF CTKSkin2003::GetInactiveTabTextColor() const
{
    return SysColor(COLOR_BTNTEXT);
}

COLORREF CTKSkin2003::GetSeparatorColor() const
{
    return WindowHighlightBlend(0.2f, 0.8f, SeparatorColorXP());
}

COLORREF CTKSkin2003::GetBorderColor() const
{
    ThemeColors theme = ReadThemeColors();
    return theme.bThemed ? BlendColors(theme.crHighlight, 0, 0, 0.5f, 0.5f, 0) : SeparatorColorXP();
}

COLORREF CTKSkin2003::GetGripperColor() const
{
    ThemeColors theme = ReadThemeColors();
    // Keeps 0.7 of the highlight against 0.5 in GetBorderColor, so with a theme the gripper is
    // lighter than the border.
    return theme.bThemed ? BlendColors(theme.crHighlight, 0, 0, 0.7f, 0.3f, 0) : CTKSkinXP::GetGripperColor();
}

COLORREF CTKSkin2003::GetMiniFrameCaptionColor() const
{
    ThemeColors theme = ReadThemeColors();
    return theme.bThemed ? theme.crHighlight : SysColor(COLOR_BTNSHADOW);
}

COLORREF CTKSkin2003::GetMiniFrameBorderColor() const
{
    ThemeColors theme = ReadThemeColors();
    return theme.bThemed ? theme.crHighlight : CTKSkinXP::GetMiniFrameBorderColor();
}

COLORREF CTKSkin2003::GetMiniFrameBackgroundColor() const
{
    return GetDockbarBackgroundColor();
}

COLORREF CTKSkin2003::GetDisabledTextColor() const
{
    return ReadThemeColors().bThemed ? RGB(141, 141, 141) : SysColor(COLOR_GRAYTEXT);
}

COLORREF CTKSkin2003::GetMenuDisabledColor() const
{
    // Shares the themed grey with GetDisabledTextColor, but without a theme it follows the
    // separator colour instead of the system's grey text.
    return ReadThemeColors().bThemed ? RGB(141, 141, 141) : GetSeparatorColor();
}

COLORREF CTKSkin2003::GetToolbarLightColor() const
{
    // The light end of the toolbar gradient is nearly the window colour either way: 0.95 of it
    // with a theme, 0.78 without. GetToolbarDarkColor turns the balance round with 0.2 and 0.04.
    return WindowHighlightBlend(0.95f, 0.05f, WindowFaceBlend(0.78f, 0.22f));
}

COLORREF CTKSkin2003::GetToolbarDarkColor() const
{
    return WindowHighlightBlend(0.2f, 0.8f, WindowFaceBlend(0.04f, 0.96f));
}

COLORREF CTKSkin2003::GetMenuBarDarkColor() const
{
    return WindowHighlightBlend(0.5f, 0.5f, SysColor(COLOR_BTNFACE));
}

COLORREF CTKSkin2003::GetMenuBarLightColor() const
{
    return WindowHighlightBlend(0.7f, 0.3f, WindowFaceBlend(0.8f, 0.2f));
}

COLORREF CTKSkin2003::GetCaptionDarkColor() const
{
    return WindowHighlightBlend(0.2f, 0.8f, SysColor(COLOR_BTNFACE));
}

COLORREF CTKSkin2003::GetCaptionLightColor() const
{
    return WindowHighlightBlend(0.95f, 0.05f, WindowFaceBlend(0.73f, 0.27f));
}

COLORREF CTKSkin2003::GetMenuGradientLightColor() const
{
    return WindowHighlightBlend(0.95f, 0.05f, WindowFaceBlend(0.86f, 0.14f));
}

COLORREF CTKSkin2003::GetMenuGradientDarkColor() const
{
    return WindowHighlightBlend(0.2f, 0.8f, WindowFaceBlend(0.08f, 0.92f));
}

COLORREF CTKSkin2003::GetMenuGradientSecondDarkColor() const
{
    return WindowHighlightBlend(0.2f, 0.8f, WindowFaceBlend(0.58f, 0.42f));
}

COLORREF CTKSkin2003::GetHalfHighlightColor() const
{
    // Without a theme this is the toolbar background inherited from the XP skin.
    return WindowHighlightBlend(0.5f, 0.5f, GetToolbarBackgroundColor());
}

COLORREF CTKSkin2003::GetDockbarSeparatorColor() const
{
    // The theme is tested here as well because GetHalfHighlightColor would fall back to the
    // toolbar background, against which a separator would not stand out.
    return ReadThemeColors().bThemed ? GetHalfHighlightColor() : SeparatorColorXP();
}

COLORREF CTKSkin2003::GetStatusbarColor1() const
{
    ThemeColors theme = ReadThemeColors();
    // Black takes the third share of 0.4, so this is darker than an even mix of window and
    // highlight; the weights still add up to 1.
    return theme.bThemed ? BlendColors(SysColor(COLOR_WINDOW), theme.crHighlight, 0, 0.3f, 0.3f, 0.4f)
                         : SysColor(COLOR_BTNSHADOW);
}

COLORREF CTKSkin2003::GetStatusbarColor2() const
{
    return WindowHighlightBlend(0.6f, 0.4f, WindowFaceBlend(0.5f, 0.5f));
}

COLORREF CTKSkin2003::GetStatusbarColor3() const
{
    return WindowHighlightBlend(0.3f, 0.7f, WindowFaceBlend(0.2f, 0.8f));
}

COLORREF CTKSkin2003::GetHotButtonLightColor() const
{
    // Without a theme the light and dark colours of a hot button are the same, so its gradient
    // turns into a flat fill. The checked and pressed pairs below work the same way.
    return ReadThemeColors().bThemed ? RGB(255, 244, 204) : HotItemColorXP();
}

COLORREF CTKSkin2003::GetHotButtonDarkColor() const
{
    return ReadThemeColors().bThemed ? RGB(255, 208, 145) : HotItemColorXP();
}

COLORREF CTKSkin2003::GetCheckedButtonLightColor() const
{
    return ReadThemeColors().bThemed ? RGB(255, 213, 140) : CheckedItemColorXP();
}

COLORREF CTKSkin2003::GetCheckedButtonDarkColor() const
{
    return ReadThemeColors().bThemed ? RGB(255, 173, 85) : CheckedItemColorXP();
}

COLORREF CTKSkin2003::GetPressedButtonDarkColor() const
{
    return ReadThemeColors().bThemed ? RGB(254, 145, 78) : CheckedHotItemColorXP();
}

COLORREF CTKSkin2003::GetPressedButtonLightColor() const
{
    return ReadThemeColors().bThemed ? RGB(255, 211, 142) : CheckedHotItemColorXP();
}

COLORREF CTKSkin2003::GetLightOrangeColor() const
{
    // This orange and the dark one below ignore the theme, so shortcut bar headers keep them even
    // when the rest falls back to system colours.
    return RGB(247, 192, 91);
}

COLORREF CTKSkin2003::GetDarkOrangeColor() const
{
    return RGB(238, 149, 21);
}

void CTKSkin2003::GradientFillRect(CDC* pDC, const CRect& rect, COLORREF crStart, COLORREF crEnd,
                                   int nDirection) const
{
    const FARPROC pfnGradientFill = GradientFillFunction();
    if (pfnGradientFill == nullptr) {
        GradientFillLines(pDC, rect, crStart, crEnd, nDirection);
        return;
    }
    // Two opposite corners are enough for a rectangle gradient; the direction decides along which
    // axis the colours change.
    TRIVERTEX vertices[2] = {Vertex(rect.left, rect.top, crStart), Vertex(rect.right, rect.bottom, crEnd)};
    GRADIENT_RECT gradientRect = {0, 1};
    reinterpret_cast<GradientFillProc>(reinterpret_cast<void*>(pfnGradientFill))(
        pDC->GetSafeHdc(), vertices, 2, &gradientRect, 1,
        nDirection == 0 ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

FARPROC CTKSkin2003::GradientFillFunction() const
{
    if (!m_bMsimg32Sought) {
        // Set before the attempt, so a failed load is not repeated at every paint; the pointer
        // then stays null and the callers draw lines instead. The members change in a const method
        // because they only cache the lookup.
        m_bMsimg32Sought = true;
        m_hMsimg32 = CTKSystem::Current().LoadLibrary("Msimg32.dll");
        if (m_hMsimg32 != nullptr)
            m_pfnGradientFill = CTKSystem::Current().GetProcAddress(m_hMsimg32, "GradientFill");
    }
    return m_pfnGradientFill;
}

// Line by line, without GradientFill: the end colour itself is never
// reached.
void CTKSkin2003::GradientFillLines(CDC* pDC, const CRect& rect, COLORREF crStart, COLORREF crEnd,
                                    int nDirection) const
{
    const int n = nDirection == 0 ? rect.Width() : rect.Height();
    // An empty or inverted rectangle gives n of 0 or less and skips the loop, which also keeps
    // Interpolate from dividing by zero.
    for (int i = 0; i < n; ++i) {
        COLORREF cr = RGB(Interpolate(GetRValue(crStart), GetRValue(crEnd), i, n),
                          Interpolate(GetGValue(crStart), GetGValue(crEnd), i, n),
                          Interpolate(GetBValue(crStart), GetBValue(crEnd), i, n));
        CPen pen(PS_SOLID, 1, cr);
        // The old pen goes back at the end of each pass, since this pen is destroyed there and
        // must not still be selected.
        CPen* pOldPen = pDC->SelectObject(&pen);
        if (nDirection == 0)
            DrawLine(pDC, rect.left + i, rect.top, rect.left + i, rect.bottom);
        else
            DrawLine(pDC, rect.left, rect.top + i, rect.right, rect.top + i);
        pDC->SelectObject(pOldPen);
    }
}

void CTKSkin2003::GradientFillCorners(CDC* pDC, const CRect& rect, COLORREF crTopLeft, COLORREF crTopRight,
                                      COLORREF crBottomLeft, COLORREF crBottomRight) const
{
    const FARPROC pfnGradientFill = GradientFillFunction();
    if (pfnGradientFill == nullptr) {
        // Lines can show only two of the four colours. A rectangle taller than wide blends the top
        // corners from left to right, any other blends the left corners from top to bottom. For a
        // wide header whose top corners match and whose bottom corners match, nothing but
        // smoothness is lost.
        if (rect.Width() < rect.Height())
            GradientFillLines(pDC, rect, crTopLeft, crTopRight, 0);
        else
            GradientFillLines(pDC, rect, crTopLeft, crBottomLeft, 1);
        return;
    }
    // Two triangles cover the rectangle and meet on the diagonal from top right to bottom left.
    // Those two corners are listed once for each triangle with the same colours, so no seam shows
    // along the diagonal.
    TRIVERTEX vertices[6] = {
        Vertex(rect.left, rect.top, crTopLeft),     Vertex(rect.right, rect.top, crTopRight),
        Vertex(rect.left, rect.bottom, crBottomLeft), Vertex(rect.right, rect.top, crTopRight),
        Vertex(rect.left, rect.bottom, crBottomLeft), Vertex(rect.right, rect.bottom, crBottomRight),
    };
    GRADIENT_TRIANGLE triangles[2] = {{0, 1, 2}, {3, 4, 5}};
    reinterpret_cast<GradientFillProc>(reinterpret_cast<void*>(pfnGradientFill))(
        pDC->GetSafeHdc(), vertices, 6, triangles, 2, GRADIENT_FILL_TRIANGLE);
}

// Each group: two lines of the gripper colour, a highlight line of the
// window colour below and right of them, and a short highlight line at
// offset 1 that closes the group's corner.
void CTKSkin2003::DrawGripperDots(CDC* pDC, const CRect& rect, BOOL bHorizontal) const
{
    CPen penDot(PS_SOLID, 1, GetGripperColor());
    CPen penLight(PS_SOLID, 1, SysColor(COLOR_WINDOW));
    // Selected here just to get hold of the DC's own pen, which has to be back before the two
    // local pens are destroyed.
    CPen* pOldPen = pDC->SelectObject(&penDot);
    if (bHorizontal) {
        // Each group takes three rows and leaves one free. The end is inclusive: with top 0 and
        // bottom 8, groups start at 0, 4 and 8.
        for (int y = rect.top; y <= rect.bottom; y += 4) {
            pDC->SelectObject(&penDot);
            DrawLine(pDC, rect.left, y, rect.right, y);
            DrawLine(pDC, rect.left, y + 1, rect.right, y + 1);
            pDC->SelectObject(&penLight);
            DrawLine(pDC, rect.left + 1, y + 2, rect.right + 1, y + 2);
            DrawLine(pDC, rect.left + 1, y + 2, rect.left + 1, y + 1);
        }
    } else {
        // The same pattern turned by 90 degrees: the lines run down and the groups follow each
        // other to the right.
        for (int x = rect.left; x <= rect.right; x += 4) {
            pDC->SelectObject(&penDot);
            DrawLine(pDC, x, rect.top, x, rect.bottom);
            DrawLine(pDC, x + 1, rect.top, x + 1, rect.bottom);
            pDC->SelectObject(&penLight);
            DrawLine(pDC, x + 2, rect.top + 1, x + 2, rect.bottom + 1);
            DrawLine(pDC, x + 2, rect.top + 1, x + 1, rect.top + 1);
        }
    }
    pDC->SelectObject(pOldPen);
}

// Behind a 2003 frame button lies what its window shows there: the caption
// gradient of the sizable bar it sits on, or the band of the menu bar that
// holds a maximised child's buttons. Other windows get no frame buttons.
BOOL CTKSkin2003::FillFrameButtonBackground(CDC* pDC, const CRect& rectButton, const CRect& rectOnWindow,
                                            COLORREF, CWnd* pWnd) const
{
    if (auto* pToolBar = dynamic_cast<CTKCoolToolBar*>(pWnd)) {
        CTKToolbarSkin2003::FillBarSurface(this, pDC, rectButton, pToolBar,
                                           rectButton.left - rectOnWindow.left);
        return TRUE;
    }
    auto* pBar = dynamic_cast<CTKSizeControlBar*>(pWnd);
    // Nothing has been painted at this point, and FALSE tells the caller so.
    if (pBar == nullptr)
        return FALSE;
    CRect rectCaption = pBar->m_rectCaption;
    // Moves the caption from window to DC coordinates. A button at 100 on the window but drawn at
    // 0 shifts a caption starting at 2 to -98, so the part of the gradient under the button is the
    // one the window shows there.
    rectCaption.OffsetRect(-rectOnWindow.left + rectButton.left, -rectOnWindow.top + rectButton.top);
    const BOOL bHorizontal = (pBar->GetBarStyle() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    // The whole caption is filled, not just the button, because the colours depend on the full
    // length; a bar docked at the top or bottom blends from left to right, others from top to
    // bottom.
    GradientFillRect(pDC, rectCaption, GetCaptionLightColor(), GetCaptionDarkColor(), bHorizontal ? 0 : 1);
    return TRUE;
}
