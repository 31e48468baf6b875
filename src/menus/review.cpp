#include "menus/review.h"

#include <algorithm>

#include "generators/catalogue.h"
#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "learning/local_day.h"
#include "learning/mistake_notebook.h"
#include "platform/random.h"
#include "platform/services.h"

namespace aptiquiz {

namespace {

constexpr const char* kNoAnswer = "\u2014";

// A replay's generator log lines were written when the question was asked.
class DiscardedLog final : public DebugLog {
public:
    void Write(const std::string&) override {}
};

void AppendLine(std::string& text, const std::string& line) {
    if (line.empty()) return;
    if (!text.empty()) text += '\n';
    text += line;
}

std::string VerdictText(HistoryVerdict verdict) {
    return verdict == HistoryVerdict::kTimeout ? "Time Out" : "Wrong";
}

struct FocusWeight {
    int64_t weight = 0;
    size_t newestMistake = 0;  // position of its newest mistake
};

// Positions of the mistakes that weigh in: in the record window, or else
// among the mistakes themselves.
std::vector<std::pair<size_t, const QuestionRecord*>> WeighedMistakes(
    const std::vector<QuestionRecord>& newestFirst) {
    std::vector<std::pair<size_t, const QuestionRecord*>> mistakes;
    const size_t window = std::min(newestFirst.size(), kFocusWindow);
    for (size_t i = 0; i < window; ++i) {
        if (IsMistake(newestFirst[i].verdict)) mistakes.emplace_back(i, &newestFirst[i]);
    }
    if (!mistakes.empty()) return mistakes;
    for (const QuestionRecord& record : newestFirst) {
        if (mistakes.size() == kFocusWindow) break;
        if (IsMistake(record.verdict)) mistakes.emplace_back(mistakes.size(), &record);
    }
    return mistakes;
}

}  // namespace

bool IsMistake(HistoryVerdict verdict) {
    return verdict == HistoryVerdict::kWrong || verdict == HistoryVerdict::kTimeout;
}

std::optional<ReplayedQuestion> ReplayRecord(const QuestionRecord& record) {
    const CatalogueEntry* entry = FindGenerator(record.generator);
    if (entry == nullptr || entry->generate == nullptr || record.draws.empty()) return std::nullopt;
    ScriptedRandom random(record.draws);
    DiscardedLog log;
    QuestionState state;
    PrepareGeneratorQuestion(state, random, log, entry->generate, entry->number);
    if (random.error() || random.remaining() != 0) return std::nullopt;
    const Presentation shown = Settle(state);
    ReplayedQuestion replayed;
    AppendLine(replayed.question, shown.textIf);
    AppendLine(replayed.question, shown.body);
    AppendLine(replayed.question, shown.textThen);
    replayed.solution = state.solveText;
    if (!replayed.solution.empty() && replayed.solution.back() != '\n' &&
        !state.solveText1.empty()) {
        replayed.solution += '\n';
    }
    replayed.solution += state.solveText1;
    return replayed;
}

std::vector<std::string> ReviewHeadings() {
    return {"Question", "Your answer", "Right answer", "Solution", "Verdict", "Due"};
}

std::vector<std::vector<std::string>> ReviewRows(const std::vector<QuestionRecord>& newestFirst,
                                                 const LocalClock& clock) {
    const int64_t today = Today(clock);
    std::vector<std::vector<std::string>> rows;
    for (const NotebookEntry& entry : MistakeNotebook(newestFirst, clock)) {
        if (rows.size() == kReviewRows) break;
        const QuestionRecord& record = *entry.mistake;
        const std::optional<ReplayedQuestion> replayed = ReplayRecord(record);
        rows.push_back({replayed ? replayed->question : record.question,
                        record.given.empty() ? std::string(kNoAnswer) : record.given, record.answer,
                        replayed ? replayed->solution : std::string(), VerdictText(record.verdict),
                        DueText(entry, today)});
    }
    return rows;
}

std::vector<WeightedGenerator> FocusGenerators(const std::vector<QuestionRecord>& newestFirst) {
    // A few hundred mistakes over a few generators: a vector searched in
    // place and the best picked one at a time cost far less browser code
    // than a map and a sort. Positions are unique, so the order is total.
    struct Ranked {
        int32_t generator = 0;
        FocusWeight weight;
    };
    std::vector<Ranked> ranked;
    for (const auto& [position, record] : WeighedMistakes(newestFirst)) {
        const CatalogueEntry* entry = FindGenerator(record->generator);
        if (entry == nullptr || entry->generate == nullptr) continue;
        const int32_t generator = record->generator;
        auto found = std::find_if(ranked.begin(), ranked.end(), [generator](const Ranked& ranking) {
            return ranking.generator == generator;
        });
        if (found == ranked.end()) found = ranked.insert(found, Ranked{generator, {}});
        FocusWeight& weight = found->weight;
        if (weight.weight == 0) weight.newestMistake = position;
        weight.weight += static_cast<int64_t>(kFocusWindow - position);
    }
    const auto ranksFirst = [](const Ranked& a, const Ranked& b) {
        if (a.weight.weight != b.weight.weight) return a.weight.weight > b.weight.weight;
        return a.weight.newestMistake < b.weight.newestMistake;
    };
    std::vector<WeightedGenerator> focus;
    while (focus.size() < kFocusGenerators && !ranked.empty()) {
        const auto best = std::min_element(ranked.begin(), ranked.end(), ranksFirst);
        // At most 200 mistakes of at most 200 each: well within 32 bits.
        focus.push_back({best->generator, static_cast<int32_t>(best->weight.weight)});
        ranked.erase(best);
    }
    return focus;
}

}  // namespace aptiquiz
