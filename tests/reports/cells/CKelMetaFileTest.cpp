// CKelMetaFile: the three formats read with their frames, device sizes and
// descriptions; damaged files refused while the held picture stays; the
// file dialog for an empty name.
#include "figures/cells/CKelMetaFile.h"

#include "CFileDialog.h"

#include "MetafileFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Size of the whole screen in millimetres and in pixels. The expected rectangles are computed from
// it at run time, because fixed pixel numbers would hold on one display only.
struct Screen {
    int nWidthMm, nHeightMm, nWidthPx, nHeightPx;
};

Screen ReadScreen()
{
    // A null window gives the DC of the entire screen; it is a shared resource, so it is released
    // once the four values are read.
    HDC hDC = ::GetDC(nullptr);
    const Screen screen = {::GetDeviceCaps(hDC, HORZSIZE), ::GetDeviceCaps(hDC, VERTSIZE),
                           ::GetDeviceCaps(hDC, HORZRES), ::GetDeviceCaps(hDC, VERTRES)};
    ::ReleaseDC(nullptr, hDC);
    return screen;
}

// Turns a frame in hundredths of a millimetre into screen pixels. Each product is formed before
// the division, which drops the fraction: on a screen 320 mm and 1280 pixels wide, a right edge of
// 2540 gives 2540 * 1280 / 32000 = 101.
CRect DeviceOf(const CRect& frame)
{
    const Screen s = ReadScreen();
    return CRect(frame.left * s.nWidthPx / (s.nWidthMm * 100), frame.top * s.nHeightPx / (s.nHeightMm * 100),
                 frame.right * s.nWidthPx / (s.nWidthMm * 100), frame.bottom * s.nHeightPx / (s.nHeightMm * 100));
}

// Works on its own copy, so one fixture can be cut to several lengths. A length above the current
// one would pad with zeros instead.
std::vector<BYTE> Cut(std::vector<BYTE> bytes, size_t nLength)
{
    bytes.resize(nLength);
    return bytes;
}

// Overwrites the size field, counted in 16-bit words, that lies 6 bytes into a Windows metafile
// header. nOffset is where that header starts: 0 in a plain file, 22 behind a placeable header.
// memcpy is used because the field is not aligned for a DWORD.
std::vector<BYTE> WithSizeWords(std::vector<BYTE> bytes, size_t nOffset, DWORD nWords)
{
    std::memcpy(bytes.data() + nOffset + 6, &nWords, sizeof(nWords));
    return bytes;
}

}

TEST(CKelMetaFile, EachFormatGivesItsFrameDeviceAndDescription)
{
    const Screen screen = ReadScreen();
    const RECT emfFrame = {0, 0, 2000, 1000};
    struct Row {
        const char* lpszCase;
        std::vector<BYTE> bytes;
        int nFormat;
        CRect frame;
        CRect device;
        const char* lpszDescription;
    };
    // A plain metafile states no size of its own, so the whole screen is expected. The pixel
    // factor cancels out, leaving the millimetres times 100; the fixture's 50 and 40 do not enter
    // into it.
    const CRect plainFrame(0, 0, screen.nWidthPx * screen.nWidthMm * 100 / screen.nWidthPx,
                           screen.nHeightPx * screen.nHeightMm * 100 / screen.nHeightPx);
    // The placeable box of 1440 x 720 units at 1440 per inch is 1 x 0.5 inch, hence 2540 x 1270.
    // Of the enhanced description only the part before its first zero byte is expected.
    const Row rows[] = {
        {"enhanced", EnhancedFixture(emfFrame, "Vestolar\0Graph\0\0"), 0, CRect(0, 0, 2000, 1000),
         DeviceOf(CRect(0, 0, 2000, 1000)), "Vestolar"},
        {"placeable, 1440 per inch", PlaceableFixture(1440, 720, 1440), 1, CRect(0, 0, 2540, 1270),
         DeviceOf(CRect(0, 0, 2540, 1270)), "WMF - Aldus Format"},
        {"plain", WindowsFixture(50, 40), 2, plainFrame, CRect(0, 0, screen.nWidthPx, screen.nHeightPx),
         "Windows 3.x MetaFile"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        const std::string sPath = TempFile("kelmetafile.wmf");
        WriteFixture(sPath, row.bytes);
        // A new object for each row, so that no field can pass with a value left by the format
        // before.
        CKelMetaFile metaFile;
        EXPECT_NE(metaFile.Load(sPath.c_str()), nullptr);
        EXPECT_EQ(metaFile.m_nFormat, row.nFormat);
        EXPECT_EQ(metaFile.m_rcFrame, row.frame);
        EXPECT_EQ(metaFile.m_rcDevice, row.device);
        EXPECT_EQ(metaFile.m_sDescription, row.lpszDescription);
        EXPECT_EQ(metaFile.m_sFileName, sPath.c_str());
        ::DeleteFileA(sPath.c_str());
    }
}

TEST(CKelMetaFile, DamagedFilesLoadNothingAndKeepTheHeldPicture)
{
    const std::vector<BYTE> placeable = PlaceableFixture(1440, 720, 1440);
    struct Row {
        const char* lpszCase;
        std::vector<BYTE> bytes;
    };
    // Each row breaks one thing. 0x7FFFFFF words are 268435454 bytes, far more than the fixture
    // holds, yet the doubling does not overflow 32 bits. The enhanced file cut to 60 bytes ends
    // inside its header, which takes at least 88.
    const Row rows[] = {
        {"truncated placeable", Cut(placeable, placeable.size() - 10)},
        {"placeable header only", Cut(placeable, 22)},
        {"oversized plain", WithSizeWords(WindowsFixture(50, 40), 0, 0x7FFFFFF)},
        {"oversized placeable", WithSizeWords(placeable, 22, 0x7FFFFFF)},
        {"inch 0", PlaceableFixture(1440, 720, 0)},
        {"truncated enhanced", Cut(EnhancedFixture({0, 0, 100, 100}, nullptr), 60)},
        {"empty file", {}},
    };
    CKelMetaFile metaFile;
    // One object serves all rows, so a row that replaced the picture would also fail the rows
    // after it.
    HENHMETAFILE hHeld = metaFile.LoadFromBits(placeable.data(), placeable.size());
    ASSERT_NE(hHeld, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszCase);
        const std::string sPath = TempFile("damaged.wmf");
        WriteFixture(sPath, row.bytes);
        // The same bytes go in by both ways, from disk and from memory; the handle, format and
        // frame must afterwards still be those of the held placeable picture.
        EXPECT_EQ(metaFile.Load(sPath.c_str()), nullptr);
        EXPECT_EQ(metaFile.LoadFromBits(row.bytes.data(), row.bytes.size()), nullptr);
        EXPECT_EQ(metaFile.GetHandle(), hHeld);
        EXPECT_EQ(metaFile.m_nFormat, 1);
        EXPECT_EQ(metaFile.m_rcFrame, CRect(0, 0, 2540, 1270));
        ::DeleteFileA(sPath.c_str());
    }
    // A file that does not exist has to behave like a damaged one: null returned, picture kept.
    EXPECT_EQ(metaFile.Load(TempFile("no such graph.wmf").c_str()), nullptr);
    EXPECT_EQ(metaFile.GetHandle(), hHeld);
}

TEST(CKelMetaFile, EmptyNameAsksWithTheFileDialog)
{
    const std::string sPath = TempFile("chosen.wmf");
    WriteFixture(sPath, PlaceableFixture(1440, 720, 1440));
    std::string sFilter;
    struct Row {
        INT_PTR nAnswer;
        bool bLoaded;
    };
    for (const Row& row : {Row{IDCANCEL, false}, Row{IDOK, true}}) {
        SCOPED_TRACE(row.nAnswer);
        // The hook answers in place of the user. It captures the row, the path and the filter
        // string by reference, so it may be called only while they live.
        AfxSetCommonDialogHook([&](CCommonDialog& dialog) {
            auto& fileDialog = static_cast<CFileDialog&>(dialog);
            // The filter is a run of zero-terminated strings closed by an empty one. Each step
            // skips a string and its zero; the bars make the result comparable as one text.
            for (const char* p = fileDialog.m_ofn.lpstrFilter; p && *p; p += std::strlen(p) + 1)
                sFilter += std::string(p) + "|";
            // The path is filled in for Cancel as well, so that row shows that the answer decides
            // and not what stands in the name buffer.
            std::strcpy(fileDialog.m_ofn.lpstrFile, sPath.c_str());
            return row.nAnswer;
        });
        CKelMetaFile metaFile;
        // The hook appends, so without this the second row would compare both filters joined
        // together.
        sFilter.clear();
        EXPECT_EQ(metaFile.Load("") != nullptr, row.bLoaded);
        // After Cancel the new object still has format -1 and an empty file name.
        EXPECT_EQ(metaFile.m_nFormat, row.bLoaded ? 1 : -1);
        EXPECT_EQ(metaFile.m_sFileName, row.bLoaded ? sPath.c_str() : "");
        EXPECT_EQ(sFilter, "Windows MetaFile(*.wmf)|*.wmf|Enhanced MetaFile(*.emf)|*.emf|");
    }
    // Must come before the function ends: the hook refers to its local variables.
    AfxSetCommonDialogHook(nullptr);
    ::DeleteFileA(sPath.c_str());
}

// Another program's mapping named "MapF" holds a different picture: the
// file asked for is the one read.
TEST(CKelMetaFile, AnotherProgramsMappingNeverSuppliesThePicture)
{
    const std::vector<BYTE> foreign = WindowsFixture(50, 40);
    // A mapping backed by the paging file instead of a file on disk. Creating a mapping under a
    // name already in use returns the existing object, so a loader using this name would see these
    // bytes.
    HANDLE hForeign = ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                           static_cast<DWORD>(foreign.size()), "MapF");
    ASSERT_NE(hForeign, nullptr);
    void* pView = ::MapViewOfFile(hForeign, FILE_MAP_WRITE, 0, 0, 0);
    ASSERT_NE(pView, nullptr);
    std::memcpy(pView, foreign.data(), foreign.size());
    const std::string sPath = TempFile("own.wmf");
    WriteFixture(sPath, PlaceableFixture(1440, 720, 1440));
    CKelMetaFile metaFile;
    // The foreign mapping is still open and filled here; closing it earlier would free the name
    // and the test would prove nothing.
    EXPECT_NE(metaFile.Load(sPath.c_str()), nullptr);
    // Format 1 is the placeable file asked for; the foreign plain picture would give 2.
    EXPECT_EQ(metaFile.m_nFormat, 1);
    EXPECT_EQ(metaFile.m_rcFrame, CRect(0, 0, 2540, 1270));
    ::UnmapViewOfFile(pView);
    ::CloseHandle(hForeign);
    ::DeleteFileA(sPath.c_str());
}
