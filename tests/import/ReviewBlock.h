#pragma once
// Functions in this file: ReviewBlock, the review program's clipboard block
// "Kelsight.L(f).Data" as that program writes it, for the tests of its paste
// and the seeds of its fuzz target.

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::size_t kReviewHeaderSize = 368;

// One record as the review program writes it.
struct ReviewRecordSpec {
    const char* lpszTitle = "Leq";
    std::int32_t nKind = 1;
    std::int32_t nChannel = 1;
    std::int32_t nLower = 17;
    std::int32_t nUpper = 19;
    std::vector<float> afLevels = {50.123456f, 51.0f, 52.5f};
    std::uint32_t nValueOffset = kReviewHeaderSize;
    std::int16_t nSecond = 0;
    double dFullScale = 110.7;
};

constexpr std::int32_t kCountOfSpecs = INT32_MIN;

// The block of the records; the count in the first record is nCount, or
// the number of records.
std::vector<std::uint8_t> ReviewBlock(const std::vector<ReviewRecordSpec>& specs, std::int32_t nCount = kCountOfSpecs);
