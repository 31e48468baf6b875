// The native mock attempts: kept across sessions in their own table, and a
// row that does not read back is left out rather than shown wrong.

#include "sqlite_attempts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace aptiquiz::cli {
namespace {

// Gives each test its own folder, and Open can be called again on it to stand for a later session.
class AttemptsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("aptiquiz-attempts-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left, which would otherwise shift the ids the tests
        // expect.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // Reports from every object opened in a test are joined into one text, so an empty text means
    // that none of them complained.
    std::unique_ptr<SqliteAttempts> Open() {
        return SqliteAttempts::Open(folder_, [this](const std::string& line) { reports_ += line; });
    }
    std::filesystem::path folder_;
    std::string reports_;
};

TEST_F(AttemptsFolder, AttemptsAreKeptAcrossSessionsInOrder) {
    // An id of 0 asks for the next free one. The seed is larger than a signed 32-bit integer
    // holds, and a section's marks may be negative.
    AttemptRecord first{0, "aptitude-mock", 4000000000u, 1234, {-25, 100, 0}, 75, 3200, 3};
    AttemptRecord second{0, "speed-20", 7, 5678, {}, 0, 2000, 4};
    {
        auto attempts = Open();
        ASSERT_TRUE(attempts);
        EXPECT_EQ(attempts->Append(first), 1);
        EXPECT_EQ(attempts->Append(second), 2);
    }
    // The first object is gone by now, so these rows come from the file.
    auto attempts = Open();
    const std::vector<AttemptRecord> all = attempts->All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].blueprint, "aptitude-mock");
    EXPECT_EQ(all[0].seed, 4000000000u);
    EXPECT_EQ(all[0].sectionMarks, (std::vector<int32_t>{-25, 100, 0}));
    EXPECT_EQ(all[0].total, 75);
    EXPECT_EQ(all[0].stage, 3);
    // No marks must read back as no sections, not as one section of zero.
    EXPECT_TRUE(all[1].sectionMarks.empty());
    EXPECT_EQ(all[1].id, 2);
    EXPECT_TRUE(reports_.empty()) << reports_;
}

// The id a paper's answers carry is the one its attempt is kept under; one
// another attempt holds already gives way to the next free one.
TEST_F(AttemptsFolder, AnAttemptIsKeptUnderItsOwnId) {
    {
        auto attempts = Open();
        EXPECT_EQ(attempts->Append({7, "speed-20", 1, 1, {100}, 100, 2000, 1}), 7);
        // Id 7 is taken, so this attempt gets 8; the next one asks for 3, which is free although
        // higher ids exist, and keeps it.
        EXPECT_EQ(attempts->Append({7, "speed-20", 2, 2, {0}, 0, 2000, 2}), 8);
        EXPECT_EQ(attempts->Append({3, "quant-sprint", 3, 3, {0}, 0, 3500, 3}), 3);
    }
    std::vector<std::pair<int64_t, uint32_t>> kept;
    for (const AttemptRecord& attempt : Open()->All()) kept.emplace_back(attempt.id, attempt.seed);
    // The list is ordered by id, not by time of writing: 3 was added last and comes first. The
    // seeds show which attempt holds which id.
    EXPECT_EQ(kept, (std::vector<std::pair<int64_t, uint32_t>>{{3, 3}, {7, 1}, {8, 2}}));
    EXPECT_TRUE(reports_.empty()) << reports_;
}

TEST_F(AttemptsFolder, ARowOutOfRangeIsLeftOut) {
    auto attempts = Open();
    attempts->Append({0, "quant-sprint", 1, 1, {100}, 100, 3500, 1});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "settings.db").string().c_str(), &db), SQLITE_OK);
    // Each row has one bad field: a negative seed, a mark that is no number, and a total beyond 32
    // bits.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO mock_attempts (blueprint, seed, started_at, section_marks,"
                           " total, max_marks, stage) VALUES ('x', -1, 0, '', 0, 0, 0),"
                           " ('y', 1, 0, '1,z', 0, 0, 0), ('z', 1, 0, '', 99999999999, 0, 0)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_EQ(attempts->All().size(), 1u);
}

}  // namespace
}  // namespace aptiquiz::cli
