#include "menus/history_figures.h"

namespace aptiquiz {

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

const LearnerModel& HistoryFigures::Model(const HistoryStore& history) {
    const State now = StateOf(history);
    if (model_.of != now) {
        model_.figure = BuildLearnerModel(AllOf(history));
        model_.of = now;
    }
    return model_.figure;
}

const std::vector<StageSummary>& HistoryFigures::Stages(const HistoryStore& history) {
    const State now = StateOf(history);
    if (stages_.of != now) {
        stages_.figure = StageSummaries(AllOf(history));
        stages_.of = now;
    }
    return stages_.figure;
}

const std::vector<CategoryProgress>& HistoryFigures::Categories(const HistoryStore& history) {
    const State now = StateOf(history);
    if (categories_.of != now) {
        const std::vector<StageSummary>& stages = Stages(history);
        categories_.figure = CategoryFigures(AllOf(history), stages);
        categories_.of = now;
    }
    return categories_.figure;
}

const std::vector<int64_t>& HistoryFigures::FinishedTimes(const HistoryStore& history) {
    const State now = StateOf(history);
    if (finishedTimes_.of != now) {
        const std::vector<StageSummary>& stages = Stages(history);
        finishedTimes_.figure = FinishedStageTimes(AllOf(history), stages);
        finishedTimes_.of = now;
    }
    return finishedTimes_.figure;
}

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
