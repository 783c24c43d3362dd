// The data source: the data it offers per format, as a drop target reads
// it, and the drag it runs, with a drag loop of the test playing OLE and a
// target.

#include "COleDataSource.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

HGLOBAL DataSourceTextBlock(const char* lpszText)
{
    const size_t nSize = std::strlen(lpszText) + 1;
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    std::memcpy(::GlobalLock(hGlobal), lpszText, nSize);
    ::GlobalUnlock(hGlobal);
    return hGlobal;
}

std::string DataSourceTextOf(HGLOBAL hGlobal)
{
    std::string sText = static_cast<const char*>(::GlobalLock(hGlobal));
    ::GlobalUnlock(hGlobal);
    return sText;
}

// A drop source that begins every drag at once, so that no wait for the
// mouse runs in the test.
class CDataSourceTestDropSource : public COleDropSource {
public:
    BOOL OnBeginDrag(CWnd* pWnd) override
    {
        m_hWndWaited = pWnd->GetSafeHwnd();
        return m_bBegin;
    }
    BOOL m_bBegin = TRUE;
    HWND m_hWndWaited = nullptr;
};

// Puts the test's drag loop in place for one test.
class DataSourceDrag : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxOleInit()); }
    void TearDown() override { COleDataSource::SetDragLoop(nullptr); }

    COleDataSource m_source;
    CDataSourceTestDropSource m_dropSource;
};

}  // namespace

TEST_F(DataSourceDrag, OffersACopyOfTheDataOfEachFormat)
{
    const CLIPFORMAT cfOther = static_cast<CLIPFORMAT>(::RegisterClipboardFormatA("Data source test format"));
    m_source.CacheGlobalData(CF_TEXT, DataSourceTextBlock("first"));
    m_source.CacheGlobalData(CF_TEXT, DataSourceTextBlock("second"));
    COleDataObject data;
    data.Attach(m_source.GetInterface(), FALSE);
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(data.IsDataAvailable(cfOther));
    HGLOBAL hText = data.GetGlobalData(CF_TEXT);
    ASSERT_NE(hText, nullptr);
    EXPECT_EQ(DataSourceTextOf(hText), "second");
    ::GlobalFree(hText);
    EXPECT_EQ(data.GetGlobalData(cfOther), nullptr);

    FORMATETC format = {};
    data.BeginEnumFormats();
    ASSERT_TRUE(data.GetNextFormat(&format));
    EXPECT_EQ(format.cfFormat, CF_TEXT);
    EXPECT_FALSE(data.GetNextFormat(&format));

    m_source.Empty();
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
}

// The loop plays OLE: it asks the source whether to drop with the button
// released, as a target it reads the data, and it answers a move.
TEST_F(DataSourceDrag, ADropAnswersTheEffectTheTargetTook)
{
    m_source.CacheGlobalData(CF_TEXT, DataSourceTextBlock("dragged"));
    std::string sDropped;
    DWORD dwAllowed = 0;
    COleDataSource::SetDragLoop([&](IDataObject* pData, IDropSource* pDropSource, DWORD dwOk, DWORD* pdwEffect) {
        dwAllowed = dwOk;
        if (pDropSource->QueryContinueDrag(FALSE, 0) != DRAGDROP_S_DROP)
            return DRAGDROP_S_CANCEL;
        COleDataObject data;
        data.Attach(pData, FALSE);
        HGLOBAL hText = data.GetGlobalData(CF_TEXT);
        sDropped = DataSourceTextOf(hText);
        ::GlobalFree(hText);
        *pdwEffect = DROPEFFECT_MOVE;
        return DRAGDROP_S_DROP;
    });
    EXPECT_EQ(m_source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, nullptr, &m_dropSource),
              DWORD(DROPEFFECT_MOVE));
    EXPECT_EQ(dwAllowed, DWORD(DROPEFFECT_COPY | DROPEFFECT_MOVE));
    EXPECT_EQ(sDropped, "dragged");
}

TEST_F(DataSourceDrag, ACancelledOrUnbegunDragHasNoEffect)
{
    int nLoops = 0;
    COleDataSource::SetDragLoop([&](IDataObject*, IDropSource*, DWORD, DWORD* pdwEffect) {
        ++nLoops;
        *pdwEffect = DROPEFFECT_COPY;
        return DRAGDROP_S_CANCEL;
    });
    EXPECT_EQ(m_source.DoDragDrop(DROPEFFECT_COPY, nullptr, &m_dropSource), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(nLoops, 1);

    // The wait for the drag runs on the window that holds the mouse.
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "Source", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                             nullptr));
    wnd.SetCapture();
    m_dropSource.m_bBegin = FALSE;
    EXPECT_EQ(m_source.DoDragDrop(DROPEFFECT_COPY, nullptr, &m_dropSource), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(m_dropSource.m_hWndWaited, wnd.m_hWnd);
    EXPECT_EQ(nLoops, 1);
    ::ReleaseCapture();
    wnd.DestroyWindow();
}
