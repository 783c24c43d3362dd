// The codes of the printed pages' header and footer parts.

#include "views/PageText.h"

#include <gtest/gtest.h>

namespace {

// Each field holds a different text, so a code that picks the wrong field shows up in the expected
// result.
CPageTextValues Values()
{
    CPageTextValues values;
    values.sDate = "11.12.2026";
    values.sWorkspaceTitle = "Tower";
    values.sWorkspacePath = "C:\\Work\\Tower.vsw";
    values.sVersion = "Vestolar Version 3.1";
    values.sWindowTitle = "Flat 4 - Test report";
    return values;
}

TEST(ExpandPageText, ReplacesEachCodeAndDropsUnknownOnes)
{
    struct Row {
        const char* lpszText;
        const char* lpszExpected;
    };
    // A code is an ampersand plus the one character after it, and case matters. An unknown pair
    // vanishes whole: in "&&D" the second ampersand is taken as the code, so D stays as plain
    // text. Empty input gives one space, yet a lone "&" gives an empty text.
    const Row rows[] = {
        {"", " "},
        {"Plain text", "Plain text"},
        {"Page &X1", "Page 1"},
        {"&&D", "D"},
        {"Ends with &", "Ends with "},
        {"&", ""},
        {"&d and &D", " and 11.12.2026"},
        {"&T", "Flat 4 - Test report"},
        {"&F: &P", "Tower: C:\\Work\\Tower.vsw"},
        {"[&V]", "[Vestolar Version 3.1]"},
        {"Date &D, &T.", "Date 11.12.2026, Flat 4 - Test report."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lpszText);
        EXPECT_EQ(ExpandPageText(row.lpszText, Values()), row.lpszExpected);
    }
}

}  // namespace
