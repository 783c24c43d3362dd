// The floating sizes of the sizable bars kept with the stored layout: a bar
// sized floating floats in that size once the layout is put back, a layout
// stored before the sizes were kept loads without them, and a broken end
// of the value fails the load.

#include "toolkit/frames/CTKWorkspaceState.h"

#include "TKFrameTestFixture.h"

#include <cstring>
#include <vector>

namespace {

class CTKFloatingSizesTest : public TKFrameTestFixture {
protected:
    // The layout as the program stores it at its close, as bytes.
    static std::vector<BYTE> StoredBytes()
    {
        CTKWorkspaceState state;
        state.SetIncludeChildFrames(FALSE);
        state.ComputeProperties();
        CByteArray data;
        EXPECT_TRUE(state.StoreToByteArray(data));
        return std::vector<BYTE>(data.GetData(), data.GetData() + data.GetSize());
    }

    static BOOL Load(const std::vector<BYTE>& bytes)
    {
        CByteArray data;
        data.SetSize(static_cast<int>(bytes.size()));
        if (!bytes.empty())
            std::memcpy(data.GetData(), bytes.data(), bytes.size());
        CTKWorkspaceState state;
        return state.LoadFromByteArray(data) && state.ApplyLoadedProperties();
    }

    // The tree bar floating in a frame of the size given, as the user left it.
    void FloatTheTreeBarSized(const CSize& size)
    {
        m_pFrame->FloatControlBar(&TreeBar(), CPoint(320, 260));
        TreeBar().GetParentFrame()->SetWindowPos(nullptr, 0, 0, size.cx, size.cy,
                                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PumpMessages();
    }

    // Docked again and given another floating size, as a new start makes it.
    void DockTheTreeBarAsMade(const CSize& sizeFloating)
    {
        m_pFrame->DockControlBar(&TreeBar(), AFX_IDW_DOCKBAR_LEFT);
        m_pFrame->RecalcLayout();
        PumpMessages();
        TreeBar().m_FloatSize = sizeFloating;
    }

    CSize FloatingFrameSize()
    {
        CRect rect;
        TreeBar().GetParentFrame()->GetWindowRect(&rect);
        return rect.Size();
    }
};

}  // namespace

TEST_F(CTKFloatingSizesTest, ASizedFloatingBarComesBackInItsSize)
{
    FloatTheTreeBarSized(CSize(300, 417));
    const CSize sizeLeft = FloatingFrameSize();
    ASSERT_EQ(CSize(300, 417), sizeLeft);
    const std::vector<BYTE> bytes = StoredBytes();
    DockTheTreeBarAsMade(CSize(178, 388));

    ASSERT_TRUE(Load(bytes));
    PumpMessages();
    ASSERT_TRUE(TreeBar().IsFloating());
    EXPECT_EQ(sizeLeft, FloatingFrameSize());
}

// The value ends with a count and, per sizable bar, its id, width and height.
TEST_F(CTKFloatingSizesTest, LoadsALayoutWithoutSizesAndRefusesABrokenEnd)
{
    FloatTheTreeBarSized(CSize(300, 417));
    const std::vector<BYTE> stored = StoredBytes();
    ASSERT_GT(stored.size(), 16u);
    const size_t nSizesAt = stored.size() - 16;
    LONG lCount = 0;
    std::memcpy(&lCount, stored.data() + nSizesAt, sizeof(lCount));
    ASSERT_EQ(1, lCount) << "the tree bar's";
    const CSize sizeMade(178, 388);
    struct Row {
        const char* lpszCase;
        size_t nLength;           // of the value kept
        size_t nChangedAt;        // of a number changed, or 0
        LONG lValue;
        BOOL bLoaded;
        CSize sizeFloating;       // the bar's floating size afterwards
    };
    const Row rows[] = {
        {"stored before the sizes were kept", nSizesAt, 0, 0, TRUE, sizeMade},
        {"cut short in the count", nSizesAt + 2, 0, 0, FALSE, sizeMade},
        {"cut short in the size", stored.size() - 2, 0, 0, FALSE, sizeMade},
        {"a count beyond the value", stored.size(), nSizesAt, 0x7FFFFFFF, FALSE, sizeMade},
        {"a size of no area", stored.size(), stored.size() - 4, 0, TRUE, sizeMade},
        {"a size beyond the screens", stored.size(), stored.size() - 8, 100000, TRUE, sizeMade},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        DockTheTreeBarAsMade(sizeMade);
        std::vector<BYTE> bytes = stored;
        if (row.nChangedAt != 0)
            std::memcpy(bytes.data() + row.nChangedAt, &row.lValue, sizeof(row.lValue));
        bytes.resize(row.nLength);
        EXPECT_EQ(row.bLoaded, Load(bytes));
        EXPECT_EQ(row.sizeFloating, TreeBar().m_FloatSize);
    }
}
