#include "coin_ledger.h"

#include <algorithm>
#include <array>

#include "platform/number_text.h"
#include "store/stored_keys.h"

namespace aptiquiz::cli {

namespace {

constexpr std::array<int64_t, 6> kAwards{0, 1, 3, 5, 10, 15};
constexpr int64_t kHintPrice = 50;

bool Within(int64_t value, int64_t low, int64_t high) {
    return value >= low && value < high;
}

}  // namespace

void CoinLedger::SetOpeningBalance(int32_t coins) {
    keys::kPoints.Write(store_, coins);
}

void CoinLedger::Set(std::string_view key, const std::string& value) {
    if (key == keys::kPoints.name && !violation_) {
        const std::optional<int32_t> after = ParseInt(value);
        const int64_t before = keys::kPoints.Read(store_);
        if (!after) {
            violation_ = "coins written as " + value;
        } else if (*after != before) {
            ++changes_;
            violation_ = CheckChange(before, *after);
        }
    }
    store_.Set(key, value);
}

std::optional<std::string> CoinLedger::CheckChange(int64_t before, int64_t after) {
    const int64_t change = after - before;
    const std::string screen = screen_();
    const std::string what = "coins went from " + std::to_string(before) + " to " +
                             std::to_string(after) + " on " + screen;
    if (after < 0) return what + ": below 0";
    if (videoFinishing_ && Within(change, 80, 120)) return std::nullopt;  // the video bonus
    if (screen == "Pattern") {
        const bool award = std::find(kAwards.begin(), kAwards.end(), change) != kAwards.end();
        if (award || (change == -kHintPrice && before >= kHintPrice)) return std::nullopt;
        return what + ": no award, replacement or hint changes them so";
    }
    if (screen == "Main") {
        if (Within(change, 40, 70)) return std::nullopt;  // the gift
        return what + ": neither the gift nor the video bonus for a video watched to the end";
    }
    return what + ": nothing on this screen changes coins";
}

}  // namespace aptiquiz::cli
