#include "questions_command.h"

#include <unistd.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>

#include "command_error.h"
#include "generators/catalogue.h"
#include "history_command.h"
#include "output_file.h"
#include "platform/number_text.h"
#include "progress_bar.h"
#include "question_source.h"
#include "question_stream.h"
#include "question_writer.h"

namespace aptiquiz::cli {

namespace {

constexpr int kMaxCount = 10'000'000;

struct QuestionsOptions {
    std::string category;
    int32_t generator = 0;
    std::string draws;
    int count = 1;
    std::optional<uint32_t> seed;
    std::string format;
    int64_t replay = 0;  // a history record's id
    std::string dataDir;
};

std::vector<int32_t> ParseDraws(const std::string& text) {
    std::vector<int32_t> values;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, comma - start);
        const std::optional<int32_t> value = ParseInt(piece);
        if (!value) throw CommandError("--draws: \"" + piece + "\" is not an integer");
        values.push_back(*value);
        start = comma + 1;
    }
    return values;
}

// A record id, checked on its text: the conversion to a number would clamp
// 99999999999999999999 to the largest id instead of refusing it.
CLI::Validator RecordId() {
    return CLI::Validator(
        [](const std::string& text) {
            const std::optional<int64_t> id = ParseInt64(text);
            if (id && *id >= 1) return std::string();
            return "\"" + text + "\" is not a record id (1 to " + std::to_string(INT64_MAX) + ")";
        },
        "ID", "RECORDID");
}

// Writes to standard output; a write that fails ends the command with its
// reason and what it left behind (OutputError).
void Stream(QuestionWriter& writer, int count, const std::function<NextQuestion()>& startPass) {
    const int64_t prepared = static_cast<int64_t>(count) * writer.Passes();
    std::optional<ProgressBar> bar;
    if (WantsProgressBar(prepared)) bar.emplace(std::cerr, prepared);
    DescriptorBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    try {
        StreamQuestions(writer, count, startPass, out, bar ? &*bar : nullptr);
    } catch (const CommandError&) {
        if (buffer.error() == 0) throw;
        throw OutputError("writing the questions failed: " + WriteFailure(buffer));
    }
}

// One question whose every draw comes from the list; a bad list is reported
// before anything is printed.
void RunWithDraws(const QuestionsOptions& options, const CatalogueEntry& entry) {
    const std::vector<int32_t> draws = ParseDraws(options.draws);
    const auto startPass = [&]() -> NextQuestion {
        return [&](ExportedQuestion& question) {
            ScriptedRandom random(draws);
            QuestionSource(QuestionOrigin{&entry, nullptr}, random).Next(question);
            if (random.error()) throw CommandError(*random.error());
            question.drawsUsed = random.draws();
        };
    };
    const auto writer =
        MakeWriter(options.format.empty() ? "json" : options.format, std::string(entry.name), true);
    Stream(*writer, 1, startPass);
}

// `count` questions from one seed; every pass replays the seed.
void RunSeeded(const QuestionsOptions& options, QuestionOrigin origin, const std::string& title) {
    const uint32_t seed = options.seed.value_or(EntropySeed());
    const auto writer = MakeWriter(options.format.empty() ? "text" : options.format, title, false);
    const bool keepLog = writer->PrintsLog();
    const auto startPass = [&]() -> NextQuestion {
        auto random = std::make_shared<MersenneRandom>(seed);
        auto source = std::make_shared<QuestionSource>(origin, *random, keepLog);
        return [random, source](ExportedQuestion& question) { source->Next(question); };
    };
    Stream(*writer, options.count, startPass);
}

// A recorded question becomes its generator and draws.
QuestionsOptions Replayed(QuestionsOptions options) {
    if (!options.category.empty() || options.generator != 0 || !options.draws.empty()) {
        throw CommandError("--replay takes no --category, --generator or --draws");
    }
    const std::unique_ptr<SqliteHistory> history = OpenHistoryForReading(options.dataDir);
    const std::optional<QuestionRecord> record =
        history ? history->Find(options.replay) : std::nullopt;
    const std::string id = std::to_string(options.replay);
    if (!record) throw CommandError("no question " + id + " in the history");
    if (FindGenerator(record->generator) == nullptr || record->draws.empty()) {
        throw CommandError("question " + id + " came from no generator and cannot be replayed");
    }
    options.generator = record->generator;
    options.draws = DrawsText(record->draws);
    return options;
}

void Run(const QuestionsOptions& given) {
    if (!given.dataDir.empty() && given.replay == 0)
        throw CommandError("--data-dir needs --replay");
    const QuestionsOptions options = given.replay != 0 ? Replayed(given) : given;
    if (options.category.empty() == (options.generator == 0)) {
        throw CommandError("give exactly one of --category and --generator");
    }
    if (options.generator != 0) {
        const CatalogueEntry* entry = FindGenerator(options.generator);
        if (entry == nullptr) {
            throw CommandError("no generator " + std::to_string(options.generator) + " (1 to " +
                               std::to_string(kLastGenerator) + ")");
        }
        if (entry->generate == nullptr) {
            throw CommandError("generator " + std::to_string(options.generator) +
                               " is not available");
        }
        if (!options.draws.empty()) return RunWithDraws(options, *entry);
        return RunSeeded(options, QuestionOrigin{entry, nullptr},
                         "aptiquiz worksheet: " + std::string(entry->name));
    }
    const Category* category = FindCategory(options.category);
    if (category == nullptr) throw CommandError("unknown category \"" + options.category + "\"");
    if (!options.draws.empty()) throw CommandError("--draws needs --generator");
    RunSeeded(options, QuestionOrigin{nullptr, category},
              "aptiquiz worksheet: " + std::string(category->shownName));
}

}  // namespace

void AddQuestionsCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<QuestionsOptions>();
    CLI::App* command = app.add_subcommand(
        "questions",
        "Prepare questions as the quiz does and print them with answers and solutions");
    command->add_option("--category", options->category,
                        "Category name, as on its button (\"Boat and Stream\")");
    command->add_option("--generator", options->generator, "Generator number, 1 to 142")
        ->check(CLI::Range(kFirstGenerator, kLastGenerator));
    command->add_option(
        "--draws", options->draws,
        "Comma-separated values for every random draw, in order (needs --generator)");
    command->add_option("--replay", options->replay, "A history record's id: that question again")
        ->check(RecordId());
    command->add_option("--data-dir", options->dataDir,
                        "The history's folder for --replay (default $XDG_DATA_HOME/aptiquiz)");
    command->add_option("--count", options->count, "Number of questions, 1 to 10000000")
        ->check(CLI::Range(1, kMaxCount));
    command->add_option("--seed", options->seed,
                        "Seed of the random draws (same seed, same output)");
    command
        ->add_option("--format", options->format,
                     "text, json, jsonl (one JSON object a line) or markdown")
        ->check(CLI::IsMember({"text", "json", "jsonl", "markdown"}));
    command->callback([options, &exitCode] {
        bool outputFailed = false;
        exitCode = RunCommand([&] {
            try {
                Run(*options);
            } catch (const OutputError& error) {
                ReportError(error.what());
                outputFailed = true;
            }
        });
        if (outputFailed) exitCode = kOutputError;
    });
}

}  // namespace aptiquiz::cli
