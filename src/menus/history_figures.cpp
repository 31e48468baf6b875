/*
 * Keeps four figures worked out from the history, each beside the state it was made for. A getter
 * takes the state as it is now and hands Current the work to do when the two differ; Categories
 * and FinishedTimes call Stages within theirs. The reference returned points into the kept figure,
 * so asking again after the history has changed overwrites what it shows.
 */
#include "menus/history_figures.h"

namespace aptiquiz {

// An empty history gives count 0 and id 0, which still differs from a figure never worked out,
// whose state is unset.
HistoryFigures::State HistoryFigures::StateOf(const HistoryStore& history) {
    State state;
    state.count = history.Count();
    // A copy of one record: a view would end the caller's view of a store
    // that keeps its records elsewhere.
    const std::vector<QuestionRecord> newest = history.Newest(1);
    if (!newest.empty()) state.newestId = newest.front().id;
    return state;
}

namespace {

RecordsView AllOf(const HistoryStore& history) {
    return history.NewestView(history.Count());
}

}  // namespace

template <typename Figure, typename Work>
const Figure& HistoryFigures::Current(Kept<Figure>& kept, const State& now, Work work) {
    if (kept.of != now) {
        // The figure comes before its state: if the work throws, the old state stays and the next
        // ask tries again.
        kept.figure = work();
        kept.of = now;
    }
    return kept.figure;
}

const LearnerModel& HistoryFigures::Model(const HistoryStore& history) {
    return Current(model_, StateOf(history), [&] { return BuildLearnerModel(AllOf(history)); });
}

const std::vector<StageSummary>& HistoryFigures::Stages(const HistoryStore& history) {
    return Current(stages_, StateOf(history), [&] { return StageSummaries(AllOf(history)); });
}

// Both below work from the stages: those are made first, before the view
// of the records is taken.
const std::vector<CategoryProgress>& HistoryFigures::Categories(const HistoryStore& history) {
    return Current(categories_, StateOf(history), [&] {
        const std::vector<StageSummary>& stages = Stages(history);
        return CategoryFigures(AllOf(history), stages);
    });
}

const std::vector<int64_t>& HistoryFigures::FinishedTimes(const HistoryStore& history) {
    return Current(finishedTimes_, StateOf(history), [&] {
        const std::vector<StageSummary>& stages = Stages(history);
        return FinishedStageTimes(AllOf(history), stages);
    });
}

// Stages go first because two of the others need them, which keeps each call to one figure. With
// nothing kept and the history unchanged, four calls return true and the fifth false.
bool HistoryFigures::WarmNext(const HistoryStore& history) {
    const State now = StateOf(history);
    if (stages_.of != now) {
        Stages(history);
    } else if (categories_.of != now) {
        Categories(history);
    } else if (finishedTimes_.of != now) {
        FinishedTimes(history);
    } else if (model_.of != now) {
        Model(history);
    } else {
        return false;
    }
    return true;
}

HistoryFigures& FiguresOf(Session& session) {
    if (!session.figures) session.figures = std::make_shared<HistoryFigures>();
    return *session.figures;
}

}  // namespace aptiquiz
