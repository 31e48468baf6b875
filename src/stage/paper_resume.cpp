/*
 * Keeps a paper in progress as one string in the settings store and reads it back. The reader
 * checks the first line only and hands the snapshot on as it is; Stage::Restore checks that.
 */
#include "stage/paper_resume.h"

#include <algorithm>
#include <vector>

#include "platform/number_text.h"

namespace aptiquiz {

// The first line: "blueprint seed categories startedAt attempt"; the
// snapshot after. A paper kept before attempts had ids has no last word:
// it has none yet.
void KeepPaperInProgress(SettingsStore& store, const PaperInProgress& paper) {
    // The reader splits this line at single spaces, so a blueprint id with a space in it would not
    // read back.
    store.SetString(kPaperInProgressKey, paper.blueprint + " " + std::to_string(paper.seed) + " " +
                                             std::to_string(paper.categories) + " " +
                                             std::to_string(paper.startedAt) + " " +
                                             std::to_string(paper.attempt) + "\n" + paper.snapshot);
}

std::optional<PaperInProgress> PaperInProgressOf(const SettingsStore& store) {
    const std::string text = store.GetString(kPaperInProgressKey);
    const size_t newline = text.find('\n');
    if (newline == std::string::npos) return std::nullopt;
    std::vector<std::string> words;
    for (size_t start = 0; start <= newline;) {
        // With no space left, find gives npos and the newline ends the last word; start then lies
        // past it and the loop stops.
        const size_t end = std::min(text.find(' ', start), newline);
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if ((words.size() != 4 && words.size() != 5) || words[0].empty()) return std::nullopt;
    const auto seed = ParseInt64(words[1]);
    const auto categories = ParseInt64(words[2]);
    const auto startedAt = ParseInt64(words[3]);
    const auto attempt = words.size() == 5 ? ParseInt64(words[4]) : std::optional<int64_t>(0);
    // The ranges are checked before the casts below, which would wrap 4294967296 to 0 and so
    // resume a different paper.
    if (!seed || *seed < 0 || *seed > UINT32_MAX || !categories || *categories < 0 ||
        *categories > UINT32_MAX || !startedAt || !attempt || *attempt < 0) {
        return std::nullopt;
    }
    return PaperInProgress{
        words[0],   static_cast<uint32_t>(*seed), static_cast<uint32_t>(*categories),
        *startedAt, text.substr(newline + 1),     *attempt};
}

void ForgetPaperInProgress(SettingsStore& store) {
    store.SetString(kPaperInProgressKey, "");
}

}  // namespace aptiquiz
