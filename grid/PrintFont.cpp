#include "PrintFont.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace {

// Large enough that the share of the em in the cell is read to a
// thousandth.
constexpr LONG kReferenceCellHeight = 1000;

// The em's share of the character cell, in thousandths, of the face (with
// its weight, slant and character set), read on the screen: it is the
// face's own, whatever the device. 0 when the face could not be measured.
int EmShareOfCell(const LOGFONT& logFont)
{
    using Key = std::tuple<std::string, LONG, BYTE, BYTE>;
    static std::map<Key, int> s_shares;
    const Key key(logFont.lfFaceName, logFont.lfWeight, logFont.lfItalic, logFont.lfCharSet);
    const auto known = s_shares.find(key);
    if (known != s_shares.end())
        return known->second;
    LOGFONT reference = logFont;
    reference.lfHeight = kReferenceCellHeight;
    CFont referenceFont;
    TEXTMETRIC metrics = {};
    if (!referenceFont.CreateFontIndirect(&reference))
        return 0;
    HDC hScreen = ::GetDC(nullptr);
    const HGDIOBJ hOld = ::SelectObject(hScreen, referenceFont.m_hObject);
    const BOOL bMeasured = ::GetTextMetrics(hScreen, &metrics);
    ::SelectObject(hScreen, hOld);
    ::ReleaseDC(nullptr, hScreen);
    if (!bMeasured || metrics.tmHeight <= 0)
        return 0;
    const int nShare = ::MulDiv(1000, metrics.tmHeight - metrics.tmInternalLeading, metrics.tmHeight);
    s_shares[key] = nShare;
    return nShare;
}

}  // namespace

// A printer driver may take a cell height for the em height (Wine's
// PostScript driver does): its glyphs then come out about a ninth wider
// than the DC measured them, and a line that fits its cell when measured
// runs out of it on paper. An em height means the same to every driver and,
// to the window system, the same glyphs as the cell height. The share of
// the em is a property of the face, read once per face.
LOGFONT PrintFontEmHeight(const LOGFONT& logFont)
{
    if (logFont.lfHeight <= 0)
        return logFont;
    const int nShare = EmShareOfCell(logFont);
    if (nShare <= 0)
        return logFont;
    LOGFONT emFont = logFont;
    emFont.lfHeight = -std::max(1, ::MulDiv(logFont.lfHeight, nShare, 1000));
    return emFont;
}
