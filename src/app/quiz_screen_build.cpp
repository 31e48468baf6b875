// The quiz screen "Pattern": the keypad, the rough-work pad and the stage
// controller, and the fields its layout must provide.

#include "app/screen_builders.h"
#include "quiz/keypad.h"
#include "quiz/quiz_fields.h"
#include "quiz/quiz_screen.h"
#include "quiz/rough_pad.h"

namespace aptiquiz {

bool BuildQuizScreen(Screen& screen) {
    // For front ends whose elements start shown: the answer area is up,
    // everything else is closed (the calculator lines agree with a keypad
    // whose calculator is folded).
    SetStartingFields(screen.layout(), quiz_fields::kQuizFields);
    Keypad& keypad = screen.Add<Keypad>();
    screen.Add<RoughPad>();
    screen.Add<QuizScreen>(keypad);
    return true;
}

std::vector<FieldRequirement> QuizScreenFields() {
    return RequirementsOf(quiz_fields::kQuizFields);
}

}  // namespace aptiquiz
