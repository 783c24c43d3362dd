#include "PrintFont.h"

#include "CScopedSelectObject.h"

#include <algorithm>

namespace {

// Large enough that the share of the em in the cell is read to a
// thousandth whatever the DC's units.
constexpr LONG kReferenceCellHeight = 1000;

}  // namespace

// A printer driver may take a cell height for the em height (Wine's
// PostScript driver does): its glyphs then come out about a ninth wider
// than the DC measured them, and a line that fits its cell when measured
// runs out of it on paper. An em height means the same to every driver and,
// to the window system, the same glyphs as the cell height.
LOGFONT PrintFontEmHeight(CDC& dc, const LOGFONT& logFont)
{
    if (logFont.lfHeight <= 0)
        return logFont;
    LOGFONT reference = logFont;
    reference.lfHeight = kReferenceCellHeight;
    CFont referenceFont;
    if (!referenceFont.CreateFontIndirect(&reference))
        return logFont;
    TEXTMETRIC metrics = {};
    {
        CScopedSelectObject selected(dc, referenceFont);
        if (!dc.GetTextMetrics(&metrics) || metrics.tmHeight <= 0)
            return logFont;
    }
    LOGFONT emFont = logFont;
    emFont.lfHeight = -std::max(1, ::MulDiv(logFont.lfHeight, metrics.tmHeight - metrics.tmInternalLeading,
                                            metrics.tmHeight));
    return emFont;
}
