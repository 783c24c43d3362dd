// Tests of the toolbar skins' frames around the controls a toolbar hosts: a
// combo box (its surround, edit edge, drop button and arrow, plain, hot and
// dropped) and an edit's non-client frame, in each look; the 2003 surround
// continues the bar's gradient. The skins see the cursor away from the bar,
// so only the focus and the dropped list make a control hot.

#include "CTKTestSystem.h"

#include "toolkit/frames/CTKCoolToolBar.h"
#include "toolkit/skins/CTKSkin2003.h"
#include "toolkit/skins/CTKSkinClassic.h"
#include "toolkit/skins/CTKToolbarSkin2003.h"

#include <gtest/gtest.h>

namespace {

// These four repeat the colours pinned in CTKTestSystem's m_mapColors and must change together
// with them.
const COLORREF kWindow = RGB(255, 255, 255);
const COLORREF kHighlight = RGB(10, 36, 106);
const COLORREF kButtonText = RGB(0, 0, 0);
const COLORREF kHighlightText = RGB(255, 255, 255);
const UINT kComboID = 201;
const UINT kEditID = 202;

// A combo box that paints through a toolbar skin, as a hosted one would;
// without one, as the system paints it.
class CSkinPaintedCombo : public CComboBox {
public:
    // Not owned; while null, WM_PAINT goes to the system's own combo box procedure.
    CTKToolbarSkin* m_pSkin = nullptr;

protected:
    afx_msg void OnPaint()
    {
        if (m_pSkin != nullptr)
            m_pSkin->OnPaintComboBox(this);
        else
            Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSkinPaintedCombo, CComboBox)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class ToolbarSkinControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every load of Msimg32.dll gives null in these tests, the gradient test included.
        m_system.m_bMsimg32 = FALSE;
        ASSERT_TRUE(m_parent.CreateEx(0, AfxDefaultWndClass(COLOR_WINDOW), "", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      0, 0, 400, 200, nullptr, nullptr));
        ASSERT_TRUE(m_bar.CreateEx(&m_parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP));
        m_bar.SetWindowPos(nullptr, 0, 0, 300, 40, SWP_NOZORDER | SWP_NOACTIVATE);
        // For a drop-down list the height of 146 covers the opened list; the system sets the
        // closed box's height from the font, so the tests ask for the client rectangle.
        ASSERT_TRUE(m_combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(100, 4, 220, 150), &m_bar,
                                   kComboID));
        m_combo.AddString("one");
        // The client edge gives the edit the non-client border whose pixels EditFramePixel reads.
        ASSERT_TRUE(m_edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE, CRect(230, 6, 290, 30),
                                    &m_bar, kEditID));
        m_parent.SetActiveWindow();
        // Right of the bar's 300 pixels and below its 40, so no control on it lies under the
        // cursor.
        m_system.m_ptCursor = CPoint(390, 190);
        MakeHot(nullptr);
    }
    void TearDown() override
    {
        m_combo.ShowDropDown(FALSE);
        m_parent.DestroyWindow();
    }

    // The focus in pWnd, or in the bar's parent; pending paints done.
    void MakeHot(CWnd* pWnd)
    {
        (pWnd != nullptr ? pWnd : &m_parent)->SetFocus();
        // UpdateWindow paints at once, but only the window it is called on, so each one is asked.
        // A paint left pending could later cover what a test draws directly.
        m_parent.UpdateWindow();
        m_combo.UpdateWindow();
        m_edit.UpdateWindow();
    }

    COLORREF ComboPixel(int x, int y)
    {
        CClientDC dc(&m_combo);
        return dc.GetPixel(x, y);
    }
    COLORREF EditFramePixel(int x, int y)
    {
        // A window DC has its origin at the window's corner and covers the border, which a client
        // DC would leave out.
        CWindowDC dc(&m_edit);
        return dc.GetPixel(x, y);
    }
    // What the bar's own 2003 background shows at the point pt of pWnd's
    // window.
    COLORREF BarBackgroundAt(CTKToolbarSkin2003& skin, CWnd& wnd, CPoint pt)
    {
        CRect rectWindow;
        wnd.GetWindowRect(&rectWindow);
        // From window to screen coordinates, then to the bar's client area, where the background
        // is drawn.
        pt.Offset(rectWindow.left, rectWindow.top);
        m_bar.ScreenToClient(&pt);
        CRect rectClient;
        m_bar.GetClientRect(&rectClient);
        CClientDC barDC(&m_bar);
        CDC dc;
        dc.CreateCompatibleDC(&barDC);
        CBitmap bitmap;
        // Made compatible with the bar's DC, as a new memory DC holds a monochrome bitmap and
        // would give a monochrome one.
        bitmap.CreateCompatibleBitmap(&barDC, rectClient.Width(), rectClient.Height());
        CBitmap* pOld = dc.SelectObject(&bitmap);
        skin.DrawBackground(&dc, &m_bar);
        const COLORREF cr = dc.GetPixel(pt.x, pt.y);
        // The bitmap is destroyed before the DC, and GDI does not delete a bitmap that is still
        // selected.
        dc.SelectObject(pOld);
        return cr;
    }

    // Declared first, so it is in place before the windows are constructed and goes only after
    // them.
    CTKTestSystem m_system;
    CWnd m_parent;
    CTKCoolToolBar m_bar;
    CSkinPaintedCombo m_combo;
    CEdit m_edit;
};

}  // namespace

TEST_F(ToolbarSkinControlsTest, XpComboShowsFlatSurroundAndAHotOrDroppedButton)
{
    CTKSkinXP skin;
    CTKToolbarSkin* pSkin = skin.GetToolbarSkin();
    CRect rectClient;
    m_combo.GetClientRect(&rectClient);
    const int cx = rectClient.Width();
    const int cy = rectClient.Height();
    const int xButton = cx - 5;
    // The button is taken to run from cx - cy + 1 to cx - 3. With cx 120 and cy 24 that is 97 to
    // 117, so the arrow is read at 107 and the button's fill at 115, clear of the arrow.
    const int xArrow = (cx - cy + 1 + cx - 3) / 2;  // the centre of the drop button
    const int yArrow = cy / 2;
    struct Row {
        const char* pszState;
        BOOL bFocus;
        BOOL bDropped;
        COLORREF crEditEdge;
        COLORREF crButton;
        COLORREF crArrow;
    } rows[] = {
        {"plain", FALSE, FALSE, kWindow, skin.GetToolbarBackgroundColor(), kButtonText},
        {"focused", TRUE, FALSE, kHighlight, skin.GetHotItemColor(), kButtonText},
        {"dropped", TRUE, TRUE, kHighlight, skin.GetCheckedHotItemColor(), kHighlightText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszState);
        MakeHot(row.bFocus ? &m_combo : nullptr);
        m_combo.ShowDropDown(row.bDropped);
        m_combo.UpdateWindow();
        // m_pSkin is null here, so the system has painted the combo; the skin then draws over it.
        // The update before this call keeps a late system paint from covering the result.
        pSkin->DrawComboBox(&m_combo);
        EXPECT_EQ(ComboPixel(1, 1), skin.GetToolbarBackgroundColor());
        EXPECT_EQ(ComboPixel(2, 2), row.crEditEdge);
        EXPECT_EQ(ComboPixel(xButton, 4), row.crButton);
        EXPECT_EQ(ComboPixel(xArrow, yArrow), row.crArrow);
    }
}

TEST_F(ToolbarSkinControlsTest, ComboPaintsItselfInClassicAndIsPaintedOverFlatInXp)
{
    CTKSkinClassic classic;
    CTKSkinXP xp;
    struct Row {
        const char* pszLook;
        CTKToolbarSkin* pSkin;
        BOOL bFlat;
    } rows[] = {{"Classic", classic.GetToolbarSkin(), FALSE}, {"XP", xp.GetToolbarSkin(), TRUE}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszLook);
        m_combo.m_pSkin = row.pSkin;
        m_combo.Invalidate();
        m_combo.UpdateWindow();
        // Both looks are compared with the XP bar colour: the flat surround must show it, the
        // system's own border must not.
        EXPECT_EQ(ComboPixel(1, 1) == xp.GetToolbarBackgroundColor(), row.bFlat);
        // Nothing may be left to paint: a skin that did not validate the combo would get WM_PAINT
        // again and again.
        EXPECT_FALSE(::GetUpdateRect(m_combo.m_hWnd, nullptr, FALSE));
    }
}

TEST_F(ToolbarSkinControlsTest, ControlFrameIsFlatWithAWindowRingAndAHotBorderWhileFocused)
{
    CTKSkinXP skin;
    CTKToolbarSkin* pSkin = skin.GetToolbarSkin();
    for (BOOL bFocus : {FALSE, TRUE}) {
        SCOPED_TRACE(bFocus ? "focused" : "plain");
        MakeHot(bFocus ? static_cast<CWnd*>(&m_edit) : nullptr);
        pSkin->DrawControlFrame(&m_edit);
        // Column 0 is the outer border, which changes with the focus; column 1 is the ring inside
        // it, which does not.
        EXPECT_EQ(EditFramePixel(0, 10), bFocus ? kHighlight : skin.GetToolbarBackgroundColor());
        EXPECT_EQ(EditFramePixel(1, 10), kWindow);
    }
    CTKSkinClassic classic;
    MakeHot(nullptr);
    // The classic skin is held to whatever colour the edge has just before its call, not to a
    // fixed one.
    const COLORREF crSystemEdge = EditFramePixel(0, 10);
    classic.GetToolbarSkin()->DrawControlFrame(&m_edit);
    EXPECT_EQ(EditFramePixel(0, 10), crSystemEdge);
}

TEST_F(ToolbarSkinControlsTest, The2003SurroundContinuesTheBarsGradient)
{
    for (BOOL bThemed : {FALSE, TRUE}) {
        SCOPED_TRACE(bThemed ? "themed" : "unthemed");
        // Set before the skin is made, so it finds this theme state from its construction on.
        m_system.m_bThemed = bThemed;
        CTKSkin2003 skin;
        auto* pSkin = static_cast<CTKToolbarSkin2003*>(skin.GetToolbarSkin());
        MakeHot(nullptr);
        pSkin->DrawComboBox(&m_combo);
        CRect rectCombo;
        m_combo.GetClientRect(&rectCombo);
        // One row near each end, such as 1 and 22 for a height of 24, so a flat fill fails
        // wherever the gradient differs between them. The cast gives the list one type, as bottom
        // is a LONG.
        for (int y : {1, static_cast<int>(rectCombo.bottom) - 2}) {
            CPoint ptInWindow(1, y);
            m_combo.ClientToScreen(&ptInWindow);
            CRect rectWindow;
            m_combo.GetWindowRect(&rectWindow);
            // Client to screen to window coordinates, the form BarBackgroundAt expects; the two
            // differ if the combo has a non-client border.
            ptInWindow.Offset(-rectWindow.left, -rectWindow.top);
            EXPECT_EQ(ComboPixel(1, y), BarBackgroundAt(*pSkin, m_combo, ptInWindow));
        }
        pSkin->DrawControlFrame(&m_edit);
        CRect rectEdit;
        m_edit.GetWindowRect(&rectEdit);
        // EditFramePixel already counts from the window's corner, so these points need no
        // conversion.
        for (int y : {0, rectEdit.Height() - 1})
            EXPECT_EQ(EditFramePixel(0, y), BarBackgroundAt(*pSkin, m_edit, CPoint(0, y)));
    }
}
