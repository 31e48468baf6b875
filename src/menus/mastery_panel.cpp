/*
 * Fills the mastery map and its text table from one learner model, then opens, closes and
 * practises single generators. Start builds the model from the history, and the details read their
 * figures from that same model, so both agree until Start runs again. ShowMastery stores the open
 * generator in shown_, which CloseMastery and PractiseThis go by. PractiseThis leaves a stage plan
 * in the session and switches to the quiz screen.
 */
#include "menus/mastery_panel.h"

#include "generators/catalogue.h"
#include "learning/mastery.h"
#include "menus/history_figures.h"
#include "platform/number_text.h"
#include "platform/screen_names.h"
#include "stage/stage_plan.h"

namespace aptiquiz {

namespace {

// No attempts gives a dash, which also avoids dividing by zero. The 100.0 keeps the division in
// floating point: 7 right of 9 is 77.78, shown as "78%", where whole numbers would give 0.
std::string AccuracyText(int32_t right, int32_t attempts) {
    if (attempts == 0) return "\u2014";
    return FixedText(100.0 * right / attempts, 0) + "%";
}

}  // namespace

std::vector<std::string> MasteryMapHeadings() {
    return {"Category", "Generator", "Name", "Mastery", "Predicted"};
}

std::vector<std::string> MasteryTableHeadings() {
    return {"Generator", "Category", "Attempts", "Accuracy", "Predicted", "Mastery"};
}

MasteryPanel::MasteryPanel(ScreenContext& context)
    : services_(context.services),
      session_(context.session),
      sound_(context.services),
      section_(context.layout.element("masterySection")),
      summary_(context.layout.label("masterySummary")),
      map_(context.layout.table("masteryMap")),
      table_(context.layout.table("masteryTable")),
      detail_(context.layout.element("masteryDetail")),
      detailTitle_(context.layout.label("masteryDetailTitle")),
      detailText_(context.layout.label("masteryDetailText")),
      practiseButton_(context.layout.button("practiseThisButton")) {
    context.actions.AddWithText("ShowMastery",
                                [this](const std::string& number) { ShowMastery(number); });
    context.actions.Add("CloseMastery", [this] { CloseMastery(); });
    context.actions.Add("PractiseThis", [this] { PractiseThis(); });
}

void MasteryPanel::Start() {
    model_ = FiguresOf(session_).Model(services_.history);
    const std::vector<MasteryGroup> map = MasteryMap(*model_);
    std::vector<std::vector<std::string>> cells;
    std::vector<std::vector<std::string>> rows;
    // Each cell gives one row to both tables from the same band and prediction. The order of
    // values must follow MasteryMapHeadings and MasteryTableHeadings, as nothing else ties a value
    // to its column.
    for (const MasteryGroup& group : map) {
        for (const MasteryCell& cell : group.cells) {
            const std::string band(BandName(cell.band));
            const std::string predicted = ChanceText(cell.predicted);
            cells.push_back(
                {group.displayName, IntText(cell.generator), cell.name, band, predicted});
            rows.push_back({cell.name, group.displayName, IntText(cell.attempts),
                            AccuracyText(cell.right, cell.attempts), predicted, band});
        }
    }
    map_.SetRows(MasteryMapHeadings(), std::move(cells));
    table_.SetRows(MasteryTableHeadings(), std::move(rows));
    const MasteryCount count = CountMastered(map);
    summary_.SetText("Mastered: " + IntText(count.mastered) + " of " + IntText(count.total));
    detail_.SetActive(false);
    section_.SetActive(true);
}

// The number arrives as text from the action. Before Start has made the model, a call returns
// without a sound or a change.
void MasteryPanel::ShowMastery(const std::string& generator) {
    const std::optional<int32_t> number = ParseInt(generator);
    const CatalogueEntry* entry = number ? FindGenerator(*number) : nullptr;
    // Only a generator of the catalogue opens; anything else changes nothing.
    if (entry == nullptr || !model_ || !model_->Knows(entry->number)) return;
    sound_.ButtonClick();
    shown_ = entry->number;
    const GeneratorSkill& figures = model_->At(shown_);
    detailTitle_.SetText(GeneratorDisplayName(shown_));
    detailText_.SetText("Attempts: " + IntText(figures.attempts) +
                        "\nAccuracy: " + AccuracyText(figures.right, figures.attempts) +
                        "\nLast seen: " + LastSeenText(figures.lastSeen, services_.clock) +
                        "\nPredicted success: " + ChanceText(model_->PredictedSuccess(shown_)));
    // A catalogue entry without a generate function still shows its figures but cannot be
    // practised; PractiseThis repeats the test itself.
    practiseButton_.SetInteractable(entry->generate != nullptr);
    detail_.SetActive(true);
}

void MasteryPanel::CloseMastery() {
    // With no details open there is nothing to close, so no click sounds either.
    if (shown_ == 0) return;
    sound_.ButtonClick();
    shown_ = 0;
    detail_.SetActive(false);
}

void MasteryPanel::PractiseThis() {
    const CatalogueEntry* entry = FindGenerator(shown_);
    if (entry == nullptr || entry->generate == nullptr) return;
    sound_.ButtonClick();
    // The plan and the zeroed score go into the session before the switch, so they are in place
    // when the quiz screen takes over.
    PlanNextStage(session_, FocusStagePlan({{shown_, 1}}));
    session_.stageScore = 0;
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

}  // namespace aptiquiz
