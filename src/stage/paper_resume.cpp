#include "stage/paper_resume.h"

#include "platform/number_text.h"

namespace aptiquiz {

// The first line: "blueprint seed categories startedAt"; the snapshot after.
void KeepPaperInProgress(SettingsStore& store, const PaperInProgress& paper) {
    store.SetString(kPaperInProgressKey, paper.blueprint + " " + std::to_string(paper.seed) + " " +
                                             std::to_string(paper.categories) + " " +
                                             std::to_string(paper.startedAt) + "\n" +
                                             paper.snapshot);
}

std::optional<PaperInProgress> PaperInProgressOf(const SettingsStore& store) {
    const std::string text = store.GetString(kPaperInProgressKey);
    const size_t newline = text.find('\n');
    if (newline == std::string::npos) return std::nullopt;
    const std::string head = text.substr(0, newline);
    const size_t a = head.find(' ');
    const size_t b = a == std::string::npos ? a : head.find(' ', a + 1);
    const size_t c = b == std::string::npos ? b : head.find(' ', b + 1);
    if (c == std::string::npos || a == 0) return std::nullopt;
    const auto seed = ParseInt64(head.substr(a + 1, b - a - 1));
    const auto categories = ParseInt64(head.substr(b + 1, c - b - 1));
    const auto startedAt = ParseInt64(head.substr(c + 1));
    if (!seed || *seed < 0 || *seed > UINT32_MAX || !categories || *categories < 0 ||
        *categories > UINT32_MAX || !startedAt) {
        return std::nullopt;
    }
    return PaperInProgress{head.substr(0, a), static_cast<uint32_t>(*seed),
                           static_cast<uint32_t>(*categories), *startedAt,
                           text.substr(newline + 1)};
}

void ForgetPaperInProgress(SettingsStore& store) {
    store.SetString(kPaperInProgressKey, "");
}

}  // namespace aptiquiz
