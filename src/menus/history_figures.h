#pragma once
// What the screens work out from the whole history (the learner model, the
// finished stages, the figures per category), kept until the history
// changes: a full history is 20,000 records, and opening Progress or Daily
// practice should not walk them all again each time. Each figure is still a
// pure function of the records: one kept for a history that has changed
// since is worked out afresh when next asked for. The browser asks for
// them ahead in idle time (WarmNext), one figure per task, so a tap finds
// them ready.
//
// The history's state is told by its count and its newest record's id: a
// record appended has a larger id, one loaded or dropped changes the count.
// Asking for a figure may read the store, which ends a view of it taken
// before (HistoryStore::NewestView): take views after.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "learning/learner_model.h"
#include "menus/progress.h"
#include "platform/history.h"
#include "platform/session.h"

namespace aptiquiz {

class HistoryFigures {
public:
    const LearnerModel& Model(const HistoryStore& history);
    // Every finished stage, oldest first (StageSummaries).
    const std::vector<StageSummary>& Stages(const HistoryStore& history);
    const std::vector<CategoryProgress>& Categories(const HistoryStore& history);
    // The times of the records of finished stages, newest first: what the
    // day streak is counted from (by the clock of the day it is asked).
    const std::vector<int64_t>& FinishedTimes(const HistoryStore& history);

    // Works out the first figure not kept for the history as it is now;
    // false when every one was.
    bool WarmNext(const HistoryStore& history);

private:
    struct State {
        size_t count = 0;
        int64_t newestId = 0;
        friend bool operator==(const State&, const State&) = default;
    };
    template <typename Figure>
    struct Kept {
        std::optional<State> of;  // the history's state it was worked out for
        Figure figure{};
    };
    static State StateOf(const HistoryStore& history);
    // The kept figure, worked out again first unless it is of `now`.
    template <typename Figure, typename Work>
    static const Figure& Current(Kept<Figure>& kept, const State& now, Work work);

    Kept<LearnerModel> model_;
    Kept<std::vector<StageSummary>> stages_;
    Kept<std::vector<CategoryProgress>> categories_;
    Kept<std::vector<int64_t>> finishedTimes_;
};

// The session's figures, made on first use.
HistoryFigures& FiguresOf(Session& session);

}  // namespace aptiquiz
