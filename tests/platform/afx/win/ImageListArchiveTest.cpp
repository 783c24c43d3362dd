// The image list's archive form: a list written into an archive reads back
// with its images, and reading stops at the list's end, or fails at the
// archive's end.

#include "CBitmap.h"
#include "CImageList.h"
#include "TestSupport.h"

#include "CArchive.h"
#include "CMemFile.h"

#include <gtest/gtest.h>

namespace {

void FillImageList(CImageList& list, int nImages)
{
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, nImages, 1));
    for (int i = 0; i < nImages; ++i) {
        HICON hIcon = ::LoadIcon(nullptr, IDI_APPLICATION);
        ASSERT_GE(list.Add(hIcon), 0);
    }
}

}  // namespace

TEST(ImageListArchive, ReadsBackWhatItWroteAndStopsAtTheListsEnd)
{
    CImageList written;
    FillImageList(written, 2);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(written.Write(&ar));
        ar << DWORD(0x5eed1e55);
    }
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load);
    CImageList read;
    ASSERT_TRUE(read.Read(&ar));
    EXPECT_EQ(read.GetImageCount(), 2);
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(read, &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    DWORD dwAfter = 0;
    ar >> dwAfter;
    EXPECT_EQ(dwAfter, 0x5eed1e55u);
}

TEST(ImageListArchive, ACutListReadsAsNoList)
{
    CImageList written;
    FillImageList(written, 1);
    CMemFile whole;
    {
        CArchive ar(&whole, CArchive::store);
        ASSERT_TRUE(written.Write(&ar));
    }
    const ULONGLONG nLength = whole.GetLength();
    ASSERT_GT(nLength, 40u);
    for (ULONGLONG nCut : {ULONGLONG(0), ULONGLONG(10), nLength / 2, nLength - 1}) {
        SCOPED_TRACE(nCut);
        std::vector<BYTE> bytes(static_cast<size_t>(nCut));
        whole.Seek(0, CFile::begin);
        whole.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        CMemFile cut;
        cut.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        cut.Seek(0, CFile::begin);
        CArchive ar(&cut, CArchive::load);
        CImageList read;
        EXPECT_FALSE(read.Read(&ar));
        EXPECT_EQ(read.GetSafeHandle(), nullptr);
    }
}
