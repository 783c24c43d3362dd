// CKelWmfCellType: the exported picture taken from memory and drawn again,
// bytes that are no picture keeping the held one; no picture, the
// background only; on the screen the picture at its pixel size on the
// cell's bottom-left corner, on paper over the whole cell.
#include "figures/cells/CKelWmfCellType.h"

#include "grid/CGRCell.h"

#include "CDC.h"

#include "MetafileFixtures.h"

#include <gtest/gtest.h>

namespace {

// The cell's background. Together with red for the picture and white for the untouched bitmap, one
// pixel tells which of the three is at a point.
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kRed = RGB(255, 0, 0);

// A 300 x 200 bitmap and a DC on it, filled white.
class CCellBitmap {
public:
    CCellBitmap()
    {
        HDC hScreen = ::GetDC(nullptr);
        m_dc.Attach(::CreateCompatibleDC(hScreen));
        // Made compatible with the screen DC, not with m_dc: a new memory DC holds a monochrome
        // bitmap, and a bitmap compatible with it would have no colours.
        m_hBitmap = ::CreateCompatibleBitmap(hScreen, 300, 200);
        ::ReleaseDC(nullptr, hScreen);
        m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
        m_dc.FillSolidRect(0, 0, 300, 200, RGB(255, 255, 255));
    }
    // The old bitmap goes back first, since a bitmap cannot be deleted properly while it is
    // selected into a DC. m_dc is a member and so still exists here.
    ~CCellBitmap()
    {
        ::SelectObject(m_dc.m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_dc.m_hDC, x, y); }
    CDC m_dc;

private:
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

class CKelWmfCellTypeTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The two colours differ, so a cell painted with the highlight colour would fail the green
        // checks.
        m_cell.SetBackColor(kGreen);
        m_cell.SetHighlightBackColor(RGB(0, 0, 255));
    }
    void Draw(CCellBitmap& bitmap)
    {
        // OnDraw takes a pointer to a rectangle that it could change, so it gets a copy and m_rect
        // stays valid for the pixel checks.
        CRect rect = m_rect;
        m_type.OnDraw(&bitmap.m_dc, &rect, 1, 1, &m_cell, 0, 0);
    }
    CKelWmfCellType m_type;
    CGRCell m_cell;
    // 200 x 150 pixels, wholly inside the 300 x 200 bitmap.
    const CRect m_rect{10, 10, 210, 160};
};

}

TEST_F(CKelWmfCellTypeTest, TakesThePictureFromMemoryAndDrawsItAgain)
{
    ASSERT_TRUE(m_type.TakePicture(PlaceableFixture(50, 40, 96)));
    const HENHMETAFILE hTaken = m_type.GetMetaFile().GetHandle();
    ASSERT_NE(hTaken, nullptr);
    CCellBitmap first;
    Draw(first);
    CCellBitmap second;
    Draw(second);
    // Drawing must neither use up nor replace the picture; the second bitmap shows that it can
    // still be drawn.
    EXPECT_EQ(m_type.GetMetaFile().GetHandle(), hTaken);
    // Two pixels in from the cell's left edge and three up from its bottom, the corner where the
    // screen shows the picture.
    EXPECT_EQ(first.Pixel(12, 157), kRed);
    EXPECT_EQ(second.Pixel(12, 157), kRed);
}

TEST_F(CKelWmfCellTypeTest, BytesThatAreNoPictureKeepTheHeldOne)
{
    ASSERT_TRUE(m_type.TakePicture(PlaceableFixture(50, 40, 96)));
    const HENHMETAFILE hTaken = m_type.GetMetaFile().GetHandle();
    // The last row has the form of a placeable file and a valid inch, but a box without area.
    const struct {
        const char* lpszCase;
        std::vector<BYTE> bytes;
    } rows[] = {{"nothing", {}}, {"no metafile", {1, 2, 3, 4, 5, 6, 7, 8}}, {"placeable, zero box", PlaceableFixture(0, 0, 96)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        EXPECT_FALSE(m_type.TakePicture(row.bytes));
        EXPECT_EQ(m_type.GetMetaFile().GetHandle(), hTaken);
    }
}

TEST_F(CKelWmfCellTypeTest, WithoutAPictureOnlyTheBackgroundIsDrawn)
{
    CCellBitmap bitmap;
    Draw(bitmap);
    EXPECT_EQ(m_type.GetMetaFile().GetHandle(), nullptr);
    for (CPoint point : {CPoint(12, 12), CPoint(12, 157), CPoint(207, 157)})
        EXPECT_EQ(bitmap.Pixel(point.x, point.y), kGreen);
}

TEST_F(CKelWmfCellTypeTest, ScreenShowsPixelSizeAtBottomLeftPaperFillsTheCell)
{
    struct Row {
        const char* lpszCase;
        BOOL bPrinting;
        COLORREF crTopLeft, crBottomLeft, crBottomRight;
    };
    // On the screen the small picture reaches only the bottom-left probe; on paper it is stretched
    // over all three.
    const Row rows[] = {{"screen", FALSE, kGreen, kRed, kGreen}, {"printing", TRUE, kRed, kRed, kRed}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        ASSERT_TRUE(m_type.TakePicture(PlaceableFixture(50, 40, 96)));
        CCellBitmap bitmap;
        // This flag on the DC is the only difference between the two rows' drawing.
        bitmap.m_dc.m_bPrinting = row.bPrinting;
        Draw(bitmap);
        EXPECT_EQ(bitmap.Pixel(13, 13), row.crTopLeft);
        EXPECT_EQ(bitmap.Pixel(13, 156), row.crBottomLeft);
        EXPECT_EQ(bitmap.Pixel(206, 156), row.crBottomRight);
    }
    const CRect& device = m_type.GetMetaFile().m_rcDevice;
    CCellBitmap bitmap;
    Draw(bitmap);
    // The probes lie two pixels inside and two outside the picture's top-right corner. For a
    // device size of 50 x 40 they would be (58, 122), red, and (62, 118), green.
    EXPECT_EQ(bitmap.Pixel(m_rect.left + device.right - 2, m_rect.bottom - device.bottom + 2), kRed);
    EXPECT_EQ(bitmap.Pixel(m_rect.left + device.right + 2, m_rect.bottom - device.bottom - 2), kGreen);
}
