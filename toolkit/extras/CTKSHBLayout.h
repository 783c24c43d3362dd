#pragma once
// Classes in this file: CTKSHBLayout, where a shortcut bar's group headers
// and its child area lie in its client area. Window-free, so that the
// layout rules are tested without windows.

#include "afx.h"

#include <vector>

class CTKSHBLayout {
public:
    // The height of the title band above the child area when the headers
    // are gathered at the bottom.
    static constexpr int kTitleBandHeight = 25;

    struct Input {
        CRect rectClient;
        std::vector<int> headerHeights;  // by order
        int nGap = 0;
        BOOL bStacked = TRUE;  // FALSE: headers at the bottom
        int nExpanded = -1;    // the expanded group's order, -1 none
        CRect rectMargins;     // of the child area: left, top, right, bottom
    };

    explicit CTKSHBLayout(const Input& input);

    // By order.
    const std::vector<CRect>& GetHeaderRects() const { return m_headerRects; }
    // Empty when there is no room.
    const CRect& GetChildArea() const { return m_rectChildArea; }

private:
    void StackHeaders(const Input& input);
    void OpenChildArea(const Input& input);

    std::vector<CRect> m_headerRects;
    CRect m_rectChildArea;
};
