#include <gtest/gtest.h>
#include <string>

#include "generators/catalogue.h"
#include "menus/category_locks.h"
#include "menus/menu_fixture.h"
#include "stage/stage_plan.h"

namespace aptiquiz::menutest {
namespace {

const char* const kLockedOnFreshInstall[] = {"Age",
                                             "Percentage",
                                             "Train",
                                             "Boat and Stream",
                                             "Pipes and Cistern",
                                             "Unitary Methods",
                                             "Work and Time",
                                             "Ratio"};

class CategoriesTest : public MenuTest {
protected:
    // Ends a stage on the given score, as the quiz screen leaves it.
    void AfterStageOf(int32_t score) { app.session().stageScore = score; }
    // Back to the category screen from wherever the game is.
    void ReopenCategories() {
        Open("Main");
        Do("InventoryChange");
        ASSERT_EQ(Screen(), "Inventory");
    }
};

TEST_F(CategoriesTest, FreshInstallOnlyPatternResponds) {
    Open("Inventory");
    EXPECT_EQ(Stored("unlock0"), 1);  // opening the screen opens Pattern
    for (const char* name : kLockedOnFreshInstall) {
        Do("ChooseQuestionType", name);
        EXPECT_EQ(Screen(), "Inventory") << name;
        // Not entered, but told how it opens.
        ASSERT_FALSE(app.platform.toasts.Toasts().empty()) << name;
        EXPECT_EQ(app.platform.toasts.Toasts().back().text,
                  "Score 80 or more in a stage to open this category");
    }
    EXPECT_EQ(app.platform.toasts.Toasts().size(), std::size(kLockedOnFreshInstall));
    EXPECT_EQ(Clicks(), 0u);
    Do("ChooseQuestionType", "Quiz");  // no such category: nothing at all
    EXPECT_EQ(app.platform.toasts.Toasts().size(), std::size(kLockedOnFreshInstall));
    EXPECT_EQ(Stored("min"), -1);
    Do("ChooseQuestionType", "Pattern");
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(Stored("min"), 1);
    EXPECT_EQ(Stored("max"), 22);
    EXPECT_EQ(Screen(), "Pattern");
}

TEST_F(CategoriesTest, EachCategoryStoresItsRangeAndOpensForGood) {
    struct Row {
        const char* name;
        int32_t min;
        int32_t max;
        const char* unlockKey;
    };
    const Row rows[] = {
        {"Pattern", 1, 22, "unlock0"},
        {"Age", 22, 36, "unlock1"},
        {"Percentage", 36, 47, "unlock2"},
        {"Train", 47, 58, "unlock3"},
        {"Boat and Stream", 58, 68, "unlock4"},
        {"Pipes and Cistern", 68, 76, "unlock5"},
        {"Unitary Methods", 76, 83, "unlock6"},
        {"Work and Time", 83, 91, "unlock7"},
        {"Ratio", 91, 95, "unlock8"},
        // The newer six open with keys past the row's two spare entries.
        {"Interest", 95, 103, "unlock11"},
        {"Profit and Loss", 103, 111, "unlock12"},
        {"Averages", 111, 119, "unlock13"},
        {"Mixtures", 119, 127, "unlock14"},
        {"Simplification", 127, 135, "unlock15"},
        {"Data Interpretation", 135, 143, "unlock16"},
    };
    for (const Row& row : rows) {
        AfterStageOf(80);
        ReopenCategories();
        Do("ChooseQuestionType", row.name);
        // Pattern is open for good: entering it with an unlock pending is asked first.
        if (std::string(row.name) == "Pattern") Do("GiveUpUnlock");
        EXPECT_EQ(Screen(), "Pattern") << row.name;
        EXPECT_EQ(Stored("min"), row.min) << row.name;
        EXPECT_EQ(Stored("max"), row.max) << row.name;
        EXPECT_EQ(Stored(row.unlockKey), 1) << row.name;
        EXPECT_EQ(app.session().stageScore, 0) << row.name;
        // Open for good: entered again without a new stage at 80.
        ReopenCategories();
        Do("ChooseQuestionType", row.name);
        EXPECT_EQ(Screen(), "Pattern") << row.name;
    }
}

TEST_F(CategoriesTest, TheNewerCategoriesStartLockedAndLeaveTheSpareKeysAlone) {
    Open("Inventory");
    for (const char* name : {"Interest", "Profit and Loss", "Averages", "Mixtures",
                             "Simplification", "Data Interpretation"}) {
        Do("ChooseQuestionType", name);
        EXPECT_EQ(Screen(), "Inventory") << name;
    }
    AfterStageOf(80);
    ReopenCategories();
    Do("ChooseQuestionType", "Data Interpretation");
    EXPECT_EQ(Screen(), "Pattern");
    EXPECT_EQ(Stored("unlock16"), 1);
    EXPECT_EQ(Stored("unlock9"), -1);
    EXPECT_EQ(Stored("unlock10"), -1);
}

TEST_F(CategoriesTest, StageAt80OpensExactlyOneFurtherCategoryOfAnyKind) {
    AfterStageOf(80);
    Open("Inventory");
    Do("ChooseQuestionType", "Ratio");  // Age was never opened
    EXPECT_EQ(Screen(), "Pattern");
    ReopenCategories();
    Do("ChooseQuestionType", "Age");
    EXPECT_EQ(Screen(), "Inventory");
    Do("ChooseQuestionType", "Ratio");
    EXPECT_EQ(Screen(), "Pattern");
}

// While one more category may be opened, every category still locked shows
// it; one open for good does not, and below 80 none does.
TEST_F(CategoriesTest, LockedCategoriesShowWhenOneCanBeOpened) {
    Store("unlock3", 1);  // Train is open for good: entry 2
    auto states = [&] {
        std::string all;
        for (int entry = 0; entry < 8; ++entry)
            all += Field("Unlocks[" + std::to_string(entry) + "]").State() + ",";
        return all;
    };
    AfterStageOf(70);
    Open("Inventory");
    EXPECT_EQ(states(), ",,,,,,,,");
    AfterStageOf(80);
    Open("Inventory");
    EXPECT_EQ(states(), "openable,openable,,openable,openable,openable,openable,openable,");
    EXPECT_EQ(Field("Unlocks[8]").State(), "");  // follows no category
    Do("ChooseQuestionType", "Age");
    ReopenCategories();
    EXPECT_EQ(states(), ",,,,,,,,");
    EXPECT_TRUE(app.platform.toasts.Toasts().empty());
}

// Each category's entry says its state to a screen reader: open for good,
// openable while a stage's 80 or more allows one more, else locked.
TEST_F(CategoriesTest, EachCategoryEntrySaysItsState) {
    Store("unlock3", 1);  // Train: entry 2
    auto said = [&] {
        std::vector<std::string> names;
        for (int entry = 0; entry < 8; ++entry)
            names.push_back(Field("Unlocks[" + std::to_string(entry) + "]").AccessibleName());
        return names;
    };
    const std::string locked = "locked", open = "open", openable = "can be opened now";
    AfterStageOf(70);
    Open("Inventory");
    EXPECT_EQ(said(), (std::vector<std::string>{locked, locked, open, locked, locked, locked,
                                                locked, locked}));
    AfterStageOf(80);
    Open("Inventory");
    EXPECT_EQ(said(), (std::vector<std::string>{openable, openable, open, openable, openable,
                                                openable, openable, openable}));
    EXPECT_EQ(Field("Unlocks[8]").AccessibleName(), "");  // follows no category
    Do("ChooseQuestionType", "Ratio");
    ReopenCategories();
    EXPECT_EQ(said(), (std::vector<std::string>{locked, locked, open, locked, locked, locked,
                                                locked, open}));
}

TEST_F(CategoriesTest, ChoosingPatternClosesTheWindow) {
    AfterStageOf(90);
    Open("Inventory");
    Do("ChooseQuestionType", "Pattern");
    EXPECT_EQ(Screen(), "Inventory");  // asked first
    EXPECT_EQ(app.session().stageScore, 90);
    Do("GiveUpUnlock");
    EXPECT_EQ(Screen(), "Pattern");
    EXPECT_EQ(app.session().stageScore, 0);
    ReopenCategories();
    Do("ChooseQuestionType", "Age");
    EXPECT_EQ(Screen(), "Inventory");
    EXPECT_EQ(Stored("unlock1"), -1);
}

TEST_F(CategoriesTest, BelowEightyOrDamagedKeysStayLocked) {
    AfterStageOf(70);
    StoreText("unlock1", "yes");
    Store("unlock2", 2);
    Open("Inventory");
    for (const char* name : {"Age", "Percentage", "Train"}) {
        Do("ChooseQuestionType", name);
        EXPECT_EQ(Screen(), "Inventory") << name;
    }
    Do("ChooseQuestionType", "Ratios");  // no such category
    Do("ChooseQuestionType", "");
    EXPECT_EQ(Screen(), "Inventory");
    EXPECT_EQ(Clicks(), 0u);
}

TEST_F(CategoriesTest, TrainCategoryServesTheLastPercentageGenerator) {
    ASSERT_NE(FindGenerator(47), nullptr);
    ASSERT_NE(FindGenerator(47)->generate, nullptr);
    AfterStageOf(80);
    Open("Inventory");
    // len, the six seeds, then the generator number drawn in [47, 58).
    app.platform.random.Queue({4, 1, 15, 9, 25, 1, 15, 47});
    Do("ChooseQuestionType", "Train");
    ASSERT_EQ(Screen(), "Pattern");
    EXPECT_FALSE(app.platform.random.error().has_value()) << *app.platform.random.error();
    EXPECT_EQ(Logged("ChoiseType is 47"), 1u);
    EXPECT_FALSE(Text("textquestion").empty());
}

TEST_F(CategoriesTest, LockPicturesFollowTheUnlockKeysShiftedByOne) {
    Store("unlock1", 1);   // Age: entry 0
    Store("unlock8", 1);   // Ratio: entry 7
    Store("unlock10", 1);  // written by nothing, but read for entry 9
    Store("unlock3", 0);
    Open("Inventory");
    for (int i = 0; i < 10; ++i) {
        const bool unlocked = i == 0 || i == 7 || i == 9;
        EXPECT_EQ(Field("Unlocks[" + std::to_string(i) + "]").Picture(),
                  unlocked ? "Image/Unlock" : "")
            << "entry " << i;
    }
    EXPECT_EQ(app.Find<CategoryLocks>()->unlockedCount, 3);
    EXPECT_EQ(Logged("Level is 1"), 1u);
    EXPECT_EQ(Logged("Level is 3"), 1u);
    // Each call counts the unlocked pictures again, until the count is 100.
    Do("LevelIncrease");
    EXPECT_EQ(app.Find<CategoryLocks>()->unlockedCount, 6);
    // At 100 the count stops.
    app.Find<CategoryLocks>()->unlockedCount = 100;
    Do("LevelIncrease");
    EXPECT_EQ(app.Find<CategoryLocks>()->unlockedCount, 100);
    EXPECT_EQ(Logged("Level is 101"), 0u);
}

TEST_F(CategoriesTest, ShortLockRowIsAddressedOnlyWhereItHasEntries) {
    app.SetLayoutSetup([](const std::string& screen, headless::HeadlessLayout& layout) {
        if (screen == "Inventory") layout.DefineList("Unlocks", 8);
    });
    for (int i = 1; i <= 10; ++i) Store("unlock" + std::to_string(i), 1);
    Open("Inventory");
    EXPECT_EQ(app.Find<CategoryLocks>()->unlockedCount, 8);
    EXPECT_EQ(Field("Unlocks[7]").Picture(), "Image/Unlock");
}

TEST_F(CategoriesTest, BackLeadsToTheMainMenu) {
    Open("Inventory");
    PressBack();
    EXPECT_EQ(Screen(), "Main");
    ASSERT_EQ(app.platform.toasts.Toasts().size(), 1u);
    EXPECT_EQ(app.platform.toasts.Toasts()[0].text, "Back to main menu");
    EXPECT_EQ(app.platform.toasts.Toasts()[0].seconds, 1.0);
    EXPECT_EQ(Clicks(), 0u);

    Do("InventoryChange");
    Do("BacktoMainMenu");
    EXPECT_EQ(Screen(), "Main");
    EXPECT_EQ(Clicks(), 2u);
    EXPECT_EQ(app.platform.toasts.Toasts().size(), 1u);
}

// The Mixed tile counts categories entered for good: a stage score of 80,
// which opens one more category for now, does not open it.
TEST_F(CategoriesTest, MixedOpensWithTwoCategoriesEnteredNotWithAHighScore) {
    AfterStageOf(90);
    Open("Inventory");
    EXPECT_TRUE(Shown("mixedLock"));
    Do("ChooseQuestionType", "Mixed");
    EXPECT_EQ(Screen(), "Inventory");
    EXPECT_EQ(Toasts().back(), "Open two categories to play Mixed");
    EXPECT_EQ(app.session().stageScore, 90);  // the open-for-now window stays

    // Entering Age (open for now) makes two: the tile is open next time.
    Do("ChooseQuestionType", "Age");
    ReopenCategories();
    EXPECT_FALSE(Shown("mixedLock"));
}

TEST_F(CategoriesTest, MixedStartsAMixedStageAndACategoryACategoryStage) {
    Store("unlock5", 1);
    Store("min", 68);
    Store("max", 76);
    AfterStageOf(40);
    Open("Inventory");
    Do("ChooseQuestionType", "Mixed");
    EXPECT_EQ(Screen(), "Pattern");
    EXPECT_EQ(NextStageDrawing(app.session()), StageDrawing::kMixed);
    EXPECT_EQ(app.session().stageScore, 0);
    EXPECT_EQ(Stored("min"), 68);  // a mixed stage has no range of its own
    EXPECT_EQ(Stored("max"), 76);
    EXPECT_EQ(Clicks(), 1u);

    ReopenCategories();
    Do("ChooseQuestionType", "Pipes and Cistern");
    EXPECT_EQ(Screen(), "Pattern");
    EXPECT_EQ(NextStageDrawing(app.session()), StageDrawing::kStoredRange);
}

}  // namespace
}  // namespace aptiquiz::menutest
