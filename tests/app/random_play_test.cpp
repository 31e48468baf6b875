// Plays the whole app with random taps, keys, pad strokes, back presses, ad
// outcomes and pauses, from many seeds, and checks that nothing breaks: the
// sanitizer build turns any memory or arithmetic fault into a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/headless/headless_app.h"
#include "app/screen_builders.h"
#include "platform/number_text.h"
#include "platform/random.h"
#include "quiz/quiz_screen.h"
#include "store/stored_keys.h"

namespace aptiquiz {
namespace {

const std::vector<std::string> kKeys = {"0", "1", "2",  "3",      "4",    "5",  "6",
                                        "7", "8", "9",  "+",      "-",    "X",  "/",
                                        "=", "x", "AC", "submit", "next", "RGH"};
const std::vector<std::string> kCategories = {"Pattern",
                                              "Age",
                                              "Percentage",
                                              "Train",
                                              "Boat and Stream",
                                              "Pipes and Cistern",
                                              "Unitary Methods",
                                              "Work and Time",
                                              "Ratio"};

struct HeadlessAppState {
    std::string screen;
    int32_t points;
};

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed) : app_(seed), dice_(seed * 7919u + 1u) {
        app_.platform.ads.SetReady("rewardedVideo", true);
        app_.platform.ads.SetReady("video", true);
        app_.platform.store.SetInt(keys::kPoints.name, 120);
        // A short mock paper, so the exam screen and its report are reached.
        app_.session().blueprints = {
            "B\tquick\tQuick\nS\tOnly\t60\t100\t-25\t0\tsubmit\t-\nC\t3\tPattern\n"};
        app_.Open("Main");
    }

    void Step() {
        switch (dice_.Range(0, 10)) {
            case 0:
            case 1:
                app_.app().PressKey(kKeys[Pick(kKeys.size())]);
                break;
            case 2:
            case 3:
                InvokeSomeAction();
                break;
            case 4:
                // Twice on the main menu quits: that ending is tested on its own.
                if (app_.app().currentName() == "Main") break;
                app_.platform.input.PressBack();
                app_.Frame();
                break;
            case 5:
                Stroke();
                break;
            case 6:
                if (app_.platform.ads.Showing())
                    app_.platform.ads.Finish(static_cast<AdResult>(dice_.Range(0, 3)));
                break;
            case 7:
            case 8:
                AnswerTheOpenQuestion();
                break;
            default:
                app_.Wait(static_cast<double>(dice_.Range(1, 200)) / 20.0);
                break;
        }
    }

    HeadlessAppState State() {
        return {app_.app().currentName(), app_.platform.store.GetInt(keys::kPoints.name, -1)};
    }
    bool Quit() { return app_.app().quitRequested(); }

private:
    size_t Pick(size_t size) {
        return static_cast<size_t>(dice_.Range(0, static_cast<int32_t>(size)));
    }

    void InvokeSomeAction() {
        Screen* screen = app_.app().current();
        if (screen == nullptr) return;
        const std::vector<std::string> names = screen->actions().Names();
        if (names.empty()) return;
        const std::string& name = names[Pick(names.size())];
        if (name == "ChooseQuestionType") {
            app_.app().Invoke(name, kCategories[Pick(kCategories.size())]);
        } else if (name == "OpenMock") {
            app_.app().Invoke(name, std::string("quick"));
        } else if (name == "GoToQuestion") {
            app_.app().Invoke(name, IntText(dice_.Range(0, 5)));
        } else if (name == "ClickMultipleChoiseButton") {
            const char* labels[] = {"A", "B", "C", "D"};
            app_.app().Invoke(name, app_.layout().Get(labels[Pick(4)]).Text());
        } else {
            app_.app().Invoke(name);
        }
    }

    // A player who knows the answer, so that stages get finished too.
    void AnswerTheOpenQuestion() {
        if (app_.Find<QuizScreen>() == nullptr) return;
        app_.app().PressKey("AC");
        for (char digit : IntText(app_.Find<QuizScreen>()->stage().Open().state.answer))
            app_.app().PressKey(std::string(1, digit));
        app_.app().Invoke("CheckSubmit");
        app_.Wait(0.5);
        if (app_.app().currentName() == "Pattern") app_.app().Invoke("OnStartPlay");
        app_.Wait(0.7);
    }

    void Stroke() {
        using Phase = PointerSample::Phase;
        const auto coordinate = [this] {
            return static_cast<float>(dice_.Range(-10, 111)) / 100.0f;
        };
        app_.platform.input.AddPointer({Phase::kBegan, coordinate(), coordinate()});
        app_.Frame();
        const int moves = dice_.Range(0, 5);
        for (int i = 0; i < moves; ++i) {
            app_.platform.input.AddPointer({Phase::kMoved, coordinate(), coordinate()});
            app_.Frame();
        }
        app_.platform.input.AddPointer({Phase::kEnded, coordinate(), coordinate()});
        app_.Frame();
    }

    headless::HeadlessApp app_;
    MersenneRandom dice_;
};

TEST(RandomPlay, ManySessionsNeverBreakTheGame) {
    const std::vector<std::string> screens = ScreenNames();
    std::set<std::string> visited;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomPlayer player(seed);
        for (int step = 0; step < 1500 && !player.Quit(); ++step) {
            player.Step();
            const HeadlessAppState state = player.State();
            ASSERT_NE(std::find(screens.begin(), screens.end(), state.screen), screens.end())
                << state.screen;
            ASSERT_GE(state.points, 0) << "at step " << step;
            visited.insert(state.screen);
        }
    }
    // The random player got everywhere, so the run means something.
    EXPECT_EQ(visited.size(), screens.size());
}

}  // namespace
}  // namespace aptiquiz
