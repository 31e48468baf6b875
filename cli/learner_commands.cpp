/*
 * Turns the recorded questions into two reports, how far each generator is mastered and what the
 * next daily practice holds, each as JSON or as a text table. Both writers build a learner model
 * from the records they are given, derive their rows from it and print to the caller's stream;
 * they open no files themselves. The practice command registers its options first, and its
 * callback, run during parsing, reads history and settings and hands them to the plan writer.
 */
#include "learner_commands.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "command_error.h"
#include "generators/catalogue.h"
#include "learner_input.h"
#include "learning/daily_practice.h"
#include "learning/learner_model.h"
#include "learning/local_day.h"
#include "learning/mastery.h"
#include "platform/number_text.h"
#include "stage/draw_source.h"
#include "system_clock.h"
#include "text_table.h"

namespace aptiquiz::cli {

namespace {

// No attempts gives a dash, which also keeps the division from meeting a zero. The 100.0 makes the
// sum floating point: 2 right of 3 is 66.67 before it is formatted without decimals.
std::string Accuracy(int32_t right, int32_t attempts) {
    if (attempts == 0) return "\u2014";
    return FixedText(100.0 * right / attempts, 0) + "%";
}

// Both arguments are evaluated before the call, so `value` must be computable even when `present`
// is false.
nlohmann::json OrNull(bool present, const nlohmann::json& value) {
    return present ? value : nlohmann::json(nullptr);
}

// `scale` is ten to the number of decimals kept: with 1e4, 0.123456 becomes 1234.56, then 1235,
// then 0.1235.
double Rounded(double value, double scale) {
    return std::round(value * scale) / scale;
}

// A generator the catalogue does not have gives an empty name, not an error.
std::string_view CatalogueName(int32_t generator) {
    const CatalogueEntry* entry = FindGenerator(generator);
    return entry != nullptr ? entry->name : std::string_view();
}

// The replace handler writes U+FFFD for invalid UTF-8, where the library's default would throw.
// Members come out sorted by name, whatever order the callers list them in.
void Dump(const nlohmann::json& json, std::ostream& out) {
    out << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

struct PracticeOptions {
    std::string dataDir;
    std::string format = "text";
    bool plan = false;
};

}  // namespace

void WriteMastery(const std::vector<QuestionRecord>& records, const LocalClock& clock,
                  const std::string& format, std::ostream& out) {
    const LearnerModel model = BuildLearnerModel(records);
    const std::vector<MasteryGroup> map = MasteryMap(model);
    const MasteryCount count = CountMastered(map);
    // Taken once, so that every row counts its days back from the same day.
    const int64_t today = Today(clock);
    if (format == "json") {
        nlohmann::json generators = nlohmann::json::array();
        for (const MasteryGroup& group : map) {
            for (const MasteryCell& cell : group.cells) {
                // A generator without attempts gets null for accuracy and last seen. The accuracy
                // expression tests `seen` again because OrNull does not stop the division from
                // being evaluated.
                const bool seen = cell.attempts > 0;
                generators.push_back(
                    {{"generator", cell.generator},
                     {"catalogueName", CatalogueName(cell.generator)},
                     {"name", cell.name},
                     {"category", group.category},
                     {"attempts", cell.attempts},
                     {"right", cell.right},
                     {"accuracy", OrNull(seen, seen ? double(cell.right) / cell.attempts : 0.0)},
                     {"rating", Rounded(cell.skill, 1e4)},
                     {"difficulty", Rounded(cell.difficulty, 1e4)},
                     {"predicted", Rounded(cell.predicted, 1e4)},
                     {"band", BandName(cell.band)},
                     {"lastSeenDaysAgo", OrNull(seen, today - LocalDayOf(cell.lastSeen, clock))}});
            }
        }
        Dump({{"generators", generators},
              {"mastered", count.mastered},
              {"generatorCount", count.total},
              {"recorded", records.size()}},
             out);
        return;
    }
    // Any format other than "json" ends up here. The cells of a row must stay in step with the
    // nine headings passed to WriteTextTable.
    TextRows rows;
    for (const MasteryGroup& group : map) {
        for (const MasteryCell& cell : group.cells) {
            rows.push_back({IntText(cell.generator), cell.name, IntText(cell.attempts),
                            Accuracy(cell.right, cell.attempts), FixedText(cell.skill, 2),
                            FixedText(cell.difficulty, 2), ChanceText(cell.predicted),
                            std::string(BandName(cell.band)), LastSeenText(cell.lastSeen, clock)});
        }
    }
    WriteTextTable({"#", "Generator", "Attempts", "Accuracy", "Rating", "Difficulty", "Predicted",
                    "Mastery", "Last seen"},
                   rows, out);
    out << "\nMastered: " << count.mastered << " of " << count.total << "\n";
}

void WritePracticePlan(const std::vector<QuestionRecord>& records, const SettingsStore& store,
                       const LocalClock& clock, const std::string& format, std::ostream& out) {
    // The same model serves the choice of questions and the predicted chances printed beside them.
    const LearnerModel model = BuildLearnerModel(records);
    const std::vector<const Category*> open = OpenCategories(store);
    const std::vector<PracticePick> picks = DailyPractice(records, model, open, clock);
    if (format == "json") {
        nlohmann::json questions = nlohmann::json::array();
        for (const PracticePick& pick : picks) {
            questions.push_back(
                {{"generator", pick.generator},
                 {"catalogueName", CatalogueName(pick.generator)},
                 {"name", GeneratorDisplayName(pick.generator)},
                 {"predicted", Rounded(model.PredictedSuccess(pick.generator), 1e4)},
                 {"reason", pick.reason}});
        }
        // The inner pair starts with a string, so the library builds an object with one member
        // from it, not an array.
        Dump({{"questions", questions}}, out);
        return;
    }
    TextRows rows;
    int32_t number = 0;
    for (const PracticePick& pick : picks) {
        rows.push_back({IntText(++number), IntText(pick.generator),
                        GeneratorDisplayName(pick.generator),
                        ChanceText(model.PredictedSuccess(pick.generator)), pick.reason});
    }
    WriteTextTable({"Question", "#", "Generator", "Predicted", "Why"}, rows, out);
}

// The callback runs after this function has returned, so it shares ownership of the options the
// parser fills in. `exitCode` is held by reference and must outlive the parsing.
void AddPracticeCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<PracticeOptions>();
    CLI::App* practice =
        app.add_subcommand("practice", "Print the next daily practice, picked from the history");
    // Being required, the flag makes a bare `practice` a usage error, and the callback need not
    // test it.
    practice->add_flag("--plan", options->plan, "The generators of each question, with why")
        ->required();
    practice->add_option("--data-dir", options->dataDir,
                         "Read the history in this folder (default $XDG_DATA_HOME/aptiquiz)");
    practice->add_option("--format", options->format, "text or json")
        ->check(CLI::IsMember({"text", "json"}));
    practice->callback([options, &exitCode] {
        exitCode = RunCommand([&] {
            const std::vector<QuestionRecord> records = ReadEveryRecord(options->dataDir);
            const std::unique_ptr<SettingsStore> store = ReadStoredSettings(options->dataDir);
            const SystemClock clock;
            WritePracticePlan(records, *store, clock, options->format, std::cout);
        });
    });
}

}  // namespace aptiquiz::cli
