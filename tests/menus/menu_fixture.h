#pragma once
// The menus on the headless app: open a screen, press its controls and the
// back key, read its fields, the store and what the services were asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/headless/headless_app.h"
#include "quiz/keypad.h"
#include "quiz/quiz_screen.h"

namespace aptiquiz::menutest {

class MenuTest : public ::testing::Test {
protected:
    void Open(const std::string& screen) { app.Open(screen); }
    std::string Screen() { return app.app().currentName(); }

    headless::RecordedElement& Field(const std::string& name) { return app.layout().Get(name); }
    std::string Text(const std::string& name) { return Field(name).Text(); }
    bool Shown(const std::string& name) { return Field(name).IsActive(); }

    // -1 when the key is missing.
    int32_t Stored(const std::string& key) { return app.platform.store.GetInt(key, -1); }
    void Store(const std::string& key, int32_t value) { app.platform.store.SetInt(key, value); }
    void StoreText(const std::string& key, const std::string& text) {
        app.platform.store.SetString(key, text);
    }

    void Do(const std::string& action) { ASSERT_TRUE(app.app().Invoke(action)) << action; }
    void Do(const std::string& action, const std::string& argument) {
        ASSERT_TRUE(app.app().Invoke(action, argument)) << action << " " << argument;
    }
    void PressBack() {
        app.platform.input.PressBack();
        app.Frame();
    }
    void SetRewardedReady(bool ready) { app.platform.ads.SetReady("rewardedVideo", ready); }
    void SetInterstitialReady(bool ready) { app.platform.ads.SetReady("video", ready); }

    size_t Played(const std::string& event) {
        const auto& events = app.platform.audio.Events();
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }
    size_t Clicks() { return Played("buttonclick"); }
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : app.platform.toasts.Toasts()) texts.push_back(toast.text);
        return texts;
    }
    size_t Logged(const std::string& line) {
        const auto& lines = app.platform.log.Lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }

    headless::HeadlessApp app;
};

}  // namespace aptiquiz::menutest
