/*
 * Loads a metafile from disk or memory and holds it as one enhanced metafile, whatever its source
 * format. A file is mapped read-only and its bytes go to LoadFromBits, which lets CMetaFileBits
 * find the format and then converts the data through the Windows metafile functions. Frames are
 * kept in hundredths of a millimetre and also in screen pixels, converted with the size the screen
 * reports. The new picture is built in a local CPicture, so a failed load leaves the held picture
 * in place. The object owns the handle and deletes it on replacement and in its destructor.
 */
#include "CKelMetaFile.h"

#include "CMetaFileBits.h"

#include "CFileDialog.h"

#include "res/resource.h"

#include <cstdint>
#include <vector>

namespace {

// Millimetres and pixels of the screen, across and down.
struct ScreenSize {
    int nWidthMm, nHeightMm, nWidthPx, nHeightPx;
};

// The screen's device context is borrowed only for the four queries and must be given back, which
// is why the values are copied out first.
ScreenSize ReadScreen()
{
    HDC hScreen = ::GetDC(nullptr);
    const ScreenSize size = {::GetDeviceCaps(hScreen, HORZSIZE), ::GetDeviceCaps(hScreen, VERTSIZE),
                             ::GetDeviceCaps(hScreen, HORZRES), ::GetDeviceCaps(hScreen, VERTRES)};
    ::ReleaseDC(nullptr, hScreen);
    return size;
}

// value x pixels / (millimetres x 100), truncated
int ToPixels(int nHundredthsMm, int nPixels, int nMm)
{
    // The product is formed in 64 bits because it can exceed an int. A frame edge at 21000, which
    // is 210 mm, on a screen of 1920 pixels and 600 mm gives 21000 x 1920 / 60000 = 672. A screen
    // that reports no size gives 0 instead of a division by zero.
    return nMm > 0 ? static_cast<int>(int64_t(nHundredthsMm) * nPixels / (int64_t(nMm) * 100)) : 0;
}

// pixels x millimetres x 100 / screen pixels, truncated
int ToHundredthsMm(int nPixels, int nScreenPixels, int nMm)
{
    return nScreenPixels > 0 ? static_cast<int>(int64_t(nPixels) * nMm * 100 / nScreenPixels) : 0;
}

CRect DeviceFromFrame(const CRect& frame, const ScreenSize& screen)
{
    return CRect(ToPixels(frame.left, screen.nWidthPx, screen.nWidthMm),
                 ToPixels(frame.top, screen.nHeightPx, screen.nHeightMm),
                 ToPixels(frame.right, screen.nWidthPx, screen.nWidthMm),
                 ToPixels(frame.bottom, screen.nHeightPx, screen.nHeightMm));
}

// A picture made from the bits, before it replaces the held one.
struct CPicture {
    // Null means that no picture could be made. The struct does not delete the handle, so it can
    // be copied freely, and whoever takes the picture over must release it.
    HENHMETAFILE hMetaFile = nullptr;
    CRect frame{0, 0, 0, 0};
    CRect device{0, 0, 0, 0};
    CString sDescription;
};

// The frame and description come from the enhanced metafile's header.
CPicture EnhancedPicture(HENHMETAFILE hMetaFile, const ScreenSize& screen)
{
    CPicture picture;
    ENHMETAHEADER header = {};
    // The function takes over the handle. If the header cannot be read, the handle is deleted
    // here, since the caller gets only an empty picture back.
    if (!hMetaFile || !::GetEnhMetaFileHeader(hMetaFile, sizeof(header), &header)) {
        if (hMetaFile)
            ::DeleteEnhMetaFile(hMetaFile);
        return picture;
    }
    picture.hMetaFile = hMetaFile;
    picture.frame = CRect(header.rclFrame.left, header.rclFrame.top, header.rclFrame.right, header.rclFrame.bottom);
    picture.device = DeviceFromFrame(picture.frame, screen);
    if (header.nDescription) {
        // The extra zero byte ends the text even if the description itself fills the whole
        // announced length.
        std::vector<char> text(header.nDescription + 1, 0);
        ::GetEnhMetaFileDescriptionA(hMetaFile, header.nDescription, text.data());
        // An enhanced metafile's description holds the application name and the picture name,
        // separated by a zero. The assignment stops at that zero, so only the first part is kept.
        picture.sDescription = text.data();
    }
    return picture;
}

CString LoadText(UINT nID)
{
    CString sText;
    sText.LoadString(nID);
    return sText;
}

// A file mapped for reading for the life of the object. The mapping has
// no name: a named one would hand over any other program's mapping of
// that name instead of this file.
class CReadOnlyView {
public:
    // Any step that fails just returns and leaves m_pView null, which is the sign callers test.
    // The destructor releases what was opened up to that point.
    explicit CReadOnlyView(const CString& sFileName)
    {
        m_hFile = ::CreateFileA(sFileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        if (m_hFile == INVALID_HANDLE_VALUE)
            return;
        LARGE_INTEGER size = {};
        // Windows cannot map an empty file, and the upper limit of 2 GB less one byte keeps the
        // length within the 32-bit size the metafile functions take.
        if (!::GetFileSizeEx(m_hFile, &size) || size.QuadPart <= 0 || size.QuadPart > 0x7FFFFFFF)
            return;
        m_hMapping = ::CreateFileMappingA(m_hFile, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (m_hMapping)
            m_pView = static_cast<const BYTE*>(::MapViewOfFile(m_hMapping, FILE_MAP_READ, 0, 0, 0));
        if (m_pView)
            m_nLength = static_cast<size_t>(size.QuadPart);
    }
    ~CReadOnlyView()
    {
        // Released in the reverse order of opening: view, mapping, file.
        if (m_pView)
            ::UnmapViewOfFile(m_pView);
        if (m_hMapping)
            ::CloseHandle(m_hMapping);
        if (m_hFile != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_hFile);
    }
    // A copy would close the same handles a second time.
    CReadOnlyView(const CReadOnlyView&) = delete;
    CReadOnlyView& operator=(const CReadOnlyView&) = delete;

    const BYTE* m_pView = nullptr;
    size_t m_nLength = 0;

private:
    // The two handles have different empty values because CreateFile reports failure with
    // INVALID_HANDLE_VALUE and CreateFileMapping with null.
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
    HANDLE m_hMapping = nullptr;
};

}

CKelMetaFile::CKelMetaFile() : m_rcDevice(0, 0, 0, 0), m_rcFrame(0, 0, 0, 0) {}

CKelMetaFile::~CKelMetaFile()
{
    if (m_hMetaFile)
        ::DeleteEnhMetaFile(m_hMetaFile);
}

// An empty name opens the file dialog. Cancelling it returns null before any member has changed.
HENHMETAFILE CKelMetaFile::Load(const CString& sFileName)
{
    CString sName = sFileName;
    if (sName.IsEmpty()) {
        CString sFilter;
        sFilter.LoadString(IDS_REPORT_METAFILE_FILTER);
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, sFilter);
        if (dialog.DoModal() != IDOK)
            return nullptr;
        sName = dialog.GetPathName();
    }
    m_sFileName = sName;
    // The view needs to last only until LoadFromBits returns, because Windows builds its own
    // metafile from the bytes.
    CReadOnlyView view(sName);
    if (!view.m_pView)
        return nullptr;
    return LoadFromBits(view.m_pView, view.m_nLength);
}

// The new picture is made first and replaces the held one only when it
// could be made.
HENHMETAFILE CKelMetaFile::LoadFromBits(const BYTE* pBits, size_t nLength)
{
    const CMetaFileBits bits(pBits, nLength);
    const ScreenSize screen = ReadScreen();
    const UINT nSize = static_cast<UINT>(bits.GetMetafileSize());
    CPicture picture;
    switch (bits.GetFormat()) {
    case CMetaFileBits::kEnhanced:
        picture = EnhancedPicture(::SetEnhMetaFileBits(nSize, bits.GetMetafile()), screen);
        break;
    case CMetaFileBits::kPlaceable: {
        // A placeable metafile brings its own size, which is passed on so that the conversion
        // keeps the intended extent. The frame therefore starts at 0, 0.
        METAFILEPICT description = {MM_ANISOTROPIC, bits.FrameWidth(), bits.FrameHeight(), nullptr};
        picture.hMetaFile = ::SetWinMetaFileBits(nSize, bits.GetMetafile(), nullptr, &description);
        picture.frame = CRect(0, 0, bits.FrameWidth(), bits.FrameHeight());
        picture.device = DeviceFromFrame(picture.frame, screen);
        picture.sDescription = LoadText(IDS_WMF_ALDUS_FORMAT);
        break;
    }
    case CMetaFileBits::kPlain:
        // A plain metafile states no size. Without a description Windows converts it for the whole
        // device surface, so the full screen is recorded as its frame: 600 mm of width become
        // 60000.
        picture.hMetaFile = ::SetWinMetaFileBits(nSize, bits.GetMetafile(), nullptr, nullptr);
        picture.device = CRect(0, 0, screen.nWidthPx, screen.nHeightPx);
        picture.frame = CRect(0, 0, ToHundredthsMm(screen.nWidthPx, screen.nWidthPx, screen.nWidthMm),
                              ToHundredthsMm(screen.nHeightPx, screen.nHeightPx, screen.nHeightMm));
        picture.sDescription = LoadText(IDS_WMF_WINDOWS_3X);
        break;
    default:
        break;
    }
    if (!picture.hMetaFile)
        return nullptr;
    // The old handle is deleted only now that the new one is known to be valid. Handles returned
    // by earlier loads are no longer usable after this.
    if (m_hMetaFile)
        ::DeleteEnhMetaFile(m_hMetaFile);
    m_hMetaFile = picture.hMetaFile;
    m_rcFrame = picture.frame;
    m_rcDevice = picture.device;
    m_sDescription = picture.sDescription;
    m_nFormat = bits.GetFormat();
    // The handle stays the property of this object, so callers must not delete it.
    return m_hMetaFile;
}
