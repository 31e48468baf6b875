// How a stage draws its questions by the session's kind: a mixed stage from
// the open categories only, a focus stage from its focus generators only.
// Either way each history record's draws replay its question through its
// generator (the category or generator pick is not among them), and its
// category is that generator's.

#include <set>
#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "platform/headless/headless.h"
#include "quiz_fixture.h"
#include "replayed_record.h"
#include "stage/draw_source.h"
#include "stage/stage_plan.h"

namespace aptiquiz::quiztest {
namespace {

class StageKindTest : public QuizTest {
protected:
    static constexpr double kFullReveal = 2.0;  // any pattern is shown by then

    // A whole stage, every other question answered wrongly.
    std::vector<QuestionRecord> PlayStage() {
        SetAdReady(false);
        const size_t before = app.platform.history.Count();
        Open();
        for (int question = 0; question < kQuestionsPerStage; ++question) {
            app.Wait(kFullReveal);
            if (question % 2 == 0) {
                AnswerCorrectly();
            } else {
                AnswerWrongly();
            }
            Do("OnStartPlay");
        }
        EXPECT_EQ(app.app().currentName(), "GameOver");
        return app.platform.history.Newest(app.platform.history.Count() - before);
    }

    static void ExpectReplayable(const QuestionRecord& record) {
        const CatalogueEntry* entry = FindGenerator(record.generator);
        ASSERT_NE(entry, nullptr) << record.generator;
        EXPECT_EQ(record.category, entry->category) << record.generator;
        EXPECT_EQ(Replayed(record), record.question) << record.generator;
    }
};

TEST_F(StageKindTest, MixedStageDrawsOnlyOpenCategories) {
    // Pattern, Train and Ratio entered; the stored range (Age) is not used.
    for (const char* key : {"unlock0", "unlock3", "unlock8"}) Store(key, 1);
    Store("min", 22);
    Store("max", 36);
    PlanNextStage(app.session(), MixedStagePlan());
    app.platform.Reseed(21);
    const std::vector<QuestionRecord> records = PlayStage();
    ASSERT_EQ(records.size(), 10u);
    std::set<std::string> categories;
    for (const QuestionRecord& record : records) {
        SCOPED_TRACE(record.generator);
        const bool inOpenRange = (record.generator >= 1 && record.generator < 22) ||
                                 (record.generator >= 47 && record.generator < 58) ||
                                 (record.generator >= 91 && record.generator < 95);
        EXPECT_TRUE(inOpenRange);
        categories.insert(record.category);
        ExpectReplayable(record);
    }
    // The pick is made for every question, not once for the stage.
    EXPECT_GE(categories.size(), 2u);
}

TEST_F(StageKindTest, FocusStageDrawsOnlyFocusGenerators) {
    Store("min", 1);
    Store("max", 22);
    PlanNextStage(app.session(), FocusStagePlan({{31, 3}, {58, 2}, {5, 1}, {84, 0}}));
    app.platform.Reseed(4);
    const std::vector<QuestionRecord> records = PlayStage();
    ASSERT_EQ(records.size(), 10u);
    std::set<int32_t> generators;
    for (const QuestionRecord& record : records) {
        generators.insert(record.generator);
        ExpectReplayable(record);
    }
    // Weight 0 is never drawn; the pick is made for every question.
    EXPECT_GE(generators.size(), 2u);
    for (int32_t generator : generators)
        EXPECT_TRUE(generator == 5 || generator == 31 || generator == 58) << generator;
}

TEST_F(StageKindTest, NothingToPickFromDrawsTheStoredRange) {
    struct Row {
        const char* name;
        StageDrawing kind;
    };
    for (const Row& row : {Row{"mixed, nothing open", StageDrawing::kMixed},
                           Row{"focus, nothing weighted", StageDrawing::kFocus}}) {
        SCOPED_TRACE(row.name);
        headless::MemoryStore store;
        store.SetInt("min", 22);
        store.SetInt("max", 36);
        StagePlan plan = FocusStagePlan({{40, 0}});
        plan.drawing = row.kind;
        ScriptedRandom random;
        const DrawSource source = NextDrawSource(plan, 0, store, random);
        EXPECT_EQ(source.min, 22);
        EXPECT_EQ(source.max, 36);
        EXPECT_EQ(source.generator, 0);
        EXPECT_EQ(random.draws(), 0);
    }
}

TEST_F(StageKindTest, OnlyCategoriesEnteredForGoodAreOpen) {
    headless::MemoryStore store;
    store.SetInt("unlock0", 1);
    store.SetInt("unlock4", 1);
    store.SetInt("unlock6", 2);  // not 1: closed
    std::vector<std::string> names;
    for (const Category* category : OpenCategories(store)) names.emplace_back(category->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Pattern", "Boat and Stream"}));
}

}  // namespace
}  // namespace aptiquiz::quiztest
