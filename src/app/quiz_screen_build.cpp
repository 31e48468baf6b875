// The quiz screen "Pattern": the keypad, the rough-work pad and the stage
// controller, and the fields its layout must provide.

#include "app/screen_builders.h"
#include "quiz/keypad.h"
#include "quiz/quiz_screen.h"
#include "quiz/rough_pad.h"

namespace aptiquiz {

namespace {
// The panels' visibility when the screen opens, for front ends whose
// elements start shown: the answer area is up, everything else is closed
// (the calculator lines agree with a keypad whose calculator is folded).
void ShowStartingPanels(Layout& layout) {
    for (const char* closed :
         {"GameOverPannel", "RoughPannel", "ReadWrite", "MultiplePannel", "SolvedPannel",
          "adsShowView", "calculatorPannel", "resulttextPannel"}) {
        layout.element(closed).SetActive(false);
    }
    layout.element("AnswerPannel").SetActive(true);
}
}  // namespace

bool BuildQuizScreen(Screen& screen) {
    ShowStartingPanels(screen.layout());
    Keypad& keypad = screen.Add<Keypad>();
    screen.Add<RoughPad>();
    screen.Add<QuizScreen>(keypad);
    return true;
}

std::vector<FieldRequirement> QuizScreenFields() {
    std::vector<FieldRequirement> fields;
    for (const char* panel :
         {"AnswerPannel", "GameOverPannel", "RoughPannel", "MultiplePannel", "SolvedPannel",
          "adsShowView", "solveTimer", "calculatorPannel", "resulttextPannel", "TimerChip"}) {
        fields.push_back({panel, FieldKind::kElement});
    }
    for (const char* label : {"TrueOrFalse",
                              "ScoreSingle",
                              "CoinEarnedSingle",
                              "TimespentSingle",
                              "ScoreText",
                              "CoinText",
                              "TimerShowText",
                              "textIf",
                              "textThen",
                              "textquestion",
                              "textInput",
                              "solveText",
                              "solveText1",
                              "A",
                              "B",
                              "C",
                              "D",
                              "_input",
                              "_result",
                              "timeCaption"}) {
        fields.push_back({label, FieldKind::kLabel});
    }
    fields.push_back({"adsShowImageTimer", FieldKind::kImage});
    fields.push_back({"ReadWrite", FieldKind::kStrokes});
    // Icons are painted from the end, reaching nine places back.
    fields.push_back({"stageIcons", FieldKind::kImage, kQuestionsPerStage - 1});
    return fields;
}

}  // namespace aptiquiz
