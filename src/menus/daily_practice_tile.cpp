#include "menus/daily_practice_tile.h"

#include <string>
#include <vector>

#include "learning/daily_practice.h"
#include "learning/learner_model.h"
#include "menus/history_figures.h"
#include "platform/screen_names.h"
#include "stage/draw_source.h"
#include "stage/stage_plan.h"

namespace aptiquiz {

DailyPracticeTile::DailyPracticeTile(ScreenContext& context)
    : tile_(context.layout.element("dailyPracticeTile")),
      services_(context.services),
      session_(context.session),
      sound_(context.services) {
    context.actions.Add("StartDailyPractice", [this] { StartDailyPractice(); });
}

void DailyPracticeTile::Start() {
    tile_.SetActive(true);
}

void DailyPracticeTile::StartDailyPractice() {
    const HistoryStore& history = services_.history;
    // The model first: working it out may read the store, which ends any
    // view of it taken before.
    const LearnerModel& model = FiguresOf(session_).Model(history);
    const RecordsView records = history.NewestView(history.Count());
    const std::vector<PracticePick> picks =
        DailyPractice(records, model, OpenCategories(services_.store), services_.clock);
    // Nothing to pick only when the catalogue can run nothing at all.
    if (picks.empty()) return;
    sound_.ButtonClick();
    PlanNextStage(session_, DailyPracticePlan(picks));
    session_.stageScore = 0;
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

}  // namespace aptiquiz
