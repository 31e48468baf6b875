#pragma once
// The mastery map on the Progress screen: every generator of the catalogue
// as a cell, grouped by category and shaded by its band (not seen,
// learning, nearly, mastered at 90 % predicted success or more), with the
// same figures as a text table. A cell opens the generator's details (its
// name, attempts, accuracy and the last time seen) and "Practise this", a
// focus stage on that generator. Worked out from the history when the
// screen opens.
//
// Actions:
//   ShowMastery N    the details of generator N
//   CloseMastery     closes the details
//   PractiseThis     a focus stage on the generator shown

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "learning/learner_model.h"
#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

class MasteryPanel {
public:
    explicit MasteryPanel(ScreenContext& context);
    void Start();

    void ShowMastery(const std::string& generator);
    void CloseMastery();
    void PractiseThis();

private:
    Services& services_;
    Session& session_;
    SoundEffects sound_;
    Element& section_;  // starts hidden: shown where this controller runs
    Label& summary_;
    Table& map_;
    Table& table_;
    Element& detail_;
    Label& detailTitle_;
    Label& detailText_;
    Button& practiseButton_;
    std::optional<LearnerModel> model_;  // made when the screen opens
    int32_t shown_ = 0;                  // the generator whose details are open; 0: none
};

// The map's rows: category, generator number, name, band, predicted success
// (the web draws them as cells; the headless layout keeps them as rows).
std::vector<std::string> MasteryMapHeadings();
// The text table: generator, category, attempts, accuracy, predicted, band.
std::vector<std::string> MasteryTableHeadings();

}  // namespace aptiquiz
