#include "menus/review_screen.h"
#include "stage/stage_plan.h"

#include "menus/review.h"
#include "platform/screen_names.h"

namespace aptiquiz {

ReviewScreen::ReviewScreen(ScreenContext& context)
    : reviewList(context.layout.table("reviewList")),
      reviewEmpty(context.layout.element("reviewEmpty")),
      practiseButton(context.layout.button("practiseButton")),
      services_(context.services),
      session_(context.session),
      sound_(context.services) {
    context.actions.Add("PractiseThese", [this] { PractiseThese(); });
}

void ReviewScreen::Start() {
    const HistoryStore& history = services_.history;
    const std::vector<QuestionRecord> records = history.Newest(history.Count());
    std::vector<std::vector<std::string>> rows = ReviewRows(records, services_.clock);
    focus_ = FocusGenerators(records);
    const bool mistakes = !rows.empty();
    reviewList.SetRows(ReviewHeadings(), std::move(rows));
    reviewEmpty.SetActive(!mistakes);
    // A mistake the catalogue can no longer ask gives nothing to practise.
    practiseButton.SetInteractable(mistakes && !focus_.empty());
}

void ReviewScreen::PractiseThese() {
    if (focus_.empty()) return;
    sound_.ButtonClick();
    PlanNextStage(session_, FocusStagePlan(focus_));
    session_.stageScore = 0;
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

}  // namespace aptiquiz
