#include "stage/stage.h"

#include <algorithm>
#include <cmath>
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

// The question's lines as shown, the empty ones left out.
std::string QuestionText(const QuestionState& q) {
    std::string text;
    for (const std::string* line : {&q.textIf, &q.textquestion, &q.textThen}) {
        if (line->empty()) continue;
        if (!text.empty()) text += '\n';
        text += *line;
    }
    return text;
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
      lockedSections_(static_cast<size_t>(SectionCount(plan_)), false) {}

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
}

void Stage::PrepareAll() {
    questions_.clear();
    for (int32_t index = 0; index < plan_.questions; ++index) {
        questions_.emplace_back();
        // A paper has no reveal to replace a question in: draw again at once.
        for (int attempt = 0; attempt < 100; ++attempt) {
            PrepareInto(questions_.back(), index);
            if (!questions_.back().prepared.gaveUp) break;
        }
        questions_.back().section = SectionOf(plan_, index);
    }
    current_ = 0;
    if (!questions_.empty()) questions_.front().visited = true;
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
}

bool Stage::RunPreparation(QuestionState& q, StageQuestion& question, int32_t index) {
    // The category or generator of a mixed or focus stage is picked first,
    // outside the recorded draws: they replay the question through its
    // generator, which needs none of that pick.
    const DrawSource source = NextDrawSource(plan_, index, services_.store, services_.random);
    QuestionRequest request;
    request.generator = source.generator;
    request.min = source.min;
    request.max = source.max;
    request.storedCount = keys::kCount.Read(services_.store);
    request.logGivenChoice = true;
    const PreparedQuestion prepared =
        PrepareQuestion(q, services_.random, services_.log, request, &question.draws);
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
    ScoreMarks(open);
    AppendRecord(open, verdict);
}

void Stage::ScoreMarks(StageQuestion& question) {
    if (plan_.scoring != StageScoring::kMarks) return;
    const bool right =
        question.verdict == AnswerVerdict::kRight || question.verdict == AnswerVerdict::kHint;
    const bool skipped =
        question.verdict == AnswerVerdict::kSkipped || question.verdict == AnswerVerdict::kNone;
    question.marks = right ? plan_.marks.right : skipped ? plan_.marks.skipped : plan_.marks.wrong;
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
    record.seconds = question.seconds;
    record.hintUsed = question.hintUsed;
    record.solutionUsed = question.solutionUsed;
    record.stage = historyStage_;
    record.points = question.points;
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

// The balance stops at the 32-bit limits rather than wrapping.
void Stage::AddCoins(int32_t amount) {
    coins_ = SaturatingAdd(coins_, amount);
    keys::kPoints.Write(services_.store, coins_);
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

void Stage::GoTo(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(questions_.size())) return;
    if (plan_.navigation == StageNavigation::kInOrder) return;
    if (SectionOf(plan_, index) != SectionOfOpen() || SectionLocked(SectionOf(plan_, index))) {
        return;
    }
    current_ = index;
    At(index).visited = true;
}

void Stage::AnswerAt(int32_t index, std::string text) {
    if (index < 0 || index >= static_cast<int32_t>(questions_.size())) return;
    if (SectionLocked(SectionOf(plan_, index))) return;
    At(index).given = std::move(text);
}

void Stage::ToggleMark(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(questions_.size())) return;
    if (SectionLocked(SectionOf(plan_, index))) return;
    At(index).markedForReview = !At(index).markedForReview;
}

void Stage::SubmitSection(int32_t section) {
    if (SectionLocked(section)) return;
    scheduler_.Stop(sectionClock_);
    sectionClock_ = 0;
    const int32_t end =
        std::min(SectionEnd(plan_, section), static_cast<int32_t>(questions_.size()));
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
            AddToScore(kRightAnswerPoints);
        }
        ScoreMarks(question);
        AppendRecord(question, question.verdict);
    }
    lockedSections_[static_cast<size_t>(section)] = true;
    session_.stageRight = right_;
    listener_.OnSectionOver(section);
    // The next section opens on its first question with its own clock.
    if (section + 1 < SectionCount(plan_)) {
        current_ = SectionBegin(plan_, section + 1);
        if (current_ < static_cast<int32_t>(questions_.size())) At(current_).visited = true;
        StartSectionClock(section + 1);
    }
}

void Stage::StartSectionClock(int32_t section) {
    if (plan_.clock != StageClock::kPerSection) return;
    scheduler_.Stop(sectionClock_);
    sectionClock_ = scheduler_.Start(SectionClock(section));
}

Sequence Stage::SectionClock(int32_t section) {
    const int32_t limit = section < static_cast<int32_t>(plan_.sections.size())
                              ? plan_.sections[static_cast<size_t>(section)].seconds
                              : 0;
    for (int32_t left = limit; left > 0; --left) {
        clockWarning_ = left <= kWarningSeconds;
        ShowClock(left);
        co_await Wait(1.0);
    }
    clockWarning_ = false;
    ShowClock(0);
    sectionClock_ = 0;
    SubmitSection(section);
}

}  // namespace aptiquiz
