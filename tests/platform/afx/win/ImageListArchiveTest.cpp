// The image list's archive form: a list written into an archive reads back
// with its images, and reading stops at the list's end, or fails at the
// archive's end.

#include "CBitmap.h"
#include "CImageList.h"
#include "TestSupport.h"

#include "CArchive.h"
#include "CMemFile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// The assertions return only from this helper, so a caller goes on after a failure here.
void FillImageList(CImageList& list, int nImages)
{
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, nImages, 1));
    for (int i = 0; i < nImages; ++i) {
        // A shared icon of the system, which must not be destroyed; the list takes its own image
        // of it.
        HICON hIcon = ::LoadIcon(nullptr, IDI_APPLICATION);
        ASSERT_GE(list.Add(hIcon), 0);
    }
}

// The list in its archive form, followed by a marker word.
std::vector<BYTE> ArchivedImageList(CImageList& list, DWORD dwMarker)
{
    CMemFile file;
    {
        // The archive buffers what it is given and writes the rest out when it is destroyed, so
        // the block has to end before the file's length is taken.
        CArchive ar(&file, CArchive::store);
        EXPECT_TRUE(list.Write(&ar));
        ar << dwMarker;
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.Seek(0, CFile::begin);
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

void LoadBytes(CMemFile& file, const std::vector<BYTE>& bytes)
{
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    // Writing leaves the position at the end, where a loading archive would find nothing to read.
    file.Seek(0, CFile::begin);
}

}  // namespace

TEST(ImageListArchive, ReadsBackWhatItWroteAndStopsAtTheListsEnd)
{
    CImageList written;
    FillImageList(written, 2);
    CMemFile file;
    LoadBytes(file, ArchivedImageList(written, 0x5eed1e55));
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
    // The marker stands right behind the list, so it comes out whole only if Read took exactly the
    // list's bytes, neither more nor fewer.
    EXPECT_EQ(dwAfter, 0x5eed1e55u);
}

TEST(ImageListArchive, ACutListReadsAsNoList)
{
    CImageList written;
    FillImageList(written, 1);
    std::vector<BYTE> whole = ArchivedImageList(written, 0);
    // Drops the marker, so the length is that of the list alone and nLength - 1 takes away its
    // last byte.
    whole.resize(whole.size() - sizeof(DWORD));
    const size_t nLength = whole.size();
    // Keeps the cuts apart and in rising order: half of more than 40 is at least 20, beyond the
    // cut at 10.
    ASSERT_GT(nLength, 40u);
    for (size_t nCut : {size_t(0), size_t(10), nLength / 2, nLength - 1}) {
        SCOPED_TRACE(nCut);
        CMemFile cut;
        LoadBytes(cut, std::vector<BYTE>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(nCut)));
        CArchive ar(&cut, CArchive::load);
        CImageList read;
        EXPECT_FALSE(read.Read(&ar));
        // A failed read must leave the list without a handle, not with part of the images.
        EXPECT_EQ(read.GetSafeHandle(), nullptr);
    }
}
