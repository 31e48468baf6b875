#pragma once
// The Review screen's controller: the questions got wrong or timed out,
// newest first, each as it was asked with the answer given, the right
// answer and the worked solution; and "Practise these", a stage drawn from
// the generators missed most (see FocusGenerators in menus/review.h).
//
// Actions:
//   (the way back is BackToMainMenu's)
//   PractiseThese    a focus stage on the quiz screen

#include <vector>

#include "platform/screen_context.h"
#include "platform/session.h"
#include "rewards/sound_effects.h"
#include "stage/stage_plan.h"

namespace aptiquiz {

class ReviewScreen {
public:
    explicit ReviewScreen(ScreenContext& context);
    void Start();

    void PractiseThese();

    Table& reviewList;
    Element& reviewEmpty;
    Button& practiseButton;

private:
    Services& services_;
    Session& session_;
    SoundEffects sound_;
    std::vector<WeightedGenerator> focus_;
};

}  // namespace aptiquiz
