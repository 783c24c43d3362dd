#pragma once
// Classes in this file: CPastedText, a clipboard text pasted into a
// measurement table: its lines, what kind of text it is (the tables' own
// copy of measurements, an outside analyser's export, or plain values) and
// whether it holds the other quantity (levels against reverberation times).

#include "afx.h"

#include <vector>

class CPastedText {
public:
    enum Kind { kTableCopy, kAnalyserExport, kPlain };

    explicit CPastedText(const CString& sText);

    Kind GetKind() const;
    // Line n without its line end; empty past the end.
    CString Line(int n) const;
    int LineCount() const { return static_cast<int>(m_aLines.size()); }
    // The tab-separated fields of line n.
    std::vector<CString> Fields(int n) const;
    // A table copy or an analyser export of levels pasted into a
    // reverberation table, or of times pasted into a level table.
    bool IsOtherQuantity(bool bReverberationTable) const;
    // The first of lines 0 to nLineCount - 1 whose number is unclear (two
    // decimal marks); -1 when each is clear or holds none.
    int FirstUnclearNumberLine(int nLineCount) const;
    // A tab anywhere: the text is more than one column.
    bool HoldsTab() const;

private:
    CString m_sText;  // always ends with a line end
    std::vector<CString> m_aLines;
};
