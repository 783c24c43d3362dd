#pragma once
// The missing-value marker of band values and single numbers, the one test for
// "missing", the one rounding function of the program, and a level plus its
// correction without the noise of a value held in single precision.

constexpr double kMissingValue = -999.0;
constexpr double kMissingThreshold = -499.5;

bool IsMissingValue(double dValue);
double RoundValue(double dValue, int nDecimals);
// A value held in single precision (-1.3f widened to -1.2999999523162842)
// as the decimal it reads (-1.3); any other value as it is.
double SingleAsDecimal(double dValue);
// dLevel + dCorrection where both hold a value, else dLevel; the correction
// taken as the decimal it reads.
double LevelPlusCorrection(double dLevel, double dCorrection);
