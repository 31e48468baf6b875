// Papers: blueprints built into stage plans, played on the virtual clock,
// left and resumed, and reported.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/number_text.h"
#include "stage/blueprint.h"
#include "stage/exam_report.h"
#include "stage/paper.h"
#include "stage/paper_resume.h"
#include "stage/stage.h"

namespace aptiquiz {
namespace {

// Builds a mix item that draws one shared count from a group of categories. Two categories that
// each need their own count therefore take two items, as the Arithmetic section below does.
MixItem Categories(std::vector<std::string> names, int32_t count) {
    MixItem item;
    item.categories = std::move(names);
    item.count = count;
    return item;
}

// Marks are hundredths of a mark, in the order right, wrong, skipped: the default {100, -25, 0}
// gives 1 for a right answer, takes a quarter for a wrong one and leaves a skipped one at nothing.
// The lock and cut-off keep their defaults unless a test sets them afterwards.
BlueprintSection Section(std::string name, std::vector<MixItem> mix, int32_t seconds,
                         MarkScheme marks = {100, -25, 0}) {
    BlueprintSection section;
    section.name = std::move(name);
    section.mix = std::move(mix);
    section.seconds = seconds;
    section.marks = marks;
    return section;
}

// Three sections as the aptitude mock has them, a cut-off each.
Blueprint ThreeSections() {
    // The tests rely on this layout: Arithmetic holds questions 0 to 5, Motion 6 to 9 and
    // Reasoning 10 to 13, 14 in all over 120 + 60 + 60 = 240 seconds. Changing a count or its
    // order moves the indices used further down.
    Blueprint blueprint{"three", "Three sections", {}};
    blueprint.sections.push_back(
        Section("Arithmetic", {Categories({"Percentage"}, 3), Categories({"Ratio"}, 3)}, 120));
    blueprint.sections.push_back(Section("Motion", {Categories({"Train"}, 4)}, 60));
    blueprint.sections.push_back(
        Section("Reasoning", {Categories({"Pattern"}, 2), Categories({"Age"}, 2)}, 60));
    // The cut-off is in hundredths too, so one right answer with nothing lost is just enough to
    // clear a section.
    for (BlueprintSection& section : blueprint.sections) section.cutoff = 100;
    return blueprint;
}

// Turns names into the list of unlocked categories that BuildPaper takes. The lookup result is not
// checked here, so use only names the catalogue has.
std::vector<const Category*> Open(std::vector<std::string> names) {
    std::vector<const Category*> open;
    for (const std::string& name : names) open.push_back(FindCategory(name));
    return open;
}

// Plays one paper with a headless platform and a scheduler the test moves by hand, and listens for
// sections that close. The stage is built from references to the services, scheduler and session,
// so it is declared after them and is destroyed before them.
class PaperHarness final : public StageListener {
    headless::HeadlessPlatform platform_;
    headless::RecordingNavigator navigator_;
    Services services_;
    std::unique_ptr<Scheduler> scheduler_ = std::make_unique<Scheduler>();
    Session session_;
    std::unique_ptr<Stage> stage_;

public:
    explicit PaperHarness(const Paper& paper, bool inSteps = false)
        : services_(platform_.services(navigator_)) {
        platform_.Reseed(99);  // the paper's own seed must win over this one
        stage_ = std::make_unique<Stage>(paper.plan, services_, *scheduler_, session_, *this);
        stage_->Begin();
        // With inSteps, part of the paper is left unprepared, and the test brings in the rest
        // through PrepareMore or by reaching ahead of it.
        if (inSteps) {
            stage_->PrepareFirst();
        } else {
            stage_->PrepareAll();
        }
    }
    // The page is reloaded: a new stage on the same platform and store.
    void Reload(const Paper& paper, const std::string& snapshot) {
        // The old stage goes before its scheduler is replaced, because it was built on a reference
        // to that scheduler. The platform, store, history and session stay, which is what lets a
        // test see records doubled by a reload.
        stage_.reset();
        scheduler_ = std::make_unique<Scheduler>();
        stage_ = std::make_unique<Stage>(paper.plan, services_, *scheduler_, session_, *this);
        // Every question is prepared again from the plan before Restore lays the saved answers and
        // times over them.
        stage_->PrepareAll();
        ASSERT_TRUE(stage_->Restore(snapshot));
    }
    // Moves the clock and the scheduler together in quarter seconds, so neither gets ahead of the
    // other by more than one step. A wait that is not a multiple of 0.25 is rounded up, and a wait
    // of 0 does nothing. Tests add half a second to a section's time to land clearly past its end.
    void Wait(double seconds) {
        for (double waited = 0; waited < seconds - 1e-9; waited += 0.25) {
            platform_.clock.AdvanceSeconds(0.25);
            scheduler_->Advance(0.25);
        }
    }
    std::string Right(int32_t index) { return IntText(stage_->At(index).state.answer); }
    // An extra digit always changes the integer: 84 becomes 841, -2 becomes -21, and 0 becomes
    // "01", which reads as 1. The text is thus wrong for whatever answer the question drew.
    std::string Wrong(int32_t index) { return Right(index) + "1"; }
    void OnSectionOver(int32_t section) override { over.push_back(section); }

    Stage& stage() { return *stage_; }
    headless::MemoryStore& store() { return platform_.store; }
    // The limit only has to exceed the longest paper here, so the size of the result is the number
    // of records written.
    std::vector<QuestionRecord> History() { return platform_.history.Newest(1000); }
    std::vector<int32_t> over;
};

TEST(PaperTest, LockedCategoriesAreLeftOutAndTheCountsShrink) {
    const Blueprint blueprint = ThreeSections();
    const Paper full = BuildPaper(blueprint, 5, AllCategories());
    EXPECT_EQ(full.questions, 14);
    ASSERT_EQ(full.sections.size(), 3u);
    EXPECT_EQ(full.seconds, 240);
    // Only Pattern and Ratio open: Motion has nothing left and goes.
    const Paper shrunk = BuildPaper(blueprint, 5, Open({"Pattern", "Ratio"}));
    // Percentage, Train and Age are locked, which leaves 3 Ratio and 2 Pattern questions. The
    // blueprint's own count stays at 14, so the shortfall can still be told.
    EXPECT_EQ(shrunk.blueprintQuestions, 14);
    EXPECT_EQ(shrunk.questions, 5);
    ASSERT_EQ(shrunk.sections.size(), 2u);
    EXPECT_EQ(shrunk.sections[0].name, "Arithmetic");
    EXPECT_EQ(shrunk.sections[0].questions, 3);
    EXPECT_EQ(shrunk.sections[0].blueprintQuestions, 6);
    // Sections are numbered after the empty ones are dropped: Reasoning is index 1 here though it
    // is index 2 in the blueprint.
    EXPECT_EQ(shrunk.sections[1].name, "Reasoning");
    EXPECT_EQ(shrunk.plan.sections.size(), 2u);
    for (int32_t generator : shrunk.plan.fixed) {
        const std::string category(FindGenerator(generator)->category);
        EXPECT_TRUE(category == "Pattern" || category == "Ratio") << generator;
    }
    // A group of categories draws among its open ones and keeps its count.
    Blueprint group{"g", "Group", {Section("All", {Categories({"Age", "Train"}, 6)}, 60)}};
    // One open category is enough to carry the whole group's count of 6; with none open, the count
    // falls to 0.
    EXPECT_EQ(BuildPaper(group, 1, Open({"Train"})).questions, 6);
    EXPECT_EQ(BuildPaper(group, 1, Open({"Pattern"})).questions, 0);
}

TEST(PaperTest, ABlueprintAndASeedGiveTheSameQuestionsWhateverTheDeviceDraws) {
    const Paper paper = BuildPaper(ThreeSections(), 123, AllCategories());
    PaperHarness first(paper);
    PaperHarness second(paper);
    for (int32_t i = 0; i < paper.questions; ++i) {
        // The draws are compared as well as the text, since different draws could still lead to
        // the same wording.
        EXPECT_EQ(first.stage().At(i).draws, second.stage().At(i).draws);
        EXPECT_EQ(QuestionText(first.stage().At(i).state),
                  QuestionText(second.stage().At(i).state));
        // The plan's list of generators runs in question order, so entry i belongs to question i
        // across all sections.
        EXPECT_EQ(first.stage().At(i).prepared.generator, paper.plan.fixed[static_cast<size_t>(i)]);
    }
    EXPECT_NE(BuildPaper(ThreeSections(), 124, AllCategories()).plan.fixed, paper.plan.fixed);
}

// Prepared in steps (the browser's way), the paper is the same: a question
// asked for early is prepared with those before it, the device's own draws
// in between change nothing, and the steps end once every question is in.
TEST(PaperTest, APaperPreparedInStepsHasTheSameQuestions) {
    const Paper paper = BuildPaper(ThreeSections(), 123, AllCategories());
    PaperHarness atOnce(paper);
    PaperHarness inSteps(paper, true);
    Stage& stage = inSteps.stage();
    stage.StartPaper();
    stage.GoTo(4);  // ahead of the steps
    inSteps.Wait(1.0);
    int32_t steps = 0;
    while (stage.PrepareMore(2)) ++steps;
    // At least one step must have had work to do, or the jump to question 4 would have prepared
    // everything and the loop would prove nothing.
    EXPECT_GT(steps, 0);
    EXPECT_FALSE(stage.PrepareMore(2));
    ASSERT_EQ(stage.QuestionCount(), paper.questions);
    for (int32_t i = 0; i < paper.questions; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stage.At(i).draws, atOnce.stage().At(i).draws);
        EXPECT_EQ(QuestionText(stage.At(i).state), QuestionText(atOnce.stage().At(i).state));
        EXPECT_EQ(stage.At(i).state.answer, atOnce.stage().At(i).state.answer);
    }
}

// A section submitted before the steps reach it is prepared, marked and
// recorded as one prepared at once would be.
TEST(PaperTest, ASectionSubmittedAheadOfTheStepsIsMarkedOnItsQuestions) {
    const Paper paper = BuildPaper(ThreeSections(), 7, AllCategories());
    PaperHarness atOnce(paper);
    PaperHarness inSteps(paper, true);
    // Both papers get the same three calls, so any difference afterwards comes from how the
    // questions were prepared. Question 1 is right and the other five of the section are left
    // unanswered.
    for (PaperHarness* h : {&atOnce, &inSteps}) {
        h->stage().StartPaper();
        h->stage().AnswerAt(1, h->Right(1));
        h->stage().SubmitSection(0);
    }
    EXPECT_EQ(inSteps.stage().Marks(), atOnce.stage().Marks());
    const std::vector<QuestionRecord> steps = inSteps.History();
    const std::vector<QuestionRecord> once = atOnce.History();
    // Sizes must agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(steps.size(), once.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].question, once[i].question);
        EXPECT_EQ(steps[i].verdict, once[i].verdict);
    }
}

TEST(PaperTest, ThePaletteTellsTheFiveStatesApart) {
    const Paper paper = BuildPaper(ThreeSections(), 3, AllCategories());
    PaperHarness h(paper);
    Stage& stage = h.stage();
    stage.StartPaper();
    stage.GoTo(1);
    stage.AnswerAt(1, h.Right(1));
    stage.GoTo(2);
    stage.ToggleMark(2);
    stage.GoTo(3);
    // A wrong answer is used on purpose: the palette shows that an answer was given, not whether
    // it is right.
    stage.AnswerAt(3, h.Wrong(3));
    stage.ToggleMark(3);
    stage.GoTo(4);
    // Question 0 counts as visited because the paper opens on it, and question 4 because of the
    // last GoTo. Question 5 was never reached.
    const PaletteState expected[] = {PaletteState::kNotAnswered, PaletteState::kAnswered,
                                     PaletteState::kMarked,      PaletteState::kAnsweredMarked,
                                     PaletteState::kNotAnswered, PaletteState::kNotVisited};
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(PaletteStateOf(stage.At(i)), expected[i]) << i;
    }
    // The 2 stands for questions 0 and 4, visited without an answer; the other four states have
    // one question each. Together they make the six questions of section 0.
    EXPECT_EQ(stage.PaletteCounts(0), (std::vector<int32_t>{1, 2, 1, 1, 1}));
    // Clearing an answer leaves the question visited and unanswered.
    stage.AnswerAt(1, "");
    EXPECT_EQ(PaletteStateOf(stage.At(1)), PaletteState::kNotAnswered);
    EXPECT_STREQ(PaletteStateName(PaletteState::kAnsweredMarked), "answered-marked");
}

// A whole paper: the first section submitted early, the second run out by
// its clock (and locked), the third submitted; marks are summed per paper,
// never floored per question or per section, and the coins come once.
TEST(PaperTest, SectionsLockAndThePaperPaysItsCoinsOnceAtTheEnd) {
    const Paper paper = BuildPaper(ThreeSections(), 11, AllCategories());
    PaperHarness h(paper);
    Stage& stage = h.stage();
    h.store().SetInt("points", 40);
    stage.StartPaper();
    // AnswerAt does not move the current question, so the paper still stands on question 0 and the
    // 30 seconds below are charged to it.
    for (int32_t i = 0; i < 6; ++i) stage.AnswerAt(i, h.Wrong(i));  // -1.5
    stage.AnswerAt(0, h.Right(0));                                  // now -1.25 +1 = -0.25
    h.Wait(30);
    EXPECT_EQ(stage.At(0).secondsSpent, 30);
    stage.SubmitSection(0);
    EXPECT_TRUE(stage.SectionLocked(0));
    // Closing a section moves the paper to the first question of the next one, here 6.
    EXPECT_EQ(stage.Current(), 6);
    stage.AnswerAt(1, h.Right(1));  // locked: refused
    EXPECT_EQ(stage.At(1).given, h.Wrong(1));
    stage.GoTo(2);  // locked: refused
    EXPECT_EQ(stage.Current(), 6);
    stage.AnswerAt(6, h.Right(6));
    // Motion has 60 seconds, so this wait runs it out with three of its four questions unanswered.
    h.Wait(60.5);
    EXPECT_EQ(h.over, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(stage.Current(), 10);
    EXPECT_EQ(stage.PaperCoins(), 0);
    EXPECT_EQ(h.store().GetInt("points", 0), 40);  // nothing paid during the paper
    // The coins have to be added to what the store holds at the end: 45 + 2 * 5 = 55. Adding them
    // to the 40 held at the start would give 50 and lose the other tab's 5.
    h.store().SetInt("points", 45);                // another tab paid 5 meanwhile
    stage.SubmitSection(2);
    // The repeated submission must change nothing: a second payment would show in the points, and
    // second records in the history count at the end.
    stage.SubmitSection(2);
    EXPECT_TRUE(stage.PaperOver());
    // Questions 0 and 6. The right answer offered to question 1 came after its section locked and
    // does not count.
    EXPECT_EQ(stage.RightAnswers(), 2);
    EXPECT_EQ(stage.PaperCoins(), 2 * Stage::kPaperCoinsPerRight);
    EXPECT_EQ(h.store().GetInt("points", 0), 55);
    // Arithmetic -0.25, Motion +1 - 0 (3 skipped), Reasoning 0.
    EXPECT_EQ(stage.Marks(), -25 + 100);
    const ExamReport report = BuildReport(paper, stage);
    ASSERT_EQ(report.sections.size(), 3u);
    EXPECT_EQ(report.sections[0].marks, -25);
    EXPECT_FALSE(report.sections[0].cleared);
    EXPECT_EQ(report.sections[1].marks, 100);
    EXPECT_TRUE(report.sections[1].cleared);
    // The half second waited beyond the limit is not charged to the section.
    EXPECT_EQ(report.sections[1].seconds, 60);
    // The loss is reported as a positive figure: questions 1 to 5 at a quarter mark each.
    EXPECT_EQ(report.marksLostOnWrong, 5 * 25);
    EXPECT_EQ(report.right + report.wrong + report.skipped, paper.questions);
    // Skipped questions are recorded too, so there is one record for every question of the paper.
    EXPECT_EQ(h.History().size(), static_cast<size_t>(paper.questions));
}

TEST(PaperTest, ASectionThatLocksAtItsTimeCannotBeSubmittedEarly) {
    Blueprint blueprint = ThreeSections();
    // Only the first section is changed; Motion keeps the default lock and can be submitted as
    // soon as it opens.
    blueprint.sections[0].lock = SectionLock::kAtTime;
    const Paper paper = BuildPaper(blueprint, 2, AllCategories());
    PaperHarness h(paper);
    h.stage().StartPaper();
    EXPECT_FALSE(h.stage().CanSubmitSection(0));
    EXPECT_FALSE(h.stage().CanSubmitSection(1));  // not open yet
    h.Wait(120.5);
    EXPECT_TRUE(h.stage().SectionLocked(0));
    EXPECT_TRUE(h.stage().CanSubmitSection(1));
}

// Leaving the page and coming back: the same questions, answers, marks and
// times; the clock goes on from where it stopped, and nothing is recorded
// twice.
TEST(PaperTest, APaperResumesFromItsSnapshot) {
    const Paper paper = BuildPaper(ThreeSections(), 8, AllCategories());
    PaperHarness h(paper);
    Stage& before = h.stage();
    before.StartPaper();
    before.AnswerAt(0, h.Right(0));
    before.SubmitSection(0);
    before.GoTo(8);
    before.AnswerAt(8, h.Right(8));
    before.ToggleMark(8);
    // The 20 seconds go to question 8 and leave 40 of Motion's 60, the two figures checked after
    // the reload.
    h.Wait(20);
    const std::string snapshot = before.Snapshot();
    // Counted after section 0 was submitted, so that the later count can show the rest of the
    // paper adding to it.
    const size_t records = h.History().size();
    h.Wait(0);  // the page is closed: no clock runs until it opens again
    h.Reload(paper, snapshot);
    Stage& after = h.stage();
    // Taking a snapshot of the restored stage must give the same text, so whatever a snapshot
    // holds survives the trip.
    EXPECT_EQ(after.Snapshot(), snapshot);
    EXPECT_TRUE(after.SectionLocked(0));
    EXPECT_EQ(after.Current(), 8);
    EXPECT_EQ(after.SectionSecondsLeft(), 40);
    EXPECT_EQ(PaletteStateOf(after.At(8)), PaletteState::kAnsweredMarked);
    EXPECT_EQ(after.At(8).secondsSpent, 20);
    EXPECT_EQ(after.RightAnswers(), 1);
    EXPECT_EQ(after.Marks(), 100 - 0);
    // Only the 40 seconds left are needed to close Motion. Had the reload given back the full 60,
    // the section would still be open.
    h.Wait(40.5);
    EXPECT_TRUE(after.SectionLocked(1));
    after.SubmitSection(2);
    // Exactly 14 records: those of section 0, written before the reload, are not written again.
    EXPECT_EQ(h.History().size(), static_cast<size_t>(paper.questions));
    EXPECT_GT(h.History().size(), records);
    // Every record of the paper is one stage's, across the reload.
    for (const QuestionRecord& record : h.History()) EXPECT_EQ(record.stage, 1);
    // One mark each for questions 0 and 8, answered before the reload; the rest are skipped at 0.
    EXPECT_EQ(after.Marks(), 100 + 100);
}

TEST(PaperTest, ASnapshotThatDoesNotFitThePaperChangesNothing) {
    const Paper paper = BuildPaper(ThreeSections(), 8, AllCategories());
    PaperHarness h(paper);
    h.stage().StartPaper();
    const std::string good = h.stage().Snapshot();
    // The header line carries the current question, its section and the seconds left as its last
    // three numbers. The final three cases swap only that line and keep the question lines of the
    // good snapshot. Question 9, for example, lies in Motion, so it cannot be current in section
    // 0.
    const std::string broken[] = {
        "",
        "paper 1 0 0 60\n",                               // too few questions
        good.substr(0, good.size() - 2),                  // cut short
        "paper 1 9 0 60" + good.substr(good.find('\n')),  // current outside its section
        "paper 1 0 7 60" + good.substr(good.find('\n')),  // no such section
        "paper 1 0 0 -5" + good.substr(good.find('\n')),  // negative time
    };
    for (const std::string& text : broken) {
        EXPECT_FALSE(h.stage().Restore(text)) << text;
    }
    // Compared once after all the refusals: a Restore that failed halfway but had already changed
    // something would show here.
    EXPECT_EQ(h.stage().Snapshot(), good);
}

// The paper in progress keeps the id its answers are recorded under; one
// kept by a build that gave out no ids reads with none (it takes one with
// its first recorded answer).
TEST(PaperTest, APaperInProgressKeepsItsAttemptId) {
    headless::MemoryStore store;
    // The fields are the blueprint id, the seed, the categories, the start time, the snapshot and
    // the attempt id, in that order.
    KeepPaperInProgress(store, {"aptitude-mock", 55, 511, 134116992000000000, "paper 1\n", 9});
    const std::optional<PaperInProgress> kept = PaperInProgressOf(store);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->blueprint, "aptitude-mock");
    EXPECT_EQ(kept->seed, 55u);
    EXPECT_EQ(kept->categories, 511u);
    EXPECT_EQ(kept->startedAt, 134116992000000000);
    EXPECT_EQ(kept->snapshot, "paper 1\n");
    EXPECT_EQ(kept->attempt, 9);
    // An empty attempt means the whole entry must be refused; 0 means it is read but has no id
    // yet.
    const struct {
        const char* head;
        std::optional<int64_t> attempt;
    } cases[] = {
        {"speed-20 5 1 77", 0},  // kept before attempts had ids
        {"speed-20 5 1 77 12", 12},
        {"speed-20 5 1 77 -1", std::nullopt},
        {"speed-20 5 1 77 x", std::nullopt},
        {"speed-20 5 1 77 12 4", std::nullopt},
        {"speed-20 5 1", std::nullopt},
    };
    for (const auto& c : cases) {
        store.SetString(kPaperInProgressKey, std::string(c.head) + "\npaper 1\n");
        const std::optional<PaperInProgress> read = PaperInProgressOf(store);
        EXPECT_EQ(read.has_value(), c.attempt.has_value()) << c.head;
        // EXPECT_EQ does not stop the test, so both values are checked before they are
        // dereferenced.
        if (read && c.attempt) {
            EXPECT_EQ(read->attempt, *c.attempt) << c.head;
        }
    }
}

TEST(PaperTest, TheReportMarksQuestionsOverTwiceTheMedianTime) {
    Blueprint blueprint{"one", "One", {Section("Only", {Categories({"Ratio"}, 5)}, 600)}};
    const Paper paper = BuildPaper(blueprint, 4, AllCategories());
    PaperHarness h(paper);
    Stage& stage = h.stage();
    stage.StartPaper();
    // In order these are 20, 25, 30, 30, 200. Twice the median is 60, which only the fourth
    // passes, and the sum of 305 stays within the section's 600 seconds.
    const int32_t stay[] = {20, 30, 25, 200, 30};  // median 30
    for (int32_t i = 0; i < 5; ++i) {
        stage.GoTo(i);
        h.Wait(stay[i]);
        stage.AnswerAt(i, h.Right(i));
    }
    stage.SubmitSection(0);
    const ExamReport report = BuildReport(paper, stage);
    EXPECT_EQ(report.medianSeconds, 30);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(report.questions[static_cast<size_t>(i)].slow, i == 3);
    // 170 s past the median would have answered 5.67 median questions at
    // this paper's 1 mark each: 5.75, to the quarter.
    ASSERT_EQ(report.pacing.size(), 1u);
    // The 200 seconds are told as whole minutes, 3, and the question by its place counted from
    // one, so index 3 is Q4.
    EXPECT_EQ(report.pacing[0], "You lost 5.75 marks by staying 3 minutes on Q4");
    EXPECT_EQ(report.sections[0].seconds, 305);
}

// For random blueprints and seeds the totals are the sums of the questions'
// marks, and the section figures add up to the paper's.
TEST(PaperTest, ReportTotalsAreTheSumsOfTheQuestions) {
    // A fixed seed makes every run try the same twelve papers, so a failure can be repeated.
    MersenneRandom random(2027);
    // The qualified name is needed: the helper Categories in this unnamed namespace hides the
    // catalogue's function of the same name.
    const std::span<const Category> all = aptiquiz::Categories();
    for (int round = 0; round < 12; ++round) {
        Blueprint blueprint{"random", "Random", {}};
        const int32_t sections = random.Range(1, 4);
        for (int32_t s = 0; s < sections; ++s) {
            const auto& category = all[static_cast<size_t>(random.Range(0, 9))];
            // Wrong and skipped answers cost nothing or lose marks, and a skipped one can lose
            // them as well, so the sums also cover questions left blank.
            const MarkScheme marks{random.Range(1, 5) * 25, -random.Range(0, 5) * 25,
                                   -random.Range(0, 2) * 10};
            blueprint.sections.push_back(
                Section("S" + std::to_string(s),
                        {Categories({std::string(category.name)}, random.Range(1, 6))},
                        random.Range(10, 90), marks));
        }
        const Paper paper =
            BuildPaper(blueprint, static_cast<uint32_t>(random.Range(0, 1 << 30)), AllCategories());
        PaperHarness h(paper);
        Stage& stage = h.stage();
        stage.StartPaper();
        // Each round answers, marks or ignores the current question, then lets time pass and moves
        // on by one question or closes the section, so the loop is bound to end.
        while (!stage.PaperOver()) {
            const int32_t pick = random.Range(0, 4);
            const int32_t at = stage.Current();
            if (pick == 0) stage.AnswerAt(at, h.Right(at));
            if (pick == 1) stage.AnswerAt(at, h.Wrong(at));
            if (pick == 2) stage.ToggleMark(at);
            h.Wait(random.Range(1, 20));
            // The wait may have run out the last section, which leaves none open to move in. For
            // the same reason the open section and the current question are read after the wait.
            if (stage.PaperOver()) break;
            const int32_t section = stage.OpenSection();
            const int32_t next = stage.Current() + 1;
            // SectionEnd is one past the section's last question, so a next question equal to it
            // means the section is finished.
            if (next < SectionEnd(paper.plan, section)) {
                stage.GoTo(next);
            } else {
                stage.SubmitSection(section);
            }
        }
        const ExamReport report = BuildReport(paper, stage);
        int32_t marks = 0;
        for (const ReportQuestion& question : report.questions) marks += question.marks;
        EXPECT_EQ(report.marks, marks);
        EXPECT_EQ(report.marks, stage.Marks());
        // Second way to the same total: through the sections instead of the single questions. The
        // count makes sure that no question is missed or placed in two sections.
        int32_t sectionMarks = 0;
        int32_t counted = 0;
        for (const ReportSection& section : report.sections) {
            sectionMarks += section.marks;
            counted += section.right + section.wrong + section.skipped;
        }
        EXPECT_EQ(sectionMarks, report.marks);
        EXPECT_EQ(counted, paper.questions);
    }
}

TEST(BlueprintTest, TheCompactFormRoundTripsAndRefusesWhatItCannotPlay) {
    // The three sections are varied so that the text has to carry both kinds of lock, a cut-off
    // and its absence, and a mix by generator beside those by category.
    Blueprint blueprint = ThreeSections();
    blueprint.sections[1].lock = SectionLock::kAtTime;
    blueprint.sections[2].cutoff.reset();
    MixItem generators;
    generators.generators = {91, 92};
    generators.count = 2;
    blueprint.sections[2].mix.push_back(generators);
    std::string error;
    const auto parsed = ParseCompactBlueprint(CompactBlueprint(blueprint), &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(CompactBlueprint(*parsed), CompactBlueprint(blueprint));
    // Checked apart from the text, because a field the writer left out would be missing from both
    // texts and they would still be equal.
    EXPECT_EQ(parsed->sections[1].lock, SectionLock::kAtTime);
    EXPECT_FALSE(parsed->sections[2].cutoff);

    // Each text has one fault. Those that show while a line is read are reported by line number,
    // those in the blueprint's content by the path of the field, with sections and items counted
    // from 0.
    const struct {
        const char* text;
        const char* error;
    } faults[] = {
        {"B\tx\tX\nC\t1\tAge\n", "line 2: a mix item before any section"},
        {"B\tx\tX\nS\tA\t60\t100\t-25\t0\tsubmit\t-\nC\t0\tAge\n", "sections[0].mix[0].count"},
        {"B\tx\tX\nS\tA\t60\t100\t-25\t0\tsubmit\t-\nC\t1\tChess\n",
         "sections[0].mix[0].categories[0]: unknown category \"Chess\""},
        {"B\tx\tX\nS\tA\t60\t100\t-25\t0\tsubmit\t-\nG\t1\t999\n",
         "sections[0].mix[0].generators[0]: no generator 999"},
        {"B\tx\tX\nS\tA\t0\t100\t-25\t0\tsubmit\t-\nC\t1\tAge\n", "sections[0].minutes"},
        {"B\tx\tX\nS\tA\t60\t100\t-25\t0\tlater\t-\nC\t1\tAge\n", "line 2: bad lock"},
        {"B\tx\tX\nS\tA\t60\t100\t-25\t0\tsubmit\t-\n", "sections[0].mix: must list"},
        {"B\tX y\tX\nS\tA\t60\t100\t-25\t0\tsubmit\t-\nC\t1\tAge\n", "id: only lower-case"},
        {"B\tx\tX\n", "sections: must list at least one section"},
    };
    for (const auto& fault : faults) {
        error.clear();
        EXPECT_FALSE(ParseCompactBlueprint(fault.text, &error)) << fault.text;
        // Only a part of the message is looked for, so the wording around it may change without
        // breaking the test.
        EXPECT_NE(error.find(fault.error), std::string::npos) << error;
    }
}

TEST(BlueprintTest, MarksReadAsThePlayerWritesThem) {
    // Zeros at the end are dropped (850 is "8.5"), a whole mark has no point, and a value below
    // one mark keeps its leading zero and its sign (-5 is "-0.05").
    const std::pair<int32_t, const char*> cases[] = {{100, "1"}, {-25, "-0.25"}, {850, "8.5"},
                                                     {0, "0"},   {-5, "-0.05"},  {1275, "12.75"}};
    for (const auto& [hundredths, text] : cases) EXPECT_EQ(MarksText(hundredths), text);
}

}  // namespace
}  // namespace aptiquiz
