/*
 * Registers a subcommand that prints one mock paper: parsing fills a shared options struct, and
 * the callback then loads the blueprint, builds and prepares the whole paper and writes it to
 * standard output in the chosen format.
 */
#include "paper_command.h"

#include <iostream>

#include "blueprint_json.h"
#include "command_error.h"
#include "paper_writers.h"

namespace aptiquiz::cli {

namespace {

struct PaperOptions {
    std::string blueprint;
    uint32_t seed = 0;
    std::string format = "markdown";
};

void RunPaper(const PaperOptions& options) {
    const Blueprint blueprint = LoadBlueprint(options.blueprint);
    const std::vector<const Category*> all = AllCategories();
    const PrintedPaper printed = PreparePaper(BuildPaper(blueprint, options.seed, all));
    if (options.format == "json") {
        std::cout << PaperJson(printed);
    } else if (options.format == "html") {
        std::cout << PaperHtml(printed);
    } else {
        // A format added to the option's IsMember list without a branch here would print as
        // Markdown.
        std::cout << PaperMarkdown(printed);
    }
}

}  // namespace

void AddPaperCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<PaperOptions>();
    CLI::App* command = app.add_subcommand(
        "paper", "Print a mock paper (a blueprint and a seed) with its answer key");
    command->add_option("--blueprint", options->blueprint, "A built-in blueprint id or a JSON file")
        ->required();
    command->add_option("--seed", options->seed, "The paper's seed")->required();
    command->add_option("--format", options->format, "markdown, json or html")
        ->check(CLI::IsMember({"markdown", "json", "html"}));
    // The lambda holds its own shared_ptr because parsing writes into the struct after this
    // function has returned; exitCode is held by reference and must outlive the parse.
    command->callback([options, &exitCode] { exitCode = RunCommand([&] { RunPaper(*options); }); });
}

}  // namespace aptiquiz::cli
