// AppendFormatted: the formatted text lands whole after what the string
// held, on either side of the length one pass of formatting takes.
#include "platform/measdata/AppendFormatted.h"

#include <gtest/gtest.h>

#include <string>

TEST(AppendFormatted, AppendsTheWholeTextAtAnyLength)
{
    for (const size_t nLength : {size_t(0), size_t(59), size_t(60), size_t(61), size_t(62), size_t(5000)}) {
        SCOPED_TRACE(nLength);
        const std::string sField(nLength, 'w');
        CString sText("head|");
        AppendFormatted(sText, "%s|%d", sField.c_str(), -7);
        EXPECT_EQ(std::string(sText), "head|" + sField + "|-7");
    }
    CString sText("kept");
    AppendFormatted(sText, "%s", "");
    EXPECT_STREQ(sText, "kept");
}
