#pragma once
// Classes in this file: CTKFloatingSizes, the floating size of each sizable
// bar of a frame, kept with the stored window layout: a bar left floating
// comes back at the next start in the size the user gave its floating
// frame, and one floated later takes that size too.

#include "afxwin.h"

#include <utility>
#include <vector>

class CTKFloatingSizes {
public:
    // The sizes of the frame's sizable bars as they stand.
    void Compute(CFrameWnd* pFrame);
    // Gives each bar of the frame its stored size, before the bars are
    // placed: a bar that floats then has its frame made in that size. A size
    // of no area or larger than the screens together is left out.
    void Apply(CFrameWnd* pFrame) const;
    void Clear() { m_aSizes.clear(); }

    // A count, then per bar its id and its width and height.
    void Store(CArchive& ar) const;
    // A layout stored before the sizes were kept ends where they would
    // begin: it has none. A count beyond the bytes of the value, or sizes
    // cut short, fail as every broken value does.
    void Load(CArchive& ar);

private:
    std::vector<std::pair<UINT, CSize>> m_aSizes;
};
