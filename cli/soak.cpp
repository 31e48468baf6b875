#include "soak.h"

#include <malloc.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/headless_app.h"
#include "coin_ledger.h"
#include "platform/history.h"
#include "platform/number_text.h"
#include "platform/random.h"
#include "quiz/quiz_screen.h"
#include "recent_output.h"
#include "store/stored_keys.h"

namespace aptiquiz::cli {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr std::string_view kQuiz = "Pattern";
constexpr std::string_view kResult = "GameOver";
constexpr int kQuestionsPerStage = 10;
constexpr int64_t kMovesWithoutAStage = 20'000;
// Growth allowed between the memory sample taken once memory is settled and
// the end. It is settled from stage 1,000 on, once the history is full and
// every record in it came after it first filled: a bounded store, but it
// fills first, and the first stages' records (short patterns, before other
// categories open) are smaller than the ones that replace them.
constexpr int64_t kSettledFromStage = 1'000;
constexpr int64_t kFlatMemoryKiB = 4 * 1024;
constexpr int64_t kDay = 24 * 3600 * kTicksPerSecond;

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
                                              "Ratio",
                                              "Mixed",
                                              "Chess"};

// Log lines only the quiz screen's own sequences write.
bool IsQuizLine(std::string_view line) {
    return line.starts_with("answer is ") || line.starts_with("Seconds is ") ||
           line == "Slove answer";
}

// The ticking is started by the quiz's video offer and the result screen's.
bool IsTicking(const std::string& event) {
    return event == "tick" || event == "loop tick on";
}

// The resident and peak memory of this process in KiB (0 where unknown).
std::pair<int64_t, int64_t> MemoryKiB() {
    std::ifstream status("/proc/self/status");
    int64_t resident = 0;
    int64_t peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) resident = std::stoll(line.substr(6));
        if (line.starts_with("VmHWM:")) peak = std::stoll(line.substr(6));
    }
    return {resident, peak};
}

// What the heap holds now, in KiB. Growth is judged on this, not on the
// resident size: the allocator keeps freed memory for reuse, so one large
// passing read (the Progress screen copies the whole history) raises the
// resident size for good without anything being held.
int64_t HeapInUseKiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>((info.uordblks + info.hblkhd) / 1024);
}

class SoakPlayer {
public:
    explicit SoakPlayer(uint32_t seed)
        : ledger_([this] { return app_.app().currentName(); }),
          app_(seed, &ledger_),
          dice_(seed * 7919u + 17u) {
        ledger_.SetOpeningBalance(120);
        app_.platform.ads.SetReady("rewardedVideo", true);
        app_.platform.ads.SetReady("video", true);
        Act([this] { app_.Open("Main"); });
    }

    void Move();
    const std::optional<std::string>& failure() const { return failure_; }
    bool historySettled() const {
        const auto& history = app_.platform.history;
        if (history.Count() < kHistoryCapacity) return false;
        const std::vector<QuestionRecord> newest = history.Newest(1);  // ids count the records
        return !newest.empty() && newest.front().id >= static_cast<int64_t>(2 * kHistoryCapacity);
    }
    SoakReport& report() { return report_; }
    int32_t coins() const { return keys::kPoints.Read(ledger_); }
    int64_t coinChanges() const { return ledger_.changes(); }

private:
    int32_t Roll(int32_t below) { return dice_.Range(0, below); }
    template <typename T>
    const T& Pick(const std::vector<T>& options) {
        return options[static_cast<size_t>(Roll(static_cast<int32_t>(options.size())))];
    }

    // Runs one event of the app and checks what it did.
    template <typename Event>
    void Act(Event event);
    void Observe(const std::string& before);
    void Fail(const std::string& what);

    void Invoke(const std::string& action, const std::optional<std::string>& argument = {});
    void Wait(double seconds);
    void Back();
    void Stroke();
    void JumpClock();
    void FinishAd();
    void FlipPractice();

    void OnMain();
    void OnCategories();
    void OnQuiz();
    void OnResult();
    void OnProgress();
    void OnReview();
    void InvokeAnyAction();
    void AnswerRight();
    void AnswerWrong();

    CoinLedger ledger_;
    headless::HeadlessApp app_;
    MersenneRandom dice_;
    SoakReport report_;
    std::optional<std::string> failure_;
    std::optional<int32_t> answer_;  // from "answer is N" since the last move on
    int movesOn_ = 0;                // on the live quiz screen
    int64_t movesSinceStage_ = 0;
};

template <typename Event>
void SoakPlayer::Act(Event event) {
    const std::string before = app_.app().currentName();
    event();
    Observe(before);
}

void SoakPlayer::Fail(const std::string& what) {
    if (!failure_) {
        failure_ = "stage " + std::to_string(report_.stages + 1) + ", move " +
                   std::to_string(report_.moves) + ": " + what;
    }
}

void SoakPlayer::Observe(const std::string& before) {
    const std::string now = app_.app().currentName();
    const bool quizLive = before == kQuiz || now == kQuiz;
    const bool tickerLive = quizLive || before == kResult || now == kResult;
    headless::HeadlessPlatform& platform = app_.platform;
    for (const std::string_view line : platform.log.Lines()) {
        if (line.starts_with("answer is ")) answer_ = ParseInt(line.substr(10));
        if (!quizLive && IsQuizLine(line))
            Fail("after the quiz was gone it logged " + std::string(line));
    }
    for (const std::string& event : platform.audio.Events()) {
        if (!tickerLive && IsTicking(event)) Fail("on " + now + " it played " + event);
    }
    DropRecorded(platform);
    if (ledger_.violation()) Fail(*ledger_.violation());
    if (before != now && now == kQuiz) {
        movesOn_ = 0;
        answer_.reset();
    }
    if (before == kQuiz && now == kResult) {
        if (movesOn_ != kQuestionsPerStage) {
            Fail("the stage ended after " + std::to_string(movesOn_) + " moves on, not " +
                 std::to_string(kQuestionsPerStage));
        }
        ++report_.stages;
        movesSinceStage_ = 0;
    }
    if (now == kQuiz && movesOn_ > kQuestionsPerStage) Fail("the stage went on past ten questions");
}

void SoakPlayer::Invoke(const std::string& action, const std::optional<std::string>& argument) {
    const bool onQuiz = app_.app().currentName() == kQuiz;
    Act([&] {
        const bool known = app_.app().Invoke(action, argument);
        if (known && onQuiz && action == "OnStartPlay") {
            ++movesOn_;
            ++report_.questions;
            answer_.reset();
        }
    });
}

// Frame by frame, so that what a frame does is seen on the screen it ran on.
void SoakPlayer::Wait(double seconds) {
    const auto frames = static_cast<int>(seconds / headless::HeadlessApp::kFrame + 0.5);
    for (int i = 0; i < frames && !failure_; ++i) Act([this] { app_.Frame(); });
}

void SoakPlayer::Back() {
    // Back on a verdict alone moves on, as Next does.
    const QuizScreen* quiz = app_.app().currentName() == kQuiz ? app_.Find<QuizScreen>() : nullptr;
    const bool movesOn = quiz != nullptr && quiz->BackMovesOn();
    Act([this, movesOn] {
        app_.platform.input.PressBack();
        app_.Frame();
        if (movesOn) {
            ++movesOn_;
            ++report_.questions;
            answer_.reset();
        }
    });
}

void SoakPlayer::Stroke() {
    using Phase = PointerSample::Phase;
    const auto coordinate = [this] { return static_cast<float>(dice_.Range(-10, 111)) / 100.0f; };
    const int moves = Roll(5);
    for (int i = -1; i <= moves; ++i) {
        const Phase phase = i < 0 ? Phase::kBegan : i == moves ? Phase::kEnded : Phase::kMoved;
        const float x = coordinate();
        const float y = coordinate();
        Act([&] {
            app_.platform.input.AddPointer({phase, x, y});
            app_.Frame();
        });
    }
}

void SoakPlayer::JumpClock() {
    const int64_t jump = static_cast<int64_t>(dice_.Range(-2 * 24, 3 * 24 + 1)) * (kDay / 24);
    app_.platform.clock.SetUtc(app_.platform.clock.NowUtc() + jump);
    Wait(1.1);  // the gift status looks at the clock once a second
}

// Practice mode takes effect from the next stage on.
void SoakPlayer::FlipPractice() {
    headless::RecordedElement& toggle = app_.layout().Get("practiceToggle");
    Act([&] { toggle.SetOn(!toggle.IsOn()); });
}

void SoakPlayer::FinishAd() {
    if (!app_.platform.ads.Showing()) {
        app_.platform.ads.SetReady(Roll(2) == 0 ? "rewardedVideo" : "video", Roll(4) != 0);
        return;
    }
    const AdResult outcome = static_cast<AdResult>(Roll(3));
    ledger_.SetVideoFinishing(outcome == AdResult::kFinished);
    Act([&] { app_.platform.ads.Finish(outcome); });
    ledger_.SetVideoFinishing(false);
}

void SoakPlayer::Move() {
    ++report_.moves;
    if (++movesSinceStage_ > kMovesWithoutAStage) {
        Fail("no stage ended in " + std::to_string(kMovesWithoutAStage) + " moves");
        return;
    }
    const std::string& screen = app_.app().currentName();
    if (screen == "Main") {
        OnMain();
    } else if (screen == "Inventory") {
        OnCategories();
    } else if (screen == kQuiz) {
        OnQuiz();
    } else if (screen == "GameOver") {
        OnResult();
    } else if (screen == "Progress") {
        OnProgress();
    } else if (screen == "Review") {
        OnReview();
    } else if (screen == "Mock" || screen == "Exam" || screen == "MockReport") {
        // Mock papers are played by their scenarios; the soak only finds its way back.
        if (Roll(2) == 0) return Back();
        Invoke(screen == "Exam" ? "ConfirmLeave" : "BacktoMainMenu");
    } else {
        Fail("on an unknown screen " + screen);
    }
}

void SoakPlayer::OnMain() {
    const int32_t roll = Roll(100);
    if (roll < 40) return Invoke("SceneChange");
    if (roll < 55) return Invoke("InventoryChange");
    if (roll < 60) return Invoke("RewardAdsClick");
    if (roll < 67) return Invoke("OnGiftClick");
    if (roll < 70) return InvokeAnyAction();
    if (roll < 76) return JumpClock();
    if (roll < 82) return FinishAd();
    if (roll < 85) return FlipPractice();
    if (roll < 88) return Invoke("OpenProgress");
    if (roll < 91) return Invoke("OpenReview");
    Wait(static_cast<double>(Roll(60)) / 20.0);
}

void SoakPlayer::OnProgress() {
    const int32_t roll = Roll(100);
    if (roll < 40) return Invoke("ChartCategory", Roll(4) == 0 ? "All" : Pick(kCategories));
    if (roll < 65) return Invoke("BacktoMainMenu");
    if (roll < 75) return InvokeAnyAction();
    if (roll < 90) return Back();
    Wait(static_cast<double>(Roll(20)) / 20.0);
}

void SoakPlayer::OnReview() {
    const int32_t roll = Roll(100);
    if (roll < 35) return Invoke("PractiseThese");
    if (roll < 60) return Invoke("BacktoMainMenu");
    if (roll < 70) return InvokeAnyAction();
    if (roll < 90) return Back();
    Wait(static_cast<double>(Roll(20)) / 20.0);
}

void SoakPlayer::OnCategories() {
    const int32_t roll = Roll(100);
    if (roll < 65) return Invoke("ChooseQuestionType", Pick(kCategories));
    if (roll < 72) return Invoke("BacktoMainMenu");
    if (roll < 77) return InvokeAnyAction();
    if (roll < 82) return Back();
    Wait(static_cast<double>(Roll(20)) / 20.0);
}

void SoakPlayer::OnQuiz() {
    const int32_t roll = Roll(100);
    const bool settled = app_.layout().Get("GameOverPannel").IsActive();
    if (roll < 25) return AnswerRight();
    if (roll < 33) return AnswerWrong();
    if (roll < 45) return Act([this] { app_.app().PressKey(Pick(kKeys)); });
    if (roll < 53) return InvokeAnyAction();
    if (roll < 72) return settled ? Invoke("OnStartPlay") : Wait(0.3);
    if (roll < 77) return Stroke();
    if (roll < 84) return FinishAd();
    if (roll < 86) return Wait(61.0 + Roll(65));  // let the countdown run out
    if (roll < 87) return Back();
    if (roll < 88) return JumpClock();
    Wait(static_cast<double>(Roll(40)) / 20.0);
}

void SoakPlayer::OnResult() {
    const int32_t roll = Roll(100);
    if (roll < 55) return Invoke("SceneChange");
    if (roll < 75) return Invoke("InventoryChange");
    if (roll < 80) return Invoke("ShareNative");
    if (roll < 84) return Back();
    Wait(static_cast<double>(Roll(40)) / 20.0);
}

void SoakPlayer::InvokeAnyAction() {
    Screen* screen = app_.app().current();
    if (screen == nullptr) return;
    const std::vector<std::string> names = screen->actions().Names();
    if (names.empty()) return;
    const std::string& name = Pick(names);
    if (name == "ChooseQuestionType" || name == "ChartCategory") {
        return Invoke(name, Pick(kCategories));
    }
    if (name == "ClickMultipleChoiseButton") {
        static const std::vector<std::string> choices = {"A", "B", "C", "D"};
        return Invoke(name, app_.layout().Get(Pick(choices)).Text());
    }
    Invoke(name);
}

void SoakPlayer::AnswerRight() {
    if (!answer_) Wait(0.8);  // a pattern tells its answer once it is revealed
    if (!answer_ || failure_) return;
    const std::string digits = IntText(*answer_);
    Act([&] {
        app_.app().PressKey("AC");
        for (char digit : digits) app_.app().PressKey(std::string(1, digit));
    });
    Invoke("CheckSubmit");
}

void SoakPlayer::AnswerWrong() {
    Act([&] {
        app_.app().PressKey("AC");
        app_.app().PressKey(std::to_string(Roll(10)));
    });
    Invoke("CheckSubmit");
}

bool IsCheckpoint(int64_t stage) {
    return stage == 10 || stage == 1'000 || stage == 10'000 || stage == 100'000 ||
           stage == 1'000'000;
}

}  // namespace

SoakReport RunSoak(int64_t stages, uint32_t seed, std::ostream& out) {
    SoakPlayer player(seed);
    int64_t lastCheckpoint = -1;
    int64_t settledStage = 0;
    int64_t memoryWhenSettled = 0;
    while (!player.failure() && player.report().stages < stages) {
        player.Move();
        const int64_t done = player.report().stages;
        if (IsCheckpoint(done) && done != lastCheckpoint) {
            lastCheckpoint = done;
            const auto [resident, peak] = MemoryKiB();
            out << "soak: stage " << done << ": " << resident << " KiB resident, " << peak
                << " KiB peak\n";
        }
        if (settledStage == 0 && done >= kSettledFromStage && player.historySettled()) {
            settledStage = done;
            memoryWhenSettled = HeapInUseKiB();
            out << "soak: stage " << done << ": history settled, " << memoryWhenSettled
                << " KiB in use\n";
        }
    }
    SoakReport report = player.report();
    report.failure = player.failure();
    const auto [resident, peak] = MemoryKiB();
    const int64_t inUse = HeapInUseKiB();
    // Sanitizers hold freed memory back for a while: only a plain build's
    // heap says whether memory stays flat.
    if (!report.failure && !kSanitized && settledStage > 0 &&
        inUse - memoryWhenSettled > kFlatMemoryKiB) {
        report.failure = "memory grew from " + std::to_string(memoryWhenSettled) +
                         " KiB in use at stage " + std::to_string(settledStage) + " to " +
                         std::to_string(inUse) + " KiB";
    }
    if (report.failure) {
        out << "soak: seed " << seed << ", " << *report.failure << "\n";
        return report;
    }
    out << "soak: " << report.stages << " stages, " << report.questions << " questions, "
        << report.moves << " moves; " << player.coins() << " coins after " << player.coinChanges()
        << " changes; " << inUse << " KiB in use, " << resident << " KiB resident, " << peak
        << " KiB peak\n";
    return report;
}

}  // namespace aptiquiz::cli
