#include "PastedText.h"

#include "PastedNumber.h"

#include "grid/GridLineEnd.h"

#include <algorithm>

namespace {
// The heading row of a table copy and the unit line of an analyser export.
constexpr int kCopyHeadingLine = 1;
constexpr int kExportUnitLine = 17;
constexpr const char* kTimeHead = "T";

// The head before each "S", "N" pair of a table copy's heading line.
std::vector<CString> GroupHeadsOf(const std::vector<CString>& aFields)
{
    std::vector<CString> aHeads;
    for (size_t i = 0; i + 2 < aFields.size(); ++i) {
        if (aFields[i + 1] == "S" && aFields[i + 2] == "N")
            aHeads.push_back(aFields[i]);
    }
    return aHeads;
}
} // namespace

// Lines end as they do wherever the program takes pasted or dropped text
// (GridLineEndLength): LF, CR LF, CR CR LF or a CR alone. A closing line end
// starts no further line.
CPastedText::CPastedText(const CString& sText) : m_sText(sText)
{
    if (m_sText.IsEmpty() || GridLineEndLength(static_cast<LPCTSTR>(m_sText) + m_sText.GetLength() - 1) == 0)
        m_sText += '\n';
    const LPCTSTR pText = m_sText;
    int nStart = 0;
    for (int nEnd = 0; nEnd < m_sText.GetLength();) {
        const int nLineEnd = GridLineEndLength(pText + nEnd);
        if (nLineEnd == 0) {
            ++nEnd;
            continue;
        }
        m_aLines.push_back(m_sText.Mid(nStart, nEnd - nStart));
        nEnd += nLineEnd;
        nStart = nEnd;
    }
}

// A text with both markers is the tables' own copy.
CPastedText::Kind CPastedText::GetKind() const
{
    if (m_sText.Find("\tS\tN") >= 0)
        return kTableCopy;
    if (m_sText.Find("Partial\t") >= 0)
        return kAnalyserExport;
    return kPlain;
}

CString CPastedText::Line(int n) const
{
    return n >= 0 && n < LineCount() ? m_aLines[static_cast<size_t>(n)] : CString();
}

std::vector<CString> CPastedText::Fields(int n) const
{
    const CString sLine = Line(n);
    std::vector<CString> aFields;
    int nStart = 0;
    for (int nTab = sLine.Find('\t'); nTab >= 0; nTab = sLine.Find('\t', nStart)) {
        aFields.push_back(sLine.Mid(nStart, nTab - nStart));
        nStart = nTab + 1;
    }
    aFields.push_back(sLine.Mid(nStart));
    return aFields;
}

// A table copy names its columns in its second line. Each measurement's
// group of columns there is its value's head followed by "S" and "N" (status
// and number of averages): "T" in a reverberation table, "L", "R" or the
// position in a level table. These heads read the same in every language;
// the translated heads of the averages and the correction are not looked
// at. An analyser export gives its unit in line 17 ("Pa" for levels, "s"
// for times).
bool CPastedText::IsOtherQuantity(bool bReverberationTable) const
{
    switch (GetKind()) {
    case kTableCopy: {
        const std::vector<CString> aHeads = GroupHeadsOf(Fields(kCopyHeadingLine));
        const auto isTime = [](const CString& sHead) { return sHead == kTimeHead; };
        return bReverberationTable ? !std::all_of(aHeads.begin(), aHeads.end(), isTime)
                                   : std::any_of(aHeads.begin(), aHeads.end(), isTime);
    }
    case kAnalyserExport:
        return Line(kExportUnitLine).Find(bReverberationTable ? "Pa" : "s") >= 0;
    default:
        return false;
    }
}

int CPastedText::FirstUnclearNumberLine(int nLineCount) const
{
    for (int n = 0; n < nLineCount && n < LineCount(); ++n) {
        if (CPastedNumber::IsUnclear(Line(n)))
            return n;
    }
    return -1;
}

bool CPastedText::HoldsTab() const
{
    return m_sText.Find('\t') >= 0;
}
