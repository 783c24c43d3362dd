#pragma once
// Classes in this file: CTKSHBAnimation, the passes of a shortcut bar's
// animated expansion: how far the headers between the two groups move in
// each pass, and how long each pass rests. Window-free, so that the passes
// are tested without windows.

#include <vector>

class CTKSHBAnimation {
public:
    // nChildAreaHeight: the child area's height before the expansion.
    explicit CTKSHBAnimation(int nChildAreaHeight);

    // Pixels of each pass; empty when nothing is animated.
    const std::vector<int>& GetPassSteps() const { return m_passSteps; }
    // Milliseconds after each pass.
    int GetPassDelay() const { return m_nPassDelay; }

private:
    std::vector<int> m_passSteps;
    int m_nPassDelay = 0;
};
