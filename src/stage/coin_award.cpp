/*
 * Converts the time left to seconds and takes the award of the first table row it reaches.
 */
#include "stage/coin_award.h"

#include "platform/checked_math.h"

namespace aptiquiz {

namespace {
struct CoinRow {
    int32_t atLeast;  // seconds left
    CoinAward award;
};
// Must stay in falling order, as the first match wins: 45 s misses 52, meets 42 and earns 10.
const CoinRow kCoinTable[] = {
    {52, {15, "15"}}, {42, {10, "10"}}, {32, {5, "05"}}, {22, {3, "03"}}, {12, {1, "01"}},
};
}  // namespace

CoinAward CoinAwardFor(int32_t minutes, int32_t seconds) {
    const std::optional<int32_t> wholeMinutes = CheckedMul(minutes, 60);
    const std::optional<int32_t> left =
        wholeMinutes ? CheckedAdd(*wholeMinutes, seconds) : std::nullopt;
    // A time too large for 32 bits earns nothing.
    if (left) {
        for (const CoinRow& row : kCoinTable) {
            if (*left >= row.atLeast) return row.award;
        }
    }
    return {0, "00"};
}

}  // namespace aptiquiz
