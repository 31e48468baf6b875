#pragma once
// A settings store that checks every change of the coin balance against the
// game's rules as it is written: a coin award (0, 1, 3, 5, 10 or 15) or the
// 5 coins of a replaced question on the quiz screen, 50 coins paid there for
// the multiple-choice hint, the gift (40 to 69) on the main menu, and the
// video bonus (80 to 119) when a video is watched to the end, on whatever
// screen it ends. The balance never falls below 0.

#include <functional>
#include <optional>
#include <string>

#include "platform/headless/headless.h"
#include "platform/settings_store.h"

namespace aptiquiz::cli {

class CoinLedger final : public SettingsStore {
public:
    // `screen` names the live screen when a write happens.
    explicit CoinLedger(std::function<std::string()> screen) : screen_(std::move(screen)) {}

    std::optional<std::string> Get(std::string_view key) const override { return store_.Get(key); }
    void Set(std::string_view key, const std::string& value) override;
    void DeleteAll() override { store_.DeleteAll(); }

    // The balance to start from, before anything is checked.
    void SetOpeningBalance(int32_t coins);
    // Whether the ad on show is being ended as watched to the end: only then
    // may the video bonus be paid.
    void SetVideoFinishing(bool finishing) { videoFinishing_ = finishing; }

    // The first write that broke a rule, if any.
    const std::optional<std::string>& violation() const { return violation_; }
    int64_t changes() const { return changes_; }

private:
    std::optional<std::string> CheckChange(int64_t before, int64_t after);

    headless::MemoryStore store_;
    std::function<std::string()> screen_;
    std::optional<std::string> violation_;
    int64_t changes_ = 0;
    bool videoFinishing_ = false;
};

}  // namespace aptiquiz::cli
