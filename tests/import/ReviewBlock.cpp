/*
 * Builds a byte block of records laid end to end, each a header with fields at fixed offsets
 * followed by its float levels at the spec's own offset. The vector grows by one record per spec,
 * and bytes that no field covers stay zero because resize clears them. No value is checked, so
 * tests can produce damaged records.
 */
#include "ReviewBlock.h"

#include <algorithm>
#include <cstring>

namespace {

template <class T>
void PutValue(std::vector<std::uint8_t>& block, std::size_t nOffset, T value)
{
    std::memcpy(block.data() + nOffset, &value, sizeof value);
}

}  // namespace

std::vector<std::uint8_t> ReviewBlock(const std::vector<ReviewRecordSpec>& specs, std::int32_t nCount)
{
    std::vector<std::uint8_t> block;
    for (const ReviewRecordSpec& spec : specs) {
        const std::size_t nStart = block.size();
        // The larger offset keeps the header writes in range: an offset of 100 with three levels
        // still gives 368 + 12 = 380 bytes, and the levels then overwrite part of the title.
        block.resize(nStart + std::max<std::size_t>(spec.nValueOffset, kReviewHeaderSize) + 4 * spec.afLevels.size());
        PutValue<std::uint32_t>(block, nStart, spec.nValueOffset);
        PutValue<std::int32_t>(block, nStart + 4, nCount == kCountOfSpecs ? static_cast<std::int32_t>(specs.size()) : nCount);
        // strncpy writes no terminator for a title of 260 characters or more.
        std::strncpy(reinterpret_cast<char*>(block.data() + nStart + 8), spec.lpszTitle, 260);
        PutValue<std::int32_t>(block, nStart + 268, spec.nKind);
        std::strcpy(reinterpret_cast<char*>(block.data() + nStart + 272), "V2.1");
        PutValue<double>(block, nStart + 304, spec.dFullScale);
        PutValue<double>(block, nStart + 312, 49.5);
        const std::int16_t aDate[] = {2024, 5, 6, 10, 20, spec.nSecond};
        std::memcpy(block.data() + nStart + 320, aDate, sizeof aDate);
        const std::int32_t aDuration[] = {1, 2, 3};
        std::memcpy(block.data() + nStart + 336, aDuration, sizeof aDuration);
        PutValue<std::int32_t>(block, nStart + 352, spec.nChannel);
        PutValue<std::int32_t>(block, nStart + 360, spec.nLower);
        PutValue<std::int32_t>(block, nStart + 364, spec.nUpper);
        for (std::size_t i = 0; i < spec.afLevels.size(); ++i)
            PutValue<float>(block, nStart + spec.nValueOffset + 4 * i, spec.afLevels[i]);
    }
    return block;
}
