// Tests of AfxCheckedInt: values at and past the edges of the range and of
// int, infinities and NaN; the value is cut towards zero as a cast cuts it.

#include "AfxCheckedInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

TEST(AfxCheckedInt, TakesFiniteValuesInTheRangeAndRefusesTheRest)
{
    const double kInfinity = std::numeric_limits<double>::infinity();
    // The limits apply to the value after the cut, not before: with 0 to 200, -0.9 becomes 0 and
    // is taken while -1.0 is refused, and 200.99 becomes 200 while 201.0 is refused.
    struct {
        double dValue;
        int nLowest, nHighest;
        bool bTaken;
        // Not looked at in rows that are refused.
        int nValue;
    } kCases[] = {
        /* 0 */ {110.7, 0, 200, true, 110},
        /* 1 */ {-0.9, 0, 200, true, 0},
        /* 2 */ {-1.0, 0, 200, false, 0},
        /* 3 */ {200.99, 0, 200, true, 200},
        /* 4 */ {201.0, 0, 200, false, 0},
        /* 5 */ {-45.5, -50, 50, true, -45},
        /* 6 */ {1e10, INT_MIN, INT_MAX, false, 0},
        /* 7 */ {2147483647.5, INT_MIN, INT_MAX, true, INT_MAX},
        /* 8 */ {2147483648.0, INT_MIN, INT_MAX, false, 0},
        /* 9 */ {-2147483648.5, INT_MIN, INT_MAX, true, INT_MIN},
        /* 10 */ {-2147483649.0, INT_MIN, INT_MAX, false, 0},
        /* 11 */ {kInfinity, INT_MIN, INT_MAX, false, 0},
        /* 12 */ {-kInfinity, INT_MIN, INT_MAX, false, 0},
        /* 13 */ {std::nan(""), INT_MIN, INT_MAX, false, 0},
        /* 14 */ {1e300, 0, 43, false, 0},
    };
    int nRow = 0;
    for (const auto& row : kCases) {
        SCOPED_TRACE(testing::Message() << "row " << nRow++ << ", value " << row.dValue);
        // A marker that no row expects as its result, so a refused value must leave the caller's
        // variable as it was.
        int nValue = 0x5EED;
        EXPECT_EQ(row.bTaken, AfxCheckedInt(row.dValue, row.nLowest, row.nHighest, nValue));
        EXPECT_EQ(row.bTaken ? row.nValue : 0x5EED, nValue);
    }
}
