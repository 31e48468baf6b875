#pragma once
// The quiz screen on the headless app, with helpers to fix its questions and
// play it on the virtual clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/headless/headless_app.h"
#include "platform/number_text.h"
#include "quiz/keypad.h"
#include "quiz/quiz_screen.h"

namespace aptiquiz::quiztest {

class QuizTest : public ::testing::Test {
protected:
    // Time from a two-term question's start to its countdown's first tick.
    static constexpr double kOneTermReveal = 0.1;

    void Open() { app.Open("Pattern"); }
    // Open with the countdown of the first question running (two-term question).
    void OpenAndReveal() {
        Open();
        app.Wait(kOneTermReveal);
    }

    QuizScreen& quiz() { return *app.Find<QuizScreen>(); }
    headless::RecordedElement& Field(const std::string& name) { return app.layout().Get(name); }
    std::string Text(const std::string& name) { return Field(name).Text(); }
    bool Shown(const std::string& name) { return Field(name).IsActive(); }
    int32_t Stored(const std::string& key) { return app.platform.store.GetInt(key, -1); }
    void Store(const std::string& key, int32_t value) { app.platform.store.SetInt(key, value); }
    void SetAdReady(bool ready) { app.platform.ads.SetReady("rewardedVideo", ready); }

    void Key(const std::string& value) { app.app().PressKey(value); }
    void Keys(const std::vector<std::string>& values) {
        for (const std::string& value : values) Key(value);
    }
    void Type(const std::string& digits) {
        for (char c : digits) Key(std::string(1, c));
    }
    void Do(const std::string& action) { ASSERT_TRUE(app.app().Invoke(action)) << action; }
    void Do(const std::string& action, const std::string& argument) {
        ASSERT_TRUE(app.app().Invoke(action, argument)) << action;
    }
    // Clears the input line and types the open question's (positive) answer.
    void TypeAnswer() {
        Key("AC");
        Type(IntText(quiz().stage().Open().state.answer));
    }
    void AnswerCorrectly() {
        TypeAnswer();
        Do("CheckSubmit");
    }
    void AnswerWrongly() {
        Key("AC");
        Type(IntText(quiz().stage().Open().state.answer) + "1");
        Do("CheckSubmit");
    }

    // The draws of a question with no generator (stored range empty): the
    // seeds a (1..8) and b (9..14) alone, showing a and asking for b.
    void QueueTwoTermQuestion(int32_t a, int32_t b) {
        app.platform.random.Queue({4, a, 20, b, 30, a, 20, 0});
    }

    size_t LogCount(const std::string& line) {
        size_t n = 0;
        for (const std::string_view l : app.platform.log.Lines()) n += l == line ? 1 : 0;
        return n;
    }

    headless::HeadlessApp app;
};

}  // namespace aptiquiz::quiztest
