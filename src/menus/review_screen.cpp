#include "menus/review_screen.h"

#include "menus/review.h"
#include "platform/screen_names.h"

namespace aptiquiz {

ReviewScreen::ReviewScreen(ScreenContext& context)
    : reviewList(context.layout.table("reviewList")),
      reviewEmpty(context.layout.element("reviewEmpty")),
      practiseButton(context.layout.button("practiseButton")),
      services_(context.services),
      session_(context.session),
      scheduler_(context.scheduler),
      sound_(context.services) {
    context.actions.Add("BacktoMainMenu", [this] { BackToMainMenu(); });
    context.actions.Add("PractiseThese", [this] { PractiseThese(); });
}

void ReviewScreen::Start() {
    const HistoryStore& history = services_.history;
    const std::vector<QuestionRecord> records = history.Newest(history.Count());
    std::vector<std::vector<std::string>> rows = ReviewRows(records);
    focus_ = FocusGenerators(records);
    const bool mistakes = !rows.empty();
    reviewList.SetRows(ReviewHeadings(), std::move(rows));
    reviewEmpty.SetActive(!mistakes);
    // A mistake the catalogue can no longer ask gives nothing to practise.
    practiseButton.SetInteractable(mistakes && !focus_.empty());
    scheduler_.EveryFrame([this] { CheckBackKey(); });
}

void ReviewScreen::PractiseThese() {
    if (focus_.empty()) return;
    sound_.ButtonClick();
    session_.stageKind = Session::StageKind::kFocus;
    session_.focusGenerators = focus_;
    session_.stageScore = 0;
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

void ReviewScreen::BackToMainMenu() {
    sound_.ButtonClick();
    services_.navigator.SwitchScreen(std::string(kMainScreen));
}

void ReviewScreen::CheckBackKey() {
    if (!services_.input.BackReleasedThisFrame()) return;
    services_.navigator.SwitchScreen(std::string(kMainScreen));
    services_.toast.Show("Back to main menu", 1.0);
}

}  // namespace aptiquiz
