// aptiquiz: export questions, replay draws, run scripted sessions, serve the
// web app. Bad arguments get one line on stderr and exit status 2; no
// exception leaves main.

#include <iostream>

#include <CLI/CLI.hpp>

#include "command_error.h"
#include "history_command.h"
#include "learner_commands.h"
#include "paper_command.h"
#include "questions_command.h"
#include "serve_command.h"
#include "sim_command.h"
#include "stats_command.h"

namespace {

// An empty value is most often an unset shell variable (`--seed "$SEED"`):
// read as "not given", it would change what a command does without a word
// (a random seed instead of a fixed one, the default folder instead of the
// named one). No option of any command takes one.
void RejectEmptyValues(CLI::App& app) {
    const CLI::Validator nonEmpty(
        [](const std::string& value) {
            return value.empty() ? std::string("the value is empty (an unset variable?)")
                                 : std::string();
        },
        "", "NONEMPTY");
    for (CLI::App* command : app.get_subcommands({})) {
        for (CLI::Option* option : command->get_options()) {
            if (option->get_type_size() != 0) option->check(nonEmpty);
        }
    }
}

int Main(int argc, char** argv) {
    CLI::App app{"aptiquiz: an arithmetic and aptitude quiz"};
    app.require_subcommand(1);
    int exitCode = 0;
    aptiquiz::cli::AddHistoryCommand(app, exitCode);
    aptiquiz::cli::AddPaperCommand(app, exitCode);
    aptiquiz::cli::AddPracticeCommand(app, exitCode);
    aptiquiz::cli::AddQuestionsCommand(app, exitCode);
    aptiquiz::cli::AddServeCommand(app, exitCode);
    aptiquiz::cli::AddSimCommand(app, exitCode);
    aptiquiz::cli::AddStatsCommand(app, exitCode);
    RejectEmptyValues(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::string message = error.what();
        if (message.empty()) message = "bad arguments (see --help)";
        aptiquiz::cli::ReportError(message);
        return aptiquiz::cli::kUsageError;
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        aptiquiz::cli::ReportError(std::string("internal error: ") + error.what());
    } catch (...) {
        aptiquiz::cli::ReportError("internal error");
    }
    return aptiquiz::cli::kInternalError;
}
