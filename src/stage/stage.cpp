#include "stage/stage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>
#include <utility>

#include "generators/catalogue.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "stage/answer_match.h"
#include "stage/draw_source.h"
#include "store/stored_keys.h"

namespace aptiquiz {

namespace {

constexpr double kTermInterval = 0.1;  // seconds between revealed terms
// In its last seconds the countdown looks urgent.
constexpr int32_t kWarningSeconds = 10;

}  // namespace

std::string QuestionText(const QuestionState& q) {
    std::string text;
    for (const std::string* line : {&q.textIf, &q.textquestion, &q.textThen}) {
        if (line->empty()) continue;
        if (!text.empty()) text += '\n';
        text += *line;
    }
    return text;
}

namespace {

// A paper shows each question whole: its reveal runs to the end at once.
void ShowAtOnce(QuestionState& state) {
    const DisplayMode mode = DisplayModeOf(state);
    BeginPresentation(state, mode);
    for (size_t i = 0; i < TermsToReveal(state, mode); ++i) RevealTerm(state, mode, i);
    const int32_t answer = state.answer;
    FinishPresentation(state, mode);
    if (mode != DisplayMode::kWord) state.answer = answer;
}

HistoryVerdict HistoryVerdictOf(AnswerVerdict verdict) {
    switch (verdict) {
        case AnswerVerdict::kRight:
            return HistoryVerdict::kRight;
        case AnswerVerdict::kHint:
            return HistoryVerdict::kHint;
        case AnswerVerdict::kTimeout:
            return HistoryVerdict::kTimeout;
        case AnswerVerdict::kNone:
        case AnswerVerdict::kWrong:
        case AnswerVerdict::kSkipped:
            break;
    }
    return HistoryVerdict::kWrong;
}

}  // namespace

Stage::Stage(StagePlan plan, Services& services, Scheduler& scheduler, Session& session,
             StageListener& listener)
    : plan_(std::move(plan)),
      services_(services),
      scheduler_(scheduler),
      session_(session),
      listener_(listener),
      lockedSections_(static_cast<size_t>(SectionCount(plan_)), false) {
    if (plan_.seed) paperRandom_.emplace(*plan_.seed);
}

Random& Stage::DrawRandom() {
    return paperRandom_ ? static_cast<Random&>(*paperRandom_) : services_.random;
}

void Stage::Begin() {
    // Each stage counts its own score from 0.
    score_ = 0;
    right_ = 0;
    stageCoins_ = 0;
    marks_ = 0;
    session_.stageScore = 0;
    session_.stageRight = 0;
    session_.stageCoins = 0;
    session_.stageQuestions = plan_.questions;
    keys::kScore.Write(services_.store, 0);
    practice_ = plan_.practiceFromStore && keys::kPractice.Read(services_.store) == 1;
    if (practice_) plan_.clock = StageClock::kNone;
    // The seeding reads the counter back; it starts every stage at 0.
    keys::kCount.Write(services_.store, 0);
    coins_ = keys::kPoints.Read(services_.store);
}

bool Stage::Complete() const {
    // A question given up within its reveal's first step was never shown.
    return OpenNumber() - (replacementAsked_ ? 1 : 0) >= plan_.questions;
}

void Stage::PrepareNext() {
    // The previous question's reveal and countdown end here: neither may
    // write into, or time out, the question being prepared.
    StopQuestionSequences();
    settled_ = false;
    // One question state serves the whole stage, as the generators expect:
    // what the slot reset leaves alone carries over to the next question.
    QuestionState carried = HasOpen() ? Open().state : QuestionState{};
    carried.count = CheckedAdd(carried.count, 1).value_or(carried.count);
    // A replaced question gives its place to its replacement.
    if (replacing_) questions_.pop_back();
    replacing_ = false;
    questions_.emplace_back();
    Open().state = std::move(carried);
    current_ = OpenNumber() - 1;
    PrepareInto(Open(), current_);
    nextToPrepare_ = questions_.size();  // prepared as it came: nothing is owed
}

void Stage::PrepareAll() {
    PrepareFirst();
    PrepareThrough(QuestionCount() - 1);
}

void Stage::PrepareFirst() {
    questions_.assign(static_cast<size_t>(std::max(plan_.questions, 0)), StageQuestion{});
    for (size_t index = 0; index < questions_.size(); ++index) {
        questions_[index].section = SectionOf(plan_, static_cast<int32_t>(index));
    }
    nextToPrepare_ = 0;
    current_ = 0;
    if (!questions_.empty()) {
        PrepareThrough(0);
        questions_.front().visited = true;
    }
}

bool Stage::PrepareMore(int32_t count) {
    PrepareThrough(static_cast<int32_t>(nextToPrepare_) + std::max(count, 0) - 1);
    return nextToPrepare_ < questions_.size();
}

void Stage::PrepareThrough(int32_t index) {
    // In order only: each question draws where the one before it stopped.
    while (index >= 0 && nextToPrepare_ <= static_cast<size_t>(index) &&
           nextToPrepare_ < questions_.size()) {
        PreparePaperQuestion(static_cast<int32_t>(nextToPrepare_++));
    }
}

void Stage::PreparePaperQuestion(int32_t index) {
    StageQuestion& question = questions_[static_cast<size_t>(index)];
    // A paper has no reveal to replace a question in: draw again at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        PrepareInto(question, index);
        if (!question.prepared.gaveUp) break;
    }
    ShowAtOnce(question.state);
}

void Stage::PrepareInto(StageQuestion& question, int32_t index) {
    question.askedAt = services_.clock.NowUtc();
    question.section = SectionOf(plan_, index);
    // A question the stage has already asked is prepared again from the
    // next draws (no replacement coins: it was never shown).
    bool fromGenerator = false;
    PrepareUnasked(question.state, asked_,
                   [&](QuestionState& q) { fromGenerator = RunPreparation(q, question, index); });
    // Only questions that are asked count; the seeds alone (no generator
    // for the stored range) are too few to keep apart.
    if (fromGenerator && question.state.answer != 0) asked_.Add(question.state);
    if (!question.prepared.gaveUp) KeepChartOf(question);
}

void Stage::KeepChartOf(const StageQuestion& question) {
    sharedChart_.Asked(question.prepared.generator, question.fromGenerator, question.draws);
}

bool Stage::RunPreparation(QuestionState& q, StageQuestion& question, int32_t index) {
    // The category or generator of a mixed or focus stage is picked first,
    // outside the recorded draws: they replay the question through its
    // generator, which needs none of that pick.
    Random& random = DrawRandom();
    const DrawSource source = NextDrawSource(plan_, index, services_.store, random);
    QuestionRequest request;
    request.generator = source.generator;
    request.min = source.min;
    request.max = source.max;
    request.storedCount = keys::kCount.Read(services_.store);
    request.logGivenChoice = true;
    request.chartDraws = sharedChart_.Draws();
    const PreparedQuestion prepared =
        PrepareQuestion(q, random, services_.log, request, &question.draws);
    question.prepared = prepared.preparation;
    question.fromGenerator = prepared.fromGenerator;
    return prepared.fromGenerator;
}

bool Stage::StartPresentation() {
    startingPresentation_ = true;
    replacementAsked_ = false;
    presentation_ = scheduler_.Start(Present());
    startingPresentation_ = false;
    return replacementAsked_;
}

Sequence Stage::Present() {
    QuestionState& state = Open().state;
    const DisplayMode mode = DisplayModeOf(state);
    timeLimit_ = TimeLimitFor(mode);
    // Until the countdown's first tick the whole limit is left: an answer
    // given during the reveal earns the coins of a full clock.
    minutesLeft_ = timeLimit_ / 60;
    secondsLeft_ = timeLimit_ % 60;
    // The clock shows this question's whole time while it is revealed, not
    // what the last question's clock stopped at.
    if (plan_.clock == StageClock::kPerQuestion) ShowClock(timeLimit_);
    if (plan_.clock == StageClock::kNone) ShowClock(0);
    // The steps Settle runs at once, here with a wait after each revealed
    // term. A word problem is shown as the generator wrote it, within this
    // first step.
    BeginPresentation(state, mode);
    listener_.OnQuestionText(kOpeningSlot | kClosingSlot);
    // The term count is read afresh before every term: settling the
    // question clears the list and so ends the reveal.
    for (size_t i = 0; i < TermsToReveal(state, mode); ++i) {
        RevealTerm(state, mode, i);
        listener_.OnQuestionText(kBodySlot);
        co_await Wait(kTermInterval);
    }
    // The answer was settled before the reveal; a question settled during
    // it has lost its terms, which must not turn its answer into 0.
    const int32_t answer = state.answer;
    FinishPresentation(state, mode);
    if (mode != DisplayMode::kWord) state.answer = answer;
    listener_.OnQuestionText(kBodySlot | kClosingSlot);
    PresentationEnd();
}

void Stage::PresentationEnd() {
    // A question already settled during its reveal gets no countdown (and
    // so no time-out); its cleared term list is no zero answer to replace.
    if (settled_) return;
    // A question the generator gave up (its answer settles to 0) is replaced.
    if (Open().prepared.gaveUp) {
        ReplaceQuestion();
        return;
    }
    if (services_.log.Listening()) {
        services_.log.Write("answer is " + IntText(Open().state.answer));
    }
    countdown_ = scheduler_.Start(timed() ? Countdown() : TimeUsed());
}

void Stage::ReplaceQuestion() {
    replacing_ = true;
    AddCoins(kReplacementCoins);
    AddStageCoins(kReplacementCoins);
    if (startingPresentation_) {
        // Still inside the caller's preparation: it prepares the replacement.
        replacementAsked_ = true;
        return;
    }
    listener_.OnReplaced();
}

Sequence Stage::Countdown() {
    int32_t timer = 0;
    // The limit is read afresh at every tick: opening the solution raises it.
    while (timer <= timeLimit_) {
        const int32_t left = timeLimit_ - timer;
        minutesLeft_ = static_cast<int32_t>(std::floor(static_cast<float>(left) / 60.0f));
        secondsLeft_ = left - 60 * minutesLeft_;
        clockWarning_ = left <= kWarningSeconds;
        ShowClock(left);
        co_await Wait(1.0);
        if (timer == timeLimit_) {
            listener_.OnTimeUp();
            co_return;
        }
        ++timer;
    }
}

Sequence Stage::TimeUsed() {
    // Shown like the countdown, m:ss; it stops only when the question is
    // settled or left.
    for (int32_t used = 0;; used = SaturatingAdd(used, 1)) {
        ShowClock(used);
        co_await Wait(1.0);
    }
}

void Stage::ShowClock(int32_t seconds) {
    clockText_ = IntText(seconds / 60) + ":" + PaddedInt(seconds % 60, 2);
    listener_.OnClockTick(seconds);
}

bool Stage::AnswerIsRight() const {
    return AnswerMatches(answerText_, Open().state.answer);
}

bool Stage::ChoiceIsRight(const std::string& choice) const {
    return AnswerMatches(choice, Open().state.answer);
}

void Stage::MarkAnswered() {
    StageQuestion& open = Open();
    if (open.answered || open.recorded) return;
    open.answered = true;
    open.given = answerText_;
    open.answeredAt = services_.clock.NowUtc();
}

CoinAward Stage::SettleRight(AnswerVerdict verdict) {
    AddToScore(kRightAnswerPoints);
    Record(verdict);
    StageQuestion& open = Open();
    if (services_.log.Listening()) services_.log.Write("Seconds is " + IntText(secondsLeft_));
    open.state.number.clear();
    open.verdictText = kCorrectText;
    const CoinAward award =
        practice_ ? CoinAward{kPracticeCoins, "05"} : CoinAwardFor(minutesLeft_, secondsLeft_);
    AddCoins(award.coins);
    right_ = CheckedAdd(right_, 1).value_or(right_);
    session_.stageRight = right_;
    AddStageCoins(award.coins);
    return award;
}

void Stage::SettleWrong(const std::string& text) {
    Open().state.number.clear();
    Open().verdictText = text;
}

void Stage::Record(AnswerVerdict verdict) {
    StageQuestion& open = Open();
    // A question can be given a verdict again (closing the solution submits
    // once more); the first one counts.
    if (open.recorded) return;
    // A time-out submits the keypad's text, and that verdict replaces the
    // "Time Out" text only after this record is made. A question the player
    // answered (wrongly, then left to an offer that outlived the countdown)
    // is no time-out: it is recorded as the answer it was.
    if (verdict == AnswerVerdict::kWrong && open.verdictText == kTimeOutText && !open.answered) {
        verdict = AnswerVerdict::kTimeout;
    }
    if (!open.answered) open.given = answerText_;
    open.verdict = verdict;
    const bool scored = verdict == AnswerVerdict::kRight || verdict == AnswerVerdict::kHint;
    open.points = scored ? kRightAnswerPoints : 0;
    ScoreMarks(open, OpenNumber() - 1);
    AppendRecord(open, verdict);
}

void Stage::ScoreMarks(StageQuestion& question, int32_t index) {
    if (plan_.scoring != StageScoring::kMarks) return;
    const MarkScheme& scheme = MarksOf(plan_, index);
    const bool right =
        question.verdict == AnswerVerdict::kRight || question.verdict == AnswerVerdict::kHint;
    const bool skipped =
        question.verdict == AnswerVerdict::kSkipped || question.verdict == AnswerVerdict::kNone;
    question.marks = right ? scheme.right : skipped ? scheme.skipped : scheme.wrong;
    marks_ = SaturatingAdd(marks_, question.marks);
}

void Stage::AppendRecord(StageQuestion& question, AnswerVerdict verdict) {
    question.recorded = true;
    HistoryStore& history = services_.history;
    if (historyStage_ == 0) {
        const std::vector<QuestionRecord> last = history.Newest(1);
        historyStage_ = last.empty() ? 1 : std::max(last.front().stage, 0) + 1;
    }
    QuestionRecord record;
    record.time = services_.clock.NowUtc();
    const CatalogueEntry* entry = FindGenerator(question.prepared.generator);
    record.category = entry != nullptr ? std::string(entry->category) : std::string();
    record.generator = question.prepared.generator;
    record.draws = question.draws;
    record.question = QuestionText(question.state);
    record.answer = IntText(question.state.answer);
    record.given = question.given;
    record.verdict = HistoryVerdictOf(verdict);
    // The seconds up to the player's answer, where there was one.
    const int64_t settledAt = question.answered ? question.answeredAt : record.time;
    const int64_t ticks = std::max<int64_t>(settledAt - question.askedAt, 0);
    question.seconds = static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
    // A paper's question is timed by the section clock while it was open.
    if (plan_.clock == StageClock::kPerSection) question.seconds = question.secondsSpent;
    record.seconds = question.seconds;
    record.hintUsed = question.hintUsed;
    record.solutionUsed = question.solutionUsed;
    record.stage = historyStage_;
    record.points = question.points;
    listener_.OnRecord(question, record);
    history.Append(record);
}

void Stage::StopClock() {
    settled_ = true;
    scheduler_.Stop(countdown_);
    countdown_ = 0;
    clockWarning_ = false;  // a stopped clock is no longer urgent
}

void Stage::StopQuestionSequences() {
    scheduler_.Stop(presentation_);
    scheduler_.Stop(countdown_);
    presentation_ = 0;
    countdown_ = 0;
    clockWarning_ = false;
}

bool Stage::BuyHint() {
    if (Open().hintUsed || keys::kPoints.Read(services_.store) < kHintPrice) return false;
    AddCoins(-kHintPrice);
    Open().hintUsed = true;
    return true;
}

void Stage::AddToScore(int32_t amount) {
    score_ = CheckedAdd(score_, amount).value_or(score_);
    session_.stageScore = score_;
}

// Added to the balance as stored now (another tab may have changed it); it
// stops at the 32-bit limit rather than wrapping.
void Stage::AddCoins(int32_t amount) {
    coins_ = keys::kPoints.Add(services_.store, amount);
}

void Stage::AddStageCoins(int32_t amount) {
    stageCoins_ = SaturatingAdd(stageCoins_, amount);
    session_.stageCoins = stageCoins_;
}

int32_t Stage::SectionOfOpen() const {
    return SectionOf(plan_, current_);
}

bool Stage::SectionLocked(int32_t section) const {
    const auto at = static_cast<size_t>(section);
    return at < lockedSections_.size() && lockedSections_[at];
}

int32_t Stage::OpenSection() const {
    int32_t section = 0;
    while (section < SectionCount(plan_) && SectionLocked(section)) ++section;
    return section;
}

bool Stage::CanSubmitSection(int32_t section) const {
    if (section != OpenSection() || section >= SectionCount(plan_)) return false;
    const auto at = static_cast<size_t>(section);
    return at >= plan_.sections.size() || plan_.sections[at].submitEarly;
}

void Stage::GoTo(int32_t index) {
    if (index < 0 || index >= QuestionCount()) return;
    if (plan_.navigation == StageNavigation::kInOrder) return;
    if (SectionOf(plan_, index) != SectionOfOpen() || SectionLocked(SectionOf(plan_, index))) {
        return;
    }
    current_ = index;
    At(index).visited = true;
}

void Stage::AnswerAt(int32_t index, std::string text) {
    if (index < 0 || index >= QuestionCount()) return;
    if (SectionLocked(SectionOf(plan_, index))) return;
    At(index).given = std::move(text);
}

void Stage::ToggleMark(int32_t index) {
    if (index < 0 || index >= QuestionCount()) return;
    if (SectionLocked(SectionOf(plan_, index))) return;
    At(index).markedForReview = !At(index).markedForReview;
}

std::vector<int32_t> Stage::PaletteCounts(int32_t section) const {
    std::vector<int32_t> counts(5, 0);
    const int32_t end = std::min(SectionEnd(plan_, section), QuestionCount());
    for (int32_t index = SectionBegin(plan_, section); index < end; ++index) {
        ++counts[static_cast<size_t>(PaletteStateOf(At(index)))];
    }
    return counts;
}

void Stage::StartPaper() {
    current_ = 0;
    if (!questions_.empty()) At(0).visited = true;
    StartSectionClock(0);
}

void Stage::SettleSection(int32_t section, bool record) {
    const int32_t end = std::min(SectionEnd(plan_, section), QuestionCount());
    for (int32_t index = SectionBegin(plan_, section); index < end; ++index) {
        StageQuestion& question = At(index);
        if (question.recorded) continue;
        const bool answered = !question.given.empty();
        const bool right = answered && AnswerMatches(question.given, question.state.answer);
        question.verdict = right      ? AnswerVerdict::kRight
                           : answered ? AnswerVerdict::kWrong
                                      : AnswerVerdict::kSkipped;
        if (right) {
            right_ = CheckedAdd(right_, 1).value_or(right_);
            question.points = kRightAnswerPoints;
            // A paper is no stage of the category game: its score opens no
            // category, so the running stage score is left alone.
            score_ = CheckedAdd(score_, kRightAnswerPoints).value_or(score_);
        }
        ScoreMarks(question, index);
        if (record) {
            AppendRecord(question, question.verdict);
        } else {
            question.recorded = true;  // recorded before the paper was left
        }
    }
    lockedSections_[static_cast<size_t>(section)] = true;
    session_.stageRight = right_;
}

void Stage::SubmitSection(int32_t section) {
    if (section < 0 || section >= SectionCount(plan_) || SectionLocked(section)) return;
    scheduler_.Stop(sectionClock_);
    sectionClock_ = 0;
    clockWarning_ = false;
    SettleSection(section, true);
    const bool last = section + 1 >= SectionCount(plan_);
    if (last && PaperOver()) PayPaperCoins();
    // The next section opens on its first question with its own clock, and
    // the listener hears of the change once it is made.
    if (!last) {
        current_ = SectionBegin(plan_, section + 1);
        if (current_ < QuestionCount()) At(current_).visited = true;
        StartSectionClock(section + 1);
    }
    listener_.OnSectionOver(section);
}

void Stage::PayPaperCoins() {
    const int32_t coins =
        static_cast<int32_t>(std::min<int64_t>(int64_t{right_} * kPaperCoinsPerRight, INT32_MAX));
    // The balance may have changed elsewhere while the paper ran: the coins
    // are added to the stored balance as it is now.
    coins_ = keys::kPoints.Read(services_.store);
    AddCoins(coins);
    AddStageCoins(coins);
    paperCoins_ = coins;
}

void Stage::StartSectionClock(int32_t section, std::optional<int32_t> secondsLeft) {
    if (plan_.clock != StageClock::kPerSection) return;
    const auto at = static_cast<size_t>(section);
    sectionSecondsLeft_ = at < plan_.sections.size() ? plan_.sections[at].seconds : 0;
    if (secondsLeft) sectionSecondsLeft_ = *secondsLeft;
    scheduler_.Stop(sectionClock_);
    sectionClock_ = scheduler_.Start(SectionClock(section));
}

Sequence Stage::SectionClock(int32_t section) {
    // The time left is read afresh at every tick: a resumed paper sets it.
    while (sectionSecondsLeft_ > 0) {
        clockWarning_ = sectionSecondsLeft_ <= kWarningSeconds;
        ShowClock(sectionSecondsLeft_);
        co_await Wait(1.0);
        if (current_ >= 0 && current_ < QuestionCount()) {
            StageQuestion& question = At(current_);
            question.secondsSpent = SaturatingAdd(question.secondsSpent, 1);
        }
        --sectionSecondsLeft_;
    }
    clockWarning_ = false;
    ShowClock(0);
    sectionClock_ = 0;
    SubmitSection(section);
}

// Snapshot lines: "paper <stage> <current> <open section> <seconds left>",
// then one "q <visited> <marked> <seconds spent> <given|~>" per question.
std::string Stage::Snapshot() const {
    std::string text = "paper " + IntText(historyStage_) + " " + IntText(current_) + " " +
                       IntText(OpenSection()) + " " + IntText(sectionSecondsLeft_) + "\n";
    for (const StageQuestion& question : questions_) {
        text += std::string("q ") + (question.visited ? "1 " : "0 ") +
                (question.markedForReview ? "1 " : "0 ") + IntText(question.secondsSpent) + " " +
                (question.given.empty() ? "~" : question.given) + "\n";
    }
    return text;
}

namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

struct SavedQuestion {
    bool visited = false;
    bool marked = false;
    int32_t spent = 0;
    std::string given;
};

std::optional<SavedQuestion> ParseSavedQuestion(std::string_view line) {
    const std::vector<std::string_view> w = Words(line);
    if (w.size() != 5 || w[0] != "q") return std::nullopt;
    const auto spent = ParseInt(w[3]);
    if (!spent || *spent < 0 || (w[1] != "0" && w[1] != "1") || (w[2] != "0" && w[2] != "1")) {
        return std::nullopt;
    }
    if (w[4].size() > 64) return std::nullopt;
    return SavedQuestion{w[1] == "1", w[2] == "1", *spent, w[4] == "~" ? "" : std::string(w[4])};
}

}  // namespace

bool Stage::Restore(std::string_view snapshot) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < snapshot.size();) {
        size_t end = snapshot.find('\n', start);
        if (end == std::string_view::npos) end = snapshot.size();
        lines.push_back(snapshot.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() != questions_.size() + 1) return false;
    const std::vector<std::string_view> head = Words(lines[0]);
    if (head.size() != 5 || head[0] != "paper") return false;
    const auto stage = ParseInt(head[1]);
    const auto current = ParseInt(head[2]);
    const auto open = ParseInt(head[3]);
    const auto left = ParseInt(head[4]);
    if (!stage || !current || !open || !left || *stage < 0 || *open < 0 ||
        *open >= SectionCount(plan_) || *left < 0 || *current < SectionBegin(plan_, *open) ||
        *current >= std::min(SectionEnd(plan_, *open), QuestionCount())) {
        return false;
    }
    std::vector<SavedQuestion> saved;
    for (size_t i = 1; i < lines.size(); ++i) {
        auto question = ParseSavedQuestion(lines[i]);
        if (!question) return false;
        saved.push_back(std::move(*question));
    }
    for (size_t i = 0; i < saved.size(); ++i) {
        StageQuestion& question = questions_[i];
        question.visited = saved[i].visited;
        question.markedForReview = saved[i].marked;
        question.secondsSpent = saved[i].spent;
        question.given = std::move(saved[i].given);
    }
    historyStage_ = *stage;
    for (int32_t section = 0; section < *open; ++section) SettleSection(section, false);
    current_ = *current;
    At(current_).visited = true;
    StartSectionClock(*open, *left);
    return true;
}

PaletteState PaletteStateOf(const StageQuestion& question) {
    if (!question.visited) return PaletteState::kNotVisited;
    const bool answered = !question.given.empty();
    if (question.markedForReview) {
        return answered ? PaletteState::kAnsweredMarked : PaletteState::kMarked;
    }
    return answered ? PaletteState::kAnswered : PaletteState::kNotAnswered;
}

const char* PaletteStateName(PaletteState state) {
    switch (state) {
        case PaletteState::kNotVisited:
            return "not-visited";
        case PaletteState::kNotAnswered:
            return "not-answered";
        case PaletteState::kAnswered:
            return "answered";
        case PaletteState::kMarked:
            return "marked";
        case PaletteState::kAnsweredMarked:
            return "answered-marked";
    }
    return "not-visited";
}

}  // namespace aptiquiz
