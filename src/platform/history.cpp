#include "platform/history.h"

#include <array>
#include <utility>

namespace aptiquiz {

namespace {

constexpr std::array<std::pair<HistoryVerdict, std::string_view>, 4> kVerdictNames{{
    {HistoryVerdict::kRight, "right"},
    {HistoryVerdict::kWrong, "wrong"},
    {HistoryVerdict::kTimeout, "timeout"},
    {HistoryVerdict::kHint, "hint"},
}};

}  // namespace

std::string_view HistoryVerdictName(HistoryVerdict verdict) {
    for (const auto& [value, name] : kVerdictNames) {
        if (value == verdict) return name;
    }
    return "wrong";
}

std::optional<HistoryVerdict> ParseHistoryVerdict(std::string_view name) {
    for (const auto& [value, text] : kVerdictNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

RecordsView HistoryStore::NewestView(size_t limit) const {
    viewedCopy_ = Newest(limit);
    return RecordsView(viewedCopy_);
}

}  // namespace aptiquiz
