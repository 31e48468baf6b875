#include "questions_command.h"

#include <iostream>
#include <memory>
#include <optional>

#include "command_error.h"
#include "generators/catalogue.h"
#include "generators/question_preparation.h"
#include "platform/headless/headless.h"
#include "question_export.h"

namespace aptiquiz::cli {

namespace {

struct QuestionsOptions {
    std::string category;
    int32_t generator = 0;
    std::string draws;
    int count = 1;
    std::optional<uint32_t> seed;
    std::string format;
};

// A stage replaces a question given up; stop on a category that cannot
// produce anything else rather than loop for ever.
constexpr int kMaxReplacements = 10000;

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

ExportedQuestion Prepare(const CatalogueEntry& entry, Random& random) {
    headless::CapturingLog log;
    ExportedQuestion question;
    question.prepared =
        PrepareGeneratorQuestion(question.state, random, log, entry.generate, entry.number);
    question.generator = entry.number;
    question.name = std::string(entry.name);
    question.shown = Settle(question.state);
    question.log = log.Lines();
    return question;
}

ExportedQuestion PrepareFromCategory(const Category& category, Random& random) {
    for (int attempt = 0; attempt < kMaxReplacements; ++attempt) {
        headless::CapturingLog log;
        ExportedQuestion question;
        ResetQuestionSlots(question.state);
        DrawLen(question.state, random);
        DrawSeeds(question.state, random, 0);
        question.prepared =
            RunDrawnGenerator(question.state, random, log, category.min, category.max);
        question.generator = question.prepared.generator;
        const CatalogueEntry* entry = FindGenerator(question.generator);
        question.name = entry != nullptr ? std::string(entry->name) : "";
        question.shown = Settle(question.state);
        // The game's own log line is not the generator's.
        question.log.assign(log.Lines().begin() + 1, log.Lines().end());
        if (!question.prepared.gaveUp) return question;
    }
    throw CommandError("category " + std::string(category.name) + " produced no question");
}

void Print(const std::vector<ExportedQuestion>& questions, const std::string& format,
           const std::string& title, bool single) {
    if (format == "json") {
        if (single) {
            std::cout << ToJson(questions.front()).dump(2) << "\n";
            return;
        }
        nlohmann::json all = nlohmann::json::array();
        for (const ExportedQuestion& question : questions) all.push_back(ToJson(question));
        std::cout << all.dump(2) << "\n";
    } else if (format == "markdown") {
        std::cout << ToMarkdown(questions, title);
    } else {
        std::cout << ToText(questions);
    }
}

void RunWithDraws(const QuestionsOptions& options, const CatalogueEntry& entry) {
    ScriptedRandom random(ParseDraws(options.draws));
    ExportedQuestion question = Prepare(entry, random);
    if (random.error()) throw CommandError(*random.error());
    question.drawsUsed = random.draws();
    Print({question}, options.format.empty() ? "json" : options.format, std::string(entry.name),
          true);
}

void Run(const QuestionsOptions& options) {
    if (options.category.empty() == (options.generator == 0)) {
        throw CommandError("give exactly one of --category and --generator");
    }
    const CatalogueEntry* entry = nullptr;
    const Category* category = nullptr;
    if (options.generator != 0) {
        entry = FindGenerator(options.generator);
        if (entry == nullptr) {
            throw CommandError("no generator " + std::to_string(options.generator) + " (1 to 94)");
        }
        if (entry->generate == nullptr) {
            throw CommandError("generator " + std::to_string(options.generator) +
                               " is not available");
        }
        if (!options.draws.empty()) return RunWithDraws(options, *entry);
    } else {
        category = FindCategory(options.category);
        if (category == nullptr)
            throw CommandError("unknown category \"" + options.category + "\"");
        if (!options.draws.empty()) throw CommandError("--draws needs --generator");
    }
    MersenneRandom random(options.seed.value_or(EntropySeed()));
    std::vector<ExportedQuestion> questions;
    for (int i = 0; i < options.count; ++i) {
        questions.push_back(entry != nullptr ? Prepare(*entry, random)
                                             : PrepareFromCategory(*category, random));
    }
    const std::string title =
        "aptiquiz worksheet: " +
        (entry != nullptr ? std::string(entry->name) : std::string(category->name));
    Print(questions, options.format.empty() ? "text" : options.format, title, false);
}

}  // namespace

void AddQuestionsCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<QuestionsOptions>();
    CLI::App* command = app.add_subcommand(
        "questions",
        "Prepare questions as the quiz does and print them with answers and solutions");
    command->add_option("--category", options->category,
                        "Category name, as on its button (\"Boat and Stream\")");
    command->add_option("--generator", options->generator, "Generator number, 1 to 94")
        ->check(CLI::Range(1, 94));
    command->add_option(
        "--draws", options->draws,
        "Comma-separated values for every random draw, in order (needs --generator)");
    command->add_option("--count", options->count, "Number of questions, 1 to 10000")
        ->check(CLI::Range(1, 10000));
    command->add_option("--seed", options->seed,
                        "Seed of the random draws (same seed, same output)");
    command->add_option("--format", options->format, "text, json or markdown")
        ->check(CLI::IsMember({"text", "json", "markdown"}));
    command->callback([options, &exitCode] { exitCode = RunCommand([&] { Run(*options); }); });
}

}  // namespace aptiquiz::cli
